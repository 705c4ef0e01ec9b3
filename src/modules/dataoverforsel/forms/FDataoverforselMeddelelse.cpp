/*
 * Reads data-transfer messages for the current property over a chosen period and lists them in a
 * grid that can't be edited. The first show runs Soeg directly. Later searches go through
 * SoegKlik, which refuses a reversed period before calling Soeg. Soeg takes the property's number
 * and the two dates, calls the facade with repeats, shows failures and information, and hands the
 * rows to the grid. The grid and the popup viewer both work on pocMain, so the row that is current
 * there is the one whose full text is shown.
 */
#include "modules/dataoverforsel/forms/FDataoverforselMeddelelse.h"

#include <memory>

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/DataOverforselMeddelelseStateCO.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

// The third entry is the property name a column is bound to. OpretKolonner picks out "meddelelse"
// by that name as the fill column, so a rename has to be made in both places.
const TQ27Kolonne kMeddelelseKolonner[] = {
    {"Kørsel", "Dato", "koerselsDato", tyDate, 65},
    {"-", "Klok", "koerselsKlok", tyTime, 45},
    {"Postering", "Kartotek", "bKartotekTxt", tyString, 40, 8},
    {"-", "Type", "regnskabsType", tyString, 25, 1},
    {"-", "Dato", "dato", tyDate, 65},
    {"-", "Bilag", "bilag", tyInteger, 45, 6, 5, 0, taRightJustify},
    {"-", "Tekst", "kontoTekst", tyString, 110, 35},
    {"-", "Beløb", "beloeb", tyDouble, 80, 11, 9, 2, taRightJustify, false, true, true},
    {"-", "Konto", "bKontonummer", tyEmbedded, 60, 7},
    {"Kode", "Indb.", "indberetterKode", tyString, 25, 1},
    {"-", "Ajour", "ajourkode", tyString, 25, 1},
    {"Meddelelse", "", "meddelelse", tyString, 400, 256},
};

int MeddelelseDato(TQ27DateEdit *Felt)
{
    // Text still being typed is stored first. Without this, F5 pressed inside the field would
    // search on the earlier date.
    Felt->StoreText();
    const TKOVDate *dato = Felt->GetDate();
    // A missing date and an empty one both come back as 0, which SoegKlik reads as no end date.
    return dato && !dato->IsEmpty() ? dato->AsInteger() : 0;
}

void MeddelelseSaetDato(TQ27DateEdit *Felt, const QDate &Dato)
{
    // The date is packed as year, month and day: 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
    // Later dates thus give larger numbers.
    Felt->GetEmbeddedObject()->SetAsInteger(Dato.year() * 10000 + Dato.month() * 100 + Dato.day());
    Felt->ShowValue();
}

} // namespace

