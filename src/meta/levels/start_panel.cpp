#include "meta/levels/start_panel.h"

#include "meta/economy/economy_ui.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "framework/core/string_util.h"

#include <algorithm>
#include <cmath>

namespace meta::levels {

void StartPanel::OnCreate() {
    connections_.push_back(Bind(closeBtn, *this, &StartPanel::Dispose));
    connections_.push_back(Bind(tipsUI, *this, &StartPanel::HideTips));
}

namespace {
// How far the tail's point reaches under the bubble, the room kept to the
// panel's frame on either side, and the tail's least distance from a rounded corner.
constexpr float kTailReach = 16;
constexpr float kFrameMargin = 40;
constexpr float kTailFromCorner = 40;
}  // namespace

// The bubble stands over the tapped badge, as close as its tail allows, and
// slides sideways to stay inside the panel; the tail then moves along the
// lower edge so that it still points at the badge. Over a booster it stands
// where the boosters' heading is, which steps aside meanwhile: the tail of any
// booster but the outer ones would cross its words.
void StartPanel::ShowTips(engine::Object& target, const std::string& text) {
    if (!tipsUI) return;
    engine::Object& bubble = tipsUI->object();
    SetText(tipsTxt, text);
    bubble.SetActive(true);
    SetShown(boostersHeading, !target.Get<PropChooseUI>());
    engine::RectTransform* box = bubble.transform().AsRect();
    engine::RectTransform* badge = target.transform().AsRect();
    engine::Transform* panel = bubble.transform().parent();
    if (!box || !badge || !panel || !panel->AsRect()) return;
    auto corners = badge->WorldCorners();
    glm::vec3 top = panel->InverseTransformPoint((corners[1] + corners[2]) * 0.5f);
    glm::vec4 frame = panel->AsRect()->rect();
    // Over a booster the bubble may grow up to the goal and rule badges above it.
    float tallest = frame.w;
    if (target.Get<PropChooseUI>())
        for (const auto* above : {&countCondition, &noKaoHuCD, &noTimeOutCD, &noAbandonCD, &timeLimitCD}) {
            if (!*above || !(*above)->object().activeInHierarchy() || !(*above)->rect()) continue;
            float bottom = panel->InverseTransformPoint((*above)->rect()->WorldCorners()[0]).y;
            if (bottom > top.y) tallest = std::min(tallest, bottom - top.y - kTailReach);
        }
    glm::vec2 size = FitTipToText(*box, {frame.z - 2 * kFrameMargin, tallest});
    float low = frame.x + kFrameMargin + size.x / 2, high = frame.x + frame.z - kFrameMargin - size.x / 2;
    float x = low < high ? std::clamp(top.x, low, high) : frame.x + frame.z / 2;
    box->SetLocalPosition({x, top.y + kTailReach + size.y / 2, 0});
    if (engine::Object* tail = bubble.Find("tail")) {
        engine::Transform& place = tail->transform();
        float reach = size.x / 2 - kTailFromCorner;
        place.SetLocalPosition({std::clamp(top.x - x, -reach, reach), place.localPosition().y, 0});
    }
}

// The bubble keeps its own size for a short tip and grows, as far as `most`,
// until a longer one reads at the text's full size: a booster's description
// with the endless mode's line under it would shrink to a size unreadable
// beside the other tips.
glm::vec2 StartPanel::FitTipToText(engine::RectTransform& box, glm::vec2 most) {
    if (!tipsSize_) tipsSize_ = box.sizeDelta();
    glm::vec2 size = *tipsSize_;
    most = glm::max(most, size);
    if (tipsTxt) {
        glm::vec2 room = -tipsTxt->rect()->sizeDelta();  // the text fills the bubble less this
        constexpr float kBreath = 24;  // a grown bubble's lines keep off its sides a little more
        size.x = std::clamp(tipsTxt->preferredWidth() + room.x + kBreath, size.x, most.x);
        // Given all the height it could want, the text shows at the size it can
        // have at this width, and measures its lines at that size.
        box.SetSizeDelta({size.x, most.x});
        size.y = std::clamp(std::ceil(tipsTxt->preferredHeight()) + room.y, size.y, most.y);
    }
    box.SetSizeDelta(size);
    return size;
}

void StartPanel::HideTips() {
    SetShown(tipsUI, false);
    SetShown(boostersHeading, true);
}

void StartPanel::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

void StartPanel::ShowGoal(const std::shared_ptr<const engine::Sprite>& icon, const std::string& tipTerm,
                          int count) {
    if (countConditionImage && icon) countConditionImage->SetSprite(icon);
    BindTip(countCondition, tipTerm);
    SetText(countConditionTxt, framework::StringUtil::GroupDigits(count));
}

void StartPanel::ShowRules(const gameplay::GameLevel& level, bool timed) {
    SetShown(noKaoHuCD, level.noKaoHu);
    SetShown(noTimeOutCD, level.noTimeOut);
    SetShown(noAbandonCD, level.noAbandon);
    SetShown(timeLimitCD, timed);
    BindTip(noKaoHuCD, "level_conditon_no_kao_hu_tips");
    BindTip(noTimeOutCD, "level_conditon_no_timeout_tips");
    BindTip(noAbandonCD, "level_conditon_no_abandon_tips");
    BindTip(timeLimitCD, "level_conditon_time_limit");
}

void StartPanel::InitSlot(const engine::Ref<PropChooseUI>& slot, gameplay::PropType type,
                          gameplay::PropState state) {
    if (!slot) return;
    engine::Ref<StartPanel> self(this);
    slot->InitUI(
        type, state != gameplay::PropState::Lock, state == gameplay::PropState::Recommend,
        [self] {
            if (self) self->HideTips();
        },
        [self](engine::Object& target, const std::string& text) {
            if (self) self->ShowTips(target, text);
        });
}

void StartPanel::BindTip(const engine::Ref<engine::Button>& badge, const std::string& term) {
    if (!badge) return;
    engine::Ref<StartPanel> self(this);
    connections_.push_back(badge->onClick.Connect([self, target = badge, term] {
        if (self && target) self->ShowTips(target->object(), Term(term));
    }));
}

DEFINE_COMPONENT(StartPanel);

}  // namespace meta::levels
