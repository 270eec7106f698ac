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
// The room kept to the panel's frame: beside the wooden sides and over its
// border above and below; and the tail's least distance from a rounded corner.
constexpr float kFrameMargin = 40;
constexpr float kFrameBorder = 30;
constexpr float kTailFromCorner = 40;
// The tail's point lies this far past the bubble's outline, which lies inside
// the bubble's rectangle by the inset of its edge: its drop shadow makes the
// lower and the right edge deeper.
constexpr float kTailLength = 24;

// A rectangle in the panel's space.
struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

Box BoxIn(const engine::Transform& panel, const engine::RectTransform& rect) {
    auto corners = rect.WorldCorners();
    glm::vec3 low = panel.InverseTransformPoint(corners[0]), high = panel.InverseTransformPoint(corners[2]);
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
            std::max(low.y, high.y)};
}

// The sides of its target a bubble may stand on, in the order they are tried,
// with the edge its tail leaves by: where the outline lies inside the bubble,
// where the tail is anchored and how far it turns from pointing down.
struct Side {
    glm::vec2 away;  // from the target towards the bubble
    float inset;
    glm::vec2 anchor;
    float turn;
};
constexpr Side kAbove{{0, 1}, 8, {0.5f, 0}, 0};
constexpr Side kSides[] = {
    kAbove, {{0, -1}, 2, {0.5f, 1}, 180}, {{-1, 0}, 4, {1, 0.5f}, 90}, {{1, 0}, 2, {0, 0.5f}, -90}};
float Reach(const Side& side) { return kTailLength - side.inset; }

// What a tip must leave in sight: the panel's title, its pictures and their
// headings, and every button of the panel but the one it points at.
std::vector<Box> KeptInSight(const engine::Transform& panel, const engine::Object& target,
                             const std::vector<const engine::Object*>& labels, const engine::Object& bubble) {
    std::vector<Box> kept;
    for (const engine::Object* label : labels)
        if (label && label->rect()) kept.push_back(BoxIn(panel, *label->rect()));
    for (const engine::Button* button : panel.object().GetAllInChildren<engine::Button>()) {
        const engine::Object& object = button->object();
        if (object.IsChildOf(target) || object.IsChildOf(bubble) || !object.rect()) continue;
        kept.push_back(BoxIn(panel, *object.rect()));
    }
    return kept;
}
}  // namespace

