# The structures of the answer-decoding benchmark.
q27_generate_interfaces("${CMAKE_CURRENT_LIST_DIR}/idl/benchwire.idl" "${CMAKE_CURRENT_BINARY_DIR}/transport-generated" i
    benchwire_units)
target_sources(${target} PRIVATE ${benchwire_units})
target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_BINARY_DIR}/transport-generated")
