/*
 * Shows the postings of one account in a period as a modal card, with the sums from the server and
 * a second set for the lines the user marks. VisKontokort creates the dialog, and Initialiser
 * settles period, account and rights before it is shown. Later changes of account, account level
 * or period end in loadGrid, which only posts a request; reqFremsoegKOVExecute then empties the
 * card and fetches. The posting commands borrow the functions of the screen that opened the card,
 * through KoerBilledFunktion. FBasisPeriode is the period the year buttons start from,
 * FVistPeriode the one fetched.
 */
#include "modules/kasseregistrering/forms/FKontokort.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QToolBar>

#include "controls/FShowMessage.h"
#include "controls/Q27CheckBox.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMemory.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/FPeriodeDialog.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/controlclasses/AbstraktOpgoerelsesBilledeFunktioner.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/KontokortPosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"
#include "modules/supplerendeoplysninger/controlclasses/DatoAritmetik.h"

using namespace Q27Layout;

namespace {

// The colours of the comment marks (blue in the high byte where the product writes them: 0x008000
// green, 0x0000FF red).
const QColor kNoteFarve(0, 128, 0);
const QColor kKommentarFarve(255, 0, 0);

// The grid's columns; only the sum mark can be changed.
const TQ27Kolonne kKontokortKolonner[] = {
    {"Dato", "", "dato", tyDate, 72, 10, 0, 0, taCenter},
    {"R", "", "regnskabsType", tyAutomatic, 25, 1, 0, 0, taCenter},
    {"Ty", "", "typeKode", tyAutomatic, 25, 1, 0, 0, taCenter},
    {"Be", "", "betalingsArt", tyString, 25, 10, 0, 0, taRightJustify},
    {"Tekst", "", "tekstPostering", tyString, 220, 40, 0, 0, taLeftJustify},
    {"", "", "kommentarSymbol", tyString, 18, 3, 0, 0, taLeftJustify},
    {"Reference", "Id", "idfelt1", tyString, 34, 2, 0, 0, taLeftJustify},
    {"-", "Nr", "idfelt2", tyNumeric, 53, 10, 5, 0, taRightJustify},
    {"Bilag", "", "bilagPostering", tyNumeric, 53, 10, 0, 0, taRightJustify},
    {"", "", "bilagSymbol", tyString, 20, 3, 0, 0, taCenter},
    {"Modkonto", "", "modKontonummer", tyEmbedded, 66, 10, 0, 0, taLeftJustify},
    {"Kvantum 2", "", "kvantum2", tyNumeric, 85, 10, 8, 1, taRightJustify, false, true, true},
    {"Kvantum 1", "", "kvantum1", tyNumeric, 85, 10, 8, 1, taRightJustify, false, true, true},
    {"Beløb", "", "belob", tyNumeric, 122, 10, 9, 2, taRightJustify, false, true, true},
    {"Sum", "", "", tyBoolean, 30, 10, 0, 0, taCenter, true},
    {"Sp", "", "kontoSpec", tyNumeric, 25, 10, 0, 0, taRightJustify},
    {"M", "", "kodeMoms", tyNumeric, 17, 10, 0, 0, taRightJustify},
    {"St", "", "kodeSted", tyNumeric, 23, 10, 0, 0, taRightJustify},
    {"Prod", "", "kodeProduktionsgren", tyNumeric, 44, 10, 0, 0, taRightJustify},
    {"V", "", "kodeVirkprivat", tyAutomatic, 16, 1, 0, 0, taLeftJustify},
    {"P", "", "kodePerson", tyAutomatic, 16, 1, 0, 0, taLeftJustify},
    {"A", "", "kodeAflusning", tyAutomatic, 16, 1, 0, 0, taLeftJustify},
    {"I", "", "indberetterKode", tyAutomatic, 16, 1, 0, 0, taLeftJustify},
    {"G", "", "kodeGodkend", tyAutomatic, 16, 1, 0, 0, taLeftJustify},
    {"O", "", "posteringsundertype", tyString, 45, 10, 0, 0, taLeftJustify},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 75, 6, 0, 0, taLeftJustify},
    {"-", "Dato", "ajourfoertDato", tyDate, 75, 10, 0, 0, taLeftJustify},
};

// The number of the chosen member, or 0 when there is no system object or no member. The fetch of
// the card takes 0 as a sign to stop.
int KontokortSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    return medlem ? medlem->systemNummer() : 0;
}

// A text wrapped at Bredde characters, at a tab, blank or hyphen where there is one, the lines joined
// with CR LF.
QString OmbrudtTekst(const QString &Tekst, int Bredde)
{
    // Line ends are made uniform before the split, so a text with either kind keeps its own lines,
    // and an empty line stays as one.
    QStringList linier;
    for (const QString &afsnit : QString(Tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        QString rest = afsnit;
        while (rest.size() > Bredde) {
            // Looks backwards from the width for the last place to break, which stays at the end
            // of its line. With width 10, "Faktura nr 12345" breaks after position 8: first
            // "Faktura ", then "nr 12345".
            int brud = -1;
            for (int i = Bredde; i > 0 && brud < 0; --i)
                if (rest.at(i - 1) == u' ' || rest.at(i - 1) == u'\t' || rest.at(i - 1) == u'-')
                    brud = i;
            // A word longer than the width is cut at it. The break is thus at least 1 for a
            // positive width, so the rest gets shorter in each round and the loop ends.
            if (brud < 0)
                brud = Bredde;
            linier.append(rest.left(brud));
            rest = rest.mid(brud);
        }
        linier.append(rest);
    }
    return linier.join(QStringLiteral("\r\n"));
}

// A sum field: a read-only number of 9 digits with 2 decimals and thousands separator.
TControl<TQ27ObjectNumEdit> Sumfelt(
    TQ27ObjectNumEdit *&Felt, const char *Navn, TKOVRealObjectController *Controller, const char *Egenskab)
{
    // Bound to one property of the controller, so the field fills and empties with the sums object
    // set there; no code writes to these fields directly.
    return Control(Felt, Navn).Bind(Controller, Egenskab).MinimumWidth(110).With([](TQ27ObjectNumEdit *F) {
        F->SetKOVCifre(9);
        F->SetKOVDecimaler(2);
        F->SetKOVThousandSeparator(true);
        F->setReadOnly(true);
        F->setAlignment(Qt::AlignRight);
    });
}

} // namespace

