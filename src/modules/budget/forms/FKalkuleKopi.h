#pragma once

// Declares TfrmKalkuleKopi, "Kalkulekopi": copies the system calculations of one calculation definition,
// or of the definitions chosen in the calculation overview, into a new period. The server gives two rows,
// the source and the target; only the target's period can be changed, and one dialog copies at most once.

#include <QString>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKalkuleKopiStateCO;
class TQ27BudgetGrid;
class TfmErrorPanel;

class TfrmKalkuleKopi : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int StartSpoergsmaal = 1810381;
    static constexpr int KalkulerKopieret = 1810395;
    // The copy methods: all calculations of one definition, or the chosen definitions.
    static constexpr int EnDefinition = 1;
    static constexpr int UdvalgteDefinitioner = 2;

    Q_INVOKABLE explicit TfrmKalkuleKopi(QWidget *Owner = nullptr);
    ~TfrmKalkuleKopi() override;

    // Udvalgte (not owned; for method 2 only) are the chosen definitions. True when "&Kopier" was pressed,
    // whether or not anything was copied.
    static bool VisKalkuleKopi(QWidget *Owner, const TKOVObjectList *Udvalgte, int Metode, const QString &KildeId);

    // What VisKalkuleKopi does before the modal showing.
    void IndlaesKopiLinier(const TKOVObjectList *Udvalgte, int Metode, const QString &KildeId);
    bool Resultat() const { return FResultat; }
    TKalkuleKopiStateCO *Raekke(int Index) const;
    // "Ingen kalkuler", "1 kalkule", "3 kalkuler".
    static QString AntalTekst(int Antal);

    void Kopier();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbOverskrift = nullptr;
    TQ27BudgetGrid *grKopiKalkule = nullptr;
    QSplitter *splFejlpanel = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnKopier = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;

    int FMetode = EnDefinition;
    QString FKildeId;
    const TKOVObjectList *FUdvalgte = nullptr;
    bool FResultat = false;
};
