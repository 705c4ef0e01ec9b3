#pragma once

// One production branch, the posting dimension that divides a farm's postings among the branches of
// its operation, at the national ('L'), district ('K') or property ('E') level that owns it.

#include "interfaces/kontoplanovrige/co/ProduktionsgrenStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TProduktionsgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProduktionsgrenStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TProduktionsgrenStateCO)

public:
    TProduktionsgrenStateCO();

    // Not in any collective production branch.
    void CreateNew() override;

    // Client only: the collective branch's number as text, empty for none; set by each load.
    QString displaySamleProduktionsgrensNummer() const
    {
        return Loaded(QStringLiteral("displaySamleProduktionsgrensNummer"), FDisplaySamleProduktionsgrensNummer);
    }
    void SetdisplaySamleProduktionsgrensNummer(const QString &Value)
    {
        SetField(QStringLiteral("displaySamleProduktionsgrensNummer"), FDisplaySamleProduktionsgrensNummer, Value);
    }

protected:
    ~TProduktionsgrenStateCO() override;

private:
    QString FDisplaySamleProduktionsgrensNummer;
};
