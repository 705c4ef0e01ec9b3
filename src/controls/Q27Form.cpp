#include "controls/Q27Form.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSet>
#include <QTextEdit>
#include <QTimer>

#include "controls/AdvarselFremviser.h"
#include "controls/Q27BrowserWindow.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27ErrorList.h"
#include "controls/Q27FormAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27StamoplysningerInterface.h"
#include "controls/Q27SystemInterface.h"
#include "controls/SkaermGenveje.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "kovtools/WinUtils.h"
#include "platform/Exception.h"
#include "platform/KOVMessages.h"

namespace {

constexpr int MenuHelpContext = 40010000;

// Set while a control-bar toggle is passed on to the other open forms, so that each follows once.
bool ToggleInProgress = false;

// The screen whose refresh after a lost answer runs just now; null for none.
TfrmQ27 *sGenindlaeser = nullptr;

std::vector<TfrmQ27 *> &LiveForms()
{
    static std::vector<TfrmQ27 *> forms;
    return forms;
}

struct TClassRecord
{
    TfrmQ27ClassFunctions Functions;
    bool Listed = false;
};

std::unordered_map<const QMetaObject *, TClassRecord> &ClassRecords()
{
    static std::unordered_map<const QMetaObject *, TClassRecord> records;
    return records;
}

std::unique_ptr<TQ27FormAdgang> &RegisterInstance()
{
    static std::unique_ptr<TQ27FormAdgang> instance;
    return instance;
}

#ifndef NDEBUG
// The form classes that have shown the missing-registration warning.
QSet<const QMetaObject *> &WarnedClasses()
{
    static QSet<const QMetaObject *> warned;
    return warned;
}
#endif

// The key preview of the product forms: every key pressed in a product form reaches the short-cuts of the
// form's commands (TSkaermGenveje), then the form's FormKeyDown, before the focused control sees it; its
// release reaches the form's FormKeyUp. While a menu is open no short-cut runs.
class TKeyPreview : public QObject
{
public:
    static void Install()
    {
        static TKeyPreview *preview = nullptr;
        if (preview || !qApp)
            return;
        preview = new TKeyPreview(qApp);
        qApp->installEventFilter(preview);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type type = Event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
            return false;
        if (qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            // No short-cut of any context while a menu is open: the menu takes its keys as presses.
            if (type == QEvent::ShortcutOverride) {
                Event->accept();
                return true;
            }
            // Dropped where it is first seen, at the menu's window or the menu: the menu hands a key it has no use
            // for on to its menu bar, where the bar's screen would run the command.
            if (type == QEvent::KeyPress && KommandoTastIAabenMenu(static_cast<QKeyEvent *>(Event))) {
                Event->accept();
                KOVBip();
                return true;
            }
        }
        // A command's short-cut is decided at the focused control, before the control or the window's own
        // short-cuts take it: the control is told it wants the key, so no short-cut of the window fires, and the
        // command runs on the press that follows. The pointer first: an event may reach an object halfway
        // through its destruction.
        QWidget *focus = QApplication::focusWidget();
        auto *key = static_cast<QKeyEvent *>(Event);
        QWidget *sted = focus && Watched == focus ? Sted(focus) : nullptr;
        if (sted && type != QEvent::KeyRelease) {
            if (const TSkaermGenveje kommando(sted, key); kommando) {
                key->accept();
                if (type == QEvent::KeyPress)
                    kommando.Koer();
                return true;
            }
        }
        if (type == QEvent::ShortcutOverride || !Watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(Watched);
        TfrmQ27 *form = nullptr;
        if (sted != focus && sted) {
            form = SkaermAf(sted);
        } else if (TfrmQ27 *embedded = IndlejretSkaerm(widget)) {
            // An embedded form that previews its own keys sees those of its focused control.
            if (widget != focus)
                return false;
            form = embedded;
        } else {
            // A key that the focused control passes on travels up its parents; the form sees it once.
            form = qobject_cast<TfrmQ27 *>(widget->window());
            if (!form)
                return false;
            QWidget *formFocus = form->focusWidget();
            if (formFocus ? widget != formFocus : widget != form)
                return false;
        }
        if (!form)
            return false;
        if (type == QEvent::KeyRelease) {
            form->FormKeyUp(widget, key);
            return false;
        }
        return form->FormKeyDown(widget, key);
    }

private:
    // While a menu is open the keys are the menu's, as a pop-up takes them from its window's short-cuts: it walks and
    // chooses by its own keys (arrows, Tab, Enter, Escape, letters; Alt itself leaves it). A command's key typed at it
    // (Ctrl or Meta with any key, with an arrow or Enter too, which the menu would take as its own; a function key)
    // runs no command, of the menu or of any screen, whatever its context, so that no dialog comes up that the keys
    // typed on would decide unseen: it is dropped with a beep, and the menu stays open.
    static bool KommandoTastIAabenMenu(const QKeyEvent *Key)
    {
        if (ErModifikatorTast(Key->key()))
            return false;
        return (Key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            || (Key->key() >= Qt::Key_F1 && Key->key() <= Qt::Key_F35);
    }
    // Where a key typed at Focus counts in its screen: at the control itself, or, typed in a browser a screen
    // shows in a window of its own while the screen takes the browser's keys, at the browser's place.
    static QWidget *Sted(QWidget *Focus)
    {
        TQ27BrowserWindow *browser = TQ27BrowserWindow::Af(Focus->window());
        TfrmQ27 *skaerm = browser ? SkaermAf(browser) : nullptr;
        return skaerm && skaerm->TagerBrowserTaster() ? browser : Focus;
    }
    static TfrmQ27 *SkaermAf(QWidget *Widget)
    {
        for (; Widget; Widget = Widget->parentWidget()) {
            if (auto *skaerm = qobject_cast<TfrmQ27 *>(Widget))
                return skaerm;
        }
        return nullptr;
    }
    // The nearest embedded form around Widget, inside its window, that previews its own keys.
    static TfrmQ27 *IndlejretSkaerm(QWidget *Widget)
    {
        for (QWidget *parent = Widget; parent && !parent->isWindow(); parent = parent->parentWidget()) {
            if (auto *embedded = qobject_cast<TfrmQ27 *>(parent); embedded && embedded->KeyPreviewEmbedded())
                return embedded;
        }
        return nullptr;
    }

    using QObject::QObject;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Access registry

TQ27FormAdgang *GetFormAdgangRegister()
{
    std::unique_ptr<TQ27FormAdgang> &instance = RegisterInstance();
    if (!instance)
        instance = std::make_unique<TQ27FormAdgang>();
    return instance.get();
}

// The registry exists before the form units register, as the class records do.
static const bool FormAdgangRegisterCreated = (GetFormAdgangRegister(), true);

void RegistrerFormAdgang(TfrmQ27Class FormKlasse, int LaeseAdgang, int SkriveAdgang)
{
    if (LaeseAdgang < SkriveAdgang)
        throw Exception(
            QStringLiteral("Form klassen \"%1\" kan ikke registreres med lavere læseadgang end skriveadgang")
                .arg(FormKlasse.ClassName()));
    GetFormAdgangRegister()->Registrer(FormKlasse.MetaObject(), LaeseAdgang, SkriveAdgang);
}

namespace {

QHash<QString, TfrmQ27Class> &FormNavne()
{
    static QHash<QString, TfrmQ27Class> navne;
    return navne;
}

} // namespace

void RegistrerFormNavn(const QString &Navn, TfrmQ27Class FormKlasse)
{
    if (FormKlasse.IsNull())
        throw Exception(QStringLiteral("Der kan ikke registreres en tom modulklasse"));
    FormNavne().insert(Navn, FormKlasse);
}

void TilfoejFormNavn(const QString &Navn, TfrmQ27Class FormKlasse)
{
    if (!FormNavne().contains(Navn))
        RegistrerFormNavn(Navn, FormKlasse);
}

void AfmeldFormNavn(const QString &Navn)
{
    FormNavne().remove(Navn);
}

TfrmQ27Class FindFormKlasse(const QString &Navn)
{
    return FormNavne().value(Navn);
}

void TStedfortraedere::Erstat(const QString &Navn, TfrmQ27Class FormKlasse)
{
    FForrige.emplace_back(Navn, FindFormKlasse(Navn));
    if (FormKlasse.IsNull())
        AfmeldFormNavn(Navn);
    else
        RegistrerFormNavn(Navn, FormKlasse);
}

void TStedfortraedere::Gendan()
{
    for (auto forrige = FForrige.rbegin(); forrige != FForrige.rend(); ++forrige) {
        if (forrige->second.IsNull())
            AfmeldFormNavn(forrige->first);
        else
            RegistrerFormNavn(forrige->first, forrige->second);
    }
    FForrige.clear();
}

QStringList FormKlasserUdenAdgang()
{
    QStringList result;
    for (const auto &[metaObject, record] : ClassRecords()) {
        if (record.Listed && !TfrmQ27Class(metaObject).FindAdgang())
            result.append(QString::fromLatin1(metaObject->className()));
    }
    result.sort();
    return result;
}

void AdvarOmFormKlasserUdenAdgang()
{
#ifndef NDEBUG
    const QStringList missing = FormKlasserUdenAdgang();
    if (!missing.isEmpty())
        qWarning().noquote() << "Form classes without an access registration (open to every user type):"
                             << missing.join(QStringLiteral(", "));
#endif
}

IQ27System *Q27System()
{
    return dynamic_cast<IQ27System *>(SystemObject());
}

// ---------------------------------------------------------------------------------------------------
// TfrmQ27Class

QString TfrmQ27Class::ClassName() const
{
    return FMetaObject ? QString::fromLatin1(FMetaObject->className()) : QString();
}

TfrmQ27Class TfrmQ27Class::ClassParent() const
{
    return TfrmQ27Class(FMetaObject ? FMetaObject->superClass() : nullptr);
}

bool TfrmQ27Class::AdgangTilladt(int Brugertype, int LaeseAdgang, int SkriveAdgang) const
{
    return TfrmQ27::ClassFunctionsOf(FMetaObject).AdgangTilladt(*this, Brugertype, LaeseAdgang, SkriveAdgang);
}

bool TfrmQ27Class::HarAdgangForBrugertype(int Brugertype) const
{
    return TfrmQ27::ClassFunctionsOf(FMetaObject).HarAdgangForBrugertype(*this, Brugertype);
}

bool TfrmQ27Class::HarAdgang() const
{
    return TfrmQ27::ClassFunctionsOf(FMetaObject).HarAdgang(*this);
}

TAdgang *TfrmQ27Class::FindAdgang() const
{
    TQ27FormAdgang *registry = GetFormAdgangRegister();
    for (const QMetaObject *cls = FMetaObject; cls; cls = cls->superClass()) {
        if (TAdgang *adgang = registry->Find(cls))
            return adgang;
        // TfrmQ27 itself is never consulted as an ancestor.
        if (!cls->inherits(&TfrmQ27::staticMetaObject) || cls->superClass() == &TfrmQ27::staticMetaObject)
            break;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TfrmQ27: class functions

void TfrmQ27::RegisterClassFunctions(const QMetaObject *Class, const TfrmQ27ClassFunctions &Functions, bool Listed)
{
    TClassRecord &record = ClassRecords()[Class];
    record.Functions = Functions;
    record.Listed = record.Listed || Listed;
}

const TfrmQ27ClassFunctions &TfrmQ27::ClassFunctionsOf(const QMetaObject *Class)
{
    static const TfrmQ27ClassFunctions base = [] {
        TfrmQ27ClassFunctions f;
        f.AdgangTilladt = &TfrmQ27::AdgangTilladt;
        f.HarAdgangForBrugertype = &TfrmQ27::HarAdgangForBrugertype;
        f.HarAdgang = &TfrmQ27::HarAdgang;
        return f;
    }();
    const auto &records = ClassRecords();
    for (const QMetaObject *cls = Class; cls && cls != &TfrmQ27::staticMetaObject; cls = cls->superClass()) {
        const auto it = records.find(cls);
        if (it != records.end())
            return it->second.Functions;
    }
    return base;
}

bool TfrmQ27::AdgangTilladt(TfrmQ27Class, int Brugertype, int LaeseAdgang, int)
{
    return LaeseAdgang == -1 || LaeseAdgang >= Brugertype;
}

bool TfrmQ27::HarAdgangForBrugertype(TfrmQ27Class Self, int Brugertype)
{
    if (const TAdgang *adgang = Self.FindAdgang())
        return Self.AdgangTilladt(Brugertype, adgang->GetLaeseAdgang(), adgang->GetSkriveAdgang());
    return Self.AdgangTilladt(Brugertype, -1, -1);
}

bool TfrmQ27::HarAdgang(TfrmQ27Class Self)
{
    const IQ27System *system = Q27System();
    return Self.HarAdgangForBrugertype(system ? system->aktuelBrugertype() : 0);
}

// ---------------------------------------------------------------------------------------------------
// TfrmQ27

Qt::WindowFlags TfrmQ27::DefaultFlags()
{
    // No border icons.
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

TfrmQ27::TfrmQ27(QWidget *Owner, Qt::WindowFlags Flags)
    : TKOVForm(Owner, Flags)
{
    ToggleInProgress = false;
    LiveForms().push_back(this);
    TKeyPreview::Install();
    FFocusConnection = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Now) {
        if (Now && Now != this && isAncestorOf(Now))
            SetFocusedControl(Now);
    });

    IQ27System *system = Q27System();
    if (system)
        system->RegisterForm(this);
    FToolbarVist = system ? system->visToolbar() : true;
}

TfrmQ27::~TfrmQ27()
{
    // Focus moves while the controls go; the half-destroyed form must not hear of it.
    disconnect(FFocusConnection);
    auto &forms = LiveForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());

    IQ27System *system = Q27System();
    const bool quitting = system && system->QuittingForClientUpdate();
    // Unregistered even while quitting: the system object must never route an error to a form that
    // is gone.
    if (system)
        system->UnregisterForm(this);
    if (SystemObject() && !quitting) {
        QWidget *mainForm = ApplicationMainForm();
        if (mainForm && mainForm != this)
            SendKOVMessage(mainForm, KOVMsg::FormDestroying, reinterpret_cast<qintptr>(this), 0);
    }

    if (FBrokerSuspended && SystemObject() && !quitting) {
        // The form's controls release their objects first; the broker trims them once it resumes.
        const auto children = findChildren<QObject *>(Qt::FindDirectChildrenOnly);
        for (QObject *child : children)
            delete child;
        AssociationBroker()->Suspend(true);
    }
}

int TfrmQ27::GetLaeseAdgang() const
{
    const TAdgang *adgang = Klasse().FindAdgang();
    return adgang ? adgang->GetLaeseAdgang() : -1;
}

int TfrmQ27::GetSkriveAdgang() const
{
    const TAdgang *adgang = Klasse().FindAdgang();
    return adgang ? adgang->GetSkriveAdgang() : -1;
}

bool TfrmQ27::LandmandOpdateringsAdgang() const
{
    const IQ27System *system = Q27System();
    return GetSkriveAdgang() >= (system ? system->aktuelBrugertype() : 0);
}

void TfrmQ27::Loaded()
{
    TKOVForm::Loaded();
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

#ifndef NDEBUG
    if (!Klasse().FindAdgang() && metaObject() != &TfrmQ27::staticMetaObject
        && !WarnedClasses().contains(metaObject())) {
        WarnedClasses().insert(metaObject());
        qWarning().noquote() << "Form class" << Klasse().ClassName()
                             << "has no access registration; it is open to every user type";
    }
#endif

    const auto bars = findChildren<TQ27ControlBar *>();
    for (TQ27ControlBar *bar : bars)
        bar->Loaded();
}

void TfrmQ27::SetFocusedControl(QWidget *Control)
{
    if (Control != this)
        FSidstFokuseret = Control;
}

// ---------------------------------------------------------------------------------------------------
// Numbered panels

int TfrmQ27::AktueltPanelNummer()
{
    QWidget *control = focusWidget();
    if (!control || control == this)
        control = FSidstFokuseret;
    for (QWidget *w = control; w && w != this; w = w->parentWidget()) {
        auto *panel = qobject_cast<TQ27Panel *>(w);
        if (panel && panel->KOVPanelNummer() > 0) {
            FAktueltPanel = panel;
            return panel->KOVPanelNummer();
        }
    }
    return 0;
}

TQ27Panel *TfrmQ27::aktueltPanel()
{
    AktueltPanelNummer();
    return FAktueltPanel;
}

QList<TQ27Panel *> TfrmQ27::FindPanelListe()
{
    if (!FPanelListeBygget) {
        FPanelListeBygget = true;
        QList<TQ27Panel *> panels;
        const auto all = findChildren<TQ27Panel *>();
        for (TQ27Panel *panel : all) {
            if (panel->KOVPanelNummer() > 0)
                panels.append(panel);
        }
        std::stable_sort(panels.begin(), panels.end(),
            [](const TQ27Panel *A, const TQ27Panel *B) { return A->KOVPanelNummer() < B->KOVPanelNummer(); });
        for (TQ27Panel *panel : panels)
            FPanelListe.append(panel);
    }
    // Panels destroyed since the list was built drop out.
    QList<TQ27Panel *> result;
    for (const QPointer<TQ27Panel> &panel : std::as_const(FPanelListe)) {
        if (panel)
            result.append(panel);
    }
    return result;
}

QWidget *TfrmQ27::FindFoersteKontrol(QWidget *Container)
{
    if (!Container)
        return nullptr;
    QList<QWidget *> children = Container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    children.removeIf([](const QWidget *W) { return W->isWindow(); });

    // Tab order is the window's focus chain.
    QHash<const QWidget *, int> tabOrder;
    QWidget *window = Container->window();
    int index = 0;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        tabOrder.insert(w, index++);
    std::stable_sort(children.begin(), children.end(), [&tabOrder](const QWidget *A, const QWidget *B) {
        return tabOrder.value(A, INT_MAX) < tabOrder.value(B, INT_MAX);
    });

    for (QWidget *child : children) {
        if (child->inherits("TQ27PageControl"))
            continue;
        QWidget *candidate = child;
        // A container is replaced by its own first control; a control that takes the focus itself is
        // a candidate even when it is built of inner widgets.
        const bool takesFocus = child->focusPolicy() & Qt::TabFocus;
        if (!takesFocus && !child->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).isEmpty())
            candidate = FindFoersteKontrol(child);
        if (!candidate || !CanFocus(candidate) || !candidate->isEnabled() || !(candidate->focusPolicy() & Qt::TabFocus))
            continue;
        if (auto *radio = qobject_cast<QRadioButton *>(candidate); radio && !radio->isChecked())
            continue;
        return candidate;
    }
    return nullptr;
}

void TfrmQ27::FokuserPanel(TQ27Panel *Panel)
{
    if (QWidget *control = FindFoersteKontrol(Panel))
        control->setFocus(Qt::TabFocusReason);
}

void TfrmQ27::SkiftPanel(bool Baglaens)
{
    FPanelSkiftIGang = true;
    const auto done = qScopeGuard([this] { FPanelSkiftIGang = false; });

    const int nummer = AktueltPanelNummer();
    const QList<TQ27Panel *> panels = FindPanelListe();
    int start = -1;
    for (int i = 0; i < panels.size(); ++i) {
        if (panels.at(i)->KOVPanelNummer() == nummer) {
            start = i;
            break;
        }
    }
    if (start < 0)
        return;
    const int count = int(panels.size());
    int i = start;
    do {
        i = Baglaens ? (i == 0 ? count - 1 : i - 1) : (i == count - 1 ? 0 : i + 1);
    } while (i != start && !FindFoersteKontrol(panels.at(i)));
    FokuserPanel(panels.at(i));
}

// ---------------------------------------------------------------------------------------------------
// Keys

bool TfrmQ27::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const Qt::KeyboardModifiers shift = Event->modifiers() & ~Qt::KeypadModifier;
    switch (Event->key()) {
    case Qt::Key_F6:
        SkiftPanel(shift == Qt::ShiftModifier);
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!(shift & Qt::AltModifier))
            return false;
        if (QWidget *mainForm = ApplicationMainForm())
            SendKOVMessage(mainForm, Event->key() == Qt::Key_Left ? KOVMsg::PreviousPicture : KOVMsg::NextPicture);
        return true;
    case Qt::Key_Plus:
    case Qt::Key_Slash: {
        if (!(Event->modifiers() & Qt::KeypadModifier) || !Sender)
            return false;
        if (inherits("TQ27Lommeregner"))
            return false;
        // A grid and its in-cell editor use the keys themselves.
        for (QWidget *w = focusWidget(); w; w = w->parentWidget()) {
            if (w->inherits("TQ27Grid"))
                return false;
        }
        SendTab(Sender, Event->key() == Qt::Key_Slash);
        return true;
    }
    default:
        return false;
    }
}

void TfrmQ27::SendTab(QWidget *Sender, bool Baglaens)
{
    // Posted, so that the focus moves after the key has been handled, as with Tab and Shift+Tab.
    if (Baglaens)
        QCoreApplication::postEvent(Sender, new QKeyEvent(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier));
    else
        QCoreApplication::postEvent(Sender, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

bool TfrmQ27::focusNextPrevChild(bool Next)
{
    // A grid handles Tab itself, in its cells and in its in-cell editor.
    for (QWidget *w = focusWidget(); w && w != this; w = w->parentWidget()) {
        if (w->inherits("TQ27Grid"))
            return false;
    }
    return TKOVForm::focusNextPrevChild(Next);
}

void TfrmQ27::closeEvent(QCloseEvent *Event)
{
    // Only the main window and the log-on close from the window system; every other form is closed
    // by the application's own commands.
    if (Event->spontaneous() && this != ApplicationMainForm() && Klasse().ClassName() != QLatin1String("TfrmLogon")) {
        Event->ignore();
        return;
    }
    TKOVForm::closeEvent(Event);
}

// ---------------------------------------------------------------------------------------------------
// Errors

bool TfrmQ27::visFejlmeddelelse(TKOVError *, QWidget *)
{
    return false;
}

void TfrmQ27::TilpasFejl(TKOVError *) { }

void TfrmQ27::FejlVist(QWidget *Hvor, const TKOVError *Fejl)
{
    const IQ27System *system = Q27System();
    if (!Hvor || !system || !system->MuligvisGemt(Fejl))
        return;
    // A dialog without a refresh of its own (a copy, a transfer) leaves it to the screen it was opened over,
    // which reads again once the dialog is closed.
    TfrmQ27 *skaerm = nullptr;
    for (QObject *o = Hvor; o && !skaerm; o = o->parent()) {
        auto *form = qobject_cast<TfrmQ27 *>(o);
        skaerm = form && form->FGenindlaesning ? form : nullptr;
    }
    if (!skaerm || std::exchange(skaerm->FGenindlaesningVenter, true))
        return;
    skaerm->FGenindlaesningVindue = Hvor->window();
    // The message is told again in the panel of the screen that reads, not in a dialog that may be gone.
    if (dynamic_cast<TfmErrorPanel *>(Hvor) && Hvor->window() == skaerm->window()) {
        skaerm->FGenindlaesningPanel = Hvor;
        skaerm->FGenindlaesningFejl.reset(Fejl->Clone());
    }
    QTimer::singleShot(0, skaerm, [skaerm] { skaerm->Genindlaes(); });
}

bool TfrmQ27::GenindlaeserOmkring(const QWidget *Widget)
{
    return sGenindlaeser && Widget && sGenindlaeser->isAncestorOf(Widget);
}

void TfrmQ27::Genindlaes()
{
    // The message box that told of the loss, or another window over the screen, is answered first; a server
    // call that waits finishes first, for the reading would free the objects it saves.
    const QWidget *modal = QApplication::activeModalWidget();
    if ((modal && modal != window() && !modal->isAncestorOf(this)) || TKOVWaitLoop::Running()) {
        QTimer::singleShot(50, this, [this] { Genindlaes(); });
        return;
    }
    FGenindlaesningVenter = false;
    const std::unique_ptr<TKOVError> fejl = std::move(FGenindlaesningFejl);
    const QPointer<QWidget> hvor = std::exchange(FGenindlaesningPanel, nullptr);
    const QPointer<QWidget> vindue = std::exchange(FGenindlaesningVindue, nullptr);
    {
        const QScopedValueRollback genindlaeser(sGenindlaeser, this);
        // A row typed, whose save the server may have kept, goes before the reading: leaving it would save it again,
        // and undoing it afterwards would put its old values over those read. Only the rows of the window whose
        // call failed are that save's: a row typed in the screen behind a dialog is the user's still.
        for (TKOVObjectListCtrl *grid : findChildren<TKOVObjectListCtrl *>())
            if (grid->IsRowModified() && grid->KOVAutoCommit() && grid->window() == vindue)
                grid->CancelCellEdit();
        FGenindlaesning();
    }
    // Many a list's reading clears or hides the panel first: the message that explains what the user now
    // sees stays.
    auto *panel = dynamic_cast<TfmErrorPanel *>(hvor.data());
    if (!panel || !fejl)
        return;
    for (int i = 0; i < panel->LinjeAntal(); ++i) {
        if (panel->LinjeTekst(i) == fejl->Text()) {
            panel->VisPanel();
            return;
        }
    }
    const QScopedValueRollback igen(FGenindlaesningVenter, true);
    panel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
}

bool TfrmQ27::VisFejlIPanel(TfmErrorPanel *Panel, TKOVError *Error, QWidget *Control)
{
    if (!Error || !Panel)
        return false;
    Panel->VisFejl(Error, TfmErrorPanel::tyFejl, true);
    if (Control && CanFocus(Control))
        Control->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Server calls

void TfrmQ27::KoerHovedvindueHandling(const char *Punkt)
{
    QWidget *hovedvindue = ApplicationMainForm();
    QAction *handling = hovedvindue ? hovedvindue->findChild<QAction *>(QString::fromLatin1(Punkt)) : nullptr;
    if (handling && handling->isEnabled())
        handling->trigger();
}

const TKOVError *TfrmQ27::KaldetsFejl(const EKOVSaveException &E)
{
    if (E.Error())
        return E.Error();
    return E.Object() ? E.Object()->Error() : nullptr;
}

bool TfrmQ27::BekraeftHverAdvarsel(const IQ27ErrorList *Advarsler)
{
    return TAdvarselFremviser::VisAdvarsler(Advarsler, 0, QStringLiteral("Advarsel"));
}

bool TfrmQ27::KaldOgVis(
    const std::function<void()> &Kald, const TFejlVisning &Saadan, const std::function<void(const TKOVError *)> &Vis)
{
    try {
        Kald();
        return true;
    } catch (const EKOVSaveException &E) {
        const TKOVError *objektets = E.Object() ? E.Object()->Error() : nullptr;
        if (!objektets && Saadan.Obj)
            objektets = Saadan.Obj->Error();
        const TKOVError *fejl = Saadan.ObjektetsFoerst && objektets ? objektets : KaldetsFejl(E);
        if (!fejl)
            fejl = objektets;
        if (!fejl && Saadan.KastUdenFejl)
            throw;
        if (Saadan.Bip)
            QApplication::beep();
        Vis(fejl);
        if (Saadan.Fokus && CanFocus(Saadan.Fokus))
            Saadan.Fokus->setFocus(Qt::OtherFocusReason);
        if (Saadan.Derefter)
            Saadan.Derefter(E);
    }
    return false;
}

void TfrmQ27::LaesIgenEfterGenforbindelse(const std::function<void()> &Laes)
{
    const IQ27System *system = Q27System();
    const std::uint64_t sendt = system ? system->AendringerSendt() : 0;
    try {
        Laes();
        return;
    } catch (const Exception &E) {
        // A change sent beside the read may be kept: repeating it all could store it twice.
        if (!ErGenforbundet(E) || (system && system->AendringerSendt() != sendt))
            throw;
    }
    Laes();
}

bool TfrmQ27::KaldOgVisFejl(TfmErrorPanel *Panel, const std::function<void()> &Kald, const TFejlVisning &Saadan)
{
    return KaldOgVis(Kald, Saadan, [&](const TKOVError *Fejl) {
        if (Fejl)
            VisIPanel(Panel, Fejl, Saadan);
    });
}

void TfrmQ27::VisIPanel(TfmErrorPanel *Panel, const TKOVError *Fejl, const TFejlVisning &Saadan)
{
    if (!Panel)
        return;
    if (Fejl)
        Panel->VisFejl(Fejl, Saadan.Som, Saadan.Ryd);
    if (!Saadan.Splitter) {
        if (Fejl)
            Panel->VisPanel();
        return;
    }
    const bool linier = Panel->HarLinier();
    Panel->setVisible(linier);
    Saadan.Splitter->setVisible(linier);
}

bool TfrmQ27::KaldOgVisFejlIBoks(const std::function<void()> &Kald, const TFejlVisning &Saadan)
{
    return KaldOgVis(Kald, Saadan, [&](const TKOVError *Fejl) {
        if (Fejl)
            VisIBoks(Fejl, Saadan);
    });
}

void TfrmQ27::VisIBoks(const TKOVError *Fejl, const TFejlVisning &Saadan)
{
    const std::unique_ptr<TKOVError> kopi(Fejl->Clone());
    if (Saadan.Skaerm && Saadan.Skaerm->visFejlmeddelelse(kopi.get(), Saadan.Fokus))
        return;
    if (SystemObject())
        SystemObject()->ShowError(kopi.get(), Saadan.Fokus);
}

void TfrmQ27::VisFejlIBoks(int Kode, const TFejlVisning &Saadan)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), Kode, QString()));
    VisIBoks(fejl.get(), Saadan);
}

