# Fails when a file of the ground library (listed in LIST) includes a screen: screens live in forms/ folders and
# stand above the ground. Writes STAMP when every file is clean.
file(READ "${LIST}" FILES)
set(offenders "")
foreach(file IN LISTS FILES)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*/)?forms/")
    if(includes)
        list(JOIN includes " " lines)
        string(APPEND offenders "\n  ${file}: ${lines}")
    endif()
endforeach()
if(offenders)
    message(FATAL_ERROR "The ground library includes screens (a ground file never includes a screen; "
        "screens reach the ground through hooks they install):${offenders}")
endif()
file(TOUCH "${STAMP}")
