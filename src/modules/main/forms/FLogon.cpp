/*
 * Runs the log-on dialog: it checks the client's version against the server, then logs the user on
 * and, if a number was typed, opens that property. The constructor posts the version check, and
 * the input fields stay disabled until that check has ended. Server work runs inside a
 * TServerWait::TScope whose address is kept in FVenter, so the cancel button and done() can break
 * off the call under way. During a wait WaitStarted, WaitLasting and WaitEnded shut the controls,
 * show the progress row and open the controls again. LogOn carries the log-on itself; failures end
 * in the error panel and leave the dialog open for another try. StartLogon returns true when the
 * dialog closed with mrOk.
 */
#include "modules/main/forms/FLogon.h"

#include <memory>
#include <utility>

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include "controls/FOm.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/WinUtils.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/AutoUpdate.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27UserConfigController.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogonNimb.h"
#include "modules/main/forms/FOpdateringskatalog.h"
#include "modules/main/forms/FSkiftPassword.h"
#include "modules/main/forms/FSkiftPasswordIMorgen.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Q27Config.h"

namespace {

// Codes of the server's error-text table.
constexpr int kIngenForbindelse = 1001;
// The codes from here to kIdentitetFejlet are compared in LogOn with the first error of the
// server's answer and decide whether the log-on goes on, asks for a new password or gives up.
constexpr int kKodeUdloeberIMorgen = 1202080;
constexpr int kIdentitetAfvist = 1202086;
constexpr int kKodeMidlertidig = 1201013;
constexpr int kKodeUdloebet = 1201040;
constexpr int kIdentitetFejlet = 1201045;
// This code and the next two are raised by the client itself, in LogOn and CheckEjendom, when the
// property typed cannot be used.
constexpr int kBrugertypeUdenEjendom = 1201032;
constexpr int kUkendtEjendom = 1201033;
constexpr int kEjendomSpaerretKode = 1201038;

// The user type that may not log on with a property number; LogOn refuses the combination before
// it tries to open the property.
constexpr int kKredsadministrator = 21;

// The caller owns the returned error. The text is left empty and only the code is set.
TKOVError *FejlMedKode(int Code)
{
    return TKOVError::CreateCode(QString(), Code, QString());
}

// For texts the client words itself: the code is 0, and the caller owns the result here too.
TKOVError *FejlMedTekst(const QString &Text)
{
    return TKOVError::CreateCode(QString(), 0, Text);
}

// The fault of q27.conf that keeps the transport or the log-on from working; empty when there is none.
QString KonfigurationsFejl()
{
    // The transport is checked first, so with faults in both places the transport's is the one
    // reported.
    const TQ27Config config = Q27Config();
    try {
        config.CheckTransport();
        config.CheckCredentials();
    } catch (const EQ27ConfigError &E) {
        return E.Message();
    }
    return QString();
}

// The log-on's own handling of failures nobody caught: they are dropped, so that the dialog stays
// usable; the log-on shows every failure it expects in its panel itself.
template<typename TCall>
void Beskyttet(const TCall &Call)
{
    // These calls are started from Qt signals and events, and Qt does not support exceptions
    // passing through its event handling. Exceptions not derived from std::exception still go
    // through.
    try {
        Call();
    } catch (const std::exception &E) {
        qWarning().noquote() << "Log-on:" << E.what();
    }
}

} // namespace

