// The stall's first level teaches the snail noodles, step by step, on the
// story visitor's order. The steps stand in the level table; what needs code
// is that the noodles take no touch from the first step until the broth is
// in the bowl, so the lesson goes broth first.

#include "stores/LuoSiFen/stations/luo_si_fen.h"

#include "gamecore/level/level_factory.h"
#include "gamecore/level/store_level.h"

namespace luosifen {
namespace {

constexpr int kFirstStep = 1101001;

class Level1101 : public gamecore::StoreLevel {
public:
    using StoreLevel::StoreLevel;

    void OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) override {
        auto* noodles = dynamic_cast<MakeLuoSiFen*>(station);
        bool teaching = noodles && noodles->srcFen && StepAhead(kFirstStep);
        StoreLevel::OnStationHook(hook, station, object);
        if (teaching && hook == "OnNpcDianCan") noodles->srcFen->isCanTap = false;
        if (noodles && noodles->srcFen && hook == "OnLuoSiTangChuGuo") noodles->srcFen->isCanTap = true;
    }
};

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level1101>(gamecore::LevelNumber{1101});

}  // namespace
}  // namespace luosifen
