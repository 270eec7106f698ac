/*
 * Shows the daily gift cards and pays the one whose day is waiting. The stored Daily_Reward_Index
 * drives it all: 1 to 7 is a day waiting to be taken, and a claim stores the same day negated.
 * After a claim the card counts down in Update, then finds the panel above it and disposes it.
 * Closing by button, by countdown or because of a bad index goes through Dispose, which announces
 * Daily_Reward_Disposed.
 */
#include "meta/economy/daily_reward_panel.h"

#include "meta/economy/economy_ui.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

namespace meta {

using UD = playerdata::UserDefaults;

// Codes are compared whole, so an unlisted one falls through to English: day 3 gives "3日目" for
// "ja" and "Day 3" for an unknown code.
std::string DayTitle(std::string_view language, int day) {
    std::string n = std::to_string(day);
    if (language == "zh-Hans" || language == "zh-Hant") return "第" + n + "天";
    if (language == "ja") return n + "日目";
    if (language == "ko") return n + " 일 째";
    if (language == "es") return "DÍA " + n;
    if (language == "fr") return "Jour " + n;
    if (language == "de") return "Tag " + n;
    if (language == "pt") return "Dia " + n;
    return "Day " + n;
}

// The panel

void DailyRewardPanel::OnCreate() {
    close_ = Bind(closeBtn, *this, &DailyRewardPanel::Dispose);
    int index = UD::GetInt(UD::Daily_Reward_Index);
    // Zero and the negative value left by a claim also land here, so no card is set up without a
    // waiting day.
    if (index < 1 || index > 7) {
        engine::log::Error("daily reward day {} is out of 1..7: panel closed and the day reset", index);
        UD::SetInt(UD::Daily_Reward_Index, 0);
        Dispose();
        return;
    }
    for (const engine::Ref<DailyRewardItem>& item : items)
        if (item) item->InitUI(index);
}

void DailyRewardPanel::Dispose() {
    // The close button and a card's countdown can both arrive here; the flag lets the event go out
    // once per panel.
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
    gamecore::GameDriver::Instance().ExecHandlers(gamecore::GameEvent::Daily_Reward_Disposed);
}

// A day's card

void DailyRewardItem::OnCreate() { click_ = Bind(getRewardBtn, *this, &DailyRewardItem::OnGetRewardBtn); }

void DailyRewardItem::InitUI(int curDay) {
    const playerdata::Localization* terms = playerdata::Localization::Active();
    SetText(title, DayTitle(terms ? terms->language() : std::string_view("en"), dayIndex));
    // With curDay 3, card 3 gets the button and today's board, cards 1 and 2 are ticked and
    // greyed, and later cards get only their title.
    if (dayIndex == curDay) {
        SetShown(getRewardBtn, true);
        if (board && todayBoard) board->SetSprite(todayBoard);
    } else if (dayIndex < curDay) {
        SetShown(doneFlag, true);
        SetDark();
    }
}

void DailyRewardItem::SetDark() {
    const engine::Color grey{162 / 255.0f, 162 / 255.0f, 162 / 255.0f, 1};
    for (engine::Graphic* part :
         {static_cast<engine::Graphic*>(board.get()), static_cast<engine::Graphic*>(title.get()),
          static_cast<engine::Graphic*>(icon.get()), static_cast<engine::Graphic*>(count.get())})
        if (part) part->SetColor(grey);
}

// Pays only the day that waits, so a second tap or a second panel pays nothing.
void DailyRewardItem::OnGetRewardBtn() {
    if (isCanClose || UD::GetInt(UD::Daily_Reward_Index) != dayIndex) return;
    // The day taken and its gift are stored together.
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // Negating the day is what blocks a second claim: after day 3 the index is -3, which no longer
    // equals dayIndex. One gift is paid per card, coins before diamonds before dangao, so a card
    // with 100 coins and 5 diamonds pays only the coins. If storing fails, the card stays as it
    // was.
    if (!StoreTogether([&] {
            UD::SetInt(UD::Daily_Reward_Index, -dayIndex);
            if (coin >= 1)
                data.UpdateUserCoin(coin, false);
            else if (diamond > 0)
                data.UpdateUserDiamond(diamond, false);
            else if (dangao > 0)
                data.UpdateGamePropCount(playerdata::UserDefaults::Prop_Dan_Gao, dangao);
        }))
        return;
    SetDark();
    SetShown(getRewardBtn, false);
    SetShown(doneFlag, true);
    SetShown(getRewardAnim, true);

    engine::Object& from = icon ? icon->object() : object();
    glm::vec3 at = WorldOf(from);
    // The order of these tests must match the payment above, or the animation would show a
    // different gift from the one paid.
    if (coin >= 1) {
        StartCoinGain(coinAnim, object(), at);
    } else if (diamond > 0) {
        StartDiamondGain(diamondAnim, object(), at);
    } else if (dangao > 0) {
        if (auto* a = MakeGain<AddPropAnim>(propAnim, object()))
            a->Go(static_cast<int>(gamecore::PropType::Dan_Gao), at.x, at.y, at.z);
    }
    // Setting this starts the countdown in Update and also makes further taps return early.
    isCanClose = true;
}

void DailyRewardItem::Update() {
    if (!isCanClose) return;
    closeLeftTime -= static_cast<float>(world().clock().deltaTime);
    if (closeLeftTime > 0) return;
    // Cleared first, so the countdown finishes once, whether or not a panel is found among the
    // parents.
    isCanClose = false;
    for (engine::Object* at = object().parent(); at; at = at->parent()) {
        if (auto* panel = at->Get<DailyRewardPanel>()) {
            panel->Dispose();
            return;
        }
    }
}

DEFINE_COMPONENT(DailyRewardItem);
DEFINE_COMPONENT(DailyRewardPanel);

}  // namespace meta