// The bubble stands over the tapped badge, as close as its tail allows, and
// slides along the badge to stay inside the panel; the tail then moves along
// its edge so that it still points at the badge. Where it would cover the
// panel's title, its pictures or another of its buttons, it hangs below the
// badge instead, or stands beside it. Over a booster it may grow up to what
// stands above it.
void StartPanel::ShowTips(engine::Object& target, const std::string& text) {
    if (!tipsUI) return;
    engine::Object& bubble = tipsUI->object();
    ShowLabels();  // what the last tip covered is back in its place
    SetText(tipsTxt, text);
    bubble.SetActive(true);
    engine::RectTransform* box = bubble.transform().AsRect();
    engine::RectTransform* badge = target.transform().AsRect();
    engine::Transform* panel = bubble.transform().parent();
    if (!box || !badge || !panel || !panel->AsRect()) return;
    Box aim = BoxIn(*panel, *badge);
    glm::vec4 rect = panel->AsRect()->rect();
    Box frame{rect.x + kFrameMargin, rect.y + kFrameBorder, rect.x + rect.z - kFrameMargin,
              rect.y + rect.w - kFrameBorder};
    bool overBooster = target.Get<PropChooseUI>() != nullptr;
    std::vector<const engine::Object*> labels{titleRibbon.get()};
    for (const auto& aside : asides) labels.push_back(aside.get());
    // Only a booster's own tip takes the boosters' heading's place.
    if (!overBooster) labels.push_back(boostersHeading.get());
    std::vector<Box> kept = KeptInSight(*panel, target, labels, bubble);
    // Over a booster the bubble may grow up to whatever stands above it;
    // under any badge, down to whatever stands below it.
    float tallest = frame.top - aim.top - Reach(kAbove);
    float deepest = aim.bottom - Reach(kSides[1]) - frame.bottom;
    for (const Box& other : kept) {
        if (overBooster && other.bottom > aim.top)
            tallest = std::min(tallest, other.bottom - aim.top - Reach(kAbove));
        if (other.top < aim.bottom) deepest = std::min(deepest, aim.bottom - Reach(kSides[1]) - other.top);
    }

    const Side* chosen = nullptr;
    glm::vec2 centre{0}, size{0};
    for (const Side& side : kSides) {
        float across = frame.right - frame.left, upright = frame.top - frame.bottom;
        if (side.away.y > 0) upright = tallest;
        if (side.away.y < 0) upright = deepest;
        if (side.away.x < 0) across = aim.left - Reach(side) - frame.left;
        if (side.away.x > 0) across = frame.right - aim.right - Reach(side);
        size = FitTipToText(*box, {across, upright});
        glm::vec2 half = size / 2.0f, mid{(aim.left + aim.right) / 2, (aim.top + aim.bottom) / 2};
        glm::vec2 edge = mid + side.away * (glm::vec2(aim.right - aim.left, aim.top - aim.bottom) / 2.0f);
        centre = edge + side.away * (Reach(side) + glm::abs(side.away) * half);
        // Along the badge the bubble slides to stay inside the frame.
        int along = side.away.x != 0 ? 1 : 0;
        float low = (along ? frame.bottom : frame.left) + half[along];
        float high = (along ? frame.top : frame.right) - half[along];
        centre[along] = low < high ? std::clamp(mid[along], low, high) : (low + high) / 2;
        Box place{centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
        bool inside = place.left >= frame.left - 0.5f && place.right <= frame.right + 0.5f &&
                      place.bottom >= frame.bottom - 0.5f && place.top <= frame.top + 0.5f;
        if (inside &&
            std::none_of(kept.begin(), kept.end(), [&](const Box& b) { return b.Overlaps(place); })) {
            chosen = &side;
            break;
        }
    }
    if (!chosen) {  // nowhere clear: over the badge, as close as it goes
        chosen = &kAbove;
        size = FitTipToText(*box, {frame.right - frame.left, tallest});
        float low = frame.left + size.x / 2, high = frame.right - size.x / 2;
        float x = (aim.left + aim.right) / 2;
        centre = {low < high ? std::clamp(x, low, high) : (low + high) / 2,
                  aim.top + Reach(kAbove) + size.y / 2};
    }
    box->SetLocalPosition({centre, 0});
    if (engine::Object* tail = bubble.Find("tail"); tail && tail->transform().AsRect()) {
        engine::RectTransform& place = *tail->transform().AsRect();
        int along = chosen->away.x != 0 ? 1 : 0;
        float reach = size[along] / 2 - kTailFromCorner;
        float mid = along ? (aim.top + aim.bottom) / 2 : (aim.left + aim.right) / 2;
        glm::vec2 at = chosen->away * chosen->inset;  // on the outline, inside the rectangle
        at[along] = std::clamp(mid - centre[along], -std::max(reach, 0.0f), std::max(reach, 0.0f));
        place.SetAnchors(chosen->anchor, chosen->anchor);
        place.SetAnchoredPosition(at);
        place.SetLocalEulerAngles({0, 0, chosen->turn});
        size_t way = chosen == &kAbove ? 0 : static_cast<size_t>(chosen - kSides);
        if (auto* image = tail->Get<engine::Image>(); image && way < tipTails.size() && tipTails[way])
            image->SetSprite(tipTails[way]);
    }
    // The boosters' heading steps aside while a booster's bubble, or its
    // tail's point, covers it; so do the pictures and headings where no place
    // was clear.
    Box covered = BoxIn(*panel, *box);
    float reach = Reach(*chosen);
    if (chosen->away.y > 0) covered.bottom -= reach;
    if (chosen->away.y < 0) covered.top += reach;
    if (chosen->away.x > 0) covered.left -= reach;
    if (chosen->away.x < 0) covered.right += reach;
    auto stepAside = [&](const engine::Ref<engine::Object>& label) {
        if (label && label->rect()) SetShown(label, !BoxIn(*panel, *label->rect()).Overlaps(covered));
    };
    stepAside(boostersHeading);
    for (const auto& label : asides) stepAside(label);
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
        box.SetSizeDelta(size);  // the text's lines at its full size wrap at this width
        size.y = std::clamp(std::ceil(tipsTxt->preferredHeight()) + room.y, size.y, most.y);
    }
    box.SetSizeDelta(size);
    return size;
}

void StartPanel::HideTips() {
    SetShown(tipsUI, false);
    ShowLabels();
}

void StartPanel::ShowLabels() {
    SetShown(boostersHeading, true);
    for (const auto& label : asides) SetShown(label, true);
}

void StartPanel::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

void StartPanel::ShowGoal(const std::shared_ptr<const engine::Sprite>& icon, const std::string& headingTerm,
                          const std::string& tipTerm, int count) {
    if (countConditionImage && icon) countConditionImage->SetSprite(icon);
    if (countConditionHeading) {
        countConditionHeading->term = headingTerm;
        countConditionHeading->Refresh();
    }
    BindTip(countCondition, tipTerm);
    SetText(countConditionTxt, framework::StringUtil::GroupDigits(count));
}

void StartPanel::ShowRules(const gamecore::GameLevel& level, bool timed) {
    SetShown(noKaoHuCD, level.noKaoHu);
    SetShown(noTimeOutCD, level.noTimeOut);
    SetShown(noAbandonCD, level.noAbandon);
    SetShown(timeLimitCD, timed);
    BindTip(noKaoHuCD, "level_conditon_no_kao_hu_tips");
    BindTip(noTimeOutCD, "level_conditon_no_timeout_tips");
    BindTip(noAbandonCD, "level_conditon_no_abandon_tips");
    BindTip(timeLimitCD, "level_conditon_time_limit");
}

void StartPanel::InitSlot(const engine::Ref<PropChooseUI>& slot, gamecore::PropType type,
                          gamecore::PropState state) {
    if (!slot) return;
    engine::Ref<StartPanel> self(this);
    slot->InitUI(
        type, state != gamecore::PropState::Lock, state == gamecore::PropState::Recommend,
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
