/*
 * Changes family and size only; the font's other attributes stay.
 */
#include "controls/Q27StaticText.h"

TQ27StaticText::TQ27StaticText(QWidget *Parent)
    : TKOVStaticText(Parent)
{
    QFont f = font();
    f.setFamily(QStringLiteral("Times New Roman"));
    f.setPointSize(11);
    setFont(f);
}
