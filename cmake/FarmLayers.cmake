# The layering the build keeps. A lower layer is a library that links only the engine stand-in and the
# layers below it, so a call upward fails its link (its own test program links nothing above it). What
# a link cannot see, an include, is checked here by the compiler itself: every source and header of a
# layer is run through the preprocessor with the layer's own include path (`-MM`), and a header it
# reaches outside what the layer may include fails the build, however the include is spelled (a
# folder of the include path, "../", "./", a name beside the file, a path through another folder).

set(FARM_LAYER_CHECKER ${CMAKE_CURRENT_LIST_DIR}/CheckLayerIncludes.cmake)

# farm_layer_check(TARGET FILES files... ALLOW paths... [FORBID path]): the preprocessor runs over each
# of FILES (sources and headers of TARGET's layer, absolute paths) with TARGET's include folders and
# definitions; a header it reaches under FORBID (default: Classes/) that is not one of ALLOW (files, or
# folders ending in "/", absolute; a path of ALLOW starting with "!" is refused even inside an allowed
# folder) fails the build of TARGET. A file is checked again when it or a header it reaches changes.
function(farm_layer_check target)
  cmake_parse_arguments(ARG "" "FORBID" "FILES;ALLOW" ${ARGN})
  if(NOT ARG_FORBID)
    set(ARG_FORBID ${CMAKE_SOURCE_DIR}/Classes/)
  endif()
  # The checker takes the list as one argument, "|"-separated.
  string(REPLACE ";" "|" allow "${ARG_ALLOW}")
  set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(defines "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  set(stamps)
  foreach(file ${ARG_FILES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${file})
    set(stamp ${CMAKE_BINARY_DIR}/layers/${target}/${rel}.ok)
    set(dep ${CMAKE_BINARY_DIR}/layers/${target}/${rel}.d)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER} -x c++ -std=c++17 -w -MM -MT ${stamp} -MF ${dep}
              "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
              "$<$<BOOL:${defines}>:-D$<JOIN:${defines},;-D>>"
              ${file}
      COMMAND ${CMAKE_COMMAND} -DDEPFILE=${dep} -DSTAMP=${stamp} -DSOURCE=${file} -DFORBID=${ARG_FORBID}
              "-DALLOW=${allow}" -DLAYER=${target} -P ${FARM_LAYER_CHECKER}
      DEPENDS ${file} ${FARM_LAYER_CHECKER}
      DEPFILE ${dep}
      COMMAND_EXPAND_LISTS
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  add_custom_target(${target}_layer_check DEPENDS ${stamps})
  add_dependencies(${target} ${target}_layer_check)
endfunction()

# Every source and header under DIR (absolute paths), for farm_layer_check.
function(farm_layer_files out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
