#pragma once
// Stir-fry on rice, made in two stages. A tap on a raw ingredient (tofu,
// fish, celery or pork ribs) puts it into the first idle wok; a tap on the
// done wok tips the batch onto that ingredient's tray as three portions.
// The dish is built on the one plate: rice from the rice pot and one portion
// from each ordered tray, in any order; tofu and celery never share a plate.
// A tap serves the plate once it has rice; a plate without rice makes the
// rice pot pulse. Food left in a wok burns.

#include "stores/ChaoCai/stations/chao_cai_config.h"

#include "gameplay/kit/effects.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tray_stock.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/enum_names.h"
#include "engine/ui/image.h"

#include <optional>

namespace chaocai {

// What a wok cooks; the numbers are the kinds its raw sources start.
NAMED_ENUM(ChaoCaiType, int, None = 0, Dou_Fu = 1, Yu = 2, Qing_Cai = 3, Pai_Gu = 4)

class DoneChaoCai;

class MakeChaoCai : public kit::StationWithPlates<DoneChaoCai> {
    COMPONENT(MakeChaoCai, kit::StationWithPlates<DoneChaoCai>)

public:
    // The sources, which the lessons point at.
    engine::Ref<engine::Object> srcDouFuSheng, srcYuSheng, srcQingCaiSheng, srcPaiGuSheng, srcMiFan, srcDouFu,
        srcYu, srcQingCai, srcPaiGu;
    FIELDS(srcDouFuSheng, srcYuSheng, srcQingCaiSheng, srcPaiGuSheng, srcMiFan, srcDouFu, srcYu, srcQingCai,
           srcPaiGu)

    kit::StationPlan Describe() const override;
    bool OnTapSrcSheng(ChaoCaiType type);

protected:
    void OnStart() override;
};

// One wok: the ingredient's picture in the clips of its item's grade.
class MakeChaoCaiItem : public kit::PosedCooker {
    COMPONENT(MakeChaoCaiItem, kit::PosedCooker)

public:
    kit::Recipe Describe() const override;
    ChaoCaiType chaoCaiType() const { return ChaoCaiType(kind); }

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;

private:
    // The level hears of cooked tofu and fish.
    void OnMakeDone();
};

class DoneChaoCai : public kit::PartsPlate, public ChaoCaiInterFace {
    COMPONENT(DoneChaoCai, kit::PartsPlate)

public:
    engine::Ref<engine::Object> miFan, douFu, yu, qingCai, paiGu;
    FIELDS(miFan, douFu, yu, qingCai, paiGu)

    std::string GetSendFoodNotifyID() const override;
    ChaoCaiConfig GetConfig() const override;
    // Rice and the trays' portions go on by the plate's rules; false when refused.
    bool AddMiFan() { return Add("miFan"); }
    bool AddDouFu() { return Add("douFu"); }
    bool AddYu() { return Add("yu"); }
    bool AddQingCai() { return Add("qingCai"); }
    bool AddPaiGu() { return Add("paiGu"); }
    // Without rice nothing is served: the rice pot pulses instead.
    void OnTap() override;

protected:
    kit::PartsPlan Plan() const override;
    void OnAdded(std::string_view part, int count) override;
};

class NeedChaoCai : public kit::MarkedOptionsNeed<DoneChaoCai> {
    COMPONENT(NeedChaoCai, kit::MarkedOptionsNeed<DoneChaoCai>)

public:
    engine::Ref<engine::Object> douFu, yu, qingCai, paiGu;
    FIELDS(douFu, yu, qingCai, paiGu)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_ChaoCai"; }

protected:
    float DishPrice() const override;
    std::vector<kit::MarkedOption> Marks() const override;
};

// A raw ingredient: a tap sends it to the first idle wok. Each ingredient's
// source is a class of its own below, as the kitchen names it.
class SrcChaoCaiSheng : public kit::SrcBase {
    COMPONENT(SrcChaoCaiSheng, kit::SrcBase)

public:
    ChaoCaiType chaoCaiType = ChaoCaiType::None;
    std::string flag;  // the level's flag that shows it; empty: always shown

