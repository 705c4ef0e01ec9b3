#pragma once

// A property's information: CVR and SE numbers (digits only, no length or
// check-digit test), production number, operating and tax year, telephones, e-mail, chart of accounts, I/S.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVSENumber;
namespace hovedmodul {
class TStamdataEjendomsoplysningerState;
}

class TStamdataEjendomsoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataEjendomsoplysningerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.hovedmodul.server.StamdataEjendomsoplysningerState");

    TStamdataEjendomsoplysningerStateCO();

    TKOVSENumber *seNr() const { return Loaded(QStringLiteral("seNr"), FSeNr).get(); }
    void SetseNr(TKOVSENumber *Value);
    TKOVSENumber *seNrSted0() const { return Loaded(QStringLiteral("seNrSted0"), FSeNrSted0).get(); }
    void SetseNrSted0(TKOVSENumber *Value);
    double prodNr() const { return Loaded(QStringLiteral("prodNr"), FProdNr); }
    void SetprodNr(double Value) { SetField(QStringLiteral("prodNr"), FProdNr, Value); }
    int dagPrimoDrift() const { return Loaded(QStringLiteral("dagPrimoDrift"), FDagPrimoDrift); }
    void SetdagPrimoDrift(int Value) { SetField(QStringLiteral("dagPrimoDrift"), FDagPrimoDrift, Value); }
    int maanedPrimoDrift() const { return Loaded(QStringLiteral("maanedPrimoDrift"), FMaanedPrimoDrift); }
    void SetmaanedPrimoDrift(int Value) { SetField(QStringLiteral("maanedPrimoDrift"), FMaanedPrimoDrift, Value); }
    int dagUltimoDrift() const { return Loaded(QStringLiteral("dagUltimoDrift"), FDagUltimoDrift); }
    void SetdagUltimoDrift(int Value) { SetField(QStringLiteral("dagUltimoDrift"), FDagUltimoDrift, Value); }
    int maanedUltimoDrift() const { return Loaded(QStringLiteral("maanedUltimoDrift"), FMaanedUltimoDrift); }
    void SetmaanedUltimoDrift(int Value) { SetField(QStringLiteral("maanedUltimoDrift"), FMaanedUltimoDrift, Value); }
    int dagPrimoSkat() const { return Loaded(QStringLiteral("dagPrimoSkat"), FDagPrimoSkat); }
    void SetdagPrimoSkat(int Value) { SetField(QStringLiteral("dagPrimoSkat"), FDagPrimoSkat, Value); }
    int maanedPrimoSkat() const { return Loaded(QStringLiteral("maanedPrimoSkat"), FMaanedPrimoSkat); }
    void SetmaanedPrimoSkat(int Value) { SetField(QStringLiteral("maanedPrimoSkat"), FMaanedPrimoSkat, Value); }
    int dagUltimoSkat() const { return Loaded(QStringLiteral("dagUltimoSkat"), FDagUltimoSkat); }
    void SetdagUltimoSkat(int Value) { SetField(QStringLiteral("dagUltimoSkat"), FDagUltimoSkat, Value); }
    int maanedUltimoSkat() const { return Loaded(QStringLiteral("maanedUltimoSkat"), FMaanedUltimoSkat); }
    void SetmaanedUltimoSkat(int Value) { SetField(QStringLiteral("maanedUltimoSkat"), FMaanedUltimoSkat, Value); }
    QString telefonNr1() const { return Loaded(QStringLiteral("telefonNr1"), FTelefonNr1); }
    void SettelefonNr1(const QString &Value) { SetField(QStringLiteral("telefonNr1"), FTelefonNr1, Value); }
    QString telefonNr2() const { return Loaded(QStringLiteral("telefonNr2"), FTelefonNr2); }
    void SettelefonNr2(const QString &Value) { SetField(QStringLiteral("telefonNr2"), FTelefonNr2, Value); }
    QString telefonNr3() const { return Loaded(QStringLiteral("telefonNr3"), FTelefonNr3); }
    void SettelefonNr3(const QString &Value) { SetField(QStringLiteral("telefonNr3"), FTelefonNr3, Value); }
    QString traeffesBedst1() const { return Loaded(QStringLiteral("traeffesBedst1"), FTraeffesBedst1); }
    void SettraeffesBedst1(const QString &Value) { SetField(QStringLiteral("traeffesBedst1"), FTraeffesBedst1, Value); }
    QString traeffesBedst2() const { return Loaded(QStringLiteral("traeffesBedst2"), FTraeffesBedst2); }
    void SettraeffesBedst2(const QString &Value) { SetField(QStringLiteral("traeffesBedst2"), FTraeffesBedst2, Value); }
    QString traeffesBedst3() const { return Loaded(QStringLiteral("traeffesBedst3"), FTraeffesBedst3); }
    void SettraeffesBedst3(const QString &Value) { SetField(QStringLiteral("traeffesBedst3"), FTraeffesBedst3, Value); }
    QString emailAdresse1() const { return Loaded(QStringLiteral("emailAdresse1"), FEmailAdresse1); }
    void SetemailAdresse1(const QString &Value) { SetField(QStringLiteral("emailAdresse1"), FEmailAdresse1, Value); }
    QString emailAdresse2() const { return Loaded(QStringLiteral("emailAdresse2"), FEmailAdresse2); }
    void SetemailAdresse2(const QString &Value) { SetField(QStringLiteral("emailAdresse2"), FEmailAdresse2, Value); }
    int antalOprettedeStedkoder() const
    {
        return Loaded(QStringLiteral("antalOprettedeStedkoder"), FAntalOprettedeStedkoder);
    }
    void SetantalOprettedeStedkoder(int Value)
    {
        SetField(QStringLiteral("antalOprettedeStedkoder"), FAntalOprettedeStedkoder, Value);
    }
    int deltagerIIS() const { return Loaded(QStringLiteral("deltagerIIS"), FDeltagerIIS); }
    void SetdeltagerIIS(int Value) { SetField(QStringLiteral("deltagerIIS"), FDeltagerIIS, Value); }
    bool erIS() const { return Loaded(QStringLiteral("erIS"), FErIS); }
    void SeterIS(bool Value) { SetField(QStringLiteral("erIS"), FErIS, Value); }
    // "Ja" or "Nej" after erIS.
    QString erISAsJaNej() const { return erIS() ? QStringLiteral("Ja") : QStringLiteral("Nej"); }
    int kontoplanNummer() const { return Loaded(QStringLiteral("kontoplanNummer"), FKontoplanNummer); }
    void SetkontoplanNummer(int Value) { SetField(QStringLiteral("kontoplanNummer"), FKontoplanNummer, Value); }
    int overfoerselsPlanNr() const { return Loaded(QStringLiteral("overfoerselsPlanNr"), FOverfoerselsPlanNr); }
    void SetoverfoerselsPlanNr(int Value)
    {
        SetField(QStringLiteral("overfoerselsPlanNr"), FOverfoerselsPlanNr, Value);
    }
    QString sysNr() const { return Loaded(QStringLiteral("sysNr"), FSysNr); }
    void SetsysNr(const QString &Value) { SetField(QStringLiteral("sysNr"), FSysNr, Value); }
    QString arkivMail() const { return Loaded(QStringLiteral("arkivMail"), FArkivMail); }
    void SetarkivMail(const QString &Value) { SetField(QStringLiteral("arkivMail"), FArkivMail, Value); }
    QString legaliseringMail() const { return Loaded(QStringLiteral("legaliseringMail"), FLegaliseringMail); }
    void SetlegaliseringMail(const QString &Value)
    {
        SetField(QStringLiteral("legaliseringMail"), FLegaliseringMail, Value);
    }
    qint64 eanNr() const { return Loaded(QStringLiteral("eanNr"), FEanNr); }
    void SeteanNr(qint64 Value) { SetField(QStringLiteral("eanNr"), FEanNr, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TStamdataEjendomsoplysningerState> GetState();

protected:
    ~TStamdataEjendomsoplysningerStateCO() override;

private:
    std::unique_ptr<TKOVSENumber> FSeNr;
    std::unique_ptr<TKOVSENumber> FSeNrSted0;
    double FProdNr = 0.0;
    int FDagPrimoDrift = 0;
    int FMaanedPrimoDrift = 0;
    int FDagUltimoDrift = 0;
    int FMaanedUltimoDrift = 0;
    int FDagPrimoSkat = 0;
    int FMaanedPrimoSkat = 0;
    int FDagUltimoSkat = 0;
    int FMaanedUltimoSkat = 0;
    QString FTelefonNr1;
    QString FTelefonNr2;
    QString FTelefonNr3;
    QString FTraeffesBedst1;
    QString FTraeffesBedst2;
    QString FTraeffesBedst3;
    QString FEmailAdresse1;
    QString FEmailAdresse2;
    int FAntalOprettedeStedkoder = 0;
    int FDeltagerIIS = 0;
    bool FErIS = false;
    int FKontoplanNummer = 0;
    int FOverfoerselsPlanNr = 0;
    QString FSysNr;
    QString FArkivMail;
    QString FLegaliseringMail;
    qint64 FEanNr = 0;
};
