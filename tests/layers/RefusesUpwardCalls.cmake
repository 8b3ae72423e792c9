# Builds a project laid out as the game is (Classes/Network/ a lower layer linked whole by
# farm_layer_link_check, the game above it with the screen manager's global, an engine and a host
# bridge under platform/, each linked whole as well, the host with the application the game defines
# provided to its check, a program that links the game and the layer as the test programs do) with
# one object of a layer, which nothing calls, written in turn with each way it can reach above the
# layer by a declaration of its own, with no include; each build must fail and name the symbol and
# the layer's check, and a call downward must build.
cmake_policy(SET CMP0007 NEW)
file(REMOVE_RECURSE ${WORK})
set(src ${WORK}/src)
file(WRITE ${src}/platform/engine/base/Node.cpp "int engineTicks() { return 1; }\n")
file(WRITE ${src}/platform/host/Bridge.cpp "int createApplication();\nint startHost() { return createApplication(); }\n")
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
int createApplication() { return 1; }
")
file(WRITE ${src}/app/main.cpp "int socketTicks();\nint main() { return socketTicks() == 1 ? 0 : 1; }\n")
file(WRITE ${src}/CMakeLists.txt "
cmake_minimum_required(VERSION 3.25)
project(layers_fixture LANGUAGES CXX)
include(${FARM_CMAKE_DIR}/FarmLayers.cmake)
add_library(engine STATIC platform/engine/base/Node.cpp platform/engine/base/Probe.cpp)
farm_layer_link_check(engine)
add_library(host STATIC platform/host/Bridge.cpp platform/host/Probe.cpp)
target_link_libraries(host PUBLIC engine)
farm_layer_link_check(host LINK engine PROVIDED \"int createApplication() { return 0; }\")
add_library(network STATIC Classes/Network/Socket.cpp Classes/Network/packet/Probe.cpp)
target_link_libraries(network PUBLIC engine)
farm_layer_link_check(network LINK engine)
add_library(game STATIC Classes/Gui/GUIMgr.cpp)
target_link_libraries(game PUBLIC network host)
farm_layer_links_wait(game \${CMAKE_BINARY_DIR}/lower_linked.cpp network engine host)
add_executable(app app/main.cpp)
target_link_libraries(app PRIVATE game network)
")

# Each case: the layer whose probe object is written, its text, and the symbol the build must name
# (none: it builds).
set(probes network Classes/Network/packet/Probe.cpp engine platform/engine/base/Probe.cpp
  host platform/host/Probe.cpp)
set(cases down global member static free engine_down engine_up engine_game host_entry host_up)
set(down_layer network)
set(down_text "int engineTicks();\nint probe() { return engineTicks(); }")
set(down_symbol "")
set(global_layer network)
set(global_text "struct GUIMgr;\nextern GUIMgr* guiMgr;\nbool probe() { return guiMgr != nullptr; }")
set(global_symbol "guiMgr")
set(member_layer network)
set(member_text "struct GUIMgr {\n    void showDialog();\n};\nextern GUIMgr* guiMgr;\nvoid probe() { guiMgr->showDialog(); }")
set(member_symbol "GUIMgr::showDialog()")
set(static_layer network)
set(static_text "struct Game {\n    static long long getCurrentTime();\n};\nlong long probe() { return Game::getCurrentTime(); }")
set(static_symbol "Game::getCurrentTime()")
set(free_layer network)
set(free_text "void showConnectionError();\nvoid probe() { showConnectionError(); }")
set(free_symbol "showConnectionError()")
# The engine stands below every layer of the game: a call into a lower layer is as far above it as a
# call into the session.
set(engine_down_layer engine)
set(engine_down_text "int engineTicks();\nint probe() { return engineTicks() + 1; }")
set(engine_down_symbol "")
set(engine_up_layer engine)
set(engine_up_text "int socketTicks();\nint probe() { return socketTicks(); }")
set(engine_up_symbol "socketTicks()")
set(engine_game_layer engine)
set(engine_game_text "struct GUIMgr;\nextern GUIMgr* guiMgr;\nbool probe() { return guiMgr != nullptr; }")
set(engine_game_symbol "guiMgr")
# The host may reach the application its check provides, and nothing else of the game.
set(host_entry_layer host)
set(host_entry_text "int createApplication();\nint probe() { return createApplication() + 1; }")
set(host_entry_symbol "")
set(host_up_layer host)
set(host_up_text "struct Game {\n    static long long getCurrentTime();\n};\nlong long probe() { return Game::getCurrentTime(); }")
set(host_up_symbol "Game::getCurrentTime()")

function(write_probes layer text)
  set(rest ${probes})
  while(rest)
    list(POP_FRONT rest name file)
    if(name STREQUAL layer)
      file(WRITE ${src}/${file} "${text}\n")
    else()
      file(WRITE ${src}/${file} "\n")
    endif()
  endwhile()
endfunction()

write_probes(none "")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed)
  message(FATAL_ERROR "the fixture does not configure:\n${out}")
endif()

set(wrong)
foreach(case ${cases})
  set(layer "${${case}_layer}")
  set(text "${${case}_text}")
  set(symbol "${${case}_symbol}")
  write_probes(${layer} "${text}")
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
    string(FIND "${out}" "${layer}_link_check" where)
    if((bfd EQUAL -1 AND lld EQUAL -1) OR where EQUAL -1)
      list(APPEND wrong "${case}: failed without naming ${symbol} in ${layer}'s whole link:\n${out}")
    endif()
  endif()
endforeach()
if(wrong)
  list(JOIN wrong "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every upward call was refused by its layer's whole link; the calls downward built")
