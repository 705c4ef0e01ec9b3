#pragma once

// The totals of control outcomes (errors, warnings, accepted) of a statement's completion and of its
// task choice, counted over the statement areas the caller chose.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TStatusBilledeSammentaelState;
}

class TStatusBilledeSammentaelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusBilledeSammentaelStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.opgoerelse.server.StatusBilledeSammentaelState");

    TStatusBilledeSammentaelStateCO();

    int faerdiggoerelseFejl() const { return Loaded(QStringLiteral("faerdiggoerelseFejl"), FFaerdiggoerelseFejl); }
    void SetfaerdiggoerelseFejl(int Value)
    {
        SetField(QStringLiteral("faerdiggoerelseFejl"), FFaerdiggoerelseFejl, Value);
    }
    int faerdiggoerelseAdvarsler() const
    {
        return Loaded(QStringLiteral("faerdiggoerelseAdvarsler"), FFaerdiggoerelseAdvarsler);
    }
    void SetfaerdiggoerelseAdvarsler(int Value)
    {
        SetField(QStringLiteral("faerdiggoerelseAdvarsler"), FFaerdiggoerelseAdvarsler, Value);
    }
    int faerdiggoerelseAccepterede() const
    {
        return Loaded(QStringLiteral("faerdiggoerelseAccepterede"), FFaerdiggoerelseAccepterede);
    }
    void SetfaerdiggoerelseAccepterede(int Value)
    {
        SetField(QStringLiteral("faerdiggoerelseAccepterede"), FFaerdiggoerelseAccepterede, Value);
    }
    int opgavevalgFejl() const { return Loaded(QStringLiteral("opgavevalgFejl"), FOpgavevalgFejl); }
    void SetopgavevalgFejl(int Value) { SetField(QStringLiteral("opgavevalgFejl"), FOpgavevalgFejl, Value); }
    int opgavevalgAdvarsler() const { return Loaded(QStringLiteral("opgavevalgAdvarsler"), FOpgavevalgAdvarsler); }
    void SetopgavevalgAdvarsler(int Value)
    {
        SetField(QStringLiteral("opgavevalgAdvarsler"), FOpgavevalgAdvarsler, Value);
    }
    int opgavevalgAccepterede() const
    {
        return Loaded(QStringLiteral("opgavevalgAccepterede"), FOpgavevalgAccepterede);
    }
    void SetopgavevalgAccepterede(int Value)
    {
        SetField(QStringLiteral("opgavevalgAccepterede"), FOpgavevalgAccepterede, Value);
    }

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TStatusBilledeSammentaelStateCO() override;

private:
    int FFaerdiggoerelseFejl = 0;
    int FFaerdiggoerelseAdvarsler = 0;
    int FFaerdiggoerelseAccepterede = 0;
    int FOpgavevalgFejl = 0;
    int FOpgavevalgAdvarsler = 0;
    int FOpgavevalgAccepterede = 0;
};
