#pragma once

// Declares TkolonneOpstillingParameter: one row of the column set-up dialog's inverted grid, naming the
// column property the row shows. It lives only in the client.

#include <QString>
#include <QStringList>

#include "kovtools/KOVForretningsKlasse.h"

class TkolonneOpstillingParameter : public TKOVForretningsKlasse
{
    KOV_CLASS(TkolonneOpstillingParameter, TKOVForretningsKlasse)

public:
    // The line kind of a row whose cells come from the column objects.
    static constexpr qint16 KolonneLinie = 70;

    TkolonneOpstillingParameter();

    QString navn() const { return FNavn; }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, Value); }
    bool maaEditeres() const { return FMaaEditeres; }
    void SetmaaEditeres(bool Value) { SetField(QStringLiteral("maaEditeres"), FMaaEditeres, Value); }
    int linienr() const { return FLinienr; }
    void Setlinienr(int Value) { SetField(QStringLiteral("linienr"), FLinienr, Value); }
    qint16 linietype() const { return FLinietype; }
    void Setlinietype(qint16 Value) { SetField(QStringLiteral("linietype"), FLinietype, Value); }
    QString propName() const { return FPropName; }
    void SetpropName(const QString &Value) { SetField(QStringLiteral("propName"), FPropName, Value); }

    // The per-column texts, one per position in the set-up dialog's column list.
    const QStringList &Tekster() const { return FTekster; }
    // Pads the texts with empty ones until they hold more than Antal entries.
    void Udvid(int Antal);
    // Sets the text at Index (padding first) and reports a change of "ObjectID", so the grid redraws the row.
    void SaetTekst(int Index, const QString &Tekst);

    // The base object and navn only.
    void Assign(TObject *Source) override;

protected:
    ~TkolonneOpstillingParameter() override;

private:
    QString FNavn;
    QStringList FTekster;
    bool FMaaEditeres = false;
    int FLinienr = 0;
    qint16 FLinietype = 0;
    QString FPropName;
};
