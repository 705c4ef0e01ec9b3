#pragma once

// The colours of a delivery's status, shared by the status overview and the deliveries of a day, and the
// legend captions of the statuses.

#include <QColor>
#include <QString>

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

} // namespace DataoverforselStatus
