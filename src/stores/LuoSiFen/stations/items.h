#pragma once
// The snail-noodle stall's upgrade items, and the prices, times, counts and
// speeds that grow with them. Each value is written here once; the stations
// and the upgrade panel both read it.

#include "gameplay/kit/grades.h"

namespace luosifen {

using gamecore::UpgradeItem;

inline constexpr UpgradeItem kLuoSiFenGuo{1111};
inline constexpr UpgradeItem kLuoSiFenPan{1112};
inline constexpr UpgradeItem kLuoSiFen{1113};
inline constexpr UpgradeItem kLuoSiFenP1{1114};
inline constexpr UpgradeItem kLuoSiFenP2{1115};
inline constexpr UpgradeItem kFenJiaoGuo{1121};
inline constexpr UpgradeItem kFenJiao{1122};
inline constexpr UpgradeItem kXiaBingGuo{1131};
inline constexpr UpgradeItem kXiaBingPan{1132};
inline constexpr UpgradeItem kXiaBing{1133};
inline constexpr UpgradeItem kXiaBingP1{1134};
inline constexpr UpgradeItem kXiaBingP2{1135};
inline constexpr UpgradeItem kGuoChaGuo{1141};
inline constexpr UpgradeItem kGuoCha{1142};
inline constexpr UpgradeItem kGuoChaP1{1143};

// Prices, by the grade of the part's item. The dumplings' topping has no
// item of its own and always adds the same.
inline constexpr kit::GradeValues kLuoSiFenPrice{kLuoSiFen, {4, 8, 12}};
inline constexpr kit::GradeValues kLuoSiFenP1Price{kLuoSiFenP1, {2, 5, 8}};
inline constexpr kit::GradeValues kLuoSiFenP2Price{kLuoSiFenP2, {3, 6, 9}};
inline constexpr kit::GradeValues kFenJiaoPrice{kFenJiao, {3, 6, 9}};
inline constexpr int kFenJiaoP1Price = 2;
inline constexpr kit::GradeValues kXiaBingPrice{kXiaBing, {3, 6, 9}};
inline constexpr kit::GradeValues kXiaBingP1Price{kXiaBingP1, {2, 5, 8}};
inline constexpr kit::GradeValues kXiaBingP2Price{kXiaBingP2, {2, 5, 8}};
inline constexpr kit::GradeValues kGuoChaPrice{kGuoCha, {3, 6, 9}};
inline constexpr kit::GradeValues kGuoChaP1Price{kGuoChaP1, {2, 5, 8}};

// Cook times, by the grade of the pot, steamer, pan or tea machine.
inline constexpr kit::GradeValues kNoodleSeconds{kLuoSiFenGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kFenJiaoSeconds{kFenJiaoGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kXiaBingSeconds{kXiaBingGuo, {7, 5, 3}};
inline constexpr kit::GradeValues kGuoChaSeconds{kGuoChaGuo, {7, 5, 3}};
// The broth pot fries and stews faster at higher grades; the steamer's lid
// and the tea machine move faster too.
inline constexpr kit::GradeValues kBrothSpeed{kLuoSiFenGuo, {1, 1.414f, 2}};
inline constexpr kit::GradeValues kFenJiaoSpeed{kFenJiaoGuo, {1, 1.5f, 2.25f}};
inline constexpr kit::GradeValues kGuoChaSpeed{kGuoChaGuo, {1, 1.4f, 2.33f}};
// How many pot pairs, bowls, steamer places, pans, plates and tea machines stand.
inline constexpr kit::GradeValues kPotCount{kLuoSiFenGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kBowlCount{kLuoSiFenPan, {1, 2, 3}};
inline constexpr kit::GradeValues kFenJiaoCount{kFenJiaoGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kPanCount{kXiaBingGuo, {1, 2, 3}};
inline constexpr kit::GradeValues kXiaBingPlateCount{kXiaBingPan, {1, 2, 3}};
inline constexpr kit::GradeValues kGuoChaCount{kGuoChaGuo, {1, 2, 3}};

// Done food waits this long before it burns.
inline constexpr float kBurnSeconds = 9;
// The noodle pot and the steamer take this long with the instant-cook prop.
inline constexpr float kInstantSeconds = 0.2f;
// The broth pot's snails sizzle this long before they fry, prop or not; then
// they fry and the broth stews, both divided by the pot's speed.
inline constexpr float kFryLeadSeconds = 0.34f;
inline constexpr float kFrySeconds = 3;
inline constexpr float kStewSeconds = 2.6f;
// The tea machine comes down this long, divided by its speed, before it pours.
inline constexpr float kTeaEntrySeconds = 1.133f;

}  // namespace luosifen
