#pragma once
// The ways into the shop: the shop pop-up on its coin or prop page, and the
// free-diamond pop-up. Every screen that lacks coins or diamonds comes here.

#include "engine/scene/enum_names.h"

#include <cstdint>

namespace meta {

NAMED_ENUM(ShopEntryType, int32_t, Coin = 1, Prop = 2)
// The prop the player came for; the cake has none.
NAMED_ENUM(ShopEntryFocusType, int32_t, None = 0, No_Kao_Hu = 1, Double_Coin = 2, Li_Ke_Shu = 3,
           Auto_Send = 4)

namespace ShopMgr {

inline constexpr const char* kShopBundle = "prefab/main/shop";
inline constexpr const char* kShopName = "shop_panel";
inline constexpr const char* kDiamondBundle = "prefab/main/get_diamond";
inline constexpr const char* kDiamondName = "get_diamond_panel";

void ShowShop(ShopEntryType type, ShopEntryFocusType focusType);
void GetDiamond();
void ShowGetFreeDiamondPanel();

// Points the economy's screens at these.
void InstallHooks();

}  // namespace ShopMgr
}  // namespace meta
