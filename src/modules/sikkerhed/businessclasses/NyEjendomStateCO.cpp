#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"

#include <QScopeGuard>

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TNyEjendom = TNyEjendomStateCO;

KOV_BEGIN_CLASS(TNyEjendomStateCO, TQ27CorbaObject)
    .Property("demoEjendom", &TNyEjendom::demoEjendom, &TNyEjendom::SetdemoEjendom)
    .Property("navn", &TNyEjendom::navn, &TNyEjendom::Setnavn)
    .Property("gadenavn", &TNyEjendom::gadenavn, &TNyEjendom::Setgadenavn)
    .Property("gadenummer", &TNyEjendom::gadenummer, &TNyEjendom::Setgadenummer)
    .Property("postNummer", &TNyEjendom::postNummer, &TNyEjendom::SetpostNummer)
    .Property("bynavn", &TNyEjendom::bynavn, &TNyEjendom::Setbynavn)
    .Property("mailAdresse", &TNyEjendom::mailAdresse, &TNyEjendom::SetmailAdresse)
    .Property("kredsNr", &TNyEjendom::kredsNr, &TNyEjendom::SetkredsNr)
    .Property("ejendomsNr", &TNyEjendom::ejendomsNr, &TNyEjendom::SetejendomsNr)
    .Property("kontoplan", &TNyEjendom::kontoplan, &TNyEjendom::Setkontoplan)
    .Property("startDatoKassekredit", &TNyEjendom::startDatoKassekredit, &TNyEjendom::SetstartDatoKassekredit)
    .Property("startSaldoKassekredit", &TNyEjendom::startSaldoKassekredit, &TNyEjendom::SetstartSaldoKassekredit);
KOV_END_CLASS

TNyEjendomStateCO::TNyEjendomStateCO()
    : FStartDatoKassekredit(std::make_unique<TKOVDate>(this, QStringLiteral("startDatoKassekredit")))
{ }

TNyEjendomStateCO::~TNyEjendomStateCO() = default;

bool TNyEjendomStateCO::demoEjendom() const
{
    return Loaded(QStringLiteral("demoEjendom"), FDemoEjendom);
}

void TNyEjendomStateCO::SetdemoEjendom(bool Value)
{
    SetField(QStringLiteral("demoEjendom"), FDemoEjendom, Value);
}

QString TNyEjendomStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TNyEjendomStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

QString TNyEjendomStateCO::gadenavn() const
{
    return Loaded(QStringLiteral("gadenavn"), FGadenavn);
}

void TNyEjendomStateCO::Setgadenavn(const QString &Value)
{
    SetField(QStringLiteral("gadenavn"), FGadenavn, Value);
}

QString TNyEjendomStateCO::gadenummer() const
{
    return Loaded(QStringLiteral("gadenummer"), FGadenummer);
}

void TNyEjendomStateCO::Setgadenummer(const QString &Value)
{
    SetField(QStringLiteral("gadenummer"), FGadenummer, Value);
}

int TNyEjendomStateCO::postNummer() const
{
    return Loaded(QStringLiteral("postNummer"), FPostNummer);
}

void TNyEjendomStateCO::SetpostNummer(int Value)
{
    SetField(QStringLiteral("postNummer"), FPostNummer, Value);
}

QString TNyEjendomStateCO::bynavn() const
{
    return Loaded(QStringLiteral("bynavn"), FBynavn);
}

void TNyEjendomStateCO::Setbynavn(const QString &Value)
{
    SetField(QStringLiteral("bynavn"), FBynavn, Value);
}

QString TNyEjendomStateCO::mailAdresse() const
{
    return Loaded(QStringLiteral("mailAdresse"), FMailAdresse);
}

void TNyEjendomStateCO::SetmailAdresse(const QString &Value)
{
    SetField(QStringLiteral("mailAdresse"), FMailAdresse, Value);
}

int TNyEjendomStateCO::kredsNr() const
{
    return Loaded(QStringLiteral("kredsNr"), FKredsNr);
}

void TNyEjendomStateCO::SetkredsNr(int Value)
{
    SetField(QStringLiteral("kredsNr"), FKredsNr, Value);
}

