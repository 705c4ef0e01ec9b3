/*
 * Lets the user pick one logged printout order and returns its object id. VaelgLog is the way in:
 * it creates the dialog, has indlaes fill the grid from the server, and runs the dialog unless the
 * list holds exactly one order. OK and a double click both end in Vaelg, which stores the id in
 * FValgtId before closing, and VaelgLog reads it while the dialog still exists. The grid, the
 * object controller and the shown list are tied together in the constructor and untied in the
 * destructor.
 */
#include "modules/udskrifter/forms/FUdskLog.h"

#include <memory>

#include <QLabel>
#include <QPushButton>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"

using namespace Q27Layout;

namespace {

// A row that stops early leaves its remaining settings at their defaults.
const TQ27Kolonne kUdskLogKolonner[] = {
    {"Nr", "", "bstNr", tyInteger, 40, 4, 4, 0, taRightJustify},
    {"Udgave", "", "udgave", tyString, 50, 1, 0, 0, taCenter},
    {"Udgavenavn", "", "udgaveNavn", tyString, 200, 40},
    {"Periode", "Fra", "periodeStartDato", tyDate, 80},
    {"-", "Til", "periodeSlutDato", tyDate, 80},
    {"Bestilling", "Dato", "bestilDato", tyDate, 80},
    {"-", "Klok", "bestilKlok", tyTime, 60},
    {"Init.", "", "ajourIni", tyString, 50, 6},
};

} // namespace

TfrmUdskLog::TfrmUdskLog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmUdskLog"));
    setWindowTitle(QStringLiteral("Loggede udskriftsbestillinger"));
    setProperty("HelpContext", HelpContext);
    // Besides the controls, Build sets up the controller and its edit session, so the grid can be
    // tied to pocUdskLog only after this.
    Build(this,
        Column({
            Q27_CONTROL(lblVejledning)
                .Caption(QString::fromUtf8("Før du overfører til UBX, skal du sikre dig, at der er beregnet DURAD "
                                           "Avuroru. \nHvis der er flere udskriftsbestillinger (udgaver), så vælg "
                                           "den udgave,\nder indeholder de analyser, du skal bruge i Benchmarking.")),
            Q27_CONTROL(grUdskLog).MinimumSize(860, 200).Stretch(1),
            Q27_CONTROL(fmErrorPanel),
            Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").Default(),
                Q27_CONTROL(btnAnnuller).Caption("&Annuller").NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocUdskLog).Class<TUdskLogStateCO>().Session(Q27_SESSION(esUdskLog))});
    fmErrorPanel->SkjulPanel();

    TilfoejKolonner(grUdskLog, kUdskLogKolonner);
    grUdskLog->Loaded();
    grUdskLog->SetKOVLookupObjectController(pocUdskLog);
    // The grid serves for choosing, so it takes no edits and offers no empty line for a new entry.
    grUdskLog->SetKOVEditable(false);
    grUdskLog->SetKOVMaintainEmptyLine(false);
    // Row selection is added to the options already set; assigning goRowSelect alone would drop
    // the others.
    grUdskLog->SetOptions(grUdskLog->Options() | goRowSelect);
    grUdskLog->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
    grUdskLog->SetOnDblClick([this](QObject *) { Vaelg(); });

    connect(btnOK, &QPushButton::clicked, this, [this] { Vaelg(); });
    // Clearing the id keeps ValgtId empty after a cancel.
    connect(btnAnnuller, &QPushButton::clicked, this, [this] {
        FValgtId.clear();
        reject();
    });
    SetFirstControl(grUdskLog);
}

TfrmUdskLog::~TfrmUdskLog()
{
    // The controller lets go of its object, then the grid of the controller, and last the rows go.
    // This has to happen here, while the controls still exist; the base class destructors run
    // after this body.
    pocUdskLog->SetObject(nullptr);
    grUdskLog->SetKOVLookupObjectController(nullptr);
    grUdskLog->ClearList();
}

QString TfrmUdskLog::VaelgLog(QWidget *Owner)
{
    const TTimeglas timeglas;
    const std::unique_ptr<TfrmUdskLog> dialog(TfrmQ27Dialog::Create<TfrmUdskLog>(Owner));
    // The list is read before the dialog is shown because its length decides whether there is
    // anything to ask about.
    dialog->indlaes();
    const TKOVObjectList *liste = dialog->grUdskLog->GetObjectList();
    // An empty list does not count as an answer: the dialog then opens with no rows, and OK shows
    // the IngenValgt message.
    if (liste && liste->Count() == 1)
        return static_cast<TKOVForretningsKlasse *>(liste->Items(0))->ObjectID();
    // The normal cursor is needed while the user chooses. The wait cursor is set again afterwards
    // because timeglas is still in scope and ends later.
    RestoreCursor();
    const bool valgt = dialog->exec() == Q27ModalResult::mrOk;
    SetCursor(Qt::WaitCursor);
    return valgt ? dialog->FValgtId : QString();
}

void TfrmUdskLog::indlaes()
{
    const TTimeglas timeglas;
    // The rows go before the call, so a failing call leaves an empty grid rather than the rows of
    // an earlier property.
    grUdskLog->ClearList();
    TKOVDate fra(nullptr, QStringLiteral("fra"));
    TKOVDate til(nullptr, QStringLiteral("til"));
    const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
    // The call also receives fra and til by address, and the caption below shows what they hold
    // afterwards, so it cannot be set earlier.
    const TEjetObjektListe liste(
        MedGenforsoeg([&] { return UdskrifterFacade()->listUdskriftslogningerForBM(systemNummer, &fra, &til); }));
    grUdskLog->ShowList(liste.get());
    setWindowTitle(QStringLiteral("Loggede udskriftsbestillinger ") + fra.AsPresentation() + QStringLiteral(" - ")
        + til.AsPresentation());
}

void TfrmUdskLog::Vaelg()
{
    if (TUdskLogStateCO *log = AktuelLog()) {
        FValgtId = log->ObjectID();
        done(Q27ModalResult::mrOk);
        return;
    }
    // The error is created with just its number; GetErrorText must supply the text before the
    // panel shows it.
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), IngenValgt, QString()));
    SystemKlasse()->GetErrorText(fejl.get());
    fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
}

TUdskLogStateCO *TfrmUdskLog::AktuelLog() const
{
    // The cast gives null both when no row is current and when the row holds an object of another
    // class, so Vaelg needs one test.
    return dynamic_cast<TUdskLogStateCO *>(grUdskLog->GetCurrentObject());
}

bool TfrmUdskLog::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
