# `third_party` stands for the libraries behind the engine's headers. The kits and the game are compiled without it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET bullet-float64 egl fmt glesv2 openal sdl2 stb yaml-cpp)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

add_library(third_party INTERFACE)
target_include_directories(third_party SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(third_party INTERFACE PkgConfig::packages ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY})
