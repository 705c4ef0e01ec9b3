/*
 * Orders the budget printouts in three modes chosen by FBstNr: budget, budget follow-up and
 * economic follow-up. The constructor builds the controls for all modes; Indret then stores the
 * mode, removes what it does not need and loads the data, so it must run before the dialog is
 * shown. Initialiser fetches the headings, reads the saved editions with their lines and columns,
 * and shows one of them as the current order in pocUdskriftBestil. The bound controls write to
 * that order at once, and DanUdskrift, UdlaesTilExcel and GemSom send it on after
 * validateAktuelKolonne. The order, its lines and the headings share one edit session, which tells
 * at closing whether something is unsaved.
 */
#include "modules/udskrifter/forms/bestilling/FUdskriftsBestillingDialog.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include "controls/FStdTexboxDialog.h"
#include "controls/FormUtil.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27TreeGrid.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "platform/Udskrivning.h"

using namespace Q27Layout;

namespace {

// The set-up of the economic follow-up whose name is no heading.
const QString kStandardOpsaetning = QStringLiteral("Default kolonne opsætning");

// OK/Cancel with the question mark, Cancel the default.
constexpr int kOkAnnullerSpoergsmaal = 1 + 32 + 256;
// The answer SpoergOk counts as yes; another answer counts as no.
constexpr int kOk = 1;

// Takes a date written as year, month and day in one number: 20300415 gives month 4 and the year
// 2030, so "Apr 2030". A number without a valid month, such as 0, gives an empty text.
QString MaanedAar(int Dato)
{
    static const char *const kMaaneder[]
        = {"Jan", "Feb", "Mar", "Apr", "Maj", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dec"};
    const int maaned = Dato / 100 % 100;
    if (maaned < 1 || maaned > 12)
        return QString();
    return QStringLiteral("%1 %2").arg(QLatin1String(kMaaneder[maaned - 1])).arg(Dato / 10000);
}

int SystemNummer()
{
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

TBudgetFacadeCO *Facade()
{
    return SystemKlasse()->BudgetFacade();
}

// The server's question Kode; true when answered OK.
bool SpoergOk(int Kode, const QString &Titel)
{
    // The question travels as an error object with a code and no text of its own; the style gives
    // it the two buttons. It is shown before the method returns, so it can be freed here.
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), {}));
    spoergsmaal->SetStyle(kOkAnnullerSpoergsmaal);
    spoergsmaal->SetTitle(Titel);
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == kOk;
}

// Removes a control the mode has no use for; later writes to it find none.
template<class T>
void Fjern(T *&Kontrol)
{
    // Takes the member by reference, so it becomes null and can be tested later. Deleting a group
    // box also deletes the controls inside it, and their members must then be set to null by the
    // caller, not passed through here for a second deletion.
    delete Kontrol;
    Kontrol = nullptr;
}

} // namespace

