/*
 * Turns the settings into a material for one drawable and animates it by writing shader values.
 * OnCreate makes the material, OnStart sets the clocks and decides which animations run, and
 * Update goes through Step to TileStep and FlowStep unless paused. Changing brightness or a mask
 * offset through its setter makes the material again and restarts the tile timing. Without a
 * drawable `material` stays null and Step does nothing.
 */
#include "actions/effects/effect_material.h"

#include "actions/effects/hooks.h"
#include "actions/effects/own_material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <openssl/evp.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

namespace effects {
namespace {

// The keywords ApplyParameters decides by itself; others found on a material are kept.
constexpr const char* kKeywords[] = {"MASK_ON", "MASK_OFF", "_FLOW_ON", "_FLOW_OFF"};

// The strength curve at a rate: linear between keys, held past the ends.
float EvaluateCurve(const std::vector<glm::vec2>& keys, float t) {
    if (keys.empty()) return 0;
    if (t <= keys.front().x) return keys.front().y;
    // Keys must be in ascending x, as the first one at or beyond `t` ends the search. Keys (0, 0)
    // and (0.5, 1) give 0.5 at t = 0.25.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].x) {
            float span = keys[i].x - keys[i - 1].x;
            float f = span > 0 ? (t - keys[i - 1].x) / span : 1;
            return keys[i - 1].y + f * (keys[i].y - keys[i - 1].y);
        }
    }
    return keys.back().y;
}

// The byte layout hashed for a prepared material's name.
class KeyBuffer {
public:
    void Byte(size_t at, uint8_t value) { bytes_[at] = value; }
    void Int(size_t at, int32_t value) { Put(at, uint32_t(value)); }
    void Float(size_t at, float value) { Put(at, std::bit_cast<uint32_t>(value)); }
    void Text(size_t at, const std::string& text, size_t room) {
        // Cut to `room` and to the end of the buffer, with no terminator. The buffer starts
        // zeroed, so a shorter name is followed by zero bytes.
        std::memcpy(&bytes_[at], text.data(), std::min(text.size(), std::min(room, bytes_.size() - at)));
    }
    std::string Md5Hex() const {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(bytes_.data(), bytes_.size(), digest, &length, EVP_md5(), nullptr);
        static const char* hex = "0123456789ABCDEF";
        std::string out;
        for (unsigned i = 0; i < length; ++i) {
            // High half first, two digits a byte: 0xAF becomes "AF", and the 16 bytes of an MD5
            // make 32 digits.
            out += hex[digest[i] >> 4];
            out += hex[digest[i] & 15];
        }
        return out;
    }

private:
    void Put(size_t at, uint32_t value) {
        // Lowest byte first whatever the machine's own order, so equal settings hash alike
        // everywhere: 1 is stored as 01 00 00 00.
        for (int i = 0; i < 4; ++i) bytes_[at + size_t(i)] = uint8_t(value >> (8 * i));
    }
    std::array<uint8_t, 1131> bytes_{};
};

std::string NameOf(const std::shared_ptr<const engine::Sprite>& sprite) { return sprite ? sprite->name : ""; }

// The blend's variant: additive blends add light, the clipping one keeps inside a mask's rectangle.
void ApplyBlend(engine::Material& target, EffectBlend blend) {
    bool additive = blend != EffectBlend::AlphaBlend && blend != EffectBlend::AlphaBlendZTestOff;
    target.blend = additive ? engine::BlendMode::Additive : engine::BlendMode::Premultiplied;
    if (blend == EffectBlend::AdditiveClip) {
        target.keywords.insert("PARTICLE_MASK");
    } else {
        target.keywords.erase("PARTICLE_MASK");
    }
}

}  // namespace

int RenderQueueOf(EffectLayer layer) {
    switch (layer) {
        case EffectLayer::Front: return 2999;
        case EffectLayer::Middle: return 3000;
        case EffectLayer::Back: return 3010;
        case EffectLayer::FrontOffset: return 2399;
        case EffectLayer::MiddleOffset: return 2400;
        case EffectLayer::BackOffset: return 2401;
    }
    // Reached only by a value outside the enum, which then draws like Middle.
    return 3000;
}

std::string EffectMaterialScript::ShaderName() const {
    const std::string* chosen = nullptr;
    switch (blend) {
        case EffectBlend::AlphaBlend: chosen = &AlphaBlendShader; break;
        case EffectBlend::Additive: chosen = &AdditiveShader; break;
        case EffectBlend::AlphaBlendZTestOff: chosen = &AlphaBlendShaderZTestOff; break;
        case EffectBlend::AdditiveZTestOff: chosen = &AdditiveShaderZTestOff; break;
        case EffectBlend::AdditiveClip: chosen = &AdditiveClipShader; break;
    }
    // `chosen` is still null when `blend` holds a value outside the enum.
    return chosen && !chosen->empty() ? *chosen : kEffectShader;
}

