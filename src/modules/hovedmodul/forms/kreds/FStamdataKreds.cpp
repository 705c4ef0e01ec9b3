/*
 * Runs an edit form for one district: a record of address fields on top, tabs with grids for
 * contacts and departments below, and an error panel at the bottom. LaesKreds fetches the record
 * and its lists from the server and passes them to VisKreds, which takes them over and frees the
 * previous set. Saving follows the user's movement: focus leaving the top group saves the record,
 * while grid rows commit through the session esMain, whose post-commit handler sends the modified
 * row to the server. FGemmer is the shared guard that keeps tab changes, focus checks and record
 * saves from starting one another. UpdateControlStates derives what may be edited from the user
 * type and the loaded record.
 */
#include "modules/hovedmodul/forms/kreds/FStamdataKreds.h"

#include <cmath>
#include <limits>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27PageControl.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"
#include "modules/hovedmodul/businessclasses/KredsStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

// Serves both as the sort key of the grids and as the one property MaaRedigere locks once a row is
// stored.
const QString kAfdNr = QStringLiteral("afdNr");
const QString kNavn = QStringLiteral("navn");

const TQ27Kolonne kKontaktKolonner[] = {
    {"Kontakt", "Afd.nr.", "afdNr", tyInteger, 50, 10, 2, 0, taRightJustify, true},
    {"-", "Navn", "navn", tyString, 220, 35, 0, 0, taLeftJustify, true},
    {"-", "Funktion", "funktion", tyString, 160, 25, 0, 0, taLeftJustify, true},
    {"-", "Noter", "noter", tyString, 180, 20, 0, 0, taLeftJustify, true},
    {"-", "Tlf.-nr.", "tlfNr", tyInteger, 80, 10, 8, 0, taRightJustify, true},
    {"-", "Mail", "mailAdresse", tyString, 240, 60, 0, 0, taLeftJustify, true},
    {"Sidst ændret", "Ini", "ajourfoertInitialer", tyString, 60},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// Columns with an empty property name are not bound to the object. The handlers in OpretKolonner
// supply and store their values and recognise them by SeNrKolonne and AdgangskodeKolonne, so the
// order of these rows must stay in step with those constants.
const TQ27Kolonne kSkatKolonner[] = {
    {"Afdeling", "Afd.nr.", "afdNr", tyInteger, 50, 10, 2, 0, taRightJustify, true},
    {"-", "Navn", "navn", tyString, 220, 35, 0, 0, taLeftJustify, true},
    {"-", "SE-nr.", "", tyInteger, 80, 10, 8, 0, taRightJustify, true},
    {"TastSelv-adgang", "Moms-ident", "tastselvId", tyString, 150, 20, 0, 0, taLeftJustify, true},
    {"-", "Adgangskode", "", tyString, 150, 20, 0, 0, taLeftJustify, true},
    {"Sidst ændret", "Ini", "ajourfoertInitialer", tyString, 60},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// These rows show the same department objects as the tax grid, because VisKreds hands one list to
// both.
const TQ27Kolonne kArkivKolonner[] = {
    {"Afd.nr", "", "afdNr", tyInteger, 50, 10, 2, 0, taRightJustify, true},
    {"Arkiv E-mail adresse", "", "arkivMail", tyString, 300, 60, 0, 0, taLeftJustify, true},
    {"Sidst ændret", "Ini", "ajourfoertInitialer", tyString, 60},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

const QString kSeNrKolonne = QString::number(TFrmStamdataKreds::SeNrKolonne);
const QString kAdgangskodeKolonne = QString::number(TFrmStamdataKreds::AdgangskodeKolonne);

// A null object, or one that is not a TQ27CorbaObject, counts as not stored, since the cast then
// gives null. MaaRedigere therefore leaves the department number open on it.
bool ErKredsGemt(const TKOVForretningsKlasse *Obj)
{
    const auto *corba = dynamic_cast<const TQ27CorbaObject *>(Obj);
    return corba && corba->Stored();
}

} // namespace

TFrmStamdataKreds::TFrmStamdataKreds(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("FrmStamdataKreds"));
    setProperty("HelpContext", HelpContext);
    // F6, Enter in the record and Ctrl+Del in the grids are the window's own in the main window too.
    SetKeyPreviewEmbedded(true);

    // The record gets a session of its own, apart from the grids, which share esMain. That lets
    // Fortryd roll back the record alone, and lets a commit on esMain mean that a grid row is to
    // be saved.
    const auto kreds = Q27_CONTROLLER(pocKreds).Class<TKredsStateCO>().Session(Q27_SESSION(esKreds));
    const auto afdelinger = Q27_SESSION(esMain);
    const auto kontakt = Q27_CONTROLLER(pocKontakt).Class(QStringLiteral("TKredsAfdKontaktStateCO")).Session(esMain);
    const auto skat = Q27_CONTROLLER(pocSkat).Class(QStringLiteral("TKredsAfdStateCO")).Session(esMain);
    const auto arkiv = Q27_CONTROLLER(pocArkiv).Class(QStringLiteral("TKredsAfdStateCO")).Session(esMain);
    reqLaesKreds = new TKOVRequestHandler(this);
    reqLaesKreds->setObjectName(QStringLiteral("reqLaesKreds"));
    reqLaesKreds->SetOnKOVExecute([this](QObject *) { LaesKreds(); });

    OpretMenuer();

    // The width follows the permitted length: 45 characters give a minimum of 300, and the 60 of
    // the mail field give 360.
    const auto tekst = [](auto Kontrol, int Laengde) {
        return Kontrol.MinimumWidth(Laengde > 45 ? 360 : 300).With([Laengde](QLineEdit *F) {
            F->setMaxLength(Laengde);
        });
    };
    const auto tal
        = [](auto Kontrol) { return Kontrol.MinimumWidth(90).With([](TQ27ObjectNumEdit *F) { F->SetKOVCifre(8); }); };
    Build(this,
        Column({
            Row({
                Group(Q27_CONTROL(gbKreds), QString(),
                    Grid({
                        {Field("Navn:", tekst(Q27_CONTROL(edNavn).Bind("navn"), 45)),
                            Field("CVR-nr.:", Q27_CONTROL(edCvrNr).Bind("cvrNr").MinimumWidth(90))},
                        {Field("Adresse:", tekst(Q27_CONTROL(edAdresse1).Bind("adresse1"), 45)),
                            Field("Tlf.-nr.:", tal(Q27_CONTROL(edTlfNr).Bind("tlfNr")))},
                        {Empty(), tekst(Q27_CONTROL(edAdresse2).Bind("adresse2"), 45),
                            Field("Fax-nr.:", tal(Q27_CONTROL(edFaxNr).Bind("faxNr")))},
                        {Empty(), tekst(Q27_CONTROL(edAdresse3).Bind("adresse3"), 45)},
                        {Empty(), tekst(Q27_CONTROL(edAdresse4).Bind("adresse4"), 45)},
                        {Field("Mail:", tekst(Q27_CONTROL(edMailAdresse).Bind("mailAdresse"), 60))},
                    }))
                    .Help(TopHelpContext),
                Group(Q27_CONTROL(gbSidstRettet), "Sidst rettet",
                    Form({
                        Field("Dato", Q27_CONTROL(edAjourfoertDato).Bind("ajourfoertDato").MinimumWidth(80)),
                        Field("Ini", Q27_CONTROL(edAjourfoertInitialer).Bind("ajourfoertInitialer").MinimumWidth(80)),
                    }))
                    .Help(TopHelpContext)
                    .Align(Qt::AlignTop),
                Stretch(),
            }),
            Q27_CONTROL(pcKreds).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {kreds, afdelinger, kontakt, skat, arkiv});
    edAjourfoertDato->KOVYearAttr()->SetFourDigits(false);
    edAjourfoertDato->setReadOnly(true);
    edAjourfoertInitialer->setReadOnly(true);
    // These fields stand outside gbKreds, so focus landing in them would count as leaving the
    // record and make FokusSkiftet save it.
    edAjourfoertDato->setFocusPolicy(Qt::NoFocus);
    edAjourfoertInitialer->setFocusPolicy(Qt::NoFocus);
    fmErrorPanel->SkjulPanel();

    const auto side = [this](QWidget *&Side, const char *Navn, TQ27Grid *&Grid, const char *GridNavn,
                          const QString &Caption, int Hjaelp) {
        Side = new QWidget;
        Side->setObjectName(QString::fromLatin1(Navn));
        Side->setProperty("HelpContext", Hjaelp);
        Build(Side, Column({Control(Grid, GridNavn).MinimumSize(400, 200).Stretch(1)}).Margins(4));
        pcKreds->addTab(Side, Caption);
    };
    // The tab order doubles as an index: FokuserFane picks the grid from an array in this same
    // order by the tab number. A tab that is added or moved must be changed in both places.
    side(tsKontakt, "tsKontakt", grKontakt, "grKontakt", QStringLiteral("&Kontakt"), KontaktHelpContext);
    side(tsSkat, "tsSkat", grSkat, "grSkat", QStringLiteral("&Skat"), SkatHelpContext);
    side(tsArkiv, "tsArkiv", grArkiv, "grArkiv", QStringLiteral("&Arkiv"), ArkivHelpContext);
    // Needs the grids that the calls above have just created.
    OpretKolonner();

    esMain->SetOnKOVPostCommit([this](QObject *) { GemAendredeRaekker(); });
    // One handler serves both sessions. It shows the error in the panel and sets Handled, so the
    // session is told that the error has been dealt with.
    const auto sessionsFejl = [this](TKOVForretningsKlasse *Obj, TKOVError *Fejl, bool &Handled) {
        VisFejl(fmErrorPanel, Fejl, Obj);
        UpdateControlStates();
        Handled = true;
    };
    esMain->SetOnKOVHandleError(sessionsFejl);
    esKreds->SetOnKOVHandleError(sessionsFejl);

    // Connected only after the pages are added, because QTabWidget emits currentChanged when the
    // first page goes in, and FaneSkiftet would then run on a form still being built.
    connect(pcKreds, &QTabWidget::currentChanged, this, [this](int Fane) { FaneSkiftet(Fane); });
    // One move of the focus can emit this signal several times. The flag folds them into a single
    // check, run when control is back in the event loop.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (FFokusTjekVentes)
            return;
        FFokusTjekVentes = true;
        QTimer::singleShot(0, this, [this] { FokusSkiftet(); });
    });

    QString caption = QStringLiteral("Stamoplysninger kreds");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Stamoplysninger kreds"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    pcKreds->setCurrentIndex(KontaktFane);
    // Called directly because setCurrentIndex emits nothing when the tab is already the current
    // one, and no delete item has a shortcut yet.
    SaetSletGenvej();
    SetFirstControl(edNavn);

    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    // The current member's district comes first, then the one chosen in the system; without a
    // system object the number is -1.
    FKredsNr = medlem ? medlem->kredsNummer() : (system ? system->aktuelKredsnr() : -1);
    SaetGenindlaesning([this] { LaesKreds(); });
    reqLaesKreds->PostRequest(nullptr);
}

TFrmStamdataKreds::~TFrmStamdataKreds()
{
    // Qt keeps the connection until the base object goes: the focus moves while the controls are freed.
    disconnect(FFokusForbindelse);
    // Controllers and grids must let go of the objects before the lists and the record are freed
    // below, or they would be left pointing at freed memory.
    for (TKOVObjectController *poc : {pocKontakt, pocSkat, pocArkiv, pocKreds})
        poc->SetObject(nullptr);
    for (TQ27Grid *grid : {grKontakt, grSkat, grArkiv}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    FreeAndNilObjectList(FAfdelinger);
    FreeAndNilObjectList(FKontakter);
    TKOVForretningsKlasse::Free(FKreds);
}

void TFrmStamdataKreds::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // The bar is not shown in the form itself; the constructor hands it to the main window, if
    // there is one, through FletMenu.
    mmMain->hide();
    const auto menu = [this](QAction *&Punkt, const char *Navn, const QString &Caption, int Gruppe) {
        QMenu *m = mmMain->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        // Keeps the action that stands for the whole menu, so that enabling or disabling it works
        // on the menu at once, as is done for mniVis below.
        Punkt = m->menuAction();
        Punkt->setObjectName(QString::fromLatin1(Navn));
        m->setProperty("GroupIndex", Gruppe);
        return m;
    };
    QMenu *rediger = menu(mniRediger, "mniRediger", QStringLiteral("&Redigér"), 1);
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("N&y"))
                .Shortcut(Qt::CTRL | Qt::Key_Y)
                .Menu(rediger)
                .Kald([this] { NyLinie(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    menu(mniVis, "mniVis", QStringLiteral("&Vis"), 2);
    mniVis->setEnabled(false);
    QMenu *funktioner = menu(mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    // The delete items get no shortcut here. They share Ctrl+Del, which SaetSletGenvej moves to
    // the item that belongs to the current tab.
    mniSletAfdeling = Handling(this, "mniSletAfdeling")
                          .Dialog()
                          .Caption(QStringLiteral("Slet afdeling"))
                          .Menu(funktioner)
                          .Kald([this] { SletAfdeling(); });
    mniSletKontakt = Handling(this, "mniSletKontakt")
                         .Dialog()
                         .Caption(QStringLiteral("Slet kontakt"))
                         .Menu(funktioner)
                         .Kald([this] { SletKontakt(); });
    mniSletArkiv
        = Handling(this, "mniSletArkiv").Dialog().Caption(QStringLiteral("Slet arkiv")).Menu(funktioner).Kald([this] {
              SletArkiv();
          });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine"))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(funktioner)
                          .Kald([this] { Regnemaskine(); });
}

// Common setup for the grids. Editing and background colour ask the same MaaRedigere, so a cell
// that refuses editing is also the one drawn grey, and a change to the rule reaches both.
void TFrmStamdataKreds::OpsaetGrid(TQ27Grid *Grid, TKOVObjectController *Controller)
{
    Grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    Grid->SetOnKOVCellColors(
        [this, Grid](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = QColor(0xEA, 0xEA, 0xEA);
            // While the panel holds an error, the text of the current row turns red. The row is
            // recognised by comparing objects, so the colour follows the row when sorting moves
            // it.
            if (fmErrorPanel->HarFejl() && Obj && Obj == Grid->ObjectOfRow(Grid->Row()))
                Tekst = QColor(0xFF, 0x00, 0x00);
        });
    Grid->SetOnSelectCell([this, Grid](QObject *, int, int ARow, bool &) {
        // While this handler runs, Row() still gives the row being left, which is why ARow can be
        // compared with it. The update waits for the event loop so that it sees the new row.
        if (ARow != Grid->Row())
            QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    Grid->Loaded();
    Grid->BrugSkaermensSkrift();
    Grid->SetKOVLookupObjectController(Controller);
    Grid->SetKOVAutoCommit(true);
    // The grid starts locked and without an empty line; UpdateControlStates opens it when a record
    // is loaded and the user may edit.
    Grid->SetKOVEditable(false);
    Grid->SetKOVMaintainEmptyLine(false);
    Grid->SetKOVMultipleNewObjects(false);
    Grid->KOVSortCollection()->AddSort(kAfdNr, soAscending);
}

void TFrmStamdataKreds::OpretKolonner()
{
    TilfoejKolonner(grKontakt, kKontaktKolonner);
    TilfoejKolonner(grSkat, kSkatKolonner);
    TilfoejKolonner(grArkiv, kArkivKolonner);

    grSkat->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        auto *afdeling = dynamic_cast<TKredsAfdStateCO *>(Obj);
        if (!afdeling)
            return;
        if (Col == SeNrKolonne) {
            const TKOVSENumber *se = afdeling->seNr();
            // An empty number is handed over as NullInt instead of 0, and the setter below turns
            // NullInt back into 0.
            Value = se->IsEmpty() ? TQ27CorbaObject::NullInt : se->AsInteger();
        } else if (Col == AdgangskodeKolonne) {
            // One star per character: a code of six characters gives "******".
            Value = QString(afdeling->tastselvAdgang().size(), QLatin1Char('*'));
        }
    });
    // The code is never shown: its editor starts empty and what is typed replaces it.
    grSkat->SetOnKOVGetEditValue([this](TKOVForretningsKlasse *, const QString &, QVariant &Value) {
        const TObjectColumn *kolonne = grSkat->GetCurrentColumn();
        // The SE number column has an empty property name as well, so the design index is needed
        // to tell the two apart.
        if (kolonne && kolonne->PropertyName.isEmpty() && kolonne->DesignIndex == AdgangskodeKolonne)
            Value = QString();
    });
    grSkat->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&Fejl) {
        auto *afdeling = dynamic_cast<TKredsAfdStateCO *>(Obj);
        if (!afdeling)
            return;
        if (Col == AdgangskodeKolonne) {
            afdeling->SettastselvAdgang(Value.toString());
            return;
        }
        if (Col != SeNrKolonne)
            return;
        bool ok = true;
        // A blank or null cell is read as 0. Reading a double rather than an int lets the test
        // below see fractions and values too large for an int, instead of having them rounded or
        // lost.
        const double tal = Value.isNull() || Value.toString().isEmpty() ? 0 : Value.toDouble(&ok);
        // With these tests 12345678 passes, while 12.5 fails on the floor comparison, 3000000000
        // exceeds the int maximum, and letters leave ok false. On failure the department keeps its
        // old number and the error goes back through Fejl.
        if (!ok || tal < 0 || tal > std::numeric_limits<int>::max() || tal != std::floor(tal)) {
            Fejl = TKOVError::CreateCode(QStringLiteral("seNr"), SeNrUgyldigt, QString());
            QTimer::singleShot(0, grSkat, [this] { grSkat->setFocus(); });
            return;
        }
        const int nummer = int(tal);
        afdeling->seNr()->SetAsInteger(nummer == TQ27CorbaObject::NullInt ? 0 : nummer);
    });

    OpsaetGrid(grKontakt, pocKontakt);
    OpsaetGrid(grSkat, pocSkat);
    OpsaetGrid(grArkiv, pocArkiv);

    // Covers contacts that the grid creates itself, for instance from its empty line. NyLinie
    // creates its own objects and sets the same number there.
    grKontakt->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *kontakt = dynamic_cast<TKredsAfdKontaktStateCO *>(Obj))
            kontakt->SetkredsNr(FKredsNr);
    });
    // The department list is shared: one made in "&Skat" also stands in "&Arkiv".
    grSkat->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *afdeling = dynamic_cast<TKredsAfdStateCO *>(Obj)) {
            afdeling->SetkredsNr(FKredsNr);
            // Ties the department to the loaded record by its object id; without a record the id
            // is an empty string.
            afdeling->SetkredsId(FKreds ? FKreds->ObjectID() : QString());
            grArkiv->AddObject(afdeling, true);
        }
    });
}

