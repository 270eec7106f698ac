/*
 * Checks the text rules around a request: which URLs may be contacted, how values are
 * percent-encoded, and which user ids are accepted and how they are masked. RefuseUrl and
 * RefuseUserId return something that tests true on refusal, so the tables hold the opposite and
 * the loops negate the result.
 */
#include "platform/web/url.h"
#include "platform/backend/user_id.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(Url, PlainHttpGoesOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://play.example.net/?config&p1&314", true},
        {"http://127.0.0.1:8080/?config&p1&314", true},
        {"http://127.9.9.9/", true},
        {"http://localhost:9/", true},
        {"http://LocalHost/", true},
        {"http://[::1]:8080/", true},
        {"http://play.example.net/", false},
        {"http://128.0.0.1/", false},
        {"http://localhost.example.net/", false},
        {"http://[::2]/", false},
        {"ftp://127.0.0.1/", false},
        {"not a url", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!web::RefuseUrl(c.url), c.allowed) << c.url;
}

TEST(Url, PercentEncodingRoundTrips) {
    EXPECT_EQ(web::PercentEncode("Ab9-._~"), "Ab9-._~");
    EXPECT_EQ(web::PercentEncode("a&b c/..?#%"), "a%26b%20c%2F..%3F%23%25");
    // One character, but three UTF-8 bytes, each escaped by itself.
    EXPECT_EQ(web::PercentEncode("玩"), "%E7%8E%A9");
    // "%41" must come back as it is and not as "A", so its percent sign has to be encoded too.
    for (const char* text : {"", "a&b=c d", "玩家/../config", "%41"})
        EXPECT_EQ(web::PercentDecode(web::PercentEncode(text)), text);
    for (const char* bad : {"%", "%4", "%G1", "a%2"}) EXPECT_EQ(web::PercentDecode(bad), std::nullopt) << bad;
}

TEST(UserId, RulesAndTheMaskedForm) {
    struct Case {
        std::string id;
        bool accepted;
    };
    // The id takes the same place in the query as the word config, so that id would read as a
    // request for the configuration. The last row gives its length, 5, because the string would
    // otherwise end at the zero byte.
    const Case cases[] = {{"player-42", true}, {"a&b", true},      {"玩家", true},
                          {"", false},         {"config", false},  {"line\nbreak", false},
                          {"tab\tbed", false}, {"del\x7f", false}, {std::string("nul\0x", 5), false}};
    for (const auto& c : cases) EXPECT_EQ(!backend::RefuseUserId(c.id), c.accepted) << c.id;

    EXPECT_EQ(backend::MaskUserId("fb_1234567890"), "fb… (13 bytes)");
    EXPECT_EQ(backend::MaskUserId("\n"), "?… (1 bytes)");
}

}  // namespace