bool EffectMaterialScript::UseFlowAnim() const {
    // Squaring drops the sign, so scrolling either way counts, from a speed of about 0.1: 0.05
    // squares to 0.0025 and is too slow. A flow texture is enough by itself, even at speed 0.
    return flowTex || flowuspeed * flowuspeed >= 0.01f || flowvspeed * flowvspeed >= 0.01f;
}

double EffectMaterialScript::Now() const { return world().clock().time; }

// ---- Set-up ----

void EffectMaterialScript::OnCreate() {
    bUvAnimEnd = false;
    tile = 0;
    renderer_ = object().Get<engine::Drawable>();
    if (!renderer_) return;
    if (authoringMode) {
        // While an effect is being authored it starts from a clean material of its blend.
        auto made = engine::Material::Make(ShaderName());
        ApplyBlend(*made, blend);
        // The clean material has to be on the drawable before MakeOwnMaterial is handed that
        // drawable.
        renderer_->material = made;
        material = MakeOwnMaterial(*renderer_);
        ApplyTextures(*material);
        ApplyParameters(*material, true);
        startTime_ = Now();
        return;
    }
    material = MakeOwnMaterial(*renderer_);
    std::string lower = material->name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower.find("diffuse") != std::string::npos)
        LOGHelper::LogWarning("effect material error:" + object().name());
    startTime_ = Now();
    // Outside authoring the material keeps the keywords and textures it came with; only the
    // numeric settings and the queue are written.
    ApplyParameters(*material, false);
}

void EffectMaterialScript::OnStart() {
    startTime_ = Now();
    flowElapsedTime = flowuoffset = flowvoffset = flowStrength = 0;
    flowStartTimeAbs = Now() + flowDelayTime;
    // The flow runs inside an absolute time window: started at 10 with a delay of 2 and a stop
    // time of 5, it moves from 12 up to 17.
    flowStopTimeAbs = Now() + flowDelayTime + flowStopTime;
    flowParam = glm::vec4(0);
    if (material) material->vectors["_FlowUVParam"] = flowParam;
    useTile_ = UseTileAnim();
    useFlow_ = UseFlowAnim();
    // Alpha 0 hides the drawable during the delay; TileStep puts the real colour back when it has
    // run out.
    if (delay > 0 && material) material->vectors[kMainColor] = {color.r, color.g, color.b, 0};
    // Decided once from the settings at start; a disabled component gets no more updates.
    if (!useTile_ && !useFlow_) SetEnabled(false);
}

void EffectMaterialScript::OnDestroy() { material.reset(); }

void EffectMaterialScript::ApplyParameters(engine::Material& target, bool withKeywords) const {
    if (withKeywords) {
        // One keyword of each pair is always set, never both. With neither texture, {MASK_ON,
        // PARTICLE_MASK} becomes {MASK_OFF, _FLOW_OFF, PARTICLE_MASK}.
        std::set<std::string> keywords{maskTex ? "MASK_ON" : "MASK_OFF", flowTex ? "_FLOW_ON" : "_FLOW_OFF"};
        for (auto& keyword : target.keywords) {
            if (std::find(std::begin(kKeywords), std::end(kKeywords), keyword) == std::end(kKeywords))
                keywords.insert(keyword);
        }
        target.keywords = std::move(keywords);
    }
    target.vectors[kMainColor] = {color.r, color.g, color.b, color.a};
    target.vectors["_UVParam"] = {uoffset, voffset, uscale, vscale};
    target.floats["_Rotate"] = uvrotate;
    target.vectors["_MaskUVParam"] = {_maskuoffset, _maskvoffset, maskuscale, maskvscale};
    target.floats["_MaskRotate"] = maskuvrotate;
    target.floats["_Brightness"] = _brightness;
    target.floats["_FlowRotate"] = flowRotate;
    target.renderQueue = RenderQueueOf(layer);
}

void EffectMaterialScript::ApplyTextures(engine::Material& target) const {
    // A null sprite leaves the texture already on the material in place; for mask and flow, the
    // keywords are what switch the effect off.
    if (mainTex) target.textures["_MainTex"] = mainTex->texture;
    if (maskTex) target.textures["_MaskTex"] = maskTex->texture;
    if (flowTex) target.textures["_FlowTex"] = flowTex->texture;
}

void EffectMaterialScript::RefreshParameter() {
    if (material) ApplyParameters(*material, true);
}

void EffectMaterialScript::RefreshTexture() {
    if (material) ApplyTextures(*material);
}

