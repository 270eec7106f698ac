#pragma once
// Turns values typed as text in templates into the types that members take.

#include "framework/plugins/reflection.h"

#include <string>

namespace framework::plugins {

// The text form of a value: a number's digits, True or False, a text itself,
// a colour as RGBA(r, g, b, a); empty for no value; other kinds give their type's name.
std::string TextOf(const Value& value);

namespace ConverterHelper {

// The value unchanged when it is none, already of the wanted type or no type
// is wanted; else converted from its text form to an enumeration, a text, a
// boolean or a number. Other wanted types give no value. A text that does not
// parse throws MemberError naming it.
Value ConvertTo(const engine::ValueType* desiredType, const Value& paramater);
template <class T>
Value ConvertTo(const Value& paramater) {
    return ConvertTo(ValueTypeRef<T>::Get(), paramater);
}

}  // namespace ConverterHelper
}  // namespace framework::plugins
