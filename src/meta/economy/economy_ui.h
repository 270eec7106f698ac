#pragma once
// The small steps every economy screen repeats: opening one of its pop-ups,
// closing the pop-up a panel sits in, binding buttons, tips, sounds and texts.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/panel_steps.h"
#include "framework/ui/ui_overlay.h"

#include <memory>
#include <string>
#include <string_view>

namespace meta {

using framework::ui::Bind;
using framework::ui::OpenPop;

// Disposes, with its exit animation unless told not to, the pop-up that holds `panel`. A panel
// that closes while it is being created has no pop-up yet: it closes in the
// next frame. False when it is in no pop-up.
bool ClosePop(engine::Component& panel, bool needAnim = true);

void SetText(const engine::Ref<engine::Text>& label, std::string text);

// The term's text in the player's language (empty while no language is loaded).
std::string Term(std::string_view term);
// The same with the level's title, "1-4", in place of its "{level}".
std::string TermWithLevel(std::string_view term, std::string_view level);
// A refused tap: the tip at the middle of the screen for 2.6 seconds.
void RefuseTip(std::string_view term);
// A refused tap on `tapped`: the tip beside it, pointing at it, for 2.6 seconds.
void RefuseTipAt(std::string_view term, const engine::Object& tapped);
// The same for a button, or the middle of the screen while the button is unset.
void RefuseTipAt(std::string_view term, const engine::Ref<engine::Button>& tapped);
// A refused tap that opens another pop-up (where diamonds come from): the tip
// on the screen's lower edge for 2.6 seconds, clear of what that pop-up shows.
void RefuseWithNotice(std::string_view term);
// A tip, in the middle row for the usual time unless told otherwise; empty text shows nothing.
void Tip(std::string_view text, int anchor = framework::ui::UIOverlay::kMiddleRow,
         float seconds = framework::ui::UIOverlay::kTipSeconds);
void PlaySound(std::string_view sound);

// "05:07": minutes and seconds, two digits each.
std::string MinutesSeconds(int seconds);

}  // namespace meta
