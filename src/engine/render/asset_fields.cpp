// The field operations of the material and picture assets, which most
// drawing components hold (see the declarations in their headers).

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

#include <memory>

namespace engine {

template const FieldOps& OpsFor<std::shared_ptr<const Material>>();
template const FieldOps& OpsFor<std::shared_ptr<const Sprite>>();

}  // namespace engine
