/*
 * Adjusts text by language and shows the frame rate. The two Chinese components read the active
 * localization once on creation and leave the text alone if there is none. The read-out builds its
 * own canvas and label on creation, resizes and refills the label at each update, and removes the
 * canvas when destroyed.
 */
#include "shell/components/text_components.h"

#include "playerdata/localization/localization.h"

#include "engine/input/input_events.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

#include <fmt/format.h>

#include <algorithm>

namespace shell {

void ChineseTwForceNormal::OnCreate() {
    const playerdata::Localization* texts = playerdata::Localization::Active();
    if (!texts || texts->language() != "zh-Hant") return;
    if (auto* text = object().Get<engine::Text>()) {
        text->fontStyle = engine::FontStyle::Normal;
        text->SetVerticesDirty();
    }
}

void ChineseLetterSpaceing::OnCreate() {
    const playerdata::Localization* texts = playerdata::Localization::Active();
    if (!texts || (texts->language() != "zh-Hans" && texts->language() != "zh-Hant")) return;
    if (auto* text = object().Get<engine::Text>()) text->letterSpacing = space;
}

void FPSDisplay::OnCreate() {
    // The read-out is a screen canvas of its own, above everything else.
    engine::Object& strip = world().CreateObject("FPSDisplay", nullptr, true);
    strip_.Reset(&strip);
    canvas_.Reset(&strip.Add<engine::Canvas>());
    canvas_->sortingOrder = 32000;
    engine::Object& labelObject = world().CreateObject("label", &strip, true);
    // Stretched along the top edge, so the zero width set in Update means the full width of the
    // canvas.
    labelObject.rect()->SetAnchors({0, 1}, {1, 1});
    labelObject.rect()->SetPivot({0, 1});
    labelObject.rect()->SetAnchoredPosition({0, 0});
    label_.Reset(&labelObject.Add<engine::Text>());
    label_->alignment = engine::TextAnchor::UpperLeft;
    label_->color = engine::Color{1, 0, 0, 1};
    label_->raycastTarget = false;
}

void FPSDisplay::OnDestroy() {
    // The strip was created without a parent, so it would outlive this component if it were not
    // destroyed here.
    if (strip_) world().Destroy(*strip_);
}

void FPSDisplay::Update() {
    // Each frame moves the average a tenth of the way: from 0.020, one frame of 0.120 seconds
    // gives 0.030, and the reading falls from 50 to 33.
    deltaTime += (world().clock().realDeltaTime - deltaTime) * 0.1;
    if (!label_) return;
    // A strip as wide as the screen and 6 % of its height, in whole pixels turned into design units.
    int pixels = engine::Input().screenSize.y * 6 / 100;
    // A screen 1080 pixels high gives 64 pixels, or 32 units at a scale of 2; the lower bound
    // keeps a zero scale out of the division.
    float height = float(pixels) / std::max(canvas_->scaleFactor(), 0.001f);
    label_->object().rect()->SetSizeDelta({0, height});
    label_->fontSize = height;
    std::string text = deltaTime > 0 ? fmt::format("FPS:{:.0f}", 1.0 / deltaTime) : "FPS:0";
    if (text != label_->text) label_->SetText(std::move(text));
}

const std::string& FPSDisplay::label() const {
    static const std::string none;
    return label_ ? label_->text : none;
}

DEFINE_COMPONENT(ChineseTwForceNormal);
DEFINE_COMPONENT(ChineseLetterSpaceing);
DEFINE_COMPONENT(FPSDisplay);

}  // namespace shell
