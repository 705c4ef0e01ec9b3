/*
 * Adds the product's field moves, key refusal, F4 options, calculator, highlight block, fill
 * column and painting to the framework's object list grid. Keys come in through keyPressEvent when
 * the grid has the focus, or from the cell editor, whose key press eventFilter records before
 * HandleDuplicateKey passes it to EditorKey; both ways lead to the same move methods. While
 * FTasterAktive is false, TTastspaerring filters the application's keys, beeps, keeps cursor moves
 * and replays them later. Flags such as FTabFlytning and FGenopbygger are set for the span of one
 * call, so that overrides reached from inside it know why they run.
 */
#include "controls/Q27Grid.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyle>

#include "controls/Q27EmbeddedObjInterface.h"
#include "controls/Q27Form.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27KontoNrTegn.h"
#include "controls/Q27Lommeregner.h"
#include "controls/VisMulighederController.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "platform/KOVMessages.h"
#include "platform/Variants.h"

namespace {

const QString KKontoNrClass = QStringLiteral("TQ27KontoNr");
// The value that means no number. GetKolonneHeltal and VisLommeregner read it as 0, and a
// calculator that returns it leaves the cell as it was.
constexpr double KNullValue = -1e125;
// The error of a calculator result with more digits than its column takes.
constexpr int KForMangeCifre = 1610131;

// The product's colours are given as the platform's 0xBBGGRR values.
QColor ColorOf(quint32 Value)
{
    // Red is the lowest byte: 0xF2E7E6 gives red 0xE6, green 0xE7 and blue 0xF2.
    return QColor(int(Value & 0xFF), int((Value >> 8) & 0xFF), int((Value >> 16) & 0xFF));
}

// Sets a flag for one scope and then puts back the value it had, not plain false, so that a guard
// inside another guard on the same flag does not end the outer one early. The destructor does it
// when an exception leaves the scope too.
struct TFlagGuard
{
    TFlagGuard(bool &Flag, bool Value)
        : Flag(Flag)
        , Saved(Flag)
    {
        Flag = Value;
    }
    ~TFlagGuard() { Flag = Saved; }
    TFlagGuard(const TFlagGuard &) = delete;
    TFlagGuard &operator=(const TFlagGuard &) = delete;
    bool &Flag;
    bool Saved;
};

// The embedded control a property value holds: a widget or a framework object that implements the
// interface.
IEmbeddedObject *EmbeddedOf(const QVariant &Value, bool &HoldsObject)
{
    // HoldsObject tells an empty property from one that holds something without the interface. The
    // result is null in both cases, but DrawCell lets the screen create a control only in the
    // first.
    HoldsObject = false;
    if (Value.metaType() == QMetaType::fromType<QObject *>()) {
        QObject *object = Value.value<QObject *>();
        HoldsObject = object != nullptr;
        return dynamic_cast<IEmbeddedObject *>(object);
    }
    if (Value.metaType() == QMetaType::fromType<QWidget *>()) {
        QWidget *widget = Value.value<QWidget *>();
        HoldsObject = widget != nullptr;
        return dynamic_cast<IEmbeddedObject *>(widget);
    }
    TObject *object = VarToObject(Value);
    HoldsObject = object != nullptr;
    return dynamic_cast<IEmbeddedObject *>(object);
}

bool IsKeypad(Qt::KeyboardModifiers Modifiers)
{
    return Modifiers & Qt::KeypadModifier;
}

// The modifiers that count as Shift, Ctrl and Alt (the keypad flag is no modifier).
Qt::KeyboardModifiers ShiftOnly(Qt::KeyboardModifiers Modifiers)
{
    return Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

} // namespace

QColor TQ27Grid::CurrentRowColor(bool Focused)
{
    return ColorOf(Focused ? 0xF2E7E6 : 0xF8F3F2);
}

QColor TQ27Grid::ReadOnlyColor()
{
    return ColorOf(0xEAEAEA);
}

QColor TQ27Grid::CurrentReadOnlyColor(bool Focused)
{
    return ColorOf(Focused ? 0xD0C4BF : 0xDDD7D4);
}

namespace {

// The control that had the focus when the keyboard took it to a menu bar (Alt, or a menu's Alt key);
// null while no menu holds it.
QPointer<QWidget> gFokusFoerMenu;

// Connects once for the whole program, from the first grid made while an application object
// exists. Without one the flag stays false, so the next grid tries again.
void FoelgMenuFokus()
{
    static bool forbundet = false;
    if (forbundet || !qApp)
        return;
    forbundet = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *Gammel, QWidget *Ny) {
        const auto menu
            = [](const QWidget *W) { return qobject_cast<const QMenuBar *>(W) || qobject_cast<const QMenu *>(W); };
        // Going from one menu to another, as from the menu bar to a menu it opens, keeps the
        // control first remembered. A change to something that is no menu, null included, forgets
        // it.
        if (!menu(Ny))
            gFokusFoerMenu = nullptr;
        else if (!menu(Gammel))
            gFokusFoerMenu = Gammel;
    });
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Keys off

namespace {

// Ctrl or Alt alone (Ctrl+Alt types a character).
bool ErGenvej(Qt::KeyboardModifiers Modifiers)
{
    // Ctrl+C gives true. Ctrl+Alt+2 gives false because both bits are set, and a plain key gives
    // false because neither is.
    const Qt::KeyboardModifiers ctrlAlt = Modifiers & (Qt::ControlModifier | Qt::AltModifier);
    return ctrlAlt && ctrlAlt != (Qt::ControlModifier | Qt::AltModifier);
}

// A key that ends a figure by moving the cursor on.
bool ErFlytTast(int Key, Qt::KeyboardModifiers Modifiers)
{
    // Shift is let through, so Shift+Tab is a move as well; with Ctrl, Alt or both no key is.
    if (Modifiers & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (Key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    // Plus and slash move only from the keypad. On the main keys they are ordinary text, which
    // ErTalTast picks up.
    case Qt::Key_Plus:
    case Qt::Key_Slash:
        return Modifiers & Qt::KeypadModifier;
    default:
        return false;
    }
}

// The keys after which a figure is over: the moves, and Escape, which ends it without being a move
// to replay.
bool ErSlutTast(int Key, Qt::KeyboardModifiers Modifiers)
{
    return ErFlytTast(Key, Modifiers) || (Key == Qt::Key_Escape && !ErGenvej(Modifiers));
}

// A key that types into a figure or takes from it.
bool ErTalTast(int Key, Qt::KeyboardModifiers Modifiers, const QString &Text)
{
    // The end keys are sorted out first because keypad + and / carry printable text and would
    // otherwise count as part of the figure.
    if (ErGenvej(Modifiers) || ErSlutTast(Key, Modifiers))
        return false;
    // Backspace and Delete are named because the text they carry, if any, is a control character
    // and fails the print test.
    return Key == Qt::Key_Backspace || Key == Qt::Key_Delete || (!Text.isEmpty() && Text.at(0).isPrint());
}

// The screen a widget belongs to: its window, or the module window it lies in.
const QWidget *SkaermAf(const QWidget *Widget)
{
    // The walk also stops at a widget whose parent is an MDI subwindow, so two module windows in
    // one main window are separate screens although their window() is the same. Null gives null.
    const QWidget *w = Widget;
    while (w && !w->isWindow() && !qobject_cast<const QMdiSubWindow *>(w->parentWidget()))
        w = w->parentWidget();
    return w;
}

// The character a key types, for a key whose event does not carry it.
QString TegnAf(int Key, Qt::KeyboardModifiers Modifiers)
{
    // Qt's letter codes are the capitals, so a and A both give "A". That is enough for ErTalTast,
    // which asks only whether the character can be printed.
    if (Key >= Qt::Key_Space && Key <= Qt::Key_AsciiTilde && !ErGenvej(Modifiers))
        return QString(QChar(Key));
    return QString();
}

} // namespace

// While the grid's keys are off (with a beep) it sees every key of its window first; once they are back on
// it still sees the grid's own keys until the rest of a refused figure has gone and the kept moves are made.
class TQ27Grid::TTastspaerring : public QObject
{
public:
    explicit TTastspaerring(TQ27Grid *Grid)
        : FGrid(Grid)
    { }

    ~TTastspaerring() override
    {
        // Both static lists hold raw pointers. A filter that stayed in them after its deletion
        // would be followed by HolderTaster or SpaerretI; Stop takes the grid out of the other
        // list.
        Holdende().removeAll(this);
        Stop();
    }

    static QList<TQ27Grid *> &Spaerrede()
    {
        // The grids whose keys are off, in the order they were turned off. SpaerretI returns the
        // first one that fits.
        static QList<TQ27Grid *> grids;
        return grids;
    }

    // Those whose refusal holds the keys of their screen (HoldTilPause).
    static QList<TTastspaerring *> &Holdende()
    {
        static QList<TTastspaerring *> holdende;
        return holdende;
    }

    // True until kStroemMs has gone by since the last held key press. Holdt moves FHoldSidste on
    // with the presses it drops, so steady typing keeps the hold alive.
    bool HolderNu() const { return TKOVTasterEfterVisning::Nu() - FHoldSidste < TKOVTasterEfterVisning::kStroemMs; }

