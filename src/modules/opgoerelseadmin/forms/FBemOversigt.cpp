/*
 * Runs the remarks overview shared by both remark versions: criteria, menus, grid, editing rules
 * and saving. A subclass constructor calls Opret with its grid controller. After that, a changed
 * criterion in TBemSelectionController calls back into LaesListe, which fetches rows through
 * FHentning and TBemOversigtGridController. A committed row goes the other way:
 * esBemerkningKOVPostCommit saves it, and questions raised by the save are left in the criteria
 * object, where SpoergOgGem puts them to the user and saves again with the answer. MaaRedigere and
 * UpdateControlStates derive what is allowed from level, rights and row state, so the latter must
 * run after changes to these.
 */
#include "modules/opgoerelseadmin/forms/FBemOversigt.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/NiveauRamme.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27RadioButton.h"
#include "controls/ThreadFetchGridController.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/opgoerelseadmin/forms/BemOversigtLinie.h"
#include "modules/opgoerelseadmin/forms/FBemLovligPlacering.h"
#include "modules/opgoerelseadmin/forms/FLBemKopi.h"
#include "modules/opgoerelseadmin/forms/FVelgPlacering.h"
#include "modules/udskrifter/forms/FDialogueBemEditor.h"

using namespace Q27Layout;

namespace {

const QString kBemBestillingsNummer = QStringLiteral("bestillingsNummer");
const QString kBemSlet = QStringLiteral("slet");

// The property names in the third position are compared as text in MaaRedigere, and
// BemNiveaumaerke adds a suffix to them, so they must match the row class's properties exactly.
const TQ27Kolonne kBemOversigtKolonner[] = {
    {"Nr", "", "bestillingsNummer", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"Udskrift", "", "bestillingsNavn", tyString, 120, 18},
    {"Afsnit", "", "afsnit", tyInteger, 45, 2, 2, 0, taRightJustify, true},
    {"Note/", "Analyse", "note", tyString, 60, 6, 0, 0, taLeftJustify, true},
    {"Prod.", "", "produktionsGren", tyInteger, 45, 4, 4, 0, taRightJustify, true},
    {"Placering", "", "placeringsTekst", tyString, 150, 24},
    {"Type", "Nr.", "tekstNummer", tyInteger, 40, 3, 3, 0, taRightJustify, true},
    {"Aktiv", "", "aktiv", tyString, 40, 1, 0, 0, taLeftJustify, true},
    {"Ræk-", "kefølge", "rekkeFoelge", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Navn", "", "navn", tyString, 120, 15, 0, 0, taLeftJustify, true},
    {"Periode", "Fra", "gyldigFra", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "gyldigTil", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"12 mdr.", "", "tolvMaaneders", tyString, 55, 1, 0, 0, taLeftJustify, true},
    {"Ajourført ", "Af", "ajourInit", tyString, 50, 6},
    {"-", "Dato", "ajourDato", tyDate, 80},
    {"Slet", "", "slet", tyBoolean, 35, 1, 0, 0, taCenter, true},
};

bool ErBemUdskrift7xx(int Bestillingsnummer)
{
    return Bestillingsnummer >= 700 && Bestillingsnummer <= 799;
}

// The letter a level marker holds; a blank for none.
QChar BemNiveaumaerke(TKOVForretningsKlasse *Obj, const QString &Egenskab)
{
    // The marker of a property is a second property with the suffix Niv: aktiv is looked up as
    // aktivNiv. A row class without such a property gives a blank, as does an empty value.
    const QString niv = Egenskab + QStringLiteral("Niv");
    if (!Obj || Egenskab.isEmpty() || !Obj->ClassType()->FindProperty(niv))
        return QLatin1Char(' ');
    const QString tekst = Obj->GetPropertyByName(niv).toString();
    return tekst.isEmpty() ? QChar(QLatin1Char(' ')) : tekst.front();
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Criteria

void TBemSelectionController::Init(const TKOVDate *PeriodeStart, const TKOVDate *PeriodeSlut, int Visning)
{
    // Init sets the fields without calling Aendret, so it starts no fetch; the caller has to bring
    // one about afterwards, as FormCreate does.
    FFraDato.Assign(PeriodeStart);
    FTilDato.Assign(PeriodeSlut);
    FVisning = Visning;
    const TSystemKlasse *system = SystemKlasse();
    // The narrowest level available wins: a chosen member gives Ejendom even when a district
    // number is set too. FormCreate picks its radio button in the same order.
    if (system->aktueltMedlem())
        FAktueltNiveau = KontoKoblingNiveau::Ejendom;
    else if (system->aktuelKredsnr() != -1)
        FAktueltNiveau = KontoKoblingNiveau::Kreds;
    else
        FAktueltNiveau = KontoKoblingNiveau::Land;
}

void TBemSelectionController::SetAktueltNiveau(int Niveau)
{
    // The level is checked before anything is stored. The district and system numbers follow from
    // it, so all three are in place before Aendret lets the list be read with them.
    KontoKoblingNiveau::Kontroller(Niveau);
    FAktueltNiveau = Niveau;
    FKredsnummer = KontoKoblingNiveau::KredsNummer(Niveau);
    FSystemnummer = KontoKoblingNiveau::SystemNummer(Niveau);
    Aendret();
}

void TBemSelectionController::SetVisning(int Value)
{
    // The radio buttons send 0, 1 or 2. There is no test for an unchanged value, so setting the
    // same one again also notifies.
    FVisning = Value;
    Aendret();
}

void TBemSelectionController::SetBestillingsnummer(int Value)
{
    // The value -1 stands for all printouts, as cmbBestillingExit sets it.
    FBestillingsnummer = Value;
    Aendret();
}

void TBemSelectionController::SetOnlineBruger(int Value)
{
    FOnlineBruger = Value;
    Aendret();
}

void TBemSelectionController::SetVisRettede(bool Value)
{
    FVisRettede = Value;
    Aendret();
}

QChar TBemSelectionController::NiveauBogstav() const
{
    return KontoKoblingNiveau::Bogstav(FAktueltNiveau);
}

bool TBemSelectionController::HarOpdateringsret() const
{
    // The right belongs to the selected level, so the answer can change when the user picks
    // another level button.
    return HarOpdateringsAdgang(NiveauBogstav(), false);
}

// ---------------------------------------------------------------------------------------------------
// Grid controllers

TBemOversigtGridController::TBemOversigtGridController(TBemSelectionController *Kriterier, TBemVersion Version)
    : FKriterier(Kriterier)
    , FVersion(std::move(Version))
{ }

TKOVObjectList *TBemOversigtGridController::laesFraServer(int, bool, int)
{
    TKOVObjectList *liste = nullptr;
    {
        const TTimeglas timeglas;
        // Reading changes nothing on the server, so the call can be repeated after a failure.
        liste = MedGenforsoeg([this] { return List(*FKriterier); });
    }
    // Keeps just the rows whose active marker was set at the selected level. With markers E, K, E
    // at level E, the middle row goes.
    if (liste && FKriterier->VisRettede()) {
        const QChar niveau = FKriterier->NiveauBogstav();
        // Going backwards means that a deleted row does not shift the ones still to be looked at.
        for (int i = liste->Count() - 1; i >= 0; --i) {
            auto *linie = static_cast<TKOVForretningsKlasse *>(liste->Items(i));
            if (BemNiveaumaerke(linie, QStringLiteral("aktiv")) != niveau) {
                liste->Delete(i);
                // Taken out of the list first and released after, so the list does not hold a row
                // that may be gone.
                TKOVForretningsKlasse::Free(linie);
            }
        }
    }
    return liste;
}

void TBemOversigtGridController::gemPaaServer(TKOVForretningsKlasse *Obj)
{
    // The level letter must be on the row before it is sent, since the save below passes on the
    // row as it stands.
    FVersion.SaetNiveau(Obj, FKriterier->NiveauBogstav());
    const TTimeglas timeglas;
    // FKopiFra and FKendte must be set by the caller before each save; esBemerkningKOVPostCommit
    // and GemUdenSpoergsmaal do so. The criteria go along because they carry the answer code in
    // and bring the questions back.
    FVersion.Gem(Obj, FKopiFra, *FKriterier, FKendte);
}

void TBemOversigtGridController::sletPaaServer(TKOVForretningsKlasse *Obj)
{
    try {
        const TTimeglas timeglas;
        FVersion.Slet(Obj, *FKriterier);
    } catch (const EKOVSaveException &E) {
        // The error is wrapped together with the row, so mniSletClick can show which row it
        // concerns even when several are deleted.
        throw EQ27ServerFejl(TfrmQ27::KaldetsFejl(E), Obj);
    }
}

std::unique_ptr<TGridKeyItem> TBemOversigtGridController::noegle(TKOVForretningsKlasse *Obj)
{
    // The key combines the placement, the text numbers, the start date and the object id, so two
    // rows alike in everything else still have different keys when their ids differ.
    return std::make_unique<TPropertyListGKItem>(Obj,
        QStringList{QStringLiteral("bestillingsNummer"), QStringLiteral("sted"), QStringLiteral("afsnit"),
            QStringLiteral("note"), QStringLiteral("produktionsGren"), QStringLiteral("sekvens"),
            QStringLiteral("rekkeFoelge"), QStringLiteral("tekstNummer"), QStringLiteral("gyldigFra"),
            QStringLiteral("ejendomTekstNummer"), QStringLiteral("ObjectID")});
}

TBemGridController::TBemGridController(TBemSelectionController *Kriterier)
    : TBemOversigtGridController(Kriterier,
        BemOversigtLinie::Version<TBemerkningerOversigtStateCO, bemerkninger::TypeList, TfrmLBemKopi>(
            &TSystemKlasse::bemerkningerFacade))
{ }

// ---------------------------------------------------------------------------------------------------
// The overview

TfrmBemOversigtBase::TfrmBemOversigtBase(QWidget *Owner)
    : TfrmQ27(Owner)
    , FKriterier(std::make_unique<TBemSelectionController>(this, [this] {
        // Runs when a criterion changes. Before Opret there is no fetch controller and no grid,
        // and both methods then return at once.
        LaesListe();
        UpdateControlStates();
    }))
{ }

TfrmBemOversigtBase::~TfrmBemOversigtBase()
{
    // The fetch controller goes first because it was given raw pointers to the grid and the grid
    // controller. SaetKopiKilde still reaches the grid controller, which as a member is destroyed
    // only after this body.
    FHentning.reset();
    SaetKopiKilde(nullptr);
    TfmNiveauRamme::FrigivGrid(grBemerkninger, pocBemerkning);
    FreeAndNilObjectList(FBestillinger);
}

// Must be called once, from the subclass constructor: UpdateControlStates, which it leads to, uses
// the virtual TekstEditorFindes, and a call made from the base constructor would not reach the
// subclass version.
void TfrmBemOversigtBase::Opret(std::unique_ptr<TBemOversigtGridController> GridController, const QString &RaekkeKlasse)
{
    setWindowTitle(QString::fromUtf8("Q27 Bemærkninger-oversigt"));
    setProperty("HelpContext", HelpContext);
    const auto bemerkning = Q27_CONTROLLER(pocBemerkning).Class(RaekkeKlasse).Session(Q27_SESSION(esBemerkning));

    // Comes before Build, which places the toolbar in the layout, and before OpretKolonner, which
    // attaches the popup menu to the grid.
    OpretMenuer();
    Build(this,
        Column({
            Widget(tbBemOversigt),
            Row({Q27_CONTROL(lbBestilling).Caption("Be&st.:"), Q27_CONTROL(cmbBestilling).MinimumWidth(260),
                Spacing(16), Q27_CONTROL(rbLand).Caption("&Land"), Q27_CONTROL(rbKreds).Caption("&Kreds"),
                Q27_CONTROL(rbEjendom).Caption("Eje&ndom"), Spacing(16), Q27_CONTROL(panSoeg), Stretch()}),
            Row({Q27_CONTROL(rbVisAktive).Caption("Vis k&un aktive"),
                Q27_CONTROL(rbVisGyldige).Caption("Vis all&e gyldige"), Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                Spacing(16), Q27_CONTROL(rbVisCenter).Caption("Vis &center"),
                Q27_CONTROL(rbOnLineBruger).Caption("Vis OnLine bruger"), Spacing(16),
                Q27_CONTROL(cbVisRettede).Caption("Vis re&ttede.:"), Stretch()}),
            Q27_CONTROL(grBemerkninger).Help(GridHelpContext).MinimumSize(1240, 300).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {bemerkning});
    lbBestilling->setBuddy(cmbBestilling);
    for (QWidget *kriterie : std::initializer_list<QWidget *>{cmbBestilling, rbLand, rbKreds, rbEjendom, rbVisAktive,
             rbVisGyldige, rbVisAlle, rbVisCenter, rbOnLineBruger, cbVisRettede})
        kriterie->setProperty("HelpContext", KriterieHelpContext);
    cmbBestilling->setEditable(true);
    // Typed text must not become an item of its own, because the positions in the box are matched
    // with those in FBestillinger.
    cmbBestilling->setInsertPolicy(QComboBox::NoInsert);
    // The three sets are grouped separately; Qt would otherwise treat radio buttons with the same
    // parent as one set, and choosing a level would clear the choice of view.
    TfmNiveauRamme::GrupperKnapper(
        this, {{rbLand, rbKreds, rbEjendom}, {rbVisAktive, rbVisGyldige, rbVisAlle}, {rbVisCenter, rbOnLineBruger}});
    rbVisAktive->setChecked(true);
    rbVisCenter->setChecked(true);
    fmErrorPanel->SkjulPanel();
    OpretKolonner();

    // The controller is stored in the member first, since the fetch controller gets a plain
    // pointer to it and does not own it.
    FGridController = std::move(GridController);
    FHentning = std::make_unique<TSimpleFetchGridController>(grBemerkninger, FGridController.get());

    esBemerkning->SetOnKOVPostCommit([this](QObject *) { esBemerkningKOVPostCommit(); });
    VisRaekkefejl(esBemerkning, fmErrorPanel, [this] {
        grBemerkninger->RedrawList();
        UpdateControlStates();
    });

    TfmNiveauRamme::ForbindNiveauKnapper(this, rbLand, rbKreds, rbEjendom, [this](int Niveau) { VaelgNiveau(Niveau); });
    // Qt sends clicked for the user's clicks but not for setChecked. Code that checks a button
    // must therefore set the criterion itself, as FormCreate and cmbBestillingExit do.
    connect(rbVisAktive, &QRadioButton::clicked, this, [this] { FKriterier->SetVisning(0); });
    connect(rbVisGyldige, &QRadioButton::clicked, this, [this] { FKriterier->SetVisning(1); });
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { FKriterier->SetVisning(2); });
    connect(rbVisCenter, &QRadioButton::clicked, this, [this] { FKriterier->SetOnlineBruger(0); });
    connect(rbOnLineBruger, &QRadioButton::clicked, this, [this] { FKriterier->SetOnlineBruger(1); });
    connect(cbVisRettede, &QCheckBox::clicked, this, [this](bool Valgt) { FKriterier->SetVisRettede(Valgt); });
    // Picking an item, pressing Enter and leaving the box all end in the same method. It ignores
    // an unchanged number, so Enter followed by a focus change does not fetch twice.
    connect(cmbBestilling, &QComboBox::activated, this, [this] { cmbBestillingExit(); });
    connect(cmbBestilling->lineEdit(), &QLineEdit::returnPressed, this, [this] { cmbBestillingExit(); });
    cmbBestilling->installEventFilter(this);
    TfmNiveauRamme::OpdaterVedRaekkeskift(this, grBemerkninger, [this] { UpdateControlStates(); });
    SetFirstControl(cmbBestilling);
    // Comes last because it reads data and sets criteria, which needs the controls, the grid
    // columns and the fetch controller.
    FormCreate();
}

void TfrmBemOversigtBase::OpretMenuer()
{
    mmBemOversigt = new QMenuBar(this);
    mmBemOversigt->setObjectName(QStringLiteral("mmBemOversigt"));
    // The menu bar is not shown in the form itself; FormCreate hands it to the main window to be
    // merged into the menu there.
    mmBemOversigt->hide();
    tbBemOversigt = new QToolBar(this);
    tbBemOversigt->setObjectName(QStringLiteral("tbBemOversigt"));
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const QString &Caption,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = Menu->addAction(Caption);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Genvej);
        // With this context a shortcut works only while the focus is inside the form, so other
        // forms can use the same keys. It takes effect because the action is also added to the
        // form below.
        Punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(Punkt);
    };
    QMenu *rediger = TilfoejGruppeMenu(mmBemOversigt, "mniRediger", QStringLiteral("&Rediger"), 1);
    punkt(rediger, mniNy, "mniNy", QString::fromUtf8("Ny bemærkning"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    punkt(rediger, mniSlet, "mniSlet", QString::fromUtf8("Slet bemærkning"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    punkt(rediger, mniFortryd, "mniFortryd", QStringLiteral("Fortryd"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    punkt(rediger, mniKopi, "mniKopi", QStringLiteral("Kopi"), QKeySequence(Qt::CTRL | Qt::Key_C));
    QMenu *vis = TilfoejGruppeMenu(mmBemOversigt, "mniVis", QStringLiteral("&Vis"), 2);
    punkt(vis, mniViskontokort, "mniViskontokort", QStringLiteral("Vis &kontokort..."));
    punkt(vis, mniVaerktoejslinie, "mniVaerktoejslinie", QString::fromUtf8("&Værktøjslinie"));
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmBemOversigt, "mniFunktioner", QStringLiteral("&Funktioner"), 3);
    punkt(funktioner, mniVaelgPlacering, "mniVaelgPlacering", QString::fromUtf8("Vælg placering..."),
        QKeySequence(Qt::Key_F12));
    punkt(funktioner, mniAabenbemrkning, "mniAabenbemrkning", QString::fromUtf8("Åben bemærkning..."),
        QKeySequence(Qt::CTRL | Qt::Key_O));
    punkt(funktioner, mniRegnemaskine, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."),
        QKeySequence(Qt::CTRL | Qt::Key_Return));
    punkt(funktioner, mniKonto, "mniKonto", QStringLiteral("Kontoplan..."), QKeySequence(Qt::CTRL | Qt::Key_K));
    punkt(funktioner, mniProdgrene, "mniProdgrene", QStringLiteral("Produktionsgrene..."),
        QKeySequence(Qt::CTRL | Qt::Key_G));
    punkt(funktioner, mniSteder, "mniSteder", QStringLiteral("Steder..."), QKeySequence(Qt::CTRL | Qt::Key_S));
    punkt(funktioner, mniKontroller, "mniKontroller", QStringLiteral("Kon&troller oversigt..."),
        QKeySequence(Qt::CTRL | Qt::Key_Q));
    punkt(funktioner, mniNotater, "mniNotater", QStringLiteral("&Notater oversigt..."),
        QKeySequence(Qt::CTRL | Qt::Key_N));
    punkt(funktioner, mniOverblikLandsbem, "mniOverblikLandsbem",
        QString::fromUtf8("Overblik over landsbemærkninger..."), QKeySequence(Qt::CTRL | Qt::Key_L));
    mniSepLandsbem = funktioner->addSeparator();
    mniSepLandsbem->setObjectName(QStringLiteral("mniSepLandsbem"));
    punkt(funktioner, mniLovligPlacering, "mniLovligPlacering", QStringLiteral("Lovlige placeringer..."));
    punkt(funktioner, mniLBemKopi, "mniLBemKopi", QString::fromUtf8("&Kopier landsbemærkninger..."));

    pmBemerkninger = new QMenu(this);
    pmBemerkninger->setObjectName(QStringLiteral("pmBemerkninger"));
    const auto popup = [this](QAction *&Punkt, const char *Navn, const QString &Caption, QAction *Menupunkt) {
        Punkt = pmBemerkninger->addAction(Caption);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Menupunkt->shortcut());
        // The popup item only triggers the menu item, so the handler is connected in one place.
        // UpdateControlStates copies the enabled state across.
        connect(Punkt, &QAction::triggered, Menupunkt, &QAction::trigger);
    };
    popup(pmiNy, "pmiNy", QString::fromUtf8("&Ny bemærkning"), mniNy);
    popup(pmiSlet, "pmiSlet", QString::fromUtf8("&Slet bemærkning"), mniSlet);
    popup(pmiVaelgPlacering, "pmiVaelgPlacering", QString::fromUtf8("Vælg placering"), mniVaelgPlacering);
    popup(pmiFortryd, "pmiFortryd", QStringLiteral("&Fortryd"), mniFortryd);

    const auto knap = [this](QAction *&Knap, const char *Navn, const QString &Tekst, QAction *Punkt) {
        Knap = tbBemOversigt->addAction(Tekst);
        Knap->setObjectName(QString::fromLatin1(Navn));
        connect(Knap, &QAction::triggered, Punkt, &QAction::trigger);
    };
    knap(tbNy, "tbNy", QStringLiteral("Ny"), mniNy);
    knap(tbSlet, "tbSlet", QStringLiteral("Slet"), mniSlet);
    knap(tbFortryd, "tbFortryd", QStringLiteral("Fortryd"), mniFortryd);
    knap(tbKopi, "tbKopi", QStringLiteral("Kopi"), mniKopi);
    knap(tbVaelgPlacering, "tbVaelgPlacering", QString::fromUtf8("Vælg placering..."), mniVaelgPlacering);
    knap(tbAabenbemrkning, "tbAabenbemrkning", QString::fromUtf8("Åben bemærkn..."), mniAabenbemrkning);
    knap(tbKontroller, "tbKontroller", QStringLiteral("Kontroller..."), mniKontroller);
    knap(tbNotater, "tbNotater", QStringLiteral("Notater..."), mniNotater);
    knap(tbOverblikLandsbem, "tbOverblikLandsbem", QString::fromUtf8("Overblik over landsbemærkninger..."),
        mniOverblikLandsbem);
    connect(mniVaerktoejslinie, &QAction::toggled, tbBemOversigt, &QToolBar::setVisible);

    connect(mniNy, &QAction::triggered, this, [this] { mniNyClick(); });
    connect(mniSlet, &QAction::triggered, this, [this] { mniSletClick(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { mniFortrydClick(); });
    connect(mniKopi, &QAction::triggered, this, [this] { mniKopiClick(); });
    connect(mniVaelgPlacering, &QAction::triggered, this, [this] { mniVaelgPlaceringClick(); });
    connect(mniAabenbemrkning, &QAction::triggered, this, [this] { mniAabenbemrkningClick(); });
    // This item opens a help page and not a screen of its own.
    connect(mniOverblikLandsbem, &QAction::triggered, this, [] { SystemKlasse()->ShowHelp(OverblikHelpContext); });
    connect(mniLBemKopi, &QAction::triggered, this, [this] { mniLBemKopiClick(); });
    connect(mniLovligPlacering, &QAction::triggered, this, [this] { mniLovligPlaceringClick(); });
    connect(mniRegnemaskine, &QAction::triggered, this, [this] { mniRegnemaskineClick(); });
    connect(mniProdgrene, &QAction::triggered, this, [this] { mniProdgreneClick(); });
    connect(mniSteder, &QAction::triggered, this, [this] { mniStederClick(); });
    connect(mniNotater, &QAction::triggered, this, [this] { mniNotaterClick(); });
    connect(mniKontroller, &QAction::triggered, this, [this] { mniKontrollerClick(); });
    connect(mniViskontokort, &QAction::triggered, this, [this] { mniViskontokortClick(); });
    connect(mniKonto, &QAction::triggered, this, [this] { mniKontoClick(); });
}

void TfrmBemOversigtBase::OpretKolonner()
{
    TQ27Grid *grid = grBemerkninger;
    TilfoejKolonner(grid, kBemOversigtKolonner);
    TObjectColumn *tolv = grid->FindColumn(QStringLiteral("tolvMaaneders"));
    tolv->ColButtonStyle = cbsCombo;
    // Texts and values belong together by position: Ja is shown for the stored J. A new choice
    // must be added at the same place in both lists.
    tolv->ComboItems = {QStringLiteral("Alle"), QStringLiteral("Ja"), QStringLiteral("Nej")};
    tolv->ComboValues = {QStringLiteral("A"), QStringLiteral("J"), QStringLiteral("N")};
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocBemerkning);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    // Starts without the empty input line; VaelgNiveau turns it on for levels where the user may
    // update.
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetPopupMenu(pmBemerkninger);
    grid->RegistrerVisMulighed(
        QStringLiteral("produktionsGren"), [this](TVisMulighederController *) { mniProdgreneClick(); });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigere(Obj, Egenskab);
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // The tests run from weak to strong, and a later one overwrites the text colour of an
            // earlier one: level marker, then copy source, then error.
            if (!MaaRedigere(Obj, Egenskab))
                Baggrund = kIkkeRedigerbar;
            const QChar maerke = BemNiveaumaerke(Obj, Egenskab);
            const QChar niveau = FKriterier->NiveauBogstav();
            // A star, or a marker from the selected level E or K, gets the level colour. At level
            // L a marker L leaves the normal colour.
            if (maerke == u'*' || (maerke == niveau && (niveau == u'E' || niveau == u'K')))
                Tekst = TfmNiveauRamme::SatPaaNiveauFarve;
            if (FKopiKilde && Obj == FKopiKilde && Egenskab == QLatin1String("bestillingsNavn"))
                Tekst = QColor(0x00, 0x00, 0xFF);
            // A row whose save failed stays red until it is saved or undone.
            if (Obj && (Obj->Error() || (Obj == AktuelLinie() && fmErrorPanel->HarFejl())))
                Tekst = kFejlFarve;
        });
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        const int index = cmbBestilling->currentIndex();
        int nummer = 0;
        QString navn;
        // Item 0 in the box is Alle, so the box is one ahead of the list: box index 3 is
        // FBestillinger item 2. With Alle chosen the new row gets number 0 and no name.
        if (index > 0 && FBestillinger && index - 1 < FBestillinger->Count()) {
            auto *bestilling = static_cast<TKOVForretningsKlasse *>(FBestillinger->Items(index - 1));
            nummer = bestilling->GetPropertyByName(QStringLiteral("bestillingsNummer")).toInt();
            navn = bestilling->GetPropertyByName(QStringLiteral("bestillingsNavn")).toString();
        }
        Version().NyLinie(Obj, nummer, navn, FKriterier->NiveauBogstav());
    });
    grid->SetOnKOVCancelEdit([this](QObject *) {
        // A cancelled edit also ends a copy in progress; otherwise the next save would still be
        // given the old source.
        SaetKopiKilde(nullptr);
        UpdateControlStates();
    });
}

void TfrmBemOversigtBase::FormCreate()
{
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmBemOversigt, QString::fromUtf8("Hjælp til Bemærkninger"));
    TSystemKlasse *system = SystemKlasse();
    const int brugertype = system->aktuelBrugertype();
    const bool landsbem = brugertype == 10 || brugertype == 12;
    mniSepLandsbem->setVisible(landsbem);
    mniLovligPlacering->setVisible(landsbem);
    mniLovligPlacering->setEnabled(landsbem);
    mniLBemKopi->setVisible(landsbem);
    mniLBemKopi->setEnabled(landsbem);

    rbEjendom->setEnabled(system->aktueltMedlem() != nullptr);
    rbKreds->setEnabled(system->aktuelKredsnr() != -1);
    rbLand->setEnabled(true);
    // Land is set first as the level that can be chosen without a member or a district.
    rbLand->setChecked(true);
    VaelgNiveau(KontoKoblingNiveau::Land);
    // The order of the array is the priority. With both a member and a district available, Ejendom
    // is chosen and the loop stops; with neither, Land remains.
    for (TQ27RadioButton *knap : {rbEjendom, rbKreds}) {
        if (knap->isEnabled()) {
            knap->setChecked(true);
            VaelgNiveau(knap == rbEjendom ? KontoKoblingNiveau::Ejendom : KontoKoblingNiveau::Kreds);
            break;
        }
    }
    rbVisCenter->setEnabled(brugertype <= 30);
    // A user type above 30 cannot use the center view, so both the button and the criterion are
    // switched; checking the button alone would leave the criterion as it was.
    if (!rbVisCenter->isEnabled()) {
        rbOnLineBruger->setChecked(true);
        FKriterier->SetOnlineBruger(1);
    }

    // Both dates of the task period are needed. Without them no printouts are read, the box stays
    // empty and the panel shows the error.
    if (system->opgaveValgFradato() > 0 && system->opgaveValgTildato() > 0) {
        TKOVDate fra;
        fra.SetAsInteger(system->opgaveValgFradato());
        TKOVDate til;
        til.SetAsInteger(system->opgaveValgTildato());
        // View 0 matches the button rbVisAktive, which Opret has checked.
        FKriterier->Init(&fra, &til, 0);
        QString titel = QString::fromUtf8("Bemærkninger-oversigt");
        if (TfrmMainForm *hoved = Hovedvindue())
            hoved->TilfoejOpgavePeriode(titel);
        setWindowTitle(titel);
        {
            const TTimeglas timeglas;
            FBestillinger = MedGenforsoeg([this] { return Version().ListBestillinger(); });
        }
        // Must be the first item: cmbBestillingExit, MaaRedigere and the handler for new rows all
        // take index 0 to mean every printout.
        cmbBestilling->addItem(QStringLiteral("Alle"));
        for (int i = 0; FBestillinger && i < FBestillinger->Count(); ++i) {
            auto *bestilling = static_cast<TKOVForretningsKlasse *>(FBestillinger->Items(i));
            // The text starts with the number, as in "685  name", and the number is also kept as
            // item data, so it can be read without taking the text apart.
            cmbBestilling->addItem(bestilling->GetPropertyByName(QStringLiteral("bestillingsNummer")).toString()
                    + QStringLiteral("  ")
                    + bestilling->GetPropertyByName(QStringLiteral("bestillingsNavn")).toString(),
                bestilling->GetPropertyByName(QStringLiteral("bestillingsNummer")).toInt());
        }
        // The order shown is the one listed: the overview opens with its remarks.
        if (FBestillinger && FBestillinger->Count() > 1) {
            cmbBestilling->setCurrentIndex(1);
            // Setting the number brings the fetch with it through the criteria's callback; the
            // other branch changes no criterion and has to read the list itself.
            FKriterier->SetBestillingsnummer(cmbBestilling->itemData(1).toInt());
        } else {
            LaesListe();
        }
    } else {
        TfrmQ27::VisFejl(fmErrorPanel, IngenPeriode);
    }
    UpdateControlStates();
}

void TfrmBemOversigtBase::VaelgNiveau(int Niveau)
{
    // The empty line is decided from the parameter, since the criteria still hold the old level.
    // It is done first because the next line reads the list again.
    grBemerkninger->SetKOVMaintainEmptyLine(HarOpdateringsAdgang(KontoKoblingNiveau::Bogstav(Niveau), false));
    FKriterier->SetAktueltNiveau(Niveau);
}

void TfrmBemOversigtBase::LaesListe()
{
    // There is nothing to fetch with until Opret has made the fetch controller.
    if (!FHentning)
        return;
    FHentning->genlaesLinie(0);
}

void TfrmBemOversigtBase::cmbBestillingExit()
{
    const QString tekst = cmbBestilling->currentText().trimmed();
    if (tekst.isEmpty())
        return;
    // findText needs the whole item text by default, so a typed 685 is not found; its first word
    // is then read as the number below. A picked item gives the number from its item data.
    const int valgt = cmbBestilling->findText(tekst);
    if (valgt == 0 || tekst == QLatin1String("Alle")) {
        // The test spares a new fetch when all printouts are already shown.
        if (FKriterier->Bestillingsnummer() != -1)
            FKriterier->SetBestillingsnummer(-1);
        return;
    }
    const int nummer
        = valgt > 0 ? cmbBestilling->itemData(valgt).toInt() : tekst.section(QLatin1Char(' '), 0, 0).toInt();
    if (nummer == FKriterier->Bestillingsnummer())
        return;
    FKriterier->SetBestillingsnummer(nummer);
    // Printouts 700 to 799 cannot be shown at level Ejendom. Choosing 712 there moves the form to
    // Kreds, and UpdateControlStates keeps the Ejendom button off while such a printout is
    // selected.
    if (ErBemUdskrift7xx(nummer) && rbEjendom->isChecked()) {
        rbKreds->setChecked(true);
        VaelgNiveau(KontoKoblingNiveau::Kreds);
    }
}

TKOVForretningsKlasse *TfrmBemOversigtBase::AktuelLinie() const
{
    return pocBemerkning ? pocBemerkning->CurrentObject() : nullptr;
}

bool TfrmBemOversigtBase::HarOpdateringsret() const
{
    return FKriterier->HarOpdateringsret();
}

bool TfrmBemOversigtBase::ErGemt(TKOVForretningsKlasse *Obj) const
{
    // Null counts as not saved.
    return Obj && !TKOVCorbaObject::IsNewID(Obj);
}

// The rules are tried in order, and the first that applies decides; a property that none refuses
// may be edited. For example, a saved row of printout 685 with origin L, seen at level Kreds,
// refuses note because it is saved and gyldigTil because its origin is not K, but lets aktiv
// through.
bool TfrmBemOversigtBase::MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const
{
    if (!HarOpdateringsret() || !Obj)
        return false;
    const TBemLinie linie = Linie(Obj);
    const int niveau = FKriterier->AktueltNiveau();
    // A row marked as deleted accepts nothing but a change of that mark, which is how the deletion
    // can be taken back, and not at level Ejendom.
    if (linie.Slet)
        return Egenskab == kBemSlet && niveau != KontoKoblingNiveau::Ejendom;
    // With one printout chosen the number is given by the box, so it can be typed only under Alle
    // and only until the row is saved.
    if (Egenskab == kBemBestillingsNummer)
        return cmbBestilling->currentIndex() == 0 && !linie.Gemt;
    static const QStringList aldrig{QStringLiteral("bestillingsNavn"), QStringLiteral("placeringsTekst"),
        QStringLiteral("ajourDato"), QStringLiteral("ajourInit"), QStringLiteral("gyldigFra")};
    if (aldrig.contains(Egenskab))
        return false;
    const bool stamfelt = Egenskab == QLatin1String("afsnit") || Egenskab == QLatin1String("note")
        || Egenskab == QLatin1String("produktionsGren") || Egenskab == QLatin1String("tekstNummer");
    // These fields place the remark and are fixed once it is saved; moving one means making a new
    // row.
    if (stamfelt && linie.Gemt)
        return false;
    // On printouts 700 to 799 these three are closed on new rows too, while afsnit can still be
    // filled in.
    if ((Egenskab == QLatin1String("tekstNummer") || Egenskab == QLatin1String("note")
            || Egenskab == QLatin1String("produktionsGren"))
        && ErBemUdskrift7xx(linie.Bestillingsnummer))
        return false;
    // The end date can be changed only at the level where the remark began: E at Ejendom, K at
    // Kreds. At Land this rule refuses nothing.
    if (Egenskab == QLatin1String("gyldigTil")) {
        if (niveau == KontoKoblingNiveau::Ejendom && linie.OprindelsesKode != u'E')
            return false;
        if (niveau == KontoKoblingNiveau::Kreds && linie.OprindelsesKode != u'K')
            return false;
    }
    if (Egenskab == QLatin1String("tekstNummer") && niveau == KontoKoblingNiveau::Ejendom)
        return false;
    if (Egenskab == QLatin1String("rekkeFoelge") && niveau != KontoKoblingNiveau::Ejendom)
        return false;
    // Closes the field at level Ejendom for a remark that came from another level but already has
    // an active mark set at E.
    if (Egenskab == QLatin1String("aktiv") && niveau == KontoKoblingNiveau::Ejendom && linie.OprindelsesKode != u'E'
        && linie.AktivNiv == u'E')
        return false;
    if (Egenskab == kBemSlet && niveau == KontoKoblingNiveau::Ejendom)
        return false;
    return true;
}

void TfrmBemOversigtBase::UpdateControlStates()
{
    if (!grBemerkninger)
        return;
    TSystemKlasse *system = SystemKlasse();
    const bool fejl = fmErrorPanel->HarFejl();
    // The criteria are locked while there is an error or an unsaved change, since choosing another
    // one would read the list again underneath the edit.
    const bool laast = fejl || esBemerkning->HasChanges() || grBemerkninger->IsRowModified();
    const int bestilling = FKriterier->Bestillingsnummer();
    rbEjendom->setEnabled(!laast && system->aktueltMedlem() && !ErBemUdskrift7xx(bestilling));
    rbKreds->setEnabled(!laast && system->aktuelKredsnr() != -1);
    rbVisCenter->setEnabled(!laast && system->aktuelBrugertype() <= 30);
    for (QWidget *kontrol :
        std::initializer_list<QWidget *>{rbLand, rbVisAktive, rbVisGyldige, rbVisAlle, cmbBestilling, rbOnLineBruger})
        kontrol->setEnabled(!laast);

    TKOVForretningsKlasse *aktuel = AktuelLinie();
    const TBemLinie linie = Linie(aktuel);
    const bool ret = HarOpdateringsret();
    const QChar niveau = FKriterier->NiveauBogstav();
    // A row counts as belonging to the selected level when it carries that level's letter or none
    // at all. Rows from other levels cannot be deleted or undone here.
    const bool egetNiveau = aktuel
        && (linie.BemerkningNiveau == niveau || linie.BemerkningNiveau == u' ' || linie.BemerkningNiveau.isNull());
    mniSlet->setEnabled(egetNiveau && ret && linie.Gemt && !fejl);
    // From an existing row, a new one needs that row saved and a printout picked in the box; in an
    // empty list a positive printout number is enough. With Alle picked (index 0, number -1) both
    // fail, but mniKopiClick can still make a row.
    mniNy->setEnabled(
        ret && !fejl && ((aktuel && linie.Gemt && cmbBestilling->currentIndex() > 0) || (!aktuel && bestilling > 0)));
    mniFortryd->setEnabled(egetNiveau && ret);
    mniKopi->setEnabled(ret);
    mniVaelgPlacering->setEnabled(aktuel && !linie.Gemt);
    mniAabenbemrkning->setEnabled(aktuel && TekstEditorFindes(aktuel));
    mniNotater->setEnabled(system->aktueltMedlem() != nullptr);
    tbNotater->setEnabled(mniNotater->isEnabled());
    mniKontroller->setEnabled(mniNotater->isEnabled());
    mniViskontokort->setEnabled(system->aktueltMedlem() != nullptr);
    // Both carry F12: the placement while a new row may take one, else the account card.
    mniViskontokort->setShortcut(mniVaelgPlacering->isEnabled() ? QKeySequence() : QKeySequence(Qt::Key_F12));
    tbKontroller->setEnabled(mniKontroller->isEnabled());
    tbNy->setEnabled(mniNy->isEnabled());
    tbSlet->setEnabled(mniSlet->isEnabled());
    tbFortryd->setEnabled(mniFortryd->isEnabled());
    tbKopi->setEnabled(mniKopi->isEnabled());
    tbVaelgPlacering->setEnabled(mniVaelgPlacering->isEnabled());
    tbAabenbemrkning->setEnabled(mniAabenbemrkning->isEnabled());
    pmiNy->setEnabled(mniNy->isEnabled());
    pmiSlet->setEnabled(mniSlet->isEnabled());
    pmiVaelgPlacering->setEnabled(mniVaelgPlacering->isEnabled());
    pmiFortryd->setEnabled(mniFortryd->isEnabled());
    // Comes after the level buttons have been set above, because it reads their enabled state. At
    // level Land the choice is off.
    cbVisRettede->setEnabled(
        (rbEjendom->isChecked() && rbEjendom->isEnabled()) || (rbKreds->isChecked() && rbKreds->isEnabled()));
}

void TfrmBemOversigtBase::esBemerkningKOVPostCommit()
{
    // A commit raised while a save is still running ends here, so a row is not saved from inside
    // its own save.
    if (FGemmer)
        return;
    FGemmer = true;
    // Set up before the returns below, so the flag is cleared however the method ends, also by an
    // exception.
    const auto slut = qScopeGuard([this] { FGemmer = false; });
    TKOVForretningsKlasse *linie = AktuelLinie();
    if (!linie)
        return;
    fmErrorPanel->RydFejl();
    // The first attempt carries no answer; SpoergOgGem sets the code if the user confirms a
    // question.
    FKriterier->SetSvarkode(0);
    FGridController->SetKopiFra(FKopiKilde);
    FGridController->SetKendte(grBemerkninger->GetObjectList());
    // Must be read before the save, because a saved row no longer has a new id. SpoergOgGem needs
    // to know how the row started.
    const bool ny = !ErGemt(linie);
    // SpoergOgGem may take the row out of the grid, so a reference is held until the guard below
    // gives it back.
    linie->IncRefCount();
    // The copy ends with this save, also when it fails.
    const auto afslut = qScopeGuard([this, linie] {
        TKOVForretningsKlasse::Free(linie);
        SaetKopiKilde(nullptr);
        grBemerkninger->setFocus();
        // Waits until the commit is finished, as the session may still report changes at this
        // point and the criteria would stay locked.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    // Emptied first, so that questions found afterwards come from this save alone.
    FKriterier->Spoergsmaal().clear();
    FHentning->gemLinie(linie);
    SpoergOgGem(linie, ny);
}

void TfrmBemOversigtBase::SpoergOgGem(TKOVForretningsKlasse *Linie, bool Ny)
{
    const TBemSelectionController::TSpoergsmaal spoergsmaal = FKriterier->Spoergsmaal();
    if (spoergsmaal.isEmpty())
        return;
    int kode = 0;
    // The questions are asked in turn until one is confirmed. Its code becomes the answer, and the
    // remaining ones are not asked.
    for (const auto &s : spoergsmaal) {
        if (s && TUtil::Bekraeft(s->errorCode())) {
            kode = s->errorCode();
            break;
        }
    }
    if (kode != 0) {
        FKriterier->SetSvarkode(kode);
        // The same row is sent once more. The code set above goes along in the criteria, which
        // gemPaaServer passes to the save.
        FHentning->gemLinie(Linie);
        if (kode == SvarFjernerLinie && grBemerkninger->GetObjectList()->IndexOf(Linie) >= 0)
            grBemerkninger->RemoveObject(Linie);
    } else if (Ny && grBemerkninger->GetObjectList()->IndexOf(Linie) >= 0) {
        // The user confirmed none of the questions, so a new row is given up and leaves both the
        // session and the grid. A row that was saved before stays in the list.
        esBemerkning->RemoveObject(Linie);
        grBemerkninger->RemoveObject(Linie);
    }
}

void TfrmBemOversigtBase::SaetKopiKilde(TKOVForretningsKlasse *Kilde)
{
    // The new reference is taken before the old one is released. If the same row is set again, its
    // count goes up and down and the row survives.
    if (Kilde)
        Kilde->IncRefCount();
    TKOVForretningsKlasse::Free(FKopiKilde);
    FKopiKilde = Kilde;
    if (FGridController)
        FGridController->SetKopiFra(Kilde);
}

void TfrmBemOversigtBase::mniNyClick()
{
    // A copy may go on even when New is disabled, for instance under Alle; mniKopiClick sets the
    // source before it calls this method.
    if (!mniNy->isEnabled() && !FKopiKilde)
        return;
    TKOVForretningsKlasse *ny = FGridController->nytObjekt();
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    // The row is made here and not by the grid, so its handler is called by hand to fill in
    // printout, name and level.
    if (grBemerkninger->OnKOVNewObjectCreated())
        grBemerkninger->OnKOVNewObjectCreated()(ny);
    const TKOVObjectList *liste = grBemerkninger->GetObjectList();
    const int aktuel = liste->IndexOf(AktuelLinie());
    // The new row takes the current row's index, or 0 when there is none, and becomes a row under
    // editing like one started in the empty line.
    grBemerkninger->InsertObject(ny, aktuel < 0 ? 0 : aktuel, true, true);
    grBemerkninger->setFocus();
    grBemerkninger->GaaTilKolonne(kBemBestillingsNummer);
    UpdateControlStates();
}

void TfrmBemOversigtBase::mniSletClick()
{
    if (!mniSlet->isEnabled())
        return;
    fmErrorPanel->RydFejl();
    try {
        FHentning->sletMarkeredeLinier();
    } catch (const EQ27ServerFejl &E) {
        // sletPaaServer has put the row into the exception, so the panel can tie the message to
        // it.
        VisFejl(fmErrorPanel, E.Fejl(), E.Object());
        grBemerkninger->RedrawList();
        UpdateControlStates();
    }
    UpdateControlStates();
    grBemerkninger->setFocus();
}

void TfrmBemOversigtBase::mniFortrydClick()
{
    grBemerkninger->CancelCellEdit();
    esBemerkning->Rollback();
    fmErrorPanel->RydFejl();
    TKOVForretningsKlasse *linie = AktuelLinie();
    // An unsaved row has no stored values to go back to and is removed. The rollback may already
    // have taken it out, hence the check in the list.
    if (linie && !ErGemt(linie) && grBemerkninger->GetObjectList()->IndexOf(linie) >= 0)
        grBemerkninger->RemoveObject(linie);
    SaetKopiKilde(nullptr);
    grBemerkninger->RedrawList();
    UpdateControlStates();
}

void TfrmBemOversigtBase::mniKopiClick()
{
    // The command works as a switch: used again while a source is set, it ends the copy without
    // making a row.
    if (FKopiKilde) {
        SaetKopiKilde(nullptr);
        grBemerkninger->RedrawList();
        UpdateControlStates();
        return;
    }
    TKOVForretningsKlasse *kilde = AktuelLinie();
    if (!kilde || !mniKopi->isEnabled())
        return;
    // Must come before mniNyClick, which otherwise refuses when New is disabled. The source is
    // kept until the save, where gemPaaServer passes it on.
    SaetKopiKilde(kilde);
    mniNyClick();
    // Under Alle the new row was given printout number 0, so it takes the source's number. The
    // test against kilde makes sure the source itself is not written to if it is still the current
    // row.
    if (cmbBestilling->currentIndex() == 0) {
        if (TKOVForretningsKlasse *ny = AktuelLinie(); ny && ny != kilde) {
            const TKOVSessionScope session(esBemerkning);
            Version().SaetBestillingsnummer(ny, Linie(kilde).Bestillingsnummer);
        }
    }
    UpdateControlStates();
}

void TfrmBemOversigtBase::mniVaelgPlaceringClick()
{
    TKOVForretningsKlasse *linie = AktuelLinie();
    if (!mniVaelgPlacering->isEnabled() || !linie)
        return;
    const TBemLinie v = Linie(linie);
    // At level Land no district applies, and -1 is passed in place of the user's district number.
    const int kreds = FKriterier->AktueltNiveau() == KontoKoblingNiveau::Land ? -1 : SystemKlasse()->aktuelKredsnr();
    TBemerkningerPlaceringStateCO *placering
        = TfrmVelgPlacering::VaelgPlacering(this, kreds, v.Afsnit, v.Bestillingsnummer);
    // Null means that no placement was chosen; the row is left as it is.
    if (!placering)
        return;
    const auto frigiv = qScopeGuard([placering] { TKOVForretningsKlasse::Free(placering); });
    {
        // The change is made in the session, so it counts as an unsaved edit of the row and
        // follows the normal way to the save.
        const TKOVSessionScope session(esBemerkning);
        Version().SaetPlacering(linie, placering);
    }
    grBemerkninger->RedrawCurrentRow();
    grBemerkninger->setFocus();
    grBemerkninger->GaaTilKolonne(QStringLiteral("aktiv"));
    UpdateControlStates();
}

void TfrmBemOversigtBase::mniAabenbemrkningClick()
{
    if (!mniAabenbemrkning->isEnabled())
        return;
    // Pending edits are committed, and so saved, before the text is opened. If the row cannot be
    // committed, the focus goes back to it and no editor opens.
    if (!grBemerkninger->UpdateCurrentRow()) {
        grBemerkninger->setFocus();
        return;
    }
    // Read after the commit, since the save may have removed the row from the grid.
    TKOVForretningsKlasse *linie = AktuelLinie();
    if (!linie || !TekstEditorFindes(linie))
        return;
    // An editor may lead to the list being read again, as in TfrmBemOversigt::AabnTekst; the
    // reference keeps the row valid until the editor is done.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    // The text can be changed only at the level where the remark began. Other users, and the same
    // user at another level, get it for reading.
    const bool redigerbar = Linie(linie).OprindelsesKode == FKriterier->NiveauBogstav() && HarOpdateringsret();
    AabnTekst(linie, redigerbar);
    grBemerkninger->RedrawCurrentRow();
    UpdateControlStates();
}

// Saves a row straight away, outside the commit handler. Copy source, answer code and questions
// are reset first so nothing from an earlier save takes part, and questions raised by this save
// are dropped without being shown.
void TfrmBemOversigtBase::GemUdenSpoergsmaal(TKOVForretningsKlasse *Linie)
{
    FGridController->SetKopiFra(nullptr);
    FGridController->SetKendte(grBemerkninger->GetObjectList());
    FKriterier->SetSvarkode(0);
    FKriterier->Spoergsmaal().clear();
    FHentning->gemLinie(Linie);
    FKriterier->Spoergsmaal().clear();
}

void TfrmBemOversigtBase::mniLBemKopiClick()
{
    if (mniLBemKopi->isVisible() && mniLBemKopi->isEnabled())
        Version().VisKopiDialog(this);
}

void TfrmBemOversigtBase::mniLovligPlaceringClick()
{
    if (mniLovligPlacering->isVisible() && mniLovligPlacering->isEnabled())
        TfrmBemLovligPlacering::Vis(this, FKriterier->Bestillingsnummer());
}

void TfrmBemOversigtBase::mniRegnemaskineClick()
{
    // In a cell that allows it the calculator belongs to the grid; elsewhere it opens on its own
    // without a start value.
    if (grBemerkninger->HarFokus() && grBemerkninger->LommeregnerTilladt())
        grBemerkninger->VisLommeregner();
    else
        TQ27Lommeregner::ShowCalculator(false, TQ27Lommeregner::NullValue);
}

void TfrmBemOversigtBase::mniProdgreneClick()
{
    TKOVForretningsKlasse *linie = AktuelLinie();
    const TBemLinie v = Linie(linie);
    // The choice is carried over only to an unsaved row that is not marked as deleted, and only
    // with the right to update. In other cases the dialog can be looked through, but its result is
    // ignored.
    const bool overfoer = linie && !v.Slet && !v.Gemt && HarOpdateringsret();
    bool aendret = false;
    const int gren = TModulDialoger::VaelgProduktionsgren(
        QString::number(TQ27CorbaObject::NullInt), FKriterier->NiveauBogstav(), overfoer, aendret);
    if (!overfoer || gren < 0)
        return;
    {
        const TKOVSessionScope session(esBemerkning);
        Version().SaetProduktionsgren(linie, gren);
    }
    grBemerkninger->RedrawCurrentRow();
    grBemerkninger->GaaTilKolonne(QStringLiteral("produktionsGren"));
    UpdateControlStates();
}

void TfrmBemOversigtBase::mniStederClick()
{
    TKOVDate tom;
    int sted = 0;
    bool aendret = false;
    // The chosen place is not used: sted and aendret are there because the call needs them, and no
    // row is changed.
    TModulDialoger::VaelgStedKode(this, &tom, false, false, FKriterier->NiveauBogstav(), sted, aendret);
}

void TfrmBemOversigtBase::mniNotaterClick()
{
    // The dialog is reached through a registry, so nothing is opened when no module has registered
    // one.
    if (!mniNotater->isEnabled() || !TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 5, 20);
}

void TfrmBemOversigtBase::mniKontrollerClick()
{
    if (!mniKontroller->isEnabled())
        return;
    QString valgt;
    TfrmKontrolUdfald::VisKontrolleroversigt(this, false, QString(), 0, 0, 0, true, valgt, nullptr);
    // An empty string means that nothing was chosen in the overview of checks; otherwise the
    // chosen picture is opened.
    if (!valgt.isEmpty())
        TBilledController::AabnBillede(valgt);
}

void TfrmBemOversigtBase::mniViskontokortClick()
{
    if (!mniViskontokort->isEnabled())
        return;
    // The account card is called with a newly created account object, which the guard releases
    // when the call returns.
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, nullptr, -1, -1, true);
}

void TfrmBemOversigtBase::mniKontoClick()
{
    // The chart of accounts is opened for viewing here, so the account it returns is released at
    // once.
    TKOVForretningsKlasse::Free(TModulDialoger::Kontoplan().VaelgKonto(QString(), false));
}

bool TfrmBemOversigtBase::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    const bool vist = VisFejlIPanel(fmErrorPanel, Error, Control);
    // An error in the panel locks the criteria and several commands, so the states are set again
    // after it is shown.
    UpdateControlStates();
    return vist;
}

bool TfrmBemOversigtBase::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == cmbBestilling && Event->type() == QEvent::FocusOut && isVisible()) {
        // Its own list, a message box or another window taking the focus does not leave it; nor does the
        // overview closing.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(Event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            cmbBestillingExit();
    }
    // The event is passed on even after it has been used, so the box still handles losing the
    // focus itself.
    return TfrmQ27::eventFilter(Watched, Event);
}

