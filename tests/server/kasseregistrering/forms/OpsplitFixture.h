#pragma once

// What the split tests share: the demo postings of January this year as the client lists them, and the
// typing of a part into the split screen's grid.

#include <QApplication>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27Grid.h"

#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/ListEksternposteringSoegeParamStateCO.h"
#include "modules/kasseregistrering/forms/FOpsplitPostering.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFixture.h"

namespace StandinTest {

// The posting of this year's January with the voucher number; null when there is none. Side holds the
// page it came from (read when it is null), which the caller frees.
inline TEksternposteringStateCO *DemoPostering(TSystemKlasse *System, TKOVObjectList *&Side, int Bilag)
{
    if (!Side) {
        auto *param = CreateNew<TListEksternposteringSoegeParamStateCO>();
        const auto frigiv = qScopeGuard([param] { param->Free(); });
        param->SetsystemNummer(System->aktueltMedlemSystemNummer());
        param->SetsidenSidsteAfstemning(false);
        TKOVDate fra;
        fra.SetAsInteger(DemoDato(0, 101));
        param->SetfraGivenDato(&fra);
        param->Setfremad(true);
        param->SetinkluderAngivnePostering(false);
        param->SetantalPosteringer(10);
        Side = System->kasseregistreringFacade()->listPosteringer(param);
    }
    for (int i = 0; i < Side->Count(); ++i) {
        auto *p = static_cast<TEksternposteringStateCO *>(Side->Objects(i));
        if (p->bilagPostering() == Bilag && p->posteringsDato()->AsInteger() / 10000 == DemoDato(0, 101) / 10000)
            return p;
    }
    return nullptr;
}

// Types Tekst into the cell of the column (a design index) in the row (0 the main posting; the row after
// the last is the empty line) and leaves the cell, as the user does.
inline void SkrivCelle(TfrmOpsplitPostering *Skaerm, int Raekke, int Kolonne, const QString &Tekst)
{
    TQ27Grid *grid = Skaerm->grPosteringer;
    int gridKolonne = -1;
    for (int i = 0; i < grid->ColCount(); ++i) {
        if (const TObjectColumn *k = grid->GetColumnByGridCol(i); k && k->DesignIndex == Kolonne)
            gridKolonne = i;
    }
    ASSERT_GE(gridKolonne, 0);
    QApplication::setActiveWindow(Skaerm);
    grid->setFocus();
    grid->GotoCell(gridKolonne, grid->FixedRows() + Raekke);
    QCoreApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), Tekst);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// One part in the row: its text, its amount with VAT and its account.
inline void SkrivDel(
    TfrmOpsplitPostering *Skaerm, int Raekke, const QString &Tekst, const QString &Beloeb, const QString &Konto)
{
    SkrivCelle(Skaerm, Raekke, TfrmOpsplitPostering::kolTekst, Tekst);
    SkrivCelle(Skaerm, Raekke, TfrmOpsplitPostering::kolMedMoms, Beloeb);
    SkrivCelle(Skaerm, Raekke, TfrmOpsplitPostering::kolKontonr, Konto);
}

} // namespace StandinTest
