#include "engine/render/texture.h"

#include "engine/render/area_shrink.h"
#include "engine/render/batcher.h"
#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/background.h"
#include "engine/scene/log.h"

#include <glm/common.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {
namespace {

struct ScreenDetail {
    float pixelsPerUnit = 0;
    uint64_t generation = 1;  // counts changes, so each texture sees a change once
};

ScreenDetail& Screen() {
    static ScreenDetail screen;
    return screen;
}

// The card may spread a pixel over up to 4% more of the screen, which no one
// sees: a 1024 x 768 screen shares the pages of a 1334 x 750 one.
constexpr float kSpread = 1.04f;
// Sizes go in twelfths of the whole, so a window dragged wider sends pages
// again a few times, not at every pixel; and a page shrinks only when it
// loses at least a sixth each way, as less would blur it for little gain.
constexpr int kSteps = 12;
constexpr int kMostStepsShrunk = 10;

// Pixels made ready for the card but not yet sent stay in memory beside
// everything else, and beside the card's copies of the pages already sent
// (in memory too under software drawing): a level's load peaks at their sum.
// Two workers' pages at a time and the few they finished keep the frames that
// send them busy; more only raises that peak.
constexpr int64_t kMostPreparedBytes = int64_t(8) << 20;
std::atomic<int64_t> preparedBytes{0};
// Pixels made for a page that is not drawn this long after are let go, so
// that pages loaded but never shown do not keep the room from later screens.
constexpr auto kPreparedKept = std::chrono::seconds(5);

// Pages asked to be made ready while the screen's detail was not known; main thread only.
std::vector<std::weak_ptr<Texture>>& AwaitingDetail() {
    static std::vector<std::weak_ptr<Texture>> awaiting;
    return awaiting;
}

}  // namespace

void Texture::SetScreenPixelsPerUnit(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0)) pixelsPerUnit = 0;
    if (pixelsPerUnit == Screen().pixelsPerUnit) return;
    Screen().pixelsPerUnit = pixelsPerUnit;
    ++Screen().generation;
    if (pixelsPerUnit <= 0) return;
    // Made ready at the size the screen now shows them, instead of by the frame that first draws them.
    for (const std::weak_ptr<Texture>& weak : std::exchange(AwaitingDetail(), {}))
        if (auto texture = weak.lock()) texture->PrepareInBackground();
}

float Texture::ScreenPixelsPerUnit() { return Screen().pixelsPerUnit; }

glm::ivec2 Texture::CardSize() const {
    glm::ivec2 whole(width_, height_);
    // Only pictures that come again from their source can be sent smaller: edits stay exact.
    float screen = Screen().pixelsPerUnit;
    if (pixelsPerUnit_ <= 0 || screen <= 0 || onDevice_ || edited_ || !source_) return whole;
    int steps = int(std::ceil(screen / pixelsPerUnit_ / kSpread * kSteps));
    if (steps > kMostStepsShrunk) return whole;
    steps = std::max(steps, 1);
    return glm::max(glm::ivec2(1), (whole * steps + kSteps / 2) / kSteps);
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> premultipliedRgba,
                                             Filter filter) {
    if (width <= 0 || height <= 0 || premultipliedRgba.size() != size_t(width) * size_t(height) * 4) {
        log::Error("texture of {}x{} pixels given {} bytes", width, height, premultipliedRgba.size());
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(width, height, filter));
    texture->pixels_ = std::move(premultipliedRgba);
    return texture;
}

std::shared_ptr<Texture> Texture::FromSource(int width, int height, PixelSource source, Filter filter,
                                             BandSource bands) {
    if (width <= 0 || height <= 0 || !source) {
        log::Error("texture of {}x{} pixels given no source of them", width, height);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(width, height, filter));
    texture->source_ = std::move(source);
    texture->bands_ = std::move(bands);
    return texture;
}

std::shared_ptr<Texture> Texture::Filled(int width, int height, uint32_t premultipliedRgba) {
    std::vector<uint8_t> pixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = uint8_t(premultipliedRgba >> 24);
        pixels[i + 1] = uint8_t(premultipliedRgba >> 16);
        pixels[i + 2] = uint8_t(premultipliedRgba >> 8);
        pixels[i + 3] = uint8_t(premultipliedRgba);
    }
    return FromPixels(width, height, std::move(pixels), Filter::Nearest);
}