TfrmLogon::TfrmLogon(const QString &ToolName, QWidget *Owner)
    : TfrmQ27(Owner)
    , FToolName(ToolName)
{
    setObjectName(QStringLiteral("frmLogon"));
    setWindowTitle(QStringLiteral("Startklient"));
    setProperty("HelpContext", HelpContext);

    // The menu must exist before OpretLogonPanel runs: pbLogon takes its caption from mniLogInd,
    // and both log-on buttons are connected to menu actions.
    OpretMenu();

    auto *panLogo = new TQ27Panel(this);
    panLogo->setObjectName(QStringLiteral("panLogo"));
    imgLogo = new QLabel(QStringLiteral("Q27"), panLogo);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    QFont logoFont = imgLogo->font();
    logoFont.setPointSize(logoFont.pointSize() * 4);
    logoFont.setBold(true);
    imgLogo->setFont(logoFont);
    imgLogo->setAlignment(Qt::AlignCenter);
    auto *logoLayout = new QVBoxLayout(panLogo);
    logoLayout->addWidget(imgLogo, 1, Qt::AlignCenter);
    panLogo->setMinimumSize(220, 160);

    auto *panTop = new TQ27Panel(this);
    panTop->setObjectName(QStringLiteral("panTop"));
    lbVersion = new QLabel(QStringLiteral("Version: "), panTop);
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersionNo = new QLabel(TSystemKlasse::ProgramVersion(), panTop);
    lbVersionNo->setObjectName(QStringLiteral("lbVersionNo"));
    QFont fed = lbVersionNo->font();
    fed.setBold(true);
    lbVersionNo->setFont(fed);
    auto *topLayout = new QHBoxLayout(panTop);
    topLayout->addWidget(lbVersion);
    topLayout->addWidget(lbVersionNo);
    topLayout->addStretch();

    frameErrorpanel = new TfmErrorPanel(this);
    frameErrorpanel->setObjectName(QStringLiteral("frameErrorpanel"));
    QWidget *vent = OpretVentePanel();

    auto *midte = new QHBoxLayout;
    midte->addWidget(panLogo, 1);
    midte->addWidget(OpretLogonPanel());
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(mainMenu);
    layout->addWidget(panTop);
    layout->addLayout(midte, 1);
    layout->addWidget(vent);
    layout->addWidget(frameErrorpanel);

    reqTjekVersionsnummer = new TKOVRequestHandler(this);
    reqTjekVersionsnummer->setObjectName(QStringLiteral("reqTjekVersionsnummer"));
    reqTjekVersionsnummer->SetOnKOVExecute([this](QObject *) { Beskyttet([this] { TjekVersionsnummer(); }); });
    // Posted now, so that the check runs once the dialog is on screen.
    reqTjekVersionsnummer->PostRequest(nullptr);

    // edUser is still disabled at this point, so TjekVersionsnummer sets the focus itself once it
    // has enabled the fields.
    SetFirstControl(edUser);
}

// Builds the row hidden; WaitLasting shows it and WaitEnded hides it. It lies outside panLogon, so
// the cancel button still works while that panel is disabled.
QWidget *TfrmLogon::OpretVentePanel()
{
    panVent = new QWidget(this);
    panVent->setObjectName(QStringLiteral("panVent"));
    lbVent = new QLabel(QString::fromUtf8("Venter på svar fra serveren ..."), panVent);
    lbVent->setObjectName(QStringLiteral("lbVent"));
    pgVent = new QProgressBar(panVent);
    pgVent->setObjectName(QStringLiteral("pgVent"));
    // No end is known: the bar only shows that the wait goes on.
    pgVent->setRange(0, 0);
    pgVent->setTextVisible(false);
    pbAfbryd = new QPushButton(QStringLiteral("Af&bryd"), panVent);
    pbAfbryd->setObjectName(QStringLiteral("pbAfbryd"));
    // A button in a dialog is otherwise auto-default and would answer Enter when it has the focus;
    // Enter is meant for pbLogon.
    pbAfbryd->setAutoDefault(false);
    connect(pbAfbryd, &QPushButton::clicked, this, [this] {
        // FVenter is null when no operation runs, and the click then does nothing.
        if (FVenter)
            FVenter->Cancel();
    });
    auto *row = new QHBoxLayout(panVent);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(lbVent);
    row->addWidget(pgVent, 1);
    row->addWidget(pbAfbryd);
    panVent->hide();
    return panVent;
}

// Shuts everything from which a second operation could be started while the first one waits.
// mniAfslut is left out on purpose of the list below, so the user can still quit; done() then
// cancels the call.
void TfrmLogon::WaitStarted()
{
    // A dialog the operation opened (a password change) waits with it.
    QWidget *modal = QApplication::activeModalWidget();
    // Null when the log-on dialog is itself the active modal window, or when the other window is
    // already disabled. WaitEnded therefore enables a window only if it was disabled here.
    FLukketVindue = modal && modal != this && modal->isEnabled() ? modal : nullptr;
    // Must be read before anything is disabled, because Qt takes the focus from a widget that is
    // disabled.
    FFokusFoerVent = FLukketVindue ? FLukketVindue->focusWidget() : focusWidget();
    if (FLukketVindue)
        FLukketVindue->setEnabled(false);
    panLogon->setEnabled(false);
    for (QAction *punkt : {mniOpdateringskatalog, mniLogInd, mniLogIndNimbId, mniSkiftAdgangskode,
             mniInstallerLiveEditor, mniHjaelpAktueltOmraade, mniHjaelpLogon, mniOm}) {
        // Only entries that were enabled are remembered. LogOn, for example, disables mniLogInd
        // before its first server call; the entry is then skipped here, and WaitEnded does not
        // switch it on in the middle of the log-on.
        if (punkt->isEnabled()) {
            punkt->setEnabled(false);
            FLukketUnderVent.append(punkt);
        }
    }
}

void TfrmLogon::WaitLasting()
{
    // A change under way says that it may not be cancelled instead of offering to.
    const QString note = TServerWait::UncancellableNote();
    const QString vent = QString::fromUtf8("Venter på svar fra serveren ...");
    // With a note the text gets the note after a space and the button is hidden; without one the
    // plain text and the button come back, so a later call can undo an earlier one.
    lbVent->setText(note.isEmpty() ? vent : vent + QLatin1Char(' ') + note);
    pbAfbryd->setVisible(note.isEmpty());
    panVent->show();
}

