/*
 * Reads and writes struct members through their field descriptions, passing each value as a
 * std::any. A field is found by name, its address is taken from the object, and its ops work on
 * that address.
 */
#include "engine/scene/fields.h"
#include "support/assert_value.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

NAMED_ENUM(Shade, int, Light = 1, Dark = 2)

struct Lamp {
    float brightness = 0.5f;
    Shade shade = Shade::Light;
    STRUCT_FIELDS(Lamp, brightness, shade)
};

TEST(FieldValues, FieldsReadAndWriteAsTypedValues) {
    Lamp lamp;
    auto* brightness = FindField(Lamp::DeclaredFields(), "brightness");
    auto* shade = FindField(Lamp::DeclaredFields(), "shade");
    EXPECT_EQ(std::any_cast<float>(brightness->ops->get(brightness->address(&lamp))), 0.5f);
    brightness->ops->set(brightness->address(&lamp), std::any(2.0f));
    EXPECT_EQ(lamp.brightness, 2.0f);
    // The any holds an int, and any_cast converts nothing, so the exact type float is required.
    EXPECT_THROW(brightness->ops->set(brightness->address(&lamp), std::any(2)), std::bad_any_cast);
    EXPECT_EQ(brightness->ops->type().info, typeid(float));
    EXPECT_EQ(brightness->ops->type().names, nullptr);

    auto& type = shade->ops->type();
    ASSERT_NE(type.names, nullptr);
    auto dark = type.names->ValueOf("Dark");
    ASSERT_HAS_VALUE(dark);
    // ValueOf gives a plain number, which fromNumber turns into a value that set accepts for the
    // enum.
    shade->ops->set(shade->address(&lamp), type.fromNumber(*dark));
    EXPECT_EQ(lamp.shade, Shade::Dark);
}

}  // namespace
}  // namespace engine
