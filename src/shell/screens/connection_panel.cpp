#include "shell/screens/connection_panel.h"

#include "shell/login/login_checks.h"
#include "shell/screens/pop_helpers.h"

#include "platform/services/service_settings.h"

#include "engine/scene/shown.h"

namespace shell {
namespace {

const platform::services::Links& Links() { return platform::services::CurrentServiceSettings().links; }

}  // namespace

bool ConnectionPanel::HasAnyLink() { return !Links().community.empty() || !Links().help.empty(); }

void ConnectionPanel::OnCreate() {
    SetShown(communityBtn, !Links().community.empty());
    SetShown(helpBtn, !Links().help.empty());
    SetShown(emptyNote, !HasAnyLink());
    connections_.push_back(screens::Bind(communityBtn, *this, &ConnectionPanel::OnCommunityBtn));
    connections_.push_back(screens::Bind(helpBtn, *this, &ConnectionPanel::OnHelpBtn));
    connections_.push_back(screens::Bind(closeBtn, *this, &ConnectionPanel::Dispose));
}

void ConnectionPanel::OnCommunityBtn() {
    login::OpenLink(Links().community);
    Dispose();
}

void ConnectionPanel::OnHelpBtn() {
    login::OpenLink(Links().help);
    Dispose();
}

void ConnectionPanel::Dispose() { screens::CloseOnce(closeBtn, *this); }

DEFINE_COMPONENT(ConnectionPanel);

}  // namespace shell
