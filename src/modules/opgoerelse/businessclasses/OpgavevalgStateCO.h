#pragma once

// The task choice of a property: the chosen task and view, the statement and opening-balance periods with
// those of the year before, and per statement area (VAT, tax, operating, liquidity) its flags and codes.
// Three properties differ in case from their wire keys: momsPrincip, skatKortPeriodisk and
// driftKortPeriodisk travel as "momsprincip", "skatKortperiodisk" and "driftKortperiodisk".

#include <QString>

#include "interfaces/opgoerelse/co/OpgavevalgStateCO.h"
#include "modules/main/OpgavevalgInterface.h"
#include "modules/main/Q27CorbaObject.h"

class TOpgavevalgStateCO : public TQ27CorbaObject, public IOpgavevalg
{
    KOV_CLASS(TOpgavevalgStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpgavevalgStateCO)

public:
    TOpgavevalgStateCO();

    TKOVForretningsKlasse *Objekt() override { return this; }
    const TKOVForretningsKlasse *Objekt() const override { return this; }

    // The short-period flag of an area as 2 (short) or 1; writing 2 sets the flag, anything else
    // clears it.
    int bMomsOpgoerelsesOmfang() const { return momsKortperiodisk() ? 2 : 1; }
    void SetbMomsOpgoerelsesOmfang(int Value) { SetmomsKortperiodisk(Value == 2); }
    int bSkatOpgoerelsesOmfang() const { return skatKortPeriodisk() ? 2 : 1; }
    void SetbSkatOpgoerelsesOmfang(int Value) { SetskatKortPeriodisk(Value == 2); }
    int bDriftOpgoerelsesOmfang() const { return driftKortPeriodisk() ? 2 : 1; }
    void SetbDriftOpgoerelsesOmfang(int Value) { SetdriftKortPeriodisk(Value == 2); }
    int bLikvOpgoerelsesOmfang() const { return likvKortperiodisk() ? 2 : 1; }
    void SetbLikvOpgoerelsesOmfang(int Value) { SetlikvKortperiodisk(Value == 2); }

    // Display texts; empty for values without a text.
    QString bMomsPrincipText() const;
    QString bMomsVirkTypeText() const { return VirkTypeText(momsVirktype()); }
    QString bSkatVirkTypeText() const { return VirkTypeText(skatVirktype()); }
    QString bDriftVirkTypeText() const { return VirkTypeText(driftVirktype()); }
    QString bLikvVirkTypeText() const { return VirkTypeText(likvVirktype()); }
    QString bMomsSelskabText() const { return SelskabText(momsSelskab()); }
    QString bSkatSelskabText() const { return SelskabText(skatSelskab()); }
    QString bDriftSelskabText() const { return SelskabText(driftSelskab()); }
    QString bLikvSelskabText() const { return SelskabText(likvSelskab()); }
    QString bOpgoerelsesTypeText() const;

    // The master data shared by all tasks, from the area UpdateStamdata picks. Plain stored
    // values: writing one sends no notice.
    QString stamdataTypeText() const { return FStamdataTypeText; }
    void SetstamdataTypeText(const QString &Value) { FStamdataTypeText = Value; }
    QString stamdataVirkTypeText() const { return FStamdataVirkTypeText; }
    void SetstamdataVirkTypeText(const QString &Value) { FStamdataVirkTypeText = Value; }
    bool stamdataIseltager() const { return FStamdataIseltager; }
    void SetstamdataIseltager(bool Value) { FStamdataIseltager = Value; }

    // A new task choice with its area settings cleared.
    void CreateNew() override;
    // Clears the area settings through their setters; the general part, the I/S flags of VAT
    // and liquidity, momsLynmoms and the master-data values stay.
    void SetDefaults();
    // Takes the master-data values from the first area in use (tax, VAT, operating,
    // liquidity), else from the first that exists; empty when none does.
    void UpdateStamdata();
    // True when Other is a task choice with the same settings in every area (the general part
    // and the affected, exists and new flags are not compared).
    bool SameSettings(const TObject *Other) const;
    // Sets each area's affected flag to whether its settings differ from Other's.
    void MarkAffected(const TObject *Other) override;
    // For each area in use in Other: marks it affected when its master data differ, then
    // copies them.
    void TakeOverStamdata(const IOpgavevalg *Other) override;

    // From another task choice only: every property.
    void Assign(TObject *Source) override;

protected:
    ~TOpgavevalgStateCO() override;

private:
    static QString VirkTypeText(int Virktype);
    static QString SelskabText(int Selskab);

    QString FStamdataTypeText;
    QString FStamdataVirkTypeText;
    bool FStamdataIseltager = false;
};
