#include "gameplay/guide/guide_in_normal_ui.h"

#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/log.h"

namespace gameplay {
namespace {

std::function<void()>& HighFrameRate() {
    static std::function<void()> ask;
    return ask;
}

}  // namespace

void GuideInNormalUI::InstallHighFrameRate(std::function<void()> ask) { HighFrameRate() = std::move(ask); }

void GuideInNormalUI::ShowGuide(std::shared_ptr<gamecore::GuideData> data, float delayTime) {
    if (!data) return;
    // A hidden panel (the map under a level, a pop-up already closing) shows
    // no step; its mask would otherwise wait there for one and take the taps.
    if (!object().activeInHierarchy()) return;
    if (HighFrameRate()) HighFrameRate()();
    if (eventMask) eventMask->SetActive(true);
    StartRoutine(Show(std::move(data), delayTime));
}

void GuideInNormalUI::OnDisable() {
    if (eventMask) eventMask->SetActive(false);
}

engine::Routine GuideInNormalUI::Show(std::shared_ptr<gamecore::GuideData> data, float delayTime) {
    co_await engine::NextFrame();
    if (delayTime > 0) co_await engine::Wait(delayTime);
    if (eventMask) eventMask->SetActive(false);
    Guide* shown = guide.get();
    if (!shown) {
        engine::log::Error("the panel's tutorial host has no overlay");
        co_return;
    }
    shown->progress = progress ? progress : &playerdata::UserDataMgr::Instance();
    shown->object().SetActive(true);
    shown->StartRoutine(shown->Go(std::move(data)));
}

DEFINE_COMPONENT(GuideInNormalUI);

}  // namespace gameplay
