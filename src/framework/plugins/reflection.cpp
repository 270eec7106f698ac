/*
 * Builds and looks up the class descriptions through which members are reached by name. Component
 * classes register a describer, and ClassOfComponent builds and caches their descriptions on
 * request; plain classes are described by the header's templates and only listed here. ClassOf
 * chooses between the two by the object's dynamic type. Descriptions point at one another as base
 * and as member owner, so they must keep their addresses.
 */
#include "framework/plugins/reflection.h"

#include <map>

namespace framework::plugins {
namespace {

// A function-local static, because the MEMBERS initializers of other source files fill this table
// at start-up, in an order that is not fixed relative to this file.
std::map<const engine::ComponentClass*, ComponentDescriber>& Describers() {
    static std::map<const engine::ComponentClass*, ComponentDescriber> table;
    return table;
}

std::vector<const ClassInfo*>& PlainClasses() {
    static std::vector<const ClassInfo*> list;
    return list;
}

// The accessors capture the field by reference, so the field list must outlive the member. The
// self function returns null for an object of another class, which becomes a MemberError on
// reading or writing.
MemberInfo FieldMember(const engine::FieldInfo& field, const ClassInfo& owner,
                       const std::function<void*(engine::Tracked&)>& self) {
    MemberInfo m;
    m.name = std::string(field.name);
    m.kind = MemberKind::Field;
    m.owner = &owner;
    m.type = &field.ops->type();
    auto address = [self, &field](engine::Tracked& o) -> void* {
        void* owner = self(o);
        if (!owner) throw MemberError(std::string(field.name) + " used on an object of another class");
        return field.address(owner);
    };
    m.get = [address, &field](engine::Tracked& o) { return field.ops->get(address(o)); };
    m.set = [address, &field](engine::Tracked& o, const Value& v) {
        try {
            field.ops->set(address(o), v);
        } catch (const std::bad_any_cast&) {
            throw MemberError(std::string(field.name) + ": a value of the wrong type");
        }
    };
    return m;
}

}  // namespace

// Cuts the type out of the compiler's function signature: "[T = game::Score]" gives "game::Score".
// The end is the first ";" or "]" after it, and a signature without "T = " is returned whole.
std::string QualifiedNameFromSignature(std::string_view signature) {
    auto start = signature.find("T = ");
    if (start == std::string_view::npos) return std::string(signature);
    start += 4;
    auto end = signature.find_first_of(";]", start);
    return std::string(signature.substr(start, end - start));
}

// For "game::ui::Score" the short name is "Score", the namespace "game.ui" and the full name
// "game.ui.Score".
void FillNames(ClassInfo& info, const std::string& qualified) {
    auto cut = qualified.rfind("::");
    info.shortName = cut == std::string::npos ? qualified : qualified.substr(cut + 2);
    std::string ns = cut == std::string::npos ? std::string() : qualified.substr(0, cut);
    for (size_t at; (at = ns.find("::")) != std::string::npos;) ns.replace(at, 2, ".");
    info.nameSpace = ns;
    info.fullName = ns.empty() ? info.shortName : ns + "." + info.shortName;
}

void AddFieldMembers(ClassInfo& info, const engine::FieldList& fields, void* (*self)(engine::Tracked&)) {
    for (auto& field : fields) info.ownMembers.push_back(FieldMember(field, info, self));
}

bool RegisterComponentMembers(const engine::ComponentClass& cls, ComponentDescriber describe) {
    Describers()[&cls] = describe;
    return true;
}

void RememberPlainClass(const ClassInfo& info) { PlainClasses().push_back(&info); }

const ClassInfo& ClassOfComponent(const engine::ComponentClass& cls) {
    static std::map<const engine::ComponentClass*, std::unique_ptr<ClassInfo>> made;
    if (auto it = made.find(&cls); it != made.end()) return *it->second;
    auto info = std::make_unique<ClassInfo>();
    ClassInfo& out = *info;
    // Cached before it is filled, so a request for the same class during the building finds this
    // object instead of starting another. The unique_ptr keeps its address fixed for the members
    // that store it as owner.
    made.emplace(&cls, std::move(info));

    // These engine names and the instance test are provisional: a registered describer runs last
    // and replaces them through FillClass, then appends its members after the fields.
    out.shortName = out.fullName = std::string(cls.name);
    out.isInstance = [&cls](const engine::Tracked& t) {
        auto* component = dynamic_cast<const engine::Component*>(&t);
        return component && component->GetClass().IsA(cls);
    };
    if (cls.base) out.base = &ClassOfComponent(*cls.base);
    if (cls.fields) {
        for (auto& field : *cls.fields) {
            out.ownMembers.push_back(FieldMember(field, out, [&cls](engine::Tracked& o) -> void* {
                auto* component = dynamic_cast<engine::Component*>(&o);
                return component && component->GetClass().IsA(cls) ? cls.self(component) : nullptr;
            }));
        }
    }
    // A class without declared members is known by its engine name only.
    if (auto it = Describers().find(&cls); it != Describers().end()) it->second(out);
    return out;
}

const ClassInfo* ClassOf(const engine::Tracked& object) {
    // An object that is both a component and Reflected is described as a component.
    if (auto* component = dynamic_cast<const engine::Component*>(&object)) {
        return &ClassOfComponent(component->GetClass());
    }
    if (auto* reflected = dynamic_cast<const Reflected*>(&object)) return &reflected->ReflectedClass();
    return nullptr;
}

std::vector<const ClassInfo*> AllReflectedClasses() {
    std::vector<const ClassInfo*> out = PlainClasses();
    // Builds descriptions not requested before. The table is ordered by class address, so callers
    // should not rely on the order of this part.
    for (auto& [cls, describe] : Describers()) out.push_back(&ClassOfComponent(*cls));
    return out;
}

}  // namespace framework::plugins
