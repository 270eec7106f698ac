/*
 * Checks area shrinking first as arithmetic, then as textures use it. The first tests hold
 * ShrinkByArea and the banded AreaShrink against worked pixels, averages and a slow sum in
 * doubles. The fixtures then build textures of 60 by 150 pixels from a source, draw them to a
 * target as large as what the card holds, and expect the bytes ShrinkByArea gives. The worker
 * tests note how often and from which thread a source was asked, and hold workers at a gate where
 * the order of work matters. The screen's detail is shared by all textures, so it has to be back
 * at 0 when a test ends.
 */
#include "engine/render/area_shrink.h"
#include "engine/render/draw_fixture.h"
#include "engine/render/texture.h"
#include "engine/scene/background.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"

#include "support/expect_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <thread>

namespace {

using namespace engine;

// Premultiplied RGBA bytes of 0xRRGGBBAA pixels.
std::vector<uint8_t> Bytes(const std::vector<uint32_t>& rgba) {
    // The highest byte comes first: 0x40608099 becomes 40, 60, 80, 99.
    std::vector<uint8_t> bytes;
    for (uint32_t c : rgba)
        bytes.insert(bytes.end(), {uint8_t(c >> 24), uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
    return bytes;
}

// A picture with something different in every pixel: see-through in places, colour never above alpha.
std::vector<uint8_t> Busy(glm::ivec2 size) {
    std::vector<uint8_t> p;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Pixel (1, 1) has alpha 37 + 91 = 128, red 64, green 42 and blue 128. Each colour is
            // alpha times a factor of at most one, which keeps the picture validly premultiplied.
            uint8_t a = uint8_t((x * 37 + y * 91) % 256);
            p.insert(p.end(), {uint8_t(a * (x % 3) / 2), uint8_t(a / 3), uint8_t(a * (y % 2)), a});
        }
    }
    return p;
}

// In the first case each new pixel covers 1.5 old ones. The red one taken whole gives 255 / 1.5 =
// 170, or 0xaa, and the clear middle adds nothing. In the second, two white pixels of four give
// 127.5, which rounds up to 0x80.
TEST(AreaShrink, EachNewPixelAveragesTheAreaItCovers) {
    // Two thirds: each new pixel takes one old pixel whole and half of the next.
    EXPECT_EQ(ShrinkByArea({3, 1}, {2, 1}, Bytes({0xff0000ff, 0x00000000, 0x0000ffff})),
              Bytes({0xaa0000aa, 0x0000aaaa}));
    // A one-pixel line across a picture halved still shows, at half strength.
    EXPECT_EQ(ShrinkByArea({2, 2}, {1, 1}, Bytes({0xffffffff, 0xffffffff, 0, 0})), Bytes({0x80808080}));
}

TEST(AreaShrink, KeepsPlainColourAndAddsUpToTheSameAtAnySize) {
    struct Case {
        glm::ivec2 from, to;
    };
    for (Case c : {Case{{9, 6}, {6, 4}}, Case{{7, 5}, {3, 2}}, Case{{1334, 3}, {889, 2}},
                   Case{{5, 5}, {1, 1}}, Case{{4, 130}, {4, 87}}, Case{{8, 8}, {8, 8}}}) {
        SCOPED_TRACE(testing::Message() << c.from.x << "x" << c.from.y << " to " << c.to.x << "x" << c.to.y);
        size_t from = size_t(c.from.x) * size_t(c.from.y), to = size_t(c.to.x) * size_t(c.to.y);
        // One colour everywhere must come out unchanged to the last bit, so the weights of each
        // new pixel have to add up to exactly one, whatever the ratio.
        auto plain = ShrinkByArea(c.from, c.to, Bytes(std::vector<uint32_t>(from, 0x40608099)));
        EXPECT_EQ(plain, Bytes(std::vector<uint32_t>(to, 0x40608099)));

        // Each channel's sum over the picture, per pixel, stays within rounding.
        auto busy = Busy(c.from);
        auto shrunk = ShrinkByArea(c.from, c.to, busy);
        ASSERT_EQ(shrunk.size(), to * 4);
        for (int channel = 0; channel < 4; ++channel) {
            double before = 0, after = 0;
            for (size_t i = size_t(channel); i < busy.size(); i += 4) before += busy[i];
            for (size_t i = size_t(channel); i < shrunk.size(); i += 4) after += shrunk[i];
            // Rounding moves a pixel by at most 0.5, and so the mean by no more than that; 0.6
            // leaves a little room. A steady loss or gain of brightness would go beyond it.
            EXPECT_NEAR(after / double(to), before / double(from), 0.6) << "channel " << channel;
        }
    }
}

// How much of old pixel k new pixel i covers, in old pixels, along one side of `from` made `to`.
double Overlap(int i, int k, int from, int to) {
    // From 3 to 2, new pixel 0 spans 0 to 1.5: it covers old pixel 0 by 1 and old pixel 1 by 0.5.
    // For old pixel 2 the difference is -0.5, which max turns into 0.
    double begin = double(i) * from / to, end = double(i + 1) * from / to;
    return std::max(0.0, std::min(end, k + 1.0) - std::max(begin, double(k)));
}

TEST(AreaShrink, EveryNewPixelIsTheAverageOfTheAreaItCovers) {
    struct Case {
        glm::ivec2 from, to;
    };
    // Near two thirds (each new pixel takes two or three old ones), plain halves, a new pixel of
    // almost one old one, all to one pixel, and tall pictures whose rows come in several bands.
    for (Case c :
         {Case{{61, 47}, {41, 31}}, Case{{100, 9}, {67, 6}}, Case{{13, 300}, {9, 200}},
          Case{{40, 20}, {20, 10}}, Case{{7, 7}, {6, 6}}, Case{{50, 50}, {1, 1}}, Case{{9, 131}, {2, 129}}}) {
        SCOPED_TRACE(testing::Message() << c.from.x << "x" << c.from.y << " to " << c.to.x << "x" << c.to.y);
        auto busy = Busy(c.from);
        auto shrunk = ShrinkByArea(c.from, c.to, busy);
        ASSERT_EQ(shrunk.size(), size_t(c.to.x) * size_t(c.to.y) * 4);
        // How many old pixels one new pixel covers: 4 for 40 by 20 made 20 by 10. Dividing by it
        // makes the shares of a new pixel add up to one.
        double area = double(c.from.x) / c.to.x * c.from.y / c.to.y;
        for (int y = 0; y < c.to.y; ++y) {
            for (int x = 0; x < c.to.x; ++x) {
                double exact[4] = {};
                for (int oy = 0; oy < c.from.y; ++oy) {
                    double down = Overlap(y, oy, c.from.y, c.to.y);
                    // Rows the new pixel does not touch are skipped, which keeps this exhaustive
                    // sum affordable.
                    for (int ox = 0; down > 0 && ox < c.from.x; ++ox) {
                        double share = down * Overlap(x, ox, c.from.x, c.to.x) / area;
                        for (int ch = 0; ch < 4; ++ch)
                            exact[ch] +=
                                share * busy[(size_t(oy) * size_t(c.from.x) + size_t(ox)) * 4 + size_t(ch)];
                    }
                }
                // The exact value is not rounded and the shrunk one is a whole byte, which alone
                // accounts for a difference of up to 0.5; one step is allowed.
                for (int ch = 0; ch < 4; ++ch)
                    ASSERT_NEAR(shrunk[(size_t(y) * size_t(c.to.x) + size_t(x)) * 4 + size_t(ch)], exact[ch],
                                1.0)
                        << "pixel " << x << ", " << y << " channel " << ch;
            }
        }
    }
}

TEST(AreaShrink, SeeThroughEdgesKeepTheirColourAndNeverGoDark) {
    // Opaque orange beside clear: the blended pixel is orange, only fainter, and no colour exceeds its alpha.
    auto edge = ShrinkByArea({3, 1}, {2, 1}, Bytes({0xff8000ff, 0xff8000ff, 0x00000000}));
    ASSERT_EQ(edge.size(), 8u);
    EXPECT_EQ(edge[3], 255);
    // The second new pixel takes half of the middle orange one and the whole clear one: alpha and
    // red are 255 * 0.5 / 1.5 = 85, and green is 128 * 0.5 / 1.5, which rounds to 43, the same as
    // (85 + 1) / 2.
    EXPECT_EQ(edge[4], edge[7]) << "red as strong as alpha: full red once unpremultiplied";
    EXPECT_EQ(edge[5], (edge[7] + 1) / 2);
    EXPECT_EQ(edge[6], 0);
    auto busy = ShrinkByArea({31, 17}, {20, 11}, Busy({31, 17}));
    for (size_t i = 0; i < busy.size(); i += 4) {
        // Colour and alpha are rounded separately, and even so no colour may end up one step above
        // its alpha.
        for (int c = 0; c < 3; ++c) ASSERT_LE(busy[i + size_t(c)], busy[i + 3]) << "pixel " << i / 4;
    }
}

TEST(AreaShrink, BandsInOfAnyHeightGiveTheSamePictureInBandsOut) {
    glm::ivec2 from{45, 200}, to{30, 133};
    auto busy = Busy(from);
    auto whole = ShrinkByArea(from, to, busy);
    // Single rows, bands that do not line up with the 64 rows going out, bands that do, and the
    // whole picture at once.
    for (int bandRows : {1, 7, 64, 200}) {
        SCOPED_TRACE(bandRows);
        std::vector<uint8_t> out;
        int next = 0;
        AreaShrink shrink(from, to, [&](int firstRow, int rows, const uint8_t* pixels) {
            EXPECT_EQ(firstRow, next) << "bands go out in order, each after the last";
            EXPECT_LE(rows, 64);
            // Counting the rows shows that the bands leave no gap and do not overlap; the sum has
            // to reach the new height of 133.
            next += rows;
            out.insert(out.end(), pixels, pixels + size_t(rows) * size_t(to.x) * 4);
        });
        for (int row = 0; row < from.y; row += bandRows) {
            EXPECT_FALSE(shrink.done());
            // The last band may be shorter: with 7 rows at a time, 28 bands make 196 rows and 4
            // remain.
            shrink.Add(std::min(bandRows, from.y - row), &busy[size_t(row) * size_t(from.x) * 4]);
        }
        EXPECT_TRUE(shrink.done());
        EXPECT_EQ(next, to.y);
        EXPECT_EQ(out, whole);
    }
}

// A page-like texture: pixels from a source, in bands too, at the atlas pages' detail.
class ShrunkOnTheCard : public test::DrawTest {
protected:
    // The height is no multiple of 64, so a source giving bands of 64 rows ends with a short one
    // of 22.
    static constexpr glm::ivec2 kSize{60, 150};

