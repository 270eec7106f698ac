#pragma once
// Two hooks the whole game calls: the effect components' diagnostics and the
// analytics events. Neither goes anywhere yet; they stay so that a log or an
// analytics service can be plugged in at one place.
#include <string_view>

namespace effects {

class LOGHelper {
public:
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
};

// Names are the callers' own, such as "L101__Start" or "L101_Pass_3".
class AnalyticsEvent {
public:
    static void Post(std::string_view) {}
};

}  // namespace effects
