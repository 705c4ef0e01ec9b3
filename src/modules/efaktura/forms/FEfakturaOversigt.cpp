/*
 * Supplies the shared invoice dialog with a column set, two CVR fields and the facade calls that
 * list and fetch invoices. The constructor makes the search object first, lets Opbyg create the
 * controls, and only then sets up the CVR fields and buttons. After that the base class is in
 * charge: a search calls List with the period, and the buttons fetch one whole invoice through
 * HentFaktura and pass it to Dokument or VisHentet. The same search object is refilled for each
 * search.
 */
#include "modules/efaktura/forms/FEfakturaOversigt.h"

#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVObjectController.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kOversigtKolonner[] = {
    {"Modtaget dato", " ", "modtagetDato", tyDate, 90},
    {"Afsender CVRnr", " ", "cvrLeverandor", tyInteger, 100, 8, 8, 0, taRightJustify},
    {"Afsender", " ", "navnLeverandor", tyString, 180, 30},
    {"Faktura", " ", "fakturanr", tyString, 90, 12},
    {"CVR", " ", "cvr", tyInteger, 80, 8, 8, 0, taRightJustify},
    {"Fakturadato", " ", "fakturaDato", tyDate, 80},
    {"Mailadvis", " ", "mailadvissendt", tyBoolean, 60, 1, 0, 0, taCenter},
    {"Betalingsdato", " ", "betalingsDato", tyDate, 85},
    {"Beløb", " ", "fakturaBelob", tyNumeric, 100, 11, 8, 2, taRightJustify},
    {"Status", " ", "fakturaStatusTekst", tyString, 100, 12},
    {"Ajourført", "Dato", "ajourDato", tyDate, 80},
    {"-", "Klok", "ajourKlok", tyTime, 70},
};

} // namespace

TfrmEfakturaOversigt::TfrmEfakturaOversigt(QWidget *Owner)
    : TfrmEfakturaDokumentSoeg(Owner, "frmEfakturaOversigt", QStringLiteral("Efaktura oversigt"))
{
    // Comes before Opbyg because Opbyg posts the first search, and List writes into this object
    // without testing it for null.
    SaetSoegeParam(nullptr);
    // The 0 and 3 make the period run from today to three days ahead: opened on 10 March, it
    // covers 10 to 13 March.
    Opbyg(Row({Field("Afsender CVRnr", Q27_CONTROL(edAfsenderCvrNr).MinimumWidth(80)),
              Field("CVRnr", Q27_CONTROL(edCvrNr).MinimumWidth(80))}),
        kOversigtKolonner, "TEFakturaOversigtStateCO",
        Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
            Q27_CONTROL(pbGemPaaPC).Caption(QString::fromUtf8("&Gem på PC")).NoAutoDefault(),
            Q27_CONTROL(pbVisFaktura).Caption("&Vis faktura").Default()}),
        0, 3, 1230);
    // The loop reads the field pointers by value, so it has to follow Opbyg, which fills them in.
    for (TQ27NumEdit *cvr : {edAfsenderCvrNr, edCvrNr}) {
        cvr->SetKOVCifre(8);
        cvr->SetKOVDataType(TKOVNumEdit::NT_Int64);
        SaetCvr(cvr, TomtCvr);
    }
    ForbindKnapper();
}

// Takes over Param: the base class frees it at the next switch or when the dialog is destroyed, so
// the caller must not free it.
void TfrmEfakturaOversigt::SaetSoegeParam(TEFakturaOversigtSoegeParamStateCO *Param)
{
    SkiftSoegeParam(Param, [] { return CreateNew<TEFakturaOversigtSoegeParamStateCO>(); });
}

TEFakturaOversigtSoegeParamStateCO *TfrmEfakturaOversigt::SoegeParam() const
{
    return static_cast<TEFakturaOversigtSoegeParamStateCO *>(Soegeparametre());
}

TKOVObjectList *TfrmEfakturaOversigt::List(int FraDato, int TilDato)
{
    TEFakturaOversigtSoegeParamStateCO *param = SoegeParam();
    param->fraDato()->SetAsInteger(FraDato);
    param->tilDato()->SetAsInteger(TilDato);
    param->SetafsenderCvrNr(Cvr(edAfsenderCvrNr));
    param->SetcvrNr(Cvr(edCvrNr));
    TKOVObjectList *liste = SystemKlasse()->efakturaFacade()->listEfakturaerOversigt(param);
    // The focus moves to the grid only when there are rows to choose from; after an empty result
    // it stays where the user can change the search.
    if (liste && liste->Count() > 0)
        grMain->setFocus(Qt::OtherFocusReason);
    return liste;
}

TKOVForretningsKlasse *TfrmEfakturaOversigt::HentFaktura(const QString &Id)
{
    return SystemKlasse()->efakturaFacade()->listEfakturaOversigt(Id);
}

QByteArray TfrmEfakturaOversigt::Dokument(const TKOVForretningsKlasse *Faktura) const
{
    return static_cast<const TEFakturaOversigtStateCO *>(Faktura)->fakturaBytes();
}

void TfrmEfakturaOversigt::VisHentet(TKOVForretningsKlasse *Faktura)
{
    AabnAdresse(static_cast<const TEFakturaOversigtStateCO *>(Faktura)->urlTilFaktura());
}
