#pragma once

// A Danish CPR number: ten digits, ddmmyy followed by four digits, held without the dash.

#include <QString>

#include "kovtools/KOVEmbeddedClass.h"

class TKOVCprNr : public TKOVEmbeddedClass
{
    KOV_CLASS(TKOVCprNr, TKOVEmbeddedClass)

public:
    TKOVCprNr();
    TKOVCprNr(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    explicit TKOVCprNr(QObject *Owner);

    // Empty, or ten digits whose first six form a date (day + 60 allowed, century 20). On failure
    // Message and Code tell why: code 5 for the form, code 6 for the date.
    static bool Validate(const QString &Text, QString &Message, int &Code);

    // Copies the other number's text without validating it.
    void Assign(const TObject *Source) override;
    // Validated first: an invalid text raises EKOVInvalidValue and is not stored.
    void SetAsString(const QString &Value) override;
    // The Variant's text passed to SetAsString; Null is the empty number.
    void SetAsVariant(const QVariant &Value) override;

protected:
    QString DoGetAsPresentation() const override;
    QString DoGetAsString() const override;
    QVariant DoGetAsVariant() const override;

private:
    QString FText;
};
