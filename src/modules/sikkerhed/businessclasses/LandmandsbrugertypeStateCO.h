#pragma once

// One text line of the description of a farmer user type.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace sikkerhed {
class TLandmandsbrugertypeState;
}

class TLandmandsbrugertypeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandmandsbrugertypeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.LandmandsbrugertypeState");

    TLandmandsbrugertypeStateCO();

    int brugerType() const;
    void SetbrugerType(int Value);
    // The line's place within its user type, from 1.
    int linieNummer() const;
    void SetlinieNummer(int Value);
    QString tekst() const;
    void Settekst(const QString &Value);

    // From another line only; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<sikkerhed::TLandmandsbrugertypeState> GetState();

protected:
    ~TLandmandsbrugertypeStateCO() override;

private:
    int FBrugerType = 0;
    int FLinieNummer = 0;
    QString FTekst;
};
