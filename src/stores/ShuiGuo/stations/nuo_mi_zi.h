#pragma once
// Rice balls rolled in fruit. A tap on the dough pot cooks a batch; a tap on
// the done batch fills the dough stock, when it has room, to its sheets by
// grade. A tap on the stock lays a sheet on the rolling board, a tap on a
// fruit adds it, and the player rolls the ball by dragging it about. The
// finished ball flies into the first free slot of the box, or waits on the
// board while the box is full; a tap on a ball in the box serves it to the
// customer who wants that fruit, a double tap throws it away.

#include "stores/ShuiGuo/stations/fruit_plate.h"
#include "stores/ShuiGuo/stations/roll_area.h"
#include "stores/ShuiGuo/stations/shui_guo_config.h"
#include "stores/ShuiGuo/stations/tapped_pot.h"

#include "gameplay/kit/done_base.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"

#include "engine/render/sprite.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/template.h"

namespace shuiguo {

class DoneNuoMiZi;

NAMED_ENUM(NuoMiZiMakeState, int, Wait_Bing = 0, Wait_Fruit = 1, Rolling = 2, Done = 3)

class NuoMiZiMianGuo : public TappedPot {
    COMPONENT(NuoMiZiMianGuo, TappedPot)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

// The sheets of dough, one picture for each count at each grade.
class SrcNuoMiZiMianBing : public kit::SrcBase {
    COMPONENT(SrcNuoMiZiMianBing, kit::SrcBase)

public:
    engine::Ref<engine::Object> target;
    std::vector<std::shared_ptr<const engine::Sprite>> spriteList;
    engine::Ref<kit::FoodAddAnim> mianAnim;
    engine::Ref<kit::JiQiScaleAnim> kuangAnim;
    FIELDS(target, spriteList, mianAnim, kuangAnim)

    int maxCanUseCount = 0, curCanUseCount = 0, spriteStartIndex = 0;

    // A done batch tops the stock up; false when it was full.
    bool OnRequestFill();
    void OnTap() override;
    void Reset();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void UpdateTargetSprite();
};

class MakeNuoMiZi : public gamecore::GameEventBehaviour {
    COMPONENT(MakeNuoMiZi, gamecore::GameEventBehaviour)

public:
    engine::Ref<NuoMiZiMianGuo> mianGuo;
    engine::Ref<engine::Object> mianGuoTap;  // the pot's tap area, which a tutorial points at
    engine::Ref<engine::Object> srcT1, srcT2, srcT3, srcT4;
    std::shared_ptr<const engine::Template> doneItemPrefab;
    engine::Ref<engine::Object> tempBing;
    engine::Ref<engine::Object> tempDoneItem;
    engine::Ref<NuoMiZiTypesRoot> tempFruit;
    engine::Ref<NuoMiZiDragArea> dragArea;
    engine::Ref<NuoMiZiGuide> nuoMiZiGuide;
    engine::Ref<engine::Object> doneRoot;
    engine::Ref<kit::TapItem> tapArea;
    FIELDS(mianGuo, mianGuoTap, srcT1, srcT2, srcT3, srcT4, doneItemPrefab, tempBing, tempDoneItem, tempFruit,
           dragArea, nuoMiZiGuide, doneRoot, tapArea)

    NuoMiZiMakeState curState = NuoMiZiMakeState::Wait_Bing;
    int curType = 0;
    engine::Ref<DoneNuoMiZi> curDoneItem;

    bool OnTapSrcMianBing();
    bool OnTapSrcFruit(int fruit);
    void DragCallBack(float progress);
    // Offers the ball waiting on the board to the box again.
    void OnTap();
    // The board is empty again; a roll cut short gives the drag back.
    void RestoreMake();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void FinishBall();
};

class DoneNuoMiZi : public kit::DoneBase, public NuoMiZiInterFace {
    COMPONENT(DoneNuoMiZi, kit::DoneBase)

public:
    engine::Ref<NuoMiZiTypesRoot> nuoMiZi;
    engine::Ref<engine::Object> raycastImg;
    FIELDS(nuoMiZi, raycastImg)

    bool isInContainer = false;

    std::string GetSendFoodNotifyID() const override;
    NuoMiZiConfig GetConfig() const override { return {nuoMiZi ? nuoMiZi->type : 0}; }
    void SetType(int fruit);
    void SetTouchable(bool touchable);
    void OnTap() override;
    void OnDoubleTap() override;
    void Reset() override;
    bool TryAddContainer();
    bool TrySendToCustomer();
};

// The box of four finished balls beside the board.
class ContainerNuoMiZi : public kit::Shelf {
    COMPONENT(ContainerNuoMiZi, kit::Shelf)
    KIT_SHELF_SLOTS(doneRoots)

protected:
    void OnStart() override;
    void foodMoveFinished(kit::DoneBase& ball) override;
};

class NeedNuoMiZi : public kit::OptionsNeed<DoneNuoMiZi> {
    COMPONENT(NeedNuoMiZi, kit::OptionsNeed<DoneNuoMiZi>)

public:
    engine::Ref<NuoMiZiTypesRoot> nuoMiZi;
    FIELDS(nuoMiZi)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_NuoMiZi"; }

protected:
    void ShowOptions() override;
};

// A fruit to roll a ball in; fruits 3 and 4 open with the store's flags.
KIT_TAP_SOURCE(SrcNuoMiZiT1);
KIT_TAP_SOURCE(SrcNuoMiZiT2);
KIT_TAP_SOURCE(SrcNuoMiZiT3);
KIT_TAP_SOURCE(SrcNuoMiZiT4);

}  // namespace shuiguo
