/*
 * Carries the values with which a posting search is to start. Plain values are stored through
 * SetField under their property name; dates and the account number are handed out as pointers to
 * objects that live and die with the presets.
 */
#pragma once

// The values a caller presets the posting search with. Unset integers hold the integer null, the quantity
// the floating-point null, dates 0 and texts the empty text; only what is set is taken over.

#include <memory>

#include <QString>

#include "kovtools/KOVForretningsKlasse.h"

// Named but not defined here, which is why the destructor has its body in the source file.
class TKOVDate;
class TQ27KontoNr;

class TFindPosteringerSoegeParamCO : public TKOVForretningsKlasse
{
    KOV_CLASS(TFindPosteringerSoegeParamCO, TKOVForretningsKlasse)

public:
    TFindPosteringerSoegeParamCO();

    // The presets' own date, made in the constructor; it stays the property of this object, and
    // writing to it changes the preset.
    TKOVDate *anfordringFraDato() const { return FAnfordringFraDato.get(); }
    void SetanfordringFraDato(TKOVDate *Value);
    TKOVDate *anfordringTilDato() const { return FAnfordringTilDato.get(); }
    void SetanfordringTilDato(TKOVDate *Value);
    QString betalingsArt() const { return FBetalingsArt; }
    void SetbetalingsArt(const QString &Value) { SetField(QStringLiteral("betalingsArt"), FBetalingsArt, Value); }
    int bilagPostering() const { return FBilagPostering; }
    void SetbilagPostering(int Value) { SetField(QStringLiteral("bilagPostering"), FBilagPostering, Value); }
    QString idFelt1() const { return FIdFelt1; }
    void SetidFelt1(const QString &Value) { SetField(QStringLiteral("idFelt1"), FIdFelt1, Value); }
    int idFelt2() const { return FIdFelt2; }
    void SetidFelt2(int Value) { SetField(QStringLiteral("idFelt2"), FIdFelt2, Value); }
    QString kodeGodkend() const { return FKodeGodkend; }
    void SetkodeGodkend(const QString &Value) { SetField(QStringLiteral("kodeGodkend"), FKodeGodkend, Value); }
    int kodeProduktionsgrenFra() const { return FKodeProduktionsgrenFra; }
    void SetkodeProduktionsgrenFra(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgrenFra"), FKodeProduktionsgrenFra, Value);
    }
    int kodeSted() const { return FKodeSted; }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    // To change the account, set this and kontoSpecifikation; a number written to the object from
    // kontoNr is overwritten at the next read.
    int kontoGrundkonto() const { return FKontoGrundkonto; }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoSpecifikation() const { return FKontoSpecifikation; }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    // The basic account times 100 plus the sub-account, worked out on each read.
    TQ27KontoNr *kontoNr() const;
    double kvantum2Postering() const { return FKvantum2Postering; }
    void Setkvantum2Postering(double Value)
    {
        SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, Value);
    }
    QString tekstPostering() const { return FTekstPostering; }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }

    void Assign(TObject *Source) override;

protected:
    // Protected, so outside code can neither place the presets on the stack nor delete them
    // directly.
    ~TFindPosteringerSoegeParamCO() override;

private:
    std::unique_ptr<TKOVDate> FAnfordringFraDato;
    std::unique_ptr<TKOVDate> FAnfordringTilDato;
    QString FBetalingsArt;
    // The integers and the quantity without a value here get their null in the constructor; a new
    // one of that kind has to be added there too.
    int FBilagPostering;
    QString FIdFelt1;
    int FIdFelt2;
    QString FKodeGodkend;
    int FKodeProduktionsgrenFra;
    int FKodeSted;
    // Starts at 0 and not at the null, so that kontoNr can calculate with it from the beginning.
    int FKontoGrundkonto = 0;
    int FKontoSpecifikation = 0;
    // Not owned by the object: reading it announces no change.
    std::unique_ptr<TQ27KontoNr> FKontoNr;
    double FKvantum2Postering;
    QString FTekstPostering;
};
