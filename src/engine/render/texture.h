#pragma once
// A picture in memory. The pixels are premultiplied RGBA8, rows from the top;
// a coverage texture keeps one byte a pixel, in memory and on the card, and
// draws as white premultiplied by it (text, whose vertex colours tint it).
// A texture reaches the graphics card the first time it is drawn, so the game
// can load and run everything without a window. One made from a source of its
// pixels (an atlas page in its bundle) asks the source only when it is first
// drawn or read, lets go of them once the card has them, and asks again if
// they are read or a new card needs them: a level loads many pages it never
// shows, and the card keeps its own copy of those it does. A source that can
// also give its pixels a band of rows at a time sends them to the card that
// way, so a page on its way there is never held whole beside the card's copy.
//
// A page can be made ready for the card on a worker thread while its screen
// loads (PrepareInBackground): unpacked and shrunk there, it costs the frame
// that first draws it only the sending. One asked before anything has said
// what the screen shows (the game's first pages) is made ready once it is said.
//
// A texture that knows its detail (pixels per design unit: atlas pages) goes
// to the card with fewer pixels when the screen shows fewer than it holds,
// each new pixel the average of the area it covers; texture coordinates are
// fractions of the picture, so they stay the same. When the screen grows, it
// goes again at its own detail the next time it is drawn.

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Filter { Linear, Nearest };

    // Pixels must hold width * height * 4 bytes; anything else is refused (logged, none returned).
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> premultipliedRgba,
                                               Filter filter = Filter::Linear);
    // Pixels from a source that gives the same ones each time it is asked. A
    // source that cannot give them returns none, having logged why; the
    // texture is then clear from that moment on.
    using PixelSource = std::function<std::vector<uint8_t>()>;
    // The same pixels in bands of whole rows, top first: `band` is called with
    // each band's first row, its row count and its pixels. False when they
    // cannot be had, having logged why, even if some bands were given.
    using Band = std::function<void(int firstRow, int rows, const uint8_t* pixels)>;
    using BandSource = std::function<bool(const Band& band)>;
    static std::shared_ptr<Texture> FromSource(int width, int height, PixelSource source,
                                               Filter filter = Filter::Linear, BandSource bands = {});
    // A plain texture of one colour, for editing.
    static std::shared_ptr<Texture> Filled(int width, int height, uint32_t premultipliedRgba = 0);
    // One white pixel: graphics without a picture draw with it, so plain colour batches like pictures.
    static Texture& White();
    // An editable texture of one coverage byte a pixel, all clear: a quarter of the memory of
    // white RGBA pixels, which it draws as. With `redraw`, a source that gives every pixel
    // written to it since (see Write), it keeps its pixels only until the card has them, as one
    // from a source does, and asks `redraw` when they are read or a new card needs them.
    static std::shared_ptr<Texture> Coverage(int width, int height, PixelSource redraw = {});
    // A texture that lives on the graphics card only: the colour of a render texture.
    static std::shared_ptr<Texture> OnDevice(int width, int height, Filter filter = Filter::Linear);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Filter filter() const { return filter_; }
    bool onDevice() const { return onDevice_; }
    bool coverage() const { return channels_ == 1; }
    // Four bytes a pixel, or one for a coverage texture.
    const std::vector<uint8_t>& pixels() const;
    // One pixel as 0xRRGGBBAA (a coverage texture's as white premultiplied); x from the left,
    // y from the top. A picture from a source keeps its pixels in memory after this until it
    // next goes to the card.
    uint32_t PixelAt(int x, int y) const;
    // A copy of the pixels of a rectangle (x, y from the top left; as many bytes a pixel as
    // pixels() has), which must lie inside the picture; empty when it does not. One from a
    // source that holds no pixels in memory reads them from there and keeps none, so a look at
    // one picture of an atlas page does not hold the whole page beside the card's copy. One
    // that lives on the card only gives clear pixels.
    std::vector<uint8_t> CopyArea(int x, int y, int width, int height) const;

    // Editable textures: change pixels, then Apply() to send them again, or
    // Apply(x, y, width, height) to send only the rectangle that changed (x, y
    // from the top left). Rectangles applied before the next draw are sent as
    // the one rectangle that holds them all.
    std::vector<uint8_t>& mutablePixels();
    void Apply();
    void Apply(int x, int y, int width, int height);
    uint64_t version() const { return version_; }
    // Writes a rectangle (x, y from the top left, `stride` bytes from one of its rows to the
    // next, as many bytes a pixel as pixels() has) and applies it; one outside the picture is
    // refused and named. Unlike an edit, it keeps a texture's source, which must give the
    // written pixels from then on: while the card has the picture and memory does not, only
    // the rectangle is held, until it is sent.
    void Write(int x, int y, int width, int height, const uint8_t* pixels, size_t stride);

    // Pixels per design unit; 0 (the default) for a texture always sent whole.
    void SetPixelsPerUnit(float pixelsPerUnit) { pixelsPerUnit_ = pixelsPerUnit; }
    // Screen pixels per design unit in what is drawn now, which the frame renderer sets before it
    // draws; 0 when it is not known, and then every texture goes whole.
    static void SetScreenPixelsPerUnit(float pixelsPerUnit);
    static float ScreenPixelsPerUnit();
    // The pixels it has (or would have) on the card at the screen's present detail: its own size
    // unless it may be shrunk and the screen shows a clear margin fewer.
    glm::ivec2 CardSize() const;

    // Whether every pixel that texture coordinates from `low` to `high` (fractions of the picture,
    // rows from the top) may sample is wholly opaque, taking in what filtering and a smaller
    // copy on the card mix in at the edges. Known once its pixels have gone to the card, and
    // false until then, or for a texture that lives on the card only.
    bool OpaqueWithin(glm::vec2 low, glm::vec2 high) const;
    // Whether OpaqueWithin answers from the pixels on the card rather than false for not knowing.
    bool OpacityKnown() const { return opaqueVersion_ == version_ && !opaqueBlocks_.empty(); }

    // The graphics card's name for it, made or refreshed on demand; drawing code only.
    unsigned DeviceHandle();
    // Sends it to the card now, as its first draw would, so that the frame that first shows it
    // does not pay for that: a loading cover can hide the time instead. Nothing goes without a
    // card, or while no frame has said what the screen shows, as then nothing is being drawn.
    void Preload();
    // Unpacks a band source's pixels, and shrinks them to the card's size at the screen's
    // present detail, on a worker thread, to be sent when it is first drawn; a draw that
    // comes before the worker has begun does the work itself. Nothing happens without a
    // card, or for a texture that is on the card already, edited, or not from a band source;
    // while nothing has said what the screen shows, it waits until something does.
    void PrepareInBackground();
    // Lets go of the pixels made ready for pages that have waited too long to be drawn (a
    // picture loaded with a level and shown only later, or never). Each frame calls it, as a
    // kitchen that loads no more pages would otherwise keep them for as long as it runs.
    static void ForgetStalePrepared();

    // Whether drawing it now sends nothing: the card has it, as it is, at the screen's present detail.
    bool OnCard() const;
    // Whether a worker is making it ready for the card at the screen's present detail, and
    // whether it has finished, so that sending it now costs only the copy.
    bool Preparing() const;
    bool ReadyToSend() const;

    struct Prepared;  // what a worker made ready for the card

