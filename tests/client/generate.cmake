# The test module of the wire tests, with its stubs, for the tests of the stub routine.
if(NOT target STREQUAL "client_tests")
    return()
endif()
q27_generate_interfaces("${CMAKE_CURRENT_LIST_DIR}/../wire/idl/wiretest.idl" "${CMAKE_CURRENT_BINARY_DIR}/client-generated"
    ic wiretest_units)
target_sources(${target} PRIVATE ${wiretest_units})
target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/client-generated")

# The synthetic module of the size of the largest facades: generated in parts and compiled.
include("${CMAKE_CURRENT_LIST_DIR}/synthetic.cmake")
set(synthetic_dir "${CMAKE_CURRENT_BINARY_DIR}/synthetic")
q27_write_synthetic_module("${synthetic_dir}")
q27_generate_interfaces("${synthetic_dir}/syntetisk.idl" "${CMAKE_CURRENT_BINARY_DIR}/client-generated" ic
    synthetic_units)
target_sources(${target} PRIVATE ${synthetic_units})
target_include_directories(${target} PRIVATE "${synthetic_dir}")
if(NOT synthetic_units MATCHES "_i_2\\.cpp" OR NOT synthetic_units MATCHES "_c_2\\.cpp")
    message(FATAL_ERROR "the synthetic module no longer fills more than one part of its units")
endif()

# Every IDL module's interfaces, so that the lost answers' table finds the operation of each request.
include("${CMAKE_CURRENT_LIST_DIR}/../common/IdlModules.cmake")
