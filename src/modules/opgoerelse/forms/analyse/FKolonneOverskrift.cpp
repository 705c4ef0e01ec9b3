/*
 * Lets the user maintain an analysis's columns in a grid: number, two heading lines, standard
 * column and unit type, at country level (L) or property level (E). The first showEvent picks the
 * level and loads the unit types, then Laes fills the grid for that level. Grid edits pass through
 * MaaRedigere and are stored by Gem, while deletions go straight to the server and reload. FNiveau
 * steers what is read, what may be changed and how cells are coloured. OpdaterKontroller must
 * follow each change of row, level or error panel, and FAendret gathers whether anything was
 * stored.
 */
#include "modules/opgoerelse/forms/analyse/FKolonneOverskrift.h"

#include <memory>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/controlclasses/AnalyseUtilController.h"
#include "modules/opgoerelse/forms/analyse/AnalyseListe.h"
#include "modules/opgoerelse/forms/analyse/AnalyseNyLinie.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"
#include "modules/opgoerelsebilleder/businessclasses/AnalyseKolonneOverskriftStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"

using namespace Q27Layout;

namespace {

// The grid column that shows the standard column (no property of its own).
constexpr int kStandardkolonneKolonne = 3;

const QString kKolonneNr = QStringLiteral("kolonneNr");
const QString kOverskrift1 = QStringLiteral("overskrift1");
const QString kOverskrift2 = QStringLiteral("overskrift2");
const QString kEnhedsType = QStringLiteral("enhedsType");
// The standard column has no property, so the grid callbacks compare its property name with the
// column index as text, "3".
const QString kStandardkolonneNavn = QString::number(kStandardkolonneKolonne);

// The order matters: the standard column is addressed by index 3 and the unit type by index 4 when
// the grid is set up.
const TQ27Kolonne kKolonneOverskriftKolonner[] = {
    {"Kolonneoverskrifter", "Nr.", "kolonneNr", tyInteger, 70, 2, 2, 0, taRightJustify, true},
    {"-", "Linie 1", "overskrift1", tyString, 150, 20, 0, 0, taLeftJustify, true},
    {"-", "Linie 2", "overskrift2", tyString, 150, 20, 0, 0, taLeftJustify, true},
    {"Standardkolonne", "", "", tyString, 250, 40},
    {"Enhedstype", "", "enhedsType", tyInteger, 200, 4, 4, 0, taLeftJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 56, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
};

TAnalyseKolonneOverskriftStateCO *SomOverskrift(TKOVForretningsKlasse *Obj)
{
    // Gives null for a null object as well as for one of another class, so callers test the result
    // before use.
    return dynamic_cast<TAnalyseKolonneOverskriftStateCO *>(Obj);
}

// The level at which the value of the grid column was set.
QChar OverskriftMaerke(const TAnalyseKolonneOverskriftStateCO *O, const QString &Egenskab)
{
    if (Egenskab == kKolonneNr)
        return O->kolonneNrNiv();
    if (Egenskab == kOverskrift1)
        return O->overskrift1Niv();
    if (Egenskab == kOverskrift2)
        return O->overskrift2Niv();
    if (Egenskab == kEnhedsType)
        return O->enhedsTypeNiv();
    // The mark of the standard column is that of its number; the text shown beside it has no mark
    // of its own here.
    if (Egenskab == kStandardkolonneNavn)
        return O->fordelingIdentNiv();
    // The remaining columns, such as ajourIni, get a null character, which never equals E and so
    // never takes the own-level colour.
    return QChar();
}

} // namespace

TfrmKolonneOverskrift::TfrmKolonneOverskrift(
    QWidget *Owner, int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet, int SkabelonNr)
    : TfrmQ27Dialog(Owner)
    , FAnalyseNr(AnalyseNr)
    , FBilledKode(BilledKode)
    , FSkrivebeskyttet(Skrivebeskyttet)
    , FSkabelonNr(SkabelonNr)
{
    setObjectName(QStringLiteral("frmKolonneOverskrift"));
    setWindowTitle(QString::fromUtf8("Kolonneopsætning - ") + TAnalyseUtilController::AnalyseNavn(AnalyseNr));
    setProperty("HelpContext", HelpContext);

    const auto controller
        = Q27_CONTROLLER(pocMain).Class<TAnalyseKolonneOverskriftStateCO>().Session(Q27_SESSION(esMain));
    // The menu must exist before the actions are attached to it and before OpretKolonner hands it
    // to the grid.
    pmMain = new QMenu(this);
    pmMain->setObjectName(QStringLiteral("pmMain"));
    mniNytKolonne = Handling(this, "mniNytKolonne")
                        .Caption(QStringLiteral("&Nyt kolonne"))
                        .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Y))
                        .Menu(pmMain)
                        .Kald([this] { NyKolonne(); });
    mniSletKolonne = Handling(this, "mniSletKolonne")
                         .Caption(QStringLiteral("Sl&et kolonne"))
                         .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                         .Menu(pmMain)
                         .Kald([this] { SletKolonne(); });
    mniFortrydRettelse = Handling(this, "mniFortrydRettelse")
                             .Caption(QStringLiteral("&Fortryd rettelse"))
                             .Genvej(QKeySequence(Qt::CTRL | Qt::Key_Z))
                             .Menu(pmMain)
                             .Kald([this] { FortrydRettelse(); });
    mniStandardkolonne = Handling(this, "mniStandardkolonne")
                             .Dialog()
                             .Caption(QStringLiteral("&Standardkolonne..."))
                             .Genvej(QKeySequence())
                             .Menu(pmMain)
                             .Kald([this] { VaelgStandardkolonne(); });
    const QString art = TAnalyseUtilController::ErProduktionsgrene(AnalyseNr) ? QStringLiteral("Pgrene...")
                                                                              : QStringLiteral("Steder...");
    const QString indhold = QStringLiteral("Kolonneindhold - ") + art;
    mniKolonneindhold = Handling(this, "mniKolonneindhold")
                            .Dialog()
                            .Caption(QStringLiteral("K&olonneindhold - ") + art)
                            .Genvej(QKeySequence(Qt::CTRL | Qt::Key_O))
                            .Menu(pmMain)
                            .Kald([this] { VisKolonneindhold(); });

    Build(this,
        Column({
            Row({Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Stretch()}),
            Q27_CONTROL(grKolonneOverskrift).MinimumSize(700, 180).Stretch(1).Help(GridHelpContext),
            Row({Q27_CONTROL(pbStandardkolonne).Caption("Standardkolonne...").NoAutoDefault(),
                Q27_CONTROL(pbKolonneindhold).Caption(indhold).NoAutoDefault(), Stretch(),
                Q27_CONTROL(pbOk).Caption("&OK").Default(),
                Q27_CONTROL(pbHjaelp).Caption(QString::fromUtf8("&Hjælp")).NoAutoDefault()}),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {controller});
    fmErrorPanel->SkjulPanel();
    // Analyses without column content lose both the menu items and the buttons. OpdaterKontroller
    // later changes just their enabled state, so the visibility set here stays.
    const bool indholdVises = TAnalyseUtilController::HarKolonneindhold(AnalyseNr);
    for (QAction *punkt : {mniStandardkolonne, mniKolonneindhold})
        punkt->setVisible(indholdVises);
    pbStandardkolonne->setVisible(indholdVises);
    pbKolonneindhold->setVisible(indholdVises);

    OpretKolonner();
    // The grid gets two ways back into the dialog: Gem to store a row and OpdaterKontroller to
    // refresh the actions.
    ForbindAnalyseGrid(
        this, grKolonneOverskrift, esMain, fmErrorPanel, [this] { Gem(); }, [this] { OpdaterKontroller(); });

    connect(pbStandardkolonne, &QPushButton::clicked, this, [this] { VaelgStandardkolonne(); });
    connect(pbKolonneindhold, &QPushButton::clicked, this, [this] { VisKolonneindhold(); });
    // The clicked signal is used because setChecked does not emit it; the dialog can thus set the
    // radio buttons itself without starting a change of level.
    connect(rbLand, &QAbstractButton::clicked, this, [this] { NiveauKlik(u'L'); });
    connect(rbEjendom, &QAbstractButton::clicked, this, [this] { NiveauKlik(u'E'); });
    connect(pbOk, &QPushButton::clicked, this, [this] { pbOkClick(); });
    connect(pbHjaelp, &QPushButton::clicked, this, [] { SystemKlasse()->ShowHelp(HelpContext); });
    SetFirstControl(grKolonneOverskrift);
    SaetGenindlaesning([this] { Laes(); });
}

TfrmKolonneOverskrift::~TfrmKolonneOverskrift()
{
    // The child controls still exist here, as Qt deletes them after this body has run. The
    // controller and the grid let go of their objects before the list is cleared.
    pocMain->SetObject(nullptr);
    grKolonneOverskrift->SetKOVLookupObjectController(nullptr);
    grKolonneOverskrift->ClearList();
}

bool TfrmKolonneOverskrift::VisKolonneOpsaetning(
    int AnalyseNr, const QString &BilledKode, bool Skrivebeskyttet, int SkabelonNr)
{
    const std::unique_ptr<TfrmKolonneOverskrift> dialog(TfrmQ27Dialog::Create<TfrmKolonneOverskrift>(
        ApplicationMainForm(), AnalyseNr, BilledKode, Skrivebeskyttet, SkabelonNr));
    // The result of exec() is not used: columns are stored while the dialog is open, so the caller
    // must hear of changes however it was closed.
    dialog->exec();
    return dialog->Aendret();
}

QList<int> TfrmKolonneOverskrift::TilladteEnhedstyper(int FordelingIdent, const QList<int> &Alle)
{
    // The number of the standard column decides the unit types. For example, 6500 with the known
    // types 9999, 9997 and 9995 leaves 9997 and 9995, while 0, 950 or 8000 fall outside the ranges
    // and give the full list.
    QList<int> tilladte;
    if ((FordelingIdent >= 1 && FordelingIdent <= 914) || (FordelingIdent >= 1000 && FordelingIdent <= 5999))
        tilladte = {9999};
    else if (FordelingIdent >= 6000 && FordelingIdent <= 6999)
        tilladte = {9997, 9995, 9993, 9991, 9989, 9987};
    else if (FordelingIdent >= 7000 && FordelingIdent <= 7999)
        tilladte = {9997, 9986, 9985, 9983};
    else
        return Alle;
    // Filtering the known types keeps their order and leaves out an allowed type the server did
    // not list, so each result can be found again in Alle.
    QList<int> result;
    for (const int type : Alle) {
        if (tilladte.contains(type))
            result.append(type);
    }
    return result;
}

void TfrmKolonneOverskrift::OpretKolonner()
{
    TQ27Grid *grid = grKolonneOverskrift;
    TilfoejKolonner(grid, kKolonneOverskriftKolonner);
    TObjectColumn *enhed = grid->KOVColumns()->GetItem(4);
    enhed->ColButtonStyle = cbsCombo;
    enhed->ComboStyle = gcsDropDownList;
    // The column has no property to read, so its text comes from the OnKOVGetValue callback below.
    grid->KOVColumns()->GetItem(kStandardkolonneKolonne)->EventBased = true;
    DimensionLinier::OpsaetGrid(grid, pocMain, pmMain, 180);
    // Starts without an empty line; Laes turns it on when the level and the user's rights allow
    // new columns.
    grid->SetKOVMaintainEmptyLine(false);
    // Lets eventFilter see Delete and double-click before the grid handles them.
    grid->installEventFilter(this);

    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const TAnalyseKolonneOverskriftStateCO *o = SomOverskrift(Obj);
        if (!o || Col != kStandardkolonneKolonne)
            return;
        // The number is padded to four digits, so 42 with the text Korn shows as "0042 Korn". Zero
        // means no standard column and leaves the cell empty.
        Value = o->fordelingIdent() > 0
            ? QStringLiteral("%1 %2").arg(o->fordelingIdent(), 4, 10, QLatin1Char('0')).arg(o->fordelingTekst())
            : QString();
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(SomOverskrift(Obj), Egenskab);
    });
    grid->SetOnKOVCustomizeCell([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        const TAnalyseKolonneOverskriftStateCO *o = SomOverskrift(Obj);
        if (!o || Egenskab != kEnhedsType)
            return;
        // The one column object serves every row, so its choices are rebuilt from the row's own
        // standard column; without clearing, those of the previous row would remain.
        Kolonne->ComboItems.clear();
        Kolonne->ComboValues.clear();
        for (const int type : TilladteEnhedstyper(o->fordelingIdent(), FEnhedstyper)) {
            // The type is always found, because TilladteEnhedstyper returns a subset of
            // FEnhedstyper, and the names stand at the same indexes.
            Kolonne->ComboItems.append(FEnhedsnavne.at(FEnhedstyper.indexOf(type)));
            Kolonne->ComboValues.append(QString::number(type));
        }
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            TAnalyseKolonneOverskriftStateCO *o = SomOverskrift(Obj);
            if (!o)
                return;
            // The grey of a locked cell wins over the lookup colour, which the standard column has
            // in templates 1 and 4 only. The text colour is set independently, so a locked cell
            // can still show that its value belongs to the property.
            const bool redigerbar = MaaRedigere(o, Egenskab);
            if (!redigerbar)
                Baggrund = kIkkeRedigerbar;
            else if (Egenskab == kStandardkolonneNavn && (FSkabelonNr == 1 || FSkabelonNr == 4))
                Baggrund = kOpslag;
            if (FNiveau == u'E' && OverskriftMaerke(o, Egenskab) == u'E')
                Tekst = kEgetNiveau;
        });
    // The unit type the typed one replaces, for a No to the question.
    grid->SetOnKOVGetEditValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QVariant &) {
        if (const TAnalyseKolonneOverskriftStateCO *o = SomOverskrift(Obj); o && Egenskab == kEnhedsType)
            FEnhedstypeFoer = o->enhedsType();
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        // The typed type is already in the object at this point, which is why the question works
        // with the type remembered in FEnhedstypeFoer.
        if (Egenskab == kEnhedsType)
            EnhedstypeAendret(SomOverskrift(Obj));
    });
}

