#pragma once
// The meat filling is chopped ahead in batches: a tap on the chopping board
// plays the chop (the meat in stages, the knife, the chopping sound) and,
// near its end, fills the filling stock beside it. A tap on the stock offers
// one portion to the bun plates. The very first chop of a player's life is
// a short one.

#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/portion_stock.h"
#include "gameplay/kit/tap_item.h"

#include "gamecore/bus/game_event_behaviour.h"

#include <optional>

namespace roujiamo {

class RouXianCaiBan : public gamecore::GameEventBehaviour {
    COMPONENT(RouXianCaiBan, gamecore::GameEventBehaviour)

public:
    engine::Ref<kit::TapItem> tapArea;
    engine::Ref<engine::Object> rouSkeletonAnim;  // the meat, posed by its step
    engine::Ref<engine::Object> daoSkeletonAnim;  // the knife, posed by its step
    FIELDS(tapArea, rouSkeletonAnim, daoSkeletonAnim)

    bool isInMake = false;
    float speedScale = 1;
    std::string entryAnimName, standbyAnimName, duoRouAnimName1, duoRouAnimName2, duoRouAnimName3,
        duoRouAnimName4, doneAnimName, daoDuoRouAnimName, daoDoneAnimName;

    void OnTapBoard();
    // The story visitor is served: the chop stops and the meat rests.
    void Reset();

protected:
    void OnStart() override;

private:
    engine::Routine DuoRou();
    engine::Routine DuoRouInstant();
    engine::Routine QieCaiAudio();
    void ShowKnife(std::string_view pose);

    // The chopping sounds of the running chop, kept until the chop cuts them
    // even when the last has been played.
    std::optional<engine::RoutineHandle> qieCaiAudioRoutine;
    kit::BusySign busySign_;  // a tap while the meat is still being chopped
};

// The stock of chopped meat beside the board.
class SrcMoMoRouXian : public kit::PortionStock {
    COMPONENT(SrcMoMoRouXian, kit::PortionStock)

protected:
    void OnStart() override;
    std::string OfferEvent() const override;

private:
    void Fill(bool instant);
};

}  // namespace roujiamo
