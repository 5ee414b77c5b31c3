set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Paths are made relative to the checkout, so that every checkout on a machine shares one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1
        "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime" "${CCACHE}")
endif()

# Thin archives: a library is only a list of its objects, so changing one file does not copy hundreds.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# -Wno-restrict: g++ 12 reports overlapping copies inside std::string's operator+ that cannot happen.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

if(LEXMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${LEXMOOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${LEXMOOR_SANITIZERS})
endif()

# Every .cpp file under the given folders of the current one.
function(lexmoor_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${found} PARENT_SCOPE)
endfunction()

# A target needs one source even while its folder has none.
set(LEXMOOR_EMPTY_SOURCE "${PROJECT_BINARY_DIR}/Empty.cpp")
file(CONFIGURE OUTPUT "${LEXMOOR_EMPTY_SOURCE}" CONTENT "")

set(LEXMOOR_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <concepts> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numbers>
    <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector>)

# A target whose only product is a precompiled header for others to reuse. None of our own headers belongs in one:
# changing it would rebuild everything. Reuse needs equal flags, and some libraries bring -pthread, so all get it.
function(lexmoor_precompiled_header name)
    add_library(${name} OBJECT "${LEXMOOR_EMPTY_SOURCE}")
    target_compile_options(${name} PUBLIC -pthread)
    target_precompile_headers(${name} PRIVATE ${LEXMOOR_STANDARD_HEADERS} ${ARGN})
endfunction()

function(lexmoor_use_precompiled_header target header)
    target_compile_options(${target} PRIVATE -pthread -fpch-preprocess)
    target_precompile_headers(${target} REUSE_FROM ${header})
endfunction()

# lexmoor_library(NAME SOURCES files... [PUBLIC libraries...] [PRIVATE libraries...])
function(lexmoor_library name)
    cmake_parse_arguments(PARSE_ARGV 1 given "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(${name} STATIC "${LEXMOOR_EMPTY_SOURCE}" ${given_SOURCES})
    target_link_libraries(${name} PUBLIC ${given_PUBLIC} PRIVATE ${given_PRIVATE})
    lexmoor_use_precompiled_header(${name} lexmoor_standard_headers)
endfunction()
