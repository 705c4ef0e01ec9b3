#pragma once

// Declares BudgetSkaermTest: what the tests of the budget screens, frames and dialogs share. The stand-in
// with DEMO logged on in district 4 and Østergård (10001) open, the system object ready with the budget
// module registered and its budget facade, the message boxes recorded (answered by FSvar, Yes unless a test
// says otherwise), a waiter that runs a test's steps in the first modal dialog of a class, and the grid
// steps a user takes: find the row of an account or branch, go to a cell, type into it; and a task of a
// year saved for a test that needs one.

#include <functional>
#include <memory>

#include <QApplication>
#include <QStringList>
#include <QTest>

#include "controls/Q27Grid.h"
#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/kasseregistrering/forms/KasseDialogFixture.h"

namespace StandinTest {

class BudgetSkaermTest : public StandinPaaloggetTest
{
protected:
    static constexpr int kEjendom = 10001;
    static constexpr int kAndenEjendom = 10002;

    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterBudgetModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBeskeder.append(Request.Text);
            FTitler.append(Request.Caption);
            return FSvar;
        });
    }

    void TearDown() override
    {
        FVenter.reset();
        SetMessageBoxHook({});
        StandinPaaloggetTest::TearDown();
    }

    TBudgetFacadeCO *Facade() const { return FSystem->BudgetFacade(); }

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

    // Saves a budget task of alternative 1 from January to December of the year, without a place; its id.
    QString NyBudgetOpgave(int Aar)
    {
        auto *o = CreateNew<TBudgetOpgaveStateCO>();
        o->SetopgType(budget::OpgaveType::BUDGETOPGAVE);
        o->SetalternativNr(1);
        o->SetstedNr(KOVEmptyValue::Integer);
        o->Setframdn(QStringLiteral("jan"));
        o->Setfraaar(Aar);
        o->Settilmdn(QStringLiteral("dec"));
        o->Settilaar(Aar);
        TMultiError *spoergsmaal = nullptr;
        TKOVObjectList *gemte = Facade()->saveBudgetOpgave(
            FSystem->aktueltMedlem()->systemNummer(), FSystem->aktuelBudgetVersionNr(), o, false, spoergsmaal);
        delete spoergsmaal;
        FreeAndNilObjectList(gemte);
        const QString id = o->ObjectID();
        o->Free();
        return id;
    }

    // A column of the property's first open budget task, its id empty when there is none; the caller frees it.
    TKolonneOpstillingStateCO *AabenBudgetKolonne()
    {
        auto *kolonne = CreateNew<TKolonneOpstillingStateCO>();
        TKOVObjectList *opgaver = nullptr;
        Facade()->listBudgetOpgaver(FSystem->aktueltMedlemSystemNummer(), opgaver, true);
        for (int i = 0; opgaver && i < opgaver->Count(); ++i) {
            auto *o = static_cast<TBudgetOpgaveStateCO *>(opgaver->Objects(i));
            if (o->laast() || o->opgType() != ::budget::OpgaveType::BUDGETOPGAVE)
                continue;
            kolonne->SetPropertyByName(QStringLiteral("budgetOpgaveID"), o->ObjectID());
            kolonne->SetalternativNr(o->alternativNr());
            kolonne->SetstedNr(o->stedNr());
            kolonne->SetbudgetPeriodeFra(o->fraDato());
            kolonne->SetbudgetPeriodeTil(o->tilDato());
            break;
        }
        FreeAndNilObjectList(opgaver);
        return kolonne;
    }

    // The account of a line (kontoGrund * 100 + kontoSpec); -1 for a line without one.
    static int KontoAf(TKOVForretningsKlasse *Linie)
    {
        if (!Linie)
            return -1;
        try {
            const int grund = Linie->GetPropertyByName(QStringLiteral("kontoGrund")).toInt();
            const int under = Linie->GetPropertyByName(QStringLiteral("kontoSpec")).toInt();
            return grund > 0 ? grund * 100 + under : -1;
        } catch (const Exception &) {
            return -1;
        }
    }

    // The index in the grid's shown lines of the Nr-th line (from 0) with the account KontoGrund/KontoSpec;
    // -1 when there is none.
    static int LinieIndeks(TQ27Grid *Grid, int KontoGrund, int KontoSpec, int Nr = 0)
    {
        TKOVObjectList *viste = Grid->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            if (KontoAf(viste->Objects(i)) == KontoGrund * 100 + KontoSpec && Nr-- == 0)
                return i;
        }
        return -1;
    }

    // The grid row (fixed rows counted) of the production branch's line; -1 when it is not shown.
    static int GrenRaekke(TQ27Grid *Grid, int Gren)
    {
        TKOVObjectList *viste = Grid->GetObjectList();
        for (int i = 0; viste && i < viste->Count(); ++i) {
            if (viste->Objects(i)->GetPropertyByName(QStringLiteral("produktionsgrensNr")).toInt() == Gren)
                return i + Grid->FixedRows();
        }
        return -1;
    }

    // The grid row (fixed rows counted) of that line; -1 when it is not shown.
    static int Raekke(TQ27Grid *Grid, int KontoGrund, int KontoSpec, int Nr = 0)
    {
        const int i = LinieIndeks(Grid, KontoGrund, KontoSpec, Nr);
        return i < 0 ? -1 : i + Grid->FixedRows();
    }

    // The line of that account among all lines of a tree grid, shown or folded away; null when none.
    static TKOVForretningsKlasse *LinieIAlle(TQ27TreeGrid *Grid, int KontoGrund, int KontoSpec)
    {
        TKOVObjectList *alle = Grid->listeAlle();
        for (int i = 0; alle && i < alle->Count(); ++i) {
            if (KontoAf(alle->Objects(i)) == KontoGrund * 100 + KontoSpec)
                return alle->Objects(i);
        }
        return nullptr;
    }

    // The shown line at Index (from 0).
    static TKOVForretningsKlasse *Linie(TQ27Grid *Grid, int Index) { return Grid->GetObjectList()->Objects(Index); }

    // The grid column bound to a property; -1 when none.
    static int Kolonne(TQ27Grid *Grid, const QString &Egenskab)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            const TObjectColumn *k = Grid->GetColumnByGridCol(c);
            if (k && k->PropertyName == Egenskab)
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

    static QString PanelTekst(const TfmErrorPanel *Panel)
    {
        return Panel->HarLinier() ? Panel->LinjeTekst(0) : QString();
    }

    std::shared_ptr<void> FVenter;
    // The texts and captions of the message boxes shown, and the answer they get.
    QStringList FBeskeder;
    QStringList FTitler;
    int FSvar = KOVMessageBox::IDYES;
};

} // namespace StandinTest