    // Both kinds of source give the same pixels. An empty BandSource leaves the texture with the
    // function that returns the whole picture.
    std::shared_ptr<Texture> Page(bool inBands) {
        auto texture = Texture::FromSource(
            kSize.x, kSize.y, [] { return Busy(kSize); }, Texture::Filter::Linear,
            inBands ? Texture::BandSource([](const Texture::Band& band) {
                auto all = Busy(kSize);
                for (int row = 0; row < kSize.y; row += 64)
                    band(row, std::min(64, kSize.y - row), &all[size_t(row) * kSize.x * 4]);
                return true;
            })
                    : Texture::BandSource());
        // At 1.5 pixels per unit, a screen showing 1.0 needs two thirds of the picture: 40 by 100.
        texture->SetPixelsPerUnit(1.5f);
        return texture;
    }

    // What the card holds, drawn onto a target of the card's size.
    std::vector<uint8_t> OnTheCard(Texture& texture) {
        glm::ivec2 card = texture.CardSize();
        // Target and card picture have the same size and the filter is Nearest, so each pixel read
        // back is one pixel of the card, not a blend.
        auto target = RenderTexture::Create(card.x, card.y, Texture::Filter::Nearest);
        Blit(texture, target.get());
        return target->ReadPixels();
    }
};

TEST_F(ShrunkOnTheCard, TakesTheScreensDetailAndComesBackWholeWhenTheScreenGrows) {
    for (bool inBands : {true, false}) {
        SCOPED_TRACE(inBands ? "in bands" : "whole");
        auto page = Page(inBands);
        Texture::SetScreenPixelsPerUnit(1.0f);
        EXPECT_EQ(page->CardSize(), glm::ivec2(40, 100));
        EXPECT_EQ(OnTheCard(*page), ShrinkByArea(kSize, {40, 100}, Busy(kSize)));
        // Shrinking concerns the card's copy only; pixels() still gives the full picture.
        EXPECT_EQ(page->pixels(), Busy(kSize)) << "read back, it is whole";

        // The card now holds too little detail, and the lost pixels can't be won back from it: the
        // full picture has to come from the source again.
        Texture::SetScreenPixelsPerUnit(1.5f);
        EXPECT_EQ(page->CardSize(), kSize);
        EXPECT_EQ(OnTheCard(*page), Busy(kSize));
        Texture::SetScreenPixelsPerUnit(0);
    }
}

TEST_F(ShrunkOnTheCard, PreloadedItGoesAtTheScreensDetailAndItsFirstDrawSendsNothing) {
    int asked = 0;
    auto page = Texture::FromSource(
        kSize.x, kSize.y, [] { return Busy(kSize); }, Texture::Filter::Linear,
        [&asked](const Texture::Band& band) {
            // Counts how often the pixels are made, which tells a picture reused from one made a
            // second time.
            ++asked;
            auto all = Busy(kSize);
            band(0, kSize.y, all.data());
            return true;
        });
    page->SetPixelsPerUnit(1.5f);
    page->Preload();
    EXPECT_EQ(asked, 0) << "while nothing says what the screen shows, nothing is drawn";
    Texture::SetScreenPixelsPerUnit(1.0f);
    page->Preload();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(OnTheCard(*page), ShrinkByArea(kSize, {40, 100}, Busy(kSize)));
    EXPECT_EQ(asked, 1) << "drawn, it is on the card already";
    Texture::SetScreenPixelsPerUnit(0);
}

// A page whose top half is opaque, given in bands by a source that notes who asked.
class MadeReadyOnAWorker : public ShrunkOnTheCard {
protected:
    // What the source notes about its callers. The source may run on a worker while the test
    // looks, hence the mutex. The source's lambda shares ownership, so the notes live as long as
    // it may still write to them.
    struct Asked {
        std::mutex mutex;
        int times = 0;
        std::thread::id by;
    };

