#include "engine/scene/fields.h"

#include "engine/scene/object.h"

namespace engine {

std::string Describe(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

const FieldInfo* FindField(const FieldList& fields, std::string_view name) {
    for (auto& f : fields) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

void LoadFields(const FieldList& fields, void* owner, const Json& value, LoadContext& context,
                std::string_view ownerName) {
    if (value.is_null()) return;
    if (!value.is_object()) throw DataError(std::string(ownerName) + ": expected a map of fields");
    for (auto& [key, item] : value.items()) {
        if (key == "#src") continue;  // where the packer found the map
        const FieldInfo* field = FindField(fields, key);
        std::string where = ownerName.empty() ? key : std::string(ownerName) + "." + key;
        if (!field) throw DataError(where + ": no such field");
        try {
            field->ops->load(field->address(owner), item, context);
        } catch (const DataError& e) {
            throw DataError(where + ": " + e.what());
        }
    }
}

Json SaveFields(const FieldList& fields, const void* owner) {
    Json out = Json::object();
    for (auto& f : fields) out[std::string(f.name)] = f.ops->save(f.address(const_cast<void*>(owner)));
    return out;
}

void FieldTraits<Color>::Load(Color& out, const Json& v, LoadContext&) {
    if (v.is_string()) {
        if (!Color::FromHex(v.get<std::string>(), out)) throw DataError("not a colour: " + Describe(v));
        return;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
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

Json FieldTraits<Color>::Save(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }

void FieldTraits<Ref<Object>>::Load(Ref<Object>& out, const Json& v, LoadContext& context) {
    if (v.is_null()) {
        out.Reset();
        return;
    }
    if (!v.is_string()) throw DataError("expected a path to an object, found " + Describe(v));
    auto path = v.get<std::string>();
    Object* object = context.FindObject(path);
    if (!object) throw DataError("no object at '" + path + "'");
    out.Reset(object);
}

Json FieldTraits<Ref<Object>>::Save(const Ref<Object>& value) { return value ? Json(value->Path()) : Json(); }

void FieldTraits<Ref<Object>>::Remap(Ref<Object>& value, const RemapContext& context) {
    if (value) value.Reset(context.Map(value.get()));
}

}  // namespace engine
