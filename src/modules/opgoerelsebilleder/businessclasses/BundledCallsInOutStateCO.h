#pragma once

// The in-out value of the combined save-and-recalculate call: the posting and counter-posting sent, and
// as the server returns them. The properties hold the server values themselves, shared, not copied.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelsebilleder {
class TBundledCallsInOutState;
}
namespace posteringer {
class TPosteringState;
}

class TBundledCallsInOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBundledCallsInOutStateCO, TQ27CorbaObject)

public:
    using TPostering = std::shared_ptr<posteringer::TPosteringState>;

    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.opgoerelsebilleder.server.BundledCallsInOutState");

    TBundledCallsInOutStateCO();

    TPostering postering() const { return Loaded(QStringLiteral("postering"), FPostering); }
    void Setpostering(const TPostering &Value) { SetField(QStringLiteral("postering"), FPostering, Value); }
    TPostering modPostering() const { return Loaded(QStringLiteral("modPostering"), FModPostering); }
    void SetmodPostering(const TPostering &Value) { SetField(QStringLiteral("modPostering"), FModPostering, Value); }

    // From another object of the class only: both postings, shared.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelsebilleder::TBundledCallsInOutState> GetState();

protected:
    ~TBundledCallsInOutStateCO() override;

private:
    TPostering FPostering;
    TPostering FModPostering;
};
