/*
 * Builds the preview picture on the account picture's frame and fills it from one server answer at
 * a time. Loaded sets the starting edition and version. From then on the toolbar choices, the
 * first load and changed supplementary information all end in Indlaes, which has
 * TPreviewController fill a TPreviewSvar and passes it to VisFaner, VisDiagram and the lower
 * panes. FFoersteIndlaest separates the first read, which does not calculate, from the later ones,
 * and FIndlaeserPreview stops one read from starting inside another. The tab pages in tsID live as
 * long as the form, while the frames on them are replaced at each read.
 */
#include "modules/opgoerelse/forms/preview/FOpgorelsePreview.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

#include "controls/KOVChartTegning.h"
#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/ModulTjenester.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/opgoerelse/forms/preview/PreviewController.h"
#include "modules/opgoerelse/forms/preview/framePreviewBemerkninger.h"
#include "modules/opgoerelse/forms/preview/framePreviewLinier.h"
#include "modules/opgoerelse/forms/supplerende/FSupplerendeOplysninger.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

// The bar colours of the chart: the first two bars of their own, the others alike.
const QColor kPreviewBar1(0xA6, 0xCE, 0xF7);
const QColor kPreviewBar2(0x81, 0xBA, 0xF3);
const QColor kPreviewBarOevrige(0x62, 0xA9, 0xF0);

// The designations of last year's supplementary information.
constexpr int kSidsteAarRegnskaber = 10;
constexpr int kSidsteAarInterntRegnskab = 18;

} // namespace

// The base

TfrmOpgorelsePreviewBase::TfrmOpgorelsePreviewBase(QWidget *Owner)
    : TfrmOpgorelseBillede(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelsePreviewBase"));
}

void TfrmOpgorelsePreviewBase::Loaded()
{
    TfrmOpgorelseBillede::Loaded();
    // The help number comes from a pure virtual method, so it can be asked for here but not in the
    // constructor, where no derived object exists yet.
    setProperty("HelpContext", HjaelpKontekst());
    // The control outcomes are the pane chosen first.
    if (rbKontroller->isEnabled())
        rbKontroller->click();
}

void TfrmOpgorelsePreviewBase::TjekBillede()
{
    TSystemKlasse *system = SystemKlasse();
    frameErrorPanel->RydOgSkjul();
    const bool tjekket = KaldOgVisFejl(frameErrorPanel,
        [&] {
            // The object lives only inside the call, so it is gone before Naeste() opens the
            // following picture.
            const TTimeglas timeglas;
            // Nothing is added to this list: the preview has no accounts of its own to check, and
            // the server is told only the member and the picture code. Without a current member
            // the number sent is -1.
            TKOVObjectList konti;
            MedGenforsoeg([&] {
                system->opgoerelseFacade()->tjekBillede(
                    &konti, system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1, BilledKode());
            });
        },
        {.Ryd = true, .Bip = true, .KastUdenFejl = false});
    // A false result keeps the user on this picture, with the error panel in view.
    if (tjekket)
        Naeste();
}

// The preview

TfrmOpgorelsePreview::TfrmOpgorelsePreview(QWidget *Owner)
    : TfrmOpgorelsePreviewBase(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelsePreview"));
    // This runs in the constructor, so nothing below it may call HarInternEkstern() or
    // HjaelpKontekst(), which are still pure virtual here. What depends on them is done in
    // Loaded() and VisFaner().
    OpretPreviewKontroller();
}

// Defined here and not in the header because the unique_ptr members point to classes that the
// header only declares; deleting them needs the full types.
TfrmOpgorelsePreview::~TfrmOpgorelsePreview() = default;

