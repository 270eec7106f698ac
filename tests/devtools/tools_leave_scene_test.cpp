// Every tool of the overlay, used and put away, leaves the game's scene as it
// found it: the same objects and components, each with its own state.

#include "devtools/devtools_fixture.h"

#include "devtools/debug/canvas_checker.h"
#include "devtools/debug/node_items.h"
#include "devtools/debug/overdraw_checker.h"
#include "devtools/debug/profiler_tree.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"

#include <fmt/format.h>

namespace {

// One line per object and component outside the overlay: what drawing and input depend on.
std::vector<std::string> Fingerprint(engine::World& world, const engine::Object& overlay) {
    std::vector<std::string> lines;
    std::function<void(const engine::Object&)> visit = [&](const engine::Object& o) {
        if (&o == &overlay) return;
        lines.push_back(fmt::format("{} active {}", o.Path(), o.activeSelf()));
        for (const auto& c : o.components()) {
            std::string line = fmt::format("  {} enabled {}", c->GetClass().name, c->enabled());
            if (auto* g = dynamic_cast<engine::Graphic*>(c.get()))
                line += fmt::format(" material {} colour {} {} {} {}", fmt::ptr(g->material.get()),
                                    g->color.r, g->color.g, g->color.b, g->color.a);
            if (auto* d = dynamic_cast<engine::Drawable*>(c.get()))
                line += fmt::format(" material {}", fmt::ptr(d->material.get()));
            if (auto* group = dynamic_cast<engine::CanvasGroup*>(c.get()))
                line += fmt::format(" alpha {}", group->alpha);
            if (auto* cam = dynamic_cast<engine::Camera*>(c.get()))
                line += fmt::format(" clear {} {} target {}", int(cam->clear), cam->clearColor.r,
                                    fmt::ptr(cam->targetTexture.get()));
            lines.push_back(line);
        }
        for (const auto& child : o.children()) visit(*child);
    };
    for (const auto& scene : world.scenes()) {
        for (const auto& root : scene->roots()) visit(*root);
    }
    return lines;
}

class LeaveTheScene : public test::DevtoolsScreens {};

TEST_F(LeaveTheScene, EveryToolUsedAndPutAwayLeavesTheGameAsItWas) {
    TopBar();
    auto& sprite = world.CreateObject("sprite").Add<engine::SpriteRenderer>();
    sprite.material = engine::Material::Make("ui/default");
    world.CreateObject("hidden", nullptr, true).Add<engine::Image>().SetEnabled(false);
    devtools::DebugCanvas& overlay = Overlay();
    Settle(0.5);
    auto before = Fingerprint(world, overlay.object());

    Switch(overlay);
    auto* rebuilds = Item<devtools::ProfilerItemCanvasChecker>(overlay, "Canvas rebuilds");
    auto* overdraw = Item<devtools::ProfilerItemOverdrawChecker>(overlay, "Overdraw");
    auto* treeItem = Item<devtools::ProfilerTreeItem>(overlay, "Scene tree");
    ASSERT_TRUE(rebuilds && overdraw && treeItem);
    rebuilds->tog_canvas->SetIsOn(true);
    Frames(3);
    overdraw->tog->SetIsOn(true);
    Frames(2);
    treeItem->tog_tree->SetIsOn(true);
    Frames(2);
    auto* tree = devtools::ProfilerTreeItem::Tree()->object().GetInChildren<devtools::ProfilerSceneTree>();
    for (auto& row : tree->rootList()) {
        // Every selector and counter, and the drawing tests of the game's own canvas (each a second or so).
        if (!row) continue;
        bool timed = row->node && row->node->name() == "map canvas";
        for (auto* selector : row->panel_container->GetAllInChildren<devtools::NodeItemSelector>(true))
            selector->dop_selector->SetValue(1);
        for (auto* test : row->panel_container->GetAllInChildren<devtools::NodeItemCap>(true))
            if (timed) test->doTest();
        for (auto* counter : row->panel_container->GetAllInChildren<devtools::NodeItemCounter>(true))
            counter->tog->SetIsOn(true);
    }
    Frames(12);
    EXPECT_NE(Fingerprint(world, overlay.object()), before) << "the tools were at work";

    rebuilds->tog_canvas->SetIsOn(false);
    treeItem->tog_tree->SetIsOn(false);  // hidden, the tree's selectors put back what they changed
    Switch(overlay);                     // closing destroys the overdraw item, which does the same
    Frames(2);
    EXPECT_EQ(Fingerprint(world, overlay.object()), before);
}

}  // namespace
