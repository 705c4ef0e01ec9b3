#pragma once

// One hit of the voucher-archive search: an archived voucher with its number, dates, sender, amount, tags,
// document address, comment and e-invoice note. From the server a voucher number or an amount of 0
// becomes null; both go back as they are held.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace arkiv {
class TArkivBilagSoegeState;
}

class TArkivBilagSoegeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TArkivBilagSoegeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.arkiv.server.ArkivBilagSoegeState");

    TArkivBilagSoegeStateCO();

    // The voucher was linked before.
    bool linketTidliger() const { return Loaded(QStringLiteral("linketTidliger"), FLinketTidliger); }
    void SetlinketTidliger(bool Value) { SetField(QStringLiteral("linketTidliger"), FLinketTidliger, Value); }
    int bilagsnr() const { return Loaded(QStringLiteral("bilagsnr"), FBilagsnr); }
    void Setbilagsnr(int Value) { SetField(QStringLiteral("bilagsnr"), FBilagsnr, Value); }
    TKOVDate *arkivDato() const;
    void SetarkivDato(TKOVDate *Value);
    QString afsender() const { return Loaded(QStringLiteral("afsender"), FAfsender); }
    void Setafsender(const QString &Value) { SetField(QStringLiteral("afsender"), FAfsender, Value); }
    QString afsenderComputed() const { return Loaded(QStringLiteral("afsenderComputed"), FAfsenderComputed); }
    void SetafsenderComputed(const QString &Value)
    {
        SetField(QStringLiteral("afsenderComputed"), FAfsenderComputed, Value);
    }
    TKOVDate *betalingsDato() const;
    void SetbetalingsDato(TKOVDate *Value);
    TKOVDate *fakturaDato() const;
    void SetfakturaDato(TKOVDate *Value);
    double belob() const { return Loaded(QStringLiteral("belob"), FBelob); }
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, Value); }
    QString tags() const { return Loaded(QStringLiteral("tags"), FTags); }
    void Settags(const QString &Value) { SetField(QStringLiteral("tags"), FTags, Value); }
    // The voucher is an e-invoice.
    bool efakturaKode() const { return Loaded(QStringLiteral("efakturaKode"), FEfakturaKode); }
    void SetefakturaKode(bool Value) { SetField(QStringLiteral("efakturaKode"), FEfakturaKode, Value); }
    // The address of the voucher's document.
    QString url() const { return Loaded(QStringLiteral("url"), FUrl); }
    void Seturl(const QString &Value) { SetField(QStringLiteral("url"), FUrl, Value); }
    QString arkivKommentar() const { return Loaded(QStringLiteral("arkivKommentar"), FArkivKommentar); }
    void SetarkivKommentar(const QString &Value) { SetField(QStringLiteral("arkivKommentar"), FArkivKommentar, Value); }
    QString eFakturaNote() const { return Loaded(QStringLiteral("eFakturaNote"), FEFakturaNote); }
    void SeteFakturaNote(const QString &Value) { SetField(QStringLiteral("eFakturaNote"), FEFakturaNote, Value); }
    // The symbol-font characters of the search grids: "i" when the voucher has a document, and "3" for
    // a comment or note when a linked voucher has a document or an unlinked one has none.
    QString bilagSymbol() const;
    QString kommentarSymbol() const;

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<arkiv::TArkivBilagSoegeState> GetState();

protected:
    ~TArkivBilagSoegeStateCO() override;

private:
    bool FLinketTidliger = false;
    int FBilagsnr = 0;
    std::unique_ptr<TKOVDate> FArkivDato;
    QString FAfsender;
    QString FAfsenderComputed;
    std::unique_ptr<TKOVDate> FBetalingsDato;
    std::unique_ptr<TKOVDate> FFakturaDato;
    double FBelob = 0.0;
    QString FTags;
    bool FEfakturaKode = false;
    QString FUrl;
    QString FArkivKommentar;
    QString FEFakturaNote;
};
