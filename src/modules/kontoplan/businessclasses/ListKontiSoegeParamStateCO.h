#pragma once

// The search for one page of the account list: which chart, district and property, where the page
// starts, how many accounts and in which direction, a search word and the display filters. -1 stands
// for no district, no property and no place; integers travel as they are.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace kontoplan {
class TListKontiSoegeParamState;
}

class TListKontiSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListKontiSoegeParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kontoplan.server.ListKontiSoegeParamState");

    TListKontiSoegeParamStateCO();

    // Searches forwards from the start of the chart, showing all accounts, for no district, property or
    // place.
    void CreateNew() override;

    // The largest number of accounts wanted.
    int antal() const { return Loaded(QStringLiteral("antal"), FAntal); }
    void Setantal(int Value) { SetField(QStringLiteral("antal"), FAntal, Value); }
    // The account number the page starts at.
    int fraKonto() const { return Loaded(QStringLiteral("fraKonto"), FFraKonto); }
    void SetfraKonto(int Value) { SetField(QStringLiteral("fraKonto"), FFraKonto, Value); }
    // True: upwards from fraKonto; false: downwards.
    bool fremad() const { return Loaded(QStringLiteral("fremad"), FFremad); }
    void Setfremad(bool Value) { SetField(QStringLiteral("fremad"), FFremad, Value); }
    int kontoplanNummer() const { return Loaded(QStringLiteral("kontoplanNummer"), FKontoplanNummer); }
    void SetkontoplanNummer(int Value) { SetField(QStringLiteral("kontoplanNummer"), FKontoplanNummer, Value); }
    int kredsNummer() const { return Loaded(QStringLiteral("kredsNummer"), FKredsNummer); }
    void SetkredsNummer(int Value) { SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value); }
    QString Soegeord() const { return Loaded(QStringLiteral("Soegeord"), FSoegeord); }
    void SetSoegeord(const QString &Value) { SetField(QStringLiteral("Soegeord"), FSoegeord, Value); }
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    bool visAlle() const { return Loaded(QStringLiteral("visAlle"), FVisAlle); }
    void SetvisAlle(bool Value) { SetField(QStringLiteral("visAlle"), FVisAlle, Value); }
    bool visAnvendte() const { return Loaded(QStringLiteral("visAnvendte"), FVisAnvendte); }
    void SetvisAnvendte(bool Value) { SetField(QStringLiteral("visAnvendte"), FVisAnvendte, Value); }
    bool kunAabenForOmsaetning() const
    {
        return Loaded(QStringLiteral("kunAabenForOmsaetning"), FKunAabenForOmsaetning);
    }
    void SetkunAabenForOmsaetning(bool Value)
    {
        SetField(QStringLiteral("kunAabenForOmsaetning"), FKunAabenForOmsaetning, Value);
    }
    bool kunLikvideKonti() const { return Loaded(QStringLiteral("kunLikvideKonti"), FKunLikvideKonti); }
    void SetkunLikvideKonti(bool Value) { SetField(QStringLiteral("kunLikvideKonti"), FKunLikvideKonti, Value); }
    // The place to filter by.
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    bool visControl() const { return Loaded(QStringLiteral("visControl"), FVisControl); }
    void SetvisControl(bool Value) { SetField(QStringLiteral("visControl"), FVisControl, Value); }

    // From other search parameters only.
    void Assign(TObject *Source) override;
    // The value's "tilKonto" and "medtagNavnekonti" are not carried: they go as 0 and false and are not
    // read back.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kontoplan::TListKontiSoegeParamState> GetState();

protected:
    ~TListKontiSoegeParamStateCO() override;

private:
    int FAntal = 0;
    int FFraKonto = 0;
    bool FFremad = false;
    int FKontoplanNummer = 0;
    int FKredsNummer = 0;
    QString FSoegeord;
    int FSystemNummer = 0;
    bool FVisAlle = false;
    bool FVisAnvendte = false;
    bool FKunAabenForOmsaetning = false;
    bool FKunLikvideKonti = false;
    int FKodeSted = 0;
    bool FVisControl = false;
};
