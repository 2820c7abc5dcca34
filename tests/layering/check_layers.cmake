# Fails when a file of the standard-C++ layers reaches above itself:
#   src/core, src/files and src/series never include Qt, ui/, qt_platform/,
#   cli/, report/ or app/; src/core never includes files/ (the core sits below the
#   files) nor series/, and src/files never includes series/.
# The libraries share one include root, so only this check keeps the rule.
#   cmake -DSOURCE_ROOT=<folder holding src/> -P check_layers.cmake
if(NOT SOURCE_ROOT)
  message(FATAL_ERROR "check_layers: give -DSOURCE_ROOT=<folder holding src/>")
endif()

set(include_start "^[ \t]*#[ \t]*include[ \t]*")
set(above_standard_cxx "${include_start}(<Q|[<\"](ui|qt_platform|cli|app|report)/)")
set(above_core "${include_start}[<\"](files|series)/")
set(above_files "${include_start}[<\"]series/")

set(broken "")
foreach(layer core files series)
  if(NOT IS_DIRECTORY "${SOURCE_ROOT}/src/${layer}")
    if(layer STREQUAL "series")  # the fixtures need not have one
      continue()
    endif()
    message(FATAL_ERROR "check_layers: no folder ${SOURCE_ROOT}/src/${layer}")
  endif()
  file(GLOB_RECURSE sources "${SOURCE_ROOT}/src/${layer}/*.h" "${SOURCE_ROOT}/src/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "${above_standard_cxx}")
    if(layer STREQUAL "core")
      file(STRINGS "${source}" core_lines REGEX "${above_core}")
      list(APPEND lines ${core_lines})
    elseif(layer STREQUAL "files")
      file(STRINGS "${source}" files_lines REGEX "${above_files}")
      list(APPEND lines ${files_lines})
    endif()
    file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${source}")
    foreach(line IN LISTS lines)
      string(STRIP "${line}" line)
      list(APPEND broken "${shown}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(broken)
  list(JOIN broken "\n  " listed)
  message(FATAL_ERROR "layer rule broken:\n  ${listed}")
endif()
message(STATUS "layer rule holds under ${SOURCE_ROOT}/src")
