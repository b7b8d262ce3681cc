# Fails when a source of an area includes a header of an area listed after it.
#
#     cmake -DROOT=<source folder> -DAREAS=<area>,<area>,... -P CheckIncludeOrder.cmake
#
# Every target compiles with the repository's root on its include path, so the compiler would take such a header, and
# the linker sees only what is called, not the types and inline code that a header brings. A file belongs to the
# longest area that holds it: runtime/ai/traffic is an area of its own inside runtime/ai.

string(REPLACE "," ";" areas "${AREAS}")
set(index 0)
foreach(area IN LISTS areas)
    set("rank_${area}" ${index})
    math(EXPR index "${index} + 1")
endforeach()

# Sets `out` to the area that holds `path`, or to nothing.
function(_area_of path out)
    set(folder "${path}")
    while(folder)
        if(DEFINED "rank_${folder}")
            set(${out} "${folder}" PARENT_SCOPE)
            return()
        endif()
        cmake_path(GET folder PARENT_PATH parent)
        if(parent STREQUAL folder)
            break()
        endif()
        set(folder "${parent}")
    endwhile()
    set(${out} "" PARENT_SCOPE)
endfunction()

set(faults 0)
set(checked 0)
foreach(area IN LISTS areas)
    file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${area}/*.h" "${ROOT}/${area}/*.cpp")
    foreach(source IN LISTS sources)
        _area_of("${source}" own)
        if(NOT own STREQUAL area)
            continue()  # a nested area checks its own files
        endif()
        math(EXPR checked "${checked} + 1")
        file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" header "${line}")
            _area_of("${header}" used)
            if(used AND ${rank_${used}} GREATER ${rank_${own}})
                message(SEND_ERROR "${source} (${own}) includes ${header}, of ${used}, which comes after it")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(checked EQUAL 0)
    message(FATAL_ERROR "No sources found under ${ROOT} for the areas ${AREAS}")
endif()
if(faults GREATER 0)
    message(FATAL_ERROR "${faults} includes run against the order of the areas")
endif()
message(STATUS "${checked} files keep the order of the areas")
