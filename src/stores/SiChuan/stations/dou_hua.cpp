/*
 * Runs the pudding machine, the flatbread oven and the plates they share. Each machine asks to be
 * emptied through its own event, and the station answers by adding parts to plates; the answer is
 * true when at least one plate took something. The oven keeps a count of its remaining pieces and
 * lowers it only after a true answer. Resets and the end of the game pass from the station to both
 * machines, the oven only where the level opens it.
 */
#include "stores/SiChuan/stations/dou_hua.h"

#include "stores/SiChuan/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/src_base.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/shown.h"

namespace sichuan {
using gameplay::GameLogic;
namespace {

// Puts the item's grade before a pose name: at grade 2, "_put" becomes lv2_put.
std::string Graded(const gamecore::UpgradeItem& item, std::string_view name) {
    return "lv" + std::to_string(kit::Grade(item)) + std::string(name);
}

}  // namespace

// ---- The station ----

bool MakeDouHua::OpenOven() const { return guoKuiMachine && guoKuiMachine->object().activeSelf(); }

kit::StationPlan MakeDouHua::Describe() const {
    // There is no source event here, because the pudding machine starts by its own tap.
    return {.dish = gamecore::FoodType::DouHua,
            .hideWhenClosed = true,
            .plates = &doneItemsRoot,
            .platesItem = kDouHuaPan,
            .plateOrder = kit::SlotOrder::FromFirst,
            .refillEvent = std::string(GameEvent::Request_Fill_Dou_Hua_Pan),
            .partSources = {{std::string(GameEvent::Tap_Src_Dou_Hua_P1), "p1"}}};
}

void MakeDouHua::OnStart() {
    Station::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_Dou_Hua, &MakeDouHua::OnRequestOutDouHua);
    kit::AnswerWith(*this, GameEvent::Request_Out_Guo_Kui, &MakeDouHua::OnRequestOutGuoKui);
}

bool MakeDouHua::OnRequestOutDouHua() {
    // The sum counts what Add reports, so a plate that takes nothing uses up no portion. With two
    // portions and pudding already on the first of three plates, the second and third get one
    // each.
    int portions = int(kDouHuaPortions.Now()), poured = 0;
    for (DoneDouHua* plate : Plates()) {
        if (poured == portions) break;
        poured += plate->Add("douHua");
    }
    // One poured portion is enough for success: a batch of three with a single empty plate still
    // counts as taken out.
    if (poured == 0) return false;
    kit::Hook("OnDouHuaOutDone", *this);
    return true;
}

// A flatbread goes on a topped plate first, then on any with pudding, then
// on any at all; never on a plate that has one.
bool MakeDouHua::OnRequestOutGuoKui() {
    auto plates = Plates();
    // The plus signs turn the lambdas into plain function pointers of one type; without them the
    // three closures differ in type and cannot stand in one list.
    for (auto suits :
         {+[](const DoneDouHua& p) { return p.Holds("p1"); },
          +[](const DoneDouHua& p) { return p.Holds("douHua"); }, +[](const DoneDouHua&) { return true; }}) {
        // Add has the last word, so a suitable plate that refuses passes the turn on. If plate 1
        // has plain pudding and plate 2 is topped, plate 2 gets the flatbread; the next one goes
        // to plate 1 in the second pass.
        for (DoneDouHua* plate : plates)
            if (suits(*plate) && plate->Add("p2")) return true;
    }
    return false;
}

// The two machines stand beside the plates rather than in cooker slots, so
// the station resets and stops them itself.
void MakeDouHua::OnNpcAllFoodReceived() {
    Station::OnNpcAllFoodReceived();
    if (douHuaMachine) douHuaMachine->RestoreMake();
    if (OpenOven()) guoKuiMachine->RestoreMake();
}

void MakeDouHua::OnGameEnd() {
    Station::OnGameEnd();
    if (douHuaMachine) douHuaMachine->Freeze();
    if (OpenOven()) guoKuiMachine->Freeze();
}

// ---- The pudding machine ----

kit::Recipe DouHuaMachine::Describe() const {
    return {.cookSeconds = kDouHuaSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnDouHuaDone",
            .instantSeconds = 0.2f};
}

kit::CookPoses DouHuaMachine::NamePoses() const {
    // The burnt pose does not loop, unlike the one the egg roll pans leave at its default.
    return {.lead = Graded(kDouHuaGuo, "_put"),
            .leadSeconds = 0.3f / kDouHuaSpeed.Now(),
            .cooking = Graded(kDouHuaGuo, "_cooking"),
            .done = Graded(kDouHuaGuo, "_done"),
            .cookingSpeed = kDouHuaSpeed.Now(),
            .burnt = Graded(kDouHuaGuo, "_hu_pre"),
            .burntLoops = false};
}

void DouHuaMachine::OnTap() {
    // Only an idle machine starts a batch below; a tap in any other state is left to the base
    // cooker.
    if (curState != kit::CommonMakeState::Reset) {
        PosedCooker::OnTap();
        return;
    }
    auto* game = GameLogic::current();
    if (game && !game->isCanCooking()) return;
    SetShown(smokeStandby, false);
    CheckFill();
}

// Every reset takes the burnt pudding away too, so none stays on the idle machine.
void DouHuaMachine::RestoreMake() {
    PosedCooker::RestoreMake();
    SetShown(smokeStandby, true);
}