// Builds the card in an order that matters: controllers and menus first, as the layout binds to
// the former and places the latter, then start values, and the signal handlers only after those.
// The account and period come later, from Initialiser.
TfrmKontokort::TfrmKontokort(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKontokort"));
    setWindowTitle(QStringLiteral("Kontokort"));
    setProperty("HelpContext", HelpContext);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    // Each controller is owned by the dialog and tied to the class name of the objects it will
    // show; the fields in the layout below bind to it by property name.
    const auto controller = [this](TKOVObjectController *&C, const char *Navn, const char *Klasse) {
        Q27Layout::ObjectController(C, Navn).Class(QString::fromLatin1(Klasse)).Owner(this);
    };
    controller(pocKontoState, "pocKontoState", "TKontoStateCO");
    controller(pocKontokortState, "pocKontokortState", "TKontokortPosteringStateCO");
    controller(pocKontosummer, "pocKontosummer", "TKontokortSummerStateCO");
    controller(pocKontosummerSum, "pocKontosummerSum", "TKontokortSummerStateCO");
    const auto anmodning = [this](TKOVRequestHandler *&R, const char *Navn) {
        R = new TKOVRequestHandler(this);
        R->setObjectName(QString::fromLatin1(Navn));
    };
    anmodning(reqFremsoeg, "reqFremsoeg");
    anmodning(reqScrollHorz, "reqScrollHorz");
    anmodning(reqFocusGrid, "reqFocusGrid");
    anmodning(reqSlutPostering, "reqSlutPostering");
    // Enter reaches SlutPostering through a posted request, from the key handler, the event filter
    // and the hidden action alike, so the command runs after the key has been dealt with.
    reqSlutPostering->SetOnKOVExecute([this](QObject *) { SlutPostering(); });

    // Before the layout, which takes the tool bar as its first row and the menu bar for its top.
    OpretMenu();

    // A code field sized by its length: one character gives a width from 36 to 46, four give 60 to
    // 76. The fields start disabled, which suits the ticked box for showing all codes.
    const auto kode = [](auto Felt, int Laengde) {
        return Felt.Enabled(false).MinimumWidth(28 + 8 * Laengde).With([Laengde](auto *F) {
            F->setMaxLength(Laengde);
            F->setMaximumWidth(36 + 10 * Laengde);
        });
    };
    Build(this,
        Column(
            {
                Widget(tbKontokort),
                Q27_CONTROL(panSoeg).PanelNumber(1).Layout(Column({
                    Row({Field("&Konto", Q27_CONTROL(kontonummer).MinimumWidth(80)),
                        Q27_CONTROL(edKontoTekst).Bind(pocKontosummer, "kontoTekst").MinimumWidth(240).Stretch(1),
                        Spacing(12), Field("V", kode(Q27_CONTROL(edV).Bind(pocKontoState, "kodeVirkPrivat"), 1)),
                        Field("P", kode(Q27_CONTROL(edP).Bind(pocKontoState, "kodePerson"), 1)),
                        Field("Sted", kode(Q27_CONTROL(edSted).Bind(pocKontoState, "kodeSted"), 2)),
                        Field("Prod", kode(Q27_CONTROL(edProd).Bind(pocKontoState, "kodeProduktionsgren"), 4)),
                        Spacing(12), Q27_CONTROL(cbVisAlleKoder).Caption("Vis &alle koder")}),
                    Row({Q27_CONTROL(lbPeriode).Caption("Periode:"), Q27_CONTROL(lbPeriodeTekst),
                        Q27_CONTROL(btnPeriode).Caption("...").NoAutoDefault().With([](QPushButton *B) {
                            B->setMaximumWidth(40);
                        }),
                        Spacing(24), Q27_CONTROL(rbDetteAar).Caption(QString::fromUtf8("&Dette år")),
                        Q27_CONTROL(rbSidsteAar).Caption(QString::fromUtf8("Sidste år")), Spacing(24),
                        Q27_CONTROL(rbGrund).Caption("&Grund"), Q27_CONTROL(rbSpKonto).Caption("Sp-Konto"), Stretch()}),
                    Row({Q27_CONTROL(lbOpgoerelsesbillede).Caption(QString::fromUtf8("Indgår i opgørelsesbillede:")),
                        Q27_CONTROL(lbBilledKode), Q27_CONTROL(lbBilledNavn), Stretch()}),
                })),
                Q27_CONTROL(gridPosteringer).Help(GridHelpContext).MinimumSize(600, 200).Stretch(1),
                Q27_CONTROL(panSum).PanelNumber(2).Layout(
                    Row({Grid({
                             {Empty(), Label("Kvantum 2"), Label("Kvantum 1"), Label(QString::fromUtf8("Beløb"))},
                             {Label(QString::fromUtf8("Skattemæssig sum: ")),
                                 Sumfelt(edSkatKvantum2, "edSkatKvantum2", pocKontosummer, "skatKvantum2"),
                                 Sumfelt(edSkatKvantum1, "edSkatKvantum1", pocKontosummer, "skatKvantum1"),
                                 Sumfelt(edSkatBelob, "edSkatBelob", pocKontosummer, "skatBelob")},
                             {Label(QString::fromUtf8("Driftsmæssig sum:")),
                                 Sumfelt(edDriftKvantum2, "edDriftKvantum2", pocKontosummer, "driftKvantum2"),
                                 Sumfelt(edDriftKvantum1, "edDriftKvantum1", pocKontosummer, "driftKvantum1"),
                                 Sumfelt(edDriftBelob, "edDriftBelob", pocKontosummer, "driftBelob")},
                         }),
                        Stretch(),
                        Grid({
                            {Label("Sum markerede posteringer"), Label("Kvantum 2"), Label("Kvantum 1"),
                                Label(QString::fromUtf8("Beløb"))},
                            {Label(QString::fromUtf8("Skattemæssig sum: ")),
                                Sumfelt(edSumSkatKvantum2, "edSumSkatKvantum2", pocKontosummerSum, "skatKvantum2"),
                                Sumfelt(edSumSkatKvantum1, "edSumSkatKvantum1", pocKontosummerSum, "skatKvantum1"),
                                Sumfelt(edSumSkatBelob, "edSumSkatBelob", pocKontosummerSum, "skatBelob")},
                            {Label(QString::fromUtf8("Driftsmæssig sum:")),
                                Sumfelt(edSumDriftKvantum2, "edSumDriftKvantum2", pocKontosummerSum, "driftKvantum2"),
                                Sumfelt(edSumDriftKvantum1, "edSumDriftKvantum1", pocKontosummerSum, "driftKvantum1"),
                                Sumfelt(edSumDriftBelob, "edSumDriftBelob", pocKontosummerSum, "driftBelob")},
                        })})),
                Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").Default()}),
                Q27_CONTROL(frameErrorPanel),
            })
            .MenuBar(mmKontokort));
    edKontoTekst->setReadOnly(true);
    // Two choices side by side in one panel: the year and the account level.
    for (const auto &[foerste, anden] : {std::pair{rbDetteAar, rbSidsteAar}, std::pair{rbGrund, rbSpKonto}}) {
        // Radio buttons with the same parent exclude each other in Qt. The groups keep the pairs
        // apart; without them choosing "Grund" would clear the choice of year.
        auto *gruppe = new QButtonGroup(this);
        gruppe->addButton(foerste);
        gruppe->addButton(anden);
    }
    // These start values are set before the toggled signals are connected, so they start no fetch
    // and do not touch the period objects, which are not created yet.
    cbVisAlleKoder->setChecked(true);
    rbDetteAar->setChecked(true);
    rbSpKonto->setChecked(true);
    frameErrorPanel->SkjulPanel();
    OpretKolonner();

    // Sizeable, at its designed size where the screen has room for it with a frame such as its owner's:
    // the window manager frames the card only once it is shown.
    setMinimumSize(1030, 535);
    QSize stoerrelse(1204, 825);
    if (const QScreen *skaerm = Owner ? Owner->screen() : QGuiApplication::primaryScreen()) {
        // Takes the frame of the owner's window off the room on the screen. With 1280 by 800
        // available and a frame of 16 by 39 there is 1264 by 761, and the designed 1204 by 825
        // becomes 1204 by 761. Without an owner no frame is deducted.
        QSize plads = skaerm->availableGeometry().size();
        if (const QWidget *ejer = Owner ? Owner->window() : nullptr)
            plads -= ejer->frameGeometry().size() - ejer->size();
        stoerrelse = stoerrelse.boundedTo(plads);
    }
    // The minimum size wins over the screen: on a very small one the card is larger than the room
    // and not smaller than 1030 by 535.
    resize(stoerrelse.expandedTo(minimumSize()));

    pocKontoState->SetOnKOVChange([this](QObject *) {
        const auto *konto = static_cast<TKontoStateCO *>(pocKontoState->CurrentObject());
        // A new account has no number yet: the field is left empty for the user to type one.
        const bool nummer = konto && !konto->kontonummer()->IsEmpty();
        kontonummer->GetKontoNr()->SetAsInteger(nummer ? konto->kontonummer()->AsInteger() : TQ27KontoNr::NullValue);
        kontonummer->ShowValue();
    });
    // A message belongs to what the user did on the line just left, so moving to another one
    // clears it.
    pocKontokortState->SetOnKOVChange([this](QObject *) { frameErrorPanel->RydFejl(); });
    reqFremsoeg->SetOnKOVExecute([this](QObject *) { reqFremsoegKOVExecute(); });
    // Brings the columns at the right end into view, by the property name of one of them, so the
    // request does not depend on column numbers.
    reqScrollHorz->SetOnKOVExecute(
        [this](QObject *) { gridPosteringer->GaaTilKolonne(QStringLiteral("kodeAflusning")); });
    // Finds the sum mark's column by its place in the column table, since its number in the grid
    // can be another. 0 stands for not found and leaves the cursor where it is.
    reqFocusGrid->SetOnKOVExecute([this](QObject *) {
        int kolonne = 0;
        for (int i = 0; i < gridPosteringer->ColCount(); ++i)
            if (const TObjectColumn *c = gridPosteringer->GetColumnByGridCol(i); c && c->DesignIndex == SumKolonne)
                kolonne = i;
        if (kolonne > 0)
            gridPosteringer->SetCol(kolonne);
    });

    // The filter gives Enter in these fields the meaning of a search and follows the focus out of
    // the account number.
    for (QWidget *felt : {static_cast<QWidget *>(kontonummer), static_cast<QWidget *>(edV), static_cast<QWidget *>(edP),
             static_cast<QWidget *>(edSted), static_cast<QWidget *>(edProd), static_cast<QWidget *>(cbVisAlleKoder)})
        felt->installEventFilter(this);
    gridPosteringer->installEventFilter(this);
    connect(cbVisAlleKoder, &QCheckBox::toggled, this, [this] { cbVisAlleKoderClick(); });
    // Both buttons of a pair send toggled when the choice moves, one with false and one with true.
    // Reacting only to true gives one fetch for each change.
    connect(rbGrund, &QRadioButton::toggled, this, [this](bool Valgt) {
        if (Valgt) {
            OpdaterKonto();
            loadGrid();
        }
    });
    // The sub-account level needs no other data than the basic level: the fetch reads this button
    // itself and sends either the sub-account or -1.
    connect(rbSpKonto, &QRadioButton::toggled, this, [this](bool Valgt) {
        if (Valgt) {
            OpdaterKonto();
            loadGrid();
        }
    });
    connect(rbDetteAar, &QRadioButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            rbDetteAarClick();
    });
    connect(rbSidsteAar, &QRadioButton::toggled, this, [this](bool Valgt) {
        if (Valgt)
            rbSidsteAarClick();
    });
    // The button runs the menu item, so the dialog, the shortcut and the button share one path.
    connect(btnPeriode, &QPushButton::clicked, mniPeriode, &QAction::trigger);
    connect(btnOk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });

    // Setting Key to 0 tells the grid that the key has been used; otherwise it would go on with
    // its own handling of it.
    gridPosteringer->SetOnKeyDown([this](QObject *, int &Key, TShiftState) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            reqSlutPostering->PostRequest(nullptr);
        } else if (Key == Qt::Key_Escape) {
            // The marks are no edit to cancel: Esc closes the card as it does from any other control.
            Key = 0;
            // Queued, so that the grid has left its key handler before the dialog closes and lets
            // go of the lines.
            QMetaObject::invokeMethod(this, &TfrmKontokort::reject, Qt::QueuedConnection);
        }
    });
    gridPosteringer->SetOnMouseUp(
        [this](QObject *, Qt::MouseButton, TShiftState, int X, int Y) { gridPosteringerMouseUp(X, Y); });
    // The grid as a whole is editable, and this handler narrows that to the sum mark. That column
    // has no property name in the table, so it is known here by its index written as text.
    gridPosteringer->SetOnKOVFieldEditAllowed(
        [](TObject *, const QString &Kolonne, bool &Tilladt) { Tilladt = Kolonne == QString::number(SumKolonne); });
    gridPosteringer->SetOnKOVCellColors([](TObject *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Tekst) {
        // The mark's column keeps the ordinary colours, which sets it off from the rest, shown as
        // not editable.
        if (Kolonne == QString::number(SumKolonne))
            return;
        Baggrund = kIkkeRedigerbar;
        const auto *linie = dynamic_cast<TKontokortPosteringStateCO *>(Obj);
        if (!linie)
            return;
        if (Kolonne == QLatin1String("bilagSymbol")) {
            Tekst = kBilagFarve;
        } else if (Kolonne == QLatin1String("kommentarSymbol")) {
            // A line can have both a note and an archive comment. The comment is tested last and
            // overwrites the colour, so red wins over green.
            if (!linie->eFakturaNote().trimmed().isEmpty())
                Tekst = kNoteFarve;
            if (!linie->arkivKommentar().trimmed().isEmpty())
                Tekst = kKommentarFarve;
        }
    });
    gridPosteringer->SetOnKOVCellFont([](TObject *, const QString &Kolonne, QFont &Skrift) {
        // The two symbol columns hold characters that are pictures in Webdings; in the ordinary
        // font they would appear as plain letters.
        if (Kolonne == QLatin1String("bilagSymbol") || Kolonne == QLatin1String("kommentarSymbol")) {
            Skrift.setFamily(QStringLiteral("Webdings"));
            Skrift.setPointSize(12);
        }
    });
    // The mark has no bound property, so the grid asks for its value here and stores it through
    // the handler below. It lives on the line object and goes with it at the next fetch.
    gridPosteringer->SetOnKOVGetValue([](QObject *, TObject *Obj, int Kolonne, QVariant &Vaerdi) {
        if (const auto *linie = dynamic_cast<TKontokortPosteringStateCO *>(Obj); linie && Kolonne == SumKolonne)
            Vaerdi = linie->sumMarkering();
    });
    gridPosteringer->SetOnKOVSetValue([this](TObject *Obj, int Kolonne, const QVariant &Vaerdi, TKOVError *&) {
        auto *linie = dynamic_cast<TKontokortPosteringStateCO *>(Obj);
        // A value that equals the present mark is ignored. Without this test the same line could
        // be added to the marked sums twice, or taken out twice.
        if (!linie || Kolonne != SumKolonne || linie->sumMarkering() == Vaerdi.toBool())
            return;
        linie->SetsumMarkering(Vaerdi.toBool());
        OpdaterMarkeretSum(FMarkeredeSummer, linie, linie->sumMarkering());
        // Keeps the keyboard in the grid after a mark has been set, so the user can go straight on
        // to the next line.
        gridPosteringer->setFocus();
    });

    // Two periods owned by the dialog and freed in its destructor. They are filled by Assign only,
    // never replaced, so the handlers can rely on them from here on.
    FVistPeriode = CreateNew<TPeriodeStateCO>();
    FBasisPeriode = CreateNew<TPeriodeStateCO>();
    SetFirstControl(btnOk);
    // Only posts the request; the fetch reads the account and the period when it runs and not when
    // it is posted here.
    loadGrid();
}

