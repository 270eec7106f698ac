#pragma once
// Members of classes reached by name at run time: binders read, write and call
// them, command binders find marked methods. A class's fields are its engine
// field list (FIELDS); its methods, properties and marks are declared beside
// them, in declaration order:
//
//   class Dialog : public PopLayout {
//       COMPONENT(Dialog, PopLayout)
//   public:
//       void Confirm();
//       MEMBERS(m) { m.Method<&Self::Confirm>("Confirm", CmdAttribute("confirm")); }
//   };
//
// A plain class (a model, a provider that is no component) names itself with
// REFLECTED(Class, Base); its root is Reflected. Every reachable object is an
// engine::Tracked, so it can be held weakly.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace framework::plugins {

using Value = std::any;

// A member reached the wrong way: read without a getter, on an instance of
// another class, with arguments of other types.
class MemberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A mark on a class, a method or a property.
class Mark {
public:
    virtual ~Mark() = default;
};
using MarkList = std::vector<std::shared_ptr<const Mark>>;

enum class MemberKind { Method, Property, Field, Other };

class ClassInfo;

struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Other;
    const ClassInfo* owner = nullptr;  // the declaring class
    MarkList marks;

    // A method's parameters and result (void when it has none); a property's
    // or field's type in `type`.
    std::vector<const engine::ValueType*> parameters;
    const engine::ValueType* type = nullptr;

    std::function<Value(engine::Tracked&, const std::vector<Value>&)> invoke;
    std::function<engine::Routine(engine::Tracked&, const std::vector<Value>&)> routine;  // routine methods
    std::function<Value(engine::Tracked&)> get;                                           // null: no getter
    std::function<void(engine::Tracked&, const Value&)> set;                              // null: no setter

    bool returnsRoutine() const { return bool(routine); }
};

// The interfaces of the binding layer that a class may implement.
class IObservableModel;
class ICammandProvider;

// One class: its names, base, marks and own members.
class ClassInfo {
public:
    std::string shortName;
    std::string fullName;  // namespace, a point, the short name
    std::string nameSpace;
    const ClassInfo* base = nullptr;
    bool isEnum = false;
    bool isModel = false;     // implements IObservableModel
    bool isProvider = false;  // implements ICammandProvider
    MarkList marks;
    std::vector<MemberInfo> ownMembers;  // fields first, then the declared members
    std::function<bool(const engine::Tracked&)> isInstance;

    bool IsInstance(const engine::Tracked* value) const { return value && isInstance(*value); }
};

// The description of the object's own class, or none for an object that is
// neither a component nor Reflected.
const ClassInfo* ClassOf(const engine::Tracked& object);
// The class of a component class, built on first request.
const ClassInfo& ClassOfComponent(const engine::ComponentClass& cls);
// Every plain class and every component class that declared members.
std::vector<const ClassInfo*> AllReflectedClasses();

// Base of plain classes that take part in binding.
class Reflected : public engine::Tracked {
public:
    virtual const ClassInfo& ReflectedClass() const = 0;
};

// ---- Declaring members ----

std::string QualifiedNameFromSignature(std::string_view signature);
template <class T>
std::string QualifiedName() {
    return QualifiedNameFromSignature(__PRETTY_FUNCTION__);
}
void FillNames(ClassInfo& info, const std::string& qualified);

template <class T, class = void>
struct ValueTypeRef {
    static const engine::ValueType* Get() { return &engine::ValueTypeOf<T>(); }
};
template <>
struct ValueTypeRef<void> {
    static const engine::ValueType* Get() {
        static const engine::ValueType type{typeid(void)};
        return &type;
    }
};

template <class C>
C& InstanceAs(engine::Tracked& object, std::string_view member) {
    if (auto* c = dynamic_cast<C*>(&object)) return *c;
    throw MemberError(std::string(member) + " used on an object of another class");
}

template <class Arg>
std::decay_t<Arg> ArgumentAs(const Value& value, std::string_view member) {
    using D = std::decay_t<Arg>;
    if (auto* v = std::any_cast<D>(&value)) return *v;
    throw MemberError(std::string(member) + ": an argument is of the wrong type");
}

