#include "framework/ui/ui_overlay.h"

#include "engine/input/raycast.h"
#include "engine/render/render_texture.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_assets.h"
#include "framework/ui/ui_hooks.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace framework::ui {

UIOverlay& UIOverlay::Instance() {
    static UIOverlay overlay;
    return overlay;
}

void UIOverlay::SetTopCanvas(engine::Canvas* canvas) {
    topCanvas_.Reset(canvas);
    if (!canvas) return;
    engine::Object* child = canvas->object().Find("ImageTips");
    if (child && UiHooks::addImageTips) imageTips_.Reset(UiHooks::addImageTips(*child));
}

engine::Tooltip* UIOverlay::SimpleTips() {
    if (simpleTips_) return simpleTips_.get();
    // One load at a time: reads while it is pending do not make more tooltips.
    if (loading_) return nullptr;
    loading_ = true;
    UiAssets::LoadTemplate(kBundle, kName, [this](TemplatePtr source) {
        loading_ = false;
        if (!source || simpleTips_) return;
        engine::Object* parent = topCanvas_ ? &topCanvas_->object() : nullptr;
        engine::Object* made = nullptr;
        engine::World::Guard("the text tip",
                             [&] { made = &engine::World::Current().Instantiate(*source, parent); });
        if (!made) return;
        if (parent) made->SetParent(parent, false);
        auto* tips = made->Get<engine::Tooltip>();
        if (!tips) tips = &made->Add<engine::Tooltip>();
        simpleTips_.Reset(tips);
    });
    return nullptr;
}

float UIOverlay::RowOf(int anchor) {
    if (anchor >= 0 && anchor <= 2) return 0.775f;
    if (anchor >= 6 && anchor <= 8) return 0.275f;
    return 0.5f;
}

void UIOverlay::ShowCommonTips(std::string_view text, int anchor, float duration) {
    // Placed in screen pixels: the stages draw their canvases straight to the
    // screen, most of them with no camera at all.
    glm::ivec2 pixels = engine::ScreenSize();
    // Rows count from the bottom; the tooltip takes pixels from the top.
    float fromBottom = RowOf(anchor) * float(pixels.y);
    // NOLINTNEXTLINE(bugprone-integer-division): the tooltip centres on a whole pixel
    glm::vec2 point{float(pixels.x / 2), float(pixels.y) - fromBottom};
    int code = anchor >= 0 && anchor <= 8 ? anchor : int(engine::Alignment::MiddleCenter);
    ShowAt(text, point, engine::Alignment(code), duration);
}

void UIOverlay::ShowTipOver(std::string_view text, const engine::Object& place) {
    const engine::RectTransform* box = place.rect();
    const auto* canvas = place.GetInParent<engine::Canvas>();
    if (!box || !canvas) {
        ShowTip(text);
        return;
    }
    glm::vec4 r = box->rect();
    glm::vec3 centre = box->TransformPoint(glm::vec3(r.x + r.z / 2, r.y + r.w / 2, 0));
    ShowAt(text, canvas->WorldToScreen(glm::vec2(centre)), engine::Alignment::MiddleCenter, kTipSeconds);
}

namespace {

constexpr std::string_view kTailDown = "tail_down", kTailUp = "tail_up";
// How far a tail's point reaches past the tip's rectangle, above and below
// (the body's shade makes its lower edge deeper), and a gap to the target.
constexpr float kReachAbove = 16, kReachBelow = 22, kGap = 4;
// The tail keeps this far from the body's rounded ends.
constexpr float kTailFromEnd = 40;
// The band along the screen's top that holds the money or the level's goals:
// a tip that would reach into it hangs below its target instead.
constexpr float kTopBand = 100;
// The notice's distance from the screen's lower edge, in the tip's units.
constexpr float kNoticeMargin = 6;

// The target's rectangle in screen pixels (from the top left), if it has one on a canvas.
std::optional<std::pair<glm::vec2, glm::vec2>> ScreenBox(const engine::Object& target) {
    const engine::RectTransform* box = target.rect();
    const auto* canvas = target.GetInParent<engine::Canvas>();
    if (!box || !canvas) return std::nullopt;
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : box->WorldCorners()) {
        glm::vec2 pixel = canvas->WorldToScreen(glm::vec2(corner));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return std::make_pair(low, high);
}

// Screen pixels per unit of the tip's parent.
float PixelsPerUnit(const engine::Object& parent) {
    float units =
        glm::length(engine::ScreenToLocal(parent, {0, 100}) - engine::ScreenToLocal(parent, {0, 0}));
    return units > 0 ? 100 / units : 1;
}

}  // namespace

