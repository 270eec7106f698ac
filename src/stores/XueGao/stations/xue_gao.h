#pragma once
// Ice lollies. A tap on the lolly source starts the first idle mould; when
// its batch has frozen, each tap on the mould puts one lolly on the plate of
// the first free dipping station. There the lolly waits for a colour: a tap
// on one of the station's two jars sends the arm to dip it. Dipped or not,
// the plate serves it, or puts it into the freezer when nobody wants it; a
// lolly left too long melts and can only be thrown away.

#include "stores/XueGao/stations/xue_gao_config.h"

#include "framework/assets/external_prefab.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/instant_flash.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

#include "engine/scene/routine.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace actions {
class CCNode;
}
namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace xuegao {

class MakeXueGaoItem;
class SrcXueGaoColor;
class DoneXueGao;

// The lolly source; it flashes its still picture when a mould took the tap.
class SrcXueGao : public kit::SrcBase {
    COMPONENT(SrcXueGao, kit::SrcBase)

public:
    engine::Ref<engine::Object> staticImg, skeletonAnim;
    FIELDS(staticImg, skeletonAnim)

    void OnTap() override;
    void RestoreState();

protected:
    void OnStart() override;

private:
    engine::Routine Flash();
    engine::RoutineHandle flash_;
};

// One cavity of a mould: the liquid poured in, then the frozen lolly.
class XueGaoShapeItem : public engine::Component {
    COMPONENT(XueGaoShapeItem, engine::Component)

public:
    engine::Ref<engine::Object> sheng, shu;
    FIELDS(sheng, shu)

    void FillSheng();
    void FillShu();
    void Reset();
    bool IsHaveShu() const;
};

// A mould of one shape: it freezes a batch of one to three lollies under its
// cover and gives them out one tap at a time.
class SrcXueGaoShape : public kit::SrcBase {
    COMPONENT(SrcXueGaoShape, kit::SrcBase)

public:
    XueGaoShape shape = XueGaoShape::Shape1;
    std::vector<engine::Ref<XueGaoShapeItem>> items;
    engine::Ref<engine::Object> cover, smokeDone;
    std::shared_ptr<const engine::Template> instantCookEffect;
    FIELDS(shape, items, cover, smokeDone, instantCookEffect)

    enum State { Idle = 0, Freezing = 1, Frozen = 2 };
    float cookTime = 0;
    int curState = Idle;
    kit::SoundId makeWorkingAudioIdx = 0;

    // The second shape's mould stands only in the levels that open it.
    bool CheckIsUnlock() const override;
    void OnTap() override;
    void Reset();

protected:
    void OnStart() override;

private:
    engine::Routine FreezeBatch();
    void StopWorkingSound();
    kit::InstantFlash instantFlash_;
};

// The arm that carries a station's lolly to a jar, dips it and brings it
// back; it stretches between its two anchors while it travels.
class XueGaoMoveRoot : public engine::Component {
    COMPONENT(XueGaoMoveRoot, engine::Component)

public:
    glm::vec2 posOri{0};
    glm::vec2 posShape1Color1Trigger{0}, posShape1Color1{0}, posShape1Color2Trigger{0}, posShape1Color2{0};
    glm::vec2 posShape2Color1Trigger{0}, posShape2Color1{0}, posShape2Color2Trigger{0}, posShape2Color2{0};
    engine::Ref<engine::Object> rectTransform, zhou, zhouTopPos, zhouDownPos, maskRect, maskRoot,
        makeItemRoot;
    std::shared_ptr<const engine::Sprite> zhouSprite;
    FIELDS(posOri, posShape1Color1Trigger, posShape1Color1, posShape1Color2Trigger, posShape1Color2,
           posShape2Color1Trigger, posShape2Color1, posShape2Color2Trigger, posShape2Color2, rectTransform,
           zhou, zhouTopPos, zhouDownPos, maskRect, maskRoot, makeItemRoot, zhouSprite)

    XueGaoMoveRoot();
    ~XueGaoMoveRoot() override;

    float speedScale = 1;
    float zhouOriAngle = 0;
    bool isInExpanding = false;

    // Down into the jar, and back up to rest; each ends when the carrier has arrived.
    engine::Routine MoveToColor(XueGaoShape shape, engine::Ref<SrcXueGaoColor> jar);
    engine::Routine MoveBack(XueGaoShape shape, XueGaoColor color);
    void ResetState();

    static constexpr float kMaskHeight = 220, kMaskHeightColor2 = 295;

protected:
    void OnStart() override;
    void Update() override;

private:
    glm::vec2 Trigger(XueGaoShape shape, XueGaoColor color) const;
    glm::vec2 Dip(XueGaoShape shape, XueGaoColor color) const;
    // The top anchor in the arm's plane, and the angle the two anchors make there.
    glm::vec2 TopInPlane() const;
    float AnchorAngle() const;
    void LayArm();
    void MoveTo(glm::vec2 to, float seconds);

    std::unique_ptr<actions::CCNode> animNode;
};

// One colour jar of a dipping station; its front part rises above the lolly while it dips.
class SrcXueGaoColor : public kit::SrcBase {
    COMPONENT(SrcXueGaoColor, kit::SrcBase)

public:
    XueGaoColor color = XueGaoColor::Color1;
    engine::Ref<engine::Object> anim1, anim2;
    engine::Ref<MakeXueGaoItem> makeItem;
    FIELDS(color, anim1, anim2, makeItem)

    std::string standbyAnimName, cookingAnimName;

    void OnTap() override;
    // The jar stirs once over `seconds`, then stands by.
    void PlayCookingAnimCicle(float seconds);

protected:
    void OnStart() override;
};

// One dipping station: its plate, its melt countdown, its arm and its two jars.
class MakeXueGaoItem : public gamecore::GameEventBehaviour {
    COMPONENT(MakeXueGaoItem, gamecore::GameEventBehaviour)

public:
    engine::Ref<kit::DaoJiShi> daoJiShi;
    engine::Ref<framework::ExternalPrefab> doneRoot;
    engine::Ref<XueGaoMoveRoot> moveRoot;
    engine::Ref<SrcXueGaoColor> srcColor1, srcColor2;
    engine::Ref<engine::Object> topRoot;
    FIELDS(daoJiShi, doneRoot, moveRoot, srcColor1, srcColor2, topRoot)

    enum class XueGaoMakeState { Wait_Shape = 0, Wait_Color = 1, Moving = 2, Done = 3, Hu = 4 };
    XueGaoMakeState curState = XueGaoMakeState::Wait_Shape;
    XueGaoMakeState preKaoHuState = XueGaoMakeState::Wait_Shape;
    XueGaoConfig curConfig;
    kit::SoundId makeBurntAudioIdx = 0;

    bool IsCanAddShape() const { return curState == XueGaoMakeState::Wait_Shape; }
    bool IsCanAddColor() const { return curState == XueGaoMakeState::Wait_Color; }
    // A lolly onto the plate; false while the station holds one or has no plate.
    bool AddShape(XueGaoShape shape);
    void OnTapColor(SrcXueGaoColor& jar);
    void AddColor(SrcXueGaoColor& jar);
    void StartMoveing(SrcXueGaoColor& jar);
    void KaoHuLe();
    bool CheckRestoreDoneState();
    // Empty again, with a fresh plate.
    void RestoreMake();
    void OnGameEnd();
    DoneXueGao* Plate() const;

protected:
    void OnStart() override;

private:
    engine::Routine MovingProcess(engine::Ref<SrcXueGaoColor> jar);
    void StartMelting();
    void StopBurntSound();
    // Each jar's front part back under its jar, on top of it.
    static void PutFrontBack(SrcXueGaoColor* jar);
};

// The lolly station: the row of dipping stations, the mould that feeds them
// and the locks over what later grades and levels open.
class MakeXueGao : public gamecore::GameEventBehaviour {
    COMPONENT(MakeXueGao, gamecore::GameEventBehaviour)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;
    engine::Ref<engine::Object> srcXueGao, srcShape1, srcShape2, lockShape2, lockJiangLeft, lockJiangRight;
    FIELDS(makeItemsRoot, srcXueGao, srcShape1, srcShape2, lockShape2, lockJiangLeft, lockJiangRight)

    // The shown dipping stations, in row order.
    std::vector<MakeXueGaoItem*> Items() const;
    // A frozen lolly onto the first station waiting for one.
    bool OnTapShape(XueGaoShape shape);

protected:
    void OnCreate() override;
    void OnStart() override;
};

// A whole lolly of a shape and colour, one picture of each.
class XueGaoTypesRoot : public engine::Component {
    COMPONENT(XueGaoTypesRoot, engine::Component)

public:
    std::vector<engine::Ref<engine::Object>> typeList;
    FIELDS(typeList)

    XueGaoShape shape = XueGaoShape::None;
    XueGaoColor color = XueGaoColor::None;

    void SetType(XueGaoShape s, XueGaoColor c);
    bool IsShapeEmpty() const { return shape == XueGaoShape::None; }
    bool IsColorEmpty() const { return color == XueGaoColor::None; }
};

// A melting lolly, drawn by its colour.
class XueGaoHuaRoot : public engine::Component {
    COMPONENT(XueGaoHuaRoot, engine::Component)

public:
    engine::Ref<engine::Object> noneAnim, color1Anim, color2Anim;
    FIELDS(noneAnim, color1Anim, color2Anim)

    XueGaoShape shape = XueGaoShape::None;
    XueGaoColor color = XueGaoColor::None;
    engine::Ref<engine::Object> curAnim;

    void SetType(XueGaoShape s, XueGaoColor c);
    bool IsShapeEmpty() const { return shape == XueGaoShape::None; }
};

// The plate of a dipping station, and later maybe of a freezer slot.
class DoneXueGao : public kit::DoneBase, public XueGaoInterFace {
    COMPONENT(DoneXueGao, kit::DoneBase)

public:
    engine::Ref<XueGaoTypesRoot> xueGao;
    engine::Ref<XueGaoHuaRoot> xueGaoHua;
    engine::Ref<engine::Object> smoke, smokePut;
    FIELDS(xueGao, xueGaoHua, smoke, smokePut)

    XueGaoConfig curConfig;
    bool isInContainer = false;

    std::string GetSendFoodNotifyID() const override;
    XueGaoConfig GetConfig() const override { return curConfig; }
    void OnTap() override;
    void OnDoubleTap() override;
    bool AddShape(XueGaoShape shape);
    bool AddColor(XueGaoColor color);
    void OnKaoHu();
    void RestoreDoneState(const XueGaoConfig& config);
    void RestoreMakeItem();
    // The serving part of a tap; it never moves the lolly into the freezer.
    bool TryTapSend();

protected:
    engine::Routine AutoSendProcess() override;

private:
    void FindMakeItem();
    engine::Ref<MakeXueGaoItem> makeItem;
};

class NeedXueGao : public kit::OptionsNeed<DoneXueGao> {
    COMPONENT(NeedXueGao, kit::OptionsNeed<DoneXueGao>)

public:
    engine::Ref<XueGaoTypesRoot> xueGao;
    FIELDS(xueGao)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_XueGao"; }

protected:
    void ShowOptions() override;
};

}  // namespace xuegao
