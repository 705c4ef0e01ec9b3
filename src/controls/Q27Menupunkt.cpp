#include "controls/Q27Menupunkt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction *TilfoejMenupunkt(
    QWidget *Owner, QMenu *Menu, const char *Navn, const QString &Caption, const QKeySequence &Genvej)
{
    auto *punkt = new QAction(Caption, Owner);
    punkt->setObjectName(QString::fromLatin1(Navn));
    punkt->setShortcut(Genvej);
    Menu->addAction(punkt);
    return punkt;
}

QAction *TilfoejGenvej(QWidget *Owner, const char *Navn, const QString &Caption, const QKeySequence &Genvej)
{
    auto *punkt = new QAction(Caption, Owner);
    punkt->setObjectName(QString::fromLatin1(Navn));
    punkt->setShortcut(Genvej);
    punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Owner->addAction(punkt);
    return punkt;
}

QMenu *TilfoejMenu(QMenuBar *Bar, QAction *&Punkt, const char *Navn, const QString &Caption)
{
    QMenu *menu = Bar->addMenu(Caption);
    Punkt = menu->menuAction();
    Punkt->setObjectName(QString::fromLatin1(Navn));
    return menu;
}
