// renderhost: the embedded browser engine's subprocess. The engine starts it for its renderer, GPU and
// utility processes with its own command line; the program has no options or settings of its own.

#include <QCoreApplication>

namespace QtWebEngineCore {
// The engine's entry for a subprocess; the engine library exports it without declaring it in a header.
int processMain(int, const char **);
} // namespace QtWebEngineCore

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return QtWebEngineCore::processMain(argc, const_cast<const char **>(argv));
}