    static std::vector<uint8_t> HalfOpaque() {
        auto all = Busy(kSize);
        // The picture has 36000 bytes, so this sets the alpha of the first 75 of its 150 rows.
        // Raising alpha keeps each colour at or below it.
        for (size_t at = 3; at < all.size() / 2; at += 4) all[at] = 255;
        return all;
    }

    std::shared_ptr<Texture> Page(const std::shared_ptr<Asked>& asked, bool gives = true) {
        auto page = Texture::FromSource(
            kSize.x, kSize.y, [] { return HalfOpaque(); }, Texture::Filter::Linear,
            [asked, gives](const Texture::Band& band) {
                {
                    // The note is made before the pixels and the lock is let go at once, so a test
                    // can see that work has begun while it is still going on.
                    std::lock_guard lock(asked->mutex);
                    ++asked->times;
                    asked->by = std::this_thread::get_id();
                }
                // Returning false without giving a band is how a source says it failed.
                if (!gives) return false;
                auto all = HalfOpaque();
                for (int row = 0; row < kSize.y; row += 64)
                    band(row, std::min(64, kSize.y - row), &all[size_t(row) * kSize.x * 4]);
                return true;
            });
        page->SetPixelsPerUnit(1.5f);
        return page;
    }

    // Polls until the source has been asked or the time is up. True means the work has begun, not
    // that it is finished, so a draw that follows may still have to wait for it.
    static bool AskedWithin(Asked& asked, std::chrono::seconds limit) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            {
                std::lock_guard lock(asked.mutex);
                if (asked.times > 0) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The screen's detail is set before a test makes its pages, so that PrepareInBackground can
    // begin at once.
    void SetUp() override { Texture::SetScreenPixelsPerUnit(1.0f); }
    void TearDown() override { Texture::SetScreenPixelsPerUnit(0); }
};

TEST_F(MadeReadyOnAWorker, ItsFirstDrawOnlySendsWhatTheWorkerMade) {
    auto asked = std::make_shared<Asked>();
    auto page = Page(asked);
    page->PrepareInBackground();
    ASSERT_TRUE(AskedWithin(*asked, std::chrono::seconds(10)));
    EXPECT_EQ(OnTheCard(*page), ShrinkByArea(kSize, {40, 100}, HalfOpaque()));
    EXPECT_EQ(asked->times, 1);
    // With a single call and a thread other than this one, the draw itself can't have made the
    // pixels.
    EXPECT_NE(asked->by, std::this_thread::get_id());

    // It knows which of its parts are opaque, as a page unpacked at its draw does.
    auto drawn = Page(std::make_shared<Asked>());
    // Drawn without any preparing, this page is the one to compare with; the pixels returned don't
    // matter.
    OnTheCard(*drawn);
    // One rectangle lies in the opaque rows, the other in the rest; heights count as fractions
    // from the first row.
    for (auto [low, high] : {std::pair{glm::vec2(0.1f, 0.05f), glm::vec2(0.9f, 0.4f)},
                             std::pair{glm::vec2(0.1f, 0.6f), glm::vec2(0.9f, 0.9f)}})
        EXPECT_EQ(page->OpaqueWithin(low, high), drawn->OpaqueWithin(low, high)) << low.y;
    // The comparison alone would also pass if both pages answered no each time.
    EXPECT_TRUE(page->OpaqueWithin({0.1f, 0.05f}, {0.9f, 0.4f}));
}

TEST_F(MadeReadyOnAWorker, ADrawThatComesFirstDoesTheWorkItselfAndOnlyOnce) {
    // Both workers busy until the page has been drawn.
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        int busy = 0;
        bool open = false;
    };
    auto gate = std::make_shared<Gate>();
    for (int i = 0; i < 2; ++i)
        background::Post([gate] {
            std::unique_lock lock(gate->mutex);
            ++gate->busy;
            gate->changed.notify_all();
            // The predicate is checked again on each wake-up, so neither a spurious one nor the
            // other worker's notification lets a worker go early.
            gate->changed.wait(lock, [&] { return gate->open; });
        });
    {
        std::unique_lock lock(gate->mutex);
        // Both workers have to be at the gate before the page is queued. One still free could take
        // it, and the test would no longer show a draw that comes first.
        gate->changed.wait(lock, [&] { return gate->busy == 2; });
    }
    auto asked = std::make_shared<Asked>();
    auto page = Page(asked);
    page->PrepareInBackground();
    EXPECT_EQ(OnTheCard(*page), ShrinkByArea(kSize, {40, 100}, HalfOpaque()));
    // The workers are still held, so the thread that draws has to be the one that asked the
    // source.
    EXPECT_EQ(asked->by, std::this_thread::get_id());
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->changed.notify_all();
    // The worker finds the page made; one more job after it shows when it has been by.
    auto after = std::make_shared<Asked>();
    Page(after)->PrepareInBackground();
    ASSERT_TRUE(AskedWithin(*after, std::chrono::seconds(10)));
    // Still one call: the job left in the queue must not make the page again.
    EXPECT_EQ(asked->times, 1);
}

// The first screen's pages are loaded before anything has said what the screen shows: they
// are made ready on a worker as soon as that is said, at the size it shows them.
TEST_F(MadeReadyOnAWorker, APageAskedBeforeTheScreenIsKnownIsMadeOnceItIs) {
    // Takes back what SetUp set, as at a start where no frame has been drawn yet.
    Texture::SetScreenPixelsPerUnit(0);
    auto asked = std::make_shared<Asked>();
    auto page = Page(asked);
    page->PrepareInBackground();
    // Without the screen's detail the size to make is unknown, so the request is remembered but no
    // work begins.
    EXPECT_FALSE(page->Preparing());
    Texture::SetScreenPixelsPerUnit(1.0f);
    // Setting the detail is enough to start the work; nobody asks for the page a second time.
    EXPECT_TRUE(page->Preparing());
    ASSERT_TRUE(AskedWithin(*asked, std::chrono::seconds(10)));
    EXPECT_NE(asked->by, std::this_thread::get_id());
    EXPECT_EQ(OnTheCard(*page), ShrinkByArea(kSize, {40, 100}, HalfOpaque()));
    EXPECT_EQ(asked->times, 1);
}

// A draw that must wait for a worker to finish its page makes, meanwhile, the pages that no
// worker has begun: a screen's first frame needs them all.
TEST_F(MadeReadyOnAWorker, ADrawWaitingForAWorkerMakesThePagesNoWorkerHasBegun) {
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool busy = false, open = false;
        void Wait() {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return open; });
        }
    };
    auto gate = std::make_shared<Gate>();
    // One worker busy, the other in the middle of the first page.
    background::Post([gate] {
        {
            std::lock_guard lock(gate->mutex);
            gate->busy = true;
        }
        gate->changed.notify_all();
        gate->Wait();
    });
    {
        std::unique_lock lock(gate->mutex);
        // The first worker has to be held before the next job is queued, so that this job can go
        // only to the other one.
        gate->changed.wait(lock, [&] { return gate->busy; });
    }
    auto first = std::make_shared<Asked>();
    auto held = Texture::FromSource(
        kSize.x, kSize.y, [] { return HalfOpaque(); }, Texture::Filter::Linear,
        [first, gate](const Texture::Band& band) {
            {
                std::lock_guard lock(first->mutex);
                ++first->times;
            }
            // The call is noted first and then stops here, which leaves this page begun but
            // unfinished for as long as the gate is shut.
            gate->Wait();
            auto all = HalfOpaque();
            band(0, kSize.y, all.data());
            return true;
        });
    held->SetPixelsPerUnit(1.5f);
    held->PrepareInBackground();
    // From here on both workers are stuck, one in the posted job and one in this page's source, so
    // the next page queued finds no worker free.
    ASSERT_TRUE(AskedWithin(*first, std::chrono::seconds(10)));
    auto second = std::make_shared<Asked>();
    auto waiting = Page(second);
    waiting->PrepareInBackground();
    // The worker's page is let go once the drawing thread has made the other one.
    std::thread opener([second, gate] {
        // The wait has a limit, so the gate opens even if the drawing thread never makes the
        // second page. The test then fails at the check of the thread below instead of hanging.
        AskedWithin(*second, std::chrono::seconds(10));
        {
            std::lock_guard lock(gate->mutex);
            gate->open = true;
        }
        gate->changed.notify_all();
    });
    // This draw can't finish before the gate opens, and the gate waits for the second page: it
    // ends in time only if this thread makes that page while it waits.
    EXPECT_EQ(OnTheCard(*held), ShrinkByArea(kSize, {40, 100}, HalfOpaque()));
    opener.join();
    EXPECT_EQ(second->by, std::this_thread::get_id());
    EXPECT_EQ(OnTheCard(*waiting), ShrinkByArea(kSize, {40, 100}, HalfOpaque()));
    // Drawing the second page has used what was made during the wait and has not asked its source
    // again.
    EXPECT_EQ(second->times, 1);
}

