/*
 * Moves field values between C++ objects and JSON, driven by a list of FieldInfo entries.
 * LoadFields looks up each key of a map, turns the owner pointer into the field's address and
 * calls that type's load operation; SaveFields goes the other way. Those operations end in the
 * FieldTraits bodies here or in the header's templates, which reach the JSON through helpers such
 * as ListLength and LoadEnumValue. A value of the wrong shape throws a DataError, which gains the
 * field's name in front as it passes out through LoadFields.
 */
#include "engine/scene/fields.h"

#include "engine/scene/object.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

std::string Describe(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

Json FieldOps::save(const void* field) const {
    Json out;
    saveInto(field, out);
    return out;
}

const FieldInfo* FindField(const FieldList& fields, std::string_view name) {
    for (auto& f : fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

void LoadFields(const FieldList& fields, void* owner, const Json& value, LoadContext& context,
                std::string_view ownerName) {
    // Null, like a key left out of the map, leaves the fields at the values they already have.
    if (value.is_null()) return;
    if (!value.is_object()) throw DataError(std::string(ownerName) + ": expected a map of fields");
    for (auto& [key, item] : value.items()) {
        if (key == "#src") continue;  // where the packer found the map
        const FieldInfo* field = FindField(fields, key);
        // A nested record is loaded with an empty owner name and gives just its key; the outer
        // call then puts its own path before that. A bad "w" inside field "size" of owner "Door"
        // reads "Door.size: w: ...".
        std::string where = ownerName.empty() ? key : std::string(ownerName) + "." + key;
        if (!field) throw DataError(where + ": no such field");
        try {
            // Fields loaded before a failing one keep their new values, as nothing is rolled back.
            field->ops->load(field->address(owner), item, context);
        } catch (const DataError& e) {
            throw DataError(where + ": " + e.what());
        }
    }
}

void SaveFields(const FieldList& fields, const void* owner, Json& out) {
    out = Json::object();
    // address takes a plain void pointer, hence the cast, but saveInto only reads through it.
    // Indexing out by a new name adds a null item for saveInto to fill.
    for (auto& f : fields) f.ops->saveInto(f.address(const_cast<void*>(owner)), out[std::string(f.name)]);
}

Json SaveFields(const FieldList& fields, const void* owner) {
    Json out;
    SaveFields(fields, owner, out);
    return out;
}

size_t ListLength(const Json& v) {
    if (!v.is_array()) throw DataError("expected a list, found " + Describe(v));
    return v.size();
}

// The index is not checked, so it must be below what ListLength returned for this list.
const Json& ListItem(const Json& list, size_t index) { return list[index]; }

void MakeList(Json& out) { out = Json::array(); }

// The reference holds until the next item is added, which may move the whole list, so the caller
// fills each item before asking for another.
Json& AddListItem(Json& list) {
    list.push_back(Json());
    return list.back();
}

namespace {

// The enumeration's values for an error message, the first few when there are many.
std::string ValuesOf(const EnumTable& names) {
    constexpr size_t kShown = 8;
    std::string text;
    for (size_t i = 0; i < names.entries().size() && i < kShown; ++i) {
        auto& [name, value] = names.entries()[i];
        text += (i ? ", " : "") + name + " = " + std::to_string(value);
    }
    // Ten entries give the first eight and then " and 2 more".
    if (names.entries().size() > kShown)
        text += " and " + std::to_string(names.entries().size() - kShown) + " more";
    return text;
}

}  // namespace

long long LoadEnumValue(const Json& v, const EnumTable& names) {
    if (v.is_number_integer()) {
        // A number above the largest long long would wrap round onto some other value.
        bool fits = !v.is_number_unsigned() || std::in_range<long long>(v.get<std::uint64_t>());
        // An empty name marks a number that is not in the table: with One = 1, Two and Three, 2
        // passes and 9 falls through to the error. A float such as 2.0 is not an integer to the
        // JSON type and is refused as well.
        if (fits && !names.NameOf(v.get<long long>()).empty()) return v.get<long long>();
    } else if (v.is_string()) {
        if (auto value = names.ValueOf(v.get<std::string>())) return *value;
    }
    throw DataError("not a value of this enumeration (" + ValuesOf(names) + "): " + Describe(v));
}

void SaveEnumValue(long long value, const EnumTable& names, Json& out) {
    auto name = names.NameOf(value);
    if (name.empty()) {
        out = value;
    } else {
        out = std::string(name);
    }
}

Object* LoadObjectPath(const Json& v, LoadContext& context, std::string& path) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) throw DataError("expected a path to an object, found " + Describe(v));
    // Set before the lookup, so that the caller has the path for its own messages; a null value
    // leaves it untouched.
    path = v.get<std::string>();
    Object* object = context.FindObject(path);
    if (!object) throw DataError("no object at '" + path + "'");
    return object;
}

void SaveObjectPath(const Object* object, Json& out) { out = object ? Json(object->Path()) : Json(); }

std::optional<std::string> LoadAssetName(const Json& v, std::string_view kind) {
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) throw DataError("expected the name of a " + std::string(kind));
    return v.get<std::string>();
}