void TfrmLogon::WaitEnded()
{
    panVent->hide();
    for (QAction *punkt : std::as_const(FLukketUnderVent))
        punkt->setEnabled(true);
    // WaitStarted only appends, so entries left here would be enabled again after a later wait
    // that had not disabled them.
    FLukketUnderVent.clear();
    if (FLukketVindue)
        FLukketVindue->setEnabled(true);
    FLukketVindue = nullptr;
    // The window and the panel are opened before the focus is given back, since a disabled widget
    // cannot take it.
    panLogon->setEnabled(true);
    // Shutting the controls took the focus away.
    if (FFokusFoerVent && CanFocus(FFokusFoerVent))
        FFokusFoerVent->setFocus(Qt::OtherFocusReason);
    FFokusFoerVent = nullptr;
}

void TfrmLogon::done(int Result)
{
    // The dialog does not stay for a call under way: it fails at once, and so do the operation's others.
    if (FVenter)
        FVenter->Cancel();
    // When FVenter was set, the operation is still on the call stack, so its own failure handling
    // runs after the dialog has been closed here.
    TfrmQ27::done(Result);
}

// Picks the most precise explanation: first the user's own cancelling, then a fault in the
// configuration, and otherwise code 1001 for no connection, with a second message giving the
// waiting time if the call timed out.
void TfrmLogon::VisServerFejl(const TServerWait::TScope &Scope)
{
    const QString tekst = Scope.Cancelled() ? QString::fromUtf8("Ventetiden blev afbrudt, før serveren svarede.")
                                            : KonfigurationsFejl();
    if (!tekst.isEmpty()) {
        const std::unique_ptr<TKOVError> fejl(FejlMedTekst(tekst));
        VisFejl(frameErrorpanel, fejl.get(), nullptr, false);
        return;
    }
    const std::unique_ptr<TKOVError> fejl(FejlMedKode(kIngenForbindelse));
    VisFejl(frameErrorpanel, fejl.get(), nullptr, false);
    if (Scope.TimedOutMs() > 0) {
        // Rounds to the nearest second, but to at least 1: 2499 ms gives 2, 2500 ms gives 3, and
        // 300 ms gives 0, which is raised to 1 and so takes the singular "sekund".
        const int sekunder = qMax(1, (Scope.TimedOutMs() + 500) / 1000);
        const std::unique_ptr<TKOVError> tid(
            FejlMedTekst(QStringLiteral("Serveren svarede ikke inden for %1 %2.")
                             .arg(sekunder)
                             .arg(sekunder == 1 ? QStringLiteral("sekund") : QStringLiteral("sekunder"))));
        VisFejl(frameErrorpanel, tid.get(), nullptr, false);
    }
}

