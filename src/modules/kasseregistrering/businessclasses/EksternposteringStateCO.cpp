#include "modules/kasseregistrering/businessclasses/EksternposteringStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

using TEksternpostering = TEksternposteringStateCO;

KOV_BEGIN_CLASS(TEksternposteringStateCO, TQ27CorbaObject)
    .ReadOnly("bilagSymbol", &TEksternpostering::bilagSymbol)
    .Property("kodePersonNumerisk", &TEksternpostering::kodePersonNumerisk, &TEksternpostering::SetkodePersonNumerisk)
    .Property("kodeVirkprivatNumerisk", &TEksternpostering::kodeVirkprivatNumerisk,
        &TEksternpostering::SetkodeVirkprivatNumerisk)
    .ReadOnly("kommentarSymbol", &TEksternpostering::kommentarSymbol)
    .Property("kontonummer", &TEksternpostering::kontonummer, &TEksternpostering::Setkontonummer)
    .Property("oldIdfelt1", &TEksternpostering::oldIdfelt1, &TEksternpostering::SetoldIdfelt1)
    .Property("oldidfelt2", &TEksternpostering::oldidfelt2, &TEksternpostering::Setoldidfelt2)
    .Property("tekstKontoplan", &TEksternpostering::tekstKontoplan, &TEksternpostering::SettekstKontoplan)
    .Property("tmpMoms", &TEksternpostering::tmpMoms, &TEksternpostering::SettmpMoms)
    .Property("kontoChanged", &TEksternpostering::kontoChanged, &TEksternpostering::SetkontoChanged)
    .ReadOnly("belobUdenMoms", &TEksternpostering::belobUdenMoms)
    .Property("ajourfoertDato", &TEksternpostering::ajourfoertDato, &TEksternpostering::SetajourfoertDato)
    .Property(
        "ajourfoertInitialer", &TEksternpostering::ajourfoertInitialer, &TEksternpostering::SetajourfoertInitialer)
    .Property("belob", &TEksternpostering::belob, &TEksternpostering::Setbelob)
    .Property("belobMoms", &TEksternpostering::belobMoms, &TEksternpostering::SetbelobMoms)
    .Property("bilagPostering", &TEksternpostering::bilagPostering, &TEksternpostering::SetbilagPostering)
    .Property(
        "gammelPosteringsDato", &TEksternpostering::gammelPosteringsDato, &TEksternpostering::SetgammelPosteringsDato)
    .Property("idfeltBeskrivelse", &TEksternpostering::idfeltBeskrivelse, &TEksternpostering::SetidfeltBeskrivelse)
    .Property("idfelt1", &TEksternpostering::idfelt1, &TEksternpostering::Setidfelt1)
    .Property("idfelt2", &TEksternpostering::idfelt2, &TEksternpostering::Setidfelt2)
    .Property("indberetterKode", &TEksternpostering::indberetterKode, &TEksternpostering::SetindberetterKode)
    .Property("kodeAflusning", &TEksternpostering::kodeAflusning, &TEksternpostering::SetkodeAflusning)
    .Property("kodeAjour", &TEksternpostering::kodeAjour, &TEksternpostering::SetkodeAjour)
    .Property("kodeBetalingsart", &TEksternpostering::kodeBetalingsart, &TEksternpostering::SetkodeBetalingsart)
    .Property("kodeGodkend", &TEksternpostering::kodeGodkend, &TEksternpostering::SetkodeGodkend)
    .Property("kodeGodkendO", &TEksternpostering::kodeGodkendO, &TEksternpostering::SetkodeGodkendO)
    .Property("kodeMoms", &TEksternpostering::kodeMoms, &TEksternpostering::SetkodeMoms)
    .Property("kodePerson", &TEksternpostering::kodePerson, &TEksternpostering::SetkodePerson)
    .Property(
        "kodeProduktionsgren", &TEksternpostering::kodeProduktionsgren, &TEksternpostering::SetkodeProduktionsgren)
    .Property("kodeSted", &TEksternpostering::kodeSted, &TEksternpostering::SetkodeSted)
    .Property("kodeVirkprivat", &TEksternpostering::kodeVirkprivat, &TEksternpostering::SetkodeVirkprivat)
    .Property("kontoGrundkonto", &TEksternpostering::kontoGrundkonto, &TEksternpostering::SetkontoGrundkonto)
    .Property("kontoSpecifikation", &TEksternpostering::kontoSpecifikation, &TEksternpostering::SetkontoSpecifikation)
    .Property("kvantum1Postering", &TEksternpostering::kvantum1Postering, &TEksternpostering::Setkvantum1Postering)
    .Property("kvantum2Postering", &TEksternpostering::kvantum2Postering, &TEksternpostering::Setkvantum2Postering)
    .Property(
        "lobenummerPostering", &TEksternpostering::lobenummerPostering, &TEksternpostering::SetlobenummerPostering)
    .Property("posteringsDato", &TEksternpostering::posteringsDato, &TEksternpostering::SetposteringsDato)
    .Property("posteringsTilstandsaendring", &TEksternpostering::posteringsTilstandsaendring,
        &TEksternpostering::SetposteringsTilstandsaendring)
    .Property("posteringsType", &TEksternpostering::posteringsType, &TEksternpostering::SetposteringsType)
    .Property(
        "posteringsundertype", &TEksternpostering::posteringsundertype, &TEksternpostering::Setposteringsundertype)
    .Property("systemNummer", &TEksternpostering::systemNummer, &TEksternpostering::SetsystemNummer)
    .Property("tekstFraKontoplan", &TEksternpostering::tekstFraKontoplan, &TEksternpostering::SettekstFraKontoplan)
    .Property("tekstPostering", &TEksternpostering::tekstPostering, &TEksternpostering::SettekstPostering)
    .Property("urlOprindelse", &TEksternpostering::urlOprindelse, &TEksternpostering::SeturlOprindelse)
    .Property("url", &TEksternpostering::url, &TEksternpostering::Seturl)
    .Property("arkivKommentar", &TEksternpostering::arkivKommentar, &TEksternpostering::SetarkivKommentar)
    .Property("eFakturaNote", &TEksternpostering::eFakturaNote, &TEksternpostering::SeteFakturaNote)
    .Property("nemFaktura", &TEksternpostering::nemFaktura, &TEksternpostering::SetnemFaktura)
    .Property("predictionId", &TEksternpostering::predictionId, &TEksternpostering::SetpredictionId);
