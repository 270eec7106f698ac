#pragma once
// Objects shown only from a graphic level up. A GraphicLevelBehaviour names
// the lowest level at which its object may be shown; when it is created it
// asks the graphics-setting performer, if there is one, and hides its object
// when the performer refuses.

#include "engine/scene/component.h"

namespace framework {

class GraphicLevelBehaviour;

class GraphicSettingPerformerBase {
public:
    GraphicSettingPerformerBase() = default;
    virtual ~GraphicSettingPerformerBase();
    GraphicSettingPerformerBase(const GraphicSettingPerformerBase&) = delete;
    GraphicSettingPerformerBase& operator=(const GraphicSettingPerformerBase&) = delete;

    // The performer that registered itself, or null.
    static GraphicSettingPerformerBase* Instance() { return instance_; }

    // Whether the behaviour's object may be shown at the current level.
    virtual bool QueryActivityByGraphicLevel(const GraphicLevelBehaviour& behaviour) = 0;

protected:
    void Register() { instance_ = this; }

private:
    static inline GraphicSettingPerformerBase* instance_ = nullptr;
};

// An effect that can be told to show or hide.
class IAttachedEffectBehaviour {
public:
    virtual ~IAttachedEffectBehaviour() = default;
    virtual bool BVisible() const = 0;
    virtual void SetBVisible(bool visible) = 0;
};

class GraphicLevelBehaviour : public engine::Component, public IAttachedEffectBehaviour {
    COMPONENT(GraphicLevelBehaviour, engine::Component)

public:
    int glLevel = 3;
    FIELDS(glLevel)

    // Only stored: showing follows the performer's answer at creation.
    bool BVisible() const override { return _bVisible; }
    void SetBVisible(bool visible) override { _bVisible = visible; }

protected:
    void OnCreate() override;

private:
    bool _bVisible = true;
};

}  // namespace framework
