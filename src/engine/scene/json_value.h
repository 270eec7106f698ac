#pragma once
// The engine's JSON type, named without its definition. Most headers only pass
// values by reference; a class that keeps a value holds it in a JsonBox, and a
// file that looks inside values includes <nlohmann/json.hpp> itself. That keeps
// the library's large header out of the files that never read a value.

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace engine {

using Json = nlohmann::json;

// One JSON value with the value semantics of a Json member: it starts null,
// copies deeply and moves cheaply. Reads pass it where a `const Json&` is
// wanted; `*box` and `box->` reach the value itself.
class JsonBox {
public:
    JsonBox() noexcept;
    JsonBox(Json value);  // NOLINT: stands in for a plain Json member
    JsonBox(const JsonBox& other);
    JsonBox(JsonBox&& other) noexcept;
    JsonBox& operator=(const JsonBox& other);
    JsonBox& operator=(JsonBox&& other) noexcept;
    JsonBox& operator=(Json value);
    ~JsonBox();

    const Json& get() const;
    Json& get();
    operator const Json&() const { return get(); }
    operator Json&() { return get(); }
    const Json& operator*() const { return get(); }
    Json& operator*() { return get(); }
    const Json* operator->() const { return &get(); }
    Json* operator->() { return &get(); }

private:
    std::unique_ptr<Json> value_;  // null until written, and after a move: reads as a null value
};

}  // namespace engine
