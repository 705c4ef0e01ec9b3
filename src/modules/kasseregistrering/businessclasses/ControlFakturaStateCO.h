#pragma once

// One received e-invoice of the Control run as a posting proposal, with the server values of its posting
// lines and an owned list of line objects built from them; only built from server values.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVObjectList;
class TQ27KontoNr;

class TControlFakturaStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TControlFakturaStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.kasseregistrering.server.ControlFakturaState");

    TControlFakturaStateCO();

    TKOVDate *posteringsDato() const;
    void SetposteringsDato(TKOVDate *Value);
    int bilagPostering() const { return Loaded(QStringLiteral("bilagPostering"), FBilagPostering); }
    void SetbilagPostering(int Value) { SetField(QStringLiteral("bilagPostering"), FBilagPostering, Value); }
    // Taken from kontonummer when sent, with kontoSpecifikation.
    int kontoGrundkonto() const { return Loaded(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto); }
    void SetkontoGrundkonto(int Value) { SetField(QStringLiteral("kontoGrundkonto"), FKontoGrundkonto, Value); }
    int kontoSpecifikation() const { return Loaded(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation); }
    void SetkontoSpecifikation(int Value)
    {
        SetField(QStringLiteral("kontoSpecifikation"), FKontoSpecifikation, Value);
    }
    QString tekstPostering() const { return Loaded(QStringLiteral("tekstPostering"), FTekstPostering); }
    void SettekstPostering(const QString &Value) { SetField(QStringLiteral("tekstPostering"), FTekstPostering, Value); }
    int kodeProduktionsgren() const { return Loaded(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren); }
    void SetkodeProduktionsgren(int Value)
    {
        SetField(QStringLiteral("kodeProduktionsgren"), FKodeProduktionsgren, Value);
    }
    int kodeSted() const { return Loaded(QStringLiteral("kodeSted"), FKodeSted); }
    void SetkodeSted(int Value) { SetField(QStringLiteral("kodeSted"), FKodeSted, Value); }
    int kodeMoms() const { return Loaded(QStringLiteral("kodeMoms"), FKodeMoms); }
    void SetkodeMoms(int Value) { SetField(QStringLiteral("kodeMoms"), FKodeMoms, Value); }
    QChar kodeVirkprivat() const { return Loaded(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat); }
    void SetkodeVirkprivat(QChar Value) { SetField(QStringLiteral("kodeVirkprivat"), FKodeVirkprivat, Value); }
    QChar kodePerson() const { return Loaded(QStringLiteral("kodePerson"), FKodePerson); }
    void SetkodePerson(QChar Value) { SetField(QStringLiteral("kodePerson"), FKodePerson, Value); }
    QChar kodeAflusning() const { return Loaded(QStringLiteral("kodeAflusning"), FKodeAflusning); }
    void SetkodeAflusning(QChar Value) { SetField(QStringLiteral("kodeAflusning"), FKodeAflusning, Value); }
    double kvantum1Postering() const { return Loaded(QStringLiteral("kvantum1Postering"), FKvantum1Postering); }
    void Setkvantum1Postering(double Value)
    {
        SetField(QStringLiteral("kvantum1Postering"), FKvantum1Postering, Value);
    }
    double belobPostering() const { return Loaded(QStringLiteral("belobPostering"), FBelobPostering); }
    void SetbelobPostering(double Value) { SetField(QStringLiteral("belobPostering"), FBelobPostering, Value); }
    double momsPostering() const { return Loaded(QStringLiteral("momsPostering"), FMomsPostering); }
    void SetmomsPostering(double Value) { SetField(QStringLiteral("momsPostering"), FMomsPostering, Value); }
    int idfelt2() const { return Loaded(QStringLiteral("idfelt2"), FIdfelt2); }
    void Setidfelt2(int Value) { SetField(QStringLiteral("idfelt2"), FIdfelt2, Value); }
    QChar urlOprindelse() const { return Loaded(QStringLiteral("urlOprindelse"), FUrlOprindelse); }
    void SeturlOprindelse(QChar Value) { SetField(QStringLiteral("urlOprindelse"), FUrlOprindelse, Value); }
    QString url() const { return Loaded(QStringLiteral("url"), FUrl); }
    void Seturl(const QString &Value) { SetField(QStringLiteral("url"), FUrl, Value); }
    QString arkivKommentar() const { return Loaded(QStringLiteral("arkivKommentar"), FArkivKommentar); }
    void SetarkivKommentar(const QString &Value) { SetField(QStringLiteral("arkivKommentar"), FArkivKommentar, Value); }
    QString eFakturaNote() const { return Loaded(QStringLiteral("eFakturaNote"), FEFakturaNote); }
    void SeteFakturaNote(const QString &Value) { SetField(QStringLiteral("eFakturaNote"), FEFakturaNote, Value); }
    QString predictionId() const { return Loaded(QStringLiteral("predictionId"), FPredictionId); }
    void SetpredictionId(const QString &Value) { SetField(QStringLiteral("predictionId"), FPredictionId, Value); }
    TKOVDate *ajourfoertDato() const;
    void SetajourfoertDato(TKOVDate *Value);
    QString ajourfoertInitialer() const { return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer); }
    void SetajourfoertInitialer(const QString &Value)
    {
        SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
    }
    // The account.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    // The server values of the lines, as they came.
    const kasseregistrering::ControlFakturaDetailStateArray &detailListe() const
    {
        return Loaded(QStringLiteral("detailListe"), FDetailListe);
    }
    void SetdetailListe(const kasseregistrering::ControlFakturaDetailStateArray &Value);
    // The comment marker, by the rule of a line.
    QString kommentarSymbol() const;

    // The owned list of line objects; it is replaced at every reload of the invoice, so callers take
    // it anew and neither free it nor keep it past a reload.
    TKOVObjectList *GetDetailLinier() const { return FDetailLinier.get(); }
    // A new list of line objects built from Values; a live line is reloaded and listed, not made twice.
    // The caller owns the list and its references.
    static TKOVObjectList *BuildDetailLinier(const kasseregistrering::ControlFakturaDetailStateArray &Values);

    // From another invoice only: the server properties, then the line list is rebuilt.
    void Assign(TObject *Source) override;
    // From the server the line list is rebuilt from detailListe; towards it the account is split.
    void CopyState(bool Save) override;

protected:
    ~TControlFakturaStateCO() override;

private:
    // An empty list of lines known to the identity map.
    static TKOVObjectList *NewDetailList();
    void RebuildDetailLinier();

    kasseregistrering::ControlFakturaDetailStateArray FDetailListe;
    std::unique_ptr<TKOVObjectList> FDetailLinier;
    std::unique_ptr<TKOVDate> FPosteringsDato;
    int FBilagPostering = 0;
    int FKontoGrundkonto = 0;
    int FKontoSpecifikation = 0;
    QString FTekstPostering;
    int FKodeProduktionsgren = 0;
    int FKodeSted = 0;
    int FKodeMoms = 0;
    QChar FKodeVirkprivat = QChar(u' ');
    QChar FKodePerson = QChar(u' ');
    QChar FKodeAflusning = QChar(u' ');
    double FKvantum1Postering = 0.0;
    double FBelobPostering = 0.0;
    double FMomsPostering = 0.0;
    int FIdfelt2 = 0;
    QChar FUrlOprindelse = QChar(u' ');
    QString FUrl;
    QString FArkivKommentar;
    QString FEFakturaNote;
    QString FPredictionId;
    std::unique_ptr<TKOVDate> FAjourfoertDato;
    QString FAjourfoertInitialer;
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
