// Textures for test binaries built without the drawing code: pixels held in
// memory, never uploaded. Weak, so the drawing module's own definitions win
// wherever they are linked.
#include "engine/render/texture.h"

namespace engine {

[[gnu::weak]] std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                                           std::vector<uint8_t> premultipliedRgba,
                                                           Filter filter) {
    std::shared_ptr<Texture> texture(new Texture);
    texture->width_ = width;
    texture->height_ = height;
    texture->filter_ = filter;
    texture->pixels_ = std::move(premultipliedRgba);
    return texture;
}

[[gnu::weak]] Texture::~Texture() = default;

[[gnu::weak]] unsigned Texture::DeviceHandle() {
    uploadedVersion_ = version_;
    return handle_;
}

}  // namespace engine
