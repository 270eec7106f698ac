#pragma once
// Two more bounces of the kitchens: a station root that grows or shrinks to
// a scale the store asks for, and a plate that pops in when it first shows.

#include "gameplay/kit/effects.h"

namespace kit {

class ScaleToAnim : public ScaleBounce {
    COMPONENT(ScaleToAnim, ScaleBounce)

public:
    // Both axes to `scale` over `duration` seconds, from wherever they are.
    void Play(float duration, float scale);
};

// Grows from `scaleFrom` past its size to `scaleTo`, dips to `scaleBack` and
// settles at 1, when its object is first active.
class PanChunXianAnim : public ScaleBounce {
    COMPONENT(PanChunXianAnim, ScaleBounce)

public:
    float scaleFrom = 0.6f;
    float scaleTo = 1.05f;
    float scaleBack = 0.95f;
    float scaleTimeTo = 0.1f;
    float scaleTimeBack = 0.1f;
    float scaleTimeRestore = 0.1f;
    FIELDS(scaleFrom, scaleTo, scaleBack, scaleTimeTo, scaleTimeBack, scaleTimeRestore)

    void Play();

protected:
    void OnStart() override { Play(); }
};

}  // namespace kit