// Gives null when there is no current row or when the object is of another type, so callers must
// test the result.
TKredsAfdKontaktStateCO *TFrmStamdataKreds::AktuelKontakt() const
{
    return dynamic_cast<TKredsAfdKontaktStateCO *>(pocKontakt->CurrentObject());
}

TKredsAfdStateCO *TFrmStamdataKreds::AktuelAfdeling() const
{
    return dynamic_cast<TKredsAfdStateCO *>(pocSkat->CurrentObject());
}

// The archive grid keeps a current row of its own, so this may be another department than the one
// AktuelAfdeling gives.
TKredsAfdStateCO *TFrmStamdataKreds::AktuelArkivAfdeling() const
{
    return dynamic_cast<TKredsAfdStateCO *>(pocArkiv->CurrentObject());
}

// Tells whether the user may change this district. Types 10 and 12 may do so only if FKredsNr is
// in egneKredseZJ; of the others, those below 30 may, except 20. Type 5 is thus let through, while
// 20 and 30 are refused. Without a system object the answer is no.
bool TFrmStamdataKreds::MaaRette() const
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return false;
    const int type = system->aktuelBrugertype();
    if (type == 10 || type == 12)
        return system->egneKredseZJ().IndexOf(FKredsNr) >= 0;
    return type != 20 && type < 30;
}

