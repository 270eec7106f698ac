#pragma once
// The overlay that covers the screen while a level or the map loads. One
// screen shows it before a stage change and the screen that finishes loading
// hides it, so it lives with the game's persistent objects, outside any stage.
// A hiding asked for while the stage runner is still switching waits until
// the new stage shows, so that the cover never uncovers it half made.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace gameplay {

class GameLoading : public engine::Component {
    COMPONENT(GameLoading, engine::Component)

public:
    engine::Ref<engine::Object> contentRoot;  // the layout root of what the overlay shows
    FIELDS(contentRoot)

    // The overlay last created, while it lives.
    static GameLoading* Instance();

    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine HideOnceShown();
    void Relayout();
};

}  // namespace gameplay
