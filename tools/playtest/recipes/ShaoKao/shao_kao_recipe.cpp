// The barbecue stall's recipe, in order: burnt food thrown away, skewers
// flipped the moment they wait, ready dishes served (a done skewer goes to
// its customer or onto the rack), done meat and eggs moved onto plates and
// dishes nobody can take binned, and last new cooking. Skewers are grilled
// for the kinds the waiting orders lack, and ahead for the stall's usual
// kinds while the rack has room for them; meat is fried for the orders that
// no plate answers yet, and ahead for the next two customers to sit down,
// and an egg for every plate that will need one. Beer
// fills itself; the edamame machine runs whenever a bowl's place is empty.

#include "plate_rows.h"

#include "stores/ShaoKao/stations/items.h"
#include "stores/ShaoKao/stations/mao_dou.h"
#include "stores/ShaoKao/stations/pi_jiu.h"
#include "stores/ShaoKao/stations/shao_kao.h"
#include "stores/ShaoKao/stations/tie_ban_shao.h"

#include <algorithm>
#include <map>

namespace playtest {
namespace {

using shaokao::ShaoKaoMakeState;

// How many waiting orders ask for each kind.
template <class Need>
std::map<int, int> Asked(engine::Object& panel, int (*kindOf)(const Need&)) {
    // Kinds nobody waits for get no entry here. Callers read them with [], which adds a zero, so
    // later loops over the map must test the count and not mere presence.
    std::map<int, int> asked;
    for (Need* need : Active<Need>(panel))
        if (Waiting(*need)) ++asked[kindOf(*need)];
    return asked;
}

int SkewerKind(const shaokao::NeedShaoKao& need) { return need.GetConfig().shaoKao; }
int MeatKind(const shaokao::NeedTieBanShao& need) { return need.GetConfig().tieBanShao; }

// The kinds of a dish ("75") the level's orders ask for, the most asked first.
std::vector<int> UsualKinds(std::string_view dish) {
    // Each hit of the dish code counts the one digit after the star, so an order holding "75*3"
    // adds one to kind 3. The search resumes one character further on, so several skewers in one
    // order all count, and a code at the very end of the text is skipped.
    std::map<int, int> asked;
    std::string code = std::string(dish) + "*";
    if (auto* level = gameplay::GameLogic::CurrentLevel())
        for (const std::string& order : level->GetNormalCustomerOrders())
            for (size_t at = order.find(code); at != std::string::npos; at = order.find(code, at + 1))
                if (at + code.size() < order.size()) ++asked[order[at + code.size()] - '0'];
    std::vector<int> kinds;
    kinds.reserve(asked.size());
    for (auto& [kind, count] : asked) kinds.push_back(kind);
    // Kinds with equal counts are put in number order to keep the result the same from call to
    // call. Counts of 2, 5 and 2 for kinds 1, 3 and 4 give 3, 1, 4.
    std::sort(kinds.begin(), kinds.end(),
              [&](int a, int b) { return asked[a] != asked[b] ? asked[a] > asked[b] : a < b; });
    return kinds;
}

const engine::Ref<engine::Object>& SourceOf(shaokao::MakeShaoKao& grill, int kind) {
    // The array order is the kind number less one, so it must not be rearranged. The clamp turns 0
    // into the first source and anything above 5 into the last. The reference returned is to the
    // grill's own member, not to this local array, so it lasts as long as the grill.
    const engine::Ref<engine::Object>* sources[] = {&grill.srcDouJin, &grill.srcYuMi, &grill.srcLaJiao,
                                                    &grill.srcJiRou, &grill.srcXia};
    return *sources[std::clamp(kind, 1, 5) - 1];
}

class ShaoKaoRecipe : public Recipe {
public:
    std::vector<gamecore::UpgradeItem> Items() const override {
        using namespace shaokao;
        return {kKaoJia,    kKaoYuMi,      kKaoDouJin,   kPiJiuJi,        kPiJiu,
                kTieBan,    kTieBanPan,    kTieBanYouYu, kMaoDou,         kMaoDouJi,
                kKaoLaJiao, kTieBanNiuPai, kKaoJiRou,    kTieBanShengHao, kKaoXia};
    }

