#pragma once

// One status slip of a property and period: who created, saved, approved, transferred and rejected it,
// and when (date, time of day, initials of each step), and the unlock marking of the unlock screen.
// Its state is the latest of those steps that has happened (Tilstand).

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opgoerelse {
class TStatusseddelState;
}

class TKOVDate;
class TKOVTime;

class TStatusseddelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusseddelStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.StatusseddelState");

    TStatusseddelStateCO();

    TKOVDate *afvistDato() const { return Loaded(QStringLiteral("afvistDato"), FAfvistDato).get(); }
    void SetafvistDato(TKOVDate *Value);
    QString afvistIni() const { return Loaded(QStringLiteral("afvistIni"), FAfvistIni); }
    void SetafvistIni(const QString &Value) { SetField(QStringLiteral("afvistIni"), FAfvistIni, Value); }
    TKOVTime *afvistKlok() const { return Loaded(QStringLiteral("afvistKlok"), FAfvistKlok).get(); }
    void SetafvistKlok(TKOVTime *Value);
    TKOVDate *dannetDato() const { return Loaded(QStringLiteral("dannetDato"), FDannetDato).get(); }
    void SetdannetDato(TKOVDate *Value);
    QString dannetIni() const { return Loaded(QStringLiteral("dannetIni"), FDannetIni); }
    void SetdannetIni(const QString &Value) { SetField(QStringLiteral("dannetIni"), FDannetIni, Value); }
    TKOVTime *dannetKlok() const { return Loaded(QStringLiteral("dannetKlok"), FDannetKlok).get(); }
    void SetdannetKlok(TKOVTime *Value);
    TKOVDate *datoFra() const { return Loaded(QStringLiteral("datoFra"), FDatoFra).get(); }
    void SetdatoFra(TKOVDate *Value);
    TKOVDate *datoTil() const { return Loaded(QStringLiteral("datoTil"), FDatoTil).get(); }
    void SetdatoTil(TKOVDate *Value);
    TKOVDate *gemtDato() const { return Loaded(QStringLiteral("gemtDato"), FGemtDato).get(); }
    void SetgemtDato(TKOVDate *Value);
    QString gemtIni() const { return Loaded(QStringLiteral("gemtIni"), FGemtIni); }
    void SetgemtIni(const QString &Value) { SetField(QStringLiteral("gemtIni"), FGemtIni, Value); }
    TKOVTime *gemtKlok() const { return Loaded(QStringLiteral("gemtKlok"), FGemtKlok).get(); }
    void SetgemtKlok(TKOVTime *Value);
    TKOVDate *godkendtDato() const { return Loaded(QStringLiteral("godkendtDato"), FGodkendtDato).get(); }
    void SetgodkendtDato(TKOVDate *Value);
    TKOVTime *godkendtKlok() const { return Loaded(QStringLiteral("godkendtKlok"), FGodkendtKlok).get(); }
    void SetgodkendtKlok(TKOVTime *Value);
    QString godkentIni() const { return Loaded(QStringLiteral("godkentIni"), FGodkentIni); }
    void SetgodkentIni(const QString &Value) { SetField(QStringLiteral("godkentIni"), FGodkentIni, Value); }
    QString overfoertIni() const { return Loaded(QStringLiteral("overfoertIni"), FOverfoertIni); }
    void SetoverfoertIni(const QString &Value) { SetField(QStringLiteral("overfoertIni"), FOverfoertIni, Value); }
    TKOVDate *overfortDato() const { return Loaded(QStringLiteral("overfortDato"), FOverfortDato).get(); }
    void SetoverfortDato(TKOVDate *Value);
    TKOVTime *overfortKlok() const { return Loaded(QStringLiteral("overfortKlok"), FOverfortKlok).get(); }
    void SetoverfortKlok(TKOVTime *Value);
    int systemNr() const { return Loaded(QStringLiteral("systemNr"), FSystemNr); }
    void SetsystemNr(int Value) { SetField(QStringLiteral("systemNr"), FSystemNr, Value); }
    QString laasOpMarkering() const { return Loaded(QStringLiteral("laasOpMarkering"), FLaasOpMarkering); }
    void SetlaasOpMarkering(const QString &Value)
    {
        SetField(QStringLiteral("laasOpMarkering"), FLaasOpMarkering, Value);
    }

    // The latest step that has happened, in the order rejected, transferred, approved, saved, created:
    // "Afvist", "Overført", "Godkendt", "Gemt" or "Dannet" with that step's date (yyyymmdd) and
    // initials; empty texts and 0 when none has.
    QString Tilstand(int &Dato, QString &Initialer) const;

    // From another slip only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opgoerelse::TStatusseddelState> GetState();

protected:
    ~TStatusseddelStateCO() override;

private:
    int FSystemNr = 0;
    std::unique_ptr<TKOVDate> FDatoFra;
    std::unique_ptr<TKOVDate> FDatoTil;
    std::unique_ptr<TKOVDate> FDannetDato;
    std::unique_ptr<TKOVTime> FDannetKlok;
    QString FDannetIni;
    std::unique_ptr<TKOVDate> FGemtDato;
    std::unique_ptr<TKOVTime> FGemtKlok;
    QString FGemtIni;
    std::unique_ptr<TKOVDate> FGodkendtDato;
    std::unique_ptr<TKOVTime> FGodkendtKlok;
    QString FGodkentIni;
    std::unique_ptr<TKOVDate> FOverfortDato;
    std::unique_ptr<TKOVTime> FOverfortKlok;
    QString FOverfoertIni;
    std::unique_ptr<TKOVDate> FAfvistDato;
    std::unique_ptr<TKOVTime> FAfvistKlok;
    QString FAfvistIni;
    QString FLaasOpMarkering;
};
