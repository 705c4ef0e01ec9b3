#pragma once

// What the status overview and the deliveries of a day share: the colours of a delivery's status, their legend
// boxes, the buttons of their commands and the facade they call.

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QString>

#include "controls/Q27Layout.h"
#include "controls/Q27RadioGroup.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/main/SystemKlasse.h"

namespace DataoverforselStatus {

// Invalid for a code without a colour of its own.
inline QColor Farve(int Kode)
{
    switch (Kode) {
    case 1:
        return QColor(0xFF, 0x00, 0x00);
    case 2:
        return QColor(0xFF, 0x80, 0x80);
    case 3:
    case 4:
        return QColor(0x00, 0xFF, 0x00);
    case 5:
        return QColor(0x00, 0x80, 0x00);
    case 6:
        return QColor(0xFF, 0xFF, 0x00);
    case 7:
        return QColor(0x80, 0x80, 0x80);
    default:
        return {};
    }
}

// The columns the user cannot change.
inline QColor Graa()
{
    return QColor(0xEA, 0xEA, 0xEA);
}

// Legend boxes: a caption on the colour of its status.
struct TForklaring
{
    const char *Navn;
    const char *Tekst;
    int Kode;
};

// A box of the legend filled with its status's colour; a code without one leaves it as it is.
inline void Farvelaeg(QLabel *Boks, int Kode)
{
    const QColor farve = Farve(Kode);
    if (!farve.isValid())
        return;
    Boks->setAutoFillBackground(true);
    QPalette p = Boks->palette();
    p.setColor(QPalette::Window, farve);
    Boks->setPalette(p);
}

// A command's button, its short-cut shown as its hint.
inline Q27Layout::TControl<QPushButton> Knap(
    Q27Layout::TControl<QPushButton> Knap, const char *Tekst, const char *Genvej)
{
    return Knap.Caption(QString::fromUtf8(Tekst)).NoAutoDefault().With([Genvej](QPushButton *K) {
        K->setToolTip(QString::fromLatin1(Genvej));
    });
}

// The screen's title in bold, a little larger than its text.
inline void Titel(QLabel *Titel)
{
    QFont skrift = Titel->font();
    skrift.setBold(true);
    skrift.setPointSize(skrift.pointSize() + 2);
    Titel->setFont(skrift);
}

// "Vis k&un fejl" (chosen) or "Vis &alle", side by side.
inline void Visning(TQ27RadioGroup *Gruppe)
{
    Gruppe->SetItems({QStringLiteral("Vis k&un fejl"), QStringLiteral("Vis &alle")});
    Gruppe->SetColumns(2);
    Gruppe->SetItemIndex(0);
}

inline TDataoverforselFacadeCO *Facade()
{
    return SystemKlasse()->DataoverforselFacade();
}

} // namespace DataoverforselStatus
