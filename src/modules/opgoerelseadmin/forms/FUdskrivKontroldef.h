#pragma once

// "Udskriv kontroldefinitioner" / "Udskriv generel kontoopsamling": the ranges of definition numbers whose
// printout is ordered on the server. Rows left empty are not sent; ranges may not overlap.

#include <QStringList>

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVRequestHandler;
class TQ27Grid;
class TQ27RadioButton;
class TUdskrivKontrolDefState;
class TfmErrorPanel;

class TfrmUdskrivKontroldef : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 55030000;
    static constexpr int GridHelpContext = 55030010;
    static constexpr int KnapHelpContext = 55030020;
    // A last number without a first, a first above the last, two ranges that overlap, a first number
    // without a last.
    static constexpr int FejlKunTil = 1208001;
    static constexpr int FejlFraOverTil = 1208002;
    static constexpr int FejlOverlap = 1208003;
    static constexpr int FejlKunFra = 1208004;

    Q_INVOKABLE explicit TfrmUdskrivKontroldef(QWidget *Owner = nullptr);
    ~TfrmUdskrivKontroldef() override;

    // TabelType 0 control definitions, 1 general account collections; shown modally over Owner.
    static void Vis(QWidget *Owner, int TabelType);
    // The same on this dialog, as the main window opens it by class name; Top is not used.
    Q_INVOKABLE int VisModalt(int TabelType, int Top);

    int TabelType() const { return FTabelType; }
    void SaetTabelType(int TabelType);
    // What the printout order sends: the order number with the kind, then one line per range.
    QStringList BestillingsLinier() const;
    // Adds a range row after the current one and gives the grid the focus.
    void TilfoejInterval();
    void StartUdskrift();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27RadioButton *rbKontrolDef = nullptr;
    TQ27RadioButton *rbGenerelKontoOpsam = nullptr;
    TQ27Grid *grUdskrivKontrolDef = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnStartUdskrift = nullptr;
    QPushButton *btnAnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *ocUdskrivKontrolDef = nullptr;
    TKOVEditSession *esUdskrivKontrolDef = nullptr;
    TKOVRequestHandler *reqSetFocusControllerGrid = nullptr;

private:
    TUdskrivKontrolDefState *AktueltInterval() const;
    // The error of the range being validated; 0 when it is accepted.
    int IntervalFejl(const TUdskrivKontrolDefState *Interval) const;

    int FTabelType = 0;
};
