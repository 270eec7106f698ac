/*
 * Passes the stage runner's steps on to listeners and covers the screen with an empty pop-up from
 * the init step until Hide. NotifyStageStep stores the step, shows the cover if a change is
 * beginning, and only then raises the event, so a listener finds the cover already up. Separately,
 * Initialize requests the templates, and OnAssetLoaded works out whether they have come.
 */
#include "shell/stages/transition.h"

#include "framework/assets/asset_service.h"
#include "framework/core/ref_counting.h"
#include "framework/core/services.h"

#include <algorithm>

namespace shell {
namespace {

struct TransitionAsset {
    std::string_view bundle;
    std::string_view name;
};

constexpr TransitionAsset kAssets[] = {
    {"prefab/ui/transition/match_transition_panel", "match_transition_panel"},
    {"prefab/fx/ui/vs_match", "vs"},
    {"prefab/fx/ui/card_disappear_fx_vs", "card_disappear_fx_vs"},
    {"prefab/ui/transition/transition_panel", "transition_panel"},
    {"prefab/ui/transition/risk_loading_panel", "risk_loading_panel"},
    {"prefab/ui/guidegameresult", "GuideGameResult"},
};

}  // namespace

void Transition::NotifyStageStep(STAGE_STEP step) {
    curStep_ = step;
    if (step == STAGE_STEP::STAGE_STEP_INIT) Show();
    EventRaise(step);
}

engine::Routine Transition::Initialize() {
    auto* assets = framework::Services::GetService<framework::IAssetService>();
    if (!assets) co_return;
    for (const TransitionAsset& asset : kAssets) {
        auto loaded = assets->LoadAsset<engine::Template>(asset.bundle, asset.name,
                                                          [this](auto&&...) { OnAssetLoaded(); });
        if (!loaded) continue;
        framework::ExtendRefCounter::Retain(*loaded);
        assets_.push_back(std::move(loaded));
    }
    // Counts again now that the list is whole, since a template that came before it was put in the
    // list was missed by its own callback. An empty list counts as loaded.
    OnAssetLoaded();
}

void Transition::OnAssetLoaded() {
    loaded_ = std::all_of(assets_.begin(), assets_.end(), [](const auto& a) { return a->IsLoaded(); });
}

void Transition::Show() {
    isPrepared_ = true;
    auto cover = std::make_shared<framework::ui::PopLayout>(true, false);
    cover->show();
    pops_.push_back(std::move(cover));
}

void Transition::Hide() {
    for (auto& pop : pops_) pop->dispose(true);
    pops_.clear();
    EventRaise(STAGE_STEP::STAGE_STEP_HIDE);
}

}  // namespace shell
