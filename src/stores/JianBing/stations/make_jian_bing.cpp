#include "stores/JianBing/stations/make_jian_bing.h"

#include "stores/JianBing/stations/done_jian_bing.h"
#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeJianBingStep;

namespace {

constexpr std::string_view kWorking = "audio|bbq_working";

void SetLook(const engine::Ref<engine::Image>& image,
             const std::vector<std::shared_ptr<const engine::Sprite>>& looks, size_t index) {
    if (!image || looks.empty()) return;
    image->SetSprite(looks[std::min(index, looks.size() - 1)]);
    image->SetNativeSize();
}

engine::Ref<engine::Object> LookOf(const engine::Ref<engine::Image>& image) {
    return engine::Ref<engine::Object>(image ? &image->object() : nullptr);
}

int ToppingGrade(const gamecore::EventPayload& payload) {
    const int* grade = std::any_cast<int>(&payload);
    return grade && (*grade == 2 || *grade == 3) ? *grade : 1;
}

}  // namespace

void MakeJianBing::OnStart() {
    engine::Ref<MakeJianBing> self(this);
    auto on = [this, self](std::string_view id, bool answer, auto action) {
        AddHandler(id, [self, answer, action](const gamecore::EventPayload& payload) {
            if (self) action(*self, payload);
            return answer;
        });
    };
    on(GameEvent::NPC_Dian_Can, false, [](MakeJianBing& m, auto&) { m.Hook("OnNpcDianCan"); });
    AddHandler(GameEvent::Is_Jian_Bing_Add_MianTuan_Step, [self](const gamecore::EventPayload&) {
        return self && self->curStep_ == Step::Add_Mian_Tuan;
    });
    on(GameEvent::Tap_MianTuan, true, [](MakeJianBing& m, auto&) { m.OnNotifyAddMianTuan(); });
    on(GameEvent::Tap_JiDan, true, [](MakeJianBing& m, auto&) { m.OnNotifyAddJiDan(); });
    on(GameEvent::Tap_YouTiao, true, [](MakeJianBing& m, auto& p) { m.OnNotifyAddYouTiao(ToppingGrade(p)); });
    on(GameEvent::Tap_XiaoCong, true, [](MakeJianBing& m, auto&) { m.OnNotifyAddXiaoCong(); });
    on(GameEvent::Tap_ShengCai, true,
       [](MakeJianBing& m, auto& p) { m.OnNotifyAddShengCai(ToppingGrade(p)); });
    on(GameEvent::Restore_JianBing_Make, false, [](MakeJianBing& m, auto&) { m.RestoreMake(); });
    on(GameEvent::Revive_No_Kao_Hu, false, [](MakeJianBing& m, auto&) { m.CheckRestoreDoneState(); });
    on(GameEvent::NPC_All_Food_Received, false, [](MakeJianBing& m, auto&) { m.RestoreMake(); });
    on(GameEvent::Game_End, false, [](MakeJianBing& m, auto&) { m.OnGameEnd(); });

    publicActionNode = std::make_unique<actions::CCNode>();
    ts_ = kGriddleSpeed.Now();
    danLevel_ = kit::Grade(kJianBingDan);
    if (kit::Grade(kJianBingGuo) >= 3 && jianBingTai)
        jianBingTai->transform().SetLocalPosition({65, -100, 0});
    if (tapArea) {
        tapArea->tapCallBack = [self] {
            if (self) self->OnTap();
        };
        tapArea->doubleTapCallBack = [self] {
            if (self) self->OnDoubleTap();
        };
    }
    RestoreMake();
}

DoneJianBing* MakeJianBing::doneJianBing() const { return done_.get(); }

void MakeJianBing::SetStep(Step step) {
    curStep_ = step;
    ExecHandlers(GameEvent::Make_Jian_Bing_Step_Change, step);
}

void MakeJianBing::Hook(std::string_view name) {
    if (auto* game = gameplay::GameLogic::current()) game->StationHook(name, *this);
}

void MakeJianBing::StartCountdown(bool autoClose) {
    if (!daoJiShi) return;
    engine::Ref<MakeJianBing> self(this);
    daoJiShi->ResetDaoJiShi(
        kBurnSeconds, kBurnSeconds,
        [self] {
            if (self) self->MianTuanHuLe();
        },
        autoClose);
}

void MakeJianBing::ResetDaoJiShiForKaoHuGuide(float seconds) {
    if (!daoJiShi) return;
    engine::Ref<MakeJianBing> self(this);
    daoJiShi->ResetDaoJiShi(
        seconds, seconds,
        [self] {
            if (self) self->MianTuanHuLe();
        },
        false);
}