bool TFrmStamdataKreds::MaaRedigere(const TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!MaaRette())
        return false;
    // The department number can be typed only until the row is stored; the other properties stay
    // open to a user who may edit.
    return Egenskab != kAfdNr || !ErKredsGemt(Obj);
}

// Fetches everything anew and replaces what is shown. It also runs after a delete on the server,
// so the grids then show the server's state rather than a locally patched list.
void TFrmStamdataKreds::LaesKreds()
{
    TKredsStateCO *kreds = nullptr;
    TKOVObjectList *afdelinger = nullptr;
    TKOVObjectList *kontakter = nullptr;
    const bool laest = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        MedGenforsoeg(
            [&] { SystemKlasse()->stamoplysningerFacade()->listKreds(FKredsNr, kreds, afdelinger, kontakter); });
    });
    // After a failed call the form keeps the record and lists it already had, with the error in
    // the panel.
    if (!laest)
        return;
    // A missing list is replaced by an empty one, so the code below and VisKreds can use both
    // lists without testing for null.
    if (!afdelinger)
        afdelinger = new TKOVObjectList;
    if (!kontakter)
        kontakter = new TKOVObjectList;
    // A district without master data starts with an empty record and its first department, number 0.
    if (!kreds) {
        kreds = CreateNew<TKredsStateCO>();
        kreds->SetkredsNr(FKredsNr);
        auto *afdeling = CreateNew<TKredsAfdStateCO>();
        afdeling->SetkredsNr(FKredsNr);
        afdeling->SetafdNr(0);
        afdeling->SetkredsId(kreds->ObjectID());
        afdelinger->Add(afdeling);
    }
    VisKreds(kreds, afdelinger, kontakter);
}