QWidget *TfrmLogon::OpretLogonPanel()
{
    panLogon = new TQ27Panel(this);
    panLogon->setObjectName(QStringLiteral("panLogon"));

    edUser = new QLineEdit(panLogon);
    edUser->setObjectName(QStringLiteral("edUser"));
    edUser->setMaxLength(10);
    // User IDs are upper case as typed.
    connect(edUser, &QLineEdit::textEdited, this, [this](const QString &Text) {
        // setText emits textChanged but not textEdited, so this handler does not call itself. It
        // also moves the cursor to the end, hence the saved position: typing b between A and C
        // gives "AbC" with the cursor at 2, which becomes "ABC" with the cursor still at 2.
        if (Text != Text.toUpper()) {
            const int cursor = edUser->cursorPosition();
            edUser->setText(Text.toUpper());
            edUser->setCursorPosition(cursor);
        }
    });
    edPassword = new QLineEdit(panLogon);
    edPassword->setObjectName(QStringLiteral("edPassword"));
    edPassword->setMaxLength(8);
    edPassword->setEchoMode(QLineEdit::Password);
    edEjendom = new TQ27NumEdit(panLogon);
    edEjendom->setObjectName(QStringLiteral("edEjendom"));
    edEjendom->SetKOVDataType(TKOVNumEdit::NT_Integer);
    edEjendom->SetKOVCifre(5);
    edEjendom->SetKOVThousandSeparator(false);
    edEjendom->SetMaxLength(6);
    // Disabled until TjekVersionsnummer has finished, so that nobody can log on before the version
    // has been checked.
    for (QWidget *felt :
        {static_cast<QWidget *>(edUser), static_cast<QWidget *>(edPassword), static_cast<QWidget *>(edEjendom)})
        felt->setEnabled(false);

    const auto etiket = [this](const QString &Tekst, const char *Navn, QWidget *Felt) {
        auto *label = new QLabel(Tekst, panLogon);
        label->setObjectName(QString::fromLatin1(Navn));
        // The buddy makes the label's Alt shortcut move the keyboard to the field.
        label->setBuddy(Felt);
        return label;
    };
    lbUser = etiket(QStringLiteral("&Bruger ID"), "lbUser", edUser);
    lbPassword = etiket(QStringLiteral("&Adgangskode"), "lbPassword", edPassword);
    lbEjendom = etiket(QStringLiteral("&Ejendom"), "lbEjendom", edEjendom);
    auto *lbNimb1 = new QLabel(QString::fromUtf8("Log ind med NimbID kan først"), panLogon);
    lbNimb1->setObjectName(QStringLiteral("lbNimbInfo1"));
    auto *lbNimb2 = new QLabel(QStringLiteral("anvendes efter 01.01.2023"), panLogon);
    lbNimb2->setObjectName(QStringLiteral("lbNimbInfo2"));

    pbLogon = new QPushButton(mniLogInd->text(), panLogon);
    pbLogon->setObjectName(QStringLiteral("pbLogon"));
    pbLogon->setDefault(true);
    pbLogon->setEnabled(false);
    // The button holds no logic of its own: a click triggers the menu action, and the next
    // connection copies the action's enabled state. Code that opens or shuts the log-on therefore
    // sets mniLogInd and leaves the button alone.
    connect(pbLogon, &QPushButton::clicked, mniLogInd, &QAction::trigger);
    connect(mniLogInd, &QAction::changed, pbLogon, [this] { pbLogon->setEnabled(mniLogInd->isEnabled()); });
    pbNimbLogon = new QPushButton(QStringLiteral("L&og ind med NimbID"), panLogon);
    pbNimbLogon->setObjectName(QStringLiteral("pbNimbLogon"));
    pbNimbLogon->setAutoDefault(false);
    connect(pbNimbLogon, &QPushButton::clicked, mniLogIndNimbId, &QAction::trigger);

    connect(edUser, &QLineEdit::textChanged, this, [this] { BrugerEllerKodeAendret(); });
    connect(edPassword, &QLineEdit::textChanged, this, [this] { BrugerEllerKodeAendret(); });

    auto *grid = new QGridLayout(panLogon);
    grid->addWidget(lbUser, 0, 0);
    grid->addWidget(edUser, 0, 1);
    grid->addWidget(lbPassword, 1, 0);
    grid->addWidget(edPassword, 1, 1);
    grid->addWidget(lbEjendom, 2, 0);
    grid->addWidget(edEjendom, 2, 1);
    grid->addWidget(pbLogon, 3, 1);
    grid->setRowMinimumHeight(4, 12);
    grid->addWidget(lbNimb1, 5, 0, 1, 2);
    grid->addWidget(lbNimb2, 6, 0, 1, 2);
    grid->addWidget(pbNimbLogon, 7, 0, 1, 2);
    grid->setRowStretch(8, 1);

    setTabOrder(edUser, edPassword);
    setTabOrder(edPassword, edEjendom);
    setTabOrder(edEjendom, pbLogon);
    setTabOrder(pbLogon, pbNimbLogon);
    return panLogon;
}