void EffectMaterialScript::CreateMaterial() {
    if (!renderer_) return;
    std::string shader = ShaderName();
    if (savematfile) {
        std::shared_ptr<const engine::Material> prepared;
        if (auto* assets = world().assets()) {
            // The cast gives null both for no asset and for one of another type, and the code
            // below then builds the material.
            prepared = std::dynamic_pointer_cast<const engine::Material>(
                assets->Find(engine::Material::kKind, "AutoMaterial/" + PreparedMaterialKey(), ""));
        }
        std::shared_ptr<engine::Material> made;
        // A prepared material is also passed over when its shader is not the one the blend asks
        // for now.
        if (!prepared || prepared->shader != shader) {
            made = engine::Material::Make(shader);
            ApplyBlend(*made, blend);
            ApplyTextures(*made);
            ApplyParameters(*made, true);
            prepared = made;
        }
        // The prepared material may be a shared asset and is const here, so changes go to the
        // drawable's own copy made next.
        renderer_->material = prepared;
        material = MakeOwnMaterial(*renderer_);
        ApplyTextures(*material);
        ApplyParameters(*material, true);
    } else {
        // Textures and parameters are not set on this path; Rebuild calls RefreshChange straight
        // afterwards, which applies them.
        material = engine::Material::Make(shader);
        ApplyBlend(*material, blend);
        renderer_->material = material;
    }
}

void EffectMaterialScript::RefreshChange() {
    startTime_ = Now();
    if (material) {
        ApplyTextures(*material);
        ApplyParameters(*material, true);
    }
    // Clearing `bDelayStart` makes a tile animation wait out its delay again, though ShowColor
    // leaves the drawable visible meanwhile.
    bDelayStart = bUvAnimEnd = false;
    begintime = 0;
    ShowColor();
}

void EffectMaterialScript::Rebuild(float& setting, float value) {
    // `setting` refers to a field of this object and must be stored first, since CreateMaterial
    // hashes and applies the fields.
    setting = value;
    CreateMaterial();
    RefreshChange();
}

void EffectMaterialScript::SetRenderQueue(int queue) {
    if (material) material->renderQueue = queue;
}

void EffectMaterialScript::ShowColor() {
    if (material) material->vectors[kMainColor] = {color.r, color.g, color.b, color.a};
}

void EffectMaterialScript::ResetEffectMaterialScript() {
    bDelayStart = bUvAnimEnd = false;
    begintime = 0;
    tile = 0;
    // Lets a single-tile sheet write its placement once more.
    tileSent_ = false;
    startTime_ = Now();
    useTile_ = UseTileAnim();
    useFlow_ = UseFlowAnim();
    ShowColor();
    isPaused_ = false;
}

void EffectMaterialScript::Pause(bool pause) {
    if (pause) {
        pauseTime = Now();
        isPaused_ = true;
    } else if (isPaused_) {
        // Moves the start forward by the length of the pause, so paused time does not count
        // towards the tile interval. Started at 10, paused at 12 and resumed at 15, the start
        // becomes 13 and 2 seconds have still elapsed.
        startTime_ += Now() - pauseTime;
        isPaused_ = false;
    }
}

// ---- Every frame ----

void EffectMaterialScript::Update() {
    if (!isPaused_) Step();
}

// ForceUpdate calls this directly, so it advances the animations even while paused.
void EffectMaterialScript::Step() {
    if (!material) return;
    // Authoring shows both animations whatever the settings say now.
    if (useTile_ || authoringMode) TileStep();
    if (useFlow_ || authoringMode) FlowStep();
}

void EffectMaterialScript::TileStep() {
    if (delay > 0 && !bDelayStart) {
        // Tests the time stored by the previous call, so the colour appears on the call after the
        // one that measured the full delay.
        if (begintime >= delay) {
            bDelayStart = true;
            startTime_ = Now();
            ShowColor();
        } else {
            begintime = float(Now() - startTime_);
            return;
        }
    }
    if (bUvAnimEnd) return;
    // A single tile gets here in authoring mode or when the counts changed after `useTile_` was
    // set; its full-texture placement is written only once.
    if (tileCol == 1 && tileRow == 1) {
        tile = 0;
        if (!tileSent_) material->vectors["_UVTile"] = {0, 0, 1, 1};
        tileSent_ = true;
        return;
    }
    int count = tileCol * tileRow;
    // Keeps the modulo below from dividing by zero.
    if (count <= 0) return;
    bool ended = false;
    if (seqType == SeqType::FixedFrame) {
        // For a fixed frame `seqValue` is a frame number, wrapped to the sheet: 9 on 8 tiles shows
        // frame 1. In the other modes it is the seconds per frame.
        tile = int(seqValue) % count;
    } else {
        float interval = seqValue <= 0 ? EPSILON : seqValue;
        // At most one frame is advanced per call, and the clock restarts from now, so a long gap
        // skips no frames.
        if (Now() - startTime_ >= interval) {
            if (seqType == SeqType::TimeRandom) {
                // If the draw is exactly 1 this equals `count`, and the modulo below turns it into
                // 0.
                tile = int(world().random().Value() * float(count));
            } else {
                ++tile;
                if (tile >= count && once) {
                    bUvAnimEnd = ended = true;
                    ShowColor();
                }
            }
            // At the end of a single run this wraps `tile` to 0, but the return below comes before
            // the material is written.
            tile %= count;
            startTime_ = Now();
        }
    }
    if (ended || tileCol < 1) return;  // the last frame stays on screen
    int row = tile / tileCol;          // whole rows from the top
    // Tile width and height go last, the offset first. The vertical offset is flipped because row
    // 0 is the top one: tile 5 of 4 columns by 2 rows is column 1, row 1, giving {0.25, 0, 0.25,
    // 0.5}.
    material->vectors["_UVTile"] = {float(tile % tileCol) / float(tileCol),
                                    float(tileRow - 1 - row) / float(tileRow), 1.0f / float(tileCol),
                                    1.0f / float(tileRow)};
}

