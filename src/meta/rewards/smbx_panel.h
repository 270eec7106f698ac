#pragma once
// The mystery box that the map offers now and then after won levels. The
// first box is free and holds a quarter of an hour of infinite energy; later
// ones open for a reward video and hold, now and then, infinite energy or a
// prop. Every box holds some coins and diamonds too.

#include "meta/rewards/video_offer.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/scene/routine.h"
#include "engine/ui/button.h"

#include <memory>
#include <vector>

namespace framework::ui {
class PopLayout;
}

namespace meta {

class GetRewardPanel;

// What a box holds, from the draw r in [0, 100) and whether a box was opened before.
struct BoxContents {
    int infiniteSeconds = 0;
    int danGao = 0, noKaoHu = 0, liKeShu = 0;
    int coins = 0, diamonds = 0;
};
BoxContents DrawBox(bool openedBefore, int r, int coins, int diamonds);

class SmbxPanel : public gamecore::GameEventBehaviour {
    COMPONENT(SmbxPanel, gamecore::GameEventBehaviour)

public:
    static constexpr std::string_view kBundle = "prefab/main/smbx_panel";
    static constexpr std::string_view kName = "smbx_panel";
    static constexpr int kInfiniteSeconds = 900;
    static constexpr double kPollSeconds = 5;
    static constexpr double kOpenWait = 0.8;

    engine::Ref<engine::Button> firstOpenBtn, openBtn, loadingBtn, closeBtn;
    // The box sways while it waits; opening, it squashes, the lid pops off and the glow swells.
    engine::Ref<engine::Object> box, lid, glow;
    FIELDS(firstOpenBtn, openBtn, loadingBtn, closeBtn, box, lid, glow)

    VideoOffer offer;
    bool isGotReward = false;

    void OnFirstOpenBtn();
    void OnOpenBtn();
    void OnLoadingBtn();
    void OnCloseBtn();
    void Dispose(bool needAnim);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine CheckAdProcess();
    engine::Routine OpenProcess(BoxContents contents);
    engine::Routine Sway();
    void PoseOpening(float t);
    void Open();

    engine::RoutineHandle adCheckRoutine;
    std::vector<engine::Connection> connections_;
    bool disposed_ = false;
};

}  // namespace meta
