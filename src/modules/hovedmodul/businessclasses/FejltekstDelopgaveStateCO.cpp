#include "modules/hovedmodul/businessclasses/FejltekstDelopgaveStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

using TDelopgave = TFejltekstDelopgaveStateCO;

KOV_BEGIN_CLASS(TFejltekstDelopgaveStateCO, TQ27CorbaObject)
    .Property("delopgaveNummer", &TDelopgave::delopgaveNummer, &TDelopgave::SetdelopgaveNummer)
    .Property("navn", &TDelopgave::navn, &TDelopgave::Setnavn);
KOV_END_CLASS

TFejltekstDelopgaveStateCO::TFejltekstDelopgaveStateCO() = default;

TFejltekstDelopgaveStateCO::~TFejltekstDelopgaveStateCO() = default;

int TFejltekstDelopgaveStateCO::delopgaveNummer() const
{
    return Loaded(QStringLiteral("delopgaveNummer"), FDelopgaveNummer);
}

void TFejltekstDelopgaveStateCO::SetdelopgaveNummer(int Value)
{
    SetField(QStringLiteral("delopgaveNummer"), FDelopgaveNummer, Value);
}

QString TFejltekstDelopgaveStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TFejltekstDelopgaveStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

void TFejltekstDelopgaveStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDelopgave *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetdelopgaveNummer(source->delopgaveNummer());
    Setnavn(source->navn());
}

void TFejltekstDelopgaveStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TFejltekstDelopgaveState>();
        value->setId(ObjectID());
        value->setDelopgaveNummer(FDelopgaveNummer);
        value->setNavn(FNavn);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TFejltekstDelopgaveState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FDelopgaveNummer = value->delopgaveNummer();
    FNavn = value->navn();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TFejltekstDelopgaveState> TFejltekstDelopgaveStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TFejltekstDelopgaveState>();
    SetState(nullptr);
    return value;
}
