/*
 * Keeps an invoicing form's derived values in step with its fields: the account number follows its
 * two parts, and the status text follows the kind and the state flags. Setters store the field
 * first and then renew or announce what depends on it. Status is also renewed on creation, after
 * loading and before sending. The form holds its lines in a list of its own, with one reference
 * for each line.
 */
#include "modules/fakturering/businessclasses/BlanketStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"

TBlanketStateCO::TBlanketStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{
    // With -1 no kind matches in OpdaterStatus, so an unposted form shows "?" until its kind is
    // set.
    FBlanketType = -1;
    FFakturaNr = NullInt;
    FKundeNr = NullInt64;
    FKodeSted = NullInt;
    FBetbetingRente = NullFloat;
}

TBlanketStateCO::~TBlanketStateCO()
{
    FreeAndNilObjectList(FBlanketLinier);
}

void TBlanketStateCO::CreateNew()
{
    inherited::CreateNew();
    FOrdreNummer = NullInt;
    FOrdreLaast = false;
    // Comes last because the status of an order reads FOrdreLaast.
    OpdaterStatus();
}

TQ27KontoNr *TBlanketStateCO::kontonummer() const
{
    // The form keeps ownership; the pointer must not be deleted or used after the form is gone.
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TBlanketStateCO::OpdaterKontonummer()
{
    // A null part must not enter the sum. With both filled, 1234 and 5 give 123405; with either
    // empty the number is 0.
    const bool tom = FKontoGrund == NullInt || FKontoSpec == NullInt;
    FKontonummer->SetAsInteger(tom ? 0 : KontonummerAfPar(FKontoGrund, FKontoSpec));
    OnPostSetProperty(QStringLiteral("kontonummer"));
}

void TBlanketStateCO::SetkontoGrund(int Value)
{
    SetField(QStringLiteral("kontoGrund"), FKontoGrund, Value);
    OpdaterKontonummer();
}

void TBlanketStateCO::SetkontoSpec(int Value)
{
    SetField(QStringLiteral("kontoSpec"), FKontoSpec, Value);
    OpdaterKontonummer();
}

void TBlanketStateCO::SetblanketType(int Value)
{
    SetField(QStringLiteral("blanketType"), FBlanketType, Value);
    OnPostSetProperty(QStringLiteral("blanketTypeNrStreng"));
    OpdaterStatus();
}

void TBlanketStateCO::Setsendt(bool Value)
{
    SetField(QStringLiteral("sendt"), FSendt, Value);
    OpdaterStatus();
}

void TBlanketStateCO::Setudskrevet(bool Value)
{
    SetField(QStringLiteral("udskrevet"), FUdskrevet, Value);
    OpdaterStatus();
}

void TBlanketStateCO::SetAnvendeFaktura(bool Value)
{
    SetField(QStringLiteral("AnvendeFaktura"), FAnvendeFaktura, Value);
    OpdaterStatus();
}

void TBlanketStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
    OnPostSetProperty(QStringLiteral("leveringsAdresseAsText"));
}

void TBlanketStateCO::Setadresse(const QString &Value)
{
    SetField(QStringLiteral("adresse"), FAdresse, Value);
    OnPostSetProperty(QStringLiteral("leveringsAdresseAsText"));
}

void TBlanketStateCO::SetvalutakursIndtast(double Value)
{
    SetField(QStringLiteral("valutakursIndtast"), FValutakursIndtast, FloatFromNull(Value));
}

QString TBlanketStateCO::blanketTypeNrStreng() const
{
    return QString::number(blanketType());
}

void TBlanketStateCO::SetblanketTypeNrStreng(const QString &Value)
{
    SetblanketType(StrToInt(Value));
}

QString TBlanketStateCO::indbetalMaadeAsText() const
{
    return TIndbetalMaadeStateCO::GetTypeTekst(betMaadeType()) + QLatin1Char(' ') + betmaadeSuppl();
}

QString TBlanketStateCO::betalBetingAsText() const
{
    return betbetingNavn();
}

QString TBlanketStateCO::leveringsAdresseAsText() const
{
    return levAdrNavn() + QLatin1Char(' ') + levAdrAdresse();
}

