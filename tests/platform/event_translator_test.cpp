/*
 * Feeds hand-made SDL events to the translator and checks the engine's pointer, key and text
 * events that come out, together with the window changes noted on the side. The translator
 * remembers which pointers are down, so the order of events matters: moves and releases count only
 * after a press. The mouse is pointer 0 and fingers are numbered from 1. Positions come out in
 * drawn pixels whichever device they came from.
 */
#include "platform/event_translator.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Kind = engine::InputEvent::Kind;

// Coordinates are in points, half the drawn pixels here. The field named which tells a real mouse
// (0) from the one SDL makes up from touches (SDL_TOUCH_MOUSEID).
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// Finger coordinates are fractions of the window from 0 to 1, not points like the mouse's.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The event's data fields stay zero, so a size change fed this way carries no new size.
SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

class EventTranslatorTest : public testing::Test {
protected:
    // A high-density screen: 2 pixels per point.
    void SetUp() override { translator.SetGeometry({667, 375}, {1334, 750}); }

    // Returns only the events of this call, while the translator and the changes carry over to the
    // next. A test can therefore press in one call and release in another.
    std::vector<engine::InputEvent> Feed(std::initializer_list<SDL_Event> events) {
        std::vector<engine::InputEvent> out;
        for (const auto& e : events) translator.Translate(e, out, changes);
        return out;
    }

    platform::EventTranslator translator;
    platform::WindowChanges changes;
};

// Points are doubled: (50, 40) becomes (100, 80) and (60, 45) becomes (120, 90), so the move's
// delta is (20, 10). The moves before the press and after the release give nothing.
TEST_F(EventTranslatorTest, TheMouseIsAFingerInDrawnPixels) {
    auto out = Feed({MouseMotion(10, 10), MouseButton(SDL_MOUSEBUTTONDOWN, 50, 40), MouseMotion(60, 45),
                     MouseButton(SDL_MOUSEBUTTONUP, 60, 45), MouseMotion(70, 70)});
    ASSERT_EQ(out.size(), 3u) << "no hovering: a finger is only seen while it touches";
    EXPECT_EQ(out[0].kind, Kind::PointerDown);
    EXPECT_EQ(out[0].pointer, 0);
    EXPECT_EQ(out[0].position, glm::vec2(100, 80));
    EXPECT_EQ(out[1].kind, Kind::PointerMove);
    EXPECT_EQ(out[1].position, glm::vec2(120, 90));
    EXPECT_EQ(out[1].delta, glm::vec2(20, 10));
    EXPECT_EQ(out[2].kind, Kind::PointerUp);
    EXPECT_EQ(out[2].position, glm::vec2(120, 90));
}

// The last event is a real left release, but no press was accepted before it, so it is dropped as
// well.
TEST_F(EventTranslatorTest, OtherButtonsAndMouseMadeUpFromTouchAreIgnored) {
    auto out = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
                     MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     MouseMotion(9, 9, SDL_TOUCH_MOUSEID), MouseButton(SDL_MOUSEBUTTONUP, 5, 5)});
    EXPECT_TRUE(out.empty());
}

