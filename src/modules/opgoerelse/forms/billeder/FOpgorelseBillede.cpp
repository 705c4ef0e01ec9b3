/*
 * Runs a statement picture: a grid of primary account lines above a stack of tabbed frames, with
 * one error panel for both. Loaded() builds the frames and queues a load; IndlaesData() fetches
 * the parts of a mask into FIndhold and hands each to its grid or frame. An edited cell passes
 * NyVaerdi(), and the line's commit ends in GemLinie(), which posts it through the callers in
 * FPosteringsfelter. FLinieAendret marks a line not yet stored, and KanForlade() refuses to close
 * or go on while it is set. FFortryder, FGemmerLinie and FIndlaeser keep undo, saving and loading
 * from setting each other off.
 */
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/forms/billeder/GenerelOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStackedLayout>
#include <QToolBar>

#include "controls/AbstraktGridController.h"
#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/controlclasses/PosteringsGruppeFunktioner.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/BilledeUnderOpdatering.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// A deferred load of the parts of a mask.
class TIndlaesDataRequest : public TKOVRequest
{
public:
    TIndlaesDataRequest(TfrmOpgorelseBillede *Form, int Maske)
        : FForm(Form)
        , FMaske(Maske)
    { }
    void Execute() override
    {
        if (FForm)
            FForm->IndlaesData(FMaske);
    }

private:
    // Becomes null if the form is destroyed while the request waits in the queue, and Execute()
    // then does nothing.
    QPointer<TfrmOpgorelseBillede> FForm;
    int FMaske;
};

// The account key as the server and the lines carry it: no place or branch is 0, no code a blank.
int BilledKodeTal(int Vaerdi)
{
    // For example -1 becomes 0, while 0 and 7 stay as they are.
    return Vaerdi < 0 ? 0 : Vaerdi;
}

QChar BilledKodeTegn(QChar Vaerdi)
{
    return Vaerdi.isNull() ? QChar(u' ') : Vaerdi;
}

// Place, branch, person and business codes are normalised on both sides before they are compared,
// so a line with place -1 matches a key with place 0, and a null code matches a blank. The account
// number and its specification must be equal as they stand.
bool LinieHarNoegle(const TOpgoerelseStateCO *Linie, const TKontoNummer14CifretStateCO *Konto)
{
    return Linie->kontoGrund() == Konto->kontoGrundKonto() && Linie->kontoSpecifikation() == Konto->kontoSpecifikation()
        && BilledKodeTal(Linie->kodeSted()) == BilledKodeTal(Konto->kodeSted())
        && BilledKodeTegn(Linie->kodePerson()) == BilledKodeTegn(Konto->kodePerson())
        && BilledKodeTegn(Linie->kodeVirksomhed()) == BilledKodeTegn(Konto->kodeVirkPrivat())
        && BilledKodeTal(Linie->produktionsgren()) == BilledKodeTal(Konto->kodeProduktionsGren());
}

// A line not yet stored is known by the prefix of its object id. Null gives false, so a caller for
// whom null matters must test for it first, as LinieUaendret() does.
bool ErNyLinie(const TOpgoerelseStateCO *Linie)
{
    return Linie && Linie->ObjectID().startsWith(QStringLiteral("[NEW]"));
}

// Whether the error, or one of its list, says that another session has the statement open.
bool ErAabenAndetSted(const TKOVError *Fejl)
{
    // The call is recursive, so a list inside a list is searched too. A list without a match falls
    // through to the last line, where its own code is tested; null passes the cast as null and
    // ends as false.
    if (const auto *liste = dynamic_cast<const TMultiError *>(Fejl)) {
        for (int i = 0; i < liste->Count(); ++i) {
            if (ErAabenAndetSted(liste->GetError(i)))
                return true;
        }
    }
    return Fejl && Fejl->Code() == TfrmOpgorelseBillede::FejlAabenAndetSted;
}

const QColor kBilledFejlFarve(0xFF, 0x00, 0x00);
const QColor kBilledNiveauFarve(0x00, 0x80, 0x00);

} // namespace

// Only the controls are made here. The line functions, the tab frames and the first load wait for
// Loaded().
TfrmOpgorelseBillede::TfrmOpgorelseBillede(QWidget *Owner)
    : TfrmOpgorelseBilledeSuper(Owner)
    , FBeregn(std::make_unique<TOpgoerelseBeregnController>(this))
{
    setObjectName(QStringLiteral("frmOpgorelseBillede"));
    setWindowTitle(QString::fromUtf8("<opgørelses-billede>"));
    setProperty("HelpContext", 8010000);
    OpretKontroller();
}

TfrmOpgorelseBillede::~TfrmOpgorelseBillede()
{
    // Must come first: the lambda writes FForrigeFokus, and focus can move while widgets are torn
    // down. Qt would drop the connection by itself only in QObject's destructor, after this
    // class's members are gone.
    disconnect(FFokusForbindelse);
    // The supplementary frames are ended while the error panel and the controllers still exist. A
    // picture without these parts has null here, which qobject_cast passes on as null.
    for (QWidget *frame : {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger}) {
        if (auto *supplerende = qobject_cast<TfmSupplerendeOplysninger *>(frame))
            supplerende->Afslut();
    }
    // The callback into GemLinie() is removed before the list is cleared, so that emptying the
    // grid cannot start a posting from a form that is closing.
    esPrimaerkonti->SetOnKOVPostCommit(nullptr);
    grPrimaerKonti->SetKOVLookupObjectController(nullptr);
    grPrimaerKonti->ClearList();
    FStatusPanel.reset();
    FIndhold.Frigiv();
    FrigivFoersteFejlKonto();
}

