// The stall's first level teaches the mung-bean cake on the story visitor's
// order. The steps stand in the level table; what needs code is that the
// lesson's first batch cooks in a short time, so the tutorial does not wait
// on the pot.

#include "stores/LvDouGao/stations/lv_dou_gao.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

namespace lvdougao {
namespace {

constexpr int kFirstStep = 1701001;

class Level1701 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        auto* make = dynamic_cast<MakeLvDouGao*>(station);
        if (hook == "OnNpcDianCan" && make && StepAhead(kFirstStep)) {
            if (LvDouGaoGuo* pot = make->guo()) pot->isAccelerateForGuide = true;
        }
        StoreLevel::OnStationHook(hook, station, object);
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1701>(gamecore::LevelNumber{1701});

}  // namespace
}  // namespace lvdougao
