/*
 * Keeps a text rule's account in step with the pair that travels, and tracks whether the account
 * was changed. Loading fills the account from the pair and remembers its number, the setter
 * compares against that number, and BeforeSend writes the pair back. Validate looks at the whole
 * account, not the pair, which may be stale until a send.
 */
#include "modules/dataoverforsel/businessclasses/VaretekstIndividuelStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_i.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselUtils.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"

TVaretekstIndividuelStateCO::TVaretekstIndividuelStateCO()
    : FBKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("bKontonummer")))
{ }

TVaretekstIndividuelStateCO::~TVaretekstIndividuelStateCO() = default;

void TVaretekstIndividuelStateCO::CreateNew()
{
    inherited::CreateNew();
    FBKontonummer->SetAsInteger(-1);
    SettekstType(QStringLiteral("V"));
    // The prediction id starts as sixteen spaces, not as an empty string.
    SetsidstAnvendtPredictionId(QString(16, u' '));
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    SetsystemNummer(medlem ? medlem->systemNummer() : 0);
}

TQ27KontoNr *TVaretekstIndividuelStateCO::bKontonummer() const
{
    return Loaded(QStringLiteral("bKontonummer"), FBKontonummer).get();
}

void TVaretekstIndividuelStateCO::SetbKontonummer(TQ27KontoNr *Value)
{
    if (!Value)
        return;
    // The comparison is with the loaded number, not the previous one: with 123456 loaded, setting
    // 123400 gives true and setting 123456 again gives false.
    FKontonummerAendret = Value->AsInteger() != FServerensKonto;
    const QString name = QStringLiteral("bKontonummer");
    // The account object is changed in place, so the announcements before and after are made by
    // hand around the copy.
    OnPreSetProperty(name);
    FBKontonummer->Assign(Value);
    OnPostSetProperty(name);
}

int TVaretekstIndividuelStateCO::KoebsalgKodeNr() const
{
    return TDataoverforselUtils::KoebSalgKodeTilInt(koebsalgKode());
}

void TVaretekstIndividuelStateCO::SetKoebsalgKodeNr(int Value)
{
    SetkoebsalgKode(TDataoverforselUtils::KoebSalgKodeFraInt(Value));
}

bool TVaretekstIndividuelStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    // A value of nothing but spaces counts as missing, here and for the text below.
    if (tekstType().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("tekstType"), ErrSkalUdfyldes, QString(), {QStringLiteral("tekstType")});
    if (vareTekst().trimmed().isEmpty())
        return SetErrorFmt(QStringLiteral("vareTekst"), ErrSkalUdfyldes, QString(), {QStringLiteral("vareTekst")});
    if (bKontonummer()->IsEmpty())
        return SetErrorFmt(
            QStringLiteral("bKontonummer"), ErrSkalUdfyldes, QString(), {QStringLiteral("bKontonummer")});
    return true;
}

void TVaretekstIndividuelStateCO::BeforeSend()
{
    TDataoverforselUtils::RegelKontoTilPar(*FBKontonummer, FKontoGrund, FKontoSpec);
}

void TVaretekstIndividuelStateCO::OwnTypedFromValue(const dataoverforsel::TVaretekstIndividuelState &Value)
{
    TDataoverforselUtils::RegelKontoFraPar(*FBKontonummer, Value.kontoGrund(), Value.kontoSpec());
    // Read back from the account after the conversion, so that later comparisons use the same
    // whole-number form as the setter.
    FServerensKonto = FBKontonummer->AsInteger();
}
