# Compiler settings, and the one way in which every target is declared.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(VELMOR_CONTENT_DIR ${PROJECT_BINARY_DIR}/share/bingo-velmor)

# Seeded runs must agree on every machine, so no fused multiply-add.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)

if(VELMOR_SANITIZERS)
    add_compile_options(-fsanitize=${VELMOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VELMOR_SANITIZERS})
    # Clang 14 cannot emit the check of indirect calls' types inside coroutines.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND VELMOR_SANITIZERS MATCHES "undefined")
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(VELMOR_COMMON_HEADERS
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <stdexcept> <string> <unordered_map> <unordered_set> <vector> <boost/describe.hpp> <fmt/core.h>)

# Gives a target every source file below the listed folders.
function(velmor_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${VELMOR_COMMON_HEADERS})
    if(NOT target MATCHES "shared")
        target_precompile_headers(${target} PRIVATE <platform/scene/Scene.h>)
    endif()
endfunction()