    bool CheckIsUnlock() const override { return flag.empty() || kit::IsFlagOn(flag); }
    void OnTap() override;
};

// An ingredient's tray: a wok's batch fills it to three portions, and each
// tap offers one to the plate. One picture shows how many are left, in the
// look of the ingredient's grade: full, two and one, three per grade. Each
// ingredient's tray is a class of its own below, as the kitchen names it.
class SrcChaoCaiTray : public kit::TrayStock {
    COMPONENT(SrcChaoCaiTray, kit::TrayStock)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> itemSprites;
    std::vector<glm::vec3> itemPosList;  // where each picture stands; empty: where the template puts it
    engine::Ref<engine::Image> itemImg;
    engine::Ref<kit::FoodAddAnim> fillAnim;
    FIELDS(itemSprites, itemPosList, itemImg, fillAnim)

    ChaoCaiType chaoCaiType = ChaoCaiType::None;
    std::string flag;  // the level's flag that shows it; empty: always shown

    bool CheckIsUnlock() const override { return flag.empty() || kit::IsFlagOn(flag); }
    kit::TrayPlan Describe() const override;
    // Shows picture `index` of the list (the first when out of range) at its place, or hides the tray's
    // image.
    void UpdateItemImg(int index, bool shown);

protected:
    void OnFilled(engine::Object& slot) override;
    void OnCountChanged() override;
};

// One ingredient's raw source or tray: its kind, and the level's flag that shows it.
#define CHAO_CAI_SOURCE(Class, Base, type, shownFlag) \
    class Class : public Base {                       \
        COMPONENT(Class, Base)                        \
                                                      \
    public:                                           \
        Class() {                                     \
            chaoCaiType = ChaoCaiType::type;          \
            flag = shownFlag;                         \
        }                                             \
    }

CHAO_CAI_SOURCE(SrcChaoCaiDouFuSheng, SrcChaoCaiSheng, Dou_Fu, "");
CHAO_CAI_SOURCE(SrcChaoCaiYuSheng, SrcChaoCaiSheng, Yu, "");
CHAO_CAI_SOURCE(SrcChaoCaiQingCaiSheng, SrcChaoCaiSheng, Qing_Cai, "qingCaiIsOpen");
CHAO_CAI_SOURCE(SrcChaoCaiPaiGuSheng, SrcChaoCaiSheng, Pai_Gu, "paiGuIsOpen");
CHAO_CAI_SOURCE(SrcChaoCaiDouFu, SrcChaoCaiTray, Dou_Fu, "");
CHAO_CAI_SOURCE(SrcChaoCaiYu, SrcChaoCaiTray, Yu, "");
CHAO_CAI_SOURCE(SrcChaoCaiQing, SrcChaoCaiTray, Qing_Cai, "qingCaiIsOpen");
CHAO_CAI_SOURCE(SrcChaoCaiPaiGu, SrcChaoCaiTray, Pai_Gu, "paiGuIsOpen");

#undef CHAO_CAI_SOURCE

// The rice pot: a tap puts rice on the plate and shows the pressed picture
// until the finger lifts; a plate tapped without rice makes it pulse.
class SrcChaoCaiFan : public kit::SrcBase, public engine::PointerUpHandler {
    COMPONENT(SrcChaoCaiFan, kit::SrcBase)

public:
    std::shared_ptr<const engine::Sprite> oriSprite, tapSprite;
    engine::Ref<engine::Image> targetImg;
    FIELDS(oriSprite, tapSprite, targetImg)

    void OnTap() override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

protected:
    // A release the pot never hears (a lesson's overlay took the press and
    // closed on it) still lifts the paddle.
    void Update() override;

private:
    std::optional<int> pressedBy_;  // the finger whose press shows the pressed picture
};

}  // namespace chaocai
