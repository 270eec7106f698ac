#pragma once
// Shaved ice: a tap on the ice source starts the first idle shaver, which
// sets its bowl down and shaves for its time. The ice then melts in nine
// seconds unless it is served or, when nobody wants it, put into the
// freezer, where it keeps. Two toppings go on the first bowl of fresh ice
// that lacks them, on a shaver first and then in the freezer. Melted ice can
// only be thrown away; a revive brings it back.

#include "stores/XueGao/stations/bing_gui.h"
#include "stores/XueGao/stations/xue_gao_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

#include "engine/anim/tweens.h"

namespace xuegao {

class DoneBaoBing;

class MakeBaoBing : public kit::Station {
    COMPONENT(MakeBaoBing, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;
    engine::Ref<engine::Object> srcBaoBing, srcBaoBingP1, srcBaoBingP2;
    engine::Ref<S3BingGui> bingGui;
    FIELDS(makeItemsRoot, srcBaoBing, srcBaoBingP1, srcBaoBingP2, bingGui)

    bool isHaveMaked = false;

    kit::StationPlan Describe() const override;
    void OnSourceTap() override;
    // A shaver could start and none has in this level: the lesson may show.
    bool isCanGuideMake() const;
    // A topping onto the first bowl of fresh ice without it, on a shaver or in the freezer.
    bool AddTopping(bool p2);

protected:
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
};

class MakeBaoBingItem : public kit::Cooker {
    COMPONENT(MakeBaoBingItem, kit::Cooker)

public:
    engine::Ref<engine::Object> skeletonAnim;
    std::shared_ptr<const engine::Template> donePrefab;  // the bowl, made at once on every reset
    FIELDS(skeletonAnim, donePrefab)

    std::string standbyAnim, putAnimName, cookingAnimName, doneAnimName, standbyPreAnim;
    float speedScale = 1;

    kit::Recipe Describe() const override;
    void RestoreMake() override;
    DoneBaoBing* Bowl() const;

protected:
    void OnCreate() override;
    engine::Routine Making() override { return Shave(false); }
    engine::Routine DoMakeInstant() override { return Shave(true); }
    void OnKaoHu() override;
    void OnRevived() override;

private:
    engine::Routine Shave(bool instant);
    std::string WithGrade(std::string_view word) const;
};

class DoneBaoBing : public kit::DoneBase, public BaoBingInterFace {
    COMPONENT(DoneBaoBing, kit::DoneBase)

public:
    engine::Ref<engine::Object> board, panRoot, p1, p2, huaRoot, huaP1, huaP2, smoke;
    std::shared_ptr<const engine::Sprite> huaEmptySprite, huaP1Sprite, huaP2Sprite, huaP1P2Sprite;
    engine::Ref<engine::TweenAlpha> bingAnim, huaAnim;
    FIELDS(board, panRoot, p1, p2, huaRoot, huaP1, huaP2, smoke, huaEmptySprite, huaP1Sprite, huaP2Sprite,
           huaP1P2Sprite, bingAnim, huaAnim)

    BaoBingConfig curConfig;
    bool isInContainer = false;
    bool isHu = false;

    std::string GetSendFoodNotifyID() const override;
    BaoBingConfig GetConfig() const override { return curConfig; }
    void OnTap() override;
    void OnDoubleTap() override;
    bool IsEmpty() const { return !kit::Shown(panRoot); }
    bool AddBaoBing();
    bool AddP1() { return AddTopping(p1, curConfig.haveP1); }
    bool AddP2() { return AddTopping(p2, curConfig.haveP2); }
    void OnKaoHu();
    void RestoreDoneState();
    // The serving part of a tap; it never moves the bowl into the freezer.
    bool TryTapSend();
    void RestoreMakeItem();

protected:
    engine::Routine AutoSendProcess() override;

private:
    bool AddTopping(const engine::Ref<engine::Object>& topping, bool& have);
    void FindMakeItem();
    engine::Ref<MakeBaoBingItem> makeItem;
};

class NeedBaoBing : public kit::MarkedOptionsNeed<DoneBaoBing> {
    COMPONENT(NeedBaoBing, kit::MarkedOptionsNeed<DoneBaoBing>)

public:
    engine::Ref<engine::Object> p1, p2;
    FIELDS(p1, p2)

    std::string GetSendFoodNotifyID() const override;

protected:
    // The ice with P1 has a price of its own in place of the plain ice's.
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcBaoBing);

// The two topping sources; a tap that no bowl takes sounds once more.
class SrcBaoBingP1 : public kit::SrcBase {
    COMPONENT(SrcBaoBingP1, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn("baoBingP1IsOpen"); }
    void OnTap() override;
};

class SrcBaoBingP2 : public kit::SrcBase {
    COMPONENT(SrcBaoBingP2, kit::SrcBase)

public:
    bool CheckIsUnlock() const override { return kit::IsFlagOn("baoBingP2IsOpen"); }
    void OnTap() override;
};

}  // namespace xuegao