// Takes ownership of the three arguments; the caller must not free them or use them afterwards
// without a reference of its own.
void TFrmStamdataKreds::VisKreds(TKredsStateCO *Kreds, TKOVObjectList *Afdelinger, TKOVObjectList *Kontakter)
{
    TKOVForretningsKlasse::Free(FKreds);
    FKreds = Kreds;
    pocKreds->SetObject(nullptr);
    pocKreds->SetObject(FKreds);
    // GemKreds asks HasChanges whether to call the server. Clearing the log here keeps the act of
    // showing a record from counting as an edit.
    esKreds->ClearLog();
    // The grids must get the new lists before the old ones are freed further down, since they
    // still refer to the old ones until then.
    grKontakt->ShowList(Kontakter);
    grSkat->ShowList(Afdelinger);
    grArkiv->ShowList(Afdelinger);
    FreeAndNilObjectList(FAfdelinger);
    FreeAndNilObjectList(FKontakter);
    FAfdelinger = Afdelinger;
    FKontakter = Kontakter;
    UpdateControlStates();
}

// Returns false only when a save was tried and failed. Nothing loaded, a save already running or a
// user without rights gives true, so that closing the form is not held up.
bool TFrmStamdataKreds::GemKreds()
{
    if (!FKreds || FGemmer || !MaaRette())
        return true;
    const QScopedValueRollback<bool> gemmer(FGemmer, true);
    // Moves the field contents into the record first; if a field is refused, the server is not
    // called and the error shown is the record's own.
    bool gemt = pocKreds->UpdateObject();
    if (!gemt) {
        VisFejl(fmErrorPanel, FKreds->Error(), FKreds);
        UpdateControlStates();
    } else if (esKreds->HasChanges()) {
        fmErrorPanel->RydFejl();
        if (!KaldOgVisFejl(fmErrorPanel,
                [this] {
                    const TTimeglas timeglas;
                    GemEnGang([this] { SystemKlasse()->stamoplysningerFacade()->saveKreds(FKreds); },
                        [this] { return SystemKlasse()->stamoplysningerFacade()->kredsGemt(FKreds); });
                    // Reached only when the save went through. If it throws, the changes stay in
                    // esKreds, so a new attempt or Fortryd still has them.
                    esKreds->Commit();
                },
                {.Ryd = true, .KastUdenFejl = false})) {
            UpdateControlStates();
            gemt = false;
        }
    }
    if (gemt)
        return true;
    // Moving the focus waits until the current event is done, because the save is often started by
    // a focus change. It goes to the field named by the panel's first error, or to the name field
    // if there is no such error or field.
    QTimer::singleShot(0, this, [this] {
        const TKOVError *fejl = fmErrorPanel->HarLinier() ? fmErrorPanel->LinjeFejl(0) : nullptr;
        if (!fejl || !FKreds || !pocKreds->FocusErrorField(FKreds, fejl->PropertyName()))
            edNavn->setFocus();
    });
    return false;
}