void MakeJianBing::ShowInstantEffect() {
    if (instantCookEffect) world().Instantiate(*instantCookEffect, &object());
}

// ---- Batter ----

void MakeJianBing::OnNotifyAddMianTuan() {
    if (curStep_ != Step::Add_Mian_Tuan) return;
    SetStep(Step::Tan_Mian_Tuan);
    kit::PlayOnce("audio|add_pei_liao");
    if (!gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake)) {
        StartRoutine(TanMianTuan());
        return;
    }
    ShowInstantEffect();
    SetShown(mianTuanShu, true);
    MianTuanFinished();
}

engine::Routine MakeJianBing::TanMianTuan() {
    // The ladle keeps its own pace whatever the griddle's grade.
    PlayLook(yaoMianAnim, "animation", 1 / ts_);
    co_await engine::Wait(0.29);

    SetShown(mianTuan, true);
    kit::PlayOnce("audio|bbq_begin");
    co_await engine::Wait(0.2);

    SetShown(yaoMianAnim, false);
    SetShown(smokeNormal, true);
    PlayLook(ganMianAnim, "animation");
    co_await Spread(mianTuanTan);

    SetShown(ganMianAnim, false);
    SetShown(mianTuan, false);
    SetShown(mianTuanShu, true);
    MianTuanFinished();
}

void MakeJianBing::PlayLook(const engine::Ref<engine::Object>& look, std::string_view clip, float factor) {
    kit::PlayClip(look, clip, {.speed = ts_ * factor, .reset = true});
}

void MakeJianBing::MianTuanFinished() {
    SetStep(Step::Add_Ji_Dan);
    StartCountdown();
    kit::PlayLooped(kWorking);
    SetShown(smokeNormal, true);
    Hook("OnTanMianFinished");
}

engine::Routine MakeJianBing::Spread(engine::Ref<engine::Image> layer) {
    if (!layer) co_return;
    layer->object().SetActive(true);
    // The scraper rides the edge of the spreading layer from left to right;
    // both lie on the pancake, so they share its units.
    const engine::RectTransform* area = layer->object().rect();
    float left = layer->transform().localPosition().x + (area ? area->rect().x : 0);
    float width = area ? area->rect().z : 0;
    float fill = 0;
    while (true) {
        fill = std::min(1.0f, fill + float(world().clock().deltaTime) * ts_);
        if (!layer) co_return;
        layer->SetFillAmount(fill);
        if (ganMianAnim) {
            glm::vec3 at = ganMianAnim->transform().localPosition();
            ganMianAnim->transform().SetLocalPosition({left + fill * width, at.y, at.z});
        }
        if (fill >= 1) co_return;
        co_await engine::NextFrame();
    }
}

// ---- Egg ----

void MakeJianBing::OnNotifyAddJiDan() {
    if (curStep_ != Step::Add_Ji_Dan) return;
    if (daoJiShi) daoJiShi->Stop();
    if (!gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake)) {
        SetLook(jiDanDaAnim, jiDanLooks, danLevel_ >= 3 ? 1 : 0);
        PlayLook(LookOf(jiDanDaAnim), danLevel_ >= 3 ? "animation2" : "animation");
        SetStep(Step::Tan_Ji_Dan);
        StartRoutine(TanJiDan());
        return;
    }
    ShowInstantEffect();
    kit::PlayOnce("audio|add_egg");
    SetShown(jiDanShu, true);
    SetShown(mianTuanShu, false);
    JiDanFinished();
}

engine::Routine MakeJianBing::TanJiDan() {
    kit::PlayOnce("audio|add_egg");
    co_await engine::Wait(0.8 / ts_);

    PlayLook(ganMianAnim, "animation");
    co_await Spread(jiDanTan);

    SetShown(ganMianAnim, false);
    SetShown(jiDanShu, true);
    SetShown(mianTuanTan, false);
    SetShown(mianTuanShu, false);
    SetShown(jiDanDaAnim, false);
    JiDanFinished();
}

void MakeJianBing::JiDanFinished() {
    SetStep(Step::Add_Pei_Liao);
    StartCountdown();
    Hook("OnTanJiDan1Finished");
}

// ---- Toppings ----

