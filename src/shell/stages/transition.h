#pragma once
// The game's stage transition. It starts disabled, so stages change without a
// cover screen; it still records the runner's steps and can cover the screen
// with an empty pop-up and preload its templates. Its text and real-time flag
// are kept for the cover screen and read by nothing else.

#include "framework/assets/loaded_asset.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/stage_runner.h"

#include "engine/scene/routine.h"
#include "engine/scene/signal.h"

#include <memory>
#include <string>
#include <vector>

namespace shell {

class Transition : public framework::ui::ITransition {
public:
    using STAGE_STEP = framework::ui::STAGE_STEP;

    bool IsPrepared() const override { return isPrepared_; }
    void IsPrepared(bool prepared) { isPrepared_ = prepared; }
    bool Enable() const override { return enable_; }
    void SetEnable(bool on) { enable_ = on; }
    float ShowAnimTime() const override { return 0; }
    void NotifyStageStep(STAGE_STEP step) override;

    bool Loaded() const { return loaded_; }
    void Loaded(bool loaded) { loaded_ = loaded; }
    STAGE_STEP CurStep() const { return curStep_; }
    std::string txtContent;
    bool OnlyNeedRealyTime = false;
    // Every listener hears each step the runner reports, and the hide.
    engine::Signal<STAGE_STEP> EventRaise;

    // Preloads the transition's templates; Loaded tells when all have come.
    engine::Routine Initialize();
    void Show();
    void Hide();

private:
    void OnAssetLoaded();

    bool isPrepared_ = false;
    bool enable_ = false;
    bool loaded_ = false;
    STAGE_STEP curStep_ = STAGE_STEP::STAGE_STEP_INIT;
    std::vector<std::shared_ptr<framework::ui::PopLayout>> pops_;
    std::vector<std::shared_ptr<framework::LoadedAsset>> assets_;
};

}  // namespace shell