TfrmKontokort::~TfrmKontokort()
{
    // The controllers let go of their objects first, then the grid of its lines, and only then are
    // the objects freed, so that no bound field points to one that is gone.
    for (TKOVObjectController *c : {pocKontoState, pocKontokortState, pocKontosummer, pocKontosummerSum})
        c->SetObject(nullptr);
    gridPosteringer->SetKOVLookupObjectController(nullptr);
    gridPosteringer->ClearList();
    // FKonto is not among them: the account belongs to whoever opened the card. The two sums
    // objects may still be null, hence the test.
    for (TKOVForretningsKlasse *obj :
        {static_cast<TKOVForretningsKlasse *>(FKontoSummer), static_cast<TKOVForretningsKlasse *>(FMarkeredeSummer),
            static_cast<TKOVForretningsKlasse *>(FVistPeriode), static_cast<TKOVForretningsKlasse *>(FBasisPeriode)})
        if (obj)
            obj->Free();
}

void TfrmKontokort::done(int Result)
{
    TfrmQ27Dialog::done(Result);
    // Still visible means that the dialog did not close, and the lines must then stay for the user
    // to go on with.
    if (isVisible())
        return;
    // The lines of a large account are most of the program's memory while the card shows; freed only with the
    // dialog and given back a moment later, they would stay with the program after the card has gone.
    gridPosteringer->ShowList(nullptr);
    TKOVMemory::TrimNow();
}

