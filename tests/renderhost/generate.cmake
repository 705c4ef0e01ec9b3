# The engine tests start the real engine with the client's browser set-up and the renderhost program as
# its subprocess, and serve their downloads from a loopback HTTP server.
if(TARGET renderhost)
    target_link_libraries(${target} PRIVATE q27_controls PkgConfig::HTTPLIB)
    target_compile_definitions(${target} PRIVATE Q27_RENDERHOST_PATH="$<TARGET_FILE:renderhost>")
    add_dependencies(${target} renderhost)
endif()
