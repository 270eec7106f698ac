#pragma once
// The one field list of the engine. A component or data record names its
// fields once, beside their declarations:
//
//   float speed = 1;
//   Ref<Object> target;
//   FIELDS(speed, target)
//
// Loading from templates, cloning, binding and the inspector all read that
// list. A field's type says how its value is read from and written to data
// (FieldTraits below); types of other modules add their own specialisations.
//
// Nearly every file of the game sees this header, so the traits' bodies that
// look inside a value live in fields.cpp (see json_value.h).

#include "engine/scene/color.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/for_each.h"
#include "engine/scene/json_value.h"
#include "engine/scene/ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <any>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class Component;

// A fault in data (a template, a level table, a save). The loader that catches
// it adds the file and key before reporting it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every loadable asset (picture, template, clip, sound...) derives from Asset
// and names its kind in a static kKind.
class Asset {
public:
    virtual ~Asset() = default;
    std::string name;
};

// What reading a value may need: objects of the tree being built, found by a
// path relative to the node being read, and assets by kind and name.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    virtual Object* FindObject(std::string_view path) = 0;
    virtual std::shared_ptr<const Asset> FindAsset(std::string_view kind, std::string_view name) = 0;
};

// For values that name no objects or assets (settings, fields set from code):
// every lookup finds nothing.
class NoReferences final : public LoadContext {
public:
    Object* FindObject(std::string_view) override { return nullptr; }
    std::shared_ptr<const Asset> FindAsset(std::string_view, std::string_view) override { return nullptr; }
};

// Maps what a cloned subtree referred to onto the clone: an object or
// component inside the original gives its copy, anything else itself.
class RemapContext {
public:
    virtual ~RemapContext() = default;
    virtual Object* Map(Object* original) const = 0;
    virtual Component* Map(Component* original) const = 0;
};

template <class T, class = void>
struct FieldTraits;  // Load(T&, const Json&, LoadContext&), Save(const T&, Json& out); Remap optional

// What a field holds, for code that reads and writes fields by name as typed
// values. A named enumeration also gives its names and how to make a value.
struct ValueType {
    const std::type_info& info;
    const EnumTable* names = nullptr;
    std::any (*fromNumber)(long long) = nullptr;
};

template <class T>
const ValueType& ValueTypeOf() {
    if constexpr (NamedEnum<T>) {
        static const ValueType type{typeid(T), &TableOf<T>(),
                                    [](long long v) -> std::any { return static_cast<T>(v); }};
        return type;
    } else {
        static const ValueType type{typeid(T)};
        return type;
    }
}

// The type-erased operations of one field type. `get` copies the value out;
// `set` takes a value of exactly the field's type and throws std::bad_any_cast
// for any other.
struct FieldOps {
    void (*load)(void* field, const Json& value, LoadContext& context);
    void (*saveInto)(const void* field, Json& out);
    void (*copy)(void* field, const void* source);
    void (*remap)(void* field, const RemapContext& context);
    const ValueType& (*type)();
    std::any (*get)(const void* field);
    void (*set)(void* field, const std::any& value);

    Json save(const void* field) const;  // saveInto a fresh value
};

template <class T>
concept Remappable =
    requires(T& value, const RemapContext& context) { FieldTraits<T>::Remap(value, context); };

template <class T>
const FieldOps& OpsFor() {
    static const FieldOps ops{
        [](void* f, const Json& v, LoadContext& c) { FieldTraits<T>::Load(*static_cast<T*>(f), v, c); },
        [](const void* f, Json& out) { FieldTraits<T>::Save(*static_cast<const T*>(f), out); },
        [](void* f, const void* s) { *static_cast<T*>(f) = *static_cast<const T*>(s); },
        [](void* f, const RemapContext& c) {
            if constexpr (Remappable<T>) FieldTraits<T>::Remap(*static_cast<T*>(f), c);
        },
        &ValueTypeOf<T>,
        [](const void* f) -> std::any { return *static_cast<const T*>(f); },
        [](void* f, const std::any& v) { *static_cast<T*>(f) = std::any_cast<const T&>(v); },
    };
    return ops;
}

