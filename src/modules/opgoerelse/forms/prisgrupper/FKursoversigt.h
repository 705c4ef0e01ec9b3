#pragma once

// Declares TFrmKursoversigt and TFocusRequest.
//
// TFrmKursoversigt, the dialog "Kursoversigt": the server's securities searched by ISIN code, name and
// period, with their quotes. Opened for viewing, or for choosing a security whose ISIN code (and price)
// goes back to the caller with "Ov&erfør".

#include <QPointer>

#include "controls/Q27Dialog.h"
#include "kovtools/KOVRequestHandler.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolBar;
class TKOVDate;
class TKOVObjectController;
class TPapirStateCO;
class TQ27DateEdit;
class TQ27Grid;
class TfmErrorPanel;

// Focuses a control of a form once the current message has been handled, provided it can take the focus.
class TFocusRequest : public TKOVRequest
{
public:
    TFocusRequest(QWidget *Form, QWidget *Control);
    void Execute() override;

private:
    QPointer<QWidget> FForm;
    QPointer<QWidget> FControl;
};

class TFrmKursoversigt : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51150000;

    Q_INVOKABLE explicit TFrmKursoversigt(QWidget *Owner = nullptr);
    ~TFrmKursoversigt() override;

    // For viewing, with the task's period.
    static void VisKursoversigt(QWidget *Owner, const QString &Isinkode);
    // For choosing, with the task's period: Isinkode is the chosen security's code after OK, else empty.
    static void VaelgPapir(QWidget *Owner, const QString &Start, QString &Isinkode);
    // For choosing, in the period FraDato to TilDato (either 0: the task's period): true after OK, with
    // the current security's code and price (0 without one).
    static bool VaelgPapirMedKurs(QWidget *Owner, QString &Isinkode, double &Kurs, int FraDato, int TilDato);

    // Sets the dialog up and searches at once. FraDato or TilDato 0: the task's period.
    void Initialiser(const QString &Isinkode, bool Vaelg, int FraDato, int TilDato);
    QString ValgtIsinkode() const;
    double ValgtKurs() const;
    TPapirStateCO *AktueltPapir() const;

    // "F&ind": the securities of the search fields; a refusal keeps the list shown.
    void Soeg();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QMenuBar *mmKurs = nullptr;
    QMenu *mniVis = nullptr;
    QAction *mniVaerktoejslinie = nullptr;
    QMenu *mniFunktioner = nullptr;
    QAction *mniFind = nullptr;
    QAction *mniRegnemaskine = nullptr;
    QMenu *mniOpsaetning = nullptr;
    QMenu *mniHjaelp = nullptr;
    QToolBar *tbKurs = nullptr;

    QGroupBox *gbSoegekriterier = nullptr;
    QLineEdit *edIsinkode = nullptr;
    QLineEdit *edPapirnavn = nullptr;
    TQ27DateEdit *deFraDato = nullptr;
    TQ27DateEdit *deTilDato = nullptr;
    TQ27Grid *grKursliste = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbOverfoer = nullptr;
    TKOVObjectController *pocKurs = nullptr;
    TKOVRequestHandler *reqFokus = nullptr;

private:
    void OpretMenu();
    void Regnemaskine();
    // The search field's date: 0 while it is empty or no date.
    static int Dato(TQ27DateEdit *Felt);
};