void TfrmKolonneOverskrift::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // Qt can send further show events to the same dialog; loading again would add the unit types
    // twice and reset the level.
    if (FAabnet)
        return;
    FAabnet = true;
    TSystemKlasse *system = SystemKlasse();
    FNiveau = system->aktueltMedlem() ? u'E' : u'L';
    (FNiveau == u'E' ? rbEjendom : rbLand)->setChecked(true);
    // The unit types must be in place before Laes fills the grid, since the cell callbacks look
    // them up.
    KaldOgVisFejl(fmErrorPanel, [this] {
        TKOVObjectList *typer
            = MedGenforsoeg([] { return SystemKlasse()->opgoerelseBillederFacade()->listAnalyseEnhedsType(); });
        // Captured by reference, so the guard frees the list assigned later, also when the loop is
        // left by an exception.
        const auto frigiv = qScopeGuard([&typer] { FreeAndNilObjectList(typer); });
        for (int i = 0; typer && i < typer->Count(); ++i) {
            const auto *type = dynamic_cast<TAnalyseEnhedsTypeStateCO *>(typer->Objects(i));
            if (!type)
                continue;
            // Type and name are appended together to keep the two lists index for index.
            FEnhedstyper.append(type->enhedsType());
            FEnhedsnavne.append(type->enhedsNavn());
        }
    });
    Laes();
    // Opening the dialog does not count as a change.
    FAendret = false;
    if (FSkrivebeskyttet) {
        // Waits for the event loop, so the message comes after the show event has finished; with
        // the dialog as context it is dropped if the dialog is gone by then.
        QTimer::singleShot(0, this, [] {
            const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), KunLaesning, QString()));
            besked->SetTitle(QStringLiteral("Information"));
            besked->SetStyle(KOVMessageBox::MB_ICONEXCLAMATION);
            SystemKlasse()->ShowError(besked.get(), nullptr);
        });
    }
}

