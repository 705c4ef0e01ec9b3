/*
 * Keeps a statement line's account in one number object, while the two mirrored account fields
 * serve the exchange with the server. Loading passes the received pair to the number and
 * afterwards copies the loaded figures into the snapshot; sending first copies the number's parts
 * back into the fields. Writing the business share also recomputes the private share, and the
 * name-account variants pass a write on only when the line is on that account.
 */
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/opgoerelsebilleder/i/OpgoerelseState.h"
#include "modules/main/ServerCodes.h"

TOpgoerelseStateCO::TOpgoerelseStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TOpgoerelseStateCO::~TOpgoerelseStateCO() = default;

void TOpgoerelseStateCO::CreateNew()
{
    inherited::CreateNew();
    SetkodePerson(kBlank);
    SetkodeSted(NullInt);
    SetkodeVirksomhed(kBlank);
    Setkontotekst(QString());
    SetlavesteGodkendKode(kBlank);
    SetomsaetningBelob(0.0);
    Setproduktionsgren(NullInt);
    Setregnskabstype(kBlank);
    SetultimoBelob(0.0);
}

void TOpgoerelseStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpgoerelseStateCO *>(Source);
    // A null source, an object of another type or the line itself leaves everything unchanged.
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    // The account first, so that the two part setters meet a number that an empty account cannot push out
    // of range.
    Setkontonummer(source->kontonummer());
    AssignMembers(*source);
}

TQ27KontoNr *TOpgoerelseStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TOpgoerelseStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

int TOpgoerelseStateCO::kontoGrund() const
{
    return Loaded(QStringLiteral("kontoGrund"), FKontonummer)->GetGrundkonto();
}

int TOpgoerelseStateCO::kontoSpecifikation() const
{
    return Loaded(QStringLiteral("kontoSpecifikation"), FKontonummer)->GetSpecifikation();
}

void TOpgoerelseStateCO::SetkontoGrund(int Value)
{
    SetField(QStringLiteral("kontoGrund"), FKontoGrund, IntFromNull(Value));
    // The other part comes from the number, not from its mirrored field: with 830010 held, writing
    // 8310 gives 831010.
    FKontonummer->SetAsInteger(KontoAf(FKontoGrund, FKontonummer->GetSpecifikation()));
}

void TOpgoerelseStateCO::SetkontoSpecifikation(int Value)
{
    SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, IntFromNull(Value));
    FKontonummer->SetAsInteger(KontoAf(FKontonummer->GetGrundkonto(), FKontoSpecifikation));
}

int TOpgoerelseStateCO::KontoAf(int Grundkonto, int Specifikation)
{
    // -1 and -1 is a line without an account, not the account -101.
    if (Grundkonto == kIngenKode && Specifikation == kIngenKode)
        return TQ27KontoNr::NullValue;
    // The specification takes the last two digits, so 8300 and 10 give 830010.
    return Grundkonto * 100 + Specifikation;
}

void TOpgoerelseStateCO::SeterhvervsAndel(double Value)
{
    // A business share of 60 leaves 40 private. SetprivatAndel has no such step back, so writing
    // the private share leaves this one as it is.
    SetField(QStringLiteral("erhvervsAndel"), FErhvervsAndel, Value);
    SetprivatAndel(100.0 - Value);
}

bool TOpgoerelseStateCO::ErNavnekonto() const
{
    return kontoGrund() == Navnekonto;
}

double TOpgoerelseStateCO::KunNavnekonto(double Andel) const
{
    // The float null marks a line on another account, while the name account shows 0 when the
    // percentage distribution is not in use.
    if (!ErNavnekonto())
        return NullFloat;
    return procentFordelingAnvendes() ? Andel : 0.0;
}

void TOpgoerelseStateCO::SetprivatAndelKunNavnekonto(double Value)
{
    if (ErNavnekonto())
        SetprivatAndel(Value);
}

void TOpgoerelseStateCO::SeterhvervsAndelKunNavnekonto(double Value)
{
    if (ErNavnekonto())
        SeterhvervsAndel(Value);
}

void TOpgoerelseStateCO::SetberegnetErhvervsAndelKunNavnekonto(double Value)
{
    if (ErNavnekonto())
        SetberegnetErhvervsAndel(Value);
}

// Only the integer null becomes -1; 0 and other codes go through unchanged.
int TOpgoerelseStateCO::KodeTilServer(int Value)
{
    return Value == NullInt ? kIngenKode : Value;
}

void TOpgoerelseStateCO::BeforeSend()
{
    // The number can be changed through kontonummer() without passing the two part setters, so the
    // fields are refreshed from it before they are sent.
    FKontoGrund = FKontonummer->GetGrundkonto();
    FKontoSpecifikation = FKontonummer->GetSpecifikation();
}

// A pair the account number refuses stops the load before the fields change.
void TOpgoerelseStateCO::OwnTypedFromValue(const opgoerelsebilleder::TOpgoerelseState &Value)
{
    FKontonummer->SetAsInteger(KontoAf(Value.kontoGrund(), Value.kontoSpecifikation()));
}

void TOpgoerelseStateCO::AfterLoad()
{
    // The copies start equal to the loaded fields, apart from a float null, which a copied figure
    // holds as 0, so a later difference shows a change since the load.
    FGemtTjekKode = FTjekKode;
    SetberegnetOmsaetningBelob(FOmsaetningBelob);
    SetberegnetEfterposteringExclBsbBelob(FEfterposteringExclBsbBelob);
    SetberegnetEfterposteringExclBsbKvantum1(FEfterposteringExclBsbKvantum1);
    SetberegnetEfterposteringExclBsbKvantum2(FEfterposteringExclBsbKvantum2);
    SetberegnetPrimoBelob(FPrimoBelob);
    SetberegnetPrimoKvantum1(FPrimoKvantum1);
    SetberegnetPrimoKvantum2(FPrimoKvantum2);
    SetberegnetUltimoBelob(FUltimoBelob);
    SetberegnetultimoDiverseSuppl(FUltimoDiverseSuppl);
    SetberegnetUltimoKvantum1(FUltimoKvantum1);
    SetberegnetUltimoKvantum2(FUltimoKvantum2);
    SetberegnetSaldoBelob(FSaldoBelob);
    SetberegnetSaldoKvantum1(FSaldoKvantum1);
    SetberegnetJaNejKode(FJaNejKode);
    SetberegnetAfskrivningsPct(FAfskrivningsPct);
    SetberegnetLevetid(FLevetid);
    SetberegnetPristalsPct(FPristalsPct);
    SetberegnetErhvervsAndel(FErhvervsAndel);
    // Written like a loaded field, so that a reload in an open edit session logs no change of the line; the
    // reload's notice of the whole object tells the views.
    FPrivatAndel = FloatFromNull(100.0 - FErhvervsAndel);
    SetberegnetEfterposteringBelob(FEfterposteringBelob);
    SetberegnetEfterposteringKvantum1(FEfterposteringKvantum1);
}