void EffectMaterialScript::FlowStep() {
    double now = Now();
    // Outside the window nothing is written, so the last offset and strength stay on the material.
    if (now < flowStartTimeAbs || now >= flowStopTimeAbs) return;
    float dt = float(world().clock().deltaTime);
    flowElapsedTime += dt;
    flowuoffset += flowuspeed * dt;
    flowvoffset += flowvspeed * dt;
    // The share of the run that has passed, which is the curve's x: 1 second into a stop time of 4
    // reads it at 0.25.
    float rate = flowStopTime != 0 ? flowElapsedTime / flowStopTime : 0;
    flowStrength = EvaluateCurve(flowStrengthCurve, rate) * flowStrengthValue;
    flowParam = {flowuoffset, flowvoffset, flowStrength, flowOffset};
    material->vectors["_FlowUVParam"] = flowParam;
}

// ---- Prepared materials ----

std::string EffectMaterialScript::PreparedMaterialKey() const {
    // The layout is the contract with prepared materials' names: moving a field or changing a
    // width changes the hash, and existing ones are no longer found. Texture blocks are left out
    // when the texture is null, which shifts all that follows.
    KeyBuffer key;
    key.Byte(0, uint8_t(blend));
    key.Byte(1, uint8_t(layer));
    key.Float(2, color.a);
    key.Float(6, color.r);
    key.Float(10, color.g);
    key.Float(14, color.b);
    key.Float(18, _brightness);
    size_t i = 22;
    if (mainTex) {
        key.Text(22, NameOf(mainTex), 256);
        const float values[] = {uoffset, voffset, uscale, vscale, uvrotate};
        for (size_t n = 0; n < 5; ++n) key.Float(278 + 4 * n, values[n]);
        // 22 + 256 bytes of name + 5 floats; without a main texture the tile fields start at 22
        // instead.
        i = 298;
    }
    key.Int(i, tileRow);
    key.Int(i + 4, tileCol);
    key.Byte(i + 8, uint8_t(seqType));
    key.Float(i + 9, seqValue);
    key.Float(i + 13, delay);
    // The tile block takes 17 bytes: two ints, one byte and two floats.
    size_t j = i + 17, k = j;
    if (maskTex) {
        key.Text(j, NameOf(maskTex), 256);
        const float values[] = {_maskuoffset, _maskvoffset, maskuscale, maskvscale, maskuvrotate};
        for (size_t n = 0; n < 5; ++n) key.Float(j + 256 + 4 * n, values[n]);
        k = j + 276;
    }
    size_t l = k;
    if (flowTex) {
        key.Text(k, NameOf(flowTex), 256);
        const float values[] = {flowuspeed, flowvspeed, flowDelayTime,    flowStopTime,
                                flowOffset, flowRotate, flowStrengthValue};
        for (size_t n = 0; n < 7; ++n) key.Float(k + 256 + 4 * n, values[n]);
        // 256 bytes of name and 7 floats. With all three textures this reaches 875, well inside
        // the buffer, whose unused zero tail is hashed too.
        l = k + 284;
    }
    key.Byte(l, forceSeparateAlpha ? 1 : 0);
    // 17 is the length of the longest pair, "MASK_OFF_FLOW_OFF".
    key.Text(l + 1, std::string(maskTex ? "MASK_ON" : "MASK_OFF") + (flowTex ? "_FLOW_ON" : "_FLOW_OFF"), 17);
    return key.Md5Hex();
}

DEFINE_COMPONENT(EffectMaterialScript);

}  // namespace effects
