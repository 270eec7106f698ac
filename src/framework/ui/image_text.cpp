/*
 * Turns a string into a row of child images and can count a number up in it. SetValue stores the
 * text and raises bRefresh; the next Update clears the flag and redraws, by reusing the images
 * list or by rebuilding the children. The counting component waits in a routine, then feeds
 * SetValue from its own Update until the time is up.
 */
#include "framework/ui/image_text.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/utf8.h"

#include <algorithm>
#include <charconv>

namespace framework::ui {

void ImageText::SetValue(std::string text) {
    if (text == value) return;
    value = std::move(text);
    bRefresh = true;
}

// With the pattern "0123456789", '7' selects sprites[7]. A character missing from the pattern
// gives npos, which fails the same size test as a place beyond the sprites, so both yield null.
std::shared_ptr<const engine::Sprite> ImageText::GetSpriteWithChar(char32_t character) const {
    if (sprites.empty() || pattern.empty()) return nullptr;
    std::u32string characters = engine::utf8::Decode(pattern);
    size_t at = characters.find(character);
    return at < sprites.size() ? sprites[at] : nullptr;
}

// Names compare as plain strings, so "10" comes before "2"; null sprites count as empty names and
// move to the front.
void ImageText::SortSprites() {
    std::ranges::sort(sprites, {}, [](const auto& sprite) { return sprite ? sprite->name : std::string(); });
    bRefresh = true;
}

void ImageText::Update() {
    if (!bRefresh) return;
    bRefresh = false;
    if (useCacheImage) {
        RedrawCached();
    } else {
        Rebuild();
    }
}

// Surplus images are hidden, not destroyed, so a longer text can use them again. New ones are
// cloned from the first image where there is one.
void ImageText::RedrawCached() {
    std::u32string characters = engine::utf8::Decode(value);
    for (size_t i = characters.size(); i < images.size(); ++i) {
        if (auto* image = images[i].get()) image->object().SetActive(false);
    }
    for (size_t i = 0; i < characters.size(); ++i) {
        engine::Image* image = i < images.size() ? images[i].get() : nullptr;
        if (!image) {
            std::string name = std::to_string(i + 1);
            engine::Image* first = images.empty() ? nullptr : images.front().get();
            engine::Object& made = first ? world().Clone(first->object(), &object())
                                         : world().CreateObject(name, &object(), true);
            made.SetName(name);
            made.SetParent(&object(), false);
            image = made.Get<engine::Image>();
            if (!image) image = &made.Add<engine::Image>();
            if (i < images.size()) {
                images[i].Reset(image);  // an entry whose image went away
            } else {
                images.emplace_back(image);
            }
        }
        image->SetSprite(GetSpriteWithChar(characters[i]));
        image->object().SetActive(true);
        image->object().SetSiblingIndex(int(i));
    }
}

// Children present beforehand serve as glyphs from the front, and those past the end of the text
// are destroyed, so in this mode the object cannot keep children for other uses. Objects made by
// the last call are listed in imageGO and removed first.
void ImageText::Rebuild() {
    for (auto& made : imageGO) {
        if (made) world().DestroyNow(*made);
    }
    imageGO.clear();
    std::u32string characters = engine::utf8::Decode(value);
    for (size_t i = 0; i < characters.size(); ++i) {
        engine::Object* child = object().child(i);
        engine::Object& glyph = child ? *child : world().CreateObject("", &object(), true);
        glyph.SetName(engine::utf8::Encode(std::u32string_view(&characters[i], 1)));
        engine::Image* had = glyph.Get<engine::Image>();
        auto& image = had ? *had : glyph.Add<engine::Image>();
        glyph.rect()->SetAnchoredPosition({0, 0});
        glyph.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        glyph.transform().SetLocalScale(1);
        image.SetSprite(GetSpriteWithChar(characters[i]));
        image.SetNativeSize();
        if (!child) imageGO.emplace_back(&glyph);
    }
    while (object().childCount() > characters.size()) {
        world().DestroyNow(*object().child(object().childCount() - 1));
    }
    if (!fitSelf) FitToChildren();
}

void ImageText::FitToChildren() {
    auto* fitter = object().Get<engine::ContentSizeFitter>();
    auto* layout = object().Get<engine::HorizontalLayout>();
    if ((fitter && fitter->enabled()) || !layout || !rect()) return;
    float width = 0, height = 0;
    size_t counted = 0;
    for (auto& child : object().children()) {
        auto* r = child->rect();
        if (!r) break;
        width += r->rect().z;
        height = r->rect().w;
        ++counted;
    }
    // Three images 20 wide with spacing 4 and padding 5 on both sides give 60 + 8 + 10 = 78.
    // Without children the test avoids counting minus one gap.
    float gaps = counted > 0 ? layout->spacing * float(counted - 1) : 0;
    rect()->SetSizeDelta({width + gaps + layout->padding.left + layout->padding.right,
                          height + layout->padding.top + layout->padding.bottom});
}

// ---- Counting up ----

void ImageTextNumScrollAni::OnStart() {
    imgText.Reset(object().Get<ImageText>());
    if (!object().Get<engine::CanvasGroup>()) object().Add<engine::CanvasGroup>().alpha = 0;
    StartRoutine(DelayTime());
}

// The value is read after the wait, so a text set meanwhile is the one counted. It must be an
// integer to its last character: "12a", an empty text or a number too large for long long leaves
// flag unset and the text as it stands.
engine::Routine ImageTextNumScrollAni::DelayTime() {
    co_await engine::Wait(delay);
    if (auto* group = object().Get<engine::CanvasGroup>()) world().DestroyNow(*group);
    ImageText* text = imgText.get();
    if (!text) co_return;
    const std::string& value = text->value;
    long long parsed = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
    if (error != std::errc() || end != value.data() + value.size() || value.empty()) co_return;
    num = parsed;
    flag = true;
    startTime = world().clock().realTime;
}

void ImageTextNumScrollAni::Update() {
    if (!flag) return;
    double elapsed = world().clock().realTime - startTime;
    // At 0.5 of 2 seconds a num of 200 shows 50, fractions being cut off. A duration of 0 goes
    // straight to the other branch, which shows num itself, free of rounding.
    if (elapsed <= duration && duration > 0) {
        Show(static_cast<long long>(elapsed / duration * double(num)));
    } else {
        flag = false;
        Show(num);
    }
}

void ImageTextNumScrollAni::Show(long long number) {
    if (ImageText* text = imgText.get()) text->SetValue(std::to_string(number));
}

DEFINE_COMPONENT(ImageText);
DEFINE_COMPONENT(ImageTextNumScrollAni);

}  // namespace framework::ui
