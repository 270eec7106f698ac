# Precompiled headers: the standard library and the outside headers that most
# files include are parsed once per build instead of once per file. Files
# still include what they use; a build with LL_PCH off shows one that does not.
#
# Only headers from outside the repository are listed: they never change
# between builds, so the compiler cache still finds the files this build
# folder compiled before (ccache is told to accept precompiled headers in
# CMakeLists.txt). The header file holds its folder's path, so another
# checkout compiles afresh; configure it with -DLL_PCH=OFF to share the cache.
option(LL_PCH "Precompile the common standard-library and library headers" ON)

set(LL_PCH_HEADERS
  <algorithm> <any> <array> <chrono> <cmath> <cstdint> <cstdlib> <filesystem> <fstream>
  <functional> <map> <memory> <optional> <set> <span> <sstream> <stdexcept> <string>
  <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h> <nlohmann/json_fwd.hpp>
  <glm/vec2.hpp> <glm/vec3.hpp> <glm/vec4.hpp> <glm/geometric.hpp> <glm/gtc/quaternion.hpp>
  <glm/gtc/matrix_transform.hpp>)

# The test programs add the test framework and the whole JSON library, which
# most of their files read.
set(LL_TEST_PCH_HEADERS ${LL_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>)

# ll_pch_own(target headers...): the target compiles these headers once for
# itself and for the targets that share them.
function(ll_pch_own target)
  if(LL_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # Without its build time inside, the same headers give the same file,
    # which the compiler cache needs to reuse what was compiled against it.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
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
