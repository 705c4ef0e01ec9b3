#pragma once

// One place, the posting dimension that divides a farm's postings among its sites, valid from datoFra
// to datoTil; a place may carry its own SE number and VAT principle. The name and the VAT principle
// can be overridden below the level that owns the place; their "Niv" markers tell at which level.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVSENumber;
namespace kontoplanovrige {
enum class KontoNiveauer : int;
class TStederState;
} // namespace kontoplanovrige

class TStederStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStederStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplanovrige.server.StederState");

    TStederStateCO();

    // The empty integer marks the line "Alle steder".
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    QString tekstSted() const { return Loaded(QStringLiteral("tekstSted"), FTekstSted); }
    void SettekstSted(const QString &Value) { SetField(QStringLiteral("tekstSted"), FTekstSted, Value); }
    QChar tekstStedNiv() const { return Loaded(QStringLiteral("tekstStedNiv"), FTekstStedNiv); }
    void SettekstStedNiv(QChar Value) { SetField(QStringLiteral("tekstStedNiv"), FTekstStedNiv, Value); }
    TKOVDate *datoFra() const;
    // Takes the value of the date given.
    void SetdatoFra(TKOVDate *Value);
    // Empty for a place without end.
    TKOVDate *datoTil() const;
    void SetdatoTil(TKOVDate *Value);
    int seNummer() const { return Loaded(QStringLiteral("seNummer"), FSeNummer); }
    void SetseNummer(int Value) { SetField(QStringLiteral("seNummer"), FSeNummer, Value); }
    // Client only: the SE number as screens edit it; any numeric text, neither length nor modulus 11
    // is checked.
    TKOVSENumber *sENr() const;
    // Takes the value of the number given.
    void SetsENr(TKOVSENumber *Value);
    // ' ' none, '1' half-year, '2' quarter, '3' month.
    QChar momsPrincip() const { return Loaded(QStringLiteral("momsPrincip"), FMomsPrincip); }
    void SetmomsPrincip(QChar Value) { SetField(QStringLiteral("momsPrincip"), FMomsPrincip, Value); }
    QChar momsPrincipNiv() const { return Loaded(QStringLiteral("momsPrincipNiv"), FMomsPrincipNiv); }
    void SetmomsPrincipNiv(QChar Value) { SetField(QStringLiteral("momsPrincipNiv"), FMomsPrincipNiv, Value); }
    // The level that owns the place.
    kontoplanovrige::KontoNiveauer kontoNiveau() const;
    void SetkontoNiveau(kontoplanovrige::KontoNiveauer Value);
    bool sletMarkeret() const { return Loaded(QStringLiteral("sletMarkeret"), FSletMarkeret); }
    void SetsletMarkeret(bool Value) { SetField(QStringLiteral("sletMarkeret"), FSletMarkeret, Value); }
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }

    // From another place only, the dates by value; the SE-number object is not copied.
    void Assign(TObject *Source) override;
    // Towards the server seNummer is first taken from sENr; from the server sENr is set from it (0 and
    // a negative number give an empty SE number).
    void CopyState(bool Save) override;
    // Saved by an edit session: every "Niv" marker whose value the session changed becomes "*", so the
    // server stores the value at the level being saved.
    void SaveObject() override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplanovrige::TStederState> GetState();

protected:
    ~TStederStateCO() override;

private:
    int FKodeSted = 0;
    QString FTekstSted;
    QChar FTekstStedNiv;
    std::unique_ptr<TKOVDate> FDatoFra;
    std::unique_ptr<TKOVDate> FDatoTil;
    int FSeNummer = 0;
    std::unique_ptr<TKOVSENumber> FSENr;
    QChar FMomsPrincip;
    QChar FMomsPrincipNiv;
    int FKontoNiveau = 0;
    bool FSletMarkeret = false;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
};
