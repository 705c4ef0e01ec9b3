#pragma once

// Declares TFreeOldFormRequest, TfrmMainForm and Hovedvindue.
//
// The client's one main window: the main menu, the caption that names the selected property,
// district or land chart of accounts, and one module window at a time in its MDI area.

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include "controls/Q27Form.h"
#include "kovtools/KOVRequestHandler.h"

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolButton;
class QVBoxLayout;

// The messages between the main window and its module windows that the framework does not send
// itself (see KOVMsg for the others).
namespace MainFormMsg {
constexpr int ModulLukkes = 0x4C8; // to the module: it is about to be closed and freed
constexpr int KasseOverspringLukket = 0x4C9; // to the module: the cash-book field-skip dialog closed
constexpr int GenereltAendret = 0x4CC; // to the module: the general settings changed
constexpr int GenereltMaaAendres = 0x4CD; // to the module: may they change now (non-zero: no)
constexpr int KredsSkiftet = 0x4CE; // to the main window: free the current module
constexpr int FakturaOverspringLukket = 0x4D4; // to the module: the invoicing field-skip dialog closed
constexpr int FakturaGenereltAendret = 0x4D5; // GenereltAendret for the invoicing module
constexpr int FakturaGenereltMaaAendres = 0x4D6; // GenereltMaaAendres for the invoicing module
} // namespace MainFormMsg

// Closes and frees the module window that a module switch replaced, after the switch has returned.
class TFreeOldFormRequest : public TKOVRequest
{
public:
    void Execute() override;

    QPointer<QWidget> Form;
};

class TfrmMainForm : public TfrmQ27
{
    Q_OBJECT

public:
    explicit TfrmMainForm(QWidget *Owner = nullptr);
    // Ends the open module, logs the user off (unless the program ends for a client update) and
    // releases the system object.
    ~TfrmMainForm() override;

    // Switches the module window to FormClass (see the module-opening rules in the source); the new
    // module, the open one when it stays, or null when nothing was opened.
    TfrmQ27 *AabnModul(TfrmQ27Class FormClass, bool TilladManglendePeriode, bool Genaabn);
    TfrmQ27 *AktueltModul() const { return FAktueltModul; }
    // An item of the main menu whose handler shows a window: the screens its handler opens, and whether it
    // shows a dialog or box of its own (else it opens its screen in the module area).
    struct TVinduesPunkt
    {
        QString Navn;
        QStringList Skaerme;
        bool Dialog = false;
    };
    // Every item of the main menu that opens a screen or shows a dialog, in the menu's order.
    static std::vector<TVinduesPunkt> VinduesPunkter();

    // Merges a module's own menus into the main menu: a module menu replaces the main menu's menu of
    // the same group index (the property "GroupIndex": "&Menu" 0, "&Redigér" 1, "&Vis" 2, "&Funktioner"
    // 3, "&Opsætning" 4, "&Hjælp" 5), a menu of another index is placed by its index. The merge lasts
    // until the next one or until the module's menu bar goes. "H&jælp til Q27" gets HjaelpTekst as its
    // caption, and every item the menu help context.
    void FletMenu(QMenuBar *Menu, const QString &HjaelpTekst);

    // Captions the window with the property, district or land chart worked on, and the module's caption.
    void OpdaterCaption();
    // Applies the menu's enabling rules: user type, property, task period, menu mask, and whether the
    // screens behind an item exist. Run at creation, from the idle update and by task selection.
    void OpdaterMenuer();
    // The Enabled that the rules gave an item at the last OpdaterMenuer, before the check that its
    // handler and screens exist.
    bool RegelAktiv(const QString &Punkt) const { return FRegelAktive.contains(Punkt); }
    // Appends the transferred budget version to a caption that a module builds.
    void TilfoejBudgetVersion(QString &Caption) const;
    // Appends the chosen task period, when both its dates are set, to a caption that a module builds.
    void TilfoejOpgavePeriode(QString &Caption) const;
    void AktiverMenuer(bool Enabled);
    // Takes effect at the next OpdaterMenuer.
    void SaetMenuMaske(quint16 Maske) { FMenuMaske = Maske; }
    quint16 MenuMaske() const { return FMenuMaske; }
    void SaetNaesteModulKlasse(TfrmQ27Class FormClass) { FNaesteModulKlasse = FormClass; }
    // An open statement picture posts price groups from its own lines: while Ejer lives, "&Kontering af
    // prisgrupper" runs Handling in place of its own handler, until a module that is no dialog is opened.
    void OvertagKonteringAfPrisgrupper(QObject *Ejer, std::function<void()> Handling);
    void AktiverUdskriv(bool Enabled);
    void AktiverVisUdskrift(bool Enabled);
    void SaetVisUdskriftTekst(const QString &Tekst);
    // The statement menu "&Opgørelse af regnskab" emptied of its items (the placeholder at first), for
    // the statement screens to fill.
    QMenu *TomOpgoerelsesMenu();

