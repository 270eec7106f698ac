#pragma once
// Atlas pages on their way to the graphics card over several frames, so that no
// frame holds the main thread unpacking them: the workers unpack and shrink the
// pages (Texture::PrepareInBackground), and each frame sends those the workers
// have finished, for no longer than its budget.
// A page that no worker can take (their room for pages made ready is full) is
// sent by the main thread once nothing else is on its way, one a frame.

#include <chrono>
#include <memory>
#include <vector>

namespace engine {

class Texture;

class PageUpload {
public:
    explicit PageUpload(std::vector<std::shared_ptr<Texture>> pages);

    // One frame's part; true once every page is on the card (at once without a card, as
    // nothing is drawn then). The budget is a bound on the sending, not on one page: at
    // least one ready page goes each frame.
    bool Step(std::chrono::steady_clock::duration budget);

    // The pages, sent or not: whoever keeps them keeps them on the card.
    std::vector<std::shared_ptr<Texture>> TakePages() { return std::move(pages_); }

private:
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<Texture*> waiting_;  // of pages_, those not sent yet
};

}  // namespace engine
