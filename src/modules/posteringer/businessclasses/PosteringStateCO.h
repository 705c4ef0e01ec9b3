#pragma once

// One posting of the statement (status, adjusting or opening posting): its account, codes, amounts and
// voucher link, its counter-posting, and a copy of itself as last saved so that a screen can roll back
// an edit the user declines to confirm. Empty codes are held as the integer null and quantities as the
// float null; the copy to the server value gives the server its 0 and -1 for them.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/posteringer/co/PosteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;

class TPosteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPosteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPosteringStateCO)

public:
    // The posting type is not 'E', 'I' or 'U'.
    static constexpr int ErrUgyldigPosteringstype = 1703001;

    TPosteringStateCO();

    // A new posting with the posting defaults, of the current member's books.
    void CreateNew() override;

    TQ27KontoNr *kontonummer() const;
    // Choosing an account clears its dimensions: VAT code, production branch, place, person and
    // business/private code.
    void Setkontonummer(TQ27KontoNr *Value);
    // kodePerson and kodeVirkprivat as a digit; ' ' is the integer null.
    int kodePersonNumerisk() const;
    void SetkodePersonNumerisk(int Value);
    int kodeVirkprivatNumerisk() const;
    void SetkodeVirkprivatNumerisk(int Value);
    // "i" when the posting has a voucher link, else empty.
    QString bilagSymbol() const;

    // Mirrored properties that store the integer and float nulls as 0.
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, FloatFromNull(Value)); }
    void SetbilagPostering(int Value)
    {
        SetField(QStringLiteral("bilagPostering"), FBilagPostering, IntFromNull(Value));
    }
    void Setidfelt1(const QString &Value);
    void Setidfelt2(int Value) { SetField(QStringLiteral("idfelt2"), FIdfelt2, IntFromNull(Value)); }
    void Setkvantum1Postering(double Value)
    {
        SetField(QStringLiteral("kvantum1Postering"), FKvantum1Postering, FloatFromNull(Value));
    }
    void Setkvantum2Postering(double Value)
    {
        SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, FloatFromNull(Value));
    }
    void SetlobenummerPostering(int Value)
    {
        SetField(QStringLiteral("lobenummerPostering"), FLobenummerPostering, IntFromNull(Value));
    }
    // Upper-cased; a posting of type 'E' or 'I' is a debit unless it says debit or credit already.
    void SetposteringsTypeKode(QChar Value);
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, IntFromNull(Value)); }

    // The counter-posting, or null; the posting holds one reference to it.
    TPosteringStateCO *Modpostering() const { return FModpostering; }
    void SetModpostering(TPosteringStateCO *Value);
    // The copy as last saved, or null; created on first use and owned by the posting.
    TPosteringStateCO *SavedCopy() const { return FSavedCopy; }
    // While false, TakeSavedCopy does nothing (after questions, so that the copy stays the one before
    // the edit).
    bool KeepSavedCopy() const { return FKeepSavedCopy; }
    void SetKeepSavedCopy(bool Value) { FKeepSavedCopy = Value; }
    // The proposal mark, off when the posting is made: set by the statement-pictures facade on a proposed
    // posting the server returns without having stored it (its id begins "[NEW]"), so that the posting
    // screens treat it as new; a load of a stored posting clears it.
    bool ArrivedAsNew() const { return FArrivedAsNew; }
    void SetArrivedAsNew(bool Value) { FArrivedAsNew = Value; }
    void TakeSavedCopy();
    void RestoreSavedCopy();
    // After every load: the account number from its parts, and the server's 0 and -1 as the nulls.
    void AfterLoad();

    bool Validate() override;
    void CopyState(bool Save) override;

protected:
    ~TPosteringStateCO() override;

private:
    // The server's code of none (-1) for the posting's null; the VAT code of none is 0 on the types that
    // carry no VAT line.
    static int KodeTilServer(int Value);
    int MomsKodeTilServer(int Value) const;
    void SetDefaults();

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    TPosteringStateCO *FModpostering = nullptr;
    TPosteringStateCO *FSavedCopy = nullptr;
    bool FKeepSavedCopy = true;
    bool FArrivedAsNew = false;
};