TfrmDataoverforselMeddelelse::TfrmDataoverforselMeddelelse(QWidget *Owner)
    : TfrmSuperAK(Owner)
{
    setObjectName(QStringLiteral("frmDataoverforselMeddelelse"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel"));
    lbFormTitel->setText(QStringLiteral("Meddelelser"));
    // Room for the message beside the posting it concerns.
    resize(1240, 640);

    mniSoeg = Handling(this, "mniSoeg")
                  .Dialog()
                  .Caption(QString::fromUtf8("Søg"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(mniFunktioner)
                  .IFormen()
                  .Kald([this] { SoegKlik(); });
    pmMaster = new QMenu(this);
    pmMaster->setObjectName(QStringLiteral("pmMaster"));
    pmiVisMeddelelse
        = Handling(this, "pmiVisMeddelelse").Caption(QStringLiteral("Vis meddelelse")).Menu(pmMaster).Kald([this] {
              VisMeddelelse();
          });

    Build(panFilter,
        Row({Group(Q27_CONTROL(gbFiltrer), QString::fromUtf8("Filtrér"),
                 Row({Field("&Fra:", Q27_CONTROL(edFra).MinimumWidth(80)),
                     Field("Til:", Q27_CONTROL(edTil).MinimumWidth(80)),
                     Q27_CONTROL(btnSoeg).Caption(QString::fromUtf8("Søg   (F5)")).NoAutoDefault()})),
                Stretch()})
            .Margins(20, 5, 20, 5));
    // The controller is declared together with the grid here, before OpretKolonner and the viewer
    // below are connected to it.
    Build(panMain, Column({Q27_CONTROL(grMaster).MinimumSize(860, 300).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocMain).Class<TDataOverforselMeddelelseStateCO>()});
    btnLuk->setText(QStringLiteral("L&uk"));
    // Nothing here is edited.
    mniRediger->menuAction()->setEnabled(false);
    mniFortryd->setEnabled(false);
    btnFortryd->setEnabled(false);
    for (TQ27DateEdit *dato : {edFra, edTil}) {
        dato->KOVYearAttr()->SetFourDigits(false);
        dato->setMaxLength(8);
    }
    const QDate idag = Kalender::IDag();
    MeddelelseSaetDato(edTil, idag);
    // addDays handles month ends: with today 3 March 2024 the period starts on 25 February. Both
    // fields are filled before the first show, because showEvent searches at once.
    MeddelelseSaetDato(edFra, idag.addDays(-7));
    // Needs the grid, the controller and pmMaster, so it can't move above the Build calls or the
    // creation of the menu.
    OpretKolonner();

    vonMeddelelse = new TQ27VisOvenliggendeNiveau(this);
    vonMeddelelse->setObjectName(QStringLiteral("vonMeddelelse"));
    vonMeddelelse->SetKOVObjectController(pocMain);
    vonMeddelelse->SetKOVGrid(grMaster);
    vonMeddelelse->SetOnKOVGetOvenliggende([this](TKOVForretningsKlasse *&Ovenliggende) {
        // The row is handed out with one extra reference, so it can outlive a reload of the grid
        // while the viewer uses it. With no current row the result is null and nothing is counted.
        Ovenliggende = AktuelMeddelelse();
        if (Ovenliggende)
            Ovenliggende->IncRefCount();
    });
    vonMeddelelse->SetOnKOVEditTekst([](TKOVForretningsKlasse *Ovenliggende, QString &Tekst) {
        // A row of another type leaves Tekst as it came in.
        if (auto *meddelelse = dynamic_cast<TDataOverforselMeddelelseStateCO *>(Ovenliggende))
            Tekst = meddelelse->meddelelse();
    });
    vonMeddelelse->Loaded();

    // The button triggers the action instead of calling SoegKlik itself, so F5, the menu and the
    // button share one path, and disabling the action stops all three.
    connect(btnSoeg, &QPushButton::clicked, mniSoeg, &QAction::trigger);
    SetFirstControl(edFra);
}

TfrmDataoverforselMeddelelse::~TfrmDataoverforselMeddelelse()
{
    // The controller lets go of its object and the grid of its controller before the rows are
    // cleared, so neither is left pointing at a row that is gone.
    pocMain->SetObject(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grMaster->ClearList();
}

int TfrmDataoverforselMeddelelse::VisDataoverforselMeddelelser(QWidget *Owner)
{
    // The pointer owns the form, which is destroyed when exec returns; the result code is all that
    // reaches the caller.
    const std::unique_ptr<TfrmDataoverforselMeddelelse> skaerm(
        TfrmQ27Dialog::Create<TfrmDataoverforselMeddelelse>(Owner));
    return skaerm->exec();
}

void TfrmDataoverforselMeddelelse::OpretKolonner()
{
    TQ27Grid *grid = grMaster;
    TilfoejKolonner(grid, kMeddelelseKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetFyldKolonne(QStringLiteral("meddelelse"));
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetPopupMenu(pmMaster);
    grid->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
}

void TfrmDataoverforselMeddelelse::showEvent(QShowEvent *Event)
{
    TfrmSuperAK::showEvent(Event);
    // exchange returns the old value and sets the flag in one step. The first show gets false and
    // searches; showing the form again keeps the rows already read.
    if (std::exchange(FSoegt, true))
        return;
    Soeg();
}

TDataOverforselMeddelelseStateCO *TfrmDataoverforselMeddelelse::AktuelMeddelelse() const
{
    // Gives null both when there is no current row and when the current object is of another type,
    // so callers need just one test.
    return dynamic_cast<TDataOverforselMeddelelseStateCO *>(pocMain->CurrentObject());
}

int TfrmDataoverforselMeddelelse::FraDato()
{
    return MeddelelseDato(edFra);
}

int TfrmDataoverforselMeddelelse::TilDato()
{
    return MeddelelseDato(edTil);
}

void TfrmDataoverforselMeddelelse::SoegKlik()
{
    const int til = TilDato();
    // From 20240310 to 20240301 is refused, while equal dates pass as a one-day period. An empty
    // end date (0) skips the test, and an empty start date (0) can't exceed any end date. On
    // refusal the rows already shown stay.
    if (til > 0 && til < FraDato()) {
        TfrmQ27::VisFejl(fmErrorPanel, FejlPeriode);
        edTil->setFocus();
        return;
    }
    Soeg();
}

void TfrmDataoverforselMeddelelse::Soeg()
{
    // Cleared before the property is looked up, so an old error doesn't remain when the method
    // leaves early.
    RydFejl();
    const TMedlemsoplysningerStateCO *medlem = SystemKlasse()->aktueltMedlem();
    // Without a current property there is nothing to read.
    if (!medlem) {
        grMaster->GenindlaesListe(nullptr);
        return;
    }
    const int systemNummer = medlem->systemNummer();
    const int fra = FraDato();
    const int til = TilDato();
    TMultiError *meddelelser = nullptr;
    TKOVError *fejl = nullptr;
    TKOVObjectList *liste = nullptr;
    {
        // Lives only for this block, so it is gone before errors and rows are shown.
        const TTimeglas timeglas;
        // A failure, a lost connection too, is shown: an empty grid alone would say there were no messages.
        liste = TFacadeControllerAK::MedFejl(fejl, static_cast<TKOVObjectList *>(nullptr), [&] {
            return TFacadeControllerAK::Gentaget([&](TDataoverforselFacadeCO *F) {
                // The call may run more than once. Messages from an earlier attempt are deleted
                // and the pointer reset, so that they neither leak nor get shown beside those of
                // the attempt that succeeded.
                delete meddelelser;
                meddelelser = nullptr;
                return F->listDataoverforselMeddelelse(systemNummer, fra, til, meddelelser);
            });
        });
    }
    // From here the two raw results are owned, so they are freed however the method ends. Either
    // may be null.
    const std::unique_ptr<TKOVError> vis(fejl);
    const std::unique_ptr<TMultiError> info(meddelelser);
    VisFejl(fmErrorPanel, vis.get(), nullptr, false);
    if (info && info->Count() > 0)
        VisInfoTilfoej(info.get());
    // After a failure the list is the null given as fallback above, so the grid is reloaded
    // without rows and the old ones don't stand beside the error.
    grMaster->GenindlaesListe(liste);
    if (liste)
        FreeAndNilObjectList(liste);
}

void TfrmDataoverforselMeddelelse::VisMeddelelse()
{
    // Without a current row the menu item does nothing.
    if (AktuelMeddelelse())
        vonMeddelelse->VisHint();
}
