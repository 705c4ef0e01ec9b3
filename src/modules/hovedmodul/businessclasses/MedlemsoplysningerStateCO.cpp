#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TMedlemsoplysningerStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TMedlemsoplysningerStateCO::systemNummer, &TMedlemsoplysningerStateCO::SetsystemNummer)
    .Property(
        "ejendomsNummer", &TMedlemsoplysningerStateCO::ejendomsNummer, &TMedlemsoplysningerStateCO::SetejendomsNummer)
    .Property("kredsNummer", &TMedlemsoplysningerStateCO::kredsNummer, &TMedlemsoplysningerStateCO::SetkredsNummer)
    .Property("kontoplanNummer", &TMedlemsoplysningerStateCO::kontoplanNummer,
        &TMedlemsoplysningerStateCO::SetkontoplanNummer)
    .Property("erIS", &TMedlemsoplysningerStateCO::erIS, &TMedlemsoplysningerStateCO::SeterIS)
    .Property("medlemNavn", &TMedlemsoplysningerStateCO::medlemNavn, &TMedlemsoplysningerStateCO::SetmedlemNavn)
    .Property("medlemSupAdresse", &TMedlemsoplysningerStateCO::medlemSupAdresse,
        &TMedlemsoplysningerStateCO::SetmedlemSupAdresse)
    .Property("seNrSted0", &TMedlemsoplysningerStateCO::seNrSted0, &TMedlemsoplysningerStateCO::SetseNrSted0)
    .Property("adgangTilFakturering", &TMedlemsoplysningerStateCO::adgangTilFakturering,
        &TMedlemsoplysningerStateCO::SetadgangTilFakturering)
    .Property("adgangTilBogholderi", &TMedlemsoplysningerStateCO::adgangTilBogholderi,
        &TMedlemsoplysningerStateCO::SetadgangTilBogholderi)
    .Property("adgangtilRegnskab", &TMedlemsoplysningerStateCO::adgangtilRegnskab,
        &TMedlemsoplysningerStateCO::SetadgangtilRegnskab)
    .Property("adgangtilOkonomi", &TMedlemsoplysningerStateCO::adgangtilOkonomi,
        &TMedlemsoplysningerStateCO::SetadgangtilOkonomi);
KOV_END_CLASS

TMedlemsoplysningerStateCO::TMedlemsoplysningerStateCO() = default;

TMedlemsoplysningerStateCO::~TMedlemsoplysningerStateCO() = default;

int TMedlemsoplysningerStateCO::systemNummer() const
{
    return Loaded(QStringLiteral("systemNummer"), FSystemNummer);
}

void TMedlemsoplysningerStateCO::SetsystemNummer(int Value)
{
    SetField(QStringLiteral("systemNummer"), FSystemNummer, Value);
}

int TMedlemsoplysningerStateCO::ejendomsNummer() const
{
    return Loaded(QStringLiteral("ejendomsNummer"), FEjendomsNummer);
}

void TMedlemsoplysningerStateCO::SetejendomsNummer(int Value)
{
    SetField(QStringLiteral("ejendomsNummer"), FEjendomsNummer, Value);
}

int TMedlemsoplysningerStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TMedlemsoplysningerStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

int TMedlemsoplysningerStateCO::kontoplanNummer() const
{
    return Loaded(QStringLiteral("kontoplanNummer"), FKontoplanNummer);
}

void TMedlemsoplysningerStateCO::SetkontoplanNummer(int Value)
{
    SetField(QStringLiteral("kontoplanNummer"), FKontoplanNummer, Value);
}

bool TMedlemsoplysningerStateCO::erIS() const
{
    return Loaded(QStringLiteral("erIS"), FErIS);
}

void TMedlemsoplysningerStateCO::SeterIS(bool Value)
{
    SetField(QStringLiteral("erIS"), FErIS, Value);
}

QString TMedlemsoplysningerStateCO::medlemNavn() const
{
    CheckLoaded(QStringLiteral("medlemNavn"));
    QString navn = FMedlemNavn;
    return navn.replace(QLatin1Char('*'), QLatin1Char(' '));
}

void TMedlemsoplysningerStateCO::SetmedlemNavn(const QString &Value)
{
    SetField(QStringLiteral("medlemNavn"), FMedlemNavn, Value);
}

QString TMedlemsoplysningerStateCO::medlemSupAdresse() const
{
    return Loaded(QStringLiteral("medlemSupAdresse"), FMedlemSupAdresse);
}

