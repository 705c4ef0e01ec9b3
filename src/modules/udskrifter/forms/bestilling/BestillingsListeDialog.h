#pragma once

// The base of the ordering dialogs that list the order numbers: the menu bar, the tool bar with the title
// and the buttons of the commands, the go-to field of an order number, the order numbers' grid, the error
// panel and "OK"/"Ann&uller". Each dialog lays out its own grids between them and gives the commands.

#include <functional>

#include "controls/Q27Dialog.h"
#include "controls/Q27Layout.h"
#include "modules/udskrifter/forms/bestilling/BestillingsListe.h"

class QKeySequence;
class QLabel;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TQ27ControlBar;
class TQ27SpeedButton;

class TfrmBestillingsListeDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmBestillingsListeDialog(QWidget *Owner = nullptr);

    // The commands of the menu items, their pop-up twins and the tool bar.
    virtual void NyLinie() = 0;
    virtual void SletLinie() = 0;
    virtual void Fortryd() = 0;
    virtual void VisInitDato() = 0;

    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniVisInitDato = nullptr;
    QAction *mniVaerktoejslinie = nullptr;

    TQ27ControlBar *cbarMain = nullptr;
    QLabel *lbTitel = nullptr;
    TQ27SpeedButton *sbNy = nullptr;
    TQ27SpeedButton *sbSlet = nullptr;
    TQ27SpeedButton *sbFortryd = nullptr;
    TQ27ObjectNumEdit *edBestillingsnummer = nullptr;
    QLabel *lbBestillingsnumre = nullptr;
    TQ27Grid *grBestillingsnumre = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbAnnuller = nullptr;
    TKOVPersistentObjectController *pocBestillingsnummer = nullptr;
    TKOVEditSession *esBestillingsnummer = nullptr;
    TQ27GridFokusController *gaaTil = nullptr;

protected:
    // The menu bar BarNavn, each item running its command.
    QMenuBar *OpretMenulinje(const char *BarNavn, int HelpContext);
    // An item of a grid's pop-up menu that shows the short-cut of its menu twin (which takes the key) and runs
    // Kommando.
    QAction *PopupPunkt(QMenu *Menu, const char *Navn, const QString &Caption, const QKeySequence &Genvej,
        void (TfrmBestillingsListeDialog::*Kommando)());
    // The tool bar: the title and a button of each command.
    void OpretVaerktoejslinie(const QString &Titel);
    // The row of the go-to field, the error panel and the row of "OK" and "Ann&uller", for the dialog's
    // layout.
    Q27Layout::TLayout GaaTilRaekke();
    Q27Layout::TItem Fejlpanel();
    Q27Layout::TLayout Knapraekke();
    // After the layout: the panel hidden, the title bold, the go-to field moving the order numbers' cursor;
    // "OK" closes when GemRaekker stores the typed rows, "Ann&uller" closes.
    void FaerdiggoerOpbygning(const std::function<bool()> &GemRaekker);
    // The order numbers Laes answers (once more after a lost session) shown, the typing of the old list undone
    // first with Fortryd; a failure is shown and keeps the list.
    void VisBestillingsnumre(const std::function<TKOVObjectList *()> &Laes, bool Fortryd);
    // Where a new row goes: below Aktuel, or at the end when Aktuel is the last row or not in the list.
    static int NyRaekkesPlads(TQ27Grid *Grid, TKOVForretningsKlasse *Aktuel);
};