void TfrmLogon::OpretMenu()
{
    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    const auto menu = [this](const char *Navn, const QString &Caption) {
        auto *m = mainMenu->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };

    QMenu *hoved = menu("mniMenu", QStringLiteral("&Menu"));
    mniAfslut = Handling(this, "mniAfslut").Caption(QStringLiteral("&Afslut Q27")).Menu(hoved).Kald([this] {
        done(Q27ModalResult::mrCancel);
    });

    // A menu without entries keeps its place in the bar but cannot be opened.
    menu("mniRediger", QString::fromUtf8("&Redigér"))->menuAction()->setEnabled(false);

    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniOpdateringskatalog
        = Handling(this, "mniOpdateringskatalog").Caption(QStringLiteral("&Opdateringskatalog...")).Menu(vis).Kald([] {
              Beskyttet([] { ShowUpdateCatalog(); });
          });

    mniFunktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniLogInd = Handling(this, "mniLogInd").Caption(QStringLiteral("&Log ind")).Menu(mniFunktioner).Kald([this] {
        mniLogIndClick();
    });
    // Both fields start empty; BrugerEllerKodeAendret opens the entry when they are filled.
    mniLogInd->setEnabled(false);
    mniLogIndNimbId = Handling(this, "mniLogIndNimbId")
                          .Caption(QStringLiteral("L&og ind - NimbID"))
                          .Menu(mniFunktioner)
                          .Kald([this] { mniLogIndNimbIdClick(); });
    // Follows pbLogon because the change begins with an ordinary log-on and needs the same fields
    // filled. pbLogon is created later, in OpretLogonPanel, so the condition must not be evaluated
    // before that.
    mniSkiftAdgangskode = Handling(this, "mniSkiftAdgangskode")
                              .Caption(QStringLiteral("Skift adgangskode..."))
                              .Menu(mniFunktioner)
                              .Kald([this] { mniSkiftAdgangskodeClick(); })
                              .Aktiv([this] { return pbLogon->isEnabled(); });
    mniInstallerLiveEditor = Handling(this, "mniInstallerLiveEditor")
                                 .Caption(QString::fromUtf8("Installer LiveEditor ved næste start"))
                                 .Menu(mniFunktioner)
                                 .Kald([this] { mniInstallerLiveEditorClick(); });

    menu("mniOpsaetning", QString::fromUtf8("&Opsætning"))->menuAction()->setEnabled(false);

    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    // Help goes through MedVent and not just Beskyttet, so that a wait for the server during the
    // call can be cancelled like the log-on's.
    mniHjaelpAktueltOmraade = Handling(this, "mniHjaelpAktueltOmraade")
                                  .Caption(QString::fromUtf8("&Hjælp til aktuelt område"))
                                  .Menu(hjaelp)
                                  .Kald([this] { MedVent([this] { SystemKlasse()->ShowFormHelp(this); }); });
    mniHjaelpAktueltOmraade->setShortcut(QKeySequence(Qt::Key_F1));
    mniHjaelpLogon
        = Handling(this, "mniHjaelpLogon").Caption(QString::fromUtf8("H&jælp til Logon")).Menu(hjaelp).Kald([this] {
              MedVent([] { SystemKlasse()->ShowHelp(HelpContext); });
          });
    mniOm = Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] {
        Beskyttet([] { TfrmOm::VisOm(); });
    });
}

bool TfrmLogon::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorpanel, Error, Control);
}

void TfrmLogon::BrugerEllerKodeAendret()
{
    // The property is optional and plays no part here. Nothing is trimmed, so a blank counts as
    // text.
    mniLogInd->setEnabled(!edUser->text().isEmpty() && !edPassword->text().isEmpty());
}

// 0 stands for "no property given" to the callers. An empty field, a typed 0 and text that is no
// number all give 0; " 123 " gives 123.
int TfrmLogon::Ejendomsnummer() const
{
    const QString tekst = edEjendom->text().trimmed();
    return tekst.isEmpty() ? 0 : tekst.toInt();
}

// Disables the whole dialog while the update is started. If that fails, the dialog is opened again
// and the error shown. Otherwise it stays disabled, and fields a caller enables afterwards remain
// out of reach because their window is shut.
void TfrmLogon::StartOpdatering(const QString &KraevetVersion)
{
    setEnabled(false);
    const std::unique_ptr<TKOVError> fejl(TSystemKlasse::StartAutoUpdate(KraevetVersion, true));
    if (fejl) {
        setEnabled(true);
        VisFejl(frameErrorpanel, fejl.get(), nullptr, false);
    }
}

// Runs once the event loop handles the posted request. Whatever the check finds, the fields are
// enabled at the end, so the user can try to log on even if the server did not answer now.
void TfrmLogon::TjekVersionsnummer()
{
    // Lets waiting paint events through, so the dialog is drawn before the server calls begin.
    QCoreApplication::processEvents();
    TSystemKlasse *system = SystemKlasse();
    TServerWait::TScope vent(*this);
    // Declared after vent and so destroyed before it: FVenter gets its former value back while the
    // scope still exists and is never left pointing at a dead one. The other operations use the
    // same pair in the same order.
    const QScopedValueRollback<TServerWait::TScope *> aktiv(FVenter, &vent);
    // The flag is cleared as it is read, so a further check does not repeat this set-up.
    if (std::exchange(FInitJsonTransport, false))
        // Without the server the check goes on all the same and says that the server cannot be reached.
        Beskyttet([system] { system->InitJsonTransport(); });
    std::unique_ptr<TKOVError> fejl;
    bool serverFejl = false;
    bool tjekVaerktoejer = true;
    TAutoUpdateSystemVaert vaert(*system);

    // FArgumenter, when set, takes the place of the command line; mid(1) drops the program's own
    // name.
    QStringList argumenter = FArgumenter ? *FArgumenter : QCoreApplication::arguments().mid(1);
    bool erTal = false;
    // Only a single argument that is a whole number counts as the updater's answer. "0" leads to
    // EfterOpdatering and "7" to an error with code 7, while no argument, two arguments or a word
    // lead to the ordinary version check.
    const int nummer = argumenter.size() == 1 ? argumenter.first().toInt(&erTal) : 0;
    if (erTal) {
        // The updater restarted the client: "0" after an update, else its error number.
        if (nummer != 0) {
            // Reporting must not start a version check of its own.
            system->SetversionTjekket(true);
            fejl.reset(FejlMedKode(nummer));
            TAutoUpdate::RapporterOpdateringsfejl(vaert);
        } else {
            TAutoUpdate::EfterOpdatering(vaert);
        }
    } else {
        try {
            system->CheckVersion();
        } catch (const EVersionConflict &E) {
            // The client itself is to be replaced, so its tools are not checked in this run.
            tjekVaerktoejer = false;
            StartOpdatering(E.RequiredVersion());
            system->SetversionTjekket(false);
        } catch (const std::exception &) {
            serverFejl = true;
        }
    }
    if (fejl)
        VisFejl(frameErrorpanel, fejl.get(), nullptr, false);
    if (serverFejl)
        VisServerFejl(vent);
    // After a cancelled wait nothing more is asked of the server or fetched.
    if (tjekVaerktoejer && !vent.Cancelled())
        TAutoUpdate::TjekVaerktoejer(FToolName, vaert);

    for (QWidget *felt :
        {static_cast<QWidget *>(edUser), static_cast<QWidget *>(edPassword), static_cast<QWidget *>(edEjendom)})
        felt->setEnabled(true);
    edUser->setFocus(Qt::OtherFocusReason);
    // Takes back the mark set above for reporting a failed update; otherwise it would outlast this
    // check.
    system->SetversionTjekket(false);
    // Comes last because it may throw: the fields are enabled by then, and the Beskyttet around
    // the posted request catches the exception.
    if (!vent.Cancelled())
        system->InitJsonTransport();
}

