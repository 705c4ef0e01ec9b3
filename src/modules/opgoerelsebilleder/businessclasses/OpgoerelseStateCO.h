#pragma once

// One statement line, the row of the account grids of the statement pictures: the account as one number
// (the master of kontoGrund and kontoSpecifikation), a snapshot of the figures as the server last
// calculated them (the "beregnet..." properties, which a picture compares with the current values to see
// what the user changed), the private share, and the shares that only the name account 8300 shows.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/opgoerelsebilleder/co/OpgoerelseStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TOpgoerelseStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpgoerelseStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpgoerelseStateCO)

public:
    // The name account: the only one that shows the business and private shares.
    static constexpr int Navnekonto = 8300;

    TOpgoerelseStateCO();

    // A new line typed on a picture: blank codes, no place or production branch.
    void CreateNew() override;
    // From another statement line only: the mirrored properties through their setters; the snapshot, the
    // default position and the confirmed check mark stay.
    void Assign(TObject *Source) override;

    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // The parts show the account number's; a write stores the integer null as 0 and sets that part of
    // the number.
    void SetkontoGrund(int Value);
    void SetkontoSpecifikation(int Value);

    void SeterhvervsAndel(double Value);
    double privatAndel() const { return FPrivatAndel; }
    void SetprivatAndel(double Value) { SetField(QStringLiteral("privatAndel"), FPrivatAndel, FloatFromNull(Value)); }
    // The shares of the name account; the float null for every other account, which ignores a write.
    double privatAndelKunNavnekonto() const { return KunNavnekonto(FPrivatAndel); }
    void SetprivatAndelKunNavnekonto(double Value);
    double erhvervsAndelKunNavnekonto() const { return KunNavnekonto(FErhvervsAndel); }
    void SeterhvervsAndelKunNavnekonto(double Value);
    double beregnetErhvervsAndelKunNavnekonto() const { return KunNavnekonto(FBeregnetErhvervsAndel); }
    void SetberegnetErhvervsAndelKunNavnekonto(double Value);

    // Mirrored figures that store the float null as 0.
    void SetefterposteringBelob(double Value)
    {
        SetFigure(QStringLiteral("efterposteringBelob"), FEfterposteringBelob, Value);
    }
    void SetefterposteringKvantum1(double Value)
    {
        SetFigure(QStringLiteral("efterposteringKvantum1"), FEfterposteringKvantum1, Value);
    }
    void SetefterposteringKvantum2(double Value)
    {
        SetFigure(QStringLiteral("efterposteringKvantum2"), FEfterposteringKvantum2, Value);
    }
    void SetinternomsaetningBelob(double Value)
    {
        SetFigure(QStringLiteral("internomsaetningBelob"), FInternomsaetningBelob, Value);
    }
    void SetinternomsaetningKvantum1(double Value)
    {
        SetFigure(QStringLiteral("internomsaetningKvantum1"), FInternomsaetningKvantum1, Value);
    }
    void SetinternomsaetningKvantum2(double Value)
    {
        SetFigure(QStringLiteral("internomsaetningKvantum2"), FInternomsaetningKvantum2, Value);
    }
    void SetomsaetningBelob(double Value) { SetFigure(QStringLiteral("omsaetningBelob"), FOmsaetningBelob, Value); }
    void SetomsaetningIAltBelob(double Value)
    {
        SetFigure(QStringLiteral("omsaetningIAltBelob"), FOmsaetningIAltBelob, Value);
    }
    void SetomsaetningIAltKvantum(double Value)
    {
        SetFigure(QStringLiteral("omsaetningIAltKvantum"), FOmsaetningIAltKvantum, Value);
    }
    void SetomsaetningIAltKvantum2(double Value)
    {
        SetFigure(QStringLiteral("omsaetningIAltKvantum2"), FOmsaetningIAltKvantum2, Value);
    }
    void SetomsaetningKvantum1(double Value)
    {
        SetFigure(QStringLiteral("omsaetningKvantum1"), FOmsaetningKvantum1, Value);
    }
    void SetomsaetningKvantum2(double Value)
    {
        SetFigure(QStringLiteral("omsaetningKvantum2"), FOmsaetningKvantum2, Value);
    }
    void SetprimoBelob(double Value) { SetFigure(QStringLiteral("primoBelob"), FPrimoBelob, Value); }
    void SetprimoKvantum1(double Value) { SetFigure(QStringLiteral("primoKvantum1"), FPrimoKvantum1, Value); }
    void SetprimoKvantum2(double Value) { SetFigure(QStringLiteral("primoKvantum2"), FPrimoKvantum2, Value); }
    void SetsaldoBelob(double Value) { SetFigure(QStringLiteral("saldoBelob"), FSaldoBelob, Value); }
    void SetsaldoKvantum1(double Value) { SetFigure(QStringLiteral("saldoKvantum1"), FSaldoKvantum1, Value); }
    void SetsaldoKvantum2(double Value) { SetFigure(QStringLiteral("saldoKvantum2"), FSaldoKvantum2, Value); }
    void SetultimoBelob(double Value) { SetFigure(QStringLiteral("ultimoBelob"), FUltimoBelob, Value); }
    void SetultimoDiverseSuppl(double Value)
    {
        SetFigure(QStringLiteral("ultimoDiverseSuppl"), FUltimoDiverseSuppl, Value);
    }
    void SetultimoKvantum1(double Value) { SetFigure(QStringLiteral("ultimoKvantum1"), FUltimoKvantum1, Value); }
    void SetultimoKvantum2(double Value) { SetFigure(QStringLiteral("ultimoKvantum2"), FUltimoKvantum2, Value); }

    // The snapshot as last loaded: written without notice, the float null as 0.
    double beregnetEfterposteringExclBsbBelob() const { return FBeregnetEfterposteringExclBsbBelob; }
    void SetberegnetEfterposteringExclBsbBelob(double Value)
    {
        FBeregnetEfterposteringExclBsbBelob = FloatFromNull(Value);
    }
    double beregnetEfterposteringExclBsbKvantum1() const { return FBeregnetEfterposteringExclBsbKvantum1; }
    void SetberegnetEfterposteringExclBsbKvantum1(double Value)
    {
        FBeregnetEfterposteringExclBsbKvantum1 = FloatFromNull(Value);
    }
    double beregnetEfterposteringExclBsbKvantum2() const { return FBeregnetEfterposteringExclBsbKvantum2; }
    void SetberegnetEfterposteringExclBsbKvantum2(double Value)
    {
        FBeregnetEfterposteringExclBsbKvantum2 = FloatFromNull(Value);
    }
    double beregnetOmsaetningBelob() const { return FBeregnetOmsaetningBelob; }
    void SetberegnetOmsaetningBelob(double Value) { FBeregnetOmsaetningBelob = FloatFromNull(Value); }
    double beregnetPrimoBelob() const { return FBeregnetPrimoBelob; }
    void SetberegnetPrimoBelob(double Value) { FBeregnetPrimoBelob = FloatFromNull(Value); }
    double beregnetPrimoKvantum1() const { return FBeregnetPrimoKvantum1; }
    void SetberegnetPrimoKvantum1(double Value) { FBeregnetPrimoKvantum1 = FloatFromNull(Value); }
    double beregnetPrimoKvantum2() const { return FBeregnetPrimoKvantum2; }
    void SetberegnetPrimoKvantum2(double Value) { FBeregnetPrimoKvantum2 = FloatFromNull(Value); }
    double beregnetUltimoBelob() const { return FBeregnetUltimoBelob; }
    void SetberegnetUltimoBelob(double Value) { FBeregnetUltimoBelob = FloatFromNull(Value); }
    double beregnetultimoDiverseSuppl() const { return FBeregnetultimoDiverseSuppl; }
    void SetberegnetultimoDiverseSuppl(double Value) { FBeregnetultimoDiverseSuppl = FloatFromNull(Value); }
    double beregnetUltimoKvantum1() const { return FBeregnetUltimoKvantum1; }
    void SetberegnetUltimoKvantum1(double Value) { FBeregnetUltimoKvantum1 = FloatFromNull(Value); }
    double beregnetUltimoKvantum2() const { return FBeregnetUltimoKvantum2; }
    void SetberegnetUltimoKvantum2(double Value) { FBeregnetUltimoKvantum2 = FloatFromNull(Value); }
    double beregnetSaldoBelob() const { return FBeregnetSaldoBelob; }
    void SetberegnetSaldoBelob(double Value) { FBeregnetSaldoBelob = FloatFromNull(Value); }
    double beregnetSaldoKvantum1() const { return FBeregnetSaldoKvantum1; }
    void SetberegnetSaldoKvantum1(double Value) { FBeregnetSaldoKvantum1 = FloatFromNull(Value); }
    QChar beregnetJaNejKode() const { return FBeregnetJaNejKode; }
    void SetberegnetJaNejKode(QChar Value) { FBeregnetJaNejKode = Value; }
    double beregnetAfskrivningsPct() const { return FBeregnetAfskrivningsPct; }
    void SetberegnetAfskrivningsPct(double Value) { FBeregnetAfskrivningsPct = FloatFromNull(Value); }
    double beregnetLevetid() const { return FBeregnetLevetid; }
    void SetberegnetLevetid(double Value) { FBeregnetLevetid = FloatFromNull(Value); }
    double beregnetPristalsPct() const { return FBeregnetPristalsPct; }
    void SetberegnetPristalsPct(double Value) { FBeregnetPristalsPct = FloatFromNull(Value); }
    double beregnetErhvervsAndel() const { return FBeregnetErhvervsAndel; }
    void SetberegnetErhvervsAndel(double Value) { FBeregnetErhvervsAndel = FloatFromNull(Value); }
    double beregnetEfterposteringBelob() const { return FBeregnetEfterposteringBelob; }
    void SetberegnetEfterposteringBelob(double Value) { FBeregnetEfterposteringBelob = FloatFromNull(Value); }
    double beregnetEfterposteringKvantum1() const { return FBeregnetEfterposteringKvantum1; }
    void SetberegnetEfterposteringKvantum1(double Value) { FBeregnetEfterposteringKvantum1 = FloatFromNull(Value); }

    // The line's position in the list it came in, the grids' default order; set by the screens.
    int defaultRaekkefoelge() const { return FDefaultRaekkefoelge; }
    void SetdefaultRaekkefoelge(int Value) { FDefaultRaekkefoelge = Value; }
    // The check mark as last loaded or confirmed by the server.
    bool gemtTjekKode() const { return FGemtTjekKode; }
    void SetgemtTjekKode(bool Value) { FGemtTjekKode = Value; }

