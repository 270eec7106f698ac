#pragma once
// Endless vertical backgrounds made of two tiles: one moves down, and when it
// has passed a whole tile height below the view it goes back on top; the other
// always lies one tile height beside it.
#include "engine/scene/object.h"

namespace effects {

// Moves `first` down by `step` and places `second` a tile height away from it.
void ScrollTiles(engine::Object* first, engine::Object* second, float step, float tileHeight);

class ScrollBg : public engine::Component {
    COMPONENT(ScrollBg, engine::Component)
public:
    engine::Ref<engine::Object> sprite1, sprite2;
    float speed = 100;  // units a second, downwards
    FIELDS(sprite1, sprite2, speed)

    float defaultSpeed = 100;
    void Increasespeed(int multiplier) { speed *= float(multiplier); }
    void Resetspeed() { speed = defaultSpeed; }

protected:
    virtual float TileHeight() const { return 1136; }
    void OnStart() override { defaultSpeed = speed; }
    void Update() override;
};

// Tiles of any height.
class ScrollBgFreeSize : public ScrollBg {
    COMPONENT(ScrollBgFreeSize, ScrollBg)
public:
    float spriteHeight = 1136;
    FIELDS(spriteHeight)

protected:
    float TileHeight() const override { return spriteHeight; }
};

// Speeds up after `delayTime` by `acceleration` until it reaches `SpeedLimit`.
class ScrollBgWithAcceleration : public engine::Component {
    COMPONENT(ScrollBgWithAcceleration, engine::Component)
public:
    engine::Ref<engine::Object> sprite1, sprite2;
    float speed = 100;
    float acceleration = 10;
    float SpeedLimit = 0;
    float delayTime = 0;
    bool isCanaAccelerate = false;
    FIELDS(sprite1, sprite2, speed, acceleration, SpeedLimit, delayTime, isCanaAccelerate)

protected:
    void OnStart() override;
    void Update() override;
};

}  // namespace effects
