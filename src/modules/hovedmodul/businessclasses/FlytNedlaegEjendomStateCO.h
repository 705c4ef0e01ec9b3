#pragma once

// An order of the district: move a property to another number ("F"), copy it ("K") or close it ("S").

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TFlytNedlaegEjendomState;
}

class TFlytNedlaegEjendomStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytNedlaegEjendomStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.FlytNedlaegEjendomState");

    TFlytNedlaegEjendomStateCO();

    // A new order is a closing until the user chooses otherwise.
    void CreateNew() override;

    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    int kredsNummer() const { return Loaded(QStringLiteral("kredsNummer"), FKredsNummer); }
    void SetkredsNummer(int Value) { SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value); }
    int ejendomFraNummer() const { return Loaded(QStringLiteral("ejendomFraNummer"), FEjendomFraNummer); }
    void SetejendomFraNummer(int Value) { SetField(QStringLiteral("ejendomFraNummer"), FEjendomFraNummer, Value); }
    QString ejendomFraNavn() const { return Loaded(QStringLiteral("ejendomFraNavn"), FEjendomFraNavn); }
    void SetejendomFraNavn(const QString &Value) { SetField(QStringLiteral("ejendomFraNavn"), FEjendomFraNavn, Value); }
    int ejendomTilNummer() const { return Loaded(QStringLiteral("ejendomTilNummer"), FEjendomTilNummer); }
    void SetejendomTilNummer(int Value) { SetField(QStringLiteral("ejendomTilNummer"), FEjendomTilNummer, Value); }
    QString kodeFlytSlet() const { return Loaded(QStringLiteral("kodeFlytSlet"), FKodeFlytSlet); }
    void SetkodeFlytSlet(const QString &Value) { SetField(QStringLiteral("kodeFlytSlet"), FKodeFlytSlet, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TFlytNedlaegEjendomState> GetState();

protected:
    ~TFlytNedlaegEjendomStateCO() override;

private:
    int FSystemNummer = 0;
    int FKredsNummer = 0;
    int FEjendomFraNummer = 0;
    QString FEjendomFraNavn;
    int FEjendomTilNummer = 0;
    QString FKodeFlytSlet;
};
