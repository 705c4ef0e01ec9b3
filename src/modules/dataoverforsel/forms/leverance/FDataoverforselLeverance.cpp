/*
 * Lists a company's deliveries for a day in an upper grid, with the errors of the current delivery
 * in a lower one, and lets the user edit notes, change status, delete, and open the invoice or the
 * XML. VisLeverancer passes the choices through Saet and runs the dialog; the first showEvent
 * finds the company and requests the deliveries. IndlaesLeverancer fills the upper grid and
 * requests the errors, and IndlaesFejl fills the lower grid and then sets the buttons, which
 * depend on both. Edits go through esMain, whose commit calls GemLeverance. A failed save sets
 * FGemFejlet, which KanLukke reads to keep the dialog open.
 */
#include "modules/dataoverforsel/forms/leverance/FDataoverforselLeverance.h"
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhederKontaktpersoner.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioGroup.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/LeveranceFejllisteStateCO.h"
#include "interfaces/dataoverforsel/co/LeveranceStatusStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVTime.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselVareGruppe.h"
#include "modules/dataoverforsel/forms/leverance/LeveranceSkaerme.h"
#include "modules/dataoverforsel/forms/leverance/UdskrivDataovfFaktura.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

// The status column has no property name, which is how the colouring in OpretKolonner tells it
// from the grey columns. The order matters too: IndlaesLeverancer moves to column 3, which counted
// from 0 is the note.
const TQ27Kolonne kLevOverstKolonner[] = {
    {"Leveret", "", "leverancedato", tyDate, 80},
    {"Fakturanr.", "", "identifikation", tyString, 210, 40},
    {"Status", "", "", tyString, 35, 2},
    {"Note", "", "note", tyString, 670, 255, 0, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourInit", tyString, 70, 10},
    {"-", "Dato", "ajourforingsdato", tyDate, 95},
};

const TQ27Kolonne kLevNederstKolonner[] = {
    {"Fejl", "Nr.", "fejlnr", tyInteger, 50, 6, 6, 0, taRightJustify},
    {"Tekst", "", "fejltekst", tyString, 200, 255},
    {"Data", "", "fejldata", tyString, 700, 255},
    {"Status", "", "", tyString, 50, 2},
    {"Ajourført", "Af", "ajourInit", tyString, 70, 10},
    {"-", "Dato", "ajourforingsdato", tyDate, 95},
};

// The first field must equal the label's object name, since the constructor matches on it. The
// last is the status code that picks the colour, not a position: lbOk has code 5 but shows the
// fourth count, antal[3].
const DataoverforselStatus::TForklaring kLevForklaringer[] = {
    {"lbFejlVare", "Fejl vare", 1},
    {"lbFejlData", "Fejl data", 2},
    {"lbIkkePosteret", "Ikke posteret", 3},
    {"lbOk", "Ok", 5},
};

} // namespace

