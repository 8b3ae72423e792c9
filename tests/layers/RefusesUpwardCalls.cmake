# Builds a project laid out as the game is (Classes/Network/ a lower layer linked whole by
# farm_layer_link_check, the game above it with the screen manager's global, an engine under
# platform/, a program that links the game and the layer as the test programs do) with one object of
# the layer, which nothing calls, written in turn with each way it can reach above the layer by a
# declaration of its own, with no include; each build must fail and name the symbol, and a call
# downward must build.
file(REMOVE_RECURSE ${WORK})
set(src ${WORK}/src)
file(WRITE ${src}/platform/engine/base/Node.cpp "int engineTicks() { return 1; }\n")
file(WRITE ${src}/Classes/Network/Socket.cpp "int engineTicks();\nint socketTicks() { return engineTicks(); }\n")
file(WRITE ${src}/Classes/Gui/GUIMgr.cpp "
struct GUIMgr {
    void showDialog();
};
void GUIMgr::showDialog() {}
GUIMgr* guiMgr = nullptr;
struct Game {
    static long long getCurrentTime();
};
long long Game::getCurrentTime() { return 0; }
void showConnectionError() {}
")
file(WRITE ${src}/app/main.cpp "int socketTicks();\nint main() { return socketTicks() == 1 ? 0 : 1; }\n")
file(WRITE ${src}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(layers_fixture LANGUAGES CXX)
include(${FARM_CMAKE_DIR}/FarmLayers.cmake)
add_library(engine STATIC platform/engine/base/Node.cpp)
add_library(network STATIC Classes/Network/Socket.cpp Classes/Network/packet/Probe.cpp)
target_link_libraries(network PUBLIC engine)
farm_layer_link_check(network LINK engine)
add_library(game STATIC Classes/Gui/GUIMgr.cpp)
target_link_libraries(game PUBLIC network)
add_dependencies(game network_link_check)
add_executable(app app/main.cpp)
target_link_libraries(app PRIVATE game network)
")

# Each case: the probe object's text, and the symbol the build must name (none: it builds).
set(down_text "int engineTicks();\nint probe() { return engineTicks(); }")
set(down_symbol "")
set(global_text "struct GUIMgr;\nextern GUIMgr* guiMgr;\nbool probe() { return guiMgr != nullptr; }")
set(global_symbol "guiMgr")
set(member_text "struct GUIMgr {\n    void showDialog();\n};\nextern GUIMgr* guiMgr;\nvoid probe() { guiMgr->showDialog(); }")
set(member_symbol "GUIMgr::showDialog()")
set(static_text "struct Game {\n    static long long getCurrentTime();\n};\nlong long probe() { return Game::getCurrentTime(); }")
set(static_symbol "Game::getCurrentTime()")
set(free_text "void showConnectionError();\nvoid probe() { showConnectionError(); }")
set(free_symbol "showConnectionError()")

file(WRITE ${src}/Classes/Network/packet/Probe.cpp "\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the fixture does not configure:\n${out}")
endif()

set(wrong)
foreach(case down global member static free)
  set(text "${${case}_text}")
  set(symbol "${${case}_symbol}")
  file(WRITE ${src}/Classes/Network/packet/Probe.cpp "${text}\n")
  # The program alone never pulls the probe in: only the whole link sees it.
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK}/build RESULT_VARIABLE failed
    OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(symbol STREQUAL "")
    if(failed)
      list(APPEND wrong "${case}: should build:\n${out}")
    endif()
  elseif(NOT failed)
    list(APPEND wrong "${case}: built, but calls ${symbol} above the layer")
  else()
    # GNU ld and lld say it each their way.
    string(FIND "${out}" "undefined reference to `${symbol}'" bfd)
    string(FIND "${out}" "undefined symbol: ${symbol}" lld)
    string(FIND "${out}" "network_link_check" where)
    if((bfd EQUAL -1 AND lld EQUAL -1) OR where EQUAL -1)
      list(APPEND wrong "${case}: failed without naming ${symbol} in the layer's whole link:\n${out}")
    endif()
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every upward call was refused by the layer's whole link; the call downward built")
