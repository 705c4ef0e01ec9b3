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
# further argument. The modules' declarations are those of the variable declarations where it is set.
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
    set(declared "")
    if(declarations)
        file(WRITE "${folder}/declarations.cmake" "${declarations}")
        set(declared -D "DECLARATIONS=${folder}/declarations.cmake")
    endif()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -D "LIST=${folder}/ground.txt" -D "FORMS_LIST=${folder}/forms.txt"
            -D "MAIN_MODULES=hovedmodul" ${declared} -P "${SCRIPT}"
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

# The declarations: on the tree without cycles (alfa's ground includes beta's, alfa's screens beta's screens)
# and variants, each include of another module must be declared by the includer, ground and screens apart,
# or come through a declared module (hovedmodul's ground through main's).
set(acyclic "${beta};${fbeta}")
set(acyclic_texts "${uden_cykel};#include \"modules/beta/businessclasses/Beta.h\"\n")
# q27_declare(<alfa's ground> <alfa's screens> [<modules>]): the declarations of the planted modules.
function(q27_declare ground screens)
    set(modules alfa beta hovedmodul main)
    if(ARGC GREATER 2)
        set(modules "${ARGV2}")
    endif()
    string(CONCAT text "set(Modules ${modules})\nset(Ground_main hovedmodul)\nset(Ground_alfa ${ground})\n"
        "set(Screens_alfa ${screens})\n")
    set(declarations "${text}" PARENT_SCOPE)
endfunction()
q27_declare(beta beta/forms)
q27_check(declared "${acyclic}" "${acyclic_texts}" PASS)
q27_check(declared_through_main "${acyclic};${alfa}"
    "${acyclic_texts};#include \"modules/beta/businessclasses/Beta.h\"\n#include \"modules/hovedmodul/businessclasses/Stamdata.h\"\n"
    PASS)
# Beta's screens bring beta's ground to alfa's screens, not to its ground.
q27_declare("" beta/forms)
q27_check(screens_bring_their_ground "${acyclic};${alfa};modules/alfa/forms/FAlfa.h"
    "${acyclic_texts};${uden_cykel};#include \"modules/beta/businessclasses/Beta.h\"\n#include \"modules/beta/forms/FBeta.h\"\n"
    PASS)
q27_check(ground_undeclared "${acyclic}" "${acyclic_texts}" FAIL "Modules include modules they do not declare"
    "${alfa}: #include \"modules/beta/businessclasses/Beta.h\" (alfa's ground declares no use of beta's ground)")
# A module's generated client-object members are its ground; the wire's runtime belongs to no module.
q27_check(generated_members_undeclared "${acyclic};${alfa}"
    "${acyclic_texts};#include \"interfaces/beta/co/BetaStateCO.h\"\n#include \"interfaces/runtime/Wire.h\"\n" FAIL
    "${alfa}: #include \"interfaces/beta/co/BetaStateCO.h\" (alfa's ground declares no use of beta's ground)")
# Beta's ground alone gives alfa's screens no use of beta's screens.
q27_declare(beta "")
q27_check(screens_undeclared "${acyclic}" "${acyclic_texts}" FAIL
    "modules/alfa/forms/FAlfa.h: #include \"modules/beta/forms/FBeta.h\" (alfa's screens declare no use of beta's screens)")
q27_declare(beta beta/forms "alfa;hovedmodul;main")
q27_check(module_undeclared "${acyclic}" "${acyclic_texts}" FAIL "${fbeta}: the module beta is not declared")
unset(declarations)

if(failures)
    message(FATAL_ERROR "The include check answered wrongly:${failures}")
endif()
