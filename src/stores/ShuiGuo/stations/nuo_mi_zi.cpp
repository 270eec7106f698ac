/*
 * Takes a rice ball from dough to customer, with the stations talking through bus events. The
 * pot's batch refills the stock, a tap on the stock spends a sheet only if the board accepts it,
 * and the board steps through Wait_Bing, Wait_Fruit, Rolling and Done. The board holds the
 * finished ball in curDoneItem until the box takes it. A ball that leaves the box sends
 * Check_Done_NuoMiZi_To_Container, which makes the board offer its waiting ball again.
 */
#include "stores/ShuiGuo/stations/nuo_mi_zi.h"

#include "stores/ShuiGuo/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/cook_sounds.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/kit/touchable.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/log.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace shuiguo {
namespace GameEvent = gamecore::GameEvent;
using gameplay::GameLogic;

// ---- The dough pot ----

kit::Recipe NuoMiZiMianGuo::Describe() const {
    // The out event is the one the dough stock answers in OnRequestFill, so both must name the
    // same event for a batch to leave the pot.
    return {.cookSeconds = kDoughSeconds,
            .burnSeconds = kBurnSeconds,
            .sounds = kit::kPotSounds,
            .doneHook = "OnNuoMiZiMianZhuDone",
            .instantSeconds = 0.2f,
            .outEvent = std::string(GameEvent::Request_Out_NuoMiZi_Mian)};
}

kit::CookPoses NuoMiZiMianGuo::NamePoses() const {
    return {.cooking = "cooking", .done = "done", .burnt = "burnt"};
}

// ---- The dough stock ----

void SrcNuoMiZiMianBing::OnCreate() {
    // Read once, so the size of the stock and its row of pictures stay fixed for the life of this
    // object.
    maxCanUseCount = int(kDoughSheets.Now());
    // The pictures of every grade in one list: 2, then 3, then 4 counts.
    spriteStartIndex = maxCanUseCount == 2 ? 0 : maxCanUseCount == 3 ? 2 : 5;
}

void SrcNuoMiZiMianBing::OnStart() {
    SrcBase::OnStart();
    kit::AnswerWith(*this, GameEvent::Request_Out_NuoMiZi_Mian, &SrcNuoMiZiMianBing::OnRequestFill);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &SrcNuoMiZiMianBing::Reset);
    UpdateTargetSprite();
}

bool SrcNuoMiZiMianBing::OnRequestFill() {
    // A full stock refuses the batch. Otherwise the count is set to the maximum, not added to: 1
    // sheet left of 3 becomes 3, not 4.
    if (curCanUseCount >= maxCanUseCount) return false;
    curCanUseCount = maxCanUseCount;
    UpdateTargetSprite();
    kit::PlayOnce(kit::kTapSound);
    if (kuangAnim) kuangAnim->Play(1);
    kit::Hook("OnNuoMiZiMianOutDone", *this, &object());
    return true;
}

void SrcNuoMiZiMianBing::OnTap() {
    // The order of the tests matters: an empty stock must not ask the board, since a yes from the
    // board has already laid the sheet. A refusal costs no sheet.
    if (curCanUseCount <= 0 || !ExecHandlers(GameEvent::Tap_Src_NuoMiZi_Mian_Bing)) return;
    --curCanUseCount;
    UpdateTargetSprite();
    if (mianAnim) mianAnim->Play();
}

void SrcNuoMiZiMianBing::Reset() {
    curCanUseCount = 0;
    UpdateTargetSprite();
}

void SrcNuoMiZiMianBing::UpdateTargetSprite() {
    if (!target) return;
    if (curCanUseCount < 1) {
        target->SetActive(false);
        return;
    }
    // With a maximum of 3 the row starts at 2, so 2 sheets left give 2 + 2 - 1 = 3, the second
    // picture of that row.
    size_t index = size_t(curCanUseCount + spriteStartIndex - 1);
    if (index >= spriteList.size()) {
        engine::log::Error("{}: no dough picture for {} of {} sheets", object().Path(), curCanUseCount,
                           maxCanUseCount);
        return;
    }
    if (auto* image = target->Get<engine::Image>()) {
        image->SetSprite(spriteList[index]);
        image->SetNativeSize();
    }
    target->SetActive(true);
}

// ---- The fruit sources ----

// ---- The rolling board ----

