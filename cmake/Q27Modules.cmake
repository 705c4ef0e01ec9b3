# The modules (src/modules/<module>/) and what each uses of the others, declared in one place
# (src/modules/Modules.cmake). The include check (cmake/Q27CheckGroundIncludes.cmake) fails the build on an
# include of a module that is not declared, directly or through a declared module.
#
# q27_add_module(<module> [GROUND <module>...] [SCREENS <module>|<module>/forms...])
#   GROUND: the modules whose ground the module's ground uses (and so its screens);
#   SCREENS: what the module's screens use besides: a module's ground (<module>) or its screens
#   (<module>/forms, which come with everything those screens use).
# Every module uses main's ground without saying so, and main's screens unless those use the module's.
# Main's GROUND are the modules whose ground makes the base with main's (system object, transport, session):
# they use nothing but the base in their ground.

set(Q27_MODULES_DIR "${PROJECT_SOURCE_DIR}/src/modules")

function(q27_add_module module)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "GROUND;SCREENS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "q27_add_module(${module}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT IS_DIRECTORY "${Q27_MODULES_DIR}/${module}")
        message(FATAL_ERROR "q27_add_module(${module}): there is no folder src/modules/${module}")
    endif()
    get_property(declared GLOBAL PROPERTY Q27_MODULES)
    if(module IN_LIST declared)
        message(FATAL_ERROR "q27_add_module(${module}): the module is declared twice")
    endif()
    foreach(used IN LISTS arg_GROUND arg_SCREENS)
        string(REGEX REPLACE "/forms$" "" used_module "${used}")
        if(used_module STREQUAL module OR NOT IS_DIRECTORY "${Q27_MODULES_DIR}/${used_module}")
            message(FATAL_ERROR "q27_add_module(${module}): ${used} is no other module")
        endif()
    endforeach()
    set_property(GLOBAL APPEND PROPERTY Q27_MODULES ${module})
    set_property(GLOBAL PROPERTY Q27_MODULE_GROUND_${module} ${arg_GROUND})
    set_property(GLOBAL PROPERTY Q27_MODULE_SCREENS_${module} ${arg_SCREENS})
endfunction()

# Checks the declarations against the module folders and writes them for the include check into <file>,
# as the variables Modules, Ground_<module> and Screens_<module> of a CMake script.
function(q27_write_module_declarations file)
    get_property(declared GLOBAL PROPERTY Q27_MODULES)
    file(GLOB folders LIST_DIRECTORIES true RELATIVE "${Q27_MODULES_DIR}" "${Q27_MODULES_DIR}/*")
    foreach(folder IN LISTS folders)
        if(IS_DIRECTORY "${Q27_MODULES_DIR}/${folder}" AND NOT folder IN_LIST declared)
            message(FATAL_ERROR "src/modules/${folder} is not declared: add q27_add_module(${folder} ...) to "
                "src/modules/Modules.cmake")
        endif()
    endforeach()
    get_property(base GLOBAL PROPERTY Q27_MODULE_GROUND_main)
    set(text "set(Modules ${declared})\n")
    foreach(module IN LISTS declared)
        get_property(ground GLOBAL PROPERTY Q27_MODULE_GROUND_${module})
        get_property(screens GLOBAL PROPERTY Q27_MODULE_SCREENS_${module})
        if(module IN_LIST base)
            foreach(used IN LISTS ground)
                if(NOT used STREQUAL "main" AND NOT used IN_LIST base)
                    message(FATAL_ERROR "q27_add_module(${module}): its ground is part of main's, which uses no "
                        "module above it: ${used} may be one of its SCREENS only")
                endif()
            endforeach()
        endif()
        string(APPEND text "set(Ground_${module} ${ground})\nset(Screens_${module} ${screens})\n")
    endforeach()
    file(CONFIGURE OUTPUT "${file}" CONTENT "${text}")
endfunction()

# Into <out_var>: the libraries of declared uses (<module>, <module>/forms): a module's ground is q27_mod_<module>,
# main's and that of main's GROUND q27_client, a module's screens q27_mod_<module>_forms.
function(q27_module_targets out_var)
    get_property(base GLOBAL PROPERTY Q27_MODULE_GROUND_main)
    set(targets)
    foreach(used IN LISTS ARGN)
        if(used MATCHES "^(.+)/forms$")
            list(APPEND targets q27_mod_${CMAKE_MATCH_1}_forms)
        elseif(used STREQUAL "main" OR used IN_LIST base)
            list(APPEND targets q27_client)
        else()
            list(APPEND targets q27_mod_${used})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES targets)
    set(${out_var} ${targets} PARENT_SCOPE)
endfunction()
