#pragma once

// Declares Tastet, VentPaaHentning and GaaTilDato: a date as typed, the wait for the cash book's fetching, and its jump
// to a date, as the user makes it. The screen opens on the page that ends with the latest day; tests that work on
// postings early in the year jump to them first.

#include <QApplication>
#include <QString>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "server/StandinFixture.h"

namespace StandinTest {

// A date (yyyymmdd) as typed in a date field: ddmmyy.
inline QString Tastet(int Dato)
{
    return QStringLiteral("%1%2%3")
        .arg(Dato % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(Dato / 10000 % 100, 2, 10, QLatin1Char('0'));
}

// True once the grid fetches no more rows around its page. A shown page is followed by reads of the rows after
// and before it, and the grid drops the keys that come while one of those is being ordered.
inline bool VentPaaHentning(TfmPosteringsGrid *Frame, int Timeout = 20000)
{
    return QTest::qWaitFor(
        [Frame] {
            const TThreadFetchGridController *hentning = Frame->Hentekontroller();
            return (!hentning || !hentning->henter()) && Frame->grPosteringer->tasterAktive();
        },
        Timeout);
}

// Types Dato (yyyymmdd) into "Gå til dato" with Return; true once the page from that day on is shown and the grid
// takes keys.
inline bool GaaTilDato(TfmPosteringsGrid *Frame, int Dato)
{
    TQ27DateEdit *felt = Frame->edGaaTilDato;
    felt->setFocus();
    QApplication::processEvents();
    felt->selectAll();
    QTest::keyClick(felt, Qt::Key_Delete);
    QTest::keyClicks(felt, Tastet(Dato));
    QTest::keyClick(felt, Qt::Key_Return);
    const bool vist = QTest::qWaitFor(
        [&] {
            // The grid takes a new list with each page.
            TKOVObjectList *liste = Frame->grPosteringer->GetObjectList();
            return Frame->ListeStatus() == 1 && liste->Count() > 0
                && static_cast<TEksternposteringStateCO *>(liste->Objects(0))->posteringsDato()->AsInteger() >= Dato;
        },
        20000);
    return vist && VentPaaHentning(Frame);
}

} // namespace StandinTest
