/*
 * Shows the masters in one grid and lets the user search, edit, sort, copy, delete and pick them.
 * FHentning fills the grid and selects lines with FFag as its source; FFag turns reads, saves and
 * deletes into calls on the server facade and keeps the search text, the copy source and the
 * server's objections between calls. Edits run through the session esMain, whose post-commit
 * handler saves the current line and shows the objections. Two single-shot timers delay a read so
 * that the loading panel can appear first. MaaRedigere decides cell by cell what may be edited,
 * and the grid's colours and the branch picker follow the same answer.
 */
#include "modules/hovedmodul/forms/kreds/FMasterForReferencenumre.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/supplerendeoplysninger/co/MasterStateCO.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/kontoplan/forms/dimensioner/DimensionLinier.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"

using namespace Q27Layout;

namespace {

// The third value in each row is the property name that OpretGrid, MaaRedigere and the sort keys
// use to find a column, so a name changed here has to be changed there as well.
const TQ27Kolonne kMasterKolonner[] = {
    {"Ref.nr.", "", "referenceNummer", tyInteger, 60, 6, 6, 0, taRightJustify, true},
    {"Tekst", "", "referenceTekst", tyString, 260, 45, 0, 0, taLeftJustify, true},
    {"Tekst type", "", "tekstType", tyString, 80, 1, 0, 0, taLeftJustify, true},
    {"Dato type", "", "datoKode", tyString, 100, 1, 0, 0, taLeftJustify, true},
    {"Indhold", "", "aflusningsKode", tyInteger, 100, 1, 1, 0, taLeftJustify, true},
    {"Dec.", "", "decimalAntal", tyInteger, 35, 1, 1, 0, taRightJustify, true},
    {"Minimum", "", "minVaerdi", tyInteger, 80, 11, 9, 0, taRightJustify, true, true, true},
    {"Maximum", "", "maxVaerdi", tyInteger, 80, 11, 9, 0, taRightJustify, true, true, true},
    {"Land", "", "billedKodeLand", tyString, 45, 5, 0, 0, taLeftJustify, true},
    {"L. sort.", "", "sorteringsGruppeLand", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Ejd.", "", "billedKodeEjd", tyString, 45, 5, 0, 0, taLeftJustify, true},
    {"Ejd. sort.", "", "sorteringsGruppeEjd", tyInteger, 55, 3, 3, 0, taRightJustify, true},
    {"L. lås", "", "laasIndberetningLand", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"K. lås", "", "laasIndberetningKrs", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"E. lås", "", "laasIndberetningEjd", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"P.gr. landbr.", "", "kodProdLandbrug", tyInteger, 70, 4, 4, 0, taRightJustify, true},
    {"P.gr. erhv.", "", "kodProdForretning", tyInteger, 70, 4, 4, 0, taRightJustify, true},
    {"Arkiv tid", "", "arkiveringsKode", tyInteger, 50, 2, 2, 0, taRightJustify, true},
    {"Slet", "", "sletKode", tyString, 35, 1, 0, 0, taLeftJustify, true},
    {"Ajour init.", "", "ajourfoertInitialer", tyString, 65},
    {"Ajour dato", "", "ajourfoertDato", tyDate, 80},
};

// One above the smallest 32-bit int. nytObjekt puts it in numbers that have not been entered,
// which leaves 0 free to be a real value.
constexpr int kTomtTal = -2147483647;
const QColor kProduktionsgrenFarve(0xd2, 0xe1, 0xf6);
const QColor kLaastFarve(0xea, 0xea, 0xea);

// Texts and values pair up by position, so both lists need the same length: in the tekstType
// column the second text, "Variabel", goes with the second value, "V".
void SaetListe(TObjectColumn *Kolonne, const QStringList &Tekster, const QStringList &Vaerdier)
{
    Kolonne->ColButtonStyle = cbsCombo;
    Kolonne->ComboItems = Tekster;
    Kolonne->ComboValues = Vaerdier;
    Kolonne->ComboImmediateUpdate = true;
}

bool HarLandsadgang()
{
    return HarOpdateringsAdgang(QLatin1Char('L'), false);
}

} // namespace

// All three parameters are ignored: one call reads the whole result for FSoegeTekst, so neither
// key, direction nor count limits it. The search text must therefore be set before the read is
// started, as Indlaes does.
TKOVObjectList *TMasterGridController::laesFraServer(int, bool, int)
{
    const TTimeglas timeglas;
    return MedGenforsoeg([this] { return SystemKlasse()->supplerendeOplysningerFacade()->listMaster(FSoegeTekst); });
}

void TMasterGridController::Gem(TMasterStateCO *Linie)
{
    const TTimeglas timeglas;
    // Objections nobody took after the previous save are freed here, so TagIndvendinger can only
    // hand out those of this save. The member is already null when the call starts, so it never
    // points to a freed object, even if the call throws.
    delete std::exchange(FIndvendinger, nullptr);
    MedGenforsoeg([&] { SystemKlasse()->supplerendeOplysningerFacade()->saveMaster(Linie, FIndvendinger); });
}

void TMasterGridController::Slet(TMasterStateCO *Linie)
{
    const TTimeglas timeglas;
    MedGenforsoeg([&] { SystemKlasse()->supplerendeOplysningerFacade()->deleteMaster(Linie); });
}

// Builds a line in one of two ways: as a copy of FKopiAf when that is set, otherwise from the
// fixed defaults below. The object is allocated here and handed to the caller.
TKOVForretningsKlasse *TMasterGridController::nytObjekt()
{
    auto *master = new TMasterStateCO;
    master->CreateNew();
    if (FKopiAf) {
        master->Assign(FKopiAf);
        // Must come after Assign, so that the copy does not keep its source's number. It starts at
        // 0, and pbOverfoerClick does not accept a line with that number.
        master->SetreferenceNummer(0);
        return master;
    }
    master->SetreferenceTekst(QStringLiteral(" "));
    master->SetbilledKodeLand(QStringLiteral(" "));
    master->SetbilledKodeEjd(QStringLiteral(" "));
    master->SettekstType(QLatin1Char('F'));
    // '-' here and 9 on the next line are the values behind the prompts "Vælg datotype" and "Vælg
    // indhold" in OpretGrid's lists, so a new line shows both columns as not yet chosen.
    master->SetdatoKode(QLatin1Char('-'));
    master->SetaflusningsKode(9);
    // The list of member pointers compiles only while the three setters share one signature. Each
    // number gets the empty value here and a blank "Indtastet" flag in the next loop; the two
    // belong together.
    for (auto tal : {&TMasterStateCO::SetdecimalAntal, &TMasterStateCO::SetminVaerdi, &TMasterStateCO::SetmaxVaerdi})
        (master->*tal)(kTomtTal);
    for (auto flag : {&TMasterStateCO::SetdecimalAntalIndtastet, &TMasterStateCO::SetminVaerdiIndtastet,
             &TMasterStateCO::SetmaxVaerdiIndtastet})
        (master->*flag)(QLatin1Char(' '));
    master->SetlaasIndberetningLand(QLatin1Char('N'));
    master->SetlaasIndberetningKrs(QLatin1Char('J'));
    master->SetlaasIndberetningEjd(QLatin1Char('N'));
    master->SetarkiveringsKode(84);
    // Unlike the three numbers above, the archive value is a real default, so its flag is '1' and
    // not blank.
    master->SetarkiveringsKodeIndtastet(QLatin1Char('1'));
    master->SetsletKode(QLatin1Char(' '));
    return master;
}

// The reference number is the line's key, so a copied line has key 0 until its number is filled
// in.
int TMasterGridController::Noegle(const TMasterStateCO *Linie)
{
    return Linie->referenceNummer();
}

// The order matters. FFag exists before FHentning, which gets a plain pointer to it. OpretMenuer
// runs before Build, which needs mmMain, and before OpretGrid, which needs pmGrid. The edit
// fields, grid and buttons are first used after Build has set their pointers.
TfrmMasterForReferencenumre::TfrmMasterForReferencenumre(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FFag(std::make_unique<TMasterGridController>())
{
    setObjectName(QStringLiteral("frmMasterForReferencenumre"));
    setWindowTitle(QStringLiteral("Master for referencenumre"));
    setProperty("HelpContext", HelpContext);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    const auto controller = Q27_CONTROLLER(pocMain).Class<TMasterStateCO>().Session(Q27_SESSION(esMain));
    OpretMenuer();

    Build(this,
        Column(
            {
                Row({Field(Utf8Tekst("G&å til ref.nr.:"), Q27_CONTROL(edReferenceNummer).MinimumWidth(70)), Spacing(24),
                    Field(Utf8Tekst("Find ref.nr. med tek&st:"), Q27_CONTROL(edReferenceTekst).MinimumWidth(220)),
                    Stretch()}),
                Q27_CONTROL(grMasterForReferencenumre).MinimumSize(600, 300).Stretch(1),
                Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                Row({Q27_CONTROL(pbNyt).Caption("Nyt ref.nr. (Ctrl+Y)"),
                    Q27_CONTROL(pbFortryd).Caption("Fortryd (Ctrl+Z)"), Stretch(),
                    Q27_CONTROL(pbOverfoer).Caption(Utf8Tekst("Overfør")), Q27_CONTROL(pbLuk).Caption("L&uk")}),
            })
            .MenuBar(mmMain),
        {controller});
    // With six characters at most, a typed number is never above 999999, so toInt in
    // GaaTilReferencenummer cannot overflow.
    edReferenceNummer->setMaxLength(6);
    edReferenceNummer->installEventFilter(this);
    edReferenceTekst->installEventFilter(this);
    fmErrorPanel->SkjulPanel();
    OpretGrid();
    FHentning = std::make_unique<TSimpleFetchGridController>(grMasterForReferencenumre, FFag.get());

    // Shown over the grid while the list is read.
    panIndlaeser = new QFrame(this);
    panIndlaeser->setObjectName(QStringLiteral("panIndlaeser"));
    panIndlaeser->setFrameShape(QFrame::Panel);
    panIndlaeser->setFrameShadow(QFrame::Raised);
    panIndlaeser->setAutoFillBackground(true);
    QLabel *indlaeserTekst = nullptr;
    Build(panIndlaeser,
        Column({Q27_CONTROL(indlaeserTekst).Caption(Utf8Tekst("Indlæser data for referencenumre..."))}).Margins(16));
    panIndlaeser->hide();
    tmIndlaes = new QTimer(this);
    tmFind = new QTimer(this);
    // Starting a running timer begins its 200 ms anew, so two starts 100 ms apart give a single
    // read, 300 ms after the first start.
    for (QTimer *t : {tmIndlaes, tmFind}) {
        t->setSingleShot(true);
        t->setInterval(200);
    }
    connect(tmIndlaes, &QTimer::timeout, this, [this] {
        Indlaes(QString());
        if (FStartNummer >= 0)
            GaaTilReferencenummer();
        else
            edReferenceNummer->setFocus();
        panIndlaeser->hide();
    });
    // The search text is read when the timer fires, not when it is started. "Ophæv Find" relies on
    // this: it clears the field and starts the same timer.
    connect(tmFind, &QTimer::timeout, this, [this] {
        Indlaes(edReferenceTekst->text());
        panIndlaeser->hide();
    });

    // Saving starts here, once the edit session has committed the changes to the object. Without a
    // current line nothing is sent.
    esMain->SetOnKOVPostCommit([this](QObject *) {
        TMasterStateCO *master = AktuelMaster();
        if (!master)
            return;
        fmErrorPanel->RydFejl();
        FHentning->gemLinie(master);
        // TagIndvendinger gives up ownership, so the pointer frees the objections after they are
        // shown. They are shown with the severity for information, not as errors.
        if (const std::unique_ptr<TMultiError> indvendinger(FFag->TagIndvendinger()); indvendinger)
            fmErrorPanel->VisFejlOgPanel(indvendinger.get(), TKOVError::sevInformation, true);
    });
    VisRaekkefejl(esMain, fmErrorPanel);
    connect(pbNyt, &QPushButton::clicked, this, [this] { NytReferencenummer(false); });
    connect(pbFortryd, &QPushButton::clicked, this, [this] { Fortryd(); });
    connect(pbOverfoer, &QPushButton::clicked, this, [this] { pbOverfoerClick(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { reject(); });
    const bool ret = HarLandsadgang();
    for (QAction *p : {mniNyt, mniKopi, mniSlet})
        p->setEnabled(ret);
    pbNyt->setEnabled(ret);
    SetFirstControl(edReferenceNummer);
    // The reload does not touch FFag's search text, so it repeats the latest search.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); }); });
}

// FHentning goes first, while the grid and FFag that it works on still exist. pocMain and the grid
// then let go of their references before the list is cleared, so that neither is left pointing to
// an object from it.
TfrmMasterForReferencenumre::~TfrmMasterForReferencenumre()
{
    FHentning.reset();
    pocMain->SetObject(nullptr);
    grMasterForReferencenumre->SetKOVLookupObjectController(nullptr);
    grMasterForReferencenumre->ClearList();
}

int TfrmMasterForReferencenumre::VaelgReferencenummer(const QString &Start, bool Overfoer)
{
    const std::unique_ptr<TfrmMasterForReferencenumre> dialog(
        TfrmQ27Dialog::Create<TfrmMasterForReferencenumre>(ApplicationMainForm()));
    if (!Start.trimmed().isEmpty()) {
        // Text that is not a number becomes 0, and the jump after the first read is still made.
        // For example, " 120 " gives 120, and "abc" gives 0.
        dialog->FStartNummer = Start.trimmed().toInt();
        dialog->edReferenceNummer->setText(QString::number(dialog->FStartNummer));
    }
    dialog->pbOverfoer->setEnabled(Overfoer);
    if (dialog->exec() != Q27ModalResult::mrOk)
        return -1;
    // exec has closed the dialog but not destroyed it, so its current line can still be read. The
    // number is returned by value, because the line must not be used once the dialog is gone.
    const TMasterStateCO *master = dialog->AktuelMaster();
    return master ? master->referenceNummer() : 0;
}

void TfrmMasterForReferencenumre::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmMain, punkt, "mniRediger", QStringLiteral("&Rediger"));
    const QKeySequence nyt(Qt::CTRL | Qt::Key_Y);
    const QKeySequence kopi(Qt::CTRL | Qt::Key_C);
    const QKeySequence slet(Qt::CTRL | Qt::Key_Delete);
    const QKeySequence fortryd(Qt::CTRL | Qt::Key_Z);
    mniNyt = Handling(this, "mniNyt")
                 .Caption(QStringLiteral("Nyt referencenummer"))
                 .Shortcut(nyt)
                 .Menu(rediger)
                 .Kald([this] { NytReferencenummer(false); });
    mniKopi = Handling(this, "mniKopi")
                  .Caption(QStringLiteral("Kopi referencenummer"))
                  .Shortcut(kopi)
                  .Menu(rediger)
                  .Kald([this] { NytReferencenummer(true); });
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("Slet referencenummer"))
                  .Shortcut(slet)
                  .Menu(rediger)
                  .Kald([this] { SletReferencenummer(); });
    mniFortryd
        = Handling(this, "mniFortryd").Caption(QStringLiteral("Fortryd")).Shortcut(fortryd).Menu(rediger).Kald([this] {
              Fortryd();
          });
    QMenu *vis = TilfoejMenu(mmMain, punkt, "mniVis", QStringLiteral("&Vis"));
    // The three sort items get no handler here; the loop at the end of this method connects them
    // together with their popup counterparts.
    mniSorterNummer = Handling(this, "mniSorterNummer").Caption(Utf8Tekst("Sorter på Ref.nr.")).Menu(vis);
    mniSorterLand = Handling(this, "mniSorterLand").Caption(Utf8Tekst("Sorter på Landsbilledkode")).Menu(vis);
    mniSorterEjendom
        = Handling(this, "mniSorterEjendom").Caption(QStringLiteral("Sorter Ejendomsbilledkode")).Menu(vis);
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniFind = Handling(this, "mniFind")
                  .Caption(QStringLiteral("Find referencenummer med tek&st"))
                  .Shortcut(QKeySequence(Qt::Key_F5))
                  .Menu(funktioner)
                  .Kald([this] {
                      // A reread fills the list anew, so it is not started while the session holds
                      // changes that are not yet stored.
                      if (esMain->HasChanges())
                          return;
                      fmErrorPanel->RydFejl();
                      VisIndlaeser();
                      tmFind->start();
                  });
    mniOphaevFind = Handling(this, "mniOphaevFind")
                        .Caption(Utf8Tekst("Op&hæv Find referencenummer med tekst"))
                        .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F5))
                        .Menu(funktioner)
                        .Kald([this] {
                            if (esMain->HasChanges())
                                return;
                            edReferenceTekst->clear();
                            fmErrorPanel->RydFejl();
                            VisIndlaeser();
                            tmFind->start();
                        });
    TilfoejMenu(mmMain, punkt, "mniOpsaetning", Utf8Tekst("&Opsætning"));
    // punkt is overwritten by each TilfoejMenu call and here holds the item of the menu just
    // added. That menu gets no entries, so it is disabled.
    punkt->setEnabled(false);
    QMenu *hjaelp = TilfoejMenu(mmMain, punkt, "mniHjaelp", Utf8Tekst("&Hjælp"));
    StandardMenuer(this, nullptr, hjaelp,
        {.HjaelpOmraade = {"mniHjaelpAktueltOmraade"},
            .HjaelpSkaerm = {"mniHjaelpMaster", Utf8Tekst("H&jælp til master for referencenumre")},
            .HelpContext = HelpContext});

    // The popup reuses the very same actions as the Rediger menu, so enabling or disabling one of
    // them applies in both places.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    for (QAction *p : {mniNyt, mniKopi, mniSlet, mniFortryd})
        pmGrid->addAction(p);
    const QStringList nummerNoegler{QStringLiteral("referenceNummer")};
    // The keys apply in the order given. Two lines with the same image code and both in sort group
    // 2 are ordered by reference number, which comes last to settle such ties.
    const QStringList landNoegler{
        QStringLiteral("billedKodeLand"), QStringLiteral("sorteringsGruppeLand"), QStringLiteral("referenceNummer")};
    const QStringList ejendomNoegler{
        QStringLiteral("billedKodeEjd"), QStringLiteral("sorteringsGruppeEjd"), QStringLiteral("referenceNummer")};
    const struct
    {
        QAction *Menupunkt;
        const char *Navn;
        const char *Tekst;
        QStringList Noegler;
    } sorteringer[] = {
        {mniSorterNummer, "pmiSorterNumre", "Sorter numre", nummerNoegler},
        {mniSorterLand, "pmiSorterLand", "Sorter landsbillede", landNoegler},
        {mniSorterEjendom, "pmiSorterEjendom", "Sorter ejendomsbillede", ejendomNoegler},
    };
    for (const auto &s : sorteringer) {
        auto *popup = new QAction(QString::fromLatin1(s.Tekst), pmGrid);
        popup->setObjectName(QString::fromLatin1(s.Navn));
        pmGrid->addAction(popup);
        // The keys are copied into the handler because the table is a local variable that is gone
        // when the user clicks. Menu item and popup share one handler, so they also share the
        // switch between ascending and descending in Sorter.
        for (QAction *p : {s.Menupunkt, popup})
            connect(p, &QAction::triggered, this, [this, noegler = s.Noegler] { Sorter(noegler); });
    }
}