KOV_END_CLASS

namespace {

const QChar kBlank(u' ');

// The server's "no code" for the VAT code, place and production branch.
constexpr int kIngenKode = -1;
// The two accounts a bank posting is booked to before the user chooses its real account.
constexpr int kBankKonto1 = 840100;
constexpr int kBankKonto2 = 840200;
constexpr int kKontoplanTekstLaengde = 35;

// Blanks and control characters count as nothing.
bool IsBlank(QChar Ch)
{
    return Ch <= kBlank;
}

bool HoldsText(const QString &Text)
{
    for (QChar ch : Text)
        if (!IsBlank(ch))
            return true;
    return false;
}

int CodeAsDigit(QChar Code)
{
    return Code == kBlank ? TQ27CorbaObject::NullInt : Code.unicode() - u'0';
}

QChar DigitAsCode(int Value)
{
    return Value == TQ27CorbaObject::NullInt ? kBlank : QChar(char16_t(Value + u'0'));
}

} // namespace

TEksternposteringStateCO::TEksternposteringStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FGammelPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("gammelPosteringsDato")))
    , FPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("posteringsDato")))
{ }

TEksternposteringStateCO::~TEksternposteringStateCO() = default;

void TEksternposteringStateCO::CreateNew()
{
    inherited::CreateNew();
    SetDefaults();
}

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
    SetbilagPostering(NullInt);
    SetkodeBetalingsart(NullInt);
    SetkodeMoms(NullInt);
    SetkodeProduktionsgren(NullInt);
    SetkodeSted(NullInt);
    Setidfelt2(NullInt);
    Setkvantum1Postering(NullFloat);
    Setkvantum2Postering(NullFloat);
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    SetsystemNummer(medlem ? medlem->systemNummer() : 0);
    SetposteringsTilstandsaendring(IngenTilstandsaendring);
    SettekstFraKontoplan(true);
}

