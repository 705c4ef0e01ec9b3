/*
 * Shows the control limits of the chosen level, national (L) or the user's district (K), in a grid
 * where a control fills two adjacent rows that share one record. Laes fetches and sorts the
 * records and builds the row pairs. A committed row is sent to the server by Gem, through the edit
 * session's post-commit callback, while delete and stop go by way of KaldPaaKontrol. RaekkeSkiftet
 * follows the cursor, drops a new pair left untouched and ends in UpdateControlStates. The flags
 * FOpretter and FGenindlaeser keep these callbacks quiet while the code itself adds or removes
 * rows.
 */
#include "modules/opgoerelseadmin/forms/FKontrolGraenser.h"

#include <algorithm>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kontrol/dk_kov_q27_kontrol_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVIntegerList.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolOplysningStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"

using kontrol::AktivPassivKode;
using kontrol::NiveauKode;
using kontrol::RetteKode;

namespace {

// A column is known by its place here, counted from zero: the colour callback tests "2", "3" and
// "4" for A/P/F and the two limits, and MaaRedigere turns the same text into a number. A column
// put in or moved shifts those places, so both must follow.
const TQ27Kolonne kKontrolGraenseKolonner[] = {
    {"Nr", "", "", tyInteger, 56, 6, 6, 0, taRightJustify, true},
    {"Kontroltekst", "", "", tyString, 210, 80, 0, 0, taLeftJustify, true},
    {"A/P/F", "", "", tyString, 42, 1, 0, 0, taCenter, true},
    {"Grænser", "Gr1", "", tyDouble, 85, 12, 8, 2, taRightJustify, true, true, true},
    {"-", "Gr2", "", tyDouble, 85, 12, 8, 2, taRightJustify, true, true, true},
    {"Start", "Dato", "", tyDate, 80},
    {"Acc.", "J/N", "", tyString, 38, 1, 0, 0, taCenter, true},
    {"Rettekode", "Gr1", "", tyString, 42, 1, 0, 0, taCenter, true},
    {"-", "Gr2", "", tyString, 42, 1, 0, 0, taCenter, true},
    {"Ajourført", "Dato", "", tyDate, 80},
    {"-", "Af", "", tyString, 56, 6},
};

// A code outside the three gives a blank, which SaetVaerdi reads back as UDEFINERET.
QString AktivPassivBogstav(AktivPassivKode Kode)
{
    switch (Kode) {
    case AktivPassivKode::AKTIV:
        return QStringLiteral("A");
    case AktivPassivKode::PASSIV:
        return QStringLiteral("P");
    case AktivPassivKode::FAST:
        return QStringLiteral("F");
    default:
        return QStringLiteral(" ");
    }
}

// The letters must match the string "LION" in SaetVaerdi, which turns a typed letter back into the
// code.
QString RettekodeBogstav(RetteKode Kode)
{
    switch (Kode) {
    case RetteKode::KREDS_LAAST:
        return QStringLiteral("L");
    case RetteKode::INGEN_BEGRANSING:
        return QStringLiteral("I");
    case RetteKode::KUN_OP:
        return QStringLiteral("O");
    case RetteKode::KUN_NED:
        return QStringLiteral("N");
    default:
        return QStringLiteral(" ");
    }
}

// An empty number field gives the editor's null, far below any number of these columns.
bool ErTomtTal(const QVariant &Vaerdi)
{
    bool ok = false;
    const double tal = Vaerdi.toDouble(&ok);
    // Text that is no number counts as empty as well, and so does -2147483647 itself, while
    // -2147483646 is still a number. The callers store 0 for an empty value.
    return !ok || tal <= -2147483647.0;
}

// A missing date becomes an empty variant instead of a wrapped null pointer.
QVariant Dato(TKOVDate *Dato)
{
    return Dato ? VarFromObject(Dato) : QVariant();
}

} // namespace

