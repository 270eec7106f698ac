#pragma once
// Drip coffee. A tap on the kettle (or the pot) swings it onto the drip pot,
// which brews while the kettle pours; a tap once it has brewed swings the
// kettle back, and the brew fills every serving of the coffee source at
// once. The kettle cannot be taken off while every serving is full, so the
// coffee burns unless servings are poured first. A tap on the source pours
// a serving into the cup on the plate: a cup first (cup 1 or cup 2), then
// plain coffee, then milk or lemon once; the topping comes at any time.

#include "stores/KaFei/stations/ka_fei_config.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include "engine/ui/image.h"

#include <glm/vec2.hpp>

namespace actions {
class CCNode;
}

namespace kafei {
namespace GameEvent = gamecore::GameEvent;

class KaFei12ShuiHu;
class SrcKaFei12;
class DoneKaFei12;

// The drip pot: waiting for the kettle (Reset), brewing (Making), brewed and
// waiting for the kettle to be taken off (Done, burning), burnt (Hu).
class KaFei12LvHu : public kit::Cooker {
    COMPONENT(KaFei12LvHu, kit::Cooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    engine::Ref<KaFei12ShuiHu> shuiHu;
    engine::Ref<SrcKaFei12> srcKaFei;
    FIELDS(skeletonAnim, shuiHu, srcKaFei)

    std::string standbyAnimName, putAnimName, cookingAnimName, doneAnimName, huAnimName;

    kit::Recipe Describe() const override;
    // The put clip, for the scene to bind; the station never plays it itself.
    void PutKaFeiFen();
    void RestoreMake() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnTap() override;
    void OnDoubleTap() override;
    void OnKaoHu() override;
    void OnRevived() override;

private:
    // Brewing began: steam, the pour's sound and the brewing clip at `speed`.
    void BeginBrew(float speed);
    // Brewed: the kettle may be taken off, and the coffee starts to burn.
    void EndBrew();
    bool CheckIsCanRemoveShuiHu() const;
    bool OnRequestRemoveShuiHu();
};

// The kettle: at rest, swinging on (0.2 s), pouring on the pot, swinging back.
class KaFei12ShuiHu : public gamecore::GameEventBehaviour {
    COMPONENT(KaFei12ShuiHu, gamecore::GameEventBehaviour)

public:
    engine::Ref<KaFei12LvHu> lvHu;
    engine::Ref<engine::Object> moveRoot, shuiLiuParticle, cookingAnim;
    engine::Ref<kit::TapItem> tapArea, tapArea2;
    engine::Ref<engine::Image> tapAreaImg;
    glm::vec2 oriPos{-1.1f, 43}, targetPos{-96, 115};
    float oriAngle = 0, targetAngle = 20;
    FIELDS(lvHu, moveRoot, shuiLiuParticle, cookingAnim, tapArea, tapArea2, tapAreaImg, oriPos, targetPos,
           oriAngle, targetAngle)

    bool isInMoving = false;

    KaFei12ShuiHu();
    ~KaFei12ShuiHu() override;

    void OnTap();
    // Back at rest at once, with its swing stopped.
    void RestoreMake();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void MoveTo();
    void MoveBack();
    void OnMoveToFinished();
    void OnMoveBackFinished();
    void Swing(glm::vec2 to, float angle, std::function<void()> arrived);

    std::unique_ptr<actions::CCNode> animNode;
};

// The coffee source: one to three servings that a brew fills, poured one at a time.
class SrcKaFei12 : public kit::SrcBase {
    COMPONENT(SrcKaFei12, kit::SrcBase)

public:
    std::vector<engine::Ref<engine::Object>> beiList, contentList;
    engine::Ref<kit::SrcBase> srcBei1, srcBei2;
    engine::Ref<kit::JiQiScaleAnim> hintAnim;
    FIELDS(beiList, contentList, srcBei1, srcBei2, hintAnim)

    std::vector<engine::Ref<engine::Object>> canUseList;

    void OnTap() override;
    // A serving in use is empty.
    bool CheckHavePos() const;
    void DoFill();
    // Every serving empties.
    void Reset();

protected:
    void OnCreate() override;
    void OnStart() override;
};

// The station: the pot, its kettle and the one plate, with the sources
// that the lessons point at and lock.
class MakeKaFei12 : public kit::Station {
    COMPONENT(MakeKaFei12, kit::Station)

public:
    engine::Ref<KaFei12LvHu> lvHu;
    engine::Ref<KaFei12ShuiHu> shuiHu;
    engine::Ref<kit::ScaleHintAnim> srcBei1HintAnim, srcBei2HintAnim;
    engine::Ref<engine::Object> srcNiuNai, srcNingMeng;
    engine::Ref<kit::SrcBase> srcP1;
    kit::PlateHolders doneRoot;
    FIELDS(lvHu, shuiHu, srcBei1HintAnim, srcBei2HintAnim, srcNiuNai, srcNingMeng, srcP1, doneRoot)

    kit::StationPlan Describe() const override;
    DoneKaFei12* Plate() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return potSlot_; }
    void OnNpcAllFoodReceived() override;

private:
    // Coffee asked for without a cup: the cup sources pulse, and the plate decides.
    bool OnRequestOutKaFei();
    std::vector<engine::Ref<engine::Object>> potSlot_;
};

// The coffee in a cup by its kind, on the plate or in the bubble.
class KaFei12TypesRoot : public engine::Component {
    COMPONENT(KaFei12TypesRoot, engine::Component)

public:
    engine::Ref<engine::Object> meiShi, niuNai, ningMeng;
    FIELDS(meiShi, niuNai, ningMeng)

    KaFei12Type type = KaFei12Type::None;

    // Shows the kind; milk poured just now swirls, ordered milk stands still.
    void SetType(KaFei12Type kind, bool isNeedNaiGaiAnim);
};

class DoneKaFei12 : public kit::HeldPlate, public KaFei12InterFace {
    COMPONENT(DoneKaFei12, kit::HeldPlate)

public:
    engine::Ref<engine::Object> bei1Root, bei2Root, p1, smoke, putAnim2;
    engine::Ref<KaFei12TypesRoot> typesRoot1, typesRoot2;
    FIELDS(bei1Root, bei2Root, p1, smoke, putAnim2, typesRoot1, typesRoot2)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_KaiFei12); }
    KaFei12Config GetConfig() const override;
    bool AddBei1(MakeKaFei12& station);
    bool AddBei2();
    bool CheckIsHaveBei() const { return Poured() || kit::Shown(bei1Root) || kit::Shown(bei2Root); }
    bool AddKaFei(MakeKaFei12& station);
    bool AddType(KaFei12Type kind);
    bool AddP1();
    void Reset() override;

    // Served once coffee is in; thrown away with a cup or the topping.
    bool HasFood() const override { return Poured() != nullptr; }
    bool CanThrow() const override { return kit::Shown(bei1Root) || kit::Shown(bei2Root) || kit::Shown(p1); }

protected:
private:
    KaFei12TypesRoot* Poured() const;
};

class NeedKaFei12 : public kit::OptionsNeed<DoneKaFei12> {
    COMPONENT(NeedKaFei12, kit::OptionsNeed<DoneKaFei12>)

public:
    engine::Ref<engine::Object> bei1, bei2, p1;
    engine::Ref<KaFei12TypesRoot> typesRoot1, typesRoot2;
    FIELDS(bei1, bei2, p1, typesRoot1, typesRoot2)

    std::string GetSendFoodNotifyID() const override { return std::string(GameEvent::Request_Send_KaiFei12); }
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_KaFei12"; }

protected:
    void ShowOptions() override;
};

}  // namespace kafei