void TfrmKolonneOverskrift::Laes()
{
    // Stays null when the call fails, and the grid is then reloaded without a list. The guard sees
    // the pointer as it is on return.
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    const int analyse = FAnalyseNr;
    const int niveau = NiveauNummer();
    KaldOgVisFejl(fmErrorPanel, [&liste, analyse, niveau] {
        const TTimeglas timeglas;
        liste = MedGenforsoeg([&] {
            return SystemKlasse()->opgoerelseBillederFacade()->listKolonneOverskrift(analyse,
                TAnalyseUtilController::Fordelingsart(analyse), niveau, SystemKlasse()->aktueltMedlemSystemNummer());
        });
    });
    // An empty line to type a new column in is offered at country level only, in step with the
    // condition on mniNytKolonne.
    grKolonneOverskrift->SetKOVMaintainEmptyLine(MaaOpdatere() && FNiveau == u'L');
    grKolonneOverskrift->GenindlaesListe(liste);
    grKolonneOverskrift->setFocus();
    // FixedRows() is the index of the first row below the headings.
    grKolonneOverskrift->GotoCell(0, grKolonneOverskrift->FixedRows());
    OpdaterKontroller();
}

TAnalyseKolonneOverskriftStateCO *TfrmKolonneOverskrift::AktuelOverskrift() const
{
    return SomOverskrift(pocMain->CurrentObject());
}