TEST_F(MadeReadyOnAWorker, ABrokenSourceShowsClearAndAnotherScreenOrAnEditGoesAsUsual) {
    {
        test::ExpectErrors errors;
        auto broken = Page(std::make_shared<Asked>(), false);
        broken->PrepareInBackground();
        // The failed page still takes its place at the size for the card, 40 by 100 pixels of four
        // zero bytes, which is fully clear.
        EXPECT_EQ(OnTheCard(*broken), std::vector<uint8_t>(size_t{40} * 100 * 4, 0));
        EXPECT_FALSE(broken->OpaqueWithin({0.1f, 0.05f}, {0.9f, 0.4f}));
    }

    auto page = Page(std::make_shared<Asked>());
    page->PrepareInBackground();
    // The work was ordered for a screen at 1.0. At 0.768 the page needs 30 by 75, so a picture of
    // 40 by 100 from the worker no longer fits.
    Texture::SetScreenPixelsPerUnit(0.768f);
    EXPECT_EQ(OnTheCard(*page), ShrinkByArea(kSize, {30, 75}, HalfOpaque())) << "made for the screen before";

    auto edited = Page(std::make_shared<Asked>());
    edited->PrepareInBackground();
    // The edit comes after the order to prepare, so a shrunk picture made from the source alone
    // must not win over it.
    edited->mutablePixels()[0] = 7;
    edited->Apply(0, 0, 1, 1);
    auto drawn = OnTheCard(*edited);
    EXPECT_EQ(drawn[0], 7);
    // Equal to the full pixels in length too: an edited page is not shrunk.
    EXPECT_EQ(drawn, edited->pixels());
}

