#include "modules/main/forms/FMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Dialog.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/BilledNavigation.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

namespace {

constexpr int MenuHjaelpKontekst = 40010000;
constexpr int FejlIngenAdgang = 1001011;

bool ErEnAf(const TfrmQ27Class &Klasse, std::initializer_list<const char *> Navne)
{
    const QString navn = Klasse.ClassName();
    for (const char *n : Navne) {
        if (navn == QLatin1String(n))
            return true;
    }
    return false;
}

// The group index of a top menu: a module's menu replaces the main menu's of the same index.
const char *const kGruppe = "GroupIndex";

// A module's menu without a group of its own takes that of the main menu of its name ("mniRediger" that of
// "&Redigér"; the name of its item or of the menu itself): group 0 would take the place of "&Menu", and with it
// the way back to the task selection.
int GruppeAf(const QAction *Menu)
{
    const QMenu *menu = Menu->menu();
    if (!menu)
        return 0;
    const QVariant gruppe = menu->property(kGruppe);
    if (gruppe.isValid())
        return gruppe.toInt();
    static const QHash<QString, int> efterNavn = {{QStringLiteral("mniRediger"), 1}, {QStringLiteral("mniVis"), 2},
        {QStringLiteral("mniFunktioner"), 3}, {QStringLiteral("mniOpsaetning"), 4}, {QStringLiteral("mniHjaelp"), 5}};
    return efterNavn.value(Menu->objectName(), efterNavn.value(menu->objectName(), 0));
}

// How soon a module kept by a dialog's loop is tried again: the loop may wait under another dialog's.
constexpr int kFrigivIgenMs = 50;

// A dialog of Form (or of one of its controls) whose loop runs, perhaps under a later dialog's.
TfrmQ27Dialog *AabentDialogAf(const QWidget *Form)
{
    for (TfrmQ27Dialog *dialog : Form->findChildren<TfrmQ27Dialog *>()) {
        if (dialog->KoererLoekke())
            return dialog;
    }
    return nullptr;
}

} // namespace

