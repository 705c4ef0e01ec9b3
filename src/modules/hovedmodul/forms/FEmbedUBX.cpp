/*
 * Hosts the benchmark web page in an embedded browser and mediates between the user, the server
 * and the page. At the first showing the server is asked for an address; it may answer with a
 * question, and a yes asks again at a higher level until an address or a refusal ends the round.
 * The page in turn signals through its title, which TitelSkiftet translates into printing or
 * leaving. The browser is made at the first navigation, and messages to the user gather in
 * fmErrorPanel. F5 starts the address round again.
 */
#include "modules/hovedmodul/forms/FEmbedUBX.h"

#include <memory>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWebEngineView>

#include "controls/FormUtil.h"
#include "controls/Q27BrowserWindow.h"
#include "controls/Q27ChromiumController.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bestillingsmodul/businessclasses/BestillingsModulFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace Q27Layout;

// Sets up menus, layout and panel but makes no browser and asks the server nothing; that waits for
// showEvent.
TfrmEmbedUBX::TfrmEmbedUBX(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmEmbedUBX"));
    setWindowTitle(QStringLiteral("Indberet til UBX benchmark"));
    setProperty("HelpContext", HelpContext);

    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Merged into the main window's menu.
    mmMain->hide();
    QAction *punkt = nullptr;
    // TilfoejMenu returns the menu and leaves its menu bar entry in punkt, so each line about
    // punkt concerns the menu added just before it.
    QMenu *rediger = TilfoejMenu(mmMain, punkt, "mniRediger", QStringLiteral("Rediger"));
    punkt->setEnabled(false);
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    punkt->setVisible(false);
    QMenu *opsaetning = TilfoejMenu(mmMain, punkt, "mniOpsaetning", Utf8Tekst("&Opsætning"));
    punkt->setVisible(false);
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    // Merged in place of the main window's menus of the same group; without a group each would replace "&Menu".
    rediger->setProperty("GroupIndex", 1);
    vis->setProperty("GroupIndex", 2);
    funktioner->setProperty("GroupIndex", 3);
    opsaetning->setProperty("GroupIndex", 4);
    Handling(this, "mniRegnemaskine")
        .Caption(QStringLiteral("Re&gnemaskine.."))
        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
        .Menu(funktioner)
        .Kald([] { TQ27Lommeregner::VisLommeregner(); });

    // Holds the browser's place in the layout until Browser() puts the view into it.
    FBrowserPlads = new QWidget(this);
    FBrowserPlads->setObjectName(QStringLiteral("panBrowser"));
    FBrowserPlads->setProperty("HelpContext", BrowserHelpContext);
    auto *plads = new QVBoxLayout(FBrowserPlads);
    plads->setContentsMargins(0, 0, 0, 0);
    Build(this,
        Column({
            Widget(FBrowserPlads).MinimumSize(640, 400).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }));
    fmErrorPanel->SkjulPanel();
    // Without a main window there is nothing to merge into, and the menu bar simply stays hidden.
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Indberet til UBX"));
}

TfrmEmbedUBX::~TfrmEmbedUBX() = default;

// Makes the view at the first call and returns the same one afterwards. Its signals are connected
// before any address is set, so the first load is reported too.
QWebEngineView *TfrmEmbedUBX::Browser()
{
    if (!FBrowser) {
        // In a window of its own: a view joining the main window would have its native window made anew, and
        // the task selection's side panel would lose the native window it is embedded with.
        FBrowser = new QWebEngineView;
        FBrowser->setObjectName(QStringLiteral("wbUBX"));
        TQ27ChromiumController::TilknytBrowser(FBrowser);
        FBrowserPlads->layout()->addWidget(new TQ27BrowserWindow(FBrowser, FBrowserPlads));
        connect(FBrowser, &QWebEngineView::titleChanged, this, [this](const QString &Titel) { TitelSkiftet(Titel); });
        connect(FBrowser, &QWebEngineView::loadFinished, this, [this](bool Ok) {
            // A failed load of the blank page is ignored; otherwise it would put the connection
            // error in the panel although no benchmark page was asked for.
            if (!Ok && FBrowser->url() != QUrl(QStringLiteral("about:blank")))
                NavigeringFejlede();
        });
    }
    return FBrowser;
}

void TfrmEmbedUBX::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // exchange stores true and returns the old value, so only the first showing goes on. Coming
    // back to the window keeps the page as it was.
    if (std::exchange(FVist, true))
        return;
    TSystemKlasse *system = SystemKlasse();
    // With read access only, the user gets the error and no browser is made.
    if (system->readAdgang()) {
        VisFejl(fmErrorPanel, FejlKunLaesning);
        return;
    }
    VisUBXSide();
    // The start message appears only if the address round left the panel empty, so it cannot cover
    // an error. Loading runs on after this point, and a later failure clears the message in
    // NavigeringFejlede.
    if (!fmErrorPanel->HarLinier()) {
        const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), Startbesked, QString()));
        besked->SetSeverity(0);
        system->GetErrorText(besked.get());
        fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyInformation, true);
    }
}

