#pragma once
// Light vibration. A phone has a motor; a desktop has one only in a game pad
// that rumbles, so the stand-in uses the first such device and answers
// Available false without one, and the settings then hide the vibration switch.

namespace platform::services {

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool Available() = 0;
    // The short tick of a selection.
    virtual void Selection() = 0;
    // A light tap, as when food lands.
    virtual void Light() = 0;
    // A firmer knock, as when a result's star lands.
    virtual void Medium() = 0;
};

class RumbleHaptics final : public Haptics {
public:
    ~RumbleHaptics() override;
    bool Available() override;
    void Selection() override { Rumble(0.25f, 30); }
    void Light() override { Rumble(0.4f, 60); }
    void Medium() override { Rumble(0.6f, 90); }

private:
    void Rumble(float strength, unsigned milliseconds);
    void* device_ = nullptr;  // SDL_Haptic
    bool tried_ = false;
};

}  // namespace platform::services
