#pragma once
// Candied haws: haws go onto a skewer, then fruit if it is wanted; a pot boils
// sugar syrup in five phases and, once a tap hands it over, the skewer is
// coated in it. Done syrup burns if left. A finished skewer that nobody wants
// yet goes into the basket, and its holder gets a fresh skewer.

#include "stores/TangHua/stations/tang_hua_config.h"

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/src_base.h"

#include "actions/node.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace tanghua {

class DoneTangHuLu;
class MakeTangHuLuItem;

NAMED_ENUM(DoneTangHuLuStep, int, Wait_Shan_Zha = 0, Wait_Tang_Or_ShuiGuo = 1, Wait_Tang = 2, In_Add_Tang = 3,
           Done = 4)

class MakeTangHuLu : public kit::StationWithPlates<DoneTangHuLu> {
    COMPONENT(MakeTangHuLu, kit::StationWithPlates<DoneTangHuLu>)

public:
    engine::Ref<engine::Object> srcShanZha, srcShuiGuo, srcTang;
    FIELDS(srcShanZha, srcShuiGuo, srcTang)

    kit::StationPlan Describe() const override;
    // A done pot's syrup onto the first skewer that takes it.
    bool OnRequestOutTang(MakeTangHuLuItem* pot);
    // A source's haws or fruit onto the first skewer that takes them.
    bool OnNotifyTapShanZhaSrc();
    bool OnNotifyTapShuiGuoSrc();

protected:
    void OnStart() override;
};

// The syrup pot: sugar in, four boiling phases, done, and burnt when left.
class MakeTangHuLuItem : public kit::PosedCooker {
    COMPONENT(MakeTangHuLuItem, kit::PosedCooker)

public:
    engine::Ref<engine::Object> root;  // the pot's body, hidden while a skewer pours its syrup
    FIELDS(root)

    // The phases at speed 1; a grade's speed shortens them all.
    float fangTangTime = 1.2f;
    float cookTime1 = 1.333f, cookTime2 = 1.333f, cookTime3 = 1.333f, cookTime4 = 1.8f;
    float animTimeScale = 1;
    bool isPouring = false;

    kit::Recipe Describe() const override;
    void RestoreMake() override;
    // A skewer pours this pot's syrup: its body hides and nothing burns meanwhile.
    void BeginPour();

protected:
    void OnCreate() override;
    void OnStart() override;
    kit::CookPoses NamePoses() const override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
    void OnTapDone() override;
};

class DoneTangHuLu : public kit::HeldPlate, public TangHuLuInterface {
    COMPONENT(DoneTangHuLu, kit::HeldPlate)

public:
    engine::Ref<engine::Object> doneSmoke;
    engine::Ref<engine::Object> mainAnim;     // the skewer, settling and being coated
    engine::Ref<engine::Object> daoTangAnim;  // the little pot that pours over it
    std::shared_ptr<const engine::Template> instantEffect;
    engine::Ref<engine::Object> shanZha, shuiGuo, tangYi;  // the haws, the fruit and the glaze
    FIELDS(doneSmoke, mainAnim, daoTangAnim, instantEffect, shanZha, shuiGuo, tangYi)

    TangHuLuConfig curConfig;
    DoneTangHuLuStep curStep = DoneTangHuLuStep::Wait_Shan_Zha;
    std::string shanZhaStandby, shanZhaDaoTang, shuiGuoStandby, shuiGuoDaoTang;
    bool isInContainer = false;
    engine::Ref<MakeTangHuLuItem> curMakeItem;

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    void OnTap() override;
    void OnDoubleTap() override;
    TangHuLuConfig GetConfig() const override { return curConfig; }
    bool HasFood() const override { return curStep != DoneTangHuLuStep::Wait_Shan_Zha; }
    bool IsWhole() const override { return curStep == DoneTangHuLuStep::Done; }

    bool AddShanZha();
    bool AddShuiGuo();
    bool AddTang(MakeTangHuLuItem* pot);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const std::string& CoatAnim() const;
    void AddTangInstant();
    void PlayAddTangAnim(MakeTangHuLuItem* pot);
    void AddTangFinished();

    std::unique_ptr<actions::CCNode> animNode;
    engine::Ref<engine::Object> effect;
};

// The basket of finished skewers, three deep.
class ContainerDoneTangHuLu : public kit::Shelf {
    COMPONENT(ContainerDoneTangHuLu, kit::Shelf)
    KIT_SHELF_SLOTS(doneTangHuLuRoots)

protected:
    void OnStart() override;
};

// Its picture in the bubble, from the twelve in `sprites`: by the haws grade,
// without fruit or with fruit of each grade.
class SimpleSpriteList : public engine::Component {
    COMPONENT(SimpleSpriteList, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    FIELDS(sprites)
};

class NeedTangHuLu : public kit::PricedMarkedNeed<DoneTangHuLu> {
    COMPONENT(NeedTangHuLu, kit::PricedMarkedNeed<DoneTangHuLu>)

public:
    engine::Ref<engine::Image> targetImage;
    FIELDS(targetImage)

    kit::OrderPlan Describe() const override;

protected:
    // The fruit shows in the skewer's own picture, which `ShowOptions` picks.
    std::vector<kit::MarkedOption> Marks() const override;
    void ShowOptions() override;
};

KIT_TAP_SOURCE(SrcTangHuLuTang);
KIT_TAP_SOURCE(SrcTangHuLuShanZha);
KIT_TAP_SOURCE(SrcTangHuLuShuiGuo);

}  // namespace tanghua
