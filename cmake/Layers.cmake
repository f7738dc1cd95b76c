# Layers are object libraries: authored kinds register themselves from their own files, and an
# archive would drop every file that no code refers to.

function(brisk_sources result)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# brisk_layer(NAME FOLDERS folder... [ON lower-layer...])
function(brisk_layer name)
  cmake_parse_arguments(arg "" "" "FOLDERS;ON" ${ARGN})
  brisk_sources(sources ${arg_FOLDERS})
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC ${arg_ON})
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()

# brisk_program(NAME FOLDER folder ON library...)
function(brisk_program name)
  cmake_parse_arguments(arg "" "FOLDER" "ON" ${ARGN})
  brisk_sources(sources ${arg_FOLDER})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_ON})
endfunction()

# brisk_games(NAMES FOLDERS) sets NAMES to the games of Apps/Shared/Games.inc and FOLDERS to the folders of their code
# under Code/, in its order.
function(brisk_games names folders)
  set(catalogue ${PROJECT_SOURCE_DIR}/Apps/Shared/Games.inc)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  file(STRINGS ${catalogue} entries REGEX "^{\"")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^{\"([a-z]+)\", \"([A-Za-z]+)\"" match "${entry}")
    list(APPEND listed_names ${CMAKE_MATCH_1})
    list(APPEND listed_folders ${CMAKE_MATCH_2})
  endforeach()
  set(${names} ${listed_names} PARENT_SCOPE)
  set(${folders} ${listed_folders} PARENT_SCOPE)
endfunction()
