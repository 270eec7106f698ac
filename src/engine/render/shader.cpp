/*
 * Turns shader text into GL programs on demand and caches them, so that a draw normally costs one
 * map lookup. A request goes first to the cached programs, then to the variants known to fail;
 * after that it is reduced to what the text names, and only then compiled, linked and stored. One
 * registry, built on first use and taking no lock, holds all of this. Programs remember the device
 * generation they were made under, and one from another generation is rebuilt when next asked for.
 */
#include "engine/render/shader.h"

#include "engine/render/gl.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/log.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>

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
#ifdef WHITE_FILL
uniform float _FillAlpha;
#endif
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
#ifdef WHITE_FILL
    // Premultiplied white is the alpha in every channel; the alpha stays the picture's.
    fragColor.rgb = mix(fragColor.rgb, vec3(fragColor.a), _FillAlpha);
#endif
#ifdef STENCIL_SHAPE
    // A mask's stencil takes the shape of its picture. Only masks pay for
    // this: discarding slows every pixel of a software rasteriser.
    if (all(lessThan(fragColor, vec4(0.002)))) discard;
#endif
}
#endif
)";

// A compiled variant: shader name, pass, keywords. Every draw looks its program up, so a lookup
// compares the caller's name and keywords where they are, without copying them into a key.
struct VariantKey {
    std::string name;
    int pass = 0;
    std::set<std::string> keywords;
};

// Borrows the name and keywords, so it must not outlive the caller's own; it serves lookups only,
// and what gets stored is a VariantKey.
struct VariantView {
    std::string_view name;
    int pass = 0;
    const std::set<std::string>* keywords = nullptr;
};

VariantView View(const VariantKey& key) { return {key.name, key.pass, &key.keywords}; }
VariantView View(const VariantView& view) { return view; }

struct VariantOrder {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        VariantView x = View(a), y = View(b);
        if (x.name != y.name) return x.name < y.name;
        if (x.pass != y.pass) return x.pass < y.pass;
        // Both sets are sorted, so the order keywords were added in does not matter: {} comes
        // before {A}, and {A, B} before {B}.
        return std::lexicographical_compare(x.keywords->begin(), x.keywords->end(), y.keywords->begin(),
                                            y.keywords->end());
    }
};

struct Registry {
    std::map<std::string, std::shared_ptr<const Shader>, std::less<>> shaders;
    // Variants that compile to the same text share one program.
    std::map<VariantKey, std::shared_ptr<ShaderProgram>, VariantOrder> programs;
    std::set<std::string, std::less<>> reported;         // names already logged as missing or broken
    std::set<VariantKey, VariantOrder> broken;           // variants that draw with the default
    std::map<std::string, bool, std::less<>> readsTime;  // by shader name, filled when asked
};

