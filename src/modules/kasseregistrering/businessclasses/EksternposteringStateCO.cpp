/*
 * Keeps one posting on the client, between the form the server sends and the values the screens
 * edit. SetDefaults fills a new posting, the setters announce changes, and Validate and
 * ValidateProperty refuse input with an error text. BeforeSend turns the account and the nulls
 * into what is sent; AfterLoad goes the other way and notes the reference type and amount that
 * later steps compare with. Account, update type and reference type hang together: the setters of
 * the first two call NulstilKoder, which spares the VAT code depending on the third.
 */
#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"

#include <QHash>
#include <QStringList>

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/ServerCodes.h"
#include "modules/main/SystemKlasse.h"

using TEksternpostering = TEksternposteringStateCO;

namespace {

// The two accounts a bank posting is booked to before the user chooses its real account.
constexpr int kBankKonto1 = 840100;
constexpr int kBankKonto2 = 840200;
// SaetKontoplanTekst cuts to this length; SettekstKontoplan and AfterLoad keep the text whole.
constexpr int kKontoplanTekstLaengde = 35;

const QString kKontonummer = QStringLiteral("kontonummer");

// Blanks and control characters count as nothing.
bool IsBlank(QChar Ch)
{
    return Ch <= kBlank;
}

// Stops at the first character that counts, so an empty text and one of nothing but blanks and
// line breaks both give false.
bool HoldsText(const QString &Text)
{
    for (QChar ch : Text)
        if (!IsBlank(ch))
            return true;
    return false;
}

} // namespace

TEksternposteringStateCO::TEksternposteringStateCO() = default;

TEksternposteringStateCO::~TEksternposteringStateCO() = default;

void TEksternposteringStateCO::CreateNew()
{
    inherited::CreateNew();
    SetDefaults();
}

// Goes through the setters. SetkodeAjour may itself clear the account's codes when the posting was
// 'I'; the same codes are emptied here as well, so the order makes no difference to the result.
void TEksternposteringStateCO::SetDefaults()
{
    SetindberetterKode(kBlank);
    SetkodeAflusning(kBlank);
    SetkodeAjour(kBlank);
    SetkodeGodkend(QChar(u'K'));
    SetposteringsType(QChar(u'E'));
    Setposteringsundertype(QString());
    SetkodePerson(kBlank);
    SetkodeVirkprivat(kBlank);
    SeturlOprindelse(kBlank);
    // Null means not filled in. BeforeSend writes 0 for voucher, payment type, reference number
    // and quantities, whereas KodeTilServer turns a null code into kIngenKode.
    SetbilagPostering(NullInt);
    SetkodeBetalingsart(NullInt);
    SetkodeMoms(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetkodeSted(NullInt);
    Setidfelt2(NullInt);
    Setkvantum1Postering(NullFloat);
    Setkvantum2Postering(NullFloat);
    const TSystemKlasse *system = SystemKlasse();
    // Without a system object or a current member the posting gets system number 0.
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    SetsystemNummer(medlem ? medlem->systemNummer() : 0);
    SetposteringsTilstandsaendring(IngenTilstandsaendring);
    // A new posting has no text of its own yet, so the chart-of-accounts text may show.
    SettekstFraKontoplan(true);
}

QString TEksternposteringStateCO::bilagSymbol() const
{
    return IsBlank(FUrlOprindelse) ? QString() : QStringLiteral("i");
}

// Needs a comment or note with real text first. With an origin code the mark also needs a voucher
// number above 0, without one it needs none: code set and voucher 12 gives "3", code blank and
// voucher 12 gives nothing, code blank and a null voucher gives "3".
QString TEksternposteringStateCO::kommentarSymbol() const
{
    if (!HoldsText(arkivKommentar()) && !HoldsText(eFakturaNote()))
        return QString();
    // The integer null is negative, so it counts as no voucher number.
    const bool link = !IsBlank(FUrlOprindelse);
    const bool vises = link ? FBilagPostering > 0 : FBilagPostering <= 0;
    return vises ? QStringLiteral("3") : QString();
}

// A second view of FKodePerson with no field of its own, so the character and the number cannot
// drift apart.
int TEksternposteringStateCO::kodePersonNumerisk() const
{
    return CodeAsDigit(FKodePerson);
}

void TEksternposteringStateCO::SetkodePersonNumerisk(int Value)
{
    SetkodePerson(DigitAsCode(Value));
}

int TEksternposteringStateCO::kodeVirkprivatNumerisk() const
{
    return CodeAsDigit(FKodeVirkprivat);
}

void TEksternposteringStateCO::SetkodeVirkprivatNumerisk(int Value)
{
    SetkodeVirkprivat(DigitAsCode(Value));
}

TQ27KontoNr *TEksternposteringStateCO::kontonummer() const
{
    return FKontonummer.Get(this, kKontonummer);
}

void TEksternposteringStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    // A bank posting is first booked to a bank account; only a real change of account counts.
    if (FIdfelt1 == u"DA" && FKodeAjour == u'O' && FPosteringsType == u'E' && FIndberetterKode == u'O' && Value) {
        // The old number has to be read before the assignment below replaces it. Going from 840100
        // to 101000 gives false, from 101000 to 102000 true, from 101000 to 101000 false and from
        // 0 to anything false. On other postings the flag keeps its former value.
        const int nu = FKontonummer.AsInteger(this, kKontonummer);
        FKontoChanged = nu != kBankKonto1 && nu != kBankKonto2 && nu > 0 && nu != Value->AsInteger();
    }
    OnPreSetProperty(kKontonummer);
    // The content of Value is taken over and the pointer is not kept. A null Value stores number 0
    // without asking for the account object.
    if (Value)
        kontonummer()->Assign(Value);
    else
        FKontonummer.SetAsInteger(this, kKontonummer, 0);
    // Cleared before the closing notice, so whoever reacts to the new account already finds the
    // codes empty.
    NulstilKoder();
    OnPostSetProperty(kKontonummer);
}

