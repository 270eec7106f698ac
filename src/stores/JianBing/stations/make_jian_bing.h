#pragma once
// The pancake griddle. It cooks one pancake at a time through fixed steps,
// each started by one tap: batter, egg, up to three toppings, a tap on the
// griddle to fold, and a last tap to hand the pancake out. While it waits
// for the egg or the fold a burn ring runs; when it is full the pancake
// burns and must be thrown away with a double tap. The griddle's grade makes
// every animation faster; the egg's grade cracks two eggs.

#include "stores/JianBing/stations/jian_bing_config.h"
#include "stores/JianBing/stations/tan_anim.h"

#include "framework/assets/external_prefab.h"
#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/kit/busy_sign.h"
#include "gameplay/kit/dao_ji_shi.h"
#include "gameplay/kit/tap_item.h"

#include "actions/node.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"

#include <memory>
#include <string>

namespace jianbing {

class DoneJianBing;

NAMED_ENUM(MakeJianBingStep, int, None = 0, Add_Mian_Tuan = 1, Tan_Mian_Tuan = 2, Add_Ji_Dan = 3,
           Tan_Ji_Dan = 4, Add_Pei_Liao = 5, Shua_Jiang = 6, Kao_Hu_Le = 7, Done = 8)

class MakeJianBing : public gamecore::GameEventBehaviour {
    COMPONENT(MakeJianBing, gamecore::GameEventBehaviour)

public:
    static constexpr float kBurnSeconds = 9;

    // Sources, for tutorial steps to point at.
    engine::Ref<engine::Object> srcMian, srcJiDan, srcYouTiao, srcShengCai, srcCong;
    engine::Ref<engine::Object> yaoMianAnim;              // the ladle
    engine::Ref<engine::Object> mianTuan;                 // the batter blob, popped in by its scale tween
    engine::Ref<engine::Object> ganMianAnim;              // the scraper
    engine::Ref<TanAnim> mianTuanTan;                     // batter being spread
    engine::Ref<engine::Object> mianTuanShu;              // cooked batter, faded in by its alpha tween
    engine::Ref<framework::ExternalPrefab> mianTuanHuLe;  // makes the burnt pancake when it burns
    engine::Ref<engine::Image> jiDanDaAnim;               // the egg being cracked
    std::vector<std::shared_ptr<const engine::Sprite>> jiDanLooks;  // one egg, two eggs
    engine::Ref<TanAnim> jiDanTan;
    engine::Ref<engine::Object> jiDanShu;
    engine::Ref<engine::Object> peiLiaoAndJiangRoot;  // the toppings, rolled up at the end
    engine::Ref<engine::Image> youTiao, shengCai;
    engine::Ref<engine::Object> xiaoCong;
    std::vector<std::shared_ptr<const engine::Sprite>> youTiaoLooks, shengCaiLooks;  // by topping grade
    engine::Ref<engine::Image> zheDieAnimBottom, zheDieAnimTop;                      // the fold
    std::vector<std::shared_ptr<const engine::Sprite>> foldLooks;  // bottom and top, one egg then two
    engine::Ref<engine::Object> congAnimBottom, congAnimTop;       // scallion inside the fold
    engine::Ref<engine::Object> shuaJiangAnim;                     // the sauce brush
    std::shared_ptr<const engine::Template> donePrefab;
    engine::Ref<engine::Object> doneRoot;
    engine::Ref<framework::ExternalPrefab> daoJiShiRoot;  // holds the burn ring
    engine::Ref<engine::Object> daojishiGuideArea;
    engine::Ref<engine::Object> smokeNormal, smokeHu, smokeDone;
    engine::Ref<kit::TapItem> tapArea;
    engine::Ref<engine::Object> jianBingTai;
    engine::Ref<framework::ExternalPrefab> instantCookEffect;
    FIELDS(srcMian, srcJiDan, srcYouTiao, srcShengCai, srcCong, yaoMianAnim, mianTuan, ganMianAnim,
           mianTuanTan, mianTuanShu, mianTuanHuLe, jiDanDaAnim, jiDanLooks, jiDanTan, jiDanShu,
           peiLiaoAndJiangRoot, youTiao, shengCai, xiaoCong, youTiaoLooks, shengCaiLooks, zheDieAnimBottom,
           zheDieAnimTop, foldLooks, congAnimBottom, congAnimTop, shuaJiangAnim, donePrefab, doneRoot,
           daoJiShiRoot, daojishiGuideArea, smokeNormal, smokeHu, smokeDone, tapArea, jianBingTai,
           instantCookEffect)

