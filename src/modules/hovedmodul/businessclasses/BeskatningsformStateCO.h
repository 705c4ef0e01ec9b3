#pragma once

// The taxation form of a property; only read, never saved.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TBeskatningsformState;
}

class TBeskatningsformStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBeskatningsformStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.BeskatningsformState");

    TBeskatningsformStateCO();

    int virksomhedsType() const { return Loaded(QStringLiteral("virksomhedsType"), FVirksomhedsType); }
    void SetvirksomhedsType(int Value) { SetField(QStringLiteral("virksomhedsType"), FVirksomhedsType, Value); }
    int aegteFaelleStatus() const { return Loaded(QStringLiteral("aegteFaelleStatus"), FAegteFaelleStatus); }
    void SetaegteFaelleStatus(int Value) { SetField(QStringLiteral("aegteFaelleStatus"), FAegteFaelleStatus, Value); }
    bool erVirOrdning() const { return Loaded(QStringLiteral("erVirOrdning"), FErVirOrdning); }
    void SeterVirOrdning(bool Value) { SetField(QStringLiteral("erVirOrdning"), FErVirOrdning, Value); }
    bool erKapitalOrdning() const { return Loaded(QStringLiteral("erKapitalOrdning"), FErKapitalOrdning); }
    void SeterKapitalOrdning(bool Value) { SetField(QStringLiteral("erKapitalOrdning"), FErKapitalOrdning, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TBeskatningsformStateCO() override;

private:
    int FVirksomhedsType = 0;
    int FAegteFaelleStatus = 0;
    bool FErVirOrdning = false;
    bool FErKapitalOrdning = false;
};
