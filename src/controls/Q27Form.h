#pragma once

// The base form of every product screen: module windows, dialogs and the main window. On top of the
// framework form it adds the shared keyboard conventions (F6 between numbered panels, Alt+Left and
// Alt+Right for the previous and next picture, keypad + and / as Tab and Shift+Tab), the per-form
// access levels, the hooks through which the system object routes errors to the newest form, the
// registration of open forms with the system object and the control bar that follows one user
// setting.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "kovtools/KOVForm.h"

class EKOVSaveException;
class IQ27ErrorList;
class QAction;
class QKeyEvent;
class QMenuBar;
class QMenu;
class TAdgang;
class TKOVEditSession;
class TKOVError;
class TKOVForretningsKlasse;
class TKOVRealObjectController;
class TQ27ControlBar;
class TQ27FormAdgang;
class TQ27Panel;
class TfmErrorPanel;
class TfrmQ27;

// How TfrmQ27::KaldOgVisFejl shows a failed server call, and what else the screen does then; written with
// designated initialisers, {.Ryd = true, .Fokus = edNavn}.
struct TFejlVisning
{
    // The panel is cleared before the error is shown.
    bool Ryd = false;
    // Its error is shown where the exception carries none (the line the server refused).
    TKOVForretningsKlasse *Obj = nullptr;
    // True: the refused object's own error (the exception's object's, else Obj's) goes before the
    // exception's.
    bool ObjektetsFoerst = false;
    // How the panel shows the error: TfmErrorPanel::tyFejl, tyAdvarsel or tyInformation.
    int Som = 0;
    // The splitter that holds the panel: the panel and the splitter are shown exactly while the panel holds
    // lines, in place of the panel shown.
    QWidget *Splitter = nullptr;
    // Takes the focus once the error is shown.
    QWidget *Fokus = nullptr;
    // For a message box: the screen that shows the error in its own way (its visFejlmeddelelse) first.
    TfrmQ27 *Skaerm = nullptr;
    // A beep goes before the error.
    bool Bip = false;
    // False: a failure without an error to show is answered as a failed call instead of raised on.
    bool KastUdenFejl = true;
    // What the screen does besides showing the error (a rollback, a refresh, a way back), with the failure.
    std::function<void(const EKOVSaveException &)> Derefter = nullptr;
};

// A product form class as a value: the class reference that the class functions and the access
// registry take. FormClass<F>() names F's class; a form's Klasse() its own.
class TfrmQ27Class
{
public:
    constexpr TfrmQ27Class() = default;
    constexpr explicit TfrmQ27Class(const QMetaObject *MetaObject)
        : FMetaObject(MetaObject)
    { }

    const QMetaObject *MetaObject() const { return FMetaObject; }
    QString ClassName() const;
    bool IsNull() const { return !FMetaObject; }
    // The parent class; null above the class given.
    TfrmQ27Class ClassParent() const;
    bool operator==(const TfrmQ27Class &Other) const { return FMetaObject == Other.FMetaObject; }

    // Class functions, each dispatched to the most derived definition declared for the class (see
    // TfrmQ27::DeclareFormClass).
    bool AdgangTilladt(int Brugertype, int LaeseAdgang, int SkriveAdgang) const;
    bool HarAdgangForBrugertype(int Brugertype) const;
    bool HarAdgang() const;
    // The access entry of the class or of its nearest registered ancestor below TfrmQ27; null when
    // none.
    TAdgang *FindAdgang() const;

private:
    const QMetaObject *FMetaObject = nullptr;
};

template<class F>
TfrmQ27Class FormClass()
{
    return TfrmQ27Class(&F::staticMetaObject);
}

// The class functions of a form class, the most derived definition of each.
struct TfrmQ27ClassFunctions
{
    bool (*AdgangTilladt)(TfrmQ27Class Self, int Brugertype, int LaeseAdgang, int SkriveAdgang) = nullptr;
    bool (*HarAdgangForBrugertype)(TfrmQ27Class Self, int Brugertype) = nullptr;
    bool (*HarAdgang)(TfrmQ27Class Self) = nullptr;
};

