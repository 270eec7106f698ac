#include "shell/screens/gd_privacy_panel.h"

#include "playerdata/data/user_defaults.h"
#include "shell/app/shell_hooks.h"
#include "shell/login/age_compliance_mgr.h"
#include "shell/login/login_checks.h"
#include "shell/login/social_login_mgr.h"
#include "shell/screens/pop_helpers.h"

#include "framework/core/zuv_application.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shell {

namespace {

bool AnyChildShown(const engine::Object& parent) {
    return std::ranges::any_of(parent.children(), [](const auto& child) { return child->activeSelf(); });
}

// Edges of a rectangle anchored at its parent's middle, from that middle.
float Top(const engine::RectTransform& part) {
    return part.anchoredPosition().y + (1 - part.pivot().y) * part.size().y;
}
float Bottom(const engine::RectTransform& part) {
    return part.anchoredPosition().y - part.pivot().y * part.size().y;
}
bool AnchoredAtMiddle(const engine::RectTransform& part) {
    return part.anchorMin().y == 0.5f && part.anchorMax().y == 0.5f;
}

}  // namespace

void GdPrivacyPanel::OnCreate() {
    screens::BindLegalLinks(connections_, termsBtn, privacyBtn, kidsPrivacyBtn);
    connections_.push_back(screens::Bind(comfirmBtn, *this, &GdPrivacyPanel::OnConfirm));
    connections_.push_back(screens::Bind(quitBtn, *this, &GdPrivacyPanel::OnQuit));
    CloseUpOverHiddenLinks();
}

// With no address to open, every link hides itself. Rather than leave their
// row empty, the pop-up loses the row and the gap above it: the frame shrinks
// from the bottom, what stood below the row rises by that and what stood above
// stays. Its top edge and ribbon stay where they cover the login screen's
// awning, which would otherwise show as a dark rod just above the frame.
void GdPrivacyPanel::CloseUpOverHiddenLinks() {
    engine::RectTransform* frame = transform().AsRect();
    engine::RectTransform* row = linkRoot ? linkRoot->transform().AsRect() : nullptr;
    if (!frame || !row || AnyChildShown(*linkRoot)) return;
    linkRoot->SetActive(false);
    std::vector<engine::RectTransform*> parts;
    float aboveBottom = std::numeric_limits<float>::infinity();  // of the lowest part above the row
    for (const auto& child : object().children()) {
        engine::RectTransform* part = child->transform().AsRect();
        if (!part || part == row || !child->activeSelf() || !AnchoredAtMiddle(*part)) continue;
        parts.push_back(part);
        if (Bottom(*part) >= Top(*row)) aboveBottom = std::min(aboveBottom, Bottom(*part));
    }
    float band = std::isinf(aboveBottom) ? row->size().y : aboveBottom - Bottom(*row);
    frame->SetSizeDelta(frame->sizeDelta() - glm::vec2(0, band));
    frame->SetAnchoredPosition(frame->anchoredPosition() + glm::vec2(0, band / 2));
    for (engine::RectTransform* part : parts) {
        float shift = part->anchoredPosition().y > row->anchoredPosition().y ? -band / 2 : band / 2;
        part->SetAnchoredPosition(part->anchoredPosition() + glm::vec2(0, shift));
    }
}

void GdPrivacyPanel::OnStart() {
    if (linkRoot) engine::LayoutRebuilder::ForceRebuild(*linkRoot);
}

void GdPrivacyPanel::OnConfirm() {
    if (comfirmBtn && !comfirmBtn->interactable) return;
    if (SocialLoginMgr* logins = SocialLoginMgr::instance()) logins->SubmitPolicyGrantResult();
    playerdata::UserDefaults::SetBool(playerdata::UserDefaults::Is_Gd_Privacy_Done, true);
    playerdata::UserDefaults::Save();
    if (GameSystemHooks::startCrashReporter) GameSystemHooks::startCrashReporter();
    if (GameSystemHooks::initAds) GameSystemHooks::initAds();
    if (login::IsNeedGdFcm())
        if (AgeComplianceMgr* ages = AgeComplianceMgr::Instance()) ages->Init();
    if (comfirmBtn) comfirmBtn->interactable = false;
    screens::ClosePop(*this);
}

void GdPrivacyPanel::OnQuit() { framework::ZuvApplication::Quit(0); }

DEFINE_COMPONENT(GdPrivacyPanel);

}  // namespace shell
