#pragma once

// The client's one way to the stock-export server facade: the stock-status dialog reads a property's stock
// lines at a date and transfers them to the budget follow-up.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace lagereksport {
class TLagerEksportFacadeStub;
}

class TKOVDate;
class TKOVObjectList;

class TLagerEksportFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TLagerEksportFacadeCO, TQ27CorbaFacade)

public:
    TLagerEksportFacadeCO();

    void CreateNew() override;
    // From another stock-export facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The stock lines (TInventoryStateCO) of property SystemNummer (-1 for none) at Dato; the list belongs
    // to the caller. A line already alive is refreshed, not listed twice.
    TKOVObjectList *getInventory(int SystemNummer, const TKOVDate *Dato);
    // getInventory's lines in the order the stock screens show them: by product code, then account number.
    TKOVObjectList *BeholdningerEfterVare(int SystemNummer, const TKOVDate *Dato);
    // Stores Liste's lines (TInventoryStateCO) in list order for the budget follow-up of the property at
    // Dato and place StedNr. A failure arrives as EKOVSaveException.
    void saveInventoriesBudgetKontrol(
        int SystemNummer, const TKOVDate *Dato, int Nummer, int StedNr, const TKOVObjectList *Liste);

protected:
    ~TLagerEksportFacadeCO() override;

private:
    lagereksport::TLagerEksportFacadeStub &Stub();

    std::unique_ptr<lagereksport::TLagerEksportFacadeStub> FStub;
};
