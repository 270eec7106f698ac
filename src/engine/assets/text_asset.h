#pragma once
// Assets that are text as written: texts and tables (.txt, .json) and shader
// sources (.glsl).

#include "engine/scene/fields.h"

#include <string>

namespace engine {

class TextAsset : public Asset {
public:
    static constexpr std::string_view kKind = "text";
    std::string text;
};

class ShaderSource : public Asset {
public:
    static constexpr std::string_view kKind = "shader";
    std::string source;
};

}  // namespace engine
