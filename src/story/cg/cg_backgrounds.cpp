/*
 * Adapts a visitor's picture background: two classes choose their picture once from the scene name
 * passed to InitUI, while the third counts events and reveals a panel for each.
 */
#include "story/cg/cg_backgrounds.h"

#include "gamecore/bus/game_event.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace story {

// Nothing is hidden here, so this relies on a newly made background; an unlisted name leaves it
// unchanged.
void AuntyCgBg::InitUI(std::string_view cgName) {
    auto show = [](const engine::Ref<engine::Object>& item) {
        if (item) item->SetActive(true);
    };
    if (cgName == "cg1") show(item1);
    if (cgName == "cg2") show(item2);
    if (cgName == "cg3") {
        show(item3);
        if (bgImage) bgImage->SetSprite(bg2Sprite);
    }
}

void NaturalistCgBg::InitUI(std::string_view cgName) {
    if (!bgImage) return;
    if (cgName == "cg1") bgImage->SetSprite(sprite1);
    if (cgName == "cg2") bgImage->SetSprite(sprite2);
}

// Registered only once the background has arrived, so the line that opened the scene shows it as it is.
void CartoonistCgBg::OnStart() {
    engine::Ref<CartoonistCgBg> self(this);
    AddHandler(gamecore::GameEvent::Cartoonist_Cg_Go_Next,
               [self](const auto&) { return self && self->GoNext(); });
}

bool CartoonistCgBg::GoNext() {
    // With 3 panels the fourth event changes nothing but is still consumed. An empty slot uses up
    // its turn.
    if (curIndex < int(imgList.size())) {
        if (imgList[size_t(curIndex)]) imgList[size_t(curIndex)]->SetActive(true);
        ++curIndex;
    }
    return true;
}

DEFINE_COMPONENT(AuntyCgBg);
DEFINE_COMPONENT(NaturalistCgBg);
DEFINE_COMPONENT(CartoonistCgBg);

}  // namespace story