bool TfrmKolonneOverskrift::MaaOpdatere() const
{
    // At property level the write protection is part of the answer. At country level the user type
    // alone decides, so MaaRedigere and FjernStandardkolonne test FSkrivebeskyttet as well.
    if (FNiveau == u'E')
        return HarOpdateringsAdgang(u'E', false) && !FSkrivebeskyttet;
    return SystemKlasse()->aktuelBrugertype() == 12;
}

bool TfrmKolonneOverskrift::StandardkolonneRedigerbar(TAnalyseKolonneOverskriftStateCO *Overskrift) const
{
    // A missing row is accepted and gives false.
    return MaaRedigere(Overskrift, kStandardkolonneNavn);
}

bool TfrmKolonneOverskrift::MaaRedigere(TAnalyseKolonneOverskriftStateCO *Overskrift, const QString &Egenskab) const
{
    if (!Overskrift || !MaaOpdatere() || FSkrivebeskyttet)
        return false;
    // The number can be typed until the column is stored and is fixed from then on.
    if (Egenskab == kKolonneNr)
        return !ErGemt(Overskrift);
    if (Egenskab == kOverskrift1 || Egenskab == kOverskrift2)
        return true;
    // Columns 1 and 6 have a fixed unit type and take no new standard column, but one already
    // there can be changed or removed. Column 1 with number 42 is thus open, and locks again once
    // the number is 0; column 3 is open either way.
    const bool yderst = Overskrift->kolonneNr() == 1 || Overskrift->kolonneNr() == 6;
    if (Egenskab == kStandardkolonneNavn)
        return !yderst || Overskrift->fordelingIdent() > 0;
    if (Egenskab == kEnhedsType)
        return !yderst;
    // The update stamps and any other property are read-only.
    return false;
}

