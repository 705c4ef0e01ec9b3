#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>

#include "controls/Q27ControlsRegistration.h"
#include "kovtools/KOVForm.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Q27"));
    QApplication::setApplicationVersion(QStringLiteral(Q27_VERSION));

    // Classes and process-wide objects of the framework and the product, before anything else.
    RegisterControlsClasses();
    RegisterHovedmodulClasses();
    RegisterSikkerhedClasses();
    RegisterOpsaetningClasses();

    QMainWindow mainWindow;
    mainWindow.setObjectName(QStringLiteral("MainWindow"));
    mainWindow.setWindowTitle(QStringLiteral("Q27"));
    SetApplicationMainForm(&mainWindow);

    auto *mdiArea = new QMdiArea(&mainWindow);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mainWindow.setCentralWidget(mdiArea);
    mainWindow.statusBar()->showMessage(
        QObject::tr("The Q27 client is being built: screens and the server connection come later."));

    mainWindow.resize(1024, 768);
    mainWindow.show();
    return app.exec();
}
