/*
 * Shows a button for each link that is set, or a note when there is none, and closes itself once a
 * button is pressed. OnCreate settles the layout once from the service settings, so later changes
 * to the links do not reach an open panel.
 */
#include "shell/screens/connection_panel.h"

#include "shell/login/login_checks.h"
#include "shell/login/store_links.h"
#include "shell/screens/pop_helpers.h"

#include "platform/services/service_settings.h"

#include "engine/scene/object.h"
#include "engine/scene/shown.h"

namespace shell {
namespace {

const platform::services::Links& Links() { return platform::services::CurrentServiceSettings().links; }

// The frame keeps the margins it has round the buttons' block, so with the
// note in that block's place it shrinks to the note instead of standing empty.
void FitFrameToNote(engine::Object& frame, const engine::Object& buttons, const engine::Object& note) {
    glm::vec2 size = frame.rect()->sizeDelta();
    // A frame 600 high with a 300 button block and a 100 note becomes 600 + 100 - 300 = 400; the
    // width stays.
    size.y += note.rect()->sizeDelta().y - buttons.rect()->sizeDelta().y;
    frame.rect()->SetSizeDelta(size);
}

}  // namespace

bool ConnectionPanel::HasAnyLink() { return !Links().community.empty() || !login::HelpInfoLink().empty(); }

void ConnectionPanel::OnCreate() {
    SetShown(communityBtn, !Links().community.empty());
    SetShown(helpBtn, !login::HelpInfoLink().empty());
    SetShown(emptyNote, !HasAnyLink());
    // The block is found through the community button, which must therefore sit directly inside
    // it. Without that button or the note, the frame keeps its size.
    engine::Object* buttons = communityBtn ? communityBtn->object().parent() : nullptr;
    if (!HasAnyLink() && emptyNote && buttons) FitFrameToNote(object(), *buttons, *emptyNote);
    connections_.push_back(screens::Bind(communityBtn, *this, &ConnectionPanel::OnCommunityBtn));
    connections_.push_back(screens::Bind(helpBtn, *this, &ConnectionPanel::OnHelpBtn));
    connections_.push_back(screens::Bind(closeBtn, *this, &ConnectionPanel::OnCloseBtn));
}

void ConnectionPanel::OnCommunityBtn() {
    login::GotoCommunity();
    Dispose();
}

void ConnectionPanel::OnHelpBtn() {
    login::GotoHelpInfo();
    Dispose();
}

void ConnectionPanel::Dispose() { screens::CloseOnce(closeBtn, *this); }

DEFINE_COMPONENT(ConnectionPanel);

}  // namespace shell