// FDag starts as a default date and is sent as such unless Saet is given a day.
TfrmDataoverforselLeverance::TfrmDataoverforselLeverance(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FDag(std::make_unique<TKOVDate>())
{
    setObjectName(QStringLiteral("frmDataoverforselLeverance"));
    setWindowTitle(QString::fromUtf8("Dataoverførsel - leverance"));
    setProperty("HelpContext", HelpContext);

    using DataoverforselStatus::Knap;
    const auto forklaring = [](TControl<QLabel> Boks, const char *Tekst) {
        return Boks.MinimumWidth(90).With([Tekst](QLabel *L) {
            L->setToolTip(QString::fromUtf8(Tekst));
            L->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        });
    };
    // Build sets the control and controller pointers used in the rest of the constructor, so no
    // control may be touched before it. Only pocOverst belongs to the edit session, as the errors
    // in the lower grid are never edited.
    Build(this,
        Column({
            Row({Column({Row({Label("Virksomhed:"), Q27_CONTROL(lbVirksomhed).MinimumWidth(300), Stretch()}),
                     Row({Label("Sidste samtykke hentet: "), Q27_CONTROL(lbSamtykke).MinimumWidth(160), Stretch()}),
                     Q27_CONTROL(lbTitel).Caption(QString::fromUtf8("Dataoverførsel leverance"))}),
                Stretch(), Knap(Q27_CONTROL(btnRetVare), "Ret vare...", "Ctrl+V"),
                Knap(Q27_CONTROL(btnKontaktperson), "Kontaktperson...", "Ctrl+R"),
                Knap(Q27_CONTROL(btnVisFaktura), "Vis faktura...", "Ctrl+F"),
                Knap(Q27_CONTROL(btnVisXml), "Vis XML...", "Ctrl+M")}),
            Row({Field("&Visning, maks linier",
                     Q27_CONTROL(oMaksLinier).MinimumWidth(60).With([](TQ27NumEdit *E) { E->SetKOVCifre(4); })),
                Spacing(20), Q27_CONTROL(rgIndex), Stretch()}),
            Q27_CONTROL(lbOverst).Caption("Dagens leverancer"),
            Q27_CONTROL(ogOverst).MinimumSize(1190, 200).Stretch(2),
            Q27_CONTROL(lbNederst).Caption("Fejl i leverancen"),
            Q27_CONTROL(ogNederst).MinimumSize(1190, 140).Stretch(1),
            Row({Label("Kategori:"), forklaring(Q27_CONTROL(lbFejlVare), "Fejl vare"),
                forklaring(Q27_CONTROL(lbFejlData), "Fejl data"),
                forklaring(Q27_CONTROL(lbIkkePosteret), "Ikke posteret"), forklaring(Q27_CONTROL(lbOk), "Ok"),
                Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {Q27_CONTROLLER(pocOverst).Class<TLeveranceStatusStateCO>().Session(Q27_SESSION(esMain)),
            Q27_CONTROLLER(pocNederst).Class<TLeveranceFejllisteStateCO>()});
    DataoverforselStatus::Titel(lbTitel);
    fmErrorPanel->SkjulPanel();
    DataoverforselStatus::Visning(rgIndex);
    for (QLabel *boks : {lbFejlVare, lbFejlData, lbIkkePosteret, lbOk}) {
        for (const auto &f : kLevForklaringer) {
            if (boks->objectName() == QLatin1String(f.Navn))
                DataoverforselStatus::Farvelaeg(boks, f.Kode);
        }
    }
    OpretKolonner();

    // Both grids are loaded through request handlers. A change of row, a new list, a changed
    // status and a deletion all post to reqNederstGrid, so the errors are read in IndlaesFejl
    // alone.
    reqOverstGrid = new TKOVRequestHandler(this);
    reqOverstGrid->setObjectName(QStringLiteral("reqOverstGrid"));
    reqOverstGrid->SetOnKOVExecute([this](QObject *) { IndlaesLeverancer(); });
    reqNederstGrid = new TKOVRequestHandler(this);
    reqNederstGrid->setObjectName(QStringLiteral("reqNederstGrid"));
    reqNederstGrid->SetOnKOVExecute([this](QObject *) { IndlaesFejl(); });

    pmnuMain = new QMenu(this);
    pmnuMain->setObjectName(QStringLiteral("pmnuMain"));
    const auto punkt = [this](const char *Navn, const char *Tekst, QKeySequence Genvej, auto Kald) {
        return Handling(this, Navn).Caption(QString::fromUtf8(Tekst)).Genvej(Genvej).Menu(pmnuMain).Kald(Kald);
    };
    mniRetVare = punkt("mniRetVare", "Ret vare...", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { RetVare(); });
    mniKontaktperson = punkt(
        "mniKontaktperson", "Kontaktperson...", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Kontaktperson(); });
    mniVisFaktura
        = punkt("mniVisFaktura", "Vis faktura...", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { VisFaktura(); });
    mniVisXml = punkt("mniVisXml", "Vis XML...", QKeySequence(Qt::CTRL | Qt::Key_M), [this] { VisXml(); });
    mniSletLeverance = punkt(
        "mniSletLeverance", "Slet leverance", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { SletLeverance(); });
    mniFortryd = punkt("mniFortryd", "Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Fortryd(); });
    ogOverst->SetPopupMenu(pmnuMain);
    const struct
    {
        QPushButton *Knap;
        QAction *Punkt;
    } knapper[] = {{btnRetVare, mniRetVare}, {btnKontaktperson, mniKontaktperson}, {btnVisFaktura, mniVisFaktura},
        {btnVisXml, mniVisXml}};
    // Each button triggers the action of its menu item, so button, menu and shortcut share one
    // handler.
    for (const auto &k : knapper)
        connect(k.Knap, &QPushButton::clicked, k.Punkt, &QAction::trigger);

    // The save to the server hangs on the session's commit, so whatever commits esMain, the grid
    // or KanLukke, ends in GemLeverance.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemLeverance(); });
    // An error from the session is shown in the panel and marked as handled. The flag tells
    // KanLukke that the commit did not succeed.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        VisFejl(fmErrorPanel, Error, Obj);
        FGemFejlet = true;
        Handled = true;
    });
    pocOverst->SetOnKOVChange([this](QObject *) { reqNederstGrid->PostRequest(nullptr); });
    for (int i = 0; i < rgIndex->ButtonCount(); ++i)
        connect(rgIndex->Button(i), &QRadioButton::clicked, this, [this] { IndlaesLeverancer(); });
    oMaksLinier->installEventFilter(this);
    // editingFinished also fires when the field merely loses focus, so the number is compared with
    // the one last used. Leaving 50 as it is reads nothing; changing 50 to 100 reads once and
    // makes 100 the new value to compare with.
    connect(oMaksLinier, &QLineEdit::editingFinished, this, [this] {
        if (int(oMaksLinier->GetKOVValue()) != FMaksVedIndgang) {
            FMaksVedIndgang = int(oMaksLinier->GetKOVValue());
            IndlaesLeverancer();
        }
    });
    // The open row is stored first, so that a note still being typed counts among the changes that
    // KanLukke commits. If the row is refused, KanLukke is not called and the dialog stays open.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        if (ogOverst->UpdateCurrentRow() && KanLukke())
            done(Q27ModalResult::mrOk);
    });

    // The number kept in the system class is used when it is above zero: 120 gives 120, while 0 or
    // no system class gives 50. The value to compare with is read back from the field, so that
    // both start out equal.
    const int maks = SystemKlasse() ? SystemKlasse()->dataoverforselLeveranceMaxLinier() : 0;
    oMaksLinier->SetKOVValue(maks > 0 ? maks : 50);
    FMaksVedIndgang = int(oMaksLinier->GetKOVValue());
    SetFirstControl(ogOverst);
    SaetGenindlaesning([this] { IndlaesLeverancer(); });
}

TfrmDataoverforselLeverance::~TfrmDataoverforselLeverance()
{
    // The next deliveries dialog of the session proposes the number chosen here.
    if (TSystemKlasse *system = SystemKlasse())
        system->SetdataoverforselLeveranceMaxLinier(int(oMaksLinier->GetKOVValue()));
    // The controllers release their objects before the grids are unlinked and emptied. The company
    // fetched in showEvent belongs to the dialog and is released last.
    pocOverst->SetObject(nullptr);
    pocNederst->SetObject(nullptr);
    for (TQ27Grid *grid : {ogOverst, ogNederst}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    TKOVForretningsKlasse::Free(FVirksomhed);
}

void TfrmDataoverforselLeverance::OpretKolonner()
{
    // The status column takes its delivery's colour; the columns the user cannot change are grey.
    const auto farver = [](TQ27Grid *Grid, QStringList Graa, auto StatusAf) {
        // The callback outlives this function, so it holds the list of grey columns and the status
        // function by value. The note keeps its normal background as the one editable column. A
        // status without a valid colour leaves the cell as it was.
        Grid->SetOnKOVCellColors(
            [Graa, StatusAf](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
                if (!Obj || Egenskab == QLatin1String("note"))
                    return;
                if (Graa.contains(Egenskab)) {
                    Baggrund = DataoverforselStatus::Graa();
                    return;
                }
                if (const QColor farve = DataoverforselStatus::Farve(StatusAf(Obj)); farve.isValid())
                    Baggrund = farve;
            });
    };
    TilfoejKolonner(ogOverst, kLevOverstKolonner);
    ogOverst->Loaded();
    ogOverst->BrugSkaermensSkrift();
    ogOverst->SetKOVLookupObjectController(pocOverst);
    ogOverst->SetKOVAutoCommit(true);
    ogOverst->SetKOVEditable(true);
    ogOverst->SetKOVMaintainEmptyLine(false);
    ogOverst->SetKOVMultipleNewObjects(false);
    // A click on a title sorts by its column, a second click the other way.
    ogOverst->SetKOVTitleSort(true);
    // The rule can only narrow what the grid allows: a field already refused stays refused, and
    // the access check is then not made.
    ogOverst->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &, bool &Tilladt) {
        Tilladt = Tilladt && HarOpdateringsAdgang(QLatin1Char('L'), false);
    });
    farver(ogOverst,
        {QStringLiteral("leverancedato"), QStringLiteral("identifikation"), QStringLiteral("ajourInit"),
            QStringLiteral("ajourforingsdato")},
        [](TKOVForretningsKlasse *Obj) {
            // An object of another class counts as status 0 instead of being read through a null
            // pointer.
            const auto *l = dynamic_cast<const TLeveranceStatusStateCO *>(Obj);
            return l ? l->status() : 0;
        });
    ogOverst->SetOnSelectCell([this](QObject *, int Kolonne, int, bool &) { FValgtKolonne = Kolonne; });
    // Either the column last selected or the grid's current column may be the status column; a
    // double click anywhere else does nothing here.
    ogOverst->SetOnDblClick([this](QObject *) {
        if (FValgtKolonne == StatusKolonne || ogOverst->Col() == StatusKolonne)
            SkiftStatus();
    });

    TilfoejKolonner(ogNederst, kLevNederstKolonner);
    ogNederst->Loaded();
    ogNederst->BrugSkaermensSkrift();
    ogNederst->SetKOVLookupObjectController(pocNederst);
    ogNederst->SetKOVEditable(false);
    ogNederst->SetKOVMaintainEmptyLine(false);
    farver(ogNederst,
        {QStringLiteral("fejlnr"), QStringLiteral("fejltekst"), QStringLiteral("fejldata"), QStringLiteral("ajourInit"),
            QStringLiteral("ajourforingsdato")},
        [](TKOVForretningsKlasse *Obj) {
            const auto *f = dynamic_cast<const TLeveranceFejllisteStateCO *>(Obj);
            return f ? f->status() : 0;
        });
}

