/*
 * Keeps the two accounts of a move order in two forms, whole and as a pair of basic account and
 * sub-account, where the pair is the account divided by 100 and the remainder. The account setters
 * and BeforeSend derive the pairs from the accounts, while AfterLoad rebuilds the accounts from
 * the loaded pairs. A pair written through its own setter therefore does not alter the account,
 * and is overwritten by BeforeSend.
 */
#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTime.h"

// Both account objects exist from construction on, which lets the other methods use them without a
// null check.
TFlytningAfPosterStateCO::TFlytningAfPosterStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("KontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("KontonummerTil")))
{ }

TFlytningAfPosterStateCO::~TFlytningAfPosterStateCO() = default;

void TFlytningAfPosterStateCO::CreateNew()
{
    inherited::CreateNew();
    FIndtastningsnr = NullInt;
    SetflyttetOk(QString());
}

namespace {

// The held value of Held takes Value's, announced as a change of property Name of Owner.
template<class THeld>
void SetHeld(TKOVForretningsKlasse *Owner, const QString &Name, THeld &Held, const THeld *Value)
{
    // The copy lies between the two notices, and only the value changes: the held object stays the
    // same, so pointers to it remain valid.
    Owner->OnPreSetProperty(Name);
    Held.Assign(Value);
    Owner->OnPostSetProperty(Name);
}

} // namespace

TQ27KontoNr *TFlytningAfPosterStateCO::KontonummerFra() const
{
    return Loaded(QStringLiteral("KontonummerFra"), FKontonummerFra).get();
}

void TFlytningAfPosterStateCO::SetKontonummerFra(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("KontonummerFra");
    OnPreSetProperty(name);
    FKontonummerFra->Assign(Value);
    // An empty account (-1) gives the pair 0 and -1.
    const int konto = FKontonummerFra->AsInteger();
    // Account 123456 gives 1234 and 56. The pair is set before the closing notice, so whoever
    // reacts to that notice finds account and pair in step.
    SetKontoGrundFra(konto / 100);
    SetKontoSpecFra(konto % 100);
    OnPostSetProperty(name);
}

TQ27KontoNr *TFlytningAfPosterStateCO::KontonummerTil() const
{
    return Loaded(QStringLiteral("KontonummerTil"), FKontonummerTil).get();
}

void TFlytningAfPosterStateCO::SetKontonummerTil(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("KontonummerTil");
    OnPreSetProperty(name);
    FKontonummerTil->Assign(Value);
    const int konto = FKontonummerTil->AsInteger();
    SetKontoGrundTil(konto / 100);
    SetKontoSpecTil(konto % 100);
    OnPostSetProperty(name);
}

bool TFlytningAfPosterStateCO::ErFlyttet() const
{
    // The date alone decides; neither flyttetOk nor the time of the move is consulted.
    return !FFlyttetDato->AsString().isEmpty();
}

void TFlytningAfPosterStateCO::SetAjourDato(TKOVDate *Value)
{
    SetHeld<TKOVDate>(this, QStringLiteral("AjourDato"), *FAjourDato, Value);
}

void TFlytningAfPosterStateCO::SetAjourKlok(TKOVTime *Value)
{
    SetHeld<TKOVTime>(this, QStringLiteral("AjourKlok"), *FAjourKlok, Value);
}

void TFlytningAfPosterStateCO::SetFlyttetDato(TKOVDate *Value)
{
    SetHeld<TKOVDate>(this, QStringLiteral("FlyttetDato"), *FFlyttetDato, Value);
}

void TFlytningAfPosterStateCO::SetFlyttetKlokken(TKOVTime *Value)
{
    SetHeld<TKOVTime>(this, QStringLiteral("FlyttetKlokken"), *FFlyttetKlokken, Value);
}

void TFlytningAfPosterStateCO::SetstartDato(TKOVDate *Value)
{
    SetHeld<TKOVDate>(this, QStringLiteral("startDato"), *FStartDato, Value);
}

void TFlytningAfPosterStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TFlytningAfPosterStateCO *>(Source);
    // Null, an object of another class and the order itself all leave this order unchanged.
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    FAjourDato->Assign(source->AjourDato());
    SetAjourIni(source->AjourIni());
    FAjourKlok->Assign(source->AjourKlok());
    SetFlyttetAfIni(source->FlyttetAfIni());
    FFlyttetDato->Assign(source->FlyttetDato());
    FFlyttetKlokken->Assign(source->FlyttetKlokken());
    SetflyttetOk(source->flyttetOk());
    SetIndtastningsnr(source->Indtastningsnr());
    SetKontoFraTekst(source->KontoFraTekst());
    SetKontoGrundFra(source->KontoGrundFra());
    SetKontoGrundTil(source->KontoGrundTil());
    SetKontoSpecFra(source->KontoSpecFra());
    SetKontoSpecTil(source->KontoSpecTil());
    SetKontoTilTekst(source->KontoTilTekst());
    SetSystemnr(source->Systemnr());
    SetKredsnr(source->Kredsnr());
    Setniveau(source->niveau());
    FStartDato->Assign(source->startDato());
    Setregnskab(source->regnskab());
    SetokonomiStyring(source->okonomiStyring());
    Setkontoplan1(source->kontoplan1());
    Setkontoplan5(source->kontoplan5());
    SetbestilFlyt(source->bestilFlyt());
    SetbestilUdskrift(source->bestilUdskrift());
    SetalleSpec(source->alleSpec());
    // SetKontonummerFra is avoided because it would recompute the pair copied above. If the
    // source's pair differs from its account, the copy differs in the same way until BeforeSend.
    FKontonummerFra->Assign(source->KontonummerFra());
    FKontonummerTil->Assign(source->KontonummerTil());
}

bool TFlytningAfPosterStateCO::Validate()
{
    // The inherited checks come first, and when they fail the accounts are not compared, so no
    // second error is set over theirs.
    if (!inherited::Validate())
        return false;
    // The whole numbers are compared, so a move from 123400 to 123401, within one basic account,
    // is accepted.
    if (FKontonummerFra->AsInteger() != FKontonummerTil->AsInteger())
        return true;
    SetError(TKOVError::CreateFmt(
        QStringLiteral("KontonummerFra"), ErrSammeKonto, QString(), {FKontonummerFra->AsString()}));
    return false;
}

void TFlytningAfPosterStateCO::BeforeSend()
{
    // The accounts decide, whatever was written into the pairs.
    const int fra = FKontonummerFra->AsInteger();
    const int til = FKontonummerTil->AsInteger();
    // Written to the fields rather than through the setters, so sending does not announce a
    // property change. An empty account, -1, becomes 0 and -1, because integer division truncates
    // towards zero.
    FKontoGrundFra = fra / 100;
    FKontoSpecFra = fra % 100;
    FKontoGrundTil = til / 100;
    FKontoSpecTil = til % 100;
}

void TFlytningAfPosterStateCO::AfterLoad()
{
    // Reverses the split: 1234 and 56 give 123456, and 0 and -1 give -1, so an empty account
    // survives the trip to the server and back.
    FKontonummerFra->SetAsInteger(FKontoGrundFra * 100 + FKontoSpecFra);
    FKontonummerTil->SetAsInteger(FKontoGrundTil * 100 + FKontoSpecTil);
    // A waiting order has no time of its move, whatever the server holds.
    if (!ErFlyttet())
        FFlyttetKlokken->SetAsInteger(TKOVTime::InitialValue());
}