void TEksternposteringStateCO::NulstilKoder()
{
    // A "DA" posting keeps its VAT code when account or update type changes. The comparison relies
    // on Setidfelt1 having upper-cased the type.
    if (FIdfelt1 != u"DA")
        SetkodeMoms(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetkodeSted(NullInt);
    SetkodePerson(kBlank);
    SetkodeVirkprivat(kBlank);
}

void TEksternposteringStateCO::SetkodeAjour(QChar Value)
{
    UpCaseChar(Value);
    const QString name = QStringLiteral("kodeAjour");
    OnPreSetProperty(name);
    // Has to run while FKodeAjour still holds the old type. 'I' to 'O' clears the codes, 'O' to
    // 'I' does not, and 'i' on an 'I' posting clears nothing because Value is upper-cased first.
    if (FKodeAjour == u'I' && Value != FKodeAjour)
        NulstilKoder();
    FKodeAjour = Value;
    OnPostSetProperty(name);
}

void TEksternposteringStateCO::SettekstKontoplan(const QString &Value)
{
    SetField(QStringLiteral("tekstKontoplan"), FTekstKontoplan, Value);
    SettekstFraKontoplan(true);
}

void TEksternposteringStateCO::SettekstPostering(const QString &Value)
{
    SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value);
    // FTekstKontoplan is left as it is, so emptying the text again brings the chart-of-accounts
    // text back. A text of one blank is not empty and still hides it.
    SettekstFraKontoplan(Value.isEmpty());
}

void TEksternposteringStateCO::SaetKontoplanTekst(const QString &Text)
{
    // Written straight to the field, leaving FTekstFraKontoplan alone: the text shows only if that
    // switch is already on.
    FTekstKontoplan = Text.left(kKontoplanTekstLaengde);
}

double TEksternposteringStateCO::belobUdenMoms() const
{
    // An amount of 125 with VAT 25 gives 100; with VAT 0 the result is the null, so the field
    // stays empty instead of repeating the amount.
    return FBelobMoms == 0 ? NullFloat : FBelob - FBelobMoms;
}