class TfrmQ27 : public TKOVForm
{
    Q_OBJECT
    Q_PROPERTY(bool LandmandOpdateringsAdgang READ LandmandOpdateringsAdgang)
    Q_PROPERTY(bool FocusPageControl READ FocusPageControl WRITE SetFocusPageControl)
    Q_PROPERTY(bool TilladManglendePeriode READ TilladManglendePeriode WRITE SetTilladManglendePeriode)

public:
    // Registers the form with the system object; the newest registered form receives the errors
    // that the system object routes to forms.
    explicit TfrmQ27(QWidget *Owner = nullptr, Qt::WindowFlags Flags = DefaultFlags());
    ~TfrmQ27() override;

    static Qt::WindowFlags DefaultFlags();

    TfrmQ27Class Klasse() const { return TfrmQ27Class(metaObject()); }

    // Access levels of the form's class (-1 when none is registered in its chain) and the write test
    // of the logged-on user.
    virtual int GetLaeseAdgang() const;
    virtual int GetSkriveAdgang() const;
    bool LandmandOpdateringsAdgang() const;

    // Class functions; a form class redefines one as a static function of the same signature and
    // is declared with DeclareFormClass (RegistrerForm). Callers go through TfrmQ27Class, which dispatches.
    // True when the read level is -1 or at least the user type; the write level takes no part.
    static bool AdgangTilladt(TfrmQ27Class Self, int Brugertype, int LaeseAdgang, int SkriveAdgang);
    static bool HarAdgangForBrugertype(TfrmQ27Class Self, int Brugertype);
    // With the logged-on user's type; a user type of 0 when no product system object exists.
    static bool HarAdgang(TfrmQ27Class Self);

    // Declares a form class: enters it in the list of product form classes and records its class
    // functions. A module's registration declares its forms through RegistrerForm.
    template<class F>
    static void DeclareFormClass()
    {
        TfrmQ27ClassFunctions f;
        f.AdgangTilladt = &F::AdgangTilladt;
        f.HarAdgangForBrugertype = &F::HarAdgangForBrugertype;
        f.HarAdgang = &F::HarAdgang;
        RegisterClassFunctions(&F::staticMetaObject, f, true);
    }
    static void RegisterClassFunctions(const QMetaObject *Class, const TfrmQ27ClassFunctions &Functions, bool Listed);
    // The class functions of a class: those of the class or of its nearest declared ancestor.
    static const TfrmQ27ClassFunctions &ClassFunctionsOf(const QMetaObject *Class);

    // Numbered panels and F6
    // The numbered panel that holds the focus (from the active control, or the last focused control
    // when there is none); 0 when none. A panel found is remembered as aktueltPanel.
    int AktueltPanelNummer();
    TQ27Panel *aktueltPanel();
    // The form's numbered panels, frames included, sorted by number; built on first use.
    QList<TQ27Panel *> FindPanelListe();
    // The first control in tab order inside Container that can take the focus by Tab (page controls
    // are not entered; an unchecked radio button does not count); null when none.
    static QWidget *FindFoersteKontrol(QWidget *Container);
    virtual void FokuserPanel(TQ27Panel *Panel);
    bool PanelSkiftIGang() const { return FPanelSkiftIGang; }
    QWidget *SidstFokuseret() const { return FSidstFokuseret; }

    // Error routing from the system object. visFejlmeddelelse shows an error on the form and answers
    // True when it did; the base shows nothing. TilpasFejl adjusts an error before its text is looked
    // up; the base does nothing.
    virtual bool visFejlmeddelelse(TKOVError *Error, QWidget *Control);
    virtual void TilpasFejl(TKOVError *Error);
    // After a lost answer the user is told that the server may have kept the change: the screen then reads
    // again and shows what the server holds, with Genindlaes (its own refresh); a screen without one leaves
    // it to the screen it was opened over.
    void SaetGenindlaesning(std::function<void()> Genindlaes) { FGenindlaesning = std::move(Genindlaes); }
    // Fejl was shown in Hvor: when it says that the server may have kept a change, the nearest screen holding
    // Hvor that has a refresh reads again, once, after the messages and dialogs over it are closed.
    static void FejlVist(QWidget *Hvor, const TKOVError *Fejl);
    // From that message until the screen's refresh has run: what it shows is not yet what the server holds.
    bool GenindlaesningVenter() const { return FGenindlaesningVenter; }
    // Whether Widget lies in a screen whose refresh after such a message runs just now.
    static bool GenindlaeserOmkring(const QWidget *Widget);

