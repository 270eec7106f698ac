#pragma once
// Gives the shader library an effect shader from its source under assets/,
// under the name the game knows it by ("shaders/<file name>").

#include "engine/render/shader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace test {

inline std::string LoadEffectShader(const std::string& file) {
    std::ifstream in(std::string(LL_SHADER_SOURCES) + "/" + file + ".glsl");
    EXPECT_TRUE(in) << "no shader source " << file;
    std::stringstream text;
    text << in.rdbuf();
    std::string name = "shaders/" + file;
    engine::ShaderLibrary::Add(engine::Shader::FromSource(name, text.str()));
    return name;
}

}  // namespace test
