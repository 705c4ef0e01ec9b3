#pragma once

// One line of a bank, cash-book or budget file as the import filter converted it: the proposed
// posting of bank-data posting, with the text-to-account rules that match its text. A business object
// without a server class.

#include <memory>

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TKOVDate;
class TKOVObjectList;
class TQ27KontoNr;

class TBankdataKassepostCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TBankdataKassepostCO, TKOVForretningsKlasse)

public:
    TBankdataKassepostCO();

    // A new line has no account (-1), the null voucher, reference number, amount and quantity 1, is to
    // be transferred, matches nothing and is not sorted yet (-1).
    void CreateNew() override;

    TKOVDate *dato() const { return FDato.get(); }
    void Setdato(TKOVDate *Value);
    double belob() const { return FBelob; }
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, Value); }
    QString tekst() const { return FTekst; }
    void Settekst(const QString &Value) { SetField(QStringLiteral("tekst"), FTekst, Value); }
    TQ27KontoNr *konto() const { return FKonto.get(); }
    void Setkonto(TQ27KontoNr *Value);
    bool overfoeres() const { return FOverfoeres; }
    void Setoverfoeres(bool Value) { SetField(QStringLiteral("overfoeres"), FOverfoeres, Value); }
    QString refId() const { return FRefId; }
    void SetrefId(const QString &Value) { SetField(QStringLiteral("refId"), FRefId, Value); }
    int refNr() const { return FRefNr; }
    void SetrefNr(int Value) { SetField(QStringLiteral("refNr"), FRefNr, Value); }
    int bilag() const { return FBilag; }
    void Setbilag(int Value) { SetField(QStringLiteral("bilag"), FBilag, Value); }
    double kvantum1() const { return FKvantum1; }
    void Setkvantum1(double Value) { SetField(QStringLiteral("kvantum1"), FKvantum1, Value); }
    QString url() const { return FUrl; }
    void Seturl(const QString &Value) { SetField(QStringLiteral("url"), FUrl, Value); }
    qint64 eksternKonto() const { return FEksternKonto; }
    void SeteksternKonto(qint64 Value) { SetField(QStringLiteral("eksternKonto"), FEksternKonto, Value); }
    QString eksternKontoTekst() const { return FEksternKontoTekst; }
    void SeteksternKontoTekst(const QString &Value)
    {
        SetField(QStringLiteral("eksternKontoTekst"), FEksternKontoTekst, Value);
    }
    double kvantum2() const { return FKvantum2; }
    void Setkvantum2(double Value) { SetField(QStringLiteral("kvantum2"), FKvantum2, Value); }
    QString momsKode() const { return FMomsKode; }
    void SetmomsKode(const QString &Value) { SetField(QStringLiteral("momsKode"), FMomsKode, Value); }
    double nettoBelob() const { return FNettoBelob; }
    void SetnettoBelob(double Value) { SetField(QStringLiteral("nettoBelob"), FNettoBelob, Value); }
    double momsBelob() const { return FMomsBelob; }
    void SetmomsBelob(double Value) { SetField(QStringLiteral("momsBelob"), FMomsBelob, Value); }
    int sortering() const { return FSortering; }
    void Setsortering(int Value) { SetField(QStringLiteral("sortering"), FSortering, Value); }
    int antalMatches() const { return FAntalMatches; }
    void SetantalMatches(int Value) { SetField(QStringLiteral("antalMatches"), FAntalMatches, Value); }
    // The matching text-to-account rules, owned by the line: they are released with it.
    TKOVObjectList *matchListe() const { return FMatchListe.get(); }

    // Copies the fields read from the file; the account, the order and the matches stay.
    void Assign(TObject *Source) override;

protected:
    ~TBankdataKassepostCO() override;

private:
    struct TFrigivListe
    {
        void operator()(TKOVObjectList *Liste) const;
    };

    std::unique_ptr<TKOVDate> FDato;
    double FBelob = 0;
    QString FTekst;
    std::unique_ptr<TQ27KontoNr> FKonto;
    bool FOverfoeres = false;
    QString FRefId;
    int FRefNr = 0;
    int FBilag = 0;
    double FKvantum1 = 0;
    QString FUrl;
    qint64 FEksternKonto = 0;
    QString FEksternKontoTekst;
    double FKvantum2 = 0;
    QString FMomsKode;
    double FNettoBelob = 0;
    double FMomsBelob = 0;
    int FSortering = 0;
    int FAntalMatches = 0;
    std::unique_ptr<TKOVObjectList, TFrigivListe> FMatchListe;
};
