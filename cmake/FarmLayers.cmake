# The layering the build keeps. A lower layer is a library that links only the engine stand-in and the
# layers below it. Its calls are checked by a link of the whole library against only those
# (farm_layer_link_check): a program pulls in only the objects it needs, so a test program's link
# would miss a call upward in an object nothing of the layer uses. What a link cannot see, an include,
# is checked by the compiler itself (farm_layer_check): every source and header of a layer is run
# through the preprocessor with the layer's own include path (`-MM`), and a header it reaches outside
# what the layer may include fails the build, however the include is spelled (a folder of the include
# path, "../", "./", a name beside the file, a path through another folder).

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
    get_filename_component(folder ${stamp} DIRECTORY)
    # Ninja makes an output's folder itself, Make does not; the compiler writes the dependency file
    # there before the stamp.
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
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

# farm_layer_link_check(TARGET LINK libraries... [PROVIDED code]): the program <TARGET>_link_check,
# every object of the static library TARGET linked in whole against only LINK (the layers below it,
# the engine stand-in and the host bridge, with what they link). A call or reference above the layer,
# in any of its objects, is then an undefined reference that fails the build and names the symbol.
# PROVIDED is C++ the program defines beside its main: what the layer's contract leaves to the program
# that links it (the application the host starts), and nothing else. The program does nothing and is
# never run; it is written as <build>/layers/<TARGET>/<TARGET>_link_check, which what is built on the
# layer waits for.
function(farm_layer_link_check target)
  # PARSE_ARGV keeps the semicolons of the code.
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "PROVIDED" "LINK")
  set(check ${target}_link_check)
  set(main ${CMAKE_BINARY_DIR}/layers/${target}/link_check.cpp)
  file(CONFIGURE OUTPUT ${main}
       CONTENT "// Links every object of ${target}; never run.\n${ARG_PROVIDED}\nint main() { return 0; }\n"
       @ONLY)
  add_executable(${check} ${main})
  # Beside the layer's include checks, where a dependency can name it by path.
  set_target_properties(${check} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers/${target})
  # The archive itself rather than the target, so that nothing comes in through the target's own
  # link interface: what it may call is LINK alone.
  target_link_options(${check} PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:${target}>"
                      "LINKER:--no-whole-archive")
  target_link_libraries(${check} PRIVATE ${ARG_LINK})
  add_dependencies(${check} ${target})
  set_property(TARGET ${check} APPEND PROPERTY LINK_DEPENDS "$<TARGET_FILE:${target}>")
endfunction()

# farm_layer_links_wait(TARGET SOURCE layers...): SOURCE, an empty source of TARGET, is compiled only
# once each layer's <layer>_link_check has linked, so that what is built on the layers fails early,
# while the rest of TARGET compiles beside the checks. Any generator: the object waits on the check
# programs' files, and the target on the check targets, which Make needs to have built them first.
function(farm_layer_links_wait target source)
  set(programs)
  set(checks)
  foreach(layer ${ARGN})
    list(APPEND programs ${CMAKE_BINARY_DIR}/layers/${layer}/${layer}_link_check)
    list(APPEND checks ${layer}_link_check)
  endforeach()
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiled once the lower layers have linked whole.\n")
  target_sources(${target} PRIVATE ${source})
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${programs}")
  add_dependencies(${target} ${checks})
endfunction()
