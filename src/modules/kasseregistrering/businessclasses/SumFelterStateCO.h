#pragma once

// The sums beside the posting grid: the request names the current posting's voucher, reference and
// payment type, the server fills in the sums.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kasseregistrering {
class TSumFelterState;
}

class TSumFelterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSumFelterStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kasseregistrering.server.SumFelterState");

    TSumFelterStateCO();

    int systemNummer() const { return Loaded(QStringLiteral("systemNummer"), FSystemNummer); }
    void SetsystemNummer(int Value) { SetField(QStringLiteral("systemNummer"), FSystemNummer, Value); }
    TKOVDate *aktuellePosteringsDato() const;
    void SetaktuellePosteringsDato(TKOVDate *Value);
    int aktuelleLoebeNummer() const { return Loaded(QStringLiteral("aktuelleLoebeNummer"), FAktuelleLoebeNummer); }
    void SetaktuelleLoebeNummer(int Value)
    {
        SetField(QStringLiteral("aktuelleLoebeNummer"), FAktuelleLoebeNummer, Value);
    }
    int aktuelleBilagNummer() const { return Loaded(QStringLiteral("aktuelleBilagNummer"), FAktuelleBilagNummer); }
    void SetaktuelleBilagNummer(int Value)
    {
        SetField(QStringLiteral("aktuelleBilagNummer"), FAktuelleBilagNummer, Value);
    }
    QString aktuelleIdFelt1() const { return Loaded(QStringLiteral("aktuelleIdFelt1"), FAktuelleIdFelt1); }
    void SetaktuelleIdFelt1(const QString &Value)
    {
        SetField(QStringLiteral("aktuelleIdFelt1"), FAktuelleIdFelt1, Value);
    }
    int aktuelleIdFelt2() const { return Loaded(QStringLiteral("aktuelleIdFelt2"), FAktuelleIdFelt2); }
    void SetaktuelleIdFelt2(int Value) { SetField(QStringLiteral("aktuelleIdFelt2"), FAktuelleIdFelt2, Value); }
    int aktuelleBetalingsArt() const { return Loaded(QStringLiteral("aktuelleBetalingsArt"), FAktuelleBetalingsArt); }
    void SetaktuelleBetalingsArt(int Value)
    {
        SetField(QStringLiteral("aktuelleBetalingsArt"), FAktuelleBetalingsArt, Value);
    }
    QString aktuelleUnderType() const { return Loaded(QStringLiteral("aktuelleUnderType"), FAktuelleUnderType); }
    void SetaktuelleUnderType(const QString &Value)
    {
        SetField(QStringLiteral("aktuelleUnderType"), FAktuelleUnderType, Value);
    }
    double sumBilagBrutto() const { return Loaded(QStringLiteral("sumBilagBrutto"), FSumBilagBrutto); }
    void SetsumBilagBrutto(double Value) { SetField(QStringLiteral("sumBilagBrutto"), FSumBilagBrutto, Value); }
    double sumBilagNetto() const { return Loaded(QStringLiteral("sumBilagNetto"), FSumBilagNetto); }
    void SetsumBilagNetto(double Value) { SetField(QStringLiteral("sumBilagNetto"), FSumBilagNetto, Value); }
    double sumBilagMoms() const { return Loaded(QStringLiteral("sumBilagMoms"), FSumBilagMoms); }
    void SetsumBilagMoms(double Value) { SetField(QStringLiteral("sumBilagMoms"), FSumBilagMoms, Value); }
    double sumIdFelter() const { return Loaded(QStringLiteral("sumIdFelter"), FSumIdFelter); }
    void SetsumIdFelter(double Value) { SetField(QStringLiteral("sumIdFelter"), FSumIdFelter, Value); }
    double sumBetalingsArt() const { return Loaded(QStringLiteral("sumBetalingsArt"), FSumBetalingsArt); }
    void SetsumBetalingsArt(double Value) { SetField(QStringLiteral("sumBetalingsArt"), FSumBetalingsArt, Value); }
    TKOVDate *nyesteLPosteringDato() const;
    void SetnyesteLPosteringDato(TKOVDate *Value);
    // The reference as shown ("Ref."): the text part, then a blank and the number part when the text
    // holds more than blanks and the number is not null.
    QString reference() const;

    // From an object of the same class only.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<kasseregistrering::TSumFelterState> GetState();

protected:
    ~TSumFelterStateCO() override;

private:
    int FSystemNummer = 0;
    std::unique_ptr<TKOVDate> FAktuellePosteringsDato;
    int FAktuelleLoebeNummer = 0;
    int FAktuelleBilagNummer = 0;
    QString FAktuelleIdFelt1;
    int FAktuelleIdFelt2 = 0;
    int FAktuelleBetalingsArt = 0;
    QString FAktuelleUnderType;
    double FSumBilagBrutto = 0.0;
    double FSumBilagNetto = 0.0;
    double FSumBilagMoms = 0.0;
    double FSumIdFelter = 0.0;
    double FSumBetalingsArt = 0.0;
    std::unique_ptr<TKOVDate> FNyesteLPosteringDato;
};