// Must be called before the dialog is shown, since the company is looked up on the first show
// only. Visning 1 picks the second button and any other value the first, so 2 gives index 0. A
// null Dag leaves the date unchanged.
void TfrmDataoverforselLeverance::Saet(const QString &VirkId, int Visning, const TKOVDate *Dag)
{
    FVirkId = VirkId;
    rgIndex->SetItemIndex(Visning == 1 ? 1 : 0);
    if (Dag)
        FDag->Assign(Dag);
}

int TfrmDataoverforselLeverance::VisLeverancer(QWidget *Owner, const QString &VirkId, int Visning, const TKOVDate *Dag)
{
    // The dialog is destroyed on return, and its destructor then stores the chosen number of lines
    // for the next one.
    const std::unique_ptr<TfrmDataoverforselLeverance> dialog(
        TfrmQ27Dialog::Create<TfrmDataoverforselLeverance>(Owner));
    dialog->Saet(VirkId, Visning, Dag);
    return dialog->exec();
}

void TfrmDataoverforselLeverance::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A window can get several show events, for instance after being hidden; the company and the
    // first list are read for the first one only.
    if (FVist)
        return;
    FVist = true;
    if (!FVirkId.isEmpty()) {
        // If the lookup fails or there is no id, FVirksomhed stays null. The deliveries are still
        // requested, but contact persons and deletion are then unavailable.
        LaesOgVisFejl(
            fmErrorPanel, [&] { FVirksomhed = DataoverforselStatus::Facade()->findVirksomhedTilladelse(FVirkId); });
    }
    if (FVirksomhed) {
        lbVirksomhed->setText(QStringLiteral("%1 %2 %3")
                                  .arg(FVirksomhed->projNr())
                                  .arg(FVirksomhed->virknr())
                                  .arg(FVirksomhed->virksomhedsnavn()));
    }
    ogOverst->setFocus();
    reqOverstGrid->PostRequest(nullptr);
}