    // Sets the start-up flag and posts the request that opens the start module.
    void StartOpgavevalg();
    bool StartOp() const { return FStartOp; }
    void SetStartOp(bool Value) { FStartOp = Value; }

    // The screens that the main window can open by name (FindFormKlasse: every class RegistrerForm
    // registered). The class must have a Q_INVOKABLE constructor that takes the owner. Tests stand in for
    // a screen with TStedfortraedere (controls/Q27Form.h).
    static TfrmQ27Class FindModulKlasse(const QString &Navn);
    // The task selection as the menu's "Opgavevalg" opens it (a test's stand-in in its place); the way back
    // to it from the modules. Null before main's screens are registered.
    static TfrmQ27Class OpgavevalgKlasse() { return FindModulKlasse(QStringLiteral("TfrmOpgavevalg")); }
    // The start module of a user type: the module that the start request opens.
    static QString StartModulNavn(int Brugertype);

    // User-type tests of the menu.
    static bool BudgetTilladt(int Brugertype);
    static bool BudgetopfoelgningTilladt(int Brugertype);
    static bool OekonomiopfoelgningTilladt(int Brugertype);

    // Read by the screens the menu opens: the import set-up a set-up screen opens on (0 bank data, 1 data
    // import, 2 customer/item import) and whether it came from the district menu; the level of the last
    // printout order ('E' property, 'K' district, 'L' land, null before the first); whether the
    // master-data screen opens on its e-invoice set-up.
    int OpsaetningsArt() const { return FOpsaetningsArt; }
    bool KredsniveauOpsaetning() const { return FKredsniveauOpsaetning; }
    QChar UdskriftNiveau() const { return FUdskriftNiveau; }
    bool StamdataEfakturaOpsaetning() const { return FStamdataEfakturaOpsaetning; }
    // Opens the master-data screen on its e-invoice set-up (the consents screen's way in).
    void mniStamdataClick1();

    // The server's e-invoice address, asked for once per run after log-on; True when it is not empty.
    bool HarEfakturaUrl();
    // The address of the rejected e-invoices: the e-invoice address followed by the server setting
    // "q27.efaktura.web.afvistfaktura.URL"; empty while either is empty.
    QString GetAfvistFakturaUrl();
    // "&Generelt...": asks the open module whether the general settings may change, shows the general
    // set-up and tells the module when they were confirmed.
    void Generelt();
    // "Overspring &Kasseregistrering...": the field-skip dialog of cash-book entry; once it has closed,
    // whatever its result, the module and the calling form (when another) are told.
    void OverspringKasseregistrering(TfrmQ27 *KaldendeForm = nullptr);
    // "&Overspring &Fakturering...": that of invoice entry; the module is told once it has closed.
    void OverspringFakturering();

    // The handler of exceptions that no one caught in an event of the program: shows errors meant for
    // the user and hands every other one to the window's error log.
    void HaandterUndtagelse(const std::exception &E);

    // Quits the program once the open module lets itself be closed.
    void acAfslutExecute();

    // Sent by the framework to the form's idle step: the menu rules. The main window has no keep-alive
    // of its own.
    void UpdateControlStates() override;

