#pragma once

// The fixed part of a property's master data: names, addresses, spouse, the created and updated stamps.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace hovedmodul {
class TStamdataFasteDelState;
}

class TStamdataFasteDelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataFasteDelStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.StamdataFasteDelState");

    TStamdataFasteDelStateCO();

    QString titel() const { return Loaded(QStringLiteral("titel"), FTitel); }
    void Settitel(const QString &Value) { SetField(QStringLiteral("titel"), FTitel, Value); }
    QString navn() const { return Loaded(QStringLiteral("navn"), FNavn); }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, Value); }
    QString supAdr() const { return Loaded(QStringLiteral("supAdr"), FSupAdr); }
    void SetsupAdr(const QString &Value) { SetField(QStringLiteral("supAdr"), FSupAdr, Value); }
    QString gade() const { return Loaded(QStringLiteral("gade"), FGade); }
    void Setgade(const QString &Value) { SetField(QStringLiteral("gade"), FGade, Value); }
    QString gadeNr() const { return Loaded(QStringLiteral("gadeNr"), FGadeNr); }
    void SetgadeNr(const QString &Value) { SetField(QStringLiteral("gadeNr"), FGadeNr, Value); }
    QString landsByNavn() const { return Loaded(QStringLiteral("landsByNavn"), FLandsByNavn); }
    void SetlandsByNavn(const QString &Value) { SetField(QStringLiteral("landsByNavn"), FLandsByNavn, Value); }
    QString postNr() const { return Loaded(QStringLiteral("postNr"), FPostNr); }
    void SetpostNr(const QString &Value) { SetField(QStringLiteral("postNr"), FPostNr, Value); }
    QString byNavn() const { return Loaded(QStringLiteral("byNavn"), FByNavn); }
    void SetbyNavn(const QString &Value) { SetField(QStringLiteral("byNavn"), FByNavn, Value); }
    QString aegtefaeldeTitel() const { return Loaded(QStringLiteral("aegtefaeldeTitel"), FAegtefaeldeTitel); }
    void SetaegtefaeldeTitel(const QString &Value)
    {
        SetField(QStringLiteral("aegtefaeldeTitel"), FAegtefaeldeTitel, Value);
    }
    QString aegtefaeldeNavn() const { return Loaded(QStringLiteral("aegtefaeldeNavn"), FAegtefaeldeNavn); }
    void SetaegtefaeldeNavn(const QString &Value)
    {
        SetField(QStringLiteral("aegtefaeldeNavn"), FAegtefaeldeNavn, Value);
    }
    QString altNavn() const { return Loaded(QStringLiteral("altNavn"), FAltNavn); }
    void SetaltNavn(const QString &Value) { SetField(QStringLiteral("altNavn"), FAltNavn, Value); }
    QString altGade() const { return Loaded(QStringLiteral("altGade"), FAltGade); }
    void SetaltGade(const QString &Value) { SetField(QStringLiteral("altGade"), FAltGade, Value); }
    int altGadeNr() const { return Loaded(QStringLiteral("altGadeNr"), FAltGadeNr); }
    void SetaltGadeNr(int Value) { SetField(QStringLiteral("altGadeNr"), FAltGadeNr, Value); }
    QString altLandsByNavn() const { return Loaded(QStringLiteral("altLandsByNavn"), FAltLandsByNavn); }
    void SetaltLandsByNavn(const QString &Value) { SetField(QStringLiteral("altLandsByNavn"), FAltLandsByNavn, Value); }
    int altPostNr() const { return Loaded(QStringLiteral("altPostNr"), FAltPostNr); }
    void SetaltPostNr(int Value) { SetField(QStringLiteral("altPostNr"), FAltPostNr, Value); }
    QString altByNavn() const { return Loaded(QStringLiteral("altByNavn"), FAltByNavn); }
    void SetaltByNavn(const QString &Value) { SetField(QStringLiteral("altByNavn"), FAltByNavn, Value); }
    TKOVDate *opretDato() const { return Loaded(QStringLiteral("opretDato"), FOpretDato).get(); }
    void SetopretDato(TKOVDate *Value);
    QString opretInit() const { return Loaded(QStringLiteral("opretInit"), FOpretInit); }
    void SetopretInit(const QString &Value) { SetField(QStringLiteral("opretInit"), FOpretInit, Value); }
    TKOVDate *ajourDato() const { return Loaded(QStringLiteral("ajourDato"), FAjourDato).get(); }
    void SetajourDato(TKOVDate *Value);
    QString ajourInit() const { return Loaded(QStringLiteral("ajourInit"), FAjourInit); }
    void SetajourInit(const QString &Value) { SetField(QStringLiteral("ajourInit"), FAjourInit, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TStamdataFasteDelState> GetState();

protected:
    ~TStamdataFasteDelStateCO() override;

private:
    QString FTitel;
    QString FNavn;
    QString FSupAdr;
    QString FGade;
    QString FGadeNr;
    QString FLandsByNavn;
    QString FPostNr;
    QString FByNavn;
    QString FAegtefaeldeTitel;
    QString FAegtefaeldeNavn;
    QString FAltNavn;
    QString FAltGade;
    int FAltGadeNr = 0;
    QString FAltLandsByNavn;
    int FAltPostNr = 0;
    QString FAltByNavn;
    std::unique_ptr<TKOVDate> FOpretDato;
    QString FOpretInit;
    std::unique_ptr<TKOVDate> FAjourDato;
    QString FAjourInit;
};
