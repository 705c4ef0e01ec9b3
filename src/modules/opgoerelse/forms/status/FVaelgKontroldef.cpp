/*
 * Runs a modal dialog that lists the control definitions of one Art, lets the user jump to a
 * number and hands the chosen number back to the caller. VaelgKontroldefinition creates the dialog
 * and waits in exec; the first show loads the list through Laes, and GaaTilNummer then moves the
 * grid's current row. pocMain follows that row, and pbOverfoerClick reads the result from it
 * before closing. FSidstSoegt is shared by the search and the event filter, so that one text is
 * not searched for twice.
 */
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"

#include <memory>

#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

const TQ27Kolonne kVaelgKontroldefKolonner[] = {
    {"Nummer", "", "nummer", tyInteger, 65, 6, 6, 0, taRightJustify},
    {"Tekst 1", "", "tekst1", tyString, 536, 80},
    {"Tekst 2", "", "tekst2", tyString, 536, 80},
};

} // namespace

// With KanOverfoere false the dialog is for looking only: the button is disabled, Enter in the
// grid is not taken as a choice, and FResultat is never set here.
TfrmVaelgKontroldef::TfrmVaelgKontroldef(QWidget *Owner, bool KanOverfoere, int Art, int GaaTilNummer)
    : TfrmQ27Dialog(Owner)
    , FKanOverfoere(KanOverfoere)
    , FArt(Art)
    , FGaaTil(GaaTilNummer)
{
    setObjectName(QStringLiteral("frmVaelgKontroldef"));
    setWindowTitle(
        Art == 0 ? QString::fromUtf8("Vælg kontroldefinition") : QString::fromUtf8("Vælg generel kontoopsamling"));
    setProperty("HelpContext", PanelHelpContext);

    Build(this,
        Column({
            Row({Q27_CONTROL(lblGaaTilNummer).Caption(QString::fromUtf8("G&å til nummer")),
                Q27_CONTROL(edGaaTilNummer).MinimumWidth(70).Help(PanelHelpContext), Stretch()}),
            Q27_CONTROL(grMain).MinimumSize(720, 240).Stretch(1).Help(GridHelpContext),
            Row({Stretch(), Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault().Help(KnapHelpContext),
                Q27_CONTROL(pbOverfoer).Caption(QString::fromUtf8("Ov&erfør")).NoAutoDefault().Help(KnapHelpContext),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault().Help(KnapHelpContext)}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocMain).Class<TKontrolDefinitionOversigtStateCO>()});
    fmErrorPanel->SkjulPanel();
    lblGaaTilNummer->setBuddy(edGaaTilNummer);
    edGaaTilNummer->setMaxLength(6);
    // At most six digits keep the number far inside int, so toInt in GaaTilNummer cannot overflow.
    edGaaTilNummer->setValidator(new QIntValidator(0, 999999, edGaaTilNummer));
    edGaaTilNummer->installEventFilter(this);
    pbOverfoer->setEnabled(KanOverfoere);

    TilfoejKolonner(grMain, kVaelgKontroldefKolonner);
    grMain->Loaded();
    grMain->BrugSkaermensSkrift();
    grMain->SetKOVLookupObjectController(pocMain);
    grMain->SetKOVEditable(false);
    grMain->SetKOVMaintainEmptyLine(false);
    grMain->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *, const QString &, QColor &Baggrund, QColor &) { Baggrund = kIkkeRedigerbar; });
    grMain->installEventFilter(this);

    connect(pbLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrCancel); });
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(GridHelpContext); });
    SetFirstControl(edGaaTilNummer);
}

TfrmVaelgKontroldef::~TfrmVaelgKontroldef()
{
    // The controller lets go of its row, and the grid of the controller, before the list is
    // emptied; neither is then left pointing at a row that is gone.
    pocMain->SetObject(nullptr);
    grMain->SetKOVLookupObjectController(nullptr);
    grMain->ClearList();
}

int TfrmVaelgKontroldef::VaelgKontroldefinition(QWidget *Owner, bool KanOverfoere, int Art, int GaaTilNummer)
{
    // The dialog must outlive the reading of Resultat; the pointer frees it afterwards, even
    // though it also has a parent.
    const std::unique_ptr<TfrmVaelgKontroldef> dialog(TfrmQ27Dialog::Create<TfrmVaelgKontroldef>(
        Owner ? Owner : ApplicationMainForm(), KanOverfoere, Art, GaaTilNummer));
    dialog->exec();
    return dialog->Resultat();
}

