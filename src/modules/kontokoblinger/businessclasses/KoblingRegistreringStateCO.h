#pragma once

// One registration: a posting as the account links compute with it, the posting they are applied to or
// one they derive from it. Every member travels both ways as it is.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
namespace kontokoblinger {
class TKoblingRegistreringState;
}

class TKoblingRegistreringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKoblingRegistreringStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName
        = QStringLiteral("dk.kov.q27.kontokoblinger.server.KoblingRegistreringState");

    TKoblingRegistreringStateCO();

    // idFelt2, kodeProduktionsGren, kontoGrundKonto and posteringsUndertype travel as the members idfelt2,
    // kodeProduktionsgren, kontoGrundkonto and posteringsundertype; predictionId as 8-bit text.
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    double belob() const { return Loaded(QStringLiteral("belob"), FBelob); }
    void Setbelob(double Value) { SetField(QStringLiteral("belob"), FBelob, Value); }
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    void SetbilagPostering(int Value) { SetField(QStringLiteral("bilagPostering"), FBilagPostering, Value); }
    QString idfelt1() const { return Loaded(QStringLiteral("idfelt1"), FIdfelt1); }
    void Setidfelt1(const QString &Value) { SetField(QStringLiteral("idfelt1"), FIdfelt1, Value); }
    int idFelt2() const { return Loaded(QStringLiteral("idFelt2"), FIdFelt2); }
    void SetidFelt2(int Value) { SetField(QStringLiteral("idFelt2"), FIdFelt2, Value); }
    QChar indberetterKode() const { return Loaded(QStringLiteral("indberetterKode"), FIndberetterKode); }
    void SetindberetterKode(QChar Value) { SetField(QStringLiteral("indberetterKode"), FIndberetterKode, Value); }
    QChar kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    void SetkodeAflusning(QChar Value) { SetField(QStringLiteral("kodeAflusning"), FKodeAflusning, Value); }
    QChar kodeAjour() const { return Loaded(QStringLiteral("kodeAjour"), FKodeAjour); }
    void SetkodeAjour(QChar Value) { SetField(QStringLiteral("kodeAjour"), FKodeAjour, Value); }
    int kodeBetalingsart() const { return Loaded(QStringLiteral("kodeBetalingsart"), FKodeBetalingsart); }
    void SetkodeBetalingsart(int Value) { SetField(QStringLiteral("kodeBetalingsart"), FKodeBetalingsart, Value); }
    QChar kodeGodkend() const { return Loaded(QStringLiteral("kodeGodkend"), FKodeGodkend); }
    void SetkodeGodkend(QChar Value) { SetField(QStringLiteral("kodeGodkend"), FKodeGodkend, Value); }
    int kodeMoms() const { return Loaded(QStringLiteral("kodeMoms"), FKodeMoms); }
    void SetkodeMoms(int Value) { SetField(QStringLiteral("kodeMoms"), FKodeMoms, Value); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    int kodeProduktionsGren() const { return Loaded(QStringLiteral("kodeProduktionsGren"), FKodeProduktionsGren); }
    void SetkodeProduktionsGren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsGren"), FKodeProduktionsGren, Value);
    }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    QChar kodeVirkPrivat() const { return Loaded(QStringLiteral("kodeVirkPrivat"), FKodeVirkPrivat); }
    void SetkodeVirkPrivat(QChar Value) { SetField(QStringLiteral("kodeVirkPrivat"), FKodeVirkPrivat, Value); }
    int kontoGrundKonto() const { return Loaded(QStringLiteral("kontoGrundKonto"), FKontoGrundKonto); }
    void SetkontoGrundKonto(int Value) { SetField(QStringLiteral("kontoGrundKonto"), FKontoGrundKonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    double kvantum1Postering() const { return Loaded(QStringLiteral("kvantum1Postering"), FKvantum1Postering); }
    void Setkvantum1Postering(double Value)
    {
        SetField(QStringLiteral("kvantum1Postering"), FKvantum1Postering, Value);
    }
    double kvantum2Postering() const { return Loaded(QStringLiteral("kvantum2Postering"), FKvantum2Postering); }
    void Setkvantum2Postering(double Value)
    {
        SetField(QStringLiteral("kvantum2Postering"), FKvantum2Postering, Value);
    }
    double moms() const { return Loaded(QStringLiteral("moms"), FMoms); }
    void Setmoms(double Value) { SetField(QStringLiteral("moms"), FMoms, Value); }
    TKOVDate *posteringsDato() const;
    void SetposteringsDato(TKOVDate *Value);
    QString posteringsUndertype() const { return Loaded(QStringLiteral("posteringsUndertype"), FPosteringsUndertype); }
    void SetposteringsUndertype(const QString &Value)
    {
        SetField(QStringLiteral("posteringsUndertype"), FPosteringsUndertype, Value);
    }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }
    QString eFakturaNote() const { return Loaded(QStringLiteral("eFakturaNote"), FEFakturaNote); }
    void SeteFakturaNote(const QString &Value) { SetField(QStringLiteral("eFakturaNote"), FEFakturaNote, Value); }
    QString predictionId() const { return Loaded(QStringLiteral("predictionId"), FPredictionId); }
    void SetpredictionId(const QString &Value) { SetField(QStringLiteral("predictionId"), FPredictionId, Value); }

    // From another registration only, the dates by value.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the registration for the server; the caller holds the only reference.
    std::shared_ptr<kontokoblinger::TKoblingRegistreringState> GetState();

protected:
    ~TKoblingRegistreringStateCO() override;

private:
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    double FBelob = 0.0;
    int FBilagPostering = 0;
    QString FIdfelt1;
    int FIdFelt2 = 0;
    QChar FIndberetterKode;
    QChar FKodeAflusning;
    QChar FKodeAjour;
    int FKodeBetalingsart = 0;
    QChar FKodeGodkend;
    int FKodeMoms = 0;
    QChar FKodePerson;
    int FKodeProduktionsGren = 0;
    int FKodeSted = 0;
    QChar FKodeVirkPrivat;
    int FKontoGrundKonto = 0;
    int FKontoSpecifikation = 0;
    double FKvantum1Postering = 0.0;
    double FKvantum2Postering = 0.0;
    double FMoms = 0.0;
    std::unique_ptr<TKOVDate> FPosteringsDato;
    QString FPosteringsUndertype;
    QString FTekstPostering;
    QString FEFakturaNote;
    QString FPredictionId;
};
