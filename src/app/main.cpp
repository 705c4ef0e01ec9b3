#include <future>

#include <QApplication>
#include <QImageReader>

#include "JourneyProbe.h"
#include "controls/Q27ChromiumController.h"
#include "controls/Q27ControlsRegistration.h"
#include "kovtools/KOVMemory.h"
#include "modules/main/Q27Application.h"
#include "modules/main/forms/Modules.h"
#include "modules/main/forms/Q27Main.h"

int main(int argc, char *argv[])
{
    TKOVMemory::FixAllocatorThresholds();
    // The browser engine is configured before anything touches it.
    TQ27ChromiumController::Initialiser();
    // It catches what event handlers let out and passes it to the unhandled-exception handling.
    TQ27Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q27"));
    QApplication::setApplicationVersion(QStringLiteral(Q27_VERSION));

    // Classes and process-wide objects of the framework and the product, before anything else.
    RegisterControlsClasses();
    // The product's classes are registered beside the start of the browser engine, which keeps this
    // thread waiting for its subprocesses; the start-up waits for them before anything reads them.
    std::future<void> registrering = std::async(std::launch::async, [] {
        RegisterModules();
        // The log-on window's menu bar asks the style for an icon, and reading it loads every image
        // plugin: loaded here, beside the engine's start, the window does not wait for them.
        QImageReader::supportedImageFormats();
    });
    TJourneyProbe::StartFromEnvironment(&app);

    return Q27Main(QApplication::arguments().mid(1), std::move(registrering));
}
