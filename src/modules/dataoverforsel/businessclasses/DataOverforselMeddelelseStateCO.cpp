/*
 * Keeps a message's account as one object in step with its number pair, and turns the posting
 * file's code into a readable name. The pair is read when a value is loaded and rewritten in
 * BeforeSend, since SetbKontonummer itself writes only the account object.
 */
#include "modules/dataoverforsel/businessclasses/DataOverforselMeddelelseStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TDataOverforselMeddelelseStateCO::TDataOverforselMeddelelseStateCO()
    : FBKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummer")))
{ }

TDataOverforselMeddelelseStateCO::~TDataOverforselMeddelelseStateCO() = default;

TQ27KontoNr *TDataOverforselMeddelelseStateCO::bKontonummer() const
{
    return FBKontonummer.get();
}

void TDataOverforselMeddelelseStateCO::SetbKontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("bKontonummer");
    OnPreSetProperty(name);
    FBKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

QString TDataOverforselMeddelelseStateCO::bKartotekTxt() const
{
    // Upper-casing first lets one comparison serve either case: "k11" becomes "K11" and gives
    // "Status", while an unlisted "k12" comes back as "K12".
    const QString kode = FKartotek.toUpper();
    if (kode == u"K10")
        return QStringLiteral("Ekstern");
    if (kode == u"K11")
        return QStringLiteral("Status");
    if (kode == u"K15")
        return QStringLiteral("Intern");
    if (kode == u"K16")
        return QStringLiteral("Efter");
    return kode;
}

void TDataOverforselMeddelelseStateCO::BeforeSend()
{
    TDataoverforselUtils::KontoTilPar(*FBKontonummer, FKontoGrund, FKontoSpec);
}

void TDataOverforselMeddelelseStateCO::OwnTypedFromValue(const dataoverforsel::TDataOverforselMeddelelseState &Value)
{
    TDataoverforselUtils::KontoFraPar(*FBKontonummer, Value.kontoGrund(), Value.kontoSpec());
}