template <class C>
class MemberTable {
public:
    explicit MemberTable(ClassInfo& info) : info_(info) {}

    template <class M, class... Rest>
    MemberTable& Mark(M mark, Rest... rest) {
        info_.marks.push_back(std::make_shared<const M>(std::move(mark)));
        if constexpr (sizeof...(Rest) > 0) Mark(std::move(rest)...);
        return *this;
    }

    template <auto Fn, class... Marks>
    MemberTable& Method(std::string name, Marks... marks) {
        return AddMethod(std::move(name), Fn, std::move(marks)...);
    }

    template <auto Getter, auto Setter = nullptr, class... Marks>
    MemberTable& Property(std::string name, Marks... marks) {
        using T = std::decay_t<decltype((std::declval<const C&>().*Getter)())>;
        MemberInfo m = Begin(std::move(name), MemberKind::Property, std::move(marks)...);
        m.type = ValueTypeRef<T>::Get();
        std::string n = m.name;
        m.get = [n](engine::Tracked& o) -> Value { return (InstanceAs<C>(o, n).*Getter)(); };
        if constexpr (!std::is_same_v<decltype(Setter), std::nullptr_t>) {
            m.set = [n](engine::Tracked& o, const Value& v) {
                (InstanceAs<C>(o, n).*Setter)(ArgumentAs<T>(v, n));
            };
        }
        info_.ownMembers.push_back(std::move(m));
        return *this;
    }

    // A property with a setter and no getter.
    template <auto Setter, class T, class... Marks>
    MemberTable& WriteOnly(std::string name, Marks... marks) {
        MemberInfo m = Begin(std::move(name), MemberKind::Property, std::move(marks)...);
        m.type = ValueTypeRef<T>::Get();
        std::string n = m.name;
        m.set = [n](engine::Tracked& o, const Value& v) {
            (InstanceAs<C>(o, n).*Setter)(ArgumentAs<T>(v, n));
        };
        info_.ownMembers.push_back(std::move(m));
        return *this;
    }

private:
    template <class... Marks>
    MemberInfo Begin(std::string name, MemberKind kind, Marks... marks) {
        MemberInfo m;
        m.name = std::move(name);
        m.kind = kind;
        m.owner = &info_;
        (m.marks.push_back(std::make_shared<const Marks>(std::move(marks))), ...);
        return m;
    }

    template <class R, class D, class... Args, class... Marks>
    MemberTable& AddMethod(std::string name, R (D::*fn)(Args...), Marks... marks) {
        MemberInfo m = Begin(std::move(name), MemberKind::Method, std::move(marks)...);
        m.parameters = {ValueTypeRef<std::decay_t<Args>>::Get()...};
        m.type = ValueTypeRef<R>::Get();
        std::string n = m.name;
        auto call = [n, fn](engine::Tracked& o, const std::vector<Value>& args) -> R {
            if (args.size() != sizeof...(Args)) {
                throw MemberError(n + " takes " + std::to_string(sizeof...(Args)) + " arguments, given " +
                                  std::to_string(args.size()));
            }
            return CallWith(InstanceAs<C>(o, n), fn, args, n, std::index_sequence_for<Args...>{});
        };
        if constexpr (std::is_same_v<R, engine::Routine>) {
            m.routine = call;
            // Calling a routine method outside a component makes a routine that never runs.
            m.invoke = [call](engine::Tracked& o, const std::vector<Value>& args) -> Value {
                engine::Routine r = call(o, args);
                return {};
            };
        } else if constexpr (std::is_void_v<R>) {
            m.invoke = [call](engine::Tracked& o, const std::vector<Value>& args) -> Value {
                call(o, args);
                return {};
            };
        } else {
            m.invoke = [call](engine::Tracked& o, const std::vector<Value>& args) -> Value {
                return call(o, args);
            };
        }
        info_.ownMembers.push_back(std::move(m));
        return *this;
    }

    template <class D, class R, class... Args, size_t... I>
    static R CallWith(D& target, R (D::*fn)(Args...), const std::vector<Value>& args, const std::string& n,
                      std::index_sequence<I...>) {
        return (target.*fn)(ArgumentAs<Args>(args[I], n)...);
    }