// Null when the grid has no current delivery, so callers test the result before using it.
TLeveranceStatusStateCO *TfrmDataoverforselLeverance::AktuelLeverance() const
{
    // The grid's row, which a sort moves the deliveries under.
    return dynamic_cast<TLeveranceStatusStateCO *>(ogOverst->GetCurrentObject());
}

void TfrmDataoverforselLeverance::IndlaesLeverancer()
{
    int antal[4] = {};
    TKOVDate hentetDato;
    TKOVTime hentetKlok;
    TKOVObjectList *leverancer = nullptr;
    // The guard releases the list on each way out, including the return after a failed call.
    const auto frigiv = qScopeGuard([&leverancer] { FreeAndNilObjectList(leverancer); });
    // The call fills the four counts and the time of the consent along with the list. If it fails,
    // the function returns before anything is replaced, so grid, counts and consent still belong
    // together.
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            leverancer = MedGenforsoeg([&] {
                return DataoverforselStatus::Facade()->listLeveranceStatusVirksomhedDag(rgIndex->ItemIndex(),
                    int(oMaksLinier->GetKOVValue()), FVirkId, FDag.get(), antal[0], antal[1], antal[2], antal[3],
                    &hentetDato, &hentetKlok);
            });
        }))
        return;
    ogOverst->GenindlaesListe(leverancer);
    QLabel *const bokse[] = {lbFejlVare, lbFejlData, lbIkkePosteret, lbOk};
    // A count the server left as null gives an empty box, while a real 0 is shown as "0".
    for (int i = 0; i < 4; ++i)
        bokse[i]->setText(antal[i] == TQ27CorbaObject::NullInt ? QString() : QString::number(antal[i]));
    // Trimming removes the joining space when the date or the time is blank.
    lbSamtykke->setText((hentetDato.AsPresentation() + QLatin1Char(' ') + hentetKlok.AsPresentation()).trimmed());
    if (ogOverst->ColCount() > 3) {
        ogOverst->GotoCell(3, ogOverst->Row());
        // The wide note is edited from its start, the delivery's date and number kept in view beside it.
        ogOverst->SetLeftCol(0);
    }
    reqNederstGrid->PostRequest(nullptr);
}

