#include "controls/Q27Menupunkt.h"

#include <QAction>
#include <QMenu>

QAction *TilfoejMenupunkt(
    QWidget *Owner, QMenu *Menu, const char *Navn, const QString &Caption, const QKeySequence &Genvej)
{
    auto *punkt = new QAction(Caption, Owner);
    punkt->setObjectName(QString::fromLatin1(Navn));
    punkt->setShortcut(Genvej);
    Menu->addAction(punkt);
    return punkt;
}
