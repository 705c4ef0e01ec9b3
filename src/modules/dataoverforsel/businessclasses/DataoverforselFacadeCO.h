#pragma once

// The client's way to the data-transfer facade.

#include <memory>

#include <QList>

#include "modules/main/Q27CorbaFacade.h"

class TKOVObjectList;
class TKredsPostkasseStateCO;
class TPosteringError;

namespace dataoverforsel {
class TDataoverforselFacadeStub;
}

class TDataoverforselFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TDataoverforselFacadeCO, TQ27CorbaFacade)

public:
    TDataoverforselFacadeCO();

    void CreateNew() override;
    // From another data-transfer facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The system number of the property that holds a consent of the project and company for the CVR or
    // SE number at Dato (yyyymmdd), 0 or less when none. A refusal raises EKOVSaveException, a lost
    // connection EReconnected or ENoConnection; 0 while the program is closing.
    int hentEjendomSystemNummerViaSamtykkeForCvrProjVirk(int Cvr, int Dato, int ProjNr, int Virknr);

    // The district mailboxes, a new list of TKredsPostkasseStateCO the caller releases. Any failure
    // reconnects: EReconnected or ENoConnection; an empty list while the program is closing.
    TKOVObjectList *ListKredsPostkasser();
    // A stored mailbox's changes, a new mailbox's creation and a mailbox's deletion on the server. The
    // server's objections come back in Fejl (the caller's), null when it had none; the object is neither
    // refreshed nor deleted on the client. Failures as for ListKredsPostkasser.
    void GemKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl);
    void SletKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl);
    void OpretKredsPostkasse(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl);
    // The server's invalid states as one error list the caller owns.
    static TPosteringError *lavPosteringError(
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates, bool AsQuestions);

protected:
    ~TDataoverforselFacadeCO() override;

private:
    dataoverforsel::TDataoverforselFacadeStub &Stub();
    template<class TOperation>
    void PostkasseKald(TKredsPostkasseStateCO *Postkasse, TPosteringError *&Fejl, TOperation Operation);

    std::unique_ptr<dataoverforsel::TDataoverforselFacadeStub> FStub;
};
