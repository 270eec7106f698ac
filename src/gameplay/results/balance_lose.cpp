/*
 * Builds the lose screen: it credits the coins, fills one line for the goal and one for each rule
 * of the level, and offers an upgrade or another try. The lines' data comes from a hook; each line
 * is given its type and result, and the broken rules then share the row's spare width for their
 * words. A tapped line looks up the screen among its parents and has it show the one tip bubble
 * they all use.
 */
#include "gameplay/results/balance_lose.h"

#include "gamecore/level/stores.h"
#include "gameplay/conditions/condition_tips.h"
#include "gameplay/results/result_hooks.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"

#include "actions/effects/hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/ui/linear_layout.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace gameplay {

namespace {

BalanceLose* ScreenAbove(const engine::Component& line) {
    return line.object().GetInParent<BalanceLose>(true);
}

void ShowTipAt(const engine::Component& line, gamecore::LevelConditionType type) {
    if (BalanceLose* screen = ScreenAbove(line)) screen->ShowTips(line.transform(), ConditionTip(type));
}

// Serves both line types, which share no base for OnClick here. A line without a button of its own
// simply cannot be tapped.
template <class Line>
void WireOwnButton(Line& line) {
    auto* button = line.object().template Get<engine::Button>();
    if (!button) return;
    engine::Ref<Line> self(&line);
    button->onClick
        .Connect([self] {
            if (self) self->OnClick();
        })
        .Release();
}

// The upgrade panel's key of each store.
struct UpgradePanelKey {
    int store;
    std::string_view key;
};
// Searched by store number; the key goes into both the bundle and the panel name. A store without
// a row here gets no upgrade panel.
constexpr std::array kUpgradePanels{
    UpgradePanelKey{101, "jian_bing"},    UpgradePanelKey{201, "mi_xian"},
    UpgradePanelKey{301, "rou_jia_mo"},   UpgradePanelKey{302, "chun_jie"},
    UpgradePanelKey{401, "dan_gao"},      UpgradePanelKey{402, "tang_hua"},
    UpgradePanelKey{501, "leng_mian"},    UpgradePanelKey{601, "huo_guo"},
    UpgradePanelKey{701, "dan_zai"},      UpgradePanelKey{702, "shao_kao"},
    UpgradePanelKey{801, "chao_cai"},     UpgradePanelKey{802, "n2"},
    UpgradePanelKey{901, "xin_jiang"},    UpgradePanelKey{1001, "ma_la_tang"},
    UpgradePanelKey{1002, "xue_gao"},     UpgradePanelKey{1101, "luo_si_fen"},
    UpgradePanelKey{1201, "ka_fei"},      UpgradePanelKey{1301, "chang_fen"},
    UpgradePanelKey{1302, "you_le_yuan"}, UpgradePanelKey{1401, "si_chuan"},
    UpgradePanelKey{1501, "shan_dong"},   UpgradePanelKey{1601, "yun_nan"},
    UpgradePanelKey{1602, "shui_guo"},    UpgradePanelKey{1701, "lv_dou_gao"},
};

}  // namespace

void LoseTargetItem::OnStart() { WireOwnButton(*this); }

// Must run before SayWhetherItLost or a tap, since both read the type kept here. Reaching the
// target exactly passes: 120 of 120 shows the pass mark, 119 the fail mark.
void LoseTargetItem::Init(gamecore::LevelConditionType conditionType, int curCount, int target) {
    type = conditionType;
    SetShown(food, type == gamecore::LevelConditionType::Food_Count);
    SetShown(zan, type == gamecore::LevelConditionType::Zan_Count);
    SetShown(coin, type == gamecore::LevelConditionType::Money);
    if (curCountTxt) curCountTxt->SetText(framework::StringUtil::GroupDigits(curCount));
    if (targetCountTxt) targetCountTxt->SetText(framework::StringUtil::GroupDigits(target));
    SetShown(fail, curCount < target);
    SetShown(pass, curCount >= target);
}

// The words follow the flag, not the mark set by Init. With 80 collected, a target of 120 and the
// flag true, the line shows the fail mark but no words.
void LoseTargetItem::SayWhetherItLost(bool reachedFirstStar) {
    SetShown(words, !reachedFirstStar);
    if (words && !reachedFirstStar) words->SetText(GoalShortTip(type));
}

void LoseTargetItem::OnClick() { ShowTipAt(*this, type); }

void LoseTargetNoItem::OnStart() { WireOwnButton(*this); }

