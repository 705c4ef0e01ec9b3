#pragma once

// Declares TTjekOgLaasGridController, the server calls of the check-and-lock grid, and TfmTjekOgLaas,
// the grid of reconciliation periods in which the user marks, per period and kind of posting, what a
// check, a lock, an undone reconciliation or an undone lock shall cover.

#include <functional>

#include "controls/Q27Frame.h"
#include "modules/main/EjetObjektListe.h"

class QRadioButton;
class TKOVDate;
class TKOVError;
class TKOVObjectController;
class TPosteringError;
class TPeriodeStateCO;
class TQ27EditSession;
class TQ27Grid;
class TTjekOgLaasAfstemPeriodeStateCO;
class TfmErrorPanel;

class TTjekOgLaasGridController
{
public:
    // The periods of the property for the action Mode; empty when the server refuses.
    TKOVObjectList *HentPerioder(int Mode, int SysNummer);
    // Carries out the action on Liste as it is marked; Fejl gets the server's errors, null when none.
    void GemTilstand(int Mode, int SysNummer, bool LaasRettelser, TPosteringError *&Fejl, const TKOVObjectList *Liste);
    void GemDetail(int Mode, int SysNummer, TPosteringError *&Fejl, const TKOVObjectList *Liste,
        const QString &Posteringstype, TPeriodeStateCO *Periode, bool Flag);
    // Undoes reconciliation and check from Dato on; failures reach the caller.
    void Ophaev(int SysNummer, const TKOVDate *Dato);
    // Every error of Fejl becomes a kept error of Panel, a warning for severity 1; earlier ones stay.
    static void SaetFasteFejl(const TKOVError *Fejl, TfmErrorPanel *Panel);
};

class TfmTjekOgLaas : public TframeQ27
{
    Q_OBJECT

public:
    // The actions; the undoing of locks is the property-lock administration's.
    enum { mTjek = 0, mLaas = 1, mOphaev = 2, mOphaevLaas = 3 };
    // The grey of a cell that may not be changed.
    static constexpr unsigned GraaFarve = 0xEAEAEA;

    explicit TfmTjekOgLaas(QWidget *Parent = nullptr);
    ~TfmTjekOgLaas() override;

    // Remembers the mode and, for the cash book's actions, lists the current property's periods.
    void Indlaes(int Mode);
    // Shows Liste (taken over) as the periods; for the undoing of locks, whose screen lists them itself.
    void VisPerioder(TKOVObjectList *Liste);
    void Gem(int Mode, TPosteringError *&Fejl, bool LaasRettelser);
    void GemForSysnr(int Mode, TPosteringError *&Fejl, int SysNummer, bool LaasRettelser);
    // Undoes the reconciliation from the first marked period on.
    void Ophaev();
    void VisTomListe(TfmErrorPanel *Panel);
    // True when a fresh listing fails or differs from the periods as they were first listed.
    bool ErPeriodernAendret();
    int Antal() const;
    // The periods shown; null before any list.
    const TKOVObjectList *Perioder() const { return FPerioder.get(); }
    TTjekOgLaasAfstemPeriodeStateCO *Linie(int Index) const;
    // The cursor to the last period, in its first mark column that may be changed.
    void GaaTilSidstePeriode();
    // Clears every correction mark (the "&Nej" of the lock dialog).
    void FjernRettelsesmarkeringer();

    int Mode() const { return FMode; }
    TTjekOgLaasGridController *Kontroller() const { return FKontroller.get(); }
    QRadioButton *NejKnap = nullptr;

    TQ27Grid *grTjekOgLaas = nullptr;
    TKOVObjectController *pocTjekOgLaas = nullptr;
    TQ27EditSession *esMain = nullptr;

private:
    void grTjekOgLaasKOVFieldEditAllowed(
        TTjekOgLaasAfstemPeriodeStateCO *Linie, const QString &Property, bool &Tilladt);
    void grTjekOgLaasKOVNewValue(TTjekOgLaasAfstemPeriodeStateCO *Linie, const QString &Property);
    bool NejValgt() const;
    // Sets or clears the mark of kind Art in the rows Fra to Til where the mode allows it.
    void Marker(int Art, bool Vaerdi, int Fra, int Til);
    void VisListe(TKOVObjectList *Liste);
    int SysNummer() const;

    int FMode = mTjek;
    std::unique_ptr<TTjekOgLaasGridController> FKontroller;
    TEjetObjektListe FPerioder;
    TEjetObjektListe FUdgangspunkt;
};
