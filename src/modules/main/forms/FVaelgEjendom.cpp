#include "modules/main/forms/FVaelgEjendom.h"

#include <QLabel>
#include <QPushButton>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/ThreadFetchGridController.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/LegaliseringEjendommeGridController.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"

using namespace Q27Layout;

namespace {

// The grid's columns: caption ("-" continues the group before), sub-caption, property, digits, width.
const TQ27Kolonne kVaelgEjendomKolonner[] = {
    {"Kreds", "Nummer", "kredsNummer", tyAutomatic, 70, 10, 3},
    {"-", "Navn", "kredsNavn", tyAutomatic, 250},
    {"Ejd. nr.", "", "ejendomsNummer", tyAutomatic, 53, 10, 5},
    {"Kunde", "", "ejendomNavn", tyAutomatic, 207},
    {"Type", "", "brugerType", tyAutomatic, 31, 10, 3},
    {"Ajourført", "Af", "ajourfoertInitialer", tyAutomatic, 74},
    {"-", "Dato", "ajourfoertDato", tyAutomatic, 85},
};

} // namespace

TfrmVaelgEjendom::TfrmVaelgEjendom(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FLookup(std::make_unique<TKOVObjectController>())
    , FLegaliseringer(std::make_unique<TLegaliseringEjendommeGridController>())
{
    setObjectName(QStringLiteral("frmVaelgEjendom"));
    setWindowTitle(QString::fromUtf8("Vælg ejendom..."));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(lbOverskrift).Caption("Vælg ejendom"),
            Q27_CONTROL(grLegaliseringer).Stretch(1),
            Row({Q27_CONTROL(pbOpretNyEjendom).Caption("Opret &ny ejendom").NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbOverfoer).Caption("Ov&erfør").Default(),
                Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault(),
                Q27_CONTROL(pbHjaelp).Caption("&Hjælp").NoAutoDefault()}),
        }));
    // The dialog's own buttons come first in the tab order, the new property last.
    setTabOrder(pbHjaelp, pbOpretNyEjendom);
    QFont overskrift = lbOverskrift->font();
    overskrift.setBold(true);
    lbOverskrift->setFont(overskrift);

    TilfoejKolonner(grLegaliseringer, kVaelgEjendomKolonner);
    int bredde = 0;
    for (const TQ27Kolonne &k : kVaelgEjendomKolonner)
        bredde += k.Bredde;
    grLegaliseringer->Loaded();
    grLegaliseringer->BrugSkaermensSkrift();
    grLegaliseringer->SetFyldKolonne(QStringLiteral("ejendomNavn"));
    grLegaliseringer->SetKOVEditable(false);
    grLegaliseringer->setMinimumSize(bredde + 30, 240);
    FLookup->SetKOVClassType<TBrugerLegaliseringStateCO>();
    grLegaliseringer->SetKOVLookupObjectController(FLookup.get());
    FLegaliseringer->SorterEfterKreds = true;
    FHentning = std::make_unique<TSimpleFetchGridController>(grLegaliseringer, FLegaliseringer.get());

    connect(pbOverfoer, &QPushButton::clicked, this, [this] {
        if (Valgt())
            done(Q27ModalResult::mrOk);
    });
    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    connect(pbOpretNyEjendom, &QPushButton::clicked, this, [this] { pbOpretNyEjendomClick(); });

    SetFirstControl(grLegaliseringer);
}

TfrmVaelgEjendom::~TfrmVaelgEjendom()
{
    FHentning.reset();
    grLegaliseringer->SetKOVLookupObjectController(nullptr);
}

void TfrmVaelgEjendom::LaesListe()
{
    FHentning->genlaesLinie(0);
}

TBrugerLegaliseringStateCO *TfrmVaelgEjendom::Valgt() const
{
    return static_cast<TBrugerLegaliseringStateCO *>(grLegaliseringer->ObjectOfRow(grLegaliseringer->Row()));
}

void TfrmVaelgEjendom::TilpasTilLandmand()
{
    for (const char *egenskab : {"kredsNummer", "kredsNavn"}) {
        int kolonne = 0;
        if (TObjectColumn *c = grLegaliseringer->FindColumnByProperty(QString::fromLatin1(egenskab), false, kolonne))
            c->SetVisible(false);
    }
    grLegaliseringer->ReloadColumns();
    grLegaliseringer->setMinimumWidth(0);
    pbOpretNyEjendom->hide();
    resize(500, height());
    CenterOnScreen();
}

void TfrmVaelgEjendom::pbOpretNyEjendomClick()
{
    int ejendomsNummer = 0;
    if (VisOpretNyEjendom(this, true, ejendomsNummer))
        LaesListe();
}

bool VaelgEjendom(int &KredsNummer, int &EjendomsNummer, int &BrugerType)
{
    TSystemKlasse *system = SystemKlasse();
    std::unique_ptr<TfrmVaelgEjendom> dialog(TfrmQ27Dialog::Create<TfrmVaelgEjendom>(ApplicationMainForm()));
    TLegaliseringEjendommeGridController *legaliseringer = dialog->Legaliseringer();
    if (system->aktuelBrugerErFagkonsulent()) {
        legaliseringer->KredsID = system->aktuelKredsID();
        legaliseringer->PersonID = system->UserName().mid(5, 3);
    } else {
        legaliseringer->KredsID = system->aktuelKredsIDLandmand();
        legaliseringer->PersonID = system->UserName().mid(legaliseringer->KredsID.size());
        dialog->TilpasTilLandmand();
    }
    dialog->LaesListe();
    if (dialog->exec() != Q27ModalResult::mrOk)
        return false;
    const TBrugerLegaliseringStateCO *valgt = dialog->Valgt();
    if (!valgt)
        return false;
    KredsNummer = valgt->kredsNummer();
    EjendomsNummer = valgt->ejendomsNummer();
    BrugerType = valgt->brugerType();
    return true;
}
