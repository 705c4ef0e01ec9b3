#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"

using TLinie = TKontokortPosteringStateCO;

KOV_BEGIN_CLASS(TKontokortPosteringStateCO, TQ27CorbaObject)
    .ReadOnly("systemNummer", &TLinie::systemNummer)
    .ReadOnly("kontoGrund", &TLinie::kontoGrund)
    .ReadOnly("kontoSpec", &TLinie::kontoSpec)
    .ReadOnly("dato", &TLinie::dato)
    .ReadOnly("regnskabsType", &TLinie::regnskabsType)
    .ReadOnly("kodeAjour", &TLinie::kodeAjour)
    .ReadOnly("betalingsArt", &TLinie::betalingsArt)
    .ReadOnly("tekstPostering", &TLinie::tekstPostering)
    .ReadOnly("idfelt1", &TLinie::idfelt1)
    .ReadOnly("idfelt2", &TLinie::idfelt2)
    .ReadOnly("bilagPostering", &TLinie::bilagPostering)
    .ReadOnly("modKontoGrund", &TLinie::modKontoGrund)
    .ReadOnly("modKontoSpec", &TLinie::modKontoSpec)
    .ReadOnly("kvantum2", &TLinie::kvantum2)
    .ReadOnly("kvantum1", &TLinie::kvantum1)
    .ReadOnly("belob", &TLinie::belob)
    .ReadOnly("kodeMoms", &TLinie::kodeMoms)
    .ReadOnly("kodeSted", &TLinie::kodeSted)
    .ReadOnly("kodeProduktionsgren", &TLinie::kodeProduktionsgren)
    .ReadOnly("kodeAflusning", &TLinie::kodeAflusning)
    .ReadOnly("indberetterKode", &TLinie::indberetterKode)
    .ReadOnly("kodeVirkprivat", &TLinie::kodeVirkprivat)
    .ReadOnly("kodePerson", &TLinie::kodePerson)
    .ReadOnly("kodeGodkend", &TLinie::kodeGodkend)
    .ReadOnly("posteringsundertype", &TLinie::posteringsundertype)
    .ReadOnly("lobenummerPostering", &TLinie::lobenummerPostering)
    .ReadOnly("typeKode", &TLinie::typeKode)
    .ReadOnly("ajourfoertDato", &TLinie::ajourfoertDato)
    .ReadOnly("ajourfoertInitialer", &TLinie::ajourfoertInitialer)
    .ReadOnly("urlOprindelse", &TLinie::urlOprindelse)
    .ReadOnly("url", &TLinie::url)
    .ReadOnly("arkivKommentar", &TLinie::arkivKommentar)
    .ReadOnly("eFakturaNote", &TLinie::eFakturaNote)
    .ReadOnly("modKontonummer", &TLinie::modKontonummer);
KOV_END_CLASS

TKontokortPosteringStateCO::TKontokortPosteringStateCO() = default;

TKontokortPosteringStateCO::~TKontokortPosteringStateCO() = default;

int TKontokortPosteringStateCO::modKontonummer() const
{
    const int konto = modKontoGrund() * 100 + modKontoSpec();
    return konto == 0 ? -1 : konto;
}

void TKontokortPosteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    const auto value = Save ? nullptr : StateAs<posteringer::TKontokortPosteringState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSystemNummer = value->systemNummer();
    FKontoGrund = value->kontoGrund();
    FKontoSpec = value->kontoSpec();
    FDato = value->dato();
    FRegnskabsType = value->regnskabsType();
    FKodeAjour = value->kodeAjour();
    FBetalingsArt = value->betalingsArt();
    FTekstPostering = value->tekstPostering();
    FIdfelt1 = value->idfelt1();
    FIdfelt2 = value->idfelt2();
    FBilagPostering = value->bilagPostering();
    FModKontoGrund = value->modKontoGrund();
    FModKontoSpec = value->modKontoSpec();
    FKvantum2 = value->kvantum2();
    FKvantum1 = value->kvantum1();
    FBelob = value->belob();
    FKodeMoms = value->kodeMoms();
    FKodeSted = value->kodeSted();
    FKodeProduktionsgren = value->kodeProduktionsgren();
    FKodeAflusning = value->kodeAflusning();
    FIndberetterKode = value->indberetterKode();
    FKodeVirkprivat = value->kodeVirkprivat();
    FKodePerson = value->kodePerson();
    FKodeGodkend = value->kodeGodkend();
    FPosteringsundertype = value->posteringsundertype();
    FLobenummerPostering = value->lobenummerPostering();
    FTypeKode = value->typeKode();
    FAjourfoertDato = value->ajourfoertDato();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FUrlOprindelse = value->urlOprindelse();
    FUrl = value->url();
    FArkivKommentar = value->arkivKommentar();
    FEFakturaNote = value->eFakturaNote();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
