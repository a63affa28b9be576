# One call builds a level: levels/<Name>/CMakeLists.txt holds only
#
#   ql_add_level(<Name> ENGINE board|inventory)
#
# It builds every .cpp of the folder into the static library level_<Name>
# (which provides register<Name>), links it to its engine, and records the level
# for levels/CMakeLists.txt (registry, level order), tools/ (publishing) and
# tests/ (ql_level_tests). Nothing outside the folder needs an edit beyond the
# level order in levels/CMakeLists.txt.
function(ql_add_level name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ENGINE" "")
  if(NOT ARG_ENGINE MATCHES "^(board|inventory)$")
    message(FATAL_ERROR "ql_add_level(${name}): ENGINE must be board or inventory, not '${ARG_ENGINE}'")
  endif()
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp OR NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.scn)
    message(FATAL_ERROR "ql_add_level(${name}): the folder needs ${name}.cpp and ${name}.scn")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(level_${name} STATIC ${srcs})
  target_include_directories(level_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(level_${name} PUBLIC ql_${ARG_ENGINE} ql_platform)
  set_property(GLOBAL PROPERTY QL_LEVEL_ENGINE_${name} ${ARG_ENGINE})
  set_property(GLOBAL PROPERTY QL_LEVEL_DIR_${name} ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Called by tests/CMakeLists.txt for every built level: its unit tests
# (tests/<name in lower case>/*.cpp, one binary), its walkthrough
# (tests/walkthroughs/<lower>.replay, added with the others there), a seeded
# monkey run of the level alone, and the check that its committed scene is
# what its generator writes.
function(ql_level_tests name)
  string(TOLOWER ${name} lower)
  get_property(engine GLOBAL PROPERTY QL_LEVEL_ENGINE_${name})
  get_property(dir GLOBAL PROPERTY QL_LEVEL_DIR_${name})
  ql_test_folder(${lower} level_${name} ql_${engine} ql_platform ql_replay ql_host)
  add_test(NAME monkey_${name}
           COMMAND ql-replay --monkey 3000 --seed 7 --module levels/${name}/${name}.scn
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(monkey_${name} PROPERTIES
           ENVIRONMENT "QL_LOG_QUIET=1;QL_DATA_DIR=${CMAKE_BINARY_DIR}/testdata/monkey_${name}")
  ql_scene_test(scene_${name} levels/${name}/scene/make_scene.py levels/${name}/${name}.scn)
endfunction()

# A test that runs a scene generator into the build folder and compares what it
# writes with the committed scene; a difference fails naming the scene and the
# command that regenerates it (tools/scene/check_scene.py).
function(ql_scene_test test generator scene)
  if(NOT Python3_Interpreter_FOUND)
    message(WARNING "no python3: ${test} is not run")
    return()
  endif()
  add_test(NAME ${test}
           COMMAND ${Python3_EXECUTABLE} tools/scene/check_scene.py --work ${CMAKE_BINARY_DIR}/scenes/${test}
                   ${generator} ${scene}
           WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()
