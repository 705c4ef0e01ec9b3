#include "modules/hovedmodul/businessclasses/KredsStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSENumber.h"

using TKreds = TKredsStateCO;

KOV_BEGIN_CLASS(TKredsStateCO, TQ27CorbaObject)
    .Property("kredsNr", &TKreds::kredsNr, &TKreds::SetkredsNr)
    .Property("navn", &TKreds::navn, &TKreds::Setnavn)
    .Property("adresse1", &TKreds::adresse1, &TKreds::Setadresse1)
    .Property("adresse2", &TKreds::adresse2, &TKreds::Setadresse2)
    .Property("adresse3", &TKreds::adresse3, &TKreds::Setadresse3)
    .Property("adresse4", &TKreds::adresse4, &TKreds::Setadresse4)
    .Property("cvrNr", &TKreds::cvrNr, &TKreds::SetcvrNr)
    .Property("tlfNr", &TKreds::tlfNr, &TKreds::SettlfNr)
    .Property("faxNr", &TKreds::faxNr, &TKreds::SetfaxNr)
    .Property("mailAdresse", &TKreds::mailAdresse, &TKreds::SetmailAdresse)
    .Property("ajourfoertDato", &TKreds::ajourfoertDato, &TKreds::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TKreds::ajourfoertInitialer, &TKreds::SetajourfoertInitialer);
KOV_END_CLASS

TKredsStateCO::TKredsStateCO()
    : FCvrNr(std::make_unique<TKOVSENumber>(this, QStringLiteral("cvrNr")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{
    FCvrNr->Validation()->CheckLength = false;
    FCvrNr->Validation()->CheckModulus = false;
}

TKredsStateCO::~TKredsStateCO() = default;

int TKredsStateCO::kredsNr() const
{
    return Loaded(QStringLiteral("kredsNr"), FKredsNr);
}

void TKredsStateCO::SetkredsNr(int Value)
{
    SetField(QStringLiteral("kredsNr"), FKredsNr, Value);
}

QString TKredsStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TKredsStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

QString TKredsStateCO::adresse1() const
{
    return Loaded(QStringLiteral("adresse1"), FAdresse1);
}

void TKredsStateCO::Setadresse1(const QString &Value)
{
    SetField(QStringLiteral("adresse1"), FAdresse1, Value);
}

QString TKredsStateCO::adresse2() const
{
    return Loaded(QStringLiteral("adresse2"), FAdresse2);
}

void TKredsStateCO::Setadresse2(const QString &Value)
{
    SetField(QStringLiteral("adresse2"), FAdresse2, Value);
}

QString TKredsStateCO::adresse3() const
{
    return Loaded(QStringLiteral("adresse3"), FAdresse3);
}

void TKredsStateCO::Setadresse3(const QString &Value)
{
    SetField(QStringLiteral("adresse3"), FAdresse3, Value);
}

QString TKredsStateCO::adresse4() const
{
    return Loaded(QStringLiteral("adresse4"), FAdresse4);
}

void TKredsStateCO::Setadresse4(const QString &Value)
{
    SetField(QStringLiteral("adresse4"), FAdresse4, Value);
}

TKOVSENumber *TKredsStateCO::cvrNr() const
{
    return Loaded(QStringLiteral("cvrNr"), FCvrNr).get();
}

void TKredsStateCO::SetcvrNr(TKOVSENumber *Value)
{
    FCvrNr->Assign(Value);
}

int TKredsStateCO::tlfNr() const
{
    return Loaded(QStringLiteral("tlfNr"), FTlfNr);
}

void TKredsStateCO::SettlfNr(int Value)
{
    SetField(QStringLiteral("tlfNr"), FTlfNr, Value);
}

int TKredsStateCO::faxNr() const
{
    return Loaded(QStringLiteral("faxNr"), FFaxNr);
}

void TKredsStateCO::SetfaxNr(int Value)
{
    SetField(QStringLiteral("faxNr"), FFaxNr, Value);
}

QString TKredsStateCO::mailAdresse() const
{
    return Loaded(QStringLiteral("mailAdresse"), FMailAdresse);
}

void TKredsStateCO::SetmailAdresse(const QString &Value)
{
    SetField(QStringLiteral("mailAdresse"), FMailAdresse, Value);
}

TKOVDate *TKredsStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKredsStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TKredsStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TKredsStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

void TKredsStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKreds *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkredsNr(source->kredsNr());
    Setnavn(source->navn());
    Setadresse1(source->adresse1());
    Setadresse2(source->adresse2());
    Setadresse3(source->adresse3());
    Setadresse4(source->adresse4());
    SetcvrNr(source->cvrNr());
    SettlfNr(source->tlfNr());
    SetfaxNr(source->faxNr());
    SetmailAdresse(source->mailAdresse());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TKredsStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TKredsState>();
        value->setId(ObjectID());
        value->setKredsNr(FKredsNr);
        value->setNavn(FNavn);
        value->setAdresse1(FAdresse1);
        value->setAdresse2(FAdresse2);
        value->setAdresse3(FAdresse3);
        value->setAdresse4(FAdresse4);
        value->setCvrNr(FCvrNr->AsInteger());
        value->setTlfNr(FTlfNr);
        value->setFaxNr(FFaxNr);
        value->setMailAdresse(FMailAdresse);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TKredsState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first: a date the calendar does not know stops the load before anything changed. The
    // typed values are written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FCvrNr->SetAsInteger(value->cvrNr());
    }
    FKredsNr = value->kredsNr();
    FNavn = value->navn();
    FAdresse1 = value->adresse1();
    FAdresse2 = value->adresse2();
    FAdresse3 = value->adresse3();
    FAdresse4 = value->adresse4();
    FTlfNr = value->tlfNr();
    FFaxNr = value->faxNr();
    FMailAdresse = value->mailAdresse();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TKredsState> TKredsStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TKredsState>();
    SetState(nullptr);
    return value;
}
