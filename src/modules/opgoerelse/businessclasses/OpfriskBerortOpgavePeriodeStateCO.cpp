#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TOpfriskPeriode = TOpfriskBerortOpgavePeriodeStateCO;

KOV_BEGIN_CLASS(TOpfriskBerortOpgavePeriodeStateCO, TQ27CorbaObject)
    .Property("bedriftlosning", &TOpfriskPeriode::bedriftlosning, &TOpfriskPeriode::Setbedriftlosning)
    .Property("dataoverforsel", &TOpfriskPeriode::dataoverforsel, &TOpfriskPeriode::Setdataoverforsel)
    .Property("datoFra", &TOpfriskPeriode::datoFra, &TOpfriskPeriode::SetdatoFra)
    .Property("datoTil", &TOpfriskPeriode::datoTil, &TOpfriskPeriode::SetdatoTil)
    .Property("ejendomsvaerdier", &TOpfriskPeriode::ejendomsvaerdier, &TOpfriskPeriode::Setejendomsvaerdier)
    .Property("FlytPosteringer", &TOpfriskPeriode::FlytPosteringer, &TOpfriskPeriode::SetFlytPosteringer)
    .Property("id", &TOpfriskPeriode::id, &TOpfriskPeriode::Setid)
    .Property("ISMellemregning", &TOpfriskPeriode::ISMellemregning, &TOpfriskPeriode::SetISMellemregning)
    .Property("KDSL", &TOpfriskPeriode::KDSL, &TOpfriskPeriode::SetKDSL)
    .Property("konteringAfRestskat", &TOpfriskPeriode::konteringAfRestskat, &TOpfriskPeriode::SetkonteringAfRestskat)
    .Property("kontrolTS", &TOpfriskPeriode::kontrolTS, &TOpfriskPeriode::SetkontrolTS)
    .Property("lon", &TOpfriskPeriode::lon, &TOpfriskPeriode::Setlon)
    .Property("kontorLoesning", &TOpfriskPeriode::kontorLoesning, &TOpfriskPeriode::SetkontorLoesning)
    .Property(
        "resltatOgBalanceForIS", &TOpfriskPeriode::resltatOgBalanceForIS, &TOpfriskPeriode::SetresltatOgBalanceForIS)
    .Property("statusseddel", &TOpfriskPeriode::statusseddel, &TOpfriskPeriode::Setstatusseddel);
KOV_END_CLASS

TOpfriskBerortOpgavePeriodeStateCO::TOpfriskBerortOpgavePeriodeStateCO()
    : FDatoFra(std::make_unique<TKOVDate>(this, QStringLiteral("datoFra")))
    , FDatoTil(std::make_unique<TKOVDate>(this, QStringLiteral("datoTil")))
{ }

TOpfriskBerortOpgavePeriodeStateCO::~TOpfriskBerortOpgavePeriodeStateCO() = default;

TKOVDate *TOpfriskBerortOpgavePeriodeStateCO::datoFra() const
{
    return Loaded(QStringLiteral("datoFra"), FDatoFra).get();
}

void TOpfriskBerortOpgavePeriodeStateCO::SetdatoFra(TKOVDate *Value)
{
    FDatoFra->Assign(Value);
}

TKOVDate *TOpfriskBerortOpgavePeriodeStateCO::datoTil() const
{
    return Loaded(QStringLiteral("datoTil"), FDatoTil).get();
}

void TOpfriskBerortOpgavePeriodeStateCO::SetdatoTil(TKOVDate *Value)
{
    FDatoTil->Assign(Value);
}

void TOpfriskBerortOpgavePeriodeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpfriskPeriode *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setbedriftlosning(source->bedriftlosning());
    Setdataoverforsel(source->dataoverforsel());
    SetdatoFra(source->datoFra());
    SetdatoTil(source->datoTil());
    Setejendomsvaerdier(source->ejendomsvaerdier());
    SetFlytPosteringer(source->FlytPosteringer());
    Setid(source->id());
    SetISMellemregning(source->ISMellemregning());
    SetKDSL(source->KDSL());
    SetkonteringAfRestskat(source->konteringAfRestskat());
    SetkontrolTS(source->kontrolTS());
    Setlon(source->lon());
    SetkontorLoesning(source->kontorLoesning());
    SetresltatOgBalanceForIS(source->resltatOgBalanceForIS());
    Setstatusseddel(source->statusseddel());
}

void TOpfriskBerortOpgavePeriodeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TOpfriskBerortOpgavePeriodeState>();
        // The id property, not the object id, is what the value carries.
        value->setId(FId);
        value->setDatoFra(FDatoFra->AsInteger());
        value->setDatoTil(FDatoTil->AsInteger());
        value->setBedriftlosning(FBedriftlosning);
        value->setDataoverforsel(FDataoverforsel);
        value->setEjendomsvaerdier(FEjendomsvaerdier);
        value->setLon(FLon);
        value->setKontorLoesning(FKontorLoesning);
        value->setKontrolTS(FKontrolTS);
        value->setStatusseddel(FStatusseddel);
        value->setKDSL(FKDSL);
        value->setResltatOgBalanceForIS(FResltatOgBalanceForIS);
        value->setISMellemregning(FISMellemregning);
        value->setKonteringAfRestskat(FKonteringAfRestskat);
        value->setFlytPosteringer(FFlytPosteringer);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TOpfriskBerortOpgavePeriodeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    {
        // The dates are loaded, not edited: their changes stay out of the edit log.
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FDatoFra->SetAsInteger(value->datoFra());
        FDatoTil->SetAsInteger(value->datoTil());
    }
    FBedriftlosning = value->bedriftlosning();
    FDataoverforsel = value->dataoverforsel();
    FEjendomsvaerdier = value->ejendomsvaerdier();
    FLon = value->lon();
    FKontorLoesning = value->kontorLoesning();
    FKontrolTS = value->kontrolTS();
    FStatusseddel = value->statusseddel();
    FKDSL = value->KDSL();
    FResltatOgBalanceForIS = value->resltatOgBalanceForIS();
    FISMellemregning = value->ISMellemregning();
    FKonteringAfRestskat = value->konteringAfRestskat();
    FFlytPosteringer = value->flytPosteringer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
