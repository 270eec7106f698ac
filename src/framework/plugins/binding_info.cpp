/*
 * Hands values to binding handlers, either one pushed value matched by member name or a fresh read
 * for each named member, and tracks whether a watched value has changed.
 */
#include "framework/plugins/binding_info.h"

#include "framework/plugins/converter.h"

namespace framework::plugins {
namespace {

bool SameValue(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    std::string text = TextOf(a);
    // TextOf gives the type's name for kinds it cannot spell; that says nothing about the
    // contents, so such values count as different.
    return text != a.type().name() && text == TextOf(b);
}

}  // namespace

bool ChangeWatch::Changed(const Value& value) {
    if (last_.has_value() && SameValue(last_, value)) return false;
    bool changed = last_.has_value();
    // An empty value stored here acts like Forget(): the next one reports false.
    last_ = value;
    return changed;
}

void DeliverToBindings(const std::vector<BindingInfo*>& bindings, std::string_view memberName,
                       const Value& value) {
    for (auto* binding : bindings) {
        if (binding->MemberName == memberName && binding->Action) binding->Action(value);
    }
}

void RefreshBindings(const std::vector<BindingInfo*>& bindings,
                     const std::function<Value(const std::string&)>& read) {
    for (auto* binding : bindings) {
        if (!binding->MemberName.empty() && binding->Action) binding->Action(read(binding->MemberName));
    }
}

}  // namespace framework::plugins
