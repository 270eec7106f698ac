#pragma once
// The map's store buttons. A regular store shows locked, ready to unlock or
// open, marks the store the player is working on and carries the player's
// name for it; a tap opens its level list, its unlock pop-up or a tip that
// the previous store comes first. The festival stores add a days-left label
// and stand only while their festival is on. A store whose kitchen is not in
// the game yet stands locked under a "coming soon" sign and takes no coins.

#include "gamecore/bus/game_event_behaviour.h"
#include "gamecore/level/level_numbers.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace meta::map {

class MapStoreBtn : public gamecore::GameEventBehaviour {
    COMPONENT(MapStoreBtn, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> shopAnim;    // the stall
    engine::Ref<engine::Object> lockAnim;    // the padlock over a locked stall
    engine::Ref<engine::Object> arrowAnim;   // the arrow over the store in progress
    engine::Ref<engine::Object> comingSoon;  // the sign over a stall without a kitchen
    gamecore::StoreNumber gameType;
    engine::Ref<engine::Text> nameTxt;
    engine::Ref<engine::Button> tapArea;
    FIELDS(shopAnim, lockAnim, arrowAnim, comingSoon, gameType, nameTxt, tapArea)

    // What the padlock does: sway while the store may be unlocked, else stand.
    enum class LockState { None, Standby, Ready };
    LockState lockState() const { return lockState_; }

    void UpdateUI();
    bool CheckIsCanUnlock() const;
    void OnClick();
    void ShowLevelListPanel();
    void ShowUnlockStorePanel();
    // Bus handlers: each redraws the button and lets the event go on.
    bool OnUnlockSuccess();
    bool OnNameSetFinished();
    bool OnGameDataReset();

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void StartStep();

private:
    engine::Routine SwayLock();

    LockState lockState_ = LockState::None;
    engine::RoutineHandle sway_;
    std::vector<engine::Connection> connections_;
};

// A festival store's button: it stands only while its festival is on, with
// the days left on a label (unless its kitchen is still to come); a tap on
// the label explains the time limit.
class MapFestivalBtn : public MapStoreBtn {
    COMPONENT(MapFestivalBtn, MapStoreBtn)

public:
    engine::Ref<engine::Object> offCover;  // what stands in the store's place while the festival is off
    engine::Ref<engine::Button> timeBtn;
    engine::Ref<engine::Text> timeTxt;
    int64_t endTime = 1740672000;  // seconds since 1970
    int leftDay = 1;
    FIELDS(offCover, timeBtn, timeTxt, endTime, leftDay)

    void UpdateTimeTxt();
    void OnTimeBtn();
    bool OnSwithLanguage();
    // Whole days left, at least 1 and at most 100.
    static int LeftDays(int64_t endTime, int64_t now);
    // The label for that many days; one day has a wording of its own.
    static std::string LeftDaysText(int days);

protected:
    void StartStep() override;
    virtual bool FestivalOn() const;

private:
    engine::Connection timeConnection_;
};

// A secret store: a placeholder until the last normal level of the store
// before it is passed, then a reveal played once, then a store unlocked for
// coins once six named levels have three stars.
class MapHideStoreBtn : public gamecore::GameEventBehaviour {
    COMPONENT(MapHideStoreBtn, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> hiddenAnim;  // the covered placeholder
    engine::Ref<engine::Object> shopAnim;
    engine::Ref<engine::Object> lockAnim;
    engine::Ref<engine::Object> arrowAnim;
    engine::Ref<engine::Object> comingSoon;
    gamecore::StoreNumber gameType;
    engine::Ref<engine::Object> topEventMask;  // keeps taps off the map during the reveal
    engine::Ref<engine::Button> tapArea;
    FIELDS(hiddenAnim, shopAnim, lockAnim, arrowAnim, comingSoon, gameType, topEventMask, tapArea)

    enum class State { Hidden, Revealing, Appeared, Unlocked };
    State state() const { return state_; }

    void UpdateUI();
    bool CheckIsCanUnlock() const;
    void OnClick();
    void ShowHiddenTipsPanel();
    void ShowLevelListPanel();
    void ShowUnlockStorePanel();
    // Bus handlers; the unlock names the store that was unlocked.
    bool OnUnlockSuccess(gamecore::StoreNumber unlocked);
    bool OnGameDataReset();

    static std::string RevealKey(gamecore::StoreNumber store);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine Reveal();
    void ShowLockedStall();

    State state_ = State::Hidden;
    engine::RoutineHandle reveal_;
    engine::Connection tap_;
};

// The short tip shown on the first visit of an unlocked secret store in a
// run; it closes after 5 seconds or on its button and opens the level list.
class HiddenStoreTipsPanel : public engine::Component {
    COMPONENT(HiddenStoreTipsPanel, engine::Component)

public:
    engine::Ref<engine::Button> closeBtn;
    FIELDS(closeBtn)

    bool isDisposed = false;
    void Dispose();

protected:
    void OnStart() override;

private:
    engine::Connection close_;
};

// The pop-ups a map button opens; each sets the chosen store first.
void OpenLevelList(gamecore::StoreNumber store);
void OpenUnlockPanel(gamecore::StoreNumber store);

}  // namespace meta::map
