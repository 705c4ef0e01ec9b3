/*
 * Shows, for each property of the current district, the months of a year for which a cash book or
 * a status slip was received, and saves the ticks line by line. The filter controls lead to
 * TjekOgList, which checks the year and posts a request; its handler reads the controls, calls the
 * server and fills the grid. A tick changes the line inside the edit session esMain, whose commit
 * calls GemLinie. Sorting and the search for a property work on the list already shown, without a
 * server call.
 */
#include "modules/hovedmodul/forms/ejendomme/FKassebogModtaget.h"

#include <memory>

#include <QButtonGroup>
#include <QDate>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"
#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

const QString kUgyldigeParametre = QString::fromUtf8("Ugyldige søgeparametre");

// The month of a grid column; -1 outside the months.
int Maaned(int Kolonne)
{
    // January's column gives 0 and December's 11. The columns to the left give a negative number
    // and the "Ajourført" columns 12 or more, and both become -1.
    const int maaned = Kolonne - TfrmKassebogModtaget::KolonneJan;
    return maaned >= 0 && maaned < TModtagetKasseStatusStateCO::Maaneder ? maaned : -1;
}

} // namespace

TfrmKassebogModtaget::TfrmKassebogModtaget(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKassebogModtaget"));
    setWindowTitle(QStringLiteral("Kassebog modtaget"));
    setProperty("HelpContext", HelpContext);

    reqListModtagetKassebog = new TKOVRequestHandler(this);
    reqListModtagetKassebog->setObjectName(QStringLiteral("reqListModtagetKassebog"));
    reqListModtagetKassebog->SetOnKOVExecute([this](QObject *) { reqListModtagetKassebogKOVExecute(); });

    // Shared by the two working group fields: at most two characters, the same length as the
    // grid's "Hold" column.
    const auto hold
        = [](auto Kontrol) { return Kontrol.MinimumWidth(32).With([](QLineEdit *F) { F->setMaxLength(2); }); };
    Build(this,
        Column({
            Row({
                Field("G&å til ejendom", Q27_CONTROL(edGaaTilEjendom).MinimumWidth(60).Help(HelpContextSoegning)),
                Spacing(12),
                Q27_CONTROL(rgSorter).Caption("Sorter efter : ").Help(HelpContextSoegning),
                Group(Q27_CONTROL(gbAfgraensning), QString::fromUtf8("Afgrænsning :"),
                    Row({
                        Field(QString::fromUtf8("Å&r : "), Q27_CONTROL(edAar).MinimumWidth(50)),
                        Spacing(12),
                        Column({Q27_CONTROL(rbKassebog).Caption("&Kassebog"),
                            Q27_CONTROL(rbStatusseddel).Caption("Statusseddel")}),
                        Spacing(12),
                        Column({Q27_CONTROL(rbAlleHold).Caption("&Alle hold"),
                            Row({Q27_CONTROL(rbKunHold).Caption("Kun hold : "),
                                Field("Fra hold : ", hold(Q27_CONTROL(edFraHold))),
                                Field("Til hold : ", hold(Q27_CONTROL(edTilHold)))})}),
                    }))
                    .Help(HelpContextSoegning),
                Stretch(),
            }),
            Q27_CONTROL(grModtaget).MinimumSize(1040, 300).Stretch(1).Help(HelpContextGrid),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            Row({Stretch(), Q27_CONTROL(pbOk).Caption("OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
        }),
        {Q27_CONTROLLER(pocMain).Class<TModtagetKasseStatusStateCO>().Session(Q27_SESSION(esMain))});
    frameErrorPanel->SkjulPanel();
    edGaaTilEjendom->SetKOVCifre(5);
    edAar->SetKOVCifre(4);
    rgSorter->SetItems({QStringLiteral("&Ejendom"), QStringLiteral("Hold")});
    rgSorter->SetColumns(2);
    // Index 0 is "Ejendom" and 1 is "Hold"; SaetSortering asks for button 1, so the order of the
    // items must stay.
    rgSorter->SetItemIndex(0);
    // The two pairs share their group box, so each pair is made exclusive on its own.
    FArt = new QButtonGroup(this);
    FArt->addButton(rbKassebog);
    FArt->addButton(rbStatusseddel);
    FHold = new QButtonGroup(this);
    FHold->addButton(rbAlleHold);
    FHold->addButton(rbKunHold);
    rbKassebog->setChecked(true);
    rbAlleHold->setChecked(true);
    // The fields start closed to match "Alle hold"; HoldKlik opens them.
    edFraHold->setEnabled(false);
    edTilHold->setEnabled(false);
    OpretKolonner();

    // GemLinie catches no error of its own, so a refused save leaves it as an exception; the
    // session is tied to the error panel on the next line.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    VisRaekkefejl(esMain, frameErrorPanel);

    // These controls get Return handled by eventFilter as a new search. The grid is among them
    // only for its first focus. The field for going to a property is left out, since it searches
    // while one types.
    for (QWidget *felt :
        {static_cast<QWidget *>(edAar), static_cast<QWidget *>(rbKassebog), static_cast<QWidget *>(rbStatusseddel),
            static_cast<QWidget *>(edFraHold), static_cast<QWidget *>(edTilHold), static_cast<QWidget *>(grModtaget)})
        felt->installEventFilter(this);
    // The clicked signal comes from the user and not from setChecked, so the choices set above
    // start no search.
    connect(rbKassebog, &QRadioButton::clicked, this, [this] { TjekOgList(); });
    connect(rbStatusseddel, &QRadioButton::clicked, this, [this] { TjekOgList(); });
    connect(rbAlleHold, &QRadioButton::clicked, this, [this] { HoldKlik(); });
    connect(rbKunHold, &QRadioButton::clicked, this, [this] { HoldKlik(); });
    for (int i = 0; i < rgSorter->ButtonCount(); ++i)
        connect(rgSorter->Button(i), &QRadioButton::clicked, this, [this] { Sorter(); });
    connect(edGaaTilEjendom, &QLineEdit::textEdited, this, [this] { GaaTilEjendom(); });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(edGaaTilEjendom);
    // A reload replaces the lines, so an open cell edit is dropped and the session rolled back
    // first; otherwise a change could still be pending on a line that is gone.
    SaetGenindlaesning([this] {
        grModtaget->CancelCellEdit();
        esMain->Rollback();
        reqListModtagetKassebogKOVExecute();
    });

    // The year must be in its field before the request is handled, as the handler reads the filter
    // from the controls.
    edAar->SetKOVValue(Kalender::IDag().year());
    reqListModtagetKassebog->PostRequest(nullptr);
}

TfrmKassebogModtaget::~TfrmKassebogModtaget()
{
    // The controller and the grid let go of the current line before the list is cleared, so that
    // nothing points at a freed line.
    pocMain->SetObject(nullptr);
    grModtaget->SetKOVLookupObjectController(nullptr);
    grModtaget->ClearList();
}

// The month columns have no property name; their values pass through the two handlers below, which
// turn a column into a month by its distance from KolonneJan. The twelve must therefore stay
// together and in calendar order, and a column added before "Jan" must move KolonneJan as well.
void TfrmKassebogModtaget::OpretKolonner()
{
    static const TQ27Kolonne kolonner[] = {
        {"Ejendom", "", "ejendomsNummer", tyInteger, 55, 5, 5, 0, taRightJustify},
        {"Navn", "", "ejendomsEjerNavn", tyString, 260, 60},
        {"Hold", "", "hold", tyString, 40, 2},
        {"Jan", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Feb", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Mar", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Apr", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Maj", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Jun", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Jul", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Aug", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Sep", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Okt", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Nov", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        {"Dec", "", "", tyBoolean, 40, 1, 0, 0, taCenter, true},
        // A blank sub-title row lets "Ajourført" stand over the initials and the date.
        {"Ajourført", " ", "ajourfoertInitialer", tyString, 75, 6},
        {"-", " ", "ajourfoertDato", tyDate, 75},
    };
    TQ27Grid *grid = grModtaget;
    TilfoejKolonner(grid, kolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocMain);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);

    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *linie = dynamic_cast<const TModtagetKasseStatusStateCO *>(Obj);
        const int maaned = Maaned(Col);
        if (linie && maaned >= 0)
            Value = linie->modtaget().value(maaned);
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *linie = dynamic_cast<TModtagetKasseStatusStateCO *>(Obj);
        const int maaned = Maaned(Col);
        if (!linie || maaned < 0)
            return;
        // The session is open until the handler returns, so the flag and the touched member below
        // belong to one change.
        const TKOVSessionScope session(esMain);
        linie->modtaget()[maaned] = Value.toBool();
        // The flags change without a notice; a change of a member lets the session count the line as changed.
        const int systemNummer = linie->systemNummer();
        // The number goes, say, from 42 to 0 and back to 42 before the session closes, so the line
        // is saved under its own number.
        linie->SetsystemNummer(0);
        linie->SetsystemNummer(systemNummer);
    });
    grid->SetOnKOVRowEditAllowed([](TKOVForretningsKlasse *, bool &Tilladt) {
        // The right is asked for whenever the grid wants to edit a row, against the district that
        // is current then.
        Tilladt = HarOpdateringsAdgangKreds(QLatin1Char('E'), SystemKlasse()->aktuelKredsnr(), false);
    });
}

// Gives null when there is no current line or it is of another class; GemLinie then saves nothing.
TModtagetKasseStatusStateCO *TfrmKassebogModtaget::AktuelLinie() const
{
    return dynamic_cast<TModtagetKasseStatusStateCO *>(pocMain->CurrentObject());
}

// Reads the filter when it runs, not when the request was posted. The two guards free the
// parameter and the list on each way out, including a failed call.
void TfrmKassebogModtaget::reqListModtagetKassebogKOVExecute()
{
    const TTimeglas timeglas;
    TListModtagetKassebogParamStateCO *param = CreateNew<TListModtagetKassebogParamStateCO>();
    const auto frigivParam = qScopeGuard([param] { TKOVForretningsKlasse::Free(param); });
    param->SetmodtagetType(rbKassebog->isChecked() ? Kassebog : Statusseddel);
    param->SetholdNrFra(edFraHold->text());
    param->SetholdNrTil(edTilHold->text());
    param->Setaar(int(edAar->GetValueAsInt64()));
    param->SetkredsNummer(SystemKlasse()->aktuelKredsnr());

    TKOVObjectList *liste = nullptr;
    // The guard holds the pointer by reference because the list is assigned later. It also runs
    // after ShowList, so the grid must have its own hold on the lines by then.
    const auto frigivListe = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // After a failed call the earlier list stays in the grid, with the error shown in the panel.
    if (!KaldOgVisFejl(frameErrorPanel,
            [&] {
                liste = MedGenforsoeg(
                    [param] { return SystemKlasse()->stamoplysningerFacade()->listModtagetKassebog(param); });
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The sort order is set before the list is handed over, so that the grid has it when it shows
    // the lines.
    SaetSortering();
    if (liste)
        grModtaget->ShowList(liste);
    else
        grModtaget->RydListe();
}

void TfrmKassebogModtaget::TjekOgList()
{
    frameErrorPanel->RydFejl();
    // The number typed there was looked up in the list about to be replaced.
    edGaaTilEjendom->clear();
    const qint64 aar = edAar->GetValueAsInt64();
    // Both bounds are themselves refused: the earliest year let through is FoersteAar + 1 and the
    // latest SidsteAar - 1.
    if (aar <= FoersteAar || aar >= SidsteAar) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, kUgyldigeParametre));
        SystemKlasse()->ShowMessageBox(fejl.get());
        return;
    }
    reqListModtagetKassebog->PostRequest(nullptr);
}

// A new search is needed only if the fields held something. Going from "01" to "05" over to "Alle
// hold" empties and closes the fields and reads the list again; with both fields empty the click
// only opens or closes them, as the result would be the same.
void TfrmKassebogModtaget::HoldKlik()
{
    // Must be read before the fields are cleared below.
    const bool haviTekst = !edFraHold->text().trimmed().isEmpty() || !edTilHold->text().trimmed().isEmpty();
    edFraHold->clear();
    edTilHold->clear();
    const bool kunHold = rbKunHold->isChecked();
    edFraHold->setEnabled(kunHold);
    edTilHold->setEnabled(kunHold);
    if (haviTekst)
        TjekOgList();
}

// The first key added weighs most. By "Hold", properties 12 and 7 of group "02" and 3 of group
// "05" come out as 7, 12, 3; by "Ejendom" as 3, 7, 12.
void TfrmKassebogModtaget::SaetSortering()
{
    TSortCollection *sortering = grModtaget->KOVSortCollection();
    sortering->Clear();
    // Properties of one working group keep the order of their numbers.
    if (rgSorter->Button(1)->isChecked())
        sortering->AddSort(QStringLiteral("hold"), soAscending);
    sortering->AddSort(QStringLiteral("ejendomsNummer"), soAscending);
}

void TfrmKassebogModtaget::Sorter()
{
    SaetSortering();
    grModtaget->SortList();
    grModtaget->RedrawList();
}

// Runs at each typed character and wants the whole number to match: typing 123 goes to property 1,
// then 12, then 123, as far as they are in the list. A number not found, or text that is no
// number, leaves the cursor where it is.
void TfrmKassebogModtaget::GaaTilEjendom()
{
    bool tal = false;
    const int nummer = edGaaTilEjendom->text().trimmed().toInt(&tal);
    const TKOVObjectList *liste = grModtaget->GetObjectList();
    if (!tal || !liste)
        return;
    for (int i = 0; i < liste->Count(); ++i) {
        const auto *linie = static_cast<const TModtagetKasseStatusStateCO *>(liste->Objects(i));
        if (linie->ejendomsNummer() == nummer) {
            // The list index counts from the first data line, so the title rows are added: with
            // two of them, index 3 is row 5. The current column is kept.
            grModtaget->GotoCell(grModtaget->Col(), grModtaget->FixedRows() + i);
            return;
        }
    }
}

// Called when the edit session commits. If the save throws, the redraw is skipped; otherwise the
// row is drawn again from the line as it stands after the save.
void TfrmKassebogModtaget::GemLinie()
{
    TModtagetKasseStatusStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    frameErrorPanel->RydFejl();
    const TTimeglas timeglas;
    SystemKlasse()->stamoplysningerFacade()->saveModtagetKassebog(linie);
    grModtaget->RedrawCurrentRow();
}

void TfrmKassebogModtaget::pbOkClick()
{
    // A row still being edited is finished first; if the grid answers false, the dialog stays open
    // so that the change is not lost.
    if (grModtaget->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

bool TfrmKassebogModtaget::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == grModtaget) {
        // Only the first time the grid gets the focus does the cursor go to January of the current
        // row; later it stays where the user left it. The event still goes on to the base class.
        if (Event->type() == QEvent::FocusIn && !FGridHarHaftFokus) {
            FGridHarHaftFokus = true;
            grModtaget->GotoCell(KolonneJan, grModtaget->Row());
        }
    } else if (ErEnter(Event)) {
        // Return is swallowed after the search, since "OK" is the default button and would
        // otherwise close the dialog.
        TjekOgList();
        return true;
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

bool TfrmKassebogModtaget::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
