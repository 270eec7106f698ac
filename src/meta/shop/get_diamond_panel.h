#pragma once
// The free-diamond pop-up: diamonds for a reward video, as often as the
// player watches one; it stays open until its close button.

#include "meta/rewards/video_offer.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <vector>

namespace meta {

class GetDiamondPanel : public gamecore::GameEventBehaviour {
    COMPONENT(GetDiamondPanel, gamecore::GameEventBehaviour)

public:
    engine::Ref<engine::Button> freeGetBtn, freeLoaingBtn;
    engine::Ref<engine::Text> freeCount;
    engine::Ref<engine::Button> closeBtn;
    FIELDS(freeGetBtn, freeLoaingBtn, freeCount, closeBtn)

    VideoOffer offer;

    void OnFreeGetBtn();
    void OnFreeLoadingBtn();
    void OnCloseBtn();

protected:
    void OnStart() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace meta
