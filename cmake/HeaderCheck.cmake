# Every header compiles on its own: each is the only include of a file of its
# own, compiled with the include folders, definitions and options of the
# target that uses it, and never with the precompiled headers. A header that
# leans on what its includers happen to include first fails here instead of
# in the next file to include it.
#
# The target `headers` builds them all; it is left out of the default build,
# where a change to a low header would compile hundreds of them again each
# time, and CI builds it on its own. Without optimisation or debug
# information the whole set takes 15 to 20 CPU-minutes.
add_custom_target(headers)

# ll_check_headers(name root dir LIKE target): the headers under dir
# (relative to the calling folder), named from root as their includers name
# them, compiled as `target` compiles its own files.
function(ll_check_headers name root dir)
  cmake_parse_arguments(PARSE_ARGV 3 check "" "LIKE" "")
  set(target ${check_LIKE})
  ll_glob_folders(headers h ${dir})
  if(NOT headers)
    return()
  endif()
  set(sources)
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH included ${root} ${header})
    set(source ${CMAKE_BINARY_DIR}/header-check/${name}/${included}.cpp)
    # Rewritten only when its text changes, so a new configure compiles nothing again.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${included}\"\n")
    list(APPEND sources ${source})
  endforeach()
  set(check headers_${name})
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${sources})
  target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS> -O0 -g0)
  add_dependencies(headers ${check})
endfunction()