    // May be called again while the keys are already off: the grid is listed once, and the
    // exchange installs the filter only on the change from false to true.
    void Start()
    {
        if (!Spaerrede().contains(FGrid))
            Spaerrede().append(FGrid);
        if (!std::exchange(FFiltrerer, true))
            qApp->installEventFilter(this);
    }

    // The keys are on again: the kept moves follow before any key typed after them.
    void TasterPaa()
    {
        Spaerrede().removeAll(FGrid);
        if (!FFlyt.empty()) {
            // The replay is posted, so it runs from the event loop after the caller that turned
            // the keys on has returned, and FFlytBestilt keeps a second call from posting another.
            // With this as context object the call is dropped if the filter is deleted first. The
            // filter stays installed meanwhile, so that a key arriving earlier can make the replay
            // run ahead of it.
            if (!std::exchange(FFlytBestilt, true))
                QMetaObject::invokeMethod(
                    this, [this] { FlytIgen(); }, Qt::QueuedConnection);
            return;
        }
        StopNaarFaerdig();
    }

    // The moves kept while a save ran were typed before its refusal: they go, each with its beep, and so does the
    // rest of a figure.
    void HoldTilPause()
    {
        SlipFlyt();
        FAfviserTal = false;
        // The hold counts from now, so even the first key is dropped if it comes within kStroemMs.
        // A hold can begin with the grid's keys on, which is why the filter is installed here too
        // and not left to Start.
        FHoldSidste = TKOVTasterEfterVisning::Nu();
        FHolder = true;
        if (!Holdende().contains(this))
            Holdende().append(this);
        if (!std::exchange(FFiltrerer, true))
            qApp->installEventFilter(this);
    }

    // Sorts one refused key. Modifier keys pass silently, a move is kept without a beep, and the
    // rest beep and are lost. Typing 1, 2 and Tab gives two beeps: 1 sets FAfviserTal, and Tab
    // clears it and waits in FFlyt.
    void Afvis(int Key, Qt::KeyboardModifiers Modifiers, const QString &Text)
    {
        if (ErModifikatorTast(Key))
            return;
        if (ErFlytTast(Key, Modifiers)) {
            FAfviserTal = false;
            FFlyt.push_back({Key, Modifiers});
            return;
        }
        // AfvisTast hands over an empty text, so the character is then worked out from the key
        // code. Without that, a digit refused by that way would not mark its figure as refused.
        if (Key == Qt::Key_Escape)
            FAfviserTal = false;
        else if (ErTalTast(Key, Modifiers, Text.isEmpty() ? TegnAf(Key, Modifiers) : Text))
            FAfviserTal = true;
        FGrid->Beep();
    }

protected:
    // Sees the events of the whole application and takes the cases in order: a modal dialog that
    // opens, events that are none of its business, a hold, keys off, and last the tidying up once
    // the keys are on. True stops the event here; false lets it go its way.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        const QEvent::Type type = Event->type();
        // A dialog that opens takes over from the grid: the moves kept for it were typed before the dialog showed.
        if (type == QEvent::Show && Watched->isWidgetType() && static_cast<QWidget *>(Watched)->isModal()) {
            SlipFlyt();
            return false;
        }
        // FFlytterIgen lets the keys sent by FlytIgen pass, which this same filter would otherwise
        // catch. The widget test skips the delivery of the same key to the window object, which is
        // not a widget.
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) || FFlytterIgen
            || !Watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(Watched);
        auto *key = static_cast<QKeyEvent *>(Event);
        // A refusal met during the save holds the keys as they come, a move too.
        if (FHolder && Holdt(widget, key))
            return true;
        if (!FGrid->FTasterAktive) {
            if (!FGrid->FBipVedAfvisning || SkaermAf(widget) != SkaermAf(FGrid))
                return false;
            // Accepting the ShortcutOverride keeps the key from setting off a shortcut. Override
            // and release are swallowed as well, but only the press goes to Afvis, so one stroke
            // gives one beep or one kept move.
            key->accept();
            if (type == QEvent::KeyPress)
                Afvis(key->key(), key->modifiers(), key->text());
            return true;
        }
        // A key goes first to the focused widget; only that delivery counts, not its way on to the parents.
        if (type != QEvent::KeyPress || ErModifikatorTast(key->key()) || widget != QApplication::focusWidget())
            return false;
        if (!IGrid(widget)) {
            // The focus went elsewhere: what was kept for the grid goes.
            FAfviserTal = false;
            SlipFlyt();
            StopNaarFaerdig();
            return false;
        }
        // The kept moves go before this key even if their posted call has not run yet, so the
        // order typed is kept.
        FlytIgen();
        // A kept move that started a save turned the keys off again.
        if (!FGrid->FTasterAktive)
            return eventFilter(Watched, Event);
        if (!FAfviserTal)
            return false;
        // Say 12 was refused and the keys are on again. A following 3 is dropped further down, or
        // it would stand in the cell as a figure of its own; Enter ends the refusal here and goes
        // through to the grid.
        if (ErSlutTast(key->key(), key->modifiers())) {
            FAfviserTal = false;
            StopNaarFaerdig();
            return false;
        }
        // A key that neither ends the figure nor belongs to it, such as F4 or Ctrl+C, passes, and
        // the refusal stays in force.
        if (!ErTalTast(key->key(), key->modifiers(), key->text()))
            return false;
        key->accept();
        FGrid->Beep();
        return true;
    }

private:
    struct TFlyt
    {
        int Key;
        Qt::KeyboardModifiers Modifiers;
    };

    bool IGrid(const QWidget *Widget) const
    {
        // The editor is tested on its own because it lies on the grid's parent and is no
        // descendant of the grid.
        const QWidget *editor = FGrid->Editor();
        return Widget == FGrid || FGrid->isAncestorOf(Widget)
            || (editor && (Widget == editor || editor->isAncestorOf(Widget)));
    }

    // The kept moves, as if typed now, to the grid or its editor where the focus is; none when it is
    // elsewhere. A move that turns the keys off again leaves the rest for when they are back on.
    void FlytIgen()
    {
        // Cleared first, so that a TasterPaa reached during the replay can post a new call for the
        // moves still left.
        FFlytBestilt = false;
        if (FFlytterIgen || !FGrid->FTasterAktive || FFlyt.empty())
            return;
        QWidget *fokus = QApplication::focusWidget();
        if (!fokus || !IGrid(fokus)) {
            SlipFlyt();
            StopNaarFaerdig();
            return;
        }
        FFlytterIgen = true;
        // A replayed move can delete the grid and this filter with it. After that no member may be
        // touched, FFlytterIgen included, so the loop returns at once.
        const QPointer<TTastspaerring> selv(this);
        while (!FFlyt.empty() && FGrid->FTasterAktive) {
            const TFlyt flyt = FFlyt.front();
            // Taken out before it is sent: if the move turns the keys off again, FFlyt holds just
            // the moves not yet made.
            FFlyt.erase(FFlyt.begin());
            QPointer<QWidget> maal = QApplication::focusWidget();
            if (!maal || !IGrid(maal)) {
                // This move has already left the list, so it gets its beep here; SlipFlyt beeps
                // for the others.
                FGrid->Beep();
                SlipFlyt();
                break;
            }
            const QString tekst = flyt.Key == Qt::Key_Return || flyt.Key == Qt::Key_Enter ? QStringLiteral("\r")
                : flyt.Key == Qt::Key_Tab                                                 ? QStringLiteral("\t")
                                                                                          : QString();
            QKeyEvent trykket(QEvent::KeyPress, flyt.Key, flyt.Modifiers, tekst);
            QCoreApplication::sendEvent(maal, &trykket);
            // The press may have deleted its own target, as when the move closes an editor. The
            // release is then left out.
            if (maal) {
                QKeyEvent sluppet(QEvent::KeyRelease, flyt.Key, flyt.Modifiers, tekst);
                QCoreApplication::sendEvent(maal, &sluppet);
            }
            // A move may close the screen.
            if (!selv)
                return;
        }
        FFlytterIgen = false;
        if (!FGrid->FTasterAktive)
            return;
        FFlyt.clear();
        StopNaarFaerdig();
    }

    // The kept moves that go without being made, each with the beep of a key dropped.
    void SlipFlyt()
    {
        for (std::size_t i = 0; i < FFlyt.size(); ++i)
            FGrid->Beep();
        FFlyt.clear();
    }

    // A key of the grid's screen while a refusal holds them: dropped with a beep, until one comes after the pause.
    bool Holdt(const QWidget *Widget, QKeyEvent *Key)
    {
        if (ErModifikatorTast(Key->key()) || SkaermAf(Widget) != SkaermAf(FGrid))
            return false;
        if (Key->type() != QEvent::KeyRelease) {
            // The time is the key's own, not that of its handling. A key typed before the hold
            // began gives a negative difference and is held, however late it is delivered.
            const qint64 tid = TKOVTasterEfterVisning::Tid(Key);
            if (tid - FHoldSidste >= TKOVTasterEfterVisning::kStroemMs) {
                FHolder = false;
                Holdende().removeAll(this);
                StopNaarFaerdig();
                return false;
            }
            // The ShortcutOverride that comes ahead of a press is tested but not counted, so one
            // stroke beeps once. The maximum keeps an older key from moving the time back and
            // ending the hold too soon.
            if (Key->type() == QEvent::KeyPress) {
                FHoldSidste = std::max(FHoldSidste, tid);
                FGrid->Beep();
            }
        }
        // Releases are swallowed without a time test and do not prolong the hold.
        Key->accept();
        return true;
    }

