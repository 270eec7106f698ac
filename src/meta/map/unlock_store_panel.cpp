/*
 * Runs the pop-ups that sell a store and the celebration that follows. Each selling panel takes
 * its store from curChooseGameType when created, makes its own checks on stars, and hands a price
 * to Buy in the shared base. Buy saves the purchase, then UnlockSuccess announces it, closes the
 * panel and opens the celebration. The celebration reads the store from curChooseGameType again,
 * so that field must be set before it opens. When it ends, it leads on to the hidden store tips or
 * the store's level list.
 */
#include "meta/map/unlock_store_panel.h"

#include "framework/ui/term_label.h"
#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/map/map_store_btn.h"
#include "meta/map/map_tables.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "framework/core/string_util.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_overlay.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"
#include "gamecore/level/stores.h"

#include <algorithm>

namespace meta::map {

namespace GameEvent = gamecore::GameEvent;
using gamecore::LevelNumber;
using gamecore::StoreNumber;
using playerdata::UserDataMgr;

namespace {

std::string CoinsLabel(int coins) { return framework::StringUtil::GroupDigits(coins) + " " + Term("unlock"); }

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// Disposes the pop-up that holds `panel` without its exit animation.
void ClosePopAtOnce(engine::Component& panel) {
    // Climbs from the panel to the nearest holder and stops there, so a pop-up further out stays
    // open. With no holder above, nothing is closed.
    for (engine::Object* at = &panel.object(); at; at = at->parent()) {
        if (auto* holder = at->Get<framework::ui::PopLayoutHolder>()) {
            if (auto* pop = holder->GetPopLayout()) pop->dispose(false);
            return;
        }
    }
}

}  // namespace

void Grey(engine::Object& root, const std::shared_ptr<const engine::Sprite>& greyButton) {
    // Dimmed, not faded: the words turn a dark grey that still reads on the
    // dimmed card (5:1 on its cream), and the buttons turn grey so that none
    // looks pressable.
    constexpr engine::Color kDim{0.82f, 0.8f, 0.78f, 1};
    constexpr engine::Color kGreyWords{0.29f, 0.26f, 0.24f, 1};
    constexpr engine::Color kGreyOutline{0.42f, 0.39f, 0.36f, 1};
    for (engine::Graphic* graphic : root.GetAllInChildren<engine::Graphic>(true)) {
        if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
            // Outlined words keep their fill and only the outline turns grey; words without an
            // outline are recoloured themselves.
            if (text->outlineWidth > 0)
                text->outlineColor = kGreyOutline;
            else
                text->SetColor(kGreyWords);
            continue;
        }
        auto* image = dynamic_cast<engine::Image*>(graphic);
        // Without a grey sprite, a button's image falls through to the dimming below like other
        // pictures.
        if (image && greyButton && image->object().Get<engine::Button>()) {
            image->sprite = greyButton;
            continue;
        }
        // Multiplies whatever colour is there, so a white picture becomes 0.82, 0.8, 0.78 and its
        // alpha is kept. A second call on the same root would darken it further.
        graphic->SetColor(graphic->color * kDim);
    }
}

// ---- What every unlock does ----

void UnlockPanelBase::OnDestroy() {
    for (auto& connection : connections_) connection.Disconnect();
    GameEventBehaviour::OnDestroy();
}

void UnlockPanelBase::Dispose(bool needAnim) {
    // Closing runs once, however many taps or callers ask for it. The buttons go dead before the
    // pop-up starts to leave, so a tap during the exit animation buys nothing.
    if (isDisposed) return;
    isDisposed = true;
    SetButtonsInteractable(false);
    if (needAnim)
        ClosePop(*this);
    else
        ClosePopAtOnce(*this);
}

void UnlockPanelBase::GoToShopCoin() {
    // The shop opens only where a hook has been set; the notice is shown either way.
    if (EconomyHooks::showCoinShop) EconomyHooks::showCoinShop();
    RefuseWithNotice("tips_not_enough_coin");
}

