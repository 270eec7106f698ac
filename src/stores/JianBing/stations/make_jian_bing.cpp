/*
 * Runs one griddle as a state machine: batter, egg, toppings, fold and done, with a burnt state
 * beside them. Bus events and taps enter handlers that check curStep_ before acting. Slow steps
 * run as routines, or at once under isInstantMake, and both ways meet in the same finishing
 * methods. The burn countdown starts when batter or egg has set and stops when the next step
 * begins. RestoreMake brings the griddle back to empty, and SetCurStep tells listeners about each
 * step.
 */
#include "stores/JianBing/stations/make_jian_bing.h"

#include "stores/JianBing/stations/done_jian_bing.h"
#include "stores/JianBing/stations/items.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/clips.h"
#include "gameplay/kit/cooker.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/level_hook.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"
#include "playerdata/localization/localization.h"
#include "playerdata/localization/script_localization.h"

#include "actions/composite_actions.h"
#include "actions/motion_actions.h"

#include "engine/anim/tweens.h"
#include "engine/scene/shown.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/tooltip.h"
#include "framework/ui/ui_overlay.h"

namespace jianbing {
namespace GameEvent = gamecore::GameEvent;
using Step = MakeJianBingStep;

namespace {

constexpr std::string_view kWorking = "audio|bbq_working";

// The index is clamped to the last picture, so a part with two looks shows the second for index 2.
// The empty check must come first, because size() - 1 would wrap around on an empty list.
void SetLook(const engine::Ref<engine::Image>& image,
             const std::vector<std::shared_ptr<const engine::Sprite>>& looks, size_t index) {
    if (!image || looks.empty()) return;
    image->SetSprite(looks[std::min(index, looks.size() - 1)]);
    image->SetNativeSize();
}

template <class Part>
engine::Ref<engine::Object> ObjectOf(const engine::Ref<Part>& part) {
    // A missing part becomes an empty reference, so callers need no null check of their own.
    return engine::Ref<engine::Object>(part ? &part->object() : nullptr);
}

// The result is 1, 2 or 3 whatever arrives: a payload that is not an int, or a grade such as 0 or
// 7, reads as 1. The topping handlers rely on this when they index three-entry tables with grade -
// 1.
int ToppingGrade(const gamecore::EventPayload& payload) {
    const int* grade = std::any_cast<int>(&payload);
    return grade && (*grade == 2 || *grade == 3) ? *grade : 1;
}

}  // namespace

void MakeJianBing::OnStart() {
    engine::Ref<MakeJianBing> self(this);
    // The answer is fixed at registration and does not depend on what the action did. The
    // reference is tested on each event, so nothing runs on a griddle that is gone.
    auto on = [this, self](std::string_view id, bool answer, auto action) {
        AddHandler(id, [self, answer, action](const gamecore::EventPayload& payload) {
            if (self) action(*self, payload);
            return answer;
        });
    };
    on(GameEvent::NPC_Dian_Can, false, [](MakeJianBing& m, auto&) { m.Hook("OnNpcDianCan"); });
    kit::AnswerWith(*this, GameEvent::Is_Jian_Bing_Add_MianTuan_Step,
                    &MakeJianBing::OnCheckIsAddMianTuanStep);
    // These taps answer true even when the griddle is at the wrong step; the refusal is shown to
    // the player, not returned to the sender.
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

    // The countdown sits somewhere below the root's instance. If it is not found, daoJiShi stays
    // empty and the griddle cooks without burning, since each use checks it.
    if (daoJiShiRoot)
        if (engine::Object* ring = daoJiShiRoot->instance())
            daoJiShi = engine::Ref<kit::DaoJiShi>(ring->GetInChildren<kit::DaoJiShi>(true));
    // Speed and egg grade are read once here, and the later clips, waits and looks use these
    // copies.
    ts_ = kGriddleSpeed.Now();
    danLevel_ = kit::Grade(kJianBingDan);
    if (kit::Grade(kJianBingGuo) >= 3 && jianBingTai)
        jianBingTai->transform().SetLocalPosition({65, -100, 0});
    kit::BindTaps(tapArea, *this, &MakeJianBing::OnTap, &MakeJianBing::OnDoubleTap);
    // Comes last because it announces the first step and stops the countdown, so the handlers and
    // the countdown reference must already be in place.
    RestoreMake();
}

// The event goes out even when the step is unchanged, so restoring an empty griddle still informs
// listeners. curStep_ is written first, so a listener that asks the griddle back during the event
// gets the new step.
void MakeJianBing::SetCurStep(Step step) {
    if (step != curStep_) TakeBackWhyNot();
    curStep_ = step;
    ExecHandlers(GameEvent::Make_Jian_Bing_Step_Change, step);
}

void MakeJianBing::Hook(std::string_view name) { kit::Hook(name, *this); }

// A tap the griddle cannot take yet says, beside what was tapped, why and
// what to tap next, clear of the griddle: a new player who sees nothing happen taps again, or
// taps the griddle to fold an egg-less pancake until it burns. A lesson step
// says what to do itself, and without the game's texts (a tool, a test
// world) there are no words.
void MakeJianBing::SayWhyNot(const std::string& (*words)(), const engine::Ref<engine::Object>& tapped) {
    using gameplay::GameLogic;
    if (!tapped || !playerdata::Localization::Active()) return;
    if (GameLogic::Is(&GameLogic::isGuidePlaying) || GameLogic::Is(&GameLogic::isGameEnded)) return;
    // The griddle stays in sight, so that the player watches the step it waits for.
    framework::ui::InSight griddle;
    if (tapArea)
        if (auto box = framework::ui::ScreenBoxOf(tapArea->object())) griddle.must.push_back(*box);
    // Keeps the exact text shown, which is how TakeBackWhyNot later recognizes this tip as its
    // own.
    saidWhyNot_ = words();
    framework::ui::UIOverlay::Instance().ShowTipAt(saidWhyNot_, *tapped, griddle);
}

// Once the griddle moves on, the tip has said its due (or is out of date)
// and goes, so that it never stands beside the next lesson step's board.
void MakeJianBing::TakeBackWhyNot() {
    if (saidWhyNot_.empty()) return;
    framework::ui::UIOverlay& overlay = framework::ui::UIOverlay::Instance();
    // The tip box is shared, so it is hidden only while it still shows this griddle's words; a tip
    // put up since by someone else stays.
    if (engine::Tooltip* tips = overlay.SimpleTips(); tips && tips->shown() && tips->label)
        if (auto* text = tips->label->object().Get<engine::Text>(); text && text->text == saidWhyNot_)
            overlay.HideCommonTips();
    saidWhyNot_.clear();
}

void MakeJianBing::ResetDaoJiShiForKaoHuGuide(float seconds) { StartCountdown(false, seconds); }

void MakeJianBing::StartCountdown(bool autoClose, float seconds) {
    // When the seconds run out, MianTuanHuLe turns the pancake into a burnt one.
    if (daoJiShi) daoJiShi->BurnAfter(seconds, *this, &MakeJianBing::MianTuanHuLe, autoClose);
}

// The effect's holder shows, and each instant step adds one more flash, which goes by itself.
void MakeJianBing::ShowInstantEffect() {
    if (!instantCookEffect) return;
    instantCookEffect->object().SetActive(true);
    instantCookEffect->CheckInstanceAnyway();
}

// A cooked layer fades in through its alpha tween, or shows at once at full opacity.
void MakeJianBing::ShowCooked(const engine::Ref<engine::Object>& layer, bool fadeIn) {
    if (!layer) return;
    layer->SetActive(true);
    auto* fade = layer->Get<engine::TweenAlpha>();
    if (fadeIn && fade) {
        // The layer is reused for each pancake, so the tween is rewound before it plays; otherwise
        // it would start from where the last fade ended.
        fade->SetEnabled(true);
        fade->Rewind();
        fade->PlayForward();
        return;
    }
    // Turned off so that a fade still running cannot overwrite the full opacity set next.
    if (fade) fade->SetEnabled(false);
    if (auto* group = layer->Get<engine::CanvasGroup>()) group->alpha = 1;
}

// The burnt pancake's instance goes, unless the bin has taken it away already.
void MakeJianBing::DropBurnt() {
    if (burnt_ && mianTuanHuLe && burnt_->parent() == &mianTuanHuLe->object())
        mianTuanHuLe->DestroyInstance();
    // Cleared in both cases, so the next burn makes a new instance instead of reusing one that is
    // on its way to the bin.
    burnt_ = {};
    SetShown(mianTuanHuLe, false);
}

// ---- Batter ----

void MakeJianBing::OnNotifyAddMianTuan() {
    if (curStep_ != Step::Add_Mian_Tuan) return;
    // The step moves on before any cooking starts, so a second batter tap fails the check above
    // and cannot start a second routine.
    SetCurStep(Step::Tan_Mian_Tuan);
    kit::PlayOnce("audio|add_pei_liao");
    if (gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake))
        TanMianTuanInstant();
    else
        StartRoutine(TanMianTuan());
}