// One named field: where it lives inside its owner and how to handle it.
struct FieldInfo {
    std::string_view name;
    const FieldOps* ops;
    void* (*address)(void* owner);  // owner points at the declaring class
};
using FieldList = std::vector<FieldInfo>;

template <class M>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

template <auto Member>
FieldInfo MakeField(std::string_view name) {
    using P = MemberPointer<decltype(Member)>;
    return {name, &OpsFor<typename P::Type>(),
            [](void* owner) -> void* { return &(static_cast<typename P::Class*>(owner)->*Member); }};
}

// Reads every key of `value` into the listed fields of `owner`; a key that is
// not a field is an error that names it.
void LoadFields(const FieldList& fields, void* owner, const Json& value, LoadContext& context,
                std::string_view ownerName);
Json SaveFields(const FieldList& fields, const void* owner);
void SaveFields(const FieldList& fields, const void* owner, Json& out);
const FieldInfo* FindField(const FieldList& fields, std::string_view name);

// The value's text for messages: short, on one line.
std::string Describe(const Json& value);

template <class T>
concept HasFields = requires {
    { T::DeclaredFields() } -> std::same_as<const FieldList&>;
};

// ---- Field types of the engine ----
// Each reads and writes values through the helpers below, which are defined
// where the JSON type is complete.

// A list's length; throws a DataError for any other value.
size_t ListLength(const Json& v);
const Json& ListItem(const Json& list, size_t index);
// Makes `out` an empty list, and adds a null item to it for the caller to fill.
void MakeList(Json& out);
Json& AddListItem(Json& list);

// A named enumeration's value from its name or its number; a number that names
// no value is refused, since the code that reads the field handles none.
long long LoadEnumValue(const Json& v, const EnumTable& names);
// The value's name, or its number when it has none.
void SaveEnumValue(long long value, const EnumTable& names, Json& out);

// The object that a path names, or null for a null value; `path` receives the
// path for messages. Throws a DataError for anything else that finds no object.
Object* LoadObjectPath(const Json& v, LoadContext& context, std::string& path);
// The object's path, or null when there is none.
void SaveObjectPath(const Object* object, Json& out);

// An asset's name, or nothing for a null value; throws a DataError for any other.
std::optional<std::string> LoadAssetName(const Json& v, std::string_view kind);
// The asset's name, or null when there is none.
void SaveAssetName(const Asset* asset, Json& out);

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T>>> {
    static void Load(T& out, const Json& v, LoadContext&);
    static void Save(const T& value, Json& out);
};
// The number types that fields.cpp instantiates; a field of any other fails to link.
extern template struct FieldTraits<bool>;
extern template struct FieldTraits<char>;
extern template struct FieldTraits<signed char>;
extern template struct FieldTraits<unsigned char>;
extern template struct FieldTraits<short>;
extern template struct FieldTraits<unsigned short>;
extern template struct FieldTraits<int>;
extern template struct FieldTraits<unsigned>;
extern template struct FieldTraits<long>;
extern template struct FieldTraits<unsigned long>;
extern template struct FieldTraits<long long>;
extern template struct FieldTraits<unsigned long long>;
extern template struct FieldTraits<float>;
extern template struct FieldTraits<double>;

template <>
struct FieldTraits<std::string> {
    static void Load(std::string& out, const Json& v, LoadContext&);
    static void Save(const std::string& value, Json& out);
};

template <NamedEnum E>
struct FieldTraits<E> {
    static void Load(E& out, const Json& v, LoadContext&) {
        out = static_cast<E>(LoadEnumValue(v, TableOf<E>()));
    }
    static void Save(const E& value, Json& out) {
        SaveEnumValue(static_cast<long long>(value), TableOf<E>(), out);
    }
};

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Load(V& out, const Json& v, LoadContext&);
    static void Save(const V& value, Json& out);
};
extern template struct FieldTraits<glm::vec2>;
extern template struct FieldTraits<glm::vec3>;
extern template struct FieldTraits<glm::vec4>;

