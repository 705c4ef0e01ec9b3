#pragma once

// One cash-book posting, the row of the posting screens. Empty numbers are held as the integer and
// float nulls and travel as 0 or -1; the account is a TQ27KontoNr that travels as basic account and
// sub-account; the posting's own text and the chart-of-accounts text are kept apart.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/kasseregistrering/co/EksternposteringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;

class TEksternposteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TEksternposteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TEksternposteringStateCO)

public:
    // A posting without a posting date.
    static constexpr int ErrIngenPosteringsdato = 1001006;
    // A reserved reference type given to a posting that was not loaded with it.
    static constexpr int ErrReserveretReferencetype = 1610175;
    // The value of posteringsTilstandsaendring of a new posting.
    static constexpr int IngenTilstandsaendring = 0;

    TEksternposteringStateCO();

    // A new posting with the posting defaults, of the current member's books.
    void CreateNew() override;

    // Client-only properties.
    QString bilagSymbol() const;
    int kodePersonNumerisk() const;
    void SetkodePersonNumerisk(int Value);
    int kodeVirkprivatNumerisk() const;
    void SetkodeVirkprivatNumerisk(int Value);
    QString kommentarSymbol() const;
    TQ27KontoNr *kontonummer() const;
    // On a bank posting ("DA", 'O', 'E', 'O') notes whether the account really changed; always clears
    // the codes that depend on the account.
    void Setkontonummer(TQ27KontoNr *Value);
    QString oldIdfelt1() const { return FOldIdfelt1; }
    void SetoldIdfelt1(const QString &Value) { FOldIdfelt1 = Value; }
    int oldidfelt2() const { return FOldidfelt2; }
    void Setoldidfelt2(int Value) { FOldidfelt2 = Value; }
    // Empty unless the posting shows the chart-of-accounts text.
    QString tekstKontoplan() const { return FTekstFraKontoplan ? FTekstKontoplan : QString(); }
    void SettekstKontoplan(const QString &Value);
    double tmpMoms() const { return FTmpMoms; }
    void SettmpMoms(double Value) { FTmpMoms = Value; }
    bool kontoChanged() const { return FKontoChanged; }
    void SetkontoChanged(bool Value) { FKontoChanged = Value; }
    double belobUdenMoms() const;

    // Mirrored properties with setters of their own.
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, FloatFromNull(Value)); }
    void SetbelobMoms(double Value) { SetField(QStringLiteral("belobMoms"), FBelobMoms, FloatFromNull(Value)); }
    // Upper-cases a-z only.
    void Setidfelt1(const QString &Value);
    // Leaving 'I' clears the codes that depend on the account.
    void SetkodeAjour(QChar Value);
    // An empty text lets the chart-of-accounts text show; any other text hides it.
    void SettekstPostering(const QString &Value);

    // The amount and payment type as the server last stored them; idfelt1 as last loaded.
    double gemtBelob = NullFloat;
    int gemtBetalingsart = 0;
    QString indlaestIdfelt1;

    // The first 35 characters of Text as the chart-of-accounts text, without notice; for copies.
    void SaetKontoplanTekst(const QString &Text);

    // The listed postings, each taking its date and payment type as the server holds them.
    static void ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List);
    // From another posting only: the mirrored properties through the setters, the account by value.
    void Assign(TObject *Source) override;
    bool Validate() override;
    bool ValidateProperty(const QString &Name) override;
    QString GetPropertyCaption(const QString &Name) const override;

protected:
    ~TEksternposteringStateCO() override;

private:
    // The server's codes of none (-1) as the posting's null, and back; the posting's "no VAT code" is 0 on a
    // posting of update type 'I'.
    static int KodeFraServer(int Value);
    static int KodeTilServer(int Value);
    int MomsKodeTilServer(int Value) const;
    void SetDefaults();
    void NulstilKoder();

    // Made when a screen first uses it, like the dates.
    TLazyValue<TQ27KontoNr> FKontonummer;
    QString FOldIdfelt1;
    QString FTekstKontoplan;
    double FTmpMoms = 0;
    int FOldidfelt2 = NullInt;
    bool FKontoChanged = false;
};