void MakeJianBing::TanMianTuanInstant() {
    ShowInstantEffect();
    ShowCooked(mianTuanShu, false);
    MianTuanFinished();
}

engine::Routine MakeJianBing::TanMianTuan() {
    // The ladle keeps its own pace whatever the griddle's grade.
    PlaySkeletonAnim(yaoMianAnim, "animation", 1 / ts_);
    // This wait and the next are not divided by ts_, to match the ladle: its factor cancels the
    // griddle's speed, as in 1.5 * (1 / 1.5) = 1.
    co_await engine::Wait(0.29);

    SetShown(mianTuan, true);
    if (auto* pop = mianTuan ? mianTuan->Get<engine::TweenScale>() : nullptr) pop->SetEnabled(true);
    kit::PlayOnce("audio|bbq_begin");
    co_await engine::Wait(0.2);

    SetShown(yaoMianAnim, false);
    SetShown(smokeNormal, true);
    PlaySkeletonAnim(ganMianAnim, "animation");
    co_await Spread(mianTuanTan);

    SetShown(ganMianAnim, false);
    SetShown(mianTuan, false);
    // The raw layer mianTuanTan stays on while the cooked one fades in; TanJiDan hides both once
    // the egg is spread.
    ShowCooked(mianTuanShu, true);
    MianTuanFinished();
}

