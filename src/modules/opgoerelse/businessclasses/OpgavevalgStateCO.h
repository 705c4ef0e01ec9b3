#pragma once

// The task choice of a property: the chosen task and view, the statement and opening-balance periods with
// those of the year before, and per statement area (VAT, tax, operating, liquidity) its flags and codes.
// Three properties differ in case from their wire keys: momsPrincip, skatKortPeriodisk and
// driftKortPeriodisk travel as "momsprincip", "skatKortperiodisk" and "driftKortperiodisk".

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TOpgavevalgState;
}

class TKOVDate;

class TOpgavevalgStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpgavevalgStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.OpgavevalgState");

    TOpgavevalgStateCO();
    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    int opgave() const { return Loaded(QStringLiteral("opgave"), FOpgave); }
    void Setopgave(int Value) { SetField(QStringLiteral("opgave"), FOpgave, Value); }
    int visning() const { return Loaded(QStringLiteral("visning"), FVisning); }
    void Setvisning(int Value) { SetField(QStringLiteral("visning"), FVisning, Value); }
    TKOVDate *datoSidsteAfstemning() const;
    void SetdatoSidsteAfstemning(TKOVDate *Value);
    TKOVDate *opgoerelseFradato() const;
    void SetopgoerelseFradato(TKOVDate *Value);
    TKOVDate *opgoerelseTildato() const;
    void SetopgoerelseTildato(TKOVDate *Value);
    TKOVDate *opgoerelseSidsteFradato() const;
    void SetopgoerelseSidsteFradato(TKOVDate *Value);
    TKOVDate *opgoerelseSidsteTildato() const;
    void SetopgoerelseSidsteTildato(TKOVDate *Value);
    TKOVDate *primoFradato() const;
    void SetprimoFradato(TKOVDate *Value);
    TKOVDate *primoTildato() const;
    void SetprimoTildato(TKOVDate *Value);
    TKOVDate *primoSidsteFradato() const;
    void SetprimoSidsteFradato(TKOVDate *Value);
    TKOVDate *primoSidsteTildato() const;
    void SetprimoSidsteTildato(TKOVDate *Value);
    bool sidsteAarsTalRettet() const { return Loaded(QStringLiteral("sidsteAarsTalRettet"), FSidsteAarsTalRettet); }
    void SetsidsteAarsTalRettet(bool Value)
    {
        SetField(QStringLiteral("sidsteAarsTalRettet"), FSidsteAarsTalRettet, Value);
    }
    bool momsNy() const { return Loaded(QStringLiteral("momsNy"), FMomsNy); }
    void SetmomsNy(bool Value) { SetField(QStringLiteral("momsNy"), FMomsNy, Value); }
    bool momsBeroert() const { return Loaded(QStringLiteral("momsBeroert"), FMomsBeroert); }
    void SetmomsBeroert(bool Value) { SetField(QStringLiteral("momsBeroert"), FMomsBeroert, Value); }
    bool momsIBrug() const { return Loaded(QStringLiteral("momsIBrug"), FMomsIBrug); }
    void SetmomsIBrug(bool Value) { SetField(QStringLiteral("momsIBrug"), FMomsIBrug, Value); }
    bool momsLandmandsOpgave() const { return Loaded(QStringLiteral("momsLandmandsOpgave"), FMomsLandmandsOpgave); }
    void SetmomsLandmandsOpgave(bool Value)
    {
        SetField(QStringLiteral("momsLandmandsOpgave"), FMomsLandmandsOpgave, Value);
    }
    bool momsFindes() const { return Loaded(QStringLiteral("momsFindes"), FMomsFindes); }
    void SetmomsFindes(bool Value) { SetField(QStringLiteral("momsFindes"), FMomsFindes, Value); }
    bool momsSted() const { return Loaded(QStringLiteral("momsSted"), FMomsSted); }
    void SetmomsSted(bool Value) { SetField(QStringLiteral("momsSted"), FMomsSted, Value); }
    int momsPrincip() const { return Loaded(QStringLiteral("momsPrincip"), FMomsPrincip); }
    void SetmomsPrincip(int Value) { SetField(QStringLiteral("momsPrincip"), FMomsPrincip, Value); }
    bool momsIs() const { return Loaded(QStringLiteral("momsIs"), FMomsIs); }
    void SetmomsIs(bool Value) { SetField(QStringLiteral("momsIs"), FMomsIs, Value); }
    bool momsIsDeltager() const { return Loaded(QStringLiteral("momsIsDeltager"), FMomsIsDeltager); }
    void SetmomsIsDeltager(bool Value) { SetField(QStringLiteral("momsIsDeltager"), FMomsIsDeltager, Value); }
    int momsSelskab() const { return Loaded(QStringLiteral("momsSelskab"), FMomsSelskab); }
    void SetmomsSelskab(int Value) { SetField(QStringLiteral("momsSelskab"), FMomsSelskab, Value); }
    bool momsKortperiodisk() const { return Loaded(QStringLiteral("momsKortperiodisk"), FMomsKortperiodisk); }
    void SetmomsKortperiodisk(bool Value) { SetField(QStringLiteral("momsKortperiodisk"), FMomsKortperiodisk, Value); }
    int momsVirktype() const { return Loaded(QStringLiteral("momsVirktype"), FMomsVirktype); }
    void SetmomsVirktype(int Value) { SetField(QStringLiteral("momsVirktype"), FMomsVirktype, Value); }
    bool momsLynmoms() const { return Loaded(QStringLiteral("momsLynmoms"), FMomsLynmoms); }
    void SetmomsLynmoms(bool Value) { SetField(QStringLiteral("momsLynmoms"), FMomsLynmoms, Value); }
    bool skatNy() const { return Loaded(QStringLiteral("skatNy"), FSkatNy); }
    void SetskatNy(bool Value) { SetField(QStringLiteral("skatNy"), FSkatNy, Value); }
    bool skatBeroert() const { return Loaded(QStringLiteral("skatBeroert"), FSkatBeroert); }
    void SetskatBeroert(bool Value) { SetField(QStringLiteral("skatBeroert"), FSkatBeroert, Value); }
    bool skatIBrug() const { return Loaded(QStringLiteral("skatIBrug"), FSkatIBrug); }
    void SetskatIBrug(bool Value) { SetField(QStringLiteral("skatIBrug"), FSkatIBrug, Value); }
    bool skatLandmandsOpgave() const { return Loaded(QStringLiteral("skatLandmandsOpgave"), FSkatLandmandsOpgave); }
    void SetskatLandmandsOpgave(bool Value)
    {
        SetField(QStringLiteral("skatLandmandsOpgave"), FSkatLandmandsOpgave, Value);
    }
    bool skatFindes() const { return Loaded(QStringLiteral("skatFindes"), FSkatFindes); }
    void SetskatFindes(bool Value) { SetField(QStringLiteral("skatFindes"), FSkatFindes, Value); }
    bool skatKortPeriodisk() const { return Loaded(QStringLiteral("skatKortPeriodisk"), FSkatKortPeriodisk); }
    void SetskatKortPeriodisk(bool Value) { SetField(QStringLiteral("skatKortPeriodisk"), FSkatKortPeriodisk, Value); }
    int skatBeskatningsform() const { return Loaded(QStringLiteral("skatBeskatningsform"), FSkatBeskatningsform); }
    void SetskatBeskatningsform(int Value)
    {
        SetField(QStringLiteral("skatBeskatningsform"), FSkatBeskatningsform, Value);
    }
    int skatVirktype() const { return Loaded(QStringLiteral("skatVirktype"), FSkatVirktype); }
    void SetskatVirktype(int Value) { SetField(QStringLiteral("skatVirktype"), FSkatVirktype, Value); }
    bool skatKontrolts() const { return Loaded(QStringLiteral("skatKontrolts"), FSkatKontrolts); }
    void SetskatKontrolts(bool Value) { SetField(QStringLiteral("skatKontrolts"), FSkatKontrolts, Value); }
    bool skatstatistik() const { return Loaded(QStringLiteral("skatstatistik"), FSkatstatistik); }
    void Setskatstatistik(bool Value) { SetField(QStringLiteral("skatstatistik"), FSkatstatistik, Value); }
    bool skatIs() const { return Loaded(QStringLiteral("skatIs"), FSkatIs); }
    void SetskatIs(bool Value) { SetField(QStringLiteral("skatIs"), FSkatIs, Value); }
    bool skatIsDeltager() const { return Loaded(QStringLiteral("skatIsDeltager"), FSkatIsDeltager); }
    void SetskatIsDeltager(bool Value) { SetField(QStringLiteral("skatIsDeltager"), FSkatIsDeltager, Value); }
    int skatSelskab() const { return Loaded(QStringLiteral("skatSelskab"), FSkatSelskab); }
    void SetskatSelskab(int Value) { SetField(QStringLiteral("skatSelskab"), FSkatSelskab, Value); }
    bool driftNy() const { return Loaded(QStringLiteral("driftNy"), FDriftNy); }
    void SetdriftNy(bool Value) { SetField(QStringLiteral("driftNy"), FDriftNy, Value); }
    bool driftBeroert() const { return Loaded(QStringLiteral("driftBeroert"), FDriftBeroert); }
    void SetdriftBeroert(bool Value) { SetField(QStringLiteral("driftBeroert"), FDriftBeroert, Value); }
    bool driftIBrug() const { return Loaded(QStringLiteral("driftIBrug"), FDriftIBrug); }
    void SetdriftIBrug(bool Value) { SetField(QStringLiteral("driftIBrug"), FDriftIBrug, Value); }
    bool driftLandmandsOpgave() const { return Loaded(QStringLiteral("driftLandmandsOpgave"), FDriftLandmandsOpgave); }
    void SetdriftLandmandsOpgave(bool Value)
    {
        SetField(QStringLiteral("driftLandmandsOpgave"), FDriftLandmandsOpgave, Value);
    }
    bool driftFindes() const { return Loaded(QStringLiteral("driftFindes"), FDriftFindes); }
    void SetdriftFindes(bool Value) { SetField(QStringLiteral("driftFindes"), FDriftFindes, Value); }
    bool driftKortPeriodisk() const { return Loaded(QStringLiteral("driftKortPeriodisk"), FDriftKortPeriodisk); }
    void SetdriftKortPeriodisk(bool Value)
    {
        SetField(QStringLiteral("driftKortPeriodisk"), FDriftKortPeriodisk, Value);
    }
    bool driftsted() const { return Loaded(QStringLiteral("driftsted"), FDriftsted); }
    void Setdriftsted(bool Value) { SetField(QStringLiteral("driftsted"), FDriftsted, Value); }
    bool driftPGren() const { return Loaded(QStringLiteral("driftPGren"), FDriftPGren); }
    void SetdriftPGren(bool Value) { SetField(QStringLiteral("driftPGren"), FDriftPGren, Value); }
    int driftVirktype() const { return Loaded(QStringLiteral("driftVirktype"), FDriftVirktype); }
    void SetdriftVirktype(int Value) { SetField(QStringLiteral("driftVirktype"), FDriftVirktype, Value); }
    bool driftProdOmfang() const { return Loaded(QStringLiteral("driftProdOmfang"), FDriftProdOmfang); }
    void SetdriftProdOmfang(bool Value) { SetField(QStringLiteral("driftProdOmfang"), FDriftProdOmfang, Value); }
    bool driftAnalyser() const { return Loaded(QStringLiteral("driftAnalyser"), FDriftAnalyser); }
    void SetdriftAnalyser(bool Value) { SetField(QStringLiteral("driftAnalyser"), FDriftAnalyser, Value); }
    bool driftStatistik() const { return Loaded(QStringLiteral("driftStatistik"), FDriftStatistik); }
    void SetdriftStatistik(bool Value) { SetField(QStringLiteral("driftStatistik"), FDriftStatistik, Value); }
    bool driftFoeiStatistik() const { return Loaded(QStringLiteral("driftFoeiStatistik"), FDriftFoeiStatistik); }
    void SetdriftFoeiStatistik(bool Value)
    {
        SetField(QStringLiteral("driftFoeiStatistik"), FDriftFoeiStatistik, Value);
    }
    bool driftIs() const { return Loaded(QStringLiteral("driftIs"), FDriftIs); }
    void SetdriftIs(bool Value) { SetField(QStringLiteral("driftIs"), FDriftIs, Value); }
    bool driftIsDeltager() const { return Loaded(QStringLiteral("driftIsDeltager"), FDriftIsDeltager); }
    void SetdriftIsDeltager(bool Value) { SetField(QStringLiteral("driftIsDeltager"), FDriftIsDeltager, Value); }
    bool driftSammenligningstal() const
    {
        return Loaded(QStringLiteral("driftSammenligningstal"), FDriftSammenligningstal);
    }
    void SetdriftSammenligningstal(bool Value)
    {
        SetField(QStringLiteral("driftSammenligningstal"), FDriftSammenligningstal, Value);
    }
    bool driftAlmKontrolNiv() const { return Loaded(QStringLiteral("driftAlmKontrolNiv"), FDriftAlmKontrolNiv); }
    void SetdriftAlmKontrolNiv(bool Value)
    {
        SetField(QStringLiteral("driftAlmKontrolNiv"), FDriftAlmKontrolNiv, Value);
    }
    int driftSelskab() const { return Loaded(QStringLiteral("driftSelskab"), FDriftSelskab); }
    void SetdriftSelskab(int Value) { SetField(QStringLiteral("driftSelskab"), FDriftSelskab, Value); }
    QString driftopgaveID() const { return Loaded(QStringLiteral("driftopgaveID"), FDriftopgaveID); }
    void SetdriftopgaveID(const QString &Value) { SetField(QStringLiteral("driftopgaveID"), FDriftopgaveID, Value); }
    bool likvNy() const { return Loaded(QStringLiteral("likvNy"), FLikvNy); }
    void SetlikvNy(bool Value) { SetField(QStringLiteral("likvNy"), FLikvNy, Value); }
    bool likvBeroert() const { return Loaded(QStringLiteral("likvBeroert"), FLikvBeroert); }
    void SetlikvBeroert(bool Value) { SetField(QStringLiteral("likvBeroert"), FLikvBeroert, Value); }
    bool likvIBrug() const { return Loaded(QStringLiteral("likvIBrug"), FLikvIBrug); }
    void SetlikvIBrug(bool Value) { SetField(QStringLiteral("likvIBrug"), FLikvIBrug, Value); }
    bool likvLandmandsOpgave() const { return Loaded(QStringLiteral("likvLandmandsOpgave"), FLikvLandmandsOpgave); }
    void SetlikvLandmandsOpgave(bool Value)
    {
        SetField(QStringLiteral("likvLandmandsOpgave"), FLikvLandmandsOpgave, Value);
    }
    bool likvFindes() const { return Loaded(QStringLiteral("likvFindes"), FLikvFindes); }
    void SetlikvFindes(bool Value) { SetField(QStringLiteral("likvFindes"), FLikvFindes, Value); }
    bool likvBudgetkontrol() const { return Loaded(QStringLiteral("likvBudgetkontrol"), FLikvBudgetkontrol); }
    void SetlikvBudgetkontrol(bool Value) { SetField(QStringLiteral("likvBudgetkontrol"), FLikvBudgetkontrol, Value); }
    bool likvOpgoerelse() const { return Loaded(QStringLiteral("likvOpgoerelse"), FLikvOpgoerelse); }
    void SetlikvOpgoerelse(bool Value) { SetField(QStringLiteral("likvOpgoerelse"), FLikvOpgoerelse, Value); }
    bool likvBudgetOverfoert() const { return Loaded(QStringLiteral("likvBudgetOverfoert"), FLikvBudgetOverfoert); }
    void SetlikvBudgetOverfoert(bool Value)
    {
        SetField(QStringLiteral("likvBudgetOverfoert"), FLikvBudgetOverfoert, Value);
    }
    bool likvOpfoelgning() const { return Loaded(QStringLiteral("likvOpfoelgning"), FLikvOpfoelgning); }
    void SetlikvOpfoelgning(bool Value) { SetField(QStringLiteral("likvOpfoelgning"), FLikvOpfoelgning, Value); }
    bool likvIs() const { return Loaded(QStringLiteral("likvIs"), FLikvIs); }
    void SetlikvIs(bool Value) { SetField(QStringLiteral("likvIs"), FLikvIs, Value); }
    bool likvIsDeltager() const { return Loaded(QStringLiteral("likvIsDeltager"), FLikvIsDeltager); }
    void SetlikvIsDeltager(bool Value) { SetField(QStringLiteral("likvIsDeltager"), FLikvIsDeltager, Value); }
    int likvVirktype() const { return Loaded(QStringLiteral("likvVirktype"), FLikvVirktype); }
    void SetlikvVirktype(int Value) { SetField(QStringLiteral("likvVirktype"), FLikvVirktype, Value); }
    int likvSelskab() const { return Loaded(QStringLiteral("likvSelskab"), FLikvSelskab); }
    void SetlikvSelskab(int Value) { SetField(QStringLiteral("likvSelskab"), FLikvSelskab, Value); }
    bool likvKortperiodisk() const { return Loaded(QStringLiteral("likvKortperiodisk"), FLikvKortperiodisk); }
    void SetlikvKortperiodisk(bool Value) { SetField(QStringLiteral("likvKortperiodisk"), FLikvKortperiodisk, Value); }
    QChar genOpgoerelsestype() const { return Loaded(QStringLiteral("genOpgoerelsestype"), FGenOpgoerelsestype); }
    void SetgenOpgoerelsestype(QChar Value)
    {
        SetField(QStringLiteral("genOpgoerelsestype"), FGenOpgoerelsestype, Value);
    }
    bool genOpgoerelsesOmraadeFindes() const
    {
        return Loaded(QStringLiteral("genOpgoerelsesOmraadeFindes"), FGenOpgoerelsesOmraadeFindes);
    }
    void SetgenOpgoerelsesOmraadeFindes(bool Value)
    {
        SetField(QStringLiteral("genOpgoerelsesOmraadeFindes"), FGenOpgoerelsesOmraadeFindes, Value);
    }

    // The short-period flag of an area as 2 (short) or 1; writing 2 sets the flag, anything else
    // clears it.
    int bMomsOpgoerelsesOmfang() const { return momsKortperiodisk() ? 2 : 1; }
    void SetbMomsOpgoerelsesOmfang(int Value) { SetmomsKortperiodisk(Value == 2); }
    int bSkatOpgoerelsesOmfang() const { return skatKortPeriodisk() ? 2 : 1; }
    void SetbSkatOpgoerelsesOmfang(int Value) { SetskatKortPeriodisk(Value == 2); }
    int bDriftOpgoerelsesOmfang() const { return driftKortPeriodisk() ? 2 : 1; }
    void SetbDriftOpgoerelsesOmfang(int Value) { SetdriftKortPeriodisk(Value == 2); }
    int bLikvOpgoerelsesOmfang() const { return likvKortperiodisk() ? 2 : 1; }
    void SetbLikvOpgoerelsesOmfang(int Value) { SetlikvKortperiodisk(Value == 2); }

    // Display texts; empty for values without a text.
    QString bMomsPrincipText() const;
    QString bMomsVirkTypeText() const { return VirkTypeText(momsVirktype()); }
    QString bSkatVirkTypeText() const { return VirkTypeText(skatVirktype()); }
    QString bDriftVirkTypeText() const { return VirkTypeText(driftVirktype()); }
    QString bLikvVirkTypeText() const { return VirkTypeText(likvVirktype()); }
    QString bMomsSelskabText() const { return SelskabText(momsSelskab()); }
    QString bSkatSelskabText() const { return SelskabText(skatSelskab()); }
    QString bDriftSelskabText() const { return SelskabText(driftSelskab()); }
    QString bLikvSelskabText() const { return SelskabText(likvSelskab()); }
    QString bOpgoerelsesTypeText() const;

    // The master data shared by all tasks, from the area UpdateStamdata picks. Plain stored
    // values: writing one sends no notice.
    QString stamdataTypeText() const { return FStamdataTypeText; }
    void SetstamdataTypeText(const QString &Value) { FStamdataTypeText = Value; }
    QString stamdataVirkTypeText() const { return FStamdataVirkTypeText; }
    void SetstamdataVirkTypeText(const QString &Value) { FStamdataVirkTypeText = Value; }
    bool stamdataIseltager() const { return FStamdataIseltager; }
    void SetstamdataIseltager(bool Value) { FStamdataIseltager = Value; }

    // A new task choice with its area settings cleared.
    void CreateNew() override;
    // Clears the area settings through their setters; the general part, the I/S flags of VAT
    // and liquidity, momsLynmoms and the master-data values stay.
    void SetDefaults();
    // Takes the master-data values from the first area in use (tax, VAT, operating,
    // liquidity), else from the first that exists; empty when none does.
    void UpdateStamdata();
    // True when Other is a task choice with the same settings in every area (the general part
    // and the affected, exists and new flags are not compared).
    bool SameSettings(const TObject *Other) const;
    // Sets each area's affected flag to whether its settings differ from Other's.
    void MarkAffected(const TObject *Other);
    // For each area in use in Other: marks it affected when its master data differ, then
    // copies them.
    void TakeOverStamdata(const TOpgavevalgStateCO *Other);

    // From another task choice only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server, all 75 members; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TOpgavevalgState> GetState();