void TMedlemsoplysningerStateCO::SetmedlemSupAdresse(const QString &Value)
{
    SetField(QStringLiteral("medlemSupAdresse"), FMedlemSupAdresse, Value);
}

int TMedlemsoplysningerStateCO::seNrSted0() const
{
    return Loaded(QStringLiteral("seNrSted0"), FSeNrSted0);
}

void TMedlemsoplysningerStateCO::SetseNrSted0(int Value)
{
    SetField(QStringLiteral("seNrSted0"), FSeNrSted0, Value);
}

bool TMedlemsoplysningerStateCO::adgangTilFakturering() const
{
    return Loaded(QStringLiteral("adgangTilFakturering"), FAdgangTilFakturering);
}

void TMedlemsoplysningerStateCO::SetadgangTilFakturering(bool Value)
{
    SetField(QStringLiteral("adgangTilFakturering"), FAdgangTilFakturering, Value);
}

bool TMedlemsoplysningerStateCO::adgangTilBogholderi() const
{
    return Loaded(QStringLiteral("adgangTilBogholderi"), FAdgangTilBogholderi);
}

void TMedlemsoplysningerStateCO::SetadgangTilBogholderi(bool Value)
{
    SetField(QStringLiteral("adgangTilBogholderi"), FAdgangTilBogholderi, Value);
}

bool TMedlemsoplysningerStateCO::adgangtilRegnskab() const
{
    return Loaded(QStringLiteral("adgangtilRegnskab"), FAdgangtilRegnskab);
}

void TMedlemsoplysningerStateCO::SetadgangtilRegnskab(bool Value)
{
    SetField(QStringLiteral("adgangtilRegnskab"), FAdgangtilRegnskab, Value);
}

bool TMedlemsoplysningerStateCO::adgangtilOkonomi() const
{
    return Loaded(QStringLiteral("adgangtilOkonomi"), FAdgangtilOkonomi);
}

void TMedlemsoplysningerStateCO::SetadgangtilOkonomi(bool Value)
{
    SetField(QStringLiteral("adgangtilOkonomi"), FAdgangtilOkonomi, Value);
}

void TMedlemsoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TMedlemsoplysningerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetejendomsNummer(source->ejendomsNummer());
    SeterIS(source->erIS());
    SetkontoplanNummer(source->kontoplanNummer());
    SetkredsNummer(source->kredsNummer());
    SetmedlemNavn(source->medlemNavn());
    SetmedlemSupAdresse(source->medlemSupAdresse());
    SetsystemNummer(source->systemNummer());
    SetseNrSted0(source->seNrSted0());
    SetadgangTilFakturering(source->adgangTilFakturering());
    SetadgangTilBogholderi(source->adgangTilBogholderi());
    SetadgangtilRegnskab(source->adgangtilRegnskab());
    SetadgangtilOkonomi(source->adgangtilOkonomi());
}

void TMedlemsoplysningerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TMedlemsoplysningerState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setKredsNummer(FKredsNummer);
        value->setEjendomsNummer(FEjendomsNummer);
        value->setKontoplanNummer(FKontoplanNummer);
        value->setMedlemSupAdresse(FMedlemSupAdresse);
        value->setMedlemNavn(FMedlemNavn);
        value->setErIS(FErIS);
        value->setSeNrSted0(FSeNrSted0);
        value->setAdgangTilFakturering(FAdgangTilFakturering);
        value->setAdgangTilBogholderi(FAdgangTilBogholderi);
        value->setAdgangtilRegnskab(FAdgangtilRegnskab);
        value->setAdgangtilOkonomi(FAdgangtilOkonomi);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TMedlemsoplysningerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSystemNummer = value->systemNummer();
    FKredsNummer = value->kredsNummer();
    FEjendomsNummer = value->ejendomsNummer();
    FKontoplanNummer = value->kontoplanNummer();
    FMedlemSupAdresse = value->medlemSupAdresse();
    FMedlemNavn = value->medlemNavn();
    FErIS = value->erIS();
    FSeNrSted0 = value->seNrSted0();
    FAdgangTilFakturering = value->adgangTilFakturering();
    FAdgangTilBogholderi = value->adgangTilBogholderi();
    FAdgangtilRegnskab = value->adgangtilRegnskab();
    FAdgangtilOkonomi = value->adgangtilOkonomi();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