void TfrmKontokort::OpretMenu()
{
    mmKontokort = new QMenuBar(this);
    mmKontokort->setObjectName(QStringLiteral("mmKontokort"));
    tbKontokort = new QToolBar(this);
    tbKontokort->setObjectName(QStringLiteral("tbKontokort"));
    // The object name goes on the menu's action and not on the menu, so that the menu is found as
    // an item like the others.
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QMenu *m = mmKontokort->addMenu(Caption);
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };

    QMenu *filer = menu("mniFiler", QStringLiteral("&Filer"));
    mniVisudskrift = Handling(this, "mniVisudskrift")
                         .Caption(QStringLiteral("V&is udskrift"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_U))
                         .Menu(filer);
    mniPrint = Handling(this, "mniPrint")
                   .Caption(QStringLiteral("&Udskriv..."))
                   .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                   .Menu(filer);
    mniSendfakturaPDF = Handling(this, "mniSendfakturaPDF")
                            .Dialog()
                            .Caption(QStringLiteral("S&end faktura PDF"))
                            .Menu(filer)
                            .Kald([this] { SendFakturaPdf(); });
    QMenu *rediger = menu("mniRediger", QString::fromUtf8("&Redigér"));
    // The action of the whole menu is kept, so that disabling it further down greys the menu in
    // the bar.
    mniRediger = rediger->menuAction();
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniVisToolbar = Handling(this, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    mniDataoverforselVisFaktura = Handling(this, "mniDataoverforselVisFaktura")
                                      .Caption(QStringLiteral("Vis f&aktura..."))
                                      .Menu(vis)
                                      .Kald([this] { VisDataoverforselFaktura(); });
    mniVisBilag = Handling(this, "mniVisBilag").Caption(QStringLiteral("Vi&s bilag")).Menu(vis).Kald([this] {
        mniVisBilagClick();
    });
    mniViskommentar
        = Handling(this, "mniViskommentar").Caption(QStringLiteral("Vis k&ommentar")).Menu(vis).Kald([this] {
              mniViskommentarClick();
          });
    mniFindbilageksternt
        = Handling(this, "mniFindbilageksternt").Caption(QStringLiteral("&Find bilag eksternt")).Menu(vis).Kald([this] {
              mniFindbilageksterntClick();
          });
    mniNotater = Handling(this, "mniNotater")
                     .Caption(QStringLiteral("&Notater oversigt..."))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                     .Menu(vis)
                     .Kald([this] { VisNotater(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(vis)
                       .Kald([this] {
                           // The number chosen is owned here and deleted at once; the current
                           // number only tells the dialog where to start.
                           const std::unique_ptr<TQ27KontoNr> konto(
                               TModulDialoger::Kontoplan().VaelgKontonummer(kontonummer->text().trimmed(), false));
                       });
    mniProduktionsgren = Handling(this, "mniProduktionsgren")
                             .Caption(QStringLiteral("&Produktionsgrene..."))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                             .Menu(vis)
                             .Kald([] {
                                 // The dialog requires a variable to report changes in, but its
                                 // answer is not used.
                                 bool aendret = false;
                                 TModulDialoger::VaelgProduktionsgren(
                                     QString::number(KOVEmptyValue::Integer), QChar(), false, aendret);
                             });
    mniSteder = Handling(this, "mniSteder")
                    .Caption(QStringLiteral("&Steder..."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                    .Menu(vis)
                    .Kald([this] {
                        TSystemKlasse *system = SystemKlasse();
                        // The level letter follows what is chosen: E with a member, otherwise L
                        // when the circle number is -1 and K for other numbers.
                        const QChar niveau = system->aktueltMedlem() ? QLatin1Char('E')
                            : system->aktuelKredsnr() == -1          ? QLatin1Char('L')
                                                                     : QLatin1Char('K');
                        TKOVForretningsKlasse *sted = nullptr;
                        bool aendret = false;
                        TModulDialoger::VaelgSted(this, nullptr, false, false, niveau, sted, aendret);
                        // The place handed back is released at once, as the card makes no use of
                        // it.
                        TKOVForretningsKlasse::Free(sted);
                    });
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("F&unktioner"));
    mniIndtastEfterposteringer
        = Handling(this, "mniIndtastEfterposteringer")
              .Caption(QStringLiteral("&Indtast posteringer..."))
              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
              .Menu(funktioner)
              .Kald([this] {
                  KoerBilledFunktion(
                      [this](TAbstraktOpgoerelsesBilledeFunktioner *F) {
                          // The posting carries the card's account and codes as a proposal. It
                          // belongs to this function, and the guard frees it also when the call
                          // throws.
                          TPosteringStateCO *postering = NyPostering(QLatin1Char('U'));
                          const auto frigiv = qScopeGuard([postering] { postering->Free(); });
                          // The line the card was opened from is passed on only if it is of the
                          // right class; for another, or none, the cast gives null.
                          F->IndtastEfterposteringer(dynamic_cast<TOpgoerelseStateCO *>(FKaldLinie), postering);
                          return true;
                      },
                      false);
              });
    mniForeslaaEfterposteringer = Handling(this, "mniForeslaaEfterposteringer")
                                      .Caption(QStringLiteral("Posterings&forslag..."))
                                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
                                      .Menu(funktioner)
                                      .Kald([this] {
                                          KoerBilledFunktion(
                                              [this](TAbstraktOpgoerelsesBilledeFunktioner *F) {
                                                  TPosteringStateCO *postering = NyPostering(QLatin1Char('E'));
                                                  const auto frigiv = qScopeGuard([postering] { postering->Free(); });
                                                  // Required by the call, but without effect on the
                                                  // reload, which here does not depend on whether
                                                  // something was stored.
                                                  bool gemt = false;
                                                  F->ForeslaaEfterposteringer(1, true, gemt, postering);
                                                  return true;
                                              },
                                              false);
                                      });
    mniInternPostering = Handling(this, "mniInternPostering")
                             .Caption(QString::fromUtf8("Intern omsætning, forslag..."))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_R))
                             .Menu(funktioner)
                             .Kald([this] {
                                 KoerBilledFunktion(
                                     [this](TAbstraktOpgoerelsesBilledeFunktioner *F) {
                                         TPosteringStateCO *postering = NyPostering(QLatin1Char('I'));
                                         const auto frigiv = qScopeGuard([postering] { postering->Free(); });
                                         // Set after NyPostering, which leaves the accounting type
                                         // alone; of the three proposals only this one fixes it,
                                         // to D.
                                         postering->SetregnskabsType(QLatin1Char('D'));
                                         bool gemt = false;
                                         F->ForeslaaEfterposteringer(2, true, gemt, postering);
                                         return true;
                                     },
                                     false);
                             });
    // Needs no posting of its own: the function works from the state that KoerBilledFunktion has
    // set, including the code shown on the card.
    mniRetPrimo = Handling(this, "mniRetPrimo").Caption(QStringLiteral("Ret Prim&o...")).Menu(funktioner).Kald([this] {
        KoerBilledFunktion(
            [](TAbstraktOpgoerelsesBilledeFunktioner *F) {
                F->RetPrimo();
                return true;
            },
            false);
    });
    funktioner->addSeparator();
    // Also run by the button beside the period, which triggers this action.
    mniPeriode = Handling(this, "mniPeriode")
                     .Caption(QStringLiteral("Ind&tast periode..."))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_T))
                     .Menu(funktioner)
                     .Kald([this] { mniPeriodeClick(); });
    mniMarkerAlle
        = Handling(this, "mniMarkerAlle").Caption(QStringLiteral("Marker alle")).Menu(funktioner).Kald([this] {
              mniMarkerAlleClick();
          });
    mniRydAlle = Handling(this, "mniRydAlle")
                     .Caption(QStringLiteral("Ryd alle / fjern alle sum markeringer"))
                     .Menu(funktioner)
                     .Kald([this] { mniRydAlleClick(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([] { TQ27Lommeregner::VisLommeregner(); });
    QMenu *opsaetning = menu("mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpOmraade = {"mniHjlptilaktueltomrde"},
            .HjaelpSkaerm = {"mniHjlptilKontokort", QString::fromUtf8("H&jælp til Kontokort")},
            .HelpContext = HelpContext,
            .Om = {"mniOmQ27"}});
    mniTestHjaelp = Handling(this, "mniTestHjaelp").Caption(QStringLiteral("TEST Hjælp")).Menu(hjaelp);
    mniTestHjaelp->setEnabled(false);
    mniTestHjaelp->setVisible(false);

    // Enter in the grid, from its pop-up menu's hidden item.
    mniFangEnter = new QAction(QStringLiteral("FangEnter"), this);
    mniFangEnter->setObjectName(QStringLiteral("mniFangEnter"));
    mniFangEnter->setVisible(false);

    // The tool bar's buttons run the menu items of the same name.
    const auto knap = [this](const QString &Tekst, QAction *Punkt) {
        QAction *a = tbKontokort->addAction(Tekst);
        connect(a, &QAction::triggered, Punkt, &QAction::trigger);
        // The button follows the item's later changes through the signal. The line after it copies
        // the state at the start, for which no signal comes.
        connect(Punkt, &QAction::changed, a, [a, Punkt] { a->setEnabled(Punkt->isEnabled()); });
        a->setEnabled(Punkt->isEnabled());
    };
    knap(QStringLiteral("Marker alle"), mniMarkerAlle);
    knap(QStringLiteral("Ryd alle"), mniRydAlle);
    knap(QStringLiteral("Indtast posteringer..."), mniIndtastEfterposteringer);
    knap(QStringLiteral("Posteringsforslag..."), mniForeslaaEfterposteringer);
    knap(QString::fromUtf8("Intern omsætning, forslag..."), mniInternPostering);
    knap(QStringLiteral("Notat oversigt"), mniNotater);
    knap(QStringLiteral("Send PDF"), mniSendfakturaPDF);
    connect(mniVisToolbar, &QAction::toggled, tbKontokort, &QToolBar::setVisible);

    // Not in this edition: printing.
    for (QAction *a : {mniVisudskrift, mniPrint, mniRediger})
        a->setEnabled(false);
    // The dialogs are installed by other modules; an item whose dialog has not been registered is
    // greyed.
    mniNotater->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Notater));
    // The pickers are shown for looking only: nothing chosen is taken over.
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    mniProduktionsgren->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene));
    mniSteder->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Steder));

    connect(mniFangEnter, &QAction::triggered, this, [this] { reqSlutPostering->PostRequest(nullptr); });
}

