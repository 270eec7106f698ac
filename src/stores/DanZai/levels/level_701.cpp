/*
 * Remembers the first cooked bun that reaches the rack and supplies it to the later cookie hook,
 * before the base lesson handles either.
 */
#include "stores/DanZai/levels/level_701.h"

#include "gamecore/level/level_factory.h"
#include "gameplay/kit/touchable.h"

namespace danzai {
namespace {

[[maybe_unused]] const bool registered =
    gamecore::LevelFactory::Register<Level701>(gamecore::LevelNumber{701});

}  // namespace

void Level701::OnStationHook(std::string_view hook, engine::Component* station, engine::Object* object) {
    auto* zzb = dynamic_cast<MakeZzb*>(station);
    // Filled in before the base call below, which would otherwise get no object to point at.
    if (zzb && hook == "OnQuQiAddDone" && !object) object = guidedBun_.get();
    if (zzb && hook == "OnNaiYouBaoChuGuoDone" && !isGuidedAddQuQi_) {
        // The flag keeps later buns from replacing the remembered one.
        isGuidedAddQuQi_ = true;
        guidedBun_ = engine::Ref<engine::Object>(object);
    }
    LessonLock::OnStationHook(hook, station, object);
}

void Level701::Lock(MakeZzb& buns, bool locked) { kit::SetTouchable(buns.srcQuQi, !locked); }

}  // namespace danzai
