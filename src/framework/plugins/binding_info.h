#pragma once
// One binding of a binder: which model member (or command) it follows, and
// what the binder does with a new value.

#include "framework/plugins/reflection.h"

#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"

#include <functional>
#include <string>
#include <vector>

namespace framework::plugins {

NAMED_ENUM(BindingFilter, int, Commands = 0, Properties = 1)

struct BindingInfo {
    std::string BindingName;  // fixed per binding: "Label", "Color", ...
    std::string MemberName;   // set in the template; empty: refreshes skip it
    BindingFilter Filters = BindingFilter::Commands;
    std::vector<const engine::ValueType*> FilterTypes;
    std::function<void(const Value&)> Action;  // none: unbound
    std::function<bool()> ShouldShow;
    STRUCT_FIELDS(BindingInfo, MemberName)

    BindingInfo() = default;
    explicit BindingInfo(std::string name, BindingFilter filters = BindingFilter::Commands)
        : BindingName(std::move(name)), Filters(filters) {}
    // A copy (a cloned binder) takes the settings, not the handlers, which
    // belong to the binder that set them.
    BindingInfo(const BindingInfo& other)
        : BindingName(other.BindingName),
          MemberName(other.MemberName),
          Filters(other.Filters),
          FilterTypes(other.FilterTypes) {}
    BindingInfo& operator=(const BindingInfo& other) {
        BindingName = other.BindingName;
        MemberName = other.MemberName;
        Filters = other.Filters;
        FilterTypes = other.FilterTypes;
        return *this;
    }
};

// The last value an event binder saw. A value counts as the same when it is
// of the same kind and equal, for the plain kinds that have a text form;
// values of other kinds always count as new.
class ChangeWatch {
public:
    // True when a last value exists and `value` differs from it; `value`
    // becomes the last one unless it is the same.
    bool Changed(const Value& value);
    void Forget() { last_.reset(); }

private:
    Value last_;
};

// Passes a message's value to every binding that follows its member name (an
// announcement by number has an empty name and reaches bindings without one).
void DeliverToBindings(const std::vector<BindingInfo*>& bindings, std::string_view memberName,
                       const Value& value);
// Gives every binding that names a member the value that `read` finds for it.
void RefreshBindings(const std::vector<BindingInfo*>& bindings,
                     const std::function<Value(const std::string&)>& read);

}  // namespace framework::plugins