    // Read-only screens: Skrivebeskyttet disables every input field inside Omraade (text, number, date,
    // list, check and radio fields, the platform's disabled look), so that nothing can be typed and nothing
    // is sent; False enables again exactly the fields that this disabled. A field disabled for a reason of
    // its own stays disabled either way.
    static void SaetSkrivebeskyttet(QWidget *Omraade, bool Skrivebeskyttet);
    static void SaetSkrivebeskyttet(const QList<QWidget *> &Felter, bool Skrivebeskyttet);

    // Runs the main window's menu item of that object name, when it has one and it is enabled: the set-up
    // items that a dialog offers in its own menu.
    static void KoerHovedvindueHandling(const char *Punkt);

    // Server calls
    // The error a failed call reports: the exception's own, else that of the object it names; null
    // when neither has one.
    static const TKOVError *KaldetsFejl(const EKOVSaveException &E);
    // TAdvarselFremviser::VisAdvarsler titled "Advarsel" with no extra style: each of the server's
    // warnings in turn as a Yes/No question; true when every one was answered Yes (also for none).
    static bool BekraeftHverAdvarsel(const IQ27ErrorList *Advarsler);

    // Control bar
    // The first control bar with a toggle menu item among Container's components (the form's when
    // null), searching inside everything that is not a control bar; null when none.
    virtual TQ27ControlBar *FindControlBar(QObject *Container = nullptr);
    // Applies the user's setting to the form's control bar.
    void OpdaterControlBar();
    bool ToolbarVist() const { return FToolbarVist; }

    // Stores the value of the active control into the controller's object, within the controller's edit
    // session; failures are swallowed.
    void OpdaterAktivtFelt(TKOVRealObjectController *Controller);
    // Every item of the menu, and of its sub-menus, gets the help context 40010000.
    static void SaetMenuHjaelp(QMenuBar *Menu);
    static void SaetMenuHjaelp(QMenu *Menu);
    // True suspends the association broker until the form is destroyed.
    void SetSuspenderAssociationer(bool Value);
    bool SuspenderAssociationer() const { return FSuspenderAssociationer; }

    bool FocusPageControl() const { return FFocusPageControl; }
    void SetFocusPageControl(bool Value) { FFocusPageControl = Value; }
    bool TilladManglendePeriode() const { return FTilladManglendePeriode; }
    void SetTilladManglendePeriode(bool Value) { FTilladManglendePeriode = Value; }

    // The form's key handling, run before the focused control sees the key. Answers True when the
    // key was used up.
    virtual bool FormKeyDown(QWidget *Sender, QKeyEvent *Event);
    // The form's handling of a key's release, seen at the focused control before the control sees it.
    virtual void FormKeyUp(QWidget *Sender, QKeyEvent *Event)
    {
        Q_UNUSED(Sender);
        Q_UNUSED(Event);
    }
    // True: a key typed in a browser the form shows (a window of its own, embedded in the form) is the form's,
    // for its short-cuts and its FormKeyDown, as if typed at the browser's place in the form.
    virtual bool TagerBrowserTaster() const { return false; }
    // Brings the enabled states of the form's commands up to the keys typed so far, before a short-cut typed
    // at one of its fields is weighed: a form whose idle step sets them overrides it, as keys typed in one go
    // reach it before that step runs.
    virtual void OpdaterGenveje() { }
    // True: while the form is embedded in another window (a module window in the main window's MDI
    // area), the keys of its controls reach its own FormKeyDown and FormKeyUp rather than that window's.
    void SetKeyPreviewEmbedded(bool Value) { FKeyPreviewEmbedded = Value; }
    bool KeyPreviewEmbedded() const { return FKeyPreviewEmbedded; }