// The store, its price and the mark of the store in progress are stored
// together: a game killed or a write failing midway leaves all as they were.
bool UnlockPanelBase::Buy(int coins) {
    // Turns away a tap that comes after the panel has closed or the store has been bought, so the
    // coins are not taken twice. Buy knows nothing of stars: a panel that asks for them must check
    // before calling it.
    if (isDisposed || isUnlocked) return false;
    if (!HasKitchen(gameType)) {
        RefuseTip("tips_come_soon");
        return false;
    }
    UserDataMgr& data = UserDataMgr::Instance();
    if (!data.CheckUserCoinIsEnough(coins)) {
        GoToShopCoin();
        return false;
    }
    // If the write fails, isUnlocked stays false and the panel stays open, so the player can try
    // again.
    if (!StoreTogether([&] {
            data.SetStoreUnlocked(gameType);
            data.SetCurInProcessStore(gameType);
            data.UpdateUserCoin(-coins, true);
        }))
        return false;
    // Set before UnlockSuccess, whose handlers run while this panel is still open; a call to Buy
    // from there is refused.
    isUnlocked = true;
    UnlockSuccess();
    return true;
}

void UnlockPanelBase::UnlockSuccess() {
    UserDataMgr& data = UserDataMgr::Instance();
    StoreNumber store = gameType;
    // Handlers hear of the store after it has been saved, so they can read the new state from the
    // user data.
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Unlock_Store_Success, store);
    Dispose(false);
    // The choice may have moved since the panel opened, as a secret store's level row changes it.
    // It is put back here because the celebration reads it.
    data.curChooseGameType = store;
    if (AsksForName()) data.isNeedAutoHintChangeName = true;
    ShowUnlockAnimPanel();
}

void UnlockPanelBase::ShowUnlockAnimPanel() {
    OpenPop("prefab/main/unlock_store", "unlock_store_anim_panel");
}

// ---- Main line ----

void UnlockStorePanel::OnCreate() {
    connections_.push_back(Bind(unlockBtn1, *this, &UnlockStorePanel::OnUnlockBtn1));
    connections_.push_back(Bind(unlockBtn2, *this, &UnlockStorePanel::OnUnlockBtn2));
    connections_.push_back(Bind(closeBtn, *this, &UnlockStorePanel::OnCloseBtn));
    UserDataMgr& data = UserDataMgr::Instance();
    gameType = data.curChooseGameType;
    const UnlockOffer* offer = FindUnlockOffer(gameType);
    // The stars that count are those won in the store the offer names, not in the one being sold.
    // With no offer they are read from store 101.
    StoreNumber previous(offer ? offer->starsOf : 101);
    curStarsCount = data.GetStoreStarsCount(previous);
    SetText(ownStarsCount, std::to_string(curStarsCount));
    if (storeIcons) storeIcons->InitUI(offer ? gameType : StoreNumber(201));
    ShowStoreName(storeName, gameType);
    // The needs must be filled in before the comparisons and labels below. Without an offer they
    // keep their initial values.
    if (offer) {
        needStarsCount = offer->stars;
        needCoinsCount1 = offer->coinsWithStars;
        needCoinsCount2 = offer->coinsAlone;
    }
    // With the stars won, the dearer offer is not for taking.
    // The stars won read green once they are enough, red while short.
    if (ownStarsCount && curStarsCount >= needStarsCount) ownStarsCount->SetColor({0.25f, 0.55f, 0.17f, 1});
    // Exactly enough counts as enough: with 30 stars needed and 30 won, the second offer is greyed
    // and the first can be taken.
    if (curStarsCount >= needStarsCount && item2) {
        item2->interactable = false;
        // OnUnlockBtn2 tests interactable as well, so the offer stays closed even if a tap gets
        // through.
        item2->blocksRaycasts = false;
        Grey(item2->object(), greyButton);
    }
    SetText(needStarsCountTxt1, std::to_string(needStarsCount));
    SetText(needStarsCountTxt2, std::to_string(needStarsCount));
    SetText(needCoinsTxt1, CoinsLabel(needCoinsCount1));
    SetText(needCoinsTxt2, CoinsLabel(needCoinsCount2));
}

void UnlockStorePanel::SetButtonsInteractable(bool on) {
    SetInteractable(unlockBtn1, on);
    SetInteractable(unlockBtn2, on);
    SetInteractable(closeBtn, on);
}

void UnlockStorePanel::OnUnlockBtn1() {
    // Being short of stars ends here with a tip naming the number needed, before coins are looked
    // at.
    if (curStarsCount < needStarsCount) {
        PlaySound("audio|click");
        Tip(Term("unlock_store_stars_count_tips") + std::to_string(needStarsCount));
        return;
    }
    Buy(needCoinsCount1);
}

