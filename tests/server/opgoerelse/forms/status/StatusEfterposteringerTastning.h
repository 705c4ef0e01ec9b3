#pragma once

// What a test of the status and adjusting postings dialog types with: the grid's postings, a cell typed into
// as the user does, the row left, and the empty new line.

#include <QApplication>
#include <QList>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "modules/opgoerelse/forms/billeder/FramePosteringer.h"
#include "modules/opgoerelse/forms/status/FStatusEfterposteringer.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

namespace StandinTest {
namespace StatusEfterposteringer {

// Runs the requests the dialog left for the event loop.
inline void Vent()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

inline TQ27Grid *Grid(TfrmStatusEfterposteringer *D)
{
    return D->framePosteringer->grPosteringer;
}

// The postings the grid shows, in its order.
inline QList<TPosteringStateCO *> Vist(TfrmStatusEfterposteringer *D)
{
    QList<TPosteringStateCO *> vist;
    const TKOVObjectList *liste = Grid(D)->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        vist.append(static_cast<TPosteringStateCO *>(liste->Objects(i)));
    return vist;
}

// Goes to the row of P and types Tekst into the column of Egenskab, as a user does.
inline void Skriv(TfrmStatusEfterposteringer *D, TPosteringStateCO *P, const QString &Egenskab, const QString &Tekst)
{
    TQ27Grid *grid = Grid(D);
    grid->setFocus();
    const int raekke = grid->RowOfObject(P);
    ASSERT_GE(raekke, 0);
    int kolonne = 0;
    ASSERT_NE(grid->FindColumnByProperty(Egenskab, false, kolonne), nullptr) << Egenskab.toStdString();
    grid->FocusCell(kolonne, raekke, true);
    QWidget *felt = grid->Editor();
    ASSERT_NE(felt, nullptr) << Egenskab.toStdString() << " is editable";
    QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(felt, Tekst);
    grid->UpdateCurrentCell();
}

// Leaves the current row: it is committed, and the requests of the commit run.
inline bool Forlad(TfrmStatusEfterposteringer *D)
{
    const bool ok = Grid(D)->UpdateCurrentRow();
    Vent();
    return ok;
}

// The empty new line, made at the end when there is none.
inline TPosteringStateCO *Ny(TfrmStatusEfterposteringer *D)
{
    const QList<TPosteringStateCO *> vist = Vist(D);
    for (TPosteringStateCO *p : vist)
        if (!TfmPosteringer::ErGemt(p) && !p->ArrivedAsNew() && p->kontonummer()->IsEmpty())
            return p;
    D->framePosteringer->NyPostering(true);
    Vent();
    return Vist(D).isEmpty() ? nullptr : Vist(D).last();
}

} // namespace StatusEfterposteringer
} // namespace StandinTest
