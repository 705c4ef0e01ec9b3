/*
 * Holds the posting defaults of an account on the client and converts them to and from the
 * server's value type. CopyState works in both directions: saving builds a new value from the
 * fields, loading fills the fields through FieldsFromValue. GetState uses the saving direction to
 * hand a finished value to the caller.
 */
#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"

#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "modules/main/ClientMemberCopy.h"

using TForvalg = TKontoForvalgCO;

KOV_BEGIN_CLASS(TKontoForvalgCO, TQ27CorbaObject)
    .Property("tekstPostering", &TForvalg::tekstPostering, &TForvalg::SettekstPostering)
    .Property("kodeMomsiu", &TForvalg::kodeMomsiu, &TForvalg::SetkodeMomsiu)
    .Property("kodeSted", &TForvalg::kodeSted, &TForvalg::SetkodeSted)
    .Property("kodeVirkprivat", &TForvalg::kodeVirkprivat, &TForvalg::SetkodeVirkprivat)
    .Property("kodePerson", &TForvalg::kodePerson, &TForvalg::SetkodePerson)
    .Property("kodeProduktionsgren", &TForvalg::kodeProduktionsgren, &TForvalg::SetkodeProduktionsgren);
KOV_END_CLASS

TKontoForvalgCO::TKontoForvalgCO() = default;

TKontoForvalgCO::~TKontoForvalgCO() = default;

void TKontoForvalgCO::Assign(TObject *Source)
{
    // Null or an object of another class gives null here, and this object is then left unchanged
    // without an error.
    auto *source = dynamic_cast<TForvalg *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    // Goes through the source's getters and this object's setters, so Loaded and SetField take
    // part for each property, unlike in CopyState.
    SettekstPostering(source->tekstPostering());
    SetkodeMomsiu(source->kodeMomsiu());
    SetkodeSted(source->kodeSted());
    SetkodeVirkprivat(source->kodeVirkprivat());
    SetkodePerson(source->kodePerson());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
}

void TKontoForvalgCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplan::TKontoForvalg>();
        value->setId(ObjectID());
        value->setTekstPostering(FTekstPostering);
        value->setKodeMomsiu(FKodeMomsiu);
        value->setKodeSted(FKodeSted);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setKodeProduktionsgren(FKodeProduktionsgren);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TKontoForvalgCO::FieldsFromValue, [](const kontoplan::TKontoForvalg &) {});
}

void TKontoForvalgCO::FieldsFromValue(const kontoplan::TKontoForvalg &Value)
{
    // Written straight to the fields, since these are loaded values and not edits to pass through
    // SetField.
    FTekstPostering = Value.tekstPostering();
    FKodeMomsiu = Value.kodeMomsiu();
    FKodeSted = Value.kodeSted();
    FKodeVirkprivat = Value.kodeVirkprivat();
    FKodePerson = Value.kodePerson();
    FKodeProduktionsgren = Value.kodeProduktionsgren();
}

std::shared_ptr<kontoplan::TKontoForvalg> TKontoForvalgCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TKontoForvalg>();
    // The state lets go of the value after it has been taken out, so a later save cannot alter
    // what the caller received.
    SetState(nullptr);
    return value;
}
