/*
 * Keeps the account and the contra account of a loan line as whole objects and converts them to
 * and from their number pairs. OwnTypedFromValue fills the accounts from a received value, changes
 * go through the setters, and BeforeSend writes the accounts into the pair fields. Between a load
 * and a send the pairs may therefore lag behind the accounts.
 */
#include "modules/dataoverforsel/businessclasses/LaanTilKontoStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/main/ClientMemberCopy.h"

TLaanTilKontoStateCO::TLaanTilKontoStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
    , FModKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("modKontonummer")))
{
    // A line that has not been through CreateNew starts with a blank mark, not "V".
    FVirkPrivMark = QChar(u' ');
}

// Defined here, where TQ27KontoNr is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TLaanTilKontoStateCO::~TLaanTilKontoStateCO() = default;

void TLaanTilKontoStateCO::CreateNew()
{
    inherited::CreateNew();
    SetvirkPrivMark(QChar(u'V'));
    SetaktivKode(true);
    SetvisKode(true);
    SetsletKode(false);
}

TQ27KontoNr *TLaanTilKontoStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TLaanTilKontoStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("kontonummer");
    OnPreSetProperty(name);
    FKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

TQ27KontoNr *TLaanTilKontoStateCO::modKontonummer() const
{
    return Loaded(QStringLiteral("modKontonummer"), FModKontonummer).get();
}

void TLaanTilKontoStateCO::SetmodKontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("modKontonummer");
    OnPreSetProperty(name);
    FModKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

void TLaanTilKontoStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TLaanTilKontoStateCO::AssignMembers);
    if (!source)
        return;
    // Copied from the source's account objects, because its pairs can be older than its accounts.
    Setkontonummer(source->kontonummer());
    SetmodKontonummer(source->modKontonummer());
}

void TLaanTilKontoStateCO::BeforeSend()
{
    TDataoverforselUtils::KontoTilPar(*FKontonummer, FKontoGrund, FKontoSpec);
    TDataoverforselUtils::KontoTilPar(*FModKontonummer, FModKontoGrund, FModKontoSpec);
}

void TLaanTilKontoStateCO::OwnTypedFromValue(const dataoverforsel::TLaanTilKontoState &Value)
{
    TDataoverforselUtils::KontoFraPar(*FKontonummer, Value.kontoGrund(), Value.kontoSpec());
    TDataoverforselUtils::KontoFraPar(*FModKontonummer, Value.modKontoGrund(), Value.modKontoSpec());
}