void SaveAssetName(const Asset* asset, Json& out) { out = asset ? Json(asset->name) : Json(); }

namespace {

// std::in_range takes no plain char, so a char field is checked as the char type of its sign.
template <class T>
using RangeType =
    std::conditional_t<std::is_same_v<T, char>,
                       std::conditional_t<std::is_signed_v<char>, signed char, unsigned char>, T>;

template <class T>
DataError OutOfRange(const Json& v) {
    // Promoted, so that a char field's bounds print as numbers.
    return DataError("expected a whole number from " + std::to_string(+std::numeric_limits<T>::min()) +
                     " to " + std::to_string(+std::numeric_limits<T>::max()) + ", found " + Describe(v));
}

}  // namespace

template <class T>
void FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>>::Load(T& out, const Json& v, LoadContext&) {
    // bool counts as integral, so it is tested first; 0 and 1 are not accepted for it.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) throw DataError("expected true or false, found " + Describe(v));
        out = v.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (v.is_number_float()) {
            // A whole number written as a float counts; one that T cannot hold is refused, as
            // converting it would be undefined. Both bounds are powers of two, exact in a double:
            // the end is one past the largest, 2 to the power of T's value bits.
            double number = v.get<double>();
            if (number != std::trunc(number))
                throw DataError("expected a whole number, found " + Describe(v));
            double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
            // For an int, digits is 31 and end is 2147483648: 2147483647.0 passes and 2147483648.0
            // is refused. Infinity equals its own trunc and so gets past the check above, to be
            // stopped here.
            if (!(number >= double(std::numeric_limits<T>::min()) && number < end)) throw OutOfRange<T>(v);
            out = static_cast<T>(number);
        } else if (!v.is_number_integer()) {
            throw DataError("expected a whole number, found " + Describe(v));
        } else {
            // Converting would wrap a number T cannot hold round (-1 into an unsigned field
            // becoming its largest value), so it is refused instead.
            bool fits = v.is_number_unsigned() ? std::in_range<RangeType<T>>(v.get<std::uint64_t>())
                                               : std::in_range<RangeType<T>>(v.get<std::int64_t>());
            // The number was compared in the signedness it is stored with, so 18446744073709551615
            // is not mistaken for -1. Loading 300 into an unsigned char field gives "expected a
            // whole number from 0 to 255, found 300".
            if (!fits) throw OutOfRange<T>(v);
            out = v.get<T>();
        }
    } else {
        if (!v.is_number()) throw DataError("expected a number, found " + Describe(v));
        out = v.get<T>();
    }
}

template <class T>
void FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>>::Save(const T& value, Json& out) {
    out = value;
}

