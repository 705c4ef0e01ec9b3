#pragma once

// The dialogs of the searches for flagged cash-book postings: a period, proposed for the kind of search,
// and "Find", after which the caller takes the postings found from the controller. One class per kind
// carries that kind's access levels.

#include <memory>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TFindFejlRamteController;
class TQ27DateEdit;
class TfmErrorPanel;
class TfrmKasseregistrering;

class TfrmFindFejlramte : public TfrmQ27Dialog
{
    Q_OBJECT
    Q_PROPERTY(int fejltype READ fejltype WRITE Setfejltype)

public:
    Q_INVOKABLE explicit TfrmFindFejlramte(QWidget *Owner = nullptr);
    ~TfrmFindFejlramte() override;

    // The dialog class of the kind (1 to 3), created for Ejer and set to the kind; the caller owns it,
    // proposes the period (foreslaaPeriode) and shows it.
    static TfrmFindFejlramte *Opret(QWidget *Ejer, int Fejltype);
    // The cash book's search of the kind: it leaves the cash-book screen Skaerm; what it finds is shown in
    // the grid's list view, invoice postings as a search result; without any, the dialog's message with
    // its period is kept as a warning.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm, int Fejltype);

    int fejltype() const;
    // Sets caption, guiding text, not-found code, help context and the controller's kind.
    void Setfejltype(int Value);
    // Fills both dates with the proposal of the kind; they stay empty when nothing is proposed, and a
    // refused proposal shows on the dialog's panel.
    void foreslaaPeriode();

    TFindFejlRamteController *Kontroller() const { return FKontroller.get(); }
    // The message the caller shows, with the two dates, when nothing was found.
    int IngenFundetKode() const { return FIngenFundetKode; }

    void btnFindClick();
    void pbHjaelpClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *laVejledendeText = nullptr;
    QLabel *laForPerioden = nullptr;
    QLabel *laTil = nullptr;
    TQ27DateEdit *edFradato = nullptr;
    TQ27DateEdit *edTildato = nullptr;
    QPushButton *btnFind = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    std::unique_ptr<TFindFejlRamteController> FKontroller;
    int FIngenFundetKode = 0;
    int FHelpContext = 70108000;
};

class TfrmFindFejlIS : public TfrmFindFejlramte
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmFindFejlIS(QWidget *Owner = nullptr)
        : TfrmFindFejlramte(Owner)
    { }
};

class TfrmFindFejlAdvarsler : public TfrmFindFejlramte
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmFindFejlAdvarsler(QWidget *Owner = nullptr)
        : TfrmFindFejlramte(Owner)
    { }
};

class TfrmFindFaktura : public TfrmFindFejlramte
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmFindFaktura(QWidget *Owner = nullptr);
};
