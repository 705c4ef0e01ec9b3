#pragma once

// One cash-book posting, the row of the posting screens. Empty numbers are held as the integer and
// float nulls and travel as 0 or -1; the account is a TQ27KontoNr that travels as basic account and
// sub-account; the posting's own text and the chart-of-accounts text are kept apart.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kasseregistrering {
class TEksternposteringState;
}

class TKOVDate;
class TQ27KontoNr;

class TEksternposteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TEksternposteringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.EksternposteringState");
    // A posting without a posting date.
    static constexpr int ErrIngenPosteringsdato = 1001006;
    // A reserved reference type given to a posting that was not loaded with it.
    static constexpr int ErrReserveretReferencetype = 1610175;
    // The value of posteringsTilstandsaendring of a new posting.
    static constexpr int IngenTilstandsaendring = 0;

    TEksternposteringStateCO();

    // A new posting with the posting defaults, of the current member's books.
    void CreateNew() override;

    // Client-only properties.
    QString bilagSymbol() const;
    int kodePersonNumerisk() const;
    void SetkodePersonNumerisk(int Value);
    int kodeVirkprivatNumerisk() const;
    void SetkodeVirkprivatNumerisk(int Value);
    QString kommentarSymbol() const;
    TQ27KontoNr *kontonummer() const;
    // On a bank posting ("DA", 'O', 'E', 'O') notes whether the account really changed; always clears
    // the codes that depend on the account.
    void Setkontonummer(TQ27KontoNr *Value);
    QString oldIdfelt1() const { return FOldIdfelt1; }
    void SetoldIdfelt1(const QString &Value) { FOldIdfelt1 = Value; }
    int oldidfelt2() const { return FOldidfelt2; }
    void Setoldidfelt2(int Value) { FOldidfelt2 = Value; }
    // Empty unless the posting shows the chart-of-accounts text.
    QString tekstKontoplan() const { return FTekstFraKontoplan ? FTekstKontoplan : QString(); }
    void SettekstKontoplan(const QString &Value);
    double tmpMoms() const { return FTmpMoms; }
    void SettmpMoms(double Value) { FTmpMoms = Value; }
    bool kontoChanged() const { return FKontoChanged; }
    void SetkontoChanged(bool Value) { FKontoChanged = Value; }
    double belobUdenMoms() const;

    // Mirrored properties.
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    double belob() const { return Loaded(QStringLiteral("belob"), FBelob); }
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, FloatFromNull(Value)); }
    double belobMoms() const { return Loaded(QStringLiteral("belobMoms"), FBelobMoms); }
    void SetbelobMoms(double Value) { SetField(QStringLiteral("belobMoms"), FBelobMoms, FloatFromNull(Value)); }
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    void SetbilagPostering(int Value) { SetField(QStringLiteral("bilagPostering"), FBilagPostering, Value); }
    TKOVDate *gammelPosteringsDato() const;
    void SetgammelPosteringsDato(TKOVDate *Value);
    QString idfeltBeskrivelse() const { return Loaded(QStringLiteral("idfeltBeskrivelse"), FIdfeltBeskrivelse); }
    void SetidfeltBeskrivelse(const QString &Value)
    {
        SetField(QStringLiteral("idfeltBeskrivelse"), FIdfeltBeskrivelse, Value);
    }
    QString idfelt1() const { return Loaded(QStringLiteral("idfelt1"), FIdfelt1); }
    // Upper-cases a-z only.
    void Setidfelt1(const QString &Value);
    int idfelt2() const { return Loaded(QStringLiteral("idfelt2"), FIdfelt2); }
    void Setidfelt2(int Value) { SetField(QStringLiteral("idfelt2"), FIdfelt2, Value); }
    QChar indberetterKode() const { return Loaded(QStringLiteral("indberetterKode"), FIndberetterKode); }
    void SetindberetterKode(QChar Value) { SetCode(QStringLiteral("indberetterKode"), FIndberetterKode, Value); }
    QChar kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    void SetkodeAflusning(QChar Value) { SetCode(QStringLiteral("kodeAflusning"), FKodeAflusning, Value); }
    QChar kodeAjour() const { return Loaded(QStringLiteral("kodeAjour"), FKodeAjour); }
    // Leaving 'I' clears the codes that depend on the account.
    void SetkodeAjour(QChar Value);
    int kodeBetalingsart() const { return Loaded(QStringLiteral("kodeBetalingsart"), FKodeBetalingsart); }
    void SetkodeBetalingsart(int Value) { SetField(QStringLiteral("kodeBetalingsart"), FKodeBetalingsart, Value); }
    QChar kodeGodkend() const { return Loaded(QStringLiteral("kodeGodkend"), FKodeGodkend); }
    void SetkodeGodkend(QChar Value) { SetCode(QStringLiteral("kodeGodkend"), FKodeGodkend, Value); }
    QChar kodeGodkendO() const { return Loaded(QStringLiteral("kodeGodkendO"), FKodeGodkendO); }
    void SetkodeGodkendO(QChar Value) { SetCode(QStringLiteral("kodeGodkendO"), FKodeGodkendO, Value); }
    int kodeMoms() const { return Loaded(QStringLiteral("kodeMoms"), FKodeMoms); }
    void SetkodeMoms(int Value) { SetField(QStringLiteral("kodeMoms"), FKodeMoms, Value); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetCode(QStringLiteral("kodePerson"), FKodePerson, Value); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    void SetkodeProduktionsgren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren, Value);
    }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    QChar kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    void SetkodeVirkprivat(QChar Value) { SetCode(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat, Value); }
    int kontoGrundkonto() const { return Loaded(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto); }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    double kvantum1Postering() const { return Loaded(QStringLiteral("kvantum1Postering"), FKvantum1Postering); }
    void Setkvantum1Postering(double Value)
    {
        SetField(QStringLiteral("kvantum1Postering"), FKvantum1Postering, Value);
    }
    double kvantum2Postering() const { return Loaded(QStringLiteral("kvantum2Postering"), FKvantum2Postering); }
    void Setkvantum2Postering(double Value)
    {
        SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, Value);
    }
    int lobenummerPostering() const { return Loaded(QStringLiteral("lobenummerPostering"), FLobenummerPostering); }
    void SetlobenummerPostering(int Value)
    {
        SetField(QStringLiteral("lobenummerPostering"), FLobenummerPostering, Value);
    }
    TKOVDate *posteringsDato() const;
    void SetposteringsDato(TKOVDate *Value);
    int posteringsTilstandsaendring() const
    {
        return Loaded(QStringLiteral("posteringsTilstandsaendring"), FPosteringsTilstandsaendring);
    }
    void SetposteringsTilstandsaendring(int Value)
    {
        SetField(QStringLiteral("posteringsTilstandsaendring"), FPosteringsTilstandsaendring, Value);
    }
    QChar posteringsType() const { return Loaded(QStringLiteral("posteringsType"), FPosteringsType); }
    void SetposteringsType(QChar Value) { SetField(QStringLiteral("posteringsType"), FPosteringsType, Value); }
    QString posteringsundertype() const { return Loaded(QStringLiteral("posteringsundertype"), FPosteringsundertype); }
    void Setposteringsundertype(const QString &Value)
    {
        SetField(QStringLiteral("posteringsundertype"), FPosteringsundertype, Value);
    }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    bool tekstFraKontoplan() const { return Loaded(QStringLiteral("tekstFraKontoplan"), FTekstFraKontoplan); }
    void SettekstFraKontoplan(bool Value) { SetField(QStringLiteral("tekstFraKontoplan"), FTekstFraKontoplan, Value); }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    // An empty text lets the chart-of-accounts text show; any other text hides it.
    void SettekstPostering(const QString &Value);
    QChar urlOprindelse() const { return Loaded(QStringLiteral("urlOprindelse"), FUrlOprindelse); }
    void SeturlOprindelse(QChar Value) { SetField(QStringLiteral("urlOprindelse"), FUrlOprindelse, Value); }
    QString url() const { return Loaded(QStringLiteral("url"), FUrl); }
    void Seturl(const QString &Value) { SetField(QStringLiteral("url"), FUrl, Value); }
    QString arkivKommentar() const { return Loaded(QStringLiteral("arkivKommentar"), FArkivKommentar); }
    void SetarkivKommentar(const QString &Value) { SetField(QStringLiteral("arkivKommentar"), FArkivKommentar, Value); }
    QString eFakturaNote() const { return Loaded(QStringLiteral("eFakturaNote"), FEFakturaNote); }
    void SeteFakturaNote(const QString &Value) { SetField(QStringLiteral("eFakturaNote"), FEFakturaNote, Value); }
    bool nemFaktura() const { return Loaded(QStringLiteral("nemFaktura"), FNemFaktura); }
    void SetnemFaktura(bool Value) { SetField(QStringLiteral("nemFaktura"), FNemFaktura, Value); }
    QString predictionId() const { return Loaded(QStringLiteral("predictionId"), FPredictionId); }
    void SetpredictionId(const QString &Value) { SetField(QStringLiteral("predictionId"), FPredictionId, Value); }

    // The amount and payment type as the server last stored them; idfelt1 as last loaded.
    double gemtBelob = NullFloat;
    int gemtBetalingsart = 0;
    QString indlaestIdfelt1;

    // The first 35 characters of Text as the chart-of-accounts text, without notice; for copies.
    void SaetKontoplanTekst(const QString &Text);

    // The listed postings, each taking its date and payment type as the server holds them.
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    // From another posting only: the mirrored properties through the setters, the account by value.
    void Assign(TObject *Source) override;
    bool Validate() override;
    bool ValidateProperty(const QString &Name) override;
    QString GetPropertyCaption(const QString &Name) const override;
    void CopyState(bool Save) override;
    // A new value of the posting for the server; the posting's own nulls of voucher, payment type,
    // reference number and quantities become 0, and a clearing code 'F' a blank.
    std::shared_ptr<kasseregistrering::TEksternposteringState> GetState();

