#pragma once

// The client's way to the supplementary-information facade: lists and fetches the items of a statement,
// saves and deletes them in two passes (0 checks, 64 carries out) and keeps the national items, run logs
// and master definitions. A save or delete that the server answers with errors or questions, and a change
// of a fixed item that reaches items valid before or after it, end in the dialogue exceptions below, so
// that the caller can ask the user and call again.

#include <memory>

#include <QSet>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"
#include "platform/Exception.h"

class TKOVDate;
class TKOVObjectList;
class TLandSupplerendeOplysningStateCO;
class TLandslogStateCO;
class TMasterStateCO;
class TMultiError;
class TOpdateringsTilstand;
class TSupplerendeOplysningBatchCO;
class TSupplerendeOplysningStateCO;
class TSupplerendeOplysningerParamStateCO;

namespace supplerendeoplysninger {
class TSupplerendeOplysningerFacadeStub;
}

// The server's errors and questions of a save or delete pass; both empty after a clean check. The
// handler owns the two lists.
class ESOSpoergsmaalOgFejl : public Exception
{
    Q27_EXCEPTION_CLASS(ESOSpoergsmaalOgFejl)
public:
    // Takes both lists (null for none).
    ESOSpoergsmaalOgFejl(TMultiError *Fejl, TMultiError *Spoergsmaal);
    ~ESOSpoergsmaalOgFejl() override;

    TMultiError *Fejl() const { return FFejl.get(); }
    TMultiError *Spoergsmaal() const { return FSpoergsmaal.get(); }

private:
    std::shared_ptr<TMultiError> FFejl;
    std::shared_ptr<TMultiError> FSpoergsmaal;
};

// A change or deletion of a fixed item that reaches items already stored: the item valid before, the
// changed (or deleted) one and the item valid after it, for the user to confirm ("Ret fast oplysning").
class ESORetFastOplysningKonsekvens : public Exception
{
    Q27_EXCEPTION_CLASS(ESORetFastOplysningKonsekvens)
public:
    // Takes the list and one reference to each item (null for none).
    ESORetFastOplysningKonsekvens(TMultiError *Fejl, TSupplerendeOplysningStateCO *Foer,
        TSupplerendeOplysningStateCO *Ny, TSupplerendeOplysningStateCO *Efter, bool Sletning);
    ~ESORetFastOplysningKonsekvens() override;

    TMultiError *Fejl() const { return FFejl.get(); }
    TSupplerendeOplysningStateCO *Foer() const { return FFoer.get(); }
    TSupplerendeOplysningStateCO *Ny() const { return FNy.get(); }
    TSupplerendeOplysningStateCO *Efter() const { return FEfter.get(); }
    bool Sletning() const { return FSletning; }

private:
    std::shared_ptr<TMultiError> FFejl;
    std::shared_ptr<TSupplerendeOplysningStateCO> FFoer;
    std::shared_ptr<TSupplerendeOplysningStateCO> FNy;
    std::shared_ptr<TSupplerendeOplysningStateCO> FEfter;
    bool FSletning;
};

class TSupplerendeOplysningerFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TSupplerendeOplysningerFacadeCO, TQ27CorbaFacade)