// The columns are added first, because the value lists below are attached to columns found by
// property name.
void TfrmMasterForReferencenumre::OpretGrid()
{
    TQ27Grid *grid = grMasterForReferencenumre;
    TilfoejKolonner(grid, kMasterKolonner);
    SaetListe(grid->FindColumn(QStringLiteral("tekstType")),
        {QStringLiteral("Fast"), QStringLiteral("Variabel"), QStringLiteral("Overskrift")},
        {QStringLiteral("F"), QStringLiteral("V"), QStringLiteral("O")});
    SaetListe(grid->FindColumn(QStringLiteral("datoKode")),
        {Utf8Tekst("Vælg datotype"), QStringLiteral("Fast"), QStringLiteral("Periode")},
        {QStringLiteral("-"), QStringLiteral("F"), QStringLiteral("P")});
    for (const char *laas : {"laasIndberetningLand", "laasIndberetningKrs", "laasIndberetningEjd"})
        SaetListe(grid->FindColumn(QString::fromLatin1(laas)), {QStringLiteral("J"), QStringLiteral("N")},
            {QStringLiteral("J"), QStringLiteral("N")});
    // The choices for aflusningsKode depend on the text type of the line, so the column's list is
    // set per cell and not once. Without an object the ordinary list applies.
    grid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *Obj, const QString &Egenskab, TObjectColumn *Kolonne) {
        if (Egenskab != QLatin1String("aflusningsKode"))
            return;
        const bool overskrift = Obj && static_cast<TMasterStateCO *>(Obj)->tekstType() == u'O';
        QStringList tekster{Utf8Tekst("Vælg indhold")};
        QStringList vaerdier{QStringLiteral("9")};
        // A heading gets an extra empty choice with value 0. It is inserted in both lists at the
        // same position, so the pairs that follow still match.
        if (overskrift) {
            tekster << QString();
            vaerdier << QStringLiteral("0");
        }
        tekster << Utf8Tekst("Beløb") << QStringLiteral("Ja/nej") << QStringLiteral("Dato")
                << QStringLiteral("Modulus 11") << QStringLiteral("Numerisk") << QStringLiteral("Drop down");
        vaerdier << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("4")
                 << QStringLiteral("5") << QStringLiteral("6");
        SaetListe(Kolonne, tekster, vaerdier);
        // The drop-down is made long enough for the whole list: the prompt and six kinds make 7,
        // and the empty choice of a heading makes 8.
        Kolonne->DropDownCount = overskrift ? 8 : 7;
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(static_cast<TMasterStateCO *>(Obj), Egenskab);
    });
    // The locked colour is set last and so wins over the branch colour: a branch cell on a heading
    // that is already saved is grey, not blue.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (Egenskab == QLatin1String("kodProdLandbrug") || Egenskab == QLatin1String("kodProdForretning"))
            Baggrund = kProduktionsgrenFarve;
        if (Obj && !MaaRedigere(static_cast<TMasterStateCO *>(Obj), Egenskab))
            Baggrund = kLaastFarve;
    });
    // F4 on a production branch opens the picker, in the cell and in its editor alike.
    for (const char *navn : {"kodProdLandbrug", "kodProdForretning"}) {
        const QString egenskab = QString::fromLatin1(navn);
        grid->RegistrerVisMulighed(
            egenskab, [this, egenskab](TVisMulighederController *) { VaelgProduktionsgren(egenskab); });
    }
    DimensionLinier::OpsaetGrid(grid, pocMain, pmGrid, 300);
    // All columns together are wider than a 1280 screen: the grid scrolls sideways instead.
    grid->setMinimumWidth(600);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetOptions(grid->Options() | goRangeSelect);
    grid->installEventFilter(this);
}

