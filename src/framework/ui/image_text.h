#pragma once
// Text drawn with pictures: ImageText shows a short string, usually a number,
// as a row of images, one per character, each with the sprite that the
// character's place in `pattern` selects. ImageTextNumScrollAni counts such
// a number up from 0 after a delay. Characters are counted by code point.

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

#include <string>
#include <vector>

namespace framework::ui {

class ImageText : public engine::Component {
    COMPONENT(ImageText, engine::Component)

public:
    std::vector<std::shared_ptr<const engine::Sprite>> sprites;  // sprite i draws pattern's character i
    std::vector<engine::Ref<engine::Image>> images;              // reused in the cached mode
    bool useCacheImage = false;
    std::string pattern;
    std::string value;
    bool fitSelf = false;  // never resize the own rectangle
    FIELDS(sprites, images, useCacheImage, pattern, value, fitSelf)

    // Shows another text from the next frame on.
    void SetValue(std::string text);
    void MarkRefresh() { bRefresh = true; }
    std::shared_ptr<const engine::Sprite> GetSpriteWithChar(char32_t character) const;
    // Puts the sprites in the order of their names, so that sprites named
    // like their characters ("0" to "9") match a pattern in that order.
    void SortSprites();

protected:
    void OnStart() override { bRefresh = true; }
    void Update() override;

private:
    void RedrawCached();
    void Rebuild();
    void FitToChildren();

    std::vector<engine::Ref<engine::Object>> imageGO;
    bool bRefresh = false;
};

// Hides its ImageText, waits `delay` scaled seconds, then counts the text's
// number up from 0 over `duration` real seconds. A text that is no integer
// is shown as it is.
class ImageTextNumScrollAni : public engine::Component {
    COMPONENT(ImageTextNumScrollAni, engine::Component)

public:
    float delay = 0;
    float duration = 0;
    FIELDS(delay, duration)

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override { CancelInvokes(); }

private:
    engine::Routine DelayTime();
    void Show(long long number);

    engine::Ref<ImageText> imgText;
    long long num = 0;
    bool flag = false;
    double startTime = 0;
};

}  // namespace framework::ui