void TfrmKolonneOverskrift::EnhedstypeAendret(TAnalyseKolonneOverskriftStateCO *Overskrift)
{
    // The question concerns a property replacing a unit type inherited from the country level; a
    // type already marked E is changed without asking.
    if (!Overskrift || FNiveau != u'E' || Overskrift->enhedsTypeNiv() != u'L')
        return;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), ErstatLandsEnhedstype, QString()));
    spoergsmaal->SetStyle(KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONEXCLAMATION);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Yes needs no further work, as the typed type already stands in the object.
    if (SystemKlasse()->ShowError(spoergsmaal.get(), grKolonneOverskrift) == KOVMessageBox::IDYES)
        return;
    // No puts back the type remembered when editing began, within the main session, and redraws
    // the row since the cell shows the typed one.
    const TKOVSessionScope session(esMain);
    Overskrift->SetenhedsType(FEnhedstypeFoer);
    grKolonneOverskrift->RedrawCurrentRow();
}

void TfrmKolonneOverskrift::Gem()
{
    TAnalyseKolonneOverskriftStateCO *overskrift = AktuelOverskrift();
    if (!overskrift)
        return;
    // The call may hand back messages in this object, which belongs to this method; the guard
    // deletes it on every way out.
    TMultiError *modtaget = nullptr;
    const auto frigiv = qScopeGuard([&modtaget] { delete modtaget; });
    {
        // The block ends the wait cursor before any messages are shown.
        const TTimeglas timeglas;
        SystemKlasse()->opgoerelseBillederFacade()->saveKolonneOverskrift(FAnalyseNr, FBilledKode,
            TAnalyseUtilController::Fordelingsart(FAnalyseNr), overskrift, NiveauNummer(),
            SystemKlasse()->aktueltMedlemSystemNummer(), modtaget);
    }
    if (modtaget && modtaget->Count() > 0)
        VisFejl(fmErrorPanel, modtaget, overskrift);
    else
        fmErrorPanel->RydFejl();
    // Reached also when messages came back, but not when the call throws.
    FAendret = true;
    grKolonneOverskrift->RedrawCurrentRow();
    // Postponed until the event loop runs again, so the actions are judged on the state after the
    // grid has finished the save that called Gem.
    QTimer::singleShot(0, this, [this] { OpdaterKontroller(); });
}

