#pragma once
// Fruit bowls: shaved ice and two pieces of fruit, in any order. Raw fruit
// tapped goes onto the chopping board, which cuts one at a time and fills
// that fruit's box with three servings; the ice pot makes a batch on a tap,
// and a tap on the done batch fills the ice box with three. A tap on a box
// puts its fruit or ice into the bowl. A bowl is served only with its ice,
// and thrown away only with fruit in it; a tap on a bowl without ice shows
// where the ice comes from.

#include "stores/ShuiGuo/stations/fruit_plate.h"
#include "stores/ShuiGuo/stations/tapped_pot.h"

#include "gameplay/kit/chopping_board.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/src_base.h"

#include "engine/render/sprite.h"
#include "engine/scene/template.h"

namespace shuiguo {

class ShuiGuoLaoCaiBan;
class SrcShuiGuoLaoP1;

class ShuiGuoLaoP1Guo : public TappedPot {
    COMPONENT(ShuiGuoLaoP1Guo, TappedPot)

public:
    kit::Recipe Describe() const override;

protected:
    kit::CookPoses NamePoses() const override;
};

class MakeShuiGuoLao : public gamecore::GameEventBehaviour {
    COMPONENT(MakeShuiGuoLao, gamecore::GameEventBehaviour)

public:
    engine::Ref<framework::ExternalPrefab> doneItemRoot;
    engine::Ref<engine::Object> srcShengT1, srcShengT2, srcShengT3, srcShengT4, srcT1, srcT2;
    engine::Ref<ShuiGuoLaoP1Guo> p1Guo;
    engine::Ref<engine::Object> p1GuoTap;  // the pot's tap area, which a tutorial points at
    engine::Ref<SrcShuiGuoLaoP1> srcP1;
    engine::Ref<ShuiGuoLaoCaiBan> caiBan;
    FIELDS(doneItemRoot, srcShengT1, srcShengT2, srcShengT3, srcShengT4, srcT1, srcT2, p1Guo, p1GuoTap, srcP1,
           caiBan)

    bool OnTapSrc(int fruit);
    bool OnTapSrcP1();
    // Points at what makes the ice: the ice box while it holds some, else the pot.
    void HintP1();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    class DoneShuiGuoLao* Bowl() const;
    // The rush and a regular customer's order, told to the level for its lessons.
    void OnNotifyRushTimeStarted();
    void OnNotifyCustomerDianCan();
};

class DoneShuiGuoLao : public FruitPlate, public ShuiGuoLaoInterFace {
    COMPONENT(DoneShuiGuoLao, FruitPlate)

public:
    engine::Ref<engine::Object> p1;
    FIELDS(p1)

    static constexpr float kRowWithoutIce = -16;  // the fruit sits lower in a bowl without ice

    int lastAdded = 0;  // the fruit that came in last

    std::string GetSendFoodNotifyID() const override;
    ShuiGuoLaoConfig GetConfig() const override { return {{Types()}}; }
    bool IsWhole() const override { return kit::Shown(p1); }
    bool HasFood() const override { return HasFruit() || kit::Shown(p1); }
    bool CanThrow() const override { return HasFruit(); }
    bool AddShuiGuo(int fruit);
    bool AddP1();
    void OnTap() override { ExcuteOnTap(true); }
    void ExcuteOnTap(bool needHintP1);
    void Reset() override;

protected:
    std::string_view RefillEvent() const override;
    engine::Routine AutoSendProcess() override;

private:
    void PlaceRow();
};

class NeedShuiGuoLao : public kit::OptionsNeed<DoneShuiGuoLao> {
    COMPONENT(NeedShuiGuoLao, kit::OptionsNeed<DoneShuiGuoLao>)

public:
    std::vector<engine::Ref<FruitPicture>> posList;
    FIELDS(posList)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override { ShowFruits(posList, config.types); }
};

// The chopping board: one fruit at a time, into its box. Raw fruit's tap
// sets it cutting; a stop cuts only the looped chop, a single chop rings out.
class ShuiGuoLaoCaiBan : public kit::ChoppingBoard {
    COMPONENT(ShuiGuoLaoCaiBan, kit::ChoppingBoard)

public:
    engine::Ref<engine::Object> caiBanStandby;
    engine::Ref<engine::Object> caiBanQie;
    FIELDS(caiBanStandby, caiBanQie)

    std::string cookingName;

    ShuiGuoLaoCaiBan() : ChoppingBoard(kit::ChopSound(kit::ChopSound::Cuts::OnlyTheLoop)) {}

    bool OnTapSrc(int fruit);

    // The clip of a cut: the fruit's colour, the board's and the fruit's grades.
    static std::string CutClip(int fruit, int boardGrade, int fruitGrade);

protected:
    void OnStart() override;
    kit::CutPlan Plan() const override;
    void ShowCutting(const kit::CutPlan& plan) override;
    void ShowStandby() override;
    void OnCut() override;
    void OnFree() override;

private:
    int fruit_ = 0;  // the fruit under the knife
};

// Raw fruit, cut on the board; fruits 3 and 4 open with the store's flags.
KIT_TAP_SOURCE(SrcShuiGuoLaoShengT1);
KIT_TAP_SOURCE(SrcShuiGuoLaoShengT2);
KIT_TAP_SOURCE(SrcShuiGuoLaoShengT3);
KIT_TAP_SOURCE(SrcShuiGuoLaoShengT4);

// Servings in a box, drawn as one picture by how many are left.
class ServingBox : public kit::SrcBase {
    COMPONENT(ServingBox, kit::SrcBase)

public:
    engine::Ref<engine::Object> target;
    std::vector<std::shared_ptr<const engine::Sprite>> spritesList;
    engine::Ref<kit::FoodAddAnim> addAnim;
    FIELDS(target, spritesList, addAnim)

    int curCanUseCount = 0;

    void UpdateCanUseCount(int count);
    void Reset() { UpdateCanUseCount(0); }
    void OnTap() override;

protected:
    void OnStart() override;
    void Fill();
    // The picture of `count` servings, from the end of its three.
    virtual size_t PictureOf(int count) const { return size_t(3 - count); }
    // Fired with a serving; true when the bowl took it.
    virtual bool Offer() = 0;
};

// A box of cut fruit of one kind.
class SrcShuiGuoLao : public ServingBox {
    COMPONENT(SrcShuiGuoLao, ServingBox)

public:
    int type = 1;
    engine::Ref<engine::Object> cover;  // over a box whose fruit the level has not opened
    FIELDS(type, cover)

    bool CheckIsUnlock() const override;
    int GetCurGrade() const;

protected:
    void OnStart() override;
    size_t PictureOf(int count) const override { return size_t(3 * GetCurGrade() - count); }
    bool Offer() override;
};

// The box of shaved ice.
class SrcShuiGuoLaoP1 : public ServingBox {
    COMPONENT(SrcShuiGuoLaoP1, ServingBox)

public:
    engine::Ref<kit::ScaleHintAnim> scaleHintAnim;
    FIELDS(scaleHintAnim)

protected:
    void OnStart() override;
    bool Offer() override;
};

}  // namespace shuiguo
