/*
 * Checks the list components that look up objects and assets by name, together with helpers for
 * anchoring, sorting and reading bits. The object list is filled by hand with references from a
 * world, while the asset lists are filled by instantiating a template against the stub resolver
 * below. Failed lookups are expected to return null and log a message, so those tests capture the
 * error log and compare it in order. The helpers are called directly as static functions.
 */
#include "framework/plugins/object_lists.h"
#include "framework/plugins/extensions.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/expect_errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace framework::plugins {
namespace {

class Marker : public engine::Component {
    COMPONENT(Marker, engine::Component)
};
DEFINE_COMPONENT(Marker);

// Resolves a sprite of whatever name is asked for and answers null for other kinds, so a failed
// sprite lookup in these tests comes from the list and not from a missing asset.
class Assets : public engine::AssetResolver {
public:
    std::shared_ptr<const engine::Asset> Find(std::string_view kind, std::string_view name,
                                              std::string_view) override {
        if (kind != "sprite") return nullptr;
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = std::string(name);
        return sprite;
    }
};

TEST(GameObjectList, FindsTheFirstLiveEntryOfAName) {
    engine::World world;
    auto& root = world.CreateObject("root");
    auto& dead = world.CreateObject("confirm", &root);
    auto& live = world.CreateObject("confirm", &root);
    auto& later = world.CreateObject("confirm", &root);
    later.Add<Marker>();
    auto& list = root.Add<GameObjectList>();
    // The entries stand in the order null, dead, live, later, so Find has to step over the first
    // two before it can reach the expected match.
    list.GameObjectLst = {nullptr, engine::Ref<engine::Object>(dead), engine::Ref<engine::Object>(live),
                          engine::Ref<engine::Object>(later)};
    // The object is destroyed after its reference was stored, which leaves a dead entry inside the
    // list rather than removing it; the size check below still counts four.
    world.DestroyNow(dead);
    EXPECT_EQ(list.Find("confirm"), &live);
    EXPECT_EQ(list.Find<Marker>("confirm"), nullptr);  // the first match has none; later ones are not asked
    EXPECT_EQ(list.Find("Confirm"), nullptr);
    EXPECT_EQ(list.toArrayList().size(), 4u);
}

TEST(ObjectList, FindsAssetsByNameAndKind) {
    engine::World world;
    Assets assets;
    // The resolver has to be in place before Instantiate, which turns the asset strings of the
    // template into assets.
    world.SetAssets(&assets);
    auto source =
        engine::Template::FromJson("lists", {{"name", "lists"},
                                             {"ObjectList", {{"ObjectLst", {nullptr, "sprite:ui/coin"}}}},
                                             {"SpriteList", {{"SpriteLst", {"ui/a", "ui/b"}}}}});
    auto& object = world.Instantiate(*source);
    auto& list = *object.Get<ObjectList>();
    EXPECT_EQ(list.Get<engine::Sprite>("ui/coin")->name, "ui/coin");
    EXPECT_EQ(object.Get<SpriteList>()->ToArray().size(), 2u);

    // An unknown name logs one message, while a known name asked for as the wrong type logs two:
    // the type wanted, then the asset found.
    test::ExpectErrors errors;
    EXPECT_EQ(list.Find("ui/none"), nullptr);
    EXPECT_EQ(list.Get<engine::Template>("ui/coin"), nullptr);
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{"not find asset in ObjectList: ui/none",
                                        "can not convert to asset type: template", "asset obj is: ui/coin"}));
    // "coin" carries no kind prefix, so the mixed list cannot tell what to load and instantiation
    // throws instead of leaving a null entry.
    auto bad =
        engine::Template::FromJson("bad", {{"name", "bad"}, {"ObjectList", {{"ObjectLst", {"coin"}}}}});
    EXPECT_THROW(world.Instantiate(*bad), engine::DataError);
}

