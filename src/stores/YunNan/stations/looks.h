#pragma once
// What a cooker's plan does with one of its looks, by the look's place in
// the plan: show it, hide it, or play a clip on it.

#include "gameplay/kit/step_cooker.h"

#include <string>

namespace yunnan {

inline kit::LookPlay ShowLook(size_t look) { return {.look = look, .act = kit::LookAct::Show}; }
inline kit::LookPlay HideLook(size_t look) { return {.look = look, .act = kit::LookAct::Hide}; }
inline kit::LookPlay ClipLook(size_t look, std::string name, bool loop = false, float speed = 1) {
    return {.look = look, .name = std::move(name), .loop = loop, .speed = speed};
}

}  // namespace yunnan