    // Runs a server call; when it fails with a save exception, its error (KaldetsFejl, else Saadan.Obj's)
    // is shown as an error in Panel (none: nothing is shown) and the panel made visible, then the rest of
    // Saadan is done. An exception that carries no error is raised on unless Saadan says otherwise.
    // Answers whether the call went through:
    //   KaldOgVisFejl(fmErrorPanel, [&] { facade->gem(linie); }, {.Ryd = true, .Fokus = edNavn});
    static bool KaldOgVisFejl(TfmErrorPanel *Panel, const std::function<void()> &Kald, const TFejlVisning &Saadan = {});
    // The same for a call that answers a value: the value, or nothing when the call failed.
    //   if (const auto linier = KaldOgVisFejl(fmErrorPanel, [&] { return facade->listLinier(nr); })) ...
    template<class TKald>
    requires(!std::is_void_v<std::invoke_result_t<TKald &>>) static std::optional<
        std::decay_t<std::invoke_result_t<TKald &>>> KaldOgVisFejl(TfmErrorPanel *Panel, TKald &&Kald,
        const TFejlVisning &Saadan = {})
    {
        std::optional<std::decay_t<std::invoke_result_t<TKald &>>> svar;
        KaldOgVisFejl(Panel, std::function<void()>([&] { svar.emplace(Kald()); }), Saadan);
        return svar;
    }
    // KaldOgVisFejl for a call that reads: when the session was opened anew under it (EReconnected) and it sent no
    // change, it is sent once more on the new session, a harmless repeat; otherwise it ends as KaldOgVisFejl ends.
    //   LaesOgVisFejl(fmErrorPanel, [&] { facade->findNotat(notat, type, dato); });
    static bool LaesOgVisFejl(TfmErrorPanel *Panel, const std::function<void()> &Laes, const TFejlVisning &Saadan = {})
    {
        return KaldOgVisFejl(
            Panel, [&] { LaesIgenEfterGenforbindelse(Laes); }, Saadan);
    }
    template<class TKald>
    requires(!std::is_void_v<std::invoke_result_t<TKald &>>) static std::optional<
        std::decay_t<std::invoke_result_t<TKald &>>> LaesOgVisFejl(TfmErrorPanel *Panel, TKald &&Kald,
        const TFejlVisning &Saadan = {})
    {
        std::optional<std::decay_t<std::invoke_result_t<TKald &>>> svar;
        LaesOgVisFejl(Panel, std::function<void()>([&] { svar.emplace(Kald()); }), Saadan);
        return svar;
    }
    // The same for a screen without an error panel: the error in a message box (the system object's
    // ShowError with Saadan.Fokus as the control the error concerns).
    static bool KaldOgVisFejlIBoks(const std::function<void()> &Kald, const TFejlVisning &Saadan = {});
    template<class TKald>
    requires(!std::is_void_v<std::invoke_result_t<TKald &>>) static std::optional<
        std::decay_t<std::invoke_result_t<TKald &>>> KaldOgVisFejlIBoks(TKald &&Kald, const TFejlVisning &Saadan = {})
    {
        std::optional<std::decay_t<std::invoke_result_t<TKald &>>> svar;
        KaldOgVisFejlIBoks(std::function<void()>([&] { svar.emplace(Kald()); }), Saadan);
        return svar;
    }
    // LaesOgVisFejl for a screen without an error panel.
    static bool LaesOgVisFejlIBoks(const std::function<void()> &Laes, const TFejlVisning &Saadan = {})
    {
        return KaldOgVisFejlIBoks([&] { LaesIgenEfterGenforbindelse(Laes); }, Saadan);
    }
    // Shows Fejl, else Obj's own error, as an error in Panel (cleared first with Ryd) and makes the panel
    // visible; nothing without a panel or an error. Answers whether an error was shown.
    static bool VisFejl(
        TfmErrorPanel *Panel, const TKOVError *Fejl, TKOVForretningsKlasse *Obj = nullptr, bool Ryd = true);
    // The error text of Kode, with Argumenter for its place-holders, shown in the same way.
    static void VisFejl(TfmErrorPanel *Panel, int Kode, const QStringList &Argumenter = {}, bool Ryd = true);
    // The row errors of Session (a refused commit or save) shown in Panel as VisFejl shows them, the row's
    // own error where the session names none, and handled there; Derefter runs after each (a redraw, the
    // controls' states). Panel is the screen's member (a pointer or a QPointer), read when an error comes: a
    // panel the screen is given later counts.
    template<class TPanel>
    static void VisRaekkefejl(TKOVEditSession *Session, const TPanel &Panel, std::function<void()> Derefter = {})
    {
        RegistrerRaekkefejl(
            Session, [&Panel]() -> TfmErrorPanel * { return Panel; }, std::move(Derefter));
    }
    template<class TPanel>
    static void VisRaekkefejl(TKOVEditSession *, const TPanel &&, std::function<void()> = {}) = delete;
    // Shows Fejl, else Saadan's Obj's own error, as KaldOgVisFejl shows a refusal (Ryd, Som, Splitter, Bip,
    // Fokus); an error list with each entry's severity. Without an error the panel only follows Splitter.
    // Answers whether an error was shown.
    static bool VisFejl(TfmErrorPanel *Panel, const TKOVError *Fejl, const TFejlVisning &Saadan);
    static void VisFejl(TfmErrorPanel *Panel, int Kode, const TFejlVisning &Saadan);
    // The error text of Kode where KaldOgVisFejlIBoks shows a refusal: by Saadan's Skaerm when it shows it,
    // else in a message box, with the focus on Saadan's Fokus.
    static void VisFejlIBoks(int Kode, const TFejlVisning &Saadan = {});
    // A worker thread's error: a copy of Fejl shown in Panel as VisFejl shows it, once the panel's thread
    // gets to it; nothing when Fejl is null or the panel is gone by then.
    static void VisFejlFraTraad(TfmErrorPanel *Panel, const TKOVError *Fejl);