// Reshapes the inherited picture in three steps: the account grid gives way to tabs and chart, the
// inherited toolbar actions to a panel of its own, and the menu items that belong to the account
// grid to those of the preview. The signals are connected last, when every control they use
// exists.
void TfrmOpgorelsePreview::OpretPreviewKontroller()
{
    StatusPanel()->Smal();
    // Hidden and not deleted, so the inherited pointer stays valid.
    grPrimaerKonti->hide();
    pcTabs = new QTabWidget(panPrimaer);
    pcTabs->setObjectName(QStringLiteral("pcTabs"));
    for (int i = 0; i < AntalFaner; ++i) {
        // The pages are created once, but not yet as tabs; VisFaner() adds them for each answer.
        // The object names count from one with two digits, so index 0 is tsID01 and index 12 is
        // tsID13.
        tsID[i] = new QWidget(pcTabs);
        tsID[i]->setObjectName(QStringLiteral("tsID%1").arg(i + 1, 2, 10, QChar(u'0')));
        auto *layout = new QVBoxLayout(tsID[i]);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    FHistorik = NyChartTegning(panPrimaer);
    chartHistory = FHistorik->ChartView();
    QWidget *historik = FHistorik->Visning();
    historik->setObjectName(QStringLiteral("chartHistory"));
    FHistorik->SetLegendVist(false);
    historik->setMinimumHeight(150);
    panChart = new TQ27Panel(panPrimaer);
    panChart->setObjectName(QStringLiteral("panChart"));
    Build(panChart,
        Column({Q27_CONTROL(lbUdviklingI).Caption("Udvikling i"),
                   Q27_CONTROL(lbChartTitel).Caption(QString::fromUtf8("årets resultat")), Widget(historik).Stretch(1)})
            .Margins(2));
    auto *primaer = new QWidget(panPrimaer);
    primaer->setObjectName(QStringLiteral("panPrimary"));
    auto *raekke = new QHBoxLayout(primaer);
    raekke->setContentsMargins(0, 0, 0, 0);
    raekke->addWidget(pcTabs, 1);
    raekke->addWidget(panChart);
    panPrimaer->layout()->addWidget(primaer);
    // VisFaner() blocks this signal while it rebuilds the tabs, so Indlaes() calls SkiftFane()
    // itself afterwards.
    connect(pcTabs, &QTabWidget::currentChanged, this, [this] { SkiftFane(); });

    // The toolbar: the commands of the preview, then its choices.
    for (QAction *knap : controlbarMain->actions())
        knap->setVisible(false);
    // Puts a button above a label with its shortcut. The label is plain text: the key itself is
    // bound to the menu action, as Ctrl+A is to mniAfsnitNoter, so a changed key must be changed
    // in both places.
    const auto knap = [this](TControl<QPushButton> Knap, const QString &Tekst, const char *Hint) {
        return Column({Knap.Caption(Tekst).NoAutoDefault(), Label(QString::fromLatin1(Hint))}).Spacing(0);
    };
    auto *vaerktoej = new QWidget(controlbarMain);
    vaerktoej->setObjectName(QStringLiteral("panToolbarPreview"));
    Build(vaerktoej,
        Row({
                Q27_CONTROL(panToolbarAfsnit)
                    .NoFrame()
                    .Layout(Row({knap(Q27_CONTROL(tbAfsnitNoter), QStringLiteral("Afsnit/noter"), "Ctrl+A"),
                        knap(Q27_CONTROL(tbTeksterSumlinier), QStringLiteral("Tekst/sumlinier"), "Ctrl+X"),
                        knap(Q27_CONTROL(tbPreviewTjekBillede), QStringLiteral("Tjek Billede"), "Ctrl+T"),
                        knap(Q27_CONTROL(tbPreviewVisKontokort), QStringLiteral("Vis kontokort"), "F12")})),
                Q27_CONTROL(panToolbarInternEkstern)
                    .NoFrame()
                    .Layout(Column({Q27_CONTROL(rbEksterntRegnskab).Caption("&Eksternt regnskab"),
                                       Q27_CONTROL(rbInterntRegnskab).Caption("&Internt regnskab")})
                                .Spacing(0)),
                Q27_CONTROL(panToolbarUdgaver).NoFrame().Layout(Row({Field("&Udgaver:", Q27_CONTROL(cmbUdgaver))})),
                Q27_CONTROL(panToolbarVersioner).NoFrame().Layout(Row({Field("Versioner:", Q27_CONTROL(cmbVersion))})),
                Q27_CONTROL(panToolbarSidsteAar)
                    .NoFrame()
                    .Layout(Row({Q27_CONTROL(cbSidsteAar).Caption(QString::fromUtf8("Vis sidste &år"))})),
                Stretch(),
            })
            .Margins(2));
    controlbarMain->addWidget(vaerktoej);
    // Checking the button in code sends no clicked(), so this starts no read.
    rbEksterntRegnskab->setChecked(true);
    // The edition is read back from the first letter of the item's text, and index 0 must be A to
    // agree with the start value in Loaded().
    for (char c = 'A'; c <= 'J'; ++c)
        cmbUdgaver->addItem(QString(QLatin1Char(c)));
    // Each version stands at the index of its own number. VersionValgt() and Indlaes() use the
    // index as the version, so the items must stay in this order without gaps.
    for (int v = 0; v <= 9; ++v)
        cmbVersion->addItem(QString::number(v));

    // The menu items of the preview among the picture's commands; those of the account grid go.
    for (QAction *punkt : {mniVisResultatProdgrene, mniSorterPaaSted, mniIndtastPosteringer, mniPosteringsforslag,
             mniInternOmsaetning, mniRetPrimo, mniBeregn, mniFortrydBeregning, mniTjekLinie, mniProduktionsgrene,
             mniSteder, mniMomssatser, mniGrundlag->menuAction(), mniTestSkatteberegning, mniPelvar, mniSletBemaerkning,
             mniPrisgrupper, mniKonteringAfPrisgrupper, mniFormler, mniKursoversigt}) {
        punkt->setVisible(false);
        punkt->setEnabled(false);
        // The key is released as well, so that it cannot compete with the same key on another
        // action.
        punkt->setShortcut(QKeySequence());
    }
    mniAfsnitNoter = TilfoejBilledkommando(
        mniFunktioner, "mniAfsnitNoter", QStringLiteral("&Afsnit/noter..."), QKeySequence(Qt::CTRL | Qt::Key_A));
    mniTeksterSumlinier = TilfoejBilledkommando(mniFunktioner, "mniTeksterSumlinier",
        QStringLiteral("Tekster/sumlinier... (&X)"), QKeySequence(Qt::CTRL | Qt::Key_X));
    mniSidsteAarsTal = mniFunktioner->addMenu(QString::fromUtf8("Sidste &års tal..."));
    mniSidsteAarsTal->setObjectName(QStringLiteral("mniSidsteAarsTal"));
    mniSidsteAarsTal->menuAction()->setObjectName(QStringLiteral("mniSidsteAarsTal"));
    mniSidsteAarRegnskaber = mniSidsteAarsTal->addAction(QStringLiteral("&Regnskaber..."));
    mniSidsteAarRegnskaber->setObjectName(QStringLiteral("mniSidsteAarRegnskaber"));
    mniSidsteAarInterntRegnskab = mniSidsteAarsTal->addAction(QStringLiteral("&Internt regnskab..."));
    mniSidsteAarInterntRegnskab->setObjectName(QStringLiteral("mniSidsteAarInterntRegnskab"));

    // The buttons trigger the menu actions instead of having handlers of their own, so button,
    // menu and shortcut run the same code.
    connect(tbAfsnitNoter, &QPushButton::clicked, mniAfsnitNoter, &QAction::trigger);
    connect(tbTeksterSumlinier, &QPushButton::clicked, mniTeksterSumlinier, &QAction::trigger);
    connect(tbPreviewTjekBillede, &QPushButton::clicked, mniTjekBillede, &QAction::trigger);
    connect(tbPreviewVisKontokort, &QPushButton::clicked, mniVisKontokort, &QAction::trigger);
    connect(mniAfsnitNoter, &QAction::triggered, this, [this] {
        // Without a registered service the command does nothing.
        const auto &vis = Tjeneste<TVisAfsnitOgNoter>();
        if (!vis)
            return;
        // The edition shown here follows the user type and not the choice in cmbUdgaver: type 29
        // gives A, type 30 gives J.
        const QChar udgave = SystemKlasse()->aktuelBrugertype() < 30 ? QLatin1Char('A') : QLatin1Char('J');
        vis(this, FBestillingsnummer, udgave, QChar(u'E'));
    });
    connect(mniTeksterSumlinier, &QAction::triggered, this, [this] {
        // Opsaet() must come before exec(): it marks the dialog as set up, and otherwise the
        // dialog's showEvent would set it up without an order. The order number is the one from
        // the latest answer, and the level E selects the property level.
        TfrmTekstSumLinier dialog(this);
        dialog.Opsaet(FBestillingsnummer, FUdgave, QChar(u'E'), QString());
        dialog.exec();
    });
    connect(mniSidsteAarRegnskaber, &QAction::triggered, this,
        [this] { TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(kSidsteAarRegnskaber, 0, this); });
    connect(mniSidsteAarInterntRegnskab, &QAction::triggered, this,
        [this] { TfrmSupplerendeOplysninger::VisSupplerendeOplysninger(kSidsteAarInterntRegnskab, 0, this); });
    // These handlers hang on clicked and activated, which setChecked() and setCurrentIndex() do
    // not send. Indlaes() can therefore write the server's values into the controls without
    // starting another read.
    for (QRadioButton *valg : {rbEksterntRegnskab, rbInterntRegnskab})
        connect(valg, &QRadioButton::clicked, this, [this] { InternEksternKlik(); });
    connect(cmbUdgaver, &QComboBox::activated, this, [this] { UdgaveValgt(); });
    connect(cmbVersion, &QComboBox::activated, this, [this] { VersionValgt(); });
    // The state of the box is kept in no field; Indlaes() reads it from the control at each call.
    connect(cbSidsteAar, &QCheckBox::clicked, this, [this] { Indlaes(true); });
}

void TfrmOpgorelsePreview::Loaded()
{
    TfrmOpgorelsePreviewBase::Loaded();
    // The price groups have no place here; their shortcut is the remark tabs' switch.
    mniPrisgrupper->setShortcut(QKeySequence());
    panToolbarInternEkstern->setVisible(HarInternEkstern());
    TSystemKlasse *system = SystemKlasse();
    // Users of a type above 12 have no choice of version and stay at 0 until an answer says
    // otherwise. With type 12 or lower the box is shown with nothing selected, which is index -1
    // and FVersion -1, so that the first version picked counts as a change in VersionValgt().
    if (system && system->aktuelBrugertype() > 12) {
        cmbVersion->setEnabled(false);
        panToolbarVersioner->hide();
        FVersion = 0;
    } else {
        panToolbarVersioner->show();
        cmbVersion->setCurrentIndex(-1);
        FVersion = -1;
    }
    FUdgave = QChar(u'A');
    cmbUdgaver->setCurrentIndex(0);
    // The constructor checks the external accounts, so the item starts disabled;
    // InternEksternKlik() enables it when the user turns to the internal ones.
    mniSidsteAarInterntRegnskab->setEnabled(HarInternEkstern() && rbInterntRegnskab->isChecked());
    // After a change the server may have kept, the preview is read without calculating: the calculating read
    // would store the row being edited once more first.
    SaetGenindlaesning([this] { Indlaes(false); });
}

void TfrmOpgorelsePreview::showEvent(QShowEvent *Event)
{
    TfrmOpgorelsePreviewBase::showEvent(Event);
    // The chart gets what the width leaves over 880 pixels, within 200 and 350: a width of 1150
    // gives 270, 1000 gives 200 and 1300 gives 350. This happens when the form is shown, not when
    // it is resized.
    panChart->setFixedWidth(std::clamp(width() - 880, 200, 350));
}

// Takes two notices out of the message stream, told apart by WParam, and returns true for them so
// that the base does not see them. Anything else, other ErrorPanelLines messages included, goes on
// to the base.
bool TfrmOpgorelsePreview::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::ErrorPanelLines)) {
        const auto *besked = static_cast<TMessageEvent *>(Event);
        if (besked->WParam == TfmSupplerendeOplysninger::SupplerendeAendretNotits) {
            Indlaes(true);
            return true;
        }
        // The error panel shows itself while it holds lines and hides when it is emptied.
        if (besked->WParam == TfmErrorPanel::LinjeAntalNotits) {
            frameErrorPanel->setVisible(besked->LParam > 0);
            return true;
        }
    }
    return TfrmOpgorelsePreviewBase::event(Event);
}