// Runs as the post-commit step of esMain and finds what to save by asking the grids for a modified
// row, so it depends on that mark still being set at this point. It catches nothing itself; an
// exception from the server call leaves through the session.
void TFrmStamdataKreds::GemAendredeRaekker()
{
    fmErrorPanel->RydFejl();
    TStamoplysningerFacadeCO *facade = SystemKlasse()->stamoplysningerFacade();
    const TTimeglas timeglas;
    // The tax grid is asked first, and the archive grid only if no row is modified there, so one
    // call saves at most one department.
    TKredsAfdStateCO *afdeling = grSkat->IsRowModified() ? AktuelAfdeling()
        : grArkiv->IsRowModified()                       ? AktuelArkivAfdeling()
                                                         : nullptr;
    if (afdeling) {
        GemEnGang([&] { facade->saveKredsAfd(afdeling, FKredsNr); },
            [&] { return facade->kredsAfdGemt(afdeling, FKredsNr); });
        // The same department stands in both grids, so both rows are redrawn to show what the save
        // changed. An index of -1 means the grid does not hold it.
        for (TQ27Grid *grid : {grSkat, grArkiv}) {
            if (const int index = grid->GetObjectList()->IndexOf(afdeling); index >= 0)
                grid->RedrawRow(index);
        }
    }
    if (TKredsAfdKontaktStateCO *kontakt = grKontakt->IsRowModified() ? AktuelKontakt() : nullptr) {
        GemEnGang([&] { facade->saveKredsAfdKontakt(kontakt, FKredsNr); },
            [&] { return facade->kredsAfdKontaktGemt(kontakt, FKredsNr, grKontakt->GetObjectList()); });
        if (const int index = grKontakt->GetObjectList()->IndexOf(kontakt); index >= 0)
            grKontakt->RedrawRow(index);
    }
    QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
}

