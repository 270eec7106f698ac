#pragma once
// Gives the shader library an effect shader from its source under assets/,
// under the name the game knows it by ("shaders/<file name>"), with its
// shared parts put in as the packer puts them in.

#include "engine/render/shader.h"
#include "engine/render/shader_includes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace test {

inline std::optional<std::string> ReadShaderFile(const std::string& file) {
    std::ifstream in(std::string(LL_SHADER_SOURCES) + "/" + file);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string LoadEffectShader(const std::string& file) {
    auto source = ReadShaderFile(file + ".glsl");
    EXPECT_TRUE(source) << "no shader source " << file;
    std::string error;
    auto whole = engine::ExpandShaderIncludes(source.value_or(""), ReadShaderFile, error);
    EXPECT_TRUE(whole) << file << ": " << error;
    std::string name = "shaders/" + file;
    engine::ShaderLibrary::Add(engine::Shader::FromSource(name, whole.value_or("")));
    return name;
}

}  // namespace test
