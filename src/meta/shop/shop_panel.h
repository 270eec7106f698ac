#pragma once
// The shop's frame: the coin and prop tabs, each showing its page while it
// has the focus, and the close button. The opener sets the page to open and
// the prop to point at before the panel starts.

#include "meta/shop/shop_mgr.h"

#include "actions/effects/entry_anims.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <vector>

namespace meta {

class ShopPanel : public engine::Component {
    COMPONENT(ShopPanel, engine::Component)

public:
    engine::Ref<effects::TabBtn> coinTabBtn, propTabBtn;
    engine::Ref<engine::Button> closeBtn;
    FIELDS(coinTabBtn, propTabBtn, closeBtn)

    engine::Ref<effects::TabBtn> curFocusBtn;
    ShopEntryType entryType = ShopEntryType::Prop;
    ShopEntryFocusType entryFocusType = ShopEntryFocusType::None;

    void Focus(const engine::Ref<effects::TabBtn>& tab);
    void OnCloseBtn();

protected:
    void OnStart() override;

private:
    std::vector<engine::Connection> connections_;
};

}  // namespace meta
