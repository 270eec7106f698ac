#include "gamecore/food/food_type.h"

#include <cctype>

namespace gamecore {
namespace {

struct StoreDishes {
    const char* bundle;
    int first, last;  // every number in between is one of the store's dishes
};

constexpr StoreDishes kStores[] = {
    {"prefab/game/jian_bing", 11, 14},      // JianBing
    {"prefab/game/mi_xian", 21, 24},        // MiXian
    {"prefab/game/rou_jia_mo", 31, 34},     // RouJiaMo
    {"prefab/game/chun_jie", 35, 39},       // ChunJie
    {"prefab/game/dan_gao", 41, 44},        // DanGao
    {"prefab/game/tang_hua", 45, 47},       // TangHua
    {"prefab/game/leng_mian", 51, 54},      // LengMian
    {"prefab/game/huo_guo", 61, 64},        // HuoGuo
    {"prefab/game/dan_zai", 71, 74},        // DanZai
    {"prefab/game/shao_kao", 75, 78},       // ShaoKao
    {"prefab/game/chao_cai", 81, 84},       // ChaoCai
    {"prefab/game/n2", 86, 89},             // N2
    {"prefab/game/xin_jiang", 91, 95},      // XinJiang
    {"prefab/game/ma_la_tang", 101, 105},   // MaLaTang
    {"prefab/game/xue_gao", 106, 109},      // XueGao
    {"prefab/game/luo_si_fen", 111, 114},   // LuoSiFen
    {"prefab/game/ka_fei", 121, 123},       // KaFei
    {"prefab/game/chang_fen", 131, 134},    // ChangFen
    {"prefab/game/you_le_yuan", 136, 139},  // YouLeYuan
    {"prefab/game/si_chuan", 141, 144},     // SiChuan
    {"prefab/game/shan_dong", 151, 154},    // ShanDong
    {"prefab/game/yun_nan", 161, 164},      // YunNan
    {"prefab/game/shui_guo", 166, 169},     // ShuiGuo
    {"prefab/game/lv_dou_gao", 171, 174},   // LvDouGao
};

const StoreDishes* StoreOf(FoodType type) {
    int number = static_cast<int>(type);
    for (auto& store : kStores) {
        if (number >= store.first && number <= store.last) return &store;
    }
    return nullptr;
}

// "ChunJieChaoCai" -> "chun_jie_chao_cai", "KaFei12" -> "ka_fei_12": a word
// starts at every capital and at a digit that follows a lower-case letter.
std::string Words(std::string_view member) {
    std::string out;
    for (size_t i = 0; i < member.size(); ++i) {
        auto c = static_cast<unsigned char>(member[i]);
        auto previous = i > 0 ? static_cast<unsigned char>(member[i - 1]) : 0;
        bool starts = std::isupper(c) || (std::isdigit(c) && std::islower(previous));
        if (starts && !out.empty()) out += '_';
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

}  // namespace

std::string FoodTypeHelper::GetBundleName(FoodType type) {
    auto* store = StoreOf(type);
    return store ? store->bundle : "";
}

std::string FoodTypeHelper::GetResName(FoodType type) {
    if (!StoreOf(type)) return "";
    if (type == FoodType::ZangZangBao) return "zzb";  // the one name that does not follow the rule
    return Words(engine::EnumName(type));
}

}  // namespace gamecore
