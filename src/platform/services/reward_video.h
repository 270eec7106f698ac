#pragma once
// Reward videos: the player watches a short film and earns a bonus. The game
// initialises the service, loads a video, asks whether one is ready, shows it,
// and hears about it through the callbacks. On this machine there is no video
// network: the stand-in plays a short interlude of our own, a little over five
// seconds, and rewards every showing that runs to its end.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace platform::services {

struct VideoCallbacks {
    std::function<void()> loaded;
    std::function<void(const std::string& error)> failed;
    std::function<void()> started;
    std::function<void()> ended;
    std::function<void()> clicked;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

class RewardVideo {
public:
    virtual ~RewardVideo() = default;
    virtual void Init() = 0;
    // Reports loaded or failed.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    // Reports started, then rewarded, ended and closed; failed when nothing is ready.
    virtual void Show() = 0;
    virtual bool IsShowing() const = 0;

    void SetCallbacks(VideoCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    const VideoCallbacks& callbacks() const { return callbacks_; }

protected:
    VideoCallbacks callbacks_;
};

// Plays the interlude: the template "prefab/interlude|reward_interlude" on a
// canvas above everything, for kSeconds of real time (a paused level stays
// paused behind it). Each showing needs a load before it.
class InterludeVideo final : public RewardVideo {
public:
    static constexpr double kSeconds = 5.4;
    static constexpr std::string_view kTemplate = "prefab/interlude|reward_interlude";

    explicit InterludeVideo(engine::World& world) : world_(world) {}
    void Init() override { initialised_ = true; }
    void Load() override;
    bool IsReady() const override { return ready_; }
    void Show() override;
    bool IsShowing() const override { return showing_.get() != nullptr; }

private:
    void Finished();
    engine::World& world_;
    bool initialised_ = false;
    bool ready_ = false;
    engine::Ref<engine::Object> showing_;
};

// The interlude's own motion: the lantern sways and glows, the bar fills and
// the count goes down, then the film ends.
class Interlude : public engine::Component {
    COMPONENT(Interlude, engine::Component)

public:
    engine::Ref<engine::Object> lantern;
    engine::Ref<engine::Object> glow;
    engine::Ref<engine::Image> bar;
    engine::Ref<engine::Text> count;
    FIELDS(lantern, glow, bar, count)

    double seconds = InterludeVideo::kSeconds;
    std::function<void()> finished;
    double elapsed() const { return elapsed_; }

protected:
    void Update() override;

private:
    double elapsed_ = 0;
    bool done_ = false;
};

}  // namespace platform::services
