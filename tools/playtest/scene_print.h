#pragma once
// What the developer tools may change and must give back: each object's
// flags, and its components' enabled state, materials, group opacity and
// camera target, outside the tools' own overlay. Objects and materials are
// held by handles, and camera targets told by their serial: a material or
// an object made where a freed one lay has the same address, and taking the
// two for one would hide a tool that put back a copy, or a stranger.

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_texture.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace playtest {

struct ScenePrint {
    engine::Ref<const engine::Object> object;
    std::string line;  // what it is, readable
    // Its components' materials, in order; a weak handle keeps what it was
    // made from reserved, so no later material is taken for a freed one.
    std::vector<std::weak_ptr<const void>> held;
};

namespace scene_print_detail {

inline void Hold(ScenePrint& print, const std::shared_ptr<const engine::Material>& material) {
    print.line += material ? fmt::format(" '{}'", material->name) : std::string(" none");
    print.held.emplace_back(material);
}

inline void Visit(const engine::Object& o, const engine::Object* skip, std::vector<ScenePrint>& prints) {
    if (&o == skip) return;
    ScenePrint print{
        engine::Ref<const engine::Object>(o), fmt::format("{} {}", o.Path(), o.activeSelf()), {}};
    for (const auto& c : o.components()) {
        print.line += fmt::format(" | {} {}", c->GetClass().name, c->enabled());
        if (auto* g = dynamic_cast<const engine::Graphic*>(c.get())) Hold(print, g->material);
        if (auto* d = dynamic_cast<const engine::Drawable*>(c.get())) Hold(print, d->material);
        if (auto* group = dynamic_cast<const engine::CanvasGroup*>(c.get()))
            print.line += fmt::format(" {}", group->alpha);
        if (auto* cam = dynamic_cast<const engine::Camera*>(c.get()))
            print.line +=
                fmt::format(" {} {}", int(cam->clear),
                            cam->targetTexture ? fmt::format("target {}", cam->targetTexture->serial())
                                               : std::string("screen"));
    }
    prints.push_back(std::move(print));
    for (const auto& child : o.children()) Visit(*child, skip, prints);
}

// The same material, or both none: weak handles that share their owner.
inline bool SameHeld(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace scene_print_detail

// Every object of the world's scenes but `skip` and what lies under it.
inline std::vector<ScenePrint> PrintScene(const engine::World& world, const engine::Object* skip) {
    std::vector<ScenePrint> prints;
    for (const auto& scene : world.scenes())
        for (const auto& root : scene->roots()) scene_print_detail::Visit(*root, skip, prints);
    return prints;
}

// The objects present both times whose state differs, each as "before  ->  after".
// A handle that still reads its object names the very object printed before, so
// the live ones may be matched by address.
inline std::vector<std::string> ChangedPrints(const std::vector<ScenePrint>& before,
                                              const std::vector<ScenePrint>& after) {
    std::map<const engine::Object*, const ScenePrint*> now;
    for (const ScenePrint& print : after)
        if (const engine::Object* object = print.object.get()) now[object] = &print;
    std::vector<std::string> changed;
    for (const ScenePrint& print : before) {
        const engine::Object* object = print.object.get();
        if (!object) continue;
        auto it = now.find(object);
        if (it == now.end()) continue;
        const ScenePrint& later = *it->second;
        bool same = print.line == later.line && print.held.size() == later.held.size();
        for (size_t i = 0; same && i < print.held.size(); ++i)
            same = scene_print_detail::SameHeld(print.held[i], later.held[i]);
        if (same) continue;
        std::string after_line = later.line;
        if (print.line == later.line) after_line += " (another material)";
        changed.push_back(print.line + "  ->  " + after_line);
    }
    return changed;
}

}  // namespace playtest
