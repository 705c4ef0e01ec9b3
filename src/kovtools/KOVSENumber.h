#pragma once

// Declares TKOVSENumberValidation and TKOVSENumber.
//
// A Danish SE number: eight digits whose last is the modulus-11 check digit, held as an integer
// (0 = empty). Owners may switch either check off.

#include <memory>

#include <QString>

#include "kovtools/KOVEmbeddedClass.h"

class TKOVSENumberValidation : public TObject
{
public:
    // The text must have exactly 8 characters.
    bool CheckLength = true;
    // The last digit must be the modulus-11 check digit of the others.
    bool CheckModulus = true;
};

class TKOVSENumber : public TKOVEmbeddedClass
{
    KOV_CLASS(TKOVSENumber, TKOVEmbeddedClass)

public:
    TKOVSENumber();
    TKOVSENumber(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    explicit TKOVSENumber(QObject *Owner);
    ~TKOVSENumber() override;

    TKOVSENumberValidation *Validation() const { return FValidation.get(); }

    // Empty, or a numeric text that passes the checks switched on; on failure code 9.
    bool Validate(const QString &Text, QString &Message, int &Code) const;

    // Copies the other number's value without validating it; the check settings stay.
    void Assign(const TObject *Source) override;
    // Validated as the decimal text (0 as the empty text), then stored.
    void SetAsInteger(int Value) override;
    // Validated, then stored as its integer (0 for the empty text).
    void SetAsString(const QString &Value) override;
    // The Variant's text passed to SetAsString; Null is the empty number.
    void SetAsVariant(const QVariant &Value) override;

protected:
    int DoGetAsInteger() const override;
    QString DoGetAsPresentation() const override;
    QString DoGetAsString() const override;
    QVariant DoGetAsVariant() const override;

private:
    void Store(const QString &Text);

    int FValue = 0;
    std::unique_ptr<TKOVSENumberValidation> FValidation;
};
