#pragma once
// What the blurred backgrounds share: drawing what lies under a UI layer into
// a texture, the blur shader's passes over that texture, and where a
// rectangle of the layer falls on it.
//
// A layer is a root canvas. One given a camera is drawn by that camera, in its
// turn among the cameras; the others are drawn over the screen after every
// camera. Either way the capture takes the cameras drawn before the layer,
// then the layer's own drawing less the canvases from a sorting order up.

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

#include <memory>
#include <optional>

namespace framework::ui {

// Draws into `into` the cameras drawn before `own`'s layer, then, unless
// `leaveOutFrom` is none, the layer itself without the canvases whose sorting
// order is `leaveOutFrom` or more.
void CaptureUnder(const engine::Canvas& own, const std::shared_ptr<engine::RenderTexture>& into,
                  std::optional<int> leaveOutFrom);

// Blurs `texture` in place through passes 1 and 2 of the blur material,
// `iterations` times, each a little wider, with `swap` to draw into between
// the passes.
void BlurPasses(engine::Material& material, engine::RenderTexture& texture, engine::RenderTexture& swap,
                int downsample, float blurSize, int iterations);

// The capture's size for the screen: each side shifted right by `downsample`.
glm::ivec2 CaptureSize(int downsample);

// The part of the screen a rectangle covers as it is drawn on `canvas`, in
// fractions from the lower left: x, y, width, height.
glm::vec4 ViewportRect(const engine::RectTransform& rect, const engine::Canvas& canvas);

}  // namespace framework::ui
