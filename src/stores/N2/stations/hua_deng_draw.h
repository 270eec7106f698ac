#pragma once
// Painting a lantern: the coloured lantern lies under a paper cover, tilted,
// and every touch and drag of the finger rubs a disc of the cover away. The
// cover is an editable copy of its picture, so only the texels under the
// finger change and the erased ones are counted, never the whole cover
// again. When enough of the cover is gone the lantern straightens and the
// painting is done. A pen follows the finger, a little above and to its
// right, and the finger feels a light tick every few points of progress.

#include "stores/N2/stations/lantern_image.h"

#include "gamecore/bus/game_event_behaviour.h"

#include "engine/input/pointer_event.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace n2 {

class HuaDengDrawDetector : public gamecore::GameEventBehaviour,
                            public engine::PointerDownHandler,
                            public engine::BeginDragHandler,
                            public engine::DragHandler {
    COMPONENT(HuaDengDrawDetector, gamecore::GameEventBehaviour)

public:
    engine::Ref<LanternImage> bottom;          // the coloured lantern
    engine::Ref<LanternImage> mask;            // the cover's pictures, by type and grade
    engine::Ref<engine::RawImage> maskImage;   // shows the cover being rubbed
    engine::Ref<engine::Object> penArea, pen;  // the pen stays inside its area
    int drawRotate = -28;                      // the tilt while painting, in degrees
    FIELDS(bottom, mask, maskImage, penArea, pen, drawRotate)

    // The pen sits this far up and right of the finger, so the finger does not hide it.
    static constexpr glm::vec2 kPenOffset{40, 40};
    // Progress between two ticks of the finger, in percent.
    static constexpr double kHapticStep = 14;

    bool isEnable = false;
    int brushSize = 0, minRate = 0;
    int mWidth = 0, mHeight = 0;
    int totalColor = 0, curColor = 0;
    double progress = 0, curProgressDt = 0;

    // A painting of `type` starts on a fresh copy of its cover.
    void OnReadyGo(int type);
    void ResetState();
    // Rubs at a point in the cover's own units (one a texel, from its centre).
    void EraseAt(glm::vec2 local);
    // A touch at a screen point: the pen follows and the cover under it is rubbed.
    void CheckPoint(glm::vec2 screen);
    const engine::Texture* cover() const { return dynamicTex.get(); }

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(engine::PointerEvent& event) override;

private:
    void GetTransparentPercent();
    void Tilt(float degrees);
    void MovePen(glm::vec2 screen);

    // A cover's picture as it is before any rubbing, copied out of its atlas page once: reading
    // the page means unpacking it, too slow to do at every painting's start.
    struct PristineCover {
        std::shared_ptr<const engine::Sprite> sprite;
        int width = 0, height = 0;
        std::vector<uint8_t> pixels;
        int opaque = 0;  // texels with any alpha, all that can be rubbed away
    };
    const PristineCover& PristineOf(const std::shared_ptr<const engine::Sprite>& sprite);

    std::shared_ptr<engine::Texture> dynamicTex;
    std::vector<PristineCover> pristine_;
};

// Rounds to two decimals, a half to the even hundredth, as the progress is shown.
double RoundPercent(double percent);

}  // namespace n2