// The factor is relative to the griddle's speed. At grade 3 the sauce clip, with factor 1.6, runs
// at 2.8 * 1.6 = 4.48.
void MakeJianBing::PlaySkeletonAnim(const engine::Ref<engine::Object>& look, std::string_view clip,
                                    float factor) {
    kit::PlayClip(look, clip, {.speed = ts_ * factor, .reset = true});
}

// Both the routine and the instant way end here. The step is set before the countdown starts, so a
// burn records Add_Ji_Dan as the step to revive to.
void MakeJianBing::MianTuanFinished() {
    SetCurStep(Step::Add_Ji_Dan);
    StartCountdown();
    kit::PlayLooped(kWorking);
    // The routine has shown the smoke already; the instant way has not.
    SetShown(smokeNormal, true);
    Hook("OnTanMianFinished");
}

engine::Routine MakeJianBing::Spread(engine::Ref<TanAnim> layer) {
    // A missing layer ends the spread at once, and the caller goes on to the cooked look.
    if (!layer) co_return;
    layer->object().SetActive(true);
    // The scraper rides the edge of the spreading layer from left to right;
    // both lie on the pancake, so they share its units.
    const engine::RectTransform* area = layer->object().rect();
    // The rect's x is its left edge relative to the layer's own position. With the layer at 10, a
    // rect x of -100 and a width of 200, left is -90, and a fill of 0.5 puts the scraper at -90 +
    // 100 = 10.
    float left = layer->transform().localPosition().x + (area ? area->rect().x : 0);
    float width = area ? area->rect().z : 0;
    // The callback captures this copy and not the component, and tests it on each call in case the
    // scraper is gone.
    engine::Ref<engine::Object> scraper = ganMianAnim;
    co_await layer->StartAnim(ts_, [scraper, left, width](float fill) {
        if (!scraper) return;
        glm::vec3 at = scraper->transform().localPosition();
        scraper->transform().SetLocalPosition({left + fill * width, at.y, at.z});
    });
}