void TEksternposteringStateCO::Setidfelt1(const QString &Value)
{
    // Only a-z: the reference type keeps its Danish letters as typed.
    QString text = Value;
    // "da" becomes "DA", while "kø" becomes "Kø"; an ordinary upper-casing would change the ø too.
    for (QChar &ch : text)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(char16_t(ch.unicode() - u'a' + u'A'));
    SetField(QStringLiteral("idfelt1"), FIdfelt1, text);
}

void TEksternposteringStateCO::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    inherited::ListObjects(Self, Hint, List);
    for (int i = 0; i < List->Count(); ++i) {
        auto *postering = dynamic_cast<TEksternpostering *>(List->Items(i));
        if (!postering)
            continue;
        // Keeps the date the server knows the posting by. The facade rereads a posting under this
        // date, which still finds it after the user has typed another posting date.
        postering->FGammelPosteringsDato.Assign(postering, QStringLiteral("gammelPosteringsDato"),
            postering->FPosteringsDato, postering, QStringLiteral("posteringsDato"));
        postering->gemtBetalingsart = postering->FKodeBetalingsart;
    }
}

void TEksternposteringStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TEksternposteringStateCO::AssignMembers);
    if (!source)
        return;
    // By value: the account setter would clear the codes just copied.
    FKontonummer.Assign(this, kKontonummer, source->FKontonummer, source, kKontonummer);
}

bool TEksternposteringStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // A date number of 0 is a date not filled in. The base class checks first, so its error takes
    // precedence.
    if (FPosteringsDato.AsInteger(this, QStringLiteral("posteringsDato")) == 0)
        return SetErrorText(QStringLiteral("posteringsDato"), ErrIngenPosteringsdato, QString());
    return true;
}

bool TEksternposteringStateCO::ValidateProperty(const QString &Name)
{
    if (!inherited::ValidateProperty(Name))
        return false;
    // A posting may keep a reserved reference type it was loaded with, but may not be given one.
    static const QStringList reserverede
        = {QStringLiteral("DA"), QStringLiteral("LN"), QStringLiteral("IS"), QStringLiteral("KU")};
    // A posting loaded with "DA" may keep it or return to it. On a new posting indlaestIdfelt1 is
    // empty, so a typed "da", upper-cased by the setter, is refused.
    if (Name == u"idfelt1" && FIdfelt1 != indlaestIdfelt1 && reserverede.contains(FIdfelt1))
        return SetErrorText(QStringLiteral("idfelt1"), ErrReserveretReferencetype, QString());
    return true;
}

QString TEksternposteringStateCO::GetPropertyCaption(const QString &Name) const
{
    static const QHash<QString, QString> captions = {
        {QStringLiteral("posteringsDato"), QStringLiteral("posteringsdato")},
        {QStringLiteral("posteringsType"), QStringLiteral("posteringstype")},
        {QStringLiteral("indberetterKode"), QStringLiteral("indberetterkode")},
        {QStringLiteral("posteringsundertype"), QStringLiteral("posteringsundertype")},
        {QStringLiteral("bilagPostering"), QStringLiteral("bilag")},
        {QStringLiteral("kontoGrundkonto"), QStringLiteral("grundkonto")},
        {QStringLiteral("tekstPostering"), QStringLiteral("tekst")},
        {QStringLiteral("kontoSpecifikation"), QStringLiteral("specifikationskonto")},
        {QStringLiteral("kvantum1Postering"), QStringLiteral("kvantum1")},
        {QStringLiteral("kvantum2Postering"), QStringLiteral("kvantum2")},
        {QStringLiteral("belobPostering"), QStringLiteral("beløb")},
        {QStringLiteral("kodeProduktionsgren"), QStringLiteral("produktionsgren")},
        {QStringLiteral("kodeSted"), QStringLiteral("stedkode")},
        {QStringLiteral("kodeMoms"), QStringLiteral("momskode")},
        {QStringLiteral("kodeVirkprivat"), QStringLiteral("virksomhedskode")},
        {QStringLiteral("kodePerson"), QStringLiteral("personkode")},
        {QStringLiteral("kodeAjour"), QStringLiteral("type")},
        {QStringLiteral("kodeGodkend"), QStringLiteral("godkendkode")},
        {QStringLiteral("kodeBetalingsart"), QStringLiteral("Type")},
        {QStringLiteral("kodeAflusning"), QStringLiteral("aflusningskode")},
        {QStringLiteral("idfelt1"), QStringLiteral("referencetype")},
        {QStringLiteral("idfelt2"), QStringLiteral("referencenr")},
        {QStringLiteral("systemNummer"), QStringLiteral("systemnummer")},
        {QStringLiteral("lobenummerPostering"), QStringLiteral("løbenummer")},
    };
    const auto found = captions.constFind(Name);
    // Captions from the table come back exactly as written, capital included; only those of the
    // base class are lower-cased.
    return found != captions.cend() ? *found : inherited::GetPropertyCaption(Name).toLower();
}