// ---- The flatbread oven ----

void GuoKuiMachine::OnCreate() {
    // OpenOven reads this active state, so a closed oven is also skipped by the station's resets
    // and freezes.
    if (!kit::IsFlagOn("douHuaP2IsOpen")) object().SetActive(false);
}

void GuoKuiMachine::OnStart() {
    PosedCooker::OnStart();
    if (tapArea) tapArea->isCanDoubleTap = false;
}

kit::Recipe GuoKuiMachine::Describe() const {
    // No burn time is set and NamePoses names no burnt pose, so a finished stack can wait for its
    // taps.
    return {
        .cookSeconds = kFlatbreadSeconds,
        .sounds = {.begin = "audio|bbq_begin", .working = "audio|bbq_working", .done = "audio|zheng_done"},
        .doneHook = "OnGuoKuiKaoDone",
        .instantSeconds = 0.2f};
}

kit::CookPoses GuoKuiMachine::NamePoses() const {
    return {.lead = Graded(kDouHuaP2Guo, "_cooking_1"),
            .leadSeconds = 0.3f / kFlatbreadSpeed.Now(),
            .cooking = Graded(kDouHuaP2Guo, "_cooking_2"),
            .done = Graded(kDouHuaP2Guo, "_done"),
            .cookingSpeed = kFlatbreadSpeed.Now()};
}

void GuoKuiMachine::OnTap() {
    if (curState == kit::CommonMakeState::Done) {
        OnTapDone();
        return;
    }
    if (curState == kit::CommonMakeState::Making) {
        busySign.Show(*this, tapArea);
        return;
    }
    auto* game = GameLogic::current();
    // Beyond Done and Making, only Reset may start a bake, and a current game has to allow
    // cooking.
    if (curState != kit::CommonMakeState::Reset || (game && !game->isCanCooking())) return;
    SetShown(smokeStandby, true);
    if (CheckFill()) ShowPieces(0);
}

engine::Routine GuoKuiMachine::Making() {
    // The pieces are counted once the base routine has run to its end; the instant bake below does
    // the same, so both leave a full stack.
    co_await PosedCooker::Making();
    Baked();
}

engine::Routine GuoKuiMachine::DoMakeInstant() {
    co_await PosedCooker::DoMakeInstant();
    Baked();
}

void GuoKuiMachine::Baked() {
    // The grade is read when the bake ends: 2, 4 or 6 pieces.
    curCanUseCount = int(kFlatbreadPieces.Now());
    ShowPieces(curCanUseCount);
}

void GuoKuiMachine::OnTapDone() {
    // A refused request leaves the stack as it was, so the same flatbread can be offered again.
    if (!ExecHandlers(OutEvent())) return;
    // Two pieces make one flatbread. At grade 3 the count runs 6, 4, 2, 0, so the third accepted
    // tap resets the oven; until then it stays Done and the next tap comes here again.
    curCanUseCount -= 2;
    if (curCanUseCount < 1)
        RestoreMake();
    else
        ShowPieces(curCanUseCount);
}

void GuoKuiMachine::ShowPieces(int count) {
    for (size_t i = 0; i < shuList.size(); ++i) SetShown(shuList[i], int(i) < count);
    SetShown(shuListRoot, count > 0);
}

void GuoKuiMachine::RestoreMake() {
    PosedCooker::RestoreMake();
    // Clearing the count here means a reset halfway through a stack leaves no pieces for later.
    curCanUseCount = 0;
    SetShown(smokeStandby, false);
    ShowPieces(0);
}

// ---- One plate ----

kit::PartsPlan DoneDouHua::Plan() const {
    // The topping needs pudding under it, while flatbread names no such part and may lie on an
    // empty plate, as the last pass of OnRequestOutGuoKui relies on. Such a plate is not served
    // until pudding joins it.
    return {.parts = {{.name = "douHua", .picture = douHua},
                      {.name = "p1", .picture = p1, .after = {"douHua"}},
                      {.name = "p2", .picture = p2}},
            .servedWith = {"douHua"},
            .thrownWith = {"douHua"}};
}

void DoneDouHua::OnAdded(std::string_view part, int) {
    if (part == "p1") kit::HookFromPart<MakeDouHua>("OnDouHuaP1AddDone", *this);
}

// ---- The ordered pudding ----

kit::OrderPlan NeedDouHua::Describe() const {
    return {.sendEvent = std::string(GameEvent::Request_Send_Dou_Hua),
            .price = kDouHuaToppedPrice,
            .plain = !config.haveP1,
            .plainPrice = kPlainDouHuaPrice};
}

std::vector<kit::MarkedOption> NeedDouHua::Marks() const {
    // The topping carries no price here, since the order's own price already includes it;
    // flatbread adds its own. At first grades, topped pudding with flatbread pays 8 + 3 = 11, and
    // plain pudding with flatbread 6 + 3 = 9.
    return {{config.haveP1, &p1}, {config.haveP2, &p2, kFlatbreadPrice.Now()}};
}

DEFINE_COMPONENT(MakeDouHua);
DEFINE_COMPONENT(DouHuaMachine);
DEFINE_COMPONENT(GuoKuiMachine);
DEFINE_COMPONENT(DoneDouHua);
DEFINE_COMPONENT(NeedDouHua);
DEFINE_COMPONENT(SrcDouHuaP1);

}  // namespace sichuan
