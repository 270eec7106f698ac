# Precompiled headers: the standard library and the outside headers that most
# files include are parsed once per build instead of once per file. Each file
# still includes what it uses, so the build is the same with LL_PCH off.
#
# Of our own headers only the scene's core is listed, which nearly every file
# includes already: a change to it rebuilds everything either way.
option(LL_PCH "Precompile the common standard-library and library headers" ON)

set(LL_PCH_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <cstdint> <cstdlib> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <span> <sstream> <stdexcept> <string>
  <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <nlohmann/json_fwd.hpp>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp>
  <glm/gtc/matrix_transform.hpp>
  ${PROJECT_SOURCE_DIR}/src/engine/scene/world.h ${PROJECT_SOURCE_DIR}/src/engine/scene/log.h)

# The test programs add the test framework and the whole JSON library, which
# most of their files read.
set(LL_TEST_PCH_HEADERS ${LL_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)

# ll_pch_own(target headers...): the target compiles these headers once for
# itself and for the targets that share them.
function(ll_pch_own target)
  if(LL_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# ll_pch_share(target owner): the target uses the owner's precompiled headers.
# Both must be compiled with the same flags and definitions, apart from
# definitions the target adds of its own.
function(ll_pch_share target owner)
  if(LL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
