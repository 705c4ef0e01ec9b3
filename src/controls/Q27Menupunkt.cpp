/*
 * Builds one QAction through chained calls that each act on it and return the same builder. The
 * action belongs to the owner widget and the handlers live in Qt connections, so the builder may
 * be dropped when the expression ends. Menu and Aktiv may come in either order, because both the
 * menus and the rule are remembered. The two free functions add whole menus to a bar.
 */
#include "controls/Q27Menupunkt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

THandling::THandling(QWidget *Owner, const char *Navn)
    : FAction(new QAction(Owner))
{
    FAction->setObjectName(QString::fromLatin1(Navn));
}

THandling &THandling::Caption(const QString &Tekst)
{
    FAction->setText(Tekst);
    return *this;
}

THandling &THandling::Shortcut(const QKeySequence &Genvej)
{
    FAction->setShortcut(Genvej);
    return *this;
}

THandling &THandling::ShortcutContext(Qt::ShortcutContext Kontekst)
{
    FAction->setShortcutContext(Kontekst);
    return *this;
}

THandling &THandling::Menu(QMenu *Menu)
{
    return this->Menu(Menu, nullptr);
}

THandling &THandling::Menu(QMenu *Menu, QAction *Foer)
{
    Menu->insertAction(Foer, FAction);
    FMenuer.append(Menu);
    // Menus placed after Aktiv are connected here; Aktiv itself connects those placed before it.
    if (FAktiv)
        AktivVed(Menu);
    return *this;
}

THandling &THandling::IFormen()
{
    // The cast holds because the constructor takes a QWidget as the action's parent.
    static_cast<QWidget *>(FAction->parent())->addAction(FAction);
    return *this;
}

THandling &THandling::Genvej(const QKeySequence &Genvej)
{
    FAction->setShortcut(Genvej);
    FAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    return IFormen();
}

THandling &THandling::Checkable(bool Checked)
{
    FAction->setCheckable(true);
    // Must follow setCheckable, since QAction ignores setChecked while it is not checkable. A
    // Skift connected earlier in the chain hears an initial true.
    FAction->setChecked(Checked);
    return *this;
}

THandling &THandling::Kald(std::function<void()> Handler)
{
    QObject::connect(FAction, &QAction::triggered, FAction->parent(), [Handler = std::move(Handler)] { Handler(); });
    return *this;
}

THandling &THandling::Skift(std::function<void(bool)> Handler)
{
    QObject::connect(FAction, &QAction::toggled, FAction->parent(), std::move(Handler));
    return *this;
}

THandling &THandling::Aktiv(std::function<bool()> Regel)
{
    FAktiv = std::move(Regel);
    for (QMenu *menu : FMenuer)
        AktivVed(menu);
    return *this;
}

THandling &THandling::Folger(QAction *Punkt)
{
    QAction *punkt = FAction;
    QObject::connect(punkt, &QAction::triggered, Punkt, &QAction::trigger);
    QObject::connect(Punkt, &QAction::changed, punkt, [punkt, Punkt] { punkt->setEnabled(Punkt->isEnabled()); });
    // The changed signal reports later changes only, so the present state is copied once here.
    punkt->setEnabled(Punkt->isEnabled());
    return *this;
}

THandling &THandling::Dialog()
{
    FAction->setProperty("AabnerDialog", true);
    return *this;
}

void THandling::AktivVed(QMenu *Menu)
{
    QAction *punkt = FAction;
    QObject::connect(Menu, &QMenu::aboutToShow, punkt, [punkt, regel = FAktiv] { punkt->setEnabled(regel()); });
}

QMenu *TilfoejMenu(QMenuBar *Bar, QAction *&Punkt, const char *Navn, const QString &Caption)
{
    QMenu *menu = Bar->addMenu(Caption);
    Punkt = menu->menuAction();
    Punkt->setObjectName(QString::fromLatin1(Navn));
    return menu;
}

QMenu *TilfoejGruppeMenu(QMenuBar *Bar, const char *Navn, const QString &Caption, int Gruppe)
{
    // QMenuBar does not take ownership of a ready-made menu, so Bar is given as its parent.
    auto *menu = new QMenu(Caption, Bar);
    menu->setObjectName(QString::fromLatin1(Navn));
    menu->menuAction()->setObjectName(QString::fromLatin1(Navn));
    menu->setProperty("GroupIndex", Gruppe);
    Bar->addMenu(menu);
    return menu;
}
