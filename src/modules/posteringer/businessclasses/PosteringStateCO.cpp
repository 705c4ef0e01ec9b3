/*
 * Implements the editable posting: its defaults, the setters that keep dependent fields
 * consistent, the rollback copy and the conversion to and from the server value. A load ends in
 * AfterLoad, which builds the account number from its two parts, restores the nulls and then takes
 * the rollback copy, so that the copy holds converted values. CopyState(true) splits the account
 * number again before the value is made. RestoreSavedCopy runs through AfterLoad too, and
 * KeepSavedCopy decides whether the copy is refreshed.
 */
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/ServerCodes.h"
#include "modules/main/SystemKlasse.h"

// The account number object is made with the posting and lives as long as it does; setters and
// loads write into it and never replace it.
TPosteringStateCO::TPosteringStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TPosteringStateCO::~TPosteringStateCO()
{
    Free(FModpostering);
    Free(FSavedCopy);
}

void TPosteringStateCO::CreateNew()
{
    inherited::CreateNew();
    SetDefaults();
}

// The type is set to blank, which Validate refuses, so a new posting cannot pass until a type is
// chosen. The setters for voucher, reference and quantities turn the nulls given here into 0.
void TPosteringStateCO::SetDefaults()
{
    SetindberetterKode(kBlank);
    SetkodeAflusning(kBlank);
    SetkodeAjour(kBlank);
    SetkodeGodkend(QChar(u'K'));
    SetposteringsTypeKode(kBlank);
    Setposteringsundertype(QString());
    SetkodePerson(kBlank);
    SetkodeVirkprivat(kBlank);
    SetregnskabsType(kBlank);
    SetdebetKredit(QChar(u'D'));
    SetbilagPostering(NullInt);
    SetkodeMoms(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetkodeSted(NullInt);
    Setidfelt2(NullInt);
    Setkvantum1Postering(NullFloat);
    Setkvantum2Postering(NullFloat);
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    // Without a system object or a current member the number is 0.
    SetsystemNummer(medlem ? medlem->systemNummer() : 0);
}

TQ27KontoNr *TPosteringStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

// The dimensions are cleared on every call, also when the same account is chosen again. AfterLoad
// therefore writes to FKontonummer directly: going through this setter would wipe the codes just
// loaded.
void TPosteringStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontonummer");
    OnPreSetProperty(name);
    FKontonummer->Assign(Value);
    SetkodeMoms(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetkodeSted(NullInt);
    SetkodePerson(kBlank);
    SetkodeVirkprivat(kBlank);
    OnPostSetProperty(name);
}

int TPosteringStateCO::kodePersonNumerisk() const
{
    return CodeAsDigit(kodePerson());
}

void TPosteringStateCO::SetkodePersonNumerisk(int Value)
{
    SetkodePerson(DigitAsCode(Value));
}

int TPosteringStateCO::kodeVirkprivatNumerisk() const
{
    return CodeAsDigit(kodeVirkprivat());
}

void TPosteringStateCO::SetkodeVirkprivatNumerisk(int Value)
{
    SetkodeVirkprivat(DigitAsCode(Value));
}

QString TPosteringStateCO::bilagSymbol() const
{
    // Blanks and control characters mean no link.
    return urlOprindelse() > kBlank ? QStringLiteral("i") : QString();
}

void TPosteringStateCO::Setidfelt1(const QString &Value)
{
    // Only a-z: the reference type keeps its Danish letters as typed.
    QString text = Value;
    // "abø-1" becomes "ABø-1". The loop works on a copy, because Value is the caller's.
    for (QChar &ch : text)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(char16_t(ch.unicode() - u'a' + u'A'));
    SetField(QStringLiteral("idfelt1"), FIdfelt1, text);
}

void TPosteringStateCO::SetposteringsTypeKode(QChar Value)
{
    UpCaseChar(Value);
    SetField(QStringLiteral("posteringsTypeKode"), FPosteringsTypeKode, Value);
    // The type is upper-cased above, so 'e' triggers this as well. An existing 'K' is kept; a
    // blank becomes 'D'.
    if ((FPosteringsTypeKode == u'E' || FPosteringsTypeKode == u'I') && FDebetKredit != u'D' && FDebetKredit != u'K')
        FDebetKredit = QChar(u'D');
}

void TPosteringStateCO::SetModpostering(TPosteringStateCO *Value)
{
    if (Value == FModpostering)
        return;
    TPosteringStateCO *previous = FModpostering;
    FModpostering = Value;
    // The new reference is taken before the old one is released, in case the previous
    // counter-posting is what keeps Value alive.
    if (Value)
        Value->IncRefCount();
    Free(previous);
}

// An existing copy is overwritten and not made anew, so a pointer from SavedCopy stays valid while
// its content changes.
void TPosteringStateCO::TakeSavedCopy()
{
    if (!FKeepSavedCopy)
        return;
    if (!FSavedCopy)
        FSavedCopy = ::CreateNew<TPosteringStateCO>();
    FSavedCopy->Assign(this);
}

void TPosteringStateCO::RestoreSavedCopy()
{
    if (!FSavedCopy)
        return;
    Assign(FSavedCopy);
    AfterLoad();
}

void TPosteringStateCO::AfterLoad()
{
    // -1 and -1 is a posting without an account, not the account -101.
    const bool udenKonto = FKontoGrundkonto == kIngenKode && FKontoSpecifikation == kIngenKode;
    // Basic account 1234 and sub-account 5 give 123405.
    FKontonummer->SetAsInteger(udenKonto ? TQ27KontoNr::NullValue : FKontoGrundkonto * 100 + FKontoSpecifikation);
    FBilagPostering = IntToNull(FBilagPostering);
    FKodeMoms = IntToNullWhen(FKodeMoms, kIngenKode);
    FKodeProduktionsgren = IntToNullWhen(FKodeProduktionsgren, kIngenKode);
    FKodeSted = IntToNullWhen(FKodeSted, kIngenKode);
    FIdfelt2 = IntToNull(FIdfelt2);
    FKvantum1Postering = FloatToNull(FKvantum1Postering);
    FKvantum2Postering = FloatToNull(FKvantum2Postering);
    // A posting still carrying a new id keeps its proposal mark through the load.
    if (!IsNewID(ObjectID()))
        FArrivedAsNew = false;
    // Last, so that the copy gets the nulls set above and not the server's 0 and -1.
    TakeSavedCopy();
}

bool TPosteringStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    const QChar type = posteringsTypeKode();
    if (type == u'E' || type == u'I' || type == u'U')
        return true;
    SetErrorText(QString(), ErrUgyldigPosteringstype, QString());
    return false;
}

