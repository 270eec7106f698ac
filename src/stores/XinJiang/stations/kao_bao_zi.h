#pragma once
// The naan pit. Six groups of bun places are filled one group per tap on the
// dough; once all six are filled the lid closes and the batch bakes. Each tap
// on the baked pit lifts one group out with the scoop and throws its buns,
// one by one, onto a tray (kao_bao_zi_pan.h). One burn countdown covers the
// whole batch: the groups still in the pit when it runs out burn, and the
// burnt pit is emptied by a double tap. The pit's grade sets the buns of a
// group and the baking time, the tray item how many trays stand.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/step_hint.h"

#include "actions/node.h"
#include "framework/assets/external_prefab.h"

#include "engine/anim/tweens.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/enum_names.h"

#include <array>
#include <memory>
#include <vector>

namespace xinjiang {

NAMED_ENUM(MakeKaoBaoZiState, int, Wait_Fill = 0, Making = 1, Done = 2, Hu = 3)
NAMED_ENUM(KaoBaoZiGroupState, int, Wait_Fill = 0, Filling = 1, Fill_Done = 2, Making = 3, Done = 4,
           Outing = 5, Out_Done = 6, Hu = 7)

class MakeKaoBaoZi;
class DoneKaoBaoZi;

// One bun place of a group: the dough flying in, the raw, baked or burnt bun
// in the pit, and the baked bun flying out to a tray.
class MakeKaoBaoZiItem : public gamecore::GameEventBehaviour {
    COMPONENT(MakeKaoBaoZiItem, gamecore::GameEventBehaviour)

public:
    static constexpr float fillAnimTime = 0.2f;
    static constexpr float outAnimTime = 0.4f;

    engine::Ref<engine::Object> fillItem, outItem, shengItem, shuItem, huItem;
    FIELDS(fillItem, outItem, shengItem, shuItem, huItem)

    void OnFill(const MakeKaoBaoZi& pit);
    void OnStartMake() {}
    void OnMakeDone();
    void OnKaoHu();
    void RestoreHuToDone();
    void OnOut(DoneKaoBaoZi& tray);
    void OnReset();
    void StopAllActions();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::unique_ptr<actions::CCNode> fillNode, outNode;
};

// A group of one to three places, filled by one dough tap and taken out by one pit tap.
class MakeKaoBaoZiGroup : public gamecore::GameEventBehaviour {
    COMPONENT(MakeKaoBaoZiGroup, gamecore::GameEventBehaviour)

public:
    std::vector<engine::Ref<MakeKaoBaoZiItem>> allItems;
    FIELDS(allItems)

    std::vector<engine::Ref<MakeKaoBaoZiItem>> openItems;  // the places the pit's grade uses
    KaoBaoZiGroupState groupState = KaoBaoZiGroupState::Wait_Fill;
    engine::Ref<DoneKaoBaoZi> curTargetDoneItem;  // the tray that claimed the group last

    void OnFill(const MakeKaoBaoZi& pit);
    // Asks the trays for room; true when one claimed the group and its buns set off.
    bool OnRequestOut();
    void OnStartMake();
    void OnMakeDone();
    void OnKaoHu();
    void CheckRestoreState();
    void OnReset();

protected:
    void OnCreate() override;

private:
    engine::Routine FillProcess(engine::Ref<const MakeKaoBaoZi> pit);
    engine::Routine OutProcess(engine::Ref<DoneKaoBaoZi> tray);
    template <class Step>
    void ForEachPlace(Step step) {
        for (auto& place : openItems)
            if (place) (place.get()->*step)();
    }
};

// The pit's tap area. It reads a double tap only while the pit is burnt, so
// quick taps on the baked pit each take a group out.
class NangKengTapItem : public engine::Component, public engine::PointerDownHandler {
    COMPONENT(NangKengTapItem, engine::Component)

public:
    std::function<void()> tapCallBack, doubleTapCallBack;
    bool isPlayTapAudio = true;
    bool isCanTap = true;
    bool isOpenDoubleClick = false;
    double lastTapTime = 0;  // real time of the last single tap; 0 = none
    FIELDS(isPlayTapAudio, isCanTap)

