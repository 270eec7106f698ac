// The lantern stall's recipe, in order: burnt dumplings thrown away, ready
// dishes served, done pots emptied and dishes nobody can take binned, then
// the toppings a bowl, plate or river lantern still lacks, and last new
// making. A painted lantern is rubbed as a finger would rub it: a zigzag
// drag over its tilted cover, row by row, for the type the orders lack most;
// it is lit and sent to the basket while the basket has room. A river
// lantern is made for the first order no finished one covers. Both are made
// ahead for the customers next in line while nothing is wanted now.

#include "plate_rows.h"

#include "stores/N2/stations/dumplings.h"
#include "stores/N2/stations/he_deng.h"
#include "stores/N2/stations/hua_deng.h"
#include "stores/N2/stations/items.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace playtest {
namespace {

using n2::HeDengConfig;
using n2::HuaDengConfig;
using n2::TangYuanConfig;
using n2::ZhaTangYuanConfig;
using Step = n2::MakeHuaDeng::MakeHuaDengStep;

bool Within(const TangYuanConfig& have, const TangYuanConfig& want) {
    return (!have.haveP1 || want.haveP1) && (!have.haveP2 || want.haveP2);
}
bool Within(const ZhaTangYuanConfig& have, const ZhaTangYuanConfig& want) {
    return !have.haveP1 || want.haveP1;
}

template <class T>
void Remove(std::vector<T>& list, const T& item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

// Three rows across the cover, in the drawing surface's units, turned with
// the cover's tilt: a zigzag whose every move rubs, as a finger's does.
std::vector<glm::vec2> RubStroke(const n2::HuaDengDrawDetector& draw) {
    float width = float(draw.mWidth), height = float(draw.mHeight);
    float reach = width / 2 - float(draw.brushSize) * 0.4f;
    float turn = glm::radians(float(draw.drawRotate));
    std::vector<glm::vec2> stroke;
    for (int row = 0; row < 3; ++row) {
        float v = height / 3 - float(row) * height / 3;
        for (float u : {-reach, reach}) {
            if (row % 2) u = -u;
            stroke.push_back(
                {u * std::cos(turn) - v * std::sin(turn), u * std::sin(turn) + v * std::cos(turn)});
        }
    }
    return stroke;
}

class N2Recipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace n2;
        return {kHuaDengT1,      kTangYuanGuo, kTangYuanPan, kTangYuan,  kZhaTangYuanGuo,
                kZhaTangYuanPan, kZhaTangYuan, kHeDengT1,    kHuaDengT2, kTangYuanP1,
                kZhaTangYuanP1,  kHeDengT2,    kTangYuanP2,  kHuaDengT3, kHeDengT3};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            // Dumplings that waiting customers lack start before any made ahead.
            if (phase == Phase::Start) {
                for (auto* station : Active<n2::MakeZhaTangYuan>(panel))
                    if (Lacking<n2::NeedZhaTangYuan>(panel, *station))
                        if (auto move = Fried(panel, *station, phase)) return move;
                for (auto* station : Active<n2::MakeTangYuan>(panel))
                    if (Lacking<n2::NeedTangYuan>(panel, *station))
                        if (auto move = Boiled(panel, *station, phase)) return move;
            }
            for (auto* station : Active<n2::MakeHuaDeng>(panel))
                if (auto move = Painting(panel, *station, phase)) return move;
            for (auto* station : Active<n2::MakeHeDeng>(panel))
                if (auto move = River(panel, *station, phase)) return move;
            for (auto* station : Active<n2::MakeTangYuan>(panel))
                if (auto move = Boiled(panel, *station, phase)) return move;
            for (auto* station : Active<n2::MakeZhaTangYuan>(panel))
                if (auto move = Fried(panel, *station, phase)) return move;
        }
        return std::nullopt;
    }

