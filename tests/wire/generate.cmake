# The test module of every type in every position: its value classes and descriptors.
q27_generate_interfaces("${CMAKE_CURRENT_LIST_DIR}/idl/wiretest.idl" "${CMAKE_CURRENT_BINARY_DIR}/wire-generated" i
    wiretest_units)
target_sources(${target} PRIVATE ${wiretest_units})
target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/wire-generated")

# The generator's own tests run it on faulty IDL texts.
add_dependencies(${target} idlgen)
target_compile_definitions(${target} PRIVATE Q27_IDLGEN="$<TARGET_FILE:idlgen>" Q27_IDL_DIR="${Q27_IDL_DIR}")

# The generator's test compiles each header of a value class, an interface and a stub alone, with the
# build's compiler, its warnings and Qt's headers (the options in a response file).
set(idlgen_compile_options "${CMAKE_CURRENT_BINARY_DIR}/idlgen-compile-options.txt")
file(GENERATE OUTPUT "${idlgen_compile_options}" CONTENT
    "-std=c++20\n-fPIC\n-fsyntax-only\n-Wall\n-Wextra\n-Werror\n-I${PROJECT_SOURCE_DIR}/src\n-I${PROJECT_BINARY_DIR}/generated\n-isystem $<JOIN:$<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>,\n-isystem >\n")
target_compile_definitions(${target} PRIVATE Q27_CXX="${CMAKE_CXX_COMPILER}"
    Q27_IDLGEN_COMPILE_OPTIONS="${idlgen_compile_options}")