Texture& Texture::White() {
    // Filtered as pages and text are, and sized as no power of two, as pages shrunk to the
    // screen are: though every texel reads the same either way, software drawing compiles its
    // own copy of every shader state for each filter and for power-of-two sides.
    static std::shared_ptr<Texture> white =
        FromPixels(3, 3, std::vector<uint8_t>(std::size_t{3} * 3 * 4, 255), Filter::Linear);
    return *white;
}

std::shared_ptr<Texture> Texture::Coverage(int width, int height, PixelSource redraw) {
    if (width <= 0 || height <= 0) {
        log::Error("a coverage texture cannot have {}x{} pixels", width, height);
        return nullptr;
    }
    std::shared_ptr<Texture> texture(new Texture(width, height, Filter::Linear));
    texture->channels_ = 1;
    texture->source_ = std::move(redraw);
    if (!texture->source_) texture->pixels_.assign(texture->byteSize(), 0);
    return texture;
}

std::shared_ptr<Texture> Texture::OnDevice(int width, int height, Filter filter) {
    std::shared_ptr<Texture> texture(new Texture(std::max(width, 1), std::max(height, 1), filter));
    texture->onDevice_ = true;
    return texture;
}

Texture::~Texture() {
    Batcher::Forget(*this);
    if (handle_ && deviceGeneration_ == GraphicsDevice::Generation()) glDeleteTextures(1, &handle_);
}

void Texture::Restore() const {
    if (!pixels_.empty() || !source_) return;
    pixels_ = source_();
    patches_.clear();  // the source gives what they hold
    if (pixels_.size() == byteSize()) return;
    // An empty answer was logged by the source, which knows what it reads.
    if (!pixels_.empty())
        log::Error("the source of a texture of {}x{} pixels gave {} bytes", width_, height_, pixels_.size());
    MakeClear();
}

void Texture::MakeClear() const {
    pixels_.assign(byteSize(), 0);
    source_ = nullptr;
    bands_ = nullptr;
}

size_t Texture::OpacityBlocks(int width, int height) {
    return size_t((width + kOpacityBlock - 1) / kOpacityBlock) *
           size_t((height + kOpacityBlock - 1) / kOpacityBlock);
}

void Texture::NoteOpacity(std::vector<uint8_t>& blocks, int width, int firstRow, int rows,
                          const uint8_t* pixels, int channels) {
    int across = (width + kOpacityBlock - 1) / kOpacityBlock;
    for (int row = 0; row < rows; ++row) {
        uint8_t* line = &blocks[size_t((firstRow + row) / kOpacityBlock) * size_t(across)];
        const uint8_t* alpha = pixels + size_t(row) * size_t(width) * size_t(channels) + size_t(channels - 1);
        for (int x = 0; x < width; ++x, alpha += channels)
            if (*alpha != 255) line[x / kOpacityBlock] = 0;
    }
}

// Blocks a patch touches are taken as not opaque: telling otherwise needs the pixels around it,
// which memory does not hold. Too few opaque blocks only draws more than it must.
void Texture::NotePatchesOpacity() {
    if (opaqueBlocks_.size() != OpacityBlocks(width_, height_)) {
        opaqueBlocks_.assign(OpacityBlocks(width_, height_), 0);
        return;
    }
    int across = (width_ + kOpacityBlock - 1) / kOpacityBlock;
    for (const Patch& patch : patches_)
        for (int by = patch.y / kOpacityBlock; by * kOpacityBlock < patch.y + patch.height; ++by)
            for (int bx = patch.x / kOpacityBlock; bx * kOpacityBlock < patch.x + patch.width; ++bx)
                opaqueBlocks_[size_t(by) * size_t(across) + size_t(bx)] = 0;
}

