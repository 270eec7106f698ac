/*
 * Puts store names on labels and switches on store pictures. ShowStoreName chooses between the
 * player's typed name and the store's translated term; StoreIconUI runs it on creation and again
 * at Name_Set_Finished, so its label follows a rename.
 */
#include "meta/map/store_icons.h"

#include "framework/ui/term_label.h"
#include "meta/map/map_tables.h"

#include "playerdata/data/store_keys.h"
#include "playerdata/data/user_data_mgr.h"

#include "engine/scene/object.h"
#include "gamecore/bus/game_event.h"

namespace meta::map {

void ShowStoreName(const engine::Ref<engine::Text>& label, gamecore::StoreNumber store) {
    if (!label) return;
    label->richText = false;  // a typed name is shown as typed, never read as markup
    std::string name = IsMainLineStore(store) ? playerdata::UserDataMgr::Instance().GetStoreName(store) : "";
    auto* term = label->object().Get<framework::ui::TermLabel>();
    if (!term) term = &label->object().Add<framework::ui::TermLabel>();
    // The term is set even while a typed name shows; the component is merely switched off then, so
    // that it does not write over that name.
    term->term = StoreTerm(store);
    term->SetEnabled(name.empty());
    if (name.empty())
        term->Refresh();
    else
        label->SetText(name);
}

engine::Object* StoreIcons::IconOf(gamecore::StoreNumber store) const {
    // A number without store keys ends here with null, and InitUI then leaves the pictures as they
    // are.
    if (!playerdata::FindStoreKeys(store)) return nullptr;
    return object().Find(playerdata::StoreName(store));
}

void StoreIcons::InitUI(gamecore::StoreNumber store) {
    if (engine::Object* icon = IconOf(store)) icon->SetActive(true);
}

void StoreIconUI::OnCreate() {
    UpdateUI();
    engine::Ref<StoreIconUI> self(this);
    AddHandler(gamecore::GameEvent::Name_Set_Finished,
               [self](const gamecore::EventPayload&) { return self && self->OnNameSetFinished(); });
}

void StoreIconUI::UpdateUI() { ShowStoreName(nameTxt, gameType); }

bool StoreIconUI::OnNameSetFinished() {
    UpdateUI();
    return false;
}

DEFINE_COMPONENT(StoreIcons);
DEFINE_COMPONENT(StoreIconUI);

}  // namespace meta::map
