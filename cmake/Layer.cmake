# A layer is one folder of src/ built as one library. Its sources are found by
# glob so that adding a file needs no edit here; CONFIGURE_DEPENDS re-globs.
#
# Layers register their component classes in static initialisers, so a layer
# is always linked whole: ll_link wraps every layer in WHOLE_ARCHIVE and passes
# other libraries through.
function(ll_link target scope)
  get_property(layers GLOBAL PROPERTY LL_LAYERS)
  set(items)
  foreach(dep IN LISTS ARGN)
    if(dep IN_LIST layers)
      list(APPEND items "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND items ${dep})
    endif()
  endforeach()
  target_link_libraries(${target} ${scope} ${items})
endfunction()

# ll_glob_folders(out extension dir): the files of that extension under dir.
function(ll_glob_folders out extension dir)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.${extension})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# ll_layer(name dir deps...): the layer's sources are the folder dir of src/,
# and it links the layers and libraries that follow.
function(ll_layer name dir)
  ll_glob_folders(sources cpp ${dir})
  if(NOT sources)
    # A layer whose folder is still empty links as an empty library.
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${sources} "// The ${name} layer has no sources yet.\n")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # The lowest layer compiles the common headers; every layer above links it
  # and so is compiled with its flags.
  if(name STREQUAL "engine")
    ll_pch_own(${name} ${LL_PCH_HEADERS})
  else()
    ll_pch_share(${name} engine)
  endif()
  set_property(GLOBAL APPEND PROPERTY LL_LAYERS ${name})
  set_property(GLOBAL PROPERTY LL_LAYER_DIRS_${name} ${dir})
  set_property(GLOBAL PROPERTY LL_LAYER_DEPS_${name} ${ARGN})
  ll_link(${name} PUBLIC ${ARGN})
  ll_check_headers(${name} ${PROJECT_SOURCE_DIR}/src ${dir} LIKE ${name})
endfunction()

# Flags of the test programs' own files. They are glue around the layers,
# which keep their optimisation, and unoptimised they compile in half the
# time; the test main is built alike, as its precompiled headers must match.
function(ll_test_code target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
endfunction()

# Test files are compiled a batch at a time, so the helpers in their unnamed
# namespaces need names of their own within a folder. A batch never mixes
# folders: two stores' tests may name their helpers alike. A build with
# LL_UNITY_TESTS off compiles each file alone, which shows one that misses an
# include.
option(LL_UNITY_TESTS "Compile the test programs' files in batches" ON)

# A test binary, its tests registered one by one with CTest.
function(ll_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_executable(${name} ${sources})
  if(LL_UNITY_TESTS)
    # Each batch of test files parses the game's headers and instantiates the
    # test framework's templates once instead of once a file.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS sources)
      get_filename_component(folder ${source} DIRECTORY)
      string(MAKE_C_IDENTIFIER "f${folder}" folder)
      if(NOT DEFINED files_in_${folder})
        set(files_in_${folder} 0)
      endif()
      math(EXPR batch "${files_in_${folder}} / 8")
      math(EXPR files_in_${folder} "${files_in_${folder}} + 1")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${folder}_${batch}")
    endforeach()
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  ll_test_code(${name})
  ll_pch_share(${name} ll_test_main)
  ll_check_headers(${name} ${PROJECT_SOURCE_DIR}/tests ${dir} LIKE ${name})
  ll_link(${name} PRIVATE ${ARGN} ll_test_main GTest::gtest GTest::gmock)
  include(GoogleTest)
  # Listed when CTest runs rather than after each link, so a rebuild runs none of them.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "LL_SHARE_DIR=${LL_SHARE_DIR}")
endfunction()

# Writes the layers, their folders and the layers each links to a CMake file
# that tools/check_includes.cmake reads, so the include check follows the
# order given here and nowhere else.
function(ll_write_layer_table file)
  get_property(layers GLOBAL PROPERTY LL_LAYERS)
  set(text "set(LL_LAYERS \"${layers}\")\n")
  foreach(layer IN LISTS layers)
    get_property(dirs GLOBAL PROPERTY LL_LAYER_DIRS_${layer})
    get_property(links GLOBAL PROPERTY LL_LAYER_DEPS_${layer})
    set(deps)
    foreach(link IN LISTS links)
      if(link IN_LIST layers)
        list(APPEND deps ${link})
      endif()
    endforeach()
    string(APPEND text "set(LL_LAYER_DIRS_${layer} \"${dirs}\")\n"
                       "set(LL_LAYER_DEPS_${layer} \"${deps}\")\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()
