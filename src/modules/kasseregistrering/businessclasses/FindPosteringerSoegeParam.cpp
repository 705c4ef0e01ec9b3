/*
 * Registers the search presets as named properties and copies them from one object to another.
 * Dates are taken over by number into objects the presets own, between an opening and a closing
 * notice. The account number is no preset of its own: it is put together from its two halves
 * whenever it is read. Assign runs through the same setters as single changes do.
 */
#include "modules/kasseregistrering/businessclasses/FindPosteringerSoegeParam.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVObjectListCtrlColumns.h"

using TParam = TFindPosteringerSoegeParamCO;

// The names here are the ones the setters use in their notices, so both must be changed together.
// kontoNr is read-only because it follows from kontoGrundkonto and kontoSpecifikation.
KOV_BEGIN_CLASS(TFindPosteringerSoegeParamCO, TKOVForretningsKlasse)
    .Property("anfordringFraDato", &TParam::anfordringFraDato, &TParam::SetanfordringFraDato)
    .Property("anfordringTilDato", &TParam::anfordringTilDato, &TParam::SetanfordringTilDato)
    .Property("betalingsArt", &TParam::betalingsArt, &TParam::SetbetalingsArt)
    .Property("bilagPostering", &TParam::bilagPostering, &TParam::SetbilagPostering)
    .Property("idFelt1", &TParam::idFelt1, &TParam::SetidFelt1)
    .Property("idFelt2", &TParam::idFelt2, &TParam::SetidFelt2)
    .Property("kodeGodkend", &TParam::kodeGodkend, &TParam::SetkodeGodkend)
    .Property("kodeProduktionsgrenFra", &TParam::kodeProduktionsgrenFra, &TParam::SetkodeProduktionsgrenFra)
    .Property("kodeSted", &TParam::kodeSted, &TParam::SetkodeSted)
    .Property("kontoGrundkonto", &TParam::kontoGrundkonto, &TParam::SetkontoGrundkonto)
    .Property("kontoSpecifikation", &TParam::kontoSpecifikation, &TParam::SetkontoSpecifikation)
    .ReadOnly("kontoNr", &TParam::kontoNr)
    .Property("kvantum2Postering", &TParam::kvantum2Postering, &TParam::Setkvantum2Postering)
    .Property("tekstPostering", &TParam::tekstPostering, &TParam::SettekstPostering);
KOV_END_CLASS

TFindPosteringerSoegeParamCO::TFindPosteringerSoegeParamCO()
    : FAnfordringFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("anfordringFraDato")))
    , FAnfordringTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("anfordringTilDato")))
    , FBilagPostering(KOVEmptyValue::Integer)
    , FIdFelt2(KOVEmptyValue::Integer)
    , FKodeProduktionsgrenFra(KOVEmptyValue::Integer)
    , FKodeSted(KOVEmptyValue::Integer)
    , FKontoNr(std::make_unique<TQ27KontoNr>())
    , FKvantum2Postering(KOVEmptyValue::Double)
{ }

// Defined here, where the date and account classes are complete, as their unique_ptr members need.
TFindPosteringerSoegeParamCO::~TFindPosteringerSoegeParamCO() = default;

void TFindPosteringerSoegeParamCO::SetanfordringFraDato(TKOVDate *Value)
{
    OnPreSetProperty(QStringLiteral("anfordringFraDato"));
    // Copies the number into the object's own date; a null Value empties the date to 0.
    FAnfordringFraDato->SetAsInteger(Value ? Value->AsInteger() : 0);
    OnPostSetProperty(QStringLiteral("anfordringFraDato"));
}

void TFindPosteringerSoegeParamCO::SetanfordringTilDato(TKOVDate *Value)
{
    OnPreSetProperty(QStringLiteral("anfordringTilDato"));
    FAnfordringTilDato->SetAsInteger(Value ? Value->AsInteger() : 0);
    OnPostSetProperty(QStringLiteral("anfordringTilDato"));
}

TQ27KontoNr *TFindPosteringerSoegeParamCO::kontoNr() const
{
    const int konto = FKontoGrundkonto * 100 + FKontoSpecifikation;
    // Halves 1234 and 56 give 123456, and 0 and 0 give 0. A result outside six digits, such as
    // 10000 and 0 giving 1000000, becomes NullValue. The same object is refilled and returned on
    // each call, so a caller must not keep it as a snapshot.
    FKontoNr->SetAsInteger(konto >= 0 && konto <= 999999 ? konto : TQ27KontoNr::NullValue);
    return FKontoNr.get();
}

void TFindPosteringerSoegeParamCO::Assign(TObject *Source)
{
    auto *kilde = dynamic_cast<TParam *>(Source);
    // A null source or one of another class leaves the presets untouched.
    if (!kilde)
        return;
    inherited::Assign(Source);
    // The setter copies the number, so the two objects do not share a date.
    SetanfordringFraDato(kilde->anfordringFraDato());
    SetanfordringTilDato(kilde->anfordringTilDato());
    SetbetalingsArt(kilde->betalingsArt());
    SetbilagPostering(kilde->bilagPostering());
    SetidFelt1(kilde->idFelt1());
    SetidFelt2(kilde->idFelt2());
    SetkodeGodkend(kilde->kodeGodkend());
    SetkodeProduktionsgrenFra(kilde->kodeProduktionsgrenFra());
    SetkodeSted(kilde->kodeSted());
    // Copying both halves is enough for kontoNr to agree.
    SetkontoGrundkonto(kilde->kontoGrundkonto());
    SetkontoSpecifikation(kilde->kontoSpecifikation());
    Setkvantum2Postering(kilde->kvantum2Postering());
    SettekstPostering(kilde->tekstPostering());
}
