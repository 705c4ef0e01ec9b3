#pragma once

// The client's way to the second remarks facade: its orders, the overview lines of the three levels
// with the warning exchange of their saves, and the national copy orders. Each method is named after the
// operation it calls; several take their parameters in another order than the wire. kredsNummer -1
// works at national level, systemNummer -1 above the property. Lists are new TKOVObjectList the caller
// owns; while the program is closing a failed call returns the method's empty result.

#include <memory>

#include <QList>

#include "modules/main/Q27CorbaFacade.h"

namespace bemerkninger2 {
class TBemerkninger2FacadeStub;
enum class TypeList : int;
} // namespace bemerkninger2
namespace generel {
class TInvalidStateState;
}

class TKOVDate;
class TKOVObjectList;
class TMultiError;
class TBemerkninger2OversigtStateCO;
class TLandsBemerkninger2KopiStateCO;

class TBemerkninger2FacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TBemerkninger2FacadeCO, TQ27CorbaFacade)

public:
    TBemerkninger2FacadeCO();

    void CreateNew() override;
    // From another second-version remarks facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    TKOVObjectList *listBemBestillinger();

    // Overview lines. bestillingsNummer -1 lists every order.
    TKOVObjectList *listBemOversigt(int BestillingsNummer, const TKOVDate *FraDato, int KredsNummer, bool OnlineBruger,
        bemerkninger2::TypeList Visning, int SystemNummer, const TKOVDate *TilDato);
    // Saves Bemerkning (a copy of KopiFra when given; otherwise a new line's defaults go as the copy
    // source). Advarsler receives the server's warnings, which the caller may accept by saving again with
    // the code in BekraeftetKode. The line takes element 0 of the answer; KopiFra the further element
    // whose oldId is its id.
    TKOVObjectList *saveBemOversigt(QList<std::shared_ptr<generel::TInvalidStateState>> &Advarsler,
        TBemerkninger2OversigtStateCO *Bemerkning, TBemerkninger2OversigtStateCO *KopiFra, int FraDato, int KredsNummer,
        bool OnlineBruger, bemerkninger2::TypeList Visning, int SystemNummer, int BekraeftetKode, int TilDato);
    // After a lost answer: whether the level's lines hold the new line Bemerkning, one of its placement, name and
    // validity that is none of Kendte (the lines the screen had read), which Bemerkning then takes.
    bool bemOversigtGemt(TBemerkninger2OversigtStateCO *Bemerkning, int FraDato, int KredsNummer, bool OnlineBruger,
        int SystemNummer, int TilDato, const TKOVObjectList *Kendte);
    // The line becomes what the server left in its place, or is deleted on the client; always 0.
    int deleteBemOversigt(TBemerkninger2OversigtStateCO *Bemerkning, int FraDato, int KredsNummer, bool OnlineBruger,
        bemerkninger2::TypeList Visning, int SystemNummer, int TilDato);

    // National copy orders, by ascending lbnr.
    TKOVObjectList *listLandsBemerkningerKopi();
    TKOVObjectList *listLandsBemerkningerKopiNotCopied();
    // The order takes the stored order's id and values; returned.
    TLandsBemerkninger2KopiStateCO *saveLandsBemerkningerKopi(TLandsBemerkninger2KopiStateCO *Kopi);
    // After a lost answer: whether the server holds the new order Kopi, which then takes it.
    bool landsBemerkningerKopiGemt(TLandsBemerkninger2KopiStateCO *Kopi);
    // Null once deleted; the order itself while the program is closing after a failure.
    TLandsBemerkninger2KopiStateCO *deleteLandsBemerkningerKopi(TLandsBemerkninger2KopiStateCO *Kopi);
    // Carries out the pending orders. Fejl (the caller's) receives the server's errors followed by
    // "Antal kopieret <n>" (code 9), unless an error of code 9 is among them.
    void kopier(TMultiError *&Fejl);

protected:
    ~TBemerkninger2FacadeCO() override;

private:
    bemerkninger2::TBemerkninger2FacadeStub &Stub();

    std::unique_ptr<bemerkninger2::TBemerkninger2FacadeStub> FStub;
};
