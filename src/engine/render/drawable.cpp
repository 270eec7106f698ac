/*
 * Gathers the drawables that a layer mask lets through, in drawing order, and helps them grow
 * bounds and send quads to a batcher. Collect walks the scenes afresh at each call, and the
 * pointers it returns own nothing.
 */
#include "engine/render/drawable.h"

#include "engine/render/stable_order.h"
#include "engine/scene/world.h"

#include <glm/common.hpp>

#include <tuple>

namespace engine {

// A default box already holds the origin, so begin with Around to bound only the points added.
void WorldBox::Add(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void WorldBox::Add(const WorldBox& other) {
    Add(other.min);
    Add(other.max);
}

std::vector<Drawable*> Drawable::Collect(World& world, int layerMask) {
    std::vector<Drawable*> found;
    for (auto& scene : world.scenes()) {
        for (auto& root : scene->roots()) {
            for (Drawable* d : root->GetAllInChildren<Drawable>()) {
                int layer = d->object().layer();
                // The range check comes before the shift, which is undefined for counts outside 0
                // to 31.
                if (d->enabled() && layer >= 0 && layer < 32 && (layerMask >> layer & 1)) found.push_back(d);
            }
        }
    }
    // Tuples compare from the left: queue 3000 on layer 5 draws before queue 3001 on layer 0.
    SortKeepingOrder(found, [](Drawable* d) {
        return std::make_tuple(d->renderQueue(), d->sortingLayerID, d->sortingOrder);
    });
    return found;
}

void AddQuad(Batcher& batcher, const glm::vec3 (&corners)[4], const glm::vec4& uv, glm::u8vec4 color,
             Texture* texture, const Material* material) {
    const DrawVertex vertices[4] = {
        {corners[0], {uv.x, uv.w}, color},
        {corners[1], {uv.x, uv.y}, color},
        {corners[2], {uv.z, uv.y}, color},
        {corners[3], {uv.z, uv.w}, color},
    };
    static const uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    batcher.Add(vertices, kIndices, texture, material);
}

DEFINE_COMPONENT(Drawable);

}  // namespace engine