// Fractions scale by 1334 x 750: 0.5 gives 667 and 375, and 0.25 gives 333.5, so finger 91 moves
// by 667 - 333.5 = 333.5. When finger 77 lifts, its number 1 is free and goes to finger 12, while
// finger 91 keeps 2.
TEST_F(EventTranslatorTest, FingersArePointersFromOneAndTheirNumbersComeBack) {
    auto out = Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 91, 0.25f, 1.f),
                     Finger(SDL_FINGERMOTION, 91, 0.5f, 1.f), Finger(SDL_FINGERUP, 77, 0.5f, 0.5f),
                     Finger(SDL_FINGERDOWN, 12, 0.f, 0.f), Finger(SDL_FINGERMOTION, 5, 0.f, 0.f)});
    ASSERT_EQ(out.size(), 5u) << "a finger that never came down is not followed";
    EXPECT_EQ(out[0].pointer, 1);
    EXPECT_EQ(out[0].position, glm::vec2(667, 375));
    EXPECT_EQ(out[1].pointer, 2);
    EXPECT_EQ(out[1].position, glm::vec2(333.5f, 750));
    EXPECT_EQ(out[2].kind, Kind::PointerMove);
    EXPECT_EQ(out[2].pointer, 2);
    EXPECT_EQ(out[2].delta, glm::vec2(333.5f, 0));
    EXPECT_EQ(out[3].kind, Kind::PointerUp);
    EXPECT_EQ(out[3].pointer, 1);
    EXPECT_EQ(out[4].kind, Kind::PointerDown);
    EXPECT_EQ(out[4].pointer, 1);
}

TEST_F(EventTranslatorTest, KeysGiveBackAndTheEditingKeys) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "面");
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    std::strcpy(editing.edit.text, "mian");
    // A held Escape gives Back only once, as repeats would leave several screens, but a held
    // Backspace repeats to go on deleting. The A key gives nothing itself, since typed text
    // arrives as a text event.
    auto out = Feed({Key(SDLK_ESCAPE), Key(SDLK_ESCAPE, true), Key(SDLK_AC_BACK), Key(SDLK_BACKSPACE),
                     Key(SDLK_BACKSPACE, true), Key(SDLK_KP_ENTER), Key(SDLK_a), editing, text});
    // Kind and text are paired so that one comparison covers the order and the count as well.
    std::vector<std::pair<Kind, std::string>> got;
    got.reserve(out.size());
    for (auto& e : out) got.emplace_back(e.kind, e.text);
    std::vector<std::pair<Kind, std::string>> expected{{Kind::Back, ""},
                                                       {Kind::Back, ""},
                                                       {Kind::KeyDown, "Backspace"},
                                                       {Kind::KeyDown, "Backspace"},
                                                       {Kind::KeyDown, "Enter"},
                                                       {Kind::Composition, "mian"},
                                                       {Kind::Text, "面"}};
    EXPECT_EQ(got, expected);
}

// The real releases may go to another window, so losing focus makes up one for each pointer still
// down, the mouse's first and then the finger's.
TEST_F(EventTranslatorTest, LosingFocusEndsThePressesInProgress) {
    auto out = Feed({MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), Finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f),
                     WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2].kind, Kind::PointerUp);
    EXPECT_EQ(out[2].pointer, 0);
    EXPECT_EQ(out[3].kind, Kind::PointerUp);
    EXPECT_EQ(out[3].pointer, 1);
    EXPECT_EQ(changes.focused, false);
    // The releases that arrive afterwards find nothing pressed, so no pointer is released twice.
    EXPECT_TRUE(Feed({MouseButton(SDL_MOUSEBUTTONUP, 10, 10), Finger(SDL_FINGERUP, 4, 0.1f, 0.1f)}).empty());
    Feed({WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_EQ(changes.focused, true);
}

TEST_F(EventTranslatorTest, MinimisingPausesAndRestoringResumes) {
    // Fed first, while nothing has been minimised; the same event after a minimise must resume.
    Feed({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(changes.paused) << "restoring a window that was never minimised is no resume";
    Feed({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(changes.paused, true);
    Feed({WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED)});
    EXPECT_EQ(changes.paused, false);
    EXPECT_TRUE(changes.resized);
    // Neither restoring nor resizing sets this flag, so the exposed event below must be what does.
    // The changes are not reset between calls.
    EXPECT_FALSE(changes.exposed);
    Feed({WindowEvent(SDL_WINDOWEVENT_EXPOSED)});
    EXPECT_TRUE(changes.exposed) << "a window whose pixels were lost is not drawn again";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Feed({quit});
    EXPECT_TRUE(changes.quit);
}

}  // namespace