void LoseTargetNoItem::Init(gamecore::LevelConditionType conditionType, bool passed) {
    type = conditionType;
    SetShown(pass, passed);
    SetShown(fail, !passed);
    // The rule that lost the level reads in words, not only as its picture.
    SetShown(words, !passed);
    engine::RectTransform* line = object().rect();
    // The width is taken once, before ShowWords can widen the line. A later Init sets the line
    // back to it, so the mark's width never includes words from an earlier filling.
    if (!lineWidth_ && line) lineWidth_ = line->size().x;
    if (line) line->SetSize({*lineWidth_, line->size().y});
    if (!passed && words) words->SetText(ConditionTip(type));
}

float LoseTargetNoItem::MarkWidth() const {
    if (lineWidth_) return *lineWidth_;
    const engine::RectTransform* line = object().rect();
    return line ? line->size().x : 0;
}

// `room` is for the whole line: mark, words and margin. With a room of 300 and a mark of 60, the
// words get at most 240 less the margin, and shorter words take only the width they prefer. Call
// it after Init, which decides whether the words show and sets their text.
void LoseTargetNoItem::ShowWords(float room) {
    engine::RectTransform* line = object().rect();
    engine::RectTransform* box = words ? words->object().rect() : nullptr;
    if (!line || !box || !words->object().activeSelf()) return;
    // The inner max keeps the upper bound from falling below 0, as std::clamp needs bounds in
    // order. In too small a room the words shrink to no width.
    float wide = std::clamp(words->preferredWidth(), 0.0f, std::max(room - MarkWidth() - kWordsMargin, 0.0f));
    box->SetSize({wide, box->size().y});
    line->SetSize({MarkWidth() + wide + kWordsMargin, line->size().y});
}

void LoseTargetNoItem::OnClick() { ShowTipAt(*this, type); }

void BalanceLose::OnStart() {
    BalanceBase::OnStart();
    Wire(upgradeBtn, &BalanceLose::OnUpgradeBtn);
    // The hint carries a button of its own, which opens the same panel as the main upgrade button.
    if (upgrdeHint)
        if (auto* button = upgrdeHint->GetInChildren<engine::Button>(true))
            Wire(engine::Ref<engine::Button>(button), &BalanceLose::OnUpgradeBtn);
    Wire(tryAgainBtn, &BalanceLose::OnTryAgainBtn);

    if (GameLogic* game = GameLogic::current()) {
        // A lost level still pays what was earned. The crediting sits in the start, so that
        // refilling the lines does not pay again.
        int coins = CreditCoins(*game);
        if (coinCount) coinCount->SetText(framework::StringUtil::GroupDigits(coins));
    }
    FillConditionLines();

    // The later animations are queued only if the first one plays: "1" then "4" on a repeated
    // level, otherwise "1", "2" and "3".
    if (character && character->Play("1")) {
        if (playerdata::UserDataMgr::Instance().curIsRepeatPlayLevel) {
            character->Queue("4", true);
        } else {
            character->Queue("2");
            character->Queue("3", true);
        }
    }
    if (tipsUI)
        if (auto* bubble = tipsUI->Get<engine::Button>())
            Wire(engine::Ref<engine::Button>(bubble), &BalanceLose::OnTapTipsUI);
    UpdateUpgradeHint();
}

void BalanceLose::FillConditionLines() {
    const auto& read = InstalledResultHooks().conditionLines;
    // Without the hook the lines stay as they were laid out.
    if (!read) return;
    std::vector<LoseTargetNoItem*> rules;
    int broken = 0;
    for (const ConditionLine& line : read()) {
        if (line.isGoal) {
            if (countCd) {
                // The count is measured against the three-star target, while the words depend on
                // whether the line passed.
                countCd->Init(line.type, line.curValue, line.star3Count);
                countCd->SayWhetherItLost(line.passed);
            }
            continue;
        }
        LoseTargetNoItem* rule = line.type == gamecore::LevelConditionType::No_Time_Out  ? noTimeOutCd.get()
                                 : line.type == gamecore::LevelConditionType::No_Abandon ? noAbandonCd.get()
                                 : line.type == gamecore::LevelConditionType::No_Kao_Hu  ? noKaoHuCd.get()
                                                                                         : nullptr;
        // A rule type with no line on this screen is passed over and takes no part in the sharing.
        if (!rule) continue;
        rule->object().SetActive(true);
        rule->Init(line.type, line.passed);
        // Passed rules are kept too, because their marks take up room in the row.
        rules.push_back(rule);
        if (!line.passed) ++broken;
    }
    // A broken rule is also in the list, so this check keeps the list from being empty and the
    // divisor from being 0 in the sharing.
    if (broken > 0) ShareRoomForWords(rules, broken);
}