std::unique_ptr<TSupplOplArbejdsblok> TfrmOpgorelsePreview::SupplerendeArbejdsblok(bool Tilknyttet) const
{
    (void)Tilknyttet;
    // The same kind of work block is used whether or not the information is attached, and the
    // caller owns the new object.
    return std::make_unique<TSOArbejdsblok03>();
}

void TfrmOpgorelsePreview::IndlaesData(int Maske)
{
    (void)Maske;
    // The mask is ignored because one answer fills the whole picture. FFoersteIndlaest is false
    // until the first read is through, so the first call reads without calculating and later calls
    // calculate.
    Indlaes(FFoersteIndlaest);
}

// Reads the preview and rebuilds everything that shows it. The order matters: the row in hand is
// saved while its frame still exists, the order number is stored before VisFaner() passes it on,
// and the tab is chosen after the tabs are made.
void TfrmOpgorelsePreview::Indlaes(bool Beregn)
{
    // Saving a row, changing tab or moving focus below could lead back here. The nested call
    // returns at once, and the flag is reset on every way out of the outer one.
    if (FIndlaeserPreview)
        return;
    const QScopedValueRollback<bool> indlaeser(FIndlaeserPreview, true);
    TTimeglas timeglas;
    frameErrorPanel->RydOgSkjul();
    // A calculating read returns to the tab in view, the other kind to the first tab. Remembering
    // the page works across the rebuild because the pages survive it; a pointer to the frame on it
    // would not.
    QWidget *visSide = tsID[0];
    if (Beregn && pcTabs->currentWidget()) {
        visSide = pcTabs->currentWidget();
        // The edited row is stored first, so that the calculation can include it and it is not
        // lost when VisFaner() deletes the frame.
        if (IPreviewFane *fane = AktivFane())
            fane->GemAktuelRaekke();
    }
    if (!FController)
        FController = std::make_unique<TPreviewController>();
    // Working copies: what they hold after the call is written back to the radio buttons and to
    // FVersion further down.
    bool intern = rbInterntRegnskab->isChecked();
    int version = FVersion;
    TPreviewSvar svar;
    // The result is not tested. When this returns after an error, the picture is still rebuilt,
    // from svar as it then stands.
    KaldOgVisFejl(frameErrorPanel,
        [&] {
            FController->BehandlPreview(
                BilledKode(), FUdgave, false, cbSidsteAar->isChecked(), !Beregn, intern, version, svar);
        },
        {.Ryd = true, .KastUdenFejl = false});
    FBestillingsnummer = svar.Bestillingsnummer;
    if (svar.Meddelelser && svar.Meddelelser->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(svar.Meddelelser.get(), TfmErrorPanel::tyInformation, false);
    }
    if (svar.Fejl && svar.Fejl->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(svar.Fejl.get(), TfmErrorPanel::tyFejl, false);
    }
    // Only the read without calculation lets the answer decide between internal and external
    // accounts. In a calculating read the user's own choice stands.
    if (!Beregn) {
        const QSignalBlocker blok(rbInterntRegnskab);
        (intern ? rbInterntRegnskab : rbEksterntRegnskab)->setChecked(true);
        // From here on IndlaesData() calculates, and a click on internal or external accounts
        // starts a read.
        FFoersteIndlaest = true;
    }
    VisFaner(svar);
    // The tab that was in view may have no name in the new answer and is then hidden; in that case
    // the first page is chosen.
    const int side = pcTabs->indexOf(visSide);
    pcTabs->setCurrentWidget(side >= 0 && pcTabs->isTabVisible(side) ? visSide : tsID[0]);
    FVersion = version;
    // A version outside 0 to 9 has no item, so the box goes blank while FVersion keeps the number.
    if (cmbVersion->isEnabled())
        cmbVersion->setCurrentIndex(version >= 0 && version <= 9 ? version : -1);
    // Disabling the panel also disables cmbUdgaver inside it, which is what UdgaveValgt() tests.
    panToolbarUdgaver->setEnabled(HarInternEkstern());
    VisDiagram(svar);
    OpdaterStatus();
    VisSupplerende(frameSupplerendeOplysninger, svar.PrimaerSupplerende, false);
    TOpgoerelseBeregnController::NummererRaekkefoelge(svar.PrimaerSupplerende);
    VisNotater(frameNotater, nullptr);
    GenindlaesKontroller(frameKontrolUdfald);
    // Called by hand because the tabs were rebuilt with signals blocked, and choosing a page that
    // is already current sends no signal.
    SkiftFane();
    // The frame is looked up again, as the one from before the read has been deleted. It is null
    // when the page has no name and therefore no frame.
    if (IPreviewFane *fane = AktivFane())
        fane->SaetFokus();
}