private:
    Texture(int width, int height, Filter filter) : width_(width), height_(height), filter_(filter) {}
    // Reads the pixels from the source if it has not given them yet or they were let go.
    void Restore() const;
    // Sends the source's pixels band by band into the card's new texture; false when they
    // fail, which leaves the texture clear.
    bool SendBands(glm::ivec2 card);
    // Sends what PrepareInBackground made for this size of the card; false when nothing was.
    bool SendPrepared(glm::ivec2 card);
    // After a failed source: clear pixels, none of them opaque.
    void SendClear(glm::ivec2 card);
    void MakeClear() const;
    // Notes in `blocks` which blocks of rows firstRow.. (whole rows of a picture `width`
    // pixels wide, top first) are wholly opaque.
    static void NoteOpacity(std::vector<uint8_t>& blocks, int width, int firstRow, int rows,
                            const uint8_t* pixels, int channels = 4);
    // Gives the band source's rows, at the card's size, to `out` in bands, noting their
    // opacity in `blocks` (every flag set to begin with); false when they fail or do not
    // tile the picture, having logged why.
    static bool TakeBands(const BandSource& bands, glm::ivec2 whole, glm::ivec2 card,
                          std::vector<uint8_t>& blocks, const Band& out);
    static size_t OpacityBlocks(int width, int height);
    void NotePatchesOpacity();
    size_t byteSize() const { return size_t(width_) * size_t(height_) * size_t(channels_); }

    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::Linear;
    mutable std::vector<uint8_t> pixels_;
    // Rectangles written while only the card held the picture, to be sent to it.
    struct Patch {
        int x, y, width, height;
        std::vector<uint8_t> pixels;
    };
    mutable std::vector<Patch> patches_;
    mutable PixelSource source_;          // forgotten once it fails, so the clear pixels stay
    mutable BandSource bands_;            // forgotten with it
    std::shared_ptr<Prepared> prepared_;  // made ready on a worker, until it is sent
    bool edited_ = false;                 // changed in memory: the source no longer gives these pixels
    uint64_t version_ = 1;
    uint64_t uploadedVersion_ = 0;
    // What changed since the card was last sent pixels: x0, y0, x1, y1, or empty when x0 >= x1.
    int changed_[4] = {0, 0, 0, 0};
    // One flag a block of kOpacityBlock x kOpacityBlock pixels, rows of blocks from the top: set
    // while every pixel seen in it was opaque. It describes opaqueVersion_ (0: nothing yet).
    static constexpr int kOpacityBlock = 8;
    std::vector<uint8_t> opaqueBlocks_;
    uint64_t opaqueVersion_ = 0;
    float pixelsPerUnit_ = 0;
    glm::ivec2 onCard_{0};           // the size last sent to the card
    uint64_t screenGeneration_ = 0;  // the screen detail that size was chosen for
    unsigned handle_ = 0;
    uint64_t deviceGeneration_ = 0;  // the context the handle belongs to
    bool onDevice_ = false;
    int channels_ = 4;  // bytes a pixel in memory and on the card
};

}  // namespace engine