// Returns true when the server accepted the log-on and the property, if one was typed, could be
// opened and is not blocked. With Identity the user has already been through ShowIdentityLogon, so
// user ID and password are not handed over and logPaa gets property 0.
bool TfrmLogon::LogOn(bool Identity)
{
    TSystemKlasse *system = SystemKlasse();
    TServerWait::TScope vent(*this);
    const QScopedValueRollback<TServerWait::TScope *> aktiv(FVenter, &vent);
    // Held by pointer so that the hourglass can be removed before a message is shown and set again
    // afterwards.
    std::unique_ptr<TTimeglas> markoer = std::make_unique<TTimeglas>();
    system->SetIdentityMode(Identity);
    frameErrorpanel->RydFejl();
    QCoreApplication::processEvents();
    // Read before the fields are disabled, which takes the focus from them. The QPointer becomes
    // null if the control is destroyed during the server calls.
    QPointer<QWidget> aktivKontrol = focusWidget();
    bool resultat = false;
    // Says whether a failure shown at the end also empties the password field. It is turned off
    // once the server has accepted the log-on and when the server could not be reached, since the
    // password is then not to blame.
    bool rydKodeVedFejl = true;
    std::unique_ptr<TKOVError> fejl;
    bool serverFejl = false;

    for (QWidget *felt :
        {static_cast<QWidget *>(edUser), static_cast<QWidget *>(edPassword), static_cast<QWidget *>(edEjendom)})
        felt->setEnabled(false);
    mniLogInd->setEnabled(false);

    const int ejendomsnummer = Ejendomsnummer();
    try {
        if (!Identity) {
            system->SetUserName(edUser->text());
            system->SetPassWord(edPassword->text());
        }
        bool igen = false;
        bool opgiv = false;
        // One pass is the normal case. A second comes only when a demo user has just replaced a
        // temporary or expired password.
        do {
            igen = false;
            system->Connect(false);
            // A property that was open before is opened again on the new connection. If none is
            // open afterwards, or readAdgang() is true, it counts as locked by somebody else.
            if (system->aktueltMedlem()) {
                system->OpenMember(system->aktuelKredsnr(), system->aktueltMedlem()->ejendomsNummer(), false);
                if (!system->aktueltMedlem() || system->readAdgang())
                    throw EEjendomLaast(QString::fromUtf8("Ejendommen er låst af en anden bruger"));
            }
            if (!system->downloadLogId().isEmpty()) {
                system->sikkerhedFacade()->landmandUpdateDownloadLog(system->downloadLogId());
                // Cleared after the call, so a second pass does not report the same ID again; if
                // the call throws, the ID is kept for the next attempt.
                system->SetdownloadLogId(QString());
            }

            // Null means accepted. A TMultiError carries a code that may be answered below; any
            // other error is shown and ends the attempt.
            std::unique_ptr<TKOVError> svar(system->sikkerhedFacade()->logPaa(Identity ? 0 : ejendomsnummer, false));
            if (!svar)
                break;
            auto *spoergsmaal = dynamic_cast<TMultiError *>(svar.get());
            if (!spoergsmaal) {
                VisFejl(frameErrorpanel, svar.get(), nullptr, false);
                opgiv = true;
                break;
            }
            // Only the first error decides. An empty list gives 0, which matches none of the codes
            // and ends in the last branch.
            const int kode = spoergsmaal->Count() > 0 ? spoergsmaal->GetError(0)->Code() : 0;
            if (kode == kKodeUdloeberIMorgen) {
                // The password still works today, so the log-on goes on if either answer is true.
                // ChangePassword is asked only when AskChangeTomorrow returned false.
                opgiv = !(AskChangeTomorrow() || ChangePassword(true));
            } else if (kode == kIdentitetAfvist) {
                VisFejl(frameErrorpanel, svar.get(), nullptr, false);
                system->SetidentitetsUrl(QString());
                opgiv = true;
            } else if (kode == kKodeMidlertidig || kode == kKodeUdloebet) {
                VisFejl(frameErrorpanel, svar.get(), nullptr, false);
                // After a successful change an ordinary user has igen false and opgiv false: the
                // loop ends and the log-on counts as accepted without a new Connect.
                if (ChangePassword(true))
                    // A demo user connects anew with the new password.
                    igen = system->demoBruger();
                else
                    opgiv = true;
            } else if (kode == kIdentitetFejlet) {
                system->SetidentitetsUrl(QString());
                // Throws, so the attempt goes straight to the EKOVSaveException handler below.
                FailLogon(kIdentitetFejlet, nullptr);
            } else {
                VisFejl(frameErrorpanel, svar.get(), nullptr, false);
                opgiv = true;
            }
        } while (igen);

        if (!opgiv) {
            rydKodeVedFejl = false;
            if (Identity) {
                // The property comes from the system object here, not from the field.
                MedGenforsoeg([&] { system->OpenMember(system->aktuelKredsnr(), system->logonEjendom(), false); });
            } else if (ejendomsnummer != 0) {
                if (system->aktuelBrugertype() == kKredsadministrator)
                    FailLogon(kBrugertypeUdenEjendom, edEjendom);
                MedGenforsoeg([&] { system->OpenMember(system->aktuelKredsnr(), ejendomsnummer, false); });
                if (!system->aktueltMedlem())
                    FailLogon(kUkendtEjendom, edEjendom);
            }
            // The last step of the try block, so an exception anywhere above leaves the result
            // false.
            resultat = true;
        }
    } catch (const EInvalidStateException &E) {
        fejl.reset(TKOVCorbaFacade::ErrorFromException(E));
    } catch (const EKOVSaveException &E) {
        // Cloned so that fejl owns an error that outlives the exception. An exception without one
        // is shown as no connection.
        fejl.reset(E.Error() ? E.Error()->Clone() : FejlMedKode(kIngenForbindelse));
        system->GetErrorText(fejl.get());
    } catch (const EVersionConflict &E) {
        StartOpdatering(E.RequiredVersion());
    } catch (const std::exception &) {
        // Whatever the handlers above do not know is treated as a server that could not be
        // reached; VisServerFejl then finds the closer reason.
        serverFejl = true;
        rydKodeVedFejl = false;
    }
    // A cancelled wait is what happened, whatever the call made of it.
    if (fejl && vent.Cancelled()) {
        fejl.reset();
        serverFejl = true;
        rydKodeVedFejl = false;
    }

    if (ejendomsnummer != 0 && resultat) {
        // CheckEjendom sets its own hourglass and may open a message, which should not appear
        // under this one.
        markoer.reset();
        resultat = CheckEjendom();
        markoer = std::make_unique<TTimeglas>();
    }

    for (QWidget *felt :
        {static_cast<QWidget *>(edUser), static_cast<QWidget *>(edPassword), static_cast<QWidget *>(edEjendom)})
        felt->setEnabled(true);
    mniLogInd->setEnabled(true);
    // Works the state out from the fields again, since one of them may be empty now.
    BrugerEllerKodeAendret();
    if (aktivKontrol && CanFocus(aktivKontrol))
        aktivKontrol->setFocus(Qt::OtherFocusReason);
    system->SetversionTjekket(false);
    markoer.reset();
    // Errors wait until the fields are enabled and the hourglass is gone, so the focus can be
    // placed. Answers shown inside the loop set neither variable and leave the password as it is.
    if (fejl || serverFejl) {
        if (fejl)
            VisFejl(frameErrorpanel, fejl.get(), nullptr, false);
        else
            VisServerFejl(vent);
        if (rydKodeVedFejl) {
            // Emptying the field emits textChanged, which shuts mniLogInd until a new password has
            // been typed.
            edPassword->clear();
            edPassword->setFocus(Qt::OtherFocusReason);
        } else if (aktivKontrol && CanFocus(aktivKontrol)) {
            aktivKontrol->setFocus(Qt::OtherFocusReason);
        }
    }
    return resultat;
}