void TfrmKontokort::OpretKolonner()
{
    TilfoejKolonner(gridPosteringer, kKontokortKolonner);
    gridPosteringer->Loaded();
    gridPosteringer->BrugSkaermensSkrift();
    gridPosteringer->SetDefaultRowHeight(21);
    // Fixed columns stay put when the grid scrolls sideways, so date, type and text remain in view
    // when reqScrollHorz moves to the codes at the right.
    gridPosteringer->SetFixedCols(6);
    gridPosteringer->SetKOVTitleSort(true);
    // Needed for the sum mark to be ticked at all; the handler set in the constructor keeps the
    // other columns closed.
    gridPosteringer->SetKOVEditable(true);
    // The grid tells this controller which line is current, and its change handler then clears the
    // error panel.
    gridPosteringer->SetKOVLookupObjectController(pocKontokortState);
    gridPosteringer->addAction(mniFangEnter);
    mniFangEnter->setShortcut(QKeySequence(Qt::Key_Return));
    // The shortcut works only while the grid or a child such as its cell editor has the focus. In
    // the rest of the card, Enter keeps its usual meaning.
    mniFangEnter->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// Opens the card from a bare number, basic account times 100 plus sub-account: 193005 becomes 1930
// and 5. No period is given, so the server's suggestion is used, and the posting functions stay
// closed.
void TfrmKontokort::VisKontokortForKonto(QWidget *Caller, int Kontonummer)
{
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    // Freed only after VisKontokort returns. The card is modal and works on this very object, so
    // it must live that long.
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    konto->SetkontoGrundkonto(Kontonummer / 100);
    konto->SetkontoSpecifikation(Kontonummer % 100);
    konto->kontonummer()->SetAsInteger(Kontonummer);
    VisKontokort(Caller, nullptr, false, konto, nullptr, -1, -1, true);
}

void TfrmKontokort::VisKontokort(QWidget *Caller, TObject *KaldLinie, bool PosteringsfunktionerTilladt,
    TKontoStateCO *Konto, TPeriodeStateCO *Periode, int Left, int Top, bool AktueltAar)
{
    // Without an account there is nothing to show, and no dialog is made.
    if (!Konto)
        return;
    // The window that opened the card may be destroyed while the card is up. The guarded pointer
    // then turns null, and the focus is left alone below.
    const QPointer<QWidget> kalder(Caller);
    std::unique_ptr<TfrmKontokort> dialog(TfrmQ27Dialog::Create<TfrmKontokort>(nullptr));
    dialog->Initialiser(Caller, KaldLinie, PosteringsfunktionerTilladt, Konto, Periode, AktueltAar);
    // Set after Initialiser but before exec, since FormShow reads them on the first show. -1 in
    // either leaves that coordinate to the dialog's own placing.
    dialog->FLeft = Left;
    dialog->FTop = Top;
    dialog->exec();
    dialog.reset();
    // Made without an owner, the card leaves the window that comes next to the window system, which may leave none
    // active when the card closes just after a wait gave it the focus back (an Escape typed while its lines
    // loaded): the window it was opened from gets the keys again, at the control that had them.
    if (!kalder || !kalder->isVisible())
        return;
    QWidget *vindue = kalder->window();
    // Read before the window is activated, as activation may itself move the focus.
    QWidget *fokus = vindue->focusWidget();
    vindue->activateWindow();
    if (fokus)
        fokus->setFocus(Qt::ActiveWindowFocusReason);
}

// Prepares the card before it is shown. The account is set before the code of the picture is
// looked up, because the lookup reads the number from the account field, which the controller
// fills.
void TfrmKontokort::Initialiser(QWidget *Caller, TObject *KaldLinie, bool PosteringsfunktionerTilladt,
    TKontoStateCO *Konto, TPeriodeStateCO *Periode, bool AktueltAar)
{
    FKalder = Caller;
    FKaldLinie = KaldLinie;
    TPeriodeStateCO *standard = nullptr;
    // Only without a period from the caller is the server asked for one. If that fails, Periode
    // stays null, the error is in the panel and the two periods keep their initial values.
    if (!Periode) {
        KaldOgVisFejl(frameErrorPanel, [&] {
            TTimeglas timeglas;
            const TKOVDate ingen;
            standard = MedGenforsoeg([&] {
                return SystemKlasse()->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                    &ingen, KontokortSystemNummer());
            });
        });
        Periode = standard;
    }
    FAktueltAar = AktueltAar;
    if (Periode) {
        // Copies, so that neither the year buttons nor the period dialog changes the object the
        // caller passed. Both start alike, which is what "Dette år" goes back to.
        FBasisPeriode->Assign(Periode);
        FVistPeriode->Assign(Periode);
    }
    VisPeriodeTekst();
    FPosteringsfunktionerTilladt = BeregnPosteringsfunktioner(PosteringsfunktionerTilladt, FVistPeriode);
    SaetPosteringspunkter(FPosteringsfunktionerTilladt);
    // The suggested period belongs to this method and is freed only now, when the copies have been
    // made.
    if (standard)
        standard->Free();
    // Kept as a reference and not copied. OpdaterKonto writes a typed account into the same
    // object, so the caller sees the change.
    FKonto = Konto;
    pocKontoState->SetObject(Konto);
    // Called directly, since no click has happened yet, to bring the code fields in line with the
    // box.
    cbVisAlleKoderClick();
    // Until this line the marked sums are null, which is why NulstilMarkeredeSummer tests for it.
    // They start at 0 and not at an empty value, because marks are added to them.
    FMarkeredeSummer = CreateNew<TKontokortSummerStateCO>();
    NulstilMarkeredeSummer();
    pocKontosummerSum->SetObject(FMarkeredeSummer);
    FindOpgoerelsesbillede();
    reqScrollHorz->PostRequest(nullptr);
    reqFocusGrid->PostRequest(nullptr);
}

// Decides whether the card may post. Types 31 to 60 are settled by the server from the period; for
// the others it takes update access and a type up to 60. Type 45 thus asks the server, 20 depends
// on access, and 70 gets no.
bool TfrmKontokort::BeregnPosteringsfunktioner(bool Tilladt, TPeriodeStateCO *Periode) const
{
    if (!Tilladt)
        return false;
    TSystemKlasse *system = SystemKlasse();
    const int type = system->aktuelBrugertype();
    if (type >= 31 && type <= 60) {
        // Starts as false, so a call that fails, with its error in the panel, leaves the posting
        // functions closed.
        bool landmand = false;
        KaldOgVisFejl(frameErrorPanel, [&] {
            landmand = MedGenforsoeg(
                [&] { return system->opgoerelseFacade()->erLandmandsOpgave(Periode, KontokortSystemNummer()); });
        });
        return landmand;
    }
    return HarOpdateringsAdgang(QLatin1Char('E'), false) && type <= 60;
}

// Callers may change account, codes and period both before and after this call in the same event;
// the fetch reads them when the request is carried out.
void TfrmKontokort::loadGrid()
{
    reqFremsoeg->PostRequest(nullptr);
}

void TfrmKontokort::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    // A window can be shown more than once, for example after being hidden. Position, first focus
    // and choice of year belong to the first time only and must not undo what the user has chosen
    // since.
    if (!FVist) {
        FVist = true;
        FormShow();
    }
}

void TfrmKontokort::FormShow()
{
    // After the dialog has centred itself.
    if (FLeft != -1 || FTop != -1)
        move(FLeft != -1 ? FLeft : x(), FTop != -1 ? FTop : y());
    FocusFirstControl();
    // Setting the button runs rbSidsteAarClick through its signal, and that moves the period back
    // a year and asks for a new fetch.
    if (!FAktueltAar)
        rbSidsteAar->setChecked(true);
}

