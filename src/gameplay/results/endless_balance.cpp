/*
 * Settles an endless run: it works out the reward, shows the score against the store's record, and
 * plays the show that hands the reward over. ChooseEndlessReward is the shared decision; the
 * balance screen uses it only for display, while EndlessRewardAnimPanel stores the result in the
 * user data. Both ask separately, so they agree only as long as the chosen level and its saved
 * state stay unchanged between the two calls. Sharing goes through ShareFromResult, as on the win
 * screen.
 */
#include "gameplay/results/endless_balance.h"

#include "gamecore/level/stores.h"
#include "gameplay/kit/sound.h"
#include "gameplay/results/balance_win.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/script_localization.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/ui/layout_rebuilder.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"

#include <string>

namespace gameplay {

namespace {

using R = gamecore::EndlessRewardType;

// The empty key is the sign of a reward that is no customer, and IsCustomerReward rests on it. A
// new customer reward therefore needs its case here, or it would be handled as diamonds worth 0.
std::string_view UnlockKeyOf(gamecore::EndlessRewardType reward) {
    switch (reward) {
        case R::Customer_Girl_Cut: return playerdata::UserDefaults::Is_More_Anim_Girl_Cut_Unlock;
        case R::Customer_Panda_Boy: return playerdata::UserDefaults::Is_More_Anim_Panda_Boy_Unlock;
        case R::Customer_Magician: return playerdata::UserDefaults::Is_More_Anim_Magician_Unlock;
        case R::Customer_N1_Grandma: return playerdata::UserDefaults::Is_More_Anim_Grandma_Unlock;
        default: return {};
    }
}

// Shows the one face of the four that the reward names, and its words: "new
// customer" or the number of diamonds.
void ShowReward(gamecore::EndlessRewardType reward, const engine::Ref<engine::Object>& girlCut,
                const engine::Ref<engine::Object>& n1Grandma, const engine::Ref<engine::Object>& magician,
                const engine::Ref<engine::Object>& pandaBoy, const engine::Ref<engine::Text>& txt) {
    // Each face is set on every call, shown or hidden, so a second call with another reward leaves
    // no old face behind.
    SetShown(girlCut, reward == R::Customer_Girl_Cut);
    SetShown(n1Grandma, reward == R::Customer_N1_Grandma);
    SetShown(magician, reward == R::Customer_Magician);
    SetShown(pandaBoy, reward == R::Customer_Panda_Boy);
    if (!txt) return;
    int diamonds = EndlessRewardDiamonds(reward);
    // Diamond_50 gives "50"; a reward that is neither a customer nor diamonds clears the text.
    txt->SetText(IsCustomerReward(reward) ? playerdata::ScriptLocalization::new_customer()
                 : diamonds > 0           ? std::to_string(diamonds)
                                          : "");
}

}  // namespace

// The first three-star win earns endlessReward1 and later ones endlessReward2, judged by the state
// the level was chosen with, not by the run just played. Without a current level it falls back to
// ten diamonds.
gamecore::EndlessRewardType ChooseEndlessReward() {
    gamecore::GameLevel* level = GameLogic::CurrentLevel();
    if (!level) return R::Diamond_10;
    bool wonBefore =
        playerdata::UserDataMgr::Instance().curChooseLevelState == int(gamecore::LevelState::Star3);
    return wonBefore ? level->endlessReward2 : level->endlessReward1;
}

// Customers and unlisted values give 0, which callers read as "not a diamond reward".
int EndlessRewardDiamonds(gamecore::EndlessRewardType reward) {
    switch (reward) {
        case R::Diamond_10: return 10;
        case R::Diamond_20: return 20;
        case R::Diamond_50: return 50;
        case R::Diamond_100: return 100;
        case R::Diamond_200: return 200;
        default: return 0;
    }
}

bool IsCustomerReward(gamecore::EndlessRewardType reward) { return !UnlockKeyOf(reward).empty(); }

// The two icons exclude each other, because no reward has both an unlock key and a diamond amount.
void EndlessRewardItem::InitUI(gamecore::EndlessRewardType reward) {
    SetShown(customerIcon, IsCustomerReward(reward));
    SetShown(diamondIcon, EndlessRewardDiamonds(reward) > 0);
    ShowReward(reward, girlCut, n1Grandma, magician, pandaBoy, txt);
}

void EndlessRewardAnimItem::InitUI(gamecore::EndlessRewardType reward) {
    SetShown(diamond, EndlessRewardDiamonds(reward) > 0);
    ShowReward(reward, girlCut, n1Grandma, magician, pandaBoy, txt);
}

void EndlessRewardAnimPanel::OnStart() {
    show_ = StartRoutine(Go());
    // The show runs at its own frame rate; OnDestroy sets the idle one again, whichever way the
    // panel closes.
    if (const auto& setFps = InstalledResultHooks().setIdleFrameRate) setFps(kShowFps, true);
    if (closeBtn) {
        // The connection is not kept for cutting later, so the handler tests its Ref before it
        // touches the panel.
        engine::Ref<EndlessRewardAnimPanel> self(this);
        closeBtn->onClick
            .Connect([self] {
                if (self) self->OnCloseBtn();
            })
            .Release();
    }
}

// Stores the reward, then plays the light, the confetti with its sound, and closes the panel by
// itself. It must run once per win, since each run with a diamond reward pays again; setting a
// customer's flag twice changes nothing.
engine::Routine EndlessRewardAnimPanel::Go() {
    gamecore::EndlessRewardType reward = ChooseEndlessReward();
    if (rewardItem) rewardItem->InitUI(reward);
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // The reward is stored before anything is shown, so cutting the show short keeps it.
    if (IsCustomerReward(reward)) {
        // A customer's show cannot be cut short by the button; for diamonds the button is left as
        // it was.
        SetShown(closeBtn, false);
        data.SetFlag(UnlockKeyOf(reward), true);
    } else {
        data.UpdateUserDiamond(EndlessRewardDiamonds(reward), true);
    }
    // The light comes on after 0.8 seconds and the confetti at 1.0; kShowSeconds counts from
    // there.
    co_await engine::Wait(0.8);
    SetShown(lightAnim, true);
    co_await engine::Wait(0.2);
    SetShown(caiDaiRoot, true);
    kit::PlayOnce("audio|huan_hu");
    co_await engine::Wait(kShowSeconds);
    Dispose();
}

void EndlessRewardAnimPanel::OnDestroy() {
    if (const auto& setFps = InstalledResultHooks().setIdleFrameRate) setFps(kIdleFps, false);
}

void EndlessRewardAnimPanel::OnCloseBtn() {
    // Stopped first, so that Go does not reach its own Dispose after the player has closed the
    // panel.
    StopRoutine(show_);
    Dispose();
}

// The panel does not remove itself: it looks up through its parents for the pop that holds it and
// disposes of that. Outside such a holder the call does nothing.
void EndlessRewardAnimPanel::Dispose() {
    auto* holder = object().GetInParent<framework::ui::PopLayoutHolder>(true);
    if (framework::ui::PopLayout* pop = holder ? holder->GetPopLayout() : nullptr) pop->dispose(true);
}

// Saves the record first, then fills the texts, and wires the buttons last. The run's success
// decides which parts are visible, while the record is judged by score alone.
void EndlessBalance::OnStart() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    GameLogic* game = GameLogic::current();
    const auto& readScore = InstalledResultHooks().endlessScore;
    // Without the hook the score is 0, which cannot beat a stored record of 0 or more.
    int score = readScore ? readScore() : 0;
    gamecore::LevelNumber level{data.curChooseLevelIndex};

