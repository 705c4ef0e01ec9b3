# Precompiled headers: the standard, Qt, Boost.JSON and GoogleTest headers that most units include are
# parsed once per target instead of once per unit. Each target has its own: GCC refuses a shared one
# when the targets differ in a single definition. Units still include what they use; the lists only
# decide what is parsed ahead.

option(Q27_PCH "Precompile the common standard, Qt, Boost and GoogleTest headers" ON)

set(Q27_PCH_BASE
    <algorithm> <functional> <memory> <optional> <string> <vector>
    <QByteArray> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>)
set(Q27_PCH_WIDGETS <QApplication> <QLabel> <QLineEdit> <QPushButton> <QWidget>)
set(Q27_PCH_JSON <boost/json/object.hpp> <boost/json/value.hpp>)
set(Q27_PCH_TEST <gtest/gtest.h> <QTest>)

# q27_precompile_headers(<target> [WIDGETS] [JSON] [TEST])
function(q27_precompile_headers target)
    if(NOT Q27_PCH)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS;JSON;TEST" "" "")
    set(headers ${Q27_PCH_BASE})
    foreach(kind WIDGETS JSON TEST)
        if(arg_${kind})
            list(APPEND headers ${Q27_PCH_${kind}})
        endif()
    endforeach()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