// Asks the server whether the property is blocked. If so, the user gets a message and the focus
// goes to the property field; the false result keeps the log-on dialog open.
bool TfrmLogon::CheckEjendom()
{
    TSystemKlasse *system = SystemKlasse();
    bool spaerret = false;
    bool flag2 = false;
    {
        // The inner block ends the hourglass before the message is shown.
        const TTimeglas markoer;
        MedGenforsoeg([&] {
            system->stamoplysningerFacade()->checkEjendom(Ejendomsnummer(), system->aktuelKredsnr(), spaerret, flag2);
        });
    }
    if (!spaerret)
        return true;
    const std::unique_ptr<TKOVError> fejl(FejlMedKode(kEjendomSpaerretKode));
    fejl->SetStyle(0);
    fejl->SetTitle(QStringLiteral("Fejl"));
    QApplication::beep();
    system->ShowError(fejl.get(), nullptr);
    if (CanFocus(edEjendom))
        edEjendom->setFocus(Qt::OtherFocusReason);
    return false;
}

void TfrmLogon::mniLogIndClick()
{
    if (LogOn(false)) {
        TQ27UserConfigController::SendClientEnvironmentReport();
        done(Q27ModalResult::mrOk);
    }
}

void TfrmLogon::mniLogIndNimbIdClick()
{
    QString url;
    {
        // This wait covers just the fetching of the address. It ends with the block, before the
        // identity dialog opens, and LogOn then starts a wait of its own.
        TServerWait::TScope vent(*this);
        const QScopedValueRollback<TServerWait::TScope *> aktiv(FVenter, &vent);
        try {
            SystemKlasse()->stamoplysningerFacade()->getApplicationContext(
                QStringLiteral("q27.nimbid.clientAuthEndpoint"), url);
        } catch (const std::exception &) {
            VisServerFejl(vent);
            return;
        }
    }
    // LogOn is not tried when the identity dialog was given up.
    if (ShowIdentityLogon(url, this) && LogOn(true)) {
        TQ27UserConfigController::SendClientEnvironmentReport();
        done(Q27ModalResult::mrOk);
    }
}