// ---- Egg ----

void MakeJianBing::OnNotifyAddJiDan() {
    // The busy sign belongs to a griddle at work, so an empty one gets the tip alone. From
    // Tan_Ji_Dan on, an extra egg is dropped without words.
    if (curStep_ == Step::Tan_Mian_Tuan) {
        busySign_.Show(*this, tapArea);
        SayWhyNot(&playerdata::ScriptLocalization::tips_griddle_batter_setting, srcJiDan);
    } else if (curStep_ == Step::Add_Mian_Tuan) {
        SayWhyNot(&playerdata::ScriptLocalization::tips_griddle_batter_first, srcJiDan);
    }
    if (curStep_ != Step::Add_Ji_Dan) return;
    // The pancake must not burn while the egg spreads; JiDanFinished starts a fresh countdown.
    if (daoJiShi) daoJiShi->Stop();
    if (gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake)) {
        // This way skips Tan_Ji_Dan: the step goes from Add_Ji_Dan straight to Add_Pei_Liao.
        TanJiDanInstant();
        return;
    }
    // Only grade 3 has its own egg picture and clip; grades 1 and 2 share the first. The fold
    // makes the same split.
    SetLook(jiDanDaAnim, jiDanLooks, danLevel_ >= 3 ? 1 : 0);
    PlaySkeletonAnim(ObjectOf(jiDanDaAnim), danLevel_ >= 3 ? "animation2" : "animation");
    SetCurStep(Step::Tan_Ji_Dan);
    StartRoutine(TanJiDan());
}

void MakeJianBing::TanJiDanInstant() {
    ShowInstantEffect();
    kit::PlayOnce("audio|add_egg");
    ShowCooked(jiDanShu, false);
    SetShown(mianTuanShu, false);
    JiDanFinished();
}

engine::Routine MakeJianBing::TanJiDan() {
    kit::PlayOnce("audio|add_egg");
    // Scaled like the egg clip that plays meanwhile: 0.8 seconds at speed 1, about 0.29 at 2.8.
    co_await engine::Wait(0.8 / ts_);

    PlaySkeletonAnim(ganMianAnim, "animation");
    co_await Spread(jiDanTan);

    SetShown(ganMianAnim, false);
    ShowCooked(jiDanShu, true);
    // The batter layers go now, while the raw egg layer stays under the fading cooked one until
    // the fold hides it.
    SetShown(mianTuanTan, false);
    SetShown(mianTuanShu, false);
    SetShown(jiDanDaAnim, false);
    JiDanFinished();
}

// The working sound started after the batter is still looping, so only the countdown is renewed
// here.
void MakeJianBing::JiDanFinished() {
    SetCurStep(Step::Add_Pei_Liao);
    StartCountdown();
    Hook("OnTanJiDan1Finished");
}

// ---- Toppings ----

