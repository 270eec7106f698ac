/*
 * Photographs a running game and drives it by presses, printing one JSON line for each picture. A
 * bad picture marks the session as failed and the tour goes on, whereas a move that cannot be made
 * throws Lost. Open finds the new pop-up by comparing Pops before and after its press, and
 * OpenShotClose chains Open, Shot and Close. Game time moves on as the session runs frames, so the
 * waits here run the game and do not sleep.
 */
#include "album.h"

#include "screens.h"
#include "tappable.h"

#include "framework/ui/pop_layout.h"

#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/utf8.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace playtest {
namespace {

constexpr double kPopSettle = 1.0;  // the entry animation takes 0.4 s; lists and counters fill after it
constexpr int kBlankColours = 6;    // fewer colours than this in the sample: nothing was drawn

// Distinct colours among a sample of the pixels (every 97th): a flat picture has one or two.
int Colours(const std::vector<uint8_t>& pixels) {
    // The index moves 388 bytes at a time, 97 pixels of four bytes. Counting stops at 64 colours
    // because the caller merely asks whether there are fewer than 6; an empty buffer gives 0 and
    // so counts as blank.
    constexpr size_t kBytesPerPixel = 4, kPixelStep = 97;
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < pixels.size() && seen.size() < 64; i += kBytesPerPixel * kPixelStep) {
        seen.insert(uint32_t(pixels[i]) << 24 | uint32_t(pixels[i + 1]) << 16 | uint32_t(pixels[i + 2]) << 8 |
                    pixels[i + 3]);
    }
    return int(seen.size());
}

bool Inside(const engine::Object& object, const engine::Object& root) {
    return &object == &root || object.IsChildOf(root);
}

// What an object and its shown descendants cover, in screen pixels from the top left.
void CoverOnScreen(const engine::Object& object, const engine::Canvas& canvas, glm::vec2& low,
                   glm::vec2& high) {
    // A hidden object ends the walk for its whole subtree and leaves the bounds as they were. One
    // that is active but has no rect still passes the walk on to its children.
    if (!object.activeInHierarchy()) return;
    if (object.rect())
        for (const glm::vec3& corner : object.rect()->WorldCorners()) {
            glm::vec2 at = canvas.WorldToScreen(glm::vec2(corner));
            low = glm::min(low, at);
            high = glm::max(high, at);
        }
    for (auto& child : object.children()) CoverOnScreen(*child, canvas, low, high);
}

// Pixels added on each side of the measured box before it is cut to the screen.
constexpr int kStripMargin = 6;

}  // namespace

void Album::Shot(std::string_view name) {
    std::string file = (folder_ / (std::string(name) + ".png")).string();
    std::vector<uint8_t> pixels;
    Json line{{"file", file}};
    if (!session_.Screenshot(file, &pixels)) {
        line["error"] = "could not be drawn or written";
        session_.Fail();
    } else if (Colours(pixels) < kBlankColours) {
        line["error"] = "the picture is blank";
        session_.Fail();
    }
    session_.Print(line);
}

void Album::Strip(std::string_view name, const engine::Object& object, int frames, double apart) {
    auto* canvas = object.GetInParent<engine::Canvas>();
    // Starts inside out so that the first corner replaces both. If nothing is shown they stay that
    // way, x1 falls below x0, and the size check further down reports it; an object wholly off the
    // screen ends there too.
    glm::vec2 low(1e9f), high(-1e9f);
    CoverOnScreen(object, *canvas, low, high);
    glm::ivec2 screen = session_.screenSize();
    int x0 = std::max(0, int(low.x) - kStripMargin), y0 = std::max(0, int(low.y) - kStripMargin);
    int x1 = std::min(screen.x, int(high.x) + kStripMargin),
        y1 = std::min(screen.y, int(high.y) + kStripMargin);
    std::string file = (folder_ / (std::string(name) + ".png")).string();
    Json line{{"file", file}};
    if (x1 <= x0 || y1 <= y0) {
        line["error"] = "shows nothing on the screen";
        session_.Fail();
        session_.Print(line);
        return;
    }
    int w = x1 - x0, h = y1 - y0;
    // One buffer holds all frames side by side, four bytes a pixel. With w = 100 and 4 frames a
    // row is 400 pixels, so row 1 of frame 2 starts at pixel 400 + 200 = 600, byte 2400.
    std::vector<uint8_t> strip(size_t(w * frames) * size_t(h) * 4);
    for (int frame = 0; frame < frames; ++frame) {
        // The box was measured once, before the first frame, and stays fixed, so movement shows as
        // a shift between neighbouring frames.
        if (frame > 0) Wait(apart);
        std::vector<uint8_t> pixels;
        // Only the pixels are wanted; the scratch file is reused for each frame and removed after
        // the loop.
        session_.Screenshot((folder_ / ".strip_frame.png").string(), &pixels);
        for (int y = 0; y < h; ++y)
            std::copy_n(&pixels[(size_t(y0 + y) * size_t(screen.x) + size_t(x0)) * 4], size_t(w) * 4,
                        &strip[(size_t(y) * size_t(w * frames) + size_t(frame * w)) * 4]);
    }
    std::filesystem::remove(folder_ / ".strip_frame.png");
    if (!engine::WritePng(file, w * frames, h, strip)) {
        line["error"] = "could not be written";
        session_.Fail();
    }
    session_.Print(line);
}

