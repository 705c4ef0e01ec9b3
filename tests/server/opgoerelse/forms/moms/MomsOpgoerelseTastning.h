#pragma once

// The returns' grid of "Momsopgørelse" typed into as a user does: its rows by VAT line or field, its columns by
// return, a cell typed over and a row left.

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseParameter.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"

namespace StandinTest {
namespace MomsOpgoerelseTastning {

// A date (yyyymmdd) as typed in a date cell: ddmmyy.
inline QString Tastet(int Dato)
{
    return QStringLiteral("%1%2%3")
        .arg(Dato % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
}

// The row (0-based) of a VAT line, or of a field.
inline int Raekke(const TfmMomsOpgoerelse *Frame, int Linienr, const char *PropName = "")
{
    TKOVObjectList *raekker = Frame->grMomsOpgoerelse->GetObjectList();
    for (int i = 0; i < raekker->Count(); ++i) {
        const auto *r = static_cast<TMomsOpgoerelseParameter *>(raekker->Objects(i));
        if (Linienr ? r->ErLinie() && r->linienr() == Linienr : r->propName() == QLatin1String(PropName))
            return i;
    }
    return -1;
}

// The grid column of a return's column (1 the first).
inline int GridKolonne(const TfmMomsOpgoerelse *Frame, int Kolonne)
{
    const TQ27Grid *grid = Frame->grMomsOpgoerelse;
    for (int c = 0; c < grid->ColCount(); ++c)
        if (const TObjectColumn *k = grid->GetColumnByGridCol(c); k && k->DesignIndex == Kolonne)
            return c;
    return -1;
}

// Types Tekst into the cell, as the user does after moving there.
inline void Skriv(TfmMomsOpgoerelse *Frame, int Kolonne, int Raekke, const QString &Tekst)
{
    TQ27Grid *grid = Frame->grMomsOpgoerelse;
    grid->setFocus();
    grid->FocusCell(GridKolonne(Frame, Kolonne), grid->FixedRows() + Raekke, true);
    QApplication::processEvents();
    QWidget *editor = grid->Editor();
    ASSERT_NE(editor, nullptr);
    if (auto *felt = qobject_cast<QLineEdit *>(editor))
        felt->selectAll();
    QTest::keyClicks(editor, Tekst);
}

// Down, out of the row.
inline void ForladRaekke(TfmMomsOpgoerelse *Frame)
{
    TQ27Grid *grid = Frame->grMomsOpgoerelse;
    QWidget *modtager = grid->Editor() ? grid->Editor() : static_cast<QWidget *>(grid);
    QTest::keyClick(modtager, Qt::Key_Down);
    QApplication::processEvents();
}

} // namespace MomsOpgoerelseTastning
} // namespace StandinTest