    void OnPointerDown(engine::PointerEvent& event) override;
    virtual void OnTap();
    virtual void OnDoubleTap();
    void ResetTapState() { lastTapTime = 0; }
};

// The lid: it fades and slides in over the pit while the batch bakes.
class KaoBaoZiGaiZi : public engine::Component {
    COMPONENT(KaoBaoZiGaiZi, engine::Component)

public:
    engine::Ref<engine::TweenAlpha> fadeInAnim;
    engine::Ref<engine::TweenPosition> moveAnim;
    FIELDS(fadeInAnim, moveAnim)

    virtual void Entry();
    virtual void Exit();
    virtual void ResetState();

protected:
    void Play(bool forward, bool fromStart);
    std::array<engine::Tween*, 2> Tweens() const;
};

// The scoop: in while baked groups are being lifted out.
class KaoBaoZiLouShao : public KaoBaoZiGaiZi {
    COMPONENT(KaoBaoZiLouShao, KaoBaoZiGaiZi)

public:
    bool isEntryState = false;

    void Entry() override;
    void Exit() override;
    void ResetState() override;
};

// A pulse on the dough or the pit on the stall's first level, while the pit
// is at `step` and cooking is allowed.
class MakeKaoBaoZiHintAnim : public kit::StepHint {
    COMPONENT(MakeKaoBaoZiHintAnim, kit::StepHint)

public:
    static constexpr int kLastHintLevel = 901;

    MakeKaoBaoZiState step = MakeKaoBaoZiState::Wait_Fill;
    FIELDS(step)

protected:
    void OnStart() override;
};

class MakeKaoBaoZi : public gamecore::GameEventBehaviour {
    COMPONENT(MakeKaoBaoZi, gamecore::GameEventBehaviour)

public:
    std::vector<engine::Ref<MakeKaoBaoZiGroup>> makeGroupsRoot;
    std::vector<engine::Ref<framework::ExternalPrefab>> doneItemsRoot;
    engine::Ref<engine::Object> srcKaoBaoZi, srcCai, srcRou;
    engine::Ref<engine::Object> smokeNormal, smokeMake, smokeHu;
    engine::Ref<KaoBaoZiGaiZi> gaiZi;
    engine::Ref<KaoBaoZiLouShao> louShao;
    engine::Ref<NangKengTapItem> tapArea;
    engine::Ref<framework::ExternalPrefab> huItem, daoJiShiRoot, instantCookEffect;
    FIELDS(makeGroupsRoot, doneItemsRoot, srcKaoBaoZi, srcCai, srcRou, smokeNormal, smokeMake, smokeHu, gaiZi,
           louShao, tapArea, huItem, daoJiShiRoot, instantCookEffect)

    engine::Ref<kit::DaoJiShi> daoJiShi;
    float cookTime = 7;
    kit::SoundId makeWorkingAudioIdx = 0, makeBurntAudioIdx = 0;

    MakeKaoBaoZiState curState() const { return _curState; }
    // Every assignment, of an unchanged state too, tells the hints.
    void SetCurState(MakeKaoBaoZiState state);

    void OnTap();
    void OnDoubleTap();
    int CheckGroupsStateCount(KaoBaoZiGroupState state) const;
    // How many shown tray places hold a tray in `state` (a DoneKaoBaoZiState).
    int CheckDoneItemStateCount(int state) const;
    void ResetLangKeng();
    void KaoHuLe();
    // The trays of the shown places, in place order.
    std::vector<DoneKaoBaoZi*> Trays() const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitLevel();
    engine::Routine DoMake();
    void OnGroupFillDone();
    void OnGroupOutDone();
    void RestoreMake();
    void CheckRestoreState();
    void OnGameEnd();
    bool OfferTopping(bool rou);
    // The baked batch burns when the ring runs out.
    void StartBurnRing();
    // The working and burnt sounds stop.
    void Silence();
    template <class Step>
    void ForEachGroup(Step step) {
        for (auto& group : makeGroupsRoot)
            if (group) (group.get()->*step)();
    }

    MakeKaoBaoZiState _curState = MakeKaoBaoZiState::Wait_Fill;
    kit::BusySign busySign_;  // a tap while the batch bakes
};

}  // namespace xinjiang
