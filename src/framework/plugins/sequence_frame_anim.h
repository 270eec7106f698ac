#pragma once
// Flips a sprite renderer through a list of frames at a fixed interval, a set
// number of passes or endlessly, and can remove its object when done.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

#include <map>
#include <vector>

namespace framework::plugins {

class SequenceFrameAnim : public engine::Component {
    COMPONENT(SequenceFrameAnim, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> spritesList;
    float stepInterval = 0.04f;
    bool autoDestory = true;
    int repeatCount = -1;  // -1: endless
    engine::Ref<engine::SpriteRenderer> target;
    bool isRandomStartFrame = false;
    FIELDS(spritesList, stepInterval, autoDestory, repeatCount, target, isRandomStartFrame)

    // Shows frame `iFrame`; past the end a pass is complete, and the
    // animation wraps or stops.
    void Play(int iFrame);
    int currentFrame() const { return curFrame; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    int curFrame = 0;
    float fDelta = 0;
    int curRepeatCount = 0;
};

// A map from a key to a list of values.
template <class K, class V>
class DictList {
public:
    void Add(const K& key, V value) { dict_[key].push_back(std::move(value)); }
    const std::map<K, std::vector<V>>& dict() const { return dict_; }

private:
    std::map<K, std::vector<V>> dict_;
};

}  // namespace framework::plugins
