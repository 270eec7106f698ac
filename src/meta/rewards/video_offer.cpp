/*
 * Ties a reward video to the screen that started it: Start notes the number of the showing, and
 * TakeReward compares it with the current one.
 */
#include "meta/rewards/video_offer.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"

#include "engine/scene/shown.h"

namespace meta {

void VideoOffer::ShowButtons(bool loaded) const {
    SetShown(watch, loaded);
    SetShown(loading, !loaded);
}

void VideoOffer::Hide() const {
    SetShown(watch, false);
    SetShown(loading, false);
}

bool VideoOffer::watchShown() const { return watch && watch->object().activeSelf(); }

bool VideoOffer::Start() {
    if (!ShowRewardAd()) return false;
    curAdIndex = CurShowRewardAdIndex();
    return true;
}

bool VideoOffer::TakeReward() {
    if (curAdIndex < 0 || curAdIndex != CurShowRewardAdIndex()) return false;
    // Started as showing 7, the first close pays; the next finds -1 and does not.
    curAdIndex = -1;
    return true;
}

}  // namespace meta
