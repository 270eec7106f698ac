/*
 * Wraps a JSON value so that a table can be read with checks on its shape, type and range. Key,
 * At, Child and Items step down to nodes that extend the path and inherit the source note, and the
 * typed readers turn a node into a plain value. A value that fails a reader's check ends in Fail,
 * which throws a DataError with the place and path.
 */
#pragma once
// Reading a level table: a value with the key path that leads to it and the
// source line of the nearest map, so that every complaint says where it is.

#include "engine/scene/fields.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace gamecore::table {

using engine::DataError;
using engine::Json;

// A node keeps only a reference to its value, so the JSON document must outlive every node made
// from it.
class Node {
public:
    Node(const Json& value, std::string path, std::string where)
        : value_(value), path_(std::move(path)), where_(std::move(where)) {
        // A map with its own "#src" replaces the inherited note, and the nodes below it then carry
        // the new one.
        if (value_.is_object()) {
            if (auto src = value_.find("#src"); src != value_.end() && src->is_string())
                where_ = src->get<std::string>();
        }
    }

    // Must never return: Enum ends in this call and has no value to give after it.
    [[noreturn]] void Fail(std::string_view what) const {
        throw DataError(fmt::format("{}: {}: {}", where_, path_.empty() ? "(top)" : path_, what));
    }

    const Json& json() const { return value_; }
    const std::string& path() const { return path_; }

    // Gives false for a value that is not a map, and true for a key whose value is null.
    bool Has(std::string_view key) const { return value_.is_object() && value_.contains(key); }
    Node Key(std::string_view key) const {
        if (!value_.is_object()) Fail("expected a map");
        auto found = value_.find(key);
        // Thrown here and not through Fail, so that the path names the missing key and not the map
        // around it.
        if (found == value_.end()) throw DataError(fmt::format("{}: {}: missing", where_, Join(key)));
        return Node(*found, Join(key), where_);
    }
    size_t Size() const { return value_.is_array() ? value_.size() : 0; }
    // The index is checked by the JSON library, which raises its own exception and not a
    // DataError. Size gives 0 for anything but a list, so a loop bounded by it never gets that
    // far.
    Node At(size_t i) const { return Node(value_.at(i), fmt::format("{}[{}]", path_, i), where_); }
    std::vector<Node> Items() const {
        if (!value_.is_array()) Fail("expected a list");
        std::vector<Node> out;
        out.reserve(value_.size());
        for (size_t i = 0; i < value_.size(); ++i) out.push_back(At(i));
        return out;
    }
    // The keys of a map, less the source note; a key outside `allowed` is a fault.
    std::vector<std::string> Keys(std::initializer_list<std::string_view> allowed = {}) const {
        if (!value_.is_object()) Fail("expected a map");
        std::vector<std::string> keys;
        for (auto& [key, v] : value_.items()) {
            if (key == "#src") continue;
            // With an empty `allowed` list every key is accepted.
            if (allowed.size() && std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                Node(v, Join(key), where_).Fail("no such key");
            keys.push_back(key);
        }
        return keys;
    }
    // For a key known to be there, such as one from Keys; Key is the one that reports a missing
    // key as a DataError.
    Node Child(const std::string& key) const { return Node(value_.at(key), Join(key), where_); }

    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const {
        // 3.0 passes as 3 and 3.5 does not. NaN fails here, since it never equals itself, while an
        // infinity passes and is stopped by the range check.
        bool whole = value_.is_number_integer() ||
                     (value_.is_number_float() && std::floor(value_.get<double>()) == value_.get<double>());
        if (!whole) Fail("expected a whole number, found " + engine::Describe(value_));
        // Held to the range as a double, which holds every int exactly: a number beyond 64 bits
        // has no integer to be cast to, and a count beyond 63 would wrap to a negative one.
        double v = value_.get<double>();
        if (v < min || v > max)
            Fail(fmt::format("{} is out of range {} to {}", engine::Describe(value_), min, max));
        return static_cast<int>(v);
    }
    float Seconds() const {
        if (!value_.is_number()) Fail("expected a number, found " + engine::Describe(value_));
        double v = value_.get<double>();
        // Zero is a valid time.
        if (!std::isfinite(v) || v < 0) Fail(fmt::format("{} is not a time", v));
        return static_cast<float>(v);
    }
    bool Bool() const {
        if (!value_.is_boolean()) Fail("expected true or false, found " + engine::Describe(value_));
        return value_.get<bool>();
    }
    std::string Text() const {
        // An empty string is refused just like a value of another type.
        if (!value_.is_string() || value_.get<std::string>().empty())
            Fail("expected a text, found " + engine::Describe(value_));
        return value_.get<std::string>();
    }
    template <engine::NamedEnum E>
    E Enum() const {
        if (value_.is_string()) {
            if (auto parsed = engine::ParseEnum<E>(value_.get<std::string>())) return *parsed;
        }
        Fail("not a known name: " + engine::Describe(value_));
    }
    // Each item is read through its own node, so a bad third entry is reported with "[2]" at the
    // end of its path. An empty list gives an empty vector.
    std::vector<int> Ints(int min, int max) const {
        std::vector<int> out;
        for (auto& item : Items()) out.push_back(item.Int(min, max));
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& item : Items()) out.push_back(item.Text());
        return out;
    }

private:
    // At the top the path is empty and the key stands alone, without a leading dot.
    std::string Join(std::string_view key) const {
        return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
    }

    const Json& value_;
    std::string path_;
    std::string where_;
};

}  // namespace gamecore::table
