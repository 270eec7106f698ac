# ll_pack_bundles(<target> ASSETS <dir> OUTPUT <dir> WORK <dir> PACKER <target or path>
#                 [VERSION <n>] [ALL])
#
# One build step per bundle (a folder under ASSETS with a bundle.yaml) and a
# final step for the platform bundle and the manifest. A bundle's sources are
# found by glob, so editing, adding or deleting one repacks that bundle alone,
# and needs no edit here.

find_program(LL_SOX sox REQUIRED)
find_program(LL_ABC2MIDI abc2midi REQUIRED)
find_program(LL_FLUIDSYNTH fluidsynth REQUIRED)
find_program(LL_OPENCC opencc REQUIRED)
# The General MIDI bank of Debian's timgm6mb-soundfont.
find_file(LL_GM_SOUNDFONT TimGM6mb.sf2 PATHS ${CMAKE_SYSTEM_PREFIX_PATH} PATH_SUFFIXES share/sounds/sf2 REQUIRED)

function(ll_pack_bundles target)
  cmake_parse_arguments(arg "ALL" "ASSETS;OUTPUT;WORK;PACKER;VERSION" "" ${ARGN})
  if(NOT arg_VERSION)
    set(arg_VERSION 100000)
  endif()
  file(GLOB_RECURSE bundle_files CONFIGURE_DEPENDS ${arg_ASSETS}/bundle.yaml)
  set(bundle_dirs)
  foreach(file IN LISTS bundle_files)
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND bundle_dirs ${dir})
  endforeach()

  set(indexes)
  set(bundle_outputs)
  set(names)
  foreach(dir IN LISTS bundle_dirs)
    file(STRINGS ${dir}/bundle.yaml name_line REGEX "^bundle:")
    string(REGEX REPLACE "^bundle:[ \t]*([^ \t#]*).*$" "\\1" name "${name_line}")
    if(name STREQUAL "")
      message(FATAL_ERROR "${dir}/bundle.yaml: expected a line 'bundle: <name>'")
    endif()

    # Sources below this folder, less those of bundles nested inside it.
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*)
    foreach(other IN LISTS bundle_dirs)
      if(NOT other STREQUAL dir AND other MATCHES "^${dir}/")
        list(FILTER sources EXCLUDE REGEX "^${other}/")
      endif()
    endforeach()

    # A bundle's file cannot also be the folder of another's.
    foreach(other IN LISTS names)
      if(other MATCHES "^${name}/" OR name MATCHES "^${other}/")
        message(FATAL_ERROR "${dir}/bundle.yaml: the bundles ${name} and ${other} would need ${other} "
                            "to be both a file and a folder; rename one")
      endif()
    endforeach()
    list(APPEND names ${name})

    set(bundle_file ${arg_OUTPUT}/${name})
    set(index ${arg_WORK}/${name}.index.json)
    # The list of sources, rewritten only when it changes: a deleted source
    # repacks its bundle too, which a dependency on the sources alone misses.
    set(source_list ${arg_WORK}/${name}.sources)
    string(REPLACE ";" "\n" source_lines "${sources}")
    file(CONFIGURE OUTPUT ${source_list} CONTENT "${source_lines}\n" @ONLY)
    add_custom_command(
      OUTPUT ${bundle_file} ${index}
      COMMAND ${arg_PACKER} bundle --assets ${arg_ASSETS} --folder ${dir} --output ${bundle_file} --index ${index}
              --sox ${LL_SOX} --abc2midi ${LL_ABC2MIDI} --fluidsynth ${LL_FLUIDSYNTH} --soundfont ${LL_GM_SOUNDFONT}
              --opencc ${LL_OPENCC}
      DEPENDS ${sources} ${source_list} ${arg_PACKER}
      COMMENT "Packing bundle ${name}"
      VERBATIM)
    list(APPEND indexes ${index})
    list(APPEND bundle_outputs ${bundle_file})
  endforeach()

  set(manifest ${arg_OUTPUT}/AssetDatabase.manifest)
  add_custom_command(
    OUTPUT ${manifest} ${arg_OUTPUT}/Linux
    COMMAND ${arg_PACKER} link --output ${arg_OUTPUT} --version ${arg_VERSION} ${indexes}
    DEPENDS ${indexes} ${bundle_outputs} ${arg_PACKER}
    COMMENT "Writing the asset manifest"
    VERBATIM)
  if(arg_ALL)
    add_custom_target(${target} ALL DEPENDS ${manifest})
  else()
    add_custom_target(${target} DEPENDS ${manifest})
  endif()
endfunction()
