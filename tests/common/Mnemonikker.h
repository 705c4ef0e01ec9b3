#pragma once

// The mnemonics (the letter after a single "&") that two items of one menu, or two controls of one
// window, share: each clash as "where: "text" and "text"".

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace MnemonikDetalje {

inline void Saml(const QString &Hvor, const QStringList &Tekster, QStringList &Delte)
{
    QHash<QKeySequence, QString> foerste;
    for (const QString &tekst : Tekster) {
        const QKeySequence mnemonik = QKeySequence::mnemonic(tekst);
        if (mnemonik.isEmpty())
            continue;
        if (foerste.contains(mnemonik))
            Delte << QStringLiteral("%1: \"%2\" and \"%3\"").arg(Hvor, foerste.value(mnemonik), tekst);
        else
            foerste.insert(mnemonik, tekst);
    }
}

inline void SamlMenu(const QString &Hvor, const QList<QAction *> &Punkter, QStringList &Delte)
{
    QStringList tekster;
    // Items hidden for good (or for this user) share nothing with the shown ones.
    for (const QAction *punkt : Punkter) {
        if (punkt->isSeparator() || !punkt->isVisible())
            continue;
        tekster << punkt->text();
        if (const QMenu *under = punkt->menu())
            SamlMenu(Hvor + QStringLiteral(" > ") + punkt->text(), under->actions(), Delte);
    }
    Saml(Hvor, tekster, Delte);
}

} // namespace MnemonikDetalje

// Every menu of Bar, its submenus included.
inline QStringList DelteMnemonikker(const QMenuBar *Bar)
{
    QStringList delte;
    MnemonikDetalje::SamlMenu(Bar->objectName(), Bar->actions(), delte);
    return delte;
}

// The buttons, the labels of a control and the group boxes of Window that are not hidden, and each of its
// menus.
inline QStringList DelteMnemonikker(const QWidget *Window)
{
    QStringList delte;
    QStringList tekster;
    for (const QWidget *w : Window->findChildren<QWidget *>()) {
        if (w->window() != Window || !w->isVisibleTo(Window))
            continue;
        if (const auto *knap = qobject_cast<const QAbstractButton *>(w))
            tekster << knap->text();
        else if (const auto *etiket = qobject_cast<const QLabel *>(w); etiket && etiket->buddy())
            tekster << etiket->text();
        else if (const auto *gruppe = qobject_cast<const QGroupBox *>(w))
            tekster << gruppe->title();
    }
    MnemonikDetalje::Saml(Window->objectName(), tekster, delte);
    for (const QMenuBar *bar : Window->findChildren<QMenuBar *>())
        delte << DelteMnemonikker(bar);
    // The pop-up menus: those no menu bar or menu holds.
    for (const QMenu *menu : Window->findChildren<QMenu *>()) {
        if (menu->menuAction()->associatedObjects().isEmpty())
            MnemonikDetalje::SamlMenu(menu->objectName(), menu->actions(), delte);
    }
    return delte;
}
