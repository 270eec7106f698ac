#pragma once
// Starts the game store's age check once consent exists, starts the identity
// check for the player, and does not let the player skip it: leaving the
// check unfinished asks whether to quit or to try again.

#include "gamecore/bus/game_event_behaviour.h"

#include <string>

namespace shell {

class AgeComplianceMgr : public gamecore::GameEventBehaviour {
    COMPONENT(AgeComplianceMgr, gamecore::GameEventBehaviour)

public:
    static AgeComplianceMgr* Instance() { return instance_; }

    void Init();
    void CheckFcm();
    void OnResult(int code, const std::string& message);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline AgeComplianceMgr* instance_ = nullptr;
};

// The identifier of this device, made once and kept in the data folder.
std::string DeviceIdentifier();

}  // namespace shell
