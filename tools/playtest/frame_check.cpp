/*
 * Counts the session's frames and, at a fixed interval, reads back the picture the screen target
 * holds, draws the same world into a second target and compares the two buffers. AfterFrame drives
 * this: a resize that is due comes first, then the comparison. A mismatch or an uneven read-back
 * marks the session as failed, yet the run goes on. The totals are printed on destruction, so the
 * session must outlive this object.
 */
#include "frame_check.h"

#include "session.h"

#include "platform/window.h"

#include "engine/input/input_events.h"
#include "engine/render/graphics_device.h"
#include "engine/render/png.h"
#include "engine/render/render_texture.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdint>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace playtest {
namespace {

// Where two pictures of the same size differ: how many pixels, and the first from the top left.
struct PixelDifference {
    int64_t count = 0;
    glm::ivec2 first{-1};
};

// Compares four bytes at a time, one pixel each. The loop is bounded by a alone, so b must be at
// least as long. An index becomes a position by width: at width 100, index 250 gives x 50, y 2.
PixelDifference Differ(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int width) {
    PixelDifference difference;
    const auto* pa = reinterpret_cast<const uint32_t*>(a.data());
    const auto* pb = reinterpret_cast<const uint32_t*>(b.data());
    for (size_t i = 0; i < a.size() / 4; ++i) {
        if (pa[i] == pb[i]) continue;
        if (difference.count++ == 0) difference.first = {int(i % size_t(width)), int(i / size_t(width))};
    }
    return difference;
}

}  // namespace

FrameCheck::FrameCheck(Session& session, FrameCheckOptions options)
    : session_(session), options_(std::move(options)), renderer_(session.world()) {
    // Compare hands this same colour to its second renderer; with another one, bare background
    // would count as a difference.
    renderer_.backgroundColor = platform::Window::kBackground;
    renderer_.drawOnlyChanges = true;
}

FrameCheck::~FrameCheck() {
    session_.Print({{"frameCheck", "done"},
                    {"frames", frames_},
                    {"compared", compared_},
                    {"differences", differences_},
                    {"firstDifference", firstDifference_ < 0 ? Json() : Json(firstDifference_)}});
}

void FrameCheck::AfterFrame() {
    ++frames_;
    // frames_ has already been incremented, so the first call sees 1 and a resizeAt of 0 never
    // matches.
    if (options_.resizeAt && frames_ == *options_.resizeAt) {
        // As a window's resize: the device's pixels change, then the screen the game lays out for.
        SDL_SetWindowSize(engine::GraphicsDevice::Current()->window(), options_.resizeTo.x,
                          options_.resizeTo.y);
        // Read back from the device, since on a high-density display the drawable can have more
        // pixels than the window size given to SDL.
        engine::Input().screenSize = engine::GraphicsDevice::Current()->drawableSize();
        session_.Print({{"frameCheck", "resized"},
                        {"frame", frames_},
                        {"size", {engine::Input().screenSize.x, engine::Input().screenSize.y}}});
    }
    // With every at 4, frames 4, 8 and 12 are compared; the test for zero also keeps the modulo
    // from dividing by it.
    if (options_.every > 0 && frames_ % options_.every == 0) Compare();
}

void FrameCheck::Compare() {
    engine::RenderTexture* kept = engine::ScreenTarget();
    if (!kept) return;  // no picture kept yet: the device has no pixels
    std::vector<uint8_t> held = kept->ReadPixels();
    int width = kept->width(), height = kept->height();

    // The same frame, whole, as the game draws a screenshot.
    auto whole = engine::RenderTexture::Create(width, height);
    engine::SetScreenTarget(whole);
    {
        engine::FrameRenderer full(session_.world());
        full.backgroundColor = renderer_.backgroundColor;
        full.Draw();
    }
    std::vector<uint8_t> drawn = whole->ReadPixels();
    // The kept picture becomes the screen again on the next frame.
    engine::SetScreenTarget(nullptr);
    ++compared_;
    // Differ relies on equal lengths. This exit counts in compared_ but not in differences_.
    if (held.size() != drawn.size()) {
        session_.Print({{"frameCheck", "unreadable"}, {"frame", frames_}});
        session_.Fail();
        return;
    }
    PixelDifference difference = Differ(held, drawn, width);
    if (difference.count == 0) return;

    ++differences_;
    Json line{{"frameCheck", "differs"},
              {"frame", frames_},
              {"size", {width, height}},
              {"pixels", difference.count},
              {"first", {difference.first.x, difference.first.y}}};
    if (firstDifference_ < 0) {
        firstDifference_ = frames_;
        std::error_code made;
        // The error_code overload keeps a failure here from throwing and ending the run.
        std::filesystem::create_directories(options_.folder, made);
        // The process id keeps runs that share a folder from overwriting each other's pictures.
        auto heldPath = options_.folder / fmt::format("{}-frame-{}-changes.png", getpid(), frames_);
        auto wholePath = options_.folder / fmt::format("{}-frame-{}-whole.png", getpid(), frames_);
        bool saved = engine::WritePng(heldPath.string(), width, height, held) &&
                     engine::WritePng(wholePath.string(), width, height, drawn);
        line["changes"] = heldPath.string();
        line["whole"] = wholePath.string();
        if (!saved) line["saved"] = false;
    }
    session_.Print(line);
    session_.Fail();
    renderer_.RedrawAll();
}

}  // namespace playtest
