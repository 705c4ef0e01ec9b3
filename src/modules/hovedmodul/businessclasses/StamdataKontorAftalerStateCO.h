#pragma once

// The office's agreements on a property: working group, dispatch address, consultants and the permissions for
// electronic dispatch. A wire dispatch-address code of 0 reads as the integer null, so the screen shows it empty.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TStamdataKontorAftalerState;
}

class TStamdataKontorAftalerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataKontorAftalerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.StamdataKontorAftalerState");

    TStamdataKontorAftalerStateCO();

    QString holdNr() const
    {
        CheckLoaded(QStringLiteral("holdNr"));
        return FHoldNr;
    }
    void SetholdNr(const QString &Value) { SetField(QStringLiteral("holdNr"), FHoldNr, Value); }
    int kodeForsendelsesAdresse() const
    {
        CheckLoaded(QStringLiteral("kodeForsendelsesAdresse"));
        return FKodeForsendelsesAdresse;
    }
    // The integer null is stored as 0.
    void SetkodeForsendelsesAdresse(int Value)
    {
        SetField(QStringLiteral("kodeForsendelsesAdresse"), FKodeForsendelsesAdresse, IntFromNull(Value));
    }
    QString okonomiKonsulentSkat() const
    {
        CheckLoaded(QStringLiteral("okonomiKonsulentSkat"));
        return FOkonomiKonsulentSkat;
    }
    void SetokonomiKonsulentSkat(const QString &Value)
    {
        SetField(QStringLiteral("okonomiKonsulentSkat"), FOkonomiKonsulentSkat, Value);
    }
    QString emailOkonomiKonsulentSkat() const
    {
        CheckLoaded(QStringLiteral("emailOkonomiKonsulentSkat"));
        return FEmailOkonomiKonsulentSkat;
    }
    void SetemailOkonomiKonsulentSkat(const QString &Value)
    {
        SetField(QStringLiteral("emailOkonomiKonsulentSkat"), FEmailOkonomiKonsulentSkat, Value);
    }
    QString okonomiKonsulentDrift() const
    {
        CheckLoaded(QStringLiteral("okonomiKonsulentDrift"));
        return FOkonomiKonsulentDrift;
    }
    void SetokonomiKonsulentDrift(const QString &Value)
    {
        SetField(QStringLiteral("okonomiKonsulentDrift"), FOkonomiKonsulentDrift, Value);
    }
    QString emailOkonomiKonsulentDrift() const
    {
        CheckLoaded(QStringLiteral("emailOkonomiKonsulentDrift"));
        return FEmailOkonomiKonsulentDrift;
    }
    void SetemailOkonomiKonsulentDrift(const QString &Value)
    {
        SetField(QStringLiteral("emailOkonomiKonsulentDrift"), FEmailOkonomiKonsulentDrift, Value);
    }
    QString regnskabsAssistent() const
    {
        CheckLoaded(QStringLiteral("regnskabsAssistent"));
        return FRegnskabsAssistent;
    }
    void SetregnskabsAssistent(const QString &Value)
    {
        SetField(QStringLiteral("regnskabsAssistent"), FRegnskabsAssistent, Value);
    }
    QString emailRegnskabsAssistent() const
    {
        CheckLoaded(QStringLiteral("emailRegnskabsAssistent"));
        return FEmailRegnskabsAssistent;
    }
    void SetemailRegnskabsAssistent(const QString &Value)
    {
        SetField(QStringLiteral("emailRegnskabsAssistent"), FEmailRegnskabsAssistent, Value);
    }
    QString tilladMomsOpgoerelse() const
    {
        CheckLoaded(QStringLiteral("tilladMomsOpgoerelse"));
        return FTilladMomsOpgoerelse;
    }
    void SettilladMomsOpgoerelse(const QString &Value)
    {
        SetField(QStringLiteral("tilladMomsOpgoerelse"), FTilladMomsOpgoerelse, Value);
    }
    QString tilladSkatteRegnskab() const
    {
        CheckLoaded(QStringLiteral("tilladSkatteRegnskab"));
        return FTilladSkatteRegnskab;
    }
    void SettilladSkatteRegnskab(const QString &Value)
    {
        SetField(QStringLiteral("tilladSkatteRegnskab"), FTilladSkatteRegnskab, Value);
    }
    QString tilladDriftsRegnskab() const
    {
        CheckLoaded(QStringLiteral("tilladDriftsRegnskab"));
        return FTilladDriftsRegnskab;
    }
    void SettilladDriftsRegnskab(const QString &Value)
    {
        SetField(QStringLiteral("tilladDriftsRegnskab"), FTilladDriftsRegnskab, Value);
    }
    QString tilladBudgetKontrol() const
    {
        CheckLoaded(QStringLiteral("tilladBudgetKontrol"));
        return FTilladBudgetKontrol;
    }
    void SettilladBudgetKontrol(const QString &Value)
    {
        SetField(QStringLiteral("tilladBudgetKontrol"), FTilladBudgetKontrol, Value);
    }
    QString statusSeddelIndsendesAfLandmand() const
    {
        CheckLoaded(QStringLiteral("statusSeddelIndsendesAfLandmand"));
        return FStatusSeddelIndsendesAfLandmand;
    }
    void SetstatusSeddelIndsendesAfLandmand(const QString &Value)
    {
        SetField(QStringLiteral("statusSeddelIndsendesAfLandmand"), FStatusSeddelIndsendesAfLandmand, Value);
    }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TStamdataKontorAftalerState> GetState();

protected:
    ~TStamdataKontorAftalerStateCO() override;

private:
    QString FHoldNr;
    int FKodeForsendelsesAdresse = 0;
    QString FOkonomiKonsulentSkat;
    QString FEmailOkonomiKonsulentSkat;
    QString FOkonomiKonsulentDrift;
    QString FEmailOkonomiKonsulentDrift;
    QString FRegnskabsAssistent;
    QString FEmailRegnskabsAssistent;
    QString FTilladMomsOpgoerelse;
    QString FTilladSkatteRegnskab;
    QString FTilladDriftsRegnskab;
    QString FTilladBudgetKontrol;
    QString FStatusSeddelIndsendesAfLandmand;
};
