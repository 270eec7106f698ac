// The instant-cook flash over a machine: a second batch under the prop
// replaces the flash rather than stacking a second one, a reset takes it
// away, and a machine whose template has no flash shows none. A machine's
// work lasts its own time, or the prop's with the flash shown.

#include "gameplay/kit/instant_flash.h"

#include "gameplay/kit/running_level.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

size_t Flashes(const engine::Object& machine) {
    size_t count = 0;
    for (const auto& child : machine.children()) count += child->name() == "flash" && !child->destroying();
    return count;
}

TEST(InstantFlash, AFlashIsShownAnewEachBatchAndGoesWithTheReset) {
    engine::World world;
    auto flash =
        engine::Template::FromJson("flash", engine::Json::parse(R"({"name": "flash"})"), "flash.yaml");
    engine::Object& machine = world.CreateObject("machine");
    kit::InstantFlash instant;

    instant.Show(machine, flash);
    EXPECT_EQ(Flashes(machine), 1u);
    instant.Show(machine, flash);
    world.Step(0);
    EXPECT_EQ(Flashes(machine), 1u) << "the second batch's flash replaces the first";

    instant.Clear();
    world.Step(0);
    EXPECT_EQ(Flashes(machine), 0u);
    instant.Clear();  // a reset with no flash on is harmless

    instant.Show(machine, nullptr);
    EXPECT_EQ(machine.childCount(), 0u) << "no flash in the template, none on the machine";
}

class InstantWork : public test::RunningLevel {};

TEST_F(InstantWork, LastsTheMachinesTimeOrThePropsWithTheFlash) {
    auto flash =
        engine::Template::FromJson("flash", engine::Json::parse(R"({"name": "flash"})"), "flash.yaml");
    engine::Object& machine = world.CreateObject("machine");
    kit::InstantFlash instant;

    EXPECT_EQ(instant.Work(machine, flash, 3, 0.2f), 3);
    EXPECT_EQ(Flashes(machine), 0u) << "no flash without the prop";

    game->isInstantMake = true;
    EXPECT_EQ(instant.Work(machine, flash, 3, 0.2f), 0.2f);
    EXPECT_EQ(Flashes(machine), 1u);
}

}  // namespace