void TfrmOpgorelseBillede::OpretKontroller()
{
    // Must exist before Build() below, which places the description made by this panel in the
    // layout.
    FStatusPanel = std::make_unique<TBilledStatusPanel>(this);
    // The loop goes over the addresses of the members, so that each one is set to a handler owned
    // by the form.
    for (TKOVRequestHandler **handler :
        {&reqIndlaesData, &reqGenindlaesData, &reqBeregn, &reqOpdaterBillede, &reqRefreshRow}) {
        *handler = new TKOVRequestHandler(this);
    }
    reqIndlaesData->setObjectName(QStringLiteral("reqIndlaesData"));
    reqGenindlaesData->setObjectName(QStringLiteral("reqGenindlaesData"));
    reqBeregn->setObjectName(QStringLiteral("reqBeregn"));
    reqOpdaterBillede->setObjectName(QStringLiteral("reqOpdaterBillede"));
    reqRefreshRow->setObjectName(QStringLiteral("reqRefreshRow"));

    // The commands of the toolbar are bound by the picture's commands.
    controlbarMain = new QToolBar(this);
    controlbarMain->setObjectName(QStringLiteral("controlbarMain"));
    struct TKnap
    {
        const char *Navn;
        const char *Tekst;
        const char *Hint;
    };
    // The hint is shown as the tooltip and sets no shortcut here. Texts are read as UTF-8 because
    // of the Danish letters; names and hints are plain ASCII.
    static constexpr TKnap kBilledKnapper[] = {
        {"tbNy", "Ny", "Ctrl+Y"},
        {"tbFortryd", "Fortryd", "Ctrl+Z"},
        {"tbVisKontokort", "Vis kontokort...", "F12"},
        {"tbBeregn", "Beregn", "Ctrl+B"},
        {"tbTjekLinie", "Ophæv Tjek linie", "Ctrl+J"},
        {"tbTjekBillede", "Tjek Billede", "Ctrl+T"},
        {"tbFortrydBeregning", "Fortryd beregning", ""},
        {"tbIndtastPosteringer", "Indtast posteringer...", "Ctrl+I"},
        {"tbPosteringsforslag", "Posteringsforslag...", "Ctrl+F"},
        {"tbInternOmsaetning", "Intern omsætning, forslag...", "Ctrl+R"},
    };
    for (const TKnap &k : kBilledKnapper) {
        QAction *knap = controlbarMain->addAction(QString::fromUtf8(k.Tekst));
        knap->setObjectName(QString::fromLatin1(k.Navn));
        knap->setToolTip(QString::fromLatin1(k.Hint));
        knap->setEnabled(false);
    }

    splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setChildrenCollapsible(false);

    // The toolbar and the splitter are wrapped as they are, so they have to be created before this
    // call. The two halves of the splitter get layouts of their own further down.
    Build(this,
        Column({
            Widget(controlbarMain),
            Widget(splitter).Stretch(1),
            Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
            FStatusPanel->Beskrivelse(pbNaeste),
        }),
        {Q27_CONTROLLER(pocPrimaerKonto).Class<TOpgoerelseStateCO>().Session(Q27_SESSION(esPrimaerkonti))});

    panPrimaer = new TQ27Panel(splitter);
    panPrimaer->setObjectName(QStringLiteral("panPrimaer"));
    Build(panPrimaer, Column({Q27_CONTROL(grPrimaerKonti).Stretch(1)}).Margins(0));
    panlSekundaer = new TQ27Panel(splitter);
    panlSekundaer->setObjectName(QStringLiteral("panlSekundaer"));
    Build(panlSekundaer,
        Column({
                   Row({
                       Q27_CONTROL(rbSupplerendeOplysninger).Caption("&Supplerende oplysninger"),
                       Q27_CONTROL(rbNotater).Caption("&Notater"),
                       Q27_CONTROL(rbKontroller).Caption("Kontroller (&Q)"),
                       Q27_CONTROL(rbTilknyttedeKonti).Caption("Tilknyttede &konti"),
                       Q27_CONTROL(rbTilknyttedeSupplerende).Caption("Tilknyttede s&upplerende oplysninger"),
                       Stretch(),
                       Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                       Q27_CONTROL(rbVisUdfyldte).Caption("Vis udfyldte"),
                   }),
                   Q27_CONTROL(panRadioblad).NoFrame().Stretch(1),
               })
            .Margins(0));
    splitter->addWidget(panPrimaer);
    splitter->addWidget(panlSekundaer);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    // The tab buttons and the "Vis alle" pair are two groups of their own.
    for (QRadioButton *knap : {rbVisAlle, rbVisUdfyldte})
        knap->setAutoExclusive(false);
    // The picture starts with the filled-in items. With auto-exclusion off, Qt no longer unchecks
    // the other button, so the two click handlers do it.
    rbVisUdfyldte->setChecked(true);
    // A click on the button that is already checked switches it off, and the handler then checks
    // the other one. One of the two is therefore checked after either click, and VisAlleKlik()
    // sees the final state.
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] {
        rbVisUdfyldte->setChecked(!rbVisAlle->isChecked());
        VisAlleKlik();
    });
    connect(rbVisUdfyldte, &QRadioButton::clicked, this, [this] {
        rbVisAlle->setChecked(!rbVisUdfyldte->isChecked());
        VisAlleKlik();
    });
    for (QRadioButton *fane :
        {rbSupplerendeOplysninger, rbNotater, rbKontroller, rbTilknyttedeKonti, rbTilknyttedeSupplerende}) {
        // The signal comes from a click and not from setChecked(), which is why Loaded() calls
        // VaelgFane() itself after it has checked the first tab.
        connect(fane, &QRadioButton::clicked, this, [this, fane] { VaelgFane(fane); });
    }

    FFaneblade = new QStackedLayout(panRadioblad);
    // The page shown for a tab whose frame is null, so that the stack does not go on showing the
    // frame of the tab before.
    FTomFane = new QWidget(panRadioblad);
    FTomFane->setObjectName(QStringLiteral("frameIngen"));
    FFaneblade->addWidget(FTomFane);
    // This frame is made for all pictures, unlike the other four, which Loaded() makes once the
    // line functions are in place.
    frameTilknyttedeKonti = new TfmTilknyttedeKonti(panRadioblad);
    frameTilknyttedeKonti->Init(frameErrorPanel);
    FFaneblade->addWidget(frameTilknyttedeKonti);

    FStatusPanel->Opsaet();
    frameErrorPanel->RydOgSkjul();
    // The focus moving onto "N&æste" asks first whether the picture may be left; the click that brought
    // it there is then ignored once.
    pbNaeste->installEventFilter(this);
    // Remembers the last widget in the form that had the focus before "N&æste". The event filter
    // uses it to send the focus back to a supplementary grid when leaving is refused.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *Nu) {
        if (Nu && Nu != pbNaeste && isAncestorOf(Nu))
            FForrigeFokus = Nu;
    });
    connect(pbNaeste, &QPushButton::clicked, this, [this] {
        if (!std::exchange(FNaesteAfvist, false))
            Naeste();
    });
    OpretKommandoer();
    SetFirstControl(grPrimaerKonti);
    SetKeyPreviewEmbedded(true);
}

void TfrmOpgorelseBillede::OpsaetPrimaerGrid()
{
    grPrimaerKonti->Loaded();
    // A posting field filled to its last decimal stays: leaving it posts, and the Enter that ends the
    // amount would otherwise reach the posting dialog as it opens.
    for (const auto &[felt, kalder] : FPosteringsfelter) {
        int kolonne = -1;
        if (grPrimaerKonti->FindColumnByProperty(felt, false, kolonne))
            grPrimaerKonti->GetColumnByGridCol(kolonne)->AutoSkip = false;
    }
    grPrimaerKonti->SetKOVLookupObjectController(pocPrimaerKonto);
    grPrimaerKonti->SetKOVAutoCommit(true);
    grPrimaerKonti->SetKOVEditable(true);
    grPrimaerKonti->SetKOVAutoDisableFarve(true);
    // An object of another class reaches FeltRedigerbar() as null, and LinieMaaRettes() answers
    // false for null.
    grPrimaerKonti->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
            FeltRedigerbar(dynamic_cast<TOpgoerelseStateCO *>(Obj), Egenskab, Tilladt);
        });
    grPrimaerKonti->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        NyVaerdi(dynamic_cast<TOpgoerelseStateCO *>(Obj), Egenskab, Fejl);
    });
    VisIngenStedOgGrenTomt(grPrimaerKonti);
    grPrimaerKonti->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) {
            CelleFarver(dynamic_cast<TOpgoerelseStateCO *>(Obj), Egenskab, Baggrund, Forgrund);
        });
    // A key typed into an editable cell makes the line changed; the cell's value put into the editor does not.
    grPrimaerKonti->SetOnKOVEditChanged([this](QObject *) {
        if (!FFortryder && grPrimaerKonti->TracksEditorChanges())
            FLinieAendret = true;
    });
    // This is where a commit becomes a posting: GemLinie() throws EKOVSaveException to refuse the
    // line.
    esPrimaerkonti->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    // A line left with the figures it had (the same figure typed again) is committed by nothing.
    pocPrimaerKonto->SetOnKOVPreChange(
        [this](QObject *) { SlipUaendretLinie(dynamic_cast<TOpgoerelseStateCO *>(pocPrimaerKonto->CurrentObject())); });
    // Every refusal of a line's commit and of its cells comes here. A figure the cell refused before it reached the
    // line (a fraction of a whole number) leaves it unchanged. What the refusal kept stays for the user to see: a key
    // typed on before it could be seen is not to change the kept figure or store it, nor to land on the line it was
    // not typed for.
    VisRaekkefejl(esPrimaerkonti, frameErrorPanel, [this] {
        SlipUaendretLinie(dynamic_cast<TOpgoerelseStateCO *>(pocPrimaerKonto->CurrentObject()));
        grPrimaerKonti->AfvisTasterTilPause();
    });
}

