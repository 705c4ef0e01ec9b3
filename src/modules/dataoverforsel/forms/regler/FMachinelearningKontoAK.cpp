/*
 * Shows, in a modal dialog, the posting line found for one prediction id, in a grid that refuses
 * editing. Vis stores the id before the dialog runs, the first show event queues VisKontering, and
 * that method fetches the line through the facade and hands it to the grid. Errors from the lookup
 * go to the error panel below the grid. Most columns are bound to a property name in the column
 * table, while two get their text from a callback set up in the constructor.
 */
#include "modules/dataoverforsel/forms/regler/FMachinelearningKontoAK.h"

#include <cmath>
#include <memory>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/MachinelearningKontoStateCO.h"
#include "modules/dataoverforsel/controlclasses/FacadeControllerAK.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The columns the grid fills itself: purchase or sale, and the prediction in per cent.
constexpr int kKoebSalgKolonne = 1;
// Both numbers are zero-based positions in kMachinelearningKolonner, so moving, adding or removing
// a column before them means changing them too.
constexpr int kProcentKolonne = 3;

// The two rows with an empty property name have no value to read from the object; the callback on
// the grid supplies their text.
const TQ27Kolonne kMachinelearningKolonner[] = {
    {"Konteringstype", "", "bKonteringsTypeTxt", tyString, 150, 30},
    {"K/S", "", "", tyString, 47, 1, 0, 0, taCenter},
    {"Machinelearning", "Kontonummer", "bKontonummer", tyAutomatic, 75},
    {"-", "Pct  ", "", tyString, 75, 8, 0, 0, taRightJustify},
    {"Kundesegment", "Nr", "kundeSegment", tyInteger, 40, 3, 3},
    {"-", " Navn", "segmentNavn", tyString, 170, 40},
    {"-", "Kontonummer", "bSegmentKontonummer", tyAutomatic, 75},
    {"Ens konteret", "", "ensKontering", tyBoolean, 75},
    {"Hjælpetekst", "", "hjaelpeTekst", tyString, 270, 60},
};

// The purchase-or-sale code's text: 0 purchase "K", 1 sale "S", anything else blank.
QString MachinelearningKSTekst(int Kode)
{
    // The blank is one space and not an empty string.
    return Kode == 0 ? QStringLiteral("K") : Kode == 1 ? QStringLiteral("S") : QStringLiteral(" ");
}

} // namespace

// Build creates the controls and pocMaster, so it has to run before the lines that style, connect
// or configure them.
TfrmMachinelearningKontoAK::TfrmMachinelearningKontoAK(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmMachinelearningKontoAK"));
    setWindowTitle(QStringLiteral("Konteringsdetaljer"));
    setProperty("HelpContext", HelpContext);

    Build(this,
        Column({
            Q27_CONTROL(panTitel).PanelNumber(1).Layout(
                Row({Q27_CONTROL(lbFormTitel).Caption("Konteringsdetaljer"), Stretch()}).Margins(8, 2, 8, 2)),
            Q27_CONTROL(panMain)
                .PanelNumber(2)
                .Layout(Column({Q27_CONTROL(grMaster).MinimumSize(1029, 90).Stretch(1)}).Margins(20, 15, 20, 5))
                .Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Q27_CONTROL(panButton).PanelNumber(4).Layout(
                Row({Stretch(), Q27_CONTROL(btnLuk).Caption("L&uk").Default()})),
        }),
        {Q27_CONTROLLER(pocMaster).Class<TMachinelearningKontoStateCO>()});
    fmErrorPanel->SkjulPanel();
    // Without auto fill a plain Qt widget does not paint the Window colour of its palette, and the
    // white title would lose its dark background.
    panTitel->setAutoFillBackground(true);
    QPalette titel = panTitel->palette();
    titel.setColor(QPalette::Window, QColor(0x07, 0x64, 0x71));
    panTitel->setPalette(titel);
    QPalette hvid = lbFormTitel->palette();
    hvid.setColor(QPalette::WindowText, Qt::white);
    lbFormTitel->setPalette(hvid);
    QFont skrift(QStringLiteral("Verdana"));
    skrift.setPixelSize(24);
    skrift.setBold(true);
    lbFormTitel->setFont(skrift);

    TilfoejKolonner(grMaster, kMachinelearningKolonner);
    grMaster->Loaded();
    grMaster->SetKOVLookupObjectController(pocMaster);
    grMaster->SetKOVEditable(false);
    grMaster->SetKOVAutoCommit(false);
    grMaster->SetKOVMaintainEmptyLine(false);
    // Editing is refused for rows and for fields as well as for the grid as a whole.
    grMaster->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = false; });
    grMaster->SetOnKOVFieldEditAllowed(
        [](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = false; });
    grMaster->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) {
        Baggrund = QColor(0xEA, 0xEA, 0xEA);
    });
    // Value is left untouched for other columns and for an object of another class or null.
    grMaster->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *linie = dynamic_cast<TMachinelearningKontoStateCO *>(Obj);
        if (!linie)
            return;
        if (Col == kKoebSalgKolonne)
            Value = MachinelearningKSTekst(linie->bKoebsalgKode());
        else if (Col == kProcentKolonne)
            Value = ProcentTekst(linie->bPredValueKtoPct());
    });

    // The result code has no effect in Vis, which ignores what exec returns.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    SetFirstControl(btnLuk);
}

