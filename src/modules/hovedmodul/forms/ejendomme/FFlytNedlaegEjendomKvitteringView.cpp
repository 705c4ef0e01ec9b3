/*
 * Gives the shared receipts dialog its title and its list; HentKvitteringer asks the server for
 * the receipts of the district that is current at the time of the call, not of one remembered from
 * construction.
 */
#include "modules/hovedmodul/forms/ejendomme/FFlytNedlaegEjendomKvitteringView.h"

#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TfrmFlytNedlaegEjendomKvitteringView::TfrmFlytNedlaegEjendomKvitteringView(QWidget *Owner)
    : TfrmFlytEjendomKvitteringer(Owner, "Flyt, Kopi og nedlæg ejendomme kvitteringer", {100, 77, 140, 340})
{
    setObjectName(QStringLiteral("frmFlytNedlaegEjendomKvitteringView"));
}

TfrmFlytNedlaegEjendomKvitteringView::~TfrmFlytNedlaegEjendomKvitteringView() = default;

TKOVObjectList *TfrmFlytNedlaegEjendomKvitteringView::HentKvitteringer()
{
    return SystemKlasse()->stamoplysningerFacade()->hentAlleKvitteringerKredsNiveau(SystemKlasse()->aktuelKredsnr());
}