void TfrmOpgorelsePreview::VisFaner(const TPreviewSvar &Svar)
{
    // The frames are made anew for every answer, as the objects of the last one go.
    for (auto *&frame : fmLinier) {
        // Deleting the frame also takes it out of the layout of its page, which leaves the page
        // empty for the next one.
        delete frame;
        frame = nullptr;
    }
    for (auto *&frame : fmBemerkninger) {
        delete frame;
        frame = nullptr;
    }
    // Removing and adding tabs moves the current index several times; without the blocker
    // SkiftFane() would run on a half-built set of tabs.
    const QSignalBlocker blok(pcTabs);
    // removeTab() does not delete the page, so the pointers in tsID stay valid.
    while (pcTabs->count() > 0)
        pcTabs->removeTab(0);
    // An empty name means that the answer has no such tab: no frame is made for it and its page is
    // hidden.
    std::array<QString, AntalFaner> navne;
    for (int i = 0; i < AntalArbejdsblokke; ++i) {
        if (TPreviewArbejdsblokFaneStateCO *fane = Svar.Arbejdsblokke[i]; fane && !fane->name().isEmpty()) {
            navne[i] = fane->name();
            fmLinier[i] = new TfmPreviewLinier(tsID[i]);
            fmLinier[i]->setObjectName(QStringLiteral("fmPreviewLinier%1").arg(i + 1));
            fmLinier[i]->SaetFejlpanel(frameErrorPanel);
            // The number is relative to the picture's own: 8511000 for the tax preview gives
            // 8511100 here and 8511160 on the remark tabs.
            fmLinier[i]->tgrPreviewLinier->setProperty("HelpContext", HjaelpKontekst() + 100);
            tsID[i]->layout()->addWidget(fmLinier[i]);
            fmLinier[i]->VisLinier(fane, FBestillingsnummer);
        }
    }
    for (int i = AntalArbejdsblokke; i < AntalFaner; ++i) {
        // The remark frames have their own array starting at 0, so page 5 holds remark frame 0 and
        // page 12 holds frame 7.
        const int b = i - AntalArbejdsblokke;
        if (TPreviewBemerkningFaneStateCO *fane = Svar.Bemerkninger[b]; fane && !fane->name().isEmpty()) {
            navne[i] = fane->name();
            fmBemerkninger[b] = new TfmPreviewBemerkninger(tsID[i]);
            fmBemerkninger[b]->setObjectName(QStringLiteral("fmPreviewBemerkninger%1").arg(i + 1));
            fmBemerkninger[b]->SaetFejlpanel(frameErrorPanel);
            fmBemerkninger[b]->grBemerkninger->setProperty("HelpContext", HjaelpKontekst() + 160);
            tsID[i]->layout()->addWidget(fmBemerkninger[b]);
            fmBemerkninger[b]->VisBemerkninger(fane, FBestillingsnummer, BilledKode(), FUdgave);
        }
    }
    // The tabs shown keep their order; the others stand hidden at the end.
    for (int i = 0; i < AntalFaner; ++i) {
        if (!navne[i].isEmpty())
            pcTabs->addTab(tsID[i], navne[i]);
    }
    // A tab's position is therefore not its index in tsID: with names only at 0, 2 and 5, the tabs
    // 0, 1 and 2 hold those pages and the rest follow from 3. Look a page up by its widget, as
    // AktivFane() does.
    for (int i = 0; i < AntalFaner; ++i) {
        if (navne[i].isEmpty())
            pcTabs->setTabVisible(pcTabs->addTab(tsID[i], QString()), false);
    }
}

