#pragma once

// One posting line of a received e-invoice, as the Control screens edit it and the cash-book facade saves,
// deletes and links it.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;
namespace kasseregistrering {
class TControlFakturaDetailState;
}

class TControlFakturaDetailStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TControlFakturaDetailStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kasseregistrering.server.ControlFakturaDetailState");

    // The posting-state change of a new line: none.
    static constexpr int IngenTilstandAendring = 0;

    TControlFakturaDetailStateCO();

    TKOVDate *posteringsDato() const;
    void SetposteringsDato(TKOVDate *Value);
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    void SetbilagPostering(int Value) { SetField(QStringLiteral("bilagPostering"), FBilagPostering, Value); }
    // Taken from kontonummer when sent, with kontoSpecifikation.
    int kontoGrundkonto() const { return Loaded(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto); }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    QChar posteringsType() const { return Loaded(QStringLiteral("posteringsType"), FPosteringsType); }
    void SetposteringsType(QChar Value) { SetField(QStringLiteral("posteringsType"), FPosteringsType, Value); }
    QString posteringsUndertype() const { return Loaded(QStringLiteral("posteringsUndertype"), FPosteringsUndertype); }
    void SetposteringsUndertype(const QString &Value)
    {
        SetField(QStringLiteral("posteringsUndertype"), FPosteringsUndertype, Value);
    }
    QChar indberetterKode() const { return Loaded(QStringLiteral("indberetterKode"), FIndberetterKode); }
    void SetindberetterKode(QChar Value) { SetField(QStringLiteral("indberetterKode"), FIndberetterKode, Value); }
    int lobenummerPostering() const { return Loaded(QStringLiteral("lobenummerPostering"), FLobenummerPostering); }
    void SetlobenummerPostering(int Value)
    {
        SetField(QStringLiteral("lobenummerPostering"), FLobenummerPostering, Value);
    }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    void SetkodeProduktionsgren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren, Value);
    }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    int kodeMoms() const { return Loaded(QStringLiteral("kodeMoms"), FKodeMoms); }
    void SetkodeMoms(int Value) { SetField(QStringLiteral("kodeMoms"), FKodeMoms, Value); }
    QChar kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    void SetkodeVirkprivat(QChar Value) { SetField(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat, Value); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    QChar kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    void SetkodeAflusning(QChar Value) { SetField(QStringLiteral("kodeAflusning"), FKodeAflusning, Value); }
    // Stored upper-cased.
    QChar kodeAjour() const { return Loaded(QStringLiteral("kodeAjour"), FKodeAjour); }
    void SetkodeAjour(QChar Value);
    QChar kodeGodkend() const { return Loaded(QStringLiteral("kodeGodkend"), FKodeGodkend); }
    void SetkodeGodkend(QChar Value) { SetField(QStringLiteral("kodeGodkend"), FKodeGodkend, Value); }
    int kodeBetalingsart() const { return Loaded(QStringLiteral("kodeBetalingsart"), FKodeBetalingsart); }
    void SetkodeBetalingsart(int Value) { SetField(QStringLiteral("kodeBetalingsart"), FKodeBetalingsart, Value); }
    // The null is stored as 0, also in kvantum2Postering.
    double kvantum1Postering() const { return Loaded(QStringLiteral("kvantum1Postering"), FKvantum1Postering); }
    void Setkvantum1Postering(double Value);
    double kvantum2Postering() const { return Loaded(QStringLiteral("kvantum2Postering"), FKvantum2Postering); }
    void Setkvantum2Postering(double Value);
    double belobPostering() const { return Loaded(QStringLiteral("belobPostering"), FBelobPostering); }
    void SetbelobPostering(double Value) { SetField(QStringLiteral("belobPostering"), FBelobPostering, Value); }
    double momsPostering() const { return Loaded(QStringLiteral("momsPostering"), FMomsPostering); }
    void SetmomsPostering(double Value) { SetField(QStringLiteral("momsPostering"), FMomsPostering, Value); }
    int posteringsTilstandAendring() const
    {
        return Loaded(QStringLiteral("posteringsTilstandAendring"), FPosteringsTilstandAendring);
    }
    void SetposteringsTilstandAendring(int Value)
    {
        SetField(QStringLiteral("posteringsTilstandAendring"), FPosteringsTilstandAendring, Value);
    }
    QString idfelt1() const { return Loaded(QStringLiteral("idfelt1"), FIdfelt1); }
    void Setidfelt1(const QString &Value) { SetField(QStringLiteral("idfelt1"), FIdfelt1, Value); }
    int idfelt2() const { return Loaded(QStringLiteral("idfelt2"), FIdfelt2); }
    void Setidfelt2(int Value) { SetField(QStringLiteral("idfelt2"), FIdfelt2, Value); }
    QChar urlOprindelse() const { return Loaded(QStringLiteral("urlOprindelse"), FUrlOprindelse); }
    void SeturlOprindelse(QChar Value) { SetField(QStringLiteral("urlOprindelse"), FUrlOprindelse, Value); }
    QString url() const { return Loaded(QStringLiteral("url"), FUrl); }
    void Seturl(const QString &Value) { SetField(QStringLiteral("url"), FUrl, Value); }
    QString arkivKommentar() const { return Loaded(QStringLiteral("arkivKommentar"), FArkivKommentar); }
    void SetarkivKommentar(const QString &Value) { SetField(QStringLiteral("arkivKommentar"), FArkivKommentar, Value); }
    QString eFakturaNote() const { return Loaded(QStringLiteral("eFakturaNote"), FEFakturaNote); }
    void SeteFakturaNote(const QString &Value) { SetField(QStringLiteral("eFakturaNote"), FEFakturaNote, Value); }
    QString predictionId() const { return Loaded(QStringLiteral("predictionId"), FPredictionId); }
    void SetpredictionId(const QString &Value) { SetField(QStringLiteral("predictionId"), FPredictionId, Value); }
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    TKOVDate *gammelPosteringsDato() const;
    void SetgammelPosteringsDato(TKOVDate *Value);
    // The account; its setter also updates kontoChanged.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // Client only: the account was changed from the proposal; sent as an argument of its own on a save.
    bool kontoChanged() const { return FKontoChanged; }
    void SetkontoChanged(bool Value) { FKontoChanged = Value; }
    // Client only: the voucher number the line had when it was loaded.
    int linkToBilagsNr() const { return FLinkToBilagsNr; }
    void SetlinkToBilagsNr(int Value) { FLinkToBilagsNr = Value; }
    // kodePerson and kodeVirkprivat as a digit: the integer null for a blank.
    int kodePersonNumerisk() const;
    void SetkodePersonNumerisk(int Value);
    int kodeVirkprivatNumerisk() const;
    void SetkodeVirkprivatNumerisk(int Value);
    // belobPostering - momsPostering; the floating-point null when there is no VAT.
    double belobUdenMoms() const;
    // "3" in the symbol font for a line with a comment or note when a linked line has an origin or an
    // unlinked one has none; else empty.
    QString kommentarSymbol() const;

    // The comment marker of a line and of an invoice alike.
    static QString KommentarSymbol(
        const QString &ArkivKommentar, const QString &EFakturaNote, QChar UrlOprindelse, int BilagPostering);
    // Basic account and sub-account of an account number; -1 and -1 for an empty one.
    static void SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation);

    // The defaults of a new line: codes blank but kodeAjour 'O', kodeGodkend 'K' and posteringsType 'E',
    // amounts 0, and the voucher, the VAT, branch and place codes null.
    void CreateNew() override;

    // From another line only: the server properties, none of the client-only ones.
    void Assign(TObject *Source) override;
    // Towards the server the account is split into its pair and idfelt2, kodeBetalingsart and
    // bilagPostering give up their null in the line itself; null VAT, branch and place codes go as the
    // server's "none". From it 0 in those three and -1 in kodeMoms become null, linkToBilagsNr takes
    // the voucher, and an empty gammelPosteringsDato the posting date.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TControlFakturaDetailState> GetState();

