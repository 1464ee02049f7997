# cmake -P check_version_text.cmake: the version as people read it, for a few project versions.
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CoilmetraVersion.cmake)

set(failures 0)
# major minor patch expected
foreach(row
        "1 0 0 1.00"
        "1 5 0 1.05"
        "2 12 0 2.12"
        "1 2 3 1.02.3"
        "3 0 10 3.00.10"
        "10 99 0 10.99")
    string(REPLACE " " ";" row "${row}")
    list(GET row 0 major)
    list(GET row 1 minor)
    list(GET row 2 patch)
    list(GET row 3 expected)
    coilmetra_version_text(text ${major} ${minor} ${patch})
    if(NOT text STREQUAL expected)
        message(SEND_ERROR "${major}.${minor}.${patch} reads \"${text}\", expected \"${expected}\"")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "version texts as expected")
endif()
