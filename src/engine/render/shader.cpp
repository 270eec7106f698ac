#include "engine/render/shader.h"

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

namespace engine {
namespace {

constexpr const char* kDefaultSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
#ifdef STENCIL_SHAPE
    // A mask's stencil takes the shape of its picture. Only masks pay for
    // this: discarding slows every pixel of a software rasteriser.
    if (all(lessThan(fragColor, vec4(0.002)))) discard;
#endif
}
#endif
)";

struct Registry {
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    ShaderLibrary::Finder finder;
    // Compiled variants: shader name, pass, keywords.
    std::map<std::tuple<std::string, int, std::string>, std::unique_ptr<ShaderProgram>> programs;
    std::set<std::string, std::less<>> reported;                 // names already logged as missing or broken
    std::set<std::tuple<std::string, int, std::string>> broken;  // variants that draw with the default
};

Registry& registry() {
    static Registry r = [] {
        Registry fresh;
        fresh.shaders.emplace(ShaderLibrary::kDefault,
                              Shader::FromSource(std::string(ShaderLibrary::kDefault), kDefaultSource));
        return fresh;
    }();
    return r;
}

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

GLuint CompileStage(GLenum stage, const std::string& prelude, const std::string& source, std::string& error) {
    std::string text = prelude + (stage == GL_VERTEX_SHADER ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n") +
                       "#line 1\n" + source;
    GLuint shader = glCreateShader(stage);
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = fmt::format("{} stage: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                            InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Links one variant; returns 0 with the compiler's words in `error`.
GLuint Link(const Shader& shader, int pass, const std::set<std::string>& keywords, std::string& error) {
    std::string prelude = fmt::format("#version 300 es\n#define PASS {}\n", pass);
    for (auto& keyword : keywords) prelude += "#define " + keyword + " 1\n";
    GLuint vertex = CompileStage(GL_VERTEX_SHADER, prelude, shader.source, error);
    if (!vertex) return 0;
    GLuint fragment = CompileStage(GL_FRAGMENT_SHADER, prelude, shader.source, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "linking: " + InfoLog(program, true);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source) {
    auto shader = std::make_shared<Shader>();
    shader->name = std::move(name);
    shader->source = std::move(source);
    return shader;
}

ShaderProgram::~ShaderProgram() {
    if (handle_ && generation_ == GraphicsDevice::Generation()) glDeleteProgram(handle_);
}

int ShaderProgram::Uniform(std::string_view name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = glGetUniformLocation(handle_, std::string(name).c_str());
    uniforms_.emplace(std::string(name), location);
    return location;
}

void ShaderLibrary::Add(std::shared_ptr<const Shader> shader) {
    auto& r = registry();
    std::string name = shader->name;
    std::erase_if(r.programs, [&](auto& entry) { return std::get<0>(entry.first) == name; });
    r.reported.erase(name);
    std::erase_if(r.broken, [&](auto& key) { return std::get<0>(key) == name; });
    r.shaders[name] = std::move(shader);
}

void ShaderLibrary::SetFinder(Finder finder) { registry().finder = std::move(finder); }

std::shared_ptr<const Shader> ShaderLibrary::Find(std::string_view name) {
    auto& r = registry();
    if (auto it = r.shaders.find(name); it != r.shaders.end()) return it->second;
    if (!r.finder) return nullptr;
    auto found = r.finder(name);
    if (found) r.shaders[std::string(name)] = found;
    return found;
}

ShaderProgram& ShaderLibrary::Program(std::string_view name, int pass,
                                      const std::set<std::string>& keywords) {
    auto& r = registry();
    std::string keywordKey;
    for (auto& k : keywords) keywordKey += k + " ";
    auto key = std::make_tuple(std::string(name), pass, keywordKey);
    auto it = r.programs.find(key);
    if (it != r.programs.end() && it->second->generation_ == GraphicsDevice::Generation()) return *it->second;
    if (r.broken.contains(key)) return Program(kDefault);

    auto shader = Find(name);
    std::string error = "no shader of that name";
    GLuint handle = shader ? Link(*shader, pass, keywords, error) : 0;
    if (!handle) {
        if (name == kDefault) {
            log::Error("the built-in shader does not compile: {}", error);
        } else if (r.reported.insert(std::string(name)).second) {
            log::Error("shader '{}' (pass {}): {}; drawing with {}", name, pass, error, kDefault);
        }
        if (name != kDefault) {
            r.broken.insert(key);
            return Program(kDefault);
        }
    }
    auto program = std::unique_ptr<ShaderProgram>(new ShaderProgram);
    program->handle_ = handle;
    program->generation_ = GraphicsDevice::Generation();
    auto& slot = r.programs[key];
    slot = std::move(program);
    return *slot;
}

}  // namespace engine