// The controller lets go of its object and the grid is detached and emptied while both still
// exist. Deleting the facade last is harmless when no lookup created it, since deleting null does
// nothing.
TfrmMachinelearningKontoAK::~TfrmMachinelearningKontoAK()
{
    pocMaster->SetObject(nullptr);
    grMaster->SetKOVLookupObjectController(nullptr);
    grMaster->ClearList();
    delete FFacadeController;
}

// Blocks until the dialog is closed, then destroys it. The id must be set before exec, because
// showing the dialog starts the lookup.
void TfrmMachinelearningKontoAK::Vis(QWidget *Owner, const QString &PredictionId)
{
    const std::unique_ptr<TfrmMachinelearningKontoAK> dialog(TfrmQ27Dialog::Create<TfrmMachinelearningKontoAK>(Owner));
    dialog->SaetPredictionId(PredictionId);
    dialog->exec();
}

void TfrmMachinelearningKontoAK::SaetPredictionId(const QString &PredictionId)
{
    FPredictionId = PredictionId.trimmed();
}

// Uses Danish number format with two decimals up to and including 100, and drops the decimals
// above that without rounding: 87.456 gives "87,46", 100 gives "100,00" and 100.7 gives "100".
QString TfrmMachinelearningKontoAK::ProcentTekst(double Procent)
{
    const QLocale dansk(QLocale::Danish);
    if (Procent > 100.0)
        return dansk.toString(std::trunc(Procent), 'f', 0);
    return dansk.toString(Procent, 'f', 2);
}

// Created on first use and kept for later calls; the destructor deletes it.
TFacadeControllerAK *TfrmMachinelearningKontoAK::FacadeController()
{
    if (!FFacadeController)
        FFacadeController = new TFacadeControllerAK;
    return FFacadeController;
}

void TfrmMachinelearningKontoAK::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A dialog can be shown more than once; the flag lets only the first show start a lookup.
    if (std::exchange(FVist, true))
        return;
    // The zero timer defers the lookup until control is back in the event loop, so the show event
    // finishes first. With this as context, the call is dropped if the dialog is destroyed before
    // then.
    QTimer::singleShot(0, this, [this] { VisKontering(); });
}

// Old rows and messages are cleared before the id is tested, so an empty id leaves both blank and
// makes no lookup.
void TfrmMachinelearningKontoAK::VisKontering()
{
    grMaster->ClearList();
    fmErrorPanel->RydOgSkjul();
    if (FPredictionId.isEmpty())
        return;
    TMachinelearningKontoStateCO *linie = nullptr;
    TMultiError *fejlListe = nullptr;
    TKOVError *fejl = nullptr;
    {
        // The inner block ends the hourglass as soon as the call returns, before any error is
        // shown.
        const TTimeglas timeglas;
        linie = TFacadeControllerAK::MedFejl(fejl, static_cast<TMachinelearningKontoStateCO *>(nullptr),
            [&] { return FacadeController()->findMachineLearningKontoOnPredId(FPredictionId, fejlListe); });
    }
    // A lookup can report through the single error, the list, or both; these owners delete them on
    // leaving the method, and either may be null.
    const std::unique_ptr<TKOVError> ejetFejl(fejl);
    const std::unique_ptr<TMultiError> ejetListe(fejlListe);
    // A failed lookup says why the grid stays empty; an unknown prediction is just empty.
    if (ejetFejl)
        VisFejl(fmErrorPanel, ejetFejl.get());
    // The last argument is false when the single error has already been shown, so the list is then
    // passed as a follow-up to it.
    if (ejetListe && ejetListe->Count() > 0)
        VisFejl(fmErrorPanel, ejetListe.get(), nullptr, !ejetFejl);
    if (linie) {
        // The line goes to the grid before this method gives up its own hold on it with Free; the
        // reverse order could hand over a destroyed object.
        grMaster->AddObject(linie, true);
        linie->Free();
    }
    grMaster->RedrawList();
}

bool TfrmMachinelearningKontoAK::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // The product's panel and Tab keys are not this dialog's.
    Q_UNUSED(Sender);
    Q_UNUSED(Event);
    return false;
}

// Sends errors raised elsewhere in the dialog to the same panel the lookup uses.
bool TfrmMachinelearningKontoAK::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