// The order matters: the grid and the line functions come first, then the frames, then the tabs
// that show them, and last the load that fills them. The load is only queued here, so it runs
// after the rest of this method.
void TfrmOpgorelseBillede::Loaded()
{
    TfrmOpgorelseBilledeSuper::Loaded();
    OpsaetPrimaerGrid();
    // A null class leaves FFunktioner empty. Lines can then still be edited, but GemLinie() posts
    // nothing.
    if (TOpgoerelsesBilledeFunktionerKlasse klasse = FunktionerKlasse())
        FFunktioner.reset(klasse(this));

    // A bit mask of the parts this picture has. A part without its bit gets no frame, and
    // OpdaterFaner() switches its tab off.
    const int dele = BilledDele();
    frameSupplerendeOplysninger = dele & BILLEDDEL_SUPPLERENDE ? OpretSupplerendeFrame(false) : nullptr;
    frameTilknyttedeSupplerendeOplysninger
        = dele & BILLEDDEL_TILKNYTTEDE_SUPPLERENDE ? OpretSupplerendeFrame(true) : nullptr;
    frameNotater = OpretNotatFrame();
    frameKontrolUdfald = OpretKontrolFrame();
    for (QWidget *frame :
        {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger, frameNotater, frameKontrolUdfald}) {
        if (frame)
            FFaneblade->addWidget(frame);
    }
    // Must run before FoersteAktiveFane(), which picks the first tab that is enabled.
    OpdaterFaner();
    if (QRadioButton *foerste = FoersteAktiveFane()) {
        foerste->setChecked(true);
        VaelgFane(foerste);
    }
    // The choice the first load is made with. VisAlleKlik() compares against these two and asks
    // for a new load only when the choice differs.
    FVisAlleSupplerende = FVisAlleTilknyttede = rbVisAlle->isChecked();

    FLinieAendret = false;
    // Mask 0 stands for all the parts given by BilledDele().
    IndlaesDataSenere(0);
    // After a change the server may have kept, the picture is read at once (a later read would clear the
    // message), its lines anew, on the line the user was at.
    SaetGenindlaesning([this] {
        // The position is read before the grid is emptied, since it is lost with the lines. It is
        // restored only if the row still exists: from row 7, a grid that comes back with 5 rows is
        // left where the load put it.
        const int raekke = grPrimaerKonti->Row();
        const int kolonne = grPrimaerKonti->Col();
        if (!ToemPrimaerGrid())
            return;
        IndlaesData(0);
        if (raekke < grPrimaerKonti->RowCount()) {
            grPrimaerKonti->SetRow(raekke);
            grPrimaerKonti->SetCol(kolonne);
        }
    });
    // From here setAnvendSortering() throws. FSorterbare is read just below, and a later choice
    // would register no sort order.
    FSorteringTilladt = false;
    if (FSorterbare != 0) {
        FSortering = std::make_unique<TGridSortCollection>();
        RegistrerSorteringer();
    }
    SaetFasteKolonner();
    FletKommandoer();
    EfterOpret();
}

// The start column is chosen at the first showing only; when the form is hidden and shown again
// the user keeps the cell they were in.
void TfrmOpgorelseBillede::showEvent(QShowEvent *Event)
{
    TfrmOpgorelseBilledeSuper::showEvent(Event);
    if (FVist)
        return;
    FVist = true;
    grPrimaerKonti->GaaTilKolonne(QStringLiteral("tjekKode"));
}

void TfrmOpgorelseBillede::closeEvent(QCloseEvent *Event)
{
    // While set, the focus check on "N&æste" is skipped and a waiting new line is not started. The
    // rollback clears it again when the close is refused.
    const QScopedValueRollback<bool> lukker(FLukker, true);
    // Takes the text still in the cell editor into the line first, so that KanForlade() judges
    // what the user sees.
    grPrimaerKonti->UpdateCurrentCell();
    if (!KanForlade()) {
        Event->ignore();
        return;
    }
    TfrmOpgorelseBilledeSuper::closeEvent(Event);
}

