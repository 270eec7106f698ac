#include "gameplay/panel/in_use_prop_ui.h"

#include "gamecore/bus/game_event.h"
#include "gamecore/level/guide_data.h"
#include "gameplay/guide/guide_in_game.h"
#include "gameplay/kit/kitchen_on_screen.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/data/user_data_mgr.h"
#include "playerdata/localization/script_localization.h"

#include "actions/effects/hooks.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_play_manager.h"
#include "framework/ui/screen_ui_scaler.h"
#include "framework/ui/ui_overlay.h"

#include <algorithm>
#include <memory>
#include <string>

namespace gameplay {
namespace {

// The canvas's height on a 4:3 screen, which the risen props' scale is given for.
constexpr float kFourByThreeHeight = framework::ui::ZuvScreenUIScaler::_referenceWidth * 3 / 4;
// Its height on a 16:9 screen, which the seconds' size in the column is given for.
constexpr float kDesignHeight = framework::ui::ZuvScreenUIScaler::_referenceHeight;

engine::Text* SecondsOf(const engine::Object* prop) {
    const auto* item = prop ? prop->Get<InUsePropItem>() : nullptr;
    return item ? item->timeTxt.get() : nullptr;
}

}  // namespace

void InUsePropItem::OnStart() {
    GameLogic* game = GameLogic::current();
    if (!game || !game->IsEndless()) return;
    propLifeTimeLeft = endlessPropLifeTime;
    if (timeTxt) timeTxt->object().SetActive(true);
}

void InUsePropItem::Update() {
    GameLogic* game = GameLogic::current();
    if (propLifeTimeLeft <= 0 || !game || game->isGameEnded) return;
    propLifeTimeLeft -= float(world().clock().deltaTime);
    if (propLifeTimeLeft < kPulseBelow && tweenScale && !tweenScale->enabled()) {
        tweenScale->SetEnabled(true);
        tweenScale->Restart();
    }
    if (propLifeTimeLeft > 0) {
        if (timeTxt) timeTxt->SetText(std::to_string(int(propLifeTimeLeft)));
        return;
    }
    RunOut();
}

void InUsePropItem::RunOut() {
    if (GameLogic* game = GameLogic::current()) {
        switch (propType) {
            case gamecore::PropType::Auto_Send: game->isAutoSend = false; break;
            case gamecore::PropType::Li_Ke_Shu: game->isInstantMake = false; break;
            case gamecore::PropType::No_Kao_Hu: game->isBuHuiKaoHu = false; break;
            default: break;
        }
    }
    object().SetActive(false);
}

void InUsePropUI::OnStart() {
    // The bar stands beside the last seat and the counter's last cookers, so
    // on a taller screen it stands as low as they do.
    kit::SeatOnScreenBottom(object());
    // The props' places as laid out, from which each screen's are taken.
    if (items) {
        itemsLow_ = items->transform().localPosition();
        itemsLowScale_ = items->transform().localScale().x;
    }
    std::array<engine::Object*, 4> props = Props();
    for (size_t i = 0; i < props.size(); ++i) {
        if (props[i]) propPlaces_[i] = props[i]->transform().localPosition();
        if (const engine::Text* seconds = SecondsOf(props[i])) secondsSizes_[i] = seconds->fontSize;
    }
    engine::Ref<InUsePropUI> self(this);
    if (danGaoBtn)
        danGaoBtn->onClick
            .Connect([self] {
                if (self) self->OnDanGaoBtn();
            })
            .Release();
    AddHandler(gamecore::GameEvent::Game_Prop_Update_UI, [self](const gamecore::EventPayload&) {
        if (self) self->ShowCakeCount();
        return false;
    });
    AddHandler(gamecore::GameEvent::Rush_Time_Started,
               [self](const gamecore::EventPayload&) { return self && self->OnRushTimeStarted(); });
    AddHandler(gamecore::GameEvent::Customer_Will_Time_Out,
               [self](const gamecore::EventPayload&) { return self && self->OnCustomerWillTimeOut(); });
    AddHandler(gamecore::GameEvent::Notify_Lv_In_Use_Prop_UI_Entry, [self](const gamecore::EventPayload&) {
        if (self && self->entryAnim1) {
            self->entryAnim1->SetEnabled(true);
            self->entryAnim1->Restart();
        }
        return false;
    });
    AddHandler(gamecore::GameEvent::Notify_Lv_In_Use_Prop_UI_Exit, [self](const gamecore::EventPayload&) {
        if (self && self->entryAnim1) {
            self->entryAnim1->SetEnabled(true);
            self->entryAnim1->PlayReverse();
        }
        return false;
    });
}

std::array<engine::Object*, 4> InUsePropUI::Props() const {
    return {buKaoHu.get(), liKeShu.get(), doubleCoin.get(), autoSend.get()};
}

float InUsePropUI::PropHalf() const {
    const engine::Object* prop = liKeShu.get();
    return prop && prop->rect() ? prop->rect()->size().y / 2 : 0;
}

InUsePropUI::Placing InUsePropUI::PlaceFor(glm::vec2 screen) const {
    bool wide = wideFrom > 0 && screen.x >= wideFrom;
    Placing low{false, itemsLowScale_, {itemsLow_.x, wide ? besideKitchenY : itemsLow_.y}};
    // A screen squarer than 16:9 has a taller canvas, each of its units a
    // smaller part of the screen's height. The column has no room to grow
    // between the cake and the counter's corner, and so its seconds grow on
    // their plates instead, as large on the screen as at 16:9.
    low.seconds = std::max(1.0f, screen.y / kDesignHeight);
    if (wide || underTop <= 0) return low;
    // A shorter screen draws the level larger, and so the row smaller in its units.
    float scale = risenScale * screen.y / kFourByThreeHeight;
    float half = PropHalf() * scale;
    float barY = transform().localPosition().y;
    float risen = screen.y / 2 - underTop - half - barY;
    if (risen - half < headroom) return low;
    return {true, scale, {risenRight - half, risen}};
}

float InUsePropUI::RisenDepth() const {
    engine::Transform* screen = transform().parent();
    std::array<engine::Object*, 4> props = Props();
    bool any =
        std::any_of(props.begin(), props.end(), [](const engine::Object* p) { return p && p->activeSelf(); });
    if (!screen || !screen->AsRect() || !items || !any) return 0;
    Placing placing = PlaceFor(screen->AsRect()->size());
    return placing.risen ? underTop + 2 * PropHalf() * placing.scale : 0;
}

// Placed again whenever the screen's size changes, as a resized window's does,
// and whenever a prop is shown or runs out.
void InUsePropUI::LateUpdate() {
    engine::Transform* screen = transform().parent();
    engine::RectTransform* group = items ? items->transform().AsRect() : nullptr;
    if (!screen || !screen->AsRect() || !group) return;
    glm::vec2 size = screen->AsRect()->size();
    std::array<engine::Object*, 4> props = Props();
    std::array<bool, 4> shown{};
    for (size_t i = 0; i < props.size(); ++i) shown[i] = props[i] && props[i]->activeSelf();
    if (size == fittedSize_ && shown == fittedShown_) return;
    fittedSize_ = size;
    fittedShown_ = shown;
    // Risen, the props stand in one row instead of the column, which leaves
    // the height to draw them larger.
    Placing placing = PlaceFor(size);
    // The props shown close up in their order, leaving no place empty between
    // them: down the column from its top, in the one row towards its right end.
    size_t count = size_t(std::count(shown.begin(), shown.end(), true));
    for (size_t i = 0, slot = 0; i < props.size(); ++i) {
        if (!shown[i]) continue;
        glm::vec3 place = propPlaces_[slot];
        if (placing.risen) place = {-float(count - 1 - slot) * risenPitch, 0, place.z};
        props[i]->transform().SetLocalPosition(place);
        ++slot;
    }
    for (size_t i = 0; i < props.size(); ++i)
        if (engine::Text* seconds = SecondsOf(props[i]))
            seconds->fontSize = secondsSizes_[i] * placing.seconds;
    group->SetLocalPosition({placing.at, itemsLow_.z});
    group->SetLocalScale({placing.scale, placing.scale, 1});
}

void InUsePropUI::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    CancelInvokes();
}

