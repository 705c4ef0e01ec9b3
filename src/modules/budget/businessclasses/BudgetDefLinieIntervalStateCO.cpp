/*
 * Keeps an interval's account numbers in step with the integers that are loaded and sent, and
 * turns its kind of value into a short code and back. AfterLoad fills the three number objects
 * from the integers, the screen edits them, and BeforeSend writes them back. The two ends of the
 * range take part only when Itype makes it a range of accounts; otherwise the integers stand by
 * themselves. The code text draws on two fields, the year column for a preview interval and the
 * kind of value for the others.
 */
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_decl.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "modules/budget/businessclasses/BudgetKonti.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

using budget::IntervalType;
using budget::PreviewRefType;
using supplerendeoplysninger::SupplOplType;

// The codes of a preview interval's year columns, by PreviewRefType.
const char *const PreviewKoder[] = {"GEN", "1", "2", "3", "4", "1S", "2S", "3S", "4S"};

// A kind of value that has no row here reads as an empty code, and a text that has no row sets the
// whole-number kind.
const struct
{
    SupplOplType Type;
    const char *Kode;
} OplysningKoder[] = {
    {SupplOplType::SO_TYPE_KONTONR, "KTO"},
    {SupplOplType::SO_TYPE_BETALINGSART, "BET"},
    {SupplOplType::SO_TYPE_SKYDER, "SKY"},
};

} // namespace

TBudgetDefLinieIntervalStateCO::TBudgetDefLinieIntervalStateCO()
    : FJordKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("jordKontonummer")))
    , FFraintervalKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("fraintervalKontonummer")))
    , FTilintervalKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("tilintervalKontonummer")))
{ }

TBudgetDefLinieIntervalStateCO::~TBudgetDefLinieIntervalStateCO()
{
    ReleaseAssociations();
}

void TBudgetDefLinieIntervalStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBudgetDefLinieIntervalStateCO::AssignMembers);
    if (!source)
        return;
    // The id is set apart from the member copy, and only when that copy gave back a source of this
    // class.
    SetbudgetDefLinieID(source->budgetDefLinieID());
}

void TBudgetDefLinieIntervalStateCO::SetjordKontonummer(TQ27KontoNr *Value)
{
    // The number object from the constructor is kept and only assigned to, so a pointer got from
    // jordKontonummer() stays valid across the setter.
    FJordKontonummer->Assign(Value);
}

void TBudgetDefLinieIntervalStateCO::SetfraintervalKontonummer(TQ27KontoNr *Value)
{
    FFraintervalKontonummer->Assign(Value);
}

void TBudgetDefLinieIntervalStateCO::SettilintervalKontonummer(TQ27KontoNr *Value)
{
    FTilintervalKontonummer->Assign(Value);
}

// Decides whether the range integers may be read as account numbers. For the other kinds they hold
// other keys, which BeforeSend and AfterLoad must leave alone.
bool TBudgetDefLinieIntervalStateCO::IsKontoInterval() const
{
    const auto type = static_cast<IntervalType>(FItype);
    return type == IntervalType::KONTO || type == IntervalType::AFSTEMNINGSGRUPPE;
}

QString TBudgetDefLinieIntervalStateCO::oplysningTypeTekst() const
{
    if (static_cast<IntervalType>(Itype()) == IntervalType::PREVIEW) {
        const int ref = static_cast<int>(prevRefType());
        // The enum value is the index into the table, so the order of PreviewKoder must follow
        // PreviewRefType: 5 gives "1S", while 9 lies past the end and gives an empty text.
        return ref >= 0 && ref < static_cast<int>(std::size(PreviewKoder)) ? QString::fromLatin1(PreviewKoder[ref])
                                                                           : QString();
    }
    for (const auto &k : OplysningKoder)
        if (oplysningType() == k.Type)
            return QString::fromLatin1(k.Kode);
    return {};
}

void TBudgetDefLinieIntervalStateCO::SetoplysningTypeTekst(const QString &Value)
{
    // Both fields are set whatever the text is, so an unmatched one falls back to its default:
    // "KTO" gives the account kind and GENOPS, "2S" gives SO_HELTAL and column 6.
    SupplOplType type = SupplOplType::SO_HELTAL;
    for (const auto &k : OplysningKoder)
        if (Value == QLatin1String(k.Kode))
            type = k.Type;
    SetoplysningType(type);
    PreviewRefType ref = PreviewRefType::GENOPS;
    // Starts at 1 because "GEN" at index 0 is already the default.
    for (int k = 1; k < static_cast<int>(std::size(PreviewKoder)); ++k)
        if (Value == QLatin1String(PreviewKoder[k]))
            ref = static_cast<PreviewRefType>(k);
    SetprevRefType(ref);
}

// The account numbers take precedence over the integers they mirror.
void TBudgetDefLinieIntervalStateCO::BeforeSend()
{
    FJordKonto = FJordKontonummer->AsInteger();
    // Without this test an interval of another kind would have its keys overwritten by number
    // objects that AfterLoad did not fill.
    if (IsKontoInterval()) {
        FFrainterval = FFraintervalKontonummer->AsInteger();
        FTilinterval = FTilintervalKontonummer->AsInteger();
    }
}

void TBudgetDefLinieIntervalStateCO::AfterLoad()
{
    // Taken from the association on every load, so that the id follows the line the interval was
    // read with.
    FBudgetDefLinieID = FBudgetDefLinie->AsID();
    LoadBudgetKonto(this, *FJordKontonummer, FJordKonto);
    if (IsKontoInterval()) {
        LoadBudgetKonto(this, *FFraintervalKontonummer, FFrainterval);
        LoadBudgetKonto(this, *FTilintervalKontonummer, FTilinterval);
    }
}
