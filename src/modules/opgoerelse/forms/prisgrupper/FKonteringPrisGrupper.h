#pragma once

// Declares TKonteringPrisGrupperGridController and the dialog "Kontering af prisgrupper": the posting
// rules of the price groups (which group an account's formula takes its values from, which accounts the
// amounts go to and which account ranges form the basis) as the national, district or property level sees
// them, 40 a page in account and formula order; the rules of the level shown maintained, stopped and deleted.

#include <memory>

#include "controls/NiveauRamme.h"
#include "modules/opgoerelse/forms/prisgrupper/FPrisGruppeDialog.h"
#include "modules/prisgruppe/businessclasses/KonteringStateCO.h"

class QMenuBar;
class QToolBar;
class TQ27NumEdit;

// The server side of the rule grid at the selection's level. A rule's key is its account number times 1000
// plus its formula. The selection's delete mode tells a delete what to remove: 2 the version of the level,
// 3 the rule on a range of sub-accounts, 4 every rule of the basic account.
class TKonteringPrisGrupperGridController : public TKlasseGridController<TKonteringStateCO>
{
public:
    static constexpr int SletVersion = 2;
    static constexpr int SletInterval = 3;
    static constexpr int SletGrundkonto = 4;

    explicit TKonteringPrisGrupperGridController(TPrisGrupperSelectionController *Valg)
        : FValg(Valg)
    { }

    static int LavNoegle(int Konto, int Formel) { return Konto * 1000 + Formel; }
    static void DelNoegle(int Noegle, int &Konto, int &Formel)
    {
        Konto = Noegle / 1000;
        Formel = Noegle % 1000;
    }

    bool erDublet(TKOVForretningsKlasse *NytObjekt, TKOVForretningsKlasse *Eksisterende) override;
    int KeyValue(TKOVForretningsKlasse *Obj) override;
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;
    using TFagImplGridController::gemPaaServer;
    void gemPaaServer(TKOVForretningsKlasse *Obj) override;
    using TFagImplGridController::sletPaaServer;
    void sletPaaServer(TKOVForretningsKlasse *Obj) override;

private:
    TPrisGrupperSelectionController *FValg;
};

class TfrmKonteringPrisGrupper : public TfrmPrisGruppeDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51133000;
    static constexpr int FejlAfvist = 1126001;
    static constexpr int FejlIkkeFundet = 1126004;
    static constexpr int SpoergStop = 1126011;
    static constexpr int SpoergSletGrundkonto = 1126012;
    static constexpr int SpoergSletInterval = 1126013;
    static constexpr int SpoergSletVersion = 1126014;
    static constexpr int FejlAndetNiveau = 1126020;
    static constexpr int MeddelSlet = 1126035;
    static constexpr int MeddelStop = 1126036;

    Q_INVOKABLE explicit TfrmKonteringPrisGrupper(QWidget *Owner = nullptr);
    ~TfrmKonteringPrisGrupper() override;

    // Shows the dialog modally and frees it: on StartKonto (0: none), with SkriveAdgang (-1: the dialog's
    // own) and StartMeddelelse (may be null) shown once the first page is read.
    static int VisKonteringPrisGrupper(
        QWidget *Owner, int StartKonto, int SkriveAdgang, const TKOVError *StartMeddelelse);
    void Initialiser(int StartKonto, const TKOVError *StartMeddelelse);

    void UpdateControlStates() override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TKonteringStateCO *AktuelKontering() const;
    // The paging controller; null once a search for a content account has read the whole list.
    TThreadFetchGridController *Sider() const { return FSider; }
    bool BegraensetAdgang() const { return FBegraensetAdgang; }
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const override;

    QMenuBar *mmKontering = nullptr;
    QAction *mniStopSammenhaeng = nullptr;
    QAction *mniSletSammenhaeng = nullptr;
    QAction *mniPrisgruppe = nullptr;
    QAction *mniKontoplan = nullptr;
    QToolBar *tbKontering = nullptr;
    TQ27NumEdit *edGaaTilIndholdsKonto = nullptr;
    TQ27NumEdit *edGaaTilKonto = nullptr;
    TQ27RadioButton *rbVisIBrug = nullptr;
    TQ27RadioButton *rbVisAlle = nullptr;
    TQ27Grid *grKonteringPrisgrupper = nullptr;
    TKOVObjectController *pocKontering = nullptr;
    TKOVEditSession *esKonteringPrisgrupper = nullptr;
    TKOVRequestHandler *reqKontering = nullptr;

protected:
    void Leveret(int Art) override;
    void EfterCommit() override;
    // The caption fetch's error goes with the panel's.
    void RydFejl() override;

private:
    void OpretMenuer();
    void OpretKolonner();
    void Genindlaes();
    void HentOverskrifter();
    void GaaTilNoegle(int Noegle);
    // "&Kontoplan...": for the current account column of the grid, or for a go-to field.
    void Kontoplan();
    bool KontoplanTilladt() const;
    void SletVersionKlik();
    void StopSammenhaeng();
    void SletSammenhaeng();
    void Prisgruppe();
    void Formler();
    void GaaTilKonto();
    void GaaTilIndholdsKonto(bool Frem);

    std::unique_ptr<TKOVError> FStartMeddelelse;
    int FStartKonto = 0;
    bool FBegraensetAdgang = false;
    int FVentendeNoegle = -1;
    bool FFoersteHentning = true;
    int FOverskriftKonto = -1;
    int FOverskriftFormel = 0;
    // The shown error came from the caption fetch: it blocks no command.
    bool FOverskriftFejl = false;
    QMetaObject::Connection FFokusForbindelse;
};
