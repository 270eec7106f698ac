#pragma once
// Shaders: GLSL ES 3.00 text holding both stages. The library compiles each
// stage with VERTEX or FRAGMENT defined, PASS set to the pass number and one
// definition per keyword of the material, so one file serves every pass and
// variant. Vertex inputs sit at fixed locations:
//
//   layout(location = 0) in vec3 aPosition;  // world space
//   layout(location = 1) in vec2 aUv;
//   layout(location = 2) in vec4 aColor;     // premultiplied
//   layout(location = 3) in vec2 aUv1;       // a second set, for effects
//
// and these uniforms are set for every draw when the shader declares them:
// uViewProjection (mat4), _MainTex (sampler2D, unit 0), _MainTex_TexelSize
// (1/width, 1/height, width, height), _Time (scaled seconds, wrapped as
// Batcher::ShaderTime says: a shader takes it in turns at a whole rate, as
// sin(_Time * k)). While a mask writes the stencil, STENCIL_SHAPE is defined:
// a shader should then discard the pixels that are not part of the mask's
// shape.

#include "engine/scene/fields.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Shader : public Asset {
public:
    static constexpr std::string_view kKind = "shader";
    std::string source;

    static std::shared_ptr<Shader> FromSource(std::string name, std::string source);
};

// A compiled pass of a shader with one set of keywords.
class ShaderProgram {
public:
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    unsigned handle() const { return handle_; }
    // The uniform's location, or -1 when the program has none of that name.
    int Uniform(std::string_view name);
    // Set a uniform of this program, which must be in use, only when the value differs from the one
    // last set here: the driver revalidates its state after every uniform call, same value or not.
    void Set(int location, float value);
    void Set(int location, const glm::vec4& value);
    void Set(int location, const glm::mat4& value);
    void SetSampler(int location, int unit);

private:
    friend class ShaderLibrary;
    ShaderProgram() = default;
    unsigned handle_ = 0;
    uint64_t generation_ = 0;
    std::map<std::string, int, std::less<>> uniforms_;
    // Whether the value differs from the last one stored for the location; stores it.
    bool Changed(int location, const float* values, size_t count);
    std::map<int, std::array<float, 16>> values_;
};

// Shaders by name. The built-in "ui/default" draws textured, tinted,
// premultiplied quads; with the keyword WHITE_FILL its "_FillAlpha" paints
// them white, 1 all white and 0 as drawn. The asset library adds the rest.
class ShaderLibrary {
public:
    // A shader of a known name with new text replaces it, and its programs; the same text keeps them.
    static void Add(std::shared_ptr<const Shader> shader);
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Whether the named shader's text names _Time, so that its pixels may change from frame to
    // frame with nothing else changed. A shader not known (yet) does not.
    static bool ReadsTime(std::string_view name);

    // The program for a pass of the named shader; an unknown shader or one
    // that does not compile is logged once and draws with "ui/default".
    // Variants that differ only in keywords the shader's text never names (or
    // in the pass, for a text that never names PASS) share one program.
    static ShaderProgram& Program(std::string_view name, int pass = 0,
                                  const std::set<std::string>& keywords = {});
    static constexpr std::string_view kDefault = "ui/default";
    static constexpr std::string_view kWhiteFill = "WHITE_FILL";
};

}  // namespace engine
