/*
 * Runs a loop that only a result other than "left unfinished" ends: CheckFcm starts the service,
 * the service reports to OnResult through the callback set in Init, and the retry choice calls
 * CheckFcm again. CheckFcm does not call Init itself, so Init has to come first or results have no
 * route back. Without an age check service both return early.
 */
#include "shell/login/age_compliance_mgr.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"
#include "shell/app/entry_rules.h"
#include "shell/login/login_checks.h"

#include "framework/config/app_context.h"
#include "framework/core/zuv_application.h"
#include "framework/ui/dialog.h"

#include "engine/scene/log.h"
#include "platform/services/device_services.h"
#include "platform/services/service_settings.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace shell {

void AgeComplianceMgr::OnCreate() {
    instance_ = this;
    // While consent is still needed nothing is set up here, and Init must be called once it is
    // given.
    if (!NeedsPrivacyConsent()) Init();
}

void AgeComplianceMgr::OnDestroy() {
    // OnCreate overwrites the pointer unconditionally, so an older instance destroyed late must
    // not clear a newer one's entry.
    if (instance_ == this) instance_ = nullptr;
    GameEventBehaviour::OnDestroy();
}

void AgeComplianceMgr::Init() {
    auto* check = platform::services::Services().ageCheck.get();
    if (!check) {
        engine::log::Warning("age check: there is no age check service");
        return;
    }
    const auto& ids = platform::services::CurrentServiceSettings().ids;
    check->Init({.clientId = ids.ageCheckClient,
                 .clientToken = ids.ageCheckToken,
                 .region = "mainland China",
                 .logging = true,
                 .offerAccountSwitch = true,
                 .useAgeRange = false});
    // The callback outlives this call, so it holds a Ref and tests it instead of using a bare
    // this.
    engine::Ref<AgeComplianceMgr> self(this);
    check->SetResultCallback([self](int code, const std::string& message) {
        if (self) self->OnResult(code, message);
    });
}

void AgeComplianceMgr::CheckFcm() {
    auto* check = platform::services::Services().ageCheck.get();
    if (!check) return;
    auto& data = playerdata::UserDataMgr::Instance();
    // The login type decides, not the id: with type None the device identifier is sent even if a
    // user id is still stored.
    check->Start(data.GetLoginType() != playerdata::LoginType::None ? data.GetLoginUserID()
                                                                    : DeviceIdentifier());
}

void AgeComplianceMgr::OnResult(int code, const std::string& message) {
    engine::log::Info("age check: code {}, {}", code, message);
    if (code != platform::services::AgeCheck::kLeftUnfinished) return;
    engine::Ref<AgeComplianceMgr> self(this);
    framework::ui::DialogUtils::ShowTxtDialog(
        framework::ui::DialogUtils::DialogType::Negative,
        playerdata::ScriptLocalization::tips_age_check_required(), true,
        [] { framework::ZuvApplication::Quit(0); },
        [self] {
            if (self) self->CheckFcm();
        },
        true, false, false);
}

std::string DeviceIdentifier() {
    auto file = framework::GetAppFolders().persistentData / "device_id";
    std::string id;
    // Only the first word of the file counts; a missing or blank file falls through to making a
    // new id.
    if (std::ifstream in(file); in >> id && !id.empty()) return id;
    std::random_device source;
    // Each half is padded to eight hex digits, so 0x2a becomes 0000002a. If the write below fails,
    // the id is still returned but the next call makes another.
    id = fmt::format("{:08x}{:08x}", source(), source());
    std::ofstream(file) << id << '\n';
    return id;
}

DEFINE_COMPONENT(AgeComplianceMgr);

}  // namespace shell
