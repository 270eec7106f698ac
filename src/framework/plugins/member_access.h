#pragma once
// Reading, writing and calling members by name, the per-class member lists
// they use, and marks.

#include "framework/plugins/reflection.h"

#include <optional>

namespace framework::plugins {

// The public members of one class, its own before its bases', and among them
// the command methods. Made on first request and kept for the process.
class ReflectionCache {
public:
    static const ReflectionCache& Get(const ClassInfo& type);
    template <class T>
    static const ReflectionCache& Get() {
        return Get(T::StaticReflection());
    }

    const ClassInfo& Type;
    std::vector<const MemberInfo*> Members;
    std::vector<const MemberInfo*> CmdMembers;

    // The first member of that exact name, or none.
    const MemberInfo* GetMember(std::string_view name) const;

    explicit ReflectionCache(const ClassInfo& type);
};

namespace ReflectionExt {

template <class M>
const M* GetAttribute(const MarkList& marks) {
    for (auto& mark : marks) {
        if (auto* m = dynamic_cast<const M*>(mark.get())) return m;
    }
    return nullptr;
}

// A class's marks and those of its bases.
template <class M>
const M* GetAttribute(const ClassInfo& cls) {
    for (const ClassInfo* c = &cls; c; c = c->base) {
        if (auto* m = GetAttribute<M>(c->marks)) return m;
    }
    return nullptr;
}
// A member's marks and those of the members it overrides (same name and kind in a base).
template <class M>
const M* GetAttribute(const MemberInfo& member) {
    if (auto* m = GetAttribute<M>(member.marks)) return m;
    for (const ClassInfo* c = member.owner ? member.owner->base : nullptr; c; c = c->base) {
        for (auto& own : c->ownMembers) {
            if (own.name != member.name || own.kind != member.kind) continue;
            if (auto* m = GetAttribute<M>(own.marks)) return m;
        }
    }
    return nullptr;
}
template <class M, class Described>
bool HasAttribute(const Described& described) {
    return GetAttribute<M>(described) != nullptr;
}
// The mark on the member of that name in the object's own class.
template <class M>
const M* GetAttribute(const engine::Tracked& object, std::string_view memberName);

const std::vector<const MemberInfo*>& GetRuntimeMembers(const ClassInfo& type);
const MemberInfo* GetRuntimeMember(const ClassInfo& type, std::string_view name);

const engine::ValueType* GetMemberType(const MemberInfo& member);
const engine::ValueType* GetParamaterType(const MemberInfo* member);

Value GetMemberValue(const MemberInfo& member, engine::Tracked& instance);
Value GetMemberValue(engine::Tracked& instance, std::string_view memberName);
template <class T>
std::optional<T> GetMemberValue(const MemberInfo& member, engine::Tracked& instance) {
    Value v = GetMemberValue(member, instance);
    if (!v.has_value()) return std::nullopt;
    if (auto* t = std::any_cast<T>(&v)) return *t;
    throw MemberError(member.name + " does not hold a value of the asked type");
}
void SetMemberValue(const MemberInfo& member, engine::Tracked& instance, const Value& value);

// Runs the method of that name, without arguments, on every component of the
// object that has one; the others are passed over.
void CallOnComponents(engine::Object& object, std::string_view methodName);

bool IsEnum(const ClassInfo& type);
bool IsAssignable(const ClassInfo& type, const engine::Tracked* value);

}  // namespace ReflectionExt

template <class M>
const M* ReflectionExt::GetAttribute(const engine::Tracked& object, std::string_view memberName) {
    const ClassInfo* cls = ClassOf(object);
    if (!cls) return nullptr;
    const MemberInfo* member = ReflectionCache::Get(*cls).GetMember(memberName);
    return member ? GetAttribute<M>(*member) : nullptr;
}

}  // namespace framework::plugins
