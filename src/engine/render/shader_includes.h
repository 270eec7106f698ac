#pragma once
// Shader sources share text through lines of the form
//     #include "_quad_vertex.glsl"
// each standing for that file of the same folder or, when it has none, of
// assets/shaders, where the parts that shaders all over share stand. The
// packer expands them,
// so a bundle holds every shader whole; the tests that compile sources from
// the repository expand them the same way.

#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

// The file's text by its name, or none when there is no such file.
using ShaderPartReader = std::function<std::optional<std::string>(const std::string& name)>;

// The source with its include lines replaced (one level: parts include
// nothing), or none with `error` set to what went wrong.
inline std::optional<std::string> ExpandShaderIncludes(std::string_view source, const ShaderPartReader& read,
                                                       std::string& error) {
    static const std::regex include(R"re(^\s*#include\s+"([^"/\\]+)"\s*$)re");
    std::istringstream lines{std::string(source)};
    std::string out, line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, include)) {
            out += line + "\n";
            continue;
        }
        std::optional<std::string> part = read(match[1].str());
        if (!part) {
            error = "no shader part '" + match[1].str() + "' beside it or among the shared shaders";
            return std::nullopt;
        }
        if (part->find("#include") != std::string::npos) {
            error = "the shader part '" + match[1].str() + "' includes another; parts include nothing";
            return std::nullopt;
        }
        out += *part;
        if (!out.empty() && out.back() != '\n') out += "\n";
    }
    return out;
}

}  // namespace engine
