#pragma once

// One row of the VAT statement grid: a field of a VAT return or one VAT line of the text catalogue. The
// grid shows the returns as its columns; the row only says what each cell of the row shows.

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

class TMomsOpgoerelseParameter : public TKOVForretningsKlasse
{
    KOV_CLASS(TMomsOpgoerelseParameter, TKOVForretningsKlasse)

public:
    // The propName of a VAT line row, and the row types.
    static inline const QString MomsLinie = QStringLiteral("momslinie");
    static constexpr QChar FeltRaekke = u'F';
    static constexpr QChar LinieRaekke = u'V';

    TMomsOpgoerelseParameter();

    QString navn() const { return FNavn; }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, Value); }
    QString propName() const { return FPropName; }
    void SetpropName(const QString &Value) { SetField(QStringLiteral("propName"), FPropName, Value); }
    int linienr() const { return FLinienr; }
    void Setlinienr(int Value) { SetField(QStringLiteral("linienr"), FLinienr, Value); }
    QChar linietype() const { return FLinietype; }
    void Setlinietype(QChar Value) { SetField(QStringLiteral("linietype"), FLinietype, Value); }
    bool maaEditeres() const { return FMaaEditeres; }
    void SetmaaEditeres(bool Value) { SetField(QStringLiteral("maaEditeres"), FMaaEditeres, Value); }

    bool ErLinie() const { return FLinietype == LinieRaekke; }

    void Assign(TObject *Source) override;

protected:
    ~TMomsOpgoerelseParameter() override;

private:
    QString FNavn;
    QString FPropName;
    int FLinienr = 0;
    QChar FLinietype = FeltRaekke;
    bool FMaaEditeres = false;
};
