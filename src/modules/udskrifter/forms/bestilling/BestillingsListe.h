#pragma once

// What the ordering windows and dialogs share: a read of the ordering facade, the server's questions before
// an order, the hint of who changed a row, the room of a grid and their menus.

#include <functional>

#include <QList>
#include <QSize>

class QAction;
class QMenuBar;
class QString;
class QWidget;
class TKOVDate;
class TKOVObjectList;
class TKOVPersistentObjectController;
class TMultiError;
class TQ27Grid;
class TQ27GridFokusController;
class TQ27ObjectNumEdit;
class TfmErrorPanel;
class TfrmQ27;

// The list Laes answered (once more after a lost session), or null after a failure shown in Panel: a
// refusal with its own error, anything else with Fejltekst; a read without a list with
// "Fejl. bestillingsModulFacade.<Kald> returnerer nil". The caller owns the list.
TKOVObjectList *LaesBestillingsmodulListe(
    TfmErrorPanel *Panel, const QString &Fejltekst, const QString &Kald, const std::function<TKOVObjectList *()> &Laes);

// Asks each of the server's questions (replace, produce again) as a "Bekræft" Yes/No box, the grid's cursor
// first on the first row at or after the question's object; false at the first No. Grid may be null.
bool BekraeftBestillingsAdvarsler(TMultiError *Advarsler, TQ27Grid *Grid);

// Makes Edit the go-to field of Grid: an order number of three digits typed there moves the cursor of Grid,
// whose rows Poc holds, to that number. The controller that moves it is the dialog's child "gaaTil".
TQ27GridFokusController *OpretGaaTilBestillingsnummer(
    QWidget *Dialog, TQ27ObjectNumEdit *Edit, TKOVPersistentObjectController *Poc, TQ27Grid *Grid);

// "Ajourført af:" with who changed the grid's current row and when, above its current cell.
void VisAjourfoert(TQ27Grid *Grid, const QString &Init, const TKOVDate *Dato);

// The room the grid needs to show every column and Raekker rows below its titles, with its frame and
// scroll bars.
QSize GridRum(const TQ27Grid *Grid, int Raekker);

// The items of the dialogs' menus that do the work of their own commands.
struct TBestillingsListeMenuer
{
    QAction *NyLinie = nullptr;
    QAction *SletLinie = nullptr;
    QAction *Fortryd = nullptr;
    QAction *VisInitDato = nullptr;
    QAction *Vaerktoejslinie = nullptr;
};

// The menu bar BarNavn of the dialogs: a disabled "&Menu"; "&Rediger" with a new line, delete and undo; "&Vis" with
// init/date and the tool bar (checked); "&Opsætning" with the general set-up; "&Hjælp" with the area's help (F1,
// shown only: the dialog's own help action has the key), the dialog's own (HelpContext) and the about box.
QMenuBar *OpretBestillingsListeMenuer(
    TfrmQ27 *Dialog, const char *BarNavn, int HelpContext, TBestillingsListeMenuer &Punkter);
