#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"

using TStatusseddel = TStatusseddelStateCO;

KOV_BEGIN_CLASS(TStatusseddelStateCO, TQ27CorbaObject)
    .Property("afvistDato", &TStatusseddel::afvistDato, &TStatusseddel::SetafvistDato)
    .Property("afvistIni", &TStatusseddel::afvistIni, &TStatusseddel::SetafvistIni)
    .Property("afvistKlok", &TStatusseddel::afvistKlok, &TStatusseddel::SetafvistKlok)
    .Property("dannetDato", &TStatusseddel::dannetDato, &TStatusseddel::SetdannetDato)
    .Property("dannetIni", &TStatusseddel::dannetIni, &TStatusseddel::SetdannetIni)
    .Property("dannetKlok", &TStatusseddel::dannetKlok, &TStatusseddel::SetdannetKlok)
    .Property("datoFra", &TStatusseddel::datoFra, &TStatusseddel::SetdatoFra)
    .Property("datoTil", &TStatusseddel::datoTil, &TStatusseddel::SetdatoTil)
    .Property("gemtDato", &TStatusseddel::gemtDato, &TStatusseddel::SetgemtDato)
    .Property("gemtIni", &TStatusseddel::gemtIni, &TStatusseddel::SetgemtIni)
    .Property("gemtKlok", &TStatusseddel::gemtKlok, &TStatusseddel::SetgemtKlok)
    .Property("godkendtDato", &TStatusseddel::godkendtDato, &TStatusseddel::SetgodkendtDato)
    .Property("godkendtKlok", &TStatusseddel::godkendtKlok, &TStatusseddel::SetgodkendtKlok)
    .Property("godkentIni", &TStatusseddel::godkentIni, &TStatusseddel::SetgodkentIni)
    .Property("overfoertIni", &TStatusseddel::overfoertIni, &TStatusseddel::SetoverfoertIni)
    .Property("overfortDato", &TStatusseddel::overfortDato, &TStatusseddel::SetoverfortDato)
    .Property("overfortKlok", &TStatusseddel::overfortKlok, &TStatusseddel::SetoverfortKlok)
    .Property("systemNr", &TStatusseddel::systemNr, &TStatusseddel::SetsystemNr)
    .Property("laasOpMarkering", &TStatusseddel::laasOpMarkering, &TStatusseddel::SetlaasOpMarkering);
KOV_END_CLASS

TStatusseddelStateCO::TStatusseddelStateCO()
    : FDatoFra(std::make_unique<TKOVDate>(this, QStringLiteral("datoFra")))
    , FDatoTil(std::make_unique<TKOVDate>(this, QStringLiteral("datoTil")))
    , FDannetDato(std::make_unique<TKOVDate>(this, QStringLiteral("dannetDato")))
    , FDannetKlok(std::make_unique<TKOVTime>(this, QStringLiteral("dannetKlok")))
    , FGemtDato(std::make_unique<TKOVDate>(this, QStringLiteral("gemtDato")))
    , FGemtKlok(std::make_unique<TKOVTime>(this, QStringLiteral("gemtKlok")))
    , FGodkendtDato(std::make_unique<TKOVDate>(this, QStringLiteral("godkendtDato")))
    , FGodkendtKlok(std::make_unique<TKOVTime>(this, QStringLiteral("godkendtKlok")))
    , FOverfortDato(std::make_unique<TKOVDate>(this, QStringLiteral("overfortDato")))
    , FOverfortKlok(std::make_unique<TKOVTime>(this, QStringLiteral("overfortKlok")))
    , FAfvistDato(std::make_unique<TKOVDate>(this, QStringLiteral("afvistDato")))
    , FAfvistKlok(std::make_unique<TKOVTime>(this, QStringLiteral("afvistKlok")))
{ }

TStatusseddelStateCO::~TStatusseddelStateCO() = default;

void TStatusseddelStateCO::SetafvistDato(TKOVDate *Value)
{
    FAfvistDato->Assign(Value);
}

void TStatusseddelStateCO::SetafvistKlok(TKOVTime *Value)
{
    FAfvistKlok->Assign(Value);
}

void TStatusseddelStateCO::SetdannetDato(TKOVDate *Value)
{
    FDannetDato->Assign(Value);
}

void TStatusseddelStateCO::SetdannetKlok(TKOVTime *Value)
{
    FDannetKlok->Assign(Value);
}

void TStatusseddelStateCO::SetdatoFra(TKOVDate *Value)
{
    FDatoFra->Assign(Value);
}

void TStatusseddelStateCO::SetdatoTil(TKOVDate *Value)
{
    FDatoTil->Assign(Value);
}

void TStatusseddelStateCO::SetgemtDato(TKOVDate *Value)
{
    FGemtDato->Assign(Value);
}

void TStatusseddelStateCO::SetgemtKlok(TKOVTime *Value)
{
    FGemtKlok->Assign(Value);
}

void TStatusseddelStateCO::SetgodkendtDato(TKOVDate *Value)
{
    FGodkendtDato->Assign(Value);
}