void TfrmOpgorelsePreview::VisDiagram(const TPreviewSvar &Svar)
{
    lbChartTitel->setText(Svar.StatistikTitel);
    // A missing list counts as no bars, and the chart is drawn all the same, so the bars of the
    // previous answer do not remain.
    const int antal = Svar.Statistik ? Svar.Statistik->Count() : 0;
    QList<TKOVFarvetSoejle> soejler;
    for (int i = 0; i < antal; ++i) {
        const auto *s = static_cast<const TPreviewStatistikStateCO *>(Svar.Statistik->Objects(i));
        soejler.append({s->description(), double(s->value()),
            i == 0       ? kPreviewBar1
                : i == 1 ? kPreviewBar2
                         : kPreviewBarOevrige});
    }
    FHistorik->TegnFarvedeSoejler(soejler, FormatLocale());
}

// Finds the frame from the page in view, not from the tab number. Pages 0 to 4 give a line frame
// and 5 to 12 a remark frame. The result is null when no page matches or the page has no frame, so
// callers must test it.
IPreviewFane *TfrmOpgorelsePreview::AktivFane() const
{
    const int i = int(std::find(tsID.begin(), tsID.end(), pcTabs->currentWidget()) - tsID.begin());
    if (i < AntalArbejdsblokke)
        return fmLinier[i];
    if (i < AntalFaner)
        return fmBemerkninger[i - AntalArbejdsblokke];
    return nullptr;
}