// A topping tapped before the egg has set would be lost without a word, and
// the fold would then make a pancake without it.
void MakeJianBing::SayWhyNoToppingYet(const engine::Ref<engine::Object>& tapped,
                                      const std::string& (*eggFirst)(), const std::string& (*eggSetting)()) {
    using playerdata::ScriptLocalization;
    // From Add_Pei_Liao on nothing matches here, so a topping that can be accepted brings up no
    // sign or tip.
    if (curStep_ == Step::Tan_Mian_Tuan || curStep_ == Step::Tan_Ji_Dan) busySign_.Show(*this, tapArea);
    if (curStep_ == Step::Add_Mian_Tuan)
        SayWhyNot(&ScriptLocalization::tips_griddle_batter_first, tapped);
    else if (curStep_ == Step::Tan_Mian_Tuan)
        SayWhyNot(&ScriptLocalization::tips_griddle_batter_setting, tapped);
    else if (curStep_ == Step::Add_Ji_Dan)
        SayWhyNot(eggFirst, tapped);
    else if (curStep_ == Step::Tan_Ji_Dan)
        SayWhyNot(eggSetting, tapped);
}

void MakeJianBing::OnNotifyAddYouTiao(int grade) {
    SayWhyNoToppingYet(srcYouTiao, &playerdata::ScriptLocalization::tips_griddle_egg_before_topping,
                       &playerdata::ScriptLocalization::tips_griddle_egg_setting);
    // One dough stick per pancake: while the flag is set, another tap leaves look, place and sound
    // alone.
    if (curStep_ == Step::Add_Pei_Liao && !config_.haveYouTiao) {
        static constexpr float kHeights[] = {-13, -14, -15};
        // Grade 3 takes index 2 of the looks, height -15 and the clip "youtiao3".
        SetLook(youTiao, youTiaoLooks, size_t(grade - 1));
        if (youTiao) {
            youTiao->transform().SetLocalPosition({60, kHeights[grade - 1], 0});
            // Each new topping moves to the end of its siblings, so they are stacked in the order
            // they were tapped.
            youTiao->object().SetAsLastSibling();
        }
        PlaySkeletonAnim(ObjectOf(youTiao), "youtiao" + std::to_string(grade));
        kit::PlayOnce("audio|add_pei_liao");
        config_.haveYouTiao = true;
    }
    Hook("OnAddYouTiaoFinished");
}

void MakeJianBing::OnNotifyAddShengCai(int grade) {
    SayWhyNoToppingYet(srcShengCai, &playerdata::ScriptLocalization::tips_griddle_egg_before_lettuce,
                       &playerdata::ScriptLocalization::tips_griddle_egg_setting_lettuce);
    if (curStep_ != Step::Add_Pei_Liao) return;
    // The first lettuce fixes the grade that is shown. A repeated tap skips the look but still
    // plays the sound.
    if (!config_.haveShengCai) {
        static constexpr float kHeights[] = {-32, -30, -30.5f};
        SetLook(shengCai, shengCaiLooks, size_t(grade - 1));
        if (shengCai) {
            shengCai->transform().SetLocalPosition({0, kHeights[grade - 1], 0});
            shengCai->object().SetAsLastSibling();
        }
        PlaySkeletonAnim(ObjectOf(shengCai), "cai_" + std::to_string(grade));
    }
    kit::PlayOnce("audio|add_pei_liao");
    config_.haveShengCai = true;
}

void MakeJianBing::OnNotifyAddXiaoCong() {
    SayWhyNoToppingYet(srcCong, &playerdata::ScriptLocalization::tips_griddle_egg_before_cong,
                       &playerdata::ScriptLocalization::tips_griddle_egg_setting_cong);
    if (curStep_ != Step::Add_Pei_Liao) return;
    // Only the first scallion changes the stacking; a repeated tap replays the sprinkle where it
    // lies.
    if (!config_.haveCong && xiaoCong) xiaoCong->SetAsLastSibling();
    PlaySkeletonAnim(xiaoCong, "animation");
    kit::PlayOnce("audio|add_pei_liao");
    config_.haveCong = true;
}

// ---- Fold, roll, finish ----

