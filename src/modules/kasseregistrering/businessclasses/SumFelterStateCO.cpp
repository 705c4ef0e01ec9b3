#include "modules/kasseregistrering/businessclasses/SumFelterStateCO.h"

#include <QScopeGuard>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TSumFelterStateCO;

KOV_BEGIN_CLASS(TSumFelterStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TSelf::systemNummer, &TSelf::SetsystemNummer)
    .Property("aktuellePosteringsDato", &TSelf::aktuellePosteringsDato, &TSelf::SetaktuellePosteringsDato)
    .Property("aktuelleLoebeNummer", &TSelf::aktuelleLoebeNummer, &TSelf::SetaktuelleLoebeNummer)
    .Property("aktuelleBilagNummer", &TSelf::aktuelleBilagNummer, &TSelf::SetaktuelleBilagNummer)
    .Property("aktuelleIdFelt1", &TSelf::aktuelleIdFelt1, &TSelf::SetaktuelleIdFelt1)
    .Property("aktuelleIdFelt2", &TSelf::aktuelleIdFelt2, &TSelf::SetaktuelleIdFelt2)
    .Property("aktuelleBetalingsArt", &TSelf::aktuelleBetalingsArt, &TSelf::SetaktuelleBetalingsArt)
    .Property("aktuelleUnderType", &TSelf::aktuelleUnderType, &TSelf::SetaktuelleUnderType)
    .Property("sumBilagBrutto", &TSelf::sumBilagBrutto, &TSelf::SetsumBilagBrutto)
    .Property("sumBilagNetto", &TSelf::sumBilagNetto, &TSelf::SetsumBilagNetto)
    .Property("sumBilagMoms", &TSelf::sumBilagMoms, &TSelf::SetsumBilagMoms)
    .Property("sumIdFelter", &TSelf::sumIdFelter, &TSelf::SetsumIdFelter)
    .Property("sumBetalingsArt", &TSelf::sumBetalingsArt, &TSelf::SetsumBetalingsArt)
    .Property("nyesteLPosteringDato", &TSelf::nyesteLPosteringDato, &TSelf::SetnyesteLPosteringDato)
    .ReadOnly("reference", &TSelf::reference);
KOV_END_CLASS

TSumFelterStateCO::TSumFelterStateCO()
    : FAktuellePosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("aktuellePosteringsDato")))
    , FNyesteLPosteringDato(std::make_unique<TKOVDate>(this, QStringLiteral("nyesteLPosteringDato")))
{ }

TSumFelterStateCO::~TSumFelterStateCO() = default;

TKOVDate *TSumFelterStateCO::aktuellePosteringsDato() const
{
    return Loaded(QStringLiteral("aktuellePosteringsDato"), FAktuellePosteringsDato).get();
}

void TSumFelterStateCO::SetaktuellePosteringsDato(TKOVDate *Value)
{
    FAktuellePosteringsDato->Assign(Value);
}

TKOVDate *TSumFelterStateCO::nyesteLPosteringDato() const
{
    return Loaded(QStringLiteral("nyesteLPosteringDato"), FNyesteLPosteringDato).get();
}

void TSumFelterStateCO::SetnyesteLPosteringDato(TKOVDate *Value)
{
    FNyesteLPosteringDato->Assign(Value);
}

void TSumFelterStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetaktuellePosteringsDato(source->aktuellePosteringsDato());
    SetaktuelleLoebeNummer(source->aktuelleLoebeNummer());
    SetaktuelleBilagNummer(source->aktuelleBilagNummer());
    SetaktuelleIdFelt1(source->aktuelleIdFelt1());
    SetaktuelleIdFelt2(source->aktuelleIdFelt2());
    SetaktuelleBetalingsArt(source->aktuelleBetalingsArt());
    SetaktuelleUnderType(source->aktuelleUnderType());
    SetsumBilagBrutto(source->sumBilagBrutto());
    SetsumBilagNetto(source->sumBilagNetto());
    SetsumBilagMoms(source->sumBilagMoms());
    SetsumIdFelter(source->sumIdFelter());
    SetsumBetalingsArt(source->sumBetalingsArt());
    SetnyesteLPosteringDato(source->nyesteLPosteringDato());
}

void TSumFelterStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TSumFelterState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setAktuellePosteringsDato(FAktuellePosteringsDato->AsInteger());
        value->setAktuelleLoebeNummer(FAktuelleLoebeNummer);
        value->setAktuelleBilagNummer(FAktuelleBilagNummer);
        value->setAktuelleIdFelt1(FAktuelleIdFelt1);
        value->setAktuelleIdFelt2(FAktuelleIdFelt2);
        value->setAktuelleBetalingsArt(FAktuelleBetalingsArt);
        value->setAktuelleUnderType(FAktuelleUnderType);
        value->setSumBilagBrutto(FSumBilagBrutto);
        value->setSumBilagNetto(FSumBilagNetto);
        value->setSumBilagMoms(FSumBilagMoms);
        value->setSumIdFelter(FSumIdFelter);
        value->setSumBetalingsArt(FSumBetalingsArt);
        value->setNyesteLPosteringDato(FNyesteLPosteringDato->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TSumFelterState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAktuellePosteringsDato->SetAsInteger(value->aktuellePosteringsDato());
        FNyesteLPosteringDato->SetAsInteger(value->nyesteLPosteringDato());
    }
    FSystemNummer = value->systemNummer();
    FAktuelleLoebeNummer = value->aktuelleLoebeNummer();
    FAktuelleBilagNummer = value->aktuelleBilagNummer();
    FAktuelleIdFelt1 = value->aktuelleIdFelt1();
    FAktuelleIdFelt2 = value->aktuelleIdFelt2();
    FAktuelleBetalingsArt = value->aktuelleBetalingsArt();
    FAktuelleUnderType = value->aktuelleUnderType();
    FSumBilagBrutto = value->sumBilagBrutto();
    FSumBilagNetto = value->sumBilagNetto();
    FSumBilagMoms = value->sumBilagMoms();
    FSumIdFelter = value->sumIdFelter();
    FSumBetalingsArt = value->sumBetalingsArt();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TSumFelterState> TSumFelterStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TSumFelterState>();
    SetState(nullptr);
    return value;
}

QString TSumFelterStateCO::reference() const
{
    const QString tekst = aktuelleIdFelt1();
    const int nummer = aktuelleIdFelt2();
    if (tekst.trimmed().isEmpty() || nummer == NullInt)
        return tekst;
    return tekst + u' ' + QString::number(nummer);
}
