#pragma once
// A small panel that shows a text at a screen point: the anchor says which
// corner or edge of the panel touches the point. It hides itself after a
// number of real seconds (0 keeps it up), also while the game is paused, and
// stays inside its parent's rectangle.

#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

#include <string_view>

namespace engine {

class Tooltip : public Component {
    COMPONENT(Tooltip, Component)

public:
    Ref<Graphic> label;
    float autoHideSeconds = 3;
    FIELDS(label, autoHideSeconds)

    Signal<> onHidden;

    // Shows `text` with the panel's `anchor` at `screenPixel`; seconds below 0 use autoHideSeconds.
    void Show(std::string_view text, glm::vec2 screenPixel, Alignment anchor = Alignment::LowerCenter,
              float seconds = -1);
    void Hide();
    bool shown() const { return object().activeSelf(); }

protected:
    void Update() override;

private:
    double hideAt_ = -1;  // real time; below 0 when it stays
};

}  // namespace engine
