#pragma once
// The frame cap as the framework sees it. The program connects it to its
// window's pacer when it starts; until then (and in tests) the asked rate is
// only remembered. -1 means the platform's own default.

#include <functional>

namespace framework::FrameRate {

int Target();
void SetTarget(int framesPerSecond);
void Connect(std::function<int()> read, std::function<void(int)> write);

}  // namespace framework::FrameRate
