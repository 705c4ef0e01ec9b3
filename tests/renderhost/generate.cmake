# The engine tests start the real engine with the client's browser set-up and the renderhost program as
# its subprocess, and serve their downloads from a loopback HTTP server.
if(TARGET renderhost)
    target_link_libraries(${target} PRIVATE q27_controls PkgConfig::HTTPLIB)
    target_compile_definitions(${target} PRIVATE Q27_RENDERHOST_PATH="$<TARGET_FILE:renderhost>")
    add_dependencies(${target} renderhost)
    # The engine starts once per process and the first engine case takes it; the browser window's and the
    # document window's cases and the viewer's failed loads come after the others in the program and run in
    # processes of their own here.
    add_test(NAME ${target}_browser_window COMMAND ${target} --gtest_brief=1
        --gtest_filter=BrowserWindowEngineTest.*)
    add_test(NAME ${target}_document_window COMMAND ${target} --gtest_brief=1 --gtest_filter=EngineTest.*)
    add_test(NAME ${target}_viewer_failure COMMAND ${target} --gtest_brief=1
        --gtest_filter=ChromiumViewerEngineTest.AnAddressThatCannotBeHad*)
    set_tests_properties(${target}_browser_window ${target}_document_window ${target}_viewer_failure
        PROPERTIES LABELS renderhost)

    # The identity log-on runs against the real stand-in server, with the server tests' fixture.
    if(EXISTS "${PROJECT_SOURCE_DIR}/server/CMakeLists.txt")
        target_sources(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/server/StandinFixture.cpp")
        target_link_libraries(${target} PRIVATE q27_forms SQLite::SQLite3)
        target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/server")
        q27_test_starts_standin(${target})
        add_dependencies(${target} q27-standin)
    endif()
endif()
