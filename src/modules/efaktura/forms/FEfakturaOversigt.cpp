#include "modules/efaktura/forms/FEfakturaOversigt.h"

#include <memory>

#include <QPushButton>
#include <QScopeGuard>

#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "interfaces/efaktura/dk_kov_q27_efaktura_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/efaktura/businessclasses/EFakturaFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/Exception.h"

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
    : TfrmEfakturaSoeg(Owner, "frmEfakturaOversigt", QStringLiteral("Efaktura oversigt"))
{
    SaetSoegeParam(nullptr);
    Opbyg(Row({Field("Afsender CVRnr", Q27_CONTROL(edAfsenderCvrNr).MinimumWidth(80)),
              Field("CVRnr", Q27_CONTROL(edCvrNr).MinimumWidth(80))}),
        kOversigtKolonner, "TEFakturaOversigtStateCO",
        Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
            Q27_CONTROL(pbGemPaaPC).Caption(QString::fromUtf8("&Gem på PC")).NoAutoDefault(),
            Q27_CONTROL(pbVisFaktura).Caption("&Vis faktura").Default()}),
        0, 3, 1230);
    for (TQ27NumEdit *cvr : {edAfsenderCvrNr, edCvrNr}) {
        cvr->SetKOVCifre(8);
        cvr->SetKOVDataType(TKOVNumEdit::NT_Int64);
        SaetCvr(cvr, TomtCvr);
    }
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    const auto valgt = [this] { return grMain->GetCurrentObject() != nullptr; };
    ForbindRaekkeKnap(pbGemPaaPC, valgt, "Vælg en faktura der skal gemmes på pc-en...", [this] { GemPaaPC(); });
    ForbindRaekkeKnap(pbVisFaktura, valgt, "Vælg en faktura der skal vises...", [this] { VisFaktura(); });
    OpdaterKnapper();
}

TfrmEfakturaOversigt::~TfrmEfakturaOversigt()
{
    TKOVForretningsKlasse::Free(FSoegeParam);
}

void TfrmEfakturaOversigt::Vis()
{
    const std::unique_ptr<TfrmEfakturaOversigt> dialog(TfrmQ27Dialog::Create<TfrmEfakturaOversigt>(Hovedvindue()));
    if (dialog)
        dialog->exec();
}

void TfrmEfakturaOversigt::SaetSoegeParam(TEFakturaOversigtSoegeParamStateCO *Param)
{
    try {
        TKOVForretningsKlasse::Free(FSoegeParam);
        FSoegeParam = Param ? Param : CreateNew<TEFakturaOversigtSoegeParamStateCO>();
    } catch (const Exception &E) {
        FSoegeParam = nullptr;
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        SystemKlasse()->ShowMessageBox(fejl.get());
    }
}

TKOVObjectList *TfrmEfakturaOversigt::List(int FraDato, int TilDato)
{
    FSoegeParam->fraDato()->SetAsInteger(FraDato);
    FSoegeParam->tilDato()->SetAsInteger(TilDato);
    FSoegeParam->SetafsenderCvrNr(Cvr(edAfsenderCvrNr));
    FSoegeParam->SetcvrNr(Cvr(edCvrNr));
    TKOVObjectList *liste = SystemKlasse()->efakturaFacade()->listEfakturaerOversigt(FSoegeParam);
    if (liste && liste->Count() > 0)
        grMain->setFocus(Qt::OtherFocusReason);
    return liste;
}

TEFakturaOversigtStateCO *TfrmEfakturaOversigt::HentValgtFaktura()
{
    const auto *valgt = dynamic_cast<TEFakturaOversigtStateCO *>(grMain->GetCurrentObject());
    if (!valgt)
        return nullptr;
    const QString id = valgt->ObjectID();
    return KaldOgVisFejl(frameErrorPanel,
        [&] { return MedGenforsoeg([&] { return SystemKlasse()->efakturaFacade()->listEfakturaOversigt(id); }); },
        {.KastUdenFejl = false})
        .value_or(nullptr);
}

void TfrmEfakturaOversigt::GemPaaPC()
{
    TEFakturaOversigtStateCO *faktura = HentValgtFaktura();
    const auto frigiv = qScopeGuard([faktura] { TKOVForretningsKlasse::Free(faktura); });
    GemFil(faktura != nullptr, faktura ? faktura->fakturaBytes() : QByteArray());
}

void TfrmEfakturaOversigt::VisFaktura()
{
    TEFakturaOversigtStateCO *faktura = HentValgtFaktura();
    const auto frigiv = qScopeGuard([faktura] { TKOVForretningsKlasse::Free(faktura); });
    if (faktura)
        AabnAdresse(faktura->urlTilFaktura());
}

void TfrmEfakturaOversigt::OpdaterKnapper()
{
    const bool valgt = grMain->GetCurrentObject() != nullptr;
    pbGemPaaPC->setEnabled(valgt);
    pbVisFaktura->setEnabled(valgt);
}
