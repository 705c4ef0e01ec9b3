/*
 * Keeps the rule's account as one object beside the FKontoGrund and FKontoSpec pair, and checks
 * the rule's values. OwnTypedFromValue fills the account from a loaded value's pair, and
 * BeforeSend writes the pair back from the account. ValidateProperty judges one number at a time
 * and Validate the rule as a whole, each after the inherited check has passed.
 */
#include "modules/dataoverforsel/businessclasses/BilagskonteringRegelStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TBilagskonteringRegelStateCO::TBilagskonteringRegelStateCO()
    : FBKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummer")))
{ }

TBilagskonteringRegelStateCO::~TBilagskonteringRegelStateCO() = default;

void TBilagskonteringRegelStateCO::CreateNew()
{
    inherited::CreateNew();
    FBKontonummer->SetAsInteger(-1);
    Setprodgren(NullInt);
    Setsted(NullInt);
    SetcvrNummer(NullInt);
}

TQ27KontoNr *TBilagskonteringRegelStateCO::bKontonummer() const
{
    return Loaded(QStringLiteral("bKontonummer"), FBKontonummer).get();
}

void TBilagskonteringRegelStateCO::SetbKontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("bKontonummer");
    OnPreSetProperty(name);
    // The rule assigns into its own account object and does not take over Value, so a pointer from
    // bKontonummer still points at the same object afterwards.
    FBKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

bool TBilagskonteringRegelStateCO::ValidateProperty(const QString &Name)
{
    if (!inherited::ValidateProperty(Name))
        return false;
    bool negativ = false;
    // Null is ruled out before each comparison because it means no value. Place -1 passes and -2
    // fails.
    if (Name == u"cvrNummer")
        negativ = cvrNummer() != NullInt && cvrNummer() < 0;
    else if (Name == u"sted")
        negativ = sted() != NullInt && sted() < -1;
    else if (Name == u"prodgren")
        negativ = prodgren() != NullInt && prodgren() < 0;
    if (negativ)
        return SetErrorFmt(Name, ErrIkkeNegativ, QString(), {Name});
    return true;
}

bool TBilagskonteringRegelStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    const int cvr = IntFromNull(cvrNummer());
    if (tekst().trimmed().isEmpty() && cvr == 0)
        return SetErrorFmt(QStringLiteral("tekst"), ErrTekstEllerCvr, QString(), {});
    // Place 0 counts as a place, but production branch 0 counts as none: place 0 with no branch
    // and an empty account passes.
    const bool udenSted = sted() == NullInt || sted() < 0;
    const bool udenProdgren = IntFromNull(prodgren()) == 0;
    if (udenSted && udenProdgren && bKontonummer()->IsEmpty())
        return SetErrorFmt(QStringLiteral("sted"), ErrUdenPostering, QString(), {});
    return true;
}

void TBilagskonteringRegelStateCO::BeforeSend()
{
    TDataoverforselUtils::RegelKontoTilPar(*FBKontonummer, FKontoGrund, FKontoSpec);
}

void TBilagskonteringRegelStateCO::OwnTypedFromValue(const dataoverforsel::TBilagskonteringRegelState &Value)
{
    TDataoverforselUtils::RegelKontoFraPar(*FBKontonummer, Value.kontoGrund(), Value.kontoSpec());
}
