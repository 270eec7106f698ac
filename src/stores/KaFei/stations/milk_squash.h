#pragma once
// The milk in an iced coffee settles with a squash from its foot each time
// it appears: the picture grows and shrinks upwards from its bottom edge,
// then stands where it stood.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <glm/vec3.hpp>

#include <memory>

namespace actions {
class CCNode;
}

namespace kafei {

class KaFei12T2NaiGaiAnim : public engine::Component {
    COMPONENT(KaFei12T2NaiGaiAnim, engine::Component)

public:
    engine::Ref<engine::Object> rect;
    float delayTime = 0.1f;
    float scale1 = 1.08f, scale2 = 0.92f, scale3 = 1.05f, scale4 = 0.96f;
    float scaleTime = 0.1f;
    FIELDS(rect, delayTime, scale1, scale2, scale3, scale4, scaleTime)

    KaFei12T2NaiGaiAnim();
    ~KaFei12T2NaiGaiAnim() override;

    void Play();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<actions::CCNode> actionNode;
    glm::vec3 restPos_{0};
    bool squashing_ = false;
};

}  // namespace kafei