void TfrmQ27::VisFejlFraTraad(TfmErrorPanel *Panel, const TKOVError *Fejl)
{
    if (!Panel || !Fejl)
        return;
    std::shared_ptr<const TKOVError> kopi(Fejl->Clone());
    QMetaObject::invokeMethod(
        Panel,
        [panel = QPointer<TfmErrorPanel>(Panel), kopi] {
            if (panel)
                VisFejl(panel, kopi.get());
        },
        Qt::QueuedConnection);
}

bool TfrmQ27::VisFejl(TfmErrorPanel *Panel, const TKOVError *Fejl, TKOVForretningsKlasse *Obj, bool Ryd)
{
    if (!Fejl && Obj)
        Fejl = Obj->Error();
    if (!Panel || !Fejl)
        return false;
    Panel->VisFejlOgPanel(Fejl, TfmErrorPanel::tyFejl, Ryd);
    return true;
}

void TfrmQ27::RegistrerRaekkefejl(
    TKOVEditSession *Session, std::function<TfmErrorPanel *()> Panel, std::function<void()> Derefter)
{
    Session->SetOnKOVHandleError([Panel = std::move(Panel), Derefter = std::move(Derefter)](
                                     TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(Panel(), Fejl, Obj);
        if (Derefter)
            Derefter();
        Handled = true;
    });
}

