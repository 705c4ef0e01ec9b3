# The test module of the wire tests, with its stubs, for the tests of the stub routine.
if(NOT target STREQUAL "client_tests")
    return()
endif()
q27_generate_interfaces("${CMAKE_CURRENT_LIST_DIR}/../wire/idl/wiretest.idl" "${CMAKE_CURRENT_BINARY_DIR}/client-generated"
    ic wiretest_units)
target_sources(${target} PRIVATE ${wiretest_units})
target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/client-generated")
