#pragma once
// Checks that a window's way of drawing, only where a frame differs from the
// last, shows what drawing the frame whole shows. The game draws every frame
// into a kept picture as in a window; every few frames the same frame is also
// drawn whole into a second picture and the two are compared pixel for pixel.
// The first frame that differs is saved as two PNGs; after each difference the
// kept picture is drawn whole again, so that later ones are found afresh.

#include "engine/render/frame_renderer.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>

namespace playtest {

class Session;

struct FrameCheckOptions {
    int every = 0;                                 // frames between comparisons; 0 checks nothing
    std::filesystem::path folder = "frame-check";  // where the pictures of a difference go
    // The window changes to this size after that many frames, as a player's resize.
    std::optional<int> resizeAt;
    glm::ivec2 resizeTo{1024, 768};
};

class FrameCheck {
public:
    // Draws every frame of the session's world from now on; the graphics device must be open.
    FrameCheck(Session& session, FrameCheckOptions options);
    ~FrameCheck();

    // After each frame the session steps.
    void AfterFrame();

private:
    void Compare();

    Session& session_;
    FrameCheckOptions options_;
    engine::FrameRenderer renderer_;
    int frames_ = 0, compared_ = 0, differences_ = 0;
    int firstDifference_ = -1;
};

}  // namespace playtest
