#include "framework/ui/ready_to_show.h"

#include "engine/render/graphics_device.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace framework::ui {
namespace {

using Clock = std::chrono::steady_clock;

bool Drawn(const engine::Graphic& graphic) {
    return graphic.enabled() && graphic.object().activeInHierarchy();
}

// Frames the workers are given to make the pictures ready before the main thread makes them
// itself: on a busy machine a worker may wait long for its turn.
constexpr int kWorkerFrames = 10;

// The pictures the graphics draw with that the card does not have yet: those a worker has made
// ready go first, within the frame's time; when no worker is making any ready (a picture that
// is not an atlas page), or the workers have had their frames, the main thread sends one itself.
// True while some are still to go.
bool SendPictures(const std::vector<engine::Ref<engine::Graphic>>& graphics, Clock::time_point frameStart,
                  bool waitForWorkers) {
    if (!engine::GraphicsDevice::Current()) return false;
    std::vector<engine::Texture*> waiting;
    for (const auto& held : graphics) {
        engine::Graphic* graphic = held.get();
        engine::Texture* picture = graphic && Drawn(*graphic) ? graphic->mainTexture() : nullptr;
        if (picture && !picture->OnCard() && std::ranges::find(waiting, picture) == waiting.end())
            waiting.push_back(picture);
    }
    bool preparing = false;
    for (engine::Texture* picture : waiting) {
        if (!picture->ReadyToSend() && !picture->Preparing()) picture->PrepareInBackground();
        preparing = preparing || picture->Preparing();
    }
    preparing = preparing && waitForWorkers;
    bool sentOne = false;
    for (engine::Texture* picture : waiting) {
        if (sentOne && Clock::now() - frameStart >= kReadyingEachFrame) break;
        if (!picture->ReadyToSend() && (preparing || sentOne)) continue;
        picture->Preload();
        sentOne = true;
    }
    return std::ranges::any_of(waiting, [](const engine::Texture* picture) { return !picture->OnCard(); });
}

}  // namespace

engine::Routine MakeReadyToShow(engine::Object& root) {
    // While nothing is drawn there is nothing to get ready for.
    if (engine::Texture::ScreenPixelsPerUnit() <= 0) co_return;
    engine::Ref<engine::Object> held(&root);
    std::vector<engine::Ref<engine::Graphic>> graphics;
    std::unordered_set<const engine::Graphic*> found;
    // What the screen makes of itself meanwhile (the story a first map opens with) is made ready
    // too, or its first frame on show would do it all at once. True when any came.
    auto findNew = [&] {
        size_t before = graphics.size();
        for (engine::Graphic* graphic : held->GetAllInChildren<engine::Graphic>())
            if (found.insert(graphic).second) graphics.emplace_back(graphic);
        return graphics.size() > before;
    };
    findNew();
    size_t built = 0;
    for (int frame = 0; frame < kMostReadyingFrames; ++frame) {
        if (!held) co_return;
        auto start = Clock::now();
        // The meshes first, texts the costliest: their glyphs join the cache before it is sent.
        for (; built < graphics.size() && Clock::now() - start < kReadyingEachFrame; ++built) {
            engine::Graphic* graphic = graphics[built].get();
            if (graphic && Drawn(*graphic)) graphic->Mesh();
        }
        bool picturesLeft = SendPictures(graphics, start, frame < kWorkerFrames);
        if (built == graphics.size() && !picturesLeft && !findNew()) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace framework::ui
