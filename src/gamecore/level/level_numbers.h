#pragma once
// Level numbers (101 ... 1746), store numbers (101 JianBing ... 1701 LvDouGao)
// and upgrade items (111 You_Tiao ...) are all small integers in the same
// range, so each has a type of its own and one cannot be passed for another.

#include "engine/scene/fields.h"

#include <compare>
#include <string>

namespace gamecore {

template <class Tag>
struct Number {
    int value = 0;
    constexpr Number() = default;
    constexpr explicit Number(int v) : value(v) {}
    friend constexpr auto operator<=>(Number, Number) = default;
};

struct LevelNumberTag {};
struct StoreNumberTag {};
struct UpgradeItemTag {};

using LevelNumber = Number<LevelNumberTag>;
using StoreNumber = Number<StoreNumberTag>;
using UpgradeItem = Number<UpgradeItemTag>;

inline constexpr LevelNumber kNoLevel{-1};

}  // namespace gamecore

template <class Tag>
struct engine::FieldTraits<gamecore::Number<Tag>> {
    static void Load(gamecore::Number<Tag>& out, const Json& v, LoadContext& context) {
        FieldTraits<int>::Load(out.value, v, context);
    }
    static void Save(const gamecore::Number<Tag>& value, Json& out) {
        FieldTraits<int>::Save(value.value, out);
    }
};
