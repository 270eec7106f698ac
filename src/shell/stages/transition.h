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

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace shell {

class Transition : public framework::ui::ITransition {
public:
    using STAGE_STEP = framework::ui::STAGE_STEP;

    bool IsPrepared() const override { return isPrepared_; }
    void IsPrepared(bool prepared) override { isPrepared_ = prepared; }
    bool Loaded() const override { return loaded_; }
    void Loaded(bool loaded) override { loaded_ = loaded; }
    bool Enable() const override { return enable_; }
    void Enable(bool on) override { enable_ = on; }
    const std::string& txtContent() const override { return txtContent_; }
    void txtContent(std::string text) override { txtContent_ = std::move(text); }
    bool OnlyNeedRealyTime() const override { return onlyNeedRealyTime_; }
    void OnlyNeedRealyTime(bool realTime) override { onlyNeedRealyTime_ = realTime; }
    float ShowAnimTime() const override { return 0; }
    [[nodiscard]] engine::Connection EventRaise(TransitionHandler handler) override;
    void NotifyStageStep(STAGE_STEP step) override;
    STAGE_STEP CurStep() const { return curStep_; }

    // Preloads the transition's templates; Loaded tells when all have come.
    engine::Routine Initialize() override;
    void Show() override;
    void Hide() override;

private:
    void OnAssetLoaded();

    bool isPrepared_ = false;
    bool enable_ = false;
    bool loaded_ = false;
    std::string txtContent_;
    bool onlyNeedRealyTime_ = false;
    engine::Signal<STAGE_STEP> eventRaise_;
    STAGE_STEP curStep_ = STAGE_STEP::STAGE_STEP_INIT;
    std::vector<std::shared_ptr<framework::ui::PopLayout>> pops_;
    std::vector<std::shared_ptr<framework::LoadedAsset>> assets_;
};

}  // namespace shell