void Album::Press(engine::Object* target, std::string_view what) {
    // A null target is allowed, so callers can pass on the result of a search that found nothing
    // and still get a named error.
    if (!target || !finger_.Press(*target)) throw Lost(fmt::format("{} cannot be pressed", what));
}

void Album::PressNamed(std::string_view name) {
    std::vector<Tappable> found;
    for (auto& tappable : FindTappables(world())) {
        std::string path = tappable.object->Path();
        // The added slash makes the path match at a whole name: "coins/set" fits "shop/coins/set"
        // but not "shop/mycoins/set".
        if (tappable.object->name() == name || path.ends_with("/" + std::string(name)))
            found.push_back(tappable);
    }
    if (found.empty()) throw Lost(fmt::format("nothing named {} can be tapped", name));
    // The topmost: tappables come in drawing order.
    Press(found.back().object, name);
}

void Album::TypeInto(std::string_view name, std::string_view text) {
    // An input takes the keys once selected by a press; it passes no clicks on, so it is no tappable.
    engine::InputField* input = Shown<engine::InputField>(world(), [name](const engine::InputField& field) {
        return field.object().name() == name || field.object().Path().ends_with("/" + std::string(name));
    });
    auto point = input ? PointReaching(world(), input->object(), true) : std::nullopt;
    if (!point) throw Lost(fmt::format("no input named {} can be pressed", name));
    session_.Tap(*point);
    // What the input holds goes first, key by key from its end, as a person clears it.
    auto key = [this](const char* name) {
        engine::InputEvent down;
        down.kind = engine::InputEvent::Kind::KeyDown;
        down.text = name;
        session_.Push(std::move(down));
    };
    key("End");
    // Counts decoded characters, not bytes: "né" is three bytes in UTF-8 but takes two Backspaces.
    for (size_t held = engine::utf8::Decode(input->text).size(); held > 0; --held) key("Backspace");
    engine::InputEvent typed;
    typed.kind = engine::InputEvent::Kind::Text;
    typed.text = std::string(text);
    session_.Push(std::move(typed));
    session_.Frames(1);
}

std::vector<framework::ui::PopLayoutHolder*> Album::Pops() {
    std::vector<framework::ui::PopLayoutHolder*> pops;
    for (const auto& scene : world().scenes())
        for (const auto& root : scene->roots())
            for (auto* holder : root->GetAllInChildren<framework::ui::PopLayoutHolder>()) {
                framework::ui::PopLayout* pop = holder->GetPopLayout();
                // A holder can outlast its pop-up, so a disposed one is left out here, the same
                // test by which Close decides that it has gone.
                if (pop && !pop->IsDisposed()) pops.push_back(holder);
            }
    return pops;
}

framework::ui::PopLayoutHolder& Album::Open(engine::Object* target, std::string_view what) {
    // Must be taken before the press. With A already open and the press opening B, this holds A,
    // and B is the one not found in it; if several are new, the last in the list is returned.
    auto before = Pops();
    Press(target, what);
    framework::ui::PopLayoutHolder* opened = nullptr;
    RunUntil(session_, [&] {
        for (auto* pop : Pops())
            if (std::find(before.begin(), before.end(), pop) == before.end()) opened = pop;
        return opened != nullptr;
    });
    if (!opened) throw Lost(fmt::format("{} opened no pop-up", what));
    // The pop-up may be destroyed while it settles, so it is held by a Ref that can be tested
    // after the wait instead of a bare pointer.
    engine::Ref<framework::ui::PopLayoutHolder> held(opened);
    Wait(kPopSettle);
    if (!held) throw Lost(fmt::format("the pop-up of {} closed by itself", what));
    return *held;
}

void Album::OpenShotClose(engine::Object* target, std::string_view name) {
    framework::ui::PopLayoutHolder& pop = Open(target, name);
    Shot(name);
    Close(pop);
}

void Album::Close(framework::ui::PopLayoutHolder& pop) {
    engine::Ref<framework::ui::PopLayoutHolder> held(&pop);
    // Copied now because the messages below may be built after the pop-up is gone.
    std::string name = pop.object().name();
    engine::Object* close = nullptr;
    for (auto& tappable : FindTappables(world())) {
        const std::string& n = tappable.object->name();
        // Buttons of other pop-ups can bear the same names, so the match must lie within this one.
        // The last match wins, being the topmost; with none, close stays null and Press throws.
        if ((n == "close" || n == "back" || n == "cancel") && Inside(*tappable.object, pop.object()))
            close = tappable.object;
    }
    Press(close, fmt::format("the close button of {}", name));
    RunUntil(session_, [&] { return !held || !held->GetPopLayout() || held->GetPopLayout()->IsDisposed(); });
    // The wait can also end with the pop-up still there, so its state is tested again.
    if (held && held->GetPopLayout() && !held->GetPopLayout()->IsDisposed())
        throw Lost(fmt::format("{} did not close", name));
    Wait(0.5);  // its exit animation
}

}  // namespace playtest