protected:
    ~TOpgoerelseStateCO() override;

private:
    // The server's code of none (-1) for no place or production branch.
    static int KodeTilServer(int Value);
    // The account number of a pair: -1 and -1 is no account.
    static int KontoAf(int Grundkonto, int Specifikation);
    void SetFigure(const QString &Name, double &Field, double Value) { SetField(Name, Field, FloatFromNull(Value)); }
    double KunNavnekonto(double Andel) const;
    bool ErNavnekonto() const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
    double FPrivatAndel = 0.0;
    double FBeregnetEfterposteringExclBsbBelob = 0.0;
    double FBeregnetEfterposteringExclBsbKvantum1 = 0.0;
    double FBeregnetEfterposteringExclBsbKvantum2 = 0.0;
    double FBeregnetOmsaetningBelob = 0.0;
    double FBeregnetPrimoBelob = 0.0;
    double FBeregnetPrimoKvantum1 = 0.0;
    double FBeregnetPrimoKvantum2 = 0.0;
    double FBeregnetUltimoBelob = 0.0;
    double FBeregnetultimoDiverseSuppl = 0.0;
    double FBeregnetUltimoKvantum1 = 0.0;
    double FBeregnetUltimoKvantum2 = 0.0;
    double FBeregnetSaldoBelob = 0.0;
    double FBeregnetSaldoKvantum1 = 0.0;
    double FBeregnetAfskrivningsPct = 0.0;
    double FBeregnetLevetid = 0.0;
    double FBeregnetPristalsPct = 0.0;
    double FBeregnetErhvervsAndel = 0.0;
    double FBeregnetEfterposteringBelob = 0.0;
    double FBeregnetEfterposteringKvantum1 = 0.0;
    int FDefaultRaekkefoelge = 0;
    QChar FBeregnetJaNejKode;
    bool FGemtTjekKode = false;
};
