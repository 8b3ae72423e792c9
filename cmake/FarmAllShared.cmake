# With FARM_TEST_SHARED, tests, fuzz targets and benchmarks link one shared library that holds the
# game, the host bridge, the engine and the stand-in servers. Each of the many test programs would
# otherwise carry its own copy of the whole game with debug and sanitizer data, which takes gigabytes.
if(NOT FARM_TEST_SHARED)
  return()
endif()

find_package(OpenSSL REQUIRED COMPONENTS Crypto)
set(stub ${CMAKE_BINARY_DIR}/farm_all.cpp)
file(WRITE ${stub} "// The shared library's code comes whole from the static archives.\n")
add_library(farm_all SHARED ${stub})
set(parts farmcore farm_gui farm_animation farm_utility farm_network farm_market standin host engine)
add_dependencies(farm_all ${parts})
set(archives)
foreach(part ${parts})
  list(APPEND archives "$<TARGET_FILE:${part}>")
  target_include_directories(farm_all PUBLIC "$<TARGET_PROPERTY:${part},INTERFACE_INCLUDE_DIRECTORIES>")
  target_compile_definitions(farm_all PUBLIC "$<TARGET_PROPERTY:${part},INTERFACE_COMPILE_DEFINITIONS>")
endforeach()
# Spelled out as linker options: the archives also name each other as plain dependencies, which CMake's
# whole-archive feature refuses to mix.
target_link_options(farm_all PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
# Linker options are not inputs to CMake: without this the library is not relinked when an archive changes.
set_property(TARGET farm_all APPEND PROPERTY LINK_DEPENDS ${archives})
target_link_libraries(farm_all PUBLIC
  Threads::Threads ZLIB::ZLIB CURL::libcurl PNG::PNG JPEG::JPEG Freetype::Freetype
  PkgConfig::PUGIXML PkgConfig::EGL PkgConfig::GLES2 PkgConfig::HTTPLIB OpenSSL::Crypto)
set(FARM_ALL_LIBS farm_all CACHE INTERNAL "")
