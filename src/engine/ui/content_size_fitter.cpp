/*
 * Replaces the size on each constrained axis with what the layout sources ask for, leaving the
 * other axis as it is.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/object.h"

namespace engine {

void ContentSizeFitter::ApplyLayout(bool force) {
    RectTransform* own = rect();
    if (!own) return;
    glm::vec2 size = own->size();
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        LayoutSizes sizes = LayoutSizesOf(object(), axis);
        size[axis] = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    }
    // The initial last_ of (-1, -1) matches no ordinary size, so the first pass gets through
    // unforced.
    if (!force && size == last_) return;
    last_ = size;
    if (size != own->size()) own->SetSize(size);
}

DEFINE_COMPONENT(ContentSizeFitter);

}  // namespace engine
