# The layers of the code under src/ and the include folders that keep them apart.
#
# Every layer is a library of the .cpp files in its own folder. Its include folder is
# generated in the build folder and holds links only to its own folder and to those of the
# layers below it, so a header of a layer above cannot be found under any spelling: quotes,
# angle brackets, or a macro that expands to either. scripts/check-layering.py checks, at
# every build, what include folders cannot stop (spellings relative to the including file)
# and fails on any folder or file it cannot place.

set(zolvane_include_roots ${CMAKE_BINARY_DIR}/include)

# Links src/<folder> into <root>/<folder>. A folder that holds another layer's folder is
# linked entry by entry without that folder, so that the layer stays out of sight.
function(zolvane_link_folder root folder)
  get_property(placed GLOBAL PROPERTY zolvane_folders)
  set(inner "")
  foreach(other ${placed})
    if(other MATCHES "^${folder}/[^/]+$")
      list(APPEND inner ${PROJECT_SOURCE_DIR}/src/${other})
    endif()
  endforeach()
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT inner)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    return()
  endif()
  file(MAKE_DIRECTORY ${root}/${folder})
  # cmake runs again when an entry comes or goes, so the links follow.
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/${folder}/*)
  foreach(entry ${entries})
    if(NOT entry IN_LIST inner)
      get_filename_component(name ${entry} NAME)
      file(CREATE_LINK ${entry} ${root}/${folder}/${name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# Gives <target> a generated include folder that shows the given folders of src/ only.
function(zolvane_include_root target)
  set(root ${zolvane_include_roots}/${target})
  file(REMOVE_RECURSE ${root})
  foreach(folder ${ARGN})
    zolvane_link_folder(${root} ${folder})
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()

# zolvane_layers(<folder>...): the engine's layers, lowest first, each a library
# zv_<folder> (slashes as underscores) that sees and links the layers before it only.
function(zolvane_layers)
  set_property(GLOBAL APPEND PROPERTY zolvane_folders ${ARGN})
  set_property(GLOBAL PROPERTY zolvane_layers ${ARGN})
  set(below "")
  set(previous "")
  foreach(folder ${ARGN})
    string(REPLACE "/" "_" name ${folder})
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    if(sources)
      add_library(zv_${name} STATIC ${sources})
      set(scope PUBLIC)
    else()
      add_library(zv_${name} INTERFACE)
      set(scope INTERFACE)
    endif()
    if(previous)
      target_link_libraries(zv_${name} ${scope} ${previous})
    endif()
    list(APPEND below ${folder})
    zolvane_include_root(zv_${name} ${below})
    set(previous zv_${name})
  endforeach()
  add_library(zv_engine INTERFACE)
  target_link_libraries(zv_engine INTERFACE ${previous})
endfunction()

# zolvane_front_ends(<folder>[:<front end it uses>]...): the front ends on top of the engine;
# each sees the whole engine, itself and the front ends it names, no other.
function(zolvane_front_ends)
  foreach(entry ${ARGN})
    string(REPLACE ":" ";" parts ${entry})
    list(POP_FRONT parts folder)
    set_property(GLOBAL APPEND PROPERTY zolvane_folders ${folder})
    set_property(GLOBAL PROPERTY zolvane_uses_${folder} ${parts})
  endforeach()
  set_property(GLOBAL PROPERTY zolvane_front_ends ${ARGN})
endfunction()

# zolvane_front_end(<target> <folder>): <target> is (a library of) the front end in
# src/<folder>.
function(zolvane_front_end target folder)
  get_property(layers GLOBAL PROPERTY zolvane_layers)
  get_property(uses GLOBAL PROPERTY zolvane_uses_${folder})
  zolvane_include_root(${target} ${layers} ${uses} ${folder})
endfunction()

# Fails the build when an include or a file escapes what the include folders enforce.
function(zolvane_check_layering)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_property(layers GLOBAL PROPERTY zolvane_layers)
  get_property(front_ends GLOBAL PROPERTY zolvane_front_ends)
  set(script ${PROJECT_SOURCE_DIR}/scripts/check-layering.py)
  # cmake runs again when a file or folder comes or goes; the list it writes then changes
  # and the check runs again.
  file(GLOB_RECURSE entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/src/*)
  set(listing ${CMAKE_BINARY_DIR}/layering.files)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${entries}")
  set(files "")
  foreach(entry ${entries})
    if(NOT IS_DIRECTORY ${entry})
      list(APPEND files ${entry})
    endif()
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/layering.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND Python3::Interpreter ${script} ${PROJECT_SOURCE_DIR}/src
            --layers ${layers} --front-ends ${front_ends}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${listing} ${files}
    COMMENT "Checking the includes between layers"
    VERBATIM)
  add_custom_target(layering ALL DEPENDS ${stamp})
endfunction()
