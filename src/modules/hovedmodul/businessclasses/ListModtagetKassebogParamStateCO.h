#pragma once

// The parameters of the list of cash-book and status-slip receipts of a district's properties.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TListModtagetKassebogParamState;
}

class TListModtagetKassebogParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListModtagetKassebogParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.hovedmodul.server.ListModtagetKassebogParamState");

    TListModtagetKassebogParamStateCO();

    int kredsNummer() const;
    void SetkredsNummer(int Value);
    int aar() const;
    void Setaar(int Value);
    // First and last working group of the range; empty means no limit on that side.
    QString holdNrFra() const;
    void SetholdNrFra(const QString &Value);
    QString holdNrTil() const;
    void SetholdNrTil(const QString &Value);
    // 1 cash book, 2 status slip.
    int modtagetType() const;
    void SetmodtagetType(int Value);

    // From another parameter object only; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are: no empty-value conversion.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TListModtagetKassebogParamState> GetState();

protected:
    ~TListModtagetKassebogParamStateCO() override;

private:
    int FKredsNummer = 0;
    int FAar = 0;
    QString FHoldNrFra;
    QString FHoldNrTil;
    int FModtagetType = 0;
};