// Gives Enter its two meanings, finishing a posting in the grid and searching from the fields
// above it, and starts the work that follows when the account field is left.
bool TfrmKontokort::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == gridPosteringer) {
        // Enter on a line is the posting function and the card stays open, also where the grid itself has the
        // focus and would leave the key to the dialog's OK.
        const auto *tast = Event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(Event) : nullptr;
        // With Ctrl or Alt the key is let through, as Ctrl+Enter is the shortcut of the
        // calculator.
        if (tast && (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter)
            && !(tast->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            reqSlutPostering->PostRequest(nullptr);
            // Returning true keeps the key from the dialog, whose default button would close the
            // card.
            return true;
        }
        return TfrmQ27Dialog::eventFilter(Watched, Event);
    }
    if (Event->type() == QEvent::KeyPress) {
        const int noegle = static_cast<QKeyEvent *>(Event)->key();
        if (noegle == Qt::Key_Return || noegle == Qt::Key_Enter) {
            // Enter in each of the filtered fields comes here, not only in the one the method is
            // named after.
            edProdKeyDown();
            return true;
        }
    } else if (Event->type() == QEvent::FocusOut && Watched == kontonummer) {
        // Leaving the field for another control of the card, not the card losing the focus to a menu or
        // another window; handled after the edit has stored what was typed.
        const Qt::FocusReason grund = static_cast<QFocusEvent *>(Event)->reason();
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { kontonummerExit(); }, Qt::QueuedConnection);
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// Runs when the account field has been left. If the number cannot be read, the error is in the
// panel, and the lines and sums of the account before stay as they are.
void TfrmKontokort::kontonummerExit()
{
    if (!OpdaterKonto())
        return;
    FindOpgoerelsesbillede();
    loadGrid();
}

// The search from the keyboard. OpdaterKonto must come first, since it moves what has been typed
// into the account that the fetch and the lookup work from.
void TfrmKontokort::edProdKeyDown()
{
    if (!OpdaterKonto())
        return;
    loadGrid();
    FindOpgoerelsesbillede();
}

void TfrmKontokort::cbVisAlleKoderClick()
{
    // The codes limit the search only when the box is not ticked, so they are open for typing only
    // then. Nothing is fetched here; the choice counts from the next search, for instance Enter in
    // one of the fields.
    const bool koder = !cbVisAlleKoder->isChecked();
    for (QWidget *felt : {static_cast<QWidget *>(edV), static_cast<QWidget *>(edP), static_cast<QWidget *>(edSted),
             static_cast<QWidget *>(edProd)})
        felt->setEnabled(koder);
}

// Moves the typed account and codes into FKonto. False means that there is no account or that the
// number is invalid, and then FKonto is unchanged.
bool TfrmKontokort::OpdaterKonto()
{
    if (!FKonto)
        return false;
    try {
        // Turns the text into a number and throws when it cannot. It comes before the writes
        // below, so that a bad number never leaves the account half changed.
        kontonummer->StoreText();
    } catch (const EKOVInvalidValue &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), E.Code, E.Message()));
        frameErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        return false;
    }
    // Writes the code fields into the account object, from which the fetch reads them.
    pocKontoState->UpdateObject();
    TQ27KontoNr *nummer = kontonummer->GetKontoNr();
    // The account holds its number in three forms, whole, basic and sub-account. They are set
    // together, so that none of them still names the account before.
    FKonto->Setkontonummer(nummer);
    FKonto->SetkontoGrundkonto(nummer->GetGrundkonto());
    FKonto->SetkontoSpecifikation(nummer->GetSpecifikation());
    // Renews the text while the user is still in the field, as after Enter, so the stored number
    // is shown in its standard form.
    if (kontonummer->hasFocus())
        kontonummer->ShowValue();
    return true;
}

void TfrmKontokort::FindOpgoerelsesbillede()
{
    // Start empty, so that after a failed call the labels go blank and do not show the picture of
    // the account before. KoerBilledFunktion takes the code from the label, so a stale one would
    // reach the posting functions.
    QString kode;
    QString navn;
    const TQ27KontoNr *nummer = kontonummer->GetKontoNr();
    KaldOgVisFejl(frameErrorPanel, [&] {
        TTimeglas timeglas;
        MedGenforsoeg([&] {
            SystemKlasse()->opgoerelseAdminFacade()->findUndertypeViaKonto(
                nummer->GetGrundkonto(), nummer->GetSpecifikation(), kode, navn);
            // The helper passes on the result of its function, and this call has none of its own
            // to give.
            return 0;
        });
    });
    lbBilledKode->setText(kode);
    lbBilledNavn->setText(navn);
}

void TfrmKontokort::VisPeriodeTekst()
{
    lbPeriodeTekst->setText(FVistPeriode->fraDato()->AsPresentation() + QStringLiteral("  -  ")
        + FVistPeriode->tilDato()->AsPresentation());
}

void TfrmKontokort::SaetPosteringspunkter(bool Aktive)
{
    // The four commands that post from the card go on and off together; finishing a posting with
    // Enter is stopped by the test in KoerBilledFunktion instead.
    for (QAction *a : {mniIndtastEfterposteringer, mniForeslaaEfterposteringer, mniInternPostering, mniRetPrimo})
        a->setEnabled(Aktive);
}

namespace {

// An amount without a value is stored as a special number, which must become 0 before it is put on
// a posting.
double KontokortVaerdi(double Vaerdi)
{
    return Vaerdi == KOVEmptyValue::Double ? 0 : Vaerdi;
}

} // namespace

// Finds the functions of the screen that opened the card. Null when the service is not installed
// or the card has no caller, and the commands then do nothing.
TAbstraktOpgoerelsesBilledeFunktioner *TfrmKontokort::BilledFunktioner() const
{
    const auto &opslag = Tjeneste<TKontokortBilledFunktioner>();
    return opslag && FKalder ? opslag(FKalder) : nullptr;
}

// The shared frame of the posting commands: checks that they may run, puts the functions in card
// mode with the code of the picture, runs the one given and fetches again. With KunVedGemt the
// fetch depends on the function answering true.
void TfrmKontokort::KoerBilledFunktion(
    const std::function<bool(TAbstraktOpgoerelsesBilledeFunktioner *Funktioner)> &Funktion, bool KunVedGemt)
{
    TAbstraktOpgoerelsesBilledeFunktioner *funktioner = BilledFunktioner();
    // The rights are tested here as well as on the menu items, since Enter in the grid comes this
    // way without an item. Functions already at work are not entered a second time.
    if (!funktioner || !FPosteringsfunktionerTilladt || funktioner->ErOptaget())
        return;
    funktioner->SaetKontokortTilstand(true);
    funktioner->SaetKontokortBilledKode(lbBilledKode->text().trimmed());
    bool gemt = false;
    const bool gik = KaldOgVisFejl(frameErrorPanel, [&] { gemt = Funktion(funktioner); });
    // Reached also after an error that the call above has shown, so the caller's functions do not
    // remain in card mode.
    funktioner->SaetKontokortTilstand(false);
    if (gik && (!KunVedGemt || gemt))
        loadGrid();
}

// A new posting with the account and codes of the card; without an account only the type is set.
// The caller owns it and must free it.
TPosteringStateCO *TfrmKontokort::NyPostering(QChar Type) const
{
    auto *postering = CreateNew<TPosteringStateCO>();
    if (FKonto) {
        postering->Setkontonummer(FKonto->kontonummer());
        postering->SetkontoGrundkonto(FKonto->kontoGrundkonto());
        postering->SetkontoSpecifikation(FKonto->kontoSpecifikation());
        postering->SetkodeVirkprivat(FKonto->GetPropertyByName(QStringLiteral("kodeVirkPrivat")).toChar());
        postering->SetkodePerson(FKonto->GetPropertyByName(QStringLiteral("kodePerson")).toChar());
        postering->SetkodeSted(FKonto->GetPropertyByName(QStringLiteral("kodeSted")).toInt());
        postering->SetkodeProduktionsgren(FKonto->GetPropertyByName(QStringLiteral("kodeProduktionsgren")).toInt());
    }
    postering->SetposteringsTypeKode(Type);
    return postering;
}

