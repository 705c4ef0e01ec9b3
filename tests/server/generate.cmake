# The stand-in's own code, for the tests that look at its tables without starting it.
target_link_libraries(${target} PRIVATE q27_standin)

# Every IDL module's interfaces, so that the table of served operations covers each interface there is.
include("${CMAKE_CURRENT_LIST_DIR}/../common/IdlModules.cmake")
