#pragma once

// A period from one date to another: the period argument of the server operations of the cash book,
// the postings, the statement and the controls.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace generel {
class TPeriodeState;
}

class TKOVDate;

class TPeriodeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPeriodeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.generel.server.PeriodeState");

    TPeriodeStateCO();

    TKOVDate *fraDato() const;
    void SetfraDato(TKOVDate *Value);
    TKOVDate *tilDato() const;
    void SettilDato(TKOVDate *Value);

    // From another period only: both dates.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<generel::TPeriodeState> GetState();

protected:
    ~TPeriodeStateCO() override;

private:
    std::unique_ptr<TKOVDate> FFraDato;
    std::unique_ptr<TKOVDate> FTilDato;
};