    ClassInfo& info_;
};

// Fields of a plain class's FIELDS list, as members.
void AddFieldMembers(ClassInfo& info, const engine::FieldList& fields, void* (*self)(engine::Tracked&));

template <class C>
void FillClass(ClassInfo& info) {
    FillNames(info, QualifiedName<C>());
    info.isEnum = std::is_enum_v<C>;
    info.isModel = std::is_base_of_v<IObservableModel, C>;
    info.isProvider = std::is_base_of_v<ICammandProvider, C>;
    info.isInstance = [](const engine::Tracked& t) { return dynamic_cast<const C*>(&t) != nullptr; };
}

template <class C>
concept DeclaresMembers = requires(MemberTable<C>& table) { C::DescribeMembers(table); };

template <class C>
void DescribeOwn(ClassInfo& info) {
    if constexpr (DeclaresMembers<C>) {  // true only for the class's own MEMBERS
        MemberTable<C> table(info);
        C::DescribeMembers(table);
    }
}

// Component classes that declare members register a builder for their class.
using ComponentDescriber = void (*)(ClassInfo&);
bool RegisterComponentMembers(const engine::ComponentClass& cls, ComponentDescriber describe);

template <class C>
bool RegisterComponentMembersOf() {
    return RegisterComponentMembers(C::StaticClass(), [](ClassInfo& info) {
        FillClass<C>(info);
        DescribeOwn<C>(info);
    });
}

// Plain classes are described on first use; component classes are found
// through their engine class, so they register at start-up.
template <class C>
bool RegisterMembersOf() {
    if constexpr (std::is_base_of_v<engine::Component, C>) return RegisterComponentMembersOf<C>();
    return true;
}

template <class C>
const ClassInfo& DescribePlain(const ClassInfo* base) {
    static const ClassInfo* info = [base] {
        auto* made = new ClassInfo;  // kept for the life of the process, like the class itself
        FillClass<C>(*made);
        made->base = base;
        if constexpr (engine::HasFields<C>) {
            bool own = true;
            if constexpr (engine::HasFields<typename C::Super>) {
                own = &C::DeclaredFields != &C::Super::DeclaredFields;
            }
            if (own) {
                AddFieldMembers(*made, C::DeclaredFields(),
                                [](engine::Tracked& t) -> void* { return dynamic_cast<C*>(&t); });
            }
        }
        DescribeOwn<C>(*made);
        return made;
    }();
    return *info;
}
void RememberPlainClass(const ClassInfo& info);

}  // namespace framework::plugins

// Declares the methods and properties of a class (and its class marks) in a
// body that follows: MEMBERS(m) { m.Method<&Self::Run>("Run"); }
#define MEMBERS(table)                                             \
private:                                                           \
    [[maybe_unused]] inline static const bool membersRegistered_ = \
        ::framework::plugins::RegisterMembersOf<Self>();           \
                                                                   \
public:                                                            \
    static void DescribeMembers(::framework::plugins::MemberTable<Self>& table)

// Declares a plain reflected class; Base is Reflected or another such class.
#define REFLECTED(Class, Base)                                                                            \
public:                                                                                                   \
    using Self = Class;                                                                                   \
    using Super = Base;                                                                                   \
    static const ::framework::plugins::ClassInfo& StaticReflection() {                                    \
        return ::framework::plugins::DescribePlain<Class>(::framework::plugins::BaseReflection<Base>());  \
    }                                                                                                     \
    const ::framework::plugins::ClassInfo& ReflectedClass() const override { return StaticReflection(); } \
                                                                                                          \
private:                                                                                                  \
    [[maybe_unused]] inline static const bool reflectedRegistered_ = [] {                                 \
        ::framework::plugins::RememberPlainClass(StaticReflection());                                     \
        return true;                                                                                      \
    }();

namespace framework::plugins {
template <class Base>
const ClassInfo* BaseReflection() {
    if constexpr (requires { Base::StaticReflection(); }) {
        return &Base::StaticReflection();
    } else {
        return nullptr;
    }
}
}  // namespace framework::plugins