void MakeJianBing::OnNotifyAddYouTiao(int grade) {
    if (curStep_ == Step::Add_Pei_Liao && !config_.haveYouTiao) {
        static constexpr float kHeights[] = {-13, -14, -15};
        SetLook(youTiao, youTiaoLooks, size_t(grade - 1));
        if (youTiao) {
            youTiao->transform().SetLocalPosition({60, kHeights[grade - 1], 0});
            youTiao->object().SetAsLastSibling();
        }
        PlayLook(LookOf(youTiao), "youtiao" + std::to_string(grade));
        kit::PlayOnce("audio|add_pei_liao");
        config_.haveYouTiao = true;
    }
    Hook("OnAddYouTiaoFinished");
}

void MakeJianBing::OnNotifyAddShengCai(int grade) {
    if (curStep_ != Step::Add_Pei_Liao) return;
    if (!config_.haveShengCai) {
        static constexpr float kHeights[] = {-32, -30, -30.5f};
        SetLook(shengCai, shengCaiLooks, size_t(grade - 1));
        if (shengCai) {
            shengCai->transform().SetLocalPosition({0, kHeights[grade - 1], 0});
            shengCai->object().SetAsLastSibling();
        }
        PlayLook(LookOf(shengCai), "cai_" + std::to_string(grade));
    }
    kit::PlayOnce("audio|add_pei_liao");
    config_.haveShengCai = true;
}

void MakeJianBing::OnNotifyAddXiaoCong() {
    if (curStep_ != Step::Add_Pei_Liao) return;
    if (!config_.haveCong && xiaoCong) xiaoCong->SetAsLastSibling();
    PlayLook(xiaoCong, "animation");
    kit::PlayOnce("audio|add_pei_liao");
    config_.haveCong = true;
}

// ---- Fold, roll, finish ----

void MakeJianBing::OnTap() {
    if (curStep_ == Step::Done) {
        if (auto* done = done_.get()) done->OnTap();
        return;
    }
    if (curStep_ != Step::Add_Pei_Liao) return;
    if (daoJiShi) daoJiShi->Stop();
    SetStep(Step::Shua_Jiang);
    SetShown(smokeNormal, false);
    SetShown(smokeDone, true);
    if (!gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake)) {
        StartRoutine(ShuaJiangProcess());
        return;
    }
    SetShown(jiDanTan, false);
    SetShown(jiDanShu, false);
    SetShown(xiaoCong, false);
    ShowInstantEffect();
    SetShown(peiLiaoAndJiangRoot, false);
    Finish();
}

engine::Routine MakeJianBing::ShuaJiangProcess() {
    size_t eggs = danLevel_ >= 3 ? 1 : 0;
    SetLook(zheDieAnimBottom, foldLooks, eggs * 2);
    SetLook(zheDieAnimTop, foldLooks, eggs * 2 + 1);
    if (zheDieAnimTop)
        zheDieAnimTop->transform().SetLocalPosition(eggs ? glm::vec3(-2, -9, 0) : glm::vec3(0, -11.5f, 0));
    PlayLook(LookOf(zheDieAnimBottom), eggs ? "2egg" : "1egg");
    PlayLook(LookOf(zheDieAnimTop), eggs ? "2eggac" : "1egg");
    co_await engine::NextFrame();

    SetShown(jiDanTan, false);
    SetShown(jiDanShu, false);
    if (xiaoCong && xiaoCong->activeSelf()) PlayLook(congAnimTop, "cong");
    SetShown(xiaoCong, false);
    co_await engine::Wait(0.5 / ts_);

    PlayLook(shuaJiangAnim, "animation", 1.6f);
    co_await engine::Wait(1.0 / ts_);

    co_await MakeEnd();
}

engine::Routine MakeJianBing::MakeEnd() {
    float d = 0.2f / (1.2f * ts_);
    if (peiLiaoAndJiangRoot) {
        publicActionNode->CombineGameObject(peiLiaoAndJiangRoot.get());
        publicActionNode->RunAction(actions::CCSequence::Create(
            std::make_shared<actions::CCMoveTo>(d, actions::CCPoint(0, 100)),
            actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(d, actions::CCPoint(0, -10)),
                                     std::make_shared<actions::CCScaleTo>(d, 0.6f))));
    }
    co_await engine::Wait(0.4 / (1.2 * ts_));
    publicActionNode->StopAllActions();
    SetShown(peiLiaoAndJiangRoot, false);
    Finish();
}

