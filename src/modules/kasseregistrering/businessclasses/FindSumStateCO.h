#pragma once

// The sums of the postings that a filtered posting search found; only read from the server.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kasseregistrering {
class TFindSumState;
}

class TFindSumStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFindSumStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kasseregistrering.server.FindSumState");

    TFindSumStateCO();

    double kvantum1() const { return Loaded(QStringLiteral("kvantum1"), FKvantum1); }
    void Setkvantum1(double Value) { SetField(QStringLiteral("kvantum1"), FKvantum1, Value); }
    double kvantum2() const { return Loaded(QStringLiteral("kvantum2"), FKvantum2); }
    void Setkvantum2(double Value) { SetField(QStringLiteral("kvantum2"), FKvantum2, Value); }
    double bruttoBeloeb() const { return Loaded(QStringLiteral("bruttoBeloeb"), FBruttoBeloeb); }
    void SetbruttoBeloeb(double Value) { SetField(QStringLiteral("bruttoBeloeb"), FBruttoBeloeb, Value); }
    double nettoBeloeb() const { return Loaded(QStringLiteral("nettoBeloeb"), FNettoBeloeb); }
    void SetnettoBeloeb(double Value) { SetField(QStringLiteral("nettoBeloeb"), FNettoBeloeb, Value); }
    double momsBeloeb() const { return Loaded(QStringLiteral("momsBeloeb"), FMomsBeloeb); }
    void SetmomsBeloeb(double Value) { SetField(QStringLiteral("momsBeloeb"), FMomsBeloeb, Value); }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TFindSumStateCO() override;

private:
    double FKvantum1 = 0.0;
    double FKvantum2 = 0.0;
    double FBruttoBeloeb = 0.0;
    double FNettoBeloeb = 0.0;
    double FMomsBeloeb = 0.0;
};
