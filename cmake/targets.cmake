# Targets are made from folders, so a new file or folder needs no edit here. Components register themselves through
# static initialisers, which a linker would drop from an archive: hence object libraries throughout.

# The names of the folders directly inside `parent` that hold sources.
function(list_folders result parent)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${parent} ${parent}/*.cpp)
    list(FILTER sources INCLUDE REGEX "/")
    list(TRANSFORM sources REPLACE "/.*" "")
    list(REMOVE_DUPLICATES sources)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A set of compiler flags and libraries, with a header precompiled for them.
function(add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FLAGS;USES;PRECOMPILE")
    file(CONFIGURE OUTPUT ${layer}.cpp CONTENT "")
    add_library(${layer} OBJECT ${PROJECT_BINARY_DIR}/${layer}.cpp)
    target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_options(${layer} PUBLIC ${arg_FLAGS})
    target_link_libraries(${layer} PUBLIC ${arg_USES})
    target_precompile_headers(${layer} PRIVATE ${arg_PRECOMPILE})
endfunction()

function(join_layer target layer)
    target_link_libraries(${target} PRIVATE ${layer})
    target_precompile_headers(${target} REUSE_FROM ${layer})
endfunction()

# A library of every source under `folder` but the program's entry point. A folder without sources makes no target.
function(add_folder_library library folder layer)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
    if(sources)
        add_library(${library} OBJECT ${sources})
        join_layer(${library} ${layer})
    endif()
endfunction()

# An executable of the given folder libraries. The first copy of an inline function wins, so optimised ones go first.
function(add_program program)
    add_executable(${program})
    target_link_libraries(${program} PRIVATE third_party)
    foreach(library IN LISTS ARGN)
        if(TARGET ${library})
            target_sources(${program} PRIVATE $<TARGET_OBJECTS:${library}>)
        endif()
    endforeach()
endfunction()

# A test executable of the sources under `folder`. CTest runs it in shards, a few processes that share out its cases.
function(add_folder_tests program folder)
    add_folder_library(${program}_objects ${folder} test_layer)
    if(NOT TARGET ${program}_objects)
        return()
    endif()
    add_program(${program} ${ARGN} test_support ${program}_objects)
    target_link_libraries(${program} PRIVATE GTest::gmock GTest::gtest_main)
    add_dependencies(tests ${program})

    set(shards 4)
    foreach(shard RANGE 1 ${shards})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${program}/${shard} COMMAND ${program} --gtest_brief=1)
        set_tests_properties(${program}/${shard} PROPERTIES
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}" TIMEOUT 900)
    endforeach()
endfunction()