    void StopNaarFaerdig()
    {
        // Each of the four conditions is a reason for the filter to stay. Code that clears one of
        // them calls this afterwards, since nothing else takes the filter off the application
        // while the grid lives, apart from the destructor.
        if (FGrid->FTasterAktive && !FAfviserTal && FFlyt.empty() && !FHolder)
            Stop();
    }

    void Stop()
    {
        Spaerrede().removeAll(FGrid);
        if (std::exchange(FFiltrerer, false))
            qApp->removeEventFilter(this);
    }

    // The grid that owns this filter through FTastspaerring, and so outlives it.
    TQ27Grid *FGrid;
    bool FFiltrerer = false;
    // A key of the figure being typed was refused: its rest goes too.
    bool FAfviserTal = false;
    // Refused moves, oldest first. FlytIgen replays them from the front, and SlipFlyt drops them
    // with a beep each.
    std::vector<TFlyt> FFlyt;
    // A refusal holds the screen's keys until a pause after the last one (HoldTilPause).
    bool FHolder = false;
    // The time of the last held press or of the start of the hold, on TKOVTasterEfterVisning's
    // clock.
    qint64 FHoldSidste = 0;
    // A replay has been posted and has not run yet.
    bool FFlytBestilt = false;
    // A replay is sending keys: the filter lets them pass, and a second replay does not start
    // inside the first.
    bool FFlytterIgen = false;
};

void TQ27Grid::SettasterAktive(bool Value)
{
    // Set before the filter is told, because TasterPaa and the replay read it. Turning the keys on
    // also sets FBipVedAfvisning, so a silent refusal lasts only until the keys next come on.
    FTasterAktive = Value;
    if (Value)
        FBipVedAfvisning = true;
    if (!Value) {
        if (!FTastspaerring)
            FTastspaerring = std::make_unique<TTastspaerring>(this);
        FTastspaerring->Start();
    } else if (FTastspaerring) {
        FTastspaerring->TasterPaa();
    }
}

void TQ27Grid::AfvisTast(int Key, Qt::KeyboardModifiers Modifiers)
{
    // With the beep off the key is simply lost: a move is not kept for replay either.
    if (!FBipVedAfvisning)
        return;
    if (!FTastspaerring)
        FTastspaerring = std::make_unique<TTastspaerring>(this);
    FTastspaerring->Afvis(Key, Modifiers, QString());
}

void TQ27Grid::AfvisTasterTilPause()
{
    if (!FTastspaerring)
        FTastspaerring = std::make_unique<TTastspaerring>(this);
    FTastspaerring->HoldTilPause();
}

bool TQ27Grid::HolderTaster()
{
    const QList<TTastspaerring *> &holdende = TTastspaerring::Holdende();
    // Each hold is asked for its time, because an entry stays in the list after its pause until
    // the next key of its screen removes it.
    return std::any_of(holdende.begin(), holdende.end(), [](const TTastspaerring *T) { return T->HolderNu(); });
}

TQ27Grid *TQ27Grid::SpaerretI(const QWidget *Widget)
{
    if (!Widget)
        return nullptr;
    for (TQ27Grid *grid : TTastspaerring::Spaerrede()) {
        // Fits a widget on the same screen as the grid, such as a field beside it, and also a
        // widget around the grid, such as the main window. Grids that refuse silently are passed
        // over.
        if (!grid->FTasterAktive && grid->FBipVedAfvisning
            && (SkaermAf(grid) == SkaermAf(Widget) || Widget->isAncestorOf(grid)))
            return grid;
    }
    return nullptr;
}

TQ27Grid::TQ27Grid(QWidget *Parent)
    : TKOVObjectListCtrl(Parent)
{
    FoelgMenuFokus();
    // Off until Loaded turns it on together with goHorzLine.
    SetOptions(Options() & ~TGridOptions(goFixedHorzLine));
    KOVOptions().UseDupKey = true;
    SetKOVTitleSort(false);
    SetKOVVisitStrategy(vs_Edit);
    QFont title = KOVTitleFont();
    title.setFamily(QStringLiteral("MS Sans Serif"));
    SetKOVTitleFont(title);
    SetFixedDataCol3D(false);
}

// Defaulted here, where TTastspaerring is a complete type: deleting it through a unique_ptr needs
// that.
TQ27Grid::~TQ27Grid() = default;

void TQ27Grid::Loaded()
{
    // The base goes first, so that the colours, row height and fonts set below have the last word.
    TKOVObjectListCtrl::Loaded();
    SetColor(QColor(0xFF, 0xFF, 0xFF));
    SetFixedColColor(QColor(0xFF, 0xFF, 0xFF));
    SetDefaultRowHeight(21);
    // The columns are designed in the screens' font (TfrmQ27's, 11 pixels); the cells' font is larger.
    QFont designFont = QApplication::font();
    designFont.setPixelSize(11);
    SetKOVDesignFont(designFont);
    QFont cellFont(QStringLiteral("Arial"));
    cellFont.setPixelSize(18);
    setFont(cellFont);
    QFont title = KOVTitleFont();
    title.setPixelSize(11);
    SetKOVTitleFont(title);
    SetOptions(Options() | goHorzLine | goFixedHorzLine);
    // A grid without a menu gets an empty one as its child, so that there is a menu to add
    // commands to.
    if (!PopupMenu())
        SetPopupMenu(new QMenu(this));
}

void TQ27Grid::Beep()
{
    KOVBip();
}

// ---------------------------------------------------------------------------------------------------
// Options on F4

void TQ27Grid::SaetValgtVaerdi(
    TKOVRealEditSession *Session, const QString &PropertyName, const std::function<void()> &Saet)
{
    if (!GetCurrentObject())
        return;
    {
        // The scope closes before the row is marked and the cursor moved, so the change of column
        // happens outside the session. If Saet throws, neither is done.
        const TKOVSessionScope scope(Session);
        Saet();
    }
    SetRowModified();
    // An empty name leaves the cursor where it is.
    if (!PropertyName.isEmpty())
        GaaTilKolonne(PropertyName);
    RedrawRow(Row());
}

void TQ27Grid::RegistrerVisMulighed(const QString &Navn, TVisMulighedHandling Handling)
{
    // Made at the first registration. EditorKey takes the existence of the controller as the sign
    // that F4 is in use here; without one the key goes on to the other handlers.
    if (!FVisMuligheder)
        FVisMuligheder = std::make_unique<TVisMulighederController>();
    FVisMuligheder->Registrer(Navn, std::move(Handling));
}

void TQ27Grid::RegistrerVisMulighedId(int Id, TVisMulighedHandling Handling)
{
    if (!FVisMuligheder)
        FVisMuligheder = std::make_unique<TVisMulighederController>();
    FVisMuligheder->RegistrerId(Id, std::move(Handling));
}

// ---------------------------------------------------------------------------------------------------
// The value being typed

TObjectColumn *TQ27Grid::GetCurrentColumn() const
{
    return GetColumnByGridCol(Col());
}

// Gives the position in KOVColumns or -1. That is not the grid column number, which
// FindColumnByProperty delivers to GaaTilKolonne and EditingColumn.
int TQ27Grid::KolonneIndeks(const QString &PropertyName) const
{
    for (int i = 0; i < KOVColumns()->Count(); ++i) {
        if (KOVColumns()->GetItem(i)->PropertyName == PropertyName)
            return i;
    }
    return -1;
}

void TQ27Grid::GaaTilKolonne(const QString &PropertyName)
{
    int gridCol = -1;
    if (FindColumnByProperty(PropertyName, false, gridCol))
        SetCol(gridCol);
}

// Non-null only when the open editor belongs to the named column. The getters below use it to
// choose between what is being typed and what the object holds.
TObjectColumn *TQ27Grid::EditingColumn(const QString &PropertyName) const
{
    int gridCol = -1;
    TObjectColumn *column = FindColumnByProperty(PropertyName, false, gridCol);
    return column && Editor() && column->Editor == Editor() ? column : nullptr;
}

// What is being typed is read only from an embedded field; with another kind of editor the
// object's stored value is returned, even in the middle of an edit. A stored embedded object is
// turned into text by its own AsString, and without a current object the result is empty.
QString TQ27Grid::GetKolonneTekst(const QString &PropertyName)
{
    if (EditingColumn(PropertyName)) {
        if (auto *field = qobject_cast<TGridEmbeddedField *>(Editor()))
            return field->text().trimmed();
    }
    TObj *obj = GetCurrentObject();
    if (!obj)
        return QString();
    const QVariant value = obj->GetPropertyByName(PropertyName);
    if (auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(value)))
        return embedded->AsString();
    return value.toString();
}

