# The version as people read it: the minor number in two digits ("1.00" for 1.0.0), the
# patch number only when there is one ("1.02.3"). Sorts the same way as the project version
# for dpkg and AppStream, so it can name packages and releases too.
function(coilmetra_version_text out major minor patch)
    if(minor LESS 10)
        set(minor 0${minor})
    endif()
    set(text ${major}.${minor})
    if(patch AND patch GREATER 0)
        string(APPEND text .${patch})
    endif()
    set(${out} ${text} PARENT_SCOPE)
endfunction()