bool InUsePropUI::OnRushTimeStarted() {
    GameLogic* game = GameLogic::current();
    if (!game) return false;
    SetShown(buKaoHu, game->isBuHuiKaoHu);
    SetShown(liKeShu, game->isInstantMake);
    SetShown(doubleCoin, game->isDoubleCoin);
    SetShown(autoSend, game->isAutoSend);
    if (entryAnim1) entryAnim1->Restart();
    if (game->gameLevel && game->gameLevel->propDanGaoState != gamecore::PropState::Lock && danGaoBtn) {
        danGaoBtn->object().SetActive(true);
        ShowCakeCount();
        if (entryAnim2) entryAnim2->Restart();
    }
    return false;
}

void InUsePropUI::ShowCakeCount() {
    if (curDanGaoCount)
        curDanGaoCount->SetText(std::to_string(
            playerdata::UserDataMgr::Instance().GetGamePropCount(gamecore::PropType::Dan_Gao)));
}

void InUsePropUI::OnDanGaoBtn() {
    playerdata::UserDataMgr& data = playerdata::UserDataMgr::Instance();
    if (data.GetGamePropCount(gamecore::PropType::Dan_Gao) < 1) {
        framework::ui::UIOverlay::Instance().ShowTip(
            playerdata::ScriptLocalization::tips_no_dan_gao_can_use());
        return;
    }
    isUseDanGaoSuccess = false;
    ExecHandlers(gamecore::GameEvent::Use_Dao_Ju_Dan_Gao, &isUseDanGaoSuccess);
    if (!isUseDanGaoSuccess) return;  // nobody waited: the cake is kept
    GameLogic::Count("Use_Dan_Gao");
    GameLogic::Count("Use_Some_Tool");
    data.UpdateGamePropCount(playerdata::UserDataMgr::PropKey(gamecore::PropType::Dan_Gao), -1);
    ShowCakeCount();
    if (auto* audio = framework::ZuvAudioPlayManager::instance()) audio->Play("audio|use_dan_gao");
    effects::AnalyticsEvent::Post("use_prop_dan_gao");
}

