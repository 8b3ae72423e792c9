# Builds a project laid out as the game is (Classes/Network/ a lower layer, Classes/Game.h, a feature
# under Classes/Game/, the screen manager in Classes/Gui/, an engine under platform/) with one file of
# the lower layer written in turn with each way an include can reach above it; each build must fail
# and name what was reached, and the clean file must build.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${WORK})
set(src ${WORK}/src)
file(WRITE ${src}/Classes/Game.h "#pragma once\n")
file(WRITE ${src}/Classes/Game/Farm/Field.h "#pragma once\n")
file(WRITE ${src}/Classes/Gui/GUIMgr.h "#pragma once\n")
file(WRITE ${src}/Classes/Gui/Button.h "#pragma once\n")
file(WRITE ${src}/Classes/Network/Socket.h "#pragma once\n")
file(WRITE ${src}/Classes/Network/Socket.cpp "#include \"Network/Socket.h\"\n")
file(WRITE ${src}/platform/engine/base/Node.h "#pragma once\n")
file(WRITE ${src}/platform/engine/base/Node.cpp "#include \"engine/base/Node.h\"\n")
file(WRITE ${src}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(layers_fixture LANGUAGES CXX)
include(${FARM_CMAKE_DIR}/FarmLayers.cmake)
set(classes \${CMAKE_SOURCE_DIR}/Classes)
add_library(engine STATIC platform/engine/base/Node.cpp platform/engine/base/Probe.cpp)
target_include_directories(engine PUBLIC \${CMAKE_SOURCE_DIR}/platform)
farm_layer_files(files \${CMAKE_SOURCE_DIR}/platform/engine)
farm_layer_check(engine FILES \${files} FORBID \${classes}/)
add_library(network STATIC Classes/Network/Socket.cpp Classes/Network/Probe.cpp)
target_include_directories(network PUBLIC \${classes})
target_link_libraries(network PUBLIC engine)
farm_layer_files(files \${classes}/Network)
farm_layer_check(network FILES \${files} ALLOW \${classes}/Network/)
")

# A file's text, and the header the build must name (none: it builds).
set(cases
  "network|#include \"Network/Socket.h\"|"
  "network|#include \"Game/Farm/Field.h\"|Classes/Game/Farm/Field.h"
  "network|#include <Game/Farm/Field.h>|Classes/Game/Farm/Field.h"
  "network|#include \"../Game/Farm/Field.h\"|Classes/Game/Farm/Field.h"
  "network|#include \"./Game/Farm/Field.h\"|Classes/Game/Farm/Field.h"
  "network|#include \"Network/../Game/Farm/Field.h\"|Classes/Game/Farm/Field.h"
  "network|#include \"Game.h\"|Classes/Game.h"
  "network|#include \"Gui/GUIMgr.h\"|Classes/Gui/GUIMgr.h"
  "network|#include \"Gui/Button.h\"|Classes/Gui/Button.h"
  "network-header|#include \"../Game.h\"|Classes/Game.h"
  "engine|#include \"engine/base/Node.h\"|"
  "engine|#include \"../../../Classes/Game.h\"|Classes/Game.h"
  "engine|#include \"../../../Classes/Network/Socket.h\"|Classes/Network/Socket.h")

function(write_probes network engine header)
  file(WRITE ${src}/Classes/Network/Probe.cpp "${network}\n")
  file(WRITE ${src}/Classes/Network/Probe.h "#pragma once\n${header}\n")
  file(WRITE ${src}/platform/engine/base/Probe.cpp "${engine}\n")
endfunction()

write_probes("" "" "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the fixture does not configure:\n${out}")
endif()

set(wrong)
foreach(case ${cases})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 where)
  list(GET parts 1 text)
  list(LENGTH parts n)
  set(reached "")
  if(n GREATER 2)
    list(GET parts 2 reached)
  endif()
  if(where STREQUAL "network")
    write_probes("${text}" "" "")
  elseif(where STREQUAL "network-header")
    # A header no source includes is read by the check all the same.
    write_probes("" "" "${text}")
  else()
    write_probes("" "${text}" "")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE failed
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(reached STREQUAL "")
    if(failed)
      list(APPEND wrong "${where}: '${text}' should build:\n${out}")
    endif()
  elseif(NOT failed)
    list(APPEND wrong "${where}: '${text}' built, but reaches ${reached}")
  else()
    # CMake folds a message's lines; the header stands on an indented line of its own.
    string(REGEX REPLACE "[ \t\r\n]+" " " flat "${out}")
    string(FIND "${out}" "${src}/${reached}" at)
    string(FIND "${flat}" "reaches what its layer may not include" said)
    if(at EQUAL -1 OR said EQUAL -1)
      list(APPEND wrong "${where}: '${text}' failed without naming ${reached}:\n${out}")
    endif()
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every upward include was refused by the build; the clean ones built")
