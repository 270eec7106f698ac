#include "engine/scene/json_value.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A box stands in for a plain Json member, so it must copy, move and read back
// as one would.
TEST(JsonBox, BehavesAsAPlainValue) {
    JsonBox empty;
    EXPECT_TRUE(empty->is_null());

    JsonBox box = Json{{"level", 107}};
    JsonBox copy = box;
    (*copy)["level"] = 108;
    EXPECT_EQ((*box)["level"], 107) << "a copy is its own value";

    JsonBox moved = std::move(box);
    EXPECT_EQ((*moved)["level"], 107);
    // NOLINTNEXTLINE(bugprone-use-after-move,clang-analyzer-cplusplus.Move): a moved-from box is defined to read as null
    EXPECT_TRUE(box->is_null()) << "a box moved from reads as null";
    box = copy;
    EXPECT_EQ((*box)["level"], 108) << "and takes a new value";

    const JsonBox& read = moved;
    const Json& value = read;
    EXPECT_EQ(value.dump(), R"({"level":107})");
}

}  // namespace
}  // namespace engine
