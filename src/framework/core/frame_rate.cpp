/*
 * Routes the frame cap through a pair of installed callbacks, falling back to a stored number for
 * whichever callback is empty.
 */
#include "framework/core/frame_rate.h"

#include <utility>

namespace framework::FrameRate {
namespace {

struct Control {
    std::function<int()> read;
    std::function<void(int)> write;
    int remembered = -1;
};

// A function-local static is built on first use, so calls made during other files' static
// initialization find it ready.
Control& Installed() {
    static Control control;
    return control;
}

}  // namespace

int Target() {
    auto& control = Installed();
    return control.read ? control.read() : control.remembered;
}

void SetTarget(int framesPerSecond) {
    auto& control = Installed();
    if (control.write) {
        control.write(framesPerSecond);
    } else {
        control.remembered = framesPerSecond;
    }
}

void Connect(std::function<int()> read, std::function<void(int)> write) {
    auto& control = Installed();
    control.read = std::move(read);
    control.write = std::move(write);
}

}  // namespace framework::FrameRate
