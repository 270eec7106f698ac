#pragma once
// The pop-ups that unlock a store. A main-line store offers two prices: a
// low one once enough stars are won in the store before it, a high one
// without them. A festival store is bought for coins alone; a secret store
// for coins once six named levels have three stars each. Every unlock ends
// in the celebration pop-up. A store whose kitchen is not in the game is
// never bought: the offer is refused before any coin is taken.

#include "meta/map/store_icons.h"

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <vector>

namespace meta::map {

// What every unlock pop-up does once paid: the store opens and becomes the
// one in progress, the map hears of it, and the celebration follows.
class UnlockPanelBase : public gamecore::GameEventBehaviour {
    COMPONENT(UnlockPanelBase, gamecore::GameEventBehaviour)

public:
    gamecore::StoreNumber gameType;
    bool isDisposed = false;
    bool isUnlocked = false;

    void Dispose(bool needAnim);
    void GoToShopCoin();
    // Takes the coins and unlocks, or refuses; true when the store was unlocked.
    bool Buy(int coins);
    // The celebration of the store just unlocked.
    void ShowUnlockAnimPanel();

protected:
    void OnDestroy() override;
    virtual void SetButtonsInteractable(bool) {}
    virtual bool AsksForName() const { return false; }
    std::vector<engine::Connection> connections_;

private:
    void UnlockSuccess();
};

class UnlockStorePanel : public UnlockPanelBase {
    COMPONENT(UnlockStorePanel, UnlockPanelBase)

public:
    engine::Ref<engine::Text> ownStarsCount, needStarsCountTxt1, needStarsCountTxt2, needCoinsTxt1,
        needCoinsTxt2;
    engine::Ref<engine::Button> unlockBtn1, unlockBtn2, closeBtn;
    engine::Ref<StoreIcons> storeIcons;
    engine::Ref<engine::Text> storeName;
    engine::Ref<engine::CanvasGroup> item2;
    std::shared_ptr<const engine::Sprite> greyButton;  // the dearer offer's button while it is not for taking
    FIELDS(ownStarsCount, needStarsCountTxt1, needStarsCountTxt2, needCoinsTxt1, needCoinsTxt2, unlockBtn1,
           unlockBtn2, closeBtn, storeIcons, storeName, item2, greyButton)

    int curStarsCount = 0, needStarsCount = 0, needCoinsCount1 = 0, needCoinsCount2 = 0;

    void OnUnlockBtn1();
    void OnUnlockBtn2();
    void OnCloseBtn() { Dispose(true); }

protected:
    void OnCreate() override;
    void SetButtonsInteractable(bool on) override;
    bool AsksForName() const override { return true; }
};

// ChunJie and N2: one price in coins.
class UnlockFestivalStorePanel : public UnlockPanelBase {
    COMPONENT(UnlockFestivalStorePanel, UnlockPanelBase)

public:
    engine::Ref<engine::Button> unlockBtn, closeBtn;
    engine::Ref<engine::Text> needCoinsTxt;
    static constexpr int kPrice = 20000;  // unless the panel's prefab asks another
    int needCoin = kPrice;
    FIELDS(unlockBtn, closeBtn, needCoinsTxt, needCoin)

    void OnUnlockBtn();
    void OnCloseBtn() { Dispose(true); }

protected:
    void OnCreate() override;
    void SetButtonsInteractable(bool on) override;
};

// One of the six levels a secret store asks for, with its stars and a way there.
class UnlockHiddenStoreItem : public engine::Component {
    COMPONENT(UnlockHiddenStoreItem, engine::Component)

public:
    engine::Ref<StoreIcons> storeIcons;
    engine::Ref<engine::Text> indexStr;
    std::vector<engine::Ref<engine::Object>> stars;  // the lit stars, one to three
    engine::Ref<engine::Button> gotoBtn;
    engine::Ref<engine::Object> doneImg;
    FIELDS(storeIcons, indexStr, stars, gotoBtn, doneImg)

    int index = 0;  // the level number
    void InitUI(int levelIndex);
    void OnGoToBtn();

private:
    engine::Connection goto_;
};

class UnlockHiddenStorePanel : public UnlockPanelBase {
    COMPONENT(UnlockHiddenStorePanel, UnlockPanelBase)

public:
    engine::Ref<engine::Object> itemsRoot;
    engine::Ref<engine::Object> itemPrefab;
    engine::Ref<engine::Button> unlockBtn, closeBtn;
    engine::Ref<engine::Text> unlockCoinStr;
    engine::Ref<StoreIcons> storeIcons;
    // The unlock button until the six levels have their stars.
    std::shared_ptr<const engine::Sprite> greyButton;
    FIELDS(itemsRoot, itemPrefab, unlockBtn, closeBtn, unlockCoinStr, storeIcons, greyButton)

    std::vector<int> levels;
    int needCoinsCount = 50000;
    bool isCanUnlock = false;

    void OnUnlockBtn();
    void OnCloseBtn() { Dispose(true); }

protected:
    void OnCreate() override;
    void SetButtonsInteractable(bool on) override;
};

// The celebration: the new store's stall and ribbons, its name typed out a
// character at a time, then its level list (a secret store's tip first).
class UnlockStoreAnimPanel : public engine::Component {
    COMPONENT(UnlockStoreAnimPanel, engine::Component)

public:
    engine::Ref<StoreIcons> storeIcons;
    engine::Ref<StoreIconUI> storeName;
    engine::Ref<engine::Object> caiDaiRoot;
    FIELDS(storeIcons, storeName, caiDaiRoot)

    // Seconds per character: 2 s for the whole name, at most 0.5 s each.
    static double TypeStep(size_t characters);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine Go();
    void Dispose();
};

// Greys every picture and text under `root`: an offer the player cannot take.
// Its buttons take `greyButton` when given.
void Grey(engine::Object& root, const std::shared_ptr<const engine::Sprite>& greyButton);

}  // namespace meta::map
