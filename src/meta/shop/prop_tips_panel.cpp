/*
 * Fills the pop-up for the booster whose key stands in UserDataMgr::curChoosePropID, which the
 * prop page sets before it shows this panel. The key is looked up in a small table; an unknown one
 * is logged and the panel closes itself.
 */
#include "meta/shop/prop_tips_panel.h"

#include "meta/economy/economy_ui.h"

#include "playerdata/data/user_data_mgr.h"
#include "playerdata/data/user_defaults.h"

#include "engine/scene/log.h"

#include <array>

namespace meta {

using playerdata::UserDefaults;

void PropTipsPanel::OnStart() {
    connections_.push_back(Bind(closeBtn, *this, &PropTipsPanel::Dispose));
    struct Prop {
        std::string_view key;
        const std::shared_ptr<const engine::Sprite>* picture;
        std::string_view term;
    };
    // The pictures are held by address, so that building the table copies no shared pointer.
    const std::array<Prop, 5> props = {{{UserDefaults::Prop_No_Kao_Hu, &noKaoHu, "prop_no_kao_hu"},
                                        {UserDefaults::Prop_Double_Coin, &zhaoCaiMao, "prop_double_coin"},
                                        {UserDefaults::Prop_Li_Ke_Shu, &liKeShu, "prop_li_ke_shu"},
                                        {UserDefaults::Prop_Auto_Send, &autoSend, "prop_auto_send"},
                                        {UserDefaults::Prop_Dan_Gao, &danGao, "prop_dan_gao"}}};
    const std::string& chosen = playerdata::UserDataMgr::Instance().curChoosePropID;
    for (const Prop& prop : props) {
        if (prop.key != chosen) continue;
        SetText(title, Term(prop.term));
        // The description's term is derived from the name's: "prop_dan_gao" gives
        // "prop_dan_gao_detail".
        SetText(tips, Term(std::string(prop.term) + "_detail"));
        if (icon) {
            icon->SetSprite(*prop.picture);
            icon->SetNativeSize();
        }
        return;
    }
    engine::log::Error("no booster is chosen for its tips: '{}'", chosen);
    Dispose();
}

void PropTipsPanel::Dispose() {
    // Both OnStart and the close button come here; the flag lets the closing run once.
    if (disposed_) return;
    disposed_ = true;
    if (closeBtn) closeBtn->interactable = false;
    ClosePop(*this);
}

DEFINE_COMPONENT(PropTipsPanel);

}  // namespace meta