private:
    // Whether more of the dish is waiting than the station's pots and plates hold.
    template <class Need, class Station>
    static bool Lacking(engine::Object& panel, Station& station) {
        size_t made = Busy(station).first;
        for (auto* plate : station.Plates()) made += plate->HasFood();
        return Wanted<Need>(panel).size() > made;
    }

    static std::optional<Move> Painting(engine::Object& panel, n2::MakeHuaDeng& station, Phase phase) {
        auto open = Wanted<n2::NeedHuaDeng, HuaDengConfig>(panel);
        auto lanterns = Active<n2::DoneHuaDeng>(panel);
        bool room = station.container && station.container->OnNotifyCheckPos();
        if (phase == Phase::Serve) {
            for (auto* lantern : lanterns)
                if (lantern->CanTap() &&
                    std::find(open.begin(), open.end(), lantern->GetConfig()) != open.end())
                    return Move{TapTarget(*lantern)};
            return std::nullopt;
        }
        for (auto* lantern : lanterns) Remove(open, lantern->GetConfig());
        if (phase == Phase::Clear) {
            // A full basket that no order wants from blocks the table: its first lantern goes.
            if (!room && !open.empty() && Binnable())
                for (auto* lantern : lanterns)
                    if (lantern->CanTap()) return Move{TapTarget(*lantern), true};
            return std::nullopt;
        }
        if (phase == Phase::Options) {
            if (station.curStep == Step::Drawing && station.drawDetector)
                return Move{&station.drawDetector->object(), false, RubStroke(*station.drawDetector)};
            if (station.curStep == Step::Wait_Deng_Xin) return Shown(station.srcDengXin);
            if (station.curStep == Step::Done && room && station.tapArea)
                return Move{&station.tapArea->object()};
            return std::nullopt;
        }
        if (phase != Phase::Start || station.curStep != Step::Wait_Type || !room) return std::nullopt;
        if (open.empty()) {
            // Nothing lacks now: the lanterns of the customers next to sit down, less the
            // ones no waiting order takes.
            std::vector<HuaDengConfig> spare;
            spare.reserve(lanterns.size());
            for (auto* lantern : lanterns) spare.push_back(lantern->GetConfig());
            for (auto& want : Wanted<n2::NeedHuaDeng, HuaDengConfig>(panel)) Remove(spare, want);
            open = Coming<HuaDengConfig>(gamecore::FoodType::HuaDeng);
            for (auto& have : spare) Remove(open, have);
        }
        if (open.empty()) return std::nullopt;
        std::map<int, int> lacking;
        for (auto& want : open) ++lacking[want.type];
        auto most = std::max_element(lacking.begin(), lacking.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        const engine::Ref<engine::Object>* sources[] = {&station.srcT1, &station.srcT2, &station.srcT3};
        return most->first >= 1 && most->first <= 3 ? Shown(*sources[most->first - 1]) : std::nullopt;
    }

    static std::optional<Move> River(engine::Object& panel, n2::MakeHeDeng& station, Phase phase) {
        auto open = Wanted<n2::NeedHeDeng, HeDengConfig>(panel);
        auto plates = Active<n2::DoneHeDeng>(panel);
        auto atStation = station.Plates();
        n2::DoneHeDeng* plate = atStation.empty() ? nullptr : atStation.front();
        if (phase == Phase::Serve) {
            for (auto* lantern : plates)
                if (lantern->CanTap() && lantern->IsWhole() &&
                    std::find(open.begin(), open.end(), lantern->GetConfig()) != open.end())
                    return Move{TapTarget(*lantern)};
            return std::nullopt;
        }
        for (auto* lantern : plates)
            if (lantern != plate && lantern->IsWhole()) Remove(open, lantern->GetConfig());
        if (!plate) return std::nullopt;
        if (open.empty()) {
            open = Coming<HeDengConfig>(gamecore::FoodType::HeDeng);
            for (auto* lantern : plates)
                if (lantern != plate && lantern->IsWhole()) Remove(open, lantern->GetConfig());
        }
        HeDengConfig have = plate->GetConfig();
        auto fits = std::find_if(open.begin(), open.end(), [&](const HeDengConfig& want) {
            return !plate->CheckIsHaveHeHua() || want.type == have.type;
        });
        if (phase == Phase::Clear) {
            // A finished lantern nobody waits for parks in the basket; one that fits no order goes.
            bool room = station.container && station.container->OnNotifyCheckPos();
            if (plate->IsWhole() && room) return Move{TapTarget(*plate)};
            if (plate->CheckIsHaveHeHua() && fits == open.end() && Binnable())
                return Move{TapTarget(*plate), true};
            return std::nullopt;
        }
        if (fits == open.end()) return std::nullopt;
        if (phase == Phase::Options && plate->CheckIsHaveHeHua() && !plate->IsWhole())
            return Shown(fits->isP1 ? station.srcP1 : station.srcP2);
        if (phase == Phase::Start && !plate->CheckIsHaveHeHua()) {
            const engine::Ref<engine::Object>* sources[] = {&station.srcT1, &station.srcT2, &station.srcT3};
            if (fits->type >= 1 && fits->type <= 3) return Shown(*sources[fits->type - 1]);
        }
        return std::nullopt;
    }

    static std::optional<Move> Boiled(engine::Object& panel, n2::MakeTangYuan& station, Phase phase) {
        auto bowls = station.Plates();
        auto open = Wanted<n2::NeedTangYuan, TangYuanConfig>(panel);
        auto within = [](const TangYuanConfig& have, const TangYuanConfig& want) {
            return Within(have, want);
        };
        auto assigned = Assign(bowls, open, within);
        engine::Ref<engine::Object> source(station.srcTangYuan ? &station.srcTangYuan->object() : nullptr);
        if (auto move = PlateRow(station, bowls, assigned, source, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        // One topping a bowl: only plain bowls with dumplings can take either.
        std::vector<n2::DoneTangYuan*> plain;
        for (auto* bowl : bowls)
            if (bowl->HasFood() && bowl->GetConfig() == TangYuanConfig{}) plain.push_back(bowl);
        if (ToppingHelps(plain, assigned, open, &TangYuanConfig::haveP1, within))
            if (auto move = Shown(station.srcP1)) return move;
        if (ToppingHelps(plain, assigned, open, &TangYuanConfig::haveP2, within))
            if (auto move = Shown(station.srcP2)) return move;
        return std::nullopt;
    }

    static std::optional<Move> Fried(engine::Object& panel, n2::MakeZhaTangYuan& station, Phase phase) {
        auto plates = station.Plates();
        auto open = Wanted<n2::NeedZhaTangYuan, ZhaTangYuanConfig>(panel);
        auto within = [](const ZhaTangYuanConfig& have, const ZhaTangYuanConfig& want) {
            return Within(have, want);
        };
        auto assigned = Assign(plates, open, within);
        if (auto move = PlateRow(station, plates, assigned, station.srcTangYuan, phase)) return move;
        if (phase != Phase::Options) return std::nullopt;
        std::vector<n2::DoneZhaTangYuan*> withFood;
        for (auto* plate : plates)
            if (plate->HasFood()) withFood.push_back(plate);
        if (ToppingHelps(withFood, assigned, open, &ZhaTangYuanConfig::haveP1, within))
            return Shown(station.srcP1);
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(N2Recipe, "N2");

}  // namespace
}  // namespace playtest
