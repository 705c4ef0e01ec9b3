#pragma once

// A server value and its client object for the tests of the server-bound business objects. The
// client object follows the shape every T<X>StateCO follows: fields copied directly from the value,
// the id first, setters through the change hooks, a GetState towards the server.

#include <memory>

#include <QChar>
#include <QString>

#include "interfaces/runtime/ValueState.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/Q27CorbaObject.h"

// The server value "dk.kov.q27.test.server.VareState".
class TTestVareState : public TValueState
{
public:
    TTestVareState() = default;
    TTestVareState(const QString &Id, int Nr, const QString &Navn, double Beloeb = 0.0)
        : id(Id)
        , nr(Nr)
        , navn(Navn)
        , beloeb(Beloeb)
    { }

    const TWireStruct &WireStruct() const override;

    QString id;
    int nr = 0;
    QString navn;
    double beloeb = 0.0;
    bool aktiv = false;
    QChar kode;
};

using TestVareState = std::shared_ptr<TTestVareState>;

inline TestVareState MakeVare(const QString &Id, int Nr, const QString &Navn, double Beloeb = 0.0)
{
    return std::make_shared<TTestVareState>(Id, Nr, Navn, Beloeb);
}

class TTestVareStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTestVareStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.test.server.VareState");

    TTestVareStateCO() { ++Alive; }

    int nr() const { return FNr; }
    void Setnr(int V) { SetField(QStringLiteral("nr"), FNr, V); }
    QString navn() const { return FNavn; }
    void Setnavn(const QString &V) { SetField(QStringLiteral("navn"), FNavn, V); }
    double beloeb() const { return FBeloeb; }
    void Setbeloeb(double V) { SetField(QStringLiteral("beloeb"), FBeloeb, V); }
    bool aktiv() const { return FAktiv; }
    void Setaktiv(bool V) { SetField(QStringLiteral("aktiv"), FAktiv, V); }
    QChar kode() const { return FKode; }
    // A code letter: stored upper-cased.
    void Setkode(QChar V)
    {
        UpCaseChar(V);
        SetField(QStringLiteral("kode"), FKode, V);
    }
    qint64 loebenr() const { return FLoebenr; }
    void Setloebenr(qint64 V) { SetField(QStringLiteral("loebenr"), FLoebenr, V); }

    void CopyState(bool Save) override;
    // The object's value for a server call; the caller holds the only reference.
    TestVareState GetState();

    // Copies from a value, and whether the object was new at the last copy.
    int CopiesFromServer = 0;
    static inline int Alive = 0;

protected:
    ~TTestVareStateCO() override { --Alive; }

private:
    int FNr = 0;
    QString FNavn;
    double FBeloeb = 0.0;
    bool FAktiv = false;
    QChar FKode = QLatin1Char(' ');
    qint64 FLoebenr = 0;
};

// A facade object of the tests: never stored.
class TTestFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TTestFacadeCO, TQ27CorbaFacade)

protected:
    ~TTestFacadeCO() override = default;
};

// Registers the test classes with the run-time class registry and the server-class registry once.
void RegisterCorbaTestClasses();