void TfrmDataoverforselLeverance::IndlaesFejl()
{
    // Without a current delivery, or after a failed call, fejl stays null and is passed to the
    // grid as such. There is no early return, so the lower grid and the buttons are updated in
    // these cases too.
    const TLeveranceStatusStateCO *leverance = AktuelLeverance();
    TKOVObjectList *fejl = nullptr;
    const auto frigiv = qScopeGuard([&fejl] { FreeAndNilObjectList(fejl); });
    if (leverance) {
        const QString id = leverance->ObjectID();
        KaldOgVisFejl(fmErrorPanel, [&] {
            fejl = MedGenforsoeg([&] { return DataoverforselStatus::Facade()->listLeveranceFejllistePaaStatus(id); });
        });
    }
    ogNederst->GenindlaesListe(fejl);
    // Must come after the reload, because KanViseFaktura looks through the errors now in the lower
    // grid.
    UpdateControlStates();
}

void TfrmDataoverforselLeverance::SkiftStatus()
{
    TLeveranceStatusStateCO *leverance = AktuelLeverance();
    // A delivery with a new id is not yet known to the server, so it has no status to change
    // there.
    if (!leverance || TKOVCorbaObject::IsNewID(leverance))
        return;
    TLeveranceStatusStateCO *svar = nullptr;
    const auto frigiv = qScopeGuard([&svar] { TKOVForretningsKlasse::Free(svar); });
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                svar = MedGenforsoeg(
                    [&] { return DataoverforselStatus::Facade()->skiftStatusForLeveranceStatus(leverance); });
            },
            {.Ryd = true}))
        return;
    // The answer is the delivery as the server holds it now: the one shown, read again; it stays current.
    const int kolonne = ogOverst->Col();
    ogOverst->RedrawList();
    // The redraw may move the current cell, so the column is remembered before it and the row
    // found again from the object. A negative row means the delivery is no longer listed, and the
    // cell is left alone.
    if (const int raekke = ogOverst->RowOfObject(leverance); raekke >= 0)
        ogOverst->GotoCell(kolonne, raekke);
    reqNederstGrid->PostRequest(nullptr);
}

