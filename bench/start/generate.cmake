# The start-up benchmark starts the built client and, as its anchor, a bare widgets window with the browser
# engine, each as its own process the same way, against the stand-in.
add_dependencies(${target} q27-standin)
target_compile_definitions(${target} PRIVATE Q27_STANDIN_PATH="$<TARGET_FILE:q27-standin>")
target_link_libraries(${target} PRIVATE Qt6::Network)
if(TARGET Qt6::WebEngineWidgets AND TARGET q27total)
    add_executable(bench_start_bare "${CMAKE_CURRENT_SOURCE_DIR}/common/BareStartVindue.cpp")
    target_link_libraries(bench_start_bare PRIVATE Qt6::Widgets Qt6::WebEngineCore)
    # Only the header that chooses how to draw, as the client chooses.
    target_include_directories(bench_start_bare PRIVATE "${PROJECT_SOURCE_DIR}/src")
    add_dependencies(${target} q27total bench_start_bare)
    target_compile_definitions(${target} PRIVATE Q27_TOTAL_PATH="$<TARGET_FILE:q27total>"
        Q27_BARE_START_PATH="$<TARGET_FILE:bench_start_bare>")
endif()