bool Texture::OpaqueWithin(glm::vec2 low, glm::vec2 high) const {
    if (!OpacityKnown()) return false;
    if (!(low.x >= 0 && low.y >= 0 && high.x <= 1 && high.y <= 1 && low.x <= high.x && low.y <= high.y))
        return false;
    // Filtering reads half a texel of the card's copy beyond the edge, and each of those texels
    // is the average of this many of the picture's.
    glm::vec2 size(width_, height_);
    glm::vec2 margin = glm::ceil(size / glm::vec2(glm::max(CardSize(), glm::ivec2(1)))) + 1.0f;
    glm::ivec2 a = glm::max(glm::ivec2(glm::floor(low * size - margin)), glm::ivec2(0));
    glm::ivec2 b = glm::min(glm::ivec2(glm::ceil(high * size + margin)), glm::ivec2(width_, height_));
    int across = (width_ + kOpacityBlock - 1) / kOpacityBlock;
    for (int by = a.y / kOpacityBlock; by * kOpacityBlock < b.y; ++by)
        for (int bx = a.x / kOpacityBlock; bx * kOpacityBlock < b.x; ++bx)
            if (!opaqueBlocks_[size_t(by) * size_t(across) + size_t(bx)]) return false;
    return true;
}

bool Texture::TakeBands(const BandSource& bands, glm::ivec2 whole, glm::ivec2 card,
                        std::vector<uint8_t>& blocks, const Band& out) {
    std::optional<AreaShrink> shrink;
    if (card != whole) shrink.emplace(whole, card, out);
    int next = 0;
    bool inOrder = true;
    bool given = bands([&](int firstRow, int rows, const uint8_t* band) {
        if (!inOrder || firstRow != next || rows <= 0 || rows > whole.y - next) {
            inOrder = false;
            return;
        }
        NoteOpacity(blocks, whole.x, firstRow, rows, band);
        if (shrink)
            shrink->Add(rows, band);
        else
            out(firstRow, rows, band);
        next += rows;
    });
    if (given && inOrder && next == whole.y) return true;
    // A failed source has said why; bands that do not tile the picture are this side's to name.
    if (given)
        log::Error("the source of a texture of {}x{} pixels gave its rows out of order or short", whole.x,
                   whole.y);
    return false;
}

bool Texture::SendBands(glm::ivec2 card) {
    auto toCard = [card](int firstRow, int rows, const uint8_t* band) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, card.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band);
    };
    if (TakeBands(bands_, {width_, height_}, card, opaqueBlocks_, toCard)) return true;
    SendClear(card);
    return false;
}