bool TfrmOpgorelseBillede::eventFilter(QObject *Watched, QEvent *Event)
{
    // Only focus that comes by other means than Tab, such as a mouse click, is checked. Tabbing
    // through the form merely passes the button, and a message there would stop the user for
    // nothing. A form being closed or hidden is not checked either.
    if (Watched == pbNaeste && Event->type() == QEvent::FocusIn && !FLukker && isVisible()) {
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(Event)->reason();
        if (grund != Qt::TabFocusReason && grund != Qt::BacktabFocusReason) {
            grPrimaerKonti->UpdateCurrentCell();
            if (!KanForlade()) {
                // The click that moved the focus is still to come; the clicked handler reads this
                // flag, clears it and skips Naeste().
                FNaesteAfvist = true;
                // Back to the primary grid, unless the user came from a supplementary grid.
                QWidget *tilbage = grPrimaerKonti;
                for (QWidget *frame : {frameSupplerendeOplysninger, frameTilknyttedeSupplerendeOplysninger}) {
                    if (frame && FForrigeFokus && frame->isAncestorOf(FForrigeFokus))
                        tilbage = FForrigeFokus;
                }
                // Queued, because the focus change to the button is still going on inside this
                // event. The pointer is guarded, as the widget may be destroyed before the call
                // runs.
                QMetaObject::invokeMethod(
                    tilbage,
                    [tilbage = QPointer<QWidget>(tilbage)] {
                        if (tilbage)
                            tilbage->setFocus(Qt::OtherFocusReason);
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    return TfrmOpgorelseBilledeSuper::eventFilter(Watched, Event);
}

TOpgoerelsesBilledeFunktionerKlasse TfrmOpgorelseBillede::FunktionerKlasse() const
{
    return TGenerelOpgoerelsesBilledeFunktioner::Klasse();
}

QWidget *TfrmOpgorelseBillede::OpretSupplerendeFrame(bool Tilknyttet)
{
    // Without a block there is no frame, and the tab shows the empty page. Otherwise the block
    // ends up in a member of the form, one for each of the two supplementary frames, and lives on
    // after this method.
    std::unique_ptr<TSupplOplArbejdsblok> blok = SupplerendeArbejdsblok(Tilknyttet);
    if (!blok)
        return nullptr;
    auto *frame = new TfmSupplerendeOplysninger(this);
    frame->setObjectName(Tilknyttet ? QStringLiteral("frameTilknyttedeSupplerendeOplysninger")
                                    : QStringLiteral("frameSupplerendeOplysninger"));
    frame->OpsaetForBillede(BilledKode(), blok->batchStrategi(), frameErrorPanel);
    blok->udfyld(frame);
    frame->SetegenFarve(TfmSupplerendeOplysninger::EgenVaerdiFarve);
    // The picture's items carry these shortcuts and run the frame's commands when its grid has the focus;
    // two owners would make each key ambiguous, and then neither fires.
    for (QAction *punkt :
        {frame->mniNy, frame->mniSlet, frame->mniFortryd, frame->mniOvenliggende, frame->mniRegnemaskine})
        punkt->setShortcut(QKeySequence());
    (Tilknyttet ? FTilknyttetArbejdsblok : FSupplerendeArbejdsblok) = std::move(blok);
    return frame;
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmOpgorelseBillede::SupplerendeArbejdsblok(bool Tilknyttet) const
{
    (void)Tilknyttet;
    return std::make_unique<TSOArbejdsblok05>();
}

QWidget *TfrmOpgorelseBillede::OpretNotatFrame()
{
    auto *frame = new TfmNotatListe(this);
    frame->setObjectName(QStringLiteral("frameNotater"));
    TNotatKaldParametreCO *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::OPGOERELSE);
    parametre->SetbilledUndertype(BilledKode());
    frame->Initialiser(frameErrorPanel, parametre);
    parametre->Free();
    return frame;
}

QWidget *TfrmOpgorelseBillede::OpretKontrolFrame()
{
    auto *frame = new TfmKontrolUdfald(this);
    frame->setObjectName(QStringLiteral("frameKontrolUdfald"));
    frame->SaetFejlpanel(frameErrorPanel);
    return frame;
}

void TfrmOpgorelseBillede::VisSupplerende(QWidget *Frame, const TKOVObjectList *Oplysninger, bool Tilknyttet)
{
    (void)Tilknyttet;
    auto *frame = qobject_cast<TfmSupplerendeOplysninger *>(Frame);
    // A null list leaves the frame with what it already shows; it does not empty it.
    if (!frame || !Oplysninger)
        return;
    // The frame takes references of its own and frees the list it is given.
    auto *kopi = new TKOVObjectList();
    for (int i = 0; i < Oplysninger->Count(); ++i) {
        TKOVForretningsKlasse *oplysning = Oplysninger->Objects(i);
        // The load frees FIndhold when it ends, and the frame frees the copy later. The extra
        // reference for each item lets both release it without the frame losing what it shows.
        oplysning->IncRefCount();
        kopi->Add(oplysning);
    }
    frame->VisLinier(kopi);
}

void TfrmOpgorelseBillede::VisNotater(QWidget *Frame, const TKOVObjectList *Notater)
{
    (void)Notater;
    // The list reads the picture's notes by its own criteria, so that accepting and saving in it
    // find the same notes again.
    if (auto *frame = qobject_cast<TfmNotatListe *>(Frame)) {
        KaldOgVisFejl(frameErrorPanel, [frame] { frame->IndlaesNotater(notater::SoegeKriterier::RELEVANTE); },
            {.Ryd = true, .KastUdenFejl = false});
    }
}

void TfrmOpgorelseBillede::GenindlaesKontroller(QWidget *Frame)
{
    if (auto *frame = qobject_cast<TfmKontrolUdfald *>(Frame))
        frame->IndlaesKontrolUdfald(BilledKode(), false, TfmKontrolUdfald::lkRelevante);
}

// Tabs

QRadioButton *TfrmOpgorelseBillede::FoersteAktiveFane()
{
    // The order is that of the buttons on the screen, so the leftmost tab in use is opened first.
    for (QRadioButton *fane :
        {rbSupplerendeOplysninger, rbNotater, rbKontroller, rbTilknyttedeKonti, rbTilknyttedeSupplerende}) {
        if (fane->isEnabled())
            return fane;
    }
    return nullptr;
}

void TfrmOpgorelseBillede::OpdaterFaner()
{
    const int dele = BilledDele();
    rbSupplerendeOplysninger->setEnabled(dele & BILLEDDEL_SUPPLERENDE);
    // Both conditions must hold: the picture has notes, and the user type is below 30. For type 30
    // and up the tab is off even where the part exists.
    rbNotater->setEnabled((dele & BILLEDDEL_NOTATER) && SystemKlasse()->aktuelBrugertype() < 30);
    // This tab depends on no bit of the mask, just as IndlaesData() reads the controls again
    // whatever mask it is given.
    rbKontroller->setEnabled(true);
    rbTilknyttedeKonti->setEnabled(dele & BILLEDDEL_TILKNYTTEDE_KONTI);
    rbTilknyttedeSupplerende->setEnabled(dele & BILLEDDEL_TILKNYTTEDE_SUPPLERENDE);
}

void TfrmOpgorelseBillede::VaelgFane(QRadioButton *Knap)
{
    QWidget *frame = Knap == rbSupplerendeOplysninger ? frameSupplerendeOplysninger
        : Knap == rbNotater                           ? frameNotater
        : Knap == rbKontroller                        ? frameKontrolUdfald
        : Knap == rbTilknyttedeKonti                  ? static_cast<QWidget *>(frameTilknyttedeKonti)
                                                      : frameTilknyttedeSupplerendeOplysninger;
    FFaneblade->setCurrentWidget(frame ? frame : FTomFane);
    const bool supplerende = Knap == rbSupplerendeOplysninger || Knap == rbTilknyttedeSupplerende;
    // The pair means something only for the two supplementary tabs, and FVisAlleTvunget locks it
    // there as well.
    rbVisAlle->setEnabled(supplerende && !FVisAlleTvunget);
    rbVisUdfyldte->setEnabled(supplerende && !FVisAlleTvunget);
    // Both supplementary tabs share the one pair of buttons, so a choice made on one may be new to
    // the other. If "Vis &alle" was chosen on the first, FVisAlleTilknyttede is still false, and
    // opening the second queues a load of its part.
    if (supplerende)
        VisAlleKlik();
    if (Knap == rbTilknyttedeKonti) {
        TQ27Grid *grid = frameTilknyttedeKonti->grTilknyttedeKonti;
        const int kolonne = TilknyttedeKontiKolonne();
        if (kolonne < grid->ColCount())
            grid->SetCol(kolonne);
    }
}

void TfrmOpgorelseBillede::VisAlleKlik()
{
    // While the form is being loaded no extra load is queued; Loaded() asks for the first one
    // itself.
    if (IsLoading())
        return;
    const bool visAlle = rbVisAlle->isChecked();
    // Only the part of the open tab is read again. The remembered value is set before the load is
    // queued, so that a second click with the same result asks for nothing.
    if (rbSupplerendeOplysninger->isChecked() && visAlle != FVisAlleSupplerende) {
        FVisAlleSupplerende = visAlle;
        IndlaesDataSenere(BILLEDDEL_SUPPLERENDE);
    } else if (rbTilknyttedeSupplerende->isChecked() && visAlle != FVisAlleTilknyttede) {
        FVisAlleTilknyttede = visAlle;
        IndlaesDataSenere(BILLEDDEL_TILKNYTTEDE_SUPPLERENDE);
    }
}

bool TfrmOpgorelseBillede::VisAlle() const
{
    return rbVisAlle->isChecked();
}

// The load

void TfrmOpgorelseBillede::IndlaesDataSenere(int Maske)
{
    // Runs from the request queue and not inside the caller. The request carries its own mask.
    reqIndlaesData->PostRequest(new TIndlaesDataRequest(this, Maske));
}

// Reads the parts of the mask through FBeregn into FIndhold and passes them to the grids and
// frames; 0 means the whole picture. A call made while a load is running returns without effect
// and is not queued.
void TfrmOpgorelseBillede::IndlaesData(int Maske)
{
    TSystemKlasse *system = SystemKlasse();
    // Tries to fetch the content in one bundled call, unless a usable bundle is already at hand.
    // The bundle is an optimisation only: the reads below work without it.
    if (!FIndlaeser && TSystemKlasse::BundledCallsEnabled() && !TBundledCallsController::IsBundledCallsUsable()) {
        TMultiError *spoergsmaal = nullptr;
        try {
            TBundledCallsController::ExecuteBundledCalls(TBundledCallsController::IndlaesData, -1, 0, BilledDele(),
                nullptr, nullptr, BilledKode(), VisAlle(), FPrimaerKunNul, FTilknyttetKunNul, spoergsmaal);
        } catch (const std::exception &) {
            // The reads below then ask the server one by one.
            TBundledCallsController::DiscardBundledCalls();
        }
        // A bundle that came back with questions is thrown away, and the reads below then ask the
        // server themselves.
        if (spoergsmaal && spoergsmaal->Count() > 0)
            TBundledCallsController::DiscardBundledCalls();
        delete spoergsmaal;
    }
    if (FIndlaeser)
        return;
    FIndlaeser = true;
    TTimeglas timeglas;
    const int maske = Maske != 0 ? Maske : BilledDele();
    // Runs on each way out from here, also when HentIndhold() gives up or something throws.
    // Without it FIndlaeser would stay set and later loads would be ignored. The bundle is dropped
    // too, so that the next load does not show old answers.
    const auto afslut = qScopeGuard([this] {
        FIndhold.Frigiv();
        FIndlaeser = false;
        AnvendSortering();
        TBundledCallsController::DiscardBundledCalls();
        frameErrorPanel->FjernDubletter();
        TBilledeUnderOpdatering::AfslutOpdatering();
    });
    // Without content there is no line to mark, so the account kept for marking is released
    // instead of waiting for a later load.
    if (!FBeregn->HentIndhold(maske)) {
        FrigivFoersteFejlKonto();
        return;
    }
    if (maske & BILLEDDEL_PRIMAERE_KONTI) {
        TOpgoerelseBeregnController::NummererRaekkefoelge(FIndhold.PrimaerKonti);
        // Rolling back and replacing the lines can set off the grid's callbacks. NyVaerdi(),
        // GemLinie() and the edit handler ignore them while this is set; otherwise the values put
        // back would count as typed.
        const QScopedValueRollback<bool> fortryder(FFortryder, true);
        // The edits go before the list is replaced, so that none of them is left to be committed
        // against the new lines.
        esPrimaerkonti->Rollback();
        grPrimaerKonti->GenindlaesListe(FIndhold.PrimaerKonti);
        FLinieAendret = false;
    }
    if (maske & BILLEDDEL_NOTATER)
        VisNotater(frameNotater, FIndhold.Notater);
    if (maske & BILLEDDEL_SUPPLERENDE) {
        VisSupplerende(frameSupplerendeOplysninger, FIndhold.PrimaerSupplerende, false);
        TOpgoerelseBeregnController::NummererRaekkefoelge(FIndhold.PrimaerSupplerende);
    }
    if (maske & BILLEDDEL_TILKNYTTEDE_KONTI) {
        TOpgoerelseBeregnController::NummererRaekkefoelge(FIndhold.SekundaerKonti);
        frameTilknyttedeKonti->Vis(FIndhold.SekundaerKonti);
    }
    if (maske & BILLEDDEL_TILKNYTTEDE_SUPPLERENDE) {
        VisSupplerende(frameTilknyttedeSupplerendeOplysninger, FIndhold.SekundaerSupplerende, true);
        TOpgoerelseBeregnController::NummererRaekkefoelge(FIndhold.SekundaerSupplerende);
    }
    // Read again for each load, also a partial one, since it has no bit in the mask.
    GenindlaesKontroller(frameKontrolUdfald);
    if (system && system->aktueltMedlem())
        OpdaterStatus();
    // Set by whoever wants the focus in the grid after the next load, and used once. It is cleared
    // even if the grid is hidden, so that it does not take the focus at some later load.
    if (FFokusEfterIndlaes) {
        FFokusEfterIndlaes = false;
        if (grPrimaerKonti->isVisible())
            grPrimaerKonti->setFocus();
    }
    GaaTilFoersteFejlKonto();
}

// Drops unsaved edits and queues a full load. While a load is running it does nothing, as
// ToemPrimaerGrid() then returns false.
void TfrmOpgorelseBillede::GenindlaesData()
{
    if (ToemPrimaerGrid())
        IndlaesDataSenere(0);
}

// A read leaves the values of the lines still shown as they are (they may hold what the user typed): the
// lines go first, with their edits, so that the read shows every line as the server holds it.
bool TfrmOpgorelseBillede::ToemPrimaerGrid()
{
    // Tells the caller to leave it alone: the running load is filling the same list and will show
    // fresh lines itself.
    if (FIndlaeser)
        return false;
    TTimeglas timeglas;
    FLinieAendret = false;
    // Keeps the rollback and the emptying from being taken for edits by the grid's callbacks.
    const QScopedValueRollback<bool> fortryder(FFortryder, true);
    esPrimaerkonti->Rollback();
    grPrimaerKonti->GenindlaesListe(nullptr);
    return true;
}

// After a load, finds the line with the same key as the account kept in FFoersteFejlKonto, gives
// it that account's error and puts the user on it.
void TfrmOpgorelseBillede::GaaTilFoersteFejlKonto()
{
    if (!FFoersteFejlKonto)
        return;
    // The account is used once: it is released whether or not a line matched, so a later load does
    // not jump to it again.
    const auto frigiv = qScopeGuard([this] { FrigivFoersteFejlKonto(); });
    TKOVObjectList *linier = grPrimaerKonti->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = dynamic_cast<TOpgoerelseStateCO *>(linier->Objects(i));
        if (!linie || !LinieHarNoegle(linie, FFoersteFejlKonto))
            continue;
        // A copy, because the kept account is released with its own error on the way out, while
        // the line keeps this one.
        if (FFoersteFejlKonto->Error())
            linie->SetError(FFoersteFejlKonto->Error()->Clone());
        // List index to grid row: with one fixed heading row, the line at index 2 is in row 3.
        const int raekke = i + grPrimaerKonti->FixedRows();
        const int kolonne = grPrimaerKonti->Col();
        // The position is set now and once more from the queue, after the current load has
        // finished. By then the grid may be gone or have fewer rows, hence the test inside.
        reqRefreshRow->PostRequest(
            new TKOVFunctionRequest([grid = QPointer<TQ27Grid>(grPrimaerKonti), raekke, kolonne] {
                if (!grid || raekke >= grid->RowCount())
                    return;
                grid->SetRow(raekke);
                grid->SetCol(kolonne);
                grid->RedrawRow(raekke);
            }));
        grPrimaerKonti->SetRow(raekke);
        grPrimaerKonti->RedrawRow(raekke);
        grPrimaerKonti->setFocus();
        // Makes KanForlade() refuse to leave. As long as the line carries its error,
        // LinieUaendret() is false, and moving the cursor does not clear the mark.
        FLinieAendret = true;
        return;
    }
}

void TfrmOpgorelseBillede::FrigivFoersteFejlKonto()
{
    TKOVForretningsKlasse::Free(FFoersteFejlKonto);
    // Reset because this is called after loads and again from the destructor.
    FFoersteFejlKonto = nullptr;
}

// May be null; LinieMaaRettes() and ErOpgaveLaast() test for that.
TStatusoplysningerStateCO *TfrmOpgorelseBillede::Statusoplysninger() const
{
    return FStatusPanel->Status();
}

void TfrmOpgorelseBillede::OpdaterStatus()
{
    // The states of the controls depend on the status, so they are worked out again only when the
    // panel reports that it was updated.
    if (!FStatusPanel->Opdater(BilledKode(), frameErrorPanel))
        return;
    UpdateControlStates();
}

// Sorting

void TfrmOpgorelseBillede::setAnvendSortering(unsigned Grids)
{
    // The choice has to be made before Loaded() has run; see where it clears the flag.
    if (!FSorteringTilladt)
        throw Exception(QString::fromUtf8(
            "Metoden \"setAnvendSortering\" må ikke længere kaldes. Sortering virker ikke på dette billede"));
    // A bit mask with one bit per grid: 1U << GridPrimaer, 1U << GridTilknyttede, or both. With 0
    // no sort collection is made, and the lines stay in the order they were read.
    FSorterbare = Grids;
}

void TfrmOpgorelseBillede::RegistrerSorteringer()
{
    if (!FSortering)
        return;
    // Order 0 is the default sequence. Order 1 sorts by place and uses the default sequence among
    // lines of the same place, so that they keep their usual order.
    if (FSorterbare & (1U << GridPrimaer)) {
        FSortering->registrer(grPrimaerKonti, 0, {QStringLiteral("defaultRaekkefoelge"), QStringLiteral("A")});
        FSortering->registrer(grPrimaerKonti, 1,
            {QStringLiteral("kodeSted"), QStringLiteral("A"), QStringLiteral("defaultRaekkefoelge"),
                QStringLiteral("A")});
    }
    if (FSorterbare & (1U << GridTilknyttede)) {
        TQ27Grid *grid = frameTilknyttedeKonti->grTilknyttedeKonti;
        FSortering->registrer(grid, 0, {QStringLiteral("defaultRaekkefoelge"), QStringLiteral("A")});
        FSortering->registrer(grid, 1,
            {QStringLiteral("kodeSted"), QStringLiteral("A"), QStringLiteral("defaultRaekkefoelge"),
                QStringLiteral("A")});
    }
}

void TfrmOpgorelseBillede::AnvendSortering()
{
    if (!FSortering)
        return;
    // The numbers are those given in RegistrerSorteringer(). A picture without the menu item uses
    // order 0.
    const int sortering = mniSorterPaaSted && mniSorterPaaSted->isChecked() ? 1 : 0;
    if (FSorterbare & (1U << GridPrimaer))
        FSortering->sorter(grPrimaerKonti, sortering);
    if (FSorterbare & (1U << GridTilknyttede))
        FSortering->sorter(frameTilknyttedeKonti->grTilknyttedeKonti, sortering);
}

void TfrmOpgorelseBillede::SaetFasteKolonner()
{
    int kolonne = -1;
    if (!grPrimaerKonti->FindColumnByProperty(QStringLiteral("kontotekst"), false, kolonne) || kolonne < 0)
        return;
    // The account text and the columns to the left of it stay in view when the grid scrolls: if
    // the text is in column 4, five columns are fixed.
    grPrimaerKonti->SetFixedCols(kolonne + 1);
}

// Editing

bool TfrmOpgorelseBillede::LinieMaaRettes(TOpgoerelseStateCO *Linie) const
{
    // Without a status nothing is known about locks, so the line may not be edited.
    const TStatusoplysningerStateCO *status = Statusoplysninger();
    if (!Linie || !status)
        return false;
    const QString laast = QString::fromUtf8("Låst");
    // Upper case, because the type may be typed in lower case: "d" is judged as "D".
    const QChar type = Linie->regnskabstype().toUpper();
    // A lock hits only lines of its own type. With the operating accounts locked, a D line is
    // refused while an S line on the same picture may still be edited; lines of other types depend
    // on the update access alone.
    const bool drift = type == u'D' && (status->tilstandDrift() == laast || status->opgoerelsetilstandDrift() == 5);
    const bool skat = type == u'S' && (status->tilstandSkat() == laast || status->opgoerelsetilstandSkat() == 5);
    return !drift && !skat && HarOpdateringsAdgang(u'E', false);
}

bool TfrmOpgorelseBillede::ErOpgaveLaast() const
{
    const TStatusoplysningerStateCO *status = Statusoplysninger();
    if (!status)
        return false;
    const TSystemKlasse *system = SystemKlasse();
    const QString laast = QString::fromUtf8("Låst");
    // An area counts only if the current task includes it: with VAT locked but only tax chosen,
    // the answer is false.
    return (system->opgaveValgSpecifikationMoms() && status->tilstandMoms() == laast)
        || (system->opgaveValgSpecifikationSkat() && status->tilstandSkat() == laast)
        || (system->opgaveValgSpecifikationDrift() && status->tilstandDrift() == laast)
        || (system->opgaveValgSpecifikationLikv() && status->tilstandLikv() == laast);
}

// Decides per field. The fields that make up the account key are open only in a new line, because
// the key is what identifies a stored one. The check mark has a rule of its own and does not
// depend on the locks. PrimaerFeltRedigerbar() is called last, with the result so far.
void TfrmOpgorelseBillede::FeltRedigerbar(TOpgoerelseStateCO *Linie, const QString &Egenskab, bool &Tilladt)
{
    const bool rettes = LinieMaaRettes(Linie);
    if (Egenskab == QLatin1String("tjekKode"))
        Tilladt = TjekLinieTilladt(Linie) && HarOpdateringsAdgang(u'E', false);
    else if (Egenskab == QLatin1String("regnskabstype") || Egenskab == QLatin1String("kontonummer")
        || Egenskab == QLatin1String("kodeVirksomhed") || Egenskab == QLatin1String("kodePerson")
        || Egenskab == QLatin1String("kodeSted") || Egenskab == QLatin1String("produktionsgren"))
        Tilladt = rettes && ErNyLinie(Linie);
    else if (Egenskab == QLatin1String("kontotekst"))
        Tilladt = false;
    else
        Tilladt = rettes;
    PrimaerFeltRedigerbar(Linie, Egenskab, Tilladt);
}

void TfrmOpgorelseBillede::NyVaerdi(TOpgoerelseStateCO *Linie, const QString &Egenskab, TKOVError *&Fejl)
{
    // Values put back by an undo or a reload are not input and are not checked.
    if (FFortryder || !Linie)
        return;
    // If the user declines the question about the calculation, the edit is undone and no further
    // check is made.
    if (BekraeftBeregningFoerRet() && !FBeregn->BekraeftBeregning(BilledKode())) {
        Fortryd();
        return;
    }
    TjekNyVaerdi(Linie, Egenskab, Fejl);
}

// Runs the cell checks for type and account number once more when a new line is to be stored. In
// TjekNyVaerdi() both come before the test for a modified cell, so they work without an open
// editor. The first error is set on the line and thrown; the account number is then not looked up
// for a line whose type is wrong.
void TfrmOpgorelseBillede::KontrollerNyLinie(TOpgoerelseStateCO *Linie)
{
    if (!Linie)
        return;
    for (const QString &egenskab : {QStringLiteral("regnskabstype"), QStringLiteral("kontonummer")}) {
        TKOVError *fejl = nullptr;
        TjekNyVaerdi(Linie, egenskab, fejl);
        if (fejl) {
            Linie->SetError(fejl);
            throw EKOVSaveException(Linie);
        }
    }
}

void TfrmOpgorelseBillede::TjekNyVaerdi(TOpgoerelseStateCO *Linie, const QString &Egenskab, TKOVError *&Fejl)
{
    // Setting Fejl is what refuses the value. The column is limited to the last one the grid has:
    // column 4 in a grid of three columns becomes 2.
    const auto afvis = [&](int Kode, int Kolonne, const QStringList &Argumenter = {}) {
        Fejl = TKOVError::CreateFmt(Egenskab, Kode, QString(), Argumenter);
        TfrmQ27::VisFejl(frameErrorPanel, Fejl);
        grPrimaerKonti->SetCol(std::min(Kolonne, grPrimaerKonti->ColCount() - 1));
    };
    if (Egenskab == QLatin1String("regnskabstype")) {
        if (!QStringLiteral("DFSdfs").contains(Linie->regnskabstype()) || Linie->regnskabstype().isNull())
            afvis(FejlRegnskabstype, 0);
    } else if (Egenskab == QLatin1String("kontonummer")) {
        TSystemKlasse *system = SystemKlasse();
        TQ27KontoNr *nummer = Linie->kontonummer();
        // Fetched only to learn whether the account exists. The answer is kept in findes because
        // the object is released before it is used.
        TKontoStateCO *konto = MedGenforsoeg([&] {
            return system->kontoplanFacade()->hentEjdKonto(
                nummer->GetGrundkonto(), nummer->GetSpecifikation(), system->aktueltMedlem()->systemNummer());
        });
        const bool findes = konto != nullptr;
        TKOVForretningsKlasse::Free(konto);
        if (!findes) {
            afvis(FejlKontoUkendt, 3, {nummer->AsString()});
            return;
        }
        // An account outside the picture's intervals is allowed, but only after a question. An
        // answer other than 6 refuses it with the same code.
        if (!system->opgoerelseAdminFacade()->erKontoIIntervaller(4, BilledKode(), nummer)) {
            QApplication::beep();
            // The question is owned here and released after the answer; a refusal creates an error
            // of its own.
            const std::unique_ptr<TKOVError> spoergsmaal(
                TKOVError::CreateCode(QString(), SpoergKontoUdenforBillede, QString()));
            spoergsmaal->SetStyle(TKOVError::QuestionStyle);
            spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
            if (system->ShowError(spoergsmaal.get(), grPrimaerKonti) != 6)
                afvis(SpoergKontoUdenforBillede, 3);
        }
    } else if (Egenskab == QLatin1String("jaNejKode")) {
        if (!QStringLiteral("JNjn").contains(Linie->jaNejKode()) || Linie->jaNejKode().isNull())
            afvis(FejlJaNejKode, 4);
    } else if (!grPrimaerKonti->CellModified()) {
        // A cell stored as it was shown is no change of the line.
        return;
    } else if (Egenskab == QLatin1String("tjekKode")) {
        // A changed check mark counts as a change at once, with no comparison here.
        // LinieUaendret() compares it with the stored one when the user leaves the line.
        FLinieAendret = true;
    } else {
        // A figure counts as changed only where it differs from the one the server gave: the figure a cell
        // holds, typed again, leaves the line as it was.
        for (const auto &[felt, kalder] : FPosteringsfelter) {
            // Works both ways: with 100 from the server, typing 250 sets the mark, and typing 100
            // again clears it. Fields not registered for posting do not touch it.
            if (felt.compare(Egenskab, Qt::CaseInsensitive) == 0)
                FLinieAendret = !LinieUaendret(Linie);
        }
    }
}

void TfrmOpgorelseBillede::CelleFarver(
    TOpgoerelseStateCO *Linie, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) const
{
    (void)Baggrund;
    if (!Linie)
        return;
    // The error colour goes before the level colour, so a refused line is red in all its cells.
    if (Linie->Error()) {
        Forgrund = kBilledFejlFarve;
        return;
    }
    // A value set at the level shown (the property's) is drawn in green.
    const QString niveau = Egenskab + QStringLiteral("Niv");
    // The level is in a property named after the field with "Niv" added, so "kodeSted" would look
    // for "kodeStedNiv". The property is looked up first, because not all fields have one.
    if (Linie->ClassType()->FindProperty(niveau) && Linie->GetPropertyByName(niveau).toString() == QLatin1String("E"))
        Forgrund = kBilledNiveauFarve;
}

// Each field gets a caller of its own, which FPosteringsfelter owns. The order of registration
// counts, since GemLinie() tries the fields in that order. Register before Loaded(), where
// OpsaetPrimaerGrid() turns off AutoSkip for the fields it finds in the list.
void TfrmOpgorelseBillede::RegistrerPosteringsfelter(
    const QStringList &Felter, const std::function<std::unique_ptr<TAbstraktLinievisFunktionskalder>()> &Kalder)
{
    for (const QString &felt : Felter)
        FPosteringsfelter.emplace_back(felt, Kalder());
}

// The commit of a line: changes in more than one posting group are refused with every figure kept; else the
// caller of the first registered field that differs from its computed value makes the posting, or where that caller
// posts its field alone, the caller of another changed field that posts the group; its refusal keeps the
// line changed, red, with its error. While another session has the statement open no figure can be stored: a stored
// line then shows again what the server holds.
void TfrmOpgorelseBillede::GemLinie()
{
    // A commit set off by an undo, or by the posting itself, must not post again.
    if (FFortryder || FGemmerLinie)
        return;
    const QScopedValueRollback<bool> gemmer(FGemmerLinie, true);
    auto *linie = dynamic_cast<TOpgoerelseStateCO *>(grPrimaerKonti->GetCurrentObject());
    if (!linie)
        return;
    // Keeps the line alive until the guard releases it, whatever the posting does to the grid's
    // list in the meantime.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([this, linie] {
        linie->Free();
        // Still set here means that the line was refused, so the update in progress is closed.
        if (FLinieAendret)
            TBilledeUnderOpdatering::AfslutOpdatering();
    });
    // Comes before the mark is cleared, so that the line still counts as changed if the check
    // throws.
    TjekLinie();
    FLinieAendret = false;
    // The line's error stops the commit and keeps what was typed, for the user to correct or undo.
    const auto afvis = [&](TKOVError *Fejl) {
        // Sets back the mark that was cleared before the posting. The throw below leaves
        // GemLinie(), so no code after a call of this lambda runs.
        FLinieAendret = true;
        linie->SetError(Fejl);
        TfrmQ27::VisFejl(frameErrorPanel, Fejl);
        const int raekke = grPrimaerKonti->Row();
        // Queued, so that the row is drawn in its error colour once the refused commit has
        // unwound.
        reqRefreshRow->PostRequest(new TKOVFunctionRequest([grid = QPointer<TQ27Grid>(grPrimaerKonti), raekke] {
            if (grid)
                grid->RedrawRow(raekke);
        }));
        throw EKOVSaveException(linie);
    };
    // One posting carries the changes of one group: where figures of two groups were changed, posting the first
    // would drop the others without a word. A registered field outside the amount table is a group of its own.
    if (FFunktioner) {
        const TPosteringsGruppeFunktioner::TAendringer aendringer = TPosteringsGruppeFunktioner::AendredeFelter(linie);
        // One entry per group, not zero when something in it changed. Two figures of the same
        // group count as 1 and are posted together; one figure in each of two groups counts as 2
        // and is refused.
        auto grupper = std::count_if(aendringer.begin(), aendringer.end(), [](quint8 A) { return A != 0; });
        for (const auto &[felt, kalder] : FPosteringsfelter) {
            int gruppe = 0;
            int kvantitet = 0;
            if (!TPosteringsGruppeFunktioner::FindFelt(felt, gruppe, kvantitet)
                && TPosteringsGruppeFunktioner::ErAendret(linie, felt))
                ++grupper;
        }
        if (grupper > 1)
            afvis(TKOVError::CreateCode(QString(), TPosteringsGruppeFunktioner::FlereGrupper, QString()));
    }
    for (const auto &[felt, kalder] : FPosteringsfelter) {
        const QString beregnet = TPosteringsGruppeFunktioner::Beregnet(felt);
        // A registered field without its computed counterpart cannot be compared. That is an error
        // in the picture's setup, so it is thrown and not shown as an error of the line.
        if (!linie->ClassType()->FindProperty(beregnet))
            throw Exception(QStringLiteral("TOpgoerelseStateCO har ikke en property ved navn \"%1\"").arg(beregnet));
        if (!TPosteringsGruppeFunktioner::ErAendret(linie, felt))
            continue;
        // Without line functions nothing is posted.
        if (!FFunktioner)
            break;
        // A caller that posts its field alone gives way to the caller of another changed field of the group (one
        // group is changed here) that posts them together: posted alone, the other figure would go back without a
        // word.
        if (kalder->PosterKunEgetFelt()
            && std::any_of(
                FPosteringsfelter.begin(), FPosteringsfelter.end(), [linie, &eget = felt](const auto &Andet) {
                    return Andet.first != eget && !Andet.second->PosterKunEgetFelt()
                        && TPosteringsGruppeFunktioner::ErAendret(linie, Andet.first);
                }))
            continue;
        // Owned here until it is given to the line or to the holder below.
        TKOVError *fejl = nullptr;
        try {
            kalder->Kald(FFunktioner.get(), linie, fejl);
        } catch (const EKOVSaveException &E) {
            // An error already handed out is replaced by the one in the exception. It is cloned
            // because the exception owns its own and is gone after the handler.
            delete fejl;
            fejl = nullptr;
            if (const TKOVError *kaldetsFejl = TfrmQ27::KaldetsFejl(E))
                fejl = kaldetsFejl->Clone();
        }
        // One posting is enough for a commit, as only one group is changed by now.
        if (!fejl)
            break;
        // Only a stored line can go back to what the server holds. A new line has nothing to go
        // back to, so it is refused in the ordinary way and keeps what was typed.
        if (!ErNyLinie(linie) && ErAabenAndetSted(fejl)) {
            const std::unique_ptr<TKOVError> afvist(fejl);
            // The open cell is cancelled before the rollback, so that the editor's text is not put
            // back into the restored line. The method then returns without throwing, and the line
            // is no longer marked as changed.
            grPrimaerKonti->CancelCellEdit();
            esPrimaerkonti->Rollback();
            linie->SetError(nullptr);
            TfrmQ27::VisFejl(frameErrorPanel, afvist.get());
            grPrimaerKonti->RedrawRow(grPrimaerKonti->Row());
            return;
        }
        afvis(fejl);
    }
}

bool TfrmOpgorelseBillede::LinieUaendret(TOpgoerelseStateCO *Linie) const
{
    // A new line, a line with an error and a line with another check mark than the stored one
    // count as changed, even if no figure differs.
    if (!Linie || ErNyLinie(Linie) || Linie->Error() || Linie->tjekKode() != Linie->gemtTjekKode())
        return false;
    return std::none_of(FPosteringsfelter.begin(), FPosteringsfelter.end(),
        [Linie](const auto &Felt) { return TPosteringsGruppeFunktioner::ErAendret(Linie, Felt.first); });
}

void TfrmOpgorelseBillede::SlipUaendretLinie(TOpgoerelseStateCO *Linie)
{
    // Only clears the mark. During a save or an undo it is left alone, because those set it
    // themselves.
    if (FLinieAendret && !FGemmerLinie && !FFortryder && LinieUaendret(Linie))
        FLinieAendret = false;
}

bool TfrmOpgorelseBillede::KanForlade()
{
    // Takes in what is being typed before the tests below, so that they see the change or the
    // posting it leads to.
    if (grPrimaerKonti->hasFocus())
        grPrimaerKonti->UpdateCurrentCell();
    // Refused without a message: work is running or waiting, and the user only has to wait. The
    // second refusal needs the user to act, so it shows an error.
    if ((FFunktioner && FFunktioner->ErOptaget()) || FBeregner || reqBeregn->HasWaitingRequest())
        return false;
    if (FLinieAendret || esPrimaerkonti->HasChanges()) {
        TfrmQ27::VisFejl(frameErrorPanel, FejlIkkeGemt);
        return false;
    }
    return true;
}

void TfrmOpgorelseBillede::UpdateControlStates()
{
    TfrmOpgorelseBilledeSuper::UpdateControlStates();
    // The picture is activated the first time a state is known, and "N&æste" cannot be enabled
    // before that.
    if (!BilledeAktiveret() && FStatusPanel->HarTilstand())
        SetBilledeAktiveret(true);
    // The same conditions as in KanForlade(), so that the button is off while leaving would be
    // refused because of running work.
    const bool ledig = (!FFunktioner || !FFunktioner->ErOptaget()) && !FBeregner && !reqBeregn->HasWaitingRequest();
    pbNaeste->setEnabled(BilledeAktiveret() && ledig);
    OpdaterKommandoer();
    // The new line asked for from a changed line, once the line is stored and the picture back on it; a refusal
    // shown meanwhile ends it.
    if (FNyLinieVenter && ledig && grPrimaerKonti->tasterAktive() && !FLukker) {
        // Cleared before NyLinie(), so that one request gives one line even if adding it leads
        // back here. It is also used up when an error is shown or the command is disabled.
        FNyLinieVenter = false;
        if (!frameErrorPanel->HarFejl() && mniNy->isEnabled())
            NyLinie();
    }
}

// A letter typed into an amount of the primary grid is refused with the field's error, not only a beep.
bool TfrmOpgorelseBillede::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    QWidget *editor = grPrimaerKonti->Editor();
    // Ctrl and Alt combinations go on to the base class, so that shortcuts work while a cell is
    // being edited.
    if (editor && Sender == editor && Event->text().size() == 1 && Event->text().at(0).isLetter()
        && !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Only number columns refuse letters; in text columns, such as the codes, they are valid
        // input.
        const TObjectColumn *kolonne = grPrimaerKonti->GetColumnByGridCol(grPrimaerKonti->Col());
        if (kolonne
            && (kolonne->ColType == tyNumeric || kolonne->ColType == tyDouble || kolonne->ColType == tyInteger)) {
            const std::unique_ptr<TKOVError> fejl(
                TKOVError::CreateCode(kolonne->PropertyName, FejlUgyldigVaerdi, QString()));
            fejl->SetErrClass(TOpgoerelseStateCO::StaticClass());
            TfrmQ27::VisFejl(frameErrorPanel, fejl.get());
            // True ends the handling here, so the letter does not reach the editor.
            return true;
        }
    }
    return TfrmOpgorelseBilledeSuper::FormKeyDown(Sender, Event);
}

bool TfrmOpgorelseBillede::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}