TEST(TransformExtension, AnchorToCornersFillsTheParent) {
    engine::World world;
    auto& parent = world.CreateObject("parent", nullptr, true);
    parent.rect()->SetSizeDelta({300, 200});
    auto& child = world.CreateObject("child", &parent, true);
    auto& lone = world.CreateObject("lone", nullptr, true);
    // Both start with an offset and a scale of 2, so a call that resets them can be told from one
    // that leaves them alone.
    for (auto* o : {&child, &lone}) {
        o->rect()->SetAnchoredPosition({10, 20});
        o->transform().SetLocalScale(2);
    }
    // Without a parent there are no corners to anchor to, and the call changes neither position
    // nor scale.
    TransformExtension::AnchorToCorners(lone.rect());
    EXPECT_EQ(lone.rect()->anchoredPosition(), glm::vec2(10, 20));
    EXPECT_EQ(lone.transform().localScale(), glm::vec3(2));

    TransformExtension::AnchorToCorners(child.rect());
    EXPECT_EQ(child.transform().localScale(), glm::vec3(1));
    EXPECT_EQ(child.rect()->anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(child.rect()->anchorMax(), glm::vec2(1, 1));
    // Anchors at (0, 0) and (1, 1) with zero offsets make the size equal the parent's, here 300 by
    // 200.
    EXPECT_EQ(child.rect()->size(), glm::vec2(300, 200));
    EXPECT_EQ(child.rect()->offsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(child.transform().localPosition(), glm::vec3(0));
    EXPECT_THROW(TransformExtension::AnchorToCorners(nullptr), std::invalid_argument);
}

TEST(ListExtension, StableSortKeepsEqualItemsInOrder) {
    std::vector<std::pair<int, char>> items{{1, 'a'}, {0, 'b'}, {1, 'c'}, {0, 'd'}, {2, 'e'}};
    // The comparison returns a signed number, not a bool: negative puts x first and 0 means equal,
    // in which case the original order must hold.
    ListExtension::StableSort(items, [](auto& x, auto& y) { return x.first - y.first; });
    EXPECT_EQ(items, (std::vector<std::pair<int, char>>{{0, 'b'}, {0, 'd'}, {1, 'a'}, {1, 'c'}, {2, 'e'}}));
}

TEST(BitArrayExtension, ReadsRunsOfBitsAsNumbers) {
    // Index 0 is the lowest bit, so true, false, true reads as 1 + 4 = 5.
    std::vector<bool> five{true, false, true};
    std::vector<bool> top(32);
    // Bit 31 is the sign bit of a 32-bit integer, so setting it alone gives the smallest value.
    top[31] = true;
    std::vector<bool> ones{true, true, true};
    EXPECT_EQ(BitArrayExtension::ToNumeral(&five), 5);
    EXPECT_EQ(BitArrayExtension::ToNumeral(&top), INT32_MIN);
    // The arguments are a start and a length: bits 1 and 2 are set and bit 3 lies beyond the
    // array, giving 1 + 2 + 0 = 3.
    EXPECT_EQ(BitArrayExtension::GetNumeral(ones, 1, 3), 3);  // the bit past the end reads as 0
    EXPECT_EQ(BitArrayExtension::GetNumeral(five, 0, 2), 1);

    test::ExpectErrors errors;
    // One bit more than an int can hold. The limit applies to the array in ToNumeral but to the
    // requested length in GetNumeral, whose array has just three bits.
    std::vector<bool> wide(33, true);
    EXPECT_EQ(BitArrayExtension::ToNumeral(&wide), 0);
    EXPECT_EQ(BitArrayExtension::GetNumeral(ones, 0, 33), 0);
    EXPECT_EQ(BitArrayExtension::ToNumeral(nullptr), 0);
    EXPECT_EQ(errors.messages,
              (std::vector<std::string>{"must be at most 32 bits long.", "must be at most 32 bits long.",
                                        "array is nothing."}));
    EXPECT_EQ(VersionInfo::Version, 314);
}

}  // namespace
}  // namespace framework::plugins
