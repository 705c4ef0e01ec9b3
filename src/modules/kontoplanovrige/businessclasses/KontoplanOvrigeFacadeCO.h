#pragma once

// The client's one way to the other-chart server facade: production branches with their headings,
// collective production branches with their intervals, payment types, places and VAT rates.
//
// Levels: a numeric level is 0 national, 1 district, 2 property; a production branch carries its own
// as the letter ejerNiveau ('L', 'K', 'E'). A district number of -1 means the national level, a system
// number of -1 a level above the property. A level a method does not serve fails like any other
// unexpected failure: the object gets error 1003 and EKOVSaveException is raised, nothing is sent.
// Results: a list is a new TKOVObjectList (or TKOVIntegerList) the caller owns; a single object carries
// one reference for the caller. While the program is closing a failed call returns the method's empty
// result.

#include <memory>

#include <QList>
#include <QSet>
#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace kontoplanovrige {
class TKontoplanOvrigeFacadeStub;
}

class TKOVDate;
class TKOVIntegerList;
class TKOVObjectList;
class TBetalingsArtStateCO;
class TListProduktionsGreneSoegeParamStateCO;
class TMomsSatsStateCO;
class TProduktionsgrenOverskriftStateCO;
class TProduktionsgrenStateCO;
class TSamleProduktionsgrenStateCO;
class TSamleProduktionsgrensIntervalStateCO;
class TStederStateCO;

class TKontoplanOvrigeFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TKontoplanOvrigeFacadeCO, TQ27CorbaFacade)

