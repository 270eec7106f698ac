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

#include <cfenv>
#include <cmath>

namespace n2 {
namespace {

// The cover's picture at one texel a design unit, out of its atlas page: the
// copy is edited alone, so it cannot share the page.
std::shared_ptr<engine::Texture> CopyCover(const engine::Sprite& sprite) {
    const engine::Texture& page = *sprite.texture;
    int width = std::max(1, int(std::lround(sprite.size.x)));
    int height = std::max(1, int(std::lround(sprite.size.y)));
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    float u0 = sprite.uv.x * float(page.width()), v0 = sprite.uv.y * float(page.height());
    float du = (sprite.uv.z - sprite.uv.x) * float(page.width()) / float(width);
    float dv = (sprite.uv.w - sprite.uv.y) * float(page.height()) / float(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int px = std::clamp(int(u0 + (float(x) + 0.5f) * du), 0, page.width() - 1);
            int py = std::clamp(int(v0 + (float(y) + 0.5f) * dv), 0, page.height() - 1);
            uint32_t rgba = page.PixelAt(px, py);
            uint8_t* out = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            out[0] = uint8_t(rgba >> 24), out[1] = uint8_t(rgba >> 16), out[2] = uint8_t(rgba >> 8);
            out[3] = uint8_t(rgba);
        }
    }
    return engine::Texture::FromPixels(width, height, std::move(pixels));
}

}  // namespace

double RoundPercent(double percent) {
    int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    double rounded = std::nearbyint(percent * 100) / 100;
    std::fesetround(mode);
    return rounded;
}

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
    dynamicTex = CopyCover(*sprite);  // the last painting's copy goes with it
    maskImage->SetTexture(dynamicTex);
    if (auto* rect = maskImage->transform().AsRect())
        rect->SetSize({dynamicTex->width(), dynamicTex->height()});
    mWidth = dynamicTex->width();
    mHeight = dynamicTex->height();
    totalColor = curColor = 0;
    const std::vector<uint8_t>& pixels = dynamicTex->pixels();
    for (size_t i = 3; i < pixels.size(); i += 4) totalColor += pixels[i] != 0;
    brushSize = type == 1 ? 28 : 26;
    minRate = 72;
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
    if (a < float(-hw) || a > float(hw) || b < float(-hh) || b > float(hh)) return;
    int ia = int(a), ib = int(b), r = brushSize;
    std::vector<uint8_t>& pixels = dynamicTex->mutablePixels();
    for (int i = ia - r; i < ia + r; ++i) {
        for (int j = ib - r; j < ib + r; ++j) {
            float di = float(i) - a, dj = float(j) - b;
            if (di * di + dj * dj > float(r * r) || std::abs(i) > hw || std::abs(j) > hh) continue;
            int x = i + hw, row = mHeight - 1 - (j + hh);  // rows run from the top
            if (x < 0 || x >= mWidth || row < 0 || row >= mHeight) continue;
            uint8_t* texel = &pixels[(size_t(row) * size_t(mWidth) + size_t(x)) * 4];
            if (texel[3] == 0) continue;
            // Colours are stored times their alpha, so a clear texel is all zero.
            texel[0] = texel[1] = texel[2] = texel[3] = 0;
            ++curColor;
        }
    }
    GetTransparentPercent();
    if (dynamicTex) dynamicTex->Apply();
}

void HuaDengDrawDetector::GetTransparentPercent() {
    if (!isEnable || totalColor == 0) return;
    double previous = progress;
    progress = RoundPercent(double(float(curColor) / float(totalColor) * 100.0f));
    curProgressDt += progress - previous;
    if (playerdata::Setting::Vibration && curProgressDt >= kHapticStep) {
        kit::Vibrate(kit::Impact::Light);
        curProgressDt = 0;
    }
    if (progress < minRate) return;
    isEnable = false;
    if (mask) mask->Reset();
    Tilt(0);
    SetShown(pen, false);
    ExecHandlers(gamecore::GameEvent::On_Hua_Deng_Draw_Done);
}

DEFINE_COMPONENT(HuaDengDrawDetector);

}  // namespace n2