void UIOverlay::ShowTipAt(std::string_view text, const engine::Object& target) {
    auto box = ScreenBox(target);
    engine::Tooltip* tips = simpleTips_.get();
    engine::Object* parent = tips ? tips->object().parent() : nullptr;
    if (!box || !parent || !tips->rect()) {
        ShowTip(text);
        return;
    }
    float perUnit = PixelsPerUnit(*parent);
    float height = tips->rect()->size().y * perUnit;
    float x = (box->first.x + box->second.x) / 2;
    float aboveAt = box->first.y - (kReachAbove + kGap) * perUnit;
    float belowAt = box->second.y + (kReachBelow + kGap) * perUnit;
    // Over what lies low on the screen, under what lies high, where a tip
    // above would cover a title or a close button; and never into the top band.
    float screenHeight = float(engine::ScreenSize().y);
    bool high = (box->first.y + box->second.y) / 2 < screenHeight / 3 && belowAt + height <= screenHeight;
    bool above = !high && aboveAt - height >= kTopBand * perUnit;
    glm::vec2 point = above ? glm::vec2(x, aboveAt) : glm::vec2(x, belowAt);
    if (!ShowAt(text, point, above ? engine::Alignment::LowerCenter : engine::Alignment::UpperCenter,
                kTipSeconds))
        return;
    // The tip may have slid along to stay on the screen: the tail follows the target.
    float centre = tips->transform().localPosition().x;
    float aim = engine::ScreenToLocal(*parent, {x, point.y}).x;
    float reach = std::max(tips->rect()->size().x / 2 - kTailFromEnd, 0.0f);
    ShowTail(above ? kTailDown : kTailUp, std::clamp(aim - centre, -reach, reach));
}

void UIOverlay::ShowNotice(std::string_view text, float seconds) {
    engine::Object* parent = simpleTips_ ? simpleTips_->object().parent() : nullptr;
    float margin = parent ? kNoticeMargin * PixelsPerUnit(*parent) : kNoticeMargin;
    glm::ivec2 pixels = engine::ScreenSize();
    // NOLINTNEXTLINE(bugprone-integer-division): the tooltip centres on a whole pixel
    ShowAt(text, {float(pixels.x / 2), float(pixels.y) - margin}, engine::Alignment::LowerCenter, seconds);
}

bool UIOverlay::ShowAt(std::string_view text, glm::vec2 point, engine::Alignment anchor, float duration) {
    if (text.empty()) {
        engine::log::Error("UIOverlay: asked to show an empty tip");
        return false;
    }
    engine::Tooltip* tips = simpleTips_.get();
    if (!tips) {
        engine::log::Warning("UIOverlay: tip not loaded yet, \"{}\" is not shown", text);
        SimpleTips();
        return false;
    }
    tips->object().SetAsLastSibling();
    tips->Show(text, point, anchor, duration);
    ShowTail({}, 0);
    return true;
}

void UIOverlay::ShowTail(std::string_view name, float x) {
    if (!simpleTips_) return;
    for (std::string_view each : {kTailDown, kTailUp}) {
        engine::Object* tail = simpleTips_->object().Find(each);
        if (!tail) continue;
        tail->SetActive(each == name);
        if (each == name && tail->rect())
            tail->rect()->SetAnchoredPosition({x, tail->rect()->anchoredPosition().y});
    }
}

void UIOverlay::HideCommonTips() {
    if (simpleTips_) simpleTips_->Hide();
}

}  // namespace framework::ui
