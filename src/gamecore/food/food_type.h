#pragma once
// Dish numbers. A dish is numbered by its store's level block (1 for levels
// 101 to 125, 17 for 1701 to 1746) times ten plus a dish digit; the second
// store of a block counts its digits from 5 or 6. Numbers no dish takes are free.

#include "engine/scene/enum_names.h"

#include <string>

namespace gamecore {

NAMED_ENUM(FoodType, int, None = 0, JianBing = 11, DouJiang = 12, YuMi = 13, BaoZi = 14, MiXian = 21,
           Zhou = 22, JianJiao = 23, BaBa = 24, RouJiaMo = 31, YinLiao = 32, ChaoFan = 33, KaoChang = 34,
           PenCai = 35, NianGao = 36, ChunJieChaoCai = 37, LaRou = 38, KaoJi = 39, MianBao = 41, KaFei = 42,
           DanGao = 43, ShaLa = 44, TangHua = 45, TangHuLu = 46, MianHuaTang = 47, LengMian = 51,
           SuanMeiTang = 52, TuDou = 53, ZaoGao = 54, HuoGuo = 61, BaoZaiFan = 62, Soda = 63, BoZaiGao = 64,
           ZangZangBao = 71, NaiCha = 72, DanZai = 73, ShaoXianCao = 74, ShaoKao = 75, PiJiu = 76,
           TieBanShao = 77, MaoDou = 78, ChaoCai = 81, ChengZhi = 82, ChaoShou = 83, ZhengDan = 84,
           HuaDeng = 86, TangYuan = 87, ZhaTangYuan = 88, HeDeng = 89, KaoBaoZi = 91, JiangNaiCha = 92,
           ChaoMian = 93, KaoChuan = 94, WanZiTang = 95, MaLaTangMian = 101, MaLaTang = 102, IceSoda = 103,
           KaoDouFu = 104, DaBing = 105, XueGao = 106, ShuangPiNai = 107, BaoBing = 108, TianTong = 109,
           LuoSiFen = 111, FenJiao = 112, XiaBing = 113, GuoCha = 114, KaFei12 = 121, PaoFu = 122,
           ZhouBian = 123, ChangFen = 131, ZaoCha = 132, NiuHe = 133, YunTun = 134, BaoMiHua = 136,
           DanGaoS4 = 137, QiQiu = 138, YinLiaoS4 = 139, DanHongGao = 141, DouHua = 142, BingFen = 143,
           DanJuan = 144, ZiBoBing = 151, YangTang = 152, PaJi = 153, CaiJianBing = 154, GuoQiaoMiXian = 161,
           BoLuoFan = 162, QiGuoJi = 163, KaoYu = 164, NuoMiZi = 166, ShuiGuoLao = 167, PenQuan = 168,
           YinLiaoS5 = 169, LvDouGao = 171, LvDaGun = 172, ZhuCha = 173, TaoPian = 174)

// The shapes a sugar painting can be ordered in; the order names one after
// the dish number ("45*O"), read with ParseEnum<TangHuaShape>.
NAMED_ENUM(TangHuaShape, int, O = 0, U = 1, Z = 2, M = 3, W = 4, S = 5)

// Where a dish's pictures and ordered-dish template are packed.
struct FoodTypeHelper {
    // "prefab/game/jian_bing" for the pancake; "" for a free or out-of-range number.
    static std::string GetBundleName(FoodType type);
    // The dish's member name in lower-case words joined by "_" ("jian_bing", "ka_fei_12"); "" as above.
    static std::string GetResName(FoodType type);
};

}  // namespace gamecore
