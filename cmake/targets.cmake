# One library per folder. A folder's CMakeLists.txt says only what it links; sources, tests, benchmarks and
# fuzz targets are found by where they lie:
#
#   **/*.cpp                 the library (or program)
#   tests/**/*_test.cpp      <name>_tests, with any other .cpp in tests/ as its support code
#   tests/*_benchmark.cpp    a Google Benchmark program each
#   tests/*_fuzz.cpp         a fuzz target each

include(GoogleTest)

set(PLUMBAY_SHARE_DIR ${PROJECT_BINARY_DIR}/share/plumbay)
# Packs are downloaded, never shipped: the build makes them for the tests and the sample servers.
set(PLUMBAY_PACKS_DIR ${PROJECT_BINARY_DIR}/packs)
add_custom_target(packs ALL)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
include_directories(${PROJECT_SOURCE_DIR})

# Only system headers are precompiled, so editing one of ours never rebuilds the world.
set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <thread>
    <unordered_map> <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt Threads::Threads)
if(PLUMBAY_PRECOMPILE)
  target_precompile_headers(precompiled PRIVATE ${standard_headers})
endif()
if(PLUMBAY_TESTS)
  add_library(precompiled_for_tests OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
  target_link_libraries(precompiled_for_tests PRIVATE fmt::fmt Threads::Threads GTest::gmock)
  if(PLUMBAY_PRECOMPILE)
    target_precompile_headers(precompiled_for_tests PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
  endif()
endif()

function(_plumbay_precompile target donor)
  if(PLUMBAY_PRECOMPILE)
    # Every target shares the donor's flags, so a header that cannot be used fails the build rather than
    # leaving its objects to compile slowly without it.
    target_precompile_headers(${target} REUSE_FROM ${donor})
  endif()
endfunction()

# Adds every sub-folder of the given folders that has a CMakeLists.txt.
function(plumbay_add_folders)
  foreach(parent ${ARGN})
    file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
    foreach(list ${lists})
      cmake_path(GET list PARENT_PATH folder)
      add_subdirectory(${folder})
    endforeach()
  endforeach()
endfunction()

function(_plumbay_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  list(FILTER sources EXCLUDE REGEX "^tests/|^main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Test programs lie beside bin/, so they find the shipped files the way the game does.
function(_plumbay_test_program name)
  add_executable(${name} ${ARGN})
  plumbay_sanitizer_options(${name})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
  add_dependencies(${name} content packs)
endfunction()

# plumbay_tests(<name> <folder> <libraries>...): the tests, benchmarks and fuzz targets of one folder.
function(plumbay_tests name folder)
  if(NOT PLUMBAY_TESTS)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(tests "")
  foreach(source ${sources})
    cmake_path(GET source STEM stem)
    if(stem MATCHES "_benchmark$")
      _plumbay_test_program(${stem} ${source})
      target_link_libraries(${stem} PRIVATE ${ARGN} benchmark::benchmark_main)
    elseif(stem MATCHES "_fuzz$")
      _plumbay_fuzz_target(${stem} ${source} ${ARGN})
    else()
      list(APPEND tests ${source})
    endif()
  endforeach()
  if(tests)
    _plumbay_test_program(${name} ${tests})
    target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest_main)
    _plumbay_precompile(${name} precompiled_for_tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${folder} PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# Without libFuzzer a fuzz target becomes a short seeded test over mutations of its own seeds.
function(_plumbay_fuzz_target name source)
  _plumbay_test_program(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN} fuzz_driver)
  if(NOT PLUMBAY_FUZZ)
    add_test(NAME ${name} COMMAND ${name})
  endif()
endfunction()

# plumbay_library(<name> [PUBLIC ...] [PRIVATE ...] [TEST_LINKS ...])
function(plumbay_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE;TEST_LINKS" ${ARGN})
  _plumbay_sources(sources)
  add_library(${name} ${PLUMBAY_LIBRARY_TYPE} ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  if(PLUMBAY_LIBRARY_TYPE STREQUAL "SHARED")
    install(TARGETS ${name} LIBRARY DESTINATION lib)
  endif()
  _plumbay_precompile(${name} precompiled)
  # A library's tests may reach into what it links privately as well.
  plumbay_tests(${name}_tests ${CMAKE_CURRENT_SOURCE_DIR}/tests ${name} ${arg_PRIVATE} ${arg_TEST_LINKS})
endfunction()

# plumbay_program(<name> [STATIC] <libraries>...): the folder's main.cpp. The rest of the folder is a
# plumbay_library. STATIC links it without shared libraries, for a tool whose whole run may be shorter than
# loading the C++ runtime, and leaves out the functions it never reaches, so that fewer pages of it are
# mapped in as it starts; sanitizers need the shared runtime, so those builds link it as usual.
function(plumbay_program name)
  cmake_parse_arguments(arg "STATIC" "" "" ${ARGN})
  add_executable(${name} main.cpp)
  plumbay_sanitizer_options(${name})
  target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS})
  if(arg_STATIC AND NOT PLUMBAY_SANITIZE)
    set_target_properties(${name} PROPERTIES PLUMBAY_STATIC ON)
    target_link_options(${name} PRIVATE -static -Wl,--gc-sections)
  endif()
endfunction()

# plumbay_pack(<name> [SOURCE <folder>]): the bundle PLUMBAY_PACKS_DIR/<name>.zip, built by the pack builder
# from the folder (default: content/packs/<name>) whenever a file in it changes.
function(plumbay_pack name)
  cmake_parse_arguments(arg "" "SOURCE" "" ${ARGN})
  if(NOT arg_SOURCE)
    set(arg_SOURCE ${PROJECT_SOURCE_DIR}/content/packs/${name})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCE}/*)
  set(output ${PLUMBAY_PACKS_DIR}/${name}.zip)
  add_custom_command(OUTPUT ${output} DEPENDS plumbay-pack-builder ${sources} COMMENT "Packing ${name}"
                     COMMAND plumbay-pack-builder --svg-converter ${RSVG_CONVERT} ${arg_SOURCE} ${output})
  add_custom_target(pack_${name} DEPENDS ${output})
  add_dependencies(packs pack_${name})
endfunction()

# plumbay_levels_pack(<name>): an event's levels package PLUMBAY_PACKS_DIR/<name>.zor, built by the content
# builder from content/packs/<name> (level sources and the event's sequence) whenever a file in it changes.
function(plumbay_levels_pack name)
  set(source ${PROJECT_SOURCE_DIR}/content/packs/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*)
  set(output ${PLUMBAY_PACKS_DIR}/${name}.zor)
  add_custom_command(OUTPUT ${output} DEPENDS plumbay-content ${sources} COMMENT "Packing the levels of ${name}"
                     COMMAND plumbay-content --event-levels ${RSVG_CONVERT} ${source} ${output})
  add_custom_target(pack_${name} DEPENDS ${output})
  add_dependencies(packs pack_${name})
endfunction()