TfrmUdskriftsBestillingDialog::TfrmUdskriftsBestillingDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmUdskriftsBestillingDialog"));
    setProperty("HelpContext", HelpContext);
    setSizeGripEnabled(true);

    // All three controllers use esUdskriftBestil, so HasChanges, Commit and Rollback cover the
    // order, its lines and its headings together.
    const auto udskriftBestil = Q27_CONTROLLER(pocUdskriftBestil)
                                    .Class(QStringLiteral("TUdskriftsBestilStateCO"))
                                    .Session(Q27_SESSION(esUdskriftBestil));
    const auto udskriftBestilValg
        = Q27_CONTROLLER(pocUdskriftBestilValg).Class<TUdskriftsBestilValgStateCO>().Session(esUdskriftBestil);
    const auto kolonneBestilling
        = Q27_CONTROLLER(pocKolonneBestilling).Class<TKolonneOpstillingStateCO>().Session(esUdskriftBestil);
    // The controls write their values at once; the dialog saves its order only by "Gem som": a commit marks what is
    // shown as unchanged.
    esUdskriftBestil->SetOnKOVEditCommitObjectList([](TKOVList *Liste) { Liste->Clear(); });

    // Made before the layout, which takes the bar. The bar is fetched by its object name, so the
    // name here and in OpretMenuer must be the same.
    OpretMenuer();
    auto *menu = findChild<QMenuBar *>(QStringLiteral("mmUdskriftsBestilling"));
    const auto radioer
        = [](const QStringList &Punkter) { return [Punkter](TQ27ObjectRadioGroup *G) { G->SetItems(Punkter); }; };
    // The settings scroll where the screen is lower than they are.
    auto *valg = new QWidget;
    valg->setObjectName(QStringLiteral("pnlValg"));
    // Controls bound without a controller belong to the order in pocUdskriftBestil. The two
    // heading edits are bound to pocKolonneBestilling instead, since their text belongs to a
    // column.
    Build(valg,
        Column({
            Group(Q27_CONTROL(gbUdskrivesFor), QString(),
                Row({Label(QStringLiteral("Kolonneopsætning:")), Q27_CONTROL(laKolonneOpsNavn), Stretch()})),
            Group(Q27_CONTROL(ogbBudgetOpgave), QString(),
                Grid({
                         {Q27_CONTROL(laKolonne).Caption("Kolonne:"), Q27_CONTROL(ocmbKolonne).Bind("opgaveKolonne")},
                         {Q27_CONTROL(laAlternativTitel).Caption("Alternativ:"), Q27_CONTROL(laAlternativ)},
                         {Q27_CONTROL(laStedTitel).Caption("Sted:"), Q27_CONTROL(laSted)},
                         {Q27_CONTROL(laPeriodeTitel).Caption("Periode:"), Q27_CONTROL(laPeriode)},
                     })
                    .ColumnStretch(1, 1)),
            Group(Q27_CONTROL(gbForside), QStringLiteral(" Forside "),
                Column({
                    Row({
                        Q27_CONTROL(orgOverskrift)
                            .Caption(QStringLiteral(" Overskrift "))
                            .With(radioer({QString(), QString()}))
                            .Bind("overskriftValg"),
                        Q27_CONTROL(oedOverskrift).Bind(pocKolonneBestilling, "overskrift").MinimumWidth(180),
                    }),
                    Row({
                        Q27_CONTROL(orgUnderoverskrift)
                            .Caption(QStringLiteral("Underoverskrift"))
                            .With(radioer({QString(), QString()}))
                            .Bind("visUnderoverskrift"),
                        Q27_CONTROL(oedUnderOverskrift).Bind(pocKolonneBestilling, "underoverskrift").MinimumWidth(180),
                    }),
                })),
            Group(Q27_CONTROL(gbGenerelt), QStringLiteral(" Generelt "),
                Column({
                    Row({Q27_CONTROL(ocbTekstInternBrug).Caption("Tekst:").Bind("tilInternBrug"),
                        Q27_CONTROL(laTilInternBrug).Caption("Til internt brug"), Stretch()}),
                    Q27_CONTROL(ocbbelobSortHvid).Caption("Tal skrives med sort:").Bind("sortHvidBelob"),
                    Q27_CONTROL(ocbUdkast).Caption("Udkast (vandmærke):").Bind("udkast"),
                    Q27_CONTROL(ocbDuplex).Caption("Duplex:").Bind("duplex"),
                    Row({Q27_CONTROL(ocbSideHoved).Caption("Sidehoved").Bind("sideHoved"),
                        Q27_CONTROL(ocbSideFod).Caption("Sidefod").Bind("sideFod"), Stretch()}),
                    Row({Q27_CONTROL(laVirksomhedsform).Caption("Virksomhedsform:"), Q27_CONTROL(laVirskomhedsform2),
                        Stretch()}),
                })),
            Group(Q27_CONTROL(gbBalance), QStringLiteral(" Balance "),
                Column({Q27_CONTROL(ocbBalance)
                            .With(radioer({QStringLiteral("Balance udskrives med ultimo"),
                                QStringLiteral("Balance udskrives med primo og ultimo")}))
                            .Bind("balanceValg")})),
            Group(Q27_CONTROL(gbSpecifikation), QStringLiteral(" Specifikation "),
                Column({
                    Q27_CONTROL(ocbMedKvantumPris).Caption("Med kvantum/pris").Bind("medKvantum"),
                    Q27_CONTROL(ocbMedEksternIntern)
                        .Caption("Med ekstern/intern omsætning og efterposteringer")
                        .Bind("medEkstern"),
                    Q27_CONTROL(ocbSpecIHeleTusinder)
                        .Caption("Udskrift i hele 1.000 kr. og stk.")
                        .Bind("specITusinder"),
                    Row({Q27_CONTROL(laBagatel).Caption("Afvigelse mindre end, kr."),
                        Q27_CONTROL(oneBagatelgraense).Bind("bagatelGraense").MinimumWidth(90),
                        Q27_CONTROL(laUdskrivesIkke).Caption("udskrives ikke"), Stretch()}),
                    Row({Q27_CONTROL(laVisningsmode), Q27_CONTROL(ocbVisningsmode),
                        Q27_CONTROL(lbMdOpstilling).Caption("(Månedsopstilling)"), Stretch()}),
                })),
            Stretch(),
        }),
        pocUdskriftBestil);
    sbValg = new QScrollArea;
    sbValg->setObjectName(QStringLiteral("sbValg"));
    sbValg->setFrameShape(QFrame::NoFrame);
    // Without a horizontal scroll bar, settings wider than the area would be cut off, so
    // TilpasValgBredde keeps the area wide enough.
    sbValg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbValg->setWidgetResizable(true);
    sbValg->setWidget(valg);
    TilpasValgBredde();
    // Lets eventFilter see when the settings' layout changes, so the width can be set anew.
    valg->installEventFilter(this);
    Build(this,
        Column({
                   Row({Q27_CONTROL(laTop), Q27_CONTROL(laOpgaveElKolonneOps), Stretch()}),
                   Row({
                           Column({
                                      Row({Label(QStringLiteral("Udgave:")),
                                          Q27_CONTROL(olcmbUdgaver).MinimumWidth(220).Stretch(1),
                                          Q27_CONTROL(btnGemSom).Caption("Gem som").NoAutoDefault()}),
                                      Row({Label(QStringLiteral("Vis:")), Q27_CONTROL(rbVisAlle).Caption("Alle"),
                                          Q27_CONTROL(rbUdvalgte).Caption("Udvalgte"), Stretch()}),
                                      Q27_CONTROL(otgAfsnit).MinimumSize(400, 240).Stretch(1),
                                  })
                               .Stretch(1),
                           Widget(sbValg),
                       })
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Q27_CONTROL(btnExcel).Caption("Udlæs til Excel...").NoAutoDefault(),
                       Q27_CONTROL(btnUdskrifterOversigt).Caption("Udskrifter - &Oversigt").NoAutoDefault(), Stretch(),
                       Q27_CONTROL(btnVis).Caption(" &Vis udskrift").NoAutoDefault(),
                       Q27_CONTROL(btnUdskriv).Caption("U&dskriv").Default(),
                       Q27_CONTROL(btnLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(menu),
        {udskriftBestil, udskriftBestilValg, kolonneBestilling});
    QFont top = laTop->font();
    top.setFamily(QStringLiteral("Arial"));
    top.setPixelSize(37);
    top.setBold(true);
    laTop->setFont(top);
    laTop->setStyleSheet(QStringLiteral("color: navy"));
    rbVisAlle->setChecked(true);
    fmErrorPanel->SkjulPanel();
    oneBagatelgraense->setMaxLength(10);
    OpretTrae();

    // The signal comes when the user chooses, not when the program sets the index, so
    // VisBestilling does not call itself through it. The index is valid for FUdgaver because the
    // box is filled from the list in the same order.
    connect(olcmbUdgaver, &QComboBox::activated, this, [this](int Indeks) {
        if (FUdgaver && Indeks >= 0 && Indeks < FUdgaver->Count())
            VisBestilling(static_cast<TUdskriftsBestilStateCO *>(FUdgaver->Objects(Indeks)));
    });
    connect(btnGemSom, &QPushButton::clicked, this, [this] { GemSom(); });
    connect(rbVisAlle, &QRadioButton::clicked, this, [this] { VisLinier(); });
    connect(rbUdvalgte, &QRadioButton::clicked, this, [this] { VisLinier(); });
    connect(btnExcel, &QPushButton::clicked, this, [this] { UdlaesTilExcel(); });
    connect(
        btnUdskrifterOversigt, &QPushButton::clicked, this, [this] { TUdskriftsController::VisAlleUdskrifter(this); });
    // The two buttons share one method: false shows the printout, true sends it to the printer.
    connect(btnVis, &QPushButton::clicked, this, [this] { DanUdskrift(false); });
    connect(btnUdskriv, &QPushButton::clicked, this, [this] { DanUdskrift(true); });
    // Goes through the override of done, so the question about unsaved changes comes here too.
    connect(btnLuk, &QPushButton::clicked, this, [this] { done(Q27ModalResult::mrOk); });
    // Another column number means other headings, texts and period, so these follow at once.
    pocUdskriftBestil->SetOnKOVObjectChanged([this](const QString &Egenskab) {
        if (Egenskab == QLatin1String("opgaveKolonne"))
            VisKolonneOplysninger(AktuelBestilling());
    });
    // The last entry means liquidity: with two entries, index 1 sets the flag and index 0 clears
    // it. The write is enclosed in Start and Stop, so it belongs to the edit session like those of
    // the bound controls.
    connect(ocbVisningsmode, &QComboBox::activated, this, [this](int Indeks) {
        TUdskriftsBestilStateCO *b = AktuelBestilling();
        esUdskriftBestil->Start();
        b->SetlikviditetMdUdskrift(Indeks == ocbVisningsmode->count() - 1);
        esUdskriftBestil->Stop();
        otgAfsnit->update();
    });
    pocUdskriftBestil->SetOnKOVChange([this](QObject *) { BestillingSkiftet(); });
    // The mark concerns the column that is shown. With another one in the edits, its headings
    // count as not edited.
    pocKolonneBestilling->SetOnKOVChange([this](QObject *) { FOverskriftRettet = false; });
    // Leaving a heading with another text than it had on entry counts as an edited heading.
    const auto overskrift = [this](TQ27ObjectEdit *Felt, QString *VedIndgang) {
        Felt->installEventFilter(this);
        // The text is compared with the one remembered last, so passing through the field without
        // a change sets nothing. FOverskriftRettet is taken back by a save or another column,
        // while FOverskriftAendret stays and becomes the result of Aabn.
        connect(Felt, &QLineEdit::editingFinished, this, [this, Felt, VedIndgang] {
            if (Felt->text() != *VedIndgang) {
                FOverskriftRettet = true;
                FOverskriftAendret = true;
            }
            *VedIndgang = Felt->text();
        });
    };
    overskrift(oedOverskrift, &FOverskriftVedIndgang);
    overskrift(oedUnderOverskrift, &FUnderoverskriftVedIndgang);
    SetFirstControl(otgAfsnit);
    // The reload drops unsaved changes through Fortryd, and an error on the way is shown in the
    // panel.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { Fortryd(); }); });
}

TfrmUdskriftsBestillingDialog::~TfrmUdskriftsBestillingDialog()
{
    // The controllers and the tree let go of the objects before the lists that hold them are
    // freed; in the opposite order they would point at freed lines, columns and orders.
    pocUdskriftBestilValg->SetObject(nullptr);
    pocKolonneBestilling->SetObject(nullptr);
    pocUdskriftBestil->SetObject(nullptr);
    otgAfsnit->SetKOVLookupObjectController(nullptr);
    otgAfsnit->ClearList();
    FreeAndNilObjectList(FUdgaver);
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FKolonner);
    TKOVForretningsKlasse::Free(FOpfoelgningsOpgave);
    TKOVForretningsKlasse::Free(FEgenKolonne);
}

void TfrmUdskriftsBestillingDialog::OpretMenuer()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("mmUdskriftsBestilling"));
    QAction *punkt = nullptr;
    // Disabled, so the F10 handler below passes over it when it looks for the first menu to open.
    TilfoejMenu(bar, punkt, "mniMenu", QStringLiteral("&Menu"))->setEnabled(false);
    QMenu *rediger = TilfoejMenu(bar, punkt, "mniRediger", QStringLiteral("&Rediger"));
    const QString sletTekst = QStringLiteral("Slet udvalgt ejendomsbemærkning / hent landsbemærkning");
    mniSletBemaerkning
        = Handling(this, "mniSletBemaerkning").Caption(sletTekst).Menu(rediger).Kald([this] { SletBemaerkning(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    // Alt+V presses " &Vis udskrift": with the letter on the menu too the key only moved between the two, and the
    // button was never pressed. The menu opens by F10 and the mouse.
    QMenu *vis = TilfoejMenu(bar, punkt, "mniVis", QStringLiteral("Vis"));
    mniVisAlleUdvalgte = Handling(this, "mniVisAlleUdvalgte")
                             .Caption(QStringLiteral("Vis alle / Vis udvalgte"))
                             .Shortcut(Qt::Key_F9)
                             .Menu(vis)
                             .Kald([this] {
                                 (rbVisAlle->isChecked() ? rbUdvalgte : rbVisAlle)->setChecked(true);
                                 // Setting a radio button from the program does not send clicked,
                                 // which the buttons' own handlers wait for, so the lines are
                                 // shown anew here.
                                 VisLinier();
                             });
    // The argument to FoldLinier tells the two commands apart: false for the one line, true for
    // all of them.
    mniFoldLinie = Handling(this, "mniFoldLinie")
                       .Caption(QStringLiteral("Udfold linie/ Sammenfold linie"))
                       .Shortcut(Qt::CTRL | Qt::Key_F9)
                       .Menu(vis)
                       .Kald([this] { FoldLinier(false); });
    mniFoldAlle = Handling(this, "mniFoldAlle")
                      .Caption(QStringLiteral("Udfold alle linier/ Sammenfold alle linier"))
                      .Shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)
                      .Menu(vis)
                      .Kald([this] { FoldLinier(true); });
    QMenu *funktioner = TilfoejMenu(bar, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniOversigt = Handling(this, "mniOversigt")
                      .Dialog()
                      .Caption(QStringLiteral("Udskrifter - &Oversigt"))
                      .Shortcut(Qt::CTRL | Qt::Key_O)
                      .Menu(funktioner)
                      .Kald([this] { TUdskriftsController::VisAlleUdskrifter(this); });
    QMenu *opsaetning = TilfoejMenu(bar, punkt, "mniOpsaetning", QStringLiteral("Ops&ætning"));
    mniGemSom = Handling(this, "mniGemSom").Dialog().Caption(QStringLiteral("Ge&m som")).Menu(opsaetning).Kald([this] {
        GemSom();
    });
    mniSletUdgave
        = Handling(this, "mniSletUdgave").Caption(QStringLiteral("&Slet udgave")).Menu(opsaetning).Kald([this] {
              SletUdgave();
          });
    QMenu *hjaelp = TilfoejMenu(bar, punkt, "mniHjaelpMenu", QStringLiteral("&Hjælp"));
    mniHjaelpOmraade = Handling(this, "mniHjaelpOmraade")
                           .Caption(QStringLiteral("Hjælp til aktuelt område"))
                           .Shortcut(Qt::Key_F1)
                           .Menu(hjaelp)
                           .Kald([this] { acHjaelpExecute(); });
    mniHjaelp = Handling(this, "mniHjaelp")
                    .Caption(QStringLiteral("Hjælp til Udskriftsbestilling"))
                    .Menu(hjaelp)
                    .Kald([this] { SystemKlasse()->ShowHelp(property("HelpContext").toInt()); });
    // F10 opens the menu bar at its first menu that may be chosen; the arrow keys go on from there.
    Handling(this, "mniMenulinie").Genvej(Qt::Key_F10).Kald([bar] {
        // The menus are read when the key is pressed, so one disabled after the bar was made is
        // passed over as well. If none is enabled, nothing happens.
        const QList<QAction *> menuer = bar->actions();
        const auto foerste
            = std::find_if(menuer.begin(), menuer.end(), [](const QAction *M) { return M->isEnabled(); });
        if (foerste != menuer.end())
            bar->setActiveAction(*foerste);
    });
    // The popup gets its own action for deleting a remark; UpdateControlStates must therefore
    // enable and disable both.
    pmUdskriftsBestilling = new QMenu(this);
    pmUdskriftsBestilling->setObjectName(QStringLiteral("pmUdskriftsBestilling"));
    pmiSletBemaerkning
        = Handling(this, "pmiSletBemaerkning").Caption(sletTekst).Menu(pmUdskriftsBestilling).Kald([this] {
              SletBemaerkning();
          });
}

// The result tells whether a heading was edited while the dialog was open, not whether an order
// was printed or saved.
bool TfrmUdskriftsBestillingDialog::Aabn(
    int BestillingsNummer, bool KasseOmsaetning, bool ForventetResultat, bool InternOpstilling)
{
    Indret(BestillingsNummer, KasseOmsaetning, ForventetResultat, InternOpstilling);
    exec();
    return FOverskriftAendret;
}

void TfrmUdskriftsBestillingDialog::Vis(bool &Aendret, bool Genberegn, bool &Flag, int BestillingsNummer,
    bool KasseOmsaetning, bool ForventetResultat, bool InternOpstilling)
{
    const std::unique_ptr<TfrmUdskriftsBestillingDialog> dialog(
        TfrmQ27Dialog::Create<TfrmUdskriftsBestillingDialog>(ApplicationMainForm()));
    // Set before Aabn, which does not return until the dialog is closed. The value goes along with
    // the first printout or export and is then cleared.
    dialog->FGenberegn = Genberegn;
    Aendret = dialog->Aabn(BestillingsNummer, KasseOmsaetning, ForventetResultat, InternOpstilling);
    // Flag carries nothing out of the dialog: it is false after each call.
    Flag = false;
}

// The fields are set first, since IndretLayout reads FBstNr and FForventetResultat. Loading comes
// last, when the controls the mode does not use are gone and their members are null.
void TfrmUdskriftsBestillingDialog::Indret(
    int BestillingsNummer, bool KasseOmsaetning, bool ForventetResultat, bool InternOpstilling)
{
    FBstNr = BestillingsNummer;
    FKasseOmsaetning = KasseOmsaetning;
    FForventetResultat = ForventetResultat;
    // Kept here because the order is replaced on each load and each choice of edition;
    // VisBestilling writes it into the order shown.
    FOpstilling = InternOpstilling ? 0 : 1;
    IndretLayout(KasseOmsaetning);
    if (FBstNr == Oekonomiopfoelgning)
        setProperty("HelpContext", HelpContextOekonomi);
    Initialiser();
}

// Adapts the common layout to the mode, by removing or hiding controls and by setting titles. A
// removed control cannot come back, so a dialog is set up for one mode during its lifetime.
void TfrmUdskriftsBestillingDialog::IndretLayout(bool KasseOmsaetning)
{
    struct TTekster
    {
        const char *Caption;
        const char *Overskrift;
        const char *Kasse;
        const char *Resultat;
        const char *GruppeKasse;
        const char *GruppeResultat;
    };
    const TTekster budget{"Udskrifter - Budget", "   Budget", "   Kasse omsætning", "   Resultatvisning",
        " Budget opgave - Kasse omsætning for: ", " Budget opgave - Resultat for: "};
    const TTekster opfoelgning{"Udskrifter – Budgetopfølgning", "   Budgetopfølgning", "   Likviditetsopfølgning",
        "   Resultatopfølgning", " Budgetopfølgning - Kasse omsætning for: ", " Budgetopfølgning - Resultat for: "};
    const TTekster oekonomi{"Udskrifter – Økonomiopfølgning", "   Økonomiopfølgning", "   Kasse omsætning",
        "   Resultatvisning", " Økonomiopfølgning - Kasse omsætning for: ", " Økonomiopfølgning - Resultat for: "};
    // A number that is none of the three leaves the layout as the constructor made it.
    const TTekster *t = FBstNr == Budget ? &budget
        : FBstNr == Budgetopfoelgning    ? &opfoelgning
        : FBstNr == Oekonomiopfoelgning  ? &oekonomi
                                         : nullptr;
    if (!t)
        return;
    setWindowTitle(QString::fromUtf8(t->Caption));
    laTop->setText(QString::fromUtf8(t->Caption));
    // The first choice is the fixed heading, and the second has no text because the edit stands
    // beside it. UpdateControlStates opens the edit for choice 1, so the order of the two must be
    // kept.
    orgOverskrift->SetItems({QString::fromUtf8(t->Overskrift), QString()});
    // A budget with result view and expected result gives "   Resultatvisning og forventet
    // resultat". The economic follow-up keeps its text without the addition.
    QString under = QString::fromUtf8(KasseOmsaetning ? t->Kasse : t->Resultat);
    if (FForventetResultat && FBstNr != Oekonomiopfoelgning)
        under
            += KasseOmsaetning ? QStringLiteral(" og forventet likviditet") : QStringLiteral(" og forventet resultat");
    orgUnderoverskrift->SetItems({under, QString()});
    const QString gruppe = QString::fromUtf8(KasseOmsaetning ? t->GruppeKasse : t->GruppeResultat);
    // UpdateControlStates tests this member for null before using it.
    if (KasseOmsaetning)
        Fjern(ocbMedEksternIntern);

    if (FBstNr == Budget) {
        ogbBudgetOpgave->setTitle(gruppe);
        // The label with the set-up's name lies in this group and is deleted with it, so its
        // member is only set to null. InitKolonneOpsaetning tests it before writing.
        Fjern(gbUdskrivesFor);
        laKolonneOpsNavn = nullptr;
        Fjern(laAlternativTitel);
        Fjern(laStedTitel);
        Fjern(laPeriodeTitel);
        Fjern(laTilInternBrug);
        ocbTekstInternBrug->hide();
        gbBalance->hide();
        oneBagatelgraense->hide();
        laUdskrivesIkke->hide();
        lbMdOpstilling->hide();
        // In this mode the group also serves the choice between result and liquidity for the
        // monthly set-up, and its title and label are changed accordingly.
        gbSpecifikation->setTitle(QStringLiteral("Månedsopstilling"));
        laVisningsmode->setText(QStringLiteral("Månedsopstilling"));
    } else if (FBstNr == Budgetopfoelgning) {
        ogbBudgetOpgave->setTitle(gruppe);
        Fjern(gbUdskrivesFor);
        laKolonneOpsNavn = nullptr;
        Fjern(laOpgaveElKolonneOps);
        // The follow-up concerns a single task and has no column to choose. Code that uses the
        // column box must therefore stay within the budget mode, as FyldKombobokse does.
        Fjern(laKolonne);
        Fjern(ocmbKolonne);
        Fjern(ocbVisningsmode);
        Fjern(laVisningsmode);
        // Put in front of the title already there: " Balance " becomes " Opfølgning Balance ".
        gbBalance->setTitle(QStringLiteral(" Opfølgning") + gbBalance->title());
    } else {
        gbUdskrivesFor->setTitle(gruppe);
        // Takes the column box and the labels for alternative, place and period with it. Their
        // members are set to null below without another deletion.
        Fjern(ogbBudgetOpgave);
        laKolonne = nullptr;
        ocmbKolonne = nullptr;
        laAlternativTitel = laStedTitel = laPeriodeTitel = laAlternativ = laSted = laPeriode = nullptr;
        Fjern(oneBagatelgraense);
        Fjern(laBagatel);
        Fjern(laUdskrivesIkke);
        Fjern(ocbVisningsmode);
        Fjern(laVisningsmode);
        lbMdOpstilling->hide();
        laOpgaveElKolonneOps->clear();
        ocbSpecIHeleTusinder->setText(QStringLiteral("Udskrift i hele 1.000 kr."));
    }
}

// Watches the settings' layout without stopping the event; whether it goes further is left to the
// base class.
bool TfrmUdskriftsBestillingDialog::eventFilter(QObject *Watched, QEvent *Event)
{
    // The settings' texts follow the order and its columns, and the product's font comes with loading.
    if (Event->type() == QEvent::LayoutRequest && sbValg && Watched == sbValg->widget())
        TilpasValgBredde();
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

void TfrmUdskriftsBestillingDialog::TilpasValgBredde()
{
    const QWidget *valg = sbValg->widget();
    // The larger of the two hints is used, and room for the vertical scroll bar is added even when
    // it is not visible. A hint of 400 with no frame and a scroll bar of 16 gives a minimum width
    // of 416.
    const int bredde = std::max(valg->sizeHint().width(), valg->minimumSizeHint().width());
    sbValg->setMinimumWidth(bredde + 2 * sbValg->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

// Gives the current order and, when the controller is empty, makes a new one first, so the callers
// need no null test. Since it can change the controller, code that only wants to look reads
// CurrentObject instead, as BestillingSkiftet does.
TUdskriftsBestilStateCO *TfrmUdskriftsBestillingDialog::AktuelBestilling()
{
    auto *b = dynamic_cast<TUdskriftsBestilStateCO *>(pocUdskriftBestil->CurrentObject());
    if (b)
        return b;
    b = CreateNew<TUdskriftsBestilStateCO>();
    // The new order must carry the mode's number, because IndlaesUdgaver reads it from the order
    // to choose which editions to list.
    b->SetbstNr(FBstNr);
    if (FBstNr == Budget)
        b->SetbalanceValg(1);
    pocUdskriftBestil->SetObject(b);
    // Gives up the reference from CreateNew after the controller has received the order. The
    // pointer returned rests on the controller's hold, so it must not be used after the controller
    // has been given another order.
    b->Free();
    return b;
}

TKolonneOpstillingStateCO *TfrmUdskriftsBestillingDialog::Overskriftsholder() const
{
    return dynamic_cast<TKolonneOpstillingStateCO *>(pocKolonneBestilling->CurrentObject());
}

// Kolonne may be null, when the column number of the order has no column.
void TfrmUdskriftsBestillingDialog::SaetOverskriftsholder(TKolonneOpstillingStateCO *Kolonne)
{
    // Setting an object makes the controller's handler clear FOverskriftRettet. The same column is
    // therefore not set again, which would lose the mark of an edited heading.
    if (Overskriftsholder() != Kolonne)
        pocKolonneBestilling->SetObject(Kolonne);
    // Read after the change of column, so that leaving an edit is compared with the new column's
    // text and not with the previous one's.
    FOverskriftVedIndgang = oedOverskrift->text();
    FUnderoverskriftVedIndgang = oedUnderOverskrift->text();
}

// Null when the list is missing or no column has the number. The loop runs to the end, so of two
// columns with the same number the last one is given.
TKolonneOpstillingStateCO *TfrmUdskriftsBestillingDialog::FindKolonne(int KolonneNr) const
{
    TKolonneOpstillingStateCO *fundet = nullptr;
    for (int i = 0; FKolonner && i < FKolonner->Count(); ++i) {
        auto *k = static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
        if (k->kolonneNr() == KolonneNr)
            fundet = k;
    }
    return fundet;
}

void TfrmUdskriftsBestillingDialog::Initialiser()
{
    const TTimeglas timeglas;
    // Runs on every way out, also when a call throws. What the loading itself writes through the
    // bound controls then does not count as the user's changes, and closing does not ask about it.
    const auto commit = qScopeGuard([this] { esUdskriftBestil->Commit(); });
    if (FBstNr == Budget || FBstNr == Oekonomiopfoelgning)
        InitKolonneOpsaetning();
    else if (FBstNr == Budgetopfoelgning)
        InitBudgetopfoelgning();
    // Comes after the headings are fetched. The combo boxes are filled last, as they show values
    // of the order that IndlaesUdgaver has chosen.
    IndlaesUdgaver();
    FyldKombobokse();
}

// Used by the budget and the economic follow-up, which get different set-ups through the last
// argument of the call: 0 and 1.
void TfrmUdskriftsBestillingDialog::InitKolonneOpsaetning()
{
    TKolonneOpsaetningStateCO *opsaetning = MedGenforsoeg(
        [this] { return Facade()->hentAktuelleKolonneOpsaetning(SystemNummer(), FBstNr == Budget ? 0 : 1); });
    const auto frigiv = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
    if (laKolonneOpsNavn)
        laKolonneOpsNavn->clear();
    // Cleared before the test for null, so a reload that finds no set-up does not leave the id of
    // an earlier one behind.
    FKolonneOpsaetningId.clear();
    FOpsaetningAaben = false;
    if (!opsaetning)
        return;
    if (laKolonneOpsNavn)
        laKolonneOpsNavn->setText(opsaetning->kolonneOpsNavn());
    FKolonneOpsaetningId = opsaetning->ObjectID();
    if (FBstNr == Budget) {
        // The server tells whether the set-up contains a locked budget task, and the answer is
        // turned round: open means that it contains none.
        FOpsaetningAaben = !MedGenforsoeg([this] {
            return Facade()->kolonneOpsaetningIndeholderLaastBudgetOpgave(SystemNummer(), FKolonneOpsaetningId);
        });
        laOpgaveElKolonneOps->setText(opsaetning->kolonneOpsNavn());
        // The budget stops here because its headings come from the chosen column, through
        // VisKolonneOplysninger.
        return;
    }
    // In this mode no column from the server holds the headings, so the dialog keeps one of its
    // own. It is made once and used again at each reload.
    if (!FEgenKolonne)
        FEgenKolonne = CreateNew<TKolonneOpstillingStateCO>();
    SaetOverskriftsholder(FEgenKolonne);
    QString overskrift = opsaetning->overskrift();
    // A set-up named "Plan" without a heading gets "Plan" as its heading, while the default set-up
    // without a heading keeps an empty one.
    if (overskrift.isEmpty() && opsaetning->kolonneOpsNavn() != kStandardOpsaetning)
        overskrift = opsaetning->kolonneOpsNavn();
    FEgenKolonne->Setoverskrift(overskrift);
    FEgenKolonne->Setunderoverskrift(opsaetning->underOverskrift());
    // At a reload FEgenKolonne is already the holder, and SaetOverskriftsholder leaves the
    // controller alone. It is set here after its texts have been written, so the new texts are
    // handed over then too.
    pocKolonneBestilling->SetObject(FEgenKolonne);
}

void TfrmUdskriftsBestillingDialog::InitBudgetopfoelgning()
{
    TKOVForretningsKlasse::Free(FOpfoelgningsOpgave);
    FOpfoelgningsOpgave = MedGenforsoeg([] { return Facade()->hentAktuelKontrolBudgetOpgave(SystemNummer()); });
    // Holds the headings as in the economic follow-up, but they are taken from the task and not
    // from a set-up of columns.
    if (!FEgenKolonne)
        FEgenKolonne = CreateNew<TKolonneOpstillingStateCO>();
    FKolonneOpsaetningId.clear();
    FOpsaetningAaben = false;
    // Without a current task the headings and the three labels are left as they are, and the
    // dialog goes on to load the editions.
    if (FOpfoelgningsOpgave) {
        FEgenKolonne->Setoverskrift(FOpfoelgningsOpgave->opfolgningOverskrift());
        FEgenKolonne->Setunderoverskrift(FOpfoelgningsOpgave->opfolgningUnderOverskrift());
        laAlternativ->setText(FOpfoelgningsOpgave->alternativTekst());
        laSted->setText(FOpfoelgningsOpgave->stedTekst());
        // A task from 20300101 to 20300630 gives "Jan 2030 - Jun 2030".
        laPeriode->setText(MaanedAar(FOpfoelgningsOpgave->fraDato()->AsInteger()) + QStringLiteral(" - ")
            + MaanedAar(FOpfoelgningsOpgave->opfolgningTilDato()->AsInteger()));
    }
    SaetOverskriftsholder(FEgenKolonne);
    pocKolonneBestilling->SetObject(FEgenKolonne);
}

void TfrmUdskriftsBestillingDialog::IndlaesUdgaver()
{
    fmErrorPanel->RydFejl();
    olcmbUdgaver->clear();
    // Read before the controller is emptied below. Afterwards the order may be gone, and
    // AktuelBestilling would make a new one.
    const int bstNr = AktuelBestilling()->bstNr();
    // The list call replaces the lines: nothing may still show them.
    pocUdskriftBestilValg->SetObject(nullptr);
    pocUdskriftBestil->SetObject(nullptr);
    otgAfsnit->ClearList();
    FreeAndNilObjectList(FUdgaver);
    if (!FLinier)
        FLinier = new TKOVObjectList;
    if (!FKolonner)
        FKolonner = new TKOVObjectList;
    TMultiError *fejl = nullptr;
    FUdgaver
        = MedGenforsoeg([&] { return Facade()->listUdskriftsBestil(SystemNummer(), bstNr, FLinier, FKolonner, fejl); });
    // The call may hand back an error list through the plain pointer; from here it is freed on
    // every way out.
    const std::unique_ptr<TMultiError> fejlEjer(fejl);
    // Shows the first error, and the loading goes on with whatever the call delivered.
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl->GetError(0));
    // The call may leave this list and the two below null. Empty lists are put in their place, so
    // the rest of the method and VaelgUdgave can count them without a test.
    if (!FUdgaver)
        FUdgaver = new TKOVObjectList;
    if (!FLinier)
        FLinier = new TKOVObjectList;
    if (!FKolonner)
        FKolonner = new TKOVObjectList;
    FUdgaver->ClearSortProperties();
    FUdgaver->AddSortProperty(QStringLiteral("niveau"), true);
    FUdgaver->AddSortProperty(QStringLiteral("udgave"), false);
    // Sorted before the box is filled. The box and the list must have the same order, as indices
    // are carried directly from one to the other.
    FUdgaver->Sort();
    FUdgaver->ClearSortProperties();
    for (int i = 0; i < FUdgaver->Count(); ++i)
        olcmbUdgaver->addItem(static_cast<TUdskriftsBestilStateCO *>(FUdgaver->Objects(i))->udgave());
    // Without editions VaelgUdgave gives null, and VisBestilling then shows a new, empty order.
    VisBestilling(VaelgUdgave());
    btnUdskriv->setFocus();
}

// Each mode has its own key, so the edition remembered for the budget does not replace the one for
// a follow-up.
QString TfrmUdskriftsBestillingDialog::IndstillingsNoegle() const
{
    if (FBstNr == Budgetopfoelgning)
        return QStringLiteral("BUDGET_UDSKRIFTSBESTILOPF_IDX");
    if (FBstNr == Oekonomiopfoelgning)
        return QStringLiteral("BUDGET_UDSKRIFTSBESTILRAAB_IDX");
    return QStringLiteral("BUDGET_UDSKRIFTSBESTIL_IDX");
}

TUdskriftsBestilStateCO *TfrmUdskriftsBestillingDialog::VaelgUdgave()
{
    // The stored setting is read only when the dialog does not already know an edition. After a
    // save FHuskUdgave holds the id just stored, and the server is not asked.
    if (FHuskUdgave.isEmpty()) {
        QString vaerdi;
        SystemKlasse()->stamoplysningerFacade()->readStringConfig(SystemNummer(), IndstillingsNoegle(), vaerdi);
        FHuskUdgave = vaerdi.trimmed();
    }
    // An id that no longer matches an edition falls through to the first in the list, as does an
    // empty one. With an empty list the result is null.
    for (int i = 0; !FHuskUdgave.isEmpty() && i < FUdgaver->Count(); ++i) {
        auto *b = static_cast<TUdskriftsBestilStateCO *>(FUdgaver->Objects(i));
        if (b->ObjectID() == FHuskUdgave)
            return b;
    }
    if (FUdgaver->Count() > 0)
        return static_cast<TUdskriftsBestilStateCO *>(FUdgaver->Objects(0));
    return nullptr;
}

void TfrmUdskriftsBestillingDialog::VisBestilling(TUdskriftsBestilStateCO *Bestilling)
{
    // Null leaves the controller as it is, and AktuelBestilling then gives the order already there
    // or makes one.
    if (Bestilling)
        pocUdskriftBestil->SetObject(Bestilling);
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    // A new order is not in the list and gives -1, which leaves the box without a choice.
    const int indeks = FUdgaver ? FUdgaver->IndexOf(b) : -1;
    olcmbUdgaver->setCurrentIndex(indeks);
    // Called here too, so that showing the lines does not depend on whether the controller
    // reported a change.
    BestillingSkiftet();
    b->Setopstilling(FOpstilling);
}

void TfrmUdskriftsBestillingDialog::BestillingSkiftet()
{
    // Reads the controller directly. AktuelBestilling would make a new order each time the
    // controller is emptied, which happens during loading and closing.
    TUdskriftsBestilStateCO *b = dynamic_cast<TUdskriftsBestilStateCO *>(pocUdskriftBestil->CurrentObject());
    if (!b || FLukker)
        return;
    VisLinier();
    VisKolonneOplysninger(b);
    laVirskomhedsform2->setText(b->virksomhedsform());
}

void TfrmUdskriftsBestillingDialog::VisKolonneOplysninger(TUdskriftsBestilStateCO *Bestilling)
{
    // The other modes must stop here: they have no column to choose, and the economic follow-up
    // has lost the three labels written below.
    if (FBstNr != Budget || !Bestilling)
        return;
    TKolonneOpstillingStateCO *kolonne = FindKolonne(Bestilling->opgaveKolonne());
    if (kolonne) {
        laAlternativ->setText(kolonne->alternativTekst());
        laSted->setText(kolonne->stedTekst());
        QString periode;
        // The years 2030 and 2032 give "2030 - 2032". If the last year is 0 or the same as the
        // first, "2030" stands alone, and a first year of 0 gives an empty period.
        if (kolonne->fraaar() > 0) {
            periode = QString::number(kolonne->fraaar());
            if (kolonne->tilaar() > 0 && kolonne->tilaar() != kolonne->fraaar())
                periode += QStringLiteral(" - ") + QString::number(kolonne->tilaar());
        }
        laPeriode->setText(periode);
    } else {
        laAlternativ->clear();
        laSted->clear();
        laPeriode->clear();
    }
    // Also called with null, so the heading edits do not stay bound to the column shown before.
    SaetOverskriftsholder(kolonne);
    otgAfsnit->update();
}

void TfrmUdskriftsBestillingDialog::FyldKombobokse()
{
    // The two boxes filled here are removed in the other modes, so nothing below may run for them.
    if (FBstNr != Budget)
        return;
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    ocmbKolonne->SetItems(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    ocmbKolonne->SetValues(
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    ocmbKolonne->SetUseValues(true);
    // Column numbers start at 1 and indices at 0: column 3 is index 2.
    ocmbKolonne->SetItemIndex(b->opgaveKolonne() - 1);
    // Initialiser runs again after saving, deleting and undoing. The entries are added the first
    // time only, otherwise they would be doubled.
    if (ocbVisningsmode->count() > 0)
        return;
    if (FKasseOmsaetning) {
        ocbVisningsmode->addItem(QStringLiteral("Likviditetsbudget"));
        ocbVisningsmode->setCurrentIndex(0);
        ocbVisningsmode->setEnabled(false);
        // With a single entry index 0 is also the last one, which the constructor's handler reads
        // as liquidity. The box is disabled and cut off from the dialog, so it does not write to
        // the order.
        ocbVisningsmode->disconnect(this);
    } else {
        ocbVisningsmode->addItems({QStringLiteral("Resultatbudget"), QStringLiteral("Likviditetsbudget")});
        ocbVisningsmode->setCurrentIndex(b->likviditetMdUdskrift() ? 1 : 0);
    }
}

// Sets what may be used from the values of the current order, so a change in the order shows at
// the next update without the control that made it having to know the others.
void TfrmUdskriftsBestillingDialog::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // Without a mode there is no order to look at. While closing the controller is already empty,
    // and AktuelBestilling below would make a new order in it.
    if (FBstNr == 0 || FLukker)
        return;
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    // Editions of level "L" cannot be deleted from here; the others can.
    const bool slet = b->niveau() != QLatin1String("L");
    mniSletUdgave->setEnabled(slet);
    const bool sletBem = KanSletteBemaerkning();
    mniSletBemaerkning->setEnabled(sletBem);
    pmiSletBemaerkning->setEnabled(sletBem);
    // A printout for internal use must have the page header: the box is ticked and closed. The
    // order is written only if the value differs, so repeated updates do not count as new changes.
    const auto sidehoved = [this, b] {
        if (b->tilInternBrug()) {
            ocbSideHoved->setChecked(true);
            if (!b->sideHoved())
                b->SetsideHoved(true);
            ocbSideHoved->setEnabled(false);
        } else {
            ocbSideHoved->setEnabled(true);
        }
    };
    if (FBstNr == Budget) {
        const TKolonneOpstillingStateCO *k = FindKolonne(b->opgaveKolonne());
        // The headings can be edited only for an existing column that is not a computed one and
        // has a first year. In addition the user must have chosen the second radio button.
        const bool fri = k && k->kolType() != budget::KolonneType::BEREGN && k->fraaar() >= 1;
        oedOverskrift->setEnabled(fri && b->overskriftValg() == 1);
        oedUnderOverskrift->setEnabled(fri && b->visUnderoverskrift() == 1);
        // The box is missing in the cash mode. With the two entries of the result mode it is open
        // only for the first one, which matches ForberedUdskrift, where the other choice clears
        // medEkstern.
        if (ocbMedEksternIntern && ocbVisningsmode->count() == 2)
            ocbMedEksternIntern->setEnabled(ocbVisningsmode->currentIndex() == 0);
        btnExcel->setEnabled(true);
        btnExcel->setVisible(true);
    } else if (FBstNr == Budgetopfoelgning) {
        oedOverskrift->setEnabled(b->overskriftValg() == 1);
        oedUnderOverskrift->setEnabled(b->visUnderoverskrift() == 1);
        sidehoved();
        btnExcel->setEnabled(true);
        btnExcel->setVisible(true);
    } else if (FBstNr == Oekonomiopfoelgning) {
        sidehoved();
        btnExcel->setEnabled(false);
        btnExcel->setVisible(false);
    }
    // The panel takes up room only while it has lines to show.
    fmErrorPanel->setVisible(fmErrorPanel->HarLinier());
}

// Tells whether the chosen column can be used, and shows the error itself when it cannot. Only the
// budget has columns to check; with Gemmer true the test of the chosen lines is left out.
bool TfrmUdskriftsBestillingDialog::validateAktuelKolonne(bool Gemmer)
{
    if (FBstNr != Budget)
        return true;
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    const TKolonneOpstillingStateCO *k = FindKolonne(b->opgaveKolonne());
    // A column number without a column of the screen holds no task either.
    if (!k || (k->opgType() == budget::OpgaveType::DEFAULTOPGAVE && k->kolType() != budget::KolonneType::BEREGN)) {
        VisFejl(fmErrorPanel, IngenOpgave);
        return false;
    }
    // An order may be saved with a combination that cannot be printed, since the lines are checked
    // when a printout is made.
    if (Gemmer)
        return true;
    VisLinier();
    const bool beregnet
        = k->kolType() == budget::KolonneType::BEREGN || k->opgType() == budget::OpgaveType::BEREGNETOPGAVE;
    if (!beregnet)
        return true;
    // The list is made for this check and freed with it on each of the returns below.
    const std::unique_ptr<TKOVObjectList> linier(BestillingsLinier());
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *l = static_cast<TUdskriftsBestilValgStateCO *>(linier->Objects(i));
        const int a = l->afsnit();
        // For a computed column, sections 82, 83 and 85 to 89 are refused if they are chosen, and
        // the first one found ends the check. Section 84 passes, and so does a section in the
        // range that is not chosen.
        if (l->valg() && (a == 82 || a == 83 || (a >= 85 && a <= 89))) {
            VisFejl(fmErrorPanel, BeregnetKolonne);
            return false;
        }
    }
    return true;
}

// Writes the dialog's mode into the order just before it is sent, since these values come from how
// the dialog was opened and not from bound controls.
void TfrmUdskriftsBestillingDialog::ForberedUdskrift(TUdskriftsBestilStateCO *Bestilling)
{
    Bestilling->Setlikviditet(FKasseOmsaetning);
    // Stands for the two follow-ups. For the budget the value is set again below, when the chosen
    // view is known.
    Bestilling->SetlikviditetMdUdskrift(FKasseOmsaetning);
    Bestilling->SetvisForventetResultat(FForventetResultat);
    if (FBstNr != Budget)
        return;
    // The server prints the headings it gets with the order, so those of the chosen column are
    // copied over. Without such a column the order keeps what it had.
    if (const TKolonneOpstillingStateCO *k = FindKolonne(Bestilling->opgaveKolonne())) {
        Bestilling->SetoverskriftAktuelKolonne(k->overskrift());
        Bestilling->SetunderOverskriftAktuelKolonne(k->underoverskrift());
    }
    if (FKasseOmsaetning) {
        // Three cases: the cash mode is always liquidity. The result mode with the second entry
        // chosen is liquidity without external turnover, and with the first entry it is not
        // liquidity, while medEkstern stays as the user set it.
        Bestilling->SetlikviditetMdUdskrift(true);
    } else if (ocbVisningsmode->currentIndex() != 0) {
        Bestilling->SetlikviditetMdUdskrift(true);
        Bestilling->SetmedEkstern(false);
    } else {
        Bestilling->SetlikviditetMdUdskrift(false);
    }
}

void TfrmUdskriftsBestillingDialog::DanUdskrift(bool Udskriv)
{
    TUtil::TjekForbindelse();
    fmErrorPanel->RydFejl();
    if (!validateAktuelKolonne(false))
        return;
    // Collected after the check has passed, and owned here, so the list lives until the controller
    // has made the printout.
    const std::unique_ptr<TKOVObjectList> linier(BestillingsLinier());
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    ForberedUdskrift(b);
    // In the follow-ups the headings are in the dialog's own column, which is not in FKolonner, so
    // ForberedUdskrift does not copy them. They are taken straight from the edits here.
    if (FBstNr == Budgetopfoelgning || FBstNr == Oekonomiopfoelgning) {
        b->SettilInternBrug(ocbTekstInternBrug->isChecked());
        b->SetsideHoved(ocbSideHoved->isChecked());
        b->SetoverskriftAktuelKolonne(oedOverskrift->text());
        b->SetunderOverskriftAktuelKolonne(oedUnderOverskrift->text());
    }
    int kode = 0;
    TDialogueUdskriftStateCO *udskrift
        = TUdskriftsController::UdskrivBudgetValg(this, b, linier.get(), QStringLiteral("PDF"), FGenberegn, kode);
    // Cleared also when the call gave no printout: the recalculation is asked for once, by the
    // first attempt.
    FGenberegn = false;
    if (!udskrift) {
        VisFejl(fmErrorPanel, kode);
        return;
    }
    // The guard covers both ways on, so the bytes are still there for the viewer, the printer and
    // the PDF file.
    const auto frigiv = qScopeGuard([udskrift] { udskrift->Free(); });
    // Shown in the document window's own viewer: the desktop may have no program for PDF files.
    if (!Udskriv) {
        TUdskriftsController::VisDialogueUdskriftModal(udskrift, this);
        return;
    }
    // Only the printer's refusal is caught. Other errors pass on to the caller, with the printout
    // freed by the guard.
    try {
        TQ27FileUtils::PrintPdf(udskrift->udskrift_binaer(), true);
    } catch (const EUdskrivningAfvist &E) {
        // The printer's refusal is the user's to read, not a fault of the program; the printout can go to
        // a PDF file instead.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get(), nullptr, false);
        GemSomPdf(udskrift->udskrift_binaer());
    }
}

// The way out when the printer refuses. An empty name means that the user cancelled, and then
// nothing is written.
void TfrmUdskriftsBestillingDialog::GemSomPdf(const QByteArray &Pdf)
{
    TQ27FilDialog dialog(this, QStringLiteral("Gem som PDF"), QString(), QStringLiteral("PDF-filer (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString fil = dialog.Valgt();
    if (fil.isEmpty())
        return;
    // "budget" becomes "budget.pdf" and "budget.txt" becomes "budget.txt.pdf", while "budget.PDF"
    // is kept, as upper and lower case count as the same.
    if (!fil.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        fil += QStringLiteral(".pdf");
    TQ27ByteArrayHolder bytes;
    bytes.SetbyteArray(Pdf);
    TQ27FileUtils::SaveByteArrayToFile(fil, bytes);
}

void TfrmUdskriftsBestillingDialog::UdlaesTilExcel()
{
    TUtil::TjekForbindelse();
    fmErrorPanel->RydFejl();
    if (!validateAktuelKolonne(false))
        return;
    const std::unique_ptr<TKOVObjectList> linier(BestillingsLinier());
    // With no lines there is nothing to export, and the method ends before the user is asked to
    // confirm.
    if (linier->Count() == 0)
        return;
    if (!SpoergOk(UdlaesSpoergsmaal, QStringLiteral("Bekræft udlæsning")))
        return;
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    // The same preparation as for a printout; the format given in the call below is what makes it
    // a CSV file.
    ForberedUdskrift(b);
    int kode = 0;
    TDialogueUdskriftStateCO *udskrift = nullptr;
    {
        // The block ends the hourglass after the call, so it is gone when the file dialog opens.
        const TTimeglas timeglas;
        udskrift
            = TUdskriftsController::UdskrivBudgetValg(this, b, linier.get(), QStringLiteral("CSV"), FGenberegn, kode);
    }
    FGenberegn = false;
    if (!udskrift) {
        VisFejl(fmErrorPanel, kode);
        return;
    }
    const auto frigiv = qScopeGuard([udskrift] { udskrift->Free(); });
    TQ27FilDialog dialog(this, QString(), QString(), QStringLiteral("Excel (*.csv)"));
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QString fil = dialog.Valgt();
    if (fil.isEmpty())
        return;
    // Unlike the PDF file, an ending typed by the user is kept: "tal" becomes "tal.csv", but
    // "tal.txt" stays.
    if (QFileInfo(fil).suffix().isEmpty())
        fil += QStringLiteral(".csv");
    TQ27ByteArrayHolder bytes;
    bytes.SetbyteArray(udskrift->udskrift_binaer());
    // The file is opened only after it was written, so a failed save does not open an old file of
    // the same name.
    if (TQ27FileUtils::SaveByteArrayToFile(fil, bytes))
        TQ27FileUtils::ShellOpen(fil);
}

// True only when the edition was stored. A failed check, a cancelled name and an error from the
// server all give false, which MaaLukke uses to keep the dialog open.
bool TfrmUdskriftsBestillingDialog::GemSom()
{
    const TTimeglas timeglas;
    fmErrorPanel->RydFejl();
    // A guard, because the method has several ways out and the focus goes to the print button on
    // each of them.
    const auto fokus = qScopeGuard([this] { btnUdskriv->setFocus(); });
    if (!validateAktuelKolonne(true))
        return false;
    FHuskUdgave.clear();
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    // Kept so that the name can be put back if the server refuses the new one.
    const QString gammeltNavn = b->udgave();
    static const char *const kTitler[]
        = {"Gem Udskrift - Budget", "Gem udskrift - Budgetopfølgning", "Gem udskrift - Økonomiopfølgning"};
    const char *titel = FBstNr == Budgetopfoelgning ? kTitler[1]
        : FBstNr == Oekonomiopfoelgning             ? kTitler[2]
                                                    : kTitler[0];
    QString etiket;
    SystemKlasse()->GetServerErrorText(UdgaveNavn, etiket);
    // The dialog starts with the present name and changes navn in place. Nothing is written to the
    // order before the user has confirmed.
    QString navn = gammeltNavn;
    if (TfrmStdTexboxDialog::VisStdTekstboksDialog(this, etiket, QString::fromUtf8(titel), navn, 24, 0)
        != Q27ModalResult::mrOk)
        return false;
    TMultiError *fejl = nullptr;
    // Holds the pointer by reference, since the list is made by the save call later on.
    const auto frigivFejl = qScopeGuard([&fejl] { delete fejl; });
    bool lykkedes = false;
    const auto gem = [&] {
        // Compared before the name is written to the order, or the two would be equal. "A" changed
        // to "B" marks the order to be saved as a new edition, while an unchanged name leaves the
        // mark as it is.
        if (navn != b->udgave())
            b->SetgemSomNy(true);
        b->Setudgave(navn);
        // The headings go with the save in a separate column object, so clearing them below does
        // not touch the column shown on the screen.
        TKolonneOpstillingStateCO *kolonne = CreateNew<TKolonneOpstillingStateCO>();
        if (FBstNr == Budget) {
            if (TKolonneOpstillingStateCO *k = FindKolonne(b->opgaveKolonne()))
                kolonne->Assign(k);
        }
        // For the budget, headings the user has not edited are sent empty. In the other cases they
        // are taken from the column behind the edits.
        if (!FOverskriftRettet && FBstNr == Budget) {
            kolonne->Setoverskrift(QString());
            kolonne->Setunderoverskrift(QString());
        } else if (TKolonneOpstillingStateCO *holder = Overskriftsholder()) {
            kolonne->Setoverskrift(holder->overskrift());
            kolonne->Setunderoverskrift(holder->underoverskrift());
        }
        // Gives up the reference from CreateNew; the extra one counted up before the call is the
        // facade's to give back.
        const auto frigivKolonne = qScopeGuard([kolonne] { TKOVForretningsKlasse::Free(kolonne); });
        TUdskriftsBestilStateCO *gemt = nullptr;
        // A new edition whose answer was lost is looked for by its name before it goes again.
        GemEnGang(
            [&] {
                // The facade gives back a reference to the order, the column and each line, and frees the list.
                TKOVObjectList *linier = BestillingsLinier();
                // Each reference the facade will give back is added first, otherwise the order and
                // the lines would disappear while the dialog still shows them. The list is built
                // inside the function, so a repeated attempt gets a fresh one.
                linier->IncRefAll();
                b->IncRefCount();
                kolonne->IncRefCount();
                try {
                    gemt = Facade()->saveUdskriftsBestil(SystemNummer(), b, linier, fejl, kolonne);
                } catch (...) {
                    // When the call throws, the references added above are given back here, and
                    // the error goes on to GemEnGang and the error panel.
                    FreeAndNilObjectList(linier);
                    TKOVForretningsKlasse::Free(kolonne);
                    b->Free();
                    throw;
                }
            },
            [&] {
                gemt = Facade()->udskriftsBestilGemt(SystemNummer(), b);
                // Finding the edition means that the first attempt went through. The order's error
                // is then removed, because KaldOgVisFejl shows the order's own error before
                // others.
                if (gemt)
                    b->SetError(nullptr);
                return gemt != nullptr;
            });
        if (!fejl || fejl->Count() == 0) {
            // An order the list does not have is added to it. Otherwise the reference from the
            // call is given up, and the list still holds the order that is shown next.
            if (gemt && FUdgaver->IndexOf(gemt) < 0)
                FUdgaver->Add(gemt);
            else
                TKOVForretningsKlasse::Free(gemt);
            VisBestilling(gemt ? gemt : b);
        } else {
            TKOVForretningsKlasse::Free(gemt);
        }
        FOverskriftRettet = false;
        if (fejl && fejl->Count() > 0) {
            fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, true);
            // The edition still has its old name on the server, so the order on the screen gets it
            // back.
            AktuelBestilling()->Setudgave(gammeltNavn);
            return;
        }
        // Remembered both here and in the stored setting: the reload chooses this edition, and so
        // does the dialog the next time it is opened in the same mode.
        FHuskUdgave = AktuelBestilling()->ObjectID();
        SystemKlasse()->stamoplysningerFacade()->writeStringConfig(SystemNummer(), IndstillingsNoegle(), FHuskUdgave);
        // The reload frees the list of editions, while this method and KaldOgVisFejl still use the
        // order. It therefore waits until the event loop is reached, and it is dropped if the
        // dialog has been deleted by then.
        QTimer::singleShot(0, this, [this] { Initialiser(); });
        GenvisLinier();
        // Set as the last step, so an error thrown anywhere above leaves the result false.
        lykkedes = true;
    };
    // The order's own error goes before the call's.
    KaldOgVisFejl(
        fmErrorPanel, gem, {.Ryd = true, .Obj = b, .ObjektetsFoerst = true, .Bip = true, .KastUdenFejl = false});
    return lykkedes;
}

// Deletes the shown edition at the level it is stored on. The focus goes to the print button
// afterwards, whether it went well or not.
void TfrmUdskriftsBestillingDialog::SletUdgave()
{
    const TTimeglas timeglas;
    const auto fokus = qScopeGuard([this] { btnUdskriv->setFocus(); });
    TUdskriftsBestilStateCO *b = AktuelBestilling();
    const auto slet = [&] {
        Facade()->deleteUdskriftsBestil(b, b->niveau());
        // Part of the same call, so an error during the reload is shown in the panel as well. If
        // the deleted edition was the remembered one, its id finds no match, and the first in the
        // list is shown.
        Initialiser();
    };
    // The order's own error goes before the call's.
    KaldOgVisFejl(
        fmErrorPanel, slet, {.Ryd = true, .Obj = b, .ObjektetsFoerst = true, .Bip = true, .KastUdenFejl = false});
}

void TfrmUdskriftsBestillingDialog::Fortryd()
{
    // The changes are dropped before the reload, and the editions are then read from the server
    // again.
    esUdskriftBestil->Rollback();
    Initialiser();
}

// Asks only when the session has changes. OK saves, and the dialog may close if that went well;
// any other answer lets it close without saving.
bool TfrmUdskriftsBestillingDialog::MaaLukke()
{
    bool maa = true;
    if (esUdskriftBestil->HasChanges()) {
        if (SpoergOk(IkkeGemt, QStringLiteral("Bekræft")))
            maa = GemSom();
        esUdskriftBestil->Commit();
    }
    return maa;
}

// The way out for closing, with the question about changes first. If it may not close, the method
// returns without a result being set, and the dialog stays open.
void TfrmUdskriftsBestillingDialog::done(int Result)
{
    if (FLukker || !MaaLukke())
        return;
    // Set before the controller is emptied: the change handler and UpdateControlStates test it,
    // and without it the latter would make a new order in a dialog that is closing. It also stops
    // a second pass through here.
    FLukker = true;
    pocUdskriftBestil->SetObject(nullptr);
    TfrmQ27Dialog::done(Result);
}
