// The cake shop's recipe, in order: burnt food thrown away, ready dishes
// served, done food moved on and dishes nobody can take binned, then the
// toppings a plate still lacks, and last new cooking. Each plate with bread
// or cake is given to a waiting order whose toppings include what it already
// holds. What cannot burn is made ahead: bread on every empty plate, eggs
// and meat as far as their trays have room (the one the orders lack most
// first), and cakes while a stand is free for them. A
// topping goes on only when the first plate it would land on wants it (or
// wants nothing yet). Coffee fills itself; the salad machine runs whenever a
// place of its own is empty.

#include "plate_rows.h"

#include "stores/DanGao/stations/dan_gao.h"
#include "stores/DanGao/stations/items.h"
#include "stores/DanGao/stations/ka_fei.h"
#include "stores/DanGao/stations/mian_bao.h"
#include "stores/DanGao/stations/sha_la.h"

#include <algorithm>

namespace playtest {
namespace {

using dangao::DanGaoConfig;
using dangao::MianBaoConfig;

template <class Config>
bool Within(const Config& have, const Config& want);
template <>
bool Within(const MianBaoConfig& have, const MianBaoConfig& want) {
    return (!have.haveJianDan || want.haveJianDan) && (!have.havePeiGen || want.havePeiGen);
}
template <>
bool Within(const DanGaoConfig& have, const DanGaoConfig& want) {
    return (!have.haveNaiYou || want.haveNaiYou) && (!have.haveShuiGuo || want.haveShuiGuo);
}

template <class Plate, class Config>
size_t WithTopping(const std::vector<Plate*>& plates, bool Config::* topping) {
    return std::count_if(plates.begin(), plates.end(),
                         [&](Plate* p) { return p->HasFood() && p->GetConfig().*topping; });
}

class DanGaoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace dangao;
        return {kMianBao,   kMianBaoPan, kMianBaoGuo, kMianBaoJianDan, kMianBaoPeiGen, kKaFei, kKaFeiJi,
                kDanGaoGuo, kDanGaoPan,  kDanGao,     kDanGaoNaiYou,   kDanGaoShuiGuo, kShaLa, kShaLaJi};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* station : Active<dangao::MakeMianBao>(panel))
                if (auto move = Bread(panel, *station, phase)) return move;
            for (auto* station : Active<dangao::MakeDanGao>(panel))
                if (auto move = Cakes(panel, *station, phase)) return move;
            if (phase == Phase::Serve)
                if (auto move = ServeWaiting<dangao::NeedKaFei, dangao::DoneKaFei>(panel)) return move;
            for (auto* machine : Active<dangao::MakeShaLa>(panel))
                if (auto move = BatchRow<dangao::NeedShaLa, dangao::DoneShaLa>(panel, *machine,
                                                                               machine->tapArea, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Bread(engine::Object& panel, dangao::MakeMianBao& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<dangao::NeedMianBao, MianBaoConfig>(panel);
        auto assigned = Assign(plates, open, Within<MianBaoConfig>);
        auto eggs = Active<dangao::SrcMianBaoDan>(panel);
        auto meats = Active<dangao::SrcMianBaoPeiGen>(panel);
        auto room = [](auto& trays) {
            return !trays.empty() && trays[0]->canUseCount() < trays[0]->Capacity();
        };
        auto stocked = [](auto& trays) { return trays.empty() ? size_t(0) : trays[0]->canUseCount(); };
        switch (phase) {
            case Phase::Burnt: return Burnt(station);
            case Phase::Serve:
                for (auto& [plate, want] : assigned)
                    if (want && plate->GetConfig() == *want) return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                for (auto& [plate, want] : assigned)
                    if (!want && Binnable(plate->GetConfig() != MianBaoConfig{}))
                        return Move{TapTarget(*plate), true};
                // A fried piece moves into its tray while the tray has room.
                for (kit::Cooker* cooker : station.Cookers()) {
                    auto* griddle = dynamic_cast<dangao::MakeMianBaoItem*>(cooker);
                    if (!griddle || griddle->curState != kit::CommonMakeState::Done || !griddle->tapArea)
                        continue;
                    if (griddle->isKaoJianDan ? room(eggs) : room(meats))
                        return Move{&griddle->tapArea->object()};
                }
                return std::nullopt;
            }
            case Phase::Options:
                if (stocked(eggs) &&
                    ToppingFits(assigned, open, &MianBaoConfig::haveJianDan, Within<MianBaoConfig>))
                    return Move{&eggs[0]->object()};
                if (stocked(meats) &&
                    ToppingFits(assigned, open, &MianBaoConfig::havePeiGen, Within<MianBaoConfig>))
                    return Move{&meats[0]->object()};
                return std::nullopt;
            case Phase::Start: {
                // Plain bread and pieces in a tray never burn, so they are made ahead.
                bool empty = std::any_of(plates.begin(), plates.end(), [](auto* p) { return !p->HasFood(); });
                if (empty)
                    if (auto move = Shown(station.srcMianBao)) return move;
                auto [busy, free] = Busy(station);
                if (!free) return std::nullopt;
                auto cookers = station.Cookers();
                auto ahead = [&](auto& trays, bool egg) {
                    size_t frying = std::count_if(cookers.begin(), cookers.end(), [&](auto* c) {
                        auto* g = dynamic_cast<dangao::MakeMianBaoItem*>(c);
                        return g && g->curState != kit::CommonMakeState::Reset && g->isKaoJianDan == egg;
                    });
                    return trays.empty() ? 0 : int(trays[0]->Capacity()) - int(stocked(trays) + frying);
                };
                // The piece the orders lack most goes first.
                auto lack = [&](bool MianBaoConfig::* topping) {
                    return int(std::count_if(open.begin(), open.end(), [&](auto& c) { return c.*topping; })) -
                           int(WithTopping(plates, topping));
                };
                int eggRoom = ahead(eggs, true), meatRoom = ahead(meats, false);
                bool meatFirst = lack(&MianBaoConfig::havePeiGen) > lack(&MianBaoConfig::haveJianDan);
                for (bool meat : {meatFirst, !meatFirst}) {
                    if ((meat ? meatRoom : eggRoom) <= 0) continue;
                    if (auto move = Shown(meat ? station.srcPeiGenSheng : station.srcJiDanSheng)) return move;
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    static std::optional<Move> Cakes(engine::Object& panel, dangao::MakeDanGao& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<dangao::NeedDanGao, DanGaoConfig>(panel);
        auto assigned = Assign(plates, open, Within<DanGaoConfig>);
        if (auto move = PlateRow(station, plates, assigned, station.srcDanGao, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        if (ToppingFits(assigned, open, &DanGaoConfig::haveNaiYou, Within<DanGaoConfig>))
            if (auto move = Shown(station.srcNaiRou)) return move;
        if (ToppingFits(assigned, open, &DanGaoConfig::haveShuiGuo, Within<DanGaoConfig>))
            if (auto move = Shown(station.srcShuiGuo)) return move;
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(DanGaoRecipe, "DanGao");

}  // namespace
}  // namespace playtest
