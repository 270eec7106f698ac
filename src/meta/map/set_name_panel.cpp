#include "meta/map/set_name_panel.h"

#include "meta/economy/economy_hooks.h"
#include "meta/economy/economy_ui.h"
#include "meta/map/map_tables.h"
#include "meta/map/store_name_rules.h"
#include "meta/rewards/store_together.h"

#include "playerdata/data/user_data_mgr.h"

#include "actions/effects/hooks.h"
#include "framework/ui/term_label.h"
#include "framework/ui/ui_overlay.h"

#include "engine/input/pointer_system.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/utf8.h"
#include "gamecore/bus/game_driver.h"
#include "gamecore/bus/game_event.h"

#include <algorithm>

namespace meta::map {

namespace GameEvent = gamecore::GameEvent;
using playerdata::UserDataMgr;

namespace {
// The length's colours: brown while there is room, red once the name is full;
// a refusal is in the same red.
constexpr engine::Color kLengthRoom{0.549f, 0.439f, 0.345f, 1}, kLengthFull{0.702f, 0.149f, 0.118f, 1};
}  // namespace

void SetNamePanel::OnCreate() {
    if (storeIcons) storeIcons->InitUI(sGameType);
    ShowStoreName(curStoreTxt, sGameType);
    bool named = !UserDataMgr::Instance().GetStoreName(sGameType).empty();
    SetShown(okBtn, !named);
    SetShown(resetOkBtn, named);
    connections_.push_back(Bind(okBtn, *this, &SetNamePanel::OnOkBtn));
    connections_.push_back(Bind(resetOkBtn, *this, &SetNamePanel::OnResetOkBtn));
    connections_.push_back(Bind(closeBtn, *this, &SetNamePanel::OnCloseBtn));
    if (inputField) {
        engine::Ref<SetNamePanel> self(this);
        // The box's own limit would drop a letter unseen; here a letter past
        // the limit is noticed, and the count says why it stayed out.
        inputField->characterLimit = 0;
        // Controls and invisible marks never get into the box.
        inputField->validator = [self](std::u32string_view text, size_t, char32_t c) -> char32_t {
            if (text.size() >= size_t(kStoreNameLimit)) {
                if (self) self->NoteNoRoom();
                return 0;
            }
            return CheckStoreName(engine::utf8::Encode(std::u32string_view(&c, 1))) == NameProblem::BadText
                       ? 0
                       : c;
        };
        connections_.push_back(inputField->onValueChanged.Connect([self](const std::string& text) {
            if (self) self->OnInput(text);
        }));
        ShowLength(inputField->text);
    }
}

void SetNamePanel::OnStart() {
    if (inputField) StartRoutine(TakeKeyboard());
}

engine::Routine SetNamePanel::TakeKeyboard() {
    constexpr double kLongest = 2;  // seconds the opening may take
    for (double waited = 0; !inputField->IsInteractable() && waited < kLongest;) {
        co_await engine::NextFrame();
        if (!inputField) co_return;
        waited += world().clock().realDeltaTime;
    }
    if (isDisposed || !inputField->IsInteractable()) co_return;
    if (auto* pointers = engine::PointerSystem::Of(world())) pointers->Select(&inputField->object());
}

void SetNamePanel::NoteNoRoom() {
    ShowLength(inputField ? inputField->text : std::string());
    if (lengthTxt) Swell(lengthTxt->transform());
}

void SetNamePanel::Swell(engine::Transform& words) {
    StopRoutine(swell_);
    if (lengthTxt) lengthTxt->transform().SetLocalScale(1.0f);
    if (refusalTxt) refusalTxt->transform().SetLocalScale(1.0f);
    swell_ = StartRoutine(SwellOnce(words));
}

engine::Routine SetNamePanel::SwellOnce(engine::Transform& words) {
    constexpr double kStep = 0.12;  // seconds to each size
    engine::Ref<engine::Object> held(&words.object());
    for (float to : {1.25f, 1.0f}) {
        float from = words.localScale().x;
        for (double t = 0; t < kStep;) {
            co_await engine::NextFrame();
            if (!held) co_return;
            t += world().clock().deltaTime;
            words.SetLocalScale(from + (to - from) * static_cast<float>(std::min(t / kStep, 1.0)));
        }
    }
}

void SetNamePanel::OnDestroy() {
    for (auto& connection : connections_) connection.Disconnect();
    GameEventBehaviour::OnDestroy();
}

void SetNamePanel::OnInput(const std::string& text) {
    EndRefusal();  // the player is answering it
    ShowLength(text);
    if (!curStoreTxt) return;
    if (auto* term = curStoreTxt->object().Get<framework::ui::TermLabel>()) term->SetEnabled(false);
    curStoreTxt->richText = false;
    curStoreTxt->SetText(text);
}

void SetNamePanel::ShowLength(const std::string& text) {
    if (!lengthTxt) return;
    size_t length = engine::utf8::Decode(text).size();
    bool full = length >= size_t(kStoreNameLimit);
    std::string count = std::to_string(length) + "/" + std::to_string(kStoreNameLimit);
    // A full box says so in words, so a letter that does not go in is no mystery.
    lengthTxt->SetText(full ? Term("set_name_full") + " " + count : count);
    lengthTxt->SetColor(full ? kLengthFull : kLengthRoom);
}

std::string SetNamePanel::AcceptedName() {
    std::string name = inputField ? inputField->text : std::string();
    switch (CheckStoreName(name)) {
        case NameProblem::None: return name;
        case NameProblem::Empty: Refuse("tips_set_name_null"); break;
        case NameProblem::BadText: Refuse("tips_set_name_bad_text"); break;
        case NameProblem::TooLong: Refuse("tips_set_name_too_long"); break;
        case NameProblem::Banned: Refuse("tips_set_name_sensitive"); break;
    }
    return {};
}

// The refusal stands on the box's own line, in the full count's red, in
// place of the count: it speaks of this box alone and looks like no box of
// its own.
void SetNamePanel::Refuse(std::string_view term) {
    if (!refusalTxt) {
        RefuseTip(term);
        return;
    }
    refusalTxt->SetText(Term(term));
    refusalTxt->SetColor(kLengthFull);
    SetShown(refusalTxt, true);
    SetShown(lengthTxt, false);
    Swell(refusalTxt->transform());
    StopRoutine(refusal_);
    refusal_ = StartRoutine(EndRefusalLater());
}

engine::Routine SetNamePanel::EndRefusalLater() {
    co_await engine::Wait(framework::ui::UIOverlay::kTipSeconds);
    HideRefusal();
}

void SetNamePanel::EndRefusal() {
    StopRoutine(refusal_);
    HideRefusal();
}

void SetNamePanel::HideRefusal() {
    if (!refusalTxt || !refusalTxt->object().activeSelf()) return;
    SetShown(refusalTxt, false);
    SetShown(lengthTxt, true);
}

void SetNamePanel::OnOkBtn() {
    if (isDisposed) return;
    std::string name = AcceptedName();
    if (name.empty()) return;
    OnSetName(name);
    effects::AnalyticsEvent::Post("set_name_ok_free");
}

void SetNamePanel::OnResetOkBtn() {
    if (isDisposed) return;
    std::string name = AcceptedName();
    if (name.empty()) return;
    UserDataMgr& data = UserDataMgr::Instance();
    if (!data.CheckUserDiamondIsEnough(kRenamePrice)) {
        // Money tips show on the lower edge, clear of where diamonds come from.
        GetDiamond();
        RefuseWithNotice("tips_not_enough_diamond");
        return;
    }
    // The name and its price are stored together, or neither is.
    if (!StoreTogether([&] {
            data.UpdateUserDiamond(-kRenamePrice, true);
            data.SetStoreName(sGameType, name);
        }))
        return;
    OnSetName(name);
    effects::AnalyticsEvent::Post("set_name_ok_diamond");
}

void SetNamePanel::OnSetName(const std::string& name) {
    UserDataMgr::Instance().SetStoreName(sGameType, name);
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Name_Set_Finished, name);
    Dispose();
}

void SetNamePanel::OnCloseBtn() {
    if (!isDisposed && okBtn && okBtn->object().activeSelf())
        effects::AnalyticsEvent::Post("set_name_give_up_free");
    Dispose();
}

void SetNamePanel::Dispose() {
    if (isDisposed) return;
    isDisposed = true;
    for (auto* button : {okBtn.get(), resetOkBtn.get(), closeBtn.get()}) {
        if (button) button->interactable = false;
    }
    ClosePop(*this);
    gamecore::GameDriver::Instance().ExecHandlers(GameEvent::Check_Guide_First_Game);
}

DEFINE_COMPONENT(SetNamePanel);

}  // namespace meta::map
