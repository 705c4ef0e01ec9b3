#pragma once

// The field-skip setting of one entry field: which setting columns skip the field in cash-book or
// invoice entry ("J" skipped, "N" not, blank no value, "-" not applicable) and which of them the user set.

#include "interfaces/opsaetning/co/FeltOverspringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TFeltOverspringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFeltOverspringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFeltOverspringStateCO)

public:
    TFeltOverspringStateCO();

    // The value or mark of setting column Index (from 0), read without completing a partial load; the
    // NUL character outside the text.
    QChar GetVaerdi(int Index) const { return CharAt(FVaerdier, Index); }
    QChar GetMaerke(int Index) const { return CharAt(FMaerker, Index); }
    // Replaces one character through the property's setter (logged and notified); an index outside the
    // text changes nothing.
    void SetVaerdi(int Index, QChar Value);
    void SetMaerke(int Index, QChar Value);

    // From another field-skip setting only; the ObjectID stays.
    void Assign(TObject *Source) override;

protected:
    ~TFeltOverspringStateCO() override;

private:
    static QChar CharAt(const QString &Text, int Index)
    {
        return Index >= 0 && Index < Text.size() ? Text.at(Index) : QChar(u'\0');
    }
};