void TfrmQ27::VisFejl(TfmErrorPanel *Panel, int Kode, const QStringList &Argumenter, bool Ryd)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateFmt(QString(), Kode, QString(), Argumenter));
    VisFejl(Panel, fejl.get(), nullptr, Ryd);
}

bool TfrmQ27::VisFejl(TfmErrorPanel *Panel, const TKOVError *Fejl, const TFejlVisning &Saadan)
{
    if (!Fejl && Saadan.Obj)
        Fejl = Saadan.Obj->Error();
    const bool vises = Panel && Fejl;
    if (vises && Saadan.Bip)
        QApplication::beep();
    VisIPanel(Panel, Fejl, Saadan);
    if (vises && Saadan.Fokus && CanFocus(Saadan.Fokus))
        Saadan.Fokus->setFocus(Qt::OtherFocusReason);
    return vises;
}

void TfrmQ27::VisFejl(TfmErrorPanel *Panel, int Kode, const TFejlVisning &Saadan)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), Kode, QString()));
    VisFejl(Panel, fejl.get(), Saadan);
}

// ---------------------------------------------------------------------------------------------------
// Control bar

TQ27ControlBar *TfrmQ27::FindControlBar(QObject *Container)
{
    if (!Container)
        Container = this;
    const auto children = Container->children();
    for (QObject *child : children) {
        if (auto *bar = qobject_cast<TQ27ControlBar *>(child)) {
            if (bar->KOVtoggleMenu())
                return bar;
            continue;
        }
        if (TQ27ControlBar *bar = FindControlBar(child))
            return bar;
    }
    return nullptr;
}