// Does not fall back on the stored value as GetKolonneTekst does: the result is empty when the
// column is not being edited or its editor is of another kind. The text is not trimmed.
QString TQ27Grid::GetEditorTekst(const QString &PropertyName)
{
    if (!EditingColumn(PropertyName))
        return QString();
    if (qobject_cast<TGridTextField *>(Editor()) || qobject_cast<TGridEmbeddedField *>(Editor()))
        return static_cast<QLineEdit *>(Editor())->text();
    return QString();
}

int TQ27Grid::GetKolonneHeltal(const QString &PropertyName)
{
    if (EditingColumn(PropertyName)) {
        if (auto *number = qobject_cast<TGridNumEditField *>(Editor())) {
            // Rounded to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5
            // gives -3.
            const double value = number->GetKOVValue();
            return value == KNullValue ? 0 : int(std::lround(value));
        }
    }
    TObj *obj = GetCurrentObject();
    return obj ? obj->GetPropertyByName(PropertyName).toInt() : 0;
}

QString TQ27Grid::GetKolonneHeltalTekst(const QString &PropertyName)
{
    return QString::number(GetKolonneHeltal(PropertyName));
}

// With Cifre 4, a 12 being typed gives "1200", a field just emptied gives "0000", and an untouched
// 12 gives "12". Text longer than Cifre is not cut. When the column has no open number editor, the
// stored number comes back without padding.
QString TQ27Grid::GetKolonneTalTekst(const QString &PropertyName, quint8 Cifre)
{
    auto *number = qobject_cast<TGridNumEditField *>(Editor());
    if (!number || !EditingColumn(PropertyName))
        return GetKolonneHeltalTekst(PropertyName);
    QString text = number->text();
    if (text.isEmpty())
        text = QStringLiteral("0");
    // A number being typed counts as written out to its full width.
    if (CellModified())
        text = text.leftJustified(Cifre, QLatin1Char('0'));
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Columns and list

void TQ27Grid::SkjulKolonne(const QString &PropertyName)
{
    const QString name = PropertyName.trimmed();
    DisablePaint();
    // Turns painting on again on each way out, an exception from the loop or from ReloadColumns
    // included. Without it the grid would stay unpainted.
    struct TPaintResume
    {
        TQ27Grid *Grid;
        ~TPaintResume() { Grid->EnablePaint(); }
    } resume{this};
    // Goes backwards, so that no column is skipped even if hiding one shortens the list. It stops
    // at 1: the first column cannot be hidden this way.
    for (int i = KOVColumns()->Count() - 1; i >= 1; --i) {
        TObjectColumn *column = KOVColumns()->GetItem(i);
        if (column->Visible() && column->PropertyName == name)
            column->SetVisible(false);
    }
    ReloadColumns();
}

void TQ27Grid::VisKolonne(const QString &PropertyName)
{
    const QString name = PropertyName.trimmed();
    DisablePaint();
    struct TPaintResume
    {
        TQ27Grid *Grid;
        ~TPaintResume() { Grid->EnablePaint(); }
    } resume{this};
    for (int i = 0; i < KOVColumns()->GetHiddenCount(); ++i) {
        TObjectColumn *column = KOVColumns()->GetHiddenItem(i);
        if (!column->Visible() && column->PropertyName == name)
            column->SetVisible(true);
    }
    ReloadColumns();
}

bool TQ27Grid::HarFokus() const
{
    // A field move counts as having the focus, since the editor may be closed in one cell and not
    // yet open in the next. CellColors would otherwise paint the row as unfocused in between.
    if (hasFocus() || EditorHasFocus() || FTabFlytning)
        return true;
    // A menu opened from the keyboard holds the focus while it is open; the grid keeps it for its commands.
    const QWidget *foer = gFokusFoerMenu;
    const QWidget *editor = Editor();
    return foer && (foer == this || isAncestorOf(foer) || (editor && (foer == editor || editor->isAncestorOf(foer))));
}

// Follows the window's focus chain to the nearest visible, enabled widget that takes Tab, passing
// over the grid's own children and its editor. When there is none, the focus stays where it is.
void TQ27Grid::ForladGrid(bool Frem)
{
    const QWidget *editor = Editor();
    QWidget *w = this;
    // The walk normally ends when the chain comes round to the grid. The count bounds it in case
    // the chain does not lead back here.
    for (int i = 0; i < 10000; ++i) {
        w = Frem ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == this)
            return;
        const bool egen = isAncestorOf(w) || (editor && (w == editor || editor->isAncestorOf(w)));
        // The policy is compared by its Tab bit: StrongFocus contains it and passes, ClickFocus
        // does not.
        if (!egen && w->window() == window() && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            w->setFocus(Frem ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TQ27Grid::GenvisEditor()
{
    EnterCell(Col(), Row());
}

void TQ27Grid::SkiftRedigerbar()
{
    SetKOVEditable(!KOVEditable());
}

void TQ27Grid::RydListe()
{
    TKOVObjectList tom;
    ShowList(&tom);
}

void TQ27Grid::GenindlaesListe(const TKOVList *Liste)
{
    // Read anew after a lost answer, the list shows what the server holds: the row typed, whose save the server
    // may have kept, goes with the old list instead of being saved again by leaving it.
    if (IsRowModified() && TfrmQ27::GenindlaeserOmkring(this))
        CancelCellEdit();
    try {
        RydListe();
    } catch (const std::exception &) {
        // A list that cannot be emptied the ordinary way (a row refusing to be left) is dropped.
        GetObjectList()->ClearItems();
        ResetRows();
    }
    // A null Liste just leaves the grid empty.
    if (Liste)
        ShowList(Liste);
}

// ---------------------------------------------------------------------------------------------------
// Highlight block

QRect TQ27Grid::MarkeretOmraade() const
{
    // Both corners belong to the rectangle. The rows are grid rows with the fixed ones counted,
    // unlike the data rows that MarkerOmraade takes.
    return QRect(QPoint(FMarkering.Left, FMarkering.Top), QPoint(FMarkering.Right, FMarkering.Bottom));
}

bool TQ27Grid::EditorInBlock() const
{
    return Col() >= FMarkering.Left && Col() <= FMarkering.Right && Row() >= FMarkering.Top
        && Row() <= FMarkering.Bottom;
}

QColor TQ27Grid::EditorColor() const
{
    return Editor() ? Editor()->palette().color(QPalette::Base) : QColor();
}

void TQ27Grid::SetEditorColor(const QColor &Color)
{
    if (!Editor())
        return;
    QPalette pal = Editor()->palette();
    pal.setColor(QPalette::Base, Color);
    Editor()->setPalette(pal);
}

void TQ27Grid::MarkerOmraade(
    int FoersteRaekke, int SidsteRaekkeIBlok, const QColor &Farve, int SidsteKolonneIBlok, int FoersteKolonne)
{
    // Data rows counted from 0 become grid rows: with one fixed row, rows 0 to 2 are stored as Top
    // 1 and Bottom 3. The columns are grid columns already and stay as given.
    FMarkering.Top = FoersteRaekke + FixedRows();
    FMarkering.Bottom = SidsteRaekkeIBlok + FixedRows();
    FMarkering.Left = FoersteKolonne;
    FMarkering.Right = SidsteKolonneIBlok;
    FMarkering.Farve = Farve;
    FMarkering.Aktiv = true;
    const bool field = qobject_cast<TGridTextField *>(Editor()) || qobject_cast<TGridNumEditField *>(Editor());
    if (field && EditorInBlock()) {
        // An open editor covers its cell, so it has to take the block's colour itself. Its former
        // colour is kept for FjernMarkering.
        FMarkering.EditorFarve = EditorColor();
        SetEditorColor(Farve);
    }
    viewport()->update();
}

void TQ27Grid::FjernMarkering()
{
    FMarkering.Aktiv = false;
    // A valid EditorFarve means that an editor was coloured. It is made invalid afterwards, so a
    // second call does not touch an editor opened since.
    if (FMarkering.EditorFarve.isValid()) {
        SetEditorColor(FMarkering.EditorFarve);
        FMarkering.EditorFarve = QColor();
    }
    viewport()->update();
}

// Side 1 draws the bottom edge, 2 the top, 3 both, 4 the right and 5 the left; other values draw
// nothing. The upright lines reach one pixel past the cell at both ends, so that they join up from
// row to row.
void TQ27Grid::TegnKant(QPainter &Painter, const QRect &Rect, int Side)
{
    Painter.save();
    Painter.setPen(QPen(Qt::black, 1));
    const int left = Rect.left();
    const int right = Rect.right();
    const int top = Rect.top();
    const int bottom = Rect.bottom();
    switch (Side) {
    case 1:
        Painter.drawLine(left, bottom, right, bottom);
        break;
    case 2:
        Painter.drawLine(left, top, right, top);
        break;
    case 3:
        Painter.drawLine(left, top, right, top);
        Painter.drawLine(left, bottom, right, bottom);
        break;
    case 4:
        Painter.drawLine(right, top - 1, right, bottom + 1);
        break;
    case 5:
        Painter.drawLine(left, top - 1, left, bottom + 1);
        break;
    default:
        break;
    }
    Painter.restore();
}

// ---------------------------------------------------------------------------------------------------
// Calculator

bool TQ27Grid::LommeregnerTilladt()
{
    // The calculator needs both an open number editor and a handler that says yes for the column;
    // aktiver starts false, so a handler that leaves it alone refuses.
    if (!qobject_cast<TGridNumEditField *>(Editor()) || !FOnKOVLommeregner)
        return false;
    bool aktiver = false;
    FOnKOVLommeregner(Col(), aktiver);
    return aktiver;
}

// False only when the calculator is not allowed in this cell. One that closes without a result
// still counts as handled and gives true.
bool TQ27Grid::VisLommeregner()
{
    if (!LommeregnerTilladt())
        return false;
    auto *number = qobject_cast<TGridNumEditField *>(Editor());
    double start = number->GetKOVValue();
    if (start == KNullValue)
        start = 0;
    const double result = TQ27Lommeregner::ShowCalculator(true, start);
    if (result == KNullValue)
        return true;
    const QString whole = QString::number(std::llround(result));
    TObjectColumn *column = GetCurrentColumn();
    // The rounded result is measured before it reaches the edit: with Digits 4, 9999.4 becomes
    // "9999" and passes, while 9999.6 becomes "10000" and is refused. A minus sign counts as a
    // character too. The error is put on the object and thrown, and EnterKey shows it.
    if (column && whole.length() > column->Digits) {
        TObj *obj = GetCurrentObject();
        if (obj) {
            obj->SetErrorText(ColPropName(column), KForMangeCifre, QString());
            throw EKOVSaveException(obj);
        }
    }
    number->SetKOVValue(result);
    // The number edit takes its own rewrites for no user change: the result is reported as one, so the
    // move stores it.
    EditorChanged(number);
    if (FFlytEfterLommeregner)
        MoveToNextCell(false, false);
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Field moves

bool TQ27Grid::NaesteFelt()
{
    if (FOmvendtGrid) {
        NaesteFeltOmvendt();
        return true;
    }
    // The two guards tell event() that a forward move is under way, so that a jump to a row above
    // is ignored until it is done.
    TFlagGuard moving(FTabFlytning, true);
    TFlagGuard forward(FTabFrem, true);
    if (FTabForladerVedSlut && Row() == RowCount() - 1) {
        bool senere = false;
        // On the last row the focus leaves the grid only when no later cell there can be edited.
        for (int c = Col() + 1; c < ColCount() && !senere; ++c)
            senere = CanEditCell(c, Row());
        if (!senere) {
            ForladGrid(true);
            return true;
        }
    }
    // In the very last cell nothing moves, but the key still counts as used.
    if (Row() != RowCount() - 1 || Col() != ColCount() - 1)
        TKOVObjectListCtrl::MoveToNextCell(false, false);
    return true;
}

// Looks backwards along the row for a cell that can be edited, then along the row above, and goes
// no further up. From column 4 with columns 1 and 2 editable it lands in 2. Tvungen makes this
// ordinary move in a reversed grid as well, as KeyDown wants for Left.
bool TQ27Grid::ForrigeFelt(bool Tvungen)
{
    if (FOmvendtGrid && !Tvungen) {
        ForrigeFeltOmvendt();
        return true;
    }
    TFlagGuard moving(FTabFlytning, true);
    TFlagGuard forward(FTabFrem, false);
    const int fixed = FixedRows();
    int row = Row();
    int startCol = Col() - 1;
    bool rowChanged = false;
    if (Col() == 0) {
        // From column 0 the search begins at the end of the row above, unless this is the first
        // data row.
        startCol = ColCount() - 1;
        if (row > fixed) {
            --row;
            rowChanged = true;
        }
    }
    auto search = [this](int From, int ARow) {
        for (int c = From; c >= 1; --c) {
            if (CanEditCell(c, ARow))
                return c;
        }
        // 0 means both column 0 and nothing found; the callers ask CanEditCell for column 0 to
        // tell the two apart.
        return 0;
    };
    int target = search(startCol, row);
    // Moves up only if that has not been done already and only within the data rows, so one key
    // press crosses one row at most.
    if (target == 0 && row >= fixed && !CanEditCell(0, row) && !rowChanged && row - 1 >= fixed) {
        --row;
        target = search(ColCount() - 1, row);
    }
    // A new row is entered even when none of its cells can be edited. On the same row the cursor
    // moves only to an editable cell.
    if (row != Row() || CanEditCell(target, row))
        SendKOVMessage(this, KOVMsg::GridGotoCell, target, row);
    return true;
}

// In a reversed grid the fields run down each column. With one fixed row and RowCount 5, lastRow
// is 4, and from there the cursor goes to row 1 of the next column; in the last column it stays.
// The step down is sent and done at once, the change of column is posted and done later.
void TQ27Grid::NaesteFeltOmvendt()
{
    const int lastRow = RowCount() - FixedRows();
    if (Row() == lastRow && Col() != ColCount() - 1)
        PostKOVMessage(this, KOVMsg::GridGotoCell, Col() + 1, FixedRows());
    else if (Row() < lastRow)
        SendKOVMessage(this, KOVMsg::GridGotoCell, Col(), Row() + 1);
}

// The way back: up the column, then from the first data row to the bottom of the column before. In
// the first column after the fixed ones it stays.
void TQ27Grid::ForrigeFeltOmvendt()
{
    if (Row() > FixedRows())
        SendKOVMessage(this, KOVMsg::GridGotoCell, Col(), Row() - 1);
    else if (Row() == FixedRows() && Col() > FixedCols())
        PostKOVMessage(this, KOVMsg::GridGotoCell, Col() - 1, RowCount() - 1);
}

// Finds the first column of the current row that is not marked Omit and can be edited. If there is
// none, the cursor stays.
void TQ27Grid::GaaTilFoersteFelt()
{
    for (int c = 0; c < ColCount(); ++c) {
        const TObjectColumn *column = GetColumnByGridCol(c);
        if (column && !column->Omit && CanEditCell(c, Row())) {
            GotoCell(c, Row());
            return;
        }
    }
}

void TQ27Grid::MoveToNextCell(bool NextRow, bool FromField)
{
    // In a reversed grid the move goes down the column. The exception is a backward field move,
    // where FTabFlytning is set and FTabFrem is not: going down would undo it, so the base's own
    // move is used.
    if (FOmvendtGrid && !(FTabFlytning && !FTabFrem)) {
        NaesteFeltOmvendt();
        return;
    }
    TKOVObjectListCtrl::MoveToNextCell(NextRow, FromField);
}

// ---------------------------------------------------------------------------------------------------
// Keys

void TQ27Grid::PreviousPicture()
{
    if (QWidget *mainForm = ApplicationMainForm())
        SendKOVMessage(mainForm, KOVMsg::PreviousPicture);
}

void TQ27Grid::KeyDown(int &Key, TShiftState Shift)
{
    if (!FTasterAktive) {
        // Setting Key to 0 marks the key as used, so that the caller does not handle it again.
        Key = 0;
        return;
    }
    const TShiftState modifiers = Shift & (ssShift | ssAlt | ssCtrl);
    if (Key == Qt::Key_Left && (modifiers & ssAlt)) {
        Key = 0;
        PreviousPicture();
        return;
    }
    // Tab moves between fields only when there is a row to move in, be it an object's or the empty
    // line for a new one.
    const bool rows = !GetObjectList()->IsEmpty() || KOVMaintainEmptyLine();
    if (Key == Qt::Key_Tab && rows && (!modifiers || modifiers == ssShift)) {
        if (modifiers == ssShift)
            ForrigeFelt();
        else
            NaesteFelt();
        Key = 0;
        return;
    }
    if (Key == Qt::Key_Left) {
        ForrigeFelt(true);
        Key = 0;
        return;
    }
    // Down ends a figure by moving on. On the last line it moves nothing, so it stores the line there as Enter
    // does and the cursor stays: left in the editor, the figure would take the next one typed as its own rest.
    // A grid that keeps an empty line for new ones has its own rules there.
    if (Key == Qt::Key_Down && !modifiers && !KOVMaintainEmptyLine() && Row() >= FixedRows() && Row() == RowCount() - 1
        && EditorHasFocus() && (CellModified() || IsRowModified())) {
        Key = 0;
        // The row stops counting as modified only when it really was stored. A refused row stays
        // modified and is tried again later.
        if (UpdateCurrentRow())
            ClearRowModified();
        return;
    }
    if (Key != 0)
        TKOVObjectListCtrl::KeyDown(Key, Shift);
}

void TQ27Grid::keyPressEvent(QKeyEvent *Event)
{
    const Qt::KeyboardModifiers modifiers = ShiftOnly(Event->modifiers());
    int key = Event->key();
    bool handled = false;
    if (!FTasterAktive) {
        AfvisTast(key, Event->modifiers());
        handled = true;
    } else if (key == Qt::Key_Left && modifiers == Qt::AltModifier) {
        PreviousPicture();
        handled = true;
    } else if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && (modifiers & Qt::ControlModifier)) {
        ForladGrid(key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier));
        handled = true;
    } else if (key == Qt::Key_F4 && !modifiers) {
        // EditorKey takes the key by reference and may set it to 0; the tests at the end of this
        // method then see the changed value.
        handled = EditorKey(key, Event->modifiers());
    } else if ((key == Qt::Key_Plus || key == Qt::Key_Slash) && IsKeypad(Event->modifiers())) {
        // The keypad's + and / move between fields as Tab and Shift+Tab do.
        if (key == Qt::Key_Plus)
            NaesteFelt();
        else
            ForrigeFelt();
        handled = true;
    }
    // An event that is not accepted would travel on to the parent widget.
    if (handled)
        Event->accept();
    else
        TKOVObjectListCtrl::keyPressEvent(Event);

    // Read after the key has been dealt with, so this is the cell the cursor stands in now, not
    // the one it came from.
    TObjectColumn *column = GetCurrentColumn();
    if (!column || column->ColType != tyEmbeddedObject || Row() < FixedRows() || !GetCurrentObject())
        return;
    IEmbeddedObject *embedded = CurrentEmbedded();
    if (!embedded || !embedded->IsVisible())
        return;
    // Right goes back and forth between the grid and the control embedded in the cell, depending
    // on which has the focus.
    if (key == Qt::Key_Right) {
        if (QWidget *control = embedded->GetHandle()) {
            if (embedded->HasFocus())
                setFocus(Qt::OtherFocusReason);
            else
                control->setFocus(Qt::OtherFocusReason);
        }
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FOnKOVEmbeddedObjectReturnKey) {
        FOnKOVEmbeddedObjectReturnKey(GetCurrentObject(), embedded);
    }
}

// When this returns false, Qt goes on to deliver Tab as an ordinary key press, and that is how it
// gets to keyPressEvent.
bool TQ27Grid::focusNextPrevChild(bool Next)
{
    // With rows to move in, Tab and Shift+Tab stay in the grid and its editor: they move between fields.
    if (!GetObjectList()->IsEmpty() || KOVMaintainEmptyLine())
        return false;
    return TKOVObjectListCtrl::focusNextPrevChild(Next);
}

bool TQ27Grid::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(Event);
        // Kept for HandleDuplicateKey, which is given the key code alone. The modifiers include
        // the keypad flag, which tells the keypad's + from an ordinary one.
        FEditorKey = key->key();
        FEditorModifiers = key->modifiers();
        // The editor floats on the grid's parent: Tab would move the focus on before the editor saw it.
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Ctrl+Tab and Ctrl+Shift+Tab leave the grid, whose Tab moves between its fields.
        if (tab && (key->modifiers() & Qt::ControlModifier) && !(key->modifiers() & Qt::AltModifier)) {
            ForladGrid(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            int code = key->key();
            if (EditorKey(code, key->modifiers()))
                return true;
        }
    }
    return TKOVObjectListCtrl::eventFilter(Watched, Event);
}

bool TQ27Grid::HandleDuplicateKey(int Key)
{
    // The recorded modifiers are used only if they belong to this key; the asterisk may come in as
    // KVkMultiply while Qt recorded Key_Asterisk. Otherwise the keyboard's present state has to
    // do. The record is cleared afterwards, so it serves one call.
    const bool recorded = FEditorKey == Key || (Key == KVkMultiply && FEditorKey == Qt::Key_Asterisk);
    const Qt::KeyboardModifiers modifiers = recorded ? FEditorModifiers : QApplication::keyboardModifiers();
    FEditorKey = 0;
    int key = Key;
    return EditorKey(key, modifiers);
}

// Returns true when the key is used up. The order matters: keys off, F4, the guard on a half-typed
// account number, the base's duplicate key, the OnKeyDown handler, the moves, and last the account
// number's own filters, which so refuse only keys that nothing before them wanted.
bool TQ27Grid::EditorKey(int &Key, Qt::KeyboardModifiers Modifiers)
{
    const Qt::KeyboardModifiers shift = ShiftOnly(Modifiers);
    if (!FTasterAktive) {
        AfvisTast(Key, Modifiers);
        Key = 0;
        return true;
    }
    TObjectColumn *column = GetCurrentColumn();
    if (Key == Qt::Key_F4 && !shift && FVisMuligheder) {
        if (column)
            FVisMuligheder->Udfoer(column->PropertyName, column->DesignIndex);
        return true;
    }
    if (Key == KVkMultiply && column && KOVOptions().UseDupKey
        && column->EmbeddedClassName.compare(KKontoNrClass, Qt::CaseInsensitive) == 0) {
        if (auto *field = qobject_cast<TGridEmbeddedField *>(Editor())) {
            // A partly typed account number is not overwritten from the row above.
            const int length = int(field->text().length());
            // With the whole number selected the key may replace it; with nothing or only a part
            // selected it beeps.
            if (length > 0 && int(field->selectedText().length()) != length) {
                Beep();
                return true;
            }
        }
    }
    bool handled = TKOVObjectListCtrl::HandleDuplicateKey(Key);
    if (!handled && OnKeyDown()) {
        // The handler gets a copy, and a change to it is the sign that the handler used the key.
        int copy = Key;
        OnKeyDown()(this, copy, ShiftStateOf(Modifiers));
        if (copy != Key) {
            Key = 0;
            handled = true;
        }
    }
    if (!handled) {
        const bool keypad = IsKeypad(Modifiers);
        // Shift+Tab can arrive as Backtab or as Tab with Shift, and both are taken.
        if ((Key == Qt::Key_Backtab || Key == Qt::Key_Tab) && shift == Qt::ShiftModifier)
            handled = ForrigeFelt();
        else if (Key == Qt::Key_Tab && !shift)
            handled = NaesteFelt();
        else if (Key == Qt::Key_Plus && keypad)
            handled = NaesteFelt();
        else if (Key == Qt::Key_Slash && keypad)
            handled = ForrigeFelt();
        else if (Key == Qt::Key_Left)
            handled = VenstreIFelt();
        else if (Key == Qt::Key_Right)
            handled = HoejreIFelt();
        else if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
            handled = EnterKey(Modifiers);
    }
    if (!handled && column && column->ColType == tyEmbedded && column->EmbeddedClassName == KKontoNrClass
        && !TQ27KontoNrEdit::KeyAllowed(Key, Modifiers)) {
        Beep();
        handled = true;
    }
    // Typed, an account number takes its compact or its shown form. The editor's own length is its mask's, which an
    // account has none of.
    if (!handled && column && column->ColType == tyEmbedded && column->EmbeddedClassName == KKontoNrClass
        && ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || Key == Qt::Key_Space)) {
        // The size of the selection goes along because the typed character replaces the selected
        // ones.
        if (const auto *edit = qobject_cast<QLineEdit *>(Editor());
            edit && !KontoNrTagerEtTegnTil(edit->text(), edit->selectedText().size())) {
            Beep();
            handled = true;
        }
    }
    return handled;
}

// Acts only when the whole text is selected, as it can be on entering a cell: the selection goes
// and the cursor stands at the start. The next Left finds no selection, gets false here and is
// left to the edit.
bool TQ27Grid::VenstreIFelt()
{
    auto *edit = qobject_cast<QLineEdit *>(Editor());
    if (!edit)
        return false;
    const int length = int(edit->text().length());
    if (length == 0 || int(edit->selectedText().length()) != length)
        return false;
    edit->deselect();
    edit->setCursorPosition(0);
    return true;
}

// The same for Right, with the cursor put after the last character.
bool TQ27Grid::HoejreIFelt()
{
    auto *edit = qobject_cast<QLineEdit *>(Editor());
    if (!edit)
        return false;
    const int length = int(edit->text().length());
    if (length == 0 || int(edit->selectedText().length()) != length)
        return false;
    edit->deselect();
    edit->setCursorPosition(length);
    return true;
}

// Ctrl+Enter opens the calculator, keypad Enter stores the row and stays in the cell, and the main
// Enter stores it and goes on to the next line. True is returned even when the row is refused, so
// the editor does not act on the key as well.
bool TQ27Grid::EnterKey(Qt::KeyboardModifiers Modifiers)
{
    if (Modifiers & Qt::ControlModifier) {
        try {
            VisLommeregner();
        } catch (const EKOVSaveException &e) {
            // The refusal of a result with too many digits ends here as a message. Exceptions of
            // other types go on to the caller.
            if (SystemObject() && e.Object())
                SystemObject()->ShowError(e.Object()->Error(), this);
        }
        return true;
    }
    const bool keypadEnter = IsKeypad(Modifiers);
    TKOVObjectController *controller = KOVLookupObjectController();
    TObj *current = controller ? controller->CurrentObject() : nullptr;
    if (keypadEnter && current && !IsRowModified() && current->Error()) {
        // The row is stored and validated again although nothing was typed.
        if (TKOVRealEditSession *session = GetEditSession()) {
            session->Start();
            // The qualified name runs TKOVForretningsKlasse's own version and not an override in
            // the object's class.
            current->TKOVForretningsKlasse::OnPreSetProperty(QStringLiteral("ObjectID"));
            session->Stop();
        }
        SetRowModified();
    }
    // Tells the code reached from here that a moving Enter is under way, and takes its old value
    // again even if storing throws.
    const QScopedValueRollback<bool> flytter(FEnterFlytter, !keypadEnter);
    const bool autoCommit = KOVAutoCommit();
    if (FOmvendtGrid) {
        // A reversed grid commits on Enter whatever its own setting is. The setting is changed for
        // this one store and put back both after it and on an exception.
        SetKOVAutoCommit(true);
        TKOVRealEditSession *session = GetEditSession();
        // The session may hold changes although the row is not marked; without the mark they could
        // be passed over.
        if (session && session->HasChanges())
            SetRowModified();
    }
    bool stored = false;
    try {
        stored = UpdateCurrentRow();
    } catch (...) {
        SetKOVAutoCommit(autoCommit);
        throw;
    }
    SetKOVAutoCommit(autoCommit);
    if (stored)
        ClearRowModified();
    if (stored && !keypadEnter)
        GaaTilNaesteLinie();
    return true;
}

void TQ27Grid::GaaTilNaesteLinie()
{
    TKOVObjectController *controller = KOVLookupObjectController();
    if (!controller || !controller->CurrentObject())
        return;
    // With three objects and one fixed row this is row 3. Enter there goes nowhere unless an empty
    // line is kept below it.
    const int lastObjectRow = GetObjectList()->Count() - 1 + FixedRows();
    if (!KOVMaintainEmptyLine() && Row() == lastObjectRow)
        return;
    if (FOnKOVGetNaesteLinie) {
        // The handler gets the current line counted from 0 and may put another in its place; the
        // fixed rows are added again afterwards.
        int index = Row() - FixedRows();
        FOnKOVGetNaesteLinie(index);
        GotoCell(Col(), index + FixedRows());
    } else {
        MoveToNextCell(true, false);
    }
    GaaTilFoersteFelt();
}

// ---------------------------------------------------------------------------------------------------
// Embedded controls

IEmbeddedObject *TQ27Grid::CurrentEmbedded() const
{
    TObjectColumn *column = GetCurrentColumn();
    TObj *obj = GetCurrentObject();
    if (!column || !obj)
        return nullptr;
    bool holds = false;
    return EmbeddedOf(obj->GetPropertyByName(column->PropertyName), holds);
}

void TQ27Grid::EmbeddedNotice(int Kind, IEmbeddedObject *Embedded)
{
    // Embedded may be null, which gives a null object and an empty name. Changed, RightButton and
    // Exit are then not passed on, while the other kinds call their handler regardless.
    TObj *obj = Embedded ? Embedded->GetObject() : nullptr;
    const QString property = Embedded ? Embedded->GetPropertyName() : QString();
    switch (Kind) {
    case KOVEmbeddedNotice::Return:
        if (FOnKOVEmbeddedObjectReturnKey)
            FOnKOVEmbeddedObjectReturnKey(obj, Embedded);
        break;
    case KOVEmbeddedNotice::RightArrow: {
        // The control's Right arrow is run through the grid as if typed there, and then the focus
        // goes to the grid whatever the key did.
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(this, &right);
        setFocus(Qt::OtherFocusReason);
        break;
    }
    case KOVEmbeddedNotice::Changed:
        if (obj && FOnKOVEmbeddedObjectChanged)
            FOnKOVEmbeddedObjectChanged(obj, property);
        break;
    case KOVEmbeddedNotice::DoubleClick:
        if (FOnKOVEmbeddedObjectLButtonDBClick)
            FOnKOVEmbeddedObjectLButtonDBClick(obj, Embedded);
        break;
    case KOVEmbeddedNotice::RightButton:
        if (obj && FOnKOVEmbeddedObjectRightButtonDown)
            FOnKOVEmbeddedObjectRightButtonDown(obj, Embedded);
        break;
    case KOVEmbeddedNotice::BarReleased:
        if (FOnKOVEmbeddedObjectLButtonUp)
            FOnKOVEmbeddedObjectLButtonUp(obj, property);
        break;
    case KOVEmbeddedNotice::Exit:
        if (obj && FOnKOVEmbeddedObjectExit)
            FOnKOVEmbeddedObjectExit(obj, property);
        break;
    default:
        break;
    }
}

bool TQ27Grid::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::EmbeddedEvent)) {
        auto *msg = static_cast<TMessageEvent *>(Event);
        // The control travels as a bare address in LParam, so it must still exist when the message
        // is handled.
        EmbeddedNotice(int(msg->WParam), reinterpret_cast<IEmbeddedObject *>(msg->LParam));
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::GridGotoCell) && FTabFlytning) {
        // A field move ignores a move back against its direction.
        const int target = int(static_cast<TMessageEvent *>(Event)->LParam);
        // While Tab moves on from row 4, a jump to row 3 is swallowed, and one to row 4 or 5 goes
        // through. A backward move swallows jumps downwards instead.
        if ((FTabFrem && target < Row()) || (!FTabFrem && target > Row()))
            return true;
    }
    return TKOVObjectListCtrl::event(Event);
}

