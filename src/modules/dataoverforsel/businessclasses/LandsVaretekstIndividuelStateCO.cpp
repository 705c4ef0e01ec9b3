/*
 * Holds the account of a national goods text rule as one object and moves it to and from its
 * number pair through the RegelKonto helpers. CreateNew and OwnTypedFromValue set the account,
 * Validate demands one, and BeforeSend makes the pair from it.
 */
#include "modules/dataoverforsel/businessclasses/LandsVaretekstIndividuelStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TLandsVaretekstIndividuelStateCO::TLandsVaretekstIndividuelStateCO()
    : FBKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummer")))
{ }

TLandsVaretekstIndividuelStateCO::~TLandsVaretekstIndividuelStateCO() = default;

void TLandsVaretekstIndividuelStateCO::CreateNew()
{
    inherited::CreateNew();
    // -1 is the empty account, so a new rule fails Validate until an account is chosen.
    FBKontonummer->SetAsInteger(-1);
    SettekstType(QStringLiteral("V"));
}

TQ27KontoNr *TLandsVaretekstIndividuelStateCO::bKontonummer() const
{
    return Loaded(QStringLiteral("bKontonummer"), FBKontonummer).get();
}

void TLandsVaretekstIndividuelStateCO::SetbKontonummer(TQ27KontoNr *Value)
{
    // The value is assigned into the owned account between the two notifications, so the object
    // behind the getter stays the same one.
    const QString name = QStringLiteral("bKontonummer");
    OnPreSetProperty(name);
    FBKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

int TLandsVaretekstIndividuelStateCO::KoebsalgKodeNr() const
{
    return TDataoverforselUtils::KoebSalgKodeTilInt(koebsalgKode());
}

void TLandsVaretekstIndividuelStateCO::SetKoebsalgKodeNr(int Value)
{
    SetkoebsalgKode(TDataoverforselUtils::KoebSalgKodeFraInt(Value));
}

bool TLandsVaretekstIndividuelStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // Text of spaces alone counts as missing. With type "V", a text of two spaces and no account,
    // only vareTekst is reported; the account comes up at the next check, once the text is filled.
    if (tekstType().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("tekstType"), ErrSkalUdfyldes, QString(), {QStringLiteral("tekstType")});
    if (vareTekst().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("vareTekst"), ErrSkalUdfyldes, QString(), {QStringLiteral("vareTekst")});
    if (bKontonummer()->IsEmpty())
        return SetErrorFmt(
            QStringLiteral("bKontonummer"), ErrSkalUdfyldes, QString(), {QStringLiteral("bKontonummer")});
    return true;
}

void TLandsVaretekstIndividuelStateCO::BeforeSend()
{
    TDataoverforselUtils::RegelKontoTilPar(*FBKontonummer, FKontoGrund, FKontoSpec);
}

void TLandsVaretekstIndividuelStateCO::OwnTypedFromValue(const dataoverforsel::TLandsVaretekstIndividuelState &Value)
{
    TDataoverforselUtils::RegelKontoFraPar(*FBKontonummer, Value.kontoGrund(), Value.kontoSpec());
}
