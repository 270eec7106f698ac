#pragma once
// The festival stir-fry in three kinds, each from its own source. The first
// free wok fries what was tapped; done, it burns after six seconds unless a
// tap moves it onto the first free plate. A plate with food is served by a
// tap and thrown away by a double tap; a fresh plate takes its place.

#include "stores/ChunJie/stations/chun_jie_config.h"

#include "gameplay/kit/cooker.h"
#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/src_base.h"

namespace chunjie {

class DoneChunJieChaoCai;

class MakeChunJieChaoCai : public kit::StationWithPlates<DoneChunJieChaoCai> {
    COMPONENT(MakeChunJieChaoCai, kit::StationWithPlates<DoneChunJieChaoCai>)

public:
    engine::Ref<engine::Object> srcChaoCai1, srcChaoCai2, srcChaoCai3;
    FIELDS(srcChaoCai1, srcChaoCai2, srcChaoCai3)

    kit::StationPlan Describe() const override;
    // A wok's done food onto the first plate that takes it.
    bool OnRequestOutChaoCai(int kind);
    // A source of kind 1, 2 or 3 was tapped.
    bool OnTapSrcSheng(int kind);
    bool CheckIsHaveEmptyPos() const;

protected:
    void OnStart() override;
};

class MakeChunJieChaoCaiItem : public kit::Cooker {
    COMPONENT(MakeChunJieChaoCaiItem, kit::Cooker)

public:
    // The wok with food of each kind, posed by its step.
    engine::Ref<engine::Object> chaoCaiAnim1, chaoCaiAnim2, chaoCaiAnim3;
    FIELDS(chaoCaiAnim1, chaoCaiAnim2, chaoCaiAnim3)

    std::string standbyAnimName = "standby", jianAnimName, shuAnimName, huAnimName = "hu";

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    void OnStart() override;
    engine::Routine Making() override { return Fry(false); }
    engine::Routine DoMakeInstant() override { return Fry(true); }
    void OnKaoHu() override;
    void OnRevived() override;
    void OnTapDone() override;

private:
    engine::Routine Fry(bool instant);
    engine::Ref<engine::Object> inUse_;  // the skeleton of the kind shown now
};

class DoneChunJieChaoCai : public kit::HeldPlate, public ChunJieChaoCaiInterFace {
    COMPONENT(DoneChunJieChaoCai, kit::HeldPlate)

public:
    engine::Ref<engine::Object> chaoCaiRoot, pan, chaoCai1, chaoCai2, chaoCai3, smoke;
    FIELDS(chaoCaiRoot, pan, chaoCai1, chaoCai2, chaoCai3, smoke)

    std::string GetSendFoodNotifyID() const override;
    void Reset() override;
    ChunJieChaoCaiConfig GetConfig() const override { return config; }
    bool HasFood() const override;
    bool AddChaoCai(int kind);

protected:
    std::string_view RefillEvent() const override;

private:
    ChunJieChaoCaiConfig config;
};

class NeedChunJieChaoCai : public kit::OptionsNeed<DoneChunJieChaoCai> {
    COMPONENT(NeedChunJieChaoCai, kit::OptionsNeed<DoneChunJieChaoCai>)

public:
    engine::Ref<engine::Object> chaoCai1, chaoCai2, chaoCai3;
    FIELDS(chaoCai1, chaoCai2, chaoCai3)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;

protected:
    void ShowOptions() override;
};

// The sources' names keep the spelling the fair's scenes give them.
KIT_TAP_SOURCE(SrcChuanJieChaoCai1);
KIT_TAP_SOURCE(SrcChuanJieChaoCai2);
KIT_TAP_SOURCE(SrcChuanJieChaoCai3);

}  // namespace chunjie