void MakeJianBing::Finish() {
    if (peiLiaoAndJiangRoot) {
        peiLiaoAndJiangRoot->transform().SetLocalPosition({0, 0, 0});
        peiLiaoAndJiangRoot->transform().SetLocalScale({1, 1, 1});
    }
    SetShown(zheDieAnimBottom, false);
    SetShown(zheDieAnimTop, false);
    SetShown(congAnimTop, false);
    SetShown(shuaJiangAnim, false);
    if (donePrefab && doneRoot) {
        engine::Object& pancake = world().Instantiate(*donePrefab, doneRoot.get());
        if (auto* squash = pancake.Get<kit::FoodAddAnim>())
            squash->scaleTime = std::max(0.06f, squash->scaleTime / ts_);
        if (auto* done = pancake.Get<DoneJianBing>()) {
            done->InitUI(config_);
            done_ = engine::Ref<DoneJianBing>(done);
        }
    }
    kit::StopSound(kWorking);
    kit::PlayOnce("audio|bbq_done");
    // The fold tap and the next one are never read as a double tap.
    if (tapArea) tapArea->ResetTapState();
    SetStep(Step::Done);
    Hook("OnJianBingDone");
}

// ---- Burning, throwing away, revive ----

void MakeJianBing::MianTuanHuLe() {
    if (mianTuanHuLe && doneRoot && !burnt_)
        burnt_ = engine::Ref<engine::Object>(world().Instantiate(*mianTuanHuLe, doneRoot.get()));
    SetShown(smokeHu, true);
    for (auto* layer : {&mianTuanTan, &jiDanTan, &youTiao, &shengCai}) SetShown(*layer, false);
    for (auto* layer : {&mianTuanShu, &jiDanShu, &smokeNormal, &xiaoCong}) SetShown(*layer, false);
    if (burnt_) ExecHandlers(GameEvent::Kao_Hu_Le, burnt_.get());
    Hook("OnJianBingHu");
    preKaoHuStep_ = curStep_;
    SetStep(Step::Kao_Hu_Le);
    kit::StopSound(kWorking);
    kit::PlayOnce("audio|bbq_burnt");
}

void MakeJianBing::OnDoubleTap() {
    if (curStep_ == Step::Done) {
        if (auto* done = done_.get()) done->OnDoubleTap();
        return;
    }
    if (curStep_ != Step::Kao_Hu_Le) return;
    if (burnt_) ExecHandlers(GameEvent::Request_Abandon_Food, burnt_.get());
    burnt_ = {};
    RestoreMake();
}

void MakeJianBing::CheckRestoreDoneState() {
    if (curStep_ != Step::Kao_Hu_Le) return;
    if (burnt_) world().Destroy(*burnt_);
    burnt_ = {};
    SetStep(preKaoHuStep_);
    preKaoHuStep_ = Step::None;
    StartCountdown();
    SetShown(smokeHu, false);
    SetShown(smokeNormal, true);
    if (curStep_ == Step::Add_Pei_Liao) {
        SetShown(jiDanTan, true);
        SetShown(jiDanShu, true);
        SetShown(youTiao, config_.haveYouTiao);
        SetShown(shengCai, config_.haveShengCai);
        SetShown(xiaoCong, config_.haveCong);
    } else if (curStep_ == Step::Add_Ji_Dan) {
        SetShown(mianTuanTan, true);
        SetShown(mianTuanShu, true);
    }
}

void MakeJianBing::RestoreMake() {
    if (publicActionNode) publicActionNode->StopAllActions();
    StopAllRoutines();
    for (auto* layer : {&mianTuan, &ganMianAnim, &mianTuanShu, &jiDanShu, &yaoMianAnim, &xiaoCong,
                        &congAnimTop, &shuaJiangAnim, &smokeNormal, &smokeHu, &smokeDone})
        SetShown(*layer, false);
    for (auto* layer : {&mianTuanTan, &jiDanTan}) {
        if (*layer) (*layer)->SetFillAmount(0);
        SetShown(*layer, false);
    }
    for (auto* layer : {&jiDanDaAnim, &youTiao, &shengCai, &zheDieAnimBottom, &zheDieAnimTop})
        SetShown(*layer, false);
    SetShown(peiLiaoAndJiangRoot, true);
    if (daoJiShi) daoJiShi->Stop();
    if (doneRoot)
        for (auto& child : doneRoot->children()) world().Destroy(*child);
    if (burnt_) world().Destroy(*burnt_);
    burnt_ = {};
    done_ = {};
    config_.Reset();
    SetStep(Step::Add_Mian_Tuan);
    preKaoHuStep_ = Step::None;
    kit::StopSound(kWorking);
}

void MakeJianBing::OnGameEnd() {
    StopAllRoutines();
    kit::StopSound(kWorking);
}

void MakeJianBing::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    if (publicActionNode) publicActionNode->StopAllActions();
}

DEFINE_COMPONENT(MakeJianBing);

}  // namespace jianbing
