#pragma once

// One state of a statement picture with, per area (VAT, tax, operating, liquidity), the initials, date
// and time of the user who set it. A time whose date is empty reads empty, so that no time shows
// without its date.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TBilledTilstandState;
}

class TKOVDate;
class TKOVTime;

class TBilledTilstandStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBilledTilstandStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.BilledTilstandState");

    TBilledTilstandStateCO();

    QString tilstandNavn() const { return Loaded(QStringLiteral("tilstandNavn"), FTilstandNavn); }
    void SettilstandNavn(const QString &Value) { SetField(QStringLiteral("tilstandNavn"), FTilstandNavn, Value); }
    QString momsIni() const { return Loaded(QStringLiteral("momsIni"), FMomsIni); }
    void SetmomsIni(const QString &Value) { SetField(QStringLiteral("momsIni"), FMomsIni, Value); }
    TKOVDate *momsDato() const;
    void SetmomsDato(TKOVDate *Value);
    TKOVTime *momsKlok() const;
    void SetmomsKlok(TKOVTime *Value);
    QString skatIni() const { return Loaded(QStringLiteral("skatIni"), FSkatIni); }
    void SetskatIni(const QString &Value) { SetField(QStringLiteral("skatIni"), FSkatIni, Value); }
    TKOVDate *skatDato() const;
    void SetskatDato(TKOVDate *Value);
    TKOVTime *skatKlok() const;
    void SetskatKlok(TKOVTime *Value);
    QString driftIni() const { return Loaded(QStringLiteral("driftIni"), FDriftIni); }
    void SetdriftIni(const QString &Value) { SetField(QStringLiteral("driftIni"), FDriftIni, Value); }
    TKOVDate *driftDato() const;
    void SetdriftDato(TKOVDate *Value);
    TKOVTime *driftKlok() const;
    void SetdriftKlok(TKOVTime *Value);
    QString likvIni() const { return Loaded(QStringLiteral("likvIni"), FLikvIni); }
    void SetlikvIni(const QString &Value) { SetField(QStringLiteral("likvIni"), FLikvIni, Value); }
    TKOVDate *likvDato() const;
    void SetlikvDato(TKOVDate *Value);
    TKOVTime *likvKlok() const;
    void SetlikvKlok(TKOVTime *Value);
    // The area's time, emptied first when its date is empty.
    TKOVTime *safeMomsKlok() const;
    TKOVTime *safeSkatKlok() const;
    TKOVTime *safeDriftKlok() const;
    TKOVTime *safeLikvKlok() const;

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TBilledTilstandStateCO() override;

private:
    struct TOmraade
    {
        std::unique_ptr<TKOVDate> Dato;
        std::unique_ptr<TKOVTime> Klok;
    };
    static TKOVTime *SafeKlok(const TOmraade &Omraade);

    QString FTilstandNavn;
    QString FMomsIni;
    QString FSkatIni;
    QString FDriftIni;
    QString FLikvIni;
    TOmraade FMoms;
    TOmraade FSkat;
    TOmraade FDrift;
    TOmraade FLikv;
};
