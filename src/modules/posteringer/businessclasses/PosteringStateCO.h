#pragma once

// One posting of the statement (status, adjusting or opening posting): its account, codes, amounts and
// voucher link, its counter-posting, and a copy of itself as last saved so that a screen can roll back
// an edit the user declines to confirm. Empty codes are held as the integer null and quantities as the
// float null; the copy to the server value gives the server its 0 and -1 for them.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace posteringer {
class TPosteringState;
}

class TKOVDate;
class TQ27KontoNr;

class TPosteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPosteringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.posteringer.server.PosteringState");
    // The posting type is not 'E', 'I' or 'U'.
    static constexpr int ErrUgyldigPosteringstype = 1703001;

    TPosteringStateCO();

    // A new posting with the posting defaults, of the current member's books.
    void CreateNew() override;

    TQ27KontoNr *kontonummer() const;
    // Choosing an account clears its dimensions: VAT code, production branch, place, person and
    // business/private code.
    void Setkontonummer(TQ27KontoNr *Value);
    // kodePerson and kodeVirkprivat as a digit; ' ' is the integer null.
    int kodePersonNumerisk() const;
    void SetkodePersonNumerisk(int Value);
    int kodeVirkprivatNumerisk() const;
    void SetkodeVirkprivatNumerisk(int Value);
    // "i" when the posting has a voucher link, else empty.
    QString bilagSymbol() const;
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    double belob() const { return Loaded(QStringLiteral("belob"), FBelob); }
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, FloatFromNull(Value)); }
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    void SetbilagPostering(int Value)
    {
        SetField(QStringLiteral("bilagPostering"), FBilagPostering, IntFromNull(Value));
    }
    TKOVDate *dato() const;
    void Setdato(TKOVDate *Value);
    TKOVDate *datoUltimo() const;
    void SetdatoUltimo(TKOVDate *Value);
    QChar debetKredit() const { return Loaded(QStringLiteral("debetKredit"), FDebetKredit); }
    void SetdebetKredit(QChar Value) { SetCode(QStringLiteral("debetKredit"), FDebetKredit, Value); }
    QString idfelt1() const { return Loaded(QStringLiteral("idfelt1"), FIdfelt1); }
    void Setidfelt1(const QString &Value);
    int idfelt2() const { return Loaded(QStringLiteral("idfelt2"), FIdfelt2); }
    void Setidfelt2(int Value) { SetField(QStringLiteral("idfelt2"), FIdfelt2, IntFromNull(Value)); }
    QChar indberetterKode() const { return Loaded(QStringLiteral("indberetterKode"), FIndberetterKode); }
    void SetindberetterKode(QChar Value) { SetCode(QStringLiteral("indberetterKode"), FIndberetterKode, Value); }
    QChar kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    void SetkodeAflusning(QChar Value) { SetCode(QStringLiteral("kodeAflusning"), FKodeAflusning, Value); }
    QChar kodeAjour() const { return Loaded(QStringLiteral("kodeAjour"), FKodeAjour); }
    void SetkodeAjour(QChar Value) { SetCode(QStringLiteral("kodeAjour"), FKodeAjour, Value); }
    QChar kodeGodkend() const { return Loaded(QStringLiteral("kodeGodkend"), FKodeGodkend); }
    void SetkodeGodkend(QChar Value) { SetCode(QStringLiteral("kodeGodkend"), FKodeGodkend, Value); }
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
        SetField(QStringLiteral("kvantum1Postering"), FKvantum1Postering, FloatFromNull(Value));
    }
    double kvantum2Postering() const { return Loaded(QStringLiteral("kvantum2Postering"), FKvantum2Postering); }
    void Setkvantum2Postering(double Value)
    {
        SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, FloatFromNull(Value));
    }
    int lobenummerPostering() const { return Loaded(QStringLiteral("lobenummerPostering"), FLobenummerPostering); }
    void SetlobenummerPostering(int Value)
    {
        SetField(QStringLiteral("lobenummerPostering"), FLobenummerPostering, IntFromNull(Value));
    }
    QChar posteringsTypeKode() const { return Loaded(QStringLiteral("posteringsTypeKode"), FPosteringsTypeKode); }
    // Upper-cased; a posting of type 'E' or 'I' is a debit unless it says debit or credit already.
    void SetposteringsTypeKode(QChar Value);
    QString posteringsundertype() const { return Loaded(QStringLiteral("posteringsundertype"), FPosteringsundertype); }
    void Setposteringsundertype(const QString &Value)
    {
        SetField(QStringLiteral("posteringsundertype"), FPosteringsundertype, Value);
    }
    QChar regnskabsType() const { return Loaded(QStringLiteral("regnskabsType"), FRegnskabsType); }
    void SetregnskabsType(QChar Value) { SetCode(QStringLiteral("regnskabsType"), FRegnskabsType, Value); }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, IntFromNull(Value)); }
    bool tekstFraKontoplan() const { return Loaded(QStringLiteral("tekstFraKontoplan"), FTekstFraKontoplan); }
    void SettekstFraKontoplan(bool Value) { SetField(QStringLiteral("tekstFraKontoplan"), FTekstFraKontoplan, Value); }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }
    QChar urlOprindelse() const { return Loaded(QStringLiteral("urlOprindelse"), FUrlOprindelse); }
    void SeturlOprindelse(QChar Value) { SetField(QStringLiteral("urlOprindelse"), FUrlOprindelse, Value); }
    QString url() const { return Loaded(QStringLiteral("url"), FUrl); }
    void Seturl(const QString &Value) { SetField(QStringLiteral("url"), FUrl, Value); }

    // The counter-posting, or null; the posting holds one reference to it.
    TPosteringStateCO *Modpostering() const { return FModpostering; }
    void SetModpostering(TPosteringStateCO *Value);
    // The copy as last saved, or null; created on first use and owned by the posting.
    TPosteringStateCO *SavedCopy() const { return FSavedCopy; }
    // While false, TakeSavedCopy does nothing (after questions, so that the copy stays the one before
    // the edit).
    bool KeepSavedCopy() const { return FKeepSavedCopy; }
    void SetKeepSavedCopy(bool Value) { FKeepSavedCopy = Value; }
    // Set by the facade on a listed posting the server returns without having stored it.
    bool ArrivedAsNew() const { return FArrivedAsNew; }
    void SetArrivedAsNew(bool Value) { FArrivedAsNew = Value; }
    void TakeSavedCopy();
    void RestoreSavedCopy();
    // After every load: the account number from its parts, and the server's 0 and -1 as the nulls.
    void AfterLoad();

    // From another posting only: every property but the account number, which AfterLoad derives.
    void Assign(TObject *Source) override;
    bool Validate() override;
    void CopyState(bool Save) override;
    // A new value of the posting for the server; the caller holds the only reference.
    std::shared_ptr<posteringer::TPosteringState> GetState();

protected:
    ~TPosteringStateCO() override;

private:
    void SetCode(const QString &Name, QChar &Field, QChar Value);
    void SetDefaults();

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TKOVDate> FDato;
    std::unique_ptr<TKOVDate> FDatoUltimo;
    QString FAjourfoertInitialer;
    double FBelob = 0;
    int FBilagPostering = 0;
    QChar FDebetKredit;
    QString FIdfelt1;
    int FIdfelt2 = 0;
    QChar FIndberetterKode;
    QChar FKodeAflusning;
    QChar FKodeAjour;
    QChar FKodeGodkend;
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
    QChar FPosteringsTypeKode;
    QString FPosteringsundertype;
    QChar FRegnskabsType;
    int FSystemNummer = 0;
    bool FTekstFraKontoplan = false;
    QString FTekstPostering;
    QChar FUrlOprindelse;
    QString FUrl;

    TPosteringStateCO *FModpostering = nullptr;
    TPosteringStateCO *FSavedCopy = nullptr;
    bool FKeepSavedCopy = true;
    bool FArrivedAsNew = false;
};
