/*
 * Loads a YAML file and rebuilds it as a JSON tree, depth first. ReadYaml turns the loader's
 * exceptions into PackError, then Convert walks the nodes and hands each scalar to Scalar, which
 * picks a type by matching the whole text. The shown name travels down the recursion unchanged, so
 * errors and "#src" carry it with a line number and not the path on disk.
 */
#include "yaml_tree.h"

#include "pack_error.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <regex>

namespace packer {
namespace {

Json Scalar(const YAML::Node& node) {
    const std::string& text = node.Scalar();
    if (node.Tag() == "!") return text;  // quoted or a block: text as written
    static const std::regex nullWord("~|null|Null|NULL|");
    static const std::regex boolTrue("true|True|TRUE");
    static const std::regex boolFalse("false|False|FALSE");
    static const std::regex integer("[-+]?[0-9]+");
    static const std::regex real("[-+]?(\\.[0-9]+|[0-9]+(\\.[0-9]*)?)([eE][-+]?[0-9]+)?");
    if (std::regex_match(text, nullWord)) return nullptr;
    if (std::regex_match(text, boolTrue)) return true;
    if (std::regex_match(text, boolFalse)) return false;
    if (std::regex_match(text, integer)) {
        long long value = 0;
        // from_chars takes a minus sign but no plus, so "+5" is parsed from its second character.
        const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
        auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
        if (error == std::errc() && end == text.data() + text.size()) return value;
    }
    // Whole numbers too long for long long land here too, since this pattern also matches bare
    // digits: 9223372036854775808 becomes a double.
    if (std::regex_match(text, real)) return std::stod(text);
    return text;
}

Json Convert(const YAML::Node& node, const std::string& shown) {
    // Marks count lines from zero, people from one.
    int line = node.Mark().line + 1;
    switch (node.Type()) {
        case YAML::NodeType::Null: return nullptr;
        case YAML::NodeType::Scalar: return Scalar(node);
        case YAML::NodeType::Sequence: {
            Json list = Json::array();
            for (const auto& item : node) list.push_back(Convert(item, shown));
            return list;
        }
        case YAML::NodeType::Map: {
            Json map = Json::object();
            for (const auto& pair : node) {
                int keyLine = pair.first.Mark().line + 1;
                if (!pair.first.IsScalar()) Fail(At(shown, keyLine), "a key must be a plain name");
                const std::string& key = pair.first.Scalar();
                // Refused because the entry written after the loop would overwrite it.
                if (key == "#src") Fail(At(shown, keyLine), "the key #src is the packer's own");
                // Checked before the assignment, which would otherwise let the later value
                // silently replace the earlier one.
                if (map.contains(key)) Fail(At(shown, keyLine), "the key '{}' is given twice", key);
                map[key] = Convert(pair.second, shown);
            }
            map["#src"] = At(shown, line);
            return map;
        }
        case YAML::NodeType::Undefined: break;
    }
    Fail(At(shown, line), "a value that cannot be read");
}

}  // namespace

Json ReadYaml(const std::filesystem::path& path, const std::string& shown) {
    YAML::Node root;
    try {
        root = YAML::LoadFile(path.string());
    } catch (const YAML::BadFile&) {
        // BadFile derives from YAML::Exception, so it must be caught first; a file that did not
        // open has no line to name.
        throw PackError(shown + ": cannot be read");
    } catch (const YAML::Exception& e) {
        throw PackError(At(shown, e.mark.line + 1) + ": " + e.msg);
    }
    return Convert(root, shown);
}

}  // namespace packer
