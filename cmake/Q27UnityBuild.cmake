# Unity build: a target's sources compile in batches of a few files, so that what they share (the inline
# and template code of Qt, the standard library and our own headers) is compiled once per batch instead of
# once per file; a library compiles in about half the time. In return a file-local name (anonymous
# namespace, static) must be unique within its target, and a test file keeps its helpers in a namespace
# named after the file. Configure with -DQ27_UNITY_BUILD=OFF to compile file by file.

option(Q27_UNITY_BUILD "Compile the client's libraries and the test programs in batches of sources" ON)
set(Q27_UNITY_BATCH_SIZE 8 CACHE STRING "Sources per unit of a unity build")

# A test program's own code is most of its cost, not the headers it shares, yet its batches of sixteen
# compile in three quarters of the time of twice as many batches of eight (925 to 686 CPU-s for all of
# them in the sanitizer build): the template code of GoogleTest, Qt and the fixtures is emitted once per
# batch.
set(Q27_TEST_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unit of a test program's unity build")

# q27_unity_build(<target> [BATCH_SIZE <n>])
function(q27_unity_build target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BATCH_SIZE" "")
    if(NOT arg_BATCH_SIZE)
        set(arg_BATCH_SIZE ${Q27_UNITY_BATCH_SIZE})
    endif()
    if(Q27_UNITY_BUILD)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${arg_BATCH_SIZE})
    endif()
endfunction()
