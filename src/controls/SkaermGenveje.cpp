#include "controls/SkaermGenveje.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include "controls/Q27Form.h"
#include "kovtools/KOVObjectListCtrl.h"

namespace {

// The screen an object belongs to: the nearest screen among its owners.
const TfrmQ27 *SkaermAf(const QObject *Objekt)
{
    for (; Objekt; Objekt = Objekt->parent()) {
        if (const auto *skaerm = qobject_cast<const TfrmQ27 *>(Objekt))
            return skaerm;
    }
    return nullptr;
}

// A key the command rule decides: one typed with Ctrl or Alt (Ctrl and Alt together type a character) or a
// function key. A plain key, a letter, Delete or Enter, is the focused control's own, or the window's short-cut
// as the platform has it.
bool ErKommandoTast(const QKeyEvent *Key)
{
    const Qt::KeyboardModifiers ctrlAlt = Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (ctrlAlt && ctrlAlt != (Qt::ControlModifier | Qt::AltModifier))
        return true;
    return Key->key() >= Qt::Key_F1 && Key->key() <= Qt::Key_F35;
}

// Whether an item shown on Steder is where the user can reach it: on a widget on the screen, or in a menu that is
// open or is itself an item so reachable (a screen's menus merged into the main window's bar). An item only in a
// pop-up menu that is not open is the pop-up's, as its grid decides.
bool Naaelig(const QList<QObject *> &Steder)
{
    for (const QObject *sted : Steder) {
        if (const auto *menu = qobject_cast<const QMenu *>(sted)) {
            if (menu->isVisible() || Naaelig(menu->menuAction()->associatedObjects()))
                return true;
        } else if (sted->isWidgetType() && static_cast<const QWidget *>(sted)->isVisible()) {
            return true;
        }
    }
    return false;
}

// The grid whose cell editor Felt is: the editor floats over its grid on the grid's parent, not inside it.
const QWidget *GridAf(const QWidget *Felt)
{
    const QWidget *parent = Felt->parentWidget();
    if (!parent)
        return nullptr;
    for (const auto *grid : parent->findChildren<const TKOVObjectListCtrl *>(Qt::FindDirectChildrenOnly)) {
        if (grid->Editor() == Felt)
            return grid;
    }
    return nullptr;
}

// Whether a short-cut of Kontekst, of a command shown on Steder, works at Felt: one of a part of the screen only in
// that part (a grid's cell editor is its grid's), one of the window anywhere in it. Where it is 2, the part holds
// Felt: the nearer command goes first.
int Naerhed(Qt::ShortcutContext Kontekst, const QList<QObject *> &Steder, const QWidget *Felt)
{
    if (Kontekst != Qt::WidgetShortcut && Kontekst != Qt::WidgetWithChildrenShortcut)
        return 1;
    const QWidget *grid = GridAf(Felt);
    for (const QObject *sted : Steder) {
        for (const QWidget *her : {Felt, grid}) {
            if (her
                && (sted == her
                    || (Kontekst == Qt::WidgetWithChildrenShortcut && sted->isWidgetType()
                        && static_cast<const QWidget *>(sted)->isAncestorOf(her))))
                return 2;
        }
    }
    return 0;
}

} // namespace

TSkaermGenveje::TSkaermGenveje(QWidget *Felt, const QKeyEvent *Key)
{
    if (!ErKommandoTast(Key))
        return;
    // A key of the keypad is also the same key elsewhere, as the short-cuts of the menus take it.
    const QKeySequence tast(Key->keyCombination());
    const QKeySequence udenTastatur(QKeyCombination(Key->modifiers() & ~Qt::KeypadModifier, Qt::Key(Key->key())));
    const auto genvej
        = [&](const QList<QKeySequence> &Genveje) { return Genveje.contains(tast) || Genveje.contains(udenTastatur); };
    // The screens around the field up to its window: a module's screen lies in the main window, a dialog's
    // window is its own.
    for (QWidget *w = Felt; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        auto *skaerm = qobject_cast<TfrmQ27 *>(w);
        if (!skaerm || skaerm->IsDestroying())
            continue;
        const QList<QAction *> punkter = skaerm->findChildren<QAction *>();
        const QList<QAbstractButton *> knapper = skaerm->findChildren<QAbstractButton *>();
        const auto egen = [&](const QObject *Kommando) { return SkaermAf(Kommando) == skaerm; };
        // A button's own underlined letter is no short-cut of a command.
        const auto knapGenvej = [&](const QAbstractButton *Knap) {
            return !Knap->shortcut().isEmpty() && Knap->shortcut() != QKeySequence::mnemonic(Knap->text())
                && genvej({Knap->shortcut()});
        };
        const auto navngiver = [&](const QAction *Punkt) { return egen(Punkt) && genvej(Punkt->shortcuts()); };
        const auto navngiverKnap = [&](const QAbstractButton *Knap) { return egen(Knap) && knapGenvej(Knap); };
        if (std::none_of(punkter.begin(), punkter.end(), navngiver)
            && std::none_of(knapper.begin(), knapper.end(), navngiverKnap))
            continue;
        // The states the screen's idle step gives its commands may lag behind keys typed in one go.
        skaerm->OpdaterGenveje();
        int bedst = 0;
        for (QAction *punkt : punkter) {
            const int naerhed
                = punkt->isEnabled() && punkt->isVisible() && navngiver(punkt) && Naaelig(punkt->associatedObjects())
                ? Naerhed(punkt->shortcutContext(), punkt->associatedObjects(), Felt)
                : 0;
            if (naerhed > bedst) {
                bedst = naerhed;
                FPunkt = punkt;
            }
        }
        for (QAbstractButton *knap : knapper) {
            if (!FPunkt && !FKnap && knap->isEnabled() && knap->isVisible() && navngiverKnap(knap))
                FKnap = knap;
        }
        // A screen whose command of the key is disabled leaves it to the screen around it, else to the field.
        if (*this)
            return;
    }
}

void TSkaermGenveje::Koer() const
{
    if (FPunkt)
        FPunkt->trigger();
    else if (FKnap)
        FKnap->click();
}