TfrmKontrolGraenser::TfrmKontrolGraenser(QWidget *Owner)
    : TfrmQ27(Owner)
    , FAlle(std::make_unique<TKOVObjectList>())
{
    setObjectName(QStringLiteral("frmKontrolGraenser"));
    setProperty("HelpContext", HelpContext);

    const auto controller = Q27_CONTROLLER(pocMain).Class<TKontrolMemStateCO>().Session(Q27_SESSION(esMain));
    reqList = new TKOVRequestHandler(this);
    reqList->setObjectName(QStringLiteral("reqList"));
    reqList->SetOnKOVExecute([this](QObject *) { Laes(); });
    // The actions must exist before the layout is built: the tool bar is tied to mniVisToolbar,
    // and its buttons are made from pmiNy and mniSTOPkontrol.
    OpretMenuer();

    using namespace Q27Layout;
    // Shown or hidden as the user's setting says.
    cbarMain = NyControlBar(this, "cbarMain", mniVisToolbar);
    Build(cbarMain,
        Row({Vaerktoejsknap(Q27_CONTROL(sbNy), pmiNy, QStringLiteral("Ny")), Label(QStringLiteral("Ctrl+Y")),
                Spacing(12), Vaerktoejsknap(Q27_CONTROL(sbSTOPkontrol), mniSTOPkontrol, QStringLiteral("STOP kontrol")),
                Stretch()})
            .Margins(2)
            .Spacing(4));
    Build(this,
        Column({
                   Widget(cbarMain),
                   Q27_CONTROL(panNiveau)
                       .Help(NiveauHelpContext)
                       .Layout(Row(
                           {Label(QString::fromUtf8("Gå til:")),
                               Field(QStringLiteral("Kontrolnummer (&Q)"), Q27_CONTROL(edkontrolNr).MinimumWidth(70)),
                               Spacing(24), Q27_CONTROL(rbKreds).Caption(QStringLiteral("&Kreds")),
                               Q27_CONTROL(rbLand).Caption(QStringLiteral("&Land")), Stretch()})
                                   .Margins(4)),
                   Q27_CONTROL(grKontroller).Help(GridHelpContext).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {controller});
    // The form does not show its own menu bar; the menus are handed to the main window further
    // down.
    layout()->setMenuBar(nullptr);
    mmMain->hide();
    fmErrorPanel->SkjulPanel();
    edkontrolNr->SetKOVCifre(6);
    edkontrolNr->SetKOVDecimaler(0);
    edkontrolNr->SetKOVThousandSeparator(false);
    // Lets eventFilter catch Enter in the number field, which is what starts the search in
    // GaaTilNummer.
    edkontrolNr->installEventFilter(this);
    OpretGrid();

    connect(rbLand, &QAbstractButton::clicked, this, [this] { SkiftNiveau(QLatin1Char('L')); });
    connect(rbKreds, &QAbstractButton::clicked, this, [this] { SkiftNiveau(QLatin1Char('K')); });
    SetFirstControl(grKontroller);

    QString caption = QString::fromUtf8("Kontrolgrænser");
    if (auto *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue())) {
        hoved->FletMenu(mmMain, QString::fromUtf8("Hjælp til Kontrolgrænser"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    // The level first shown: the district's when one is chosen.
    FNiveau = QLatin1Char(' ');
    // The blank set above matches neither letter, so this first call counts as a change of level
    // and asks for the first fetch. Had FNiveau held the wanted letter already, nothing would be
    // read. A district number below 1 means that none is chosen and gives the national level.
    SkiftNiveau(SystemKlasse()->aktuelKredsnr() < 1 ? QLatin1Char('L') : QLatin1Char('K'));
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { Laes(); }); });
}

TfrmKontrolGraenser::~TfrmKontrolGraenser()
{
    // The callback goes first: clearing the object below would otherwise run RaekkeSkiftet on a
    // form half taken down. The grid's rows are cleared before the records in FAlle, since the
    // rows refer to them.
    pocMain->SetOnKOVChange(nullptr);
    pocMain->SetObject(nullptr);
    grKontroller->SetKOVLookupObjectController(nullptr);
    grKontroller->ClearList();
    FAlle->ClearItems();
}

void TfrmKontrolGraenser::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    QMenu *rediger = TilfoejGruppeMenu(mmMain, "mniRediger", QString::fromUtf8("&Redigér"), 1);
    // The short-cut is the pop-up item's, which the menu item triggers.
    mniNy = Handling(this, "mniNy").Caption(QStringLiteral("&Ny")).Menu(rediger);
    mniRet = Handling(this, "mniRet")
                 .Caption(QStringLiteral("Ret"))
                 .Menu(rediger)
                 .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                 .IFormen()
                 .Kald([this] { Ret(); });
    mniSletversion = Handling(this, "mniSletversion")
                         .Dialog()
                         .Caption(QStringLiteral("Slet version"))
                         .Shortcut(Qt::CTRL | Qt::Key_Delete)
                         .Menu(rediger)
                         .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                         .IFormen()
                         .Kald([this] { SletVersion(); });
    mniSletalt = Handling(this, "mniSletalt")
                     .Dialog()
                     .Caption(QStringLiteral("Slet alt"))
                     .Menu(rediger)
                     .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                     .IFormen()
                     .Kald([this] { SletAlt(); });
    mniSTOPkontrol = Handling(this, "mniSTOPkontrol")
                         .Dialog()
                         .Caption(QStringLiteral("STOP kontrol"))
                         .Menu(rediger)
                         .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                         .IFormen()
                         .Kald([this] { StopKontrol(); });
    QMenu *vis = TilfoejGruppeMenu(mmMain, "mniVis", QStringLiteral("&Vis"), 2);
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(funktioner)
                          .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                          .IFormen()
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    pmiNy
        = Handling(this, "pmiNy").Caption(QStringLiteral("&Ny")).Genvej(Qt::CTRL | Qt::Key_Y).Menu(pmGrid).Kald([this] {
              Ny();
          });
    pmiFortryd = Handling(this, "pmiFortryd")
                     .Dialog()
                     .Caption(QStringLiteral("Fortryd"))
                     .Genvej(Qt::CTRL | Qt::Key_Z)
                     .Menu(pmGrid)
                     .Kald([this] { Fortryd(); });

    // The menu item has no handler of its own. Triggering a disabled action does nothing in Qt, so
    // pmiNy's state decides for both; UpdateControlStates gives them the same one.
    connect(mniNy, &QAction::triggered, pmiNy, &QAction::trigger);
}

