#pragma once

// One line of an I/S (partnership) composition: the partnership line itself or one participant with its
// share. The client never sends the value's isPartner; it travels as false.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVTime;
namespace hovedmodul {
class TISOplState;
}

class TISOplStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TISOplStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.ISOplState");

    TISOplStateCO();

    int kreds() const { return Loaded(QStringLiteral("kreds"), FKreds); }
    void Setkreds(int Value) { SetField(QStringLiteral("kreds"), FKreds, Value); }
    int kredsISEjendom() const { return Loaded(QStringLiteral("kredsISEjendom"), FKredsISEjendom); }
    void SetkredsISEjendom(int Value) { SetField(QStringLiteral("kredsISEjendom"), FKredsISEjendom, Value); }
    int ejendom() const { return Loaded(QStringLiteral("ejendom"), FEjendom); }
    void Setejendom(int Value) { SetField(QStringLiteral("ejendom"), FEjendom, Value); }
    int kontoplannr() const { return Loaded(QStringLiteral("kontoplannr"), FKontoplannr); }
    void Setkontoplannr(int Value) { SetField(QStringLiteral("kontoplannr"), FKontoplannr, Value); }
    QString ejendomNavn() const { return Loaded(QStringLiteral("ejendomNavn"), FEjendomNavn); }
    void SetejendomNavn(const QString &Value) { SetField(QStringLiteral("ejendomNavn"), FEjendomNavn, Value); }
    int kontospec() const { return Loaded(QStringLiteral("kontospec"), FKontospec); }
    void Setkontospec(int Value) { SetField(QStringLiteral("kontospec"), FKontospec, Value); }
    double pctAndel() const { return Loaded(QStringLiteral("pctAndel"), FPctAndel); }
    void SetpctAndel(double Value) { SetField(QStringLiteral("pctAndel"), FPctAndel, Value); }
    double antalDele() const { return Loaded(QStringLiteral("antalDele"), FAntalDele); }
    void SetantalDele(double Value) { SetField(QStringLiteral("antalDele"), FAntalDele, Value); }
    double andel() const { return Loaded(QStringLiteral("andel"), FAndel); }
    void Setandel(double Value) { SetField(QStringLiteral("andel"), FAndel, Value); }
    TKOVDate *datoFra() const { return Loaded(QStringLiteral("datoFra"), FDatoFra).get(); }
    void SetdatoFra(TKOVDate *Value);
    TKOVDate *datoTil() const { return Loaded(QStringLiteral("datoTil"), FDatoTil).get(); }
    void SetdatoTil(TKOVDate *Value);
    TKOVDate *ajourDato() const { return Loaded(QStringLiteral("ajourDato"), FAjourDato).get(); }
    void SetajourDato(TKOVDate *Value);
    TKOVTime *ajourKlok() const { return Loaded(QStringLiteral("ajourKlok"), FAjourKlok).get(); }
    void SetajourKlok(TKOVTime *Value);
    QString ajourIni() const { return Loaded(QStringLiteral("ajourIni"), FAjourIni); }
    void SetajourIni(const QString &Value) { SetField(QStringLiteral("ajourIni"), FAjourIni, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TISOplState> GetState();

    // The server's end date of an open-ended period.
    static constexpr int OpenEndDate = 99991231;

protected:
    ~TISOplStateCO() override;

private:
    int FKreds = 0;
    int FKredsISEjendom = 0;
    int FEjendom = 0;
    int FKontoplannr = 0;
    QString FEjendomNavn;
    int FKontospec = 0;
    double FPctAndel = 0.0;
    double FAntalDele = 0.0;
    double FAndel = 0.0;
    std::unique_ptr<TKOVDate> FDatoFra;
    std::unique_ptr<TKOVDate> FDatoTil;
    std::unique_ptr<TKOVDate> FAjourDato;
    std::unique_ptr<TKOVTime> FAjourKlok;
    QString FAjourIni;
};