void TEksternposteringStateCO::SetCode(const QString &Name, QChar &Field, QChar Value)
{
    UpCaseChar(Value);
    SetField(Name, Field, Value);
}

QString TEksternposteringStateCO::bilagSymbol() const
{
    return IsBlank(FUrlOprindelse) ? QString() : QStringLiteral("i");
}

QString TEksternposteringStateCO::kommentarSymbol() const
{
    if (!HoldsText(FArkivKommentar) && !HoldsText(FEFakturaNote))
        return QString();
    // The integer null is negative, so it counts as no voucher number.
    const bool link = !IsBlank(FUrlOprindelse);
    const bool vises = link ? FBilagPostering > 0 : FBilagPostering <= 0;
    return vises ? QStringLiteral("3") : QString();
}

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
    return FKontonummer.get();
}

void TEksternposteringStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    // A bank posting is first booked to a bank account; only a real change of account counts.
    if (FIdfelt1 == u"DA" && FKodeAjour == u'O' && FPosteringsType == u'E' && FIndberetterKode == u'O' && Value) {
        const int nu = FKontonummer->AsInteger();
        FKontoChanged = nu != kBankKonto1 && nu != kBankKonto2 && nu > 0 && nu != Value->AsInteger();
    }
    const QString name = QStringLiteral("kontonummer");
    OnPreSetProperty(name);
    if (Value)
        FKontonummer->Assign(Value);
    else
        FKontonummer->SetAsInteger(0);
    NulstilKoder();
    OnPostSetProperty(name);
}

void TEksternposteringStateCO::NulstilKoder()
{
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
    SettekstFraKontoplan(Value.isEmpty());
}

void TEksternposteringStateCO::SaetKontoplanTekst(const QString &Text)
{
    FTekstKontoplan = Text.left(kKontoplanTekstLaengde);
}

double TEksternposteringStateCO::belobUdenMoms() const
{
    return FBelobMoms == 0 ? NullFloat : FBelob - FBelobMoms;
}

TKOVDate *TEksternposteringStateCO::ajourfoertDato() const
{
    return FAjourfoertDato.get();
}

void TEksternposteringStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

TKOVDate *TEksternposteringStateCO::gammelPosteringsDato() const
{
    return FGammelPosteringsDato.get();
}

void TEksternposteringStateCO::SetgammelPosteringsDato(TKOVDate *Value)
{
    FGammelPosteringsDato->Assign(Value);
}

TKOVDate *TEksternposteringStateCO::posteringsDato() const
{
    return FPosteringsDato.get();
}

void TEksternposteringStateCO::SetposteringsDato(TKOVDate *Value)
{
    FPosteringsDato->Assign(Value);
}

void TEksternposteringStateCO::Setidfelt1(const QString &Value)
{
    // Only a-z: the reference type keeps its Danish letters as typed.
    QString text = Value;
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
        postering->FGammelPosteringsDato->Assign(postering->FPosteringsDato.get());
        postering->gemtBetalingsart = postering->FKodeBetalingsart;
    }
}

void TEksternposteringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TEksternpostering *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    Setbelob(source->belob());
    SetbelobMoms(source->belobMoms());
    SetbilagPostering(source->bilagPostering());
    SetgammelPosteringsDato(source->gammelPosteringsDato());
    SetidfeltBeskrivelse(source->idfeltBeskrivelse());
    Setidfelt1(source->idfelt1());
    Setidfelt2(source->idfelt2());
    SetindberetterKode(source->indberetterKode());
    SetkodeAflusning(source->kodeAflusning());
    SetkodeAjour(source->kodeAjour());
    SetkodeBetalingsart(source->kodeBetalingsart());
    SetkodeGodkend(source->kodeGodkend());
    SetkodeGodkendO(source->kodeGodkendO());
    SetkodeMoms(source->kodeMoms());
    SetkodePerson(source->kodePerson());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
    SetkodeSted(source->kodeSted());
    SetkodeVirkprivat(source->kodeVirkprivat());
    SetkontoGrundkonto(source->kontoGrundkonto());
    SetkontoSpecifikation(source->kontoSpecifikation());
    Setkvantum1Postering(source->kvantum1Postering());
    Setkvantum2Postering(source->kvantum2Postering());
    SetlobenummerPostering(source->lobenummerPostering());
    SetposteringsDato(source->posteringsDato());
    SetposteringsTilstandsaendring(source->posteringsTilstandsaendring());
    SetposteringsType(source->posteringsType());
    Setposteringsundertype(source->posteringsundertype());
    SetsystemNummer(source->systemNummer());
    SettekstFraKontoplan(source->tekstFraKontoplan());
    SettekstPostering(source->tekstPostering());
    SeturlOprindelse(source->urlOprindelse());
    Seturl(source->url());
    SetarkivKommentar(source->arkivKommentar());
    SeteFakturaNote(source->eFakturaNote());
    SetnemFaktura(source->nemFaktura());
    SetpredictionId(source->predictionId());
    // By value: the account setter would clear the codes just copied.
    FKontonummer->Assign(source->FKontonummer.get());
}

