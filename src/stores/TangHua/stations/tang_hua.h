#pragma once
// The sugar painting: the player draws one stroke on the slab; a stroke taken
// as a shape the level allows is poured as a sugar picture. A tap on the
// sticks lays a stick on it, the spatula scoops it off and it becomes a plate
// at the station, served by a tap to a customer who ordered that shape, or
// parked in the basket when nobody wants it yet.

#include "stores/TangHua/stations/tang_hua_config.h"
#include "stores/TangHua/stations/tang_hua_guide.h"
#include "stores/TangHua/stations/tang_hua_image.h"

#include "framework/ui/stroke_pad.h"

#include "gameplay/kit/done_base.h"
#include "gameplay/kit/options_need.h"
#include "gameplay/kit/shelf.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/kit/tap_item.h"

#include "actions/node.h"
#include "engine/render/sprite.h"
#include "engine/scene/random.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace gameplay {
class CustomerBase;
}

namespace tanghua {

class DoneTangHua;

class MakeTangHua : public gamecore::GameEventBehaviour {
    COMPONENT(MakeTangHua, gamecore::GameEventBehaviour)

public:
    engine::Ref<TangHuaGuide> tangHuaGuide;
    engine::Ref<framework::ui::StrokePad> drawDetector;
    engine::Ref<engine::Object> srcGun;
    engine::Ref<engine::Object> foodRoot;
    engine::Ref<TangHuaImage> tangHua;
    engine::Ref<engine::Object> gunZi;
    std::shared_ptr<const engine::Template> makeEffect;
    std::shared_ptr<const engine::Template> doneTemplate;
    engine::Ref<engine::Object> doneTransform;
    engine::Ref<kit::TapItem> tapArea;
    engine::Ref<engine::Object> chan;
    engine::Ref<engine::Object> helpBtn;
    FIELDS(tangHuaGuide, drawDetector, srcGun, foodRoot, tangHua, gunZi, makeEffect, doneTemplate,
           doneTransform, tapArea, chan, helpBtn)

    // The spatula's move: 0.5 s, 0.2 s with the instant-cook prop.
    static constexpr float kScoopSeconds = 0.5f, kInstantScoopSeconds = 0.2f;

    engine::Ref<DoneTangHua> doneTangHua;
    TangHuaConfig curMakeConfig;

    // Back to waiting for a stroke.
    bool RestoreMake();
    void OnBeginDraw();
    void OnShapeRecognize(const framework::ui::StrokeMatch& result);
    static TangHuaShape RecognizeShape(std::string_view patternId);
    void PaintTangHua(TangHuaShape shape);
    bool OnTapGun();
    void OnTap();
    void OnDoubleTap();
    // The bus's events; each leaves the event to the others that hear it.
    bool OnNotifyNpcDianCan();
    bool OnCheckGuideTangHua();
    bool OnNPCAllFoodReceived();
    bool OnGameEnd();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PlayChanAnim();
    void OnMakeDone();
    // The slab's painting may be tapped: a fresh tap, not the second of a double.
    void OpenTapArea();
    void ShowMakeEffect();

    std::unique_ptr<actions::CCNode> chanNode;
    engine::Ref<engine::Object> effect;
};

KIT_TAP_SOURCE(SrcTangHuaGunZi);

class DoneTangHua : public kit::DoneBase, public TangHuaInterFace {
    COMPONENT(DoneTangHua, kit::DoneBase)

public:
    engine::Ref<TangHuaImage> tangHua;
    engine::Ref<engine::Object> gunZi;
    FIELDS(tangHua, gunZi)

    TangHuaConfig config;
    bool isInContainer = false;

    void InitUI(const TangHuaConfig& made);
    std::string GetSendFoodNotifyID() const override;
    TangHuaConfig GetConfig() const override { return config; }
    void OnTap() override;
    void OnDoubleTap() override;
};

// The basket beside the slab, three paintings deep.
class ContainerDoneTangHua : public kit::Shelf {
    COMPONENT(ContainerDoneTangHua, kit::Shelf)
    KIT_SHELF_SLOTS(doneTangHuaRoots)

protected:
    void OnStart() override;
};

class NeedTangHua : public kit::OptionsNeed<DoneTangHua> {
    COMPONENT(NeedTangHua, kit::OptionsNeed<DoneTangHua>)

public:
    engine::Ref<TangHuaImage> tangHua;
    engine::Ref<engine::Object> gunZi;
    FIELDS(tangHua, gunZi)

    std::string GetSendFoodNotifyID() const override;
    int GetFoodPrice() const override;
    std::string Counter() const override { return "Make_Many_TangHua"; }

protected:
    void ShowOptions() override;
};

// The stall's spinning wheel: it turns when a customer who wants a painting
// sits down on its side, or when the story visitor orders there.
class TangHuaZhuanPan : public gamecore::GameEventBehaviour {
    COMPONENT(TangHuaZhuanPan, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Object> skeletonAnim;
    bool isLeft = true;
    FIELDS(skeletonAnim, isLeft)

    bool isInAnim = false;

    void OnRequestAnim(float posX);
    bool OnCustomerEntryMoveFinished(gameplay::CustomerBase* customer);
    bool OnNPCDianCan(gameplay::CustomerBase* visitor);

protected:
    void OnStart() override;

private:
    engine::Routine RunAnim();

    engine::Random random_;
};

}  // namespace tanghua