bool MakeJianBing::IsBusy() const {
    // In these steps the pancake is being changed by a process that a tap must not interrupt, so
    // both tap handlers refuse them with the busy sign.
    return curStep_ == Step::Tan_Mian_Tuan || curStep_ == Step::Tan_Ji_Dan || curStep_ == Step::Shua_Jiang;
}

void MakeJianBing::OnTap() {
    if (curStep_ == Step::Done) {
        // The finished pancake lies on the griddle, whose tap area takes the touch, so the tap is
        // passed on. The reference may be empty by then.
        if (auto* done = done_.get()) done->OnTap();
        return;
    }
    if (IsBusy()) {
        busySign_.Show(*this, tapArea);
        return;
    }
    if (curStep_ == Step::Add_Ji_Dan)
        SayWhyNot(&playerdata::ScriptLocalization::tips_griddle_egg_before_fold, ObjectOf(tapArea));
    // Toppings are optional: a fold right after the egg gives a plain pancake with all three flags
    // false.
    if (curStep_ != Step::Add_Pei_Liao) return;
    // Stopped before the fold, which would otherwise race against the burn.
    if (daoJiShi) daoJiShi->Stop();
    SetCurStep(Step::Shua_Jiang);
    SetShown(smokeNormal, false);
    SetShown(smokeDone, true);
    if (gameplay::GameLogic::Is(&gameplay::GameLogic::isInstantMake))
        ShuaJiangInstant();
    else
        StartRoutine(ShuaJiangProcess());
}

void MakeJianBing::ShuaJiangInstant() {
    SetShown(jiDanTan, false);
    SetShown(jiDanShu, false);
    SetShown(xiaoCong, false);
    MakeEndInstant();
}

void MakeJianBing::MakeEndInstant() {
    ShowInstantEffect();
    SetShown(peiLiaoAndJiangRoot, false);
    Finish();
}

engine::Routine MakeJianBing::ShuaJiangProcess() {
    // foldLooks holds pairs of bottom and top pictures. Egg grades 1 and 2 use entries 0 and 1,
    // grade 3 uses 2 and 3.
    size_t eggs = danLevel_ >= 3 ? 1 : 0;
    SetLook(zheDieAnimBottom, foldLooks, eggs * 2);
    SetLook(zheDieAnimTop, foldLooks, eggs * 2 + 1);
    if (zheDieAnimTop)
        zheDieAnimTop->transform().SetLocalPosition(eggs ? glm::vec3(-2, -9, 0) : glm::vec3(0, -11.5f, 0));
    PlaySkeletonAnim(ObjectOf(zheDieAnimBottom), eggs ? "2egg" : "1egg");
    PlaySkeletonAnim(ObjectOf(zheDieAnimTop), eggs ? "2eggac" : "1egg");
    // The folding pieces get a frame to appear before the flat egg goes, so that the griddle does
    // not look empty in between.
    co_await engine::NextFrame();

    SetShown(jiDanTan, false);
    SetShown(jiDanShu, false);
    // Whether to fold scallion in is read from the flat layer's visibility, so this must run
    // before that layer is hidden below.
    if (xiaoCong && xiaoCong->activeSelf()) {
        PlaySkeletonAnim(congAnimBottom, "cong");
        PlaySkeletonAnim(congAnimTop, "cong");
    }
    SetShown(xiaoCong, false);
    co_await engine::Wait(0.5 / ts_);

    PlaySkeletonAnim(shuaJiangAnim, "animation", 1.6f);
    co_await engine::Wait(1.0 / ts_);

    co_await MakeEnd();
}

