# The include check of the build (cmake/Q27CheckGroundIncludes.cmake) on the planted tree beside this file
# and on variants of it, each a copy in WORK with one header rewritten:
#   cmake -D SCRIPT=<check> -D TREE=<planted tree> -D WORK=<scratch folder> -P CheckGroundIncludesTest.cmake
# The planted tree: alfa and beta include each other, main and hovedmodul too (main may include hovedmodul,
# and every module main), the screens of alfa and beta include each other, and main's screen includes
# hovedmodul and main.

cmake_minimum_required(VERSION 3.25)

set(failures "")

# Runs the check on a copy of the tree whose headers Headers (a list relative to the tree, none when empty)
# read the texts of the list Texts, one each; Expect is PASS or FAIL, and the check's output must hold each
# further argument.
function(q27_check name headers texts expect)
    set(folder "${WORK}/${name}")
    file(REMOVE_RECURSE "${folder}")
    file(COPY "${TREE}/" DESTINATION "${folder}")
    foreach(header text IN ZIP_LISTS headers texts)
        file(WRITE "${folder}/${header}" "${text}")
    endforeach()
    file(GLOB_RECURSE files "${folder}/modules/*.h")
    set(ground ${files})
    list(FILTER ground EXCLUDE REGEX "/modules/[^/]+/forms/")
    set(forms ${files})
    list(FILTER forms INCLUDE REGEX "/modules/[^/]+/forms/")
    file(WRITE "${folder}/ground.txt" "${ground}")
    file(WRITE "${folder}/forms.txt" "${forms}")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -D "LIST=${folder}/ground.txt" -D "FORMS_LIST=${folder}/forms.txt"
            -D "MAIN_MODULES=hovedmodul" -P "${SCRIPT}"
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    set(problems "")
    if(expect STREQUAL "PASS" AND NOT result EQUAL 0)
        string(APPEND problems " failed;")
    elseif(expect STREQUAL "FAIL" AND result EQUAL 0)
        string(APPEND problems " passed;")
    endif()
    # The check wraps long lines of its message; the texts are looked for with the line breaks removed.
    string(REGEX REPLACE "\n *" " " flat "${output}")
    foreach(wanted IN LISTS ARGN)
        string(FIND "${flat}" "${wanted}" at)
        if(at EQUAL -1)
            string(APPEND problems " does not say \"${wanted}\";")
        endif()
    endforeach()
    if(problems)
        set(failures "${failures}\n${name}:${problems}\n${output}" PARENT_SCOPE)
    endif()
endfunction()

set(alfa "modules/alfa/businessclasses/Alfa.h")
set(beta "modules/beta/businessclasses/Beta.h")
set(fbeta "modules/beta/forms/FBeta.h")
set(uden_cykel "#include \"modules/main/System.h\"\n")
q27_check(cycle "" "" FAIL "alfa -> beta -> alfa"
    "${alfa}: #include \"modules/beta/businessclasses/Beta.h\""
    "${beta}: #include \"modules/alfa/businessclasses/Alfa.h\""
    "Screens of modules include each other's screens in a cycle"
    "${fbeta}: #include \"modules/alfa/forms/FAlfa.h\"")
# The screens' cycle alone fails the check as the ground's does.
q27_check(screens_cycle "${beta}" "${uden_cykel}" FAIL
    "Screens of modules include each other's screens in a cycle" "alfa -> beta -> alfa"
    "${fbeta}: #include \"modules/alfa/forms/FAlfa.h\"")
q27_check(no_cycle "${beta};${fbeta}" "${uden_cykel};#include \"modules/beta/businessclasses/Beta.h\"\n" PASS)
# Main's screens may include hovedmodul's, but every module's screens include main's: an include of main's
# screens closes a cycle like any other.
q27_check(screens_cycle_through_main "${beta};${fbeta};modules/main/forms/FMain.h;modules/hovedmodul/forms/FHoved.h"
    "${uden_cykel};${uden_cykel};#include \"modules/hovedmodul/forms/FHoved.h\"\n;#include \"modules/main/forms/FMain.h\"\n"
    FAIL "Screens of modules include each other's screens in a cycle" "hovedmodul -> main -> hovedmodul"
    "modules/main/forms/FMain.h: #include \"modules/hovedmodul/forms/FHoved.h\"")
q27_check(main_includes_another "modules/main/System.h" "#include \"modules/alfa/businessclasses/Alfa.h\"\n" FAIL
    "Main's ground includes modules other than hovedmodul"
    "modules/main/System.h: #include \"modules/alfa/businessclasses/Alfa.h\"")
# Main's screens may include main and hovedmodul only, whether the other module's ground or its screens.
foreach(included IN ITEMS "modules/alfa/businessclasses/Alfa.h" "modules/beta/forms/FBeta.h")
    string(REGEX REPLACE "^modules/([^/]+)/.*" "\\1" module "${included}")
    q27_check(main_screen_includes_${module} "modules/main/forms/FMain.h"
        "#include \"modules/main/System.h\"\n#include \"${included}\"\n" FAIL
        "Main's screens include modules other than hovedmodul"
        "modules/main/forms/FMain.h: #include \"${included}\"")
endforeach()
q27_check(ground_includes_screen "${beta}" "#include \"modules/beta/forms/FBeta.h\"\n" FAIL
    "The ground library includes screens" "${beta}: #include \"modules/beta/forms/FBeta.h\"")

if(failures)
    message(FATAL_ERROR "The include check answered wrongly:${failures}")
endif()
