# The client's generated interface units (wire tables, value classes, stubs, client-object members) are
# mechanical, and most of their compile time in the sanitizer build went to optimising them. There they
# compile as an object library of their own, unoptimised and under AddressSanitizer only (UBSan doubled
# their time), with a precompiled header made with those flags: 408 CPU-s became 268, its headers
# included. The hand-written code they serve keeps -Og and both sanitizers. Elsewhere they compile with
# their target. They come in parts of a measured size: batched, they would only make fewer and longer
# units. (The stand-in's skeletons are small: a header of their own would cost what -O0 saves.) The
# optimised test programs build them at Q27_GENERATED_OPTIMISATION (-O1: a quarter less than -O2; the code
# they test by hand keeps -O2).

# q27_generated_units(<target> [WIDGETS] [JSON] [PCH_FROM <object library>] SOURCES <generated files>
#     DEPENDS <libraries> INCLUDES <dirs>)
# DEPENDS and INCLUDES: what the units need of <target>'s own usage requirements. PCH_FROM: the object library of
# another target whose precompiled header the units share (the modules' libraries share the base's).
function(q27_generated_units target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;JSON" "PCH_FROM" "SOURCES;DEPENDS;INCLUDES")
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
    if(arg_PCH_FROM AND Q27_PCH)
        target_precompile_headers(${objects} REUSE_FROM ${arg_PCH_FROM})
    else()
        q27_precompile_headers(${objects} ${kinds})
    endif()
    target_link_libraries(${target} PRIVATE ${objects})
endfunction()

# A library's moc unit (every moc output of its headers in one unit, the screens' 278 of them) is generated
# glue as well: in the sanitizer build it compiles unoptimised, under AddressSanitizer only and without the
# library's precompiled header, which was made with -Og (the screens' unit: 40-45 to 16-19 CPU-s).
# q27_moc_unit(<target>)
function(q27_moc_unit target)
    if(NOT Q27_SANITIZE)
        return()
    endif()
    set_source_files_properties("${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp" PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS "-fno-sanitize=undefined;$<$<CONFIG:Debug>:-O0>")
endfunction()
