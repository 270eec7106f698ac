// The sugar-art stall's recipe, in order: burnt syrup thrown away, ready
// dishes served, unwanted ones parked in their baskets (or binned where that
// is allowed), then what is missing on a dish, and last new making, the dish
// of the customer with the least patience left first. A sugar painting is
// drawn as a finger would draw it: a drag along the shape's stroke over the
// slab, for the least patient customer's shape. Haws go on every empty
// skewer; fruit goes on the first plain skewer while an order for fruit,
// waiting or of the next customers, is not yet covered; syrup boils while a
// skewer waits for it. Cotton candy spins first for the waiting orders that
// no candy stands or spins for, then in every free machine, and a topping or
// wrapping goes on only when the first candy it would land on is meant for an
// order that wants it.

#include "cooker_moves.h"
#include "screens.h"

#include "stores/TangHua/levels/level_tang_hua.h"
#include "stores/TangHua/stations/items.h"
#include "stores/TangHua/stations/mian_hua_tang.h"
#include "stores/TangHua/stations/tang_hu_lu.h"
#include "stores/TangHua/stations/tang_hua.h"
#include "stores/TangHua/stations/tang_hua_guide.h"

#include "framework/ui/stroke_pad.h"
#include "gameplay/customers/customer_mgr.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace tanghua;
using gamecore::FoodType;

template <class T>
void Remove(std::vector<T>& list, const T& item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

// The stroke of a shape as the slab's surface knows it, ten points along it.
std::vector<glm::vec2> StrokeOf(framework::ui::StrokePad& pad, TangHuaShape shape) {
    std::string_view id = shape == TangHuaShape::O ? "Circle" : engine::EnumName(shape);
    for (auto& pattern : pad.patterns) {
        if (pattern.id != id) continue;
        std::vector<glm::vec2> line = pattern.points;
        if (pattern.closed) line.push_back(line.front());
        return framework::ui::ResampleStroke(line, 10);
    }
    return {};
}

template <class Basket>
bool HasRoom(engine::Object& panel) {
    auto baskets = Active<Basket>(panel);
    return !baskets.empty() && baskets[0]->OnNotifyCheckPos();
}

class TangHuaRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        return {kTangHua1,           kTangHua2,
                kTangHua3,           kTangHua4,
                kTangHua5,           kTangHua6,
                kTangHuLuGuo,        kTangHuLuPan,
                kTangHuLuShanZha,    kTangHuLuShuiGuo,
                kMianHuaTangGuo,     kMianHuaTangTang,
                kMianHuaTangPeiLiao, kMianHuaTangBaoZhuang};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        // The list of strokes, opened by the help button's lesson, is read and closed.
        if (auto* help = Shown<TangHuaHelpPanel>(panel.world()); help && help->closeBtn)
            return Move{help->closeBtn.get()};
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        // The slab makes one painting at a time, so it goes first.
        static constexpr int kPhaseNumbers[] = {0, 1, 2, 3, 4};
        return ByPhase<NeedTangHua, NeedTangHuLu, NeedMianHuaTang>(panel, kPhaseNumbers, 3, AtStation);
    }