void TfrmDataoverforselLeverance::GemLeverance()
{
    TLeveranceStatusStateCO *leverance = AktuelLeverance();
    if (!leverance)
        return;
    // A delivery that fails its own validation is never sent; its errors are shown, and the flag
    // is set just as for a refusal by the server.
    if (!leverance->Validate()) {
        VisFejl(fmErrorPanel, nullptr, {.Obj = leverance});
        FGemFejlet = true;
        return;
    }
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] { DataoverforselStatus::Facade()->gemLeveranceStatus(leverance); });
        }))
        FGemFejlet = true;
}

bool TfrmDataoverforselLeverance::KanLukke()
{
    // The flag must be cleared before the commit, because the commit's handlers set it. If
    // validation fails in GemLeverance, for example, it is true again here and the answer is no.
    // Changes still left in the session also keep the dialog open.
    FGemFejlet = false;
    if (esMain->HasChanges())
        esMain->Commit();
    return !FGemFejlet && !esMain->HasChanges();
}

// Cancelling does not discard edits: the open row is stored and the changes are committed as for
// OK, and only the result code differs.
void TfrmDataoverforselLeverance::reject()
{
    if (ogOverst->UpdateCurrentRow() && KanLukke())
        done(Q27ModalResult::mrCancel);
}

void TfrmDataoverforselLeverance::closeEvent(QCloseEvent *Event)
{
    if (!KanLukke()) {
        // Ignoring the event keeps the window open, so the user can read the error and correct the
        // row.
        Event->ignore();
        return;
    }
    TfrmQ27Dialog::closeEvent(Event);
}

void TfrmDataoverforselLeverance::RetVare()
{
    // The goods-group screen on the missing goods texts; what it placed shows in the deliveries read again.
    KaldOgVisFejl(fmErrorPanel, [this] { TfrmDataoverforselVareGruppe::Vis(this, true); }, {.Ryd = true});
    // The result of the call above is not tested, so the deliveries are read again even when the
    // goods-group screen ended with an error.
    IndlaesLeverancer();
}

void TfrmDataoverforselLeverance::Kontaktperson()
{
    if (!FVirksomhed)
        return;
    TfrmVirksomhederKontaktpersoner::Rediger(this, FVirksomhed);
    UpdateControlStates();
}

