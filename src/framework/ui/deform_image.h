#pragma once
// An image whose four corners are moved by their own offsets, for skewed
// banners and cards. The mesh is flattened to z = 0.

#include "engine/ui/image.h"

namespace framework::ui {

class UIDeformImage : public engine::Image {
    COMPONENT(UIDeformImage, engine::Image)

public:
    glm::vec2 ltTrans{0};
    glm::vec2 rtTrans{0};
    glm::vec2 lbTrans{0};
    glm::vec2 rbTrans{0};
    FIELDS(ltTrans, rtTrans, lbTrans, rbTrans)

    void PopulateMesh(engine::MeshBuilder& mesh) override;

protected:
    size_t MeshKey() const override;
};

}  // namespace framework::ui
