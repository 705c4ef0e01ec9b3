/*
 * Holds one account twice, as the integer FHovedKonto and as the companion FTmpHovedKonto,
 * translated by the two BudgetKontoNr helpers. The companion leads: BeforeSend overwrites the
 * integer from it, and SettmpHovedKonto leaves the integer behind until then. CreateNew relies on
 * the same step, which turns its empty companion into 0.
 */
#include "modules/budget/businessclasses/BudgetMasterKtoKoblStateCO.h"

#include "modules/budget/businessclasses/BudgetKontoNr.h"

TBudgetMasterKtoKoblStateCO::TBudgetMasterKtoKoblStateCO()
    : FTmpHovedKonto(std::make_unique<TQ27KontoNr>(this, QStringLiteral("tmpHovedKonto")))
{ }

TBudgetMasterKtoKoblStateCO::~TBudgetMasterKtoKoblStateCO() = default;

void TBudgetMasterKtoKoblStateCO::CreateNew()
{
    inherited::CreateNew();
    FTmpHovedKonto->SetAsInteger(TQ27KontoNr::NullValue);
}

void TBudgetMasterKtoKoblStateCO::SettmpHovedKonto(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("tmpHovedKonto");
    OnPreSetProperty(name);
    FTmpHovedKonto->Assign(Value);
    OnPostSetProperty(name);
}

void TBudgetMasterKtoKoblStateCO::SethovedKonto(int Value)
{
    // Has to precede SetField, so that a refused account raises before the integer is changed.
    FTmpHovedKonto->SetAsInteger(BudgetKontoNrFraServer(Value));
    SetField(QStringLiteral("hovedKonto"), FHovedKonto, Value);
}

void TBudgetMasterKtoKoblStateCO::BeforeSend()
{
    FHovedKonto = BudgetKontoNrTilServer(FTmpHovedKonto->AsInteger());
}

void TBudgetMasterKtoKoblStateCO::AfterLoad()
{
    FTmpHovedKonto->SetAsInteger(BudgetKontoNrFraServer(FHovedKonto));
}
