/*
 * Turns SDL events into the engine's input events and into flags about the window. Translate
 * appends input to the caller's list and sets only the flags an event concerns, so one list and
 * one set of changes can gather several events. Positions come out in pixels, using the scale that
 * SetGeometry stored, so it has to be called before the first pointer event and after a size
 * change. The mouse is pointer 0 and fingers count from 1. The held mouse and the finger maps
 * remember open presses, so that a press ends once, by its own release or by loss of focus.
 */
#include "platform/event_translator.h"

#include <fmt/format.h>

namespace platform {
namespace {

using Kind = engine::InputEvent::Kind;

engine::InputEvent Event(Kind kind) {
    engine::InputEvent event;
    event.kind = kind;
    return event;
}

engine::InputEvent PointerEvent(Kind kind, int pointer, glm::vec2 position, glm::vec2 delta = {}) {
    engine::InputEvent event = Event(kind);
    event.pointer = pointer;
    event.position = position;
    event.delta = delta;
    return event;
}

engine::InputEvent TextEvent(Kind kind, std::string text) {
    engine::InputEvent event = Event(kind);
    event.text = std::move(text);
    return event;
}

// The editing keys that input fields handle, by the name they know them by.
const char* EditingKeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_DELETE: return "Delete";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_HOME: return "Home";
        case SDLK_END: return "End";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "Enter";
        // Other keys give no KeyDown event; the characters they type arrive through SDL_TEXTINPUT.
        default: return nullptr;
    }
}

}  // namespace

void EventTranslator::SetGeometry(glm::ivec2 pointSize, glm::ivec2 pixelSize) {
    // A window of 800x600 points on 1600x1200 pixels gives a scale of 2, so a mouse at 10,20 lands
    // on 20,40. A size of zero keeps the old scale instead of dividing by zero.
    if (pointSize.x > 0 && pointSize.y > 0) pixelsPerPoint_ = glm::vec2(pixelSize) / glm::vec2(pointSize);
    pixelSize_ = pixelSize;
}

glm::vec2 EventTranslator::FromPoints(float x, float y) const { return glm::vec2(x, y) * pixelsPerPoint_; }

// SDL gives touches as fractions of the window, so 0.5,0.25 on 1600x1200 pixels is 800,300. The
// point scale plays no part here.
glm::vec2 EventTranslator::FromTouch(float x, float y) const { return glm::vec2(x, y) * pixelSize_; }

