#include "actions/effects/frame_anims.h"

#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace effects {

// ---- SequenceFrameAnimUI ----

void SequenceFrameAnimUI::OnCreate() {
    if (spritesList.empty())
        engine::log::Error("{}: no frames added to the frame animation", object().Path());
}

void SequenceFrameAnimUI::OnEnable() {
    if (!target) target = object().Get<engine::Image>();
    Reset();
}

void SequenceFrameAnimUI::Reset() {
    int count = int(spritesList.size());
    curFrame = isRandomStartFrame && count > 0 ? world().random().Range(0, count) : 0;
    fDelta = 0;
    curRepeatCount = 0;
}

void SequenceFrameAnimUI::Update() {
    if (spritesList.empty()) return;  // reported when created; stays idle
    // A list that repeats for ever (the lesson's pointing hand) only livens the screen up: it
    // steps on ambient frames alone, by the time since the last one, as endless tweens do.
    const engine::Clock& clock = world().clock();
    bool ambient = repeatCount == -1;
    if (ambient && !clock.ambientFrame) return;
    fDelta += float(ambient ? clock.ambientDeltaTime : clock.deltaTime);
    if (fDelta > stepInterval) {
        fDelta = 0;
        Play(curFrame + 1);
    }
}

void SequenceFrameAnimUI::Play(int index) {
    if (spritesList.empty() || index < 0) return;
    if (size_t(index) >= spritesList.size()) {
        ++curRepeatCount;
        if (repeatCount != -1 && curRepeatCount >= repeatCount) {
            if (autoDestory) world().Destroy(object());
            return;
        }
        index = 0;
    }
    if (target) target->SetSprite(spritesList[size_t(index)]);
    curFrame = index;
}

// ---- UVanim ----

namespace {

// Frame sets by look, alive while some object uses them.
std::map<std::string, std::weak_ptr<UvFrames>>& SharedFrames() {
    static std::map<std::string, std::weak_ptr<UvFrames>> table;
    return table;
}

// What makes two quads share frames: their shape, texture coordinates, material and sheet.
std::string LookKey(const engine::MeshRenderer& renderer, int tilesX, int tilesY) {
    std::string key = renderer.material ? renderer.material->name + "/" + renderer.material->shader : "-";
    key += fmt::format("|{}x{}", tilesX, tilesY);
    for (auto& v : renderer.mesh.vertices)
        key += fmt::format("|{},{},{},{}", v.position.x, v.position.y, v.uv.x, v.uv.y);
    return key;
}

// The quad's corners in picture terms (v up): lower left, upper right, lower right, upper left.
std::array<int, 4> Corners(const std::vector<engine::Mesh::Vertex>& vertices) {
    std::array<int, 4> order{0, 1, 2, 3};
    // Texture rows run from the top, so the picture's v is 1 - v.
    auto rank = [&](int i) { return 2 * vertices[size_t(i)].uv.x + (1 - vertices[size_t(i)].uv.y); };
    // On equal ranks the earlier vertex comes first.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::pair(rank(a), a) < std::pair(rank(b), b); });
    return {order[0], order[3], order[2], order[1]};
}

}  // namespace

float UVanim::TimeLen() const {
    if (realTime > 0) return realTime;
    return delayTime + float(uvAnimationTileX * uvAnimationTileY + 1) / framesPerSecond;
}

void UVanim::OnEnable() {
    isPlay = true;
    startTime = world().clock().time + delayTime;
}

void UVanim::OnStart() {
    renderer_ = object().Get<engine::MeshRenderer>();
    if (!renderer_ || !Prepare()) return;
    renderer_->mesh = frames_->meshes[0];
}

bool UVanim::Prepare() {
    auto& source = renderer_->mesh;
    size_t count = source.vertices.size();
    if (count != 4 && count != 8) {
        engine::log::Error("{}: a texture animation needs a quad mesh, this one has {} vertices",
                           object().Path(), count);
        return false;
    }
    if (uvAnimationTileX < 1 || uvAnimationTileY < 1) {
        engine::log::Error("{}: a sprite sheet needs at least one column and one row", object().Path());
        return false;
    }
    meshType = LookKey(*renderer_, uvAnimationTileX, uvAnimationTileY);
    auto& table = SharedFrames();
    if (auto shared = table[meshType].lock()) {
        frames_ = shared;
        return true;
    }
    frames_ = std::make_shared<UvFrames>();
    table[meshType] = frames_;
    auto corners = Corners(source.vertices);
    glm::vec2 size(1.0f / float(uvAnimationTileX), 1.0f / float(uvAnimationTileY));
    int frameCount = uvAnimationTileX * uvAnimationTileY;
    for (int k = 0; k < frameCount; ++k) {
        int column = k % uvAnimationTileX, row = k / uvAnimationTileX;
        float x = size.x * float(column), y = 1 - size.y - size.y * float(row);  // picture terms, v up
        std::array<glm::vec2, 4> uv{glm::vec2(x, y), glm::vec2(x + size.x, y + size.y),
                                    glm::vec2(x + size.x, y), glm::vec2(x, y + size.y)};
        engine::Mesh mesh = source;
        for (size_t set = 0; set < count; set += 4) {
            for (int c = 0; c < 4; ++c)
                mesh.vertices[set + size_t(corners[size_t(c)])].uv = {uv[size_t(c)].x, 1 - uv[size_t(c)].y};
        }
        frames_->meshes.push_back(std::move(mesh));
    }
    // The end shows nothing: the quad without its triangles.
    engine::Mesh end = source;
    end.indices.clear();
    frames_->meshes.push_back(std::move(end));
    return true;
}

void UVanim::Update() {
    if (!renderer_ || !frames_) return;
    double now = world().clock().time;
    if (now < startTime) return;
    auto frame = static_cast<long long>(std::nearbyint((now - startTime) * framesPerSecond));
    long long frameCount = static_cast<long long>(uvAnimationTileX) * uvAnimationTileY;
    if (!isPlay || frameCount <= 0) return;
    long long shown = frame % frameCount;
    if (!loop && shown == frameCount - 1) {
        renderer_->mesh = frames_->meshes.back();
        isPlay = false;
        return;
    }
    renderer_->mesh = frames_->meshes[size_t(shown)];
}

void UVanim::OnDestroy() {
    frames_.reset();
    auto& table = SharedFrames();
    if (auto it = table.find(meshType); it != table.end() && it->second.expired()) table.erase(it);
}

DEFINE_COMPONENT(SequenceFrameAnimUI);
DEFINE_COMPONENT(UVanim);

}  // namespace effects
