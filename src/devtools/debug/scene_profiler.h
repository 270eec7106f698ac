#pragma once
// Measures what drawing a chosen set of objects costs. It renders the cameras
// that draw them into one render texture many times, first with no object of
// that kind enabled and then with only the chosen ones, and returns the
// difference of the two mean times of one repetition, in seconds. All within
// the calling frame; afterwards every renderer, canvas and UI graphic has its
// own enabled state again and every camera its own target texture.
//
// UI graphics whose canvas has no camera of its own are drawn over the screen;
// the profiler then times that screen pass as one more camera.

#include "devtools/debug/canvas_checker.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render_texture.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <memory>
#include <vector>

namespace devtools::SceneProfiler {

using Graphics = std::vector<engine::Graphic*>;
using Renderers = std::vector<engine::Drawable*>;

float dumpUI(engine::World& world, const Graphics& graphics, engine::RenderTexture& target, int times);
float dumpUIs(engine::World& world, const std::vector<Graphics>& lists, engine::RenderTexture& target,
              int times, std::vector<float>& results);
float dumpRender(engine::World& world, const Renderers& renderers, engine::RenderTexture& target, int times);
float dumpRenders(engine::World& world, const std::vector<Renderers>& lists, engine::RenderTexture& target,
                  int times, std::vector<float>& results);

// Runs `action` with every renderer disabled (for UI passes), then gives each its own state back.
float executeForUI(engine::World& world, const std::function<float()>& action);
// Runs `action` with every canvas disabled (for render passes), then gives each its own state back.
float executeForRender(engine::World& world, const std::function<float()>& action);
float processUI(engine::World& world, const Graphics& graphics, engine::RenderTexture& target, int times);
float processRender(engine::World& world, const Renderers& renderers, engine::RenderTexture& target,
                    int times);

// The profiler's own canvas rebuild check, apart from the overlay's, and its switches.
CanvasRebuildCheck& CanvasCheck();
void enableCanvasCheck(engine::World& world, const engine::Canvas* ingro);
void disableCanvasCheck();

}  // namespace devtools::SceneProfiler
