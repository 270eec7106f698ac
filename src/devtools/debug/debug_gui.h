#pragma once
// Plain UI made in code, without templates: a labelled button or toggle of 100
// by 25 units, a default look for new texts and buttons, and the short form in
// which the developer tools print large counts.

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace devtools::DebugGUI {

// The set-up of each class that has a default look: texts and buttons.
const std::map<const engine::ComponentClass*, void (*)(engine::Component&)>& defaultSetting();

// Gives a text or a button (of exactly those classes) its default look; anything else keeps its own.
void setupComponent(engine::Component& comp);

// Anchors and pivot at the lower left; `rect` is x, y, width, height in the parent's units.
void setUIRect(engine::RectTransform& trans, glm::vec4 rect);
// Covers the parent.
void setUIFill(engine::RectTransform& trans);

// A new object named `name` under `parent` (none: a root) with a component of class T, set up.
template <class T>
T& createUI(engine::World& world, engine::Object* parent, std::string name, glm::vec4 rect) {
    engine::Object& made = world.CreateObject(std::move(name), nullptr, true);
    if (parent) made.SetParent(parent, false);
    setUIRect(*made.rect(), rect);
    T& comp = made.Add<T>();
    setupComponent(comp);
    return comp;
}
template <class T>
T& createUI(engine::World& world, engine::Object* parent, std::string name, float x, float width) {
    return createUI<T>(world, parent, std::move(name), glm::vec4(x, 0, width, 25));
}

engine::Button& createItemButton(engine::World& world, const std::string& name);
engine::Toggle& createItemToggle(engine::World& world, const std::string& name);

// Below 10000 the plain number; below 10240000 thousands of 1024 with three
// decimals and "K" (12345 is "12.056K"); above, millions of 1024² with "M".
std::string NumberToString(int64_t number);

}  // namespace devtools::DebugGUI
