# Helpers that turn folders into targets, so that a new source, test or benchmark file needs no
# edit of any CMakeLists.txt.

# farm_library(NAME DIR [LINK libs...] [INCLUDE dirs...] [EXCLUDE files...]): a static library of every
# .cpp under DIR but the EXCLUDE files (paths under DIR). With no sources yet it is an interface
# library, so that dependents still configure.
function(farm_library name dir)
  cmake_parse_arguments(ARG "" "" "LINK;INCLUDE;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  list(FILTER srcs EXCLUDE REGEX "/(test|tests|bench|fuzz)/")
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM srcs ${dir}/${excluded})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${ARG_INCLUDE})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${ARG_INCLUDE})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# The libraries every test, benchmark and fuzz target links (FarmAllShared may swap them for one
# shared library).
set(FARM_ALL_LIBS farmcore standin host engine CACHE INTERNAL "")
