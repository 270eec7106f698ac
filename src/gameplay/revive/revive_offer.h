#pragma once
// Opening the revive offer, and what it needs of the rest of the game: the
// server's prices and video switches, the reward videos and the diamond shop.
// The meta-game installs these; without them the offer uses the built-in
// defaults (100 diamonds, no video revive) and the diamond button only shows
// the tip.

#include <functional>
#include <string_view>

namespace framework::ui {
class PopManager;
}

namespace gameplay {

struct ReviveServices {
    std::function<int()> forbiddenPrice;     // diamonds for forgiving a broken rule
    std::function<int()> adReviveLimit;      // video revives allowed while fewer videos were watched
    std::function<int()> videosWatched;      // reward videos watched to the end, ever
    std::function<bool()> isVideoReady;      // a reward video is loaded
    std::function<bool()> showVideo;         // starts one; false when none started
    std::function<int()> currentVideoIndex;  // the number of the video shown last
    std::function<void()> openDiamondShop;

    static ReviveServices& Installed();
};

// The pop-up layer the offer opens on; the current stage's when none is set.
void SetReviveOfferLayer(framework::ui::PopManager* layer);
// Opens "prefab/game/revive" | "revive_panel" for UserDataMgr::curReviveType.
void OpenReviveOffer();

}  // namespace gameplay
