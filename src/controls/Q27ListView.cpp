/*
 * Colours the view, changes only its font's family and size and hides root decorations.
 */
#include "controls/Q27ListView.h"

#include "controls/ComponentUtility.h"

TQ27ListView::TQ27ListView(QWidget *Parent)
    : QTreeWidget(Parent)
{
    SetQ27FieldColour(this);
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(18);
    setFont(f);
    setRootIsDecorated(false);
}
