#pragma once

// The filter of the posting search. An unset integer criterion holds the integer null and an unset amount
// or quantity the floating-point null; both travel unchanged, which is how the server tells an absent one.

#include <memory>

#include <QString>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TQ27KontoNr;

class TFindPosteringerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFindPosteringerStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kasseregistrering.server.FindPosteringerState");

    TFindPosteringerStateCO();

    TKOVDate *anfordringFraDato() const;
    void SetanfordringFraDato(TKOVDate *Value);
    TKOVDate *anfordringTilDato() const;
    void SetanfordringTilDato(TKOVDate *Value);
    ::kasseregistrering::soegningInterval kontoInterval() const
    {
        return Loaded(QStringLiteral("kontoInterval"), FKontoInterval);
    }
    void SetkontoInterval(::kasseregistrering::soegningInterval Value)
    {
        SetField(QStringLiteral("kontoInterval"), FKontoInterval, Value);
    }
    // Taken from kontoIntervalFraKontonr when sent, like the other account pairs.
    int kontoIntervalFraGrundkonto() const
    {
        return Loaded(QStringLiteral("kontoIntervalFraGrundkonto"), FKontoIntervalFraGrundkonto);
    }
    void SetkontoIntervalFraGrundkonto(int Value)
    {
        SetField(QStringLiteral("kontoIntervalFraGrundkonto"), FKontoIntervalFraGrundkonto, Value);
    }
    int kontoIntervalFraSpecifikation() const
    {
        return Loaded(QStringLiteral("kontoIntervalFraSpecifikation"), FKontoIntervalFraSpecifikation);
    }
    void SetkontoIntervalFraSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoIntervalFraSpecifikation"), FKontoIntervalFraSpecifikation, Value);
    }
    int kontoIntervalTilGrundkonto() const
    {
        return Loaded(QStringLiteral("kontoIntervalTilGrundkonto"), FKontoIntervalTilGrundkonto);
    }
    void SetkontoIntervalTilGrundkonto(int Value)
    {
        SetField(QStringLiteral("kontoIntervalTilGrundkonto"), FKontoIntervalTilGrundkonto, Value);
    }
    int kontoIntervalTilSpecifikation() const
    {
        return Loaded(QStringLiteral("kontoIntervalTilSpecifikation"), FKontoIntervalTilSpecifikation);
    }
    void SetkontoIntervalTilSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoIntervalTilSpecifikation"), FKontoIntervalTilSpecifikation, Value);
    }
    int grundKontoIntervalFra1Grundkonto() const
    {
        return Loaded(QStringLiteral("grundKontoIntervalFra1Grundkonto"), FGrundKontoIntervalFra1Grundkonto);
    }
    void SetgrundKontoIntervalFra1Grundkonto(int Value)
    {
        SetField(QStringLiteral("grundKontoIntervalFra1Grundkonto"), FGrundKontoIntervalFra1Grundkonto, Value);
    }
    int grundKontoIntervalTil1Grundkonto() const
    {
        return Loaded(QStringLiteral("grundKontoIntervalTil1Grundkonto"), FGrundKontoIntervalTil1Grundkonto);
    }
    void SetgrundKontoIntervalTil1Grundkonto(int Value)
    {
        SetField(QStringLiteral("grundKontoIntervalTil1Grundkonto"), FGrundKontoIntervalTil1Grundkonto, Value);
    }
    int grundKontoIntervalFra2Grundkonto() const
    {
        return Loaded(QStringLiteral("grundKontoIntervalFra2Grundkonto"), FGrundKontoIntervalFra2Grundkonto);
    }
    void SetgrundKontoIntervalFra2Grundkonto(int Value)
    {
        SetField(QStringLiteral("grundKontoIntervalFra2Grundkonto"), FGrundKontoIntervalFra2Grundkonto, Value);
    }
    int grundKontoIntervalTil2Grundkonto() const
    {
        return Loaded(QStringLiteral("grundKontoIntervalTil2Grundkonto"), FGrundKontoIntervalTil2Grundkonto);
    }
    void SetgrundKontoIntervalTil2Grundkonto(int Value)
    {
        SetField(QStringLiteral("grundKontoIntervalTil2Grundkonto"), FGrundKontoIntervalTil2Grundkonto, Value);
    }
    int grundKontoIntervalSpecifikation() const
    {
        return Loaded(QStringLiteral("grundKontoIntervalSpecifikation"), FGrundKontoIntervalSpecifikation);
    }
    void SetgrundKontoIntervalSpecifikation(int Value)
    {
        SetField(QStringLiteral("grundKontoIntervalSpecifikation"), FGrundKontoIntervalSpecifikation, Value);
    }
    int kontonrExclGrundkonto() const
    {
        return Loaded(QStringLiteral("kontonrExclGrundkonto"), FKontonrExclGrundkonto);
    }
    void SetkontonrExclGrundkonto(int Value)
    {
        SetField(QStringLiteral("kontonrExclGrundkonto"), FKontonrExclGrundkonto, Value);
    }
    int kontonrExclSpecifikation() const
    {
        return Loaded(QStringLiteral("kontonrExclSpecifikation"), FKontonrExclSpecifikation);
    }
    void SetkontonrExclSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontonrExclSpecifikation"), FKontonrExclSpecifikation, Value);
    }
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    void SetbilagPostering(int Value) { SetField(QStringLiteral("bilagPostering"), FBilagPostering, Value); }
    QString postType() const { return Loaded(QStringLiteral("postType"), FPostType); }
    void SetpostType(const QString &Value) { SetField(QStringLiteral("postType"), FPostType, Value); }
    QString idFelt1() const { return Loaded(QStringLiteral("idFelt1"), FIdFelt1); }
    void SetidFelt1(const QString &Value) { SetField(QStringLiteral("idFelt1"), FIdFelt1, Value); }
    int idFelt2() const { return Loaded(QStringLiteral("idFelt2"), FIdFelt2); }
    void SetidFelt2(int Value) { SetField(QStringLiteral("idFelt2"), FIdFelt2, Value); }
    double kvantum2Postering() const { return Loaded(QStringLiteral("kvantum2Postering"), FKvantum2Postering); }
    void Setkvantum2Postering(double Value)
    {
        SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, Value);
    }
    int kodeProduktionsgrenFra() const
    {
        return Loaded(QStringLiteral("kodeProduktionsgrenFra"), FKodeProduktionsgrenFra);
    }
    void SetkodeProduktionsgrenFra(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgrenFra"), FKodeProduktionsgrenFra, Value);
    }
    int kodeProduktionsgrenTil() const
    {
        return Loaded(QStringLiteral("kodeProduktionsgrenTil"), FKodeProduktionsgrenTil);
    }
    void SetkodeProduktionsgrenTil(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgrenTil"), FKodeProduktionsgrenTil, Value);
    }
    int kodeMoms() const { return Loaded(QStringLiteral("kodeMoms"), FKodeMoms); }
    void SetkodeMoms(int Value) { SetField(QStringLiteral("kodeMoms"), FKodeMoms, Value); }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    double belobFra() const { return Loaded(QStringLiteral("belobFra"), FBelobFra); }
    void SetbelobFra(double Value) { SetField(QStringLiteral("belobFra"), FBelobFra, Value); }
    double belobTil() const { return Loaded(QStringLiteral("belobTil"), FBelobTil); }
    void SetbelobTil(double Value) { SetField(QStringLiteral("belobTil"), FBelobTil, Value); }
    ::kasseregistrering::beloebSekvens belobSortering() const
    {
        return Loaded(QStringLiteral("belobSortering"), FBelobSortering);
    }
    void SetbelobSortering(::kasseregistrering::beloebSekvens Value)
    {
        SetField(QStringLiteral("belobSortering"), FBelobSortering, Value);
    }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }
    bool udenBilagLink() const { return Loaded(QStringLiteral("udenBilagLink"), FUdenBilagLink); }
    void SetudenBilagLink(bool Value) { SetField(QStringLiteral("udenBilagLink"), FUdenBilagLink, Value); }
    bool udenBetalingsartORI() const { return Loaded(QStringLiteral("udenBetalingsartORI"), FUdenBetalingsartORI); }
    void SetudenBetalingsartORI(bool Value)
    {
        SetField(QStringLiteral("udenBetalingsartORI"), FUdenBetalingsartORI, Value);
    }
    bool udenOprindelseL() const { return Loaded(QStringLiteral("udenOprindelseL"), FUdenOprindelseL); }
    void SetudenOprindelseL(bool Value) { SetField(QStringLiteral("udenOprindelseL"), FUdenOprindelseL, Value); }
    QString kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    void SetkodeVirkprivat(const QString &Value) { SetField(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat, Value); }
    QString posteringsundertype() const { return Loaded(QStringLiteral("posteringsundertype"), FPosteringsundertype); }
    void Setposteringsundertype(const QString &Value)
    {
        SetField(QStringLiteral("posteringsundertype"), FPosteringsundertype, Value);
    }
    QString kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(const QString &Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    QString kodeGodkend() const { return Loaded(QStringLiteral("kodeGodkend"), FKodeGodkend); }
    void SetkodeGodkend(const QString &Value) { SetField(QStringLiteral("kodeGodkend"), FKodeGodkend, Value); }
    QString kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    void SetkodeAflusning(const QString &Value) { SetField(QStringLiteral("kodeAflusning"), FKodeAflusning, Value); }
    QString indberetterKode() const { return Loaded(QStringLiteral("indberetterKode"), FIndberetterKode); }
    void SetindberetterKode(const QString &Value)
    {
        SetField(QStringLiteral("indberetterKode"), FIndberetterKode, Value);
    }
    QString iniLigMed() const { return Loaded(QStringLiteral("iniLigMed"), FIniLigMed); }
    void SetiniLigMed(const QString &Value) { SetField(QStringLiteral("iniLigMed"), FIniLigMed, Value); }
    QString iniForskelligFra() const { return Loaded(QStringLiteral("iniForskelligFra"), FIniForskelligFra); }
    void SetiniForskelligFra(const QString &Value)
    {
        SetField(QStringLiteral("iniForskelligFra"), FIniForskelligFra, Value);
    }
    QString ajourfoertOperator() const { return Loaded(QStringLiteral("ajourfoertOperator"), FAjourfoertOperator); }
    void SetajourfoertOperator(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertOperator"), FAjourfoertOperator, Value);
    }
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    // Client only: the account-number interval and the excluded account.
    TQ27KontoNr *kontoIntervalFraKontonr() const;
    void SetkontoIntervalFraKontonr(TQ27KontoNr *Value);
    TQ27KontoNr *kontoIntervalTilKontonr() const;
    void SetkontoIntervalTilKontonr(TQ27KontoNr *Value);
    TQ27KontoNr *kontonrExcl() const;
    void SetkontonrExcl(TQ27KontoNr *Value);

    // From another filter only; the account-number objects are not copied.
    void Assign(TObject *Source) override;
    // Towards the server the three account pairs are first taken from the account-number objects
    // (-1 and -1 for an empty one); from it the account-number objects are made of the pairs.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TFindPosteringerState> GetState();

protected:
    ~TFindPosteringerStateCO() override;

private:
    // Basic account and sub-account of an account number; -1 and -1 for an empty one.
    static void SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation);

    std::unique_ptr<TKOVDate> FAnfordringFraDato;
    std::unique_ptr<TKOVDate> FAnfordringTilDato;
    ::kasseregistrering::soegningInterval FKontoInterval{};
    int FKontoIntervalFraGrundkonto = 0;
    int FKontoIntervalFraSpecifikation = 0;
    int FKontoIntervalTilGrundkonto = 0;
    int FKontoIntervalTilSpecifikation = 0;
    int FGrundKontoIntervalFra1Grundkonto = 0;
    int FGrundKontoIntervalTil1Grundkonto = 0;
    int FGrundKontoIntervalFra2Grundkonto = 0;
    int FGrundKontoIntervalTil2Grundkonto = 0;
    int FGrundKontoIntervalSpecifikation = 0;
    int FKontonrExclGrundkonto = 0;
    int FKontonrExclSpecifikation = 0;
    int FBilagPostering = 0;
    QString FPostType;
    QString FIdFelt1;
    int FIdFelt2 = 0;
    double FKvantum2Postering = 0.0;
    int FKodeProduktionsgrenFra = 0;
    int FKodeProduktionsgrenTil = 0;
    int FKodeMoms = 0;
    int FKodeSted = 0;
    double FBelobFra = 0.0;
    double FBelobTil = 0.0;
    ::kasseregistrering::beloebSekvens FBelobSortering{};
    QString FTekstPostering;
    bool FUdenBilagLink = false;
    bool FUdenBetalingsartORI = false;
    bool FUdenOprindelseL = false;
    QString FKodeVirkprivat;
    QString FPosteringsundertype;
    QString FKodePerson;
    QString FKodeGodkend;
    QString FKodeAflusning;
    QString FIndberetterKode;
    QString FIniLigMed;
    QString FIniForskelligFra;
    QString FAjourfoertOperator;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    std::unique_ptr<TQ27KontoNr> FKontoIntervalFraKontonr;
    std::unique_ptr<TQ27KontoNr> FKontoIntervalTilKontonr;
    std::unique_ptr<TQ27KontoNr> FKontonrExcl;
};
