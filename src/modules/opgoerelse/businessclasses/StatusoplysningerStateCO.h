#pragma once

// The status information of a statement: the counts of its controls and notes, and the state text and
// state number of each area (VAT, tax, operating, liquidity); a state text "Låst" means locked.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TStatusoplysningerState;
}

class TStatusoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusoplysningerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.StatusoplysningerState");

    TStatusoplysningerStateCO();

    int fejlKontroller() const { return Loaded(QStringLiteral("fejlKontroller"), FFejlKontroller); }
    void SetfejlKontroller(int Value) { SetField(QStringLiteral("fejlKontroller"), FFejlKontroller, Value); }
    int aabneKontroller() const { return Loaded(QStringLiteral("aabneKontroller"), FAabneKontroller); }
    void SetaabneKontroller(int Value) { SetField(QStringLiteral("aabneKontroller"), FAabneKontroller, Value); }
    int accepteredeKontroller() const
    {
        return Loaded(QStringLiteral("accepteredeKontroller"), FAccepteredeKontroller);
    }
    void SetaccepteredeKontroller(int Value)
    {
        SetField(QStringLiteral("accepteredeKontroller"), FAccepteredeKontroller, Value);
    }
    int aabneNotater() const { return Loaded(QStringLiteral("aabneNotater"), FAabneNotater); }
    void SetaabneNotater(int Value) { SetField(QStringLiteral("aabneNotater"), FAabneNotater, Value); }
    int accepteredeNotater() const { return Loaded(QStringLiteral("accepteredeNotater"), FAccepteredeNotater); }
    void SetaccepteredeNotater(int Value)
    {
        SetField(QStringLiteral("accepteredeNotater"), FAccepteredeNotater, Value);
    }
    QString tilstandMoms() const { return Loaded(QStringLiteral("tilstandMoms"), FTilstandMoms); }
    void SettilstandMoms(const QString &Value) { SetField(QStringLiteral("tilstandMoms"), FTilstandMoms, Value); }
    QString tilstandSkat() const { return Loaded(QStringLiteral("tilstandSkat"), FTilstandSkat); }
    void SettilstandSkat(const QString &Value) { SetField(QStringLiteral("tilstandSkat"), FTilstandSkat, Value); }
    QString tilstandDrift() const { return Loaded(QStringLiteral("tilstandDrift"), FTilstandDrift); }
    void SettilstandDrift(const QString &Value) { SetField(QStringLiteral("tilstandDrift"), FTilstandDrift, Value); }
    QString tilstandLikv() const { return Loaded(QStringLiteral("tilstandLikv"), FTilstandLikv); }
    void SettilstandLikv(const QString &Value) { SetField(QStringLiteral("tilstandLikv"), FTilstandLikv, Value); }
    int opgoerelsetilstandMoms() const
    {
        return Loaded(QStringLiteral("opgoerelsetilstandMoms"), FOpgoerelsetilstandMoms);
    }
    void SetopgoerelsetilstandMoms(int Value)
    {
        SetField(QStringLiteral("opgoerelsetilstandMoms"), FOpgoerelsetilstandMoms, Value);
    }
    int opgoerelsetilstandSkat() const
    {
        return Loaded(QStringLiteral("opgoerelsetilstandSkat"), FOpgoerelsetilstandSkat);
    }
    void SetopgoerelsetilstandSkat(int Value)
    {
        SetField(QStringLiteral("opgoerelsetilstandSkat"), FOpgoerelsetilstandSkat, Value);
    }
    int opgoerelsetilstandDrift() const
    {
        return Loaded(QStringLiteral("opgoerelsetilstandDrift"), FOpgoerelsetilstandDrift);
    }
    void SetopgoerelsetilstandDrift(int Value)
    {
        SetField(QStringLiteral("opgoerelsetilstandDrift"), FOpgoerelsetilstandDrift, Value);
    }
    int opgoerelsetilstandLikv() const
    {
        return Loaded(QStringLiteral("opgoerelsetilstandLikv"), FOpgoerelsetilstandLikv);
    }
    void SetopgoerelsetilstandLikv(int Value)
    {
        SetField(QStringLiteral("opgoerelsetilstandLikv"), FOpgoerelsetilstandLikv, Value);
    }

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TStatusoplysningerState> GetState();

protected:
    ~TStatusoplysningerStateCO() override;

private:
    int FFejlKontroller = 0;
    int FAabneKontroller = 0;
    int FAccepteredeKontroller = 0;
    int FAabneNotater = 0;
    int FAccepteredeNotater = 0;
    QString FTilstandMoms;
    QString FTilstandSkat;
    QString FTilstandDrift;
    QString FTilstandLikv;
    int FOpgoerelsetilstandMoms = 0;
    int FOpgoerelsetilstandSkat = 0;
    int FOpgoerelsetilstandDrift = 0;
    int FOpgoerelsetilstandLikv = 0;
};
