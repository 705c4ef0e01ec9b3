#pragma once

// One detail line of an account link: the coupled account kontonummer and how the coupled posting's
// amount and two quantities are worked out, each from a basis ("...A": " " none, "B" the amount, "1" or
// "2" a quantity), a value ("...B") and a divisor ("...C"), each with the marker of the level that set it.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;
namespace kontokoblinger {
class TKoblingDetailState;
}

class TKoblingDetailStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKoblingDetailStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontokoblinger.server.KoblingDetailState");

    TKoblingDetailStateCO();

    // A new line is active ("A"), its active code set at the level being edited ("*"), and every other
    // level marker, its level and its origin blank.
    void CreateNew() override;

    // aktivKode and oprindelsesKode are stored upper-cased, the bases with a-z upper-cased and " " for an
    // empty text, typeKode with a-z upper-cased.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    QChar aktivKode() const { return Loaded(QStringLiteral("aktivKode"), FAktivKode); }
    void SetaktivKode(QChar Value);
    QChar aktivKodeNiv() const { return Loaded(QStringLiteral("aktivKodeNiv"), FAktivKodeNiv); }
    void SetaktivKodeNiv(QChar Value) { SetField(QStringLiteral("aktivKodeNiv"), FAktivKodeNiv, Value); }
    QString beregnBelobA() const { return Loaded(QStringLiteral("beregnBelobA"), FBeregnBelobA); }
    void SetberegnBelobA(const QString &Value);
    QChar beregnBelobANiv() const { return Loaded(QStringLiteral("beregnBelobANiv"), FBeregnBelobANiv); }
    void SetberegnBelobANiv(QChar Value) { SetField(QStringLiteral("beregnBelobANiv"), FBeregnBelobANiv, Value); }
    double beregnBelobB() const { return Loaded(QStringLiteral("beregnBelobB"), FBeregnBelobB); }
    void SetberegnBelobB(double Value) { SetField(QStringLiteral("beregnBelobB"), FBeregnBelobB, Value); }
    QChar beregnBelobBNiv() const { return Loaded(QStringLiteral("beregnBelobBNiv"), FBeregnBelobBNiv); }
    void SetberegnBelobBNiv(QChar Value) { SetField(QStringLiteral("beregnBelobBNiv"), FBeregnBelobBNiv, Value); }
    double beregnBelobC() const { return Loaded(QStringLiteral("beregnBelobC"), FBeregnBelobC); }
    void SetberegnBelobC(double Value) { SetField(QStringLiteral("beregnBelobC"), FBeregnBelobC, Value); }
    QChar beregnBelobCNiv() const { return Loaded(QStringLiteral("beregnBelobCNiv"), FBeregnBelobCNiv); }
    void SetberegnBelobCNiv(QChar Value) { SetField(QStringLiteral("beregnBelobCNiv"), FBeregnBelobCNiv, Value); }
    QString beregnKvantum1A() const { return Loaded(QStringLiteral("beregnKvantum1A"), FBeregnKvantum1A); }
    void SetberegnKvantum1A(const QString &Value);
    QChar beregnKvantum1ANiv() const { return Loaded(QStringLiteral("beregnKvantum1ANiv"), FBeregnKvantum1ANiv); }
    void SetberegnKvantum1ANiv(QChar Value)
    {
        SetField(QStringLiteral("beregnKvantum1ANiv"), FBeregnKvantum1ANiv, Value);
    }
    double beregnKvantum1B() const { return Loaded(QStringLiteral("beregnKvantum1B"), FBeregnKvantum1B); }
    void SetberegnKvantum1B(double Value) { SetField(QStringLiteral("beregnKvantum1B"), FBeregnKvantum1B, Value); }
    QChar beregnKvantum1BNiv() const { return Loaded(QStringLiteral("beregnKvantum1BNiv"), FBeregnKvantum1BNiv); }
    void SetberegnKvantum1BNiv(QChar Value)
    {
        SetField(QStringLiteral("beregnKvantum1BNiv"), FBeregnKvantum1BNiv, Value);
    }
    double beregnKvantum1C() const { return Loaded(QStringLiteral("beregnKvantum1C"), FBeregnKvantum1C); }
    void SetberegnKvantum1C(double Value) { SetField(QStringLiteral("beregnKvantum1C"), FBeregnKvantum1C, Value); }
    QChar beregnKvantum1CNiv() const { return Loaded(QStringLiteral("beregnKvantum1CNiv"), FBeregnKvantum1CNiv); }
    void SetberegnKvantum1CNiv(QChar Value)
    {
        SetField(QStringLiteral("beregnKvantum1CNiv"), FBeregnKvantum1CNiv, Value);
    }
    QString beregnKvantum2A() const { return Loaded(QStringLiteral("beregnKvantum2A"), FBeregnKvantum2A); }
    void SetberegnKvantum2A(const QString &Value);
    QChar beregnKvantum2ANiv() const { return Loaded(QStringLiteral("beregnKvantum2ANiv"), FBeregnKvantum2ANiv); }
    void SetberegnKvantum2ANiv(QChar Value)
    {
        SetField(QStringLiteral("beregnKvantum2ANiv"), FBeregnKvantum2ANiv, Value);
    }
    double beregnKvantum2B() const { return Loaded(QStringLiteral("beregnKvantum2B"), FBeregnKvantum2B); }
    void SetberegnKvantum2B(double Value) { SetField(QStringLiteral("beregnKvantum2B"), FBeregnKvantum2B, Value); }
    QChar beregnKvantum2BNiv() const { return Loaded(QStringLiteral("beregnKvantum2BNiv"), FBeregnKvantum2BNiv); }
    void SetberegnKvantum2BNiv(QChar Value)
    {
        SetField(QStringLiteral("beregnKvantum2BNiv"), FBeregnKvantum2BNiv, Value);
    }
    double beregnKvantum2C() const { return Loaded(QStringLiteral("beregnKvantum2C"), FBeregnKvantum2C); }
    void SetberegnKvantum2C(double Value) { SetField(QStringLiteral("beregnKvantum2C"), FBeregnKvantum2C, Value); }
    QChar beregnKvantum2CNiv() const { return Loaded(QStringLiteral("beregnKvantum2CNiv"), FBeregnKvantum2CNiv); }
    void SetberegnKvantum2CNiv(QChar Value)
    {
        SetField(QStringLiteral("beregnKvantum2CNiv"), FBeregnKvantum2CNiv, Value);
    }
    QChar koblingNiv() const { return Loaded(QStringLiteral("koblingNiv"), FKoblingNiv); }
    void SetkoblingNiv(QChar Value) { SetField(QStringLiteral("koblingNiv"), FKoblingNiv, Value); }
    int kontoGrundkonto() const { return Loaded(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto); }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    QString kontoTekst() const { return Loaded(QStringLiteral("kontoTekst"), FKontoTekst); }
    void SetkontoTekst(const QString &Value) { SetField(QStringLiteral("kontoTekst"), FKontoTekst, Value); }
    int loebeNr() const { return Loaded(QStringLiteral("loebeNr"), FLoebeNr); }
    void SetloebeNr(int Value) { SetField(QStringLiteral("loebeNr"), FLoebeNr, Value); }
    QChar oprindelsesKode() const { return Loaded(QStringLiteral("oprindelsesKode"), FOprindelsesKode); }
    void SetoprindelsesKode(QChar Value);
    QString typeKode() const { return Loaded(QStringLiteral("typeKode"), FTypeKode); }
    void SettypeKode(const QString &Value);
    QChar typeKodeNiv() const { return Loaded(QStringLiteral("typeKodeNiv"), FTypeKodeNiv); }
    void SettypeKodeNiv(QChar Value) { SetField(QStringLiteral("typeKodeNiv"), FTypeKodeNiv, Value); }

    // From another line only: every property but kontonummer, the date by value.
    void Assign(TObject *Source) override;
    // Saved by an edit session: every "Niv" marker whose value the session changed becomes "*".
    void SaveObject() override;
    // Towards the server the account parts are taken from kontonummer and a null value or divisor becomes
    // 0, in the line too; from the server kontonummer is made from the parts.
    void CopyState(bool Save) override;
    // A new value of the line for the server; the caller holds the only reference.
    std::shared_ptr<kontokoblinger::TKoblingDetailState> GetState();

