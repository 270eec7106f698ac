// Placeholders that put an instance of a template under themselves.
#include "asset_fixture.h"

#include "engine/scene/template.h"
#include "framework/assets/asset_container.h"
#include "framework/assets/external_prefab.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::Json;
using framework::ExternalPrefab;

// A running service with placeholders made from JSON fields, so each test states just the settings
// it is about. The service is started in the constructor, before any placeholder can ask it for a
// template.
class Placeholder : public test::AssetWorld {
protected:
    Placeholder() { Start(); }
    ExternalPrefab& Make(Json fields) {
        // The holder template lives only for this call. The component returned belongs to the
        // world, so the reference is good until its object is destroyed.
        auto holder =
            engine::Template::FromJson("holder", Json{{"name", "holder"}, {"ExternalPrefab", fields}});
        return *world.Instantiate(*holder).Get<ExternalPrefab>();
    }
    // Counts direct children by name, so an instance renamed through instanceName would not be
    // found.
    static int Lamps(const ExternalPrefab& prefab) {
        int count = 0;
        for (const auto& child : prefab.object().children()) count += child->name() == "lamp";
        return count;
    }
};

TEST_F(Placeholder, ReadingTheInstanceDuringItsLoadMakesOnlyOne) {
    auto& prefab = Make({{"AssetPathName", "kit|lamp"}, {"loadPriority", -1}});
    Step(3);
    EXPECT_EQ(Lamps(prefab), 0) << "a negative priority loads only on demand";
    int reads = 0;
    // The first read is what starts the load, so loading() can be tested only after it, hence
    // do-while. The limit of 10 ends the loop if the load never finishes.
    do {
        EXPECT_EQ(prefab.instance(), nullptr);
        ++reads;
        Step();
    } while (prefab.loading() && reads < 10);
    EXPECT_GE(reads, 2) << "read again while loading";
    EXPECT_EQ(Lamps(prefab), 1);
    ASSERT_NE(prefab.instance(), nullptr);
    EXPECT_EQ(prefab.instance()->name(), "lamp");

    // Unlike a read of the instance, this asks for another one even when one exists: 1 + 2 = 3
    // lamps.
    prefab.CheckInstanceAnyway();
    prefab.CheckInstanceAnyway();
    Step(5);
    EXPECT_EQ(Lamps(prefab), 3) << "each asks for one more";
}

TEST_F(Placeholder, PriorityDecidesWhenItLoads) {
    auto& atCreation = Make({{"AssetPathName", "kit|lamp"}, {"loadPriority", 0}});
    auto& afterStart = Make({{"AssetPathName", "kit|lamp"}, {"loadPriority", 1}});
    // Looked at before any frame: priority 0 has begun loading by the time Make returns, priority
    // 1 has not.
    EXPECT_TRUE(atCreation.loading());
    EXPECT_FALSE(afterStart.loading());
    auto& onDemand = Make({{"AssetPathName", "kit|lamp"}, {"loadPriority", -1}});
    Step(6);
    EXPECT_EQ(Lamps(atCreation), 1);
    EXPECT_EQ(Lamps(afterStart), 1);
    EXPECT_EQ(Lamps(onDemand), 0);
    onDemand.AddThisToQueue();
    onDemand.AddThisToQueue();
    Step(6);
    EXPECT_EQ(Lamps(onDemand), 1) << "queued once, like a read of the instance";
}

TEST_F(Placeholder, PlacementFollowsTheAttachMode) {
    auto& reset = Make({{"AssetPathName", "kit|lamp"}, {"instanceName", "street"}, {"attachMode", "Reset"}});
    auto& local = Make({{"AssetPathName", "kit|lamp"}, {"attachMode", "Local"}, {"hierarchyLevel", 0}});
    // Added before the instance arrives, so it holds index 0 at first. hierarchyLevel 0 then puts
    // the instance in front and moves this one to 1.
    engine::Object& first = world.CreateObject("first", &local.object());
    Step(6);
    ASSERT_NE(reset.instance(), nullptr);
    EXPECT_EQ(reset.instance()->name(), "street");
    // "Reset" puts the instance at the origin, while "Local" below keeps the template's own
    // position, (3, 4). Only x and y are compared, since the conversion to vec2 drops z.
    EXPECT_EQ(glm::vec2(reset.instance()->transform().localPosition()), glm::vec2(0, 0));
    ASSERT_NE(local.instance(), nullptr);
    EXPECT_EQ(glm::vec2(local.instance()->transform().localPosition()), glm::vec2(3, 4));
    EXPECT_EQ(local.instance()->siblingIndex(), 0);
    EXPECT_EQ(first.siblingIndex(), 1);
}

TEST_F(Placeholder, ItsTemplateReferenceGoesWithIt) {
    auto& prefab = Make({{"AssetPathName", "kit|lamp"}});
    Step(6);
    auto handle = service->GetLoadedAsset("kit", "lamp");
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->RefCount(), 2) << "the cache's and the placeholder's";
    world.Destroy(prefab.object());
    Step();
    // The placeholder gives its reference back when it is destroyed, so the count goes from 2 to 1
    // and only the cache's is left.
    EXPECT_EQ(handle->RefCount(), 1);
}

TEST_F(Placeholder, ANameWithoutExactlyOneBarLoadsNothing) {
    // No bar, two bars and an empty name: none can be split into one bundle and one asset, so no
    // load starts.
    for (const char* name : {"kit", "kit|lamp|again", ""}) {
        auto& prefab = Make({{"AssetPathName", name}});
        EXPECT_FALSE(prefab.loading()) << name;
        Step(3);
        EXPECT_EQ(prefab.instance(), nullptr);
    }
}

TEST_F(Placeholder, AContainerFindsItsItemByAssetNameAndRemembersIt) {
    auto holder = engine::Template::FromJson(
        "box",
        Json{{"name", "box"},
             {"AssetContainer",
              {{"assetBundleList",
                {{{"assetPathName", "kit|note"}}, {{"assetPathName", "prefab/util|loading_anim"}}}}}}});
    auto& container = *world.Instantiate(*holder).Get<framework::AssetContainer>();
    std::string heard;
    container.LoadAssetByAssetName<engine::Template>(
        "loading_anim",
        [&](const auto& anim, const std::string& bundle) { heard = anim->name + " from " + bundle; });
    // The item is remembered when it is found, before its asset has loaded.
    EXPECT_EQ(container.rememberedCount(), 1u);
    EXPECT_EQ(container.LoadAssetByAssetName<engine::Template>("missing", {}), nullptr);
    // The list has two entries, so index 5 lies past its end; like an unknown name it gives null.
    EXPECT_EQ(container.LoadAssetByIndex<engine::Template>(5, {}), nullptr);
    Step(5);
    EXPECT_EQ(heard, "prefab/util/loading_anim from prefab/util");
}

}  // namespace