TKOVObjectList *TBlanketStateCO::BlanketLinier()
{
    // Made on first use, so callers get a list even for a form without lines.
    if (!FBlanketLinier)
        FBlanketLinier = new TKOVObjectList;
    return FBlanketLinier;
}

void TBlanketStateCO::SetBlanketLinier(TKOVObjectList *Linier)
{
    TKOVObjectList *linier = BlanketLinier();
    // Given its own list, the method must stop here, or ClearItems would empty the source before
    // it is copied. A null Linier passes on and leaves the form without lines.
    if (Linier == linier)
        return;
    linier->ClearItems();
    for (int i = 0; Linier && i < Linier->Count(); ++i) {
        TKOVForretningsKlasse *linie = Linier->Objects(i);
        // The list gets a reference of its own for each line, so the caller's list can release its
        // lines independently.
        linie->IncRefCount();
        linier->Add(linie);
    }
}

void TBlanketStateCO::OpdaterStatus()
{
    using namespace fakturering;
    // Remains for an unposted form whose kind is not draft, quote or order.
    QStringView status = u"?";
    // Posting outranks the kind. FAnvendeFaktura then picks which flag counts: with it set and
    // FSendt false the status is STATUS_IKKE_SENDT, whatever FUdskrevet says.
    if (FBogfoert) {
        if (FAnvendeFaktura)
            status = FSendt ? STATUS_SENDT : STATUS_IKKE_SENDT;
        else
            status = FUdskrevet ? STATUS_UDSKREVET : STATUS_IKKE_UDSKREVET;
    } else if (FBlanketType == BLANKETTYPE_KLADDE) {
        status = BLANKETTYPE_KLADDE_TEKST;
    } else if (FBlanketType == BLANKETTYPE_TILBUD) {
        status = BLANKETTYPE_TILBUD_TEKST;
    } else if (FBlanketType == BLANKETTYPE_ORDRE) {
        status = FOrdreLaast ? STATUS_LAAST_ORDRE : BLANKETTYPE_ORDRE_TEKST;
    }
    FStatus = status.toString();
    OnPostSetProperty(QStringLiteral("status"));
}

void TBlanketStateCO::FrigivHelt(TBlanketStateCO *&Blanket)
{
    if (Blanket && TaskBroker()->GetRefCount(Blanket) > 0)
        Blanket->Free();
    Blanket = nullptr;
}

int TBlanketStateCO::StedFraServer(int Value)
{
    // Only -1 means no place; 0 passes through unchanged as a value, unlike the numbers that
    // BeforeSend turns from null to 0.
    return Value == -1 ? NullInt : Value;
}

int TBlanketStateCO::StedTilServer(int Value) const
{
    // The reverse of StedFraServer, so an empty place survives a load and a save.
    return Value == NullInt ? -1 : Value;
}

void TBlanketStateCO::BeforeSend()
{
    FFakturaNr = IntFromNull(FFakturaNr);
    FKundeNr = Int64FromNull(FKundeNr);
    FBetbetingRente = FloatFromNull(FBetbetingRente);
    FRabatProcent = FloatFromNull(FRabatProcent);
    FEanNr = Int64FromNull(FEanNr);
    FEjendomCVRNr = Int64FromNull(FEjendomCVRNr);
    for (int *tal : {&FKontoGrund, &FKontoSpec, &FCvrNummer, &FChrNummer, &FBetMaadeType, &FBetmaadeRegNr,
             &FBetbetingDage, &FBetbetingType, &FBlanketType, &FOrdreNummer})
        *tal = IntFromNull(*tal);
    // The loop may have turned a null kind into 0, so the status is derived once more from what is
    // sent.
    OpdaterStatus();
}

// The account number from the pair as the server sent it, before its zeros become null values.
void TBlanketStateCO::OwnTypedFromValue(const fakturering::TBlanketState &Value)
{
    FKontonummer->SetAsInteger(KontonummerAfPar(Value.kontoGrund(), Value.kontoSpec()));
}

void TBlanketStateCO::AfterLoad()
{
    // Loaded flags such as FBogfoert and FOrdreLaast reach the status text here.
    OpdaterStatus();
}
