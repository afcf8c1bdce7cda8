# Language level, warnings, sanitizers and the tools that make building quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(PLUMBAY_SANITIZE "" CACHE STRING "Value for -fsanitize=, such as address,undefined or thread")
option(PLUMBAY_FUZZ "Link the fuzz targets against libFuzzer (needs clang)" OFF)
option(PLUMBAY_PRECOMPILE "Precompile the standard library's headers" ON)
# Without them the build needs none of the test framework, loopback servers and benchmarks: what ./play builds.
option(PLUMBAY_TESTS "Build the tests, benchmarks and fuzz targets" ON)
if(PLUMBAY_FUZZ AND NOT PLUMBAY_TESTS)
  message(FATAL_ERROR "PLUMBAY_FUZZ needs PLUMBAY_TESTS")
endif()

# Designated initialisers that leave members at their defaults are house style.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these inside std::string and std::optional when optimising.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
elseif(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # libstdc++ 12's stable_sort calls its own deprecated get_temporary_buffer, which clang reports.
  add_compile_options(-Wno-deprecated-declarations)
endif()

if(PLUMBAY_SANITIZE)
  add_compile_options(-fsanitize=${PLUMBAY_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${PLUMBAY_SANITIZE})
  # GCC's address sanitizer pads and registers each of the undefined-behaviour checker's records of a source,
  # so every program would carry its own copy of 300 MB of them for the code of every library. Shared, the
  # libraries hold them once: the sanitized build takes a quarter of the disk.
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  # Programs compile as libraries do, so that one precompiled header serves both.
  set(CMAKE_CXX_COMPILE_OPTIONS_PIE ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
  set(PLUMBAY_LIBRARY_TYPE SHARED)
  set(CMAKE_INSTALL_RPATH "$ORIGIN/../lib")
else()
  set(PLUMBAY_LIBRARY_TYPE STATIC)
endif()
if(PLUMBAY_SANITIZE)
  add_library(sanitizer_options OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_options.cpp)
endif()

# Gives a program of a sanitized build the sanitizer's defaults and suppressions, which only a program's own
# definitions can give.
function(plumbay_sanitizer_options target)
  if(TARGET sanitizer_options)
    target_link_libraries(${target} PRIVATE sanitizer_options)
  endif()
endfunction()
if(PLUMBAY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# ccache and mold, whenever they are installed. Relative paths let several checkouts share one cache. The inode
# cache saves hashing the precompiled header again for every source.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CMAKE_CURRENT_LIST_DIR}/when_installed ccache)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_CURRENT_LIST_DIR}/when_installed mold)