void TfrmKontrolGraenser::OpretGrid()
{
    TilfoejKolonner(grKontroller, kKontrolGraenseKolonner);
    grKontroller->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        Value = CelleVaerdi(dynamic_cast<const TKontrolMemStateCO *>(Obj), Kolonne);
    });
    grKontroller->SetOnKOVSetValue(
        [this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value, TKOVError *&Fejl) {
            if (auto *raekke = dynamic_cast<TKontrolMemStateCO *>(Obj))
                SaetVaerdi(raekke, Kolonne, Value, Fejl);
        });
    grKontroller->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(dynamic_cast<const TKontrolMemStateCO *>(Obj), Egenskab);
    });
    grKontroller->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &, QColor &Tekst) {
            const auto *raekke = dynamic_cast<const TKontrolMemStateCO *>(Obj);
            if (!raekke)
                return;
            // While the panel holds an error the current row is drawn in the error colour and the
            // level colours are left out. KaldPaaKontrol redraws the list after a failure so that
            // this shows.
            if (fmErrorPanel->HarFejl()) {
                if (raekke == AktuelRaekke())
                    Tekst = kFejlFarve;
                return;
            }
            const TKontrolOplysningStateCO *o = raekke->kontroloplysning();
            if (!o || !raekke->foersteLinie())
                return;
            // Green marks a value whose own level is the district. The three values carry separate
            // levels, so one row can have a green lower limit beside an upper limit in the normal
            // colour.
            const bool kreds = (Egenskab == QLatin1String("2") && o->aktivPassivNiv() == NiveauKode::KREDSNIVEAU)
                || (Egenskab == QLatin1String("3") && o->granse1Niv() == NiveauKode::KREDSNIVEAU)
                || (Egenskab == QLatin1String("4") && o->granse2Niv() == NiveauKode::KREDSNIVEAU);
            if (kreds)
                Tekst = kGroen;
        });
    DimensionLinier::OpsaetGrid(grKontroller, pocMain, pmGrid, 260);
    // The text column is as wide as its 80 characters: on a smaller screen the grid scrolls sideways.
    grKontroller->setMinimumWidth(640);
    // Rows are made in pairs by VisListe and Ny. A single empty line kept by the grid would have
    // no partner, and ParAf finds a partner by position alone.
    grKontroller->SetKOVMaintainEmptyLine(false);
    grKontroller->SetKOVMultipleNewObjects(false);

    // Committing a row is what saves it. Gem catches nothing itself, so a failed save leaves it as
    // an exception into the session's commit, before the rows are marked as saved.
    esMain->SetOnKOVPostCommit([this](QObject *) { Gem(); });
    VisRaekkefejl(esMain, fmErrorPanel, [this] { grKontroller->RedrawCurrentRow(); });
    pocMain->SetOnKOVChange([this](QObject *) { RaekkeSkiftet(); });
}

// The server calls take -1 for the national level; otherwise they get the district chosen in the
// system class.
int TfrmKontrolGraenser::Kredsnr() const
{
    return FNiveau == QLatin1Char('L') ? -1 : SystemKlasse()->aktuelKredsnr();
}

TKontrolMemStateCO *TfrmKontrolGraenser::AktuelRaekke() const
{
    return dynamic_cast<TKontrolMemStateCO *>(pocMain->CurrentObject());
}

TKontrolOplysningStateCO *TfrmKontrolGraenser::AktuelOplysning() const
{
    const TKontrolMemStateCO *raekke = AktuelRaekke();
    return raekke ? raekke->kontroloplysning() : nullptr;
}

// The first row carries all the columns, the second just the continuation of the text. For a
// control 10 the first row shows 10, tekstLinie1 and the limits, the second tekstLinie2 with a
// blank A/P/F and empty cells elsewhere. A row without a record is empty throughout.
QVariant TfrmKontrolGraenser::CelleVaerdi(const TKontrolMemStateCO *Raekke, int Kolonne) const
{
    TKontrolOplysningStateCO *o = Raekke ? Raekke->kontroloplysning() : nullptr;
    if (!o)
        return {};
    if (!Raekke->foersteLinie()) {
        if (Kolonne == kolTekst)
            return o->tekstLinie2();
        if (Kolonne == kolAktivPassiv)
            return QStringLiteral(" ");
        return {};
    }
    switch (Kolonne) {
    case kolNr:
        return o->kontrolNr();
    case kolTekst:
        return o->tekstLinie1();
    case kolAktivPassiv:
        return AktivPassivBogstav(o->aktivPassiv());
    case kolGranse1:
        return o->granse1();
    case kolGranse2:
        return o->granse2();
    case kolStart:
        return Dato(o->startDato());
    case kolAccepterbar:
        return o->brugerAccepterbar() ? QStringLiteral("J") : QStringLiteral("N");
    case kolRettekode1:
        return RettekodeBogstav(o->retteKodeGr1());
    case kolRettekode2:
        return RettekodeBogstav(o->retteKodeGr2());
    case kolAjourDato:
        return Dato(o->ajourfortDato());
    case kolAjourAf:
        return o->ajourfortInitialer();
    default:
        return {};
    }
}

