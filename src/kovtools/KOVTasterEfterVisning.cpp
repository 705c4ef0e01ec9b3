#include "kovtools/KOVTasterEfterVisning.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include "kovtools/KOVBip.h"

namespace {

constexpr qint64 kIngen = std::numeric_limits<qint64>::min() / 2;

// A window that holds its keys; the GUI thread's.
struct THoldt
{
    QPointer<QWidget> Vindue;
    int SetMs = 0;
    // When its window was first seen exposed; kIngen before.
    qint64 Vist = kIngen;
    // The last key typed before that.
    qint64 SidsteFoer = kIngen;
    // It has taken a key: it holds no more.
    bool Taget = false;
};

std::vector<THoldt> &Holdte()
{
    static std::vector<THoldt> holdte;
    return holdte;
}

std::vector<QPointer<QWidget>> &Undtagne()
{
    static std::vector<QPointer<QWidget>> undtagne;
    return undtagne;
}

// The time of the last key typed anywhere in the program.
qint64 gSidsteTast = kIngen;
// The time of the keys given back now; kIngen where none are.
qint64 gTastetDa = kIngen;

// The window seen from the moment it is on the screen.
void NoterVist(THoldt &H)
{
    const QWindow *handle = H.Vindue ? H.Vindue->windowHandle() : nullptr;
    if (H.Vist == kIngen && handle && handle->isExposed())
        H.Vist = TKOVTasterEfterVisning::Nu();
}

// Whether H, not having taken a key yet, drops one typed at Tid when the key before it was typed at Forrige: one
// typed before H was on the screen or in its first SetMs there, and while keys that were coming as it showed go on.
bool Dropper(const THoldt &H, qint64 Tid, qint64 Forrige)
{
    constexpr int stroem = TKOVTasterEfterVisning::kStroemMs;
    if (H.Vist == kIngen || Tid < H.Vist + H.SetMs)
        return true;
    return H.SidsteFoer >= H.Vist - stroem && Tid - Forrige < stroem;
}

bool Holder(const THoldt &H)
{
    return H.Vindue && H.Vindue->isVisible() && !H.Taget;
}

THoldt &Registrer(QWidget *Vindue, int SetMs)
{
    auto &holdte = Holdte();
    std::erase_if(holdte, [](const THoldt &H) { return !H.Vindue; });
    auto fundet = std::find_if(holdte.begin(), holdte.end(), [Vindue](const THoldt &H) { return H.Vindue == Vindue; });
    if (fundet == holdte.end()) {
        holdte.push_back({Vindue, SetMs});
        return holdte.back();
    }
    return *fundet;
}

// Every modal window is held as it shows, but the windows that take their keys at once. Not every dialog: the
// screens are dialogs too, and a screen or a tool window shown beside one takes its keys as they come.
bool SkalHoldes(const QWidget *Vindue)
{
    if (!Vindue->isWindow() || !Vindue->isModal())
        return false;
    const auto &undtagne = Undtagne();
    return std::none_of(undtagne.begin(), undtagne.end(), [Vindue](const QPointer<QWidget> &U) { return U == Vindue; });
}

// The window a key reaches: a widget's, or the widget window the window system gives it to first.
const QWidget *VinduetFor(const QObject *Watched)
{
    if (Watched->isWidgetType())
        return static_cast<const QWidget *>(Watched)->window();
    for (const QWidget *vindue : QApplication::topLevelWidgets()) {
        if (vindue->windowHandle() == Watched)
            return vindue;
    }
    return nullptr;
}

// The hot key of an item's caption, upper case; null where it has none.
QChar HotKey(const QAction *Punkt)
{
    const QKeySequence tast = QKeySequence::mnemonic(Punkt->text());
    return tast.isEmpty() ? QChar() : QChar(char16_t(tast[0].key()));
}

// Whether Key, typed in the open Menu, runs an item there: Enter on the chosen one, or the letter of the only item with
// that hot key, enabled (a letter several share, a disabled one among them, only selects one, as the menu does). A key
// with Ctrl or Meta runs nothing at an open menu, Enter neither: the screens' key preview drops it.
bool VaelgerIMenu(const QMenu *Menu, const QKeyEvent *Key)
{
    if (Key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const auto koerer
        = [](const QAction *Punkt) { return Punkt && Punkt->isEnabled() && !Punkt->isSeparator() && !Punkt->menu(); };
    switch (Key->key()) {
    case Qt::Key_Space:
        if (!Menu->style()->styleHint(QStyle::SH_Menu_SpaceActivatesItem, nullptr, Menu))
            break;
        [[fallthrough]];
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return koerer(Menu->activeAction());
    default:
        break;
    }
    if (Key->text().size() != 1)
        return false;
    const QChar bogstav = Key->text().at(0).toUpper();
    const QAction *fundet = nullptr;
    int antal = 0;
    for (const QAction *punkt : Menu->actions()) {
        if (punkt->isVisible() && HotKey(punkt) == bogstav) {
            fundet = punkt;
            ++antal;
        }
    }
    return antal == 1 && koerer(fundet);
}

// A key that opens or walks a menu (a menu bar's underlined letter, an arrow, a letter that selects one of several
// items) is typed at what the user sees, and makes no run a window comes up in; the key that chooses an item does. A
// command's short-cut typed at an open menu runs nothing and is dropped, so it makes none either.
bool ErMenuGang(const QObject *Watched, const QKeyEvent *Key)
{
    if (const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return !VaelgerIMenu(menu, Key);
    if (!(Key->modifiers() & Qt::AltModifier))
        return false;
    const QWidget *vindue = VinduetFor(Watched);
    if (!vindue)
        return false;
    const QKeySequence tast(QKeyCombination(Key->modifiers() & ~Qt::KeypadModifier, Qt::Key(Key->key())));
    for (const QMenuBar *menu : vindue->findChildren<QMenuBar *>()) {
        for (const QAction *punkt : menu->actions()) {
            if (punkt->isVisible() && punkt->isEnabled() && punkt->menu()
                && QKeySequence::mnemonic(punkt->text()) == tast)
                return true;
        }
    }
    return false;
}

void InstallerHold()
{
    TKOVTasterEfterVisning::Filter();
}

// The filters installed after the hold see a key first (the forms' key preview, a screen's short-cuts, the buttons'
// keys): put again in front of them as a window is held, the hold drops a key before any of them acts on it.
void Forrest(TKOVTasterEfterVisning *Filter)
{
    QCoreApplication::instance()->installEventFilter(Filter);
}

} // namespace

bool ErModifikatorTast(int Key)
{
    switch (Key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// Every dialog of the program is held from the first, whoever shows it.
Q_COREAPP_STARTUP_FUNCTION(InstallerHold)

TKOVTasterEfterVisning *TKOVTasterEfterVisning::Filter()
{
    // The filter is the application's child, so it goes with the application; a later application gets its own.
    static QPointer<TKOVTasterEfterVisning> filter;
    QCoreApplication *app = QCoreApplication::instance();
    if (!filter && app) {
        filter = new TKOVTasterEfterVisning(app);
        app->installEventFilter(filter);
    }
    return filter;
}

void TKOVTasterEfterVisning::Hold(QWidget *Box, int SetMs)
{
    if (!Filter())
        return;
    Forrest(Filter());
    THoldt &h = Registrer(Box, SetMs);
    h.SetMs = SetMs;
    // A box whose window is on the screen already gets no expose: its hold starts now, not at its first key.
    NoterVist(h);
}

void TKOVTasterEfterVisning::Undtag(QWidget *Window)
{
    if (Filter())
        Undtagne().push_back(Window);
}

bool TKOVTasterEfterVisning::Holder()
{
    const qint64 nu = Nu();
    auto &holdte = Holdte();
    return std::any_of(holdte.begin(), holdte.end(), [nu](THoldt &H) {
        NoterVist(H);
        return ::Holder(H) && Dropper(H, nu, gSidsteTast);
    });
}

qint64 TKOVTasterEfterVisning::Nu()
{
    static QElapsedTimer ur;
    if (!ur.isValid())
        ur.start();
    return ur.elapsed();
}

qint64 TKOVTasterEfterVisning::Tid(const QKeyEvent *Key)
{
    if (gTastetDa != kIngen)
        return gTastetDa;
    const qint64 nu = Nu();
    if (Key->timestamp() == 0)
        return nu;
    // The window system's clock runs beside this one: the least distance seen between them is the one keys
    // delivered at once show. A key far behind (a clock set anew) starts the count again.
    static qint64 forskyd = kIngen;
    const qint64 afstand = nu - qint64(Key->timestamp());
    if (forskyd == kIngen || afstand < forskyd || afstand - forskyd > 10000)
        forskyd = afstand;
    return qint64(Key->timestamp()) + forskyd;
}

TKOVTasterEfterVisning::TTastetDa::TTastetDa(qint64 Tid)
    : FFoer(std::exchange(gTastetDa, Tid))
{ }

TKOVTasterEfterVisning::TTastetDa::~TTastetDa()
{
    gTastetDa = FFoer;
}

bool TKOVTasterEfterVisning::eventFilter(QObject *Watched, QEvent *Event)
{
    // The type first: the filter sees every event of the application.
    const QEvent::Type type = Event->type();
    switch (type) {
    case QEvent::Show:
        // The flag, not a cast: an event may reach an object halfway through its destruction.
        if (Watched->isWidgetType() && SkalHoldes(static_cast<QWidget *>(Watched))) {
            auto *vindue = static_cast<QWidget *>(Watched);
            Forrest(this);
            // A window the given-back key opened runs its loop inside that key: the keys typed there are typed now.
            gTastetDa = kIngen;
            // A box of Qt's own is a box; a window shown again is held anew.
            THoldt &h = Registrer(vindue, qobject_cast<QMessageBox *>(vindue) ? kSetMs : 0);
            h.Vist = kIngen;
            h.SidsteFoer = gSidsteTast;
            h.Taget = false;
            NoterVist(h);
        }
        return false;
    case QEvent::Expose:
        for (THoldt &h : Holdte()) {
            if (h.Vindue && Watched == h.Vindue->windowHandle())
                NoterVist(h);
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
        break;
    default:
        return false;
    }
    const bool tast = type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
    auto *key = tast || type == QEvent::KeyRelease ? static_cast<QKeyEvent *>(Event) : nullptr;
    if (key && ErModifikatorTast(key->key()))
        return false;
    qint64 tid = 0;
    qint64 forrige = gSidsteTast;
    if (tast) {
        // A window seen on the screen only now was there before the key came.
        for (THoldt &h : Holdte())
            NoterVist(h);
        tid = Tid(key);
        if (!ErMenuGang(Watched, key)) {
            gSidsteTast = std::max(gSidsteTast, tid);
            for (THoldt &h : Holdte()) {
                if (h.Vist == kIngen || tid < h.Vist)
                    h.SidsteFoer = std::max(h.SidsteFoer, tid);
            }
        }
    }
    // Where nothing is held, the receiver is not looked at: a key may reach an object of another kind (a quick item).
    auto &holdte = Holdte();
    if (std::none_of(holdte.begin(), holdte.end(), [](const THoldt &H) { return ::Holder(H); }))
        return false;
    // A key of the window system reaches the window before its focused control: it is decided there, once, since
    // the key it is seen as after that is the last key typed.
    const QWidget *vindue = Watched->isWidgetType() ? static_cast<const QWidget *>(Watched)->window() : nullptr;
    const auto h = std::find_if(holdte.begin(), holdte.end(), [Watched, vindue](const THoldt &H) {
        return H.Vindue && (vindue ? H.Vindue == vindue : H.Vindue->windowHandle() == Watched);
    });
    if (h == holdte.end() || !::Holder(*h))
        return false;
    NoterVist(*h);
    if (tast && !Dropper(*h, tid, forrige)) {
        h->Taget = true;
        return false;
    }
    // A key the window takes no answer from is dropped, and the user hears each one; no short-cut runs on it.
    if (type == QEvent::KeyPress)
        KOVBip();
    Event->accept();
    return true;
}
