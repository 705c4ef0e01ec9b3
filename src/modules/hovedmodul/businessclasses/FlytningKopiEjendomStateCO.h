#pragma once

// An order of the national screen: move ("F") or copy ("K") a property to another district and number, and
// maybe copy it also to a third district and number ("K" in kopiTilMedio).

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TFlytningKopiEjendomState;
}

class TFlytningKopiEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytningKopiEjendomStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.FlytningKopiEjendomState");

    TFlytningKopiEjendomStateCO();

    int kredsFra() const
    {
        CheckLoaded(QStringLiteral("kredsFra"));
        return FKredsFra;
    }
    void SetkredsFra(int Value) { SetField(QStringLiteral("kredsFra"), FKredsFra, Value); }
    QString kredsFraNavn() const
    {
        CheckLoaded(QStringLiteral("kredsFraNavn"));
        return FKredsFraNavn;
    }
    void SetkredsFraNavn(const QString &Value) { SetField(QStringLiteral("kredsFraNavn"), FKredsFraNavn, Value); }
    int ejendomFra() const
    {
        CheckLoaded(QStringLiteral("ejendomFra"));
        return FEjendomFra;
    }
    void SetejendomFra(int Value) { SetField(QStringLiteral("ejendomFra"), FEjendomFra, Value); }
    QString ejendomFraNavn() const
    {
        CheckLoaded(QStringLiteral("ejendomFraNavn"));
        return FEjendomFraNavn;
    }
    void SetejendomFraNavn(const QString &Value) { SetField(QStringLiteral("ejendomFraNavn"), FEjendomFraNavn, Value); }
    QString flytningKopi() const
    {
        CheckLoaded(QStringLiteral("flytningKopi"));
        return FFlytningKopi;
    }
    void SetflytningKopi(const QString &Value) { SetField(QStringLiteral("flytningKopi"), FFlytningKopi, Value); }
    int kredsTil() const
    {
        CheckLoaded(QStringLiteral("kredsTil"));
        return FKredsTil;
    }
    void SetkredsTil(int Value) { SetField(QStringLiteral("kredsTil"), FKredsTil, Value); }
    QString kredsTilNavn() const
    {
        CheckLoaded(QStringLiteral("kredsTilNavn"));
        return FKredsTilNavn;
    }
    void SetkredsTilNavn(const QString &Value) { SetField(QStringLiteral("kredsTilNavn"), FKredsTilNavn, Value); }
    int ejendomTil() const
    {
        CheckLoaded(QStringLiteral("ejendomTil"));
        return FEjendomTil;
    }
    void SetejendomTil(int Value) { SetField(QStringLiteral("ejendomTil"), FEjendomTil, Value); }
    QString ejendomTilNavn() const
    {
        CheckLoaded(QStringLiteral("ejendomTilNavn"));
        return FEjendomTilNavn;
    }
    void SetejendomTilNavn(const QString &Value) { SetField(QStringLiteral("ejendomTilNavn"), FEjendomTilNavn, Value); }
    QString kopiTilMedio() const
    {
        CheckLoaded(QStringLiteral("kopiTilMedio"));
        return FKopiTilMedio;
    }
    void SetkopiTilMedio(const QString &Value) { SetField(QStringLiteral("kopiTilMedio"), FKopiTilMedio, Value); }
    int kredsTilMedio() const
    {
        CheckLoaded(QStringLiteral("kredsTilMedio"));
        return FKredsTilMedio;
    }
    void SetkredsTilMedio(int Value) { SetField(QStringLiteral("kredsTilMedio"), FKredsTilMedio, Value); }
    int ejendomTilMedio() const
    {
        CheckLoaded(QStringLiteral("ejendomTilMedio"));
        return FEjendomTilMedio;
    }
    void SetejendomTilMedio(int Value) { SetField(QStringLiteral("ejendomTilMedio"), FEjendomTilMedio, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TFlytningKopiEjendomState> GetState();

protected:
    ~TFlytningKopiEjendomStateCO() override;

private:
    int FKredsFra = 0;
    QString FKredsFraNavn;
    int FEjendomFra = 0;
    QString FEjendomFraNavn;
    QString FFlytningKopi;
    int FKredsTil = 0;
    QString FKredsTilNavn;
    int FEjendomTil = 0;
    QString FEjendomTilNavn;
    QString FKopiTilMedio;
    int FKredsTilMedio = 0;
    int FEjendomTilMedio = 0;
};
