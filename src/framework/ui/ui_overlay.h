#pragma once
// The owner of the top canvas: short text tips (the common tips) at one of
// three screen rows, and the game's image tip on the canvas's "ImageTips"
// child. The text tip's template loads on first use.

#include "engine/ui/canvas.h"
#include "engine/ui/tooltip.h"

#include <string_view>

namespace framework::ui {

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
    void SetSimpleTips(engine::Tooltip* tips) {
        simpleTips_.Reset(tips);
        loading_ = false;
    }

    // Shows `text` for `duration` seconds at the row of the anchor code.
    void ShowCommonTips(std::string_view text, int anchor, float duration);
    void HideCommonTips();

    // The fraction of the screen height, from the bottom, of an anchor code's row.
    static float RowOf(int anchor);

private:
    engine::Ref<engine::Canvas> topCanvas_;
    engine::Ref<engine::Tooltip> simpleTips_;
    bool loading_ = false;
};

}  // namespace framework::ui
