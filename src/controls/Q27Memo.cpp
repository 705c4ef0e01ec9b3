/*
 * Applies the memo's colour, font and popup menu once at construction; other font attributes stay
 * inherited.
 */
#include "controls/Q27Memo.h"

#include "controls/ComponentUtility.h"

TQ27Memo::TQ27Memo(QWidget *Parent)
    : QPlainTextEdit(Parent)
{
    SetQ27FieldColour(this);
    QFont f = font();
    f.setFamily(QStringLiteral("Times New Roman"));
    f.setPointSize(11);
    setFont(f);
    TQ27ComponentUtility::AddDefaultPopupMenu(this);
}