    // A window of its own lies whole on its screen's free area: one whose frame reaches past it when it is
    // shown, when the window manager has framed and placed it, or when the program moves or grows it, is
    // moved in, or where it is larger than the area shrunk at its place in the area's first half; its left
    // and top edges never go off the screen. Never below its least size: a window whose content needs more
    // than the area starts at the area's left or top edge. A minimised, maximised or full-screen window is
    // left as it is, and so is one the user moves later.
    void PasSkaermen();

protected:
    void Loaded() override;
    // Runs when a control of the form receives the focus; the base remembers it.
    virtual void SetFocusedControl(QWidget *Control);
    // Shows Error in Panel (cleared first), focuses Control and answers True; False without an
    // error. Forms with an error panel implement visFejlmeddelelse with it.
    bool VisFejlIPanel(TfmErrorPanel *Panel, TKOVError *Error, QWidget *Control);
    // Sends a call that the server may answer with warnings: Send(Advarsler, Accept) sends with the
    // accept level (0 the first time) and leaves the warnings in Advarsler (null or empty for none),
    // which this helper owns from then on. While warnings come back, the user confirms each
    // (BekraeftHverAdvarsel) and the call goes again with AcceptNiveau(warnings). False when the user
    // declined a warning.
    template<class TList, class TSend, class TAcceptNiveau>
    static bool BekraeftOgSendIgen(TSend Send, TAcceptNiveau AcceptNiveau)
    {
        int accept = 0;
        for (;;) {
            TList *modtaget = nullptr;
            try {
                Send(modtaget, accept);
            } catch (...) {
                delete modtaget;
                throw;
            }
            const std::unique_ptr<TList> advarsler(modtaget);
            if (!advarsler || advarsler->Count() == 0)
                return true;
            if (!BekraeftHverAdvarsel(advarsler.get()))
                return false;
            accept = AcceptNiveau(*advarsler);
        }
    }

