#pragma once

// The statement module as the task selection works on it: the task choice of a property, one statement task,
// and the statement facade's operations on them. The statement module's client objects implement the first
// two, and the module installs the facade (ModulTjenester); the task selection names only these and the
// class name of the task choice.

#include <memory>

#include <QString>

class TKOVDate;
class TKOVForretningsKlasse;
class TKOVObjectList;
class TMultiError;
class TObject;

// The task choice: the chosen task and view, the periods, and per statement area (VAT, tax, operating,
// liquidity) whether it is in use, affected, exists and is new.

class IOpgavevalg
{
public:
    virtual ~IOpgavevalg() = default;

    // The business object that holds the choice.
    virtual TKOVForretningsKlasse *Objekt() = 0;
    virtual const TKOVForretningsKlasse *Objekt() const = 0;

    virtual int opgave() const = 0;
    virtual void Setopgave(int Value) = 0;
    virtual int visning() const = 0;
    virtual void Setvisning(int Value) = 0;
    virtual TKOVDate *datoSidsteAfstemning() const = 0;
    virtual TKOVDate *opgoerelseFradato() const = 0;
    virtual TKOVDate *opgoerelseTildato() const = 0;
    virtual TKOVDate *opgoerelseSidsteFradato() const = 0;
    virtual TKOVDate *opgoerelseSidsteTildato() const = 0;
    virtual TKOVDate *primoFradato() const = 0;
    virtual TKOVDate *primoTildato() const = 0;
    virtual TKOVDate *primoSidsteFradato() const = 0;
    virtual TKOVDate *primoSidsteTildato() const = 0;

    virtual bool momsIBrug() const = 0;
    virtual void SetmomsIBrug(bool Value) = 0;
    virtual bool skatIBrug() const = 0;
    virtual void SetskatIBrug(bool Value) = 0;
    virtual bool driftIBrug() const = 0;
    virtual void SetdriftIBrug(bool Value) = 0;
    virtual bool likvIBrug() const = 0;
    virtual void SetlikvIBrug(bool Value) = 0;
    virtual bool momsBeroert() const = 0;
    virtual void SetmomsBeroert(bool Value) = 0;
    virtual bool skatBeroert() const = 0;
    virtual void SetskatBeroert(bool Value) = 0;
    virtual bool driftBeroert() const = 0;
    virtual void SetdriftBeroert(bool Value) = 0;
    virtual bool likvBeroert() const = 0;
    virtual void SetlikvBeroert(bool Value) = 0;
    virtual bool momsFindes() const = 0;
    virtual bool skatFindes() const = 0;
    virtual bool driftFindes() const = 0;
    virtual bool likvFindes() const = 0;
    virtual bool genOpgoerelsesOmraadeFindes() const = 0;
    virtual void SetmomsNy(bool Value) = 0;
    virtual void SetskatNy(bool Value) = 0;
    virtual void SetdriftNy(bool Value) = 0;
    virtual void SetlikvNy(bool Value) = 0;
    virtual void SetmomsLynmoms(bool Value) = 0;

    // Sets each area's affected flag to whether its settings differ from Other's.
    virtual void MarkAffected(const TObject *Other) = 0;
    // For each area in use in Other: marks it affected when its master data differ, then copies them.
    virtual void TakeOverStamdata(const IOpgavevalg *Other) = 0;
};

// One statement task of the property, as the facade lists them.
class IOpgoerelsesopgave
{
public:
    virtual ~IOpgoerelsesopgave() = default;

    virtual TKOVForretningsKlasse *Objekt() = 0;
    virtual const TKOVForretningsKlasse *Objekt() const = 0;
    virtual TKOVDate *datoFra() const = 0;
    virtual TKOVDate *datoTil() const = 0;
    virtual QString opgoerelsesomraade() const = 0;
    virtual QString tilstandOpgoerelse() const = 0;
};

// The statement facade's operations that the task selection calls, as the facade states them; the objects
// handed back carry one reference for the caller.
class IOpgavevalgFacade
{
public:
    virtual ~IOpgavevalgFacade() = default;

    // A new task choice with its area settings cleared.
    virtual IOpgavevalg *NytOpgavevalg() = 0;
    virtual IOpgavevalg *hentOpgave(TMultiError *&Fejl, int SystemNummer) = 0;
    virtual IOpgavevalg *gemOpgave(TMultiError *&Fejl, IOpgavevalg *Opgave) = 0;
    virtual void retOpgave(IOpgavevalg *Gammel, TMultiError *&Fejl, IOpgavevalg *Opgave) = 0;
    virtual bool erStamdataAendret(bool &Drift, bool &Likviditet, bool &Moms, bool &Skat, int SystemNummer) = 0;
    virtual IOpgavevalg *hentStamoplOgOpgaveTilstand(
        int &TilstandDrift, int &TilstandLikv, int &TilstandMoms, IOpgavevalg *Opgave, int &TilstandSkat)
        = 0;
    virtual void stamdataAendretUdfald(
        bool Drift, bool Likviditet, bool Moms, IOpgavevalg *Opgave, bool RettetIkke, bool Skat)
        = 0;
    virtual bool findesStatusSeddel(int FraDato, TMultiError *&Meddelelser, int SystemNummer, int TilDato) = 0;
    virtual TKOVObjectList *listOpfriskBerortEksterneData(int SystemNummer) = 0;
    virtual QString startOpgorelse(bool SletStatus, TMultiError *&Fejl, int BekraeftNiveau) = 0;
    // The items are IOpgoerelsesopgave.
    virtual TKOVObjectList *listOpgoerelsesopgaver(int SystemNummer) = 0;
    virtual void skiftOpgoerelsesopgave(IOpgoerelsesopgave *Opgave, int SystemNummer) = 0;
    // The stored supplementary options; a new object when none are stored.
    virtual TKOVForretningsKlasse *hentSupplerendeOpgoerelseTilvalg(
        int SystemNummer, bool &Fastlaast, TMultiError *&Advarsler)
        = 0;
    virtual QString startSupplerendeOpgorelse() = 0;
};

// The statement module installs its facade with its client classes; null replaces it.
void RegistrerOpgavevalgFacade(std::unique_ptr<IOpgavevalgFacade> Facade);
// The installed facade; raises EKOVFrameworkError while none is installed.
IOpgavevalgFacade &OpgavevalgFacade();