bool InUsePropUI::OnCustomerWillTimeOut() {
    GameLogic* game = GameLogic::current();
    if (!game || game->levelIndex() != gamecore::LevelNumber{kCakeGuideLevel} || !danGaoBtn) return false;
    if (playerdata::UserDataMgr::Instance().GetGuideIdIsDone(kCakeGuideId)) return false;
    auto guide = std::make_shared<gamecore::GuideData>();
    guide->id = kCakeGuideId;
    guide->target = engine::Ref<engine::Object>(danGaoBtn->object());
    guide->eventType = gamecore::GuideEventType::Click;
    guide->tips = playerdata::ScriptLocalization::guide_use_dan_gao();
    glm::vec3 at = CakeOnGuide();
    // A step's place is one on the design screen, which the guide lowers with
    // the cake on a taller one; the cake's place here is where it stands now.
    guide->tipsPos = {at.x - kCakeGuideTipLeft, at.y + kit::CounterSeat::Drop(danGaoBtn->object()), 0};
    guide->isPointToLeft = false;
    guide->isForceGuide = true;
    auto ended = std::make_shared<bool>(false);
    engine::Ref<GameLogic> running(game);
    guide->callBack = [running, ended] {
        *ended = true;
        if (running) running->OnResume();
    };
    ExecHandlers(gamecore::GameEvent::Notify_Guide_In_Game, guide);
    StopRoutine(cakeHold_);
    cakeHold_ = StartRoutine(HoldWhileCakeStepShows(guide, ended));
    return false;
}

// The step holds the level still only while the player can follow it. A
// visitor who steps forward puts the step aside: the level runs on, so that
// the talk and the counter's slide play out, and holds again once the step is
// back. A step that comes to replace this one lets go of the hold for good,
// since this step's end, which would let go, never comes; the cake's lesson
// then comes again with the next customer who runs short of patience.
engine::Routine InUsePropUI::HoldWhileCakeStepShows(std::shared_ptr<gamecore::GuideData> step,
                                                    std::shared_ptr<bool> ended) {
    co_await engine::Wait(kCakeGuidePauseDelay);
    bool held = false, seen = false;
    while (!*ended && !GameLogic::Is(&GameLogic::isGameEnded)) {
        Guide* guide = LevelGuide();
        bool ours = guide && guide->guideData() == step;
        // Put aside before it ever showed, the step is not yet the overlay's.
        seen = seen || ours;
        bool replaced = seen && !ours;
        bool onShow = ours && guide->object().activeInHierarchy();
        if (onShow && !held) {
            PauseGameOnGuide();
            held = GameLogic::current() && GameLogic::current()->IsPaused();
        } else if (!onShow && held) {
            if (GameLogic* game = GameLogic::current()) game->OnResume();
            held = false;
        }
        if (replaced) co_return;
        co_await engine::NextFrame();
    }
}

Guide* InUsePropUI::LevelGuide() const {
    engine::Transform* layer = transform().parent();
    auto* host = layer ? layer->object().GetInChildren<GuideInGame>(true) : nullptr;
    return host ? host->guide.get() : nullptr;
}

// The tip board stands on the tutorial's overlay, not in this bar: the
// cake's place is taken through the world into the overlay's own units, so
// that the board stands beside the button wherever the bar lies on the screen.
glm::vec3 InUsePropUI::CakeOnGuide() const {
    glm::vec3 world = danGaoBtn->transform().position();
    engine::Transform* layer = transform().parent();
    Guide* guide = LevelGuide();
    engine::Transform* onto = guide && guide->tipsBoard ? guide->tipsBoard->transform().parent() : nullptr;
    if (!onto) onto = layer;
    return onto ? onto->InverseTransformPoint(world) : danGaoBtn->transform().localPosition();
}

void InUsePropUI::PauseGameOnGuide() {
    // As the endless clock's guide: a level that ended meanwhile is not paused.
    if (GameLogic* game = GameLogic::current(); game && !game->isGameEnded) game->OnPause();
}

DEFINE_COMPONENT(InUsePropItem);
DEFINE_COMPONENT(InUsePropUI);

}  // namespace gameplay