void TfrmKolonneOverskrift::NyKolonne()
{
    // The enabled state is refreshed first, because the test below relies on it as the rule for
    // whether a column may be added.
    OpdaterKontroller();
    if (!mniNytKolonne->isEnabled())
        return;
    IndsaetNyAnalyseLinie<TAnalyseKolonneOverskriftStateCO>(grKolonneOverskrift);
    OpdaterKontroller();
}

void TfrmKolonneOverskrift::SletKolonne()
{
    OpdaterKontroller();
    TAnalyseKolonneOverskriftStateCO *overskrift = AktuelOverskrift();
    if (!mniSletKolonne->isEnabled() || !overskrift)
        return;
    // Drops a half-typed cell, so that it is not carried on into a row about to be deleted.
    grKolonneOverskrift->CancelCellEdit();
    const bool slettet = KaldOgVisFejl(fmErrorPanel,
        [this, overskrift] {
            const TTimeglas timeglas;
            SystemKlasse()->opgoerelseBillederFacade()->deleteKolonneOverskrift(
                FAnalyseNr, FBilledKode, overskrift, NiveauNummer(), SystemKlasse()->aktueltMedlemSystemNummer());
        },
        {.Ryd = true});
    // A failed deletion keeps the row and its error; only the actions are refreshed.
    if (!slettet) {
        OpdaterKontroller();
        return;
    }
    // Cleared before the reload, as clearing afterwards would wipe an error from Laes, and the
    // level buttons stay disabled while the panel has lines.
    fmErrorPanel->RydFejl();
    FAendret = true;
    Laes();
}

void TfrmKolonneOverskrift::FortrydRettelse()
{
    if (FortrydAnalyseRettelse(mniFortrydRettelse, grKolonneOverskrift, fmErrorPanel))
        OpdaterKontroller();
}

void TfrmKolonneOverskrift::VaelgStandardkolonne()
{
    if (!TAnalyseUtilController::HarKolonneindhold(FAnalyseNr))
        return;
    TAnalyseKolonneOverskriftStateCO *overskrift = AktuelOverskrift();
    TAnalyseFordelingStateCO *valgt = nullptr;
    // The chooser is also told whether the row may be changed; without a current row that is
    // false.
    if (!TfrmAnalyseFordeling::VaelgStandardkolonne(FAnalyseNr, StandardkolonneRedigerbar(overskrift), valgt))
        return;
    // The chosen object is freed on return, so the values must have been copied to the row by
    // then.
    const auto frigiv = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
    // The row is looked up again because the chooser has been open in the meantime.
    if (!valgt || !AktuelOverskrift())
        return;
    grKolonneOverskrift->SaetValgtVaerdi(esMain, QString(), [this, valgt] {
        TAnalyseKolonneOverskriftStateCO *o = AktuelOverskrift();
        o->SetfordelingIdent(valgt->fordelingIdent());
        o->SetfordelingTekst(valgt->fordelingTxt());
        // The unit type follows the chosen standard column, so the two match from the start.
        o->SetenhedsType(valgt->enhedsType());
    });
    OpdaterKontroller();
}

void TfrmKolonneOverskrift::FjernStandardkolonne()
{
    if (!AktuelOverskrift() || !MaaOpdatere() || FSkrivebeskyttet)
        return;
    grKolonneOverskrift->SaetValgtVaerdi(esMain, QString(), [this] {
        TAnalyseKolonneOverskriftStateCO *o = AktuelOverskrift();
        // Zero empties the cell and opens the full list of unit types again; the row's present
        // unit type is left as it is.
        o->SetfordelingIdent(0);
        o->SetfordelingTekst(QString());
    });
    OpdaterKontroller();
}