bool TEksternposteringStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    if (FPosteringsDato->AsInteger() == 0)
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
    return found != captions.cend() ? *found : inherited::GetPropertyCaption(Name).toLower();
}

std::shared_ptr<kasseregistrering::TEksternposteringState> TEksternposteringStateCO::NewState()
{
    FKontoGrundkonto = FKontonummer->GetGrundkonto();
    FKontoSpecifikation = FKontonummer->GetSpecifikation();
    FBilagPostering = IntFromNull(FBilagPostering);
    FKodeBetalingsart = IntFromNull(FKodeBetalingsart);
    FIdfelt2 = IntFromNull(FIdfelt2);
    FKvantum1Postering = FloatFromNull(FKvantum1Postering);
    FKvantum2Postering = FloatFromNull(FKvantum2Postering);
    if (FKodeAflusning == u'F')
        FKodeAflusning = kBlank;

    auto value = std::make_shared<kasseregistrering::TEksternposteringState>();
    value->setId(ObjectID());
    value->setSystemNummer(FSystemNummer);
    value->setPosteringsDato(FPosteringsDato->AsInteger());
    value->setPosteringsType(FPosteringsType);
    value->setIndberetterKode(FIndberetterKode);
    value->setLobenummerPostering(FLobenummerPostering);
    value->setKontoGrundkonto(FKontoGrundkonto);
    value->setKontoSpecifikation(FKontoSpecifikation);
    value->setGammelPosteringsDato(FGammelPosteringsDato->AsInteger());
    value->setBilagPostering(FBilagPostering);
    value->setTekstPostering(FTekstPostering);
    value->setKvantum1Postering(FKvantum1Postering);
    value->setKvantum2Postering(FKvantum2Postering);
    value->setBelob(FBelob);
    value->setBelobMoms(FBelobMoms);
    value->setKodeProduktionsgren(FKodeProduktionsgren == NullInt ? kIngenKode : FKodeProduktionsgren);
    value->setKodeSted(FKodeSted == NullInt ? kIngenKode : FKodeSted);
    // The server's "no VAT code" is 0 on a posting of update type 'I'.
    value->setKodeMoms(FKodeMoms == NullInt ? (FKodeAjour == u'I' ? 0 : kIngenKode) : FKodeMoms);
    value->setKodeVirkprivat(FKodeVirkprivat);
    value->setKodePerson(FKodePerson);
    value->setKodeAjour(FKodeAjour);
    value->setKodeGodkend(FKodeGodkend);
    value->setKodeGodkendO(FKodeGodkendO);
    value->setKodeBetalingsart(FKodeBetalingsart);
    value->setKodeAflusning(FKodeAflusning);
    value->setPosteringsundertype(FPosteringsundertype);
    value->setIdfelt1(FIdfelt1);
    value->setIdfelt2(FIdfelt2);
    value->setIdfeltBeskrivelse(FIdfeltBeskrivelse);
    value->setAjourfoertDato(FAjourfoertDato->AsInteger());
    value->setAjourfoertInitialer(FAjourfoertInitialer);
    value->setTekstFraKontoplan(FTekstFraKontoplan);
    value->setPosteringsTilstandsaendring(FPosteringsTilstandsaendring);
    value->setUrlOprindelse(FUrlOprindelse);
    value->setUrl(FUrl);
    value->setArkivKommentar(FArkivKommentar);
    value->setEFakturaNote(FEFakturaNote);
    value->setNemFaktura(FNemFaktura);
    value->setPredictionId(FPredictionId);
    return value;
}

