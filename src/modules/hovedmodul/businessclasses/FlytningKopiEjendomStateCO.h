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

    int kredsFra() const { return Loaded(QStringLiteral("kredsFra"), FKredsFra); }
    void SetkredsFra(int Value) { SetField(QStringLiteral("kredsFra"), FKredsFra, Value); }
    QString kredsFraNavn() const { return Loaded(QStringLiteral("kredsFraNavn"), FKredsFraNavn); }
    void SetkredsFraNavn(const QString &Value) { SetField(QStringLiteral("kredsFraNavn"), FKredsFraNavn, Value); }
    int ejendomFra() const { return Loaded(QStringLiteral("ejendomFra"), FEjendomFra); }
    void SetejendomFra(int Value) { SetField(QStringLiteral("ejendomFra"), FEjendomFra, Value); }
    QString ejendomFraNavn() const { return Loaded(QStringLiteral("ejendomFraNavn"), FEjendomFraNavn); }
    void SetejendomFraNavn(const QString &Value) { SetField(QStringLiteral("ejendomFraNavn"), FEjendomFraNavn, Value); }
    QString flytningKopi() const { return Loaded(QStringLiteral("flytningKopi"), FFlytningKopi); }
    void SetflytningKopi(const QString &Value) { SetField(QStringLiteral("flytningKopi"), FFlytningKopi, Value); }
    int kredsTil() const { return Loaded(QStringLiteral("kredsTil"), FKredsTil); }
    void SetkredsTil(int Value) { SetField(QStringLiteral("kredsTil"), FKredsTil, Value); }
    QString kredsTilNavn() const { return Loaded(QStringLiteral("kredsTilNavn"), FKredsTilNavn); }
    void SetkredsTilNavn(const QString &Value) { SetField(QStringLiteral("kredsTilNavn"), FKredsTilNavn, Value); }
    int ejendomTil() const { return Loaded(QStringLiteral("ejendomTil"), FEjendomTil); }
    void SetejendomTil(int Value) { SetField(QStringLiteral("ejendomTil"), FEjendomTil, Value); }
    QString ejendomTilNavn() const { return Loaded(QStringLiteral("ejendomTilNavn"), FEjendomTilNavn); }
    void SetejendomTilNavn(const QString &Value) { SetField(QStringLiteral("ejendomTilNavn"), FEjendomTilNavn, Value); }
    QString kopiTilMedio() const { return Loaded(QStringLiteral("kopiTilMedio"), FKopiTilMedio); }
    void SetkopiTilMedio(const QString &Value) { SetField(QStringLiteral("kopiTilMedio"), FKopiTilMedio, Value); }
    int kredsTilMedio() const { return Loaded(QStringLiteral("kredsTilMedio"), FKredsTilMedio); }
    void SetkredsTilMedio(int Value) { SetField(QStringLiteral("kredsTilMedio"), FKredsTilMedio, Value); }
    int ejendomTilMedio() const { return Loaded(QStringLiteral("ejendomTilMedio"), FEjendomTilMedio); }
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
