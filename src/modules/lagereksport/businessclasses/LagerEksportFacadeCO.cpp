/*
 * Reads stock lines from the server and sends them back for the budget follow-up. Reading goes
 * through ReadList, which makes the list of client objects; saving turns such a list into server
 * values with StatesOf. The stub is made in CreateNew, or by Stub() at first use.
 */
#include "modules/lagereksport/businessclasses/LagerEksportFacadeCO.h"

#include "interfaces/lagereksport/dk_kov_q27_lagereksport_c.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/lagereksport/businessclasses/InventoryStateCO.h"
#include "modules/main/FacadeCalls.h"

using namespace FacadeCalls;

KOV_BEGIN_CLASS(TLagerEksportFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TLagerEksportFacadeCO::TLagerEksportFacadeCO() = default;

TLagerEksportFacadeCO::~TLagerEksportFacadeCO() = default;

void TLagerEksportFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<lagereksport::TLagerEksportFacadeStub>();
}

void TLagerEksportFacadeCO::Assign(TObject *Source)
{
    // Null or an object of another class fails the cast and is ignored.
    if (dynamic_cast<TLagerEksportFacadeCO *>(Source))
        inherited::Assign(Source);
}

lagereksport::TLagerEksportFacadeStub &TLagerEksportFacadeCO::Stub()
{
    if (!FStub)
        FStub = std::make_unique<lagereksport::TLagerEksportFacadeStub>();
    return *FStub;
}

TKOVObjectList *TLagerEksportFacadeCO::getInventory(int SystemNummer, const TKOVDate *Dato)
{
    return ReadList<TInventoryStateCO>([&] { return Stub().getInventory(SystemNummer, DatoTal(Dato)); });
}

TKOVObjectList *TLagerEksportFacadeCO::BeholdningerEfterVare(int SystemNummer, const TKOVDate *Dato)
{
    TKOVObjectList *linier = getInventory(SystemNummer, Dato);
    // Starts from an empty set of sort properties, so that product code decides and account number
    // only settles ties.
    linier->ClearSortProperties();
    linier->AddSortProperty(QStringLiteral("productCode"), false);
    linier->AddSortProperty(QStringLiteral("accountNumber"), false);
    linier->Sort();
    // The order is already in place; the properties would otherwise stay on the list the caller
    // receives.
    linier->ClearSortProperties();
    return linier;
}

void TLagerEksportFacadeCO::saveInventoriesBudgetKontrol(
    int SystemNummer, const TKOVDate *Dato, int Nummer, int StedNr, const TKOVObjectList *Liste)
{
    // There is no list to build here, so the call is wrapped in Guarded with the handler for save
    // errors.
    Guarded(&HandleObjectSaveError, nullptr, [&] {
        Stub().saveInventoriesBudgetKontrol(
            SystemNummer, DatoTal(Dato), Nummer, StedNr, StatesOf<TInventoryStateCO>(Liste));
    });
}