void TEksternposteringStateCO::Load(const kasseregistrering::TEksternposteringState &Value)
{
    {
        // The dates are loaded, not edited: their changes stay out of the edit log.
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(Value.ajourfoertDato());
        FGammelPosteringsDato->SetAsInteger(Value.gammelPosteringsDato());
        FPosteringsDato->SetAsInteger(Value.posteringsDato());
    }
    FSystemNummer = Value.systemNummer();
    FPosteringsType = Value.posteringsType();
    FIndberetterKode = Value.indberetterKode();
    FLobenummerPostering = Value.lobenummerPostering();
    FKontoGrundkonto = Value.kontoGrundkonto();
    FKontoSpecifikation = Value.kontoSpecifikation();
    FBilagPostering = Value.bilagPostering();
    FTekstPostering = Value.tekstPostering();
    FKvantum1Postering = Value.kvantum1Postering();
    FKvantum2Postering = Value.kvantum2Postering();
    FBelob = Value.belob();
    FBelobMoms = Value.belobMoms();
    FKodeProduktionsgren = Value.kodeProduktionsgren();
    FKodeSted = Value.kodeSted();
    FKodeMoms = Value.kodeMoms();
    FKodeVirkprivat = Value.kodeVirkprivat();
    FKodePerson = Value.kodePerson();
    FKodeAjour = Value.kodeAjour();
    FKodeGodkend = Value.kodeGodkend();
    FKodeGodkendO = Value.kodeGodkendO();
    FKodeBetalingsart = Value.kodeBetalingsart();
    FKodeAflusning = Value.kodeAflusning();
    FPosteringsundertype = Value.posteringsundertype();
    FIdfelt1 = Value.idfelt1();
    FIdfelt2 = Value.idfelt2();
    FIdfeltBeskrivelse = Value.idfeltBeskrivelse();
    FAjourfoertInitialer = Value.ajourfoertInitialer();
    FTekstFraKontoplan = Value.tekstFraKontoplan();
    FPosteringsTilstandsaendring = Value.posteringsTilstandsaendring();
    FUrlOprindelse = Value.urlOprindelse();
    FUrl = Value.url();
    FArkivKommentar = Value.arkivKommentar();
    FEFakturaNote = Value.eFakturaNote();
    FNemFaktura = Value.nemFaktura();
    FPredictionId = Value.predictionId();

    // Refuses a pair outside -1..999999 and leaves the load.
    const bool ingenKonto = FKontoGrundkonto == -1 || FKontoSpecifikation == -1;
    FKontonummer->SetAsInteger(ingenKonto ? 0 : FKontoGrundkonto * 100 + FKontoSpecifikation);
    if (FTekstFraKontoplan) {
        FTekstKontoplan = FTekstPostering;
        FTekstPostering.clear();
    } else {
        FTekstKontoplan.clear();
    }
    FBilagPostering = IntToNull(FBilagPostering);
    FKodeBetalingsart = IntToNull(FKodeBetalingsart);
    FIdfelt2 = IntToNull(FIdfelt2);
    FKodeMoms = IntToNullWhen(FKodeMoms, kIngenKode);
    FKodeProduktionsgren = IntToNullWhen(FKodeProduktionsgren, kIngenKode);
    FKodeSted = IntToNullWhen(FKodeSted, kIngenKode);
    FKvantum1Postering = FloatToNull(FKvantum1Postering);
    FKvantum2Postering = FloatToNull(FKvantum2Postering);
    indlaestIdfelt1 = FIdfelt1;
    if (!Error())
        gemtBelob = FBelob;
}

void TEksternposteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        SetState(NewState());
        return;
    }
    const auto value = StateAs<kasseregistrering::TEksternposteringState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    Load(*value);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TEksternposteringState> TEksternposteringStateCO::GetState()
{
    auto clear = qScopeGuard([this] { SetState(nullptr); });
    RunCopyState(true);
    return StateAs<kasseregistrering::TEksternposteringState>();
}
