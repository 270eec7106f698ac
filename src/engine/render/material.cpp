/*
 * Lets the batcher settle what it holds for a material before it goes.
 */
#include "engine/render/material.h"

#include "engine/render/batcher.h"

namespace engine {

Material::~Material() { Batcher::Forget(*this); }

}  // namespace engine