int TEksternposteringStateCO::KodeFraServer(int Value)
{
    return IntToNullWhen(Value, kIngenKode);
}

int TEksternposteringStateCO::KodeTilServer(int Value)
{
    return Value == NullInt ? kIngenKode : Value;
}

// Depends on the posting's update type, unlike the two static conversions: a null code goes out as
// 0 on an 'I' posting and as kIngenKode on an 'O' posting, while a given code is unchanged on
// both.
int TEksternposteringStateCO::MomsKodeTilServer(int Value) const
{
    if (Value != NullInt)
        return Value;
    return FKodeAjour == u'I' ? 0 : kIngenKode;
}

void TEksternposteringStateCO::BeforeSend()
{
    // The posting's own nulls of voucher, payment type, reference number and quantities become 0, and a
    // clearing code 'F' a blank; the posting keeps what is sent.
    // From the account's number, so that a send makes no account a screen never read.
    const int konto = FKontonummer.AsInteger(this, kKontonummer);
    // Account 123456 is sent as 1234 and 56. The empty account is passed on whole in both halves,
    // because dividing -1 would give 0 and -1, which is no longer an empty pair.
    const bool ingenKonto = konto == TQ27KontoNr::NullValue;
    FKontoGrundkonto = ingenKonto ? konto : konto / 100;
    FKontoSpecifikation = ingenKonto ? konto : konto % 100;
    FBilagPostering = IntFromNull(FBilagPostering);
    FKodeBetalingsart = IntFromNull(FKodeBetalingsart);
    FIdfelt2 = IntFromNull(FIdfelt2);
    FKvantum1Postering = FloatFromNull(FKvantum1Postering);
    FKvantum2Postering = FloatFromNull(FKvantum2Postering);
    if (FKodeAflusning == u'F')
        FKodeAflusning = kBlank;
}

void TEksternposteringStateCO::AfterLoad()
{
    // Refuses a pair outside -1..999999 and leaves the load.
    const bool ingenKonto = FKontoGrundkonto == -1 || FKontoSpecifikation == -1;
    // The reverse of the split in BeforeSend: 1234 and 56 give 123456. One half of -1 is enough to
    // make the account 0.
    FKontonummer.SetAsInteger(this, kKontonummer, ingenKonto ? 0 : FKontoGrundkonto * 100 + FKontoSpecifikation);
    // The server holds a single text, and the flag tells whose it is. The other text is emptied,
    // so that nothing from an earlier load stays behind.
    if (FTekstFraKontoplan) {
        FTekstKontoplan = FTekstPostering;
        FTekstPostering.clear();
    } else {
        FTekstKontoplan.clear();
    }
    indlaestIdfelt1 = FIdfelt1;
    // While the posting holds an error, gemtBelob keeps the amount stored before. ApplySave sets
    // it itself when a save ends with messages, since those are put on the posting as an error.
    if (!Error())
        gemtBelob = FBelob;
}
