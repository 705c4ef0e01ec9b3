#pragma once

// The client's one way to the invoicing server facade. So far the customers and items that their import
// finds and saves, the logos of the three levels that the logo screen and the task selection read and
// save, and the sister sales product's invoices that the cash book matches payments with.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace fakturering {
class TFaktureringFacadeStub;
}

namespace generel {
class TInvalidStateState;
}

class TFakturaSalgListeSoegeParamStateCO;
class TImportFilterStateCO;
class TKOVObjectList;
class TKundeSoegeParamStateCO;

// The system object hands out one instance. Lists returned belong to the caller. Callers call a method
// once more when it raises EReconnected.
class TFaktureringFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TFaktureringFacadeCO, TQ27CorbaFacade)

public:
    TFaktureringFacadeCO();

    void CreateNew() override;
    // From another invoicing facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The whole customers (TKundeStateCO) that meet the search; read failures go through the call-error
    // mapping.
    TKOVObjectList *findKunder(TKundeSoegeParamStateCO *Soeg);
    // Saves the customers of Kunder (TKundeStateCO) in one call; Markoer: the file they came from is in the
    // organisation's own export format. The server's refusals become one TMultiError (as questions) on the
    // customer whose id the first of them names; a refusal that names none of them raises
    // EKOVSaveException without an object, carrying them, as does any other failure.
    void saveKundeListe(int SysNr, TKOVObjectList *Kunder, bool Markoer);
    // The same for a batch of items (TVareStateCO) read with Filter; the refusals go on the item whose id
    // the first of them names as its object id or else as its class. KostprisInklMoms and
    // SalgsprisInklMoms: the items' prices include VAT.
    void saveVareListe(int SysNr, bool KostprisInklMoms, bool SalgsprisInklMoms, TImportFilterStateCO *Filter,
        TKOVObjectList *Varer, bool Markoer);
    // The logos (TLogoStateCO) of the level (0, 0 the country; district, 0 a district; district and
    // system number a property) with place number Nr, or all of them for Nr 0. A failure goes through
    // the call-error mapping; while the program closes the list is empty.
    TKOVObjectList *hentLogoer(int KredsNummer, int SystemNummer, int Nr);
    // Saves every logo of List (TLogoStateCO) at the level it was read for. A failure raises
    // EKOVSaveException without an object (or what the reconnect raises).
    void saveLogoer(TKOVObjectList *List, int KredsNummer, int SystemNummer);
    // The sales invoices (TFakturaSalgListeStateCO) that meet the search; read failures go through the
    // call-error mapping.
    TKOVObjectList *listQiroFakturaSalgsPosterTilBetalingsMatch(TFakturaSalgListeSoegeParamStateCO *Soeg);

protected:
    ~TFaktureringFacadeCO() override;

private:
    fakturering::TFaktureringFacadeStub &Stub();
    // The refusals of a list save on the object of Objects they name (see saveKundeListe).
    static void RefusalsOnObject(const TKOVObjectList *Objects,
        const QList<std::shared_ptr<generel::TInvalidStateState>> &Refusals, bool OrClassName);

    std::unique_ptr<fakturering::TFaktureringFacadeStub> FStub;
};
