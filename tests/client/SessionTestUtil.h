#pragma once

// What the session tests of the ground and of the no-connection dialog share: the version answer and
// the program's version for the length of a test.

#include <string>

#include <QCoreApplication>
#include <QString>

namespace sessiontests {

// The answer of hentVersionsnumre: the server's version, then the required one.
inline std::string Versioner(const std::string &Kraevet)
{
    return R"({"returnOutparameters":["1.0.0.0",")" + Kraevet + R"("]})";
}

// The program's version for the length of a test.
class TProgramVersion
{
public:
    explicit TProgramVersion(const QString &Version)
        : FGammel(QCoreApplication::applicationVersion())
    {
        QCoreApplication::setApplicationVersion(Version);
    }
    ~TProgramVersion() { QCoreApplication::setApplicationVersion(FGammel); }
    TProgramVersion(const TProgramVersion &) = delete;
    TProgramVersion &operator=(const TProgramVersion &) = delete;

private:
    QString FGammel;
};

} // namespace sessiontests
