/*
 * Classifies the screen by aspect ratio and pushes the resulting shape to the adapter components.
 * One shared state holds the shape, the size it was detected for, the side margins per shape and
 * the scalers' saved match. A component adapts itself when created; SetScreenType later walks the
 * loaded scenes and adapts them again. Resizes are noticed by SafeAreaRootAdapter's Update, so
 * without such a component running the shape stays as first detected or last set.
 */
#include "framework/ui/screen_adapter.h"

#include "engine/input/input_events.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_scaler.h"

#include <optional>

namespace framework::ui {

namespace {

using Type = SpecialScreenAdapter::SpecialScreenType;

struct ScreenState {
    Type type = Type::Unknow;
    glm::ivec2 detectedFor{0};  // the screen size the shape was detected for
    std::map<Type, SpecialScreenAdapter::SafeArea> config;
    std::optional<float>
        matchWidthOrHeight;  // the scalers' own match, kept while a tablet set-up overrides it
    // Only the tall shape starts with margins; AreaOf gives zero margins for a shape without an
    // entry.
    ScreenState() { config[Type::iPhone_X] = {61, 61}; }
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

SpecialScreenAdapter::SafeArea AreaOf(Type type) {
    auto& config = State().config;
    auto found = config.find(type);
    return found != config.end() ? found->second : SpecialScreenAdapter::SafeArea{};
}

}  // namespace

Type SpecialScreenAdapter::GetScreenType() {
    // A screen that has no height yet is cached as Normal too; SafeAreaRootAdapter::Update detects
    // again once a real size differs from detectedFor.
    if (State().type == Type::Unknow) {
        State().type = GetScreenTypeFromSystem();
        State().detectedFor = engine::Input().screenSize;
    }
    return State().type;
}

Type SpecialScreenAdapter::GetScreenTypeFromSystem() {
    glm::ivec2 screen = engine::Input().screenSize;
    if (screen.y <= 0) return Type::Normal;
    // 1334 x 750 and 1920 x 1080 (1.7778) fall within the bounds and are Normal, 2436 x 1125
    // (2.165) is iPhone_X and 2048 x 1536 (1.333) is iPad.
    float aspect = float(screen.x) / float(screen.y);
    if (aspect > 1.7786666f) return Type::iPhone_X;  // just above 1334 / 750
    if (aspect < 1.775f) return Type::iPad;
    return Type::Normal;
}

SpecialScreenAdapter::SafeArea SpecialScreenAdapter::GetScreenSafeArea() { return AreaOf(GetScreenType()); }

void SpecialScreenAdapter::initConfig(Type type, float left, float right) {
    State().config[type] = {left, right};
}

void SpecialScreenAdapter::initScreenConfig() { initConfig(Type::iPhone_X, 61, 61); }

void SpecialScreenAdapter::ResetForTests() { State() = ScreenState(); }

void SpecialScreenAdapter::ProcessSpecialScreen(Type type) { ProcessSpecialScreen(type, AreaOf(type)); }

void SpecialScreenAdapter::SetScreenType(Type type) {
    if (type == State().type) return;
    // Stored before the adapters run, and kept even without a world: components created later read
    // it in OnCreate.
    State().type = type;
    if (!engine::World::HasCurrent()) return;
    SafeArea area = AreaOf(type);
    // Collected as Refs first and tested again below, because adapting one object may change the
    // hierarchy or destroy another.
    std::vector<engine::Ref<SpecialScreenAdapter>> adapters;
    for (auto& scene : engine::World::Current().scenes()) {
        for (auto& root : scene->roots()) {
            for (auto* adapter : root->GetAllInChildren<SpecialScreenAdapter>(true))
                adapters.emplace_back(adapter);
        }
    }
    for (auto& adapter : adapters) {
        if (adapter) adapter->ProcessSpecialScreen(type, area);
    }
}

void SpecialScreenAdapter::SetScreenTypeByDebugCanvas(engine::Object& overlay, Type type) {
    if (engine::Object* masks = overlay.Find(node_screen_masks)) {
        // Masks are matched by enum name: for iPhone_X the child named iPhone_X is shown and the
        // others are hidden.
        for (auto& mask : masks->children()) mask->SetActive(mask->name() == engine::EnumName(type));
    }
    SetScreenType(type);
}

SpecialScreenAdapter::DebugToggle SpecialScreenAdapter::ScreenDebugToggle(engine::Object& overlay) {
    // The toggle may outlive the overlay; the Ref then yields null and switching it does nothing.
    engine::Ref<engine::Object> target(&overlay);
    return {"Screen shape/iPhone X", GetScreenType() == Type::iPhone_X, [target](bool on) {
                if (engine::Object* o = target.get())
                    SetScreenTypeByDebugCanvas(*o, on ? Type::iPhone_X : Type::Normal);
            }};
}

// ---- Panel and pop-up roots ----

float SafeAreaRootAdapter::matchWidthOrHeight() { return State().matchWidthOrHeight.value_or(0); }

void SafeAreaRootAdapter::SetupiPad() {
    if (auto* scaler = object().GetInParent<engine::CanvasScaler>(true)) {
        // Only the first set-up sees the scaler's own value; a second root under it would see the override.
        if (!State().matchWidthOrHeight) State().matchWidthOrHeight = scaler->match;
        scaler->match = 0;
    }
}

// With nothing saved the scaler keeps its own match: on the design shape
// width and height agree, but a window later stretched wider must still fit its height.
void SafeAreaRootAdapter::RestoreSetup() {
    const auto& savedMatch = State().matchWidthOrHeight;
    if (auto* scaler = object().GetInParent<engine::CanvasScaler>(true); scaler && savedMatch)
        scaler->match = *savedMatch;
    if (auto* r = rect()) {
        r->SetOffsetMin({0, 0});
        r->SetOffsetMax({0, 0});
    }
}

void AdaptCanvasToScreenShape(engine::Object& canvas) {
    engine::Object& shape = canvas.world().CreateObject("screen_shape", &canvas, true);
    shape.rect()->SetAnchors({0, 0}, {1, 1});
    shape.rect()->SetSizeDelta({0, 0});
    shape.Add<SafeAreaRootAdapter>();
}

void SafeAreaRootAdapter::Update() {
    glm::ivec2 screen = engine::Input().screenSize;
    // The first detection is left to GetScreenType, and a size with a zero side keeps the current
    // shape.
    if (State().type == Type::Unknow || screen == State().detectedFor || screen.x <= 0 || screen.y <= 0)
        return;
    // Recorded before adapting, so other roots updating in the same frame see the size as handled.
    // A shape forced from the debug overlay gives way here to the detected one.
    State().detectedFor = screen;
    SetScreenType(GetScreenTypeFromSystem());
}

// The tall shape, like the design one, covers the whole screen and fits its
// height; only a tablet scales by width.
void SafeAreaRootAdapter::ProcessSpecialScreen(Type type, SafeArea) {
    if (type == Type::iPad) {
        SetupiPad();
    } else {
        RestoreSetup();
    }
}

// ---- Dimming backgrounds ----

void ScreenBgScaler::SetupBgScale(float left, float right) {
    auto* r = rect();
    if (!r) return;
    r->SetAnchors({0, 0}, {1, 1});
    // A second widening (one shape to another) starts again from the saved offsets.
    if (!widened_) {
        offsetMin_old = r->offsetMin();
        offsetMax_old = r->offsetMax();
        widened_ = true;
    }
    // With saved offsets of 0 and margins of 61 the edges go to -61 and 61, making the background
    // 122 units wider.
    r->SetOffsetMin({offsetMin_old.x - left, offsetMin_old.y});
    r->SetOffsetMax({offsetMax_old.x + right, offsetMax_old.y});
}

void ScreenBgScaler::RestoreBgScale() {
    auto* r = rect();
    if (!r) return;
    r->SetAnchors({0, 0}, {1, 1});
    r->SetOffsetMin(offsetMin_old);
    r->SetOffsetMax(offsetMax_old);
    widened_ = false;
}

void ScreenBgScaler::ProcessSpecialScreen(Type type, SafeArea area) {
    if (type == Type::Normal) {
        RestoreBgScale();
    } else {
        // The tablet shape has no margins unless initConfig gives it some, so by default it is
        // widened by 0.
        SetupBgScale(area.left, area.right);
    }
}

DEFINE_COMPONENT(SpecialScreenAdapter);
DEFINE_COMPONENT(SafeAreaRootAdapter);
DEFINE_COMPONENT(ScreenBgScaler);

}  // namespace framework::ui
