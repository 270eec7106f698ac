#pragma once
// The owner of the top canvas: short text tips (the common tips) at one of
// three screen rows, beside what was tapped or on the lower edge, and the
// game's image tip on the canvas's "ImageTips" child. The text tip's template
// loads on first use.

#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/tooltip.h"

#include <glm/vec2.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace framework::ui {

// A box on the screen, in pixels from the top left.
struct PixelBox {
    glm::vec2 low, high;
};

// The box an object's rectangle covers on the screen; none off every canvas.
std::optional<PixelBox> ScreenBoxOf(const engine::Object& object);

// What a tip should leave in sight: what it must not cover (the faces and
// order bubbles at a kitchen's counter, what was tapped), and what it covers
// only where no better place is left (what the player taps in the kitchen).
struct InSight {
    std::vector<PixelBox> must, rather;
};

class UIOverlay {
public:
    static constexpr std::string_view kBundle = "prefab/util";
    static constexpr std::string_view kName = "simple_tips";

    static UIOverlay& Instance();

    engine::Canvas* TopCanvas() const { return topCanvas_.get(); }
    void SetTopCanvas(engine::Canvas* canvas);
    // The tooltip, or null while it is loading; the first read starts the one load.
    engine::Tooltip* SimpleTips();
    // Also forgets a load still pending, whose answer may never come once its world is gone.
    void SetSimpleTips(engine::Tooltip* tips);
    engine::Component* IamgeTips() const { return imageTips_.get(); }

    // How long a tip stays up when its caller has no reason to differ.
    static constexpr float kTipSeconds = 2.6f;
    // The anchor code of the middle row, where most tips go.
    static constexpr int kMiddleRow = int(engine::Alignment::MiddleCenter);

    // Shows `text` for `duration` seconds at the row of the anchor code, or
    // as near it, up or down, as it covers nothing it must keep in sight.
    void ShowCommonTips(std::string_view text, int anchor, float duration);
    // Shows `text` in the middle row for the usual time.
    void ShowTip(std::string_view text) { ShowCommonTips(text, kMiddleRow, kTipSeconds); }
    // Shows `text` for the usual time centred on `place`, for a panel whose
    // middle is all fields and which keeps a spot (its title) that a tip may
    // cover. A place on no canvas falls back to the middle row.
    void ShowTipOver(std::string_view text, const engine::Object& place);
    // Shows `text` for the usual time beside `target`, what the player tapped,
    // with the tail pointing at it: above it, or below it when it lies in the
    // screen's upper third or a tip above would reach into the band along the
    // top. Where that covers what is to be kept in sight, the tip slides
    // along, or stands on the target's other side, or right or left of it,
    // whichever first covers none of it; failing that, the same a little
    // further off, else where it covers the least. A target on no canvas
    // falls back to the middle row.
    // `also` names what this caller's screen keeps in sight besides.
    void ShowTipAt(std::string_view text, const engine::Object& target, const InSight& also = {});
    // Shows `text` for `seconds` on the screen's lower edge, for news that
    // comes of no tap (a finished task or achievement): there it covers the
    // bottom of the screen in front, and neither its title, its counts nor
    // the money at the top.
    void ShowNotice(std::string_view text, float seconds);
    void HideCommonTips();

    // While set, by a kitchen for as long as it runs, every tip but the
    // notice keeps what `source` names in sight. Only `owner` clears its own.
    void KeepInSight(const void* owner, std::function<InSight()> source);
    void StopKeepingInSight(const void* owner);

    // The fraction of the screen height, from the bottom, of an anchor code's row.
    static float RowOf(int anchor);

private:
    // Shows `text` with the tip's `anchor` on the screen pixel `point`, without a tail.
    bool ShowAt(std::string_view text, glm::vec2 point, engine::Alignment anchor, float duration);
    // Shows the tail named `name` (none for an empty name) at `along` the tip's edge.
    void ShowTail(std::string_view name, float along);
    InSight ToKeepInSight() const;
    // Sizes the tip's body to `text` on one line, within the width its
    // template gives; a longer text wraps, and the body grows to its lines.
    void FitToWords(std::string_view text);

    engine::Ref<engine::Canvas> topCanvas_;
    engine::Ref<engine::Tooltip> simpleTips_;
    engine::Ref<engine::Component> imageTips_;
    bool loading_ = false;
    glm::vec2 widest_{0};  // the template's size: the widest a tip grows, and its height for one line
    const void* inSightOwner_ = nullptr;
    std::function<InSight()> inSight_;
};

}  // namespace framework::ui