void TfrmVaelgKontroldef::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt can send more than one show event to the same dialog; the list is loaded and the wanted
    // number looked up on the first only.
    if (FAabnet)
        return;
    FAabnet = true;
    Laes();
    if (FGaaTil > 0) {
        edGaaTilNummer->setText(QString::number(FGaaTil));
        // Runs once the show event is finished, since the search moves the focus to the grid.
        QTimer::singleShot(0, this, [this] { GaaTilNummer(); });
    }
}

void TfrmVaelgKontroldef::Laes()
{
    TKOVObjectList *liste = nullptr;
    // Frees whatever liste still holds on every way out; it starts as null, so a call that fails
    // before assigning leaves nothing to free.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int art = FArt;
    KaldOgVisFejl(fmErrorPanel, [&liste, art] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([art] {
            return SystemKlasse()->kontrolFacade()->listKontrolDefinitionOversigt(
                art, SystemKlasse()->opgaveValgTildato());
        });
    });
    grMain->GenindlaesListe(liste);
}

void TfrmVaelgKontroldef::GaaTilNummer()
{
    const QString tekst = edGaaTilNummer->text().trimmed();
    // Recorded before the focus moves: setFocus below makes the field lose focus, and the event
    // filter would otherwise start the same search again.
    FSidstSoegt = tekst;
    if (tekst.isEmpty())
        return;
    const int soegt = tekst.toInt();
    fmErrorPanel->RydFejl();
    const TKOVObjectList *liste = grMain->GetObjectList();
    if (!liste || liste->IsEmpty()) {
        VisFejl(fmErrorPanel, IngenDefinitioner);
        return;
    }
    int fundet = -1;
    // Takes the first number equal to or above the one sought, which relies on the list being in
    // ascending order. With 10, 20 and 30, seeking 20 lands on the second row without a message,
    // 15 lands there with IkkeFundetNaeste, and 31 goes to the first row with IkkeFundetFoerste.
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *d = dynamic_cast<const TKontrolDefinitionOversigtStateCO *>(liste->Objects(i));
        if (d && d->nummer() >= soegt) {
            fundet = i;
            break;
        }
    }
    grMain->setFocus();
    if (fundet < 0) {
        grMain->GotoCell(0, grMain->FixedRows());
        VisFejl(fmErrorPanel, IkkeFundetFoerste);
    } else {
        grMain->GotoCell(0, grMain->FixedRows() + fundet);
        // The loop's dynamic_cast has already proved the type at this index.
        const auto *d = static_cast<const TKontrolDefinitionOversigtStateCO *>(liste->Objects(fundet));
        if (d->nummer() > soegt)
            VisFejl(fmErrorPanel, IkkeFundetNaeste);
    }
    OpdaterStandardknap();
}

bool TfrmVaelgKontroldef::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edGaaTilNummer) {
        if (Event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(Event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                GaaTilNummer();
                // Swallows the key, so that the dialog does not also press a default button.
                return true;
            }
        } else if (Event->type() == QEvent::FocusOut && edGaaTilNummer->text().trimmed() != FSidstSoegt) {
            // Waits until the focus change is over, because GaaTilNummer sets the focus itself.
            QTimer::singleShot(0, this, [this] { GaaTilNummer(); });
        }
    }
    if (Watched == grMain && Event->type() == QEvent::KeyPress && FKanOverfoere) {
        const int key = static_cast<QKeyEvent *>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            pbOverfoerClick();
            return true;
        }
    }
    // The default button is worked out after the focus events have been handled, when hasFocus
    // gives the settled answer.
    if ((Watched == grMain || Watched == edGaaTilNummer)
        && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
        QTimer::singleShot(0, this, [this] { OpdaterStandardknap(); });
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmVaelgKontroldef::OpdaterStandardknap()
{
    // The grid's Enter takes the current row; in the field it searches.
    if (FKanOverfoere)
        pbOverfoer->setDefault(grMain->hasFocus());
}

void TfrmVaelgKontroldef::pbOverfoerClick()
{
    if (!FKanOverfoere)
        return;
    const auto *d = dynamic_cast<const TKontrolDefinitionOversigtStateCO *>(pocMain->CurrentObject());
    // Without a current definition, as in an empty list, the dialog stays open.
    if (!d)
        return;
    // Set before done, which ends exec and lets the caller read it.
    FResultat = d->nummer();
    done(Q27ModalResult::mrOk);
}

bool TfrmVaelgKontroldef::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
