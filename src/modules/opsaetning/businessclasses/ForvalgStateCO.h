#pragma once

// The posting default line of a property: the values a new line in cash-book entry starts with.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace opsaetning {
class TForvalgState;
}

class TForvalgStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TForvalgStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.opsaetning.server.ForvalgState");

    TForvalgStateCO();

    // 0 none, 1 copy of the line above, 2 the line above plus one.
    int bilagsNummer() const { return Loaded(QStringLiteral("bilagsNummer"), FBilagsNummer); }
    void SetbilagsNummer(int Value) { SetField(QStringLiteral("bilagsNummer"), FBilagsNummer, Value); }
    // 0 none, 1 last day of the month, 2 copy of the line above.
    int dag() const { return Loaded(QStringLiteral("dag"), FDag); }
    void Setdag(int Value) { SetField(QStringLiteral("dag"), FDag, Value); }
    int maaned() const { return Loaded(QStringLiteral("maaned"), FMaaned); }
    void Setmaaned(int Value) { SetField(QStringLiteral("maaned"), FMaaned, Value); }
    int aar() const { return Loaded(QStringLiteral("aar"), FAar); }
    void Setaar(int Value) { SetField(QStringLiteral("aar"), FAar, Value); }
    QString idfelt1() const { return Loaded(QStringLiteral("idfelt1"), FIdfelt1); }
    void Setidfelt1(const QString &Value) { SetField(QStringLiteral("idfelt1"), FIdfelt1, Value); }
    int idfelt2() const { return Loaded(QStringLiteral("idfelt2"), FIdfelt2); }
    void Setidfelt2(int Value) { SetField(QStringLiteral("idfelt2"), FIdfelt2, Value); }
    QString postType() const { return Loaded(QStringLiteral("postType"), FPostType); }
    void SetpostType(const QString &Value) { SetField(QStringLiteral("postType"), FPostType, Value); }
    int link() const { return Loaded(QStringLiteral("link"), FLink); }
    void Setlink(int Value) { SetField(QStringLiteral("link"), FLink, Value); }

    // From another default line only.
    void Assign(TObject *Source) override;
    // Values travel as they are: 0 and empty texts mean "no default".
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<opsaetning::TForvalgState> GetState();

protected:
    ~TForvalgStateCO() override;

private:
    int FBilagsNummer = 0;
    int FDag = 0;
    int FMaaned = 0;
    int FAar = 0;
    QString FIdfelt1;
    int FIdfelt2 = 0;
    QString FPostType;
    int FLink = 0;
};