// The checks run from the general to the particular, and the first that applies decides. No line
// or no national access closes everything, and the two "ajourfoert" columns are closed to
// everybody.
bool TfrmMasterForReferencenumre::MaaRedigere(TMasterStateCO *Master, const QString &Egenskab) const
{
    if (!Master || !HarLandsadgang())
        return false;
    if (Egenskab == QLatin1String("ajourfoertInitialer") || Egenskab == QLatin1String("ajourfoertDato"))
        return false;
    // Must come before the checks on type. nytObjekt gives a new line type 'F', which would
    // otherwise lock its number, type, date type, content and decimals before they could be filled
    // in.
    if (TKOVCorbaObject::IsNewID(Master))
        return Egenskab != QLatin1String("sletKode");
    const QChar type = Master->tekstType();
    static const QStringList fasteVedType{QStringLiteral("referenceNummer"), QStringLiteral("tekstType"),
        QStringLiteral("datoKode"), QStringLiteral("aflusningsKode"), QStringLiteral("decimalAntal")};
    static const QStringList fasteVedOverskrift{QStringLiteral("minVaerdi"), QStringLiteral("maxVaerdi"),
        QStringLiteral("laasIndberetningLand"), QStringLiteral("laasIndberetningKrs"),
        QStringLiteral("laasIndberetningEjd"), QStringLiteral("kodProdLandbrug"), QStringLiteral("kodProdForretning"),
        QStringLiteral("arkiveringsKode")};
    // These five fields are fixed once a line of a known type is saved. A saved line with some
    // other type keeps them open.
    if ((type == u'O' || type == u'F' || type == u'V') && fasteVedType.contains(Egenskab))
        return false;
    if (type == u'O' && fasteVedOverskrift.contains(Egenskab))
        return false;
    // The mark can be changed only while it is 'S', so the grid can take a deletion back but not
    // make one. Deleting goes through SletReferencenummer.
    if (Egenskab == QLatin1String("sletKode"))
        return Master->sletKode() == u'S';
    return true;
}