// Loops until an address is opened or the round is given up. Example: level 1 raises 1904651, a
// yes asks again at level 2; if that raises 1209203, a yes asks again at level 4, and the address
// returned is opened.
void TfrmEmbedUBX::VisUBXSide()
{
    TSystemKlasse *system = SystemKlasse();
    // Tested here as well as in showEvent, because F5 calls this method directly.
    if (system->readAdgang())
        return;
    const TTimeglas timeglas;
    const int systemNummer = system->aktueltMedlemSystemNummer();
    int niveau = 1;
    for (;;) {
        try {
            QString adresse;
            MedGenforsoeg([&] { system->bestillingsModulFacade()->hentUBXURL(systemNummer, niveau, adresse); });
            // Reached only when the call succeeds, so a refused or failed round keeps the address
            // opened last.
            FAdresse = QUrl(adresse);
            Naviger(FAdresse);
            // The exception is caught here instead of in KaldOgVisFejl because its code decides
            // whether to ask the user or to show an error.
            return;
        } catch (const EKOVSaveException &E) {
            const TKOVError *fejl = E.Error();
            if (!fejl)
                return;
            const int kode = fejl->Code();
            // Any other code is an ordinary error and ends the round.
            if (kode != SpoergIndberet && kode != SpoergIgen) {
                VisFejl(fmErrorPanel, fejl);
                return;
            }
            // The exception's error is const and stays its own, so severity, buttons and title are
            // set on a copy.
            const std::unique_ptr<TKOVError> spoergsmaal(fejl->Clone());
            spoergsmaal->SetSeverity(1);
            spoergsmaal->SetStyle(KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION);
            spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
            if (system->ShowError(spoergsmaal.get(), this) == KOVMessageBox::IDOK) {
                niveau = kode == SpoergIndberet ? 2 : 4;
                continue;
            }
            // Only a no to the first question is answered with a message; a no to the second ends
            // the round silently. Neither touches the page already shown.
            if (kode == SpoergIndberet)
                VisFejl(fmErrorPanel, FejlAfvist);
            return;
        }
    }
}

// The first call also creates the browser, through Browser().
void TfrmEmbedUBX::Naviger(const QUrl &Adresse)
{
    Browser()->setUrl(Adresse);
}

void TfrmEmbedUBX::VisIngenForbindelse()
{
    Browser()->setHtml(QStringLiteral("<html><body>Ingen forbindelse</body></html>"));
}

// The panel is emptied first, so that the start message does not stand beside the error, and the
// page area gets a plain text in place of the failed page.
void TfrmEmbedUBX::NavigeringFejlede()
{
    fmErrorPanel->RydAlt();
    VisIngenForbindelse();
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), FejlIngenForbindelse, QString()));
    fejl->SetSeverity(1);
    SystemKlasse()->GetErrorText(fejl.get());
    fmErrorPanel->SaetFasteFejl(fejl.get(), TfmErrorPanel::tyFejl, false);
}

// Acts only on the two exact titles; ordinary page titles pass without effect.
void TfrmEmbedUBX::TitelSkiftet(const QString &Titel)
{
    TSystemKlasse *system = SystemKlasse();
    if (Titel == QLatin1String("_print_bmv")) {
        const int systemNummer = system->aktueltMedlemSystemNummer();
        const bool slettet = KaldOgVisFejl(fmErrorPanel, [systemNummer] {
            MedGenforsoeg([systemNummer] { UdskrifterFacade()->sletDLFUdskrifter(systemNummer, BenchmarkBestilling); });
        });
        // If the earlier documents could not be deleted, the panel shows why and the overview
        // stays closed, so old printouts are not presented as the new one.
        if (slettet) {
            QString id = QStringLiteral("-1");
            TUdskriftsController::VisOversigtDialogue(
                this, id, std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), OversigtBesked, QString())));
        }
        return;
    }
    if (Titel == QLatin1String("_exit_bmv"))
        KoerHovedvindueHandling("mniOpgavevalg");
}

// Plain F5 is handled here and not passed on; with a modifier it goes to the base class like other
// keys. Old errors are cleared first, so that the panel shows only the outcome of the new round.
void TfrmEmbedUBX::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F5 && Event->modifiers() == Qt::NoModifier) {
        fmErrorPanel->RydFejl();
        VisUBXSide();
        return;
    }
    TfrmQ27::keyPressEvent(Event);
}

// Sends errors raised for this window to its own panel.
bool TfrmEmbedUBX::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
