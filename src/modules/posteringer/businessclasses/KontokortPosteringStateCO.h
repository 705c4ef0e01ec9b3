#pragma once

// One line of the account card: a posting seen from the card's account, with its counter-account. The
// card only reads it and marks it for its marked sums; a line is never saved. Unlike other client
// objects it holds the nulls, so the grid shows empty cells: no voucher, reference or quantity (0 on the
// wire) and no VAT code, place or production branch (-1 on the wire) are null in the line.

#include <QString>

#include "interfaces/posteringer/co/KontokortPosteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/Q27LazyValue.h"

class TQ27KontoNr;

class TKontokortPosteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokortPosteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontokortPosteringStateCO)

public:
    TKontokortPosteringStateCO();

    // The counter-account, basic account * 100 + sub-account; empty (-1) for none.
    TQ27KontoNr *modKontonummer() const;
    void SetmodKontonummer(TQ27KontoNr *Value);
    // Client only: the line counts in the card's marked sums.
    bool sumMarkering() const { return FSumMarkering; }
    void SetsumMarkering(bool Value);
    // "i" for a line with a voucher link, else empty.
    QString bilagSymbol() const;
    // "3" for a line with an archive comment or an e-invoice note whose link and voucher agree: a linked
    // line with a voucher number, or an unlinked one without; else empty.
    QString kommentarSymbol() const;
    // Every character up to the blank counts as no link.
    bool HarBilagslink() const;

    // From another line only: the stored properties, not the mark.
    void Assign(TObject *Source) override;
    // The nulls become the wire's 0 and -1 in the value sent, and the wire's become nulls in the line.
    void CopyState(bool Save) override;

protected:
    ~TKontokortPosteringStateCO() override;

private:
    // Made when a screen first shows it, like the dates: a card of many lines shows few at a time.
    TLazyValue<TQ27KontoNr> FModKontonummer;
    bool FSumMarkering = false;
};