int TPosteringStateCO::KodeTilServer(int Value)
{
    return Value == NullInt ? kIngenKode : Value;
}

int TPosteringStateCO::MomsKodeTilServer(int Value) const
{
    if (Value != NullInt)
        return Value;
    // A null VAT code on type 'I' goes as 0, on type 'E' as -1.
    return FPosteringsTypeKode == u'U' || FPosteringsTypeKode == u'I' ? 0 : kIngenKode;
}

void TPosteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // No account (never chosen, or cleared) goes as -1 and -1, which AfterLoad reads back as none.
        const bool udenKonto = FKontonummer->IsEmpty();
        FKontoGrundkonto = udenKonto ? kIngenKode : FKontonummer->GetGrundkonto();
        FKontoSpecifikation = udenKonto ? kIngenKode : FKontonummer->GetSpecifikation();
        // These lines change the members themselves, before MembersToValue reads them; the next
        // load turns the zeros back into nulls.
        if (FPosteringsTypeKode == u'U' || FModpostering) {
            FBilagPostering = IntFromNull(FBilagPostering);
            FIdfelt2 = IntFromNull(FIdfelt2);
            FKvantum1Postering = FloatFromNull(FKvantum1Postering);
            FKvantum2Postering = FloatFromNull(FKvantum2Postering);
        }
        auto value = std::make_shared<posteringer::TPosteringState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TPosteringStateCO::MembersFromValue, [&](const posteringer::TPosteringState &) { AfterLoad(); });
}
