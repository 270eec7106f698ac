/*
 * Closes the pop-up around a panel, turns terms into label texts and tips, and calls the installed
 * hooks. Texts run from a term through the active language to a label or the overlay. While no
 * language is loaded a term becomes an empty string, which the tip functions drop, so a refused
 * tap then shows nothing. The hook functions test for an installed hook first, because calling an
 * empty std::function throws.
 */
#include "meta/economy/economy_ui.h"

#include "meta/economy/economy_hooks.h"

#include "playerdata/localization/localization.h"

#include "engine/ui/layout_group.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/pop_layout.h"
#include "framework/ui/ui_overlay.h"

#include <fmt/format.h>

namespace meta {

namespace {

framework::ui::PopLayout* PopOf(const engine::Component& panel) {
    // The climb starts at the panel's own object, and the nearest holder decides, even when the
    // layout it returns is null.
    for (engine::Object* at = &panel.object(); at; at = at->parent())
        if (auto* holder = at->Get<framework::ui::PopLayoutHolder>()) return holder->GetPopLayout();
    return nullptr;
}

}  // namespace

bool ClosePop(engine::Component& panel, bool needAnim) {
    if (framework::ui::PopLayout* pop = PopOf(panel)) {
        pop->dispose(needAnim);
        return true;
    }
    // The delayed call holds a Ref and tests it, since the panel may be gone by the next frame.
    // The result is false even when that second attempt finds the pop-up and closes it.
    engine::Ref<engine::Component> self(&panel);
    panel.Invoke(0, [self, needAnim] {
        if (!self) return;
        if (framework::ui::PopLayout* pop = PopOf(*self)) pop->dispose(needAnim);
    });
    return false;
}

void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

std::string Term(std::string_view term) {
    const playerdata::Localization* terms = playerdata::Localization::Active();
    return terms ? terms->Text(term) : std::string();
}

std::string TermWithLevel(std::string_view term, std::string_view level) {
    std::string text = Term(term);
    constexpr std::string_view kLevel = "{level}";
    // Only the first placeholder is replaced; a term without one comes back unchanged.
    if (size_t at = text.find(kLevel); at != std::string::npos) text.replace(at, kLevel.size(), level);
    return text;
}

void Tip(std::string_view text, int anchor, float seconds) {
    if (text.empty()) return;
    framework::ui::UIOverlay::Instance().ShowCommonTips(text, anchor, seconds);
}

void RefuseTip(std::string_view term) { Tip(Term(term)); }

void RefuseTipAt(std::string_view term, const engine::Object& tapped) {
    std::string text = Term(term);
    if (!text.empty()) framework::ui::UIOverlay::Instance().ShowTipAt(text, tapped);
}

void RefuseWithNotice(std::string_view term) {
    std::string text = Term(term);
    if (!text.empty())
        framework::ui::UIOverlay::Instance().ShowNotice(text, framework::ui::UIOverlay::kTipSeconds);
}

void RefuseTipAt(std::string_view term, const engine::Ref<engine::Button>& tapped) {
    if (tapped)
        RefuseTipAt(term, tapped->object());
    else
        RefuseTip(term);
}

void PlaySound(std::string_view sound) {
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Play(sound);
}

// Minutes are not split into hours: 307 gives "05:07" and 3600 gives "60:00".
std::string MinutesSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

// The hooks

bool IsRewardAdLoaded() { return EconomyHooks::isRewardAdLoaded && EconomyHooks::isRewardAdLoaded(); }
bool ShowRewardAd() { return EconomyHooks::showRewardAd && EconomyHooks::showRewardAd(); }
int CurShowRewardAdIndex() {
    // The -1 for a missing hook equals the energy panel's "no video started" value, which is why
    // that panel also tests for an index of 0 or more before it pays.
    return EconomyHooks::curShowRewardAdIndex ? EconomyHooks::curShowRewardAdIndex() : -1;
}

void GetDiamond() {
    if (EconomyHooks::getDiamond) EconomyHooks::getDiamond();
}

void RaiseFrameRate() {
    if (EconomyHooks::executeHighFps) EconomyHooks::executeHighFps();
}

void SetLowFrameRate(int fps, bool now) {
    if (EconomyHooks::setLowFps) EconomyHooks::setLowFps(fps, now);
}

}  // namespace meta
