#pragma once
// An overlay toggle that switches the whole scene into an overdraw view: every
// renderer draws with an additive overdraw material in its own render queue,
// every UI element outside the overlay with the UI one, and the first camera
// clears to black (as does a backdrop under the lowest screen), so that the
// screen glows where pixels are drawn many times over. While on, the label also shows how many distinct
// materials the scene was using. Switching off, or closing the overlay, puts everything back.

#include "devtools/debug/debug_canvas.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/ui/graphic.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace devtools {

class ProfilerItemOverdrawChecker : public BuiltinItem {
    COMPONENT(ProfilerItemOverdrawChecker, BuiltinItem)

public:
    engine::Ref<engine::Toggle> tog;
    engine::Ref<engine::Text> text;
    // The overdraw looks the scene sets: renderers get a copy of matRender
    // per render queue, UI elements share matUI. Without them, the built-in
    // overdraw shader drawn additively.
    std::shared_ptr<const engine::Material> matRender;
    std::shared_ptr<const engine::Material> matUI;
    FIELDS(tog, text, matRender, matUI)

    engine::Text* getTextComponent() override { return text.get(); }

    // The overdraw material for renderers that draw with `mat` (none: the default), in its queue.
    std::shared_ptr<const engine::Material> getOverdrawMat(const engine::Material* mat);
    // Switches the view; on returns the number of distinct materials met.
    int ApplySettings();
    void revertSettings();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float kBackdropBleed = 4000;  // past the edges of any screen shape

    void doSwitch(bool on);
    void PutBackdrop(const engine::Canvas* overlay);
    static std::shared_ptr<engine::Material> Overdraw(const std::shared_ptr<const engine::Material>& look,
                                                      int queue);

    std::string itemName;
    std::vector<std::pair<engine::Ref<engine::Drawable>, std::shared_ptr<const engine::Material>>>
        savedRenderMats;
    std::vector<std::pair<engine::Ref<engine::Graphic>, std::shared_ptr<const engine::Material>>> savedUIMats;
    std::map<int, std::shared_ptr<engine::Material>> overdrawMats;
    std::shared_ptr<const engine::Material> madeUI_;  // when the scene set no matUI
    engine::Ref<engine::Object> backdrop_;            // black under the lowest screen while on
    engine::Ref<engine::Camera> savedCamera;
    engine::Color savedColor;
    engine::ClearMode savedFlag = engine::ClearMode::SolidColor;
    std::set<const engine::Material*> matSetCache;
};

}  // namespace devtools
