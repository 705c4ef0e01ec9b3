#include "modules/hovedmodul/businessclasses/FejlTekstStateCO.h"

#include <QStringList>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"

using TLinie = TFejlTekstStateCO;

KOV_BEGIN_CLASS(TFejlTekstStateCO, TQ27CorbaObject)
    .Property("delopgaveNummer", &TLinie::delopgaveNummer, &TLinie::SetdelopgaveNummer)
    .Property("fejlNummer", &TLinie::fejlNummer, &TLinie::SetfejlNummer)
    .Property("linieNummer", &TLinie::linieNummer, &TLinie::SetlinieNummer)
    .Property("tekst", &TLinie::tekst, &TLinie::Settekst);
KOV_END_CLASS

TFejlTekstStateCO::TFejlTekstStateCO() = default;

TFejlTekstStateCO::~TFejlTekstStateCO() = default;

int TFejlTekstStateCO::delopgaveNummer() const
{
    return Loaded(QStringLiteral("delopgaveNummer"), FDelopgaveNummer);
}

void TFejlTekstStateCO::SetdelopgaveNummer(int Value)
{
    SetField(QStringLiteral("delopgaveNummer"), FDelopgaveNummer, Value);
}

int TFejlTekstStateCO::fejlNummer() const
{
    return Loaded(QStringLiteral("fejlNummer"), FFejlNummer);
}

void TFejlTekstStateCO::SetfejlNummer(int Value)
{
    SetField(QStringLiteral("fejlNummer"), FFejlNummer, Value);
}

int TFejlTekstStateCO::linieNummer() const
{
    return Loaded(QStringLiteral("linieNummer"), FLinieNummer);
}

void TFejlTekstStateCO::SetlinieNummer(int Value)
{
    SetField(QStringLiteral("linieNummer"), FLinieNummer, Value);
}

QString TFejlTekstStateCO::tekst() const
{
    return Loaded(QStringLiteral("tekst"), FTekst);
}

void TFejlTekstStateCO::Settekst(const QString &Value)
{
    SetField(QStringLiteral("tekst"), FTekst, Value);
}

QString TFejlTekstStateCO::TextOfError(const TKOVObjectList &Lines, int FejlNummer)
{
    QStringList texts;
    for (TObject *item : Lines) {
        const auto *linie = dynamic_cast<const TLinie *>(item);
        if (linie && linie->fejlNummer() == FejlNummer)
            texts.append(linie->tekst());
    }
    return texts.join(QLatin1Char('\r'));
}

void TFejlTekstStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLinie *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetdelopgaveNummer(source->delopgaveNummer());
    SetfejlNummer(source->fejlNummer());
    SetlinieNummer(source->linieNummer());
    Settekst(source->tekst());
}

void TFejlTekstStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TFejltekstState>();
        value->setId(ObjectID());
        value->setFejlNummer(IntFromNull(FFejlNummer));
        value->setTekst(FTekst);
        value->setLinieNummer(FLinieNummer);
        value->setDelopgaveNummer(FDelopgaveNummer);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TFejltekstState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FFejlNummer = value->fejlNummer();
    FTekst = value->tekst();
    FLinieNummer = value->linieNummer();
    FDelopgaveNummer = value->delopgaveNummer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TFejltekstState> TFejlTekstStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TFejltekstState>();
    SetState(nullptr);
    return value;
}
