/*
 * Gives the shared receipts dialog its title and its list; HentKvitteringer asks the server for
 * the receipts at national level, so the list does not depend on which district is current in
 * SystemKlasse.
 */
#include "modules/hovedmodul/forms/ejendomme/FFlytningKopiEjendomKvitteringView.h"

#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"

TfrmFlytningKopiEjendomKvitteringView::TfrmFlytningKopiEjendomKvitteringView(QWidget *Owner)
    : TfrmFlytEjendomKvitteringer(Owner, "Flytning og kopi af ejendomme kvitteringer", {77, 77, 105, 350})
{
    setObjectName(QStringLiteral("frmFlytningKopiEjendomKvitteringView"));
}

TfrmFlytningKopiEjendomKvitteringView::~TfrmFlytningKopiEjendomKvitteringView() = default;

TKOVObjectList *TfrmFlytningKopiEjendomKvitteringView::HentKvitteringer()
{
    return SystemKlasse()->stamoplysningerFacade()->hentAlleKvitteringerLandsNiveau();
}