int TfrmMasterForReferencenumre::exec()
{
    if (const QScreen *skaerm = screen()) {
        // Leaves 70 pixels free on either side and 5 above and below: an available area of 1920 x
        // 1040 gives a window of 1780 x 1030.
        const QRect omraade = skaerm->availableGeometry();
        setGeometry(omraade.left() + 70, omraade.top() + 5, omraade.width() - 140, omraade.height() - 10);
    }
    // Queued before the base call, which blocks until the dialog closes. It runs once the event
    // loop has started, so the panel is placed after the dialog has been opened at its new size.
    QTimer::singleShot(0, this, [this] {
        VisIndlaeser();
        tmIndlaes->start();
        edReferenceNummer->setFocus();
    });
    return TfrmQ27Dialog::exec();
}

// The panel is a child of the dialog, so the grid's position is translated to dialog coordinates.
// Its size is settled first because the centring uses it: a grid 1000 wide at x = 10 has its
// centre at 509, and a panel 300 wide is placed at x = 359.
void TfrmMasterForReferencenumre::VisIndlaeser()
{
    panIndlaeser->adjustSize();
    const QRect omraade(grMasterForReferencenumre->mapTo(this, QPoint(0, 0)), grMasterForReferencenumre->size());
    panIndlaeser->move(omraade.center() - QPoint(panIndlaeser->width() / 2, panIndlaeser->height() / 2));
    panIndlaeser->show();
    panIndlaeser->raise();
}

