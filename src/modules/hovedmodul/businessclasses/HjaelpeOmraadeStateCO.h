#pragma once

// A help area: a numbered group of the help links kept on the server.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class THjaelpeOmraadeState;
}

class THjaelpeOmraadeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(THjaelpeOmraadeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.HjaelpeOmraadeState");

    THjaelpeOmraadeStateCO();

    // An emptied number cell holds the integer null.
    int omraadeNr() const;
    void SetomraadeNr(int Value);
    QString omraadeNavn() const;
    void SetomraadeNavn(const QString &Value);

    // From another help area only; any other source is ignored.
    void Assign(TObject *Source) override;
    // An empty omraadeNr goes to the server as 0; everything else travels as it is, both ways.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::THjaelpeOmraadeState> GetState();

protected:
    ~THjaelpeOmraadeStateCO() override;

private:
    int FOmraadeNr = 0;
    QString FOmraadeNavn;
};
