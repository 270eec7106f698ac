/*
 * Checks the payload cipher against an independent implementation, the openssl command line, and
 * then checks what both it and the phrase table refuse. The comparison passes files through a
 * temporary folder: the test writes a text, openssl encrypts or decrypts it, and the bytes are
 * read back and compared. The remaining tests work in memory, on damaged cipher texts and on
 * phrase tables that are random or have one bad entry.
 */
#include "platform/backend/payload_cipher.h"
#include "platform/backend/phrase_table.h"

#include "support/expect_errors.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

namespace fs = std::filesystem;
using platform::backend::Bytes;
using platform::backend::DecryptPayload;
using platform::backend::EncryptPayload;
using platform::backend::PhraseTable;

constexpr const char* kPhrase = "Ab3-xY9zQ1-mN0pR7sT2";

// Returns what the command writes to standard output; its error output is not captured. pclose
// waits for the command to end, so the files it writes are complete when this returns, and a
// non-zero exit fails the test.
std::string Shell(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

Bytes ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, closed at the end of the statement, so the text is on file before the
// next command reads it. No newline is added, which would change the digest of the phrase.
void WriteFile(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// The openssl command line derives the key and vector from its own SHA-256 of
// the phrase and encrypts and decrypts the same texts.
TEST(PayloadCipher, AgreesWithTheOpensslCommandLine) {
    test::TemporaryFolder temporary("cipher");
    const auto& folder = temporary.path();
    WriteFile(folder / "phrase", kPhrase);
    // With -r the digest comes first on the line, so fixed positions work: of its 64 hex digits
    // the first 32 are the 16-byte key and the next 32 the 16-byte vector.
    std::string digest = Shell("openssl dgst -sha256 -r " + (folder / "phrase").string());
    std::string key = digest.substr(0, 32), vector = digest.substr(32, 32);

    // The lengths matter: nothing at all, 23 bytes that need padding, exactly 16 bytes, which
    // padding extends to 32, and text with several bytes per character.
    const std::string texts[] = {"", "0i1000i2i2i2i2i2ia101ia", "sixteen bytes!!!",
                                 "time|1700000000,dailyReward|true", "云端存档：玩家数据恢复成功！"};
    for (const auto& text : texts) {
        WriteFile(folder / "plain", text);
        Shell(fmt::format("openssl enc -aes-128-cbc -K {} -iv {} -in {} -out {}", key, vector,
                          (folder / "plain").string(), (folder / "theirs").string()));
        Bytes theirs = ReadFile(folder / "theirs");
        EXPECT_EQ(EncryptPayload(text, kPhrase), theirs) << text;
        EXPECT_EQ(DecryptPayload(theirs, kPhrase), text);

        // The other direction: openssl must accept our padding and give the text back, or it exits
        // with an error that Shell reports.
        Bytes ours = EncryptPayload(text, kPhrase);
        std::ofstream(folder / "ours", std::ios::binary)
            .write(reinterpret_cast<const char*>(ours.data()), std::streamsize(ours.size()));
        Shell(fmt::format("openssl enc -d -aes-128-cbc -K {} -iv {} -in {} -out {}", key, vector,
                          (folder / "ours").string(), (folder / "back").string()));
        auto back = ReadFile(folder / "back");
        EXPECT_EQ(std::string(back.begin(), back.end()), text);
    }
}

// Padding is added even when there is nothing to pad, so an empty text becomes 16 bytes. The same
// text and phrase give the same bytes, as the vector comes from the phrase and not from chance.
TEST(PayloadCipher, TheEmptyTextIsOneBlock) {
    Bytes empty = EncryptPayload("", kPhrase);
    EXPECT_EQ(empty.size(), 16u);
    EXPECT_EQ(DecryptPayload(empty, kPhrase), "");
    EXPECT_EQ(EncryptPayload("same", kPhrase), EncryptPayload("same", kPhrase));
}

TEST(PayloadCipher, WhatIsNoCipherTextUnderThePhraseDecryptsToNothing) {
    // 35 bytes of text, padded to 48.
    Bytes good = EncryptPayload("a save string that spans two blocks", kPhrase);
    Bytes truncated(good.begin(), good.end() - 1);
    // The plain text of this block is "a save string th". Its last byte, "h", is 104, while a
    // padding byte is between 1 and 16.
    Bytes lastBlockCut(good.begin(), good.begin() + 16);  // the first block's padding is no padding
    Bytes flipped = good;
    // In CBC mode one changed byte in the last cipher block garbles that whole plain block,
    // padding included.
    flipped.back() ^= 0x5a;
    // This one and the next are properly encrypted and padded, so only the check of the text can
    // refuse them: 0xff does not occur in UTF-8, and ED A0 80 encodes the surrogate U+D800.
    Bytes notUtf8 = EncryptPayload("\xff\xfe ok", kPhrase);
    Bytes surrogate = EncryptPayload("\xed\xa0\x80", kPhrase);
    const Bytes cases[] = {{},           Bytes(15, 1), Bytes(17, 1), truncated,
                           lastBlockCut, flipped,      notUtf8,      surrogate};
    for (const auto& bytes : cases) EXPECT_EQ(DecryptPayload(bytes, kPhrase), std::nullopt) << bytes.size();
    // Both phrases are fixed, so the outcome is the same on every run. A wrong key can by chance
    // yield valid padding.
    EXPECT_EQ(DecryptPayload(good, "Zz9-other-phrase-000"), std::nullopt);
}

TEST(PhraseTable, RandomTablesAreWellFormedAndDiffer) {
    auto first = PhraseTable::Random(), second = PhraseTable::Random();
    // A set drops repeats, so the full count at the end proves that no phrase occurs twice, within
    // a table or across the two.
    std::set<std::string> all;
    for (const auto* table : {&first, &second})
        for (const auto& phrase : table->phrases()) {
            EXPECT_EQ(PhraseTable::RefusePhrase(phrase), std::nullopt);
            all.insert(phrase);
        }
    EXPECT_EQ(all.size(), 2u * PhraseTable::kSize);
}

// Names run from p1, so p28 is at index 27. Names are case-sensitive, and p0 is as unknown as p29.
TEST(PhraseTable, AnUnknownStoredNameFallsBackToTheLastWithAnError) {
    auto table = PhraseTable::Random();
    EXPECT_EQ(table.Resolve("p1"), "p1");
    EXPECT_EQ(table.Resolve("p7"), "p7");
    EXPECT_EQ(*table.Find("p28"), table.phrases()[27]);
    for (const char* stored : {"p29", "P7", "", "p0"}) {
        // Made anew for each name, so the count of one belongs to that name alone.
        test::ExpectErrors errors;
        EXPECT_EQ(table.Resolve(stored), "p28");
        ASSERT_EQ(errors.messages.size(), 1u) << stored;
    }
}

TEST(PhraseTable, RefusesMalformedAndRepeatedPhrases) {
    PhraseTable::Phrases phrases = PhraseTable::Random().phrases();
    // Changes only the first phrase of a valid table, so the new phrase must be the cause of the
    // exception.
    auto withFirst = [&](std::string phrase) {
        auto copy = phrases;
        copy[0] = std::move(phrase);
        return copy;
    };
    EXPECT_THROW(PhraseTable(withFirst("short")), std::invalid_argument);
    // 20 characters long, like the phrases the test table is built from, so the spaces are what is
    // wrong with it.
    EXPECT_THROW(PhraseTable(withFirst("has space in it 1234")), std::invalid_argument);
    // The phrase is well formed but now stands at both index 0 and index 5.
    EXPECT_THROW(PhraseTable(withFirst(phrases[5])), std::invalid_argument);
}

}  // namespace