void TfrmKontrolGraenser::SaetVaerdi(TKontrolMemStateCO *Raekke, int Kolonne, const QVariant &Vaerdi, TKOVError *&Fejl)
{
    TKontrolOplysningStateCO *o = Raekke->kontroloplysning();
    if (!o)
        return;
    // Set before the value is checked, so a refused entry also counts as typing and keeps
    // RaekkeSkiftet from dropping a new pair when the user moves on.
    FRaekkeAendret = true;
    // A refusal leaves the record unchanged and hands back an error whose property is the column
    // number as text, the form in which the other grid callbacks get their column.
    const auto afvis
        = [&Fejl, Kolonne](int Kode) { Fejl = TKOVError::CreateCode(QString::number(Kolonne), Kode, QString()); };
    const QString tekst = Vaerdi.toString().trimmed().toUpper();
    if (!Raekke->foersteLinie()) {
        if (Kolonne == kolTekst)
            o->SettekstLinie2(Vaerdi.toString());
        return;
    }
    switch (Kolonne) {
    case kolNr:
        o->SetkontrolNr(ErTomtTal(Vaerdi) ? 0 : int(Vaerdi.toDouble()));
        break;
    case kolTekst:
        o->SettekstLinie1(Vaerdi.toString());
        break;
    case kolAktivPassiv: {
        // F can be entered at the national level only. Typing "f" there is upper-cased and stored
        // as FAST; in a district it is refused with that level's own error code. An empty entry is
        // accepted and stored as UDEFINERET.
        const QString tilladte = FNiveau == QLatin1Char('L') ? QStringLiteral("FAP") : QStringLiteral("AP");
        const QChar bogstav = tekst.isEmpty() ? QLatin1Char(' ') : tekst.at(0);
        if (bogstav != QLatin1Char(' ') && !tilladte.contains(bogstav)) {
            afvis(FNiveau == QLatin1Char('L') ? FejlAktivPassivLand : FejlAktivPassivKreds);
            return;
        }
        o->SetaktivPassiv(bogstav == QLatin1Char('A') ? AktivPassivKode::AKTIV
                : bogstav == QLatin1Char('P')         ? AktivPassivKode::PASSIV
                : bogstav == QLatin1Char('F')         ? AktivPassivKode::FAST
                                                      : AktivPassivKode::UDEFINERET);
        break;
    }
    case kolGranse1:
    case kolGranse2: {
        // An emptied limit is stored as 0, so afterwards it cannot be told from a limit typed as
        // 0.
        const double graense = ErTomtTal(Vaerdi) ? 0.0 : Vaerdi.toDouble();
        if (Kolonne == kolGranse1)
            o->Setgranse1(graense);
        else
            o->Setgranse2(graense);
        break;
    }
    case kolAccepterbar:
        // Unlike A/P/F, an empty entry is refused here: the record holds a bool and has no third
        // state.
        if (tekst != QLatin1String("J") && tekst != QLatin1String("N")) {
            afvis(FejlAccepterbar);
            return;
        }
        o->SetbrugerAccepterbar(tekst == QLatin1String("J"));
        break;
    case kolRettekode1:
    case kolRettekode2: {
        // The letter's place in this string is cast straight to RetteKode: O stands at place 2 and
        // becomes the code with value 2. The order of the letters must therefore follow the values
        // of the enum. An empty entry is refused.
        static const QString koder = QStringLiteral("LION");
        if (tekst.size() != 1 || !koder.contains(tekst.at(0))) {
            afvis(FejlRettekode);
            return;
        }
        const RetteKode kode = static_cast<RetteKode>(koder.indexOf(tekst.at(0)));
        if (Kolonne == kolRettekode1)
            o->SetretteKodeGr1(kode);
        else
            o->SetretteKodeGr2(kode);
        break;
    }
    default:
        break;
    }
}

// Decides cell by cell, in steps: update access to the level, a record on the row, then the row of
// the pair, and last the column. The start date and the two update stamps fall to the default and
// stay closed for everybody.
bool TfrmKontrolGraenser::MaaRedigere(const TKontrolMemStateCO *Raekke, const QString &Egenskab) const
{
    if (!HarOpdateringsAdgang(FNiveau, false))
        return false;
    const TKontrolOplysningStateCO *o = Raekke ? Raekke->kontroloplysning() : nullptr;
    if (!o)
        return false;
    const int type = SystemKlasse()->aktuelBrugertype();
    const bool land = FNiveau == QLatin1Char('L');
    bool ok = false;
    const int kolonne = Egenskab.toInt(&ok);
    if (!ok)
        return false;
    // On the second row just the text can be edited, under the same condition as the text of the
    // first row.
    if (!Raekke->foersteLinie())
        return kolonne == kolTekst && land && type == 12;
    switch (kolonne) {
    case kolNr:
        // The number is open until the pair has been saved; Gem closes it by setting gemt on both
        // rows.
        return !Raekke->gemt();
    case kolTekst:
    case kolAccepterbar:
    case kolRettekode1:
    case kolRettekode2:
        return land && type == 12;
    case kolAktivPassiv:
        // A control marked FAST keeps that mark in the districts, where F could not be typed back
        // either.
        if (!land && o->aktivPassiv() == AktivPassivKode::FAST)
            return false;
        return !(land && type == 21);
    // The two limits are locked separately. With code L on the first and O on the second, a
    // district can edit the second limit alone. KUN_OP and KUN_NED leave the cell open at this
    // point.
    case kolGranse1:
        return land || o->retteKodeGr1() != RetteKode::KREDS_LAAST;
    case kolGranse2:
        return land || o->retteKodeGr2() != RetteKode::KREDS_LAAST;
    default:
        return false;
    }
}

