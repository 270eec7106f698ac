#pragma once
// Frame animations: a UI image stepping through a list of sprites, and a
// sprite sheet played on a quad mesh by switching between prepared meshes,
// one per frame, shared by every quad of the same look.
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace effects {

class SequenceFrameAnimUI : public engine::Component {
    COMPONENT(SequenceFrameAnimUI, engine::Component)
public:
    std::vector<std::shared_ptr<const engine::Sprite>> spritesList;
    float stepInterval = 0.04f;
    bool autoDestory = true;
    int repeatCount = -1;               // passes before it stops; -1 for ever
    engine::Ref<engine::Image> target;  // the image on this object when empty
    bool isRandomStartFrame = false;
    FIELDS(spritesList, stepInterval, autoDestory, repeatCount, target, isRandomStartFrame)

    int curFrame = 0;
    float fDelta = 0;
    int curRepeatCount = 0;

    void Reset();
    // Shows frame `index`; past the last one a new pass begins, or the animation ends.
    void Play(int index);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
};

// The frames of one sheet on one quad, shared while any object shows them.
struct UvFrames {
    std::vector<engine::Mesh> meshes;  // one per frame, then the end mesh that shows nothing
};

class UVanim : public engine::Component {
    COMPONENT(UVanim, engine::Component)
public:
    int uvAnimationTileX = 4;
    int uvAnimationTileY = 4;
    float framesPerSecond = 10;
    float delayTime = 0;
    float realTime = -1;
    bool loop = true;
    bool isPlay = true;
    FIELDS(uvAnimationTileX, uvAnimationTileY, framesPerSecond, delayTime, realTime, loop, isPlay)

    double startTime = 0;
    // Seconds the animation lasts, its end mesh included.
    float TimeLen() const;
    // The frame meshes in use, shared with other objects of the same look.
    const std::shared_ptr<UvFrames>& frames() const { return frames_; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Prepare();
    engine::Ref<engine::MeshRenderer> renderer_;
    std::shared_ptr<UvFrames> frames_;
    std::string meshType;
};

}  // namespace effects
