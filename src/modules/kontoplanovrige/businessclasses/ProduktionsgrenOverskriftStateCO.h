#pragma once

// One heading line of the production-branch list: its text stands above the branches from
// fraProduktionsGren on, at depth grenNiveau of the heading tree.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kontoplanovrige {
enum class KontoNiveauer : int;
class TProduktionsgrenOverskriftState;
} // namespace kontoplanovrige

class TProduktionsgrenOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProduktionsgrenOverskriftStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kontoplanovrige.server.ProduktionsgrenOverskriftState");

    TProduktionsgrenOverskriftStateCO();

    int fraProduktionsGren() const { return Loaded(QStringLiteral("fraProduktionsGren"), FFraProduktionsGren); }
    void SetfraProduktionsGren(int Value)
    {
        SetField(QStringLiteral("fraProduktionsGren"), FFraProduktionsGren, Value);
    }
    // 0 for a top heading.
    int grenNiveau() const { return Loaded(QStringLiteral("grenNiveau"), FGrenNiveau); }
    void SetgrenNiveau(int Value) { SetField(QStringLiteral("grenNiveau"), FGrenNiveau, Value); }
    // The level that owns the heading.
    kontoplanovrige::KontoNiveauer kontoNiveau() const;
    void SetkontoNiveau(kontoplanovrige::KontoNiveauer Value);
    QString overskriftsTekst() const { return Loaded(QStringLiteral("overskriftsTekst"), FOverskriftsTekst); }
    void SetoverskriftsTekst(const QString &Value)
    {
        SetField(QStringLiteral("overskriftsTekst"), FOverskriftsTekst, Value);
    }

    // From another heading only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TProduktionsgrenOverskriftState> GetState();

protected:
    ~TProduktionsgrenOverskriftStateCO() override;

private:
    int FFraProduktionsGren = 0;
    int FGrenNiveau = 0;
    int FKontoNiveau = 0;
    QString FOverskriftsTekst;
};