void MakeNuoMiZi::OnStart() {
    engine::Ref<MakeNuoMiZi> self(this);
    if (dragArea)
        dragArea->dragCallBack = [self](float progress) {
            if (self) self->DragCallBack(progress);
        };
    if (tapArea) {
        // Taps stay off until FinishBall has a ball to offer.
        tapArea->isCanTap = false;
        tapArea->isCanDoubleTap = false;
        kit::BindTaps(tapArea, *this, &MakeNuoMiZi::OnTap);
    }
    kit::HookOn(*this, GameEvent::NPC_Dian_Can, "OnNpcDianCan");
    kit::AnswerWith(*this, GameEvent::Tap_Src_NuoMiZi_Mian_Bing, &MakeNuoMiZi::OnTapSrcMianBing);
    kit::AnswerWithPayload<int>(*this, GameEvent::Tap_Src_NuoMiZi, &MakeNuoMiZi::OnTapSrcFruit);
    kit::HearWith(*this, GameEvent::NPC_All_Food_Received, &MakeNuoMiZi::RestoreMake);
    // Sent when a ball is served or thrown away, and by a tap on a ball that is not in the box
    // yet. It answers true even when no ball waits, as OnTap then simply returns.
    kit::AnswerWith(*this, GameEvent::Check_Done_NuoMiZi_To_Container, [](auto& board) {
        board.OnTap();
        return true;
    });
    kit::HearWith(*this, GameEvent::Game_End, [](MakeNuoMiZi& board) {
        board.StopAllRoutines();
        if (board.dragArea) board.dragArea->DisableDrag();
        if (board.nuoMiZiGuide) board.nuoMiZiGuide->StopGuide();
    });
    RestoreMake();
}

// A board destroyed in the middle of a roll still has to give the drag threshold back.
void MakeNuoMiZi::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (dragArea) dragArea->DisableDrag();
}

bool MakeNuoMiZi::OnTapSrcMianBing() {
    // Returning false tells the stock to keep its sheet.
    if (curState != NuoMiZiMakeState::Wait_Bing) return false;
    SetShown(tempBing, true);
    if (dragArea) dragArea->object().SetActive(true);
    curState = NuoMiZiMakeState::Wait_Fruit;
    kit::Hook("OnNuoMiZiAddMianBing", *this);
    return true;
}

bool MakeNuoMiZi::OnTapSrcFruit(int fruit) {
    // A fruit counts only once a sheet lies on the board, and the range matches the four entries
    // of kBallPrices.
    if (curState != NuoMiZiMakeState::Wait_Fruit || fruit < 1 || fruit > 4) return false;
    curType = fruit;
    if (tempFruit) {
        tempFruit->SetType(fruit);
        // One fruit object serves all rolls, so its scale and place are set afresh for each.
        tempFruit->transform().SetLocalScale({1, 1, 1});
        tempFruit->transform().SetLocalPosition({0, 0, 0});
    }
    if (dragArea) dragArea->EnnableDrag();
    curState = NuoMiZiMakeState::Rolling;
    auto* game = GameLogic::current();
    if (game && game->levelIndex() == gamecore::LevelNumber{1651} && nuoMiZiGuide) nuoMiZiGuide->StartGuide();
    kit::Hook("OnNuoMiZiAddShuiGuo", *this);
    return true;
}

void MakeNuoMiZi::DragCallBack(float progress) {
    // Progress that comes in outside a roll is dropped, so one roll cannot finish two balls. The
    // first report in a roll hides the flat sheet and the guiding hand.
    if (curState != NuoMiZiMakeState::Rolling) return;
    SetShown(tempBing, false);
    if (nuoMiZiGuide) nuoMiZiGuide->StopGuide();
    if (progress >= 1) FinishBall();
}

void MakeNuoMiZi::FinishBall() {
    // The state changes first, so a further drag report during the steps below is ignored.
    curState = NuoMiZiMakeState::Done;
    if (dragArea) {
        dragArea->DisableDrag();
        dragArea->object().SetActive(false);
    }
    if (tapArea) tapArea->isCanTap = true;
    // RestoreMake hides an unplaced ball but keeps the reference, so such a ball is used again
    // here and no second one is made.
    if (!curDoneItem && doneItemPrefab && doneRoot) {
        engine::Object& ball = world().Instantiate(*doneItemPrefab, doneRoot.get());
        ball.transform().SetLocalPosition({0, 0, 0});
        curDoneItem = engine::Ref<DoneNuoMiZi>(ball.Get<DoneNuoMiZi>());
    }
    if (curDoneItem) {
        curDoneItem->SetType(curType);
        curDoneItem->SetTouchable(false);
        // The real ball stays hidden while tempDoneItem stands in for it at the spot where the
        // drag ended.
        curDoneItem->object().SetActive(false);
    }
    if (tempDoneItem) {
        tempDoneItem->SetActive(true);
        if (dragArea) tempDoneItem->transform().SetPosition(dragArea->transform().position());
    }
    kit::PlayOnce("audio|shala_done");
    // The ball is offered at once. If the box refuses, the state stays Done and a tap or a freed
    // place tries again.
    OnTap();
}

void MakeNuoMiZi::OnTap() {
    if (curState != NuoMiZiMakeState::Done || !curDoneItem) return;
    // The ball flies from where it waited on the board.
    curDoneItem->object().SetActive(true);
    if (tempDoneItem) curDoneItem->transform().SetPosition(tempDoneItem->transform().position());
    curDoneItem->SetCanTap(true);
    if (!curDoneItem->TryAddContainer()) {
        curDoneItem->object().SetActive(false);
        return;
    }
    curDoneItem->SetTouchable(true);
    // Let go of the ball before RestoreMake, which would otherwise hide it while it flies to the
    // box.
    curDoneItem = {};
    RestoreMake();
}

