#include "modules/fakturering/businessclasses/LogoStateCO.h"

#include <QScopeGuard>

#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TLogo = TLogoStateCO;

// The picture's bytes are not published: the grid and the screens read them through logo().
KOV_BEGIN_CLASS(TLogoStateCO, TQ27CorbaObject)
    .Property("kredsNummer", &TLogo::kredsNummer, &TLogo::SetkredsNummer)
    .Property("systemNummer", &TLogo::systemNummer, &TLogo::SetsystemNummer)
    .Property("nr", &TLogo::nr, &TLogo::Setnr)
    .Property("navn", &TLogo::navn, &TLogo::Setnavn)
    .Property("sidstAnvendtDato", &TLogo::sidstAnvendtDato, &TLogo::SetsidstAnvendtDato)
    .Property("ajourDato", &TLogo::ajourDato, &TLogo::SetajourDato)
    .Property("ajourIni", &TLogo::ajourIni, &TLogo::SetajourIni)
    .Property("aendret", &TLogo::aendret, &TLogo::Setaendret)
    .Property("fileExt", &TLogo::fileExt, &TLogo::SetfileExt)
    .Property("filnavn", &TLogo::filnavn, &TLogo::Setfilnavn)
    .ReadOnly("indlaest", &TLogo::indlaest)
    .ReadOnly("ajourDatoBeregnet", &TLogo::ajourDatoBeregnet)
    .ReadOnly("ajourIniBeregnet", &TLogo::ajourIniBeregnet);
KOV_END_CLASS

TLogoStateCO::TLogoStateCO()
    : FSidstAnvendtDato(std::make_unique<TKOVDate>(this, QStringLiteral("sidstAnvendtDato")))
    , FAjourDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourDato")))
{ }

TLogoStateCO::~TLogoStateCO() = default;

int TLogoStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TLogoStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

int TLogoStateCO::systemNummer() const
{
    return Loaded(QStringLiteral("systemNummer"), FSystemNummer);
}

void TLogoStateCO::SetsystemNummer(int Value)
{
    SetField(QStringLiteral("systemNummer"), FSystemNummer, Value);
}

int TLogoStateCO::nr() const
{
    return Loaded(QStringLiteral("nr"), FNr);
}

void TLogoStateCO::Setnr(int Value)
{
    SetField(QStringLiteral("nr"), FNr, Value);
}

QString TLogoStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TLogoStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

QByteArray TLogoStateCO::logo() const
{
    return Loaded(QStringLiteral("logo"), FLogo);
}

void TLogoStateCO::Setlogo(const QByteArray &Value)
{
    SetField(QStringLiteral("logo"), FLogo, Value);
}

TKOVDate *TLogoStateCO::sidstAnvendtDato() const
{
    return Loaded(QStringLiteral("sidstAnvendtDato"), FSidstAnvendtDato).get();
}

void TLogoStateCO::SetsidstAnvendtDato(TKOVDate *Value)
{
    FSidstAnvendtDato->Assign(Value);
}

TKOVDate *TLogoStateCO::ajourDato() const
{
    return Loaded(QStringLiteral("ajourDato"), FAjourDato).get();
}

void TLogoStateCO::SetajourDato(TKOVDate *Value)
{
    FAjourDato->Assign(Value);
}

QString TLogoStateCO::ajourIni() const
{
    return Loaded(QStringLiteral("ajourIni"), FAjourIni);
}

void TLogoStateCO::SetajourIni(const QString &Value)
{
    SetField(QStringLiteral("ajourIni"), FAjourIni, Value);
}

bool TLogoStateCO::aendret() const
{
    return Loaded(QStringLiteral("aendret"), FAendret);
}

void TLogoStateCO::Setaendret(bool Value)
{
    SetField(QStringLiteral("aendret"), FAendret, Value);
}

QString TLogoStateCO::fileExt() const
{
    return Loaded(QStringLiteral("fileExt"), FFileExt);
}

void TLogoStateCO::SetfileExt(const QString &Value)
{
    SetField(QStringLiteral("fileExt"), FFileExt, Value);
}

bool TLogoStateCO::indlaest() const
{
    return !logo().isEmpty();
}

QString TLogoStateCO::ajourDatoBeregnet() const
{
    return indlaest() ? ajourDato()->AsPresentation() : QString();
}

QString TLogoStateCO::ajourIniBeregnet() const
{
    return indlaest() ? ajourIni() : QString();
}

void TLogoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLogo *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkredsNummer(source->kredsNummer());
    SetsystemNummer(source->systemNummer());
    Setnr(source->nr());
    Setnavn(source->navn());
    Setlogo(source->logo());
    SetsidstAnvendtDato(source->sidstAnvendtDato());
    SetajourDato(source->ajourDato());
    SetajourIni(source->ajourIni());
    Setaendret(source->aendret());
    SetfileExt(source->fileExt());
}

void TLogoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<fakturering::TLogoState>();
        value->setId(ObjectID());
        value->setKredsNummer(FKredsNummer);
        value->setSystemNummer(FSystemNummer);
        value->setNr(FNr);
        value->setNavn(FNavn);
        value->setLogo(FLogo);
        value->setSidstAnvendtDato(FSidstAnvendtDato->AsInteger());
        value->setAjourDato(FAjourDato->AsInteger());
        value->setAjourIni(FAjourIni);
        value->setAendret(FAendret);
        value->setFileExt(FFileExt);
        SetState(value);
        return;
    }
    const auto value = StateAs<fakturering::TLogoState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The dates first: a date the calendar does not know stops the load before anything changed. They
    // are written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FSidstAnvendtDato->SetAsInteger(value->sidstAnvendtDato());
        FAjourDato->SetAsInteger(value->ajourDato());
    }
    FKredsNummer = value->kredsNummer();
    FSystemNummer = value->systemNummer();
    FNr = value->nr();
    FNavn = value->navn();
    FLogo = value->logo();
    FAjourIni = value->ajourIni();
    FAendret = value->aendret();
    FFileExt = value->fileExt();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<fakturering::TLogoState> TLogoStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<fakturering::TLogoState>();
    SetState(nullptr);
    return value;
}