protected:
    ~TEksternposteringStateCO() override;

private:
    void SetCode(const QString &Name, QChar &Field, QChar Value);
    void SetDefaults();
    void NulstilKoder();
    void Load(const kasseregistrering::TEksternposteringState &Value);
    std::shared_ptr<kasseregistrering::TEksternposteringState> NewState();

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TKOVDate> FGammelPosteringsDato;
    std::unique_ptr<TKOVDate> FPosteringsDato;
    QString FOldIdfelt1;
    int FOldidfelt2 = NullInt;
    QString FTekstKontoplan;
    double FTmpMoms = 0;
    bool FKontoChanged = false;
    QString FAjourfoertInitialer;
    double FBelob = 0;
    double FBelobMoms = 0;
    int FBilagPostering = 0;
    QString FIdfeltBeskrivelse;
    QString FIdfelt1;
    int FIdfelt2 = 0;
    QChar FIndberetterKode;
    QChar FKodeAflusning;
    QChar FKodeAjour;
    int FKodeBetalingsart = 0;
    QChar FKodeGodkend;
    QChar FKodeGodkendO;
    int FKodeMoms = 0;
    QChar FKodePerson;
    int FKodeProduktionsgren = 0;
    int FKodeSted = 0;
    QChar FKodeVirkprivat;
    int FKontoGrundkonto = 0;
    int FKontoSpecifikation = 0;
    double FKvantum1Postering = 0;
    double FKvantum2Postering = 0;
    int FLobenummerPostering = 0;
    int FPosteringsTilstandsaendring = 0;
    QChar FPosteringsType;
    QString FPosteringsundertype;
    int FSystemNummer = 0;
    bool FTekstFraKontoplan = false;
    QString FTekstPostering;
    QChar FUrlOprindelse;
    QString FUrl;
    QString FArkivKommentar;
    QString FEFakturaNote;
    bool FNemFaktura = false;
    QString FPredictionId;
};