// Puts the board back to Wait_Bing from any state. It runs at the start, after a ball has left for
// the box and when the customers' food is all received, so each step must also work on a board
// that is already empty.
void MakeNuoMiZi::RestoreMake() {
    StopAllRoutines();
    curState = NuoMiZiMakeState::Wait_Bing;
    curType = 0;
    SetShown(tempBing, false);
    SetShown(tempDoneItem, false);
    if (tempFruit) tempFruit->SetType(0);
    if (tapArea) tapArea->isCanTap = false;
    // A roll cut short gives the drag threshold back and takes the hand away.
    if (dragArea) {
        dragArea->DisableDrag();
        dragArea->object().SetActive(false);
    }
    if (nuoMiZiGuide) nuoMiZiGuide->StopGuide();
    if (curDoneItem) curDoneItem->object().SetActive(false);
}

// ---- The finished ball ----

std::string DoneNuoMiZi::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_NuoMiZi); }

void DoneNuoMiZi::SetType(int fruit) {
    if (nuoMiZi) nuoMiZi->SetType(fruit);
}

void DoneNuoMiZi::SetTouchable(bool touchable) { kit::SetTouchable(raycastImg, touchable); }

// A ball on its way to a customer or the bin has its tap off: auto-serve and
// a second tap leave it alone.
void DoneNuoMiZi::OnTap() {
    if (!CanTap()) return;
    if (isInContainer)
        TrySendToCustomer();
    else
        ExecHandlers(GameEvent::Check_Done_NuoMiZi_To_Container);  // the board offers it to the box
}

void DoneNuoMiZi::OnDoubleTap() {
    if (!CanTap() || !kit::Shown(engine::Ref<engine::Object>(nuoMiZi ? &nuoMiZi->object() : nullptr))) return;
    // The ball goes to the bin first, then its tap goes off, and only then is the board asked to
    // offer its waiting ball.
    ExecHandlers(GameEvent::Request_Abandon_Food, &object());
    SetCanTap(false);
    ExecHandlers(GameEvent::Check_Done_NuoMiZi_To_Container);
}

void DoneNuoMiZi::Reset() {
    DoneBase::Reset();
    SetType(0);
}

bool DoneNuoMiZi::TryAddContainer() {
    if (!CanTap() || !nuoMiZi || !nuoMiZi->object().activeSelf()) return false;
    // The two events are the pair ContainerNuoMiZi answers. isInContainer is set only after the
    // box accepts, and from then on a tap serves the ball instead of offering it to the box.
    if (!kit::SendToShelf(*this, GameEvent::Check_Done_Nuo_Mi_Zi_Pos, GameEvent::Add_One_Done_Nuo_Mi_Zi))
        return false;
    isInContainer = true;
    return true;
}

bool DoneNuoMiZi::TrySendToCustomer() {
    // When no customer takes the ball it stays in the box and can still be tapped.
    if (!TrySendFood()) return false;
    SetCanTap(false);
    ExecHandlers(GameEvent::Check_Done_NuoMiZi_To_Container);
    return true;
}

// ---- The box ----

void ContainerNuoMiZi::OnStart() {
    Shelf::OnStart();
    // These must be the same two events, in the same order, that TryAddContainer sends, or
    // finished balls would never find the box.
    AnswerOn(GameEvent::Check_Done_Nuo_Mi_Zi_Pos, GameEvent::Add_One_Done_Nuo_Mi_Zi);
}

void ContainerNuoMiZi::foodMoveFinished(kit::DoneBase& ball) {
    Shelf::foodMoveFinished(ball);
    kit::Hook("OnDoneNuoMiZiOutDone", ball);
}

// ---- The ordered ball ----

std::string NeedNuoMiZi::GetSendFoodNotifyID() const { return std::string(GameEvent::Request_Send_NuoMiZi); }

int NeedNuoMiZi::GetFoodPrice() const {
    // Types start at 1 and the table at 0: type 3 reads kBallPrices[2], which is 12 at the second
    // grade. A type outside 1 to 4 costs nothing.
    if (config.type < 1 || config.type > 4) return 0;
    return int(kBallPrices[size_t(config.type - 1)].Now());
}

void NeedNuoMiZi::ShowOptions() {
    if (nuoMiZi) nuoMiZi->SetType(config.type);
}

DEFINE_COMPONENT(NuoMiZiMianGuo);
DEFINE_COMPONENT(SrcNuoMiZiMianBing);
DEFINE_COMPONENT(SrcNuoMiZiT1);
DEFINE_COMPONENT(SrcNuoMiZiT2);
DEFINE_COMPONENT(SrcNuoMiZiT3);
DEFINE_COMPONENT(SrcNuoMiZiT4);
DEFINE_COMPONENT(MakeNuoMiZi);
DEFINE_COMPONENT(DoneNuoMiZi);
DEFINE_COMPONENT(ContainerNuoMiZi);
DEFINE_COMPONENT(NeedNuoMiZi);

}  // namespace shuiguo
