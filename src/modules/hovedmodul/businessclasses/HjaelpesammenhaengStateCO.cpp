#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TLink = THjaelpesammenhaengStateCO;

KOV_BEGIN_CLASS(THjaelpesammenhaengStateCO, TQ27CorbaObject)
    .Property("omraadenr", &TLink::omraadenr, &TLink::Setomraadenr)
    .Property("ident", &TLink::ident, &TLink::Setident)
    .Property("hyperlink", &TLink::hyperlink, &TLink::Sethyperlink)
    .Property("ajourdato", &TLink::ajourdato, &TLink::Setajourdato)
    .Property("ajourIni", &TLink::ajourIni, &TLink::SetajourIni);
KOV_END_CLASS

THjaelpesammenhaengStateCO::THjaelpesammenhaengStateCO()
    : FAjourdato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourdato")))
{ }

THjaelpesammenhaengStateCO::~THjaelpesammenhaengStateCO() = default;

int THjaelpesammenhaengStateCO::omraadenr() const
{
    return Loaded(QStringLiteral("omraadenr"), FOmraadenr);
}

void THjaelpesammenhaengStateCO::Setomraadenr(int Value)
{
    SetField(QStringLiteral("omraadenr"), FOmraadenr, Value);
}

int THjaelpesammenhaengStateCO::ident() const
{
    return Loaded(QStringLiteral("ident"), FIdent);
}

void THjaelpesammenhaengStateCO::Setident(int Value)
{
    SetField(QStringLiteral("ident"), FIdent, Value);
}

QString THjaelpesammenhaengStateCO::hyperlink() const
{
    return Loaded(QStringLiteral("hyperlink"), FHyperlink);
}

void THjaelpesammenhaengStateCO::Sethyperlink(const QString &Value)
{
    SetField(QStringLiteral("hyperlink"), FHyperlink, Value);
}

TKOVDate *THjaelpesammenhaengStateCO::ajourdato() const
{
    return Loaded(QStringLiteral("ajourdato"), FAjourdato).get();
}

void THjaelpesammenhaengStateCO::Setajourdato(TKOVDate *Value)
{
    FAjourdato->Assign(Value);
}

QString THjaelpesammenhaengStateCO::ajourIni() const
{
    return Loaded(QStringLiteral("ajourIni"), FAjourIni);
}

void THjaelpesammenhaengStateCO::SetajourIni(const QString &Value)
{
    SetField(QStringLiteral("ajourIni"), FAjourIni, Value);
}

void THjaelpesammenhaengStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLink *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setomraadenr(source->omraadenr());
    Setident(source->ident());
    Sethyperlink(source->hyperlink());
    Setajourdato(source->ajourdato());
    SetajourIni(source->ajourIni());
}

void THjaelpesammenhaengStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::THjaelpesammenhaengState>();
        value->setId(ObjectID());
        value->setOmraadenr(FOmraadenr);
        value->setIdent(IntFromNull(FIdent));
        value->setHyperlink(FHyperlink);
        value->setAjourdato(FAjourdato->AsInteger());
        value->setAjourIni(FAjourIni);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::THjaelpesammenhaengState>();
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
        FAjourdato->SetAsInteger(value->ajourdato());
    }
    FOmraadenr = value->omraadenr();
    FIdent = value->ident();
    FHyperlink = value->hyperlink();
    FAjourIni = value->ajourIni();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::THjaelpesammenhaengState> THjaelpesammenhaengStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::THjaelpesammenhaengState>();
    SetState(nullptr);
    return value;
}