    const gamecore::StoreLevels* store = StoreOfLevel(level);
    if (titleTxt && store)
        titleTxt->SetText(playerdata::ScriptLocalization::level_list_endless() + " " +
                          gamecore::GetGameTypeIndexStr(store->number));
    // A level that belongs to no known store still gets its record, kept under the chosen game
    // type; the title and icon are then left alone.
    gamecore::StoreNumber storeNumber = store ? store->number : data.curChooseGameType;
    if (engine::Object* icon = store && storeIcon ? storeIcon->Find(store->key) : nullptr)
        icon->SetActive(true);
    int best = data.GetEndlessLevelBestScore(storeNumber);
    // A tie is no record. With 800 stored, 950 is saved and becomes `best`, while 800 again
    // changes nothing.
    bool newRecord = best < score;
    if (newRecord) {
        best = score;
        data.SetEndlessLevelBestScore(storeNumber, score);
    }
    // An endless run counts as won only at Star3; one or two stars are treated like a loss.
    bool reached = game && game->levelState == gamecore::LevelState::Star3;
    // The record panel needs both a win and a better score. A run of 950 over 800 that missed its
    // goal is still saved, but appears as the current score, with 950 as the history record too.
    if (reached && newRecord) {
        SetShown(newRecordRoot, true);
        SetShown(curScoreRoot, false);
        if (newRecordTxt) newRecordTxt->SetText(framework::StringUtil::GroupDigits(score));
        GameLogic::Count("Endless_Record");
    } else {
        SetShown(curScoreRoot, true);
        SetShown(newRecordRoot, false);
        if (curScoreTxt) curScoreTxt->SetText(framework::StringUtil::GroupDigits(score));
    }
    if (historyRecordTxt) historyRecordTxt->SetText(framework::StringUtil::GroupDigits(best));

