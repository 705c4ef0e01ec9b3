#pragma once

// The status picture of the current task over a period: the status of each area (0 not part of the
// task, 1 part of it, 2 part of it and chosen in advance), the state texts of the areas' completion, and
// the open and accepted notes of the completion as three counts each ([0] VAT and tax, [1] operating and
// liquidity, [2] all four).

#include <memory>

#include <QList>
#include <QString>

#include "modules/opgoerelse/businessclasses/StatusBilledeTilstandStateCO.h"

namespace opgoerelse {
class TStatusBilledeState;
}

class TKOVDate;

class TStatusBilledeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusBilledeStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opgoerelse.server.StatusBilledeState");

    TStatusBilledeStateCO();

    TKOVDate *fraDato() const;
    void SetfraDato(TKOVDate *Value);
    TKOVDate *tilDato() const;
    void SettilDato(TKOVDate *Value);
    int driftStatus() const { return Loaded(QStringLiteral("driftStatus"), FDriftStatus); }
    void SetdriftStatus(int Value) { SetField(QStringLiteral("driftStatus"), FDriftStatus, Value); }
    int likviditetStatus() const { return Loaded(QStringLiteral("likviditetStatus"), FLikviditetStatus); }
    void SetlikviditetStatus(int Value) { SetField(QStringLiteral("likviditetStatus"), FLikviditetStatus, Value); }
    int momsStatus() const { return Loaded(QStringLiteral("momsStatus"), FMomsStatus); }
    void SetmomsStatus(int Value) { SetField(QStringLiteral("momsStatus"), FMomsStatus, Value); }
    int skatStatus() const { return Loaded(QStringLiteral("skatStatus"), FSkatStatus); }
    void SetskatStatus(int Value) { SetField(QStringLiteral("skatStatus"), FSkatStatus, Value); }
    QString faerdigTilstandMoms() const { return Loaded(QStringLiteral("faerdigTilstandMoms"), FFaerdigTilstandMoms); }
    void SetfaerdigTilstandMoms(const QString &Value)
    {
        SetField(QStringLiteral("faerdigTilstandMoms"), FFaerdigTilstandMoms, Value);
    }
    QString faerdigTilstandSkat() const { return Loaded(QStringLiteral("faerdigTilstandSkat"), FFaerdigTilstandSkat); }
    void SetfaerdigTilstandSkat(const QString &Value)
    {
        SetField(QStringLiteral("faerdigTilstandSkat"), FFaerdigTilstandSkat, Value);
    }
    // Travels as "faerdigTilstanddrift".
    QString faerdigTilstandDrift() const
    {
        return Loaded(QStringLiteral("faerdigTilstandDrift"), FFaerdigTilstandDrift);
    }
    void SetfaerdigTilstandDrift(const QString &Value)
    {
        SetField(QStringLiteral("faerdigTilstandDrift"), FFaerdigTilstandDrift, Value);
    }
    QString faerdigTilstandLikv() const { return Loaded(QStringLiteral("faerdigTilstandLikv"), FFaerdigTilstandLikv); }
    void SetfaerdigTilstandLikv(const QString &Value)
    {
        SetField(QStringLiteral("faerdigTilstandLikv"), FFaerdigTilstandLikv, Value);
    }
    const QList<int> &faerdigAabneNotater() const
    {
        return Loaded(QStringLiteral("faerdigAabneNotater"), FFaerdigAabneNotater);
    }
    void SetfaerdigAabneNotater(const QList<int> &Value)
    {
        SetField(QStringLiteral("faerdigAabneNotater"), FFaerdigAabneNotater, Value);
    }
    const QList<int> &faerdigAccepteredeNotater() const
    {
        return Loaded(QStringLiteral("faerdigAccepteredeNotater"), FFaerdigAccepteredeNotater);
    }
    void SetfaerdigAccepteredeNotater(const QList<int> &Value)
    {
        SetField(QStringLiteral("faerdigAccepteredeNotater"), FFaerdigAccepteredeNotater, Value);
    }
    // The completion's note counts of the areas chosen on screen (GenberegnOptaellinger); 0 until counted.
    int bfaerdigAccepteredeNotater() const { return FBFaerdigAccepteredeNotater; }
    int bfaerdigAabneNotater() const { return FBFaerdigAabneNotater; }

    // Counts the completion's notes of the chosen areas and tells the views.
    void GenberegnOptaellinger(const TStatusBilledeTilstandStateCO::TValgte &Valgte);

    // From another object of the class only: every property.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TStatusBilledeStateCO() override;

private:
    std::unique_ptr<TKOVDate> FFraDato;
    std::unique_ptr<TKOVDate> FTilDato;
    int FDriftStatus = 0;
    int FLikviditetStatus = 0;
    int FMomsStatus = 0;
    int FSkatStatus = 0;
    QString FFaerdigTilstandMoms;
    QString FFaerdigTilstandSkat;
    QString FFaerdigTilstandDrift;
    QString FFaerdigTilstandLikv;
    QList<int> FFaerdigAabneNotater;
    QList<int> FFaerdigAccepteredeNotater;
    int FBFaerdigAccepteredeNotater = 0;
    int FBFaerdigAabneNotater = 0;
};