// The row holds every rule's mark; what it has left over goes to the words of
// the broken rules, in equal shares, so that no line reaches past the board.
void BalanceLose::ShareRoomForWords(const std::vector<LoseTargetNoItem*>& rules, int broken) {
    const engine::Transform* parent = rules.front()->transform().parent();
    const engine::RectTransform* row = parent ? parent->object().rect() : nullptr;
    if (!row) return;
    auto* layout = row->object().Get<engine::HorizontalLayout>();
    // For example, a row of 600 with a spacing of 10 and three rules has 580 left. One passed rule
    // with a mark of 60 brings that to 520, and two broken rules get 260 each.
    float left = row->size().x - (layout ? layout->spacing : 0) * float(rules.size() - 1);
    auto saysWhy = [](const LoseTargetNoItem* rule) {
        return rule->words && rule->words->object().activeSelf();
    };
    // Only the lines without words are taken off here. A share covers a broken rule's own mark as
    // well, which ShowWords subtracts itself.
    for (const LoseTargetNoItem* rule : rules)
        if (!saysWhy(rule)) left -= rule->MarkWidth();
    for (LoseTargetNoItem* rule : rules)
        if (saysWhy(rule)) rule->ShowWords(left / float(broken));
}

void BalanceLose::UpdateUpgradeHint() {
    if (!upgrdeHint) return;
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    // An item value of 0 is ruled out first, before the item is looked up. An open item at grade 2
    // still shows the hint, at grade 3 it no longer does.
    gamecore::UpgradeItem item{data.GetUpgradeRecommendItem(data.curChooseGameType)};
    upgrdeHint->SetActive(item.value != 0 && data.GetItemIsOpenUpgrade(item) &&
                          data.GetUpgradeItemGrade(item) < 3);
}

// Store 101 gives the bundle "prefab/game/upgrade/jian_bing" and the name
// "upgrade_jian_bing_panel". For an unlisted store both strings are emptied, so nothing from an
// earlier call is left in them.
bool BalanceLose::GetUpgradeResStr(gamecore::StoreNumber store, std::string& bundle, std::string& name) {
    for (const UpgradePanelKey& entry : kUpgradePanels) {
        if (entry.store != store.value) continue;
        bundle = "prefab/game/upgrade/" + std::string(entry.key);
        name = "upgrade_" + std::string(entry.key) + "_panel";
        return true;
    }
    bundle.clear();
    name.clear();
    return false;
}

void BalanceLose::OnUpgradeBtn() {
    std::string bundle, name;
    // The hint goes away only once a panel has opened. The click is reported either way.
    if (GetUpgradeResStr(playerdata::UserDataMgr::Instance().curChooseGameType, bundle, name)) {
        auto pop = std::make_shared<framework::ui::PopLayout>(bundle, name, "", true, false);
        pop->isBlurBackGround = false;
        pop->show();
        SetShown(upgrdeHint, false);
    }
    effects::AnalyticsEvent::Post("click_upgrade_btn_in_balance_lose");
}

void BalanceLose::OnTryAgainBtn() {
    GameLogic* game = GameLogic::current();
    // Stored negated, so level 104 becomes -104, and before BackHome, so that the value is in
    // place when the way home begins.
    playerdata::UserDataMgr::Instance().autoJumpLevelIndex = -ChosenLevel().value;
    if (game) game->BackHome();
}

void BalanceLose::ShowTips(const engine::Transform& target, const std::string& text) {
    if (!tipsUI) return;
    if (tipsTxt) tipsTxt->SetText(text);
    tipsUI->SetActive(true);
    // World position is used because the tapped line and the bubble need not share a parent. There
    // is one bubble, so a new tip replaces the one before.
    tipsUI->transform().SetPosition(target.position());
    // Restarted so that a tap while the bubble is already up plays its entry again.
    if (auto* tween = tipsUI->Get<engine::Tween>()) tween->Restart();
}

void BalanceLose::OnTapTipsUI() { SetShown(tipsUI, false); }

DEFINE_COMPONENT(LoseTargetItem);
DEFINE_COMPONENT(LoseTargetNoItem);
DEFINE_COMPONENT(BalanceLose);

}  // namespace gameplay