template <>
struct FieldTraits<Color> {
    static void Load(Color& out, const Json& v, LoadContext&);
    static void Save(const Color& value, Json& out);
};

template <>
struct FieldTraits<Ref<Object>> {
    static void Load(Ref<Object>& out, const Json& v, LoadContext& context);
    static void Save(const Ref<Object>& value, Json& out);
    static void Remap(Ref<Object>& value, const RemapContext& context);
};

// A handle to a component (or interface) on the object that the path names.
template <class T>
    requires std::is_class_v<T> && (!std::is_same_v<T, Object>)
struct FieldTraits<Ref<T>> {
    static void Load(Ref<T>& out, const Json& v, LoadContext& context);
    static void Save(const Ref<T>& value, Json& out);
    static void Remap(Ref<T>& value, const RemapContext& context);
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Load(std::vector<T>& out, const Json& v, LoadContext& context) {
        size_t length = ListLength(v);
        out.clear();
        out.resize(length);
        for (size_t i = 0; i < length; ++i) {
            try {
                FieldTraits<T>::Load(out[i], ListItem(v, i), context);
            } catch (const DataError& e) {
                throw DataError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static void Save(const std::vector<T>& value, Json& out) {
        MakeList(out);
        for (auto& item : value) FieldTraits<T>::Save(item, AddListItem(out));
    }
    static void Remap(std::vector<T>& value, const RemapContext& context) {
        if constexpr (Remappable<T>) {
            for (auto& item : value) FieldTraits<T>::Remap(item, context);
        }
    }
};

// An asset, shared with whoever else uses it, found by its name.
template <class T>
    requires std::is_base_of_v<Asset, T>
struct FieldTraits<std::shared_ptr<const T>> {
    static void Load(std::shared_ptr<const T>& out, const Json& v, LoadContext& context) {
        auto name = LoadAssetName(v, T::kKind);
        if (!name) {
            out.reset();
            return;
        }
        out = std::dynamic_pointer_cast<const T>(context.FindAsset(T::kKind, *name));
        if (!out) throw DataError(std::string("no ") + T::kKind.data() + " named '" + *name + "'");
    }
    static void Save(const std::shared_ptr<const T>& value, Json& out) { SaveAssetName(value.get(), out); }
};

// A record with fields of its own (STRUCT_FIELDS), read from a map.
template <HasFields T>
    requires(!std::is_base_of_v<Tracked, T>)
struct FieldTraits<T> {
    static void Load(T& out, const Json& v, LoadContext& context) {
        LoadFields(T::DeclaredFields(), &out, v, context, "");
    }
    static void Save(const T& value, Json& out) { SaveFields(T::DeclaredFields(), &value, out); }
    static void Remap(T& value, const RemapContext& context) {
        for (auto& field : T::DeclaredFields()) field.ops->remap(field.address(&value), context);
    }
};

// The operations of the commonest field types are compiled once, in
// fields.cpp, rather than in every file that sees a component holding one.
extern template const FieldOps& OpsFor<bool>();
extern template const FieldOps& OpsFor<int>();
extern template const FieldOps& OpsFor<float>();
extern template const FieldOps& OpsFor<std::string>();
extern template const FieldOps& OpsFor<Color>();
extern template const FieldOps& OpsFor<glm::vec2>();
extern template const FieldOps& OpsFor<glm::vec3>();
extern template const FieldOps& OpsFor<glm::vec4>();
extern template const FieldOps& OpsFor<Ref<Object>>();

}  // namespace engine

#define ENGINE_FIELD_ENTRY(field) ::engine::MakeField<&Self::field>(#field),

// Declares the fields of a component, inside a class that uses COMPONENT.
#define FIELDS(...)                                                                              \
public:                                                                                          \
    static const ::engine::FieldList& DeclaredFields() {                                         \
        static const ::engine::FieldList list{ENGINE_FOR_EACH(ENGINE_FIELD_ENTRY, __VA_ARGS__)}; \
        return list;                                                                             \
    }

// Declares the fields of a plain data record.
#define STRUCT_FIELDS(Class, ...) \
    using Self = Class;           \
    FIELDS(__VA_ARGS__)