TfrmMainForm *Hovedvindue()
{
    const TSystemKlasse *system = SystemKlasse();
    return system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TFreeOldFormRequest

void TFreeOldFormRequest::Execute()
{
    if (!Form)
        return;
    // A dialog of the module still runs its loop (the new module was chosen before the dialog came): the
    // dialog is closed and the module freed once the code that opened it has returned.
    if (TfrmQ27Dialog *dialog = AabentDialogAf(Form)) {
        if (dialog->isVisible())
            dialog->reject();
        QTimer::singleShot(kFrigivIgenMs, qApp, [Form = Form] {
            auto *igen = new TFreeOldFormRequest;
            igen->Form = Form;
            auto *handler = new TKOVRequestHandler(nullptr);
            handler->SetKOVFreeOnRequestHandled(true);
            handler->PostRequest(igen);
        });
        return;
    }
    try {
        // What the module stores on its way out is stored while it is whole: a call's wait runs the event
        // loop, and nothing may meet a window half freed then.
        SendKOVMessage(Form, MainFormMsg::ModulLukkes);
        if (!Form)
            return;
        Form->close();
        // The module before its frame: a destructor that still calls the server finds its frame whole.
        const QPointer<QMdiSubWindow> ramme = qobject_cast<QMdiSubWindow *>(Form->parentWidget());
        delete Form.data();
        delete ramme.data();
    } catch (...) {
        // The new module is shown already; a module that fails on its way out must not stop it.
    }
}

// ---------------------------------------------------------------------------------------------------
// Creation and destruction

TfrmMainForm::TfrmMainForm(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmMainForm"));
    setWindowTitle(QStringLiteral("Q27   <ingen ejendom valgt>"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint
        | Qt::WindowContextHelpButtonHint);
    setMinimumSize(887, 684);

    layout0 = new QVBoxLayout(this);
    layout0->setObjectName(QStringLiteral("layout0"));
    layout0->setContentsMargins(0, 0, 0, 0);
    layout0->setSpacing(0);

    mainMenu = new QMenuBar(this);
    mainMenu->setObjectName(QStringLiteral("mainMenu"));
    layout0->setMenuBar(mainMenu);

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    layout0->addWidget(mdiArea, 1);

    btnLukModul = new QToolButton(mainMenu);
    btnLukModul->setObjectName(QStringLiteral("btnLukModul"));
    btnLukModul->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    btnLukModul->setToolTip(QStringLiteral("Luk"));
    btnLukModul->setAutoRaise(true);
    btnLukModul->setFocusPolicy(Qt::NoFocus);
    mainMenu->setCornerWidget(btnLukModul, Qt::TopRightCorner);
    connect(btnLukModul, &QToolButton::clicked, this, [this] {
        if (FAktueltVindue)
            FAktueltVindue->close();
    });

    statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setFixedHeight(19);
    layout0->addWidget(statusBar);

    acKontoplan = new QAction(QStringLiteral("Kontoplan"), this);
    acKontoplan->setObjectName(QStringLiteral("acKontoplan"));
    acKontoplan->setToolTip(QStringLiteral("Kontoplan"));
    acAfslut = new QAction(QStringLiteral("Afslut"), this);
    acAfslut->setObjectName(QStringLiteral("acAfslut"));
    acAfslut->setToolTip(QStringLiteral("Afslut programmet"));
    connect(acAfslut, &QAction::triggered, this, [this] { acAfslutExecute(); });

    reqStartOpgaveValg = new TKOVRequestHandler(this);
    reqStartOpgaveValg->setObjectName(QStringLiteral("reqStartOpgaveValg"));
    reqStartOpgaveValg->SetKOVFreeOnRequestHandled(false);
    reqStartOpgaveValg->SetOnKOVExecute([this](QObject *Sender) { reqStartOpgaveValgKOVExecute(Sender); });

    OpretMenu();

    // Creation proper.
    FMenuMaske = 0x31FF;
    FAktueltModul = nullptr;
    setWindowState(windowState() | Qt::WindowMaximized);
    OpdaterCaption();
    OpdaterMenuer();
    // The no-connection dialog belongs to this window, and the caption follows a re-opened member.
    if (TSystemKlasse *system = SystemKlasse()) {
        system->SetHovedvindue(this);
        system->SetTitelOpdatering([this] { OpdaterCaption(); });
    }

    // The quit shortcut works while the menus are still disabled.
    addAction(acAfslut);
    AktiverUdskriv(false);
    AktiverVisUdskrift(false);

    FStartOp = false;
    FNaesteModulKlasse = TfrmQ27Class();
    StartOpgavevalg();
}

TfrmMainForm::~TfrmMainForm()
{
    // A module may still caption itself as it goes, when this window is half gone.
    disconnect(FModulTitel);
    TSystemKlasse *system = SystemKlasse();
    if (FAktueltModul) {
        if (system)
            system->SetvedAtAfslutte(true);
        LukModul();
    }
    if (system) {
        system->SetHovedvindue(nullptr);
        system->SetTitelOpdatering(nullptr);
        // Nobody to log off while nobody logged on; a client update ends the program with the
        // session left to the server.
        if (!system->opdateringStartet() && system->LoggetPaa()) {
            try {
                system->Disconnect(false);
            } catch (const std::exception &) {
                // The program ends either way; the server ends a session that is not logged off.
            }
        }
        system->Free();
        SetSystemKlasse(nullptr);
    }
}

void TfrmMainForm::Loaded()
{
    TfrmQ27::Loaded();
    SaetMenuHjaelp(mainMenu);
}

// ---------------------------------------------------------------------------------------------------
// The menu

QAction *TfrmMainForm::Punkt(const char *Navn) const
{
    QAction *punkt = FPunkter.value(QString::fromLatin1(Navn));
    if (!punkt)
        throw Exception(QStringLiteral("Hovedmenuen har intet punkt \"%1\"").arg(QString::fromLatin1(Navn)));
    return punkt;
}

void TfrmMainForm::FletMenu(QMenuBar *Menu, const QString &HjaelpTekst)
{
    FjernFlettetMenu();
    if (Menu) {
        const QList<QAction *> egne = mainMenu->actions();
        for (QAction *modulMenu : Menu->actions()) {
            if (!modulMenu->menu())
                continue;
            const int gruppe = GruppeAf(modulMenu);
            if (gruppe == 0) {
                FletIHovedmenu(modulMenu->menu());
                continue;
            }
            for (QAction *egen : egne) {
                // Taken out, not hidden: a hidden menu keeps its mnemonic, and Alt+letter would be ambiguous.
                if (GruppeAf(egen) == gruppe && egen->isVisible() && !FSkjulteMenuer.contains(egen)) {
                    mainMenu->removeAction(egen);
                    FSkjulteMenuer.append(egen);
                }
            }
            mainMenu->insertAction(FoersteEfterGruppe(gruppe), modulMenu);
            FFlettedeMenuer.append(modulMenu);
        }
        // A module that goes takes its menus along; the main menu's own come back.
        FFlettetMenuForsvinder = connect(Menu, &QObject::destroyed, this, [this] { FjernFlettetMenu(); });
    }
    Punkt("mniFormHjaelp")->setText(HjaelpTekst);
    SaetMenuHjaelp(mainMenu);
}

void TfrmMainForm::FletIHovedmenu(QMenu *ModulMenu)
{
    // A module's own "&Menu" cannot take the place of the main one, which holds the way back to the task
    // selection and "&Afslut Q27": its items go at the head of the main one instead.
    QMenu *hoved = Punkt("mniHovedmenu")->menu();
    QAction *foerste = hoved->actions().value(0);
    for (QAction *punkt : ModulMenu->actions()) {
        hoved->insertAction(foerste, punkt);
        // On the window as well: its key works while the main "&Menu" is disabled, as in the module's own menu.
        addAction(punkt);
        FFlettedePunkter.append(punkt);
    }
    FFlettedePunkter.append(hoved->insertSeparator(foerste));
    for (QAction *egen : std::as_const(FPunkter))
        AfgivTast(egen);
}

void TfrmMainForm::AfgivTast(QAction *Egen)
{
    // Two items whose keys are both live fire neither: a main item whose key a merged item holds keeps
    // showing it but leaves it to that item until the module goes.
    if (Egen->shortcut().isEmpty() || Egen->shortcutContext() == Qt::WidgetShortcut)
        return;
    for (const QPointer<QAction> &punkt : std::as_const(FFlettedePunkter)) {
        if (punkt && punkt != Egen && punkt->shortcut() == Egen->shortcut()) {
            FAfgivneTaster.append({Egen, Egen->shortcutContext()});
            Egen->setShortcutContext(Qt::WidgetShortcut);
            return;
        }
    }
}

QAction *TfrmMainForm::FoersteEfterGruppe(int Gruppe) const
{
    for (QAction *top : mainMenu->actions()) {
        if (GruppeAf(top) > Gruppe)
            return top;
    }
    return nullptr;
}

void TfrmMainForm::FjernFlettetMenu()
{
    disconnect(FFlettetMenuForsvinder);
    for (const QPointer<QAction> &menu : std::as_const(FFlettedeMenuer)) {
        if (menu)
            mainMenu->removeAction(menu);
    }
    FFlettedeMenuer.clear();
    for (const QPointer<QAction> &punkt : std::as_const(FFlettedePunkter)) {
        if (!punkt)
            continue;
        Punkt("mniHovedmenu")->menu()->removeAction(punkt);
        removeAction(punkt);
        if (punkt->isSeparator())
            delete punkt;
    }
    FFlettedePunkter.clear();
    for (const auto &[egen, sammenhaeng] : std::as_const(FAfgivneTaster)) {
        if (egen)
            egen->setShortcutContext(sammenhaeng);
    }
    FAfgivneTaster.clear();
    for (QAction *menu : std::as_const(FSkjulteMenuer))
        mainMenu->insertAction(FoersteEfterGruppe(GruppeAf(menu)), menu);
    FSkjulteMenuer.clear();
}

void TfrmMainForm::AktiverMenuer(bool Enabled)
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system ? system->aktuelBrugertype() : 0;
    const bool funktioner = Enabled && type < 400 && type != 15 && type != 22 && type != 25;
    const auto saet = [](QAction *Punkt, bool Value) {
        if (Punkt->isEnabled() != Value)
            Punkt->setEnabled(Value);
    };
    for (const char *navn : {"mniHovedmenu", "mniRediger", "mniVis", "mniHjaelp"})
        saet(Punkt(navn), Enabled);
    for (const char *navn : {"mniFunktioner", "mniOpsaetning"})
        saet(Punkt(navn), funktioner);
}

QMenu *TfrmMainForm::TomOpgoerelsesMenu()
{
    QMenu *menu = Punkt("mniOpgoerelse")->menu();
    for (QAction *punkt : menu->actions()) {
        for (auto it = FPunkter.begin(); it != FPunkter.end();) {
            if (it.value() == punkt)
                it = FPunkter.erase(it);
            else
                ++it;
        }
        menu->removeAction(punkt);
        if (QMenu *gruppe = punkt->menu(); gruppe && gruppe->parent() == menu)
            delete gruppe;
        else if (punkt->parent() == menu)
            delete punkt;
    }
    return menu;
}

void TfrmMainForm::AktiverUdskriv(bool Enabled)
{
    QAction *punkt = Punkt("mniUdskriv");
    punkt->setEnabled(Enabled);
    punkt->setShortcut(Enabled ? QKeySequence(Qt::CTRL | Qt::Key_P) : QKeySequence());
    AfgivTast(punkt);
}

void TfrmMainForm::AktiverVisUdskrift(bool Enabled)
{
    QAction *punkt = Punkt("mniVisUdskrift2");
    punkt->setEnabled(Enabled);
    punkt->setShortcut(Enabled ? QKeySequence(Qt::CTRL | Qt::Key_U) : QKeySequence());
}

void TfrmMainForm::SaetVisUdskriftTekst(const QString &Tekst)
{
    Punkt("mniVisUdskrift2")->setText(Tekst.trimmed().isEmpty() ? QStringLiteral("Vis Udskrift") : Tekst);
}

// ---------------------------------------------------------------------------------------------------
// Caption

void TfrmMainForm::OpdaterCaption()
{
    const TSystemKlasse *system = SystemKlasse();
    QString caption;
    if (system && system->aktueltMedlem()) {
        const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
        caption = QStringLiteral(" %1  %2").arg(medlem->ejendomsNummer()).arg(medlem->medlemNavn().trimmed());
        if (system->readAdgang())
            caption += QString::fromUtf8(" (LÆS adgang, anvendes af") + QLatin1Char(' ') + system->laasTekst().trimmed()
                + QStringLiteral(" )");
    } else if (system && system->aktuelKredsnr() >= 0) {
        caption = QStringLiteral(" Kreds %1").arg(system->aktuelKredsnr());
    } else if (system && system->aktuelKontoplan() >= 0) {
        caption = QStringLiteral(" Land - kontoplan: %1").arg(system->aktuelKontoplan());
    } else {
        caption = QStringLiteral(" <ingen ejendom valgt>");
    }
    FTitel = caption;
    VisTitel();
}

void TfrmMainForm::VisTitel()
{
    // The module has no title bar of its own: its caption follows, as an MDI frame shows its maximised child's.
    const QString modul = FAktueltModul ? FAktueltModul->windowTitle() : QString();
    setWindowTitle(modul.isEmpty() ? FTitel : QStringLiteral("%1 - [%2]").arg(FTitel, modul));
}

void TfrmMainForm::TilfoejBudgetVersion(QString &Caption) const
{
    const TSystemKlasse *system = SystemKlasse();
    if (system && system->aktuelBudgetVersionNrOverfoert())
        Caption += QStringLiteral(" (Version: %1 %2)")
                       .arg(QString::number(system->aktuelBudgetVersionNr()), system->aktuelBudgetVersionNavn());
}

void TfrmMainForm::TilfoejOpgavePeriode(QString &Caption) const
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system || system->opgaveValgFradato() <= 0 || system->opgaveValgTildato() <= 0)
        return;
    // The period's dates are held in their integer form (yyyymmdd); the caption shows them as dates.
    const auto vis = [](int Dato) {
        TKOVDate dato;
        dato.SetAsInteger(Dato);
        return dato.AsPresentation();
    };
    Caption += QStringLiteral("  ") + vis(system->opgaveValgFradato()) + QStringLiteral("  -  ")
        + vis(system->opgaveValgTildato());
}