// The current row is committed first. If that fails, the level stays, and the last line puts the
// radio button back to the level still shown, since the click has already moved it. Choosing the
// level already shown commits the row but fetches nothing.
void TfrmKontrolGraenser::SkiftNiveau(QChar Niveau)
{
    if (grKontroller->UpdateCurrentRow() && Niveau != FNiveau) {
        reqList->PostRequest(nullptr);
        FNiveau = Niveau;
    }
    (FNiveau == QLatin1Char('L') ? rbLand : rbKreds)->setChecked(true);
}

void TfrmKontrolGraenser::Laes()
{
    {
        // Emptying and filling the grid moves its current row. With the flag set RaekkeSkiftet
        // does no more than clear the error, and it is called once below, after the flag has been
        // put back, to set up the row that ended up current.
        const QScopedValueRollback<bool> genindlaeser(FGenindlaeser, true);
        VisListe();
    }
    FRaekkeAendret = false;
    RaekkeSkiftet();
}

// The grid is emptied and the remembered row and record are dropped before the fetch. If the fetch
// fails, the grid therefore stays empty and nothing points at rows that are gone.
void TfrmKontrolGraenser::VisListe()
{
    grKontroller->RydListe();
    FAktuel = {};
    FSidsteOplysning = nullptr;
    FSidsteRaekke = nullptr;
    TKOVObjectList *liste = nullptr;
    KaldOgVisFejlIBoks(
        [&] {
            const TTimeglas timeglas;
            liste
                = MedGenforsoeg([this] { return SystemKlasse()->kontrolFacade()->listKontrolOplysninger(Kredsnr()); });
        },
        {.Fokus = this});
    if (!liste)
        return;
    const std::unique_ptr<TKOVObjectList> hentet(liste);
    // Reached only when there is a new list. The old records can go now because the rows that
    // referred to them left the grid at the top of the method.
    FAlle->ClearItems();
    QList<TKontrolOplysningStateCO *> sorteret;
    for (int i = 0; i < hentet->Count(); ++i) {
        auto *o = static_cast<TKontrolOplysningStateCO *>(hentet->Objects(i));
        sorteret.append(o);
        FAlle->Add(o);
    }
    // The records are FAlle's from here on, so the fetched list is emptied before the unique_ptr
    // destroys it at the end of the method.
    hentet->Clear();
    // GaaTilNummer relies on rising numbers. Records with the same number keep the order in which
    // they were fetched.
    std::stable_sort(
        sorteret.begin(), sorteret.end(), [](const TKontrolOplysningStateCO *A, const TKontrolOplysningStateCO *B) {
            return A->kontrolNr() < B->kontrolNr();
        });
    auto *raekker = new TKOVObjectList;
    for (TKontrolOplysningStateCO *o : std::as_const(sorteret)) {
        // Controls 30 and 10 become four rows: 10 first, 10 second, 30 first, 30 second. The
        // partners must stay next to each other in this order, as ParAf steps one row up or down
        // to find the other.
        for (const bool foerste : {true, false}) {
            auto *r = CreateNew<TKontrolMemStateCO>();
            // What comes from the server is saved by definition. The rows made in Ny get false,
            // and ErNytPar tells a new pair by that.
            r->Setgemt(true);
            r->SetfoersteLinie(foerste);
            r->Setkontroloplysning(o);
            raekker->Add(r);
        }
    }
    grKontroller->ShowList(raekker);
    // The list built here is given up as soon as the grid has shown it; later code reaches the
    // rows through GetObjectList.
    FreeAndNilObjectList(raekker);
    grKontroller->RedrawList();
}

void TfrmKontrolGraenser::Gem()
{
    // Ny raises FOpretter while it inserts its rows. A commit set off in that time must not send
    // the still empty record.
    if (FOpretter)
        return;
    TKontrolMemStateCO *raekke = AktuelRaekke();
    TKontrolOplysningStateCO *o = raekke ? raekke->kontroloplysning() : nullptr;
    if (!o)
        return;
    const auto slut = qScopeGuard([this] { FOpretter = false; });
    fmErrorPanel->RydFejl();
    {
        const TTimeglas timeglas;
        MedGenforsoeg([this, o] { SystemKlasse()->kontrolFacade()->gemKontrolOplysning(o, Kredsnr()); });
    }
    const TAktuelleValg par = ParAf(raekke);
    // Both rows show the same record, so a commit from either one saves the pair. Marking one
    // alone would leave ErNytPar or MaaRedigere with a wrong answer for the other.
    for (TKontrolMemStateCO *r : {par.Linie1, par.Linie2})
        if (r)
            r->Setgemt(true);
    if (par.Index >= 0) {
        grKontroller->RedrawRow(par.Index);
        grKontroller->RedrawRow(par.Index + 1);
    }
    // Put off to the event loop because the session is still inside its commit here, and
    // UpdateControlStates asks it whether there are changes.
    QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
}

