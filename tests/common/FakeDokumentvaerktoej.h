#pragma once

// Where the tests find the stand-in of the document-composition tool (FakeDokumentvaerktoej.cpp): beside
// the test programs. A test program that uses it depends on the target q27-fake-dokumentvaerktoej.

#include <QCoreApplication>
#include <QString>

inline QString FakeDokumentvaerktoej()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/q27-fake-dokumentvaerktoej");
}
