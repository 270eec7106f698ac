#include "engine/assets/page_upload.h"

#include "engine/render/graphics_device.h"
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

PageUpload::PageUpload(std::vector<std::shared_ptr<Texture>> pages) : pages_(std::move(pages)) {
    for (const auto& page : pages_) {
        page->PrepareInBackground();
        waiting_.push_back(page.get());
    }
}

bool PageUpload::Step(std::chrono::steady_clock::duration budget) {
    using Clock = std::chrono::steady_clock;
    if (!GraphicsDevice::Current()) waiting_.clear();
    std::erase_if(waiting_, [](const Texture* page) { return page->OnCard(); });
    auto start = Clock::now();
    // When no worker is making any of them ready, the main thread sends one itself.
    bool mayMakeOne =
        std::none_of(waiting_.begin(), waiting_.end(), [](auto* page) { return page->Preparing(); });
    bool sentOne = false;
    std::erase_if(waiting_, [&](Texture* page) {
        if (sentOne && Clock::now() - start >= budget) return false;
        if (!page->ReadyToSend() && !mayMakeOne) return false;
        mayMakeOne = false;
        sentOne = true;
        page->Preload();
        return true;
    });
    // What was sent is free room for the workers to make more of the rest ready.
    for (Texture* page : waiting_) page->PrepareInBackground();
    return waiting_.empty();
}

}  // namespace engine