void TfrmQ27::OpdaterControlBar()
{
    SendKOVMessage(this, KOVMsg::ControlBarApply, reinterpret_cast<qintptr>(FindControlBar()), 0);
}

TQ27ControlBar *TfrmQ27::FindBarByHandle(qintptr Bar) const
{
    if (!Bar)
        return nullptr;
    // Compared, never dereferenced: the handle may name a control that is gone.
    const auto bars = findChildren<TQ27ControlBar *>();
    for (TQ27ControlBar *bar : bars) {
        if (reinterpret_cast<qintptr>(bar) == Bar)
            return bar;
    }
    return nullptr;
}

void TfrmQ27::VisControlBar(qintptr Bar)
{
    TQ27ControlBar *bar = FindBarByHandle(Bar);
    if (!bar)
        return;
    const IQ27System *system = Q27System();
    const bool vis = system ? system->visToolbar() : FToolbarVist;
    if (QAction *item = bar->KOVtoggleMenu())
        item->setChecked(vis);
    bar->setVisible(vis);
}

void TfrmQ27::SkiftControlBar(qintptr Bar)
{
    FToolbarVist = !FToolbarVist;
    if (TQ27ControlBar *bar = FindBarByHandle(Bar)) {
        bar->setVisible(bar->isHidden());
        if (QAction *item = bar->KOVtoggleMenu())
            item->setChecked(!bar->isHidden());
        if (!ToggleInProgress) {
            ToggleInProgress = true;
            const auto done = qScopeGuard([] { ToggleInProgress = false; });
            const auto forms = LiveForms();
            for (TfrmQ27 *form : forms) {
                if (form == this || form->Klasse().ClassName() == QLatin1String("TfrmMainForm"))
                    continue;
                // A form destroyed by an earlier one's toggle has left the list.
                const auto &live = LiveForms();
                if (std::find(live.begin(), live.end(), form) == live.end())
                    continue;
                // A form without a bar of its own finds the bar of a screen it owns, which is toggled already.
                TQ27ControlBar *other = form->FindControlBar();
                if (other && TKOVForm::OwningForm(other) == form)
                    SendKOVMessage(form, KOVMsg::ControlBarToggle, reinterpret_cast<qintptr>(other), 0);
            }
        }
    }
    if (IQ27System *system = Q27System()) {
        system->SetVisToolbar(FToolbarVist);
        if (!system->readAdgang())
            system->GemVisToolbar(FToolbarVist);
    }
}