public:
    // The passes of a save or delete.
    static constexpr int KunTjek = 0;
    static constexpr int Udfoer = 64;

    TSupplerendeOplysningerFacadeCO();

    void CreateNew() override;
    void Assign(TObject *Source) override;

    // The line on whose behalf the next calls are made: a save's server errors land on it.
    void SetklientBatch(TSupplerendeOplysningBatchCO *Value) { FKlientBatch = Value; }
    TSupplerendeOplysningBatchCO *klientBatch() const { return FKlientBatch; }

    // The items of Param, consecutive duplicates of one reference number and production branch dropped;
    // the caller owns the list. Errors receives the server's errors when there are any.
    TKOVObjectList *listSupplerendeOplysninger(TSupplerendeOplysningerParamStateCO *Param, TMultiError *&Errors);
    // The item of one reference number and production branch, with a reference for the caller; null when
    // the server has none. With Rapporter a refusal lands on klientBatch.
    TSupplerendeOplysningStateCO *hentSupplerendeOplysning(
        bool Rapporter, TSupplerendeOplysningerParamStateCO *Param, int ReferenceNummer, int Produktionsgren);
    // True when the change reaches stored items; the three items then come with a reference each.
    bool checkOpdateringsKonsekvens(TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param,
        TMultiError *&Errors, TSupplerendeOplysningStateCO *&Foer, TSupplerendeOplysningStateCO *&Ny,
        TSupplerendeOplysningStateCO *&Efter);
    bool checkSletningsKonsekvens(TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param,
        TMultiError *&Errors, TSupplerendeOplysningStateCO *&Foer, TSupplerendeOplysningStateCO *&Slettet,
        TSupplerendeOplysningStateCO *&Efter);
    // One pass of a save: raises ESORetFastOplysningKonsekvens (unless "SoOtRetFastOplysningOK"),
    // ESOSpoergsmaalOgFejl for errors, for questions not yet accepted ("SoOtSpørgsmålOK") and after a
    // clean check (pass 0); returns after a carried-out save.
    void saveSupplerendeOplysning(int Opdateringstilstand, TSupplerendeOplysningStateCO *Oplysning,
        TOpdateringsTilstand *Tilstand, TSupplerendeOplysningerParamStateCO *Param);
    void deleteSupplerendeOplysning(int Opdateringstilstand, TSupplerendeOplysningStateCO *Oplysning,
        TOpdateringsTilstand *Tilstand, TSupplerendeOplysningerParamStateCO *Param);
    // After the carried-out pass lost its answer: whether the server holds the item's value under its key on the
    // parameters' level, which the item then shows as saved.
    bool supplerendeOplysningGemt(TSupplerendeOplysningStateCO *Oplysning, TSupplerendeOplysningerParamStateCO *Param);

    // The run logs of a reference number and date (0 and an empty date: every log without lines).
    void hentLandslog(TKOVDate *Koerselsdato, int ReferenceNummer, TMultiError *&Errors, TKOVObjectList *&Logs,
        TKOVObjectList *&Linier);
    void gemLandslog(TLandslogStateCO *Log, TKOVObjectList *Linier);
    // The ids of the runs of the number and date of Log, read as the save of the new run Log begins.
    QSet<QString> landslogFoer(TLandslogStateCO *Log);
    // After a lost answer: whether the server holds the new run Log with Linier, a run of none of the ids Foer
    // (landslogFoer) of its number, date, settings and lines stored today, the one such; Log then takes its
    // id.
    bool landslogGemt(TLandslogStateCO *Log, const TKOVObjectList *Linier, const QSet<QString> &Foer);
    void sletLandslog(TLandslogStateCO *Log);
    // -1 and -1 list every period.
    TKOVObjectList *listLandSupplerendeOplysninger(int FraDato, int TilDato);
    void gemLandSupplerendeOplysning(TLandSupplerendeOplysningStateCO *Oplysning);
    // After a lost answer: whether the server holds the new value Oplysning, one of its number, first day, place and
    // branch that is none of Kendte (the values the screen read before), which Oplysning then takes.
    bool landSupplerendeOplysningGemt(TLandSupplerendeOplysningStateCO *Oplysning, const TKOVObjectList *Kendte);
    void sletLandSupplerendeOplysning(TLandSupplerendeOplysningStateCO *Oplysning);
    TKOVObjectList *listMaster(const QString &ReferenceTekst);
    void saveMaster(TMasterStateCO *Master, TMultiError *&Errors);
    void deleteMaster(TMasterStateCO *Master);

protected:
    ~TSupplerendeOplysningerFacadeCO() override;

private:
    supplerendeoplysninger::TSupplerendeOplysningerFacadeStub &Stub();
    void SaveError(const std::exception &E, TSupplerendeOplysningStateCO *Oplysning);
    // The levels of a saved item's entered text and value become the parameters' level.
    static void Gemt(TSupplerendeOplysningStateCO *Oplysning, const TSupplerendeOplysningerParamStateCO *Param);

    std::unique_ptr<supplerendeoplysninger::TSupplerendeOplysningerFacadeStub> FStub;
    TSupplerendeOplysningBatchCO *FKlientBatch = nullptr;
};
