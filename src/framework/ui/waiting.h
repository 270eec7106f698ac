#pragma once
// The loading indicator: a counted system pop-up that fades in and goes
// when every show has been matched by a dispose, or when each show's own
// time-out has run out.

#include "framework/ui/pop_layout.h"

namespace framework::ui {

class Waiting : public PopLayout {
    REFLECTED(Waiting, PopLayout)

public:
    static constexpr float MAX_WAIT = 30.0f;
    static constexpr std::string_view kBundle = "prefab/util";
    static constexpr std::string_view kName = "loading_anim";

    Waiting(std::string assetBundle, std::string resName, std::string id, bool mode)
        : PopLayout(std::move(assetBundle), std::move(resName), std::move(id), mode, true) {}

    // Shows the indicator or keeps it; this show ends by itself after `duration`
    // seconds of scaled time.
    static void NotifyShow(float delayTime = 0.5f, float duration = MAX_WAIT);
    static void NotifyDispose();
    static void ForceDispose();
    static bool HasWaiting() { return showCount > 0; }
    static Waiting* current() { return waiting_.get(); }

private:
    void FadeIn();

    static inline std::shared_ptr<Waiting> waiting_;
    static inline int32_t showCount = 0;
    static inline float delayShowTime = 0.5f;
    // Time-outs of an earlier indicator do not count against a later one.
    static inline uint64_t generation_ = 0;
};

}  // namespace framework::ui
