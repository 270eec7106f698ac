// The pancake lesson: the egg source takes no touch from the moment the
// lesson points at the dough until the first base lies on a plate, so the
// egg cannot come before its base.

#include "stores/MaLaTang/stations/da_bing.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"
#include "gameplay/kit/touchable.h"

namespace malatang {
namespace {

constexpr int kDoughStep = 1015001;
constexpr int kEggStep = 1015003;

class Level1015 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        auto* griddle = dynamic_cast<MakeDaBing*>(station);
        bool blocks = griddle && hook == "OnNpcDianCan" && StepAhead(kDoughStep);
        if (griddle && hook == "OnDaBingMianChuGuoDone" && StepAhead(kEggStep))
            kit::SetTouchable(griddle->srcDan, true);
        StoreLevel::OnStationHook(hook, station, object);
        if (blocks) kit::SetTouchable(griddle->srcDan, false);
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1015>(gamecore::LevelNumber{1015});

}  // namespace
}  // namespace malatang
