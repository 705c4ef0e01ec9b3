#pragma once

// A standard property (an operation type, "driftsgren"): the model books of one kind of farm or
// business within chart of accounts 1 or 5.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace hovedmodul {
class TDriftsgrenState;
}

class TDriftsgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftsgrenStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.DriftsgrenState");

    TDriftsgrenStateCO();

    // The getters read the fields as they are: these objects are always loaded whole.
    int kontoplan() const { return FKontoplan; }
    void Setkontoplan(int Value) { SetField(QStringLiteral("kontoplan"), FKontoplan, Value); }
    int loebenr() const { return FLoebenr; }
    void Setloebenr(int Value) { SetField(QStringLiteral("loebenr"), FLoebenr, Value); }
    QString driftsgrenTekst() const { return FDriftsgrenTekst; }
    void SetdriftsgrenTekst(const QString &Value)
    {
        SetField(QStringLiteral("driftsgrenTekst"), FDriftsgrenTekst, Value);
    }
    int basisEjendom() const { return FBasisEjendom; }
    void SetbasisEjendom(int Value) { SetField(QStringLiteral("basisEjendom"), FBasisEjendom, Value); }
    int brancheKode() const { return FBrancheKode; }
    void SetbrancheKode(int Value) { SetField(QStringLiteral("brancheKode"), FBrancheKode, Value); }
    TKOVDate *ajourfoertDato() const { return FAjourfoertDato.get(); }
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return FAjourfoertInitialer; }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    // The basisEjendom of the last server value read, so the maintenance screen sees a changed basis.
    int oldBasisEjendom() const { return FOldBasisEjendom; }
    // Ticked in a choice list; client only, never sent.
    bool selected() const { return FSelected; }
    void Setselected(bool Value) { SetField(QStringLiteral("selected"), FSelected, Value); }

    // Copies the server's properties; selected and oldBasisEjendom stay as they are.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TDriftsgrenState> GetState();

protected:
    ~TDriftsgrenStateCO() override;

private:
    int FKontoplan = 0;
    int FLoebenr = 0;
    QString FDriftsgrenTekst;
    int FBasisEjendom = 0;
    int FBrancheKode = 0;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    int FOldBasisEjendom = 0;
    bool FSelected = false;
};
