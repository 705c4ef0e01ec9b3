#pragma once

// The client's one way to the printouts server facade: the design packages of the document-composition
// tool, the district's printout order and the deletion of a property's editable documents. A list is a
// new TKOVObjectList the caller owns.

#include <memory>

#include <QList>

#include "modules/main/Q27CorbaFacade.h"

namespace udskrifter {
class TUdskrifterFacadeStub;
}

class TDialogueDeployStateCO;
class TKOVObjectList;

class TUdskrifterFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TUdskrifterFacadeCO, TQ27CorbaFacade)

public:
    TUdskrifterFacadeCO();

    void CreateNew() override;
    // From another printouts facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // A list of TDialogueDeployStateCO; the save sends every package given, in its order.
    TKOVObjectList *listDialogueDeploy();
    void saveDialogueDeploy(const QList<TDialogueDeployStateCO *> &Pakker);
    void sletDLFUdskrifter(int SystemNummer, int BestillingsNummer);
    // The order always goes for the system object's current district, whatever Kredsnr says.
    bool udskrivKredsUdskrift(int Kredsnr, int FraDato, int TilDato);

protected:
    ~TUdskrifterFacadeCO() override;

private:
    udskrifter::TUdskrifterFacadeStub &Stub();

    std::unique_ptr<udskrifter::TUdskrifterFacadeStub> FStub;
};

// The shared printouts facade, made on first use.
TUdskrifterFacadeCO *UdskrifterFacade();