private:
    // The move of the painting (0), haws (1) or floss (2) station in a phase.
    static std::optional<Move> AtStation(engine::Object& panel, size_t which, int phase) {
        switch (which) {
            case 0: return AtAnyOf<MakeTangHua>(panel, phase, Painting);
            case 1: return AtAnyOf<MakeTangHuLu>(panel, phase, Haws);
            default: return AtAnyOf<MakeMianHuaTang>(panel, phase, Floss);
        }
    }

    // Phases: 0 burnt and serving, 1 parking or binning, 2 finishing a dish, 3 starting one,
    // 4 making ahead.
    static std::optional<Move> Painting(engine::Object& panel, MakeTangHua& station, int phase) {
        auto open = WantedMostPressingFirst<NeedTangHua>(panel);
        std::vector<DoneTangHua*> plates = Active<DoneTangHua>(panel);
        DoneTangHua* atStation = station.doneTangHua.get();
        // The painting on the slab is tapped through the slab's tap area, which lies over it.
        auto target = [&](DoneTangHua& plate) {
            bool onSlab =
                &plate == atStation && station.tapArea && station.tapArea->object().activeInHierarchy();
            return onSlab ? &station.tapArea->object() : TapTarget(plate);
        };
        if (phase == 0) {
            for (DoneTangHua* plate : plates)
                if (plate->CanTap() && std::find(open.begin(), open.end(), plate->GetConfig()) != open.end())
                    return Move{target(*plate)};
            return std::nullopt;
        }
        if (phase == 1) {
            // Nobody wants the painting on the slab: into the basket while it has room, else the bin.
            if (!atStation || !atStation->CanTap()) return std::nullopt;
            if (HasRoom<ContainerDoneTangHua>(panel)) return Move{target(*atStation)};
            if (Binnable()) return Move{target(*atStation), true};
            return std::nullopt;
        }
        if (phase == 2) {
            bool painted = station.curMakeConfig.shape != TangHuaShape::None;
            if (painted && !kit::Shown(station.gunZi) && !atStation && station.srcGun)
                return Move{station.srcGun.get()};
            return std::nullopt;
        }
        // A new painting, of a shape the orders lack that the level takes now: the slab makes
        // one at a time, so the one for the customer with the least patience left.
        if (!station.drawDetector || !station.drawDetector->object().activeInHierarchy()) return std::nullopt;
        for (DoneTangHua* plate : plates) Remove(open, plate->GetConfig());
        auto* level = LevelTangHua::Running();
        if (!level) return std::nullopt;
        // Last of all, when nothing is wanted now: the paintings of the customers
        // next in line, while the basket has room.
        if (phase == 4) {
            if (!open.empty() || !HasRoom<ContainerDoneTangHua>(panel)) return std::nullopt;
            open = Coming<TangHuaConfig>(FoodType::TangHua);
            for (DoneTangHua* plate : plates) Remove(open, plate->GetConfig());
        }
        for (auto& want : open)
            if (level->IsShapeOpen(want.shape) && level->IsShapeValidCurrent(want.shape))
                return Move{&station.drawDetector->object(), false,
                            StrokeOf(*station.drawDetector, want.shape)};
        return std::nullopt;
    }

    static std::optional<Move> Haws(engine::Object& panel, MakeTangHuLu& station, int phase) {
        if (phase > 3) return std::nullopt;
        using Step = DoneTangHuLuStep;
        auto open = Wanted<NeedTangHuLu>(panel);
        std::vector<DoneTangHuLu*> skewers = Active<DoneTangHuLu>(panel);
        if (phase == 0) {
            if (auto move = Burnt(station)) return move;
            for (DoneTangHuLu* skewer : skewers)
                if (skewer->CanTap() && skewer->curStep == Step::Done &&
                    std::find(open.begin(), open.end(), skewer->GetConfig()) != open.end())
                    return Move{TapTarget(*skewer)};
            return std::nullopt;
        }
        // What the orders, and those of the next three customers to sit down, still lack,
        // once the skewers on their way are counted: a skewer takes long to make.
        int fruitLacking = 0, plainLacking = 0;
        auto wanted = open;
        for (auto& want : Coming<TangHuLuConfig>(FoodType::TangHuLu, 3)) wanted.push_back(want);
        for (auto& want : wanted) ++(want.haveShuiGuo ? fruitLacking : plainLacking);
        for (DoneTangHuLu* skewer : skewers) {
            if (skewer->curStep == Step::Wait_Shan_Zha) continue;
            bool fruit = skewer->curConfig.haveShuiGuo;
            if (fruit)
                --fruitLacking;
            else if (skewer->curStep != Step::Wait_Tang_Or_ShuiGuo)
                --plainLacking;
        }
        if (phase == 1) {
            // An unwanted skewer leaves its plate for the basket, or, when the basket is
            // full and an order waits for a skewer of another kind, for the bin where allowed.
            for (DoneTangHuLu* skewer : skewers) {
                if (!skewer->CanTap() || skewer->curStep != Step::Done || skewer->isInContainer) continue;
                if (HasRoom<ContainerDoneTangHuLu>(panel)) return Move{TapTarget(*skewer)};
                if (Binnable() && (fruitLacking > 0 || plainLacking > 0))
                    return Move{TapTarget(*skewer), true};
            }
            return std::nullopt;
        }
        auto plates = station.Plates();
        auto waiting = std::find_if(plates.begin(), plates.end(),
                                    [](DoneTangHuLu* p) { return p->curStep == Step::Wait_Tang_Or_ShuiGuo; });
        if (phase == 2) {
            // Fruit first on the first plain skewer while fruit is wanted; then its syrup.
            bool fruitOpen = station.srcShuiGuo && station.srcShuiGuo->activeInHierarchy();
            if (waiting != plates.end() && fruitOpen && fruitLacking > 0 && plainLacking <= 0)
                return Move{station.srcShuiGuo.get()};
            bool needsSyrup = std::any_of(plates.begin(), plates.end(), [](DoneTangHuLu* p) {
                return p->curStep == Step::Wait_Tang || p->curStep == Step::Wait_Tang_Or_ShuiGuo;
            });
            if (needsSyrup)
                for (kit::Cooker* pot : station.Cookers())
                    if (pot->curState == kit::CommonMakeState::Done && pot->tapArea &&
                        !static_cast<MakeTangHuLuItem*>(pot)->isPouring)
                        return Move{&pot->tapArea->object()};
            return std::nullopt;
        }
        // Plain skewers are made ahead; the basket keeps them until someone wants one.
        if (fruitLacking > 0 || plainLacking > 0 || HasRoom<ContainerDoneTangHuLu>(panel))
            for (DoneTangHuLu* plate : plates)
                if (plate->curStep == Step::Wait_Shan_Zha && station.srcShanZha)
                    return Move{station.srcShanZha.get()};
        // Syrup for each skewer that waits, counting the pots already at it.
        int waitingSyrup = int(std::count_if(plates.begin(), plates.end(), [](DoneTangHuLu* p) {
            return p->curStep == Step::Wait_Tang || p->curStep == Step::Wait_Tang_Or_ShuiGuo;
        }));
        int boiling = 0;
        bool free = false;
        for (kit::Cooker* pot : station.Cookers()) {
            if (pot->curState == kit::CommonMakeState::Making || pot->curState == kit::CommonMakeState::Done)
                ++boiling;
            free = free || pot->isCanFill;
        }
        if (free && boiling < waitingSyrup && station.srcTang) return Move{station.srcTang.get()};
        return std::nullopt;
    }

    static std::optional<Move> Floss(engine::Object& panel, MakeMianHuaTang& station, int phase) {
        if (phase > 3) return std::nullopt;
        auto open = Wanted<NeedMianHuaTang>(panel);
        auto candies = station.Candies();
        if (phase == 0) {
            for (DoneMianHuaTang* candy : candies)
                if (candy->CanTap() && std::find(open.begin(), open.end(), candy->GetConfig()) != open.end())
                    return Move{TapTarget(*candy)};
            return std::nullopt;
        }
        // Each candy is meant for an order it can still become.
        auto within = [](const MianHuaTangConfig& have, const MianHuaTangConfig& want) {
            return (!have.havePeiLiao || want.havePeiLiao) && (!have.haveBaoZhuang || want.haveBaoZhuang);
        };
        std::vector<std::pair<DoneMianHuaTang*, std::optional<MianHuaTangConfig>>> meant;
        std::vector<MianHuaTangConfig> left = open;
        for (DoneMianHuaTang* candy : candies) {
            auto it = std::find_if(left.begin(), left.end(),
                                   [&](auto& want) { return within(candy->GetConfig(), want); });
            meant.emplace_back(candy, it == left.end() ? std::nullopt : std::optional(*it));
            if (it != left.end()) left.erase(it);
        }
        if (phase == 1) {
            for (auto& [candy, want] : meant)
                if (!want && candy->CanTap() && Binnable(candy->GetConfig() != MianHuaTangConfig{}))
                    return Move{TapTarget(*candy), true};
            return std::nullopt;
        }
        if (phase == 2) {
            for (const auto& [topping, source] :
                 {std::pair{&MianHuaTangConfig::havePeiLiao, station.srcPeiLiao},
                  std::pair{&MianHuaTangConfig::haveBaoZhuang, station.srcBaoZhuang}}) {
                if (!source || !source->activeInHierarchy()) continue;
                // The first candy without it is where it lands.
                for (auto& [candy, want] : meant) {
                    if (!candy->CanTap() || candy->GetConfig().*topping) continue;
                    if (want && (*want).*topping) return Move{source.get()};
                    break;
                }
            }
            // A waiting order that no candy is meant for, nor one spinning, is a dish to finish:
            // its floss spins before the other stations start anything new.
            auto machines = station.Cookers();
            auto spinning = size_t(std::count_if(machines.begin(), machines.end(), [](kit::Cooker* machine) {
                return machine->curState == kit::CommonMakeState::Making;
            }));
            if (spinning < left.size()) return Spin(station);
            return std::nullopt;
        }
        // Plain floss waits as well as any: every free machine spins.
        return Spin(station);
    }

    static std::optional<Move> Spin(MakeMianHuaTang& station) {
        for (kit::Cooker* machine : station.Cookers())
            if (machine->isCanFill && station.srcTang) return Move{station.srcTang.get()};
        return std::nullopt;
    }
};

PLAYTEST_RECIPE(TangHuaRecipe, "TangHua");

}  // namespace
}  // namespace playtest
