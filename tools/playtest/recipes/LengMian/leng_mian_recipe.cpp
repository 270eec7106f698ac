// The cold-noodle stall's recipe, in order: burnt food thrown away, ready
// dishes served, onion and sausage onto every sheet that waits for them, done
// food moved onto a free plate or boat and dishes nobody can take binned,
// then greens, tomato, scallion and chili where the first plate they would
// land on wants them, and last new cooking while a plate is free for it. The
// drink fills itself; the cake steamer runs whenever a tray of its own is empty.

#include "plate_rows.h"

#include "stores/LengMian/stations/items.h"
#include "stores/LengMian/stations/leng_mian.h"
#include "stores/LengMian/stations/suan_mei_tang.h"
#include "stores/LengMian/stations/tu_dou.h"
#include "stores/LengMian/stations/zao_gao.h"

namespace playtest {
namespace {

using lengmian::LengMianConfig;
using lengmian::TuDouConfig;

bool NoodlesWithin(const LengMianConfig& have, const LengMianConfig& want) {
    return (!have.haveQingCai || want.haveQingCai) && (!have.haveFanQie || want.haveFanQie);
}
bool PotatoesWithin(const TuDouConfig& have, const TuDouConfig& want) {
    return (!have.haveCong || want.haveCong) && (!have.haveLaJiao || want.haveLaJiao);
}

class LengMianRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace lengmian;
        return {kLengMianYangCong, kLengMianChang, kLengMianGuo,   kLengMianPan, kLengMianQingCai,
                kLengMianFanQie,   kSuanMeiTang,   kSuanMeiTangJi, kTuDou,       kTuDouGuo,
                kTuDouWan,         kTuDouCong,     kTuDouLaJiao,   kZaoGao,      kZaoGaoJi};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<lengmian::MakeLengMian>(panel))
                if (auto move = Noodles(panel, *station, phase)) return move;
            for (auto* station : Active<lengmian::MakeTuDou>(panel))
                if (auto move = Potatoes(panel, *station, phase)) return move;
            if (phase == Phase::Serve)
                if (auto move = ServeWaiting<lengmian::NeedSuanMeiTang, lengmian::DoneSuanMeiTang>(panel))
                    return move;
            for (auto* steamer : Active<lengmian::MakeZaoGao>(panel))
                if (auto move = BatchRow<lengmian::NeedZaoGao, lengmian::DoneZaoGao>(panel, *steamer,
                                                                                     steamer->tapArea, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Noodles(engine::Object& panel, lengmian::MakeLengMian& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<lengmian::NeedLengMian, LengMianConfig>(panel);
        auto assigned = Assign(plates, open, NoodlesWithin);
        // A sheet waiting for its onion or sausage burns first, so it is fed before anything is lifted.
        if (phase == Phase::Clear) {
            for (auto* griddle : station.Griddles()) {
                if (griddle->curStep != lengmian::MakeLengMianStep::Wait_Pei_Liao) continue;
                if (!kit::Shown(griddle->skeletonAnimYangCong))
                    if (auto move = Shown(station.srcLengMianYangCong)) return move;
                if (!kit::Shown(griddle->skeletonAnimXiangChang))
                    if (auto move = Shown(station.srcLengMianChang)) return move;
            }
        }
        if (auto move = PlateRow(station, plates, assigned, station.srcLengMianPi, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        if (ToppingFits(assigned, open, &LengMianConfig::haveQingCai, NoodlesWithin))
            if (auto move = Shown(station.srcQingCai)) return move;
        if (ToppingFits(assigned, open, &LengMianConfig::haveFanQie, NoodlesWithin))
            if (auto move = Shown(station.srcFanQie)) return move;
        return std::nullopt;
    }

    static std::optional<Move> Potatoes(engine::Object& panel, lengmian::MakeTuDou& station, Phase phase) {
        auto boats = station.Plates();
        auto open = Wanted<lengmian::NeedTuDou, TuDouConfig>(panel);
        auto assigned = Assign(boats, open, PotatoesWithin);
        if (auto move = PlateRow(station, boats, assigned, station.srcTuDou, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        if (ToppingFits(assigned, open, &TuDouConfig::haveCong, PotatoesWithin))
            if (auto move = Shown(station.srcCong)) return move;
        if (ToppingFits(assigned, open, &TuDouConfig::haveLaJiao, PotatoesWithin))
            if (auto move = Shown(station.srcLaJiao)) return move;
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(LengMianRecipe, "LengMian");

}  // namespace
}  // namespace playtest