engine::Routine MakeJianBing::MakeEnd() {
    // The toss is two legs of d seconds each, up and then down while shrinking. At speed 1, d is
    // about 0.167, and the wait below is 0.4 / 1.2, about 0.333, which covers both legs.
    float d = 0.2f / (1.2f * ts_);
    if (peiLiaoAndJiangRoot) {
        // The node must be bound to the root before it runs the action on it.
        publicActionNode_->CombineGameObject(peiLiaoAndJiangRoot.get());
        publicActionNode_->RunAction(actions::CCSequence::Create(
            std::make_shared<actions::CCMoveTo>(d, actions::CCPoint(0, 100)),
            actions::CCSpawn::Create(std::make_shared<actions::CCMoveTo>(d, actions::CCPoint(0, -10)),
                                     std::make_shared<actions::CCScaleTo>(d, 0.6f))));
    }
    co_await engine::Wait(0.4 / (1.2 * ts_));
    // Any remainder of the toss is cut off, or it could move the root again after Finish has put
    // it back.
    publicActionNode_->StopAllActions();
    SetShown(peiLiaoAndJiangRoot, false);
    Finish();
}

void MakeJianBing::Finish() {
    // The toss leaves the root at (0, -10) and scale 0.6. The next pancake is built on the same
    // root, and RestoreMake shows it again without moving it, so it is straightened here.
    if (peiLiaoAndJiangRoot) {
        peiLiaoAndJiangRoot->transform().SetLocalPosition({0, 0, 0});
        peiLiaoAndJiangRoot->transform().SetLocalScale({1, 1, 1});
    }
    SetShown(zheDieAnimBottom, false);
    SetShown(zheDieAnimTop, false);
    SetShown(congAnimBottom, false);
    SetShown(congAnimTop, false);
    SetShown(shuaJiangAnim, false);
    if (donePrefab && doneRoot) {
        engine::Object& pancake = world().Instantiate(*donePrefab, doneRoot.get());
        // A faster griddle shortens the squash, with a floor that keeps it visible: 0.14 / 2.8
        // gives 0.05, which is raised to 0.06.
        if (auto* squash = pancake.Get<kit::FoodAddAnim>())
            squash->scaleTime = std::max(0.06f, squash->scaleTime / ts_);
        if (auto* done = pancake.Get<DoneJianBing>()) {
            // The pancake receives the toppings gathered in config_, which RestoreMake resets for
            // the next one.
            done->InitUI(config_);
            done_ = engine::Ref<DoneJianBing>(done);
        }
    }
    kit::StopSound(kWorking);
    kit::PlayOnce("audio|bbq_done");
    // The fold tap and the next one are never read as a double tap.
    if (tapArea) tapArea->ResetTapState();
    // Announced after the pancake exists, so taps and listeners at Done find done_ filled in if
    // one was made.
    SetCurStep(Step::Done);
    Hook("OnJianBingDone");
}

// ---- Burning, throwing away, revive ----

void MakeJianBing::MianTuanHuLe() {
    if (mianTuanHuLe) {
        mianTuanHuLe->object().SetActive(true);
        // A burnt pancake still flying to the bin leaves its place to a new one.
        if (!burnt_ || burnt_->parent() != &mianTuanHuLe->object()) mianTuanHuLe->CheckInstanceAnyway();
        burnt_ = engine::Ref<engine::Object>(mianTuanHuLe->instance());
    }
    SetShown(smokeHu, true);
    // Three loops, because a braced list needs a single type and these references point at
    // different ones.
    for (auto* layer : {&mianTuanTan, &jiDanTan}) SetShown(*layer, false);
    // The toppings are hidden but config_ keeps its flags, and the spread layers are not cleared,
    // so that a revive can bring the pancake back as it was.
    for (auto* layer : {&youTiao, &shengCai}) SetShown(*layer, false);
    for (auto* layer : {&mianTuanShu, &jiDanShu, &smokeNormal, &xiaoCong}) SetShown(*layer, false);
    if (burnt_) ExecHandlers(GameEvent::Kao_Hu_Le, burnt_.get());
    Hook("OnJianBingHu");
    // Saved before SetCurStep overwrites it; CheckRestoreDoneState returns to this step.
    preKaoHuStep_ = curStep_;
    SetCurStep(Step::Kao_Hu_Le);
    kit::StopSound(kWorking);
    kit::PlayOnce("audio|bbq_burnt");
}

