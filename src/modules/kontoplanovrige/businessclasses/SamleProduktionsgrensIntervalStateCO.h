#pragma once

// One interval of production-branch numbers of a collective production branch.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kontoplanovrige {
class TSamleProduktionsgrensIntervalState;
}

class TSamleProduktionsgrensIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSamleProduktionsgrensIntervalStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kontoplanovrige.server.SamleProduktionsgrensIntervalState");

    TSamleProduktionsgrensIntervalStateCO();

    int fraProduktionsGrensNummer() const
    {
        return Loaded(QStringLiteral("fraProduktionsGrensNummer"), FFraProduktionsGrensNummer);
    }
    void SetfraProduktionsGrensNummer(int Value)
    {
        SetField(QStringLiteral("fraProduktionsGrensNummer"), FFraProduktionsGrensNummer, Value);
    }
    QString fraProduktionsGrensTekst() const
    {
        return Loaded(QStringLiteral("fraProduktionsGrensTekst"), FFraProduktionsGrensTekst);
    }
    void SetfraProduktionsGrensTekst(const QString &Value)
    {
        SetField(QStringLiteral("fraProduktionsGrensTekst"), FFraProduktionsGrensTekst, Value);
    }
    int tilProduktionsGrensNummer() const
    {
        return Loaded(QStringLiteral("tilProduktionsGrensNummer"), FTilProduktionsGrensNummer);
    }
    void SettilProduktionsGrensNummer(int Value)
    {
        SetField(QStringLiteral("tilProduktionsGrensNummer"), FTilProduktionsGrensNummer, Value);
    }
    QString tilProduktionsGrensTekst() const
    {
        return Loaded(QStringLiteral("tilProduktionsGrensTekst"), FTilProduktionsGrensTekst);
    }
    void SettilProduktionsGrensTekst(const QString &Value)
    {
        SetField(QStringLiteral("tilProduktionsGrensTekst"), FTilProduktionsGrensTekst, Value);
    }
    // 'P' for a passive interval.
    QChar kodeAktivPassiv() const { return Loaded(QStringLiteral("kodeAktivPassiv"), FKodeAktivPassiv); }
    void SetkodeAktivPassiv(QChar Value) { SetField(QStringLiteral("kodeAktivPassiv"), FKodeAktivPassiv, Value); }
    TKOVDate *ajourfoertDato() const;
    // Takes the value of the date given.
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }

    // From another interval only.
    void Assign(TObject *Source) override;
    // Towards the server an interval bound that is the empty integer becomes 0, in the object too.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TSamleProduktionsgrensIntervalState> GetState();

protected:
    ~TSamleProduktionsgrensIntervalStateCO() override;

private:
    int FFraProduktionsGrensNummer = 0;
    QString FFraProduktionsGrensTekst;
    int FTilProduktionsGrensNummer = 0;
    QString FTilProduktionsGrensTekst;
    QChar FKodeAktivPassiv;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