public:
    TKontoplanOvrigeFacadeCO();

    void CreateNew() override;
    // From another other-chart facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Production-branch headings and production branches.
    TKOVObjectList *listProduktionsgrenOverskrifter(int KredsNummer, int SystemNummer);
    // Branches that are live already are reloaded from the answer unless the search's NoRefresh is set.
    TKOVObjectList *listProduktionsgrene(TListProduktionsGreneSoegeParamStateCO *SoegeParam);
    TKOVObjectList *listProduktionsgreneUdfraSamleProduktionsgren(
        int KredsNummer, int SamleProduktionsGrensNummer, int SystemNummer);
    // Element i of FraNumre and TilNumre are the first and last branch of interval i; lists of
    // different lengths raise EKOVFrameworkError before anything is sent.
    TKOVObjectList *listProduktionsgreneUdfraIntervaller(
        const QList<int> &FraNumre, int KredsNummer, int SystemNummer, const QList<int> &TilNumre);
    // The intervals of the collective branch that production branch ProduktionsGrensNummer belongs to.
    // SamleGren gives back its reference to the head it held and receives the server's head with one
    // reference for the caller (null for a head without id); without an answer it stays as it was.
    TKOVObjectList *listSamleProduktionsgrene(
        int KredsNummer, int ProduktionsGrensNummer, TSamleProduktionsgrenStateCO *&SamleGren, int SystemNummer);
    // The heading is not reloaded.
    void saveProduktionsgrenOverskrift(
        int KredsNummer, TProduktionsgrenOverskriftStateCO *Overskrift, int SystemNummer);
    // True when it returns: the heading becomes what the server answered, or is deleted for an answer
    // without id.
    bool deleteProduktionsgrenOverskrift(
        int KredsNummer, TProduktionsgrenOverskriftStateCO *Overskrift, int SystemNummer);
    // Saved at the branch's own ejerNiveau; 0.
    int SaveProduktionsgren(TProduktionsgrenStateCO *Produktionsgren);
    // The id of the branch of the new branch's number its level sees as its save begins, for ProduktionsgrenGemt.
    QSet<QString> ProduktionsgreneFoer(const TProduktionsgrenStateCO *Produktionsgren);
    // Whether the new branch, whose save lost its answer, is stored at the level of its "ejerNiveau": a branch of
    // its number that the level owns and that is not among Foer, which the branch then takes.
    bool ProduktionsgrenGemt(TProduktionsgrenStateCO *Produktionsgren, const QSet<QString> &Foer);
    // True when it returns: the branch becomes what the server answered (the entry of the level above
    // that shows through), or is deleted for an answer without id.
    bool DeleteProduktionsgren(int Niveau, TProduktionsgrenStateCO *Produktionsgren);

    // Intervals of a collective production branch.
    int saveSamleProduktionsgrenInterval(TSamleProduktionsgrensIntervalStateCO *Interval, int KredsNummer,
        int SamleProduktionsGrensNummer, int SystemNummer);
    // Whether the new interval, whose save lost its answer, is stored in the collective branch: an interval of
    // its first and last number, which the interval then takes.
    bool SamleProduktionsgrenIntervalGemt(TSamleProduktionsgrensIntervalStateCO *Interval, int KredsNummer,
        int SamleProduktionsGrensNummer, int SystemNummer);
    // The interval object is left as it is; the screen deletes it.
    void deleteSamleProduktionsgrenInterval(
        TSamleProduktionsgrensIntervalStateCO *Interval, int SamleProduktionsGrensNummer, int SystemNummer);

    // Payment types: levels 1 and 2 only.
    int SaveBetalingsArt(
        TBetalingsArtStateCO *BetalingsArt, int Niveau, int KontoplanNummer, int KredsNummer, int SystemNummer);
    // Whether the new payment type BetalingsArt, whose save lost its answer, is stored at the level, which it then
    // takes.
    bool BetalingsArtGemt(
        TBetalingsArtStateCO *BetalingsArt, int Niveau, int KontoplanNummer, int KredsNummer, int SystemNummer);
    void DeleteBetalingsArt(TBetalingsArtStateCO *BetalingsArt, int BetalingsArtNummer, int Niveau, int KontoplanNummer,
        int KredsNummer, int SystemNummer);
    TKOVObjectList *listBetalingsArter(int KontoplanNummer, int KredsNummer, int SystemNummer);
    // Null when the property has no payment type of that number.
    TBetalingsArtStateCO *hentBetalingsartEjendom(
        int BetalingsArtNummer, int KontoplanNummer, int KredsNummer, int SystemNummer);
    // The payment-type numbers of the current property in the server's order, repeats kept. Raises
    // EKOVFrameworkError, sending nothing, when no property is chosen.
    TKOVIntegerList *listEjendomsBetalingsarter();

    // Places; a null date travels as 0. SaveSted sends no date.
    int SaveSted(const TKOVDate *Dato, int Niveau, int KredsNummer, TStederStateCO *Sted, int SystemNummer);
    // The ids of the places the level sees, valid or not, as a new place's save begins, for StedGemt.
    QSet<QString> StederFoer(int KredsNummer, int SystemNummer);
    // Whether the new place Sted, whose save lost its answer, is stored at the level: a place of its number and
    // first day that the level owns and that is not among Foer, which Sted then takes.
    bool StedGemt(int Niveau, int KredsNummer, TStederStateCO *Sted, int SystemNummer, const QSet<QString> &Foer);
    // The place object is left as it is; a failure carries its error in the raised exception.
    void DeleteSted(
        const TKOVDate *Dato, int KodeSted, int Niveau, int KredsNummer, TStederStateCO *Sted, int SystemNummer);
    // VisMode 0 all, 1 only the places in force at Dato.
    TKOVObjectList *listSteder(const TKOVDate *Dato, int KredsNummer, int VisMode, int SystemNummer);
    // Null when the server has no such place.
    TStederStateCO *hentStedGennemlaest(const TKOVDate *Dato, int KodeSted, int KredsNummer, int SystemNummer);

    // VAT rates.
    void saveMomsSats(TMomsSatsStateCO *MomsSats);
    // The rate object is left as it is; the screen deletes it.
    void deleteMomsSats(TMomsSatsStateCO *MomsSats);
    // VisMode 0 all, 1 only the rates in force.
    TKOVObjectList *listMomsSatser(int VisMode);

protected:
    ~TKontoplanOvrigeFacadeCO() override;

private:
    kontoplanovrige::TKontoplanOvrigeFacadeStub &Stub();

    std::unique_ptr<kontoplanovrige::TKontoplanOvrigeFacadeStub> FStub;
};