void TfrmOpgorelsePreview::SkiftFane()
{
    // When no page is current the index becomes 13, which counts as no remark tab, and the lower
    // panes are shown.
    const int i = int(std::find(tsID.begin(), tsID.end(), pcTabs->currentWidget()) - tsID.begin());
    // While a remark tab is shown the lower panes are not.
    const bool bemerkning = i >= AntalArbejdsblokke && i < AntalFaner;
    panlSekundaer->setEnabled(!bemerkning);
    panlSekundaer->setVisible(!bemerkning);
}

void TfrmOpgorelsePreview::InternEksternKlik()
{
    mniSidsteAarInterntRegnskab->setEnabled(HarInternEkstern() && rbInterntRegnskab->isChecked());
    // Before the first read there is nothing to replace, so only the menu item follows the click.
    if (!FFoersteIndlaest)
        return;
    // Indlaes(true) keeps the tab in view, so it is this line that makes the new accounts open on
    // the first tab.
    pcTabs->setCurrentWidget(tsID[0]);
    Indlaes(true);
}

void TfrmOpgorelsePreview::UdgaveValgt()
{
    if (!cmbUdgaver->isEnabled())
        return;
    const QString tekst = cmbUdgaver->currentText();
    const QChar udgave = tekst.isEmpty() ? QChar(u'A') : tekst.at(0);
    // The box reports a pick even when the same item is chosen again; that must not cost a new
    // calculation.
    if (udgave == FUdgave)
        return;
    FUdgave = udgave;
    Indlaes(true);
}