    bool event(QEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    // Runs Laes, once more after EReconnected where no change was sent meanwhile.
    static void LaesIgenEfterGenforbindelse(const std::function<void()> &Laes);
    // KaldOgVisFejl's run: Vis shows the error found (null: none, when Saadan lets that pass).
    static bool KaldOgVis(const std::function<void()> &Kald, const TFejlVisning &Saadan,
        const std::function<void(const TKOVError *)> &Vis);
    // Fejl shown by Saadan's Skaerm, else in a message box.
    static void VisIBoks(const TKOVError *Fejl, const TFejlVisning &Saadan);
    // Fejl (null: none) into Panel as Saadan's Ryd, Som and Splitter say.
    static void RegistrerRaekkefejl(
        TKOVEditSession *Session, std::function<TfmErrorPanel *()> Panel, std::function<void()> Derefter);
    static void VisIPanel(TfmErrorPanel *Panel, const TKOVError *Fejl, const TFejlVisning &Saadan);
    void VisControlBar(qintptr Bar);
    void SkiftControlBar(qintptr Bar);
    TQ27ControlBar *FindBarByHandle(qintptr Bar) const;
    void SkiftPanel(bool Baglaens);
    void SendTab(QWidget *Sender, bool Baglaens);
    // Runs the refresh once no other window is modal over the screen; a refresh that cleared the panel
    // the message was told in tells it there again, one that hid the panel shows it again.
    void Genindlaes();

    QPointer<TQ27Panel> FAktueltPanel;
    bool FFocusPageControl = false;
    bool FKeyPreviewEmbedded = false;
    bool FPanelSkiftIGang = false;
    bool FSuspenderAssociationer = false;
    bool FBrokerSuspended = false;
    QPointer<QWidget> FSidstFokuseret;
    bool FTilladManglendePeriode = false;
    bool FToolbarVist = true;
    QList<QPointer<TQ27Panel>> FPanelListe;
    bool FPanelListeBygget = false;
    QMetaObject::Connection FFocusConnection;
    std::function<void()> FGenindlaesning;
    bool FGenindlaesningVenter = false;
    QPointer<QWidget> FGenindlaesningPanel;
    // The window whose call may have been kept: its rows are the lost save's.
    QPointer<QWidget> FGenindlaesningVindue;
    std::unique_ptr<TKOVError> FGenindlaesningFejl;
    // Until then the window manager's own placing of the window just shown is brought onto the screen too.
    QDeadlineTimer FPlaceresTil;
    bool FPasser = false;
};

// The access registry of the program, made on first use.
TQ27FormAdgang *GetFormAdgangRegister();
// Registers the read and write level of a form class, at program start. A read level below the write
// level raises.
void RegistrerFormAdgang(TfrmQ27Class FormKlasse, int LaeseAdgang, int SkriveAdgang);
// The screens that open by name (main's menu, the start module): RegistrerForm enters every form class
// under its class name. RegistrerFormNavn enters FormKlasse under Navn in place of what was there (tests
// stand in for screens so); a null class raises.
void RegistrerFormNavn(const QString &Navn, TfrmQ27Class FormKlasse);
void AfmeldFormNavn(const QString &Navn);
// The class registered under Navn; null when none.
TfrmQ27Class FindFormKlasse(const QString &Navn);
// Enters FormKlasse under Navn unless the name is taken already (a stand-in a test put there first).
void TilfoejFormNavn(const QString &Navn, TfrmQ27Class FormKlasse);

// A test's stand-ins for screens that open by name: each name given to Erstat holds its class (a null class:
// no screen at all) for as long as this lives, and gets back what it held before, or nothing, after.
class TStedfortraedere
{
public:
    TStedfortraedere() = default;
    TStedfortraedere(const QString &Navn, TfrmQ27Class FormKlasse) { Erstat(Navn, FormKlasse); }
    ~TStedfortraedere() { Gendan(); }
    TStedfortraedere(const TStedfortraedere &) = delete;
    TStedfortraedere &operator=(const TStedfortraedere &) = delete;

    void Erstat(const QString &Navn, TfrmQ27Class FormKlasse);
    // Every name back as it was before, the last replaced first.
    void Gendan();

private:
    std::vector<std::pair<QString, TfrmQ27Class>> FForrige;
};

// Declares the form class F (TfrmQ27::DeclareFormClass), registers its read and write level (-1 and -1:
// open to every user type) and makes it openable by its class name, and by Navn too where it is opened
// under another name; a module's registration runs it once for each of its screens and dialogs.
template<class F>
void RegistrerForm(int LaeseAdgang, int SkriveAdgang, const char *Navn = nullptr)
{
    TfrmQ27::DeclareFormClass<F>();
    RegistrerFormAdgang(FormClass<F>(), LaeseAdgang, SkriveAdgang);
    TilfoejFormNavn(FormClass<F>().ClassName(), FormClass<F>());
    if (Navn)
        TilfoejFormNavn(QString::fromLatin1(Navn), FormClass<F>());
}
// A screen of a family whose levels its nearest registered ancestor holds: RegistrerForm(ArvetAdgang).
struct TArvetAdgang
{ };
inline constexpr TArvetAdgang ArvetAdgang;
template<class F>
void RegistrerForm(TArvetAdgang, const char *Navn = nullptr)
{
    TfrmQ27::DeclareFormClass<F>();
    TilfoejFormNavn(FormClass<F>().ClassName(), FormClass<F>());
    if (Navn)
        TilfoejFormNavn(QString::fromLatin1(Navn), FormClass<F>());
}
// The declared form classes (TfrmQ27::DeclareFormClass) with no access registration in their chain; such a
// form is open to every user type and nobody may write in it.
QStringList FormKlasserUdenAdgang();
// In debug builds, writes a warning that lists FormKlasserUdenAdgang (nothing when it is empty).
void AdvarOmFormKlasserUdenAdgang();
