#pragma once

// Declares DimensionDialogTest: what the tests of the VAT-rate, place and payment-type dialogs share. The
// stand-in with a user logged on (DEMO on Østergård, 10001, unless a test logs on again), a waiter that
// runs a test's steps in the first modal dialog of a class, the message boxes recorded and answered Yes,
// and the grid steps a user takes: go to a cell, type into it, leave the row.

#include <functional>
#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/kontoplan/forms/KontoplanModule.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {

class DimensionDialogTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
        RegisterKontoplanModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            return KOVMessageBox::IDYES;
        });
    }

    void TearDown() override
    {
        FVenter.reset();
        SetMessageBoxHook({});
        StandinPaaloggetTest::TearDown();
    }

    // Runs Trin in the first modal dialog of class T once it shows; a dialog a failed step left open is
    // closed, so the test goes on.
    template<class T>
    void I(std::function<void(T *)> Trin)
    {
        auto venter = std::make_shared<TModalDialogVenter<T>>();
        FVenter = venter;
        venter->Ved([Trin](T *Dialog) {
            Trin(Dialog);
            if (Dialog->isVisible())
                Dialog->done(2);
        });
    }

    static void Vent() { QTest::qWait(30); }

    // The grid column of a property, or of the screen-filled column with that design index.
    static int Kolonne(TQ27Grid *Grid, const QString &Egenskab, int DesignIndex = -1)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && (DesignIndex >= 0 ? k->DesignIndex == DesignIndex : k->PropertyName == Egenskab))
                return c;
        }
        return -1;
    }

    // Goes to the cell of row Linie (0 the first line) and types Tekst into it, as a user does.
    static void Skriv(TQ27Grid *Grid, int Kolonne, int Linie, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->FocusCell(Kolonne, Grid->FixedRows() + Linie, true);
        QWidget *felt = Grid->Editor();
        ASSERT_NE(felt, nullptr) << "column " << Kolonne << " of line " << Linie << " is editable";
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        Grid->UpdateCurrentCell();
    }

    // Space in a check-box cell.
    static void Vend(TQ27Grid *Grid, int Kolonne, int Linie)
    {
        Grid->setFocus();
        Grid->FocusCell(Kolonne, Grid->FixedRows() + Linie, true);
        ASSERT_NE(Grid->Editor(), nullptr) << "column " << Kolonne << " of line " << Linie << " is editable";
        QTest::keyClick(Grid->Editor(), Qt::Key_Space);
        Grid->UpdateCurrentCell();
    }

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }

    static TKOVForretningsKlasse *Linie(TQ27Grid *Grid, int Index)
    {
        return static_cast<TKOVForretningsKlasse *>(Grid->GetObjectList()->Items(Index));
    }

    std::shared_ptr<void> FVenter;
    QStringList FBeskeder;
};

} // namespace StandinTest
