#pragma once

// The CPR numbers of a property's owner and spouse, ten digits without hyphen; the screen checks them.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TStamdataCprNumreState;
}

class TStamdataCprNumreStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataCprNumreStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.StamdataCprNumreState");

    TStamdataCprNumreStateCO();

    QString personnummerEjer() const { return Loaded(QStringLiteral("personnummerEjer"), FPersonnummerEjer); }
    void SetpersonnummerEjer(const QString &Value)
    {
        SetField(QStringLiteral("personnummerEjer"), FPersonnummerEjer, Value);
    }
    QString personnummerAagtefaalle() const
    {
        return Loaded(QStringLiteral("personnummerAagtefaalle"), FPersonnummerAagtefaalle);
    }
    void SetpersonnummerAagtefaalle(const QString &Value)
    {
        SetField(QStringLiteral("personnummerAagtefaalle"), FPersonnummerAagtefaalle, Value);
    }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TStamdataCprNumreState> GetState();

protected:
    ~TStamdataCprNumreStateCO() override;

private:
    QString FPersonnummerEjer;
    QString FPersonnummerAagtefaalle;
};
