#pragma once
// The view moves aside when a story visitor steps forward to talk: the
// counter slides down, the background zooms in and drops, the cover layer
// zooms in; all return when the visitor steps back. A new move starts over
// one still running, and the object ends where the later move ends.

#include "gamecore/bus/game_event_behaviour.h"

#include "actions/node.h"

#include <glm/vec3.hpp>

#include <memory>

namespace kit {

class SceneShift : public gamecore::GameEventBehaviour {
    COMPONENT(SceneShift, gamecore::GameEventBehaviour)

public:
    std::unique_ptr<actions::CCNode> actionNode;  // runs the moves, made when the shift starts

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void GoFront() = 0;
    virtual void GoBack() = 0;

    glm::vec3 oriPos{0};
};

class DeskRoot : public SceneShift {
    COMPONENT(DeskRoot, SceneShift)

public:
    float frontPosY = -540;
    float goFrontDuration = 0.5f;
    float goBackDuration = 0.5f;
    FIELDS(frontPosY, goFrontDuration, goBackDuration)

protected:
    void GoFront() override;
    void GoBack() override;
};

class GameBg : public SceneShift {
    COMPONENT(GameBg, SceneShift)

protected:
    void GoFront() override;
    void GoBack() override;
};

class GameBgCover : public SceneShift {
    COMPONENT(GameBgCover, SceneShift)

public:
    float frontScale = 1.35f;
    float goFrontDuration = 0.5f;
    float goBackDuration = 0.5f;
    FIELDS(frontScale, goFrontDuration, goBackDuration)

protected:
    void GoFront() override;
    void GoBack() override;
};

}  // namespace kit