void MakeJianBing::OnDoubleTap() {
    if (curStep_ == Step::Done) {
        if (auto* done = done_.get()) done->OnDoubleTap();
        return;
    }
    // Quick taps while the pancake folds come as a double tap: refused like one tap, with the sign.
    if (IsBusy()) {
        busySign_.Show(*this, tapArea);
        return;
    }
    if (curStep_ != Step::Kao_Hu_Le) return;
    // The request goes out before the restore, which destroys the burnt instance if it still hangs
    // under its holder. A receiver that wants to show it leaving must take it during this event.
    if (burnt_) ExecHandlers(GameEvent::Request_Abandon_Food, burnt_.get());
    RestoreMake();
}

void MakeJianBing::CheckRestoreDoneState() {
    // A revive concerns a burnt griddle only; at any other step the event changes nothing.
    if (curStep_ != Step::Kao_Hu_Le) return;
    DropBurnt();
    // Goes back to waiting for the egg or the toppings, with a fresh countdown. The saved step is
    // cleared after its use.
    SetCurStep(preKaoHuStep_);
    preKaoHuStep_ = Step::None;
    StartCountdown();
    SetShown(smokeHu, false);
    SetShown(smokeNormal, true);
    if (curStep_ == Step::Add_Pei_Liao) {
        SetShown(jiDanTan, true);
        ShowCooked(jiDanShu, false);
        // The flags say which toppings lay on the pancake; their pictures and places are still set
        // from when they were added.
        SetShown(youTiao, config_.haveYouTiao);
        SetShown(shengCai, config_.haveShengCai);
        SetShown(xiaoCong, config_.haveCong);
    } else if (curStep_ == Step::Add_Ji_Dan) {
        SetShown(mianTuanTan, true);
        ShowCooked(mianTuanShu, false);
    }
}

void MakeJianBing::RestoreMake() {
    // Running actions and routines stop first, or a half-finished spread or fold could show its
    // layers again after they are hidden below.
    publicActionNode_->StopAllActions();
    StopAllRoutines();
    for (auto* layer : {&mianTuan, &ganMianAnim, &mianTuanShu, &jiDanShu, &yaoMianAnim, &xiaoCong,
                        &congAnimBottom, &congAnimTop, &shuaJiangAnim, &smokeNormal, &smokeHu, &smokeDone})
        SetShown(*layer, false);
    for (auto* layer : {&mianTuanTan, &jiDanTan}) {
        // Hiding alone would keep the last spread, so the fill is cleared for the next pancake.
        if (*layer) (*layer)->Clear();
        SetShown(*layer, false);
    }
    for (auto* layer : {&jiDanDaAnim, &youTiao, &shengCai, &zheDieAnimBottom, &zheDieAnimTop})
        SetShown(*layer, false);
    // Finishing a pancake hides this root, and the next one needs it visible.
    SetShown(peiLiaoAndJiangRoot, true);
    if (daoJiShi) daoJiShi->Stop();
    if (doneRoot)
        for (auto& child : doneRoot->children()) world().Destroy(*child);
    DropBurnt();
    done_ = {};
    config_.Reset();
    // Comes after the layers, references and options are reset, so listeners to this step meet an
    // empty griddle.
    SetCurStep(Step::Add_Mian_Tuan);
    preKaoHuStep_ = Step::None;
    kit::StopSound(kWorking);
}

void MakeJianBing::OnGameEnd() {
    // Cooking freezes where it is: the layers and the current step stay as they were, unlike in
    // RestoreMake.
    StopAllRoutines();
    kit::StopSound(kWorking);
}

void MakeJianBing::OnDestroy() {
    GameEventBehaviour::OnDestroy();
    // The toss runs on the action node and not as a routine, so it is stopped separately here.
    publicActionNode_->StopAllActions();
}

DEFINE_COMPONENT(MakeJianBing);

}  // namespace jianbing
