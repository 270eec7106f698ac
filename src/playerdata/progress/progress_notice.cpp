/*
 * Gives progress items their stored counts and claimed flags, their translated texts, and the
 * reward, tip and sound that go with them. Counts and flags are read from the preference store at
 * each call, so an item holds no copy that could go stale.
 */
#include "playerdata/progress/progress_notice.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"
#include "playerdata/localization/localization.h"

#include "engine/scene/log.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/ui_overlay.h"

namespace playerdata {

// Checks the current language and then the fallback, so a term missing from both is logged and
// gives an empty text. With no active localization the result is empty too, but nothing is logged.
std::string ProgressTerm(std::string_view term, std::string_view what) {
    const Localization* terms = Localization::Active();
    if (!terms) return {};
    if (!terms->Has(terms->language(), term) && !terms->Has(kFallbackLanguage, term)) {
        engine::log::Error("{} key {} has no translation", what, term);
        return {};
    }
    return terms->Text(term);
}

void ProgressItem::Translate(std::string_view titleWhat, std::string_view descriptionWhat) {
    title = ProgressTerm(titleKey, titleWhat);
    description = ProgressTerm(descriptionKey, descriptionWhat);
}

int ProgressItem::GetCurCount() const { return UserDefaults::GetInt(CountKey()); }
void ProgressItem::SetCurCount(int count) const { UserDefaults::SetInt(CountKey(), count); }
bool ProgressItem::GetIsGotReward() const { return UserDefaults::GetBool(GetKeyString() + "_Reward"); }
void ProgressItem::SetIsGotReward(bool v) const { UserDefaults::SetBool(GetKeyString() + "_Reward", v); }

// 20 credits 20 diamonds; -300 credits 300 coins.
void CreditSignedReward(int reward) {
    UserDataMgr& data = UserDataMgr::Instance();
    if (reward > 0)
        data.UpdateUserDiamond(reward, false);
    else
        data.UpdateUserCoin(-reward, false);
}

bool NoticeReady() { return framework::ui::UIOverlay::Instance().SimpleTips() != nullptr; }

void ShowProgressTip(std::string_view text, float seconds) {
    framework::ui::UIOverlay::Instance().ShowNotice(text, seconds);
}

// Without an audio manager the sound is skipped.
void PlayProgressSound(std::string_view sound) {
    if (auto* audio = framework::ZuvAudioPlayManager::instance())
        audio->Play(sound, framework::ZuvAudioPlayManagerType::ONCE, false, {}, 1);
}

}  // namespace playerdata
