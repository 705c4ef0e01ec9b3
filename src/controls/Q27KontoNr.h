#pragma once

// The account number of the chart of accounts: the four-digit basic account times 100 plus the
// two-digit sub-account, -1 for no account. Typed texts are six digits ("010005"), or the shown
// form with a blank ("0100 05"), or with autoFill the basic account alone ("0100").

#include <QString>

#include "kovtools/KOVEmbeddedClass.h"

class QWidget;

class TQ27KontoNr : public TKOVEmbeddedClass
{
    KOV_CLASS(TQ27KontoNr, TKOVEmbeddedClass)

public:
    static constexpr int NullValue = -1;
    static constexpr int ErrorCode = 1100042;

    TQ27KontoNr();
    TQ27KontoNr(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    explicit TQ27KontoNr(QObject *Owner);

    // Published. validerKontonummer: typed texts must be six digits. autoFill: four-digit basic
    // account and six-digit storage text, and a missing sub-account becomes 00.
    bool validerKontonummer() const { return FValiderKontonummer; }
    void SetvaliderKontonummer(bool Value) { FValiderKontonummer = Value; }
    bool autoFill() const { return FAutoFill; }
    void SetautoFill(bool Value) { FAutoFill = Value; }

    // Copies another account number's value without validating it.
    void Assign(const TObject *Source) override;
    // -1..999999, else EKOVInvalidValue "Ugyldigt kontonummer" (code 1100042) and the value stays.
    void SetAsInteger(int Value) override;
    // A typed text: blank for no account; see the header comment. Invalid texts raise
    // EKOVInvalidValue "Ulovligt kontonummer" (six characters, not all digits) or "Ugyldigt
    // kontonummer" (code 1100042).
    void SetAsString(const QString &Value) override;
    // The Variant's integer; Null is no account.
    void SetAsVariant(const QVariant &Value) override;
    void SetKonto(int Grundkonto, int Specifikation);

    // -1 for no account.
    int GetGrundkonto() const;
    int GetSpecifikation() const;
    // True for no account and for 0.
    bool IsEmpty() const override;
    QString PresentationPattern() const override { return QStringLiteral("9999 99"); }

    // True while the program-wide suspension is on and this value is not owned by the exempt
    // dialog or a chart-of-accounts form (or has no form at all).
    bool ValidationSuspended() const;

    // Suspends validation of every account number except those on ExemptDialog (the account
    // picker while it is shown) and on a chart-of-accounts form.
    static void SetIgnorerValidering(bool Value, QWidget *ExemptDialog = nullptr);
    static bool GetIgnorerValidering();
    // While off (the default), the account 7999 65 reads as the empty text.
    static void SetVisKonto799965(bool Value);

protected:
    int DoGetAsInteger() const override;
    QString DoGetAsPresentation() const override;
    QString DoGetAsString() const override;
    QVariant DoGetAsVariant() const override;

private:
    void ValidateText(const QString &Value) const;
    bool IsHidden() const;

    int FValue = 0;
    bool FValiderKontonummer = true;
    bool FAutoFill = true;
};