// ---------------------------------------------------------------------------------------------------
// Painting

void TQ27Grid::CellColors(
    int GridCol, int ARow, TObjectColumn *Column, QColor &BackColor, QColor &FontColor, QFont &Font)
{
    TKOVObjectListCtrl::CellColors(GridCol, ARow, Column, BackColor, FontColor, Font);
    const bool current = ARow == Row();
    const bool focused = HarFokus();
    // Only a cell that still has the grid's plain colour takes the colour of the current row, so a
    // colour chosen by the base is kept.
    if (BackColor == Color() && current)
        BackColor = CurrentRowColor(focused);
    const int index = ARow - FixedRows();
    // An index outside the list is a fixed row or the empty line, which has no object to ask about
    // access. For the others this colour replaces the one set above.
    if (FKOVAutoDisableFarve && index >= 0 && index < GetObjectList()->Count()) {
        if (!Column || !Column->Editable || !RowEditAllowed(index) || !FieldEditAllowed(GridCol, index))
            BackColor = current ? CurrentReadOnlyColor(focused) : ReadOnlyColor();
    }
}

void TQ27Grid::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    // A title cell is drawn on the title's own painter; the padlock of a locked column goes there too.
    QPainter *canvas = CellPainter();
    TObjectColumn *column = GetColumnByGridCol(ACol);
    if (column && column->ColType == tyEmbeddedObject) {
        if (canvas)
            canvas->fillRect(ARect, palette().color(QPalette::Button));
        TObj *obj = ObjectOfRow(ARow);
        if (!obj)
            return;
        bool holds = false;
        // Read before the init handler runs, so a control created there is not the one placed
        // further down in this paint; the handler is given ARect for that.
        IEmbeddedObject *embedded = EmbeddedOf(obj->GetPropertyByName(column->PropertyName), holds);
        // The screen creates the control when there is none and places it over the cell on every paint.
        if ((!holds || embedded) && FOnKOVEmbeddedObjectInit)
            FOnKOVEmbeddedObjectInit(obj, ACol, this, ARect);
        // A draw handler takes over the placing of the control as well.
        if (FOnKOVEmbeddedObjectDraw)
            FOnKOVEmbeddedObjectDraw(obj, column->PropertyName, ACol, ARow, ARect);
        else if (embedded)
            embedded->SetBoundsRect(ARect);
        return;
    }
    TKOVObjectListCtrl::DrawCell(ACol, ARow, ARect, AState);
    if (!canvas)
        return;
    if (FOnKOVCelleTegnet && ARow >= FixedRows()) {
        if (TObj *obj = ObjectOfRow(ARow))
            FOnKOVCelleTegnet(obj, ACol, ARow, ARect, *canvas);
    }
    // A black line closes the fixed columns off from the rest in the title rows.
    if (ARow < FixedRows() && ACol == FixedCols() - 1 && (Options() & goFixedVertLine)) {
        canvas->save();
        canvas->setPen(Qt::black);
        canvas->drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
        canvas->restore();
    }
    if (ACol > 0 && column) {
        bool locked = column->ColLockOptions().IsLocked;
        QColor lockColor = column->ColLockOptions().LockColor;
        const bool dataRow = ARow >= FixedRows();
        // For data rows the handler can change both the lock and its colour cell by cell. Title
        // cells use the column's own setting.
        if (dataRow && FOnKOVColumnLocked)
            FOnKOVColumnLocked(this, ACol, locked, lockColor);
        if (locked && dataRow) {
            canvas->save();
            canvas->setPen(lockColor);
            // The left line lies one pixel outside the cell, on the right edge of its neighbour.
            canvas->drawLine(ARect.left() - 1, ARect.top(), ARect.left() - 1, ARect.bottom());
            canvas->drawLine(ARect.right(), ARect.top(), ARect.right(), ARect.bottom());
            canvas->restore();
        } else if (locked && ARow == 0 && column->ColLockOptions().LockedImageList) {
            const TKOVColumnLockOptions &options = column->ColLockOptions();
            // The padlock is placed upwards from the bottom of the title: bottom 20, offset 2 and
            // height 12 give y 6.
            const int y = ARect.bottom() - options.LockedImageOffsetBottom - options.LockedImageList->Height();
            options.LockedImageList->Draw(
                *canvas, ARect.left() + options.LockedImageOffsetLeft, y, options.LockedImageListIdx);
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Other overrides

QWidget *TQ27Grid::CreateCellEditor(TObjectColumn *Column, TObj *Obj)
{
    QWidget *editor = TKOVObjectListCtrl::CreateCellEditor(Column, Obj);
    if (!editor)
        return editor;
    if (auto *date = qobject_cast<TGridDateField *>(editor))
        date->SetKOVAutoCompleteDate(false);
    // The editor-key hook is handed the key alone: the filter keeps its modifiers.
    editor->installEventFilter(this);
    // An editor made of several widgets gets its keys in an inner line edit, which the filter on
    // the outer widget does not see.
    for (QLineEdit *inner : editor->findChildren<QLineEdit *>())
        inner->installEventFilter(this);
    return editor;
}

void TQ27Grid::EditorChanged(QObject *Sender)
{
    TKOVObjectListCtrl::EditorChanged(Sender);
    if (FOnKOVEditChanged)
        FOnKOVEditChanged(Sender);
}

void TQ27Grid::CreateNewRow()
{
    // Starts true, so a grid without a handler may create rows.
    bool ok = true;
    if (FOnKOVOkAtOpretteNytObjekt)
        FOnKOVOkAtOpretteNytObjekt(ok);
    if (ok)
        TKOVObjectListCtrl::CreateNewRow();
}

bool TQ27Grid::CanLeaveRow(QString &ErrorProperty, bool &RowDropped)
{
    const bool result = TKOVObjectListCtrl::CanLeaveRow(ErrorProperty, RowDropped);
    // The handler hears of it only when the base dropped the row, whatever the answer about
    // leaving was.
    if (RowDropped && FOnKOVCancelEdit)
        FOnKOVCancelEdit(this);
    return result;
}

void TQ27Grid::ConvertValue(TObj *Obj, const QString &PropertyName, QVariant &Result, const QVariant &Value)
{
    TKOVObjectListCtrl::ConvertValue(Obj, PropertyName, Result, Value);
    // The handler comes after the base and may replace its result.
    if (FOnKOVGetEditValue)
        FOnKOVGetEditValue(Obj, PropertyName, Result);
}

bool TQ27Grid::StoreCellValue()
{
    // With the keys off nothing typed is stored, and leaving the cell is not refused.
    if (!FTasterAktive)
        return true;
    return TKOVObjectListCtrl::StoreCellValue();
}

void TQ27Grid::HideEditor(bool Hide)
{
    TFlagGuard hiding(FSkjulerEditor, true);
    TKOVObjectListCtrl::HideEditor(Hide);
}

bool TQ27Grid::SelectCell(int ACol, int ARow)
{
    // Rebuilding the columns may select cells on its own. These are accepted without the base's
    // checks and are not recorded as the last cell visited.
    if (FGenopbygger)
        return true;
    FSidsteRaekke = ARow;
    FSidsteKolonne = ACol;
    return TKOVObjectListCtrl::SelectCell(ACol, ARow);
}

void TQ27Grid::RebuildColumns(bool DesignerModified)
{
    {
        TFlagGuard rebuilding(FGenopbygger, true);
        TKOVObjectListCtrl::RebuildColumns(DesignerModified);
    }
    // Runs after the guard has ended, when the base has finished with the columns whose widths are
    // added up.
    FyldBredden();
}

void TQ27Grid::BrugSkaermensSkrift()
{
    // Set before setFont, because the font change arrives in changeEvent, which reads the flag.
    FSkaermensSkrift = true;
    // An empty font: the grid's own font goes, and it inherits the screen's.
    setFont(QFont());
    SetKOVTitleFont(font());
}

void TQ27Grid::changeEvent(QEvent *Event)
{
    TKOVObjectListCtrl::changeEvent(Event);
    if (Event->type() != QEvent::FontChange)
        return;
    if (FSkaermensSkrift) {
        SetKOVTitleFont(font());
        viewport()->update();
    }
    // The font may have widened other columns.
    FyldBredden();
}

TObjectColumn *TQ27Grid::TilfoejKolonne(
    const QString &Titel, const QString &Undertitel, const QString &PropertyName, TColumnType Type, int Bredde)
{
    TObjectColumn *kolonne = KOVColumns()->Add();
    kolonne->ColName = Titel;
    kolonne->SubCaption = Undertitel;
    kolonne->PropertyName = PropertyName;
    kolonne->ColType = Type;
    kolonne->ColWidth = Bredde;
    kolonne->Editable = false;
    kolonne->ReadOnly = true;
    return kolonne;
}

// The least width is taken from the column's ColWidth, hidden or not as the lookup finds it, and
// is 0 when no column has the property. With FFyldGiverEfter false, FyldKolonne lets
// LeastColumnWidth adjust it.
void TQ27Grid::SetFyldKolonne(const QString &PropertyName)
{
    FFyldKolonne = PropertyName;
    int kolonne = 0;
    const TObjectColumn *column = FindColumnByProperty(PropertyName, true, kolonne);
    FFyldMindste = column ? column->ColWidth : 0;
    FFyldGiverEfter = false;
    FyldBredden();
}

void TQ27Grid::SetFyldKolonne(const QString &PropertyName, int Mindste)
{
    FFyldKolonne = PropertyName;
    FFyldMindste = Mindste;
    // The least width given here holds as it stands; FyldKolonne does not ask LeastColumnWidth.
    FFyldGiverEfter = true;
    FyldBredden();
}

void TQ27Grid::SetFyldKolonne(int Kolonne, int Mindste)
{
    // The name is cleared because a name, when there is one, wins over the index.
    FFyldKolonne.clear();
    FFyldIndeks = Kolonne;
    FFyldMindste = Mindste;
    FyldBredden();
}

void TQ27Grid::resizeEvent(QResizeEvent *Event)
{
    TKOVObjectListCtrl::resizeEvent(Event);
    FyldBredden();
}

// Gives the grid column that takes up spare width, or -1 when the name fits no column or the index
// lies outside the grid. A name is looked up afresh each time, so it still holds after columns
// have moved.
int TQ27Grid::FyldKolonne(int &Mindste) const
{
    int kolonne = FFyldIndeks;
    Mindste = FFyldMindste;
    if (!FFyldKolonne.isEmpty()) {
        TObjectColumn *column = FindColumnByProperty(FFyldKolonne, false, kolonne);
        if (!column)
            return -1;
        if (!FFyldGiverEfter)
            Mindste = LeastColumnWidth(column, FFyldMindste);
    }
    return kolonne >= 0 && kolonne < ColCount() ? kolonne : -1;
}

// The width at which the columns fit with the fill column at its least. Widths 50 and 70, a least
// width of 80 and lines of 1 pixel give 203, plus the frame on both sides and a scroll bar, which
// is counted whether it shows or not.
int TQ27Grid::MindsteBredde() const
{
    int mindste = 0;
    const int kolonne = FyldKolonne(mindste);
    int bredde = 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < ColCount(); ++i)
        bredde += (i == kolonne ? mindste : ColWidths(i)) + GridLineWidth();
    return bredde;
}

// Gives the fill column what the others leave. In a viewport of 400, columns of 120 and 80 and
// three lines of 1 pixel take 203, so it gets 197; with a least width of 220 it gets 220, and the
// columns are then wider than the viewport.
void TQ27Grid::FyldBredden()
{
    int mindste = 0;
    const int kolonne = FyldKolonne(mindste);
    if (kolonne < 0)
        return;
    int andre = 0;
    for (int i = 0; i < ColCount(); ++i)
        andre += (i == kolonne ? 0 : ColWidths(i)) + GridLineWidth();
    SetColWidths(kolonne, qMax(mindste, viewport()->width() - andre));
}

void TQ27Grid::MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // Set while the base handles a right press, so that a contextMenuEvent reached from there is
    // not taken for the keyboard's. The old value is included so that a nested press does not
    // clear it.
    TFlagGuard right(FHoejreklik, FHoejreklik || Button == Qt::RightButton);
    TKOVObjectListCtrl::MouseDown(Button, Shift, X, Y);
    // The press that moves to a check-box cell shows the box under the mouse: it is the box's click, as the
    // press on a box already shown is.
    if (!FKlikKrydserBoks || Button != Qt::LeftButton || (Shift & ssDouble))
        return;
    // Asked for after the base has moved the cursor, so it is the box of the cell just entered. X
    // and Y belong to the viewport and go by way of the screen into the box's own coordinates, as
    // the box need not lie in the viewport.
    auto *boks = qobject_cast<TGridCheckBoxField *>(Editor());
    if (boks && boks->isVisible() && boks->rect().contains(boks->mapFromGlobal(viewport()->mapToGlobal(QPoint(X, Y)))))
        boks->Toggle();
}

void TQ27Grid::contextMenuEvent(QContextMenuEvent *Event)
{
    // From the keyboard, on a cell that cannot be edited, the menu opens at the cell.
    if (PopupMenu() && !FHoejreklik && Event->reason() != QContextMenuEvent::Mouse && !CanEditCell(Col(), Row())) {
        const QRect cell = CellRect(Col(), Row());
        PopupMenu()->popup(viewport()->mapToGlobal(cell.topLeft()));
        Event->accept();
        return;
    }
    TKOVObjectListCtrl::contextMenuEvent(Event);
}
