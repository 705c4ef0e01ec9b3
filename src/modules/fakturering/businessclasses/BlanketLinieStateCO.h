#pragma once

// One line of an invoicing form: an item with its quantities, price, discount, surcharge and VAT. The
// amounts that the screens show empty are the null value here where the server has 0 and go back as 0,
// left in the line; a line with a price and no quantity goes as one of it. The line's discount, total and
// the amounts in the form's currency (blanketKurs: the form's rate, set when the line hangs on its form)
// are computed at each read.

#include "interfaces/fakturering/co/BlanketLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

// The properties by which the invoicing facade sorts a form's lines: form first, then running number.
inline const QString BlanketIdPropNavn = QStringLiteral("blanketId");
inline const QString LoebeNrPropNavn = QStringLiteral("loebeNr");

class TBlanketLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBlanketLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBlanketLinieStateCO)

public:
    TBlanketLinieStateCO();

    // The quantity, price and discount also tell the derived amounts; the item number the plain text.
    void Setantal(double Value);
    void SetsalgsPris(double Value);
    void SetrabatPct(double Value);
    void SetvareNr(const QString &Value);

    double blanketKurs() const { return Loaded(QStringLiteral("blanketKurs"), FBlanketKurs); }
    void SetblanketKurs(double Value) { SetField(QStringLiteral("blanketKurs"), FBlanketKurs, Value); }
    // The discount of the line, rounded to øre; 0 without a discount percentage or a price.
    double rabatIalt() const;
    // Price times quantity less the discount, rounded to øre; 0 while either is empty.
    double prisIalt() const;
    // The price in the form's currency; 0 without a rate. Writing it sets salgsPris (with a rate).
    double omrSalgspris() const;
    void SetomrSalgspris(double Value);
    double omrSalgsprisIalt() const;
    // The VAT preset is "I" or "U".
    bool momsPligtig() const;
    // The item text as plain text: a rich text's paragraphs joined by blanks. Writing sets the text as it is.
    QString vareBetegnelseAsPlainText() const;
    void SetvareBetegnelseAsPlainText(const QString &Value);

protected:
    ~TBlanketLinieStateCO() override;

private:
    double Brutto() const;

    double FBlanketKurs = 0.0;
};
