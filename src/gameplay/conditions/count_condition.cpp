/*
 * Turns counted events into stars. Each goal starts the shared base first, which copies the
 * level's three thresholds and places the markers, and then listens for the event it counts. A new
 * count raises the level's star state in OnCounted, while the markers light in OnBarShows from the
 * value the bar displays, so the state can be ahead of the picture.
 */
#include "gameplay/conditions/count_condition.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/game_level.h"
#include "gameplay/conditions/level_flow.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_mgr.h"
#include "gameplay/kit/sound.h"

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/core/string_util.h"

#include <algorithm>
#include <optional>

namespace gameplay {

void CountConditionBase::OnStart() {
    BarConditionBase::OnStart();
    if (gamecore::GameLevel* level = level_flow::Level()) {
        star1Count = level->star1Count;
        star2Count = level->star2Count;
        star3Count = level->star3Count;
    }
    PlaceStars();
    // This handler changes nothing: its return value is the answer to whoever sends the event.
    Listen(gamecore::GameEvent::Check_Count_Condition_Reach_3_Star,
           &CountConditionBase::CheckIsReachStar3Count);
}

void CountConditionBase::PlaceStars() {
    // Also keeps the division by star3Count below from dividing by zero; the markers then stay
    // where they are.
    if (star3Count <= 0) return;
    // Each marker stands at its threshold's share of the third star. Thresholds
    // close together would pile the stars, and the counts under them, up at the
    // bar's end, so, from the third star back, each keeps from the next one room
    // for the wider of its marker and its count (with a gap between counts): it
    // moves left, never past its threshold, and the order stays.
    float width = BarWidth();
    // Third star first, because each marker is held back by the one placed before it.
    const std::pair<engine::Object*, int> markers[] = {
        {star3.get(), star3Count}, {star2.get(), star2Count}, {star1.get(), star1Count}};
    // Empty until a marker is placed, so the first one found stands exactly at its share. A
    // missing marker is skipped and the next keeps its distance from the last one placed.
    std::optional<float> nextAt;
    float nextRoom = 0;
    for (auto [marker, count] : markers) {
        if (!marker) continue;
        engine::RectTransform& r = *marker->rect();
        float room = r.rect().z;
        if (engine::Object* label = marker->Find(kNeedLabel)) {
            if (auto* text = label->Get<engine::Text>()) {
                // Set before preferredWidth is read, so that the width belongs to this count.
                text->SetText(framework::StringUtil::GroupDigits(count));
                room = std::max(room, text->preferredWidth() * label->transform().localScale().x +
                                          text->fontSize * kNeedGap);
            }
        }
        // With a width of 400, thresholds 50, 90 and 100 and room 60 for each, the third star
        // stands at 400, the second at min(360, 340) = 340 and the first at min(200, 280) = 200.
        float at = float(count) / float(star3Count) * width;
        if (nextAt) at = std::min(at, *nextAt - (room + nextRoom) / 2);
        r.SetAnchoredPosition({at, r.anchoredPosition().y});
        nextAt = at;
        nextRoom = room;
    }
}

void CountConditionBase::OnCounted() {
    // Tested from the top down, so one large step lands on the highest star earned: with
    // thresholds 10, 20 and 30, going from 8 to 25 gives Star2 at once.
    gamecore::LevelState state = gamecore::LevelState::Open;
    if (curValue >= star3Count)
        state = gamecore::LevelState::Star3;
    else if (curValue >= star2Count)
        state = gamecore::LevelState::Star2;
    else if (curValue >= star1Count)
        state = gamecore::LevelState::Star1;
    // Counts only grow, so the state never falls.
    if (state > level_flow::StarState()) level_flow::SetStarState(state);
}

void CountConditionBase::OnBarShows(float value) {
    engine::Object* markers[] = {star1.get(), star2.get(), star3.get()};
    const int counts[] = {star1Count, star2Count, star3Count};
    for (int i = 0; i < 3; ++i) {
        // The flag makes each star light and vibrate once, however often the bar reports its
        // value. One report may light several.
        if (isReachedStar[i] || value < float(counts[i])) continue;
        isReachedStar[i] = true;
        if (engine::Object* marker = markers[i]) {
            if (engine::Object* lit = marker->child(0)) lit->SetActive(true);
            marker->SetAsLastSibling();
        }
        PlayVibrationLater();
    }
}

void MoneyCondition::OnStart() {
    CountConditionBase::OnStart();
    Listen(gamecore::GameEvent::Customer_Pay_Money, &MoneyCondition::OnPayMoney);
}

bool MoneyCondition::OnPayMoney(const gamecore::EventPayload& payload) {
    // The pointer form of any_cast gives null for a payload that is not an int, and such an event
    // is ignored instead of throwing.
    const int* coins = std::any_cast<int>(&payload);
    if (!coins) return false;
    OnValueChange(*coins);
    kit::PlayOnce("audio|add_coin");
    return false;
}

// With 80 coins paid, 25 owed and a first star at 100, this is true although the star state, which
// goes by curValue alone, has not risen yet.
bool MoneyCondition::CheckIsReachStar1Count() const {
    int owed = 0;
    if (CustomerMgr* customers = CustomerMgr::current()) {
        // One already leaving has paid.
        for (NormalCustomer* customer : customers->object().GetAllInChildren<NormalCustomer>(true))
            if (!customer->isInExit) owed += customer->GetFoodMoneyBeforePayment();
    }
    return curValue + owed >= star1Count;
}

void ZanCondition::OnStart() {
    CountConditionBase::OnStart();
    Listen(gamecore::GameEvent::Customer_Give_Zan, &BarConditionBase::OnCustomerGiveZan);
}

void MakeFoodCountCondition::OnStart() {
    CountConditionBase::OnStart();
    Listen(gamecore::GameEvent::Food_Receive_Finished, &BarConditionBase::OnFoodReceive);
}

DEFINE_COMPONENT(CountConditionBase);
DEFINE_COMPONENT(MoneyCondition);
DEFINE_COMPONENT(ZanCondition);
DEFINE_COMPONENT(MakeFoodCountCondition);

}  // namespace gameplay