// Stops at the first grid whose row is refused and queues a return to a tab where it can be
// corrected. Rows in the grids after it are then not tried. It does not set FGemmer itself;
// callers do so first.
bool TFrmStamdataKreds::GemRaekker()
{
    // A department that fails opens "&Skat", a contact "&Kontakt".
    for (TQ27Grid *grid : {grSkat, grKontakt, grArkiv}) {
        if (grid->UpdateCurrentRow())
            continue;
        FokuserFane(grid == grKontakt ? KontaktFane : SkatFane);
        return false;
    }
    return true;
}

void TFrmStamdataKreds::FokuserFane(int Fane)
{
    // Callers are often in the middle of a tab or focus change, so the switch back waits until
    // that change has finished.
    QTimer::singleShot(0, this, [this, Fane] {
        {
            // Keeps FaneSkiftet from saving the rows once more because of this switch. The inner
            // block ends the guard before the grid takes focus.
            const QScopedValueRollback<bool> gemmer(FGemmer, true);
            pcKreds->setCurrentIndex(Fane);
        }
        TQ27Grid *grids[] = {grKontakt, grSkat, grArkiv};
        grids[Fane]->setFocus();
        SaetSletGenvej();
    });
}

void TFrmStamdataKreds::FaneSkiftet(int Fane)
{
    const int forrige = FFane;
    // The tab number and the delete shortcut are brought up to date even under the guard; only the
    // saving below is skipped.
    FFane = Fane;
    SaetSletGenvej();
    if (FGemmer || forrige == Fane)
        return;
    const QScopedValueRollback<bool> gemmer(FGemmer, true);
    // Suppose the user goes from the contact tab to the tax tab with a contact row that is
    // refused: FFane is set back to the contact tab, and FokuserFane, queued by GemRaekker, then
    // moves the tab itself back.
    if (!GemRaekker())
        FFane = forrige;
}

void TFrmStamdataKreds::FokusSkiftet()
{
    // Where the focus came to rest: a grid's editor that hides passes it on through the fields first.
    FFokusTjekVentes = false;
    QWidget *ny = QApplication::focusWidget();
    // Leaves before FFokusIGruppe is touched. Going from a record field to another window and back
    // therefore does not count as leaving the group and saves nothing.
    if (FGemmer || !ny || !isAncestorOf(ny))
        return;
    const bool varIGruppe = FFokusIGruppe;
    FFokusIGruppe = gbKreds->isAncestorOf(ny);
    // Leaving the record saves the record; entering it saves pending grid rows. GemKreds sets the
    // guard itself, whereas GemRaekker needs it set around the call.
    if (varIGruppe && !FFokusIGruppe) {
        GemKreds();
    } else if (!varIGruppe && FFokusIGruppe && MaaRette()) {
        const QScopedValueRollback<bool> gemmer(FGemmer, true);
        GemRaekker();
    }
}

QAction *TFrmStamdataKreds::SletPunkt(int Fane) const
{
    switch (Fane) {
    case SkatFane:
        return mniSletAfdeling;
    case ArkivFane:
        return mniSletArkiv;
    default:
        return mniSletKontakt;
    }
}

void TFrmStamdataKreds::SaetSletGenvej()
{
    // The shortcut is taken from all the items before one gets it, because Qt treats a key shared
    // by several enabled actions as ambiguous and triggers none of them.
    for (QAction *punkt : {mniSletKontakt, mniSletAfdeling, mniSletArkiv})
        punkt->setShortcut(QKeySequence());
    SletPunkt(pcKreds->currentIndex())->setShortcut(Qt::CTRL | Qt::Key_Delete);
}

// The delete items can be picked from the menu on any visible tab. This clears old errors, and on
// the wrong tab shows the message for Kode and stops, so that a row out of sight is not deleted.
bool TFrmStamdataKreds::PaaFane(int Fane, int Kode)
{
    fmErrorPanel->RydFejl();
    if (pcKreds->currentIndex() == Fane)
        return true;
    VisFejl(fmErrorPanel, Kode);
    return false;
}

TQ27Grid *TFrmStamdataKreds::FokuseretGrid() const
{
    for (TQ27Grid *grid : {grKontakt, grSkat, grArkiv}) {
        if (grid->isVisible() && grid->HarFokus())
            return grid;
    }
    return nullptr;
}

void TFrmStamdataKreds::NyLinie()
{
    // The item's enabled state depends on which grid has focus, so it is refreshed before it is
    // tested below.
    UpdateControlStates();
    TQ27Grid *grid = FokuseretGrid();
    if (!grid || !mniNy->isEnabled())
        return;
    TKOVForretningsKlasse *aktuel = grid->GetCurrentObject();
    // A current row that is new and still untouched is enough; a second blank line is not added.
    if (aktuel && !ErKredsGemt(aktuel) && !grid->IsRowModified())
        return;
    // The row being left must be accepted first, otherwise the new line would be inserted while
    // the old one is still invalid.
    if (!grid->UpdateCurrentRow())
        return;
    TKOVForretningsKlasse *ny = nullptr;
    if (grid == grKontakt) {
        auto *kontakt = CreateNew<TKredsAfdKontaktStateCO>();
        kontakt->SetkredsNr(FKredsNr);
        ny = kontakt;
    } else {
        auto *afdeling = CreateNew<TKredsAfdStateCO>();
        afdeling->SetkredsId(FKreds ? FKreds->ObjectID() : QString());
        afdeling->SetkredsNr(FKredsNr);
        ny = afdeling;
        if (grid == grSkat)
            grArkiv->AddObject(afdeling, true);
    }
    const int antal = grid->GetObjectList()->Count();
    const int raekke = grid->Row() - grid->FixedRows();
    // Row() counts the heading rows while the list does not. With 2 fixed rows, row 3 is index 1,
    // and the new line goes in there. An index below 0 or beyond the count, such as 7 in a list of
    // 4, puts the line at the end.
    grid->InsertObject(ny, raekke < 0 || raekke > antal ? antal : raekke, true, true);
    // Gives up the reference this method got from CreateNew; ny must not be used after this line.
    TKOVForretningsKlasse::Free(ny);
    grid->setFocus();
    UpdateControlStates();
}