    SetShown(winTitle, reached);
    SetShown(rewardRoot, reached);
    SetShown(shareBtn, reached);
    // The share offer's bubble goes with its button; without it the bubble stood empty.
    if (shareTips && shareTips->object().parent()) shareTips->object().parent()->SetActive(reached);
    if (reached) {
        // Display only: the reward is credited in EndlessRewardAnimPanel::Go, so filling this item
        // pays nothing.
        if (rewardItem) rewardItem->InitUI(ChooseEndlessReward());
        const auto& shareReward = InstalledResultHooks().shareReward;
        bool plain = !shareReward || shareReward() < 1;
        if (shareTips)
            shareTips->SetText(plain ? playerdata::ScriptLocalization::share_tips_1()
                                     : playerdata::ScriptLocalization::share_tips_2());
        ++data.smbxCheckCounter;
    }

    // Comes after the texts and visible parts are settled, so that the layout is computed from
    // their final sizes.
    if (layoutRoot) engine::LayoutRebuilder::ForceRebuild(*layoutRoot);
    SetShown(leaderboardBtn, false);
    engine::Ref<EndlessBalance> self(this);
    // The click handler copies `self` because it outlives this function; the outer lambda may hold
    // it by reference, as it is used only here.
    auto wire = [&self](const engine::Ref<engine::Button>& button, void (EndlessBalance::*action)()) {
        if (button)
            button->onClick
                .Connect([self, action] {
                    if (self) (self.get()->*action)();
                })
                .Release();
    };
    wire(tryAgainBtn, &EndlessBalance::OnTryAgainBtn);
    wire(closeBtn, &EndlessBalance::OnCloseBtn);
    wire(shareBtn, &EndlessBalance::OnShareBtn);
    // The tip bubble acts as a second share button when its object has one.
    if (shareTips && shareTips->object().parent())
        if (auto* bubble = shareTips->object().parent()->Get<engine::Button>())
            wire(engine::Ref<engine::Button>(bubble), &EndlessBalance::OnShareBtn);
}

// Stores the index with its sign turned, so level 412 becomes -412, unlike the win screen, which
// stores the index as it is. It has to be set before BackHome is called.
void EndlessBalance::OnTryAgainBtn() {
    playerdata::UserDataMgr::Instance().autoJumpLevelIndex =
        -playerdata::UserDataMgr::Instance().curChooseLevelIndex;
    if (GameLogic* game = GameLogic::current()) game->BackHome();
}

// Leaves autoJumpLevelIndex untouched, which is the difference from trying again.
void EndlessBalance::OnCloseBtn() {
    if (GameLogic* game = GameLogic::current()) game->BackHome();
}

// The bubble goes at the first tap, paid or not. The flag belongs to this screen, so its shares
// pay at most once, whatever mix of button and bubble is tapped.
void EndlessBalance::OnShareBtn() {
    if (shareTips && shareTips->object().parent()) shareTips->object().parent()->SetActive(false);
    ShareFromResult(isRewardedShare, shareBtn, "click_share_btn_in_endless",
                    "click_share_btn_in_endless_reward");
}

DEFINE_COMPONENT(EndlessRewardItem);
DEFINE_COMPONENT(EndlessRewardAnimItem);
DEFINE_COMPONENT(EndlessRewardAnimPanel);
DEFINE_COMPONENT(EndlessBalance);

}  // namespace gameplay