protected:
    ~TControlFakturaDetailStateCO() override;

private:
    // Digit n of a code as the character n + 48; the integer null as a blank.
    static int CodeDigit(QChar Code);
    static QChar DigitCode(int Digit);

    bool FKontoChanged = false;
    int FLinkToBilagsNr = 0;
    std::unique_ptr<TKOVDate> FPosteringsDato;
    int FBilagPostering = 0;
    int FKontoGrundkonto = 0;
    int FKontoSpecifikation = 0;
    QChar FPosteringsType = QChar(u' ');
    QString FPosteringsUndertype;
    QChar FIndberetterKode = QChar(u' ');
    int FLobenummerPostering = 0;
    QString FTekstPostering;
    int FKodeProduktionsgren = 0;
    int FKodeSted = 0;
    int FKodeMoms = 0;
    QChar FKodeVirkprivat = QChar(u' ');
    QChar FKodePerson = QChar(u' ');
    QChar FKodeAflusning = QChar(u' ');
    QChar FKodeAjour = QChar(u' ');
    QChar FKodeGodkend = QChar(u' ');
    int FKodeBetalingsart = 0;
    double FKvantum1Postering = 0.0;
    double FKvantum2Postering = 0.0;
    double FBelobPostering = 0.0;
    double FMomsPostering = 0.0;
    int FPosteringsTilstandAendring = 0;
    QString FIdfelt1;
    int FIdfelt2 = 0;
    QChar FUrlOprindelse = QChar(u' ');
    QString FUrl;
    QString FArkivKommentar;
    QString FEFakturaNote;
    QString FPredictionId;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    std::unique_ptr<TKOVDate> FGammelPosteringsDato;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
