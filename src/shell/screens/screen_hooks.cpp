/*
 * Holds the one set of hooks, created on first use.
 */
#include "shell/screens/screen_hooks.h"

namespace shell::screens {

ScreenHooks& Hooks() {
    static ScreenHooks hooks;
    return hooks;
}

}  // namespace shell::screens