// What is undone depends on the focus: in a grid only the open cell edit, elsewhere all changes to
// the record since it was last loaded or saved.
void TFrmStamdataKreds::Fortryd()
{
    fmErrorPanel->RydFejl();
    if (TQ27Grid *grid = FokuseretGrid()) {
        grid->CancelCellEdit();
        grid->RedrawCurrentRow();
    } else if (FKreds) {
        // Text still standing in a field is first moved into the record, so that the rollback
        // covers it too. Validation is left out because the values are about to be discarded.
        pocKreds->UpdateObjectNoValidate();
        esKreds->Rollback();
    }
    UpdateControlStates();
}

void TFrmStamdataKreds::SletKontakt()
{
    if (!PaaFane(KontaktFane, SletKontaktFane))
        return;
    UpdateControlStates();
    TKredsAfdKontaktStateCO *kontakt = AktuelKontakt();
    if (!kontakt || !mniSletKontakt->isEnabled())
        return;
    // Closes the open editor so that its text is not written to a row about to disappear.
    grKontakt->CancelCellEdit();
    if (ErKredsGemt(kontakt)) {
        if (KaldOgVisFejl(
                fmErrorPanel, [&] { SystemKlasse()->stamoplysningerFacade()->deleteKredsAfdKontakt(kontakt); }))
            LaesKreds();
    } else {
        // A contact that is not stored has nothing to delete on the server. Taking it out of the
        // session as well keeps a later commit from dealing with it.
        esMain->RemoveObject(kontakt);
        grKontakt->RemoveObject(kontakt);
    }
    grKontakt->setFocus();
    UpdateControlStates();
}

void TFrmStamdataKreds::SletAfdeling()
{
    if (!PaaFane(SkatFane, SletAfdelingFane))
        return;
    UpdateControlStates();
    TKredsAfdStateCO *afdeling = AktuelAfdeling();
    if (!afdeling || !mniSletAfdeling->isEnabled())
        return;
    grSkat->CancelCellEdit();
    // Restores focus and states on each way out below, including a refusal, a "no" to the question
    // and an exception.
    const auto fokus = qScopeGuard([this] {
        grSkat->setFocus();
        UpdateControlStates();
    });
    if (!ErKredsGemt(afdeling)) {
        // An unsaved department must leave the session and both grids, since each of them may hold
        // it.
        esMain->RemoveObject(afdeling);
        grArkiv->RemoveObject(afdeling);
        grSkat->RemoveObject(afdeling);
        return;
    }
    TStamoplysningerFacadeCO *facade = SystemKlasse()->stamoplysningerFacade();
    try {
        // The first call passes false, which lets the server refuse with SletAfdelingSpoerg when
        // the user has to confirm. Only after a "yes" is the call repeated with true; other errors
        // go to the panel and end the attempt.
        facade->deleteKredsAfd(false, afdeling);
    } catch (const EKOVSaveException &E) {
        const TKOVError *fejl = KaldetsFejl(E);
        if (!fejl || fejl->Code() != SletAfdelingSpoerg) {
            VisFejl(fmErrorPanel, fejl, E.Object());
            UpdateControlStates();
            return;
        }
        // The server's text of the refusal is the question.
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), SletAfdelingSpoerg, QString()));
        // The error is created with a code and no text; GetErrorText looks up the text, which the
        // message box then shows.
        SystemKlasse()->GetErrorText(spoergsmaal.get());
        const int svar = ShowKOVMessageBox(
            spoergsmaal->Text(), QStringLiteral("Q27"), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONEXCLAMATION);
        if (svar != KOVMessageBox::IDYES)
            return;
        if (!KaldOgVisFejl(fmErrorPanel, [&] { facade->deleteKredsAfd(true, afdeling); }))
            return;
    }
    LaesKreds();
}

void TFrmStamdataKreds::SletArkiv()
{
    if (!PaaFane(ArkivFane, SletArkivFane))
        return;
    UpdateControlStates();
    TKredsAfdStateCO *afdeling = AktuelArkivAfdeling();
    // Unlike the other deletes, a row that is not stored is simply left alone here.
    if (!afdeling || !ErKredsGemt(afdeling) || !mniSletArkiv->isEnabled())
        return;
    grArkiv->CancelCellEdit();
    // LaesKreds frees the old lists through VisKreds. The extra reference keeps the department
    // alive until GaaTilObjekt has used it, and the guard gives it up on the early return too.
    afdeling->IncRefCount();
    const auto frigiv = qScopeGuard([afdeling] { TKOVForretningsKlasse::Free(afdeling); });
    if (!KaldOgVisFejl(
            fmErrorPanel, [&] { SystemKlasse()->stamoplysningerFacade()->deleteKredsAfdArkivMail(afdeling); }))
        return;
    LaesKreds();
    GaaTilObjekt(grArkiv, afdeling);
}

