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

    QString titel() const
    {
        CheckLoaded(QStringLiteral("titel"));
        return FTitel;
    }
    void Settitel(const QString &Value) { SetField(QStringLiteral("titel"), FTitel, Value); }
    QString navn() const
    {
        CheckLoaded(QStringLiteral("navn"));
        return FNavn;
    }
    void Setnavn(const QString &Value) { SetField(QStringLiteral("navn"), FNavn, Value); }
    QString supAdr() const
    {
        CheckLoaded(QStringLiteral("supAdr"));
        return FSupAdr;
    }
    void SetsupAdr(const QString &Value) { SetField(QStringLiteral("supAdr"), FSupAdr, Value); }
    QString gade() const
    {
        CheckLoaded(QStringLiteral("gade"));
        return FGade;
    }
    void Setgade(const QString &Value) { SetField(QStringLiteral("gade"), FGade, Value); }
    QString gadeNr() const
    {
        CheckLoaded(QStringLiteral("gadeNr"));
        return FGadeNr;
    }
    void SetgadeNr(const QString &Value) { SetField(QStringLiteral("gadeNr"), FGadeNr, Value); }
    QString landsByNavn() const
    {
        CheckLoaded(QStringLiteral("landsByNavn"));
        return FLandsByNavn;
    }
    void SetlandsByNavn(const QString &Value) { SetField(QStringLiteral("landsByNavn"), FLandsByNavn, Value); }
    QString postNr() const
    {
        CheckLoaded(QStringLiteral("postNr"));
        return FPostNr;
    }
    void SetpostNr(const QString &Value) { SetField(QStringLiteral("postNr"), FPostNr, Value); }
    QString byNavn() const
    {
        CheckLoaded(QStringLiteral("byNavn"));
        return FByNavn;
    }
    void SetbyNavn(const QString &Value) { SetField(QStringLiteral("byNavn"), FByNavn, Value); }
    QString aegtefaeldeTitel() const
    {
        CheckLoaded(QStringLiteral("aegtefaeldeTitel"));
        return FAegtefaeldeTitel;
    }
    void SetaegtefaeldeTitel(const QString &Value)
    {
        SetField(QStringLiteral("aegtefaeldeTitel"), FAegtefaeldeTitel, Value);
    }
    QString aegtefaeldeNavn() const
    {
        CheckLoaded(QStringLiteral("aegtefaeldeNavn"));
        return FAegtefaeldeNavn;
    }
    void SetaegtefaeldeNavn(const QString &Value)
    {
        SetField(QStringLiteral("aegtefaeldeNavn"), FAegtefaeldeNavn, Value);
    }
    QString altNavn() const
    {
        CheckLoaded(QStringLiteral("altNavn"));
        return FAltNavn;
    }
    void SetaltNavn(const QString &Value) { SetField(QStringLiteral("altNavn"), FAltNavn, Value); }
    QString altGade() const
    {
        CheckLoaded(QStringLiteral("altGade"));
        return FAltGade;
    }
    void SetaltGade(const QString &Value) { SetField(QStringLiteral("altGade"), FAltGade, Value); }
    int altGadeNr() const
    {
        CheckLoaded(QStringLiteral("altGadeNr"));
        return FAltGadeNr;
    }
    void SetaltGadeNr(int Value) { SetField(QStringLiteral("altGadeNr"), FAltGadeNr, Value); }
    QString altLandsByNavn() const
    {
        CheckLoaded(QStringLiteral("altLandsByNavn"));
        return FAltLandsByNavn;
    }
    void SetaltLandsByNavn(const QString &Value) { SetField(QStringLiteral("altLandsByNavn"), FAltLandsByNavn, Value); }
    int altPostNr() const
    {
        CheckLoaded(QStringLiteral("altPostNr"));
        return FAltPostNr;
    }
    void SetaltPostNr(int Value) { SetField(QStringLiteral("altPostNr"), FAltPostNr, Value); }
    QString altByNavn() const
    {
        CheckLoaded(QStringLiteral("altByNavn"));
        return FAltByNavn;
    }
    void SetaltByNavn(const QString &Value) { SetField(QStringLiteral("altByNavn"), FAltByNavn, Value); }
    TKOVDate *opretDato() const
    {
        CheckLoaded(QStringLiteral("opretDato"));
        return FOpretDato.get();
    }
    void SetopretDato(TKOVDate *Value);
    QString opretInit() const
    {
        CheckLoaded(QStringLiteral("opretInit"));
        return FOpretInit;
    }
    void SetopretInit(const QString &Value) { SetField(QStringLiteral("opretInit"), FOpretInit, Value); }
    TKOVDate *ajourDato() const
    {
        CheckLoaded(QStringLiteral("ajourDato"));
        return FAjourDato.get();
    }
    void SetajourDato(TKOVDate *Value);
    QString ajourInit() const
    {
        CheckLoaded(QStringLiteral("ajourInit"));
        return FAjourInit;
    }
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
