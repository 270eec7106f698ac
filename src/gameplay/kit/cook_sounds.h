#pragma once
// The kitchens' shared cooking sounds, one set a way of cooking. A cooker
// whose food never burns has no burnt sound, so resetting it stops none.

#include "gameplay/kit/cooker.h"

namespace kit {

inline const CookSounds kFrySounds{.begin = "audio|bbq_begin",
                                   .working = "audio|bbq_working",
                                   .done = "audio|bbq_done",
                                   .burnt = "audio|bbq_burnt"};
inline const CookSounds kSteamSounds{
    .begin = "audio|zheng_begin", .working = "audio|zheng_working", .done = "audio|zheng_done"};
// An oven or a roaster steams its food and burns it as a griddle does.
inline const CookSounds kRoastSounds{.begin = "audio|zheng_begin",
                                     .working = "audio|zheng_working",
                                     .done = "audio|zheng_done",
                                     .burnt = "audio|bbq_burnt"};
inline const CookSounds kBoilSounds{
    .begin = "audio|zhu_begin", .working = "audio|zhu_working", .done = "audio|zhu_done"};
// A pot whose food burns when left: the boil, and a hiss of its own as it burns.
inline const CookSounds kPotSounds{.begin = "audio|zhu_begin",
                                   .working = "audio|zhu_working",
                                   .done = "audio|zhu_done",
                                   .burnt = "audio|zhu_burnt"};
inline const CookSounds kDrinkSounds{.begin = "audio|make_drink_begin",
                                     .working = "audio|make_drink_working",
                                     .done = "audio|make_drink_done"};

}  // namespace kit
