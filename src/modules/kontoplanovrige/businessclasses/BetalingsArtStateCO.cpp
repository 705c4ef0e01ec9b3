#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TBetalingsArt = TBetalingsArtStateCO;

KOV_BEGIN_CLASS(TBetalingsArtStateCO, TQ27CorbaObject)
    .Property("betalingsArtNummer", &TBetalingsArt::betalingsArtNummer, &TBetalingsArt::SetbetalingsArtNummer)
    .Property("kontonummer", &TBetalingsArt::kontonummer, &TBetalingsArt::Setkontonummer)
    .Property("grundKontoNummer", &TBetalingsArt::grundKontoNummer, &TBetalingsArt::SetgrundKontoNummer)
    .Property("specKontoNummer", &TBetalingsArt::specKontoNummer, &TBetalingsArt::SetspecKontoNummer)
    .Property("kontoTekst", &TBetalingsArt::kontoTekst, &TBetalingsArt::SetkontoTekst)
    .Property("erEjendomsNiveau", &TBetalingsArt::erEjendomsNiveau, &TBetalingsArt::SeterEjendomsNiveau)
    .Property("findesKunPaaEjendomsNiveau", &TBetalingsArt::findesKunPaaEjendomsNiveau,
        &TBetalingsArt::SetfindesKunPaaEjendomsNiveau)
    .Property("ajourfoertDato", &TBetalingsArt::ajourfoertDato, &TBetalingsArt::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TBetalingsArt::ajourfoertInitialer, &TBetalingsArt::SetajourfoertInitialer);
KOV_END_CLASS

TBetalingsArtStateCO::TBetalingsArtStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TBetalingsArtStateCO::~TBetalingsArtStateCO() = default;

TQ27KontoNr *TBetalingsArtStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TBetalingsArtStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

TKOVDate *TBetalingsArtStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TBetalingsArtStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TBetalingsArtStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBetalingsArt *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetbetalingsArtNummer(source->betalingsArtNummer());
    SetgrundKontoNummer(source->grundKontoNummer());
    SetspecKontoNummer(source->specKontoNummer());
    SetkontoTekst(source->kontoTekst());
    SeterEjendomsNiveau(source->erEjendomsNiveau());
    SetfindesKunPaaEjendomsNiveau(source->findesKunPaaEjendomsNiveau());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TBetalingsArtStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        const bool tomKonto = FKontonummer->IsEmpty();
        FGrundKontoNummer = tomKonto ? TQ27KontoNr::NullValue : FKontonummer->GetGrundkonto();
        FSpecKontoNummer = tomKonto ? TQ27KontoNr::NullValue : FKontonummer->GetSpecifikation();
        auto value = std::make_shared<kontoplanovrige::TBetalingsArtState>();
        value->setId(ObjectID());
        value->setBetalingsArtNummer(FBetalingsArtNummer);
        value->setGrundKontoNummer(FGrundKontoNummer);
        value->setSpecKontoNummer(FSpecKontoNummer);
        value->setKontoTekst(FKontoTekst);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setErEjendomsNiveau(FErEjendomsNiveau);
        value->setFindesKunPaaEjendomsNiveau(FFindesKunPaaEjendomsNiveau);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplanovrige::TBetalingsArtState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own. A payment type sent
    // back without an account (-1 and -1) has no account number, not the number -101.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        const int grund = value->grundKontoNummer();
        const int underkonto = value->specKontoNummer();
        FKontonummer->SetAsInteger(grund < 0 || underkonto < 0 ? TQ27KontoNr::NullValue : grund * 100 + underkonto);
    }
    FBetalingsArtNummer = value->betalingsArtNummer();
    FGrundKontoNummer = value->grundKontoNummer();
    FSpecKontoNummer = value->specKontoNummer();
    FKontoTekst = value->kontoTekst();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FErEjendomsNiveau = value->erEjendomsNiveau();
    FFindesKunPaaEjendomsNiveau = value->findesKunPaaEjendomsNiveau();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplanovrige::TBetalingsArtState> TBetalingsArtStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TBetalingsArtState>();
    SetState(nullptr);
    return value;
}