void UnlockStorePanel::OnUnlockBtn2() {
    if (item2 && !item2->interactable) return;  // the greyed offer ignores taps
    Buy(needCoinsCount2);
}

// ---- Festival stores ----

void UnlockFestivalStorePanel::OnCreate() {
    connections_.push_back(Bind(unlockBtn, *this, &UnlockFestivalStorePanel::OnUnlockBtn));
    connections_.push_back(Bind(closeBtn, *this, &UnlockFestivalStorePanel::OnCloseBtn));
    gameType = UserDataMgr::Instance().curChooseGameType;
    // The label and the purchase both use needCoin, so the price shown is the price charged.
    SetText(needCoinsTxt, CoinsLabel(needCoin));
}

void UnlockFestivalStorePanel::SetButtonsInteractable(bool on) {
    SetInteractable(unlockBtn, on);
    SetInteractable(closeBtn, on);
}

void UnlockFestivalStorePanel::OnUnlockBtn() { Buy(needCoin); }

// ---- Secret stores ----

void UnlockHiddenStoreItem::InitUI(int levelIndex) {
    index = levelIndex;
    UserDataMgr& data = UserDataMgr::Instance();
    LevelNumber level(levelIndex);
    SetText(indexStr, gamecore::GetLevelTitle(level));
    if (storeIcons) storeIcons->InitUI(data.GetLevelGameType(level));
    int state = data.GetLevelState(level);
    // The level's state serves as its star count: a state of 2 lights stars 0 and 1 and leaves
    // star 2 dark. From 3 on the level is done, and the tick replaces the button.
    for (size_t i = 0; i < stars.size(); ++i) SetShown(stars[i], static_cast<int>(i) < state);
    bool done = state >= 3;
    SetShown(gotoBtn, !done);
    SetShown(doneImg, done);
    // Dropping the old binding first lets InitUI run again on the same row without one tap firing
    // twice, and leaves a done level with no handler.
    goto_.Disconnect();
    if (!done) goto_ = Bind(gotoBtn, *this, &UnlockHiddenStoreItem::OnGoToBtn);
}

void UnlockHiddenStoreItem::OnGoToBtn() {
    UserDataMgr& data = UserDataMgr::Instance();
    data.curChooseLevelIndex = index;
    // This replaces the secret store in the shared choice with the store the level belongs to. The
    // panel is not misled, since it sells by its own gameType, copied on creation.
    data.curChooseGameType = data.GetLevelGameType(LevelNumber(index));
    OpenPop("prefab/main/level_detail", "level_detail_panel");
}

void UnlockHiddenStorePanel::OnCreate() {
    UserDataMgr& data = UserDataMgr::Instance();
    gameType = data.curChooseGameType;
    const HiddenOffer* offer = FindHiddenOffer(gameType);
    // A store without an offer has no price or levels to show, so the panel logs it and closes
    // before any button is bound.
    if (!offer) {
        engine::log::Error("UnlockHiddenStorePanel: store {} has no unlock offer",
                           playerdata::StoreName(gameType));
        Dispose(true);
        return;
    }
    levels.assign(offer->levels.begin(), offer->levels.end());
    needCoinsCount = offer->coins;
    if (storeIcons) storeIcons->InitUI(gameType);
    if (itemPrefab && itemsRoot) {
        for (int level : levels) {
            engine::Object& entry = world().Clone(*itemPrefab, itemsRoot.get());
            // Each row is switched on by itself, whatever state the template is in; the template
            // is hidden once the rows are made.
            entry.SetActive(true);
            if (auto* item = entry.Get<UnlockHiddenStoreItem>()) item->InitUI(level);
        }
        itemPrefab->SetActive(false);
    }
    // Each listed level needs all three stars: states 3, 3 and 2 keep the store locked. An empty
    // list counts as met, leaving only the price. The answer is worked out once here, and
    // OnUnlockBtn goes by it.
    isCanUnlock = std::all_of(levels.begin(), levels.end(),
                              [&](int level) { return data.GetLevelState(LevelNumber(level)) >= 3; });
    SetText(unlockCoinStr, CoinsLabel(needCoinsCount));
    if (!isCanUnlock && unlockBtn) Grey(unlockBtn->object(), greyButton);  // still answers, with a tip
    connections_.push_back(Bind(unlockBtn, *this, &UnlockHiddenStorePanel::OnUnlockBtn));
    connections_.push_back(Bind(closeBtn, *this, &UnlockHiddenStorePanel::OnCloseBtn));
}