int TNyEjendomStateCO::ejendomsNr() const
{
    return Loaded(QStringLiteral("ejendomsNr"), FEjendomsNr);
}

void TNyEjendomStateCO::SetejendomsNr(int Value)
{
    SetField(QStringLiteral("ejendomsNr"), FEjendomsNr, Value);
}

int TNyEjendomStateCO::kontoplan() const
{
    return Loaded(QStringLiteral("kontoplan"), FKontoplan);
}

void TNyEjendomStateCO::Setkontoplan(int Value)
{
    SetField(QStringLiteral("kontoplan"), FKontoplan, Value);
}

QList<int> TNyEjendomStateCO::driftsgrene() const
{
    return Loaded(QStringLiteral("driftsgrene"), FDriftsgrene);
}

void TNyEjendomStateCO::Setdriftsgrene(const QList<int> &Value)
{
    SetField(QStringLiteral("driftsgrene"), FDriftsgrene, Value);
}

TKOVDate *TNyEjendomStateCO::startDatoKassekredit() const
{
    return Loaded(QStringLiteral("startDatoKassekredit"), FStartDatoKassekredit).get();
}

void TNyEjendomStateCO::SetstartDatoKassekredit(TKOVDate *Value)
{
    FStartDatoKassekredit->Assign(Value);
}

double TNyEjendomStateCO::startSaldoKassekredit() const
{
    return Loaded(QStringLiteral("startSaldoKassekredit"), FStartSaldoKassekredit);
}

void TNyEjendomStateCO::SetstartSaldoKassekredit(double Value)
{
    SetField(QStringLiteral("startSaldoKassekredit"), FStartSaldoKassekredit, Value);
}

void TNyEjendomStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TNyEjendom *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetdemoEjendom(source->demoEjendom());
    Setnavn(source->navn());
    Setgadenavn(source->gadenavn());
    Setgadenummer(source->gadenummer());
    SetpostNummer(source->postNummer());
    Setbynavn(source->bynavn());
    SetmailAdresse(source->mailAdresse());
    SetkredsNr(source->kredsNr());
    SetejendomsNr(source->ejendomsNr());
    Setkontoplan(source->kontoplan());
    Setdriftsgrene(source->driftsgrene());
    SetstartDatoKassekredit(source->startDatoKassekredit());
    SetstartSaldoKassekredit(source->startSaldoKassekredit());
}

void TNyEjendomStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TNyEjendomState>();
        value->setId(ObjectID());
        value->setDemoEjendom(FDemoEjendom);
        value->setNavn(FNavn);
        value->setGadenavn(FGadenavn);
        value->setGadenummer(FGadenummer);
        value->setPostNummer(FPostNummer);
        value->setBynavn(FBynavn);
        value->setMailAdresse(FMailAdresse);
        value->setKredsNr(FKredsNr);
        value->setEjendomsNr(FEjendomsNr);
        value->setKontoplan(FKontoplan);
        value->setDriftsgrene(FDriftsgrene);
        value->setStartDatoKassekredit(FStartDatoKassekredit->AsInteger());
        value->setStartSaldoKassekredit(FStartSaldoKassekredit);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TNyEjendomState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first: a date the calendar does not know stops the load before anything changed. It
    // is written like the fields, without an edit-log entry or a notice of its own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FStartDatoKassekredit->SetAsInteger(value->startDatoKassekredit());
    }
    FDemoEjendom = value->demoEjendom();
    FNavn = value->navn();
    FGadenavn = value->gadenavn();
    FGadenummer = value->gadenummer();
    FPostNummer = value->postNummer();
    FBynavn = value->bynavn();
    FMailAdresse = value->mailAdresse();
    FKredsNr = value->kredsNr();
    FEjendomsNr = value->ejendomsNr();
    FKontoplan = value->kontoplan();
    FDriftsgrene = value->driftsgrene();
    FStartSaldoKassekredit = value->startSaldoKassekredit();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<sikkerhed::TNyEjendomState> TNyEjendomStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<sikkerhed::TNyEjendomState>();
    SetState(nullptr);
    return value;
}
