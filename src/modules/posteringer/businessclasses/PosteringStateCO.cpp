#include "modules/posteringer/businessclasses/PosteringStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

using TPostering = TPosteringStateCO;

KOV_BEGIN_CLASS(TPosteringStateCO, TQ27CorbaObject)
    .Property("kontonummer", &TPostering::kontonummer, &TPostering::Setkontonummer)
    .Property("kodePersonNumerisk", &TPostering::kodePersonNumerisk, &TPostering::SetkodePersonNumerisk)
    .Property("kodeVirkprivatNumerisk", &TPostering::kodeVirkprivatNumerisk, &TPostering::SetkodeVirkprivatNumerisk)
    .ReadOnly("bilagSymbol", &TPostering::bilagSymbol)
    .Property("ajourfoertDato", &TPostering::ajourfoertDato, &TPostering::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TPostering::ajourfoertInitialer, &TPostering::SetajourfoertInitialer)
    .Property("belob", &TPostering::belob, &TPostering::Setbelob)
    .Property("bilagPostering", &TPostering::bilagPostering, &TPostering::SetbilagPostering)
    .Property("dato", &TPostering::dato, &TPostering::Setdato)
    .Property("datoUltimo", &TPostering::datoUltimo, &TPostering::SetdatoUltimo)
    .Property("debetKredit", &TPostering::debetKredit, &TPostering::SetdebetKredit)
    .Property("idfelt1", &TPostering::idfelt1, &TPostering::Setidfelt1)
    .Property("idfelt2", &TPostering::idfelt2, &TPostering::Setidfelt2)
    .Property("indberetterKode", &TPostering::indberetterKode, &TPostering::SetindberetterKode)
    .Property("kodeAflusning", &TPostering::kodeAflusning, &TPostering::SetkodeAflusning)
    .Property("kodeAjour", &TPostering::kodeAjour, &TPostering::SetkodeAjour)
    .Property("kodeGodkend", &TPostering::kodeGodkend, &TPostering::SetkodeGodkend)
    .Property("kodeMoms", &TPostering::kodeMoms, &TPostering::SetkodeMoms)
    .Property("kodePerson", &TPostering::kodePerson, &TPostering::SetkodePerson)
    .Property("kodeProduktionsgren", &TPostering::kodeProduktionsgren, &TPostering::SetkodeProduktionsgren)
    .Property("kodeSted", &TPostering::kodeSted, &TPostering::SetkodeSted)
    .Property("kodeVirkprivat", &TPostering::kodeVirkprivat, &TPostering::SetkodeVirkprivat)
    .Property("kontoGrundkonto", &TPostering::kontoGrundkonto, &TPostering::SetkontoGrundkonto)
    .Property("kontoSpecifikation", &TPostering::kontoSpecifikation, &TPostering::SetkontoSpecifikation)
    .Property("kvantum1Postering", &TPostering::kvantum1Postering, &TPostering::Setkvantum1Postering)
    .Property("kvantum2Postering", &TPostering::kvantum2Postering, &TPostering::Setkvantum2Postering)
    .Property("lobenummerPostering", &TPostering::lobenummerPostering, &TPostering::SetlobenummerPostering)
    .Property("posteringsTypeKode", &TPostering::posteringsTypeKode, &TPostering::SetposteringsTypeKode)
    .Property("posteringsundertype", &TPostering::posteringsundertype, &TPostering::Setposteringsundertype)
    .Property("regnskabsType", &TPostering::regnskabsType, &TPostering::SetregnskabsType)
    .Property("systemNummer", &TPostering::systemNummer, &TPostering::SetsystemNummer)
    .Property("tekstFraKontoplan", &TPostering::tekstFraKontoplan, &TPostering::SettekstFraKontoplan)
    .Property("tekstPostering", &TPostering::tekstPostering, &TPostering::SettekstPostering)
    .Property("urlOprindelse", &TPostering::urlOprindelse, &TPostering::SeturlOprindelse)
    .Property("url", &TPostering::url, &TPostering::Seturl);
KOV_END_CLASS

namespace {

const QChar kBlank(u' ');

// The server's "no code" for the VAT code, place and production branch.
constexpr int kIngenKode = -1;

} // namespace

