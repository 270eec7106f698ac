#pragma once
// Dirty buns: a tap on the cream-bun or chocolate-bun source puts that bun
// into the first idle cooker; a tap on a done cooker moves the bun onto the
// first free place of the rack, and a tap on a bun there puts it on the
// station's one plate. Cookies and doughnuts go straight onto the plate.
// Each part goes on once, in any order; a plate with a bun is served by a tap
// to a customer who ordered exactly its parts, and a plate with anything on
// it is thrown away by a double tap. A bun left in its cooker burns.

#include "stores/DanZai/stations/dan_zai_config.h"

#include "gameplay/kit/options_need.h"
#include "gameplay/kit/parts_plate.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/station.h"

namespace danzai {

// The two buns, as the station's sources name them: kind 1 and kind 2.
inline constexpr int kCreamBun = 1;
inline constexpr int kChocolateBun = 2;

class DoneZzb;

class MakeZzb : public kit::Station {
    COMPONENT(MakeZzb, kit::Station)

public:
    std::vector<engine::Ref<engine::Object>> makeItemsRoot;  // the cookers' places
    engine::Ref<engine::Object> srcQiaoKeLiBao, srcNaiYouBao;
    std::vector<engine::Ref<engine::Object>> srcShuZzbsRoot;  // the rack's places
    std::shared_ptr<const engine::Template> shuZzbPrefab;
    engine::Ref<engine::Object> srcQuQi, srcTianTianQuan;
    engine::Ref<framework::ExternalPrefab> doneRoot;  // makes the plate
    FIELDS(makeItemsRoot, srcQiaoKeLiBao, srcNaiYouBao, srcShuZzbsRoot, shuZzbPrefab, srcQuQi,
           srcTianTianQuan, doneRoot)

    kit::StationPlan Describe() const override;
    // A bun source's tap: that bun into the first idle cooker.
    bool OnTapSrcQiaoKeLiBao();
    bool OnTapSrcNaiYouBao();
    bool RequestMake(int bun);
    // A cooked bun onto the first free rack place; false when the rack is full.
    bool RequestFillSrcShuZzb(int bun);
    // A done cooker's bun onto the rack, by its kind.
    bool OnFillShuQiaoKeLiBao();
    bool OnFillShuNaiYouBao();
    // A tapped rack bun or a topping source onto the plate; false when it does not take it.
    bool OnTapSrcShuQiaoKeLiBao();
    bool OnTapSrcShuNaiYouBao();
    bool OnNotifyTapQuQi();
    bool OnNotifyTapTianTianQuan();
    // The plate waiting in the holder, or null.
    DoneZzb* Plate() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    const std::vector<engine::Ref<engine::Object>>& Slots() const override { return makeItemsRoot; }
    void OnNpcAllFoodReceived() override;

private:
    kit::PlateHolders plateHolder_;  // the one holder, as the kit's plate routes take it
};

// One cooker: it steams a cream bun or a chocolate bun, posed by the bun's
// kind and grade.
class MakeZzbItem : public kit::PosedCooker {
    COMPONENT(MakeZzbItem, kit::PosedCooker)

public:
    std::string standbyAnimName = "standby";

    kit::Recipe Describe() const override;
    bool isKaoQiaoKeLiBao() const { return kind == kChocolateBun; }
    void RestoreMake() override;

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override;
    // The bun's kind picks the level's hook, so the recipe is read at each start.
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override;
};

// A cooked bun on the rack: a tap puts it on the plate, a double tap throws it away.
class SrcShuZzb : public gamecore::GameEventBehaviour {
    COMPONENT(SrcShuZzb, gamecore::GameEventBehaviour)

public:
    engine::Ref<kit::TapItem> tapArea;
    engine::Ref<engine::Object> qiaoKeLiBao, qiaoKeLi, naiYouBao, naiYou;
    FIELDS(tapArea, qiaoKeLiBao, qiaoKeLi, naiYouBao, naiYou)

    bool isQiaoKeLiBao = false;

    void InitUI(bool chocolate);

protected:
    void OnStart() override;

private:
    void OnTap();
    void OnDoubleTap();
};

class DoneZzb : public kit::PartsPlate, public ZZBInterFace {
    COMPONENT(DoneZzb, kit::PartsPlate)

public:
    engine::Ref<engine::Object> qiaoKeLiBao, naiYouBao, quQi, tiantianQuan;
    FIELDS(qiaoKeLiBao, naiYouBao, quQi, tiantianQuan)

    std::string GetSendFoodNotifyID() const override;
    ZZBConfig GetConfig() const override;

    bool AddQiaoKeLiBao() { return Add("qiaoKeLiBao"); }
    bool AddNaiYouBao() { return Add("naiYouBao"); }
    bool AddQuQi() { return Add("quQi"); }
    bool AddTianTianQuan() { return Add("tiantianQuan"); }

protected:
    // Each part goes on once, in any order; anything on it can be thrown
    // away, and only a plate with a bun is served.
    kit::PartsPlan Plan() const override;
};

class NeedZzb : public kit::MarkedOptionsNeed<DoneZzb> {
    COMPONENT(NeedZzb, kit::MarkedOptionsNeed<DoneZzb>)

public:
    engine::Ref<engine::Object> qiaoKeLiBao, naiYouBao, quQi, tiantianQuan;
    FIELDS(qiaoKeLiBao, naiYouBao, quQi, tiantianQuan)

    std::string GetSendFoodNotifyID() const override;
    std::string Counter() const override { return "Make_Many_ZangZangBao"; }

protected:
    // The sum of its parts; a dirty bun has no price of its own.
    std::vector<kit::MarkedOption> Marks() const override;
};

KIT_TAP_SOURCE(SrcNaiYouBao);
KIT_TAP_SOURCE(SrcQiaoKeLiBao);
KIT_TAP_SOURCE(SrcQuQi);
KIT_TAP_SOURCE(SrcTianTianQuan);

}  // namespace danzai
