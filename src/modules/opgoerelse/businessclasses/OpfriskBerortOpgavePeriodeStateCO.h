#pragma once

// One statement period of a property that newly arrived outside data touch, with one flag naming the
// source of those data. The server sends it; the client never sends it back.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;

class TOpfriskBerortOpgavePeriodeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpfriskBerortOpgavePeriodeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.opgoerelse.server.OpfriskBerortOpgavePeriodeState");

    TOpfriskBerortOpgavePeriodeStateCO();

    // The record's id as a property of its own beside the object id; it is what a copy to a value
    // carries.
    QString id() const { return Loaded(QStringLiteral("id"), FId); }
    void Setid(const QString &Value) { SetField(QStringLiteral("id"), FId, Value); }
    TKOVDate *datoFra() const;
    void SetdatoFra(TKOVDate *Value);
    TKOVDate *datoTil() const;
    void SetdatoTil(TKOVDate *Value);
    bool bedriftlosning() const { return Loaded(QStringLiteral("bedriftlosning"), FBedriftlosning); }
    void Setbedriftlosning(bool Value) { SetField(QStringLiteral("bedriftlosning"), FBedriftlosning, Value); }
    bool dataoverforsel() const { return Loaded(QStringLiteral("dataoverforsel"), FDataoverforsel); }
    void Setdataoverforsel(bool Value) { SetField(QStringLiteral("dataoverforsel"), FDataoverforsel, Value); }
    bool ejendomsvaerdier() const { return Loaded(QStringLiteral("ejendomsvaerdier"), FEjendomsvaerdier); }
    void Setejendomsvaerdier(bool Value) { SetField(QStringLiteral("ejendomsvaerdier"), FEjendomsvaerdier, Value); }
    bool lon() const { return Loaded(QStringLiteral("lon"), FLon); }
    void Setlon(bool Value) { SetField(QStringLiteral("lon"), FLon, Value); }
    bool kontorLoesning() const { return Loaded(QStringLiteral("kontorLoesning"), FKontorLoesning); }
    void SetkontorLoesning(bool Value) { SetField(QStringLiteral("kontorLoesning"), FKontorLoesning, Value); }
    bool kontrolTS() const { return Loaded(QStringLiteral("kontrolTS"), FKontrolTS); }
    void SetkontrolTS(bool Value) { SetField(QStringLiteral("kontrolTS"), FKontrolTS, Value); }
    bool statusseddel() const { return Loaded(QStringLiteral("statusseddel"), FStatusseddel); }
    void Setstatusseddel(bool Value) { SetField(QStringLiteral("statusseddel"), FStatusseddel, Value); }
    bool KDSL() const { return Loaded(QStringLiteral("KDSL"), FKDSL); }
    void SetKDSL(bool Value) { SetField(QStringLiteral("KDSL"), FKDSL, Value); }
    bool resltatOgBalanceForIS() const
    {
        return Loaded(QStringLiteral("resltatOgBalanceForIS"), FResltatOgBalanceForIS);
    }
    void SetresltatOgBalanceForIS(bool Value)
    {
        SetField(QStringLiteral("resltatOgBalanceForIS"), FResltatOgBalanceForIS, Value);
    }
    bool ISMellemregning() const { return Loaded(QStringLiteral("ISMellemregning"), FISMellemregning); }
    void SetISMellemregning(bool Value) { SetField(QStringLiteral("ISMellemregning"), FISMellemregning, Value); }
    bool konteringAfRestskat() const { return Loaded(QStringLiteral("konteringAfRestskat"), FKonteringAfRestskat); }
    void SetkonteringAfRestskat(bool Value)
    {
        SetField(QStringLiteral("konteringAfRestskat"), FKonteringAfRestskat, Value);
    }
    bool FlytPosteringer() const { return Loaded(QStringLiteral("FlytPosteringer"), FFlytPosteringer); }
    void SetFlytPosteringer(bool Value) { SetField(QStringLiteral("FlytPosteringer"), FFlytPosteringer, Value); }

    // From another object of the class only: every property but the object id.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TOpfriskBerortOpgavePeriodeStateCO() override;

private:
    QString FId;
    std::unique_ptr<TKOVDate> FDatoFra;
    std::unique_ptr<TKOVDate> FDatoTil;
    bool FBedriftlosning = false;
    bool FDataoverforsel = false;
    bool FEjendomsvaerdier = false;
    bool FLon = false;
    bool FKontorLoesning = false;
    bool FKontrolTS = false;
    bool FStatusseddel = false;
    bool FKDSL = false;
    bool FResltatOgBalanceForIS = false;
    bool FISMellemregning = false;
    bool FKonteringAfRestskat = false;
    bool FFlytPosteringer = false;
};
