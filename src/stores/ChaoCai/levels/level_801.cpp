// The stall's first level teaches the stir-fry, step by step, on the story
// visitor's order. The steps stand in the level table; what needs code is
// that the plate takes no touch from the moment rice is on it until the fish
// has joined the tofu, so the lesson's plate cannot leave half made.

#include "stores/ChaoCai/stations/chao_cai.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/touchable.h"

namespace chaocai {
namespace {

constexpr int kRiceStep = 801002;
constexpr int kServeStep = 801008;

class Level801 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        auto* plate = object ? object->Get<DoneChaoCai>() : nullptr;
        bool teaching = plate && StepAhead(kServeStep);
        bool blocks = teaching && hook == "OnMiFanAddDone" && StepAhead(kRiceStep);
        if (teaching && hook == "OnYuAddDone") kit::SetTouchable(&plate->object(), true);
        StoreLevel::OnStationHook(hook, station, object);
        if (blocks) kit::SetTouchable(&plate->object(), false);
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level801>(gamecore::LevelNumber{801});

}  // namespace
}  // namespace chaocai
