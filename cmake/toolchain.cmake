# How every file is compiled and linked. The presets choose the optimisation of each layer.
option(ORVENFOLD_CHECKS "Configure the tests and the benchmarks too" ON)
set(ORVENFOLD_ENGINE_FLAGS -O2 CACHE STRING "Compiler flags for the engine, the program and the benchmarks")
set(ORVENFOLD_GAME_FLAGS -O2 CACHE STRING "Compiler flags for the kits and the game")
set(ORVENFOLD_TEST_FLAGS -O0 CACHE STRING "Compiler flags for the tests")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Arithmetic gives the same results on every machine: no fused multiply-add, and integers wrap.
add_compile_options(-ffp-contract=off -fwrapv)
# Designated initialisers may leave out members that have no default of their own.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pipe)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # Without this sloppiness ccache passes over every file that uses a precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 ${CCACHE})
endif()