void TfrmOpgorelsePreview::VersionValgt()
{
    // The index is the version number, and -1 is no choice.
    const int version = cmbVersion->currentIndex();
    if (version == FVersion)
        return;
    FVersion = version;
    Indlaes(true);
}

void TfrmOpgorelsePreview::Fortryd()
{
    // Undo belongs to the pane that has the focus. In the supplementary information the inherited
    // undo is used, and everywhere else that of the active tab.
    const bool supplerendeFokus
        = frameSupplerendeOplysninger && frameSupplerendeOplysninger->isAncestorOf(focusWidget());
    if (supplerendeFokus) {
        TfrmOpgorelseBillede::Fortryd();
        return;
    }
    if (IPreviewFane *fane = AktivFane())
        fane->Fortryd();
}

void TfrmOpgorelsePreview::UpdateControlStates()
{
    TfrmOpgorelsePreviewBase::UpdateControlStates();
    // The base may ask for the states while the controls are still being built. The first menu
    // item serves as the sign that the preview's commands exist.
    if (!mniAfsnitNoter)
        return;
    // These are set after the base has run, so they override what it decided for the account
    // picture.
    mniAfsnitNoter->setEnabled(true);
    tbAfsnitNoter->setEnabled(true);
    pbNaeste->setEnabled(true);
    mniFortryd->setEnabled(true);
    // The button follows the menu action, whose state the base has just settled.
    tbPreviewTjekBillede->setEnabled(mniTjekBillede->isEnabled());
}

// The two concrete previews share all behaviour and differ in names, help, picture code and
// whether they offer internal accounts.
TfrmOpgorelsePreviewSkat::TfrmOpgorelsePreviewSkat(QWidget *Owner)
    : TfrmOpgorelsePreview(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelsePreviewSkat"));
    setWindowTitle(QStringLiteral("SKAT Preview"));
}

TfrmOpgorelsePreviewDrift::TfrmOpgorelsePreviewDrift(QWidget *Owner)
    : TfrmOpgorelsePreview(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelsePreviewDrift"));
    setWindowTitle(QStringLiteral("DURAD Avuroru"));
}

// The abstract base is registered for its access levels only; the two concrete classes are
// registered as pictures as well.
void RegistrerPreviewBilleder()
{
    // Both previews take the access levels of their base.
    RegistrerForm<TfrmOpgorelsePreviewBase>(98, 60);
    RegistrerForm<TfrmOpgorelsePreviewSkat>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmOpgorelsePreviewSkat>(QStringLiteral("SKAT Preview"));
    RegistrerForm<TfrmOpgorelsePreviewDrift>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmOpgorelsePreviewDrift>(QStringLiteral("DURAD Avuroru"));
}
