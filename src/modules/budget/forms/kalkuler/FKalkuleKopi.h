#pragma once

// Declares TfrmKalkuleKopi, "Kalkulekopi": copies the system calculations of one calculation definition,
// or of the definitions chosen in the calculation overview, into a new period. The server gives two rows,
// the source and the target; only the target's period can be changed, and one dialog copies at most once.

#include <QString>

#include "modules/budget/forms/kalkuler/FKalkuleKopiSuper.h"

class QLabel;
class TKOVObjectList;
class TKalkuleKopiStateCO;
class TQ27BudgetGrid;

// Copies the calculation definitions of Fra, or those of Udvalgte when given, to the period of Til as its screen
// does, a lost answer settled by reading the definitions of Til back; answers how many were copied.
int KopierKalkuler(TKalkuleKopiStateCO *Fra, const TKOVObjectList *Udvalgte, TKalkuleKopiStateCO *Til);

class TfrmKalkuleKopi : public TfrmKalkuleKopiSuper
{
    Q_OBJECT

public:
    static constexpr int KalkulerKopieret = 1810395;
    // The copy methods: all calculations of one definition, or the chosen definitions.
    static constexpr int EnDefinition = 1;
    static constexpr int UdvalgteDefinitioner = 2;

    Q_INVOKABLE explicit TfrmKalkuleKopi(QWidget *Owner = nullptr);

    // Udvalgte (not owned; for method 2 only) are the chosen definitions. True when "&Kopier" was pressed,
    // whether or not anything was copied.
    static bool VisKalkuleKopi(QWidget *Owner, const TKOVObjectList *Udvalgte, int Metode, const QString &KildeId);

    // What VisKalkuleKopi does before the modal showing.
    void IndlaesKopiLinier(const TKOVObjectList *Udvalgte, int Metode, const QString &KildeId);
    TKalkuleKopiStateCO *Raekke(int Index) const;
    // "Ingen kalkuler", "1 kalkule", "3 kalkuler".
    static QString AntalTekst(int Antal);

    void Kopier();

    QLabel *lbOverskrift = nullptr;
    TQ27BudgetGrid *grKopiKalkule = nullptr;

protected:
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const override;

private:
    int FMetode = EnDefinition;
    QString FKildeId;
    const TKOVObjectList *FUdvalgte = nullptr;
};
