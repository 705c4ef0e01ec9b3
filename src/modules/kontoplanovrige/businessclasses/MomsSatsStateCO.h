#pragma once

// One VAT rate of a VAT code for a period.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kontoplanovrige {
class TMomsSatsState;
}

class TMomsSatsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsSatsStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplanovrige.server.MomsSatsState");

    TMomsSatsStateCO();

    int momsKode() const { return Loaded(QStringLiteral("momsKode"), FMomsKode); }
    void SetmomsKode(int Value) { SetField(QStringLiteral("momsKode"), FMomsKode, Value); }
    // In per cent.
    double momsSats() const { return Loaded(QStringLiteral("momsSats"), FMomsSats); }
    void SetmomsSats(double Value) { SetField(QStringLiteral("momsSats"), FMomsSats, Value); }
    // The default marker; stored with its first character upper-cased (å, æ and ø included).
    QString forvalg() const { return Loaded(QStringLiteral("forvalg"), FForvalg); }
    void Setforvalg(const QString &Value) { SetField(QStringLiteral("forvalg"), FForvalg, UpCaseFirst(Value)); }
    TKOVDate *datoFra() const;
    // Takes the value of the date given.
    void SetdatoFra(TKOVDate *Value);
    // Empty for a rate without end.
    TKOVDate *datoTil() const;
    void SetdatoTil(TKOVDate *Value);
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    // Empty on a rate that was never saved.
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }

    // From another VAT rate only, the dates by value.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TMomsSatsState> GetState();

protected:
    ~TMomsSatsStateCO() override;

private:
    int FMomsKode = 0;
    double FMomsSats = 0.0;
    QString FForvalg;
    std::unique_ptr<TKOVDate> FDatoFra;
    std::unique_ptr<TKOVDate> FDatoTil;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
