#pragma once

// The client's one way to the VAT-statement server facade: VAT texts and terms, the VAT returns of a
// property with their receipts, and a return's lock and transfer to the tax authority (SKAT). Results: a
// list is a new TKOVObjectList the caller owns; a single object carries one reference for the caller. The
// server's objections come back as a TMultiError of questions that the caller owns; an empty list leaves
// the caller's pointer as it was. While the program is closing a failed call returns the empty result.

#include <functional>
#include <memory>

#include <QString>

#include "modules/main/Q27CorbaFacade.h"

namespace momsopgoerelse {
class TMomsOpgoerelseFacadeStub;
}

class TKOVObjectList;
class TMomsKvitteringStateCO;
class TMomsTekstStateCO;
class TMomsTerminerStateCO;
class TMomsTilsvarStateCO;
class TMultiError;

class TMomsOpgoerelseFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TMomsOpgoerelseFacadeCO, TQ27CorbaFacade)

public:
    // The steps of the lock and transfer: the first one sent, and the one that ends it.
    static constexpr int FoersteTrin = 1;
    static constexpr int SidsteTrin = 64;

    TMomsOpgoerelseFacadeCO();

    void CreateNew() override;
    // From another VAT-statement facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    TKOVObjectList *listMomsTekst();
    // The text object is not updated from the server, also when it was stored under a new id.
    void saveMomsTekst(TMomsTekstStateCO *Tekst);
    TKOVObjectList *listMomsTerminer();
    void saveMomsTerminer(TMomsTerminerStateCO *Termin);
    // Whether the new term Termin, whose save lost its answer, is among the stored terms; then it takes the
    // stored one.
    bool momsTerminGemt(TMomsTerminerStateCO *Termin);
    // The term object stays alive; the caller lists the terms again.
    void deleteMomsTerminer(TMomsTerminerStateCO *Termin);

    // The returns of the property; Tekster receives the texts of their lines, a text already alive as it
    // stands. VisAlle: every line; VisSumPrSeNr: one return per SE number and period.
    TKOVObjectList *listMomsOpgoerelse(TKOVObjectList *&Tekster, int SysNr, bool VisAlle, bool VisSumPrSeNr);
    // The receipt under Id (a return's id, or its orgId in the sums per SE number); null for none.
    TMomsKvitteringStateCO *hentMomsKvittering(const QString &Id);

    // Sends the return. With objections Fejl receives them and the return stays as it was sent, for the
    // confirmed repeat: the result is null. Otherwise the return becomes the stored one, which is
    // returned.
    TMomsTilsvarStateCO *saveMomsAngivelse(
        TMultiError *&Fejl, bool Bekraeftet, TMomsTilsvarStateCO *Tilsvar, int SysNr);
    // After a lost answer: whether the server holds the new return Tilsvar, one of its SE number, place, period,
    // scheme and extent that is none of Kendte (the returns the screen read before: the server keeps each
    // correction as a return of its own), which Tilsvar then takes.
    bool momsAngivelseGemt(TMomsTilsvarStateCO *Tilsvar, int SysNr, const TKOVObjectList *Kendte);
    // Deletes the stored return Id; with objections Fejl receives them and nothing is deleted.
    void deleteMomsAngivelse(TMultiError *&Fejl, int SysNr, const QString &Id, bool Bekraeftet);
    // The return locked; it becomes the locked one, which is returned.
    TMomsTilsvarStateCO *laasMomsAngivelse(TMomsTilsvarStateCO *Tilsvar);
    // One step of the lock and transfer: Trin receives the server's next step, Spoergsmaal its warnings and
    // Fejl its errors. The return becomes the one the server answered, unless that answer holds no return.
    TMomsTilsvarStateCO *laasOgOverfoerMomsTilSkat(int SysNr, TMomsTilsvarStateCO *Tilsvar, int &Trin,
        TMultiError *&Spoergsmaal, TMultiError *&Fejl, bool FraOpgoerelse);
    // After a lost answer: whether the server holds the return Tilsvar transferred, which refuses a second
    // transfer; read as the screens list the returns, Tilsvar then takes the stored one.
    bool momsOverfoert(TMomsTilsvarStateCO *Tilsvar, int SysNr);
    void testLaasOgOverfoerMomsTilSkat(
        int SysNr, TMomsTilsvarStateCO *Tilsvar, bool FraOpgoerelse, QString &TestResultat);

    // The whole lock and transfer, from FoersteTrin until the server answers SidsteTrin: true then.
    // BekraeftAdvarsler is asked each step's warnings; false from it ends with false. Fejl receives the last
    // error list of the steps. A step the server does not advance ends with an error on the return
    // (EKOVSaveException), as it would otherwise be asked for without end. A step whose answer was lost is
    // sent again only when the return is not read back transferred.
    bool LaasOgOverfoerTilSkat(int SysNr, TMomsTilsvarStateCO *Tilsvar, bool FraOpgoerelse,
        const std::function<bool(const TMultiError &Advarsler)> &BekraeftAdvarsler, TMultiError *&Fejl);

protected:
    ~TMomsOpgoerelseFacadeCO() override;

private:
    momsopgoerelse::TMomsOpgoerelseFacadeStub &Stub();

    std::unique_ptr<momsopgoerelse::TMomsOpgoerelseFacadeStub> FStub;
};
