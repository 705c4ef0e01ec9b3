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

    int kredsFra() const
    {
        CheckLoaded(QStringLiteral("kredsFra"));
        return FKredsFra;
    }
    void SetkredsFra(int Value) { SetField(QStringLiteral("kredsFra"), FKredsFra, Value); }
    int ejendomFra() const
    {
        CheckLoaded(QStringLiteral("ejendomFra"));
        return FEjendomFra;
    }
    void SetejendomFra(int Value) { SetField(QStringLiteral("ejendomFra"), FEjendomFra, Value); }
    int kredsTil() const
    {
        CheckLoaded(QStringLiteral("kredsTil"));
        return FKredsTil;
    }
    void SetkredsTil(int Value) { SetField(QStringLiteral("kredsTil"), FKredsTil, Value); }
    int ejendomTil() const
    {
        CheckLoaded(QStringLiteral("ejendomTil"));
        return FEjendomTil;
    }
    void SetejendomTil(int Value) { SetField(QStringLiteral("ejendomTil"), FEjendomTil, Value); }
    QString flytningKopi() const
    {
        CheckLoaded(QStringLiteral("flytningKopi"));
        return FFlytningKopi;
    }
    void SetflytningKopi(const QString &Value) { SetField(QStringLiteral("flytningKopi"), FFlytningKopi, Value); }
    TKOVDate *datoKoersel() const
    {
        CheckLoaded(QStringLiteral("datoKoersel"));
        return FDatoKoersel.get();
    }
    void SetdatoKoersel(TKOVDate *Value);
    QString fejl() const
    {
        CheckLoaded(QStringLiteral("fejl"));
        return FFejl;
    }
    void Setfejl(const QString &Value) { SetField(QStringLiteral("fejl"), FFejl, Value); }
    bool overfort() const
    {
        CheckLoaded(QStringLiteral("overfort"));
        return FOverfort;
    }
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
