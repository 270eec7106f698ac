#pragma once
// YAML sources read into JSON trees. Plain scalars become null, booleans and
// numbers as YAML's core schema reads them; quoted ones stay text. Every map
// gets "#src": "file:line" so that the game can point at its source.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace packer {

using Json = nlohmann::json;

// Reads `path`, naming it `shown` ("assets/kit/pot.yaml") in "#src" and in
// errors. Throws PackError for a syntax fault or a repeated key.
Json ReadYaml(const std::filesystem::path& path, const std::string& shown);

}  // namespace packer
