# Helpers every folder uses, so that warnings, output folders and test labels stay uniform.

# Warnings are errors in the project's own code; third-party headers come in as system includes.
function(racing_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
endfunction()

# racing_library(NAME SOURCES ... [DEPS ...]) -- a static library rooted at src/ for includes.
function(racing_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  racing_warnings(${name})
endfunction()

# racing_program(NAME SOURCES ... [DEPS ...]) -- an executable in build/bin.
function(racing_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  racing_warnings(${name})
endfunction()

# racing_unit_test(NAME SOURCES ... [DEPS ...]) -- a GoogleTest program labelled "unit";
# the sanitizer build runs every unit test.
function(racing_unit_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  racing_warnings(${name})
  gtest_discover_tests(${name} PROPERTIES LABELS unit DISCOVERY_TIMEOUT 120)
  set_property(GLOBAL APPEND PROPERTY RACING_UNIT_TESTS ${name})
endfunction()

# racing_e2e_test(NAME COMMAND ...) -- a whole-program test labelled "e2e".
function(racing_e2e_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "COMMAND" ${ARGN})
  add_test(NAME ${name} COMMAND ${ARG_COMMAND})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES LABELS e2e TIMEOUT ${ARG_TIMEOUT})
endfunction()

# One target that builds every unit test, so the sanitizer build compiles no more than it runs.
function(racing_finish_unit_tests)
  get_property(tests GLOBAL PROPERTY RACING_UNIT_TESTS)
  add_custom_target(unit-tests)
  if(tests)
    add_dependencies(unit-tests ${tests})
  endif()
endfunction()