    QVBoxLayout *layout0;
    QMenuBar *mainMenu;
    QMdiArea *mdiArea;
    // Closes the module, at the right end of the menu bar as a maximised MDI child's close button.
    QToolButton *btnLukModul;
    QStatusBar *statusBar;
    QAction *acKontoplan;
    QAction *acAfslut;
    TKOVRequestHandler *reqStartOpgaveValg;

protected:
    void Loaded() override;
    bool event(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    // The main menu (FMainFormMenu.cpp): each item is one row there, with its caption, its rules and its
    // handler; OpretMenu builds the menu bar from the rows.
    struct TMenuPunkt;
    static const std::vector<TMenuPunkt> &Hovedmenu();
    // Every row of the menu by its name.
    static const TMenuPunkt *FindMenuPunkt(const QString &Navn);
    void OpretMenu();
    void OpretPunkter(QMenu *Menu, const std::vector<TMenuPunkt> &Punkter);
    QAction *Punkt(const char *Navn) const;
    void reqStartOpgaveValgKOVExecute(QObject *Sender);
    // Sends the close question to Form; True when it may close.
    static bool CloseQuery(QWidget *Form);
    // Asks the open module whether the program may end; vedAtAfslutte is set while it may.
    bool MaaAfslutte();
    // Closes and frees Form with its MDI frame.
    static void FrigivModul(QWidget *Form);
    void GlemModul();
    // Forgets the current module, then closes and frees it.
    void LukModul();
    // The window's caption and the module's after it.
    void VisTitel();

    // Undoes the last merge.
    void FjernFlettetMenu();
    // The first menu of the menu bar in a later group than Gruppe; null when there is none.
    QAction *FoersteEfterGruppe(int Gruppe) const;
    void FletIHovedmenu(QMenu *ModulMenu);
    // Leaves Egen's key to a merged item that holds it, until the module goes.
    void AfgivTast(QAction *Egen);

    // The item has a handler and every screen of it is registered and may be opened by the user's type; an
    // item whose screen would refuse him is disabled rather than offered.
    static bool PunktKlar(const QString &Punkt);
    void ForbindMenu();
    // A submenu opens: its items' access rights and opening rules.
    void MenuAabnes(QMenu *Menu);
    // Opens the registered screen of that name as module, or shows it modally.
    TfrmQ27 *Aabn(const char *Skaerm, bool TilladManglendePeriode, bool Genaabn);
    int VisModal(const char *Skaerm);
    // The open module is the screen of that name.
    bool ErAabent(const char *Skaerm) const;
    bool PeriodeSat() const;
    // Shows a server error text in the open module's error display, else in the system object's.
    void VisEfaktura();
    // "Billed fr&em" and "Billed &tilbage" follow the statement pictures' history.
    void OpdaterBilledPunkter();

    QHash<QString, QAction *> FPunkter;
    QSet<QString> FRegelAktive;
    QList<QPointer<QAction>> FFlettedeMenuer;
    // A module's "&Menu" items put into the main one, and the separator after them.
    QList<QPointer<QAction>> FFlettedePunkter;
    // The main items whose keys merged items hold, with their own shortcut contexts to go back to.
    QList<std::pair<QPointer<QAction>, Qt::ShortcutContext>> FAfgivneTaster;
    QList<QAction *> FSkjulteMenuer;
    QMetaObject::Connection FFlettetMenuForsvinder;
    QPointer<TfrmQ27> FAktueltModul;
    QPointer<QWidget> FAktueltVindue;
    // The caption of the property, district or land chart; the module's is shown after it.
    QString FTitel;
    QMetaObject::Connection FModulTitel;
    TfrmQ27Class FNaesteModulKlasse;
    QPointer<QObject> FKonteringEjer;
    std::function<void()> FKonteringHandling;
    quint16 FMenuMaske = 0x31FF;
    QString FEfakturaUrl;
    bool FEfakturaUrlHentet = false;
    int FOpsaetningsArt = 0;
    bool FKredsniveauOpsaetning = false;
    QChar FUdskriftNiveau;
    bool FStamdataEfakturaOpsaetning = false;
    bool FStartOp = false;
    bool FAfslutter = false;
};

// The program's main window; null without a system object or when its main window is no TfrmMainForm.
TfrmMainForm *Hovedvindue();
