#pragma once
// The god of wealth's rain of red envelopes. For a few seconds envelopes
// burst upward from him and envelopes and stars fall from the top of the
// screen; each falling envelope the player touches opens and gives 5 to 30
// coins. A result panel shows the sum and credits it once, on collecting;
// then the ordinary win screen follows.

#include "gamecore/bus/game_event_behaviour.h"
#include "gameplay/customers/customer_cai_shen.h"
#include "gameplay/kit/effects.h"

#include "engine/input/pointer_event.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

#include <glm/vec2.hpp>

namespace chunjie {

// The envelope driver the fair's panel gives the god when he comes to the counter.
class N1HongBaoLogic : public gameplay::RedEnvelopeRain {
    COMPONENT(N1HongBaoLogic, gameplay::RedEnvelopeRain)

public:
    std::shared_ptr<const engine::Template> upItemTemplate;
    engine::Ref<engine::Object> upStartPos;
    FIELDS(upItemTemplate, upStartPos)

    static constexpr double kSpawnSeconds = 0.18;

    engine::Routine UpProcess() override;
    engine::Routine DownProcess() override;
    void StartUpProcess() { StartRoutine(UpProcess()); }
    void StartDownProcess() { StartRoutine(DownProcess()); }
    void StopUpProcess() { stopedUpProcess = true; }
    void StopDownProcess() { stopedDownProcess = true; }
};

// A flying item's motion: a random start velocity within [min, max] that the
// acceleration bends, in local units per second.
class N1HongBaoMove : public engine::Component {
    COMPONENT(N1HongBaoMove, engine::Component)

public:
    glm::vec2 min{0}, max{0}, acceleration{0};
    FIELDS(min, max, acceleration)

    float xMove = 0, yMove = 0;

protected:
    void OnCreate() override;
    void Update() override;
};

class N1HongBaoRotate : public engine::Component {
    COMPONENT(N1HongBaoRotate, engine::Component)

public:
    float rotateSpeedMin = 0, rotateSpeedMax = 0;  // degrees per second
    FIELDS(rotateSpeedMin, rotateSpeedMax)

    float rotateSpeed = 0;

protected:
    void OnCreate() override;
    void Update() override;
};

// An envelope bursting upward: decoration, gone once it tops out or leaves the screen.
class N1HongBaoUpItem : public engine::Component {
    COMPONENT(N1HongBaoUpItem, engine::Component)

public:
    engine::Ref<N1HongBaoMove> moveAnim;
    FIELDS(moveAnim)

protected:
    void Update() override;
};

// A falling envelope: a touch opens it once and gives its coins.
class N1HongBaoDownItem : public gamecore::GameEventBehaviour, public engine::PointerDownHandler {
    COMPONENT(N1HongBaoDownItem, gamecore::GameEventBehaviour)

public:
    engine::Ref<N1HongBaoMove> moveAnim;
    engine::Ref<engine::Object> openAnim;
    engine::Ref<engine::Object> hongBaoIcon;
    engine::Ref<engine::Object> addCoinAnim;
    engine::Ref<kit::JiQiScaleAnim> baojiAnim;
    engine::Ref<engine::Text> coinCount;
    FIELDS(moveAnim, openAnim, hongBaoIcon, addCoinAnim, baojiAnim, coinCount)

    static constexpr int kBigWin = 20;

    bool isOpened = false;

    void OnPointerDown(engine::PointerEvent& event) override;
    void PauseGameOnGuide();
    // The coins of one envelope: 5, 10, 20 or 30 from a draw of 0 to 30.
    static int AmountOf(int draw);

protected:
    void Update() override;

private:
    engine::Routine Open();
};

// The pop-up that sums up the rain and credits it.
class N1HongBaoBalancePanel : public engine::Component {
    COMPONENT(N1HongBaoBalancePanel, engine::Component)

public:
    engine::Ref<engine::Object> skeletonAnim;
    engine::Ref<engine::Object> coinRoot;
    engine::Ref<engine::Text> countTxt;
    engine::Ref<engine::Button> getBtn;
    FIELDS(skeletonAnim, coinRoot, countTxt, getBtn)

    void OnGetBtn();
    void Dispose();

protected:
    void OnStart() override;

private:
    engine::Routine EntryProcess();
    engine::Connection clicked_;
    bool collected_ = false;
};

}  // namespace chunjie