// With fingers 1 and 2 down, lifting the first frees 1 for the next finger, while the second stays
// 2. A number counts as taken only through fingerPositions_, so the caller must store a position
// there before another finger is looked up.
int EventTranslator::PointerFor(SDL_FingerID finger) {
    if (auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
    int pointer = 1;  // the lowest free number: numbers come back when a finger lifts
    while (fingerPositions_.contains(pointer)) ++pointer;
    fingers_[finger] = pointer;
    return pointer;
}

// Ends each open press at its last known position. With the state cleared, a late move or release
// from the same press finds nothing to match and is dropped, so the engine does not see a second
// PointerUp.
void EventTranslator::ReleaseAll(std::vector<engine::InputEvent>& out) {
    if (mouseHeld_) out.push_back(PointerEvent(Kind::PointerUp, 0, mousePosition_));
    mouseHeld_ = false;
    for (const auto& [pointer, position] : fingerPositions_)
        out.push_back(PointerEvent(Kind::PointerUp, pointer, position));
    fingers_.clear();
    fingerPositions_.clear();
}

void EventTranslator::Translate(const SDL_Event& event, std::vector<engine::InputEvent>& out,
                                WindowChanges& changes) {
    switch (event.type) {
        case SDL_QUIT: changes.quit = true; break;

        // The mouse, unless the window system made it up from a touch (the finger comes separately).
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseHeld_ = true;
            mousePosition_ = FromPoints(float(event.button.x), float(event.button.y));
            out.push_back(PointerEvent(Kind::PointerDown, 0, mousePosition_));
            break;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            glm::vec2 position = FromPoints(float(event.motion.x), float(event.motion.y));
            glm::vec2 delta = position - mousePosition_;
            // Kept up to date even with no button held. The delta is the difference of two pixel
            // positions: from 10,10 to 14,9 it is 4,-1.
            mousePosition_ = position;
            if (mouseHeld_) out.push_back(PointerEvent(Kind::PointerMove, 0, position, delta));
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // A release without a held press is dropped, as happens when ReleaseAll has already
            // ended it.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseHeld_)
                break;
            mouseHeld_ = false;
            mousePosition_ = FromPoints(float(event.button.x), float(event.button.y));
            out.push_back(PointerEvent(Kind::PointerUp, 0, mousePosition_));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL reports the opposite sign when the system's scrolling is flipped, so 1.5 becomes
            // -1.5 and the engine sees one convention. The delta stays in wheel steps and is not
            // scaled to pixels, unlike the position.
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            out.push_back(PointerEvent(Kind::Scroll, 0,
                                       FromPoints(float(event.wheel.mouseX), float(event.wheel.mouseY)),
                                       glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip));
            break;
        }

        case SDL_FINGERDOWN: {
            int pointer = PointerFor(event.tfinger.fingerId);
            glm::vec2 position = FromTouch(event.tfinger.x, event.tfinger.y);
            // Marks the number as taken and gives the first move something to measure its delta
            // from.
            fingerPositions_[pointer] = position;
            out.push_back(PointerEvent(Kind::PointerDown, pointer, position));
            break;
        }
        case SDL_FINGERMOTION: {
            auto found = fingers_.find(event.tfinger.fingerId);
            if (found == fingers_.end()) break;  // went down before the window had focus
            glm::vec2 position = FromTouch(event.tfinger.x, event.tfinger.y);
            glm::vec2 delta = position - fingerPositions_[found->second];
            fingerPositions_[found->second] = position;
            out.push_back(PointerEvent(Kind::PointerMove, found->second, position, delta));
            break;
        }
        case SDL_FINGERUP: {
            auto found = fingers_.find(event.tfinger.fingerId);
            if (found == fingers_.end()) break;
            // Copied before the erase, which makes the iterator invalid. Both maps must lose the
            // finger together, or its number would never come free.
            int pointer = found->second;
            fingers_.erase(found);
            fingerPositions_.erase(pointer);
            out.push_back(
                PointerEvent(Kind::PointerUp, pointer, FromTouch(event.tfinger.x, event.tfinger.y)));
            break;
        }

        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                // Repeats are dropped so that holding the key goes back one step, not many.
                if (!event.key.repeat) out.push_back(Event(Kind::Back));
            } else if (const char* name = EditingKeyName(key)) {
                out.push_back(
                    TextEvent(Kind::KeyDown, name));  // repeats too, as held keys do in a text field
            }
            break;
        }
        case SDL_TEXTINPUT: out.push_back(TextEvent(Kind::Text, event.text.text)); break;
        // Text still being composed by an input method; it is passed on even when empty.
        case SDL_TEXTEDITING: out.push_back(TextEvent(Kind::Composition, event.edit.text)); break;

        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: changes.focused = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A press in progress ends: its release goes to another window.
                    ReleaseAll(out);
                    changes.focused = false;
                    break;
                // Only noted here: positions keep using the old geometry until SetGeometry is
                // called.
                case SDL_WINDOWEVENT_SIZE_CHANGED: changes.resized = true; break;
                case SDL_WINDOWEVENT_EXPOSED: changes.exposed = true; break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    changes.paused = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // Going from maximised back to normal size also sends RESTORED. Without this
                    // test that would clear a pause the window's minimising did not cause.
                    if (minimised_) changes.paused = false;
                    minimised_ = false;
                    break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: changes.paused = true; break;
        case SDL_APP_DIDENTERFOREGROUND: changes.paused = false; break;
        default: break;
    }
}

std::string Describe(const engine::InputEvent& event) {
    // Rounds to whole pixels, so a finger at 800.4,299.8 reads "pointer 1 down at 800,300". Scroll
    // deltas are printed unrounded, since they are often fractions.
    auto at = [&] { return fmt::format("{:.0f},{:.0f}", event.position.x, event.position.y); };
    switch (event.kind) {
        case Kind::PointerDown: return fmt::format("pointer {} down at {}", event.pointer, at());
        case Kind::PointerMove: return fmt::format("pointer {} move to {}", event.pointer, at());
        case Kind::PointerUp: return fmt::format("pointer {} up at {}", event.pointer, at());
        case Kind::Scroll: return fmt::format("scroll {},{} at {}", event.delta.x, event.delta.y, at());
        case Kind::Back: return "back";
        case Kind::Text: return fmt::format("text \"{}\"", event.text);
        case Kind::Composition: return fmt::format("composing \"{}\"", event.text);
        case Kind::KeyDown: return fmt::format("key {}", event.text);
    }
    // Reached only by a kind that the switch does not list.
    return "?";
}

}  // namespace platform
