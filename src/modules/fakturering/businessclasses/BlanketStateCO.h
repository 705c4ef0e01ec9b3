#pragma once

// One invoicing form: a draft, quote, invoice, credit note, reminder, interest note or order (blanketType
// -1 unknown, 0 to 6), with its receiver, payment method and terms, issuing property, print template,
// state and currency, and its lines (BlanketLinier, filled by the invoicing facade). The numbers that the
// screens show empty are the null value here where the server has 0 and go back as 0, left in the form;
// an empty place (kodeSted) travels as -1. status is derived from the kind and the state flags. Members
// the screens do not show (the voucher number, the mail state, the property's titles) are kept as read
// and sent back.

#include <memory>

#include "interfaces/fakturering/co/BlanketStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;
class TQ27KontoNr;

// The customer number reserved for cash sales: invoice entry refuses a form of it (error 1630001) and keeps
// its customer note closed.
inline constexpr qint64 KontantKundeNr = 999999999900;

class TBlanketStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBlanketStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBlanketStateCO)

public:
    TBlanketStateCO();

    void CreateNew() override;

    // Setters that tell more: the account number follows its parts; the kind and the state flags renew
    // the status; the name and address tell the delivery text; an empty exchange rate is stored as 0.
    void SetkontoGrund(int Value);
    void SetkontoSpec(int Value);
    void SetblanketType(int Value);
    void Setsendt(bool Value);
    void Setudskrevet(bool Value);
    void SetAnvendeFaktura(bool Value);
    void Setnavn(const QString &Value);
    void Setadresse(const QString &Value);
    void SetvalutakursIndtast(double Value);

    // kontoGrund * 100 + kontoSpec, 0 while either is empty.
    TQ27KontoNr *kontonummer() const;
    QString blanketTypeNrStreng() const;
    // A decimal integer sets blanketType; another text raises EConvertError and changes nothing.
    void SetblanketTypeNrStreng(const QString &Value);
    // The payment method's type text, a blank and its supplementary text.
    QString indbetalMaadeAsText() const;
    QString betalBetingAsText() const;
    QString leveringsAdresseAsText() const;
    // The screens' own flag: no notice, not sent, not copied.
    bool valutakursIndtastet() const { return FValutakursIndtastet; }
    void SetvalutakursIndtastet(bool Value) { FValutakursIndtastet = Value; }

    // The form's lines (TBlanketLinieStateCO), one reference each; the list is made on first use.
    TKOVObjectList *BlanketLinier();
    // The lines become those of Linier, each with a reference of its own; the old ones are released.
    void SetBlanketLinier(TKOVObjectList *Linier);

    // The status text from the kind and the state flags, then its notice.
    void OpdaterStatus();
    // Releases the reference the variable holds while the identity map still counts it; the variable is
    // emptied in every case.
    static void FrigivHelt(TBlanketStateCO *&Blanket);

protected:
    ~TBlanketStateCO() override;

private:
    void OpdaterKontonummer();
    static int StedFraServer(int Value);
    int StedTilServer(int Value) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    TKOVObjectList *FBlanketLinier = nullptr;
    bool FValutakursIndtastet = false;
};
