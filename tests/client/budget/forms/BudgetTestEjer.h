/*
 * Stands in for the budget screen by answering the owner calls of TfrmBudgetSuper from public
 * fields. A test sets the fields, drives the frame, then reads the counters and the list of saved
 * accounts. Errors pass through a real TfmErrorPanel, so their display is exercised as well as
 * counted. The pointer fields start as null, which a frame meets as "no column chosen".
 */
#pragma once

// Declares TBudgetTestEjer: a budget screen for the tests of frames and controllers that reach their owner
// only through TfrmBudgetSuper. It has an error panel and answers the owner operations from its fields, and
// it counts the calls a frame makes.

#include <QList>
#include <QVBoxLayout>

#include "controls/Q27TreeGrid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetSuper.h"

class TBudgetTestEjer : public TfrmBudgetSuper
{
public:
    explicit TBudgetTestEjer(QWidget *Owner = nullptr)
        : TfrmBudgetSuper(Owner)
    {
        setObjectName(QStringLiteral("frmBudgetTestEjer"));
        auto *layout = new QVBoxLayout(this);
        fmErrorPanel = new TfmErrorPanel(this);
        fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
        layout->addWidget(fmErrorPanel);
    }

    void ClearFejlPanel() override { fmErrorPanel->RydFejl(); }
    void VisFejlIPanel(const TKOVError *Fejl, bool Ryd) override
    {
        ++VisFejlKald;
        fmErrorPanel->VisFejlOgPanel(Fejl, TKOVError::sevError, Ryd);
    }
    TKolonneOpstillingStateCO *GetAktuelKolonne() const override { return AktuelKolonne; }
    bool IsKolonneLaast(int KolonneNr) const override
    {
        Q_UNUSED(KolonneNr);
        // Without a current column the answer is locked, so a test of editing must first set
        // AktuelKolonne to a column whose budgetOpgaveLaast is false. The column number plays no
        // part.
        return !AktuelKolonne || AktuelKolonne->budgetOpgaveLaast();
    }
    bool IsBalanceKolonneRedigerbar() const override { return BalanceRedigerbar; }
    TKolonneOpstillingStateCO *GetValgtKolonne() const override { return ValgtKolonne; }
    void maanedsfordelingSavedEvent(int KontoGrund, int KontoSpec) override
    {
        // Packs the account into one number: 1234 and 5 become 123405. Two accounts can only be
        // told apart while KontoSpec stays below 100.
        MaanedsfordelingGemt.append(KontoGrund * 100 + KontoSpec);
    }
    bool IsOpstillingIntern() const override { return Intern; }
    void OpdaterAktivSide(QObject *Sender) override
    {
        Q_UNUSED(Sender);
        ++Opdateringer;
    }
    int GetKontoKilde(TQ27TreeGrid *Grid) const override
    {
        Q_UNUSED(Grid);
        return KontoKilde;
    }
    void anlaegskartotekSavedEvent() override { ++AnlaegsKartotekGemt; }
    // No field steers this answer. It follows GetBalanceKontoType, which this class does not
    // override.
    bool IsAnlaegsKartotekKonto(int KontoGrund) const override { return GetBalanceKontoType(KontoGrund) == 2; }
    TQ27TreeGrid *GetBalanceGrid() const override { return BalanceGrid; }
    int aktueltModul() const override { return Modul; }
    TKOVObjectList *GetKolonneListe() const override { return KolonneListe; }

    // Not owned.
    TKolonneOpstillingStateCO *AktuelKolonne = nullptr;
    TKolonneOpstillingStateCO *ValgtKolonne = nullptr;
    TQ27TreeGrid *BalanceGrid = nullptr;
    TKOVObjectList *KolonneListe = nullptr;
    bool BalanceRedigerbar = false;
    bool Intern = false;
    int KontoKilde = 0;
    int Modul = ModulBudget;

    int VisFejlKald = 0;
    int Opdateringer = 0;
    int AnlaegsKartotekGemt = 0;
    QList<int> MaanedsfordelingGemt;
};
