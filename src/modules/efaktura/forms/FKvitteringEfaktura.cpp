/*
 * Lists payment receipts in the shared search dialog and takes what it shows about one from the
 * chosen row itself, without a second fetch. When the row changes, the base class first calls
 * ValgtRaekkeSkiftet, which replaces the panel's text with the receipt's error, and then
 * OpdaterKnapper, which enables viewing if there is an address. Both find the row through
 * ValgtKvittering. The constructor creates the search object before Opbyg and connects its own
 * controls afterwards.
 */
#include "modules/efaktura/forms/FKvitteringEfaktura.h"

#include <memory>

#include <QCheckBox>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kKvitteringKolonner[] = {
    {"CVRnr", " ", "cvrNr", tyInteger, 80, 8, 8, 0, taRightJustify},
    {"Modtagetdato", " ", "modtagetDato", tyDate, 90},
    {"Fakturanr", " ", "fakturaNr", tyString, 90, 12},
    {"Fejl", "Kode", "q27Fejlkode", tyInteger, 60, 10, 10, 0, taRightJustify},
    {"-", "Tekst", "q27Fejltekst", tyString, 260, 40},
    {"Ny dispositionsdato", " ", "nyDispositionsDato", tyDate, 130},
    {"Tilbageført beløb", " ", "tilbageFoertBelob", tyNumeric, 110, 15, 12, 2, taRightJustify},
    {"Maximum beløb", " ", "maxBelob", tyNumeric, 110, 15, 12, 2, taRightJustify},
    {" Modtager", "Regnr", "modtagerRegNr", tyInteger, 60, 4, 4, 0, taRightJustify},
    {"-", "Kontonr", "modtagerKontoNr", tyInteger, 100, 10, 10, 0, taRightJustify},
};

} // namespace

TfrmKvitteringEfaktura::TfrmKvitteringEfaktura(QWidget *Owner)
    : TfrmEfakturaSoeg(Owner, "frmKvitteringEfaktura", QStringLiteral("Kvittering Efaktura"))
{
    // Must precede Opbyg, whose posted search ends in List, where the object is used without a
    // null test.
    SaetSoegeParam(nullptr);
    // The period looks back, from five days ago to today: opened on 12 May, it covers 7 to 12 May.
    Opbyg(Row({Field("CVRnr", Q27_CONTROL(edCvrNr).MinimumWidth(80)),
              Q27_CONTROL(cbKunFejl).Caption("Vis kun fejlkvitteringer")}),
        kKvitteringKolonner, "TEFakturaKvitteringStateCO",
        Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
            Q27_CONTROL(pbVisFaktura).Caption("&Vis faktura").NoAutoDefault()}),
        -5, 0, 1230);
    edCvrNr->SetKOVCifre(8);
    edCvrNr->SetKOVDataType(TKOVNumEdit::NT_Int64);
    SaetCvr(edCvrNr, TomtCvr);
    // The list is filtered by the search itself, so a change needs a new one. The clicked signal
    // comes from the user's action only; setting the box from code starts no search.
    connect(cbKunFejl, &QCheckBox::clicked, this, [this] { Find(); });
    // This test asks only for a row. A receipt without an address is handled by OpdaterKnapper,
    // which disables the button.
    ForbindRaekkeKnap(
        pbVisFaktura, [this] { return ValgtKvittering() != nullptr; }, "Vælg en faktura der skal vises...",
        [this] { VisFaktura(); });
    OpdaterKnapper();
}

void TfrmKvitteringEfaktura::SaetSoegeParam(TEFakturaKvitteringSoegeParamStateCO *Param)
{
    SkiftSoegeParam(Param, [] { return CreateNew<TEFakturaKvitteringSoegeParamStateCO>(); });
}

TEFakturaKvitteringSoegeParamStateCO *TfrmKvitteringEfaktura::SoegeParam() const
{
    return static_cast<TEFakturaKvitteringSoegeParamStateCO *>(Soegeparametre());
}

TKOVObjectList *TfrmKvitteringEfaktura::List(int FraDato, int TilDato)
{
    TEFakturaKvitteringSoegeParamStateCO *param = SoegeParam();
    param->fraDato()->SetAsInteger(FraDato);
    param->tilDato()->SetAsInteger(TilDato);
    param->SetcvrNr(Cvr(edCvrNr));
    param->SetkunFejlKvitteringer(cbKunFejl->isChecked());
    return SystemKlasse()->efakturaFacade()->listKvitteringerEfakturaer(param);
}

TEFakturaKvitteringStateCO *TfrmKvitteringEfaktura::ValgtKvittering() const
{
    // Gives null both without a current row and for a row of another class, so callers need only
    // one test. The object still belongs to the grid and must not be freed.
    return dynamic_cast<TEFakturaKvitteringStateCO *>(grMain->GetCurrentObject());
}

void TfrmKvitteringEfaktura::VisFaktura()
{
    if (const TEFakturaKvitteringStateCO *kvittering = ValgtKvittering())
        AabnAdresse(kvittering->urlTilFaktura());
}

void TfrmKvitteringEfaktura::ValgtRaekkeSkiftet()
{
    // Clearing comes first so that the previous receipt's error does not stay when the new row has
    // none. A failed search leaves the selection alone, so its message is not wiped from here.
    RydFejl();
    const TEFakturaKvitteringStateCO *kvittering = ValgtKvittering();
    // The text decides, not the code: a receipt with an error code but no text leaves the panel
    // empty.
    if (kvittering && !kvittering->q27Fejltekst().isEmpty()) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, kvittering->q27Fejltekst()));
        VisFejl(frameErrorPanel, fejl.get(), nullptr, false);
    }
}

void TfrmKvitteringEfaktura::OpdaterKnapper()
{
    const TEFakturaKvitteringStateCO *kvittering = ValgtKvittering();
    pbVisFaktura->setEnabled(kvittering && !kvittering->urlTilFaktura().isEmpty());
}
