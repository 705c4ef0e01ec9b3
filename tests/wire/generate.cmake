# The test module of every type in every position: its value classes and descriptors.
q27_generate_interfaces("${CMAKE_CURRENT_LIST_DIR}/idl/wiretest.idl" "${CMAKE_CURRENT_BINARY_DIR}/wire-generated" i
    wiretest_units)
target_sources(${target} PRIVATE ${wiretest_units})
target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/wire-generated")

# The generator's own tests run it on faulty IDL texts.
add_dependencies(${target} idlgen)
target_compile_definitions(${target} PRIVATE Q27_IDLGEN="$<TARGET_FILE:idlgen>" Q27_IDL_DIR="${Q27_IDL_DIR}")
