/*
 * Looks up members in class descriptions and reads, writes or calls them on live objects.
 * ReflectionCache flattens a class and its bases into one list, and the lookups by name go through
 * it. The access functions then branch on the member's kind, treating a method as readable by
 * calling it and as writable by passing it the value.
 */
#include "framework/plugins/member_access.h"

#include "framework/plugins/command.h"

#include "engine/scene/object.h"

#include <map>

namespace framework::plugins {

// Walks from the class up to its root, so a derived member comes before a base member of the same
// name and GetMember finds it first. The lists point into each class's ownMembers, which must
// therefore not be reallocated afterwards.
ReflectionCache::ReflectionCache(const ClassInfo& type) : Type(type) {
    for (const ClassInfo* c = &type; c; c = c->base) {
        for (auto& member : c->ownMembers) Members.push_back(&member);
    }
    for (auto* member : Members) {
        // HasAttribute also looks at the base members that this one overrides, so an override
        // without its own mark still counts as a command.
        if (member->kind == MemberKind::Method && ReflectionExt::HasAttribute<CmdAttribute>(*member)) {
            CmdMembers.push_back(member);
        }
    }
}

const ReflectionCache& ReflectionCache::Get(const ClassInfo& type) {
    static std::map<const ClassInfo*, std::unique_ptr<ReflectionCache>> cache;
    // The map holds pointers, so references handed out earlier stay valid as more classes are
    // added.
    auto& entry = cache[&type];
    if (!entry) entry = std::make_unique<ReflectionCache>(type);
    return *entry;
}

const MemberInfo* ReflectionCache::GetMember(std::string_view name) const {
    for (auto* member : Members) {
        if (member->name == name) return member;
    }
    return nullptr;
}

namespace ReflectionExt {

const std::vector<const MemberInfo*>& GetRuntimeMembers(const ClassInfo& type) {
    return ReflectionCache::Get(type).Members;
}

const MemberInfo* GetRuntimeMember(const ClassInfo& type, std::string_view name) {
    return ReflectionCache::Get(type).GetMember(name);
}

const engine::ValueType* GetMemberType(const MemberInfo& member) { return member.type; }

// The type of value SetMemberValue would pass on: a method's first parameter, or the member's own
// type. Null for no member, a method without parameters, or any other kind.
const engine::ValueType* GetParamaterType(const MemberInfo* member) {
    if (!member) return nullptr;
    switch (member->kind) {
        case MemberKind::Method: return member->parameters.empty() ? nullptr : member->parameters.front();
        case MemberKind::Property:
        case MemberKind::Field: return member->type;
        case MemberKind::Other: return nullptr;
    }
    return nullptr;
}

Value GetMemberValue(const MemberInfo& member, engine::Tracked& instance) {
    switch (member.kind) {
        case MemberKind::Method: return member.invoke(instance, {});
        case MemberKind::Property:
        case MemberKind::Field:
            if (!member.get) throw MemberError(member.name + " cannot be read");
            return member.get(instance);
        case MemberKind::Other: break;
    }
    throw MemberError(member.name + " is neither a method, a property nor a field");
}

// An unknown class or name gives an empty Value, whereas a member that is found but has no getter
// throws MemberError.
Value GetMemberValue(engine::Tracked& instance, std::string_view memberName) {
    const ClassInfo* cls = ClassOf(instance);
    const MemberInfo* member = cls ? GetRuntimeMember(*cls, memberName) : nullptr;
    return member ? GetMemberValue(*member, instance) : Value();
}

void SetMemberValue(const MemberInfo& member, engine::Tracked& instance, const Value& value) {
    switch (member.kind) {
        case MemberKind::Method:
            // A method without parameters is still called, and the value is dropped.
            if (member.parameters.empty()) {
                member.invoke(instance, {});
            } else {
                member.invoke(instance, {value});
            }
            return;
        case MemberKind::Property:
        case MemberKind::Field:
            if (!member.set) throw MemberError(member.name + " cannot be written");
            member.set(instance, value);
            return;
        case MemberKind::Other: break;
    }
    throw MemberError(member.name + " is neither a method, a property nor a field");
}

void CallOnComponents(engine::Object& object, std::string_view methodName) {
    // The called methods may add or destroy components, so the loop runs over its own list of
    // references. One destroyed meanwhile reads as null and is skipped.
    std::vector<engine::Ref<engine::Component>> components;
    for (auto& component : object.components()) components.emplace_back(component.get());
    for (auto& ref : components) {
        engine::Component* component = ref.get();
        if (!component) continue;
        // Only the first member of the name is considered, so a derived field or a method with
        // parameters hides a base method that would fit.
        const MemberInfo* member = GetRuntimeMember(ClassOfComponent(component->GetClass()), methodName);
        if (member && member->kind == MemberKind::Method && member->parameters.empty()) {
            member->invoke(*component, {});
        }
    }
}

bool IsEnum(const ClassInfo& type) { return type.isEnum; }

bool IsAssignable(const ClassInfo& type, const engine::Tracked* value) { return type.IsInstance(value); }

}  // namespace ReflectionExt
}  // namespace framework::plugins
