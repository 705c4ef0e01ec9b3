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

    QString holdNr() const { return Loaded(QStringLiteral("holdNr"), FHoldNr); }
    void SetholdNr(const QString &Value) { SetField(QStringLiteral("holdNr"), FHoldNr, Value); }
    int kodeForsendelsesAdresse() const
    {
        return Loaded(QStringLiteral("kodeForsendelsesAdresse"), FKodeForsendelsesAdresse);
    }
    // The integer null is stored as 0.
    void SetkodeForsendelsesAdresse(int Value)
    {
        SetField(QStringLiteral("kodeForsendelsesAdresse"), FKodeForsendelsesAdresse, IntFromNull(Value));
    }
    QString okonomiKonsulentSkat() const
    {
        return Loaded(QStringLiteral("okonomiKonsulentSkat"), FOkonomiKonsulentSkat);
    }
    void SetokonomiKonsulentSkat(const QString &Value)
    {
        SetField(QStringLiteral("okonomiKonsulentSkat"), FOkonomiKonsulentSkat, Value);
    }
    QString emailOkonomiKonsulentSkat() const
    {
        return Loaded(QStringLiteral("emailOkonomiKonsulentSkat"), FEmailOkonomiKonsulentSkat);
    }
    void SetemailOkonomiKonsulentSkat(const QString &Value)
    {
        SetField(QStringLiteral("emailOkonomiKonsulentSkat"), FEmailOkonomiKonsulentSkat, Value);
    }
    QString okonomiKonsulentDrift() const
    {
        return Loaded(QStringLiteral("okonomiKonsulentDrift"), FOkonomiKonsulentDrift);
    }
    void SetokonomiKonsulentDrift(const QString &Value)
    {
        SetField(QStringLiteral("okonomiKonsulentDrift"), FOkonomiKonsulentDrift, Value);
    }
    QString emailOkonomiKonsulentDrift() const
    {
        return Loaded(QStringLiteral("emailOkonomiKonsulentDrift"), FEmailOkonomiKonsulentDrift);
    }
    void SetemailOkonomiKonsulentDrift(const QString &Value)
    {
        SetField(QStringLiteral("emailOkonomiKonsulentDrift"), FEmailOkonomiKonsulentDrift, Value);
    }
    QString regnskabsAssistent() const { return Loaded(QStringLiteral("regnskabsAssistent"), FRegnskabsAssistent); }
    void SetregnskabsAssistent(const QString &Value)
    {
        SetField(QStringLiteral("regnskabsAssistent"), FRegnskabsAssistent, Value);
    }
    QString emailRegnskabsAssistent() const
    {
        return Loaded(QStringLiteral("emailRegnskabsAssistent"), FEmailRegnskabsAssistent);
    }
    void SetemailRegnskabsAssistent(const QString &Value)
    {
        SetField(QStringLiteral("emailRegnskabsAssistent"), FEmailRegnskabsAssistent, Value);
    }
    QString tilladMomsOpgoerelse() const
    {
        return Loaded(QStringLiteral("tilladMomsOpgoerelse"), FTilladMomsOpgoerelse);
    }
    void SettilladMomsOpgoerelse(const QString &Value)
    {
        SetField(QStringLiteral("tilladMomsOpgoerelse"), FTilladMomsOpgoerelse, Value);
    }
    QString tilladSkatteRegnskab() const
    {
        return Loaded(QStringLiteral("tilladSkatteRegnskab"), FTilladSkatteRegnskab);
    }
    void SettilladSkatteRegnskab(const QString &Value)
    {
        SetField(QStringLiteral("tilladSkatteRegnskab"), FTilladSkatteRegnskab, Value);
    }
    QString tilladDriftsRegnskab() const
    {
        return Loaded(QStringLiteral("tilladDriftsRegnskab"), FTilladDriftsRegnskab);
    }
    void SettilladDriftsRegnskab(const QString &Value)
    {
        SetField(QStringLiteral("tilladDriftsRegnskab"), FTilladDriftsRegnskab, Value);
    }
    QString tilladBudgetKontrol() const { return Loaded(QStringLiteral("tilladBudgetKontrol"), FTilladBudgetKontrol); }
    void SettilladBudgetKontrol(const QString &Value)
    {
        SetField(QStringLiteral("tilladBudgetKontrol"), FTilladBudgetKontrol, Value);
    }
    QString statusSeddelIndsendesAfLandmand() const
    {
        return Loaded(QStringLiteral("statusSeddelIndsendesAfLandmand"), FStatusSeddelIndsendesAfLandmand);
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