// Finds the pair from either of its rows. Row 5, a second row, gives rows 4 and 5 with Index 4;
// row 4 gives the same. A null row, or one no longer in the grid, gives an untouched
// TAktuelleValg, and a partner outside the list comes back as null, so callers test both.
TfrmKontrolGraenser::TAktuelleValg TfrmKontrolGraenser::ParAf(TKontrolMemStateCO *Raekke) const
{
    TAktuelleValg par;
    TKOVObjectList *raekker = grKontroller->GetObjectList();
    const int index = Raekke ? raekker->IndexOf(Raekke) : -1;
    if (index < 0)
        return par;
    const int foerste = Raekke->foersteLinie() ? index : index - 1;
    const auto raekkeAf = [raekker](int I) {
        return I >= 0 && I < raekker->Count() ? static_cast<TKontrolMemStateCO *>(raekker->Objects(I)) : nullptr;
    };
    par.Linie1 = raekkeAf(foerste);
    par.Linie2 = raekkeAf(foerste + 1);
    par.Oplysning = Raekke->kontroloplysning();
    par.Index = foerste;
    return par;
}

bool TfrmKontrolGraenser::ErNytPar(const TAktuelleValg &Par) const
{
    return Par.Linie1 && !Par.Linie1->gemt();
}

// Takes the pair off the client without telling the server. Removing rows can move the current
// row, so the caller holds FGenindlaeser meanwhile. The membership tests make a record or row that
// is already gone harmless.
void TfrmKontrolGraenser::FjernPar(const TAktuelleValg &Par)
{
    if (Par.Oplysning) {
        if (const int i = FAlle->IndexOf(Par.Oplysning); i >= 0) {
            FAlle->Delete(i);
            TKOVForretningsKlasse::Free(Par.Oplysning);
        }
    }
    for (TKontrolMemStateCO *r : {Par.Linie2, Par.Linie1})
        if (r && grKontroller->GetObjectList()->IndexOf(r) >= 0)
            grKontroller->RemoveObject(r);
}

void TfrmKontrolGraenser::Ny()
{
    UpdateControlStates();
    if (!pmiNy->isEnabled() || !grKontroller->UpdateCurrentRow())
        return;
    // The new pair goes in after the current one, not at its place by number. The search in
    // GaaTilNummer needs sorted rows, so it reads the list again first.
    FGenindlaesFoerGaaTil = true;
    {
        // Until both rows are in place the row change must not work on half a pair. RaekkeSkiftet
        // returns early under this flag, which is why the fields it normally keeps are set by hand
        // below.
        const QScopedValueRollback<bool> opretter(FOpretter, true);
        auto *o = CreateNew<TKontrolOplysningStateCO>();
        FAlle->Add(o);
        auto *linie1 = CreateNew<TKontrolMemStateCO>();
        auto *linie2 = CreateNew<TKontrolMemStateCO>();
        const auto frigiv = qScopeGuard([linie1, linie2] {
            TKOVForretningsKlasse::Free(linie1);
            TKOVForretningsKlasse::Free(linie2);
        });
        linie1->SetfoersteLinie(true);
        for (TKontrolMemStateCO *r : {linie1, linie2}) {
            r->Setgemt(false);
            r->Setkontroloplysning(o);
        }
        // The pair goes right after the current one, never between two partners: with the current
        // pair at 4 and 5 the new rows become 6 and 7. After the last pair the index equals the
        // count and the rows are appended; in an empty grid it is 0.
        const int index = FAktuel.Linie1 ? std::min(FAktuel.Index + 2, grKontroller->GetObjectList()->Count()) : 0;
        // Not as the grid's own new rows, which it would drop when the cursor moves between them: an
        // untouched pair goes again through the row change.
        grKontroller->InsertObject(linie1, index, false, false);
        grKontroller->InsertObject(linie2, index + 1, false, true);
        FRaekkeAendret = false;
        FAktuel = {linie1, linie2, o, index};
        FSidsteOplysning = o;
        FSidsteRaekke = linie1;
        grKontroller->GotoCell(kolNr, grKontroller->FixedRows() + index);
        grKontroller->setFocus();
    }
    UpdateControlStates();
}

void TfrmKontrolGraenser::Ret()
{
    if (grKontroller->UpdateCurrentRow())
        grKontroller->SetRowModified();
}

// Runs a server call for the current control and returns whether it succeeded; the callers change
// or fetch the list on true alone. A failure with an error of its own is shown in the panel, and
// no exception is passed on for one without.
bool TfrmKontrolGraenser::KaldPaaKontrol(const std::function<void()> &Kald)
{
    // A failure without an error says what it was in a box.
    const auto derefter = [this](const EKOVSaveException &E) {
        if (!KaldetsFejl(E)) {
            const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0, QString::fromUtf8(E.what())));
            SystemKlasse()->ShowError(besked.get(), this);
        }
        grKontroller->RedrawList();
    };
    return KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            Kald();
        },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = derefter});
}