// The text stays in FFag after the call, so later rereads use it until the next call here.
void TfrmMasterForReferencenumre::Indlaes(const QString &Tekst)
{
    fmErrorPanel->RydFejl();
    FFag->SetSoegeTekst(Tekst);
    KaldOgVisFejl(fmErrorPanel, [this] { FHentning->genlaesLinie(0); });
}

TMasterStateCO *TfrmMasterForReferencenumre::AktuelMaster() const
{
    return static_cast<TMasterStateCO *>(pocMain->CurrentObject());
}

// Selects the line with the number typed, else the nearest higher number, else the highest there
// is. All rows are scanned because the grid may be sorted by image code. With the numbers 10, 40
// and 25, typing 20 selects 25 and typing 50 selects 40.
void TfrmMasterForReferencenumre::GaaTilReferencenummer()
{
    TQ27Grid *grid = grMasterForReferencenumre;
    // If the current row cannot be stored, the jump is dropped and the user stays on that row.
    if (!grid->UpdateCurrentRow())
        return;
    fmErrorPanel->RydFejl();
    const int nummer = edReferenceNummer->text().trimmed().toInt();
    int lig = -1;
    int over = -1;
    int hoejest = -1;
    for (int raekke = grid->FixedRows(); raekke < grid->RowCount(); ++raekke) {
        const auto *master = static_cast<TMasterStateCO *>(grid->ObjectOfRow(raekke));
        if (!master)
            continue;
        const int n = master->referenceNummer();
        // Reads the object without a null check, which holds because over and hoejest are only
        // ever set to rows whose object was found.
        const auto nummerAf
            = [grid](int R) { return static_cast<TMasterStateCO *>(grid->ObjectOfRow(R))->referenceNummer(); };
        if (n == nummer && lig < 0)
            lig = raekke;
        // Looking for 20 among 10, 40 and 25, this passes over 10, takes 40 as the first higher
        // number and then replaces it with 25.
        if (n > nummer && (over < 0 || n < nummerAf(over)))
            over = raekke;
        if (hoejest < 0 || n > nummerAf(hoejest))
            hoejest = raekke;
    }
    // All three are -1 when no row holds an object, and then nothing is selected.
    const int maal = lig >= 0 ? lig : over >= 0 ? over : hoejest;
    if (maal < 0)
        return;
    grid->setFocus();
    FHentning->vaelgLinie(maal - grid->FixedRows(), maal - grid->FixedRows());
}