TEST_F(ShrunkOnTheCard, OnlyAClearMarginSmallerAndNeverWhatWasEdited) {
    auto page = Page(true);
    // At 1.2 the page needs 1.2 / 1.5, or 9.6 twelfths; the 4% allowed brings that to 9.2, rounded
    // up to 10, so 50 by 125. At 1.35 it would be 11 twelfths, too small a saving, and the page
    // goes whole. At 0.01 one twelfth is left, and 12.5 rows become 13.
    struct Case {
        float screen;
        glm::ivec2 card;
    };
    // Twelfths of the whole, allowing the card's pixels to spread 4% wider on the screen.
    for (Case c : {Case{0, kSize}, Case{1.5f, kSize}, Case{1.35f, kSize}, Case{1.2f, {50, 125}},
                   Case{1.024f, {40, 100}}, Case{0.768f, {30, 75}}, Case{0.01f, {5, 13}}}) {
        Texture::SetScreenPixelsPerUnit(c.screen);
        EXPECT_EQ(page->CardSize(), c.card) << c.screen;
    }
    auto plain = Texture::FromSource(kSize.x, kSize.y, [] { return Busy(kSize); });
    EXPECT_EQ(plain->CardSize(), kSize) << "a texture of no known detail goes whole";

    Texture::SetScreenPixelsPerUnit(1.0f);
    // Drawn once before the edit, so that the card already holds the shrunk picture and has to
    // replace it with the full one.
    OnTheCard(*page);
    page->mutablePixels()[0] = 255;
    page->Apply(0, 0, 1, 1);
    EXPECT_EQ(page->CardSize(), kSize);
    auto drawn = OnTheCard(*page);
    EXPECT_EQ(drawn[0], 255);
    EXPECT_EQ(drawn, page->pixels()) << "an edited picture goes whole, with its edit";
    Texture::SetScreenPixelsPerUnit(0);
}

TEST_F(ShrunkOnTheCard, FollowsTheCanvasScaleOfEachFrame) {
    Object& canvas = world.CreateObject("canvas", nullptr, true);
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    // Half of 1334 by 750 on both sides, so the canvas scale and with it the screen's detail
    // become 0.5.
    SetScreen(667, 375);
    DrawFrame();
    EXPECT_FLOAT_EQ(Texture::ScreenPixelsPerUnit(), 0.5f);
    SetScreen(1334, 750);
    DrawFrame();
    EXPECT_FLOAT_EQ(Texture::ScreenPixelsPerUnit(), 1.0f);
    canvas.Get<CanvasScaler>()->SetEnabled(false);
    DrawFrame();
    // Disabling the scaler must clear the value and not leave the last frame's 1.0 standing. It
    // also leaves 0 for the tests that follow.
    EXPECT_FLOAT_EQ(Texture::ScreenPixelsPerUnit(), 0) << "no scaled canvas: nothing says";
}

}  // namespace
