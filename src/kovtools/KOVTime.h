#pragma once

// A time of day held as the fraction of a day. The empty time is InitialValue: -1 while the system
// object keeps undefined values (and when there is none), else 0, so that with 0 midnight reads empty.

#include <QString>

#include "kovtools/KOVEmbeddedClass.h"

class TKOVTime : public TKOVEmbeddedClass
{
    KOV_CLASS(TKOVTime, TKOVEmbeddedClass)

public:
    TKOVTime();
    TKOVTime(TKOVForretningsKlasse *Owner, const QString &PropertyName);
    explicit TKOVTime(QObject *Owner);

    // The empty time, asked anew at each use.
    static int InitialValue();

    void Assign(const TObject *Source) override;

    double AsDateTime() const { return FValue; }
    void SetAsDateTime(double Value);
    double AsTime() const { return FValue; }
    void SetAsTime(double Value);

    // hhmmss; InitialValue empties the time. Anything else that is no time of day raises
    // EKOVInvalidValue (code 4) and leaves the value as it was.
    void SetAsInteger(int Value) override;
    // A decimal integer passed to SetAsInteger; another text raises EConvertError.
    void SetAsString(const QString &Value) override;
    // The Variant's integer passed to SetAsInteger; Null empties the time.
    void SetAsVariant(const QVariant &Value) override;

protected:
    int DoGetAsInteger() const override;
    QString DoGetAsPresentation() const override;
    QString DoGetAsString() const override;
    QVariant DoGetAsVariant() const override;

private:
    bool IsInitial() const { return FValue == double(InitialValue()); }

    double FValue;
};
