// How the developer tools tour tells whether the tools gave the scene back as
// they found it: a tool that put back a copy of a material, made where the
// freed one lay, would pass as having put back the material itself as often
// as the heap happened to place the copy there.

#include "scene_print.h"

#include "support/ui_fixture.h"

#include "engine/render/material.h"
#include "engine/ui/canvas_group.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

namespace {

class PlaytestScenePrint : public test::UiFixture {
protected:
    engine::Object& box = Box("box", {0, 0}, {10, 10});
    engine::Graphic& graphic = *box.Get<test::PlainGraphic>();
};

TEST_F(PlaytestScenePrint, WhatIsPutBackAsItWasIsUnchangedAndAnyOtherStateIsAChange) {
    auto material = engine::Material::Make("ui/default");
    graphic.material = material;
    auto before = playtest::PrintScene(world, nullptr);
    EXPECT_TRUE(playtest::ChangedPrints(before, playtest::PrintScene(world, nullptr)).empty());

    graphic.SetEnabled(false);
    box.Add<engine::CanvasGroup>().alpha = 0.5F;
    EXPECT_EQ(playtest::ChangedPrints(before, playtest::PrintScene(world, nullptr)).size(), 1U);

    graphic.SetEnabled(true);
    world.DestroyNow(*box.Get<engine::CanvasGroup>());
    graphic.material = std::make_shared<engine::Material>(*material);  // an equal copy is another material
    EXPECT_EQ(playtest::ChangedPrints(before, playtest::PrintScene(world, nullptr)).size(), 1U);

    graphic.material = material;
    EXPECT_TRUE(playtest::ChangedPrints(before, playtest::PrintScene(world, nullptr)).empty());
    EXPECT_TRUE(playtest::ChangedPrints(before, playtest::PrintScene(world, &box)).empty())
        << "an object left out now, as the tools' overlay is, is not compared";
}

TEST_F(PlaytestScenePrint, AMaterialMadeWhereAFreedOneLayIsAnotherMaterial) {
    alignas(engine::Material) unsigned char place[sizeof(engine::Material)];
    auto madeThere = [&place] {
        return std::shared_ptr<const engine::Material>(new (place) engine::Material(),
                                                       [](const engine::Material* m) { m->~Material(); });
    };
    graphic.material = madeThere();
    auto before = playtest::PrintScene(world, nullptr);
    graphic.material.reset();
    graphic.material = madeThere();
    ASSERT_EQ(static_cast<const void*>(graphic.material.get()), static_cast<const void*>(place));
    auto changed = playtest::ChangedPrints(before, playtest::PrintScene(world, nullptr));
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_NE(changed.front().find("another material"), std::string::npos) << changed.front();
    graphic.material.reset();
}

}  // namespace
