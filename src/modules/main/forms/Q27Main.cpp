#include "modules/main/forms/Q27Main.h"

#include <future>
#include <memory>
#include <optional>

#include <QApplication>
#include <QScopeGuard>

#include "controls/Q27ChromiumController.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/AutoUpdate.h"
#include "modules/main/Q27ProcessController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ServerWaitDisplay.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

namespace {

constexpr int kAndenKopi = 1201036;

bool ErArgument(const QString &Argument, const char *Navn)
{
    return Argument.compare(QLatin1String(Navn), Qt::CaseInsensitive) == 0;
}

// The client update's services, for as long as the program runs: the updater is waited for after the
// update has ended the log-on.
TAutoUpdateSystemVaert &OpdateringsVaert(TSystemKlasse &System)
{
    static TAutoUpdateSystemVaert vaert(System);
    return vaert;
}

// The error of a second copy, its text from the server's table through the service account. The
// transport is not set up yet: it is aimed at the production server for this one question.
void VisAndenKopi(TSystemKlasse &System)
{
    QString url;
    System.getMirtaUrl(2, false, url);
    System.SetJsonUrl(url);
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), kAndenKopi, QString()));
    try {
        System.ShowError(fejl.get(), nullptr);
    } catch (const std::exception &) {
        // Without the server the user still learns why nothing opens.
        ShowKOVMessageBox(QString::fromUtf8("Q27 kører allerede."), QStringLiteral("Q27"),
            KOVMessageBox::MB_OK | KOVMessageBox::MB_ICONHAND);
    }
}

} // namespace

QString ToolNavn(const QStringList &Argumenter)
{
    if (Argumenter.size() == 2 && ErArgument(Argumenter.first(), "-toolupdate"))
        return Argumenter.at(1);
    return QString();
}

bool ErOpdateringsTjek(const QStringList &Argumenter)
{
    return !Argumenter.isEmpty() && ErArgument(Argumenter.first(), "-autoupdate");
}

int Q27Main(const QStringList &Argumenter, std::future<void> Registrering)
{
    const auto registreret = [&Registrering] {
        if (Registrering.valid())
            Registrering.get();
    };
    // An updater still running from an earlier start would replace files under this one. It is looked for
    // beside the start of the browser engine, and ended before anything talks to the server.
    std::future<bool> updaterEndt = TQ27ProcessController::StartKillProcess(TAutoUpdate::UpdaterNavn);

    auto *system = new TSystemKlasse;
    SetSystemKlasse(system);
    // The main window frees the system object when it goes; without one it goes here.
    const auto frigiv = qScopeGuard([] {
        if (TSystemKlasse *tilbage = SystemKlasse()) {
            SetSystemKlasse(nullptr);
            tilbage->Free();
        }
    });
    TSystemKlasse::SetAutoUpdateStarter([system](const QString &Version, bool) {
        return TAutoUpdate::StartAutoUpdate(Version, OpdateringsVaert(*system)).release();
    });

    const bool motorMangler = !TAutoUpdate::TjekBrowserRuntime().isEmpty();
    const bool opdateringsTjek = ErOpdateringsTjek(Argumenter);
    const QString toolNavn = ToolNavn(Argumenter);

    if (!system->CheckSingleInstance(Q27OneCopyOnly)) {
        updaterEndt.get();
        registreret();
        if (!opdateringsTjek)
            VisAndenKopi(*system);
        return 1;
    }

    // Where the engine cannot start, its message is the first window.
    if (motorMangler)
        registreret();
    if (!TQ27ChromiumController::StartHovedproces())
        return 1;
    updaterEndt.get();
    registreret();

    // Every server call of the screens waits with the windows repainting and can be cancelled; the calls
    // of the start-up before and of the clean-up after the message loop wait on the GUI thread.
    std::optional<TServerWaitDisplay> ventevisning;
    try {
        if (opdateringsTjek) {
            TAutoUpdate::TjekVersion(
                Argumenter,
                [system, &Argumenter](
                    const QString &KraevetVersion, bool) { system->CompareVersion(KraevetVersion, Argumenter); },
                OpdateringsVaert(*system));
            return 0;
        }
        ventevisning.emplace();
        if (!StartLogon(toolNavn))
            return 0;

        // Freed after the message loop; it takes the system object along.
        const std::unique_ptr<TfrmMainForm> hovedvindue(new TfrmMainForm);
        SetApplicationMainForm(hovedvindue.get());
        // What no screen handles goes to the main window for as long as it exists.
        TfrmMainForm *vindue = hovedvindue.get();
        SetApplicationExceptionHandler([vindue](const std::exception &E) { vindue->HaandterUndtagelse(E); });
        const auto afkobl = qScopeGuard([] { SetApplicationExceptionHandler(nullptr); });
        system->SetvisToolbar(system->opsaetningFacade()->visToolbar());
        hovedvindue->show();
        const int resultat = QApplication::exec();
        ventevisning.reset();
        return resultat;
    } catch (const std::exception &E) {
        // What escapes the start-up is reported as any unhandled failure, and the program ends.
        HandleApplicationException(E);
        return 1;
    }
}
