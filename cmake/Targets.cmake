# A folder is a library; its tests/ is a test program.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR})
target_link_libraries(common INTERFACE fmt::fmt glm::glm Threads::Threads)

# The engine's headers are compiled once, for everything that stands on it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(headers PRIVATE common)
target_precompile_headers(headers PRIVATE ${PROJECT_SOURCE_DIR}/engine/engine.h)

function(vantorel_precompile target)
  target_precompile_headers(${target} REUSE_FROM headers)
endfunction()

# vantorel_library(NAME FOLDER LIBRARY...)
function(vantorel_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/${folder}/tests/")
  add_library(${name} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(${name} PUBLIC ${ARGN})
  vantorel_precompile(${name})
endfunction()

# vantorel_tests(NAME FOLDER LIBRARY...) makes NAME_test from FOLDER/tests/*_test.cpp.
function(vantorel_tests name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/tests/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_test ${sources})
  target_link_libraries(${name}_test PRIVATE ${ARGN} GTest::gtest_main)
  target_compile_definitions(${name}_test PRIVATE VANTOREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Optimising the assertion macros takes far longer than it saves.
  target_compile_options(${name}_test PRIVATE -O0)
  add_test(NAME ${name} COMMAND ${name}_test --gtest_brief=1)
  # A fault that the engine caught fails the test, except where faults are what is tested.
  if(NOT name MATCHES "^(engine|platform)$")
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "vantorel: fault")
  endif()
endfunction()

# The library NAME, its scripted player NAME_player, and its tests.
function(vantorel_game name)
  vantorel_library(${name} games/${name} games_common)
  add_library(${name}_player OBJECT games/${name}/tests/player.cpp)
  target_link_libraries(${name}_player PUBLIC ${name} rig)
  vantorel_precompile(${name}_player)
  vantorel_tests(${name} games/${name} ${name}_player)
endfunction()