protected:
    ~TKoblingDetailStateCO() override;

private:
    // The text with a-z upper-cased; other characters stay.
    static QString UpCaseAscii(const QString &Text);

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    QChar FAktivKode;
    QChar FAktivKodeNiv;
    QString FBeregnBelobA;
    QChar FBeregnBelobANiv;
    double FBeregnBelobB = 0.0;
    QChar FBeregnBelobBNiv;
    double FBeregnBelobC = 0.0;
    QChar FBeregnBelobCNiv;
    QString FBeregnKvantum1A;
    QChar FBeregnKvantum1ANiv;
    double FBeregnKvantum1B = 0.0;
    QChar FBeregnKvantum1BNiv;
    double FBeregnKvantum1C = 0.0;
    QChar FBeregnKvantum1CNiv;
    QString FBeregnKvantum2A;
    QChar FBeregnKvantum2ANiv;
    double FBeregnKvantum2B = 0.0;
    QChar FBeregnKvantum2BNiv;
    double FBeregnKvantum2C = 0.0;
    QChar FBeregnKvantum2CNiv;
    QChar FKoblingNiv;
    int FKontoGrundkonto = 0;
    int FKontoSpecifikation = 0;
    QString FKontoTekst;
    int FLoebeNr = 0;
    QChar FOprindelsesKode;
    QString FTypeKode;
    QChar FTypeKodeNiv;
};
