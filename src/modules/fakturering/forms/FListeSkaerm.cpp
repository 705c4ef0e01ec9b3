#include "modules/fakturering/forms/FListeSkaerm.h"

#include <QAction>
#include <QKeyEvent>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "modules/fakturering/forms/ListeSkaerm.h"

TfrmListeSkaerm::TfrmListeSkaerm(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{ }

void TfrmListeSkaerm::ListensDele(TQ27Grid *Grid, int VaelgKolonne, TfmErrorPanel *Panel, TKOVEditSession *Raekker)
{
    FGrid = Grid;
    FVaelgKolonne = VaelgKolonne;
    FPanel = Panel;
    FRaekker = Raekker;
}

void TfrmListeSkaerm::ListensUdskrivning(QAction *Udskriv, QAction *TilExcel)
{
    FUdskriv = Udskriv;
    FTilExcel = TilExcel;
}

void TfrmListeSkaerm::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool opdatering = Opdateringsret();
    for (QAction *punkt : {FUdskriv, FTilExcel}) {
        if (punkt)
            punkt->setEnabled(opdatering);
    }
}

void TfrmListeSkaerm::GaaTilVaelg()
{
    FGrid->setFocus();
    FGrid->GotoCell(FVaelgKolonne, FGrid->Row());
}

bool TfrmListeSkaerm::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    if (Event->key() == Qt::Key_AE && Event->modifiers() == Qt::AltModifier) {
        GaaTilVaelg();
        return true;
    }
    return false;
}

void TfrmListeSkaerm::done(int Result)
{
    if (TListeSkaerm::KanLukke(Result, FGrid, FPanel, FRaekker))
        TfrmQ27Dialog::done(Result);
}

bool TfrmListeSkaerm::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(FPanel, Error, Control);
}
