#include "gameplay/panel/game_loading.h"

#include "engine/scene/object.h"
#include "engine/ui/layout_rebuilder.h"

namespace gameplay {

namespace {
engine::Ref<GameLoading>& Last() {
    static engine::Ref<GameLoading> last;
    return last;
}
}  // namespace

GameLoading* GameLoading::Instance() { return Last().get(); }

void GameLoading::OnCreate() { Last() = engine::Ref<GameLoading>(this); }

void GameLoading::OnStart() { Relayout(); }

void GameLoading::Show() {
    object().SetActive(true);
    Relayout();
}

void GameLoading::Hide() { object().SetActive(false); }

void GameLoading::Relayout() {
    if (contentRoot) engine::LayoutRebuilder::ForceRebuild(*contentRoot);
}

DEFINE_COMPONENT(GameLoading);

}  // namespace gameplay
