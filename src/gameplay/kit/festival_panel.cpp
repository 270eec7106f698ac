/*
 * Drops envelopes or stars from above on request and runs the fireworks. OnStart binds both
 * events, then works out the envelope chance from the level, which AddHongBaoDownItem rolls
 * against for each drop. Fireworks start with the panel, except on the first level, where they
 * wait for rush time.
 */
#include "gameplay/kit/festival_panel.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/answer.h"
#include "gameplay/kit/sound.h"
#include "gameplay/running/game_logic.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace kit {

// The firework loop heard over the street, and the height the rain falls from.
constexpr std::string_view kFireworkSound = "audio|n1_firework";
constexpr float kSpawnY = 450;

int FestivalPanel::RateOfLevel(int baseRate, int level, int firstLevel) {
    // The first level already gains 2: a base of 40 gives 42 there and 50 four levels later. A
    // base of 30 gives 32, raised to 38.
    return std::clamp(baseRate + 2 * (level - firstLevel + 1), 38, 100);
}

void FestivalPanel::OnStart() {
    GamePanelBase::OnStart();
    AnswerWith(*this, gamecore::GameEvent::Add_Cai_Shen_Hong_Bao_Down_Item,
               &FestivalPanel::AddHongBaoDownItem);
    AnswerWith(*this, gamecore::GameEvent::Rush_Time_Started, &FestivalPanel::OnRushTimeStarted);
    auto* game = gameplay::GameLogic::current();
    // Without a level the rate keeps its set-up value and drops still work, since the handlers are
    // already bound.
    if (!game || !game->gameLevel) return;
    int level = game->levelIndex().value;
    // The result overwrites the base rate, so running this twice would add the level's bonus
    // twice.
    hongBaoRate = RateOfLevel(hongBaoRate, level, FirstLevel());
    // The first level keeps its sky dark while the story visitor talks.
    if (level != FirstLevel()) StartFireworks();
}

bool FestivalPanel::OnRushTimeStarted() {
    auto* game = gameplay::GameLogic::current();
    if (game && game->levelIndex().value == FirstLevel()) {
        StopSound(kFireworkSound);
        StartFireworks();
    }
    return false;
}

void FestivalPanel::StartFireworks() {
    if (fireworkRoot) fireworkRoot->SetActive(true);
    PlayLooped(kFireworkSound);
}

bool FestivalPanel::AddHongBaoDownItem() {
    engine::Random& random = world().random();
    // At a rate of 38 a roll of 37 drops an envelope and 38 a star.
    bool envelope = random.Range(0, 101) < hongBaoRate;
    const auto& prefab = envelope ? EnvelopeTemplate() : StarTemplate();
    int x = envelope ? random.Range(-600, 600) : random.Range(-682, 682);
    if (!prefab || !hongBaoDownRoot) return true;
    engine::Object& item = world().Instantiate(*prefab, hongBaoDownRoot.get());
    item.transform().SetLocalPosition({float(x), kSpawnY, 0});
    return true;
}

DEFINE_COMPONENT(FestivalPanel);

}  // namespace kit