// True for a delivery of type invoice without a FejlIngenRegel error. The errors come from the
// lower grid, so the answer holds once IndlaesFejl has run for the current delivery. One such
// error among several is enough for false, while an empty or null list gives true.
bool TfrmDataoverforselLeverance::KanViseFaktura() const
{
    const TLeveranceStatusStateCO *leverance = AktuelLeverance();
    if (!leverance || leverance->leverancetype() != dataoverforsel::LeverancetypeKode::FAKTURA)
        return false;
    const TKOVObjectList *fejl = ogNederst->GetObjectList();
    for (int i = 0; fejl && i < fejl->Count(); ++i) {
        if (const auto *f = dynamic_cast<const TLeveranceFejllisteStateCO *>(fejl->Objects(i));
            f && f->fejlnr() == FejlIngenRegel)
            return false;
    }
    return true;
}

void TfrmDataoverforselLeverance::VisFaktura()
{
    // KanViseFaktura is false without a current delivery, so the pointer can be used here without
    // another test.
    if (KanViseFaktura())
        TUdskrivDataovfFaktura::VisLeverance(this, fmErrorPanel, AktuelLeverance()->ObjectID());
}

void TfrmDataoverforselLeverance::VisXml()
{
    const TLeveranceStatusStateCO *leverance = AktuelLeverance();
    if (!leverance)
        return;
    const QString id = leverance->ObjectID();
    QString xml;
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            xml = MedGenforsoeg([&] { return DataoverforselStatus::Facade()->hentLeveranceSomXML(id); });
        }))
        return;
    if (xml.isEmpty())
        return;
    // The dialog needs a variable for formatted text, but neither it nor the XML is used
    // afterwards, so edits made there are lost, as the title tells the user.
    QString rtf;
    TfrmRichTextEditDialog::RedigerTekst(QStringLiteral("Viser XML - rettelser gemmes ikke"), xml, rtf, false);
}

// All three conditions must hold: a company was found, it is suspended, and the user is of type
// 12. The company is tested first, so a failed lookup gives false instead of a null access.
bool TfrmDataoverforselLeverance::KanSlette() const
{
    return FVirksomhed && FVirksomhed->suspenderet() && SystemKlasse()->aktuelBrugertype() == 12;
}

void TfrmDataoverforselLeverance::SletLeverance()
{
    TLeveranceStatusStateCO *leverance = AktuelLeverance();
    // The permission is tested here as well as in UpdateControlStates, so the deletion does not
    // rely on the menu item being disabled.
    if (!leverance || !KanSlette())
        return;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                MedGenforsoeg([&] { DataoverforselStatus::Facade()->sletLeverance(leverance, FVirkId); });
            },
            {.Ryd = true}))
        return;
    // The row is removed only after the server has accepted the deletion; a refusal leaves it in
    // the grid. The errors are then requested for whichever delivery is now current.
    ogOverst->RemoveObject(leverance);
    reqNederstGrid->PostRequest(nullptr);
}

void TfrmDataoverforselLeverance::Fortryd()
{
    // Takes back the changes still pending in the session; the deliveries are not read again here.
    esMain->Rollback();
}

void TfrmDataoverforselLeverance::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool aktuel = AktuelLeverance() != nullptr;
    // Each state is worked out once and given to both the menu item and its button, so the two
    // cannot differ. Deletion has a menu item only and needs a current delivery besides the
    // permission, while the goods screen needs no delivery and stays enabled.
    const bool faktura = KanViseFaktura();
    mniVisFaktura->setEnabled(faktura);
    btnVisFaktura->setEnabled(faktura);
    mniVisXml->setEnabled(aktuel);
    btnVisXml->setEnabled(aktuel);
    mniSletLeverance->setEnabled(aktuel && KanSlette());
    const bool kontakt = FVirksomhed != nullptr;
    mniKontaktperson->setEnabled(kontakt);
    btnKontaktperson->setEnabled(kontakt);
    mniRetVare->setEnabled(true);
    btnRetVare->setEnabled(true);
}
