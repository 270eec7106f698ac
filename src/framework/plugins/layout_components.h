#pragma once
// Small components that adapt UI elements to the screen's shape, set drawing
// order, end an object's life after a time, or keep a reference for a scene.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace framework::plugins {

// Widens its rectangle on screens narrower than the canvas's reference shape.
class UIBackgroundScaler : public engine::Component {
    COMPONENT(UIBackgroundScaler, engine::Component)

protected:
    void OnStart() override;

private:
    float _aspect = 1;
};

// Scales its object up on screens narrower than the canvas's reference shape.
class UIZoomScaler : public engine::Component {
    COMPONENT(UIZoomScaler, engine::Component)

protected:
    void OnStart() override;

private:
    float _aspect = 1;
};

// Sets (or adds to) the drawing order of every renderer below it, and of the
// canvases too when asked. The engine draws by order alone, so the layer name
// is kept only for the templates that name it.
class SetSortingLayer : public engine::Component {
    COMPONENT(SetSortingLayer, engine::Component)

public:
    std::string sortingLayerName = "Default";
    int orderInLayer = 0;
    bool setCanvas = false;
    bool addOrderTo = false;
    FIELDS(sortingLayerName, orderInLayer, setCanvas, addOrderTo)

    void ResetOrder(int newOrder);

protected:
    void OnStart() override { SetOrder(); }

private:
    void SetOrder();
};

// Destroys its object once it has lived `lifeTime` seconds of game time.
class FXLifeTime : public engine::Component {
    COMPONENT(FXLifeTime, engine::Component)

public:
    bool autoDestory = true;
    float lifeTime = 10;
    FIELDS(autoDestory, lifeTime)

    // Seconds of game time left, never below 0.
    float getLeftTime() const;

protected:
    void OnStart() override;
    void Update() override;

private:
    double startTime = 0;
};

// Deactivates its object `timeLength` seconds of game time after each enabling.
class AutoDeactive : public engine::Component {
    COMPONENT(AutoDeactive, engine::Component)

public:
    float timeLength = 10;
    FIELDS(timeLength)

    engine::Routine WaitDeactive();

protected:
    void OnEnable() override;

private:
    engine::RoutineHandle wait_;
};

// Keeps one object reference for the scene.
class GameObjectHolder : public engine::Component {
    COMPONENT(GameObjectHolder, engine::Component)

public:
    engine::Ref<engine::Object> target;
    FIELDS(target)
};

}  // namespace framework::plugins
