/*
 * Lets the player rub a cover off a painted lantern by clearing texels in a private copy of the
 * cover's picture. OnReadyGo prepares that copy, counts its opaque texels and opens the input;
 * each press or drag then moves the pen, erases a disc and updates the percentage. When enough is
 * gone, the input closes and an event tells the station. ResetState has to run between two
 * paintings, because it alone clears the progress.
 */
#include "stores/N2/stations/hua_deng_draw.h"

#include "gamecore/bus/game_event.h"
#include "gameplay/kit/sound.h"
#include "playerdata/data/game_setting.h"

#include "engine/input/raycast.h"
#include "engine/render/sprite.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/shown.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace n2 {
namespace {

// The cover's picture at one texel a design unit, out of its atlas page: the
// copy is edited alone, so it cannot share the page. Only the cover's part of
// the page is read, so the page is not held whole in memory for it.
std::pair<glm::ivec2, std::vector<uint8_t>> CopyCover(const engine::Sprite& sprite) {
    const engine::Texture& page = *sprite.texture;
    // At least one texel each way, so the lists of columns and rows are not empty when their
    // smallest and largest entries are taken.
    int width = std::max(1, int(std::lround(sprite.size.x)));
    int height = std::max(1, int(std::lround(sprite.size.y)));
    float u0 = sprite.uv.x * float(page.width()), v0 = sprite.uv.y * float(page.height());
    // Page texels per texel of the copy. If 50 page texels fill a copy 100 wide, du is 0.5; from a
    // start of 20, copy column 0 reads page column 20 (20.25 cut down) and column 3 reads 21
    // (21.75 cut down).
    float du = (sprite.uv.z - sprite.uv.x) * float(page.width()) / float(width);
    float dv = (sprite.uv.w - sprite.uv.y) * float(page.height()) / float(height);
    // The page texel each texel of the copy takes.
    auto texels = [](float start, float step, int count, int limit) {
        std::vector<int> at(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            at[size_t(i)] = std::clamp(int(start + (float(i) + 0.5f) * step), 0, limit - 1);
        return at;
    };
    std::vector<int> columns = texels(u0, du, width, page.width());
    std::vector<int> rows = texels(v0, dv, height, page.height());
    // Smallest and largest, not first and last, so the area is also right when the picture is
    // mirrored and the entries run downwards.
    auto [left, right] = std::ranges::minmax(columns);
    auto [top, bottom] = std::ranges::minmax(rows);
    int areaWidth = right - left + 1;
    std::vector<uint8_t> area = page.CopyArea(left, top, areaWidth, bottom - top + 1);
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    // The size is spelled as a vector: a braced size picks the pair's
    // constructor that copies the pixels instead of moving them.
    if (area.empty()) return {glm::ivec2(width, height), std::move(pixels)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The area starts at left and top, not at the page's corner, so both are taken off
            // before indexing; a texel is four bytes.
            size_t from =
                (size_t(rows[size_t(y)] - top) * size_t(areaWidth) + size_t(columns[size_t(x)] - left)) * 4;
            std::memcpy(&pixels[(size_t(y) * size_t(width) + size_t(x)) * 4], &area[from], 4);
        }
    }
    return {glm::ivec2(width, height), std::move(pixels)};
}

}  // namespace

// Rounds to two decimals with ties to the even digit: 0.125 becomes 12.5, then 12, and gives 0.12,
// while 0.375 gives 0.38. nearbyint follows the current rounding mode, so the mode is set for the
// call and put back for the rest of the program.
double RoundPercent(double percent) {
    int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double rounded = std::nearbyint(percent * 100) / 100;
    std::fesetround(mode);
    return rounded;
}

// Painting and cover turn together, or the cover would no longer lie over its picture.
void HuaDengDrawDetector::Tilt(float degrees) {
    for (LanternImage* picture : {bottom.get(), mask.get()})
        if (picture) picture->transform().SetLocalEulerAngles({0, 0, degrees});
}

void HuaDengDrawDetector::OnReadyGo(int type) {
    isEnable = true;
    object().SetActive(true);
    Tilt(float(drawRotate));
    if (bottom) bottom->Show(type);
    auto sprite = mask ? mask->SpriteOf(type) : nullptr;
    if (!sprite || !sprite->texture || !maskImage) {
        engine::log::Error("{}: no cover to paint for lantern type {}", object().Path(), type);
        isEnable = false;
        return;
    }
    mask->Show(type);
    // The entry is only read here. Its pixels are copied into dynamicTex, so erasing leaves them
    // whole for the next painting of this type.
    const PristineCover& cover = PristineOf(sprite);
    // The last painting's copy is written over when it has the size, rather than a new texture
    // made beside it on the card.
    if (dynamicTex && dynamicTex->width() == cover.width && dynamicTex->height() == cover.height) {
        dynamicTex->mutablePixels() = cover.pixels;
        dynamicTex->Apply();
    } else {
        dynamicTex = engine::Texture::FromPixels(cover.width, cover.height, cover.pixels);
    }
    maskImage->SetTexture(dynamicTex);
    if (auto* rect = maskImage->transform().AsRect())
        rect->SetSize({dynamicTex->width(), dynamicTex->height()});
    mWidth = dynamicTex->width();
    mHeight = dynamicTex->height();
    totalColor = cover.opaque;
    curColor = 0;
    // The brush size is a radius in texels: 28 clears a disc about 56 across.
    brushSize = type == 1 ? 28 : 26;
    // The share of opaque texels, in percent, that ends the painting: of 10000, clearing 7200 is
    // enough and 7199 (71.99) is not.
    minRate = 72;
}

