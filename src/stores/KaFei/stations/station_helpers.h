#pragma once
// What the stall's stations all ask: the digit of a grade that clip names
// end in.

#include "gameplay/kit/grades.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kafei {

inline std::string GradeDigit(gamecore::UpgradeItem item) {
    return std::to_string(std::clamp(kit::Grade(item), 1, 3));
}

}  // namespace kafei