void TfrmKontrolGraenser::SletVersion()
{
    // The enabled state hangs on the focus and the current row, which may have changed since it
    // was last set, so it is worked out again before it is tested. The other commands begin in the
    // same way.
    UpdateControlStates();
    if (!mniSletversion->isEnabled() || !grKontroller->UpdateCurrentRow())
        return;
    grKontroller->CancelCellEdit();
    TKontrolOplysningStateCO *o = AktuelOplysning();
    if (o && KaldPaaKontrol([this, o] { SystemKlasse()->kontrolFacade()->sletKontrolOplysning(o, Kredsnr()); }))
        Laes();
    UpdateControlStates();
}

void TfrmKontrolGraenser::SletAlt()
{
    UpdateControlStates();
    if (!mniSletalt->isEnabled() || !grKontroller->UpdateCurrentRow())
        return;
    TKontrolMemStateCO *raekke = AktuelRaekke();
    TKontrolOplysningStateCO *o = raekke ? raekke->kontroloplysning() : nullptr;
    if (!o)
        return;
    const std::unique_ptr<TKOVError> spoergsmaal(
        TKOVError::CreateFmt(QString(), SpoergSletAlt, QString(), {QString::number(o->kontrolNr())}));
    spoergsmaal->SetStyle(KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    QApplication::beep();
    if (SystemKlasse()->ShowError(spoergsmaal.get(), this) != KOVMessageBox::IDOK)
        return;
    // The pair is looked up while its rows are still in the grid.
    const TAktuelleValg par = ParAf(raekke);
    // An extra reference keeps the record alive through the server call and its removal from
    // FAlle, until the method is left.
    o->IncRefCount();
    const auto frigiv = qScopeGuard([o] { TKOVForretningsKlasse::Free(o); });
    if (!KaldPaaKontrol([o] { SystemKlasse()->kontrolFacade()->sletAltKontrolOplysning(o); }))
        return;
    // Only a control the server deleted leaves the list of all.
    if (const int i = FAlle->IndexOf(o); i >= 0) {
        FAlle->Delete(i);
        TKOVForretningsKlasse::Free(o);
    }
    {
        const QScopedValueRollback<bool> genindlaeser(FGenindlaeser, true);
        for (TKontrolMemStateCO *r : {par.Linie2, par.Linie1})
            if (r && grKontroller->GetObjectList()->IndexOf(r) >= 0)
                grKontroller->RemoveObject(r);
    }
    // The remembered row and record have just been removed. Cleared here, they make RaekkeSkiftet
    // take the row now current as a fresh start and not look for a pair to drop.
    FSidsteOplysning = nullptr;
    FSidsteRaekke = nullptr;
    RaekkeSkiftet();
    grKontroller->setFocus();
    UpdateControlStates();
}

void TfrmKontrolGraenser::StopKontrol()
{
    UpdateControlStates();
    if (!mniSTOPkontrol->isEnabled() || !grKontroller->UpdateCurrentRow())
        return;
    TKontrolOplysningStateCO *o = AktuelOplysning();
    if (o && KaldPaaKontrol([o] { SystemKlasse()->kontrolFacade()->stopKontrolOplysning(o); }))
        Laes();
    UpdateControlStates();
}

// The open cell editor is cancelled before the session rolls back, so that its text cannot be
// written into the restored record. A new pair has no saved state to return to and goes when the
// list is fetched again; a saved row just needs redrawing.
void TfrmKontrolGraenser::Fortryd()
{
    UpdateControlStates();
    if (!pmiFortryd->isEnabled())
        return;
    grKontroller->CancelCellEdit();
    esMain->Rollback();
    const TKontrolMemStateCO *raekke = AktuelRaekke();
    if (raekke && !raekke->gemt())
        Laes();
    else
        grKontroller->RedrawList();
    fmErrorPanel->RydFejl();
    UpdateControlStates();
}

// Goes to the first control whose number is not below the one typed. With controls 10 and 30,
// typing 30 moves to its A/P/F cell and gives the grid the focus; typing 20 also lands on 30 but
// keeps the column and leaves the focus in the field; typing 40 moves nothing.
void TfrmKontrolGraenser::GaaTilNummer()
{
    if (FGenindlaesFoerGaaTil) {
        FGenindlaesFoerGaaTil = false;
        Laes();
    }
    const double tal = edkontrolNr->GetKOVValue();
    if (tal == edkontrolNr->NullValue())
        return;
    const int nummer = int(tal);
    TKOVObjectList *raekker = grKontroller->GetObjectList();
    for (int i = 0; i < raekker->Count(); ++i) {
        const auto *r = static_cast<const TKontrolMemStateCO *>(raekker->Objects(i));
        const TKontrolOplysningStateCO *o = r->kontroloplysning();
        if (!r->foersteLinie() || !o || o->kontrolNr() < nummer)
            continue;
        const bool lige = o->kontrolNr() == nummer;
        grKontroller->GotoCell(lige ? kolAktivPassiv : grKontroller->Col(), grKontroller->FixedRows() + i);
        if (lige)
            grKontroller->setFocus();
        return;
    }
}

void TfrmKontrolGraenser::RaekkeSkiftet()
{
    fmErrorPanel->RydFejl();
    if (FOpretter || FGenindlaeser)
        return;
    TKontrolMemStateCO *raekke = AktuelRaekke();
    const TKontrolOplysningStateCO *o = raekke ? raekke->kontroloplysning() : nullptr;
    // Records are compared, not rows: stepping between the two rows of one control is no change,
    // so a new pair survives while the user moves inside it.
    if (o != FSidsteOplysning) {
        TKOVObjectList *raekker = grKontroller->GetObjectList();
        // The remembered row may have left the grid since. It has to be looked up before anything
        // reads from it.
        if (FSidsteRaekke && raekker->IndexOf(const_cast<TKontrolMemStateCO *>(FSidsteRaekke)) < 0)
            FSidsteRaekke = nullptr;
        // A new pair nobody typed into goes again.
        if (!FRaekkeAendret && FSidsteRaekke) {
            const TAktuelleValg sidste = ParAf(const_cast<TKontrolMemStateCO *>(FSidsteRaekke));
            if (ErNytPar(sidste)) {
                raekke->IncRefCount();
                const auto frigiv = qScopeGuard([raekke] { TKOVForretningsKlasse::Free(raekke); });
                {
                    // Removing the pair fires the row change again; the flag keeps that call from
                    // coming back in here.
                    const QScopedValueRollback<bool> genindlaeser(FGenindlaeser, true);
                    FjernPar(sidste);
                }
                // The removal shifts the rows below it. If the new pair was 6 and 7 and the user
                // moved to row 8, that row is now 6, and the cursor is put back on it.
                if (const int ny = raekker->IndexOf(raekke); ny >= 0)
                    grKontroller->GotoCell(grKontroller->Col(), grKontroller->FixedRows() + ny);
            }
        }
        FSidsteOplysning = o;
        FRaekkeAendret = false;
    }
    FSidsteRaekke = raekke;
    FAktuel = ParAf(raekke);
    UpdateControlStates();
}

// True only for the number field and the two level buttons. No focus at all, or focus on a tool
// bar button, counts as being in the grid, so the row commands stay available.
bool TfrmKontrolGraenser::FokusUdenforGrid() const
{
    const QWidget *fokus = QApplication::focusWidget();
    return fokus && (fokus == edkontrolNr || fokus == rbKreds || fokus == rbLand);
}

void TfrmKontrolGraenser::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // Nothing can be set before the grid and the menu actions exist.
    if (!grKontroller || !mniNy)
        return;
    const TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    const bool land = FNiveau == QLatin1Char('L');
    const TKontrolMemStateCO *raekke = AktuelRaekke();
    const TKontrolOplysningStateCO *o = raekke ? raekke->kontroloplysning() : nullptr;
    const bool gemt = raekke && raekke->gemt() && o;
    // User types 10 and 12 have separate lists of own districts; the flag stays false for other
    // types.
    const bool egenKreds = (type == 10 && system->egneKredseKOV().IndexOf(system->aktuelKredsnr()) >= 0)
        || (type == 12 && system->egneKredseZJ().IndexOf(system->aktuelKredsnr()) >= 0);
    const bool udenfor = FokusUdenforGrid();

    // Closed while the current row is unsaved, so a second new pair cannot be started from a first
    // one.
    pmiNy->setEnabled(!udenfor && land && type == 12 && (!raekke || raekke->gemt()));
    mniNy->setEnabled(pmiNy->isEnabled());
    mniSletalt->setEnabled(!udenfor && gemt && land && type == 12);
    mniSTOPkontrol->setEnabled(mniSletalt->isEnabled());
    // In a district, type 21 may delete a version anywhere, types 10 and 12 in their own
    // districts; at the national level it takes type 12.
    mniSletversion->setEnabled(!udenfor && gemt
        && ((!land && (type == 21 || ((type == 10 || type == 12) && egenKreds))) || (land && type == 12)));
    mniRet->setEnabled(!udenfor && gemt);
    pmiFortryd->setEnabled(!udenfor && raekke);

    // Going to a number or changing level can replace the whole list, so both are closed while an
    // error is shown or something typed has not been saved. The district button also needs a
    // chosen district.
    const bool skift = !fmErrorPanel->HarFejl() && !esMain->HasChanges() && !grKontroller->CellModified();
    edkontrolNr->setEnabled(skift);
    rbKreds->setEnabled(skift && system->aktuelKredsnr() >= 1);
    rbLand->setEnabled(skift);
}

bool TfrmKontrolGraenser::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == edkontrolNr && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            GaaTilNummer();
            // The key stops here and is not passed on to the number field.
            return true;
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

// Closing commits the current row, which also saves it; a row that cannot be committed keeps the
// window open through closeEvent.
bool TfrmKontrolGraenser::FormCloseQuery()
{
    return grKontroller->UpdateCurrentRow();
}

void TfrmKontrolGraenser::closeEvent(QCloseEvent *Event)
{
    if (!FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

bool TfrmKontrolGraenser::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