void TStatusseddelStateCO::SetgodkendtKlok(TKOVTime *Value)
{
    FGodkendtKlok->Assign(Value);
}

void TStatusseddelStateCO::SetoverfortDato(TKOVDate *Value)
{
    FOverfortDato->Assign(Value);
}

void TStatusseddelStateCO::SetoverfortKlok(TKOVTime *Value)
{
    FOverfortKlok->Assign(Value);
}

QString TStatusseddelStateCO::Tilstand(int &Dato, QString &Initialer) const
{
    const struct
    {
        const TKOVDate *Dato;
        const QString *Initialer;
        const char16_t *Navn;
    } trin[] = {
        {FAfvistDato.get(), &FAfvistIni, u"Afvist"},
        {FOverfortDato.get(), &FOverfoertIni, u"Overført"},
        {FGodkendtDato.get(), &FGodkentIni, u"Godkendt"},
        {FGemtDato.get(), &FGemtIni, u"Gemt"},
        {FDannetDato.get(), &FDannetIni, u"Dannet"},
    };
    for (const auto &t : trin) {
        if (t.Dato->AsInteger() != 0) {
            Dato = t.Dato->AsInteger();
            Initialer = *t.Initialer;
            return QString::fromUtf16(t.Navn);
        }
    }
    Dato = 0;
    Initialer.clear();
    return QString();
}

void TStatusseddelStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusseddel *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetafvistDato(source->afvistDato());
    SetafvistIni(source->afvistIni());
    SetafvistKlok(source->afvistKlok());
    SetdannetDato(source->dannetDato());
    SetdannetIni(source->dannetIni());
    SetdannetKlok(source->dannetKlok());
    SetdatoFra(source->datoFra());
    SetdatoTil(source->datoTil());
    SetgemtDato(source->gemtDato());
    SetgemtIni(source->gemtIni());
    SetgemtKlok(source->gemtKlok());
    SetgodkendtDato(source->godkendtDato());
    SetgodkendtKlok(source->godkendtKlok());
    SetgodkentIni(source->godkentIni());
    SetoverfoertIni(source->overfoertIni());
    SetoverfortDato(source->overfortDato());
    SetoverfortKlok(source->overfortKlok());
    SetsystemNr(source->systemNr());
    SetlaasOpMarkering(source->laasOpMarkering());
}

void TStatusseddelStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TStatusseddelState>();
        value->setId(ObjectID());
        value->setSystemNr(FSystemNr);
        value->setDatoFra(FDatoFra->AsInteger());
        value->setDatoTil(FDatoTil->AsInteger());
        value->setDannetDato(FDannetDato->AsInteger());
        value->setDannetKlok(TimeToServer(FDannetKlok.get()));
        value->setDannetIni(FDannetIni);
        value->setGemtDato(FGemtDato->AsInteger());
        value->setGemtKlok(TimeToServer(FGemtKlok.get()));
        value->setGemtIni(FGemtIni);
        value->setGodkendtDato(FGodkendtDato->AsInteger());
        value->setGodkendtKlok(TimeToServer(FGodkendtKlok.get()));
        value->setGodkentIni(FGodkentIni);
        value->setOverfortDato(FOverfortDato->AsInteger());
        value->setOverfortKlok(TimeToServer(FOverfortKlok.get()));
        value->setOverfoertIni(FOverfoertIni);
        value->setAfvistDato(FAfvistDato->AsInteger());
        value->setAfvistKlok(TimeToServer(FAfvistKlok.get()));
        value->setAfvistIni(FAfvistIni);
        value->setLaasOpMarkering(FLaasOpMarkering);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TStatusseddelState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The dates and times are loaded, not edited: their changes stay out of the edit log.
    const bool tracking = Tracking();
    SetTracking(false);
    auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
    FSystemNr = value->systemNr();
    FDatoFra->SetAsInteger(value->datoFra());
    FDatoTil->SetAsInteger(value->datoTil());
    FDannetDato->SetAsInteger(value->dannetDato());
    FDannetKlok->SetAsInteger(value->dannetKlok());
    FDannetIni = value->dannetIni();
    FGemtDato->SetAsInteger(value->gemtDato());
    FGemtKlok->SetAsInteger(value->gemtKlok());
    FGemtIni = value->gemtIni();
    FGodkendtDato->SetAsInteger(value->godkendtDato());
    FGodkendtKlok->SetAsInteger(value->godkendtKlok());
    FGodkentIni = value->godkentIni();
    FOverfortDato->SetAsInteger(value->overfortDato());
    FOverfortKlok->SetAsInteger(value->overfortKlok());
    FOverfoertIni = value->overfoertIni();
    FAfvistDato->SetAsInteger(value->afvistDato());
    FAfvistKlok->SetAsInteger(value->afvistKlok());
    FAfvistIni = value->afvistIni();
    FLaasOpMarkering = value->laasOpMarkering();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TStatusseddelState> TStatusseddelStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TStatusseddelState>();
    SetState(nullptr);
    return value;
}