// Enter or F5 in the search field comes here. The current row is stored first, and the read then
// runs at once, without the timer and the loading panel.
void TfrmMasterForReferencenumre::FindMedTekst()
{
    if (!grMasterForReferencenumre->UpdateCurrentRow())
        return;
    Indlaes(edReferenceTekst->text());
}

void TfrmMasterForReferencenumre::NytReferencenummer(bool Kopi)
{
    TMasterStateCO *aktuel = AktuelMaster();
    // Only one new line at a time: while the current line is still new, another is not started.
    if (!HarLandsadgang() || (aktuel && TKOVCorbaObject::IsNewID(aktuel)))
        return;
    fmErrorPanel->RydFejl();
    // The copy source is set only around nyLinie and cleared straight after. Otherwise the next
    // ordinary new line would become a copy, and FFag would keep a pointer to a line that a reread
    // may have removed.
    FFag->SetKopiAf(Kopi ? aktuel : nullptr);
    FHentning->nyLinie();
    FFag->SetKopiAf(nullptr);
    grMasterForReferencenumre->setFocus();
}

// Does nothing while there are changes not yet stored. When the call succeeds, the current row is
// redrawn.
void TfrmMasterForReferencenumre::SletReferencenummer()
{
    TMasterStateCO *master = AktuelMaster();
    if (!master || esMain->HasChanges())
        return;
    fmErrorPanel->RydFejl();
    if (KaldOgVisFejl(
            fmErrorPanel, [&] { FFag->sletPaaServer(master); }, {.Ryd = true, .Obj = master, .KastUdenFejl = false}))
        grMasterForReferencenumre->RedrawCurrentRow();
    grMasterForReferencenumre->setFocus();
}

