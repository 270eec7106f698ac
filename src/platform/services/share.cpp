/*
 * Shares a text by passing it to a clipboard function, which is SDL's clipboard unless the
 * constructor was given another.
 */
#include "platform/services/share.h"

#include "engine/scene/log.h"

#include <SDL.h>

namespace platform::services {

bool CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        engine::log::Warning("could not copy to the clipboard: {}", SDL_GetError());
        return false;
    }
    return true;
}

ClipboardShare::ClipboardShare() : clipboard_(CopyToClipboard) {}

bool ClipboardShare::ShareText(const std::string& text) { return clipboard_(text); }

}  // namespace platform::services