void UnlockHiddenStorePanel::SetButtonsInteractable(bool on) {
    SetInteractable(unlockBtn, on);
    SetInteractable(closeBtn, on);
}

void UnlockHiddenStorePanel::OnUnlockBtn() {
    if (!isCanUnlock) {
        RefuseTip("unlock_hidden_store_star_tips");
        return;
    }
    Buy(needCoinsCount);
}

// ---- The celebration ----

double UnlockStoreAnimPanel::TypeStep(size_t characters) {
    // Typing takes two seconds at most, and no letter waits longer than half a second: 12
    // characters get about 0.17 s each, while 4 or fewer get 0.5 s. Zero is handled apart to avoid
    // dividing by it.
    return characters == 0 ? 0.5 : std::min(2.0 / static_cast<double>(characters), 0.5);
}

void UnlockStoreAnimPanel::OnCreate() {
    if (EconomyHooks::setLowFps) EconomyHooks::setLowFps(60, true);
    StartRoutine(Go());
}

void UnlockStoreAnimPanel::OnDestroy() {
    // Stops Go first, so that it cannot carry on typing or open the next screen after the panel is
    // gone.
    StopAllRoutines();
    if (EconomyHooks::setLowFps) EconomyHooks::setLowFps(30, false);
}

// The name is typed out by showing a longer and longer start of it; it is
// plain text throughout, so a name that looks like markup shows as typed.
engine::Routine UnlockStoreAnimPanel::Go() {
    // Kept in a local because the routine runs for several seconds, and the shared choice could
    // change before the end, where the store decides what opens next.
    StoreNumber store = UserDataMgr::Instance().curChooseGameType;
    if (storeIcons) storeIcons->InitUI(store);
    engine::Text* label = storeName && storeName->nameTxt ? storeName->nameTxt.get() : nullptr;
    if (storeName) {
        storeName->gameType = store;
        storeName->UpdateUI();
    }
    // Read after UpdateUI, so this is the name as the label shows it, whether typed by the player
    // or taken from the term.
    std::string target = label ? label->text : std::string();
    engine::Color colour = label ? label->color : engine::Color::White();
    if (label) {
        // With the term label off, it does not put the full name back while only part of it is
        // typed.
        if (auto* term = label->object().Get<framework::ui::TermLabel>()) term->SetEnabled(false);
        // Full transparency hides the finished name during the first wait; the colour saved above
        // returns once the text has been emptied.
        label->SetColor(colour.WithAlpha(0));
    }
    co_await engine::Wait(0.5);
    SetShown(caiDaiRoot, true);
    PlaySound("audio|huan_hu");
    // Split into code points so that each step adds a whole character: a name of two Chinese
    // characters and one Latin letter is 7 bytes but types in 3 steps, never showing half a
    // character.
    std::u32string characters = engine::utf8::Decode(target);
    if (label) {
        label->SetText("");
        label->SetColor(colour);
    }
    double step = TypeStep(characters.size());
    for (size_t i = 0; i < characters.size(); ++i) {
        if (label) label->SetText(engine::utf8::Encode(std::u32string_view(characters).substr(0, i + 1)));
        co_await engine::Wait(step);
    }
    // On the screen's lower edge, under the stall and its name: news that no tap asked for.
    framework::ui::UIOverlay::Instance().ShowNotice(Term("unlock_store_success"),
                                                    framework::ui::UIOverlay::kTipSeconds);
    co_await engine::Wait(3.0);
    // The celebration closes before the next screen opens, so the two are not stacked.
    Dispose();
    if (IsHiddenStore(store)) {
        OpenPop("prefab/main/hidden_store_tips", "hidden_store_tips_panel");
    } else {
        OpenLevelList(store);
    }
}

void UnlockStoreAnimPanel::Dispose() { ClosePopAtOnce(*this); }

DEFINE_COMPONENT(UnlockPanelBase);
DEFINE_COMPONENT(UnlockStorePanel);
DEFINE_COMPONENT(UnlockFestivalStorePanel);
DEFINE_COMPONENT(UnlockHiddenStoreItem);
DEFINE_COMPONENT(UnlockHiddenStorePanel);
DEFINE_COMPONENT(UnlockStoreAnimPanel);

}  // namespace meta::map
