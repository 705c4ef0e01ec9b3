# The client's generated interface units (wire tables, value classes, stubs, client-object members) are
# mechanical, and most of their compile time in the sanitizer build went to optimising them. There they
# compile as an object library of their own, unoptimised and under AddressSanitizer only (UBSan doubled
# their time), with a precompiled header made with those flags: 408 CPU-s became 268, its headers
# included. The hand-written code they serve keeps -O1 and both sanitizers. Elsewhere they compile with
# their target. They come in parts of a measured size: batched, they would only make fewer and longer
# units. (The stand-in's skeletons are small: a header of their own would cost what -O0 saves.) The
# optimised test programs build them at Q27_GENERATED_OPTIMISATION (-O1: a quarter less than -O2; the code
# they test by hand keeps -O2).

# q27_generated_units(<target> [WIDGETS] [JSON] SOURCES <generated files> DEPENDS <libraries> INCLUDES <dirs>)
# DEPENDS and INCLUDES: what the units need of <target>'s own usage requirements.
function(q27_generated_units target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;JSON" "" "SOURCES;DEPENDS;INCLUDES")
    set_source_files_properties(${arg_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    if(NOT Q27_SANITIZE)
        if(Q27_GENERATED_OPTIMISATION)
            set_source_files_properties(${arg_SOURCES} PROPERTIES COMPILE_OPTIONS "${Q27_GENERATED_OPTIMISATION}")
        endif()
        target_sources(${target} PRIVATE ${arg_SOURCES})
        return()
    endif()
    set(objects ${target}_interfaces)
    add_library(${objects} OBJECT ${arg_SOURCES})
    set_target_properties(${objects} PROPERTIES AUTOMOC OFF POSITION_INDEPENDENT_CODE ON)
    target_include_directories(${objects} PRIVATE ${arg_INCLUDES})
    target_link_libraries(${objects} PRIVATE ${arg_DEPENDS})
    target_compile_options(${objects} PRIVATE -fno-sanitize=undefined $<$<CONFIG:Debug>:-O0>)
    set(kinds)
    foreach(kind WIDGETS JSON)
        if(arg_${kind})
            list(APPEND kinds ${kind})
        endif()
    endforeach()
    q27_precompile_headers(${objects} ${kinds})
    target_link_libraries(${target} PRIVATE ${objects})
endfunction()