Registry& registry() {
    static Registry r = [] {
        Registry fresh;
        // Put in directly, since ShaderLibrary::Add calls registry() and would re-enter this
        // static while it is still being built.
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
    // #version has to come first, so the prelude leads. The #line directive restarts the count, so
    // a line number in the compiler's message is one of the shader's own text.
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

// Whether the text names `word` as a whole identifier, as a keyword or PASS must be to change it.
bool Names(std::string_view text, std::string_view word) {
    auto isIdentifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    // Steps on by one character after a partial match, so a later whole one is still found: "PASS"
    // is refused in "PASS_COUNT" and accepted in "PASS == 1". A name inside a comment counts too,
    // which costs at most an extra program.
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        size_t end = at + word.size();
        if ((at == 0 || !isIdentifier(text[at - 1])) && (end == text.size() || !isIdentifier(text[end])))
            return true;
    }
    return false;
}

// The variant that compiles to the same program: without the keywords the text never names,
// and pass 0 for a text that never names PASS. A material's keyword for another shader, or a
// mask's stencil shape on a shader that ignores it, then costs no program of its own.
VariantKey Effective(const Shader& shader, int pass, const std::set<std::string>& keywords) {
    // For the built-in text, pass 2 with {FOO, WHITE_FILL} becomes pass 0 with {WHITE_FILL}.
    // Reducing a reduced key gives the same key, which Program relies on to stop recursing.
    VariantKey key{shader.name, Names(shader.source, "PASS") ? pass : 0, {}};
    for (const std::string& keyword : keywords)
        if (Names(shader.source, keyword)) key.keywords.insert(keyword);
    return key;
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
    // Attached stages are only marked for deletion here and go when the program does, so from now
    // on the program alone has to be freed.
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
    // A handle means something only within its own device generation; under a later one the same
    // number may name another program, which must not be deleted.
    if (handle_ && generation_ == GraphicsDevice::Generation()) glDeleteProgram(handle_);
}

int ShaderProgram::Uniform(std::string_view name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int location = glGetUniformLocation(handle_, std::string(name).c_str());
    // A missing uniform's -1 is stored as well, so GL is asked once per name.
    uniforms_.emplace(std::string(name), location);
    return location;
}

bool ShaderProgram::Changed(int location, const float* values, size_t count) {
    // A location's first value is sent even when it is all zeros, since `added` marks a new entry.
    // Bytes are compared over `count` floats, which must not exceed 16. The value is stored before
    // the caller sends it: with another program in use, the record would claim a value this
    // program never got, and later equal calls would be skipped.
    auto [it, added] = values_.try_emplace(location);
    if (!added && std::memcmp(it->second.data(), values, count * sizeof(float)) == 0) return false;
    std::copy_n(values, count, it->second.data());
    return true;
}

void ShaderProgram::Set(int location, float value) {
    if (location >= 0 && Changed(location, &value, 1)) glUniform1f(location, value);
}

void ShaderProgram::Set(int location, const glm::vec4& value) {
    if (location >= 0 && Changed(location, glm::value_ptr(value), 4))
        glUniform4fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(int location, const glm::mat4& value) {
    if (location >= 0 && Changed(location, glm::value_ptr(value), 16))
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::SetSampler(int location, int unit) {
    // Kept with the floats: a unit number is exact as a float.
    auto asFloat = float(unit);
    if (location >= 0 && Changed(location, &asFloat, 1)) glUniform1i(location, unit);
}

void ShaderLibrary::Add(std::shared_ptr<const Shader> shader) {
    auto& r = registry();
    std::string name = shader->name;
    // The same text again (a second blur panel adding its shader) keeps the programs it compiled.
    if (auto known = r.shaders.find(name);
        known != r.shaders.end() && known->second->source == shader->source)
        return;
    // Each pass and keyword set of the name goes, shared entries included, and a program is
    // destroyed with its last entry. References to these programs are dead from here on.
    std::erase_if(r.programs, [&](auto& entry) { return entry.first.name == name; });
    r.reported.erase(name);
    std::erase_if(r.broken, [&](auto& key) { return key.name == name; });
    r.readsTime.erase(name);
    r.shaders[name] = std::move(shader);
}

bool ShaderLibrary::ReadsTime(std::string_view name) {
    auto& r = registry();
    auto it = r.readsTime.find(name);
    if (it != r.readsTime.end()) return it->second;
    auto shader = Find(name);
    // A plain search, so a longer name such as _TimeScale counts as well. The false given for an
    // unknown name is also stored, until Add erases it.
    bool reads = shader && shader->source.find("_Time") != std::string::npos;
    r.readsTime.emplace(std::string(name), reads);
    return reads;
}

std::shared_ptr<const Shader> ShaderLibrary::Find(std::string_view name) {
    auto& r = registry();
    auto it = r.shaders.find(name);
    return it != r.shaders.end() ? it->second : nullptr;
}

ShaderProgram& ShaderLibrary::Program(std::string_view name, int pass,
                                      const std::set<std::string>& keywords) {
    auto& r = registry();
    VariantView view{name, pass, &keywords};
    auto it = r.programs.find(view);
    if (it != r.programs.end() && it->second->generation_ == GraphicsDevice::Generation()) return *it->second;
    // Failed variants are not retried, even in a new generation, until Add replaces the text. The
    // default is never put in the broken set, so this call cannot loop.
    if (r.broken.contains(view)) return Program(kDefault);
    VariantKey key{std::string(name), pass, keywords};

    auto shader = Find(name);
    if (shader) {
        VariantKey same = Effective(*shader, pass, keywords);
        // The two keys differ when either sorts before the other. One recursive call builds the
        // reduced variant, then the caller's key is pointed at the same program, so the next draw
        // with it stops at the first lookup without searching the text.
        if (VariantOrder{}(same, key) || VariantOrder{}(key, same)) {
            ShaderProgram& program = Program(name, same.pass, same.keywords);
            auto it = r.programs.find(View(same));
            // A variant that fails draws with the default, which it does not name.
            if (it != r.programs.end() && it->second.get() == &program) r.programs[key] = it->second;
            return program;
        }
    }
    std::string error = "no shader of that name";
    GLuint handle = shader ? Link(*shader, pass, keywords, error) : 0;
    if (!handle) {
        if (name == kDefault) {
            log::Error("the built-in shader does not compile: {}", error);
        } else if (r.reported.insert(std::string(name)).second) {
            log::Error("shader '{}' (pass {}): {}; drawing with {}", name, pass, error, kDefault);
        }
        // A built-in shader that fails has nothing to fall back on: it is stored below with handle
        // 0, so its error is not logged at each draw.
        if (name != kDefault) {
            r.broken.insert(key);
            return Program(kDefault);
        }
    }
    auto program = std::shared_ptr<ShaderProgram>(new ShaderProgram);
    program->handle_ = handle;
    program->generation_ = GraphicsDevice::Generation();
    auto& slot = r.programs[key];
    // A stale program replaced here is destroyed once no other entry shares it; its destructor
    // sees the old generation and makes no GL call. The returned reference lasts until Add
    // replaces this shader or the variant is rebuilt.
    slot = std::move(program);
    return *slot;
}

}  // namespace engine
