#pragma once

// One line of the list of cash-book periods with their state; only built from server values.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kasseregistrering {
class TPeriodeTilstandState;
}

class TPeriodeTilstandStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPeriodeTilstandStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kasseregistrering.server.PeriodeTilstandState");

    TPeriodeTilstandStateCO();

    // The server's id of the line; sent in place of ObjectID.
    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }
    TKOVDate *periodeFra() const;
    void SetperiodeFra(TKOVDate *Value);
    TKOVDate *periodeTil() const;
    void SetperiodeTil(TKOVDate *Value);
    // Chosen on the period list.
    bool vaelg() const { return Loaded(QStringLiteral("vaelg"), FVaelg); }
    void Setvaelg(bool Value) { SetField(QStringLiteral("vaelg"), FVaelg, Value); }
    // 'A' reconciled, 'L' locked, 'T' checked, 'U' printed, blank none.
    QChar tilstand() const { return Loaded(QStringLiteral("tilstand"), FTilstand); }
    void Settilstand(QChar Value) { SetField(QStringLiteral("tilstand"), FTilstand, Value); }
    int sekvens() const { return Loaded(QStringLiteral("sekvens"), FSekvens); }
    void Setsekvens(int Value) { SetField(QStringLiteral("sekvens"), FSekvens, Value); }

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    // Towards the server the id property goes as id; from it both ObjectID and id take the id.
    void CopyState(bool Save) override;

protected:
    ~TPeriodeTilstandStateCO() override;

private:
    QString FId;
    std::unique_ptr<TKOVDate> FPeriodeFra;
    std::unique_ptr<TKOVDate> FPeriodeTil;
    bool FVaelg = false;
    QChar FTilstand = QChar(u' ');
    int FSekvens = 0;
};