void TfrmMasterForReferencenumre::Fortryd()
{
    // The open cell edit is cancelled first, so that the redraw does not show the abandoned text.
    grMasterForReferencenumre->CancelCellEdit();
    grMasterForReferencenumre->RedrawCurrentRow();
    fmErrorPanel->RydFejl();
}

void TfrmMasterForReferencenumre::Sorter(const QStringList &Noegler)
{
    if (esMain->HasChanges() || Noegler.isEmpty())
        return;
    fmErrorPanel->RydFejl();
    TQ27Grid *grid = grMasterForReferencenumre;
    TSortCollection *sortering = grid->KOVSortCollection();
    // Has to be worked out before Clear, since it looks at the sorting in force. Choosing the same
    // sorting three times gives ascending, descending and ascending again; choosing another starts
    // with ascending. All keys get the same direction.
    const bool nedad = sortering->Count() > 0 && sortering->GetItem(0)->PropertyName == Noegler.first()
        && sortering->GetItem(0)->SortOrder == soAscending;
    sortering->Clear();
    for (const QString &noegle : Noegler)
        sortering->AddSort(noegle, nedad ? soDescending : soAscending);
    grid->SortList();
    grid->RedrawList();
}

// The dialog closes with OK only when the row can be stored and its number is above 0; otherwise
// it stays open.
void TfrmMasterForReferencenumre::pbOverfoerClick()
{
    if (!grMasterForReferencenumre->UpdateCurrentRow())
        return;
    if (const TMasterStateCO *master = AktuelMaster(); master && master->referenceNummer() > 0)
        done(Q27ModalResult::mrOk);
}

