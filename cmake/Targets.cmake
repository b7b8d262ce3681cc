# The kinds of target the project has. QT on any of them links Qt Widgets and precompiles its headers.

set(standard_headers <algorithm> <array> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <mutex> <numbers>
    <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h>)
set(qt_headers <QAction> <QApplication> <QBoxLayout> <QDialog> <QKeyEvent> <QLabel> <QLineEdit> <QMenu> <QPainter>
    <QPointer> <QPushButton> <QTimer> <QToolButton> <QWidget>)
set(test_headers <gtest/gtest.h> <gmock/gmock.h>)
# Test bodies are large and run once, so optimising them costs more than it saves.
set(VXM_TEST_OPTIONS -Og)

function(_vxm_precompile name)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK;OPTIONS" ${ARGN})
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt ${arg_LINK})
    target_compile_options(${name} PRIVATE ${arg_OPTIONS})
    target_precompile_headers(${name} PRIVATE ${standard_headers} ${arg_HEADERS})
endfunction()

_vxm_precompile(pch)
_vxm_precompile(pch_qt HEADERS ${qt_headers} LINK Qt6::Widgets)
_vxm_precompile(pch_test HEADERS ${test_headers} LINK GTest::gmock OPTIONS ${VXM_TEST_OPTIONS})
_vxm_precompile(pch_test_qt HEADERS ${test_headers} ${qt_headers} LINK GTest::gmock Qt6::Widgets
    OPTIONS ${VXM_TEST_OPTIONS})

function(_vxm_configure name is_test uses_qt)
    set(pch pch)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE fmt::fmt)
    if(is_test)
        string(APPEND pch _test)
        target_compile_options(${name} PRIVATE ${VXM_TEST_OPTIONS})
        target_link_libraries(${name} PRIVATE GTest::gmock)
    endif()
    if(uses_qt)
        string(APPEND pch _qt)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
    endif()
    target_precompile_headers(${name} REUSE_FROM ${pch})
endfunction()

# vxm_library(<name> [QT] [TEST] SOURCES <file>... [PUBLIC <library>...] [PRIVATE <library>...])
# TEST marks a library of test support, which may use GoogleTest.
function(vxm_library name)
    cmake_parse_arguments(arg "QT;TEST" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    _vxm_configure(${name} ${arg_TEST} ${arg_QT})
endfunction()

# vxm_program(<name> [QT] SOURCES <file>... LINK <library>...)
function(vxm_program name)
    cmake_parse_arguments(arg "QT" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    _vxm_configure(${name} FALSE ${arg_QT})
endfunction()

# vxm_test(<name> [QT] [EXCLUSIVE] SOURCES <file>... LINK <library>...)
# Builds bin/tests/<name>; its tests are labelled with the folder's name. With QT, main() comes from vxm_test_qt_main.
# EXCLUSIVE tests need the display's focus to themselves, so each runs on a display of its own.
function(vxm_test name)
    cmake_parse_arguments(arg "QT;EXCLUSIVE" "" "SOURCES;LINK" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK} vxm_test_support
        $<IF:$<BOOL:${arg_QT}>,vxm_test_qt_main,GTest::gmock_main>)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
    _vxm_configure(${name} TRUE ${arg_QT})
    set(launcher "")
    if(arg_EXCLUSIVE)
        set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-display)
    endif()
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME label)
    add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}> --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 600)
endfunction()

# vxm_benchmarks(<name> [QT] SOURCES <file>... LINK <library>...)
# Adds benchmarks to vexmoor-bench, and to bin/bench/<name>, which builds sooner when working on one area.
function(vxm_benchmarks name)
    cmake_parse_arguments(arg "QT" "" "SOURCES;LINK" ${ARGN})
    add_library(${name}_objects OBJECT ${arg_SOURCES})
    target_link_libraries(${name}_objects PUBLIC ${arg_LINK} benchmark::benchmark)
    _vxm_configure(${name}_objects FALSE ${arg_QT})
    target_link_libraries(vexmoor-bench PRIVATE ${name}_objects)
    add_executable(${name} EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE ${name}_objects vxm_bench_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/bench)
endfunction()

# vxm_embed(<target> <function> [BASE <folder>] FILES <file>...)
# Compiles files, named relative to BASE, into the target. Declare in namespace vxm:
#     EmbeddedFiles <function>();   // see Platform/base/EmbeddedFiles.h
function(vxm_embed target function)
    cmake_parse_arguments(arg "" "BASE" "FILES" ${ARGN})
    get_filename_component(arg_BASE "${arg_BASE}" ABSOLUTE)
    list(TRANSFORM arg_FILES PREPEND ${arg_BASE}/ OUTPUT_VARIABLE paths)
    list(JOIN arg_FILES "," names)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/Embed.cmake)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DBASE=${arg_BASE} -DNAMES=${names} -DOUTPUT=${output}
            -P ${script}
        DEPENDS ${paths} ${script}
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