// The header declares these instantiations extern, so other files link to the ones made here; the
// two lists must name the same types.
template struct FieldTraits<bool>;
template struct FieldTraits<char>;
template struct FieldTraits<signed char>;
template struct FieldTraits<unsigned char>;
template struct FieldTraits<short>;
template struct FieldTraits<unsigned short>;
template struct FieldTraits<int>;
template struct FieldTraits<unsigned>;
template struct FieldTraits<long>;
template struct FieldTraits<unsigned long>;
template struct FieldTraits<long long>;
template struct FieldTraits<unsigned long long>;
template struct FieldTraits<float>;
template struct FieldTraits<double>;

void FieldTraits<std::string>::Load(std::string& out, const Json& v, LoadContext&) {
    if (v.is_string()) {
        out = v.get<std::string>();
    } else if (v.is_number()) {
        // The text comes from the parsed number, not from its spelling in the source: 1.50 becomes
        // "1.5".
        out = v.dump();  // a level table's "11*100" may be written without quotes as 13
    } else {
        throw DataError("expected a text, found " + Describe(v));
    }
}

void FieldTraits<std::string>::Save(const std::string& value, Json& out) { out = value; }

template <int N>
void FieldTraits<glm::vec<N, float, glm::defaultp>>::Load(V& out, const Json& v, LoadContext&) {
    if (v.is_number() && N == 2) {  // "scale: 2" means the same on both axes
        out = V(v.get<float>());
        return;
    }
    if (!v.is_array() || v.size() != size_t(N)) {
        throw DataError("expected a list of " + std::to_string(N) + " numbers, found " + Describe(v));
    }
    for (int i = 0; i < N; ++i) {
        // Items are stored one by one, so a bad second item leaves the first already replaced.
        if (!v[i].is_number()) throw DataError("expected a number, found " + Describe(v[i]));
        out[i] = v[i].get<float>();
    }
}

template <int N>
void FieldTraits<glm::vec<N, float, glm::defaultp>>::Save(const V& value, Json& out) {
    out = Json::array();
    for (int i = 0; i < N; ++i) out.push_back(value[i]);
}

template struct FieldTraits<glm::vec2>;
template struct FieldTraits<glm::vec3>;
template struct FieldTraits<glm::vec4>;

void FieldTraits<Color>::Load(Color& out, const Json& v, LoadContext&) {
    if (v.is_string()) {
        if (!Color::FromHex(v.get<std::string>(), out)) throw DataError("not a colour: " + Describe(v));
        return;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // The fourth value starts at 1, so [1, 0.5, 0] gives 1, 0.5, 0, 1. out is set only after
        // every item has been checked.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) throw DataError("not a colour: " + Describe(v));
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return;
    }
    throw DataError("expected a colour like \"#ffa53d\", found " + Describe(v));
}

void FieldTraits<Color>::Save(const Color& c, Json& out) { out = Json::array({c.r, c.g, c.b, c.a}); }

void FieldTraits<Ref<Object>>::Load(Ref<Object>& out, const Json& v, LoadContext& context) {
    std::string path;
    // The path is resolved before Reset runs, so a failed lookup leaves the old handle in place.
    out.Reset(LoadObjectPath(v, context, path));
}

void FieldTraits<Ref<Object>>::Save(const Ref<Object>& value, Json& out) { SaveObjectPath(value.get(), out); }

void FieldTraits<Ref<Object>>::Remap(Ref<Object>& value, const RemapContext& context) {
    // After a copy the handle still refers to the original tree; Map gives the counterpart in the
    // clone, or the same object when it lies outside. An empty handle is skipped, so Map gets no
    // null from here.
    if (value) value.Reset(context.Map(value.get()));
}

template const FieldOps& OpsFor<bool>();
template const FieldOps& OpsFor<int>();
template const FieldOps& OpsFor<float>();
template const FieldOps& OpsFor<std::string>();
template const FieldOps& OpsFor<Color>();
template const FieldOps& OpsFor<glm::vec2>();
template const FieldOps& OpsFor<glm::vec3>();
template const FieldOps& OpsFor<glm::vec4>();
template const FieldOps& OpsFor<Ref<Object>>();

}  // namespace engine