// Returning true keeps the key from going any further, so Enter in the two fields does not also
// press a default button of the dialog.
bool TfrmMasterForReferencenumre::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
        if (Watched == edReferenceNummer && enter) {
            GaaTilReferencenummer();
            return true;
        }
        if (Watched == edReferenceTekst && (enter || tast->key() == Qt::Key_F5)) {
            FindMedTekst();
            return true;
        }
        // F6 goes from the number field to the grid, and from the grid or the search field to the
        // number field.
        if (tast->key() == Qt::Key_F6) {
            if (Watched == edReferenceNummer)
                grMasterForReferencenumre->setFocus();
            else
                edReferenceNummer->setFocus();
            return true;
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Called by F4 in either branch column. The lock check is repeated here because the value is set
// directly on the object and not through the cell's editor.
void TfrmMasterForReferencenumre::VaelgProduktionsgren(const QString &Egenskab)
{
    TMasterStateCO *master = AktuelMaster();
    if (!master || !MaaRedigere(master, Egenskab))
        return;
    const bool landbrug = Egenskab == QLatin1String("kodProdLandbrug");
    const int gammel = landbrug ? master->kodProdLandbrug() : master->kodProdForretning();
    bool aendret = false;
    // The current branch is passed as four digits with leading zeros, so 37 becomes "0037".
    const int ny = TfrmProdgrene::VaelgProduktionsgren(QStringLiteral("%1").arg(gammel, 4, 10, QLatin1Char('0')),
        QLatin1Char('L'), master->sletKode() != u'S', aendret);
    // A negative result means that no branch was chosen. An unchanged one ends here too, so the
    // row is not marked as modified for nothing.
    if (ny < 0 || ny == gammel)
        return;
    TQ27Grid *grid = grMasterForReferencenumre;
    // The value is set between Start and Stop so that the session takes it as an edit.
    esMain->Start();
    landbrug ? master->SetkodProdLandbrug(ny) : master->SetkodProdForretning(ny);
    esMain->Stop();
    // Filled in by FindColumnByProperty. The grid moves to the changed cell and the row is marked
    // as modified, since no cell editor has told the grid about the new value.
    int kolonne = -1;
    grid->FindColumnByProperty(Egenskab, false, kolonne);
    grid->GotoCell(kolonne, grid->Row());
    grid->SetRowModified();
    grid->RedrawCurrentRow();
}

// Shows the error in the panel and moves the focus to the control it concerns, if there is one.
// The result tells whether there was an error to show.
bool TfrmMasterForReferencenumre::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    fmErrorPanel->VisFejlOgPanel(Error, TKOVError::sevError, false);
    if (Control)
        Control->setFocus();
    return Error != nullptr;
}