void Texture::SendClear(glm::ivec2 card) {
    MakeClear();  // no smaller than the card's size, and clear all through
    std::fill(opaqueBlocks_.begin(), opaqueBlocks_.end(), 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, card.x, card.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
}

// The pixels of a page made ready for the card on a worker: the band source's rows at the
// card's size, with their opacity noted. Whoever claims it first makes them, the worker or
// a draw that cannot wait for it to begin; the other waits until they are made.
struct Texture::Prepared {
    explicit Prepared(glm::ivec2 whole, glm::ivec2 card)
        : whole(whole), card(card), bytes(int64_t(card.x) * card.y * 4) {}
    ~Prepared() { preparedBytes -= bytes; }
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    glm::ivec2 whole, card;
    int64_t bytes;
    std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();
    bool forgotten = false;  // let go of unsent; main thread only
    BandSource bands;
    std::atomic<bool> claimed{false};
    std::mutex mutex;
    std::condition_variable made;
    bool done = false;
    bool given = false;
    std::vector<uint8_t> pixels;
    std::vector<uint8_t> opaqueBlocks;

    void MakeOrWait() {
        if (!claimed.exchange(true)) {
            Make();
            return;
        }
        std::unique_lock lock(mutex);
        made.wait(lock, [this] { return done; });
    }

    bool Made() {
        std::lock_guard lock(mutex);
        return done;
    }

    void Make() {
        // Taken only now, so that pages still waiting for a worker hold no memory. A page's
        // pixels are large blocks, which go back to the system when freed (process_memory.h),
        // so the worker's own heap does not keep them.
        pixels.resize(size_t(bytes));
        opaqueBlocks.assign(OpacityBlocks(whole.x, whole.y), 1);
        size_t row = size_t(card.x) * 4;
        given = TakeBands(bands, whole, card, opaqueBlocks, [&](int firstRow, int rows, const uint8_t* band) {
            std::memcpy(&pixels[size_t(firstRow) * row], band, size_t(rows) * row);
        });
        bands = nullptr;  // lets go of the bundle
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        made.notify_all();
    }

    // Lets go of the pixels of a page made long ago and still not drawn.
    void ForgetIfStale(std::chrono::steady_clock::time_point now) {
        if (forgotten || now - asked < kPreparedKept) return;
        {
            std::lock_guard lock(mutex);
            if (!done) return;
        }
        forgotten = true;
        std::vector<uint8_t>().swap(pixels);
        preparedBytes -= bytes;
        bytes = 0;
    }
};

namespace {

// Every page made ready and not yet sent; main thread only.
std::vector<std::weak_ptr<Texture::Prepared>>& Unsent() {
    static std::vector<std::weak_ptr<Texture::Prepared>> unsent;
    return unsent;
}

// Makes one page that waits for a worker which has not begun it; false when there is none.
bool MakeAnUnsentPage() {
    for (const std::weak_ptr<Texture::Prepared>& weak : Unsent()) {
        auto prepared = weak.lock();
        if (prepared && !prepared->forgotten && !prepared->claimed.exchange(true)) {
            prepared->Make();
            return true;
        }
    }
    return false;
}

}  // namespace

void Texture::ForgetStalePrepared() {
    auto now = std::chrono::steady_clock::now();
    std::erase_if(Unsent(), [now](const std::weak_ptr<Prepared>& weak) {
        auto prepared = weak.lock();
        if (prepared) prepared->ForgetIfStale(now);
        return !prepared || prepared->forgotten;
    });
}

void Texture::PrepareInBackground() {
    if (!GraphicsDevice::Current()) return;
    if (prepared_ || !bands_ || edited_ || onDevice_ || !pixels_.empty()) return;
    if (Screen().pixelsPerUnit <= 0) {
        std::erase_if(AwaitingDetail(), [](const std::weak_ptr<Texture>& weak) { return weak.expired(); });
        AwaitingDetail().push_back(weak_from_this());
        return;
    }
    bool onCard =
        handle_ && deviceGeneration_ == GraphicsDevice::Generation() && uploadedVersion_ == version_;
    if (onCard && CardSize() == onCard_) return;
    ForgetStalePrepared();
    glm::ivec2 card = CardSize();
    int64_t bytes = int64_t(card.x) * card.y * 4;
    if (preparedBytes.fetch_add(bytes) + bytes > kMostPreparedBytes) {
        preparedBytes -= bytes;
        return;  // sent when drawn, as without a worker
    }
    auto prepared = std::make_shared<Prepared>(glm::ivec2(width_, height_), card);
    prepared->bands = bands_;
    prepared_ = prepared;
    Unsent().push_back(prepared);
    background::Post([prepared] {
        if (!prepared->claimed.exchange(true)) prepared->Make();
    });
}

bool Texture::OnCard() const {
    return handle_ && deviceGeneration_ == GraphicsDevice::Generation() && uploadedVersion_ == version_ &&
           CardSize() == onCard_;
}

bool Texture::Preparing() const {
    return prepared_ && !prepared_->forgotten && prepared_->card == CardSize();
}

bool Texture::ReadyToSend() const { return Preparing() && prepared_->Made(); }

bool Texture::SendPrepared(glm::ivec2 card) {
    std::shared_ptr<Prepared> prepared = std::move(prepared_);
    // Made for another screen, or let go: sent as usual.
    if (!prepared || prepared->card != card || prepared->forgotten) return false;
    // A screen's first frame needs all its pages: rather than wait idle for a worker to finish
    // this one, this thread makes those that no worker has begun yet.
    while (prepared->claimed && !prepared->Made()) {
        if (!MakeAnUnsentPage()) break;
    }
    prepared->MakeOrWait();
    if (!prepared->given) {
        SendClear(card);
        return true;
    }
    opaqueBlocks_ = std::move(prepared->opaqueBlocks);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, card.x, card.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    prepared->pixels.data());
    return true;
}

