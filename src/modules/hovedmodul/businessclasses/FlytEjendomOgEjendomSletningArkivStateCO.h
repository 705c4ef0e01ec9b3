#pragma once

// A receipt: a move, copy or closing order that a server run carried out or rejected. The client only reads
// receipts.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace hovedmodul {
class TFlytEjendomOgEjendomSletningArkivState;
}

class TFlytEjendomOgEjendomSletningArkivStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytEjendomOgEjendomSletningArkivStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.hovedmodul.server.FlytEjendomOgEjendomSletningArkivState");

    TFlytEjendomOgEjendomSletningArkivStateCO();

    int kredsFra() const { return Loaded(QStringLiteral("kredsFra"), FKredsFra); }
    void SetkredsFra(int Value) { SetField(QStringLiteral("kredsFra"), FKredsFra, Value); }
    int ejendomFra() const { return Loaded(QStringLiteral("ejendomFra"), FEjendomFra); }
    void SetejendomFra(int Value) { SetField(QStringLiteral("ejendomFra"), FEjendomFra, Value); }
    int kredsTil() const { return Loaded(QStringLiteral("kredsTil"), FKredsTil); }
    void SetkredsTil(int Value) { SetField(QStringLiteral("kredsTil"), FKredsTil, Value); }
    int ejendomTil() const { return Loaded(QStringLiteral("ejendomTil"), FEjendomTil); }
    void SetejendomTil(int Value) { SetField(QStringLiteral("ejendomTil"), FEjendomTil, Value); }
    QString flytningKopi() const { return Loaded(QStringLiteral("flytningKopi"), FFlytningKopi); }
    void SetflytningKopi(const QString &Value) { SetField(QStringLiteral("flytningKopi"), FFlytningKopi, Value); }
    TKOVDate *datoKoersel() const { return Loaded(QStringLiteral("datoKoersel"), FDatoKoersel).get(); }
    void SetdatoKoersel(TKOVDate *Value);
    QString fejl() const { return Loaded(QStringLiteral("fejl"), FFejl); }
    void Setfejl(const QString &Value) { SetField(QStringLiteral("fejl"), FFejl, Value); }
    bool overfort() const { return Loaded(QStringLiteral("overfort"), FOverfort); }
    void Setoverfort(bool Value) { SetField(QStringLiteral("overfort"), FOverfort, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TFlytEjendomOgEjendomSletningArkivState> GetState();

protected:
    ~TFlytEjendomOgEjendomSletningArkivStateCO() override;

private:
    int FKredsFra = 0;
    int FEjendomFra = 0;
    int FKredsTil = 0;
    int FEjendomTil = 0;
    QString FFlytningKopi;
    std::unique_ptr<TKOVDate> FDatoKoersel;
    QString FFejl;
    bool FOverfort = false;
};
