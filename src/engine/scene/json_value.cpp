/*
 * Keeps one JSON value on the heap, created on the first write; the members that copy or free it
 * need the complete JSON type found here.
 */
#include "engine/scene/json_value.h"

#include <nlohmann/json.hpp>

namespace engine {

JsonBox::JsonBox() noexcept = default;
JsonBox::JsonBox(Json value) : value_(std::make_unique<Json>(std::move(value))) {}
JsonBox::JsonBox(const JsonBox& other)
    : value_(other.value_ ? std::make_unique<Json>(*other.value_) : nullptr) {}
JsonBox::JsonBox(JsonBox&& other) noexcept = default;
JsonBox::~JsonBox() = default;

JsonBox& JsonBox::operator=(const JsonBox& other) {
    // An empty source reads as null, so this box then stores a null value.
    if (this != &other) get() = other.get();
    return *this;
}

JsonBox& JsonBox::operator=(JsonBox&& other) noexcept = default;

JsonBox& JsonBox::operator=(Json value) {
    get() = std::move(value);
    return *this;
}

const Json& JsonBox::get() const {
    // Shared by the empty boxes, so reading one allocates nothing.
    static const Json null;
    return value_ ? *value_ : null;
}

Json& JsonBox::get() {
    if (!value_) value_ = std::make_unique<Json>();
    return *value_;
}

}  // namespace engine
