#pragma once
// A canvas over a small offscreen screen, one design unit to a pixel, with
// the world origin at the centre of the screen.

#include "engine/render/draw_fixture.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace test {

class UiTest : public DrawTest {
protected:
    engine::Object& MakeCanvas(int sortingOrder = 0) {
        engine::Object& root = world.CreateObject("canvas", nullptr, true);
        root.Add<engine::Canvas>().sortingOrder = sortingOrder;
        return root;
    }

    // An image of one colour at a position (its centre) and size in world units.
    engine::Image& Box(engine::Object& parent, glm::vec2 at, glm::vec2 size, uint32_t rgba = 0xffffffff) {
        engine::Object& node = world.CreateObject("box", &parent, true);
        node.rect()->SetSizeDelta(size);
        node.rect()->SetAnchoredPosition(at);
        auto& image = node.Add<engine::Image>();
        image.SetSprite(SolidSprite(rgba));
        return image;
    }

    // The pixel over a world point of the canvas.
    uint32_t At(float x, float y) const {
        return Pixel(int(x + float(screen->width()) / 2), int(float(screen->height()) / 2 - y));
    }
};

}  // namespace test
