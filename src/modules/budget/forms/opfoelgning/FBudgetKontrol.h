#pragma once

// Declares TfrmBudgetKontrol, the budget follow-up screen "Budgetopfølgning": the chosen property's
// realised figures (or its annual accounts) against the budget of the current follow-up task, with the
// deviation, the year's budget and the expected result, on the three tabs of the follow-up screens. Its own
// are the opening with the follow-up task and its reconciliation date, the column headings, the realised
// and expected-result views, the lower area (quantity/price effect, budget and forecast lines, operating
// credit) and the stock status.

#include <memory>

#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"

class QScrollBar;
class TBudgetOpgaveStateCO;
class TfmBudget5SupLinier;
class TfmBudgetKassekreditGraf;
class TframeMPV;
class TfrmLagerStatus;

class TfrmBudgetKontrol : public TfrmBudgetKontrolSuper
{
    Q_OBJECT

public:
    static constexpr int SpmNyAfstemDato = 1820202;

    Q_INVOKABLE explicit TfrmBudgetKontrol(QWidget *Owner = nullptr);
    ~TfrmBudgetKontrol() override;

    bool IsBalanceKolonneRedigerbar() const override;
    int GetKontoKilde(TQ27TreeGrid *Grid) const override;
    int aktueltModul() const override { return ModulBudgetKontrol; }

    // The heading of column N (1..) as this screen builds it, and the text columns' heading.
    QString KolonneOverskrift(int N) const;
    QString TekstKolonneOverskrift() const override;

    // The deferred steps of the opening: the reconciliation date's question, and the budget tasks of the
    // statement periods that have none.
    void NyAfstemDato(int Dato, const QString &Reference);
    void DanBudgetOpgaverSomFindesIRegnskabet();
    // Sets the realised view (and its setting).
    void SaetRealiseret(bool Realiseret);
    void mniVisRealiseretClick();
    void mniVisRegnskabClick();
    void mniVisForventetResultatClick();
    void mniStatusLagerClick();
    void mniBudgetopgaverClick() override;
    void tabKassekreditShow();
    // The overdraft graph's bars by its size against its panel's.
    void KassekreditRulning();

    QAction *mniVisRealiseret = nullptr;
    QAction *mniVisRegnskab = nullptr;
    QAction *mniVisForventetResultat = nullptr;
    QAction *mniVisBudgetHeleAaret = nullptr;
    QAction *N12 = nullptr;
    QAction *mniStatusLager = nullptr;
    TQ27PageControl *pagecntrUdvkriterier = nullptr;
    QWidget *tabMPV = nullptr;
    QWidget *tabDriftskredit = nullptr;
    QWidget *tabKassekredit = nullptr;
    TframeMPV *frameMPV1 = nullptr;
    TfmBudget5SupLinier *fmDriftskredit = nullptr;
    TQ27Panel *panKassekredit = nullptr;
    TfmBudgetKassekreditGraf *fmBudgetKassekreditGraf = nullptr;
    QScrollBar *sbKassekredit = nullptr;
    QScrollBar *sbKassekreditWidth = nullptr;
    // The open stock-status dialog; null when none.
    TfrmLagerStatus *lagerStatus = nullptr;

protected:
    void ListFane(
        TFane Fane, TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl, bool Fuldt) override;
    void GemFaneLinie(TFane Fane, TKOVForretningsKlasse *Linie, TKOVObjectList *&Linier, TMultiError *&Fejl,
        bool Bekraeftet, TMultiError *&Spoergsmaal) override;
    void SletFaneLinieKorrektioner(TFane Fane, TKOVForretningsKlasse *Linie, TKolonneOpstillingStateCO *Kolonne,
        bool Primo, TMultiError *&Fejl) override;
    void Genberegn() override;
    THoved KolonneHoved(int N) const override;
    bool KolonneMaaRedigeres(TFane Fane, int N, bool Primo) const override;
    bool KorrektionsKolonne(const TKolonneOpstillingStateCO *Kolonne) const override;
    void EfterOpdatering() override;
    void LinieFulgt(TFane Fane, TKOVForretningsKlasse *Linie) override;

private:
    void OpretNedreOmraade();
    void FormCreate();
    void LagerStatusHaendelse(int Handling);
    // The follow-up task as the server has it (one reference of the caller's); null without one.
    TBudgetOpgaveStateCO *HentAktuelOpgave();

    bool FDriftskreditFoersteVisning = true;
    // The follow-up task whose date the stock-status dialog holds.
    struct TFrigiv
    {
        void operator()(TBudgetOpgaveStateCO *Opgave) const;
    };
    std::unique_ptr<TBudgetOpgaveStateCO, TFrigiv> FLagerOpgave;
};
