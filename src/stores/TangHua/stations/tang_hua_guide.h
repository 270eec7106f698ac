#pragma once
// What helps the player learn the strokes: the drawing guide over the slab (a
// shape's outline and a hand that traces it) and the help pop-up that lists,
// for every shape the level allows, the finished painting beside its stroke.

#include "stores/TangHua/stations/tang_hua_config.h"
#include "stores/TangHua/stations/tang_hua_image.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/render/sprite.h"
#include "engine/scene/signal.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

namespace tanghua {

using Picture = std::shared_ptr<const engine::Sprite>;

class TangHuaGuide : public gamecore::GameEventBehaviour {
    COMPONENT(TangHuaGuide, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Image> patternDraw;
    Picture O, U, Z, M, W, S;
    engine::Ref<engine::Object> handSkeletonAnim;  // the hand, tapping and resting
    engine::Ref<engine::Object> handMoveAnim;      // carries the hand along an outline, a clip a shape
    FIELDS(patternDraw, O, U, Z, M, W, S, handSkeletonAnim, handMoveAnim)

    void StartGuide(TangHuaShape shape);
    void StopGuide();
};

class TangHuaHelpItem : public engine::Component {
    COMPONENT(TangHuaHelpItem, engine::Component)

public:
    engine::Ref<TangHuaImage> tangHua;
    engine::Ref<engine::Image> patternDraw;
    Picture O, U, Z, M, W, S;
    FIELDS(tangHua, patternDraw, O, U, Z, M, W, S)

    void InitUI(TangHuaShape shape);
};

class TangHuaHelpPanel : public engine::Component {
    COMPONENT(TangHuaHelpPanel, engine::Component)

public:
    std::shared_ptr<const engine::Template> itemTemplate;
    engine::Ref<engine::Object> itemRoot;  // where the items line up
    engine::Ref<engine::Object> closeBtn;
    FIELDS(itemTemplate, itemRoot, closeBtn)

    void OnCloseBtn();
    void Dispose();

protected:
    void OnStart() override;

private:
    engine::Connection closeClick_;
};

}  // namespace tanghua
