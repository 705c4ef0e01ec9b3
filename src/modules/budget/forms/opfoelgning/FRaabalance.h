#pragma once

// Declares TfrmRaabalance, the economic follow-up screen "Økonomiopfølgning": the property's raw trial
// balance (the bookkeeping's figures with the corrections the user types) beside budget, annual-report,
// expected-result and computed columns of a saved column set-up, on the three tabs of the follow-up
// screens. Its own are the start-up call, the set-up choice, its headings, lock marks and units, and its
// list, save, delete and recalculation calls.

#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"

class QComboBox;

class TfrmRaabalance : public TfrmBudgetKontrolSuper
{
    Q_OBJECT

public:
    // The column set-ups of this screen.
    static constexpr int KolonneOpsType = 1;
    static constexpr int HelpContext = 6040000;

    Q_INVOKABLE explicit TfrmRaabalance(QWidget *Owner = nullptr);
    ~TfrmRaabalance() override;

    TKolonneOpstillingStateCO *GetAktuelKolonne() const override;
    bool IsKolonneLaast(int KolonneNr) const override;
    bool IsBalanceKolonneRedigerbar() const override;
    int GetKontoKilde(TQ27TreeGrid *Grid) const override;
    int aktueltModul() const override { return ModulRaabalance; }

    // The heading of a list entry, with the replacement of its text when not empty.
    static QString KolonneOverskrift(const TKolonneOpstillingStateCO *Kolonne, const QString &Erstatning = {});
    static QString KolonneUndertekst(const TKolonneOpstillingStateCO *Kolonne);
    QString TekstKolonneOverskrift() const override { return {}; }

    // The set-up choice: filled before a refresh while the reload flag is set; a choice is saved as the
    // current set-up and the tab listed again.
    void FyldKolonneopsaetninger();
    void cmbKolonneopsaetningChange();
    void mniOpsaetningClick();
    void mniBudgetopgaverClick() override;

    QComboBox *cmbKolonneopsaetning = nullptr;
    QAction *mniOpsaetning = nullptr;
    bool kolonneOpsaetningSkalIndlaeses = true;

protected:
    // What every list, save and delete of the raw trial balance sends beside its own arguments.
    struct TVisning
    {
        int SystemNummer;
        int Version;
        bool Anvendte;
        bool Oversigt;
        bool Kasse;
        bool Intern;
        QString Config;
    };
    TVisning Visning() const;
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
    QString BeloebEnhed(TKOVForretningsKlasse *Linie, int N) const override;
    void FoerOpdatering() override;
    // Every entry of the list has its column group, so the navigation runs over all of them.
    int NavGraense() const override { return AntalKolonner(); }
    void FoelgPrimoMenuer();
    void TitelDobbeltKlik() override;
    bool NavnekontoKolonne(TNavnekontoPunkt Punkt, int N, bool Popup) const override;

private:
    void FormCreate();
};
