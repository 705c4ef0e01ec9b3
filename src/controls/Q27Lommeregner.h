#pragma once

// The calculator: an adding machine with a printed tape that can hand its result back to a number
// field. Keys and buttons share one key code each (the buttons carry theirs as the "Tag" property).

#include <QStringList>

#include "controls/Q27Dialog.h"

class QLineEdit;
class QPrinter;
class QPushButton;
class QTextEdit;
class TKOVRequestHandler;
class TQ27Panel;

class TQ27Lommeregner : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The null value of number fields; ShowCalculator answers it when nothing was transferred.
    static constexpr double NullValue = -1e125;

    // Key codes besides the characters the keys type.
    enum : int {
        kOverfoer = 1,
        kMC = 2,
        kMR = 3,
        kMPlus = 4,
        kMMinus = 5,
        kPrint = 7,
        kBackspace = 8,
        kClear = 12,
        kEnter = 13,
        kAnnuller = 27,
    };

    explicit TQ27Lommeregner(QWidget *Owner = nullptr);

    // Opens the calculator at Value, owned by the main form; WithField offers the transfer button.
    // Answers the result when the user transferred it, else NullValue.
    static double ShowCalculator(bool WithField, double Value);
    // The calculator for a number field: starts at its KOVValue (0 for an empty field) and writes a
    // transferred result back.
    static void VisLommeregnerForFelt(QWidget *Control);
    static void VisLommeregner();

    void SetStartValue(double Value);
    // One key, as typed or as a button's code.
    void FormKeyPress(int Key);
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    QStringList Strimmel() const { return FStrimmel; }
    double DisplayValueNow() const { return FDisplayValue; }
    double Memory() const { return FMemory; }
    bool Transfer() const { return FTransfer; }

    // The number forms of the display (decimal comma).
    static QString GeneralForm(double Value);
    static double ToNumber(const QString &Text);

    TQ27Panel *panNumerisk;
    QPushButton *pbSyv, *pbOtte, *pbNi, *pbFire, *pbFem, *pbSeks, *pbEen, *pbTo, *pbTre, *pbNul, *pbKomma, *pbLigMed;
    TQ27Panel *panOperatorer;
    QPushButton *pbDivision, *pbGange, *pbMinus, *pbPlus;
    TQ27Panel *panExtra;
    QPushButton *pbPercent, *pbClear, *pbPrint;
    TQ27Panel *panKnapper;
    QPushButton *pbAnnuller, *pbOverfoer;
    TQ27Panel *panMemory;
    QPushButton *pbMC, *pbMR, *pbMPlus, *pbMMinus;
    QTextEdit *meStrimmel;
    QLineEdit *Resultat;
    TKOVRequestHandler *reqFocus;

protected:
    void Loaded() override;
    // Asks for the printer of the tape; True to print.
    virtual bool VisPrintDialog(QPrinter &Printer);
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // A button that types Tag; Key makes it a narrow calculator key rather than a dialog button.
    QPushButton *Knap(QWidget *Parent, const char *Name, const QString &Caption, int Tag, bool Key = true);
    void ButtonClick(QPushButton *Button);
    void ResetAll();
    void ClearMemory();
    void DisplayValue(double Value);
    QString FormatValue(double Value) const;
    void AddTapeLine(const QString &Text, bool WithSeparator);
    void ShowMemoryButtons();
    void ClearActiveControl();
    void PrintTape();
    void Operator(int Key);
    void Percent();
    double Rounded(double Value) const;

    QString FDisplayText;
    QString FEntryText;
    double FDisplayValue = 0;
    double FLastOperand = 0;
    double FEntryValue = 0;
    double FAccumulator = 0;
    double FMemory = 0;
    QChar FPendingOperator = QLatin1Char(' ');
    int FTapeWidth = 15;
    int FMaxDecimals = 6;
    double FLastShown = 0;
    bool FTransfer = false;
    int FKey = ' ';
    int FPreviousKey = ' ';
    bool FEnterPressed = false;
    QString FSeparatorLine;
    QString FHeaderText;
    bool FIntegerPart = true;
    int FDecimalsTyped = 0;
    int FDisplayDecimals = 0;
    QStringList FStrimmel;
};