protected:
    ~TOpgavevalgStateCO() override;

private:
    static QString VirkTypeText(int Virktype);
    static QString SelskabText(int Selskab);

    QString FStamdataTypeText;
    QString FStamdataVirkTypeText;
    bool FStamdataIseltager = false;
    int FSystemNummer = 0;
    int FOpgave = 0;
    int FVisning = 0;
    std::unique_ptr<TKOVDate> FDatoSidsteAfstemning;
    std::unique_ptr<TKOVDate> FOpgoerelseFradato;
    std::unique_ptr<TKOVDate> FOpgoerelseTildato;
    std::unique_ptr<TKOVDate> FOpgoerelseSidsteFradato;
    std::unique_ptr<TKOVDate> FOpgoerelseSidsteTildato;
    std::unique_ptr<TKOVDate> FPrimoFradato;
    std::unique_ptr<TKOVDate> FPrimoTildato;
    std::unique_ptr<TKOVDate> FPrimoSidsteFradato;
    std::unique_ptr<TKOVDate> FPrimoSidsteTildato;
    bool FSidsteAarsTalRettet = false;
    bool FMomsNy = false;
    bool FMomsBeroert = false;
    bool FMomsIBrug = false;
    bool FMomsLandmandsOpgave = false;
    bool FMomsFindes = false;
    bool FMomsSted = false;
    int FMomsPrincip = 0;
    bool FMomsIs = false;
    bool FMomsIsDeltager = false;
    int FMomsSelskab = 0;
    bool FMomsKortperiodisk = false;
    int FMomsVirktype = 0;
    bool FMomsLynmoms = false;
    bool FSkatNy = false;
    bool FSkatBeroert = false;
    bool FSkatIBrug = false;
    bool FSkatLandmandsOpgave = false;
    bool FSkatFindes = false;
    bool FSkatKortPeriodisk = false;
    int FSkatBeskatningsform = 0;
    int FSkatVirktype = 0;
    bool FSkatKontrolts = false;
    bool FSkatstatistik = false;
    bool FSkatIs = false;
    bool FSkatIsDeltager = false;
    int FSkatSelskab = 0;
    bool FDriftNy = false;
    bool FDriftBeroert = false;
    bool FDriftIBrug = false;
    bool FDriftLandmandsOpgave = false;
    bool FDriftFindes = false;
    bool FDriftKortPeriodisk = false;
    bool FDriftsted = false;
    bool FDriftPGren = false;
    int FDriftVirktype = 0;
    bool FDriftProdOmfang = false;
    bool FDriftAnalyser = false;
    bool FDriftStatistik = false;
    bool FDriftFoeiStatistik = false;
    bool FDriftIs = false;
    bool FDriftIsDeltager = false;
    bool FDriftSammenligningstal = false;
    bool FDriftAlmKontrolNiv = false;
    int FDriftSelskab = 0;
    QString FDriftopgaveID;
    bool FLikvNy = false;
    bool FLikvBeroert = false;
    bool FLikvIBrug = false;
    bool FLikvLandmandsOpgave = false;
    bool FLikvFindes = false;
    bool FLikvBudgetkontrol = false;
    bool FLikvOpgoerelse = false;
    bool FLikvBudgetOverfoert = false;
    bool FLikvOpfoelgning = false;
    bool FLikvIs = false;
    bool FLikvIsDeltager = false;
    int FLikvVirktype = 0;
    int FLikvSelskab = 0;
    bool FLikvKortperiodisk = false;
    QChar FGenOpgoerelsestype;
    bool FGenOpgoerelsesOmraadeFindes = false;
};
