#pragma once

// One statement task of a property: its period and statement area, the state codes of its statement
// ("L" locked, "T" checked) and completion, its printout numbers and the flags of what it covers.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TOpgoerelsesopgaveState;
}

class TKOVDate;

class TOpgoerelsesopgaveStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpgoerelsesopgaveStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.OpgoerelsesopgaveState");

    TOpgoerelsesopgaveStateCO();

    bool iBrug() const { return Loaded(QStringLiteral("iBrug"), FIBrug); }
    void SetiBrug(bool Value) { SetField(QStringLiteral("iBrug"), FIBrug, Value); }
    TKOVDate *datoFra() const;
    void SetdatoFra(TKOVDate *Value);
    TKOVDate *datoTil() const;
    void SetdatoTil(TKOVDate *Value);
    QString opgoerelsesomraade() const { return Loaded(QStringLiteral("opgoerelsesomraade"), FOpgoerelsesomraade); }
    void Setopgoerelsesomraade(const QString &Value)
    {
        SetField(QStringLiteral("opgoerelsesomraade"), FOpgoerelsesomraade, Value);
    }
    QString overfoertTilTs() const { return Loaded(QStringLiteral("overfoertTilTs"), FOverfoertTilTs); }
    void SetoverfoertTilTs(const QString &Value) { SetField(QStringLiteral("overfoertTilTs"), FOverfoertTilTs, Value); }
    QString overfoertTilZjAlm() const { return Loaded(QStringLiteral("overfoertTilZjAlm"), FOverfoertTilZjAlm); }
    void SetoverfoertTilZjAlm(const QString &Value)
    {
        SetField(QStringLiteral("overfoertTilZjAlm"), FOverfoertTilZjAlm, Value);
    }
    QString overfoertTilZjProd() const { return Loaded(QStringLiteral("overfoertTilZjProd"), FOverfoertTilZjProd); }
    void SetoverfoertTilZjProd(const QString &Value)
    {
        SetField(QStringLiteral("overfoertTilZjProd"), FOverfoertTilZjProd, Value);
    }
    QString overfoertTilFoei() const { return Loaded(QStringLiteral("overfoertTilFoei"), FOverfoertTilFoei); }
    void SetoverfoertTilFoei(const QString &Value)
    {
        SetField(QStringLiteral("overfoertTilFoei"), FOverfoertTilFoei, Value);
    }
    QString tilstandOpgoerelse() const { return Loaded(QStringLiteral("tilstandOpgoerelse"), FTilstandOpgoerelse); }
    void SettilstandOpgoerelse(const QString &Value)
    {
        SetField(QStringLiteral("tilstandOpgoerelse"), FTilstandOpgoerelse, Value);
    }
    QString tilstandFaerdiggoerelse() const
    {
        return Loaded(QStringLiteral("tilstandFaerdiggoerelse"), FTilstandFaerdiggoerelse);
    }
    void SettilstandFaerdiggoerelse(const QString &Value)
    {
        SetField(QStringLiteral("tilstandFaerdiggoerelse"), FTilstandFaerdiggoerelse, Value);
    }
    int udskriftNr1() const { return Loaded(QStringLiteral("udskriftNr1"), FUdskriftNr1); }
    void SetudskriftNr1(int Value) { SetField(QStringLiteral("udskriftNr1"), FUdskriftNr1, Value); }
    int udskriftNr2() const { return Loaded(QStringLiteral("udskriftNr2"), FUdskriftNr2); }
    void SetudskriftNr2(int Value) { SetField(QStringLiteral("udskriftNr2"), FUdskriftNr2, Value); }
    bool sted() const { return Loaded(QStringLiteral("sted"), FSted); }
    void Setsted(bool Value) { SetField(QStringLiteral("sted"), FSted, Value); }
    bool produktionsgren() const { return Loaded(QStringLiteral("produktionsgren"), FProduktionsgren); }
    void Setproduktionsgren(bool Value) { SetField(QStringLiteral("produktionsgren"), FProduktionsgren, Value); }
    bool omfang() const { return Loaded(QStringLiteral("omfang"), FOmfang); }
    void Setomfang(bool Value) { SetField(QStringLiteral("omfang"), FOmfang, Value); }
    int virksomhedsType() const { return Loaded(QStringLiteral("virksomhedsType"), FVirksomhedsType); }
    void SetvirksomhedsType(int Value) { SetField(QStringLiteral("virksomhedsType"), FVirksomhedsType, Value); }
    int beskatningsform() const { return Loaded(QStringLiteral("beskatningsform"), FBeskatningsform); }
    void Setbeskatningsform(int Value) { SetField(QStringLiteral("beskatningsform"), FBeskatningsform, Value); }
    bool erIS() const { return Loaded(QStringLiteral("erIS"), FErIS); }
    void SeterIS(bool Value) { SetField(QStringLiteral("erIS"), FErIS, Value); }
    bool isDeltager() const { return Loaded(QStringLiteral("isDeltager"), FIsDeltager); }
    void SetisDeltager(bool Value) { SetField(QStringLiteral("isDeltager"), FIsDeltager, Value); }
    bool statistik() const { return Loaded(QStringLiteral("statistik"), FStatistik); }
    void Setstatistik(bool Value) { SetField(QStringLiteral("statistik"), FStatistik, Value); }
    bool foeiStatistik() const { return Loaded(QStringLiteral("foeiStatistik"), FFoeiStatistik); }
    void SetfoeiStatistik(bool Value) { SetField(QStringLiteral("foeiStatistik"), FFoeiStatistik, Value); }
    bool prodOmfang() const { return Loaded(QStringLiteral("prodOmfang"), FProdOmfang); }
    void SetprodOmfang(bool Value) { SetField(QStringLiteral("prodOmfang"), FProdOmfang, Value); }
    bool sammenligningstal() const { return Loaded(QStringLiteral("sammenligningstal"), FSammenligningstal); }
    void Setsammenligningstal(bool Value) { SetField(QStringLiteral("sammenligningstal"), FSammenligningstal, Value); }
    bool analyser() const { return Loaded(QStringLiteral("analyser"), FAnalyser); }
    void Setanalyser(bool Value) { SetField(QStringLiteral("analyser"), FAnalyser, Value); }
    bool kontrolTs() const { return Loaded(QStringLiteral("kontrolTs"), FKontrolTs); }
    void SetkontrolTs(bool Value) { SetField(QStringLiteral("kontrolTs"), FKontrolTs, Value); }
    bool kodeLandmand() const { return Loaded(QStringLiteral("kodeLandmand"), FKodeLandmand); }
    void SetkodeLandmand(bool Value) { SetField(QStringLiteral("kodeLandmand"), FKodeLandmand, Value); }
    int selskab() const { return Loaded(QStringLiteral("selskab"), FSelskab); }
    void Setselskab(int Value) { SetField(QStringLiteral("selskab"), FSelskab, Value); }
    bool almindelig() const { return Loaded(QStringLiteral("almindelig"), FAlmindelig); }
    void Setalmindelig(bool Value) { SetField(QStringLiteral("almindelig"), FAlmindelig, Value); }
    QString laasOpMarkering() const { return Loaded(QStringLiteral("laasOpMarkering"), FLaasOpMarkering); }
    void SetlaasOpMarkering(const QString &Value)
    {
        SetField(QStringLiteral("laasOpMarkering"), FLaasOpMarkering, Value);
    }

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TOpgoerelsesopgaveState> GetState();

protected:
    ~TOpgoerelsesopgaveStateCO() override;

private:
    bool FIBrug = false;
    std::unique_ptr<TKOVDate> FDatoFra;
    std::unique_ptr<TKOVDate> FDatoTil;
    QString FOpgoerelsesomraade;
    QString FOverfoertTilTs;
    QString FOverfoertTilZjAlm;
    QString FOverfoertTilZjProd;
    QString FOverfoertTilFoei;
    QString FTilstandOpgoerelse;
    QString FTilstandFaerdiggoerelse;
    int FUdskriftNr1 = 0;
    int FUdskriftNr2 = 0;
    bool FSted = false;
    bool FProduktionsgren = false;
    bool FOmfang = false;
    int FVirksomhedsType = 0;
    int FBeskatningsform = 0;
    bool FErIS = false;
    bool FIsDeltager = false;
    bool FStatistik = false;
    bool FFoeiStatistik = false;
    bool FProdOmfang = false;
    bool FSammenligningstal = false;
    bool FAnalyser = false;
    bool FKontrolTs = false;
    bool FKodeLandmand = false;
    int FSelskab = 0;
    bool FAlmindelig = false;
    QString FLaasOpMarkering;
};
