#pragma once

// One line of an item file being imported into invoicing, set by the file reader by property name (the
// field names of the import filter's column map) and shown in the import's result grid; the import
// turns it into a TVareStateCO. Not bound to a server value.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TVareStateCO;

class TFakturaVareCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TFakturaVareCO, TKOVForretningsKlasse)

public:
    TFakturaVareCO();

    QString enhed() const { return FEnhed; }
    void Setenhed(const QString &Value) { SetField(QStringLiteral("enhed"), FEnhed, Value); }
    int konto() const { return FKonto; }
    void Setkonto(int Value) { SetField(QStringLiteral("konto"), FKonto, Value); }
    double kostprisExcl() const { return FKostprisExcl; }
    void SetkostprisExcl(double Value) { SetField(QStringLiteral("kostprisExcl"), FKostprisExcl, Value); }
    double kostprisIncl() const { return FKostprisIncl; }
    void SetkostprisIncl(double Value) { SetField(QStringLiteral("kostprisIncl"), FKostprisIncl, Value); }
    QString kundeKonto() const { return FKundeKonto; }
    void SetkundeKonto(const QString &Value) { SetField(QStringLiteral("kundeKonto"), FKundeKonto, Value); }
    double rabat() const { return FRabat; }
    void Setrabat(double Value) { SetField(QStringLiteral("rabat"), FRabat, Value); }
    double salgsprisExcl() const { return FSalgsprisExcl; }
    void SetsalgsprisExcl(double Value) { SetField(QStringLiteral("salgsprisExcl"), FSalgsprisExcl, Value); }
    double salgsprisIncl() const { return FSalgsprisIncl; }
    void SetsalgsprisIncl(double Value) { SetField(QStringLiteral("salgsprisIncl"), FSalgsprisIncl, Value); }
    QString vareBet() const { return FVareBet; }
    void SetvareBet(const QString &Value) { SetField(QStringLiteral("vareBet"), FVareBet, Value); }
    QString varenr() const { return FVarenr; }
    void Setvarenr(const QString &Value) { SetField(QStringLiteral("varenr"), FVarenr, Value); }

    // From an object of the same class only, every property through its setter.
    void Assign(TObject *Source) override;

    // The line into a new item: its number, name, unit, customer account, account and discount, the
    // cost and sales price including VAT when the filter maps that column (KostprisInkl, SalgsprisInkl)
    // and else the one excluding it; neither miscellaneous nor default, no update date or initials. An
    // account outside the account numbers raises EKOVInvalidValue and leaves the item as it was.
    void UdfyldVare(TVareStateCO *Vare, bool KostprisInkl, bool SalgsprisInkl) const;

protected:
    ~TFakturaVareCO() override;

private:
    QString FEnhed;
    QString FKundeKonto;
    QString FVareBet;
    QString FVarenr;
    double FKostprisExcl = 0.0;
    double FKostprisIncl = 0.0;
    double FRabat = 0.0;
    double FSalgsprisExcl = 0.0;
    double FSalgsprisIncl = 0.0;
    int FKonto = 0;
};