// ---------------------------------------------------------------------------------------------------
// Modules

TfrmQ27Class TfrmMainForm::FindModulKlasse(const QString &Navn)
{
    return FindFormKlasse(Navn);
}

QString TfrmMainForm::StartModulNavn(int Brugertype)
{
    if (Brugertype == 15 || Brugertype == 25)
        return QStringLiteral("TfrmOverfoerselRegnskab");
    if (Brugertype == 22)
        return QStringLiteral("TfrmLegalisering");
    return QStringLiteral("TfrmOpgavevalg");
}

bool TfrmMainForm::BudgetTilladt(int Brugertype)
{
    return Brugertype <= 85 || (Brugertype >= 400 && Brugertype <= 499);
}

void TfrmMainForm::StartOpgavevalg()
{
    FStartOp = true;
    reqStartOpgaveValg->PostRequest(nullptr);
}

void TfrmMainForm::reqStartOpgaveValgKOVExecute(QObject *)
{
    const TSystemKlasse *system = SystemKlasse();
    const int type = system ? system->aktuelBrugertype() : 0;
    const QString navn = StartModulNavn(type);
    if (navn != QLatin1String("TfrmOpgavevalg"))
        FStartOp = false;
    const TfrmQ27Class klasse = FindModulKlasse(navn);
    if (klasse.IsNull()) {
        statusBar->showMessage(QStringLiteral("Startmodulet %1 findes ikke i denne udgave af Q27").arg(navn));
        return;
    }
    AabnModul(klasse, false, false);
}

