/*
 * Keeps one posting line in two forms: the members and typed date and account objects that the
 * client edits, and the server value that CopyState builds or reads. The two directions mirror
 * each other for the account, which is one number here and a basic account with a sub-account on
 * the server, while nulls are translated field by field. Setkontonummer also notes whether a
 * proposed account was changed. The static helpers for the comment marker and the account split
 * hold no state and serve the invoice class as well.
 */
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

// The dates and the account are not set here. Since indberetterKode starts blank, Setkontonummer
// does not touch kontoChanged on a new line until that code becomes 'O'.
void TControlFakturaDetailStateCO::CreateNew()
{
    inherited::CreateNew();
    SetindberetterKode(u' ');
    SetkodeAflusning(u' ');
    SetkodeAjour(u'O');
    SetkodeGodkend(u'K');
    SetposteringsType(u'E');
    SetposteringsUndertype(QString());
    SetkodePerson(u' ');
    SetkodeVirkprivat(u' ');
    SeturlOprindelse(u' ');
    Seturl(QString());
    SetkodeBetalingsart(0);
    Setkvantum1Postering(0.0);
    Setkvantum2Postering(0.0);
    SetbelobPostering(0.0);
    SetkodeMoms(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetkodeSted(NullInt);
    SetbilagPostering(NullInt);
    SetlinkToBilagsNr(NullInt);
    SetposteringsTilstandAendring(IngenTilstandAendring);
}

TControlFakturaDetailStateCO::TControlFakturaDetailStateCO()
    : FPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("posteringsDato")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FGammelPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("gammelPosteringsDato")))
    , FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{
    // A default QChar is the character 0, not a space. CodeDigit takes only the space as blank and
    // would turn character 0 into -48, so the codes need a real space from the start.
    FPosteringsType = FIndberetterKode = FKodeVirkprivat = FKodePerson = FKodeAflusning = FKodeAjour = FKodeGodkend
        = FUrlOprindelse = QChar(u' ');
}

TControlFakturaDetailStateCO::~TControlFakturaDetailStateCO() = default;

TKOVDate *TControlFakturaDetailStateCO::posteringsDato() const
{
    return Loaded(QStringLiteral("posteringsDato"), FPosteringsDato).get();
}

void TControlFakturaDetailStateCO::SetposteringsDato(TKOVDate *Value)
{
    FPosteringsDato->Assign(Value);
}

TKOVDate *TControlFakturaDetailStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TControlFakturaDetailStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

TKOVDate *TControlFakturaDetailStateCO::gammelPosteringsDato() const
{
    return Loaded(QStringLiteral("gammelPosteringsDato"), FGammelPosteringsDato).get();
}

void TControlFakturaDetailStateCO::SetgammelPosteringsDato(TKOVDate *Value)
{
    FGammelPosteringsDato->Assign(Value);
}

TQ27KontoNr *TControlFakturaDetailStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TControlFakturaDetailStateCO::Assign(TObject *Source)
{
    // Another class, null or the line itself leaves everything as it is.
    auto *source = dynamic_cast<TControlFakturaDetailStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetposteringsDato(source->posteringsDato());
    AssignMembers(*source);
    SetajourfoertDato(source->ajourfoertDato());
    SetgammelPosteringsDato(source->gammelPosteringsDato());
}

void TControlFakturaDetailStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The account and the numbers whose null the server does not take stay so in the line.
        SplitKonto(*FKontonummer, FKontoGrundkonto, FKontoSpecifikation);
        // These three are changed in the line's own fields before MembersToValue copies them, so
        // the line shows the converted numbers after a save as well.
        FIdfelt2 = IntFromNull(FIdfelt2);
        FKodeBetalingsart = IntFromNull(FKodeBetalingsart);
        FBilagPostering = IntFromNull(FBilagPostering);
        auto value = std::make_shared<kasseregistrering::TControlFakturaDetailState>();
        // Has to come after the account split, which fills the pair it copies, and before the
        // single setters below, which replace some of what it wrote. The VAT rule also reads
        // kodeAjour back from this value.
        MembersToValue(*value);
        value->setPosteringsDato(FPosteringsDato->AsInteger());
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setGammelPosteringsDato(FGammelPosteringsDato->AsInteger());
        // Codes without a value: the VAT code of an entry to be posted ('I') goes as 0, the others as -1.
        if (FKodeMoms == NullInt)
            value->setKodeMoms(value->kodeAjour() == u'I' ? 0 : -1);
        // Only the outgoing value gets -1; the field in the line keeps its null, unlike the
        // numbers converted above.
        if (FKodeProduktionsgren == NullInt)
            value->setKodeProduktionsgren(-1);
        if (FKodeSted == NullInt)
            value->setKodeSted(-1);
        value->setBilagPostering(IntFromNull(FBilagPostering));
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TControlFakturaDetailStateCO::MembersFromValue,
        [&](const kasseregistrering::TControlFakturaDetailState &Value) {
            // The typed values first: a value they refuse stops the load before anything changed. They are
            // written like the fields, without an edit-log entry or a notice of their own.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FPosteringsDato->SetAsInteger(Value.posteringsDato());
            FAjourfoertDato->SetAsInteger(Value.ajourfoertDato());
            // A line never moved has no earlier date: it is its posting date.
            FGammelPosteringsDato->SetAsInteger(
                Value.gammelPosteringsDato() == 0 ? Value.posteringsDato() : Value.gammelPosteringsDato());
            // Joins what SplitKonto takes apart: 8401 and 0 become 840100. Writing to the object
            // directly bypasses Setkontonummer, so a load does not count as a changed account.
            FKontonummer->SetAsInteger(Value.kontoGrundkonto() * 100 + Value.kontoSpecifikation());
        },
        [&](const kasseregistrering::TControlFakturaDetailState &) {
            // Runs on the members just loaded, so that a 0 from the server shows as no value.
            FIdfelt2 = IntToNull(FIdfelt2);
            FKodeBetalingsart = IntToNull(FKodeBetalingsart);
            FBilagPostering = IntToNull(FBilagPostering);
            // Must follow the conversion above: a line without a voucher then gets the null here,
            // not 0.
            FLinkToBilagsNr = FBilagPostering;
            // Here -1 is the missing value, and a VAT code of 0 stays 0.
            FKodeMoms = IntToNullWhen(FKodeMoms, -1);
        });
}

void TControlFakturaDetailStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    // Only a proposal of an incoming e-invoice line keeps track of a changed account; the VAT
    // accounts 8401 00 and 8402 00 and no account count as unchanged.
    if (Value && FIdfelt1 == QLatin1String("DA") && FKodeAjour == u'O' && FPosteringsType == u'E'
        && FIndberetterKode == u'O') {
        // Read before Assign below overwrites it. The comparison is with the account held just
        // before this call: going from 123400 to 123500 sets the flag, setting 123500 once more
        // clears it, and a current 840100 clears it whatever the new account is. For lines outside
        // the condition the flag keeps its value.
        const int current = FKontonummer->AsInteger();
        FKontoChanged = current == 840100 || current == 840200 || current <= 0 ? false : Value->AsInteger() != current;
    }
    FKontonummer->Assign(Value);
}

void TControlFakturaDetailStateCO::SetkodeAjour(QChar Value)
{
    // CopyState and Setkontonummer compare this code with capital letters, so a typed 'o' has to
    // be stored as 'O' to be recognised.
    UpCaseChar(Value);
    SetField(QStringLiteral("kodeAjour"), FKodeAjour, Value);
}

void TControlFakturaDetailStateCO::Setkvantum1Postering(double Value)
{
    SetField(QStringLiteral("kvantum1Postering"), FKvantum1Postering, FloatFromNull(Value));
}

void TControlFakturaDetailStateCO::Setkvantum2Postering(double Value)
{
    SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, FloatFromNull(Value));
}

int TControlFakturaDetailStateCO::CodeDigit(QChar Code)
{
    // Character '3' has code 51 and gives 3. The range is not checked, so the result is a digit
    // only for '0' to '9' and the space.
    return Code == u' ' ? NullInt : Code.unicode() - 48;
}

QChar TControlFakturaDetailStateCO::DigitCode(int Digit)
{
    // The reverse of CodeDigit: 3 becomes '3' and the null a space. Callers must keep to 0 to 9 or
    // the null, since other numbers give characters that are not digits.
    return Digit == NullInt ? QChar(u' ') : QChar(char16_t(Digit + 48));
}

int TControlFakturaDetailStateCO::kodePersonNumerisk() const
{
    return CodeDigit(kodePerson());
}

void TControlFakturaDetailStateCO::SetkodePersonNumerisk(int Value)
{
    SetkodePerson(DigitCode(Value));
}

int TControlFakturaDetailStateCO::kodeVirkprivatNumerisk() const
{
    return CodeDigit(kodeVirkprivat());
}

void TControlFakturaDetailStateCO::SetkodeVirkprivatNumerisk(int Value)
{
    SetkodeVirkprivat(DigitCode(Value));
}

double TControlFakturaDetailStateCO::belobUdenMoms() const
{
    const double moms = momsPostering();
    // An amount of 125 with VAT of 25 gives 100. With VAT of 0 the result is the null, not the
    // full amount, so callers must expect a null.
    return moms != 0.0 ? belobPostering() - moms : NullFloat;
}

QString TControlFakturaDetailStateCO::kommentarSymbol() const
{
    return KommentarSymbol(arkivKommentar(), eFakturaNote(), urlOprindelse(), bilagPostering());
}

QString TControlFakturaDetailStateCO::KommentarSymbol(
    const QString &ArkivKommentar, const QString &EFakturaNote, QChar UrlOprindelse, int BilagPostering)
{
    // Text of blanks alone does not count as a note.
    const bool harNote = !ArkivKommentar.trimmed().isEmpty() || !EFakturaNote.trimmed().isEmpty();
    // A blank origin is a space or no character at all.
    const bool harOprindelse = UrlOprindelse.unicode() > u' ';
    // With a note present, an origin and voucher 17 give the marker, and so do a blank origin and
    // voucher 0; a blank origin with voucher 17 gives none.
    if (harNote && (harOprindelse ? BilagPostering > 0 : BilagPostering <= 0))
        return QStringLiteral("3");
    return QString();
}

void TControlFakturaDetailStateCO::SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation)
{
    // 123405 becomes 1234 and 5. The empty account needs its own case, because dividing -1 by 100
    // would give 0 and a remainder of -1, a pair that looks like basic account 0.
    const int konto = Konto.AsInteger();
    const bool tom = Konto.IsEmpty();
    Grundkonto = tom ? TQ27KontoNr::NullValue : konto / 100;
    Specifikation = tom ? TQ27KontoNr::NullValue : konto % 100;
}