void TfrmKolonneOverskrift::VisKolonneindhold()
{
    // A row that cannot be stored keeps the user here, so the content dialog never opens over
    // pending edits.
    if (!TAnalyseUtilController::HarKolonneindhold(FAnalyseNr) || !grKolonneOverskrift->UpdateCurrentRow())
        return;
    const bool aendret = TAnalyseUtilController::ErSteder(FAnalyseNr)
        ? TfrmAnalyseSteder::VisKolonneindholdSteder(FAnalyseNr, FBilledKode, FSkrivebeskyttet)
        : TfrmAnalyseProdGrene::VisKolonneindholdProdgrene(FAnalyseNr, FBilledKode, FSkrivebeskyttet);
    // The flag is only ever raised, since an unchanged content dialog must not hide an earlier
    // save.
    if (aendret)
        FAendret = true;
}

bool TfrmKolonneOverskrift::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == grKolonneOverskrift && AktuelOverskrift() && grKolonneOverskrift->Col() == kStandardkolonneKolonne) {
        // Plain Delete clears the standard column. Ctrl+Delete is let through, as it is the
        // shortcut for deleting the whole column.
        if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_Delete
            && static_cast<QKeyEvent *>(Event)->modifiers() == Qt::NoModifier) {
            FjernStandardkolonne();
            // Returning true ends the event here, so the grid does not act on the key too.
            return true;
        }
        if (Event->type() == QEvent::MouseButtonDblClick) {
            VisKolonneindhold();
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmKolonneOverskrift::NiveauKlik(QChar Niveau)
{
    if (Niveau == FNiveau)
        return;
    // The click has already moved the radio button; when the row cannot be stored, the button of
    // the level still shown is checked again.
    if (!grKolonneOverskrift->UpdateCurrentRow()) {
        (FNiveau == u'L' ? rbLand : rbEjendom)->setChecked(true);
        return;
    }
    fmErrorPanel->RydFejl();
    // The level must change before Laes, which reads the list and the editing rights from it.
    FNiveau = Niveau;
    Laes();
}

void TfrmKolonneOverskrift::pbOkClick()
{
    // The dialog stays open when the current row cannot be stored.
    if (grKolonneOverskrift->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

bool TfrmKolonneOverskrift::BlokerendeFejl() const
{
    // Lines in the panel block adding and deleting, unless the panel reports the code
    // IkkeBlokerende.
    return fmErrorPanel->HarLinier() && !fmErrorPanel->HarFejlkode(IkkeBlokerende);
}

void TfrmKolonneOverskrift::OpdaterKontroller()
{
    if (!grKolonneOverskrift)
        return;
    TAnalyseKolonneOverskriftStateCO *o = AktuelOverskrift();
    const bool ret = MaaOpdatere();
    const bool blokeret = BlokerendeFejl();
    // Only a stored row of the level shown can be deleted; at property level a heading that comes
    // from the country level is therefore kept.
    mniSletKolonne->setEnabled(o && ErGemt(o) && ret && o->overskriftNiveau() == FNiveau && !blokeret);
    // An empty grid allows a new column, but an unsaved row must be stored or undone before the
    // next one.
    mniNytKolonne->setEnabled((!o || ErGemt(o)) && ret && FNiveau == u'L' && !blokeret);
    mniFortrydRettelse->setEnabled(ret);
    // These stay open to users without editing rights, who can then still look at the content.
    const bool indhold = TAnalyseUtilController::HarKolonneindhold(FAnalyseNr);
    mniStandardkolonne->setEnabled(indhold);
    pbStandardkolonne->setEnabled(indhold);
    mniKolonneindhold->setEnabled(indhold);
    pbKolonneindhold->setEnabled(indhold);
    // Changing level reloads the grid, so it waits for an empty panel and no pending edits. Here
    // even non-blocking lines count, and the property level also needs a chosen member.
    const bool frit = !fmErrorPanel->HarLinier() && !esMain->HasChanges() && !grKolonneOverskrift->IsRowModified();
    rbEjendom->setEnabled(frit && SystemKlasse()->aktueltMedlem());
    rbLand->setEnabled(frit);
}

bool TfrmKolonneOverskrift::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    // Errors passed to the dialog are sent to its own panel.
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
