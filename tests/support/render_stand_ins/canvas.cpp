// Until the drawing side provides the canvas, tests use this one: the screen
// centre is the canvas origin and the design height fills the screen. The
// archive member is linked only while the engine lacks these functions.

#include "engine/ui/canvas.h"
#include "engine/input/input_events.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace engine {

namespace {

float Scale() { return 750.0f / float(Input().screenSize.y); }

void Collect(Object& object, bool underCanvas, std::vector<Canvas*>& out) {
    if (!object.activeInHierarchy()) return;
    auto* canvas = object.Get<Canvas>();
    if (canvas && canvas->enabled() && (!underCanvas || canvas->overrideSorting)) out.push_back(canvas);
    for (auto& child : object.children()) Collect(*child, underCanvas || canvas, out);
}

}  // namespace

glm::vec2 Canvas::ScreenToWorld(glm::vec2 pixel) const {
    glm::vec2 size = Input().screenSize;
    glm::vec2 origin(transform().position());
    return origin + glm::vec2(pixel.x - size.x / 2, size.y / 2 - pixel.y) * Scale();
}

glm::vec2 Canvas::WorldToScreen(glm::vec2 point) const {
    glm::vec2 size = Input().screenSize;
    glm::vec2 p = (point - glm::vec2(transform().position())) / Scale();
    return {p.x + size.x / 2, size.y / 2 - p.y};
}

std::vector<Canvas*> Canvas::SortedCanvases(World& world) {
    std::vector<Canvas*> out;
    for (auto& scene : world.scenes()) {
        for (auto& root : scene->roots()) Collect(*root, false, out);
    }
    // Equal orders keep tree order.
    std::vector<std::pair<int, size_t>> keys;
    for (size_t i = 0; i < out.size(); ++i) keys.emplace_back(out[i]->sortingOrder, i);
    std::sort(keys.begin(), keys.end());
    std::vector<Canvas*> sorted;
    for (auto& key : keys) sorted.push_back(out[key.second]);
    return sorted;
}

}  // namespace engine