bool TfrmMainForm::CloseQuery(QWidget *Form)
{
    QCloseEvent question;
    QCoreApplication::sendEvent(Form, &question);
    return question.isAccepted();
}

void TfrmMainForm::FrigivModul(QWidget *Form)
{
    TFreeOldFormRequest frigiv;
    frigiv.Form = Form;
    frigiv.Execute();
}

void TfrmMainForm::LukModul()
{
    const QPointer<TfrmQ27> modul = FAktueltModul;
    FAktueltModul = nullptr;
    FAktueltVindue = nullptr;
    VisTitel();
    FrigivModul(modul);
}

void TfrmMainForm::GlemModul()
{
    FAktueltModul = nullptr;
    VisTitel();
    // The MDI frame of a module that went by itself is empty now.
    if (FAktueltVindue)
        FAktueltVindue->deleteLater();
    FAktueltVindue = nullptr;
    // A module the user closed leaves the start module, not an empty frame. One that another replaced, or that
    // went with the program, leaves the way to what comes instead.
    QTimer::singleShot(0, this, [this] {
        const TSystemKlasse *system = SystemKlasse();
        if (FAktueltModul || FAfslutter || !isVisible() || !system)
            return;
        const TfrmQ27Class start = FindModulKlasse(StartModulNavn(system->aktuelBrugertype()));
        try {
            if (!start.IsNull())
                AabnModul(start, false, false);
        } catch (const std::exception &E) {
            HaandterUndtagelse(E);
        }
    });
}

