#pragma once
// The pictures a kitchen's stations are drawn with, as a tip over the
// kitchen should leave them in sight: everything shown in each part of the
// kitchen that holds something the player taps (a row of cookers with their
// plates, a machine and its cups), steam and rings included; an oven or a
// machine is drawn well past its tap area. Not the counter's own boards, nor
// the row of sources along the front, which a tip never covers at all, nor
// the store's things that only dress the counter, nor the lock badges over
// the places a later grade opens.

#include <functional>

namespace engine {
class Object;
}

namespace kit {

void ForEachStationPicture(const engine::Object& kitchen,
                           const std::function<void(const engine::Object&)>& each);

}  // namespace kit