TPosteringStateCO::TPosteringStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FDato(std::make_unique<TKOVDate>(this, QStringLiteral("dato")))
    , FDatoUltimo(std::make_unique<TKOVDate>(this, QStringLiteral("datoUltimo")))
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
    SetsystemNummer(medlem ? medlem->systemNummer() : 0);
}

void TPosteringStateCO::SetCode(const QString &Name, QChar &Field, QChar Value)
{
    UpCaseChar(Value);
    SetField(Name, Field, Value);
}

TQ27KontoNr *TPosteringStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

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

namespace {

int CodeAsDigit(QChar Code)
{
    return Code == kBlank ? TQ27CorbaObject::NullInt : Code.unicode() - u'0';
}

QChar DigitAsCode(int Value)
{
    return Value == TQ27CorbaObject::NullInt ? kBlank : QChar(char16_t(Value + u'0'));
}

} // namespace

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

TKOVDate *TPosteringStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TPosteringStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

TKOVDate *TPosteringStateCO::dato() const
{
    return Loaded(QStringLiteral("dato"), FDato).get();
}

void TPosteringStateCO::Setdato(TKOVDate *Value)
{
    FDato->Assign(Value);
}

TKOVDate *TPosteringStateCO::datoUltimo() const
{
    return Loaded(QStringLiteral("datoUltimo"), FDatoUltimo).get();
}

void TPosteringStateCO::SetdatoUltimo(TKOVDate *Value)
{
    FDatoUltimo->Assign(Value);
}

void TPosteringStateCO::Setidfelt1(const QString &Value)
{
    // Only a-z: the reference type keeps its Danish letters as typed.
    QString text = Value;
    for (QChar &ch : text)
        if (ch >= u'a' && ch <= u'z')
            ch = QChar(char16_t(ch.unicode() - u'a' + u'A'));
    SetField(QStringLiteral("idfelt1"), FIdfelt1, text);
}

void TPosteringStateCO::SetposteringsTypeKode(QChar Value)
{
    SetCode(QStringLiteral("posteringsTypeKode"), FPosteringsTypeKode, Value);
    if ((FPosteringsTypeKode == u'E' || FPosteringsTypeKode == u'I') && FDebetKredit != u'D' && FDebetKredit != u'K')
        FDebetKredit = QChar(u'D');
}

void TPosteringStateCO::SetModpostering(TPosteringStateCO *Value)
{
    if (Value == FModpostering)
        return;
    TPosteringStateCO *previous = FModpostering;
    FModpostering = Value;
    if (Value)
        Value->IncRefCount();
    Free(previous);
}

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
    FKontonummer->SetAsInteger(udenKonto ? TQ27KontoNr::NullValue : FKontoGrundkonto * 100 + FKontoSpecifikation);
    FBilagPostering = IntToNull(FBilagPostering);
    FKodeMoms = IntToNullWhen(FKodeMoms, kIngenKode);
    FKodeProduktionsgren = IntToNullWhen(FKodeProduktionsgren, kIngenKode);
    FKodeSted = IntToNullWhen(FKodeSted, kIngenKode);
    FIdfelt2 = IntToNull(FIdfelt2);
    FKvantum1Postering = FloatToNull(FKvantum1Postering);
    FKvantum2Postering = FloatToNull(FKvantum2Postering);
    if (!IsNewID(ObjectID()))
        FArrivedAsNew = false;
    TakeSavedCopy();
}

void TPosteringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TPostering *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    Setbelob(source->belob());
    SetbilagPostering(source->bilagPostering());
    Setdato(source->dato());
    SetdatoUltimo(source->datoUltimo());
    SetdebetKredit(source->debetKredit());
    Setidfelt1(source->idfelt1());
    Setidfelt2(source->idfelt2());
    SetindberetterKode(source->indberetterKode());
    SetkodeAflusning(source->kodeAflusning());
    SetkodeAjour(source->kodeAjour());
    SetkodeGodkend(source->kodeGodkend());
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
    SetposteringsTypeKode(source->posteringsTypeKode());
    Setposteringsundertype(source->posteringsundertype());
    SetregnskabsType(source->regnskabsType());
    SetsystemNummer(source->systemNummer());
    SettekstFraKontoplan(source->tekstFraKontoplan());
    SettekstPostering(source->tekstPostering());
    SeturlOprindelse(source->urlOprindelse());
    Seturl(source->url());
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

void TPosteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // No account (never chosen, or cleared) goes as -1 and -1, which AfterLoad reads back as none.
        const bool udenKonto = FKontonummer->IsEmpty();
        FKontoGrundkonto = udenKonto ? kIngenKode : FKontonummer->GetGrundkonto();
        FKontoSpecifikation = udenKonto ? kIngenKode : FKontonummer->GetSpecifikation();
        if (FPosteringsTypeKode == u'U' || FModpostering) {
            FBilagPostering = IntFromNull(FBilagPostering);
            FIdfelt2 = IntFromNull(FIdfelt2);
            FKvantum1Postering = FloatFromNull(FKvantum1Postering);
            FKvantum2Postering = FloatFromNull(FKvantum2Postering);
        }
        auto value = std::make_shared<posteringer::TPosteringState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setPosteringsTypeKode(FPosteringsTypeKode);
        value->setPosteringsundertype(FPosteringsundertype);
        value->setDato(FDato->AsInteger());
        value->setDatoUltimo(FDatoUltimo->AsInteger());
        value->setIndberetterKode(FIndberetterKode);
        value->setLobenummerPostering(FLobenummerPostering);
        value->setDebetKredit(FDebetKredit);
        value->setKontoGrundkonto(FKontoGrundkonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setTekstPostering(FTekstPostering);
        value->setBilagPostering(FBilagPostering);
        value->setKvantum1Postering(FKvantum1Postering);
        value->setKvantum2Postering(FKvantum2Postering);
        value->setBelob(FBelob);
        value->setRegnskabsType(FRegnskabsType);
        // The server's "none" for the VAT code is 0 on the types that carry no VAT line.
        const bool udenMomsLinie = FPosteringsTypeKode == u'U' || FPosteringsTypeKode == u'I';
        value->setKodeMoms(FKodeMoms == NullInt ? (udenMomsLinie ? 0 : kIngenKode) : FKodeMoms);
        value->setKodeProduktionsgren(FKodeProduktionsgren == NullInt ? kIngenKode : FKodeProduktionsgren);
        value->setKodeSted(FKodeSted == NullInt ? kIngenKode : FKodeSted);
        value->setKodeGodkend(FKodeGodkend);
        value->setKodeAflusning(FKodeAflusning);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setKodeAjour(FKodeAjour);
        value->setIdfelt1(FIdfelt1);
        value->setIdfelt2(FIdfelt2);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setTekstFraKontoplan(FTekstFraKontoplan);
        value->setUrlOprindelse(FUrlOprindelse);
        value->setUrl(FUrl);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TPosteringState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    {
        // The dates are loaded, not edited: their changes stay out of the edit log.
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FDato->SetAsInteger(value->dato());
        FDatoUltimo->SetAsInteger(value->datoUltimo());
    }
    FSystemNummer = value->systemNummer();
    FPosteringsTypeKode = value->posteringsTypeKode();
    FPosteringsundertype = value->posteringsundertype();
    FIndberetterKode = value->indberetterKode();
    FLobenummerPostering = value->lobenummerPostering();
    FDebetKredit = value->debetKredit();
    FKontoGrundkonto = value->kontoGrundkonto();
    FKontoSpecifikation = value->kontoSpecifikation();
    FTekstPostering = value->tekstPostering();
    FBilagPostering = value->bilagPostering();
    FKvantum1Postering = value->kvantum1Postering();
    FKvantum2Postering = value->kvantum2Postering();
    FBelob = value->belob();
    FRegnskabsType = value->regnskabsType();
    FKodeProduktionsgren = value->kodeProduktionsgren();
    FKodeSted = value->kodeSted();
    FKodeGodkend = value->kodeGodkend();
    FKodeAflusning = value->kodeAflusning();
    FKodeVirkprivat = value->kodeVirkprivat();
    FKodePerson = value->kodePerson();
    FKodeAjour = value->kodeAjour();
    FKodeMoms = value->kodeMoms();
    FIdfelt1 = value->idfelt1();
    FIdfelt2 = value->idfelt2();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FTekstFraKontoplan = value->tekstFraKontoplan();
    FUrlOprindelse = value->urlOprindelse();
    FUrl = value->url();
    AfterLoad();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<posteringer::TPosteringState> TPosteringStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<posteringer::TPosteringState>();
    SetState(nullptr);
    return value;
}