void TFrmStamdataKreds::GaaTilObjekt(TQ27Grid *Grid, TKOVForretningsKlasse *Obj)
{
    const int index = Grid->GetObjectList()->IndexOf(Obj);
    if (index < 0)
        return;
    // The opposite of the sum in NyLinie: list index plus heading rows gives the grid row. The
    // column stays as it was, and an object not in the list moves nothing.
    Grid->GotoCell(Grid->Col(), Grid->FixedRows() + index);
    Grid->setFocus();
}

void TFrmStamdataKreds::Regnemaskine()
{
    TQ27Grid *grid = FokuseretGrid();
    // A null grid matches neither comparison, so LommeregnerTilladt is called only on a real grid;
    // in the other cases the calculator opens on its own.
    if ((grid == grKontakt || grid == grSkat) && grid->LommeregnerTilladt())
        grid->VisLommeregner();
    else
        TQ27Lommeregner::VisLommeregner();
}

void TFrmStamdataKreds::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // Guards against a call that comes before the tabs have been built.
    if (!grKontakt)
        return;
    const TSystemKlasse *system = SystemKlasse();
    const bool landmand = system && system->aktuelBrugertype() >= 30;
    // Editing needs a loaded record as well as the right to change it, so the form stays locked
    // until the first read succeeds.
    const bool ret = MaaRette() && FKreds;
    // The last state shown is remembered, so tabs and menu items are touched only when the user
    // type crosses the limit of 30.
    if (FVistLandmand != landmand) {
        FVistLandmand = landmand;
        pcKreds->setTabVisible(SkatFane, !landmand);
        pcKreds->setTabVisible(ArkivFane, !landmand);
        mniSletAfdeling->setVisible(!landmand);
        mniSletArkiv->setVisible(!landmand);
    }
    // Redrawing matters here because the grey cell colour depends on the same right. The
    // comparison keeps the many calls of this method from redrawing the grids each time.
    if (FVistRet != ret) {
        FVistRet = ret;
        SaetSkrivebeskyttet(gbKreds, !ret);
        for (TQ27Grid *grid : {grKontakt, grSkat, grArkiv}) {
            grid->SetKOVEditable(ret);
            grid->SetKOVMaintainEmptyLine(ret && grid != grArkiv);
            grid->RedrawList();
        }
    }
    mniNy->setEnabled(ret && FokuseretGrid());
    mniSletKontakt->setEnabled(ret);
    mniSletAfdeling->setEnabled(ret && !landmand);
    mniSletArkiv->setEnabled(ret && !landmand);
}

bool TFrmStamdataKreds::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    const int taste = Event->key();
    // Other modifiers are masked out, so Enter on the numeric keypad, which Qt marks with
    // KeypadModifier, counts as plain Enter.
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget *fokus = QApplication::focusWidget();
    const bool iGruppe = fokus && gbKreds->isAncestorOf(fokus);
    if ((taste == Qt::Key_Return || taste == Qt::Key_Enter) && skift == Qt::NoModifier && iGruppe) {
        // The key is used up whether or not the save succeeds; on failure GemKreds itself moves
        // the focus to the field with the error.
        GemKreds();
        return true;
    }
    if (taste == Qt::Key_F6 && skift == Qt::NoModifier) {
        const auto aabn = [this](int Fane, TQ27Grid *Grid) {
            pcKreds->setCurrentIndex(Fane);
            // If the tab did not become current, the focus stays where it was instead of going to
            // a hidden grid.
            if (pcKreds->currentIndex() != Fane)
                return;
            Grid->setFocus();
            Grid->GaaTilKolonne(kNavn);
        };
        // F6 leads from the record to the contact grid and from there to the tax grid, if that tab
        // is visible. Anywhere else the key goes on to the base class.
        if (iGruppe) {
            aabn(KontaktFane, grKontakt);
            return true;
        }
        if (grKontakt->HarFokus() && pcKreds->isTabVisible(SkatFane)) {
            aabn(SkatFane, grSkat);
            return true;
        }
    }
    return TfrmQ27::FormKeyDown(Sender, Event);
}

bool TFrmStamdataKreds::FormCloseQuery()
{
    const TSystemKlasse *system = SystemKlasse();
    // When the whole program is shutting down, the form closes without trying to save.
    if (!system || system->programAfsluttes())
        return true;
    // Clears the guard for the moment, because GemKreds returns true without saving while it is
    // set, and the form would then close with unsaved changes.
    const QScopedValueRollback<bool> gemmer(FGemmer, false);
    if (!GemKreds())
        return false;
    // Set again for the rows, as GemRaekker expects. The two rollbacks unwind in reverse order, so
    // FGemmer ends with the value it had on entry.
    const QScopedValueRollback<bool> raekker(FGemmer, true);
    return GemRaekker();
}

void TFrmStamdataKreds::closeEvent(QCloseEvent *Event)
{
    if (!FormCloseQuery()) {
        // Ignoring the event keeps the form open, so the user can correct what could not be saved.
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TFrmStamdataKreds::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
