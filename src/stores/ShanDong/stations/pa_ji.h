#pragma once
// Braised chicken, made in two cookers that take turns on one spot: the
// fryer fries it, a tap lifts it out with the strainer, the fryer slides
// away and the braising pot slides in to braise it. A tap on the done pot
// puts chicken on every empty plate; the pot empties and the fryer comes
// back. Both cookers burn what waits in them.

#include "gameplay/kit/held_plate.h"
#include "gameplay/kit/plated_station.h"
#include "gameplay/kit/posed_cooker.h"
#include "gameplay/kit/priced_need.h"
#include "gameplay/kit/src_base.h"

#include "engine/anim/tweens.h"
#include "engine/ui/image.h"

#include <glm/vec3.hpp>

namespace shandong {

class PaJiZhaGuo;
class PaJiLuGuo;

class DonePaJi;

class MakePaJi : public kit::StationWithPlates<DonePaJi> {
    COMPONENT(MakePaJi, kit::StationWithPlates<DonePaJi>)

public:
    engine::Ref<PaJiZhaGuo> zhaGuo;
    engine::Ref<PaJiLuGuo> luGuo;
    engine::Ref<engine::Object> srcPaJi;  // the lesson points at it
    FIELDS(zhaGuo, luGuo, srcPaJi)

    kit::StationPlan Describe() const override;

protected:
    void OnStart() override;
    void OnNpcAllFoodReceived() override;
    void OnGameEnd() override;
};

// The fryer's fade and slide as it leaves the spot, and its scale as it comes back.
class PaJiZhaGuoAnim : public engine::Component {
    COMPONENT(PaJiZhaGuoAnim, engine::Component)

public:
    engine::Ref<engine::TweenAlpha> alphaAnim;
    engine::Ref<engine::TweenPosition> posAnim;
    engine::Ref<engine::TweenScale> scaleAnim;
    FIELDS(alphaAnim, posAnim, scaleAnim)

    // Shown where it stands, whole, with its fade and slide switched off.
    void Reset();
    void Entry();
    void Exit();
};

// The braising pot's fade and slide onto the spot.
class PaJiLuGuoAnim : public engine::Component {
    COMPONENT(PaJiLuGuoAnim, engine::Component)

public:
    engine::Ref<engine::TweenAlpha> alphaAnim;
    engine::Ref<engine::TweenPosition> posAnim;
    FIELDS(alphaAnim, posAnim)

    void Entry();
    void Reset();
    void Exit();
};

// The strainer's picture and place by the pot's and the chicken's grades.
class PaJiLouShao : public engine::Component {
    COMPONENT(PaJiLouShao, engine::Component)

public:
    engine::Ref<engine::Image> target;
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::vector<glm::vec3> positions;
    FIELDS(target, sprites, positions)

protected:
    void OnCreate() override;
};

// The fryer: "lv<g>_cooking_lv<f>", "_done_lv<f>", "_lao_lv<f>" as the
// strainer lifts, "lv<g>_laowan" as it hands over, "lv<g>_hu".
class PaJiZhaGuo : public kit::PosedCooker {
    COMPONENT(PaJiZhaGuo, kit::PosedCooker)

public:
    engine::Ref<engine::Object> tempShao;  // the strainer held up during the hand-over
    engine::Ref<PaJiZhaGuoAnim> exchangeAnim;
    FIELDS(tempShao, exchangeAnim)

    kit::Recipe Describe() const override;
    // A raw chicken from the source; false while the fryer is busy or away.
    bool OnTapSrc();
    bool IsLifting() const { return lifting_; }
    // Empty, and back on its spot, shown and whole, whatever it was doing.
    void RestoreMake() override;
    void Revive() override;

protected:
    kit::CookPoses NamePoses() const override;
    std::string_view OutEvent() const override { return ""; }
    void OnStart() override;
    void OnTapDone() override;

private:
    engine::Routine LaoProcess();
    bool lifting_ = false;
};

// The braising pot: "lv<g>_fang_lv<f>" as the chicken goes in,
// "lv<g>_cooking", "lv<g>_done2_lv<f>", "lv<g>_hu". Hidden while no chicken
// is in it.
class PaJiLuGuo : public kit::PosedCooker {
    COMPONENT(PaJiLuGuo, kit::PosedCooker)

public:
    engine::Ref<PaJiLuGuoAnim> exchangeAnim;
    FIELDS(exchangeAnim)

    kit::Recipe Describe() const override;
    void RestoreMake() override;

protected:
    kit::CookPoses NamePoses() const override;
    void OnStart() override;
    engine::Routine Making() override;
    engine::Routine DoMakeInstant() override { return Making(); }

private:
    engine::Routine DelayDisable();
};

// A plate that holds one chicken.
class DonePaJi : public kit::FoodPlate {
    COMPONENT(DonePaJi, kit::FoodPlate)

public:
    engine::Ref<engine::Object> paJi;
    FIELDS(paJi)

    std::string GetSendFoodNotifyID() const override;
    bool AddPaJi() { return LandFood(); }

protected:
    const engine::Ref<engine::Object>& Food() const override { return paJi; }
};

class NeedPaJi : public kit::PricedNeed {
    COMPONENT(NeedPaJi, kit::PricedNeed)

public:
    kit::OrderPlan Describe() const override;
};

KIT_TAP_SOURCE(SrcPaJi);

}  // namespace shandong