// Enter on a posting: the rest of the change it leaves is finished with "Slut postering".
void TfrmKontokort::SlutPostering()
{
    TKontokortPosteringStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    TPosteringStateCO *postering = CreateNew<TPosteringStateCO>();
    const auto frigiv = qScopeGuard([postering] { postering->Free(); });
    TQ27KontoNr nummer;
    // Puts the two parts together in the usual way: 1930 and 5 give 193005.
    nummer.SetAsInteger(linie->kontoGrund() * 100 + linie->kontoSpec());
    postering->Setkontonummer(&nummer);
    postering->SetkontoGrundkonto(linie->kontoGrund());
    postering->SetkontoSpecifikation(linie->kontoSpec());
    postering->SetkodeVirkprivat(linie->kodeVirkprivat());
    postering->SetkodePerson(linie->kodePerson());
    postering->SetkodeSted(linie->kodeSted());
    postering->SetkodeProduktionsgren(linie->kodeProduktionsgren());
    postering->SetregnskabsType(linie->regnskabsType());
    postering->SettekstPostering(linie->tekstPostering());
    postering->SetbilagPostering(linie->bilagPostering());
    // Amount and quantities can be empty on a line; they are turned into 0, so that the empty mark
    // is not calculated with as if it were an amount.
    postering->Setbelob(KontokortVaerdi(linie->belob()));
    postering->Setkvantum1Postering(KontokortVaerdi(linie->kvantum1()));
    postering->Setkvantum2Postering(KontokortVaerdi(linie->kvantum2()));
    KoerBilledFunktion(
        [postering](TAbstraktOpgoerelsesBilledeFunktioner *F) {
            bool gemt = false;
            F->ForeslaaEfterposteringer(0, false, gemt, postering);
            // Unlike the other commands this one reports whether something was stored, and the
            // true below makes the card fetch again only then. A cancelled dialog leaves the list
            // and its marks untouched.
            return gemt;
        },
        true);
}

void TfrmKontokort::rbDetteAarClick()
{
    // Goes back to the base period, which also undoes the year that "Sidste år" took off.
    FVistPeriode->Assign(FBasisPeriode);
    VisPeriodeTekst();
    // Opens the commands again only if Initialiser found that the user may post; the year alone
    // does not give the right.
    SaetPosteringspunkter(FPosteringsfunktionerTilladt);
    OpdaterKonto();
    loadGrid();
}

void TfrmKontokort::rbSidsteAarClick()
{
    // Starts from the base each time, so that repeated use never goes back more than one year: a
    // base of 2023 gives 2022, not 2021.
    FVistPeriode->Assign(FBasisPeriode);
    TDatoAritmetik::TraekAarFraPeriode(FVistPeriode, 1);
    VisPeriodeTekst();
    // Posting from the card is closed while last year is shown, whatever the user's rights.
    SaetPosteringspunkter(false);
    OpdaterKonto();
    loadGrid();
}

// Sets the six marked sums to 0. Does nothing before Initialiser has created the object.
void TfrmKontokort::NulstilMarkeredeSummer()
{
    if (!FMarkeredeSummer)
        return;
    FMarkeredeSummer->SetskatBelob(0);
    FMarkeredeSummer->SetskatKvantum1(0);
    FMarkeredeSummer->SetskatKvantum2(0);
    FMarkeredeSummer->SetdriftBelob(0);
    FMarkeredeSummer->SetdriftKvantum1(0);
    FMarkeredeSummer->SetdriftKvantum2(0);
}

// Adds one line to the marked sums or takes it out again, by the same rules both ways, so that
// marking and unmarking cancel out. The caller must see to it that the mark really changes.
void TfrmKontokort::OpdaterMarkeretSum(
    TKontokortSummerStateCO *Summer, const TKontokortPosteringStateCO *Linie, bool Markeret)
{
    if (!Summer || !Linie)
        return;
    const QChar regnskab = Linie->regnskabsType();
    const QChar type = Linie->typeKode();
    // Type P counts with the opposite sign. Marking a P line of 100 adds -100, and removing the
    // mark adds 100, which brings the sum back.
    const double faktor = (Markeret ? 1.0 : -1.0) * (type == u'P' ? -1.0 : 1.0);
    const auto tillaeg = [faktor](double Sum, double Vaerdi) {
        // A value that is missing on the line leaves the sum as it is; the mark for missing is
        // itself a number and would ruin the sum if added.
        return Vaerdi == TQ27CorbaObject::NullFloat ? Sum : Sum + Vaerdi * faktor;
    };
    const bool posteret = type == u'U' || type == u'P' || type == u'E';
    // The tax sums take U, P and E lines of accounting type F or S, and R lines only of type F. A
    // U line of type S therefore counts here and not in the operating sums below.
    if (((regnskab == u'F' || regnskab == u'S') && posteret) || (regnskab == u'F' && type == u'R')) {
        Summer->SetskatBelob(tillaeg(Summer->skatBelob(), Linie->belob()));
        Summer->SetskatKvantum1(tillaeg(Summer->skatKvantum1(), Linie->kvantum1()));
        Summer->SetskatKvantum2(tillaeg(Summer->skatKvantum2(), Linie->kvantum2()));
    }
    if (((regnskab == u'F' || regnskab == u'D') && (posteret || type == u'R')) || type == u'I') {
        Summer->SetdriftBelob(tillaeg(Summer->driftBelob(), Linie->belob()));
        Summer->SetdriftKvantum1(tillaeg(Summer->driftKvantum1(), Linie->kvantum1()));
        Summer->SetdriftKvantum2(tillaeg(Summer->driftKvantum2(), Linie->kvantum2()));
    }
}

void TfrmKontokort::mniMarkerAlleClick()
{
    // Starting from 0 keeps lines that were already marked from being counted twice, as each line
    // is added anew below.
    NulstilMarkeredeSummer();
    for (TObject *obj : *gridPosteringer->GetObjectList())
        if (auto *linie = dynamic_cast<TKontokortPosteringStateCO *>(obj)) {
            linie->SetsumMarkering(true);
            OpdaterMarkeretSum(FMarkeredeSummer, linie, true);
        }
    gridPosteringer->RedrawList();
}

void TfrmKontokort::mniRydAlleClick()
{
    for (TObject *obj : *gridPosteringer->GetObjectList())
        if (auto *linie = dynamic_cast<TKontokortPosteringStateCO *>(obj))
            linie->SetsumMarkering(false);
    // The sums are set to 0 and not reduced line by line, which also leaves no small remainder
    // from adding and subtracting decimals.
    NulstilMarkeredeSummer();
    gridPosteringer->RedrawList();
}

void TfrmKontokort::mniPeriodeClick()
{
    // The dialog gets the date objects of the shown period themselves, so an accepted period is
    // already in place when the text and the list are renewed.
    if (VisPeriodeDialog(FVistPeriode->fraDato(), FVistPeriode->tilDato(), QStringLiteral("Periode"), this, true,
            QStringLiteral("Indtast periode"))) {
        VisPeriodeTekst();
        loadGrid();
    }
    FBasisPeriode->Assign(FVistPeriode);
}

// Null when the grid is empty or the current object is of another class; the callers test for it.
TKontokortPosteringStateCO *TfrmKontokort::AktuelLinie() const
{
    return dynamic_cast<TKontokortPosteringStateCO *>(gridPosteringer->GetCurrentObject());
}

// Adds a parameter to addresses that have "?ID=" in them, in capitals or not: "x?id=7" becomes
// "x?id=7&efakturaTarget=1". Others are returned unchanged, and an & is right because the address
// already has a query.
QString TfrmKontokort::BilagsAdresse(const QString &Url)
{
    return Url.toUpper().contains(QLatin1String("?ID=")) ? Url + QStringLiteral("&efakturaTarget=1") : Url;
}

void TfrmKontokort::gridPosteringerMouseUp(int X, int Y)
{
    int kolonne = 0;
    int raekke = 0;
    gridPosteringer->MouseToCell(X, Y, kolonne, raekke);
    const TKontokortPosteringStateCO *linie = AktuelLinie();
    const TObjectColumn *c = gridPosteringer->GetColumnByGridCol(kolonne);
    // The line is the grid's current one, while the click is given by position. Comparing the rows
    // leaves out clicks on the heading or below the last line, which would otherwise open the
    // current line's voucher.
    if (!linie || !c || raekke != gridPosteringer->Row())
        return;
    // A click acts only where a symbol is shown; the empty cells of these two columns do nothing.
    if (c->PropertyName == QLatin1String("bilagSymbol") && !linie->bilagSymbol().isEmpty())
        TUtil::AabnUrl(BilagsAdresse(linie->url()), frameErrorPanel);
    else if (c->PropertyName == QLatin1String("kommentarSymbol") && !linie->kommentarSymbol().isEmpty())
        VisKommentar(linie);
}