const std::vector<uint8_t>& Texture::pixels() const {
    Restore();
    return pixels_;
}

std::vector<uint8_t>& Texture::mutablePixels() {
    Restore();
    edited_ = true;
    prepared_.reset();
    return pixels_;
}

void Texture::Apply() { Apply(0, 0, width_, height_); }

void Texture::Apply(int x, int y, int width, int height) {
    int x0 = std::max(x, 0), y0 = std::max(y, 0);
    int x1 = std::min(x + width, width_), y1 = std::min(y + height, height_);
    if (x0 >= x1 || y0 >= y1) return;
    if (changed_[0] < changed_[2]) {
        x0 = std::min(x0, changed_[0]);
        y0 = std::min(y0, changed_[1]);
        x1 = std::max(x1, changed_[2]);
        y1 = std::max(y1, changed_[3]);
    }
    changed_[0] = x0;
    changed_[1] = y0;
    changed_[2] = x1;
    changed_[3] = y1;
    ++version_;
}

void Texture::Write(int x, int y, int width, int height, const uint8_t* from, size_t stride) {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) {
        log::Error("a rectangle of {}x{} pixels at {}, {} written outside a texture of {}x{}", width, height,
                   x, y, width_, height_);
        return;
    }
    const size_t rowBytes = size_t(width) * size_t(channels_);
    bool onlyOnCard = pixels_.empty() && source_ && !onDevice_ && handle_ &&
                      deviceGeneration_ == GraphicsDevice::Generation() && uploadedVersion_ != 0;
    if (onlyOnCard) {
        Patch& patch = patches_.emplace_back(Patch{x, y, width, height, {}});
        patch.pixels.resize(rowBytes * size_t(height));
        for (int row = 0; row < height; ++row)
            std::memcpy(&patch.pixels[size_t(row) * rowBytes], from + size_t(row) * stride, rowBytes);
    } else {
        Restore();
        if (pixels_.size() != byteSize()) return;  // on the card only: nothing to write to
        for (int row = 0; row < height; ++row)
            std::memcpy(&pixels_[(size_t(y + row) * size_t(width_) + size_t(x)) * size_t(channels_)],
                        from + size_t(row) * stride, rowBytes);
    }
    Apply(x, y, width, height);
}

uint32_t Texture::PixelAt(int x, int y) const {
    const std::vector<uint8_t>& all = pixels();
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || all.size() < byteSize()) return 0;
    const uint8_t* p = &all[(size_t(y) * size_t(width_) + size_t(x)) * size_t(channels_)];
    if (coverage()) return uint32_t(p[0]) * 0x01010101u;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

std::vector<uint8_t> Texture::CopyArea(int x, int y, int width, int height) const {
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > width_ || y + height > height_) {
        log::Error("a rectangle of {}x{} pixels at {}, {} lies outside a texture of {}x{}", width, height, x,
                   y, width_, height_);
        return {};
    }
    const size_t rowBytes = size_t(width) * size_t(channels_);
    std::vector<uint8_t> out(rowBytes * size_t(height), 0);
    auto copyRows = [&](int firstRow, int rows, const uint8_t* from) {
        for (int row = std::max(firstRow, y); row < std::min(firstRow + rows, y + height); ++row)
            std::memcpy(&out[size_t(row - y) * rowBytes],
                        from + (size_t(row - firstRow) * size_t(width_) + size_t(x)) * size_t(channels_),
                        rowBytes);
    };
    if (pixels_.empty() && bands_ && !bands_(copyRows)) {
        MakeClear();
        std::fill(out.begin(), out.end(), 0);
    } else if (pixels_.empty() && bands_) {
        return out;
    } else if (pixels_.empty() && source_) {
        std::vector<uint8_t> all = source_();
        if (all.size() == byteSize()) {
            copyRows(0, height_, all.data());
        } else {
            if (!all.empty())
                log::Error("the source of a texture of {}x{} pixels gave {} bytes", width_, height_,
                           all.size());
            MakeClear();
        }
    } else if (pixels().size() == byteSize()) {
        copyRows(0, height_, pixels_.data());
    }
    return out;
}

void Texture::Preload() {
    if (GraphicsDevice::Current() && Screen().pixelsPerUnit > 0) DeviceHandle();
}