    std::optional<Move> Next(engine::Object& panel) override {
        const auto* game = gameplay::GameLogic::current();
        if (!game || !game->isCanCooking()) return std::nullopt;
        for (Phase phase : kPhases) {
            for (auto* grill : Active<shaokao::MakeShaoKao>(panel))
                if (auto move = Grill(panel, *grill, phase)) return move;
            for (auto* station : Active<shaokao::MakeTieBanShao>(panel))
                if (auto move = IronPlate(panel, *station, phase)) return move;
            // Beer has no cooking step to drive, so it takes part in this one phase only.
            if (phase == Phase::Serve)
                if (auto move = ServeWaiting<shaokao::NeedPiJiu, shaokao::DonePiJiu>(panel)) return move;
            for (auto* machine : Active<shaokao::MakeMaoDou>(panel))
                if (auto move = BatchRow<shaokao::NeedMaoDou, shaokao::DoneMaoDou>(panel, *machine,
                                                                                   machine->tapArea, phase))
                    return move;
        }
        return std::nullopt;
    }

private:
    static std::optional<Move> Grill(engine::Object& panel, shaokao::MakeShaoKao& grill, Phase phase) {
        std::map<int, int> asked = Asked<shaokao::NeedShaoKao>(panel, SkewerKind);
        auto racks = Active<shaokao::ContainerDoneShaoKao>(panel);
        // Only the first active rack is used, and without one the room is 0. The numbers are
        // unsigned, so this relies on Count never passing OpenSlots. Six open slots with four
        // skewers leave 2.
        size_t rackRoom = racks.empty() ? 0 : racks[0]->OpenSlots() - racks[0]->Count();
        std::vector<shaokao::MakeShaoKaoItem*> places;
        // The cast keeps just the cookers that have the skewer states, such as waiting to be
        // flipped, which the plain cooker type does not offer.
        for (kit::Cooker* cooker : grill.Cookers())
            if (auto* place = dynamic_cast<shaokao::MakeShaoKaoItem*>(cooker)) places.push_back(place);
        auto tap = [](shaokao::MakeShaoKaoItem* place) { return Move{&place->tapArea->object()}; };
        switch (phase) {
            case Phase::Burnt:
                if (auto move = Burnt(grill)) return move;
                // Flipping shares the first phase with burnt food, so it comes before any serving.
                // A skewer already turning is skipped, or it would be tapped again while it moves.
                for (auto* place : places)
                    if (place->State() == ShaoKaoMakeState::Wait_Flip && !place->IsFlipping())
                        return tap(place);
                return std::nullopt;
            case Phase::Serve:
                // A done skewer leaves the grill if its kind is ordered or the rack can hold it.
                // The grill is looked at before the rack, which frees a place for new cooking.
                for (auto* place : places)
                    if (place->State() == ShaoKaoMakeState::Done && (asked[place->kind] > 0 || rackRoom > 0))
                        return tap(place);
                for (auto* skewer : Active<shaokao::DoneShaoKao>(panel))
                    if (skewer->isInContainer && skewer->CanTap() && asked[skewer->GetConfig().shaoKao] > 0)
                        return Move{TapTarget(*skewer)};
                return std::nullopt;
            case Phase::Clear: {
                // A full rack makes room for a done skewer someone wants, from the kinds nobody wants.
                bool stuck = std::any_of(places.begin(), places.end(), [&](auto* place) {
                    // Serve has already tapped any done skewer that is ordered or fits the rack.
                    // One still here is therefore of a kind nobody waits for and is blocked by a
                    // full rack.
                    return place->State() == ShaoKaoMakeState::Done && rackRoom == 0;
                });
                if (!stuck || !Binnable()) return std::nullopt;
                // One unwanted skewer goes per call. The next call finds the freed slot and lets
                // Serve move the done skewer onto the rack.
                for (auto* skewer : Active<shaokao::DoneShaoKao>(panel))
                    if (skewer->isInContainer && skewer->CanTap() && asked[skewer->GetConfig().shaoKao] == 0)
                        return Move{TapTarget(*skewer), true};
                return std::nullopt;
            }
            case Phase::Start: {
                auto free =
                    std::find_if(places.begin(), places.end(), [](auto* place) { return place->isCanFill; });
                // Only the existence of a free place matters, since the move taps the source and
                // not the place itself.
                if (free == places.end()) return std::nullopt;
                // Skewers on the rack or on the grill already answer some orders.
                std::map<int, int> lacking = asked;
                int onGrill = 0;
                for (auto* place : places)
                    if (place->State() != ShaoKaoMakeState::Reset && place->State() != ShaoKaoMakeState::Hu) {
                        // Burnt skewers are left out, as they will answer no order. Three orders
                        // for kind 2 with one on the grill and one on the rack leave 1 lacking. A
                        // count below zero means more are made than ordered.
                        --lacking[place->kind];
                        ++onGrill;
                    }
                for (auto* skewer : Active<shaokao::DoneShaoKao>(panel))
                    if (skewer->isInContainer) --lacking[skewer->GetConfig().shaoKao];
                // Lower kinds come first, as the map is sorted. A kind whose source can't be shown
                // is passed over for the next one.
                for (auto& [kind, count] : lacking)
                    if (count > 0)
                        if (auto move = Shown(SourceOf(grill, kind))) return move;
                // Ahead, while the rack can take what the grill holds and more.
                int spare = int(rackRoom) - onGrill;
                // Kinds already in surplus are skipped, so each gets at most one spare: grilling
                // one ahead takes its count from 0 to -1. Skewers on the grill will need the rack
                // too, so room for 4 with 2 grilling leaves 2 to spare.
                for (int kind : UsualKinds("75"))
                    if (spare > 0 && lacking[kind] >= 0)
                        if (auto move = Shown(SourceOf(grill, kind))) return move;
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }

    static std::optional<Move> IronPlate(engine::Object& panel, shaokao::MakeTieBanShao& station,
                                         Phase phase) {
        auto plates = station.Plates();
        std::map<int, int> asked = Asked<shaokao::NeedTieBanShao>(panel, MeatKind);
        // Eggs have their own list of cookers, so each phase looks at them separately from the
        // meat in station.Cookers().
        auto eggs = station.EggCookers();
        auto done = [](kit::Cooker* c) { return c->curState == kit::CommonMakeState::Done && c->tapArea; };
        switch (phase) {
            case Phase::Burnt:
                if (auto move = Burnt(station)) return move;
                for (kit::Cooker* egg : eggs)
                    if (egg->curState == kit::CommonMakeState::Hu && egg->tapArea)
                        return Move{&egg->tapArea->object(), true};
                return std::nullopt;
            case Phase::Serve:
                for (auto* plate : plates)
                    if (plate->IsCanSend() && asked[plate->GetConfig().tieBanShao] > 0)
                        return Move{TapTarget(*plate)};
                return std::nullopt;
            case Phase::Clear: {
                // A tieBanShao of 0 marks a plate that has no meat yet.
                bool meatRoom = std::any_of(plates.begin(), plates.end(),
                                            [](auto* p) { return p->GetConfig().tieBanShao == 0; });
                // With every plate taken, one holding a meat nobody wants makes
                // room for a meat someone waits for.
                std::map<int, int> left = asked;
                // Each plate is set against the orders for its meat. Orders for meats 1 and 2 with
                // two plates of meat 2 leave 1 for meat 1 and -1 for meat 2, so one of the two
                // plates is given up and the other still answers its order. Plates without meat
                // fall under key 0, which the next test leaves out.
                for (auto* plate : plates) left[plate->GetConfig().tieBanShao]--;
                bool lacking =
                    std::any_of(left.begin(), left.end(), [](auto& kv) { return kv.first && kv.second > 0; });
                if (!meatRoom && lacking && Binnable())
                    for (auto* plate : plates)
                        if (left[plate->GetConfig().tieBanShao] < 0) return Move{TapTarget(*plate), true};
                // A plate has its egg if it holds an egg without meat or is ready to send. Any
                // other plate can still take one.
                bool eggRoom = std::any_of(plates.begin(), plates.end(),
                                           [](auto* p) { return !p->IsHaveDanNoRou() && !p->IsCanSend(); });
                if (meatRoom)
                    for (kit::Cooker* cooker : station.Cookers())
                        if (done(cooker)) return Move{&cooker->tapArea->object()};
                if (eggRoom)
                    for (kit::Cooker* egg : eggs)
                        if (done(egg)) return Move{&egg->tapArea->object()};
                return std::nullopt;
            }
            case Phase::Start: {
                std::map<int, int> lacking = asked;
                // The two "without" counters begin as plates that lack a part and are then lowered
                // for each cooker in use. What remains is the number of plates that no food under
                // way will fill.
                int meatsMade = 0, eggsMade = 0, withoutMeat = 0, withoutEgg = 0;
                for (auto* plate : plates) {
                    int meat = plate->GetConfig().tieBanShao;
                    if (meat)
                        --lacking[meat], ++meatsMade;
                    else
                        ++withoutMeat;
                    if (plate->IsCanSend() || plate->IsHaveDanNoRou())
                        ++eggsMade;
                    else
                        ++withoutEgg;
                }
                bool meatFree = false;
                for (kit::Cooker* cooker : station.Cookers()) {
                    // A cooker in any state but reset has a claim on a plate, even when its meat
                    // is done and waiting. Three plates, one with meat, and one meat frying leave
                    // 2 - 1 = 1 plate to cook for.
                    if (cooker->curState == kit::CommonMakeState::Reset)
                        meatFree = meatFree || cooker->isCanFill;
                    else
                        --lacking[cooker->kind], ++meatsMade, --withoutMeat;
                }
                bool eggFree = false;
                for (kit::Cooker* egg : eggs) {
                    if (egg->curState == kit::CommonMakeState::Reset)
                        eggFree = eggFree || egg->isCanFill;
                    else
                        ++eggsMade, --withoutEgg;
                }
                // Both a free cooker and an unclaimed plate are needed, as meat without a plate
                // would stay on the iron and could burn.
                if (meatFree && withoutMeat > 0) {
                    const engine::Ref<engine::Object>* sources[] = {&station.srcYouYu, &station.srcNiuPai,
                                                                    &station.srcShengHao};
                    // The range test protects the array index below, since `lacking` may hold
                    // other keys. Waiting orders are met in full before anything is fried ahead.
                    for (auto& [meat, count] : lacking)
                        if (count > 0 && meat >= 1 && meat <= 3)
                            if (auto move = Shown(*sources[meat - 1])) return move;
                    // Ahead, the meats of the next customers to sit down, less those made
                    // beyond the waiting orders.
                    std::map<int, int> ahead = lacking;
                    // Surplus carries over as a negative count and is used up first. With one
                    // spare of meat 1, two coming customers who want it give -1 + 2 = 1, so one
                    // more is fried; a single such customer gives 0 and nothing is started.
                    for (auto& next : Coming<shaokao::TieBanShaoConfig>(gamecore::FoodType::TieBanShao, 2))
                        ++ahead[next.tieBanShao];
                    for (auto& [meat, count] : ahead)
                        if (count > 0 && meat >= 1 && meat <= 3)
                            if (auto move = Shown(*sources[meat - 1])) return move;
                }
                int ordered = 0;
                for (auto& [meat, count] : asked) ordered += count;
                // Eggs keep up with the larger of the orders and the meats made, so meat fried
                // ahead gets an egg as well. With 2 orders, 3 meats and 2 eggs, a third egg is
                // started, provided some plate is still unclaimed for one.
                if (eggFree && withoutEgg > 0 && eggsMade < std::max(ordered, meatsMade))
                    return Shown(station.srcDan);
                return std::nullopt;
            }
            default: return std::nullopt;
        }
    }
};

PLAYTEST_RECIPE(ShaoKaoRecipe, "ShaoKao");

}  // namespace
}  // namespace playtest
