/*
 * Makes simple controls in code and formats large counts for the developer tools. Creating a
 * control looks up its exact class in a table and runs the matching set-up function, if there is
 * one. Buttons and texts get their look that way, while a toggle has no entry and is dressed by
 * hand. New controls start with a fixed rectangle, so parts that should cover their parent are
 * stretched after creation.
 */
#include "devtools/debug/debug_gui.h"

#include "framework/core/string_util.h"

#include "engine/ui/image.h"

namespace devtools::DebugGUI {
namespace {

const engine::Color kButtonColor{0.8f, 0.8f, 0.8f, 0.5f};
const engine::Color kCheckColor{0, 0, 0.8f, 0.5f};

// A button gets a translucent grey image of its own, which also becomes its target graphic.
void setupButton(engine::Button& button) {
    auto& image = button.object().Add<engine::Image>();
    image.color = kButtonColor;
    button.targetGraphic.Reset(&image);
}

void setupText(engine::Text& text) {
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.horizontalOverflow = engine::HorizontalOverflow::Overflow;
}

// A black label stretched over its parent.
void AddLabel(engine::World& world, engine::Object& parent, const std::string& name) {
    auto& label = createUI<engine::Text>(world, &parent, "txt", 0, 0);
    setUIFill(*label.rect());
    label.color = engine::Color::Black();
    label.SetText(name);
}

// Adapts a typed set-up function to the table's common signature. The cast holds because the table
// is searched by exact class, so the component is a T.
template <class T, void (*Setup)(T&)>
void SetUpAs(engine::Component& comp) {
    Setup(static_cast<T&>(comp));
}

}  // namespace

const std::map<const engine::ComponentClass*, void (*)(engine::Component&)>& defaultSetting() {
    static const std::map<const engine::ComponentClass*, void (*)(engine::Component&)> setting{
        {&engine::Text::StaticClass(), &SetUpAs<engine::Text, setupText>},
        {&engine::Button::StaticClass(), &SetUpAs<engine::Button, setupButton>},
    };
    return setting;
}

void setupComponent(engine::Component& comp) {
    // The exact class only: a subclass of a text keeps its own look.
    auto found = defaultSetting().find(&comp.GetClass());
    if (found != defaultSetting().end()) found->second(comp);
}

void setUIRect(engine::RectTransform& trans, glm::vec4 rect) {
    // With both anchors on one point, the size delta is the size itself.
    trans.SetAnchors({0, 0}, {0, 0});
    trans.SetPivot({0, 0});
    trans.SetAnchoredPosition({rect.x, rect.y});
    trans.SetSizeDelta({rect.z, rect.w});
}

void setUIFill(engine::RectTransform& trans) {
    // The anchors span the parent and both offsets are zero, so the edges follow the parent's when
    // it is resized.
    trans.SetAnchors({0, 0}, {1, 1});
    trans.SetOffsetMin({0, 0});
    trans.SetOffsetMax({0, 0});
}

engine::Button& createItemButton(engine::World& world, const std::string& name) {
    // Made without a parent; the caller places it.
    auto& button = createUI<engine::Button>(world, nullptr, name, 0, 100);
    AddLabel(world, button.object(), name);
    return button;
}

engine::Toggle& createItemToggle(engine::World& world, const std::string& name) {
    auto& toggle = createUI<engine::Toggle>(world, nullptr, name, 0, 100);
    auto& back = toggle.object().Add<engine::Image>();
    back.color = kButtonColor;
    toggle.targetGraphic.Reset(&back);
    auto& check = createUI<engine::Image>(world, &toggle.object(), "mak", 0, 0);
    setUIFill(*check.rect());
    check.color = kCheckColor;
    toggle.checkmark.Reset(&check);
    AddLabel(world, toggle.object(), name);
    return toggle;
}

std::string NumberToString(int64_t number) {
    constexpr int64_t kPlainBelow = 10000;
    constexpr int64_t kThousandsBelow = kPlainBelow * 1024;
    // Negative numbers also end here and print plainly.
    if (number < kPlainBelow) return std::to_string(number);
    float value = float(number) * (1.0f / 1024);
    if (number < kThousandsBelow) return framework::StringUtil::Grouped(value, 3) + "K";
    // The value is divided by 1024 a second time: 20480000 becomes 20000, then 19.531, printed as
    // "19.531M".
    return framework::StringUtil::Grouped(value * (1.0f / 1024), 3) + "M";
}

}  // namespace devtools::DebugGUI