const HuaDengDrawDetector::PristineCover& HuaDengDrawDetector::PristineOf(
    const std::shared_ptr<const engine::Sprite>& sprite) {
    auto known = std::ranges::find(pristine_, sprite, &PristineCover::sprite);
    if (known != pristine_.end()) return *known;
    auto [size, pixels] = CopyCover(*sprite);
    int opaque = 0;
    // Byte 3 of each texel is its alpha. EraseAt uses the same test for a texel worth counting, so
    // curColor can reach this total but not pass it.
    for (size_t i = 3; i < pixels.size(); i += 4) opaque += pixels[i] != 0;
    return pristine_.emplace_back(sprite, size.x, size.y, std::move(pixels), opaque);
}

void HuaDengDrawDetector::ResetState() {
    isEnable = false;
    object().SetActive(false);
    if (bottom) bottom->Reset();
    if (mask) mask->Reset();
    Tilt(0);
    SetShown(pen, false);
    progress = curProgressDt = 0;
}

void HuaDengDrawDetector::OnPointerDown(engine::PointerEvent& event) {
    if (isEnable) CheckPoint(event.position);
}

void HuaDengDrawDetector::OnDrag(engine::PointerEvent& event) {
    if (isEnable) CheckPoint(event.position);
}

void HuaDengDrawDetector::MovePen(glm::vec2 screen) {
    if (!pen) return;
    pen->SetActive(true);
    engine::Object* parent = pen->parent();
    if (!parent) return;
    glm::vec2 at = engine::ScreenToLocal(*parent, screen) + kPenOffset;
    if (penArea) {
        glm::vec2 inArea = engine::ScreenToLocal(*penArea, screen) + kPenOffset;
        auto* area = penArea->transform().AsRect();
        glm::vec4 r = area ? area->rect() : glm::vec4(0);
        // Outside its area the pen stays at its last place, but CheckPoint still erases under the
        // finger.
        if (inArea.x < r.x || inArea.y < r.y || inArea.x > r.x + r.z || inArea.y > r.y + r.w) return;
    }
    pen->transform().SetLocalPosition({at, 0});
}

void HuaDengDrawDetector::CheckPoint(glm::vec2 screen) {
    if (!isEnable || !maskImage) return;
    MovePen(screen);
    EraseAt(engine::ScreenToLocal(maskImage->object(), screen));
}

void HuaDengDrawDetector::EraseAt(glm::vec2 local) {
    if (!isEnable || !dynamicTex) return;
    int hw = mWidth / 2, hh = mHeight / 2;
    float a = local.x, b = local.y;
    // The origin is the cover's centre. A touch outside the cover does nothing, even if the disc
    // would reach over the edge.
    if (a < float(-hw) || a > float(hw) || b < float(-hh) || b > float(hh)) return;
    int ia = int(a), ib = int(b), r = brushSize;
    int erased = curColor;
    std::vector<uint8_t>& pixels = dynamicTex->mutablePixels();
    for (int i = ia - r; i < ia + r; ++i) {
        for (int j = ib - r; j < ib + r; ++j) {
            float di = float(i) - a, dj = float(j) - b;
            // The loops walk a square; this cuts it to a disc round the exact touch point, not the
            // truncated one.
            if (di * di + dj * dj > float(r * r) || std::abs(i) > hw || std::abs(j) > hh) continue;
            // From centred coordinates to the array, with y turned over: on a cover 100 by 80, the
            // point (0, 0) is column 50, row 39.
            int x = i + hw, row = mHeight - 1 - (j + hh);  // rows run from the top
            // Still needed after the test on hw and hh: with a width of 100, i = 50 passes that
            // one but gives column 100, one past the end.
            if (x < 0 || x >= mWidth || row < 0 || row >= mHeight) continue;
            uint8_t* texel = &pixels[(size_t(row) * size_t(mWidth) + size_t(x)) * 4];
            // A clear texel is skipped, so rubbing the same place twice counts once.
            if (texel[3] == 0) continue;
            // Colours are stored times their alpha, so a clear texel is all zero.
            texel[0] = texel[1] = texel[2] = texel[3] = 0;
            ++curColor;
        }
    }
    // Only the brush's square goes to the card again, and nothing when no texel changed.
    if (curColor != erased) dynamicTex->Apply(ia - r + hw, mHeight - hh - ib - r, 2 * r, 2 * r);
    GetTransparentPercent();
}

void HuaDengDrawDetector::GetTransparentPercent() {
    if (!isEnable || totalColor == 0) return;
    double previous = progress;
    progress = RoundPercent(double(float(curColor) / float(totalColor) * 100.0f));
    // Progress gathers over several strokes until it is worth a vibration, then starts again from
    // zero; what went beyond the step is dropped.
    curProgressDt += progress - previous;
    if (playerdata::Setting::Vibration && curProgressDt >= kHapticStep) {
        kit::Vibrate(kit::Impact::Light);
        curProgressDt = 0;
    }
    if (progress < minRate) return;
    // Closed before the event goes out, so further dragging cannot finish the same painting twice.
    isEnable = false;
    // The rest of the cover goes at once, so the player need not rub off every texel.
    if (mask) mask->Reset();
    Tilt(0);
    SetShown(pen, false);
    // Sent last, when the picture is uncovered and upright, because the station places its sparkle
    // on it while handling the event.
    ExecHandlers(gamecore::GameEvent::On_Hua_Deng_Draw_Done);
}

DEFINE_COMPONENT(HuaDengDrawDetector);

}  // namespace n2
