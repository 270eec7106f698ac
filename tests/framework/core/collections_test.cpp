/*
 * Checks small building blocks on their own: list and dictionary helpers, a hashable pair, an
 * object pool, closure makers and the repair of malformed UTF-8. The tests share no state and need
 * no fixture. The closure test collects reported errors in an ExpectErrors object so that it can
 * count them.
 */
#include "framework/core/coding_utils.h"
#include "framework/core/collection_utils.h"
#include "framework/core/object_pool.h"
#include "framework/core/pair.h"
#include "framework/core/zuv_callback.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace framework {
namespace {

TEST(CollectionUtils, SequencesAndDictionariesOfLists) {
    std::list<int> numbers = {3, 1, 2};
    EXPECT_EQ(CollectionUtils::Convert(numbers, [](int n) { return std::to_string(n); }),
              (std::vector<std::string>{"3", "1", "2"}));
    EXPECT_EQ(CollectionUtils::First(numbers), 3);
    // An empty sequence gives a default-made element, here an empty string, and not an error.
    EXPECT_EQ(CollectionUtils::First(std::vector<std::string>{}), "");
    EXPECT_EQ(CollectionUtils::ToArray(numbers), (std::vector<int>{3, 1, 2}));

    std::map<std::string, std::vector<int>> byKey;
    // The key is absent at first, so this call also creates its list.
    CollectionUtils::DictListAdd(byKey, "a", 1);
    CollectionUtils::DictListAdd(byKey, "a", 2);
    CollectionUtils::DictListAdd(byKey, "a", 1);
    // The list is 1, 2, 1, and just the first match is taken out, which leaves 2, 1.
    EXPECT_TRUE(CollectionUtils::DictListRemove(byKey, "a", 1));
    EXPECT_EQ(byKey["a"], (std::vector<int>{2, 1}));
    EXPECT_FALSE(CollectionUtils::DictListRemove(byKey, "a", 7));
    // Removing under an unknown key must not create that key, unlike the map's own operator[].
    EXPECT_FALSE(CollectionUtils::DictListRemove(byKey, "absent", 1));
    EXPECT_FALSE(byKey.contains("absent"));

    std::map<int, int> counts;
    // The result is a reference into the map, so the increments change the stored value: 0 becomes
    // 1, then 2.
    ++CollectionUtils::GetOrCreate(counts, 5);
    ++CollectionUtils::GetOrCreate(counts, 5);
    EXPECT_EQ(counts[5], 2);
    int initialised = 0;
    auto make = [] { return 10; };
    auto init = [&](int& v) { v += ++initialised; };
    // `make` gives 10 and `init` adds the counter's new value 1, so 11 is stored. Building the
    // value again would give 10 + 2 = 12.
    EXPECT_EQ(CollectionUtils::GetOrCreate(counts, 6, make, init), 11);
    EXPECT_EQ(CollectionUtils::GetOrCreate(counts, 6, make, init), 11);  // stored: neither runs again
    EXPECT_EQ(initialised, 1);
}

TEST(Pair, EqualityHashAndText) {
    Pair<int, std::string> a(1, "x"), same(1, "x"), swapped(2, "x");
    EXPECT_EQ(a, same);
    EXPECT_NE(a, swapped);
    EXPECT_EQ(a.ToString(), "(1, x)");
    using Numbers = Pair<int, int>;
    // The second hash is weighted, so the order of the two values matters. Where an int hashes to
    // itself, (3, 4) gives 3 + 64536 * 4 = 258147.
    EXPECT_EQ(Numbers(3, 4).GetHashCode(), uint32_t(std::hash<int>{}(3) + 64536u * std::hash<int>{}(4)));
    EXPECT_NE(Numbers(1, 2).GetHashCode(), Numbers(2, 1).GetHashCode());
    std::unordered_map<Numbers, int> table{{{1, 2}, 7}};
    EXPECT_EQ(table.at({1, 2}), 7);
}

struct Request {
    int uses = 0;
    int mark = 0;
};

TEST(ObjectPool, ReusesReleasedElementsAndCounts) {
    int gets = 0, releases = 0;
    // The first callback runs on Get and the second on Release; the totals are checked further
    // down.
    ObjectPool<Request> pool([&](Request& r) { ++gets, ++r.uses; }, [&](Request&) { ++releases; });
    pool.Alloc(3);
    EXPECT_EQ(pool.countAll(), 3);
    EXPECT_EQ(pool.countInactive(), 3);
    EXPECT_EQ(pool.countActive(), 0);

    auto first = pool.Get();
    // A mark, not the address: a freed and remade element could land at the same address.
    first->mark = 7;
    pool.Release(std::move(first));
    // Three elements are idle, yet the one released last comes back first, with its mark and its
    // earlier use count intact. The pool does not reset elements.
    auto again = pool.Get();
    EXPECT_EQ(again->mark, 7);
    EXPECT_EQ(again->uses, 2);
    for (int i = 0; i < 3; ++i) pool.Release(pool.Get());
    // `again` is still held, so two of the three elements are idle. The third Get has to make a
    // new one, which brings the total to 4, all of them active.
    auto a = pool.Get(), b = pool.Get(), c = pool.Get();  // one more than is idle
    EXPECT_EQ(pool.countAll(), 4);
    EXPECT_EQ(pool.countActive(), 4);
    pool.Release(nullptr);  // nothing to take back
    EXPECT_EQ(pool.countInactive(), 0);
    // One Get for `first`, one for `again`, three in the loop and three for a, b and c make 8.
    // Releases are one plus three. Neither Alloc nor the null release runs a callback.
    EXPECT_EQ(gets, 8);
    EXPECT_EQ(releases, 4);

    pool.Dispose();
    EXPECT_TRUE(pool.IsDisposed());
    EXPECT_EQ(pool.countAll(), 0);
    // A disposed pool still accepts elements and still hands out new ones, but it keeps none.
    pool.Release(std::move(a));  // let go, not kept
    EXPECT_EQ(pool.countInactive(), 0);
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(ZuvCallback, ClosuresCarryTheirValuesAndOneShotsFireOnce) {
    std::string seen;
    ZuvCallback::CreateClosures(
        3, 4, ZuvCallback::FunTwoInt([&](int p1, int p2) { seen += std::to_string(p1 * 10 + p2); }))();
    ZuvCallback::CreateClosures(std::string("pan"), [&](const std::string& s) { seen += s; })();
    // The any_cast must name the exact type stored, which is int for std::any(5).
    ZuvCallback::CreateClosures(std::any(5),
                                [&](const std::any& o) { seen += std::to_string(std::any_cast<int>(o)); })();
    EXPECT_EQ(seen, "34pan5");

    int calls = 0;
    auto once = ZuvCallback::CreateClosuresForOneCall([&] { ++calls; });
    once();
    once();
    EXPECT_EQ(calls, 1);

    // Empty functions are accepted by these three calls: nothing runs and nothing is thrown.
    ZuvCallback::Call({});
    ZuvCallback::CreateActionVoid({})();
    ZuvCallback::CreateAction({})(std::any());
    test::ExpectErrors errors;
    // Here an empty function is reported once, and the closure handed back is itself empty.
    EXPECT_FALSE(ZuvCallback::CreateClosures(1, ZuvCallback::FunInt()));
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST(CodingUtils, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(CodingUtils::ConvertToUTF8("煎饼 ok"), "煎饼 ok");
    // 0xFF cannot occur in UTF-8 and becomes one replacement character. 0xE7 opens a three-byte
    // sequence that breaks off after 0x85, and each of those two bytes is replaced separately. The
    // literal is split because the hex escape would otherwise take in the following "b" as another
    // digit.
    EXPECT_EQ(CodingUtils::ConvertToUTF8("a\xFF"
                                         "b\xE7\x85"),
              "a\uFFFD"
              "b\uFFFD\uFFFD");
}

}  // namespace
}  // namespace framework
