# Compiler and linker settings shared by every target.

set(CMAKE_CXX_STANDARD 23)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
# Line tables are enough for backtraces and profiles, and keep the build quick.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG")

add_compile_options(
    -Wall -Wextra -Wnon-virtual-dtor -Werror
    # Designated initializers may leave members at their defaults.
    -Wno-missing-field-initializers
    # In g++ 12 these fire inside the standard library on correct code.
    "$<$<CXX_COMPILER_ID:GNU>:-Wno-restrict;-Wno-maybe-uninitialized;-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds>"
    # libstdc++ 12 hides <expected> unless the compiler announces C++20's concepts in full, which clang 16 implements
    # but does not announce.
    "$<$<CXX_COMPILER_ID:Clang>:-Wno-builtin-macro-redefined;-U__cpp_concepts;-D__cpp_concepts=202002L>"
    # Seeded runs must give the same bits on every machine.
    -ffp-contract=off
    # The same everywhere, so that targets can share precompiled headers.
    -fPIC -fno-semantic-interposition -pthread
)
add_link_options(-pthread)

set(VXM_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(VXM_SANITIZERS)
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=${VXM_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VXM_SANITIZERS})
endif()

# Instruments every target for coverage-guided fuzzing; only the fuzzer links libFuzzer's driver.
option(VXM_FUZZER "Build the package fuzzer, which needs clang" OFF)
if(VXM_FUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The package fuzzer builds with clang")
    endif()
    # Fuzzing wants as many runs as it can get; the sanitizers' checks keep their force at -O2.
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 -g1 -DNDEBUG -D_GLIBCXX_ASSERTIONS")
    # Tracing every comparison took over half of each run, in loops over cells that no mutation steers; edges and the
    # dictionary guide it at twice the speed.
    add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize-coverage=trace-cmp)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