void TfrmMainForm::OvertagKonteringAfPrisgrupper(QObject *Ejer, std::function<void()> Handling)
{
    FKonteringEjer = Ejer;
    FKonteringHandling = std::move(Handling);
}

TfrmQ27 *TfrmMainForm::AabnModul(TfrmQ27Class FormClass, bool TilladManglendePeriode, bool Genaabn)
{
    auto frigiv = std::make_unique<TFreeOldFormRequest>();
    if (FormClass.IsNull())
        throw Exception(QStringLiteral("Intet modul at åbne"));
    if (FStartOp && FormClass.ClassName() != QLatin1String("TfrmOpgavevalg"))
        return nullptr;

    const TSystemKlasse *system = SystemKlasse();
    const bool udskrift = ErEnAf(FormClass, {"TfrmRegnskab", "TfrmFakturering", "TfrmOpsaetningUdskrifter"})
        || (ErEnAf(FormClass, {"TfrmBudget", "TfrmBudgetKontrol"})
            && BudgetTilladt(system ? system->aktuelBrugertype() : 0));
    AktiverUdskriv(udskrift || ErEnAf(FormClass, {"TfrmVisUdskrift"}));
    AktiverVisUdskrift(udskrift);

    TfrmQ27Class klasse = FormClass;
    if (TfrmQ27 *gammel = FAktueltModul) {
        if (gammel->Klasse() == FormClass && !Genaabn)
            return gammel;
        gammel->SetTilladManglendePeriode(TilladManglendePeriode);
        if (!CloseQuery(gammel)) {
            QApplication::beep();
            return nullptr;
        }
        if (!FNaesteModulKlasse.IsNull()) {
            klasse = FNaesteModulKlasse;
            FNaesteModulKlasse = TfrmQ27Class();
        }
        if (!klasse.HarAdgang()) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(
                QString(), FejlIngenAdgang, QString(), {QString::number(system ? system->aktuelBrugertype() : 0)}));
            gammel->visFejlmeddelelse(fejl.get(), nullptr);
            return nullptr;
        }
        frigiv->Form = gammel;
    }

    QObject *objekt = klasse.MetaObject()->newInstance(Q_ARG(QWidget *, this));
    auto *modul = qobject_cast<TfrmQ27 *>(objekt);
    if (!modul) {
        delete objekt;
        throw Exception(QStringLiteral("Modulet %1 kan ikke oprettes").arg(klasse.ClassName()));
    }
    // The module fills the work area, as the maximised child of an MDI frame does: without a frame and a title
    // bar of its own, which took 24 px of its height and 8 px of its width.
    QMdiSubWindow *vindue = mdiArea->addSubWindow(modul, Qt::SubWindow | Qt::FramelessWindowHint);
    FAktueltModul = modul;
    FAktueltVindue = vindue;
    disconnect(FModulTitel);
    FModulTitel = connect(modul, &QWidget::windowTitleChanged, this, [this] { VisTitel(); });
    VisTitel();
    if (!qobject_cast<TfrmQ27Dialog *>(modul)) {
        FKonteringEjer = nullptr;
        FKonteringHandling = {};
    }
    vindue->setWindowState(vindue->windowState() | Qt::WindowMaximized);
    vindue->show();
    modul->show();
    // The class that was opened, which a set next module class may have replaced.
    if (const auto &tilfoej = Tjeneste<TTilfoejHistorik>())
        tilfoej(klasse);

    auto *handler = new TKOVRequestHandler(nullptr);
    handler->SetKOVFreeOnRequestHandled(true);
    handler->PostRequest(frigiv.release());
    return modul;
}

