#pragma once

// The dialog "Beregn I/S mellemregning": the period of the cash book for which the server calculates the
// settlement between the partners of an I/S, proposed by the server and started with "Beregn".

#include <memory>

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27DateEdit;
class TQ27Panel;
class TberegnISController;
class TfmErrorPanel;
class TfrmKasseregistrering;

class TfrmBeregnIS : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 70107000;
    // Besides the registered level, this user type may always calculate.
    static constexpr int AltidAdgangBrugertype = 70;

    Q_INVOKABLE explicit TfrmBeregnIS(QWidget *Owner = nullptr);
    ~TfrmBeregnIS() override;

    static bool HarAdgang(TfrmQ27Class Self);

    // Creates the dialog for Ejer (the cash-book screen, whose error panel takes the messages of a
    // calculation that went through); false without showing it when the proposal failed, else true
    // when it closed with OK.
    static bool Vis(QWidget *Ejer);
    // "Be&regn I/S-mellemregning" of the cash-book screen Skaerm: once every posting is saved; the
    // settlement postings are read afterwards.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm);

    TberegnISController *Kontroller() const { return FKontroller.get(); }

    void FormCreate();
    void btnBeregnClick();
    void btnAnnullerClick();
    void pbHjaelpClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Panel *panTop = nullptr;
    QLabel *laPeriode = nullptr;
    QLabel *laTil = nullptr;
    TQ27DateEdit *edfraDato = nullptr;
    TQ27DateEdit *edtilDato = nullptr;
    QPushButton *btnBeregn = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *errorPanel = nullptr;

private:
    std::unique_ptr<TberegnISController> FKontroller;
};
