#include "framework/ui/ui_overlay.h"

#include "engine/render/render_texture.h"
#include "engine/scene/log.h"
#include "engine/scene/world.h"
#include "framework/ui/ui_assets.h"
#include "framework/ui/ui_hooks.h"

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

void UIOverlay::ShowAt(std::string_view text, glm::vec2 point, engine::Alignment anchor, float duration) {
    if (text.empty()) {
        engine::log::Error("UIOverlay: asked to show an empty tip");
        return;
    }
    engine::Tooltip* tips = simpleTips_.get();
    if (!tips) {
        engine::log::Warning("UIOverlay: tip not loaded yet, \"{}\" is not shown", text);
        SimpleTips();
        return;
    }
    tips->object().SetAsLastSibling();
    tips->Show(text, point, anchor, duration);
}

void UIOverlay::HideCommonTips() {
    if (simpleTips_) simpleTips_->Hide();
}

}  // namespace framework::ui
