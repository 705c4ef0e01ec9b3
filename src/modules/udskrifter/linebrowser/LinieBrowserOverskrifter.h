#pragma once

// The heading variants of print lines: meta fields whose line carries fixed column headings instead of
// data.

#include <QString>
#include <QStringList>

struct TOverskriftsvariant
{
    QString Meta;
    // The record format the line must have for the headings to apply.
    QString Format;
    QStringList Tekster;
};

// The variant whose meta field is exactly Meta; null when there is none.
const TOverskriftsvariant *FindOverskriftsvariant(const QString &Meta);