    // The ring inside daoJiShiRoot, found when the griddle starts.
    engine::Ref<kit::DaoJiShi> daoJiShi;

    MakeJianBingStep curStep() const { return curStep_; }
    // Every assignment, of the same step too, tells the bus.
    void SetCurStep(MakeJianBingStep step);
    // The step the batter burnt at, None while nothing is burnt.
    MakeJianBingStep preKaoHuStep() const { return preKaoHuStep_; }
    const JianBingConfig& curMakeConfig() const { return config_; }
    float animTimeScale() const { return ts_; }
    int danLevel() const { return danLevel_; }
    DoneJianBing* doneJianBing() const { return done_.get(); }
    actions::CCNode& publicActionNode() const { return *publicActionNode_; }

    void RestoreMake();
    // The first-play tutorial burns the batter quickly.
    void ResetDaoJiShiForKaoHuGuide(float seconds);
    // Shows a look and plays its clip once from the set-up pose, at the griddle's pace times `factor`.
    void PlaySkeletonAnim(const engine::Ref<engine::Object>& look, std::string_view clip, float factor = 1);
    // Answers whether the griddle waits for batter.
    bool OnCheckIsAddMianTuanStep() const { return curStep_ == MakeJianBingStep::Add_Mian_Tuan; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Hook(std::string_view name);
    void StartCountdown(bool autoClose = true, float seconds = kBurnSeconds);
    void ShowInstantEffect();
    void ShowCooked(const engine::Ref<engine::Object>& layer, bool fadeIn);
    void DropBurnt();
    // `words` is read only when the tip shows.
    void SayWhyNot(const std::string& (*words)(), const engine::Ref<engine::Object>& tapped);
    void TakeBackWhyNot();
    // Why a topping tapped before the egg has set is not taken: `eggFirst`
    // and `eggSetting` name the topping, whose source is `tapped`.
    void SayWhyNoToppingYet(const engine::Ref<engine::Object>& tapped, const std::string& (*eggFirst)(),
                            const std::string& (*eggSetting)());

    void OnNotifyAddMianTuan();
    void OnNotifyAddJiDan();
    void OnNotifyAddYouTiao(int grade);
    void OnNotifyAddShengCai(int grade);
    void OnNotifyAddXiaoCong();
    // The batter, the egg or the fold is still going on.
    bool IsBusy() const;
    void OnTap();
    void OnDoubleTap();
    void MianTuanHuLe();
    void CheckRestoreDoneState();
    void OnGameEnd();

    // Each step has its instant form, for the instant-cook prop.
    void TanMianTuanInstant();
    void TanJiDanInstant();
    void ShuaJiangInstant();
    void MakeEndInstant();
    engine::Routine TanMianTuan();
    engine::Routine TanJiDan();
    engine::Routine ShuaJiangProcess();
    engine::Routine MakeEnd();
    engine::Routine Spread(engine::Ref<TanAnim> layer);
    void MianTuanFinished();
    void JiDanFinished();
    void Finish();

    MakeJianBingStep curStep_ = MakeJianBingStep::Add_Mian_Tuan;
    MakeJianBingStep preKaoHuStep_ = MakeJianBingStep::None;
    JianBingConfig config_;
    float ts_ = 1;
    int danLevel_ = 1;
    std::unique_ptr<actions::CCNode> publicActionNode_ = std::make_unique<actions::CCNode>();
    engine::Ref<DoneJianBing> done_;
    engine::Ref<engine::Object> burnt_;
    kit::BusySign busySign_;  // a tap while the batter, the egg or the sauce is still going on
    std::string saidWhyNot_;  // the words of the last refused tap's tip, until the step changes
};

}  // namespace jianbing