void TfrmLogon::mniSkiftAdgangskodeClick()
{
    // The user must first be logged on with the present password. If the change is then dropped or
    // fails, the dialog stays open.
    if (!LogOn(false))
        return;
    bool skiftet = false;
    MedVent([&skiftet] { skiftet = ChangePassword(false); });
    if (skiftet)
        done(Q27ModalResult::mrOk);
}

// Makes any call cancellable through FVenter and drops its failures. The caller learns the outcome
// through a captured variable: skiftet above, for example, stays false if ChangePassword throws.
void TfrmLogon::MedVent(const std::function<void()> &Call)
{
    TServerWait::TScope vent(*this);
    const QScopedValueRollback<TServerWait::TScope *> aktiv(FVenter, &vent);
    Beskyttet(Call);
}

void TfrmLogon::mniInstallerLiveEditorClick()
{
    Beskyttet([this] {
        TAutoUpdate::GeninstallerLiveEditor();
        const std::unique_ptr<TKOVError> besked(FejlMedKode(TAutoUpdate::LiveEditorGeninstalleres));
        // Shown as information, because the code here carries a notice and not a failure.
        frameErrorpanel->VisFejl(besked.get(), TfmErrorPanel::tyInformation, false);
    });
}

bool StartLogon(const QString &ToolName)
{
    const std::unique_ptr<TfrmLogon> dialog(new TfrmLogon(ToolName));
    // Once the dialog is on screen, so that a server that does not answer keeps the dialog waiting, not
    // the program.
    dialog->InitJsonTransportFoerst();
    // exec runs its own event loop, in which the posted version check is handled. Any result other
    // than mrOk, such as the mrCancel of mniAfslut, gives false.
    return dialog->exec() == Q27ModalResult::mrOk;
}

// Ends a log-on by throwing and does not return, so callers need no return after it. LogOn catches
// the exception and shows the error.
void FailLogon(int Code, QWidget *Control)
{
    // A disabled or hidden control cannot take the focus and is passed over; null means that no
    // field is to blame.
    if (Control && Control->isEnabled() && Control->isVisible())
        Control->setFocus(Qt::OtherFocusReason);
    TSystemKlasse *system = SystemKlasse();
    // The facades and the connection are given up before the throw, so a refused log-on does not
    // leave a half-finished session and the next attempt connects anew.
    system->ClearFacades();
    system->Disconnect(true);
    const std::unique_ptr<TKOVError> error(FejlMedKode(Code));
    EKOVSaveException exception(nullptr);
    exception.SetError(error.get());
    throw exception;
}
