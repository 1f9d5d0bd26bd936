include(GoogleTest)

# wc_sources(OUT [FOLDERS ...] [EXCEPT regex] [FILES ...]): the .cpp files below the folders, and those named.
function(wc_sources out)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;FILES" ${ARGN})
  set(sources)
  if(arg_FOLDERS)
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${arg_FOLDERS})
  endif()
  if(arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
  endif()
  set(${out} ${sources} ${arg_FILES} PARENT_SCOPE)
endfunction()

# For a target of many small files: precompiles what they all include, and skips optimising in the quick build.
function(wc_compile_fast target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map>
    <memory> <optional> <span> <string> <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp> ${ARGN})
  if(WC_QUICK)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# wc_library(NAME <sources> [USES passed on to its users] [HIDES kept to itself])
function(wc_library name)
  cmake_parse_arguments(arg "" "" "USES;HIDES" ${ARGN})
  wc_sources(sources ${arg_UNPARSED_ARGUMENTS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()

# wc_program(NAME <sources> USES ...)
function(wc_program name)
  cmake_parse_arguments(arg "" "" "USES" ${ARGN})
  wc_sources(sources ${arg_UNPARSED_ARGUMENTS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# wc_tests(NAME <sources> USES ...): a test program; each of its tests runs in a process of its own.
function(wc_tests name)
  wc_program(${name} ${ARGN} wc_test_support GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  wc_compile_fast(${name} <gmock/gmock.h> <gtest/gtest.h>)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