unsigned Texture::DeviceHandle() {
    if (!GraphicsDevice::Current()) return 0;
    if (deviceGeneration_ != GraphicsDevice::Generation()) {
        handle_ = 0;  // made in a context that has gone away
        uploadedVersion_ = 0;
    }
    bool fresh = handle_ == 0;
    bool screenChanged = pixelsPerUnit_ > 0 && screenGeneration_ != Screen().generation;
    if (!fresh && uploadedVersion_ == version_ && !screenChanged) return handle_;
    if (fresh) {
        glGenTextures(1, &handle_);
        deviceGeneration_ = GraphicsDevice::Generation();
    }
    screenGeneration_ = Screen().generation;
    glm::ivec2 card = CardSize();
    // A new size on the card takes the whole picture, as a new texture does.
    bool whole = fresh || uploadedVersion_ == 0 || card != onCard_;
    if (!whole && uploadedVersion_ == version_) return handle_;  // the screen changed, not its size here
    // Whole pictures from a band source go to the card without being held whole here, and what
    // was written to one the card holds goes as it was written.
    bool inBands = !onDevice_ && whole && pixels_.empty() && bands_ && !edited_;
    bool patching = !onDevice_ && !whole && pixels_.empty() && source_ && !edited_;
    if (!onDevice_ && !inBands && !patching) Restore();
    if (!onDevice_ && !inBands && !patching && pixels_.size() != byteSize()) {
        log::Error("texture of {}x{} pixels now holds {} bytes; keeping what the card has", width_, height_,
                   pixels_.size());
        uploadedVersion_ = version_;
        return handle_;
    }
    // What goes to the card now says which of its blocks are opaque; every block starts so.
    if (patching) {
        NotePatchesOpacity();
    } else if (!onDevice_) {
        opaqueBlocks_.assign(OpacityBlocks(width_, height_), 1);
        if (!inBands) NoteOpacity(opaqueBlocks_, width_, 0, height_, pixels_.data(), channels_);
    }
    glBindTexture(GL_TEXTURE_2D, handle_);
    if (fresh) {
        GLint filter = filter_ == Filter::Linear ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (coverage()) {
            // Its one channel read as all four: white premultiplied by the coverage.
            for (GLenum channel :
                 {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
    GLint cardFormat = coverage() ? GL_R8 : GL_RGBA8;
    GLenum format = coverage() ? GL_RED : GL_RGBA;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (onDevice_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else if (inBands) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, card.x, card.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (!SendPrepared(card)) SendBands(card);
    } else if (whole && card != glm::ivec2(width_, height_)) {
        std::vector<uint8_t> shrunk = ShrinkByArea({width_, height_}, card, pixels_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, card.x, card.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, shrunk.data());
    } else if (whole) {
        glTexImage2D(GL_TEXTURE_2D, 0, cardFormat, width_, height_, 0, format, GL_UNSIGNED_BYTE,
                     pixels_.data());
    } else if (patching) {
        for (const Patch& patch : patches_)
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, format,
                            GL_UNSIGNED_BYTE, patch.pixels.data());
    } else {
        // Only what changed: a glyph or two in a large atlas is a few rows, not the whole picture.
        bool part = changed_[0] < changed_[2];
        int x0 = part ? changed_[0] : 0, y0 = part ? changed_[1] : 0;
        int x1 = part ? changed_[2] : width_, y1 = part ? changed_[3] : height_;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x0, y0, x1 - x0, y1 - y0, format, GL_UNSIGNED_BYTE,
                        &pixels_[(size_t(y0) * size_t(width_) + size_t(x0)) * size_t(channels_)]);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    }
    prepared_.reset();  // sent another way, or for another screen
    std::vector<Patch>().swap(patches_);
    onCard_ = card;
    std::fill(std::begin(changed_), std::end(changed_), 0);
    uploadedVersion_ = version_;
    if (!onDevice_) opaqueVersion_ = version_;
    // The card has them now; the source gives them again when they are wanted.
    if (source_ && !edited_) std::vector<uint8_t>().swap(pixels_);
    return handle_;
}

}  // namespace engine
