// What the level tables' tutorial steps ask of the running game: their tips
// in the player's language, the customers' patience held while a step plays,
// the conditions a step may name in `when` and the lights in `alsoLit`.

#include "gamecore/level/level_table.h"
#include "gamecore/level/store_level.h"
#include "gameplay/customers/customer.h"
#include "gameplay/customers/customer_order.h"
#include "gameplay/kit/done_base.h"
#include "gameplay/kit/need_base.h"
#include "gameplay/kit/station.h"
#include "gameplay/running/game_logic.h"

#include "playerdata/localization/localization.h"

namespace gameplay {
namespace {

bool HasFreeCooker(engine::Component* station) {
    auto* kitchen = dynamic_cast<kit::Station*>(station);
    if (!kitchen) return false;
    for (kit::Cooker* cooker : kitchen->Cookers()) {
        if (cooker->curState == kit::CommonMakeState::Reset) return true;
    }
    return false;
}

// The customer a finished dish of the station (or of the cooker the hook
// brought) goes to at a tap: its face, or, for a story visitor drawn without
// one, its order bubble, which stands beside it.
engine::Object* Recipient(engine::Component* station, engine::Object* object) {
    for (const engine::Object* root : {object, station ? &station->object() : nullptr}) {
        if (!root) continue;
        for (kit::DoneBase* done : root->GetAllInChildren<kit::DoneBase>()) {
            kit::NeedBase* need = done->Recipient();
            if (!need) continue;
            auto* customer = need->object().GetInParent<CustomerBase>();
            if (auto* regular = dynamic_cast<NormalCustomer*>(customer); regular && regular->headArea)
                return regular->headArea.get();
            if (CustomerOrder* order = customer ? customer->order() : nullptr) return &order->object();
            return &need->object();
        }
    }
    return nullptr;
}

[[maybe_unused]] const bool installed = [] {
    // Before the game's texts are loaded (a tool, a test) the term stands in for its text.
    gamecore::StoreLevel::InstallTexts([](std::string_view term) {
        if (auto* lookup = playerdata::Localization::Active()) return lookup->Text(term);
        return std::string(term);
    });
    gamecore::StoreLevel::InstallPatiencePause([](bool paused) {
        if (GameLogic* game = GameLogic::current()) game->isCustomerTimerPaused = paused;
    });
    // A step about serving by hand means nothing while the auto-serve prop serves.
    gamecore::RegisterStepCondition("noAutoServe", [](engine::Component*, engine::Object*) {
        return !GameLogic::Is(&GameLogic::isAutoSend);
    });
    // A step that asks for a source tap needs a cooker to take it.
    gamecore::RegisterStepCondition(
        "freeCooker", [](engine::Component* station, engine::Object*) { return HasFreeCooker(station); });
    gamecore::RegisterStepLight("recipient", Recipient);
    return true;
}();

}  // namespace
}  // namespace gameplay
