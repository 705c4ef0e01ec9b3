/*
 * Keeps the coupled account both as the integer that is sent and as the number object the screen
 * edits, converting between them on load, on send and when the integer is set. Rates without a
 * value are turned into 0 on the way out.
 */
#include "modules/budget/businessclasses/BudgetDetailKtoKoblStateCO.h"

#include "modules/budget/businessclasses/BudgetKontoNr.h"

TBudgetDetailKtoKoblStateCO::TBudgetDetailKtoKoblStateCO()
    : FTmpTilkobletKonto(std::make_unique<TQ27KontoNr>(this, QStringLiteral("tmpTilkobletKonto")))
{ }

TBudgetDetailKtoKoblStateCO::~TBudgetDetailKtoKoblStateCO() = default;

void TBudgetDetailKtoKoblStateCO::CreateNew()
{
    inherited::CreateNew();
    FTmpTilkobletKonto->SetAsInteger(TQ27KontoNr::NullValue);
    // The methods are characters, so their zero is the digit '0' and not a null character.
    const QChar nul(u'0');
    FBeregner = nul;
    FBeregnKvantum = nul;
    FBeregnBelob = nul;
    FSatsKvantum = NullFloat;
    FSatsBelob = NullFloat;
}

void TBudgetDetailKtoKoblStateCO::SettmpTilkobletKonto(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("tmpTilkobletKonto");
    // The assignment stands between the two notifications because it goes past SetField, which the
    // integer's setter uses.
    OnPreSetProperty(name);
    FTmpTilkobletKonto->Assign(Value);
    OnPostSetProperty(name);
}

void TBudgetDetailKtoKoblStateCO::SettilkobletKonto(int Value)
{
    // Comes before the integer is stored: if the number raises, SetField is not reached.
    FTmpTilkobletKonto->SetAsInteger(BudgetKontoNrFraServer(Value));
    SetField(QStringLiteral("tilkobletKonto"), FTilkobletKonto, Value);
}

// The object keeps what it sent: an empty rate reads 0 until the next load.
void TBudgetDetailKtoKoblStateCO::BeforeSend()
{
    FTilkobletKonto = BudgetKontoNrTilServer(FTmpTilkobletKonto->AsInteger());
    FSatsKvantum = FloatFromNull(FSatsKvantum);
    FSatsBelob = FloatFromNull(FSatsBelob);
}

void TBudgetDetailKtoKoblStateCO::AfterLoad()
{
    FTmpTilkobletKonto->SetAsInteger(BudgetKontoNrFraServer(FTilkobletKonto));
}
