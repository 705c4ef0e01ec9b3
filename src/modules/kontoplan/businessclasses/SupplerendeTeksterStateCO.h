#pragma once

// The supplementary text of an account: its lines, first line first. An account reaches it through its
// association "supplerendeTekst".

#include <memory>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "modules/main/Q27CorbaObject.h"

namespace kontoplan {
class TSupplerendeTeksterState;
}

class TSupplerendeTeksterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSupplerendeTeksterStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplan.server.SupplerendeTeksterState");

    TSupplerendeTeksterStateCO();

    // The lines; published as a variant holding the list, so that an edit session can log and restore it.
    const QStringList &linier() const { return Loaded(QStringLiteral("linier"), FLinier); }
    void Setlinier(const QStringList &Value) { SetField(QStringLiteral("linier"), FLinier, Value); }

    // From another text the base's properties only: the lines are not copied.
    void Assign(TObject *Source) override;
    // A value with lines replaces the lines held; one with an empty id changes only the id.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplan::TSupplerendeTeksterState> GetState();

protected:
    ~TSupplerendeTeksterStateCO() override;

private:
    QVariant LinierAsVariant() const { return linier(); }
    void SetLinierAsVariant(const QVariant &Value) { Setlinier(Value.toStringList()); }

    QStringList FLinier;
};
