/*
 * Turns a received prediction into accounts, a percentage and texts for display. At a load
 * OwnTypedFromValue makes both accounts from their pairs, and nothing here splits them into pairs
 * again. The purchase or sale number and the posting type text are worked out from the stored
 * values at each call, so they follow a change of those.
 */
#include "modules/dataoverforsel/businessclasses/MachinelearningKontoStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "kovtools/KOVDate.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"

TMachinelearningKontoStateCO::TMachinelearningKontoStateCO()
    : FBKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummer")))
    , FBSegmentKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bSegmentKontonummer")))
{ }

TMachinelearningKontoStateCO::~TMachinelearningKontoStateCO() = default;

void TMachinelearningKontoStateCO::CreateNew()
{
    inherited::CreateNew();
    FBKontonummer->SetAsInteger(TQ27KontoNr::NullValue);
    FBSegmentKontonummer->SetAsInteger(TQ27KontoNr::NullValue);
}

int TMachinelearningKontoStateCO::bKoebsalgKode() const
{
    return TDataoverforselUtils::KoebSalgKodeTilInt(koebsalgKode());
}

void TMachinelearningKontoStateCO::SetbKoebsalgKode(int Value)
{
    SetkoebsalgKode(TDataoverforselUtils::KoebSalgKodeFraInt(Value));
}

QString TMachinelearningKontoStateCO::bKonteringsTypeTxt() const
{
    // A correction by the voucher rules outranks the stored type, whatever its letter; a value of
    // 0 or less counts as no correction.
    if (rettetBilagskontering()->AsInteger() > 0)
        return QStringLiteral("Bilagsregler");
    return KonteringsTypeTekst(konteringsType());
}

QString TMachinelearningKontoStateCO::KonteringsTypeTekst(const QString &Kode)
{
    // Each letter in Bogstaver is a code by itself, and no letter stands in two rows, so the order
    // of the rows has no effect. "H" and "Q" both give "Historik".
    static const struct
    {
        const char16_t *Bogstaver;
        const char16_t *Tekst;
    } kTyper[] = {
        {u"TR", u"Blank"},
        {u"HQ", u"Historik"},
        {u"IS", u"Individuel"},
        {u"KO", u"Kundesegment"},
        {u"MN", u"Machinelearning"},
        {u"P", u"Privat"},
        {u"LU", u"Varetekst land"},
        {u"BXY", u"Dataoverførsel/HU gruppe"},
        {u"A", u"Rettet ML Kontonr"},
    };
    // The length test keeps at(0) off an empty string and sends longer codes such as "TR" to
    // "Ukendt", though both letters are in the table.
    if (Kode.size() == 1)
        for (const auto &type : kTyper)
            if (QStringView(type.Bogstaver).contains(Kode.at(0)))
                return QString::fromUtf16(type.Tekst);
    return QStringLiteral("Ukendt");
}

TQ27KontoNr *TMachinelearningKontoStateCO::bKontonummer() const
{
    return Loaded(QStringLiteral("bKontonummer"), FBKontonummer).get();
}

void TMachinelearningKontoStateCO::SetbKontonummer(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("bKontonummer");
    OnPreSetProperty(name);
    FBKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

TQ27KontoNr *TMachinelearningKontoStateCO::bSegmentKontonummer() const
{
    return Loaded(QStringLiteral("bSegmentKontonummer"), FBSegmentKontonummer).get();
}

double TMachinelearningKontoStateCO::bPredValueKtoPct() const
{
    return predValueKto() * 100;
}

namespace {

// A pair of 0 and 0 (or -1 and -1) is no account.
void MachinelearningKontoFraPar(TQ27KontoNr &Konto, int Grund, int Underkonto)
{
    TDataoverforselUtils::KontoFraPar(Konto, Grund, Underkonto);
    // Without this step a pair of 0 and 0 would stay account 0 instead of no account.
    if (Konto.AsInteger() == 0)
        Konto.SetAsInteger(TQ27KontoNr::NullValue);
}

} // namespace

void TMachinelearningKontoStateCO::OwnTypedFromValue(const dataoverforsel::TMachineLearningKontoState &Value)
{
    // The pairs are read from Value, not from this object's own fields, so this does not depend on
    // those being filled first.
    MachinelearningKontoFraPar(*FBKontonummer, Value.kontoGrund(), Value.kontoSpec());
    MachinelearningKontoFraPar(*FBSegmentKontonummer, Value.segmentKontoGrund(), Value.segmentKontoSpec());
}
