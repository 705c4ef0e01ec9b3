/*
 * Selects the view of a designation from a table and lets it fit the dialog to that designation.
 * initDialog stores the form and then adjusts menus, panels, combos and grid in a fixed order.
 * Afterwards the view works through the handlers of the two combos: each first has the current row
 * stored, then writes the choice to the parameter state and tells the frame's selection that it
 * changed. The I/S distribution overrides the grid and period steps, because its headings come
 * from the server.
 */
#include "modules/opgoerelse/forms/supplerende/SupplOplVisning.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QScopeGuard>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningerSelectionController.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/PeriodeStrategi.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "modules/supplerendeoplysninger/controlclasses/SupplOplGridController.h"

using supplerendeoplysninger::SupplOplDialogbetegnelse;

namespace {

struct TSOOpgaveRaekke
{
    SupplOplDialogbetegnelse Betegnelse;
    const char *Titel;
};

// Titles are looked up by designation, so the order here does not matter; the combo follows the
// designation numbers. Some titles occur twice and cannot serve as keys.
const TSOOpgaveRaekke kSOOpgaver[] = {
    {SupplOplDialogbetegnelse::ST_BEREGNINGER, "Beregninger"},
    {SupplOplDialogbetegnelse::ST_SKAT_BEREGN, "Skattemæssige beregninger"},
    {SupplOplDialogbetegnelse::ST_DATA, "Datahåndtering"},
    {SupplOplDialogbetegnelse::ST_UDSKRIFTER, "Udskrifter"},
    {SupplOplDialogbetegnelse::ST_SELSKAB, "Virksomhedsoplysninger"},
    {SupplOplDialogbetegnelse::ST_ERKLAERING, "Erklæringsoplysninger"},
    {SupplOplDialogbetegnelse::ST_OPGAVESTYRING, "Opgavestyring"},
    {SupplOplDialogbetegnelse::SAT_S_LANDBRUG, "Skattebilag og -regnskab"},
    {SupplOplDialogbetegnelse::SAT_S_RES, "Skat - balance"},
    {SupplOplDialogbetegnelse::SAT_S_AKT, "Skat - privat balance"},
    {SupplOplDialogbetegnelse::SAT_A_RES, "Årsrapport - resultat"},
    {SupplOplDialogbetegnelse::SAT_A_AKT, "Årsrapport - aktiver"},
    {SupplOplDialogbetegnelse::SAT_A_PAS, "Årsrapport - passiver"},
    {SupplOplDialogbetegnelse::SAT_A_PES, "Årsrapport - pengestrøm mv."},
    {SupplOplDialogbetegnelse::SAT_D_AN, "Analysetal landbrug"},
    {SupplOplDialogbetegnelse::SAT_D_AN_F, "Analysetal forretning"},
    {SupplOplDialogbetegnelse::SAT_PG_UOPD, "Produktionsgrene landbrug"},
    {SupplOplDialogbetegnelse::SAT_PG_F_UOPD, "Produktionsgrene forretning"},
    {SupplOplDialogbetegnelse::PERIODENS_DATA_BERUD_BEREGNINGER, "Beregninger"},
    {SupplOplDialogbetegnelse::PERIODENS_DATA_BERUD_SKAT_BEREGNINGER, "Skattemæssige beregninger"},
    {SupplOplDialogbetegnelse::PERIODENS_DATA_BERUD_DATAHAANDTERING, "Datahåndtering"},
    {SupplOplDialogbetegnelse::P_MA, "Mark"},
    {SupplOplDialogbetegnelse::P_HU, "Husdyr"},
    {SupplOplDialogbetegnelse::P_KA, "Kap. og finans"},
    {SupplOplDialogbetegnelse::P_MAA, "Mål/fremskrivning"},
    {SupplOplDialogbetegnelse::P_FO, "Statistik mv."},
    {SupplOplDialogbetegnelse::P_FMP, "Følsomhed, mål og potentiale"},
};

using TSOVisning = TSupplOplVisning;

// The ten views; the split ones name their first task's designation.
const TSOVisningsBeskrivelse kSOVisninger[] = {
    {"TSOVStamdataBerud", 0, 7, 1, "Stamdata - beregninger og udskrifter", 51103000, 'T', false, 0, true,
        TSOVisning::Sted | TSOVisning::Niveau, 0, false, -1, -1},
    {"TSOVSidsteAarsTalSkatter", 8, 8, -1, "Sidste års tal - Skatter", 51102000, 'S', false, 0, false,
        TSOVisning::Sted | TSOVisning::StedDeaktiveret, 0, false, -1, -1},
    {"TSOVSidsteAarsTalRegnsk", 9, 16, 10, "Sidste års tal - Regnskaber", 51101000, 'S', true, 0, false,
        TSOVisning::Sted | TSOVisning::Ajour, 0, true, -1, -1},
    {"TSOVSidsteAarsTalProduktionsgrenstal", 17, 21, 18, "Sidste års tal - Internt regnskab", 51105000, 'S', true, 0,
        false, TSOVisning::Sted | TSOVisning::AlleUdfyldte | TSOVisning::Ajour, 0, true, 1, -1},
    {"TSOVPeriodensDataBerud", 22, 25, 23, "Periodens data - Beregninger og udskrifter", 51107000, 'T', false, 0, true,
        TSOVisning::Sted | TSOVisning::Niveau, 0, false, -1, -1},
    {"TSOVPeriodensDataSelvangSkat", 26, 26, -1, "Periodens data - Selvangivelse og skat", 51108000, 'O', false, 0,
        false, TSOVisning::Sted | TSOVisning::Niveau, 0, false, -1, -1},
    {"TSOVStamdataISFordeling", 34, 34, -1, "Stamdata - I/S fordeling", 51110000, 'O', false, 0, true, 0,
        TSOVisning::Sted | TSOVisning::AlleUdfyldte, false, 0, 1},
    {"TSOVStamdataISLandKreds", 35, 35, -1, "Stamdata - I/S fordeling Land/Kreds", 51110000, 'O', false, 0, true,
        TSOVisning::Niveau, TSOVisning::Sted | TSOVisning::AlleUdfyldte, false, -1, -1},
    {"TSOVPeriodensDataProdDrift", 37, 42, 37, "Periodens data - Produktionsoplysninger drift", 51112000, 'O', false, 1,
        false, TSOVisning::Sted | TSOVisning::AlleUdfyldte | TSOVisning::Niveau, TSOVisning::Ajour, true, 1, 0},
    {"TSOVTBilledkoder", 44, 44, -1, "Ejendom supplerende oplysninger", 1080100, 'O', false, 2, true,
        TSOVisning::GaaTil | TSOVisning::Sted | TSOVisning::AlleUdfyldte | TSOVisning::Niveau, TSOVisning::Ajour, true,
        1, 0},
};

std::unique_ptr<TPeriodeStrategi> PeriodeStrategiFor(char Periode)
{
    if (Periode == 'S')
        return std::make_unique<TPeriodeStrategiSidsteAarsTal>();
    if (Periode == 'O')
        return std::make_unique<TPeriodeStrategiOpgOgSidste>();
    // Every other letter, such as the table's 'T', gets the base strategy.
    return std::make_unique<TPeriodeStrategi>();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Tasks

TSOVisningsOpgave::TSOVisningsOpgave(SupplOplDialogbetegnelse Betegnelse, const char *Titel)
    : FBetegnelse(Betegnelse)
    , FTitel(QString::fromUtf8(Titel))
{ }

std::unique_ptr<TSOVisningsOpgave> TSOVisningsOpgave::ForDialogbetegnelse(int Betegnelse)
{
    for (const TSOOpgaveRaekke &raekke : kSOOpgaver)
        if (int(raekke.Betegnelse) == Betegnelse)
            return std::make_unique<TSOVisningsOpgave>(raekke.Betegnelse, raekke.Titel);
    // A designation without a title is no task; bygOpgaveliste skips it.
    return nullptr;
}

void TSOVisningsOpgave::saetDialogbetegnelse(TSupplerendeOplysningerParamStateCO *Param) const
{
    Param->SetdialogBetegnelse(FBetegnelse);
}

// ---------------------------------------------------------------------------------------------------
// Views

const TSOVisningsBeskrivelse *TSupplOplVisning::Beskrivelse(int Betegnelse)
{
    // Both ends of a range are included and the ranges do not overlap, so the first match is the
    // only one. Designation 12 finds the row 9 to 16, and 30 finds none.
    for (const TSOVisningsBeskrivelse &raekke : kSOVisninger)
        if (Betegnelse >= raekke.Fra && Betegnelse <= raekke.Til)
            return &raekke;
    return nullptr;
}

// Null for a designation that no view covers, so the result must be tested before use.
std::unique_ptr<TSupplOplVisning> TSupplOplVisning::ForDialogbetegnelse(TSupplerendeOplysningerParamStateCO *Param)
{
    const int betegnelse = int(Param->dialogBetegnelse());
    const TSOVisningsBeskrivelse *raekke = Beskrivelse(betegnelse);
    if (!raekke)
        return nullptr;
    if (betegnelse == int(SupplOplDialogbetegnelse::STAMDATA_IS_FORDELING))
        return std::make_unique<TSOVStamdataISFordeling>(*raekke, Param);
    return std::make_unique<TSupplOplVisning>(*raekke, Param);
}

TSupplOplVisning::TSupplOplVisning(
    const TSOVisningsBeskrivelse &Beskrivelse, TSupplerendeOplysningerParamStateCO *Param)
    : FBeskrivelse(Beskrivelse)
    , FParam(Param)
    , FPeriodeStrategi(PeriodeStrategiFor(Beskrivelse.Periode))
    , FArbejdsblok(TSupplOplArbejdsblok::ForDialogbetegnelse(Param))
{
    if (erOpdelt()) {
        bygOpgaveliste();
        // With a first task of 10, designation 12 gives index 2, while 9 gives -1 and falls back
        // to the first task. The subtraction matches the list only as long as each designation
        // from FoersteOpgave to Til has a title in kSOOpgaver, since bygOpgaveliste leaves out
        // those without one.
        const int indeks = int(Param->dialogBetegnelse()) - FBeskrivelse.FoersteOpgave;
        FAktuelOpgave = indeks >= 0 && indeks < int(FOpgaver.size()) ? indeks : 0;
    }
}

// The combos' handlers are the view's: a dialog that gets another view must not call this one.
TSupplOplVisning::~TSupplOplVisning()
{
    // FForm is unset until initDialog has run. The handlers were connected with the form as their
    // context, so cutting the links from combo to form removes them, along with any other link
    // between the two.
    if (FForm) {
        QObject::disconnect(FForm->cmbPeriode, nullptr, FForm, nullptr);
        QObject::disconnect(FForm->cmbOpgave, nullptr, FForm, nullptr);
    }
}

void TSupplOplVisning::bygOpgaveliste()
{
    // A second call would add every task twice and upset the match between combo index and list
    // index.
    if (!FOpgaver.empty())
        throw Exception(QStringLiteral("Programfejl - bygOpgaveliste kaldt, liste ej tom"));
    for (int b = FBeskrivelse.FoersteOpgave; b <= FBeskrivelse.Til; ++b)
        if (std::unique_ptr<TSOVisningsOpgave> opgave = TSOVisningsOpgave::ForDialogbetegnelse(b))
            FOpgaver.push_back(std::move(opgave));
}

QString TSupplOplVisning::titel() const
{
    return QString::fromUtf8(FBeskrivelse.Titel);
}

std::unique_ptr<TSOBatchStrategy> TSupplOplVisning::batchStrategi() const
{
    return FArbejdsblok ? FArbejdsblok->batchStrategi() : std::make_unique<TSOBatchStrategy>();
}

void TSupplOplVisning::initDialog(TfrmSupplerendeOplysninger *Form)
{
    // Comes first, since all the steps below reach the dialog through FForm.
    FForm = Form;
    tilpasMenuer();
    // Must run before tilpasGrid: it may set the dates in the parameter state, and the I/S view
    // asks the server for participants by the end date while fitting its grid.
    tilpasDialog();
    tilpasKontrolbar();
    Form->setWindowTitle(titel());
    tilpasGrid();
    // Only after tilpasGrid does the block know its frame; before that the common width
    // calculation would just give its minimum.
    if (FArbejdsblok)
        Form->fmSupplerendeOplysninger->setMinimumWidth(FArbejdsblok->bredde());
    Form->setProperty("HelpContext", hjaelpKontekst());
    // The grid and the choice line have help pages at fixed offsets from the view's own: a context
    // of 51103000 gives 51103120 and 51103110.
    Form->fmSupplerendeOplysninger->grSupplerendeOplysninger->setProperty("HelpContext", hjaelpKontekst() + 120);
    Form->cbValglinie->setProperty("HelpContext", hjaelpKontekst() + 110);
    Form->mniVisningsHjaelp->setText(QString::fromUtf8("Hjælp til ") + titel());
    if (TSupplOplGridController *fag = Form->fmSupplerendeOplysninger->fagController())
        fag->SetnoegleLayout(noegleLayout());
}

// The dialog and the frame have separate actions for the same commands, so both sets are switched
// here and must be kept alike.
void TSupplOplVisning::tilpasMenuer()
{
    TfmSupplerendeOplysninger *frame = FForm->fmSupplerendeOplysninger;
    for (QAction *punkt : {FForm->mniRediger, FForm->mniSlet, FForm->mniFortryd, FForm->mniVis, FForm->mniVisinitdato,
             FForm->mniFunktioner, FForm->mniRegnemaskine, frame->mniSlet, frame->mniFortryd, frame->mniRegnemaskine})
        punkt->setEnabled(true);
    // These actions are hidden as well as disabled in views that use this version of the method.
    for (QAction *punkt : {FForm->mniStartbestilling, FForm->mniOpfriskbillede, FForm->N9}) {
        punkt->setEnabled(false);
        punkt->setVisible(false);
    }
    // A negative value leaves new lines as they are; 1 allows them and 0 forbids them, in the
    // dialog's menu and in the frame alike.
    if (FBeskrivelse.NyeLinier >= 0) {
        const bool ny = FBeskrivelse.NyeLinier == 1;
        FForm->mniNy->setEnabled(ny);
        frame->SetnyeLinierTilladt(ny);
    }
    if (visEgneVaerdierFremhaevet()) {
        FForm->mniVisovenliggende->setEnabled(true);
        frame->mniOvenliggende->setEnabled(true);
    }
}

void TSupplOplVisning::tilpasPaneler()
{
    // The period panel is asked for in every view and the task panel in split ones, whatever the
    // table says.
    const unsigned vis = FBeskrivelse.Paneler | Periode | (erOpdelt() ? Opgave : 0u);
    const std::pair<TQ27Panel *, unsigned> paneler[] = {
        {FForm->panGaaTilNummer, GaaTil},
        {FForm->panOpgave, Opgave},
        {FForm->panSted, Sted},
        {FForm->panPeriode, Periode},
        {FForm->panAlleUdfyldte, AlleUdfyldte},
        {FForm->panNiveau, Niveau},
        {FForm->panAjour, Ajour},
    };
    // Skjulte wins over the requested panels, so a bit set in both hides its panel.
    for (const auto &[panel, bit] : paneler)
        panel->setVisible((vis & bit) && !(FBeskrivelse.Skjulte & bit));
    // StedDeaktiveret belongs to no panel of its own; it keeps the place visible but locked.
    FForm->edSted->setEnabled(!(FBeskrivelse.Paneler & StedDeaktiveret));
    FForm->cmbPeriode->setEnabled(FBeskrivelse.PeriodeAktiv);
}

void TSupplOplVisning::tilpasDialog()
{
    if (erOpdelt()) {
        QComboBox *combo = FForm->cmbOpgave;
        // The combo belongs to the dialog and may still hold the tasks of a previous view.
        combo->clear();
        // The combo is at least 140 + 26 wide; if the widest title takes 200, it becomes 226, so
        // no title is cut off.
        int bredest = 140;
        for (const std::unique_ptr<TSOVisningsOpgave> &opgave : FOpgaver) {
            combo->addItem(opgave->titel());
            bredest = std::max(bredest, combo->fontMetrics().horizontalAdvance(opgave->titel()));
        }
        combo->setCurrentIndex(FAktuelOpgave);
        combo->setMinimumWidth(bredest + 26);
        // activated is sent only when the user chooses, so setting the index from code, here or
        // when a choice is undone, does not call the handler.
        QObject::connect(
            combo, QOverload<int>::of(&QComboBox::activated), FForm, [this](int Indeks) { skiftOpgave(Indeks); });
    }
    QComboBox *perioder = FForm->cmbPeriode;
    FPeriodeStrategi->tilpasPeriodeCombo(perioder);
    // Starts on the second period when the strategy calls the combo's current one historical and
    // there is a second; otherwise on the first.
    FPeriodeIndeks = FPeriodeStrategi->erHistorisk(perioder->currentIndex()) && perioder->count() > 1 ? 1 : 0;
    perioder->setCurrentIndex(FPeriodeIndeks);
    // With index 0 the dates already in the parameter state stand; only the move to the second
    // period replaces them.
    if (FPeriodeIndeks != 0) {
        if (TPeriodeStateCO *periode = TPeriodeStrategi::periodeVedIndeks(perioder, FPeriodeIndeks)) {
            FParam->SetdatoPrimo(periode->fraDato());
            FParam->SetdatoUltimo(periode->tilDato());
        }
    }
    QObject::connect(perioder, QOverload<int>::of(&QComboBox::activated), FForm, [this](int) { periodeSkiftet(); });
    // A negative value keeps the choice between all and filled items that the parameter state
    // already holds.
    if (FBeskrivelse.VisAlle >= 0)
        FParam->SetvisAlle(FBeskrivelse.VisAlle == 1);
    tilpasPaneler();
    // The latest update can only be found once the lines are read, so the frame calls back after
    // loading them.
    if (erGrupperet())
        FForm->fmSupplerendeOplysninger->SetefterGenindlaesning([this] { HandleContentLoadedForGrupperede(); });
}

void TSupplOplVisning::tilpasKontrolbar()
{
    FForm->ControlBarMain->setVisible(false);
}

void TSupplOplVisning::tilpasGrid()
{
    TfmSupplerendeOplysninger *frame = FForm->fmSupplerendeOplysninger;
    // The block sets which columns are visible before the headings below are changed.
    if (FArbejdsblok)
        FArbejdsblok->udfyld(frame);
    // Black means that the view does not set its own values apart.
    frame->SetegenFarve(visEgneVaerdierFremhaevet() ? TfmSupplerendeOplysninger::EgenVaerdiFarve : QColor(0, 0, 0));
    TQ27Grid *grid = frame->grSupplerendeOplysninger;
    const int betegnelse = int(FParam->dialogBetegnelse());
    // Here the two value columns stand for two persons, so they are named after them instead of
    // after their numbers.
    if (betegnelse == int(SupplOplDialogbetegnelse::PERIODENS_DATA_SELVANG_SKAT)) {
        if (TObjectColumn *k = grid->FindColumn(QStringLiteral("oplysning01")))
            k->ColName = QStringLiteral("Landmand");
        if (TObjectColumn *k = grid->FindColumn(QStringLiteral("oplysning02")))
            k->ColName = QString::fromUtf8("Ægtefælle");
        grid->ReloadColumns();
    } else if (betegnelse == int(SupplOplDialogbetegnelse::STAMDATA_IS_LANDKREDS)) {
        // Column names count from 0 and headings from 1: kolonneNavn(2) gets the heading "03:".
        for (int i = 1; i <= 12; ++i)
            if (TObjectColumn *k = grid->FindColumn(TSupplerendeOplysningBatchCO::kolonneNavn(i - 1)))
                k->ColName = QStringLiteral("%1:").arg(i, 2, 10, QLatin1Char('0'));
        // Keeps the first column in place while the twelve value columns scroll.
        grid->SetFixedCols(1);
        grid->ReloadColumns();
    }
}

// False when the current row cannot be stored; the caller must then undo the user's choice.
bool TSupplOplVisning::gemAktuelLinie()
{
    return FForm->fmSupplerendeOplysninger->KanGemmeAendringer();
}

void TSupplOplVisning::periodeSkiftet()
{
    QComboBox *perioder = FForm->cmbPeriode;
    const int indeks = perioder->currentIndex();
    // activated also comes when the same entry is chosen again; then there is nothing to store or
    // reload.
    if (indeks == FPeriodeIndeks)
        return;
    // The combo has already moved, so a refusal puts it back. FPeriodeIndeks and the dates are
    // still the old ones, and the row stays open for editing.
    if (!gemAktuelLinie()) {
        perioder->setCurrentIndex(FPeriodeIndeks);
        return;
    }
    FPeriodeIndeks = indeks;
    // An entry without a period leaves the dates unchanged.
    if (TPeriodeStateCO *periode = TPeriodeStrategi::periodeVedIndeks(perioder, indeks)) {
        FParam->SetdatoPrimo(periode->fraDato());
        FParam->SetdatoUltimo(periode->tilDato());
    }
    // The selection is told after the dates are in place, so that it works with the new period.
    if (TSupplerendeOplysningerSelectionController *valg = FForm->fmSupplerendeOplysninger->valg())
        valg->Aendret();
    // The hook for views whose grid depends on the period; the I/S view renews its headings here.
    efterPeriodeSkift();
}

void TSupplOplVisning::skiftOpgave(int Indeks)
{
    // Choosing the current task again does nothing, and an index outside the list is ignored.
    if (Indeks == FAktuelOpgave || Indeks < 0 || Indeks >= int(FOpgaver.size()))
        return;
    // As with the period, the row is stored under the old task before the designation changes; a
    // refusal moves the combo back.
    if (!gemAktuelLinie()) {
        FForm->cmbOpgave->setCurrentIndex(FAktuelOpgave);
        return;
    }
    FAktuelOpgave = Indeks;
    // The designation in the parameter state is what makes it another task, so it is set before
    // the selection is told.
    FOpgaver[std::size_t(Indeks)]->saetDialogbetegnelse(FParam);
    if (FForm) {
        if (TSupplerendeOplysningerSelectionController *valg = FForm->fmSupplerendeOplysninger->valg())
            valg->Aendret();
        FForm->fmSupplerendeOplysninger->NulstilTjekketOpgave();
    }
}

// Finds the line with the latest update among those whose first value is available, and gives it
// to the update panel.
void TSupplOplVisning::HandleContentLoadedForGrupperede()
{
    TfmSupplerendeOplysninger *frame = FForm->fmSupplerendeOplysninger;
    // Emptied first, so that the panel shows nothing when no line qualifies.
    FForm->pocAjour->SetObject(nullptr);
    TKOVObjectList *linier = frame->grSupplerendeOplysninger->GetObjectList();
    TSupplerendeOplysningBatchCO *senest = nullptr;
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = dynamic_cast<TSupplerendeOplysningBatchCO *>(linier->Objects(i));
        if (!linie || !linie->erTilgaengelig(QStringLiteral("oplysning01")))
            continue;
        // Only a strictly later date replaces the candidate, so the first of several equal ones
        // stays: of the values 5, 9 and 9 the second line is chosen.
        if (!senest || linie->ajourDato()->AsInteger() > senest->ajourDato()->AsInteger())
            senest = linie;
    }
    if (senest)
        FForm->pocAjour->SetObject(senest);
}

// ---------------------------------------------------------------------------------------------------
// The I/S distribution

void TSOVStamdataISFordeling::tilpasGrid()
{
    // The base call comes first because it shows the block's columns; those without a participant
    // are hidden afterwards by efterPeriodeSkift.
    TSupplOplVisning::tilpasGrid();
    FForm->fmSupplerendeOplysninger->grSupplerendeOplysninger->SetFixedCols(1);
    efterPeriodeSkift();
}

// Gives the columns their headings in three passes: all twelve get a neutral one, those with a
// participant are filled in, and the rest are hidden.
void TSOVStamdataISFordeling::efterPeriodeSkift()
{
    TQ27Grid *grid = FForm->fmSupplerendeOplysninger->grSupplerendeOplysninger;
    if (TObjectColumn *tekst = grid->FindColumn(QStringLiteral("tekst"))) {
        tekst->ColName = QStringLiteral("Deltagers ejendomsnummer ");
        tekst->SubCaption = QStringLiteral("Ideel andel ");
    }
    for (int i = 1; i <= 12; ++i) {
        if (TObjectColumn *k = grid->FindColumn(TSupplerendeOplysningBatchCO::kolonneNavn(i - 1))) {
            // The single space marks a column without a participant; the last loop looks for
            // exactly this text, so the two must stay the same.
            k->ColName = QStringLiteral("%1:").arg(i, 2, 10, QLatin1Char('0'));
            k->SubCaption = QStringLiteral(" ");
        }
    }
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    TKOVObjectList *deltagere = nullptr;
    // A refusal is shown in the error panel and ends the method: the twelve headings keep their
    // bare numbers and no column is hidden. Without a current member, -1 is sent as the system
    // number.
    if (!TfrmQ27::KaldOgVisFejl(FForm->errPanel,
            [&] {
                deltagere = MedGenforsoeg([&] {
                    return system->kasseregistreringFacade()->listKredsISOplysninger(
                        system->aktuelKredsnr(), FParam->datoUltimo(), medlem ? medlem->systemNummer() : -1);
                });
            },
            {.Ryd = true, .KastUdenFejl = false}))
        return;
    // The list is the caller's to free, and the guard does so on every way out from here,
    // exceptions included.
    auto frigiv = qScopeGuard([&] { FreeAndNilObjectList(deltagere); });
    for (int i = 0; i < deltagere->Count(); ++i) {
        const TKOVForretningsKlasse *deltager = deltagere->Objects(i);
        const int underkonto
            = const_cast<TKOVForretningsKlasse *>(deltager)->GetPropertyByName(QStringLiteral("kontospec")).toInt();
        // The sub-account number picks the column, and there are only twelve; others are passed
        // over.
        if (underkonto < 1 || underkonto > 12)
            continue;
        if (TObjectColumn *k = grid->FindColumn(TSupplerendeOplysningBatchCO::kolonneNavn(underkonto - 1))) {
            // Sub-account 3 with property 4711 and a share of 33.333 gives "03: 4711" above "33.33
            // %". asprintf writes a decimal point whatever the locale.
            k->ColName = QStringLiteral("%1: %2")
                             .arg(underkonto, 2, 10, QLatin1Char('0'))
                             .arg(const_cast<TKOVForretningsKlasse *>(deltager)
                                      ->GetPropertyByName(QStringLiteral("ejendom"))
                                      .toString());
            k->SubCaption = QString::asprintf("%.2f",
                                const_cast<TKOVForretningsKlasse *>(deltager)
                                    ->GetPropertyByName(QStringLiteral("pctAndel"))
                                    .toDouble())
                + QStringLiteral(" %");
        }
    }
    for (int i = 1; i <= 12; ++i) {
        const QString navn = TSupplerendeOplysningBatchCO::kolonneNavn(i - 1);
        // A filled-in share ends with " %", so it can never be mistaken for the marker.
        if (TObjectColumn *k = grid->FindColumn(navn); k && k->SubCaption == u" ")
            grid->SkjulKolonne(navn);
    }
    // Done once at the end, when headings and hidden columns are both settled.
    grid->ReloadColumns();
}