// ---------------------------------------------------------------------------------------------------
// Read-only screens

namespace {

// Marks a field that SaetSkrivebeskyttet disabled.
constexpr char kSkrivebeskyttet[] = "Q27Skrivebeskyttet";

bool ErInputFelt(const QWidget *W)
{
    return qobject_cast<const QLineEdit *>(W) || qobject_cast<const QAbstractSpinBox *>(W)
        || qobject_cast<const QComboBox *>(W) || qobject_cast<const QTextEdit *>(W)
        || qobject_cast<const QPlainTextEdit *>(W) || qobject_cast<const QCheckBox *>(W)
        || qobject_cast<const QRadioButton *>(W);
}

} // namespace

void TfrmQ27::SaetSkrivebeskyttet(QWidget *Omraade, bool Skrivebeskyttet)
{
    if (!Omraade)
        return;
    QList<QWidget *> felter;
    for (QWidget *w : Omraade->findChildren<QWidget *>()) {
        // The parts of a field (the edit inside a list or number field) go with it.
        bool del = false;
        for (QWidget *p = w->parentWidget(); p && p != Omraade && !del; p = p->parentWidget())
            del = ErInputFelt(p);
        if (!del && ErInputFelt(w))
            felter.append(w);
    }
    SaetSkrivebeskyttet(felter, Skrivebeskyttet);
}

