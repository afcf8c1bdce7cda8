# cmake -DFILES=<language files> -P check_languages.cmake
# Fails unless every file is well-formed and has each key of the others exactly once.

cmake_minimum_required(VERSION 3.25)

set(all_keys "")
foreach(file ${FILES})
  file(READ ${file} text)
  string(JSON count ERROR_VARIABLE error LENGTH "${text}" LocalizationList)
  # CMake's reader forgives a comma after the last record; the game's does not.
  if(error OR text MATCHES ",[ \n]*\\][ \n]*}[ \n]*$")
    message(FATAL_ERROR "${file} is not a language file. ${error}")
  endif()
  string(REGEX MATCHALL "\"Key\": *\"[^\"]*\"" keys_${file} "${text}")
  list(TRANSFORM keys_${file} REPLACE "^\"Key\": *" "")
  list(APPEND all_keys ${keys_${file}})
endforeach()
list(REMOVE_DUPLICATES all_keys)

foreach(file ${FILES})
  set(missing ${all_keys})
  foreach(key ${keys_${file}})
    if(NOT key IN_LIST missing)
      message(SEND_ERROR "${file} has the key ${key} twice")
    endif()
    list(REMOVE_ITEM missing ${key})
  endforeach()
  foreach(key ${missing})
    message(SEND_ERROR "${file} lacks the key ${key}")
  endforeach()
endforeach()
