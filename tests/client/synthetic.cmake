# A module of the size of the largest facades (220 operations, 80 structures), written at configure time:
# its value classes and stubs are generated in parts and compiled into the stub tests, and
# SyntheticStubTest.cpp sends every operation through its stub against the requests written here.
#
# Operation k takes one of four shapes (k modulo 4); structure r = k modulo 80 travels in the third and
# fourth. Writes <folder>/syntetisk.idl and <folder>/SyntheticCases.inc (one stubtest::TOperationCase
# per operation: slot, name, the "args" of its request, the answer and the call with its checks).

function(q27_write_synthetic_module folder)
    set(records 80)
    set(operations 220)
    set(idl "// Generated at configure time by tests/client/synthetic.cmake.\nmodule dk.kov.q27.syntetisk;\n\n")
    math(EXPR last_record "${records} - 1")
    foreach(r RANGE ${last_record})
        string(APPEND idl "struct Post${r} {\n    long nr;\n    string navn;\n    double beloeb;\n"
            "    sequence<long> koder;\n};\n")
    endforeach()
    string(APPEND idl "\ninterface SyntetiskFacade {\n")
    set(cases "// Generated at configure time by tests/client/synthetic.cmake.\n")
    math(EXPR last_operation "${operations} - 1")
    foreach(k RANGE ${last_operation})
        math(EXPR shape "${k} % 4")
        math(EXPR r "${k} % ${records}")
        set(post "{\"nr\":${k},\"navn\":\"n${k}\",\"beloeb\":${k}.5,\"koder\":[${r},${k}]}")
        set(make "Make<Post${r}>(R\"(${post})\")")
        if(shape EQUAL 0)
            string(APPEND idl "    void op${k}(in long nr);\n")
            string(APPEND cases "{${k}, \"op${k}\", R\"([${k}])\", R\"({\"returnValue\":null,\"returnOutparameters\":null})\",\n"
                "    [](TStub &S) { S.op${k}(${k}); }},\n")
        elseif(shape EQUAL 1)
            string(APPEND idl "    long op${k}(in string navn, out long antal);\n")
            string(APPEND cases "{${k}, \"op${k}\", R\"([\"n${k}\",{\"value\":null}])\",\n"
                "    R\"({\"returnValue\":${k},\"returnOutparameters\":[${r}]})\",\n"
                "    [](TStub &S) {\n        int antal = -1;\n"
                "        EXPECT_EQ(S.op${k}(QStringLiteral(\"n${k}\"), antal), ${k});\n"
                "        EXPECT_EQ(antal, ${r});\n    }},\n")
        elseif(shape EQUAL 2)
            string(APPEND idl "    Post${r} op${k}(in Post${r} post, in boolean flag);\n")
            string(APPEND cases "{${k}, \"op${k}\", R\"([${post},true])\", R\"({\"returnValue\":${post}})\",\n"
                "    [](TStub &S) { EXPECT_EQ(Text(S.op${k}(${make}, true)), R\"(${post})\"); }},\n")
        else()
            string(APPEND idl "    sequence<Post${r}> op${k}(inout string tekst, in double beloeb);\n")
            string(APPEND cases "{${k}, \"op${k}\", R\"([{\"value\":\"t${k}\"},${k}.5])\",\n"
                "    R\"({\"returnValue\":[0,[${post}]],\"returnOutparameters\":[\"u${k}\"]})\",\n"
                "    [](TStub &S) {\n        QString tekst = QStringLiteral(\"t${k}\");\n"
                "        EXPECT_EQ(Text(S.op${k}(tekst, ${k}.5)), R\"([${post}])\");\n"
                "        EXPECT_EQ(tekst, QStringLiteral(\"u${k}\"));\n    }},\n")
        endif()
    endforeach()
    string(APPEND idl "};\n")
    # Written only when changed, so that a configure run compiles nothing again.
    file(CONFIGURE OUTPUT "${folder}/syntetisk.idl" CONTENT "${idl}" @ONLY)
    file(CONFIGURE OUTPUT "${folder}/SyntheticCases.inc" CONTENT "${cases}" @ONLY)
endfunction()