void TfrmQ27::SaetSkrivebeskyttet(const QList<QWidget *> &Felter, bool Skrivebeskyttet)
{
    for (QWidget *felt : Felter) {
        if (!felt)
            continue;
        if (Skrivebeskyttet) {
            if (!felt->testAttribute(Qt::WA_ForceDisabled)) {
                felt->setProperty(kSkrivebeskyttet, true);
                felt->setEnabled(false);
            }
        } else if (felt->property(kSkrivebeskyttet).toBool()) {
            felt->setProperty(kSkrivebeskyttet, QVariant());
            felt->setEnabled(true);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Misc

void TfrmQ27::OpdaterAktivtFelt(TKOVRealObjectController *Controller)
{
    if (!Controller)
        return;
    // Inside the controller's edit session, so that the value being typed counts as a pending edit.
    const TKOVSessionScope session(Controller->GetKOVEditSession());
    try {
        const std::unique_ptr<TKOVError> error(Controller->SendFieldAction(focusWidget(), KOVFieldAction::Store));
    } catch (...) {
        // The value being typed is stored when it can be; a failure shows at the next validation.
    }
}

void TfrmQ27::SaetMenuHjaelp(QMenuBar *Menu)
{
    if (!Menu)
        return;
    const auto actions = Menu->actions();
    for (QAction *item : actions) {
        item->setProperty("HelpContext", MenuHelpContext);
        if (item->menu())
            SaetMenuHjaelp(item->menu());
    }
}

void TfrmQ27::SaetMenuHjaelp(QMenu *Menu)
{
    if (!Menu)
        return;
    Menu->menuAction()->setProperty("HelpContext", MenuHelpContext);
    const auto actions = Menu->actions();
    for (QAction *item : actions) {
        item->setProperty("HelpContext", MenuHelpContext);
        if (item->menu() && item->menu() != Menu)
            SaetMenuHjaelp(item->menu());
    }
}

void TfrmQ27::SetSuspenderAssociationer(bool Value)
{
    FSuspenderAssociationer = Value;
    // Suspended once per form, and resumed once by the destructor however often the flag is set.
    if (Value && !FBrokerSuspended) {
        AssociationBroker()->Suspend(false);
        FBrokerSuspended = true;
    }
}

void TfrmQ27::PasSkaermen()
{
    const QScreen *skaerm = screen();
    if (FPasser || !skaerm || !isWindow() || !isVisible()
        || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QRect frit = skaerm->availableGeometry();
    const QRect ramme = frameGeometry();
    if (frit.contains(ramme))
        return;
    FPasser = true;
    const auto passet = qScopeGuard([this] { FPasser = false; });
    // Moved in where its size allows; else made smaller at its place in the area's first half, as far as its
    // least size lets it, and a window that cannot be small enough starts at the area's edge. Its least size
    // is its content's: a window is never made smaller than that, so that it does not fight its layout.
    const QSize kant = ramme.size() - size();
    const auto ind = [](int Sted, int Foerste, int Laengde, int Mindst, int Plads) {
        if (Laengde <= Plads)
            return std::clamp(Sted, Foerste, Foerste + Plads - Laengde);
        return std::clamp(Sted, Foerste, Foerste + std::max(0, std::min(Plads / 2, Plads - Mindst)));
    };
    const int x = ind(ramme.x(), frit.x(), ramme.width(), minimumWidth() + kant.width(), frit.width());
    const int y = ind(ramme.y(), frit.y(), ramme.height(), minimumHeight() + kant.height(), frit.height());
    const QSize plads = QSize(frit.right() + 1 - x, frit.bottom() + 1 - y) - kant;
    if (width() > plads.width() || height() > plads.height())
        resize(size().boundedTo(plads));
    // A window's position is that of its frame.
    move(x, y);
}

bool TfrmQ27::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::ControlBarApply)) {
        VisControlBar(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::ControlBarToggle)) {
        SkiftControlBar(static_cast<TMessageEvent *>(Event)->WParam);
        return true;
    }
    const bool behandlet = TKOVForm::event(Event);
    switch (Event->type()) {
    case QEvent::Show:
        if (isWindow()) {
            // The window manager frames and places the window after this: what it does for a while is
            // brought onto the screen as the program's own moves are.
            constexpr int kPlaceringsTid = 2000;
            FPlaceresTil.setRemainingTime(kPlaceringsTid);
            QTimer::singleShot(0, this, [this] { PasSkaermen(); });
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!Event->spontaneous() || !FPlaceresTil.hasExpired())
            PasSkaermen();
        break;
    default:
        break;
    }
    return behandlet;
}