// ---------------------------------------------------------------------------------------------------
// Quitting, messages, idle

bool TfrmMainForm::MaaAfslutte()
{
    TfrmQ27 *modul = FAktueltModul;
    if (!modul)
        return true;
    TSystemKlasse *system = SystemKlasse();
    if (system)
        system->SetvedAtAfslutte(true);
    if (!CloseQuery(modul)) {
        if (system)
            system->SetvedAtAfslutte(false);
        return false;
    }
    return true;
}

void TfrmMainForm::acAfslutExecute()
{
    if (!MaaAfslutte())
        return;
    FAfslutter = true;
    QCoreApplication::quit();
}

void TfrmMainForm::closeEvent(QCloseEvent *Event)
{
    if (!FAfslutter && !MaaAfslutte()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmMainForm::HaandterUndtagelse(const std::exception &E)
{
    ::HaandterUndtagelse(this, E);
}

bool TfrmMainForm::event(QEvent *Event)
{
    const auto wParam = [Event] { return static_cast<TMessageEvent *>(Event)->WParam; };
    if (IsKOVMessage(Event, KOVMsg::ControlBarToggle)) {
        // The main window has no bar of its own; it passes the switch on to the module's bar.
        if (TfrmQ27 *modul = FAktueltModul) {
            if (TQ27ControlBar *bar = modul->FindControlBar()) {
                if (reinterpret_cast<qintptr>(bar) != wParam())
                    SendKOVMessage(modul, KOVMsg::ControlBarToggle, reinterpret_cast<qintptr>(bar));
            }
        }
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::KredsSkiftet)) {
        LukModul();
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::FormDestroying)) {
        if (FAktueltModul && wParam() == reinterpret_cast<qintptr>(FAktueltModul.data()))
            GlemModul();
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::ApplyCursor)) {
        // Qt takes the cursor from the widget under the pointer on every change of the override
        // cursor, so there is nothing left to re-apply.
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::PreviousPicture) || IsKOVMessage(Event, KOVMsg::NextPicture)) {
        const std::function<void()> &skridt
            = IsKOVMessage(Event, KOVMsg::PreviousPicture) ? Tjeneste<TForrigeBillede>() : Tjeneste<TNaesteBillede>();
        try {
            if (skridt)
                skridt();
        } catch (const std::exception &E) {
            HaandterUndtagelse(E);
        }
        return true;
    }
    return TfrmQ27::event(Event);
}
