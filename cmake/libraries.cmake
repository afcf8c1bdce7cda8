# The system libraries. Each comes from a package in scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SdlImage REQUIRED IMPORTED_TARGET SDL2_image)
# SDL's flags define _REENTRANT, which would keep the shared precompiled header from every object that includes
# SDL. It changes nothing in C++: g++ defines _GNU_SOURCE, which already selects a later POSIX than it would.
foreach(sdl_target PkgConfig::Sdl PkgConfig::SdlImage)
  get_target_property(sdl_options ${sdl_target} INTERFACE_COMPILE_OPTIONS)
  list(REMOVE_ITEM sdl_options -D_REENTRANT)
  set_target_properties(${sdl_target} PROPERTIES INTERFACE_COMPILE_OPTIONS "${sdl_options}")
endforeach()
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(HarfBuzz REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(Icu REQUIRED IMPORTED_TARGET icu-uc)
# Its calendars are opened when first needed, from the library of the headers' version.
pkg_check_modules(IcuCalendars REQUIRED icu-i18n)
pkg_check_modules(OpenAl REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
if(PLUMBAY_TESTS)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# A program with the PLUMBAY_STATIC property (plumbay_program's STATIC) is linked without shared libraries.
# engine_base, under every program, takes fmt and ICU through these two, so that such a program gets fmt
# compiled from fmt's own sources, and no ICU: none of them needs it, and should one come to, its link names
# the missing symbols.
set(static_program $<BOOL:$<TARGET_PROPERTY:PLUMBAY_STATIC>>)
add_library(static_fmt STATIC EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/static_fmt.cpp)
add_library(linked_fmt INTERFACE)
target_link_libraries(linked_fmt INTERFACE $<IF:${static_program},static_fmt,fmt::fmt>)
add_library(linked_icu INTERFACE)
target_link_libraries(linked_icu INTERFACE $<$<NOT:${static_program}>:PkgConfig::Icu>)