void TfrmKontokort::mniVisBilagClick()
{
    // The menu goes by the current line and not by the mouse, and here too the line must show a
    // voucher symbol.
    if (const TKontokortPosteringStateCO *linie = AktuelLinie(); linie && !linie->bilagSymbol().isEmpty())
        TUtil::AabnUrl(linie->url(), frameErrorPanel);
}

void TfrmKontokort::mniFindbilageksterntClick()
{
    if (const TKontokortPosteringStateCO *linie = AktuelLinie()) {
        // Uses the cash-book screen's search with this card's panel, so refusals are shown here. A
        // line without a date is handled there.
        TfrmKasseregistrering::FindBilagEksternt(
            linie->idfelt1(), linie->idfelt2(), frameErrorPanel, linie->bilagPostering(), linie->dato());
    }
}

void TfrmKontokort::mniViskommentarClick()
{
    if (const TKontokortPosteringStateCO *linie = AktuelLinie())
        VisKommentar(linie);
}

QString TfrmKontokort::KommentarTekst(const TKontokortPosteringStateCO *Linie)
{
    // Takes the three values from the line and leaves the layout to the other form, which can be
    // used without a line.
    return KommentarTekst(Linie->bilagPostering(), Linie->arkivKommentar(), Linie->eFakturaNote());
}

// Puts the voucher number first, then the archive comment under a heading, then the note. The
// blank line between the last two comes only when both are there, so a single text has no loose
// space after it.
QString TfrmKontokort::KommentarTekst(int Bilag, const QString &Kommentar, const QString &Note)
{
    const QString afsnit = QStringLiteral("\r\n\r\n");
    QString tekst = QStringLiteral("Bilagsnummer: %1 ").arg(Bilag) + afsnit;
    if (!Kommentar.isEmpty())
        tekst += QStringLiteral("Dette er en kommentar fra arkiv:") + afsnit + OmbrudtTekst(Kommentar, 200);
    if (!Kommentar.isEmpty() && !Note.isEmpty())
        tekst += afsnit;
    if (!Note.isEmpty())
        tekst += OmbrudtTekst(Note, 200);
    return tekst;
}

void TfrmKontokort::VisKommentar(const TKontokortPosteringStateCO *Linie)
{
    TfrmShowMessage::VisMeddelelse(QStringLiteral("&Ok"), QStringLiteral("Kommentar"), KommentarTekst(Linie));
}

void TfrmKontokort::reqFremsoegKOVExecute()
{
    // The marks sit on the lines about to be replaced, so their sums must go with them.
    NulstilMarkeredeSummer();
    const TQ27KontoNr *nummer = kontonummer->GetKontoNr();
    // -1 asks for the basic account with all its sub-accounts; otherwise the number after the
    // basic account limits the search.
    const int underkonto = rbSpKonto->isChecked() ? nummer->GetSpecifikation() : -1;
    const bool alle = cbVisAlleKoder->isChecked();
    // A blank and -1 stand for no limit on a code. They are kept when all codes are to be shown or
    // there is no account.
    QChar v(u' ');
    QChar p(u' ');
    int sted = -1;
    int prod = -1;
    if (!alle && FKonto) {
        v = FKonto->kodeVirkPrivat();
        p = FKonto->kodePerson();
        sted = FKonto->kodeSted();
        prod = FKonto->kodeProduktionsgren();
    }
    frameErrorPanel->RydFejl();
    // Emptied before the call, so that a failed or stopped fetch leaves an empty card and not the
    // lines of one account under the number of another.
    gridPosteringer->ClearList();
    gridPosteringer->RedrawList();
    // The bound fields let go of the sums before these are freed.
    pocKontosummer->SetObject(nullptr);
    if (FKontoSummer) {
        FKontoSummer->Free();
        FKontoSummer = nullptr;
    }
    const int systemNummer = KontokortSystemNummer();
    // Without a member there is nothing to ask the server for, and the card stays empty without a
    // message.
    if (systemNummer == 0)
        return;
    KaldOgVisFejl(frameErrorPanel,
        [&] {
            TTimeglas timeglas;
            TKontokortSummerStateCO *summer = nullptr;
            TKOVObjectList *linier = MedGenforsoeg([&] {
                return SystemKlasse()->posteringerFacade()->udtraekKontokort(
                    nummer->GetGrundkonto(), summer, underkonto, FVistPeriode, p, prod, sted, systemNummer, v);
            });
            // The grid takes the lines over first; after that the list the call returned is
            // released, and it must not be used any more.
            gridPosteringer->ShowList(linier);
            FreeAndNilObjectList(linier);
            // Owned by the card from here on, until the next fetch or the destructor frees it.
            FKontoSummer = summer;
            pocKontosummer->SetObject(summer);
        },
        {.Ryd = true});
}

// Sets the items that depend on the current line. Each test begins with the line itself, so with
// an empty grid they are all greyed.
void TfrmKontokort::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TKontokortPosteringStateCO *linie = AktuelLinie();
    mniVisBilag->setEnabled(linie && linie->urlOprindelse() != u' ' && !linie->url().trimmed().isEmpty());
    mniFindbilageksternt->setEnabled(linie && linie->kontoGrund() > 0);
    mniViskommentar->setEnabled(
        linie && (!linie->arkivKommentar().trimmed().isEmpty() || !linie->eFakturaNote().trimmed().isEmpty()));
    // Also requires the focus in the grid, so the item goes grey while the user types in the
    // fields above.
    mniSendfakturaPDF->setEnabled(gridPosteringer->hasFocus() && KanSendeFaktura());
    // Besides the service it takes a line with reference DA and both numbers filled in, since they
    // are what the invoice is found by.
    mniDataoverforselVisFaktura->setEnabled(Tjeneste<TVisDataoverforselFaktura>() && linie
        && linie->idfelt1() == QLatin1String("DA") && linie->bilagPostering() != TQ27CorbaObject::NullInt
        && linie->idfelt2() != TQ27CorbaObject::NullInt);
}

void TfrmKontokort::VisDataoverforselFaktura()
{
    const TKontokortPosteringStateCO *linie = AktuelLinie();
    const auto &vis = Tjeneste<TVisDataoverforselFaktura>();
    if (!linie || !vis)
        return;
    // A line without a date is sent as 0.
    vis(this, frameErrorPanel, linie->idfelt1(), linie->idfelt2(), linie->dato() ? linie->dato()->AsInteger() : 0,
        linie->bilagPostering());
}

bool TfrmKontokort::KanSendeFaktura() const
{
    const TKontokortPosteringStateCO *linie = AktuelLinie();
    const TQ27KontoNr *nummer = kontonummer->GetKontoNr();
    const int grund = nummer ? nummer->GetGrundkonto() : 0;
    // Only the basic accounts 1930 to 1934 and 2200 to 2229 qualify: 2205 does, 1935 does not. The
    // line must also have reference FA and a number above 0, which becomes the invoice number sent
    // on.
    const bool debitorKonto = (grund >= 1930 && grund <= 1934) || (grund >= 2200 && grund <= 2229);
    return debitorKonto && linie && linie->idfelt1() == QLatin1String("FA") && linie->idfelt2() > 0
        && linie->idfelt2() != TQ27CorbaObject::NullInt;
}

void TfrmKontokort::SendFakturaPdf()
{
    frameErrorPanel->RydFejl();
    const auto &send = Tjeneste<TSendFakturaPdf>();
    // Tested again at the moment of use, as the line may have changed since the menu was last
    // updated. It also assures that there is a current line for the call below.
    if (!send || !KanSendeFaktura())
        return;
    const TTimeglas timeglas;
    // The period shown goes along with the invoice number, so with "Sidste år" chosen the search
    // is made in last year's dates.
    send(frameErrorPanel, AktuelLinie()->idfelt2(), FVistPeriode->fraDato()->AsInteger(),
        FVistPeriode->tilDato()->AsInteger());
}

// Sends the dialog's error messages to the card's own panel, together with the control they
// concern.
bool TfrmKontokort::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

void TfrmKontokort::VisNotater()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    // The parameters belong to this method and are freed when the notes window returns or throws.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, frameErrorPanel, 5, 20);
}
