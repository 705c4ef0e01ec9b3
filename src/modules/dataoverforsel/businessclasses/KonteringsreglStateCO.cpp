/*
 * Keeps a posting rule's account as an object owned by the rule, with two integers beside it, and
 * the object is the one that counts. BeforeSend overwrites the integers from the object, and
 * OwnTypedFromValue sets the object from a received value. The purchase/sale text and sort
 * position are worked out from the code on each call.
 */
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/main/ClientMemberCopy.h"

TKonteringsreglStateCO::TKonteringsreglStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

// Defined here because the header only forward-declares TQ27KontoNr, and the unique_ptr needs the
// complete type to delete it.
TKonteringsreglStateCO::~TKonteringsreglStateCO() = default;

void TKonteringsreglStateCO::CreateNew()
{
    inherited::CreateNew();
    for (int *felt : {&FOverforselsplanNr, &FKontoGrund, &FKontoSpec, &FKontoMoms, &FKontoKvantum1, &FKontoKvantum2,
             &FKontoSum, &FSystemnr, &FKredsnr})
        *felt = NullInt;
}

TQ27KontoNr *TKonteringsreglStateCO::kontonummer() const
{
    return FKontonummer.get();
}

void TKonteringsreglStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontonummer");
    OnPreSetProperty(name);
    FKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

QString TKonteringsreglStateCO::koebSalgTekst() const
{
    return TDataoverforselUtils::KoebSalgTekst(koebSalgKode());
}

int TKonteringsreglStateCO::koebSalgSortering() const
{
    return TDataoverforselUtils::KoebSalgSortering(koebSalgKode());
}

void TKonteringsreglStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TKonteringsreglStateCO::AssignMembers);
    // Without this step the next BeforeSend would overwrite a copied pair with the one from this
    // rule's old account.
    if (source)
        Setkontonummer(source->kontonummer());
}

void TKonteringsreglStateCO::BeforeSend()
{
    TDataoverforselUtils::KontoTilPar(*FKontonummer, FKontoGrund, FKontoSpec);
}

void TKonteringsreglStateCO::OwnTypedFromValue(const dataoverforsel::TKonteringsreglState &Value)
{
    TDataoverforselUtils::KontoFraPar(*FKontonummer, Value.kontoGrund(), Value.kontoSpec());
}