void TfrmBemOversigtBase::closeEvent(QCloseEvent *Event)
{
    const TSystemKlasse *system = SystemKlasse();
    // The form stays open when the current row cannot be committed, so the edit is not lost. When
    // the whole program is closing, the row is not committed and cannot hold the form back.
    if (system && !system->programAfsluttes() && !grBemerkninger->UpdateCurrentRow()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

// ---------------------------------------------------------------------------------------------------
// First version

TfrmBemOversigt::TfrmBemOversigt(QWidget *Owner)
    : TfrmBemOversigtBase(Owner)
{
    setObjectName(QStringLiteral("frmBemOversigt"));
    Opret(std::make_unique<TBemGridController>(Kriterier()), QStringLiteral("TBemerkningerOversigtStateCO"));
}

void TfrmBemOversigt::AabnTekst(TKOVForretningsKlasse *Linie, bool Redigerbar)
{
    auto *linie = dynamic_cast<TBemerkningerOversigtStateCO *>(Linie);
    if (!linie)
        return;
    // Remembered before the editor opens, because reading the list again can move the current row.
    const int raekke = grBemerkninger->Row();
    TfrmDialogueBemEditor::Vis(this, linie, Redigerbar);
    LaesListe();
    // The test is needed because clamp requires a lower bound no higher than the upper one. With 2
    // fixed rows and 5 in all, rows 2 to 4 are valid, and a remembered row 6 becomes 4; with no
    // data rows the position is left alone.
    if (grBemerkninger->RowCount() > grBemerkninger->FixedRows())
        grBemerkninger->SetRow(std::clamp(raekke, grBemerkninger->FixedRows(), grBemerkninger->RowCount() - 1));
}
