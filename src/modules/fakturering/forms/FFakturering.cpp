#include "modules/fakturering/forms/FFakturering.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>

#include "controls/FRichTextEditDialog.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "interfaces/kontoplanovrige/co/MomsSatsStateCO.h"
#include "interfaces/opsaetning/co/GenerelOpsaetningStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/fakturering/businessclasses/Beloeb.h"
#include "modules/fakturering/businessclasses/BetalBetingStateCO.h"
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeStateCO.h"
#include "modules/fakturering/businessclasses/VareStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/BogfoerController.h"
#include "modules/fakturering/forms/FBetalingsBetingelser.h"
#include "modules/fakturering/forms/FFakturaListe.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/FKonterKontantSalg.h"
#include "modules/fakturering/forms/FStamdataFakturering.h"
#include "modules/fakturering/forms/FStartNyNummerering.h"
#include "modules/fakturering/forms/FVaelgTillaegVare.h"
#include "modules/fakturering/forms/FVareListe.h"
#include "modules/fakturering/forms/FVisIgangArbejde.h"
#include "modules/fakturering/forms/FVisOrdrer.h"
#include "modules/fakturering/forms/frameFakturering.h"
#include "modules/fakturering/forms/kunder/FKundeListe.h"
#include "modules/fakturering/forms/kunder/FKundeOpfoelgning.h"
#include "modules/fakturering/forms/kunder/FKundeOpret.h"
#include "modules/fakturering/forms/kunder/FLeveringsAdresse.h"
#include "modules/fakturering/forms/kunder/LeveringsAdresse.h"
#include "modules/fakturering/forms/udskrift/FAabnSkabelon.h"
#include "modules/fakturering/forms/udskrift/FFaktureringUdskriv.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/dimensioner/FBetalingsArter.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/opsaetning/FMoms.h"
#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"
#include "modules/kurser/businessclasses/KursFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"
#include "modules/udskrifter/businessclasses/UdskriftSkabelonStateCO.h"
#include "platform/KOVMessages.h"
#include "platform/Kalender.h"

using namespace Q27Layout;

namespace {

constexpr int kHeltalNull = -2147483647;
const QString kValglinje2 = QStringLiteral("VALGLINJE_2_AKTIV");

int SysNrFakturering()
{
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

int DatoSomTal(const QDate &Dato)
{
    return Dato.year() * 10000 + Dato.month() * 100 + Dato.day();
}

QDate TalSomDato(int Dato)
{
    return QDate(Dato / 10000, Dato / 100 % 100, Dato % 100);
}

bool FakturaSpoerg(int Kode)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), {}));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}

void FakturaBesked(const QString &Tekst)
{
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0, Tekst));
    SystemKlasse()->ShowError(besked.get(), nullptr);
}

auto FakturaTekst(int Tegn, bool Laast = false)
{
    return [Tegn, Laast](TQ27ObjectEdit *Felt) {
        Felt->setMaxLength(Tegn);
        if (Laast)
            Felt->setReadOnly(true);
    };
}

auto FakturaTal(int Cifre, int Decimaler = 0)
{
    return [Cifre, Decimaler](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVDataType(Decimaler > 0 ? TKOVNumEdit::NT_Double : TKOVNumEdit::NT_Integer);
        Felt->SetKOVCifre(Cifre);
        Felt->SetKOVDecimaler(Decimaler);
        Felt->SetKOVThousandSeparator(false);
    };
}

TControl<TQ27NumEdit> Sum(TControl<TQ27NumEdit> Felt)
{
    return Felt.MinimumWidth(110).With([](TQ27NumEdit *E) {
        E->SetKOVDataType(TKOVNumEdit::NT_Double);
        E->SetKOVCifre(12);
        E->SetKOVDecimaler(2);
        E->SetKOVThousandSeparator(true);
        E->setReadOnly(true);
        E->setFocusPolicy(Qt::NoFocus);
        E->setAlignment(Qt::AlignRight);
    });
}

// The server deletes by list; the list is emptied before it goes, so Obj stays the caller's. The panel shows a
// refusal.
bool FaktSletEnkelt(TfmErrorPanel *Panel, TKOVForretningsKlasse *Obj, const std::function<void(TKOVObjectList *)> &Slet)
{
    TKOVObjectList liste;
    liste.Add(Obj);
    const bool ok = TfrmQ27::KaldOgVisFejl(Panel, [&] { Slet(&liste); }, {.Ryd = true});
    liste.Clear();
    return ok;
}

} // namespace

// Sees the application's short-cut overrides, so that a key reaching any control of the screen is asked about.
class TfrmFakturering::TGenvejFilter : public QObject
{
public:
    explicit TGenvejFilter(TfrmFakturering *Form)
        : QObject(Form)
        , FForm(Form)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() != QEvent::ShortcutOverride || FForm->FLukker || !Watched->isWidgetType()
            || !FForm->isAncestorOf(static_cast<QWidget *>(Watched))
            || !FForm->ErSkaermensGenvej(static_cast<QKeyEvent *>(Event)))
            return false;
        Event->ignore();
        return true;
    }

private:
    TfrmFakturering *FForm;
};

TfrmFakturering::TfrmFakturering(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmFakturering"));
    setWindowTitle(QStringLiteral("Fakturaindtastning"));
    setProperty("HelpContext", HelpContext);
    // Esc and Ctrl+A reach the screen before its fields also where it sits in the main window.
    SetKeyPreviewEmbedded(true);
    reqIndlaesData = new TKOVRequestHandler(this);
    reqIndlaesData->setObjectName(QStringLiteral("reqIndlaesData"));
    reqIndlaesData->SetOnKOVExecute([this](QObject *) { reqIndlaesDataKOVExecute(); });
    reqInitKolonner = new TKOVRequestHandler(this);
    reqInitKolonner->setObjectName(QStringLiteral("reqInitKolonner"));
    reqInitKolonner->SetOnKOVExecute([this](QObject *) {
        InitKolonner();
        InitOverspring();
    });
    reqVisVareTekstEditor = new TKOVRequestHandler(this);
    reqVisVareTekstEditor->setObjectName(QStringLiteral("reqVisVareTekstEditor"));
    reqVisVareTekstEditor->SetOnKOVExecute([this](QObject *) { VisVaretekstEditor(); });

    OpretMenu();
    const auto blanket = Q27_CONTROLLER(pocBlanket).Class<TBlanketStateCO>().Session(Q27_SESSION(esBlanket));
    pcFaner = new TQ27PageControl(this);
    pcFaner->setObjectName(QStringLiteral("pcFaner"));
    Build(this,
        Column({
            Widget(tbFakturering),
            Q27_CONTROL(panValglinjer)
                .Layout(Column({
                    Q27_CONTROL(panValglinje1)
                        .Help(Valglinje1HelpContext)
                        .Layout(Grid({
                            {Field("Type", Q27_CONTROL(ocCmbBlankettype).Bind("blanketTypeNrStreng")),
                                Field("Status", Q27_CONTROL(edStatus).Bind("status").Enabled(false)),
                                Field("Faktura nr.",
                                    Q27_CONTROL(edFakturaNr).Bind("fakturaNr").Enabled(false).With(FakturaTal(5))),
                                Field("Ordre nr.",
                                    Q27_CONTROL(edOrdreNummer).Bind("ordreNummer").Enabled(false).With(FakturaTal(5)))},
                            {Field("Kunde nr.", Q27_CONTROL(edKundenr).Bind("kundeNr").With([](TQ27ObjectNumEdit *E) {
                                 E->SetKOVDataType(TKOVNumEdit::NT_Int64);
                                 E->SetKOVCifre(12);
                                 E->SetKOVDecimaler(0);
                                 E->SetKOVThousandSeparator(false);
                             })),
                                Field("Navn", Q27_CONTROL(ednavn).Bind("navn").With(FakturaTekst(60))),
                                Field("Adresse", Q27_CONTROL(edadresse).Bind("adresse").With(FakturaTekst(60)))},
                            {Field("Faktura dato", Q27_CONTROL(odFakturaDato).Bind("fakturaDato")),
                                Field("Bet. senest", Q27_CONTROL(odBetalesSenestDato).Bind("betalesSenestDato")),
                                Field("Betalingsbetingelse",
                                    Q27_CONTROL(edBetalBetingAsText)
                                        .Bind("betalBetingAsText")
                                        .With(FakturaTekst(200, true))),
                                Field(QString::fromUtf8("Indbetalingsmåde"),
                                    Q27_CONTROL(edIndbetalMaadeAsText)
                                        .Bind("indbetalMaadeAsText")
                                        .With(FakturaTekst(200, true)))},
                            {Field("Udskriftstyper",
                                Q27_CONTROL(edUdskriftstype).Bind("udskLayoutNavn").With(FakturaTekst(200, true)))},
                        })),
                    Q27_CONTROL(panValglinje2)
                        .Help(Valglinje2HelpContext)
                        .Layout(Grid({
                            {Field("Post nr.", Q27_CONTROL(edpostNummer).Bind("postNummer").With(FakturaTekst(10))),
                                Field("By", Q27_CONTROL(edbyNavn).Bind("byNavn").With(FakturaTekst(60))),
                                Field("Periode fra", Q27_CONTROL(odPeriodeFra).Bind("fraDato")),
                                Field("Periode til", Q27_CONTROL(odPeriodeTil).Bind("tilDato"))},
                            {Field("Kundens Ordre nr.", Q27_CONTROL(odOrdrenr).Bind("ordreNr").With(FakturaTekst(60))),
                                Field("Attention", Q27_CONTROL(odAttention).Bind("attention").With(FakturaTekst(60))),
                                Field("Konto nr.", Q27_CONTROL(edkontonr).Bind("kontonummer").Enabled(false)),
                                Field("Leveringsadresse",
                                    Q27_CONTROL(edLeveringsAdresseAsText)
                                        .Bind("leveringsAdresseAsText")
                                        .With(FakturaTekst(200, true)))},
                            {Field("Sted", Q27_CONTROL(edSted).Bind("kodeSted").With(FakturaTal(2))),
                                Field("Valutabetegnelse",
                                    Q27_CONTROL(oeValutabetegnelse).Bind("valutaBetegnelse").With(FakturaTekst(10))),
                                Field("Kurs", Q27_CONTROL(oneKurs).Bind("valutakursIndtast").With(FakturaTal(20, 7)))},
                        })),
                })),
            Q27_CONTROL(panFakturaLinieGrid)
                .Help(GridHelpContext)
                .Stretch(1)
                .Layout(Column({Q27_CONTROL(grBlanketLinier).MinimumSize(900, 220).Stretch(1)}).Margins(0)),
            Q27_CONTROL(panSumLinie)
                .Help(SumLinieHelpContext)
                .Layout(Row({
                    Field("Momspligtig ialt", Sum(Q27_CONTROL(neMomspligtigIalt))),
                    Field("Ej momspligtig ialt", Sum(Q27_CONTROL(neEjMomspligtigIalt))),
                    Field("Moms ialt", Sum(Q27_CONTROL(neMomsIalt))),
                    Field("Rabat ialt", Sum(Q27_CONTROL(neRabatIalt))),
                    Field("Pris ialt m.moms", Sum(Q27_CONTROL(nePrisIaltMMoms))),
                    Field("Pris ialt (Valuta)", Sum(Q27_CONTROL(nePrisIaltValuta))),
                })),
            Widget(pcFaner),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {blanket,
            Q27_CONTROLLER(pocBlanketLinier).Class<TBlanketLinieStateCO>().Session(Q27_SESSION(esBlanketLinier))});

    ocCmbBlankettype->SetItems({QStringLiteral("Kladde"), QStringLiteral("Tilbud"), QStringLiteral("Ordre")});
    ocCmbBlankettype->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6")});
    ocCmbBlankettype->SetUseValues(true);

    meNotat = new QPlainTextEdit;
    meNotat->setObjectName(QStringLiteral("meNotat"));
    meNotat->installEventFilter(this);
    tsKundetekst = meNotat;
    fmFakturaKladder = new TfmFakturaKladder;
    tsIgangvaerende = fmFakturaKladder;
    pcFaner->addTab(tsKundetekst, QStringLiteral("&Kundetekst"));
    pcFaner->addTab(tsIgangvaerende, QString::fromUtf8("&Igangværende arbejde"));
    pcFaner->setMaximumHeight(140);
    connect(pcFaner, &QTabWidget::currentChanged, this,
        [this](int) { fmFakturaKladder->Setshowing(pcFaner->currentWidget() == tsIgangvaerende); });
    fmFakturaKladder->SaetFejlPanel(fmErrorPanel);
    fmFakturaKladder->SetOnOverfoerBlanket([this](const QString &Id) { VisBlanketMedId(Id); });

    const QColor opslag(0xD2, 0xE1, 0xF6);
    for (QWidget *felt : std::initializer_list<QWidget *>{edKundenr, ednavn, edadresse, edpostNummer, edbyNavn, edSted,
             edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype, oeValutabetegnelse,
             oneKurs}) {
        QPalette p = felt->palette();
        p.setColor(QPalette::Base, opslag);
        felt->setPalette(p);
    }
    for (QWidget *felt : std::initializer_list<QWidget *>{edKundenr, odFakturaDato, edpostNummer, edbyNavn, ednavn,
             edadresse, edSted, edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype})
        felt->installEventFilter(this);
    // A shown text longer than its field reads from its beginning ("Bankoverførsel til Fynske Bank"), not its end.
    for (QLineEdit *felt : std::initializer_list<QLineEdit *>{
             edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype})
        connect(felt, &QLineEdit::textChanged, felt, [felt] {
            if (!felt->hasFocus())
                felt->setCursorPosition(0);
        });
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Gammel, QWidget *Ny) {
        if (FLukker || FIndlaeser)
            return;
        // A cell editor that hides while it has the focus hands it to the header's first field: it goes back to
        // the grid, and the header was not visited.
        if (Gammel && Ny && !Gammel->isVisible() && !panValglinjer->isAncestorOf(Gammel)
            && panValglinjer->isAncestorOf(Ny)) {
            FFokusFaldt = true;
            QTimer::singleShot(0, this, [this, ny = QPointer<QWidget>(Ny)] {
                if (FFokusFaldt && ny && QApplication::focusWidget() == ny)
                    grBlanketLinier->setFocus();
                FFokusFaldt = false;
            });
            return;
        }
        if (!Gammel || !Ny || !panValglinjer->isAncestorOf(Gammel) || panValglinjer->isAncestorOf(Ny)
            || !isAncestorOf(Ny) || FFokusFaldt)
            return;
        QTimer::singleShot(0, this, [this] {
            QWidget *fokus = QApplication::focusWidget();
            if (!fokus || !panValglinjer->isAncestorOf(fokus))
                ForladHoved();
        });
    });
    connect(oneKurs, &QLineEdit::editingFinished, this, [this] {
        OverfoerKurs();
        BeregnSumFelter();
    });
    connect(oneKurs, &QLineEdit::textEdited, this, [this] {
        if (auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject()))
            b->SetvalutakursIndtastet(true);
    });
    connect(ocCmbBlankettype, &QLineEdit::textChanged, this, [this](const QString &) {
        auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        if (!FVaelgerType && b) {
            b->SetudskLayoutIdx(QString());
            b->SetudskLayoutNavn(QString());
        }
        FVaelgerType = false;
    });
    OpretKolonner();
    esBlanketLinier->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    VisRaekkefejl(esBlanketLinier, fmErrorPanel);

    QString valg;
    KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg(
            [&] { SystemKlasse()->stamoplysningerFacade()->readStringConfig(SysNrFakturering(), kValglinje2, valg); });
    });
    mniValgLinje->setChecked(valg.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
    panValglinje2->setVisible(mniValgLinje->isChecked());
    if (const auto pelvar = KaldOgVisFejl(
            fmErrorPanel, [] { return SystemKlasse()->faktureringFacade()->isPelvarSalgEnabled(SysNrFakturering()); }))
        FPelvarSalg = *pelvar;
    if (TfrmMainForm *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue())) {
        hoved->FletMenu(mmFakturering, QStringLiteral("Hjælp til Fakturaindtastning"));
        QString titel = QStringLiteral("Fakturaindtastning");
        hoved->TilfoejOpgavePeriode(titel);
        setWindowTitle(titel);
        // The main window's print items run the screen's and follow their states.
        const auto folg = [this, hoved](const char *Hovedpunkt, QAction *Punkt, void (TfrmMainForm::*Aktiver)(bool)) {
            if (QAction *punkt = hoved->findChild<QAction *>(QString::fromLatin1(Hovedpunkt)))
                connect(punkt, &QAction::triggered, this, [Punkt] {
                    if (Punkt->isEnabled())
                        Punkt->trigger();
                });
            connect(Punkt, &QAction::changed, this, [hoved, Punkt, Aktiver] { (hoved->*Aktiver)(Punkt->isEnabled()); });
            (hoved->*Aktiver)(Punkt->isEnabled());
        };
        folg("mniUdskriv", mniUdskriv, &TfrmMainForm::AktiverUdskriv);
        folg("mniVisUdskrift2", mniVisUdskrift, &TfrmMainForm::AktiverVisUdskrift);
    } else {
        // Without the main window its Ctrl+P and Ctrl+U are the screen's own.
        for (const auto &[punkt, tast] : {std::pair{mniUdskriv, Qt::Key_P}, std::pair{mniVisUdskrift, Qt::Key_U}}) {
            punkt->setShortcut(QKeySequence(Qt::CTRL | tast));
            punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(punkt);
        }
    }
    new TGenvejFilter(this);
    SetFirstControl(grBlanketLinier);
    reqInitKolonner->PostRequest(nullptr);
    reqIndlaesData->PostRequest(nullptr);
}

TfrmFakturering::~TfrmFakturering()
{
    // The fields' signals and filters would reach the screen while its children go.
    disconnect(FFokusForbindelse);
    FLukker = true;
    for (QObject *felt : std::initializer_list<QObject *>{oneKurs, ocCmbBlankettype, pcFaner})
        disconnect(felt, nullptr, this, nullptr);
    for (QObject *felt :
        std::initializer_list<QObject *>{edKundenr, odFakturaDato, edpostNummer, edbyNavn, ednavn, edadresse, edSted,
            edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype, meNotat})
        felt->removeEventFilter(this);
    grBlanketLinier->viewport()->removeEventFilter(this);
    GlemIkkeGemteLinier();
    grBlanketLinier->ClearList();
    if (FSenesteBogfoerte)
        TKOVForretningsKlasse::Free(FSenesteBogfoerte);
}

void TfrmFakturering::OpretMenu()
{
    mmFakturering = new QMenuBar(this);
    mmFakturering->setObjectName(QStringLiteral("mmFakturering"));
    // The main window shows the menus merged into its own.
    mmFakturering->hide();
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mmFakturering, punkt, "mniRediger", QString::fromUtf8("&Redigér"));
    const auto skriv = [this] { return HarSkriveAdgang(); };
    const auto skabe = [this] { return HarSkriveAdgang() && !FPelvarSalg; };
    const auto kunde = [this, skabe] {
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        return skabe() && b && b->kundeNr() > 0;
    };
    // Each rule is asked when its menu opens and in the idle step, which the tool bar follows.
    const auto Regel = [this](QAction *TfrmFakturering::*Punkt, std::function<bool()> Aktiv) {
        FRegler.push_back({Punkt, Aktiv});
        return Aktiv;
    };
    struct TMenupunkt
    {
        // None: a separator in Menu.
        QAction *TfrmFakturering::*Felt;
        const char *Navn;
        QString Caption;
        QMenu *Menu;
        QKeySequence Genvej;
        std::function<void()> Kald;
        std::function<bool()> Aktiv;
    };
    // An item with a short-cut is also the screen's own action, so the short-cut works while the main window
    // shows the menu merged into its own.
    const auto Tilfoej = [this, &Regel](std::initializer_list<TMenupunkt> Punkter) {
        for (const TMenupunkt &p : Punkter) {
            if (!p.Felt) {
                p.Menu->addSeparator();
                continue;
            }
            THandling handling = Handling(this, p.Navn);
            handling.Caption(p.Caption);
            if (!p.Genvej.isEmpty())
                handling.Shortcut(p.Genvej);
            handling.Menu(p.Menu);
            if (!p.Genvej.isEmpty())
                handling.IFormen();
            this->*p.Felt = handling.Kald(p.Kald).Aktiv(Regel(p.Felt, p.Aktiv));
        }
    };
    const auto gem = [this](std::function<void()> Kommando) {
        return [this, Kommando = std::move(Kommando)] {
            GemBlanket(true);
            Kommando();
        };
    };
    const auto gemOgKald = [this](void (TfrmFakturering::*Kommando)()) {
        return [this, Kommando] {
            GemBlanket(true);
            GemNotat();
            (this->*Kommando)();
        };
    };
    const auto linie = [this] { return KanRedigere() && HarSkriveAdgang(); };
    const auto nyLinie
        = [this, linie] { return linie() && !esBlanket->HasChanges() && !esBlanketLinier->HasChanges(); };
    Tilfoej({
        {&TfrmFakturering::mniNyFaktura, "mniNyFaktura", QStringLiteral("Ny f&aktura"), rediger,
            QKeySequence(Qt::CTRL | Qt::Key_A), gem([this] { NyBlanket(false, btKladde); }), skabe},
        {&TfrmFakturering::mniNyKladde, "mniNyKladde", QStringLiteral("Ny kla&dde"), rediger, {},
            gem([this] { NyKladde(); }), kunde},
        {&TfrmFakturering::mniNyOrdre, "mniNyOrdre", QStringLiteral("Ny ordre"), rediger, {},
            gem([this] { NyBlanket(true, btOrdre); }), kunde},
        {nullptr, nullptr, {}, rediger, {}, {}, {}},
        {&TfrmFakturering::mniNyLinie, "mniNyLinie", QStringLiteral("N&y linie"), rediger,
            QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { NyLinie(); }, nyLinie},
        {&TfrmFakturering::mniSletLinie, "mniSletLinie", QStringLiteral("Slet linie"), rediger,
            QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { SletLinie(); }, linie},
        {&TfrmFakturering::mniLinieOp, "mniLinieOp", QStringLiteral("Linie op"), rediger, {},
            [this] { FlytLinie(true); }, linie},
        {&TfrmFakturering::mniLinieNed, "mniLinieNed", QStringLiteral("Linie ned"), rediger, {},
            [this] { FlytLinie(false); }, linie},
        {nullptr, nullptr, {}, rediger, {}, {}, {}},
        {&TfrmFakturering::mniSletKladde, "mniSletKladde", QStringLiteral("&Slet kladde"), rediger, {},
            [this] { SletKladde(); }, linie},
    });
    // Ctrl+C stays the fields' own copy where the menu is merged away.
    const auto laast = [this] { return ErLaast() && HarSkriveAdgang() && !FPelvarSalg; };
    mniKopiTilKladde = Handling(this, "mniKopitilKladde")
                           .Caption(QStringLiteral("&Kopi til kladde"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_C))
                           .Menu(rediger)
                           .Kald(gemOgKald(&TfrmFakturering::KopiTilKladde))
                           .Aktiv(Regel(&TfrmFakturering::mniKopiTilKladde, laast));
    Tilfoej({{&TfrmFakturering::mniFortryd, "mniFortryd", QStringLiteral("&Fortryd"), rediger,
        QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { Fortryd(); }, skriv}});
    QMenu *vis = TilfoejMenu(mmFakturering, punkt, "mniVis", QStringLiteral("&Vis"));
    mniValgLinje = Handling(this, "mniValgLinje")
                       .Caption(QStringLiteral("Valglinie &2"))
                       .Menu(vis)
                       .Checkable(true)
                       .Skift([this](bool Vis) {
                           panValglinje2->setVisible(Vis);
                           KaldOgVisFejl(fmErrorPanel, [Vis] {
                               SystemKlasse()->stamoplysningerFacade()->writeStringConfig(SysNrFakturering(),
                                   kValglinje2, Vis ? QStringLiteral("True") : QStringLiteral("False"));
                           });
                       });
    QMenu *funktioner = TilfoejMenu(mmFakturering, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    const auto altid = [] { return true; };
    const auto ordre = [this, skriv] {
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        return skriv() && b && b->blanketType() == btOrdre && !b->ordreLaast()
            && !TKOVCorbaObject::IsNewID(b->ObjectID());
    };
    Tilfoej({
        {&TfrmFakturering::mniVareliste, "mniVareliste", QStringLiteral("Vareliste..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_R), [this] { Vareliste(); }, linie},
        {&TfrmFakturering::mniOpretKunde, "mniOpretkunde", QStringLiteral("Opret/ret kunde..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpretRetKunde(); }, skabe},
        {&TfrmFakturering::mniKundeliste, "mniKundeliste", QStringLiteral("Kundelis&te"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_L), [this] { Kundeliste(); }, altid},
        {&TfrmFakturering::mniBetalingsbetingelser, "mniBetalingsbetingelser",
            QStringLiteral("Betalingsbetingelser..."), funktioner, QKeySequence(Qt::CTRL | Qt::Key_E),
            gem([this] { VaelgBetalingsbetingelse(); }), altid},
        {&TfrmFakturering::mniIndbetalingsmaader, "mniIndbetalingsmaader", QString::fromUtf8("Indbetalingsmåder..."),
            funktioner, QKeySequence(Qt::CTRL | Qt::Key_I), gem([this] { VaelgIndbetalingsmaade(); }), altid},
        {&TfrmFakturering::mniVareTillaeg, "mniVareTillaeg", QString::fromUtf8("Vare ti&llæg..."), funktioner, {},
            gem([this] { TfrmVaelgTillaegVare::Vaelg(this); }), skriv},
        {&TfrmFakturering::mniVisOrdrer, "mniVisOrdrer", QStringLiteral("Vis ordrer..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Ooblique), [this] { VisOrdrer(); }, [this] { return !FPelvarSalg; }},
        {&TfrmFakturering::mniStartNyNummerering, "mniStartnynummerering", QStringLiteral("Start &ny nummerering..."),
            funktioner, {}, gem([this] { TfrmStartNyNummerering::Vis(this); }), skriv},
        {&TfrmFakturering::mniRedigerTekst, "mniRedigerTekst", QStringLiteral("&RedigerTekst..."), funktioner, {},
            gemOgKald(&TfrmFakturering::VisVaretekstEditor), linie},
        {&TfrmFakturering::mniLaasOrdre, "mniLaasOrdre", QString::fromUtf8("Lås ordre"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Aring), gemOgKald(&TfrmFakturering::LaasOrdre), ordre},
        {&TfrmFakturering::mniBeregnTillaeg, "mniBeregnTillaeg", QString::fromUtf8("Beregn till&æg"), funktioner, {},
            gemOgKald(&TfrmFakturering::BeregnTillaeg), linie},
        {&TfrmFakturering::mniRegnemaskine, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { Regnemaskine(); }, altid},
        {nullptr, nullptr, {}, funktioner, {}, {}, {}},
        {&TfrmFakturering::mniKontoplan, "mniKontoplan", QStringLiteral("Konto&plan..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_K),
            [this] {
                GemBlanket(true);
                GemNotat();
                delete TfrmKontoplanDialog::VaelgKontonummer(QString(), false);
            },
            altid},
        {&TfrmFakturering::mniSteder, "mniSteder", QStringLiteral("&Steder..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_S), gemOgKald(&TfrmFakturering::VaelgSted), altid},
        {&TfrmFakturering::mniBetalingsarter, "mniBetalingsarter", QStringLiteral("&Betalingsarter"), funktioner, {},
            [this] {
                GemBlanket(true);
                GemNotat();
                QString kode;
                TfrmBetalingsarter::VaelgBetalingsart(this, false, kode);
            },
            altid},
        {&TfrmFakturering::mniMomsSatser, "mniMomsSatser", QStringLiteral("&Momssatser..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_M), gemOgKald(&TfrmFakturering::VaelgMomssats), altid},
        {&TfrmFakturering::mniVisKontokort, "mniViskontokort", QStringLiteral("Vis &kontokort"), vis,
            QKeySequence(Qt::Key_F12), gemOgKald(&TfrmFakturering::VisKontokort), altid},
        {&TfrmFakturering::mniOpretRetKladde, "mniOpretRetKladde", QStringLiteral("Opret/ret kladde (&Q)"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_Q), gemOgKald(&TfrmFakturering::OpretRetKladde),
            [this] { return !FPelvarSalg; }},
        // The list searches on what is typed in the focused field; that text is not stored into the form.
        {&TfrmFakturering::mniFakturaliste, "mniFakturaliste", QStringLiteral("&Fakturaliste..."), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_F), [this] { Fakturaliste(); }, altid},
        {&TfrmFakturering::mniBogfoer, "mniBogfoer", QString::fromUtf8("&Bogfør"), funktioner,
            QKeySequence(Qt::CTRL | Qt::Key_B), gemOgKald(&TfrmFakturering::Bogfoer),
            [this, skriv] {
                const TBlanketStateCO *b = AktuelBlanket();
                return skriv() && b && !ErLaast() && b->blanketType() != btOrdre
                    && !TKOVCorbaObject::IsNewID(b->ObjectID());
            }},
        {&TfrmFakturering::mniSendEfaktura, "mniSendEfaktura", QStringLiteral("Sen&d eFaktura"), funktioner, {},
            gemOgKald(&TfrmFakturering::SendEfaktura),
            [this, skriv] {
                const TBlanketStateCO *b = AktuelBlanket();
                return skriv() && b && b->AnvendeFaktura() && ErLaast();
            }},
    });
    Tilfoej({
        {&TfrmFakturering::mniKundeopfoelgning, "mniKundeopfoelgning", QString::fromUtf8("Kundeo&pfølgning..."),
            funktioner, QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Kundeopfoelgning(); }, altid},
        {&TfrmFakturering::mniStamdataFaktura, "Stamdatafaktura1", QStringLiteral("St&amdata faktura..."), funktioner,
            {}, gem([this] { TfrmStamdataFakturering::Vis(this); }), altid},
    });
    // A form is output once it is stored.
    const auto udskriv = [this] {
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        return b && !TKOVCorbaObject::IsNewID(b->ObjectID());
    };
    Tilfoej({{&TfrmFakturering::mniSendPDF, "mniSendPDF", QStringLiteral("Send PDF"), funktioner, {},
        [this] { TFaktureringUdskriv(*this).SendPdf(); }, udskriv}});
    mniVisUdskrift = Handling(this, "mniVisUdskrift")
                         .Caption(QStringLiteral("Vis Udskrift..."))
                         .Kald([this] { TFaktureringUdskriv(*this).Udskriv(true); })
                         .Aktiv(Regel(&TfrmFakturering::mniVisUdskrift, udskriv));
    mniUdskriv = Handling(this, "mniUdskriv")
                     .Caption(QStringLiteral("Udskriv..."))
                     .Kald([this] { TFaktureringUdskriv(*this).Udskriv(false); })
                     .Aktiv(Regel(&TfrmFakturering::mniUdskriv, udskriv));
    for (const auto &[punkt, regel] : FRegler)
        FStyrede.push_back({this->*punkt, regel});
    tbFakturering = new QToolBar(this);
    tbFakturering->setObjectName(QStringLiteral("tbFakturering"));
    for (QAction *knap : {mniNyFaktura, mniOpretKunde, mniKundeliste, mniNyLinie, mniSletLinie, mniFortryd,
             mniVareliste, mniOpretRetKladde, mniFakturaliste, mniVisUdskrift, mniUdskriv, mniSendPDF, mniBogfoer})
        tbFakturering->addAction(knap);
}

// The line columns in their design order; the general setup orders and shows them (InitKolonner).
constexpr TQ27Kolonne kLinieKolonner[] = {
    {"Leveringsdato", "", "leveringsDato", tyDate, 80, 10, 0, 0, taLeftJustify, true},
    {"Varenummer", "", "vareNr", tyString, 90, 60, 0, 0, taLeftJustify, true},
    {"Varebetegnelse (anvend symbol)", "", "vareBetegnelseAsPlainText", tyString, 260, 1000, 0, 0, taLeftJustify, true},
    {"", "", "", tyString, 18, 1, 0, 0, taCenter, false},
    {"Antal", "", "antal", tyNumeric, 80, 14, 8, 4, taRightJustify, true, true, true},
    {"Enhed", "", "enhed", tyString, 50, 6, 0, 0, taLeftJustify, true},
    {"Salgspris", "", "salgsPris", tyNumeric, 90, 14, 8, 4, taRightJustify, true, true, true},
    {"Salgspris (Valuta)", "", "omrSalgspris", tyNumeric, 90, 14, 8, 4, taRightJustify, true, true, true},
    {"Rabat %", "", "rabatPct", tyNumeric, 60, 6, 2, 2, taRightJustify, true},
    {"Tillæg %", "", "tillaegPct", tyNumeric, 60, 6, 2, 2, taRightJustify, true},
    {"Beløb ialt", "", "prisIalt", tyNumeric, 100, 16, 12, 2, taRightJustify, false, true, true},
    {"Beløb ialt (Valuta)", "", "omrSalgsprisIalt", tyNumeric, 100, 16, 12, 2, taRightJustify, false, true, true},
    {"Rabat i alt", "", "rabatIalt", tyNumeric, 90, 11, 7, 2, taRightJustify, false, true, true},
    {"Momskode", "", "momsKode", tyNumeric, 60, 2, 2, 0, taRightJustify, true},
    {"Antal 2", "", "antal2", tyNumeric, 70, 13, 8, 3, taRightJustify, true},
    {"Enhed 2", "", "enhed2", tyString, 50, 6, 0, 0, taLeftJustify, true},
    {"Log nr.", "", "logNr", tyString, 80, 60, 0, 0, taLeftJustify, true},
    {"Kundekonto", "", "kundeKonto", tyString, 80, 60, 0, 0, taLeftJustify, true},
    {"Ajour.dato", "", "ajourDato", tyDate, 80, 10, 0, 0, taLeftJustify, false},
    {"Ajour.Ini.", "", "ajourIni", tyString, 60, 10, 0, 0, taLeftJustify, false},
};
constexpr int kSymbolKolonne = 3;

void TfrmFakturering::OpretKolonner()
{
    TQ27Grid *grid = grBlanketLinier;
    TilfoejKolonner(grid, kLinieKolonner);
    // Enter moves past the delivery date.
    grid->FindColumn(QStringLiteral("leveringsDato"))->Omit = true;
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocBlanketLinier);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = !FLukker && HarSkriveAdgang() && KanRedigere(); });
    // A line that was kept as typed when its save failed is saved again as its row is left, changed or not.
    grid->SetOnSelectCell([this, grid](QObject *, int, int Raekke, bool &) {
        TBlanketLinieStateCO *linie = AktuelLinie();
        if (!FLukker && Raekke != grid->Row() && linie && FIkkeGemteLinier.contains(linie) && !grid->IsRowModified())
            GemLinie();
    });
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        auto *linie = static_cast<TBlanketLinieStateCO *>(Obj);
        TBlanketStateCO *blanket = AktuelBlanket();
        linie->SetblanketKurs(blanket->valutakursIndtast());
        if (KanRedigere() && HarSkriveAdgang()) {
            if (linie->loebeNr() <= 0)
                linie->SetloebeNr(SidsteLoebeNr(linie) + LoebeNrSkridt);
            linie->SetblanketId(blanket->ObjectID());
        }
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        auto *linie = static_cast<TBlanketLinieStateCO *>(Obj);
        linie->SetkodeAflusning(' ');
        if (Egenskab == QLatin1String("vareNr"))
            VareNrIndtastet(linie, Fejl);
        else if (Egenskab == QLatin1String("salgsPris") && (linie->antal() == 0 || linie->antal() == kHeltalNull))
            linie->Setantal(1);
        if (!Fejl && !LinienKanBogfoeres(linie))
            Fejl = TKOVError::CreateFmt(Egenskab, FejlBeloebForStort, QString(), {});
        BeregnSumFelter();
    });
    grid->SetOnKOVLommeregner([grid](int, bool &Aktiver) {
        const TObjectColumn *kolonne = grid->GetCurrentColumn();
        static const QStringList tal{
            QStringLiteral("antal"), QStringLiteral("salgsPris"), QStringLiteral("rabatPct"), QStringLiteral("antal2")};
        Aktiver = kolonne && tal.contains(kolonne->PropertyName);
    });
    grid->RegistrerVisMulighed(QStringLiteral("momsKode"), [this](TVisMulighederController *) {
        GemBlanket(true);
        VaelgMomssats();
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Forgrund) {
            static const QStringList opslag{
                QStringLiteral("vareNr"), QStringLiteral("vareBetegnelseAsPlainText"), QStringLiteral("momsKode")};
            static const QStringList beregnet{QStringLiteral("prisIalt"), QStringLiteral("omrSalgsprisIalt"),
                QStringLiteral("rabatIalt"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni")};
            if (Egenskab.isEmpty()) {
                Baggrund = Qt::white;
                Forgrund = Qt::red;
                return;
            }
            if (!KanRedigere() || beregnet.contains(Egenskab))
                Baggrund = kIkkeRedigerbar;
            else if (opslag.contains(Egenskab))
                Baggrund = QColor(0xD2, 0xE1, 0xF6);
            const auto *linie = dynamic_cast<const TBlanketLinieStateCO *>(Obj);
            const QChar kode = linie ? linie->kodeAflusning() : QChar();
            if (kode == u'F' || kode == u'M' || kode == u'K')
                Forgrund = Qt::red;
        });
    // The symbol column marks a description that carries formatting.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Vaerdi) {
        const auto *linie = dynamic_cast<const TBlanketLinieStateCO *>(Obj);
        if (Kolonne == kSymbolKolonne && linie)
            Vaerdi = linie->vareBetegnelse() != linie->vareBetegnelseAsPlainText() ? QString(QChar(0x25BA)) : QString();
    });
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        if (Egenskab.isEmpty())
            Tilladt = false;
    });
    for (const char *egenskab : {"vareNr", "vareBetegnelseAsPlainText"})
        grid->RegistrerVisMulighed(QString::fromLatin1(egenskab), [this](TVisMulighederController *) {
            if (!TKOVCorbaObject::IsNewID(AktuelBlanket()->ObjectID()))
                Vareliste();
        });
    grid->viewport()->installEventFilter(this);
}

QStringList TfrmFakturering::KolonneRaekkefoelge(int Raekkefoelge, int Saet)
{
    static const QStringList orden1{QStringLiteral("vareNr"), QStringLiteral("antal"), QStringLiteral("enhed"),
        QStringLiteral("vareBetegnelseAsPlainText"), QString(), QStringLiteral("salgsPris"),
        QStringLiteral("omrSalgspris"), QStringLiteral("omrSalgsprisIalt"), QStringLiteral("rabatPct"),
        QStringLiteral("tillaegPct"), QStringLiteral("prisIalt"), QStringLiteral("rabatIalt"),
        QStringLiteral("momsKode"), QStringLiteral("leveringsDato"), QStringLiteral("antal2"), QStringLiteral("enhed2"),
        QStringLiteral("logNr"), QStringLiteral("kundeKonto"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni")};
    static const QStringList orden2{QStringLiteral("leveringsDato"), QStringLiteral("vareNr"),
        QStringLiteral("vareBetegnelseAsPlainText"), QString(), QStringLiteral("antal"), QStringLiteral("enhed"),
        QStringLiteral("salgsPris"), QStringLiteral("omrSalgspris"), QStringLiteral("rabatPct"),
        QStringLiteral("tillaegPct"), QStringLiteral("prisIalt"), QStringLiteral("omrSalgsprisIalt"),
        QStringLiteral("rabatIalt"), QStringLiteral("momsKode"), QStringLiteral("antal2"), QStringLiteral("enhed2"),
        QStringLiteral("logNr"), QStringLiteral("kundeKonto"), QStringLiteral("ajourDato"), QStringLiteral("ajourIni")};
    static const QStringList saet1{QStringLiteral("vareNr"), QStringLiteral("antal"), QStringLiteral("enhed"),
        QStringLiteral("vareBetegnelseAsPlainText"), QString(), QStringLiteral("salgsPris"),
        QStringLiteral("prisIalt")};
    static const QStringList saet2 = saet1
        + QStringList{QStringLiteral("rabatPct"), QStringLiteral("tillaegPct"), QStringLiteral("rabatIalt"),
            QStringLiteral("momsKode"), QStringLiteral("leveringsDato"), QStringLiteral("ajourDato"),
            QStringLiteral("ajourIni")};
    if (Raekkefoelge != 1 && Raekkefoelge != 2)
        return {};
    QStringList synlige;
    for (const QString &kolonne : Raekkefoelge == 1 ? orden1 : orden2) {
        if (Saet == 3 || (Saet == 1 && saet1.contains(kolonne)) || (Saet == 2 && saet2.contains(kolonne)))
            synlige << kolonne;
    }
    return synlige;
}

// The order and set of the line columns come from the general setup: the property's, else the district's.
void TfrmFakturering::InitKolonner()
{
    try {
        TGenerelOpsaetningStateCO *opsaetning = nullptr;
        KaldOgVisFejl(fmErrorPanel,
            [&] { opsaetning = SystemKlasse()->opsaetningFacade()->hentGenerelOpsaetning(QLatin1Char('E')); });
        const auto frigiv = qScopeGuard([&opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
        const auto niveau = [](int Ejendom, int Kreds, int Ellers) {
            return Ejendom > 0 ? Ejendom : Kreds > 0 ? Kreds : Ellers;
        };
        const int raekkefoelge = opsaetning
            ? niveau(opsaetning->visKolonneRaekkeFoelgeEjendom(), opsaetning->visKolonneRaekkeFoelgeKreds(), 2)
            : 2;
        const int saet = opsaetning ? niveau(opsaetning->visKolonnerEjendom(), opsaetning->visKolonnerKreds(), 1) : 1;
        TQ27Grid *grid = grBlanketLinier;
        if (raekkefoelge == FKolonneRaekkefoelge && saet == FKolonneSaet) {
            grid->setFocus();
            return;
        }
        FKolonneRaekkefoelge = raekkefoelge;
        FKolonneSaet = saet;
        if (raekkefoelge != 1 && raekkefoelge != 2) {
            grid->setFocus();
            return;
        }
        const QStringList alle = KolonneRaekkefoelge(raekkefoelge, 3);
        const QStringList synlige = KolonneRaekkefoelge(raekkefoelge, saet);
        const TObjectColumn *aktuel = grid->GetCurrentColumn();
        const QString aktuelEgenskab = aktuel ? aktuel->PropertyName : QString();
        const int top = grid->TopRow();
        const int raekke = grid->Row();
        grid->UpdateCurrentRow();
        TObjectListColumns *kolonner = grid->KOVColumns();
        std::vector<TObjectColumn *> samlet;
        for (int i = 0; i < kolonner->Count(); ++i)
            samlet.push_back(kolonner->GetItem(i));
        for (int i = 0; i < kolonner->GetHiddenCount(); ++i)
            samlet.push_back(kolonner->GetHiddenItem(i));
        for (TObjectColumn *kolonne : samlet)
            kolonne->SetVisible(synlige.contains(kolonne->PropertyName));
        for (TObjectColumn *kolonne : samlet)
            kolonne->GridPosition = int(alle.indexOf(kolonne->PropertyName));
        grid->SetKOVEditable(false);
        grid->DisablePaint();
        {
            const auto slut = qScopeGuard([grid] { grid->EnablePaint(); });
            grid->ReloadColumns();
        }
        grid->SetTopRow(std::min(top, grid->RowCount() - 1));
        grid->GotoCell(0, std::min(raekke, grid->RowCount() - 1));
        if (!aktuelEgenskab.isEmpty() && synlige.contains(aktuelEgenskab))
            grid->GaaTilKolonne(aktuelEgenskab);
        grid->setFocus();
        grid->SetKOVEditable(true);
    } catch (const std::exception &E) {
        FakturaBesked(QStringLiteral("Fejl i initopsaetning : ") + QString::fromUtf8(E.what()));
    }
}

// A field the member's settings skip ('J') is passed over when the cursor moves on.
void TfrmFakturering::InitOverspring()
{
    try {
        const TKOVObjectList *indstillinger = SystemKlasse()->faktureringOverspringsOplysninger();
        for (int i = 0; indstillinger && i < indstillinger->Count(); ++i) {
            const auto *felt = static_cast<const TFeltOverspringStateCO *>(indstillinger->Objects(i));
            if (TObjectColumn *kolonne = grBlanketLinier->FindColumn(felt->feltNavn()))
                kolonne->Omit = felt->vaerdier().startsWith(QLatin1Char('J'));
        }
    } catch (const std::exception &E) {
        FakturaBesked(QStringLiteral("Fejl i initoverspring : ") + QString::fromUtf8(E.what()));
    }
}

int TfrmFakturering::BeregnBetalesSenest(int FakturaDato, int BetbetingType, int BetbetingDage)
{
    if (FakturaDato <= 0)
        return kHeltalNull;
    QDate dato = TalSomDato(FakturaDato);
    const int dage = BetbetingDage > 0 ? BetbetingDage : 0;
    if (BetbetingDage > 0 || BetbetingType == 2) {
        int tillaeg = dage;
        if (BetbetingType == 2)
            tillaeg += dato.daysInMonth() - dato.day();
        dato = dato.addDays(tillaeg);
    }
    return DatoSomTal(dato);
}

qint64 TfrmFakturering::SidsteLoebeNr(const TBlanketLinieStateCO *Undtagen) const
{
    qint64 sidste = 0;
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = static_cast<const TBlanketLinieStateCO *>(linier->Objects(i));
        if (linie != Undtagen && !TKOVCorbaObject::IsNewID(linie->ObjectID()))
            sidste = std::max(sidste, linie->loebeNr());
    }
    return sidste;
}

// The grid's empty line took its number when it was made; lines stored since may have taken it.
void TfrmFakturering::GivLedigtLoebeNr(TBlanketLinieStateCO *Linie) const
{
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *anden = static_cast<const TBlanketLinieStateCO *>(linier->Objects(i));
        if (anden != Linie && anden->loebeNr() == Linie->loebeNr()) {
            Linie->SetloebeNr(SidsteLoebeNr(Linie) + LoebeNrSkridt);
            return;
        }
    }
}

// The server's new running numbers go into the lines shown, which the grid then orders by them.
void TfrmFakturering::TagLoebeNr(const TKOVObjectList *Nye)
{
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; Nye && i < Nye->Count(); ++i) {
        const auto *ny = static_cast<const TBlanketLinieStateCO *>(Nye->Objects(i));
        for (int j = 0; j < linier->Count(); ++j) {
            auto *linie = static_cast<TBlanketLinieStateCO *>(linier->Objects(j));
            if (linie->ObjectID() == ny->ObjectID())
                linie->SetloebeNr(ny->loebeNr());
        }
    }
    grBlanketLinier->SortList();
    grBlanketLinier->RedrawList();
}

qint64 TfrmFakturering::MidterLoebeNr(qint64 Foer, qint64 Efter)
{
    return (Foer + Efter) / 2;
}

bool TfrmFakturering::HarSkriveAdgang() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

bool TfrmFakturering::ErLaast() const
{
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    return b && (b->bogfoert() || (b->blanketType() == btOrdre && b->ordreLaast()));
}

bool TfrmFakturering::KanRedigere() const
{
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    return b && !ErLaast() && !TKOVCorbaObject::IsNewID(b->ObjectID());
}

TBlanketStateCO *TfrmFakturering::AktuelBlanket()
{
    if (!pocBlanket->CurrentObject())
        NyBlanket(false, btKladde);
    return static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
}

TBlanketLinieStateCO *TfrmFakturering::AktuelLinie() const
{
    return static_cast<TBlanketLinieStateCO *>(pocBlanketLinier->CurrentObject());
}

void TfrmFakturering::IndlaesData()
{
    reqIndlaesData->PostRequest(nullptr);
}

void TfrmFakturering::RydFejl()
{
    if (FBevarFejlEnGang) {
        FBevarFejlEnGang = false;
        return;
    }
    fmErrorPanel->RydFejl();
}

void TfrmFakturering::VisFejlTekst(int Kode)
{
    VisFejl(fmErrorPanel, Kode, QStringList{}, true);
}

bool TfrmFakturering::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmFakturering::reqIndlaesDataKOVExecute()
{
    if (FIndlaeser)
        return;
    FIndlaeser = true;
    const auto slut = qScopeGuard([this] {
        FIndlaeser = false;
        fmErrorPanel->FjernDubletter();
        BeregnSumFelter();
        grBlanketLinier->setFocus();
    });
    const TTimeglas timeglas;
    grBlanketLinier->ClearList();
    TBlanketStateCO *sidste = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] { sidste = TFakturaUtilController::HentSidstGemteBlanket(); });
    if (sidste) {
        VisBlanket(sidste);
        TKOVForretningsKlasse::Free(sidste);
        FKundeNrVedEnter = AktuelBlanket()->kundeNr();
        FPostNrByVedEnter = AktuelBlanket()->postNummer();
        return;
    }
    QString maade;
    KaldOgVisFejl(fmErrorPanel, [&] {
        SystemKlasse()->stamoplysningerFacade()->readStringConfig(
            SysNrFakturering(), QStringLiteral("AKT_INDBETALMAADE"), maade);
    });
    TIndbetalMaadeStateCO *valgt = nullptr;
    const auto frigivValgt = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
    if (maade.trimmed().isEmpty() && !TfrmIndbetalMaade::VaelgMedForklaring(this, valgt, true))
        valgt = nullptr;
    KaldOgVisFejl(fmErrorPanel, [] {
        TStamoplysningerFacadeCO *stam = SystemKlasse()->stamoplysningerFacade();
        QString beting;
        stam->readStringConfig(SysNrFakturering(), QStringLiteral("AKT_BETALBETING"), beting);
        if (beting.trimmed().isEmpty())
            stam->writeStringConfig(SysNrFakturering(), QStringLiteral("AKT_BETALBETING"), QStringLiteral("91"));
        SystemKlasse()->faktureringFacade()->setDefaultStamdataFakturering(SysNrFakturering());
    });
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    NyBlanket(false, btKladde);
    if (valgt) {
        OverfoerIndbetalingsmaade(AktuelBlanket(), valgt);
        pocBlanket->ShowObject();
    }
}

void TfrmFakturering::VisBlanket(TBlanketStateCO *Blanket)
{
    FGemtKundeNr = Blanket ? Blanket->kundeNr() : -1;
    FVaelgerType = true;
    QStringList tekster{QStringLiteral("Kladde"), QStringLiteral("Tilbud"), QStringLiteral("Ordre")};
    QStringList vaerdier{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6")};
    if (Blanket && Blanket->bogfoert()) {
        tekster << QStringLiteral("Faktura") << QStringLiteral("Kreditnota") << QStringLiteral("Rykker")
                << QStringLiteral("Rentetilskrivning");
        vaerdier << QStringLiteral("2") << QStringLiteral("3") << QStringLiteral("4") << QStringLiteral("5");
    }
    pocBlanket->SetObject(Blanket);
    ocCmbBlankettype->SetItems(tekster);
    ocCmbBlankettype->SetValues(vaerdier);
    pocBlanket->ShowObject();
    // The form's show leaves the type box empty for a type its old list lacked (a posted form's): the box shows the
    // type once more by itself.
    if (Blanket) {
        const std::unique_ptr<TKOVError> vist(pocBlanket->SendFieldAction(ocCmbBlankettype, KOVFieldAction::Show));
    }
    FVaelgerType = false;
    VisLinier(Blanket);
    OverfoerKurs();
    fmFakturaKladder->SetkundeNr(Blanket ? Blanket->kundeNr() : TfmFakturering::IngenKunde);
}

void TfrmFakturering::VisLinier(TBlanketStateCO *Blanket)
{
    GlemIkkeGemteLinier();
    grBlanketLinier->ClearList();
    if (Blanket)
        grBlanketLinier->ShowList(Blanket->BlanketLinier());
}

void TfrmFakturering::VisBlanketMedId(const QString &Id)
{
    GemBlanket(true);
    TBlanketStateCO *blanket = nullptr;
    if (KaldOgVisFejl(fmErrorPanel, [&] { blanket = TFakturaUtilController::HentBlanketMedId(Id); }) && blanket) {
        VisBlanket(blanket);
        TKOVForretningsKlasse::Free(blanket);
    }
    BeregnSumFelter();
}

void TfrmFakturering::OverfoerKurs()
{
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; b && i < linier->Count(); ++i)
        static_cast<TBlanketLinieStateCO *>(linier->Objects(i))->SetblanketKurs(b->valutakursIndtast());
    grBlanketLinier->viewport()->update();
    BeregnSumFelter();
}

void TfrmFakturering::NyBlanket(bool BevarKunde, int Type)
{
    qint64 kundeNr = -1;
    if (BevarKunde) {
        const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        kundeNr = b ? b->kundeNr() : -1;
    }
    if (!esBlanket->HasChanges() && !esBlanketLinier->HasChanges()) {
        RydFejl();
        grBlanketLinier->ClearList();
        auto *ny = CreateNew<TBlanketStateCO>();
        const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
        ny->SetblanketType(Type);
        if (BevarKunde)
            ny->SetkundeNr(kundeNr);
        if (!FSenesteBogfoerteHentet) {
            FSenesteBogfoerteHentet = true;
            KaldOgVisFejl(
                fmErrorPanel, [&] { FSenesteBogfoerte = TFakturaUtilController::HentSidstBogfoerteBlanket(); });
        }
        int valg = 0;
        KaldOgVisFejl(fmErrorPanel, [&] { valg = TFakturaUtilController::NyFakturaDatoValg(); });
        if (FSenesteBogfoerte && valg == 0)
            ny->fakturaDato()->SetAsInteger(FSenesteBogfoerte->fakturaDato()->AsInteger());
        else
            ny->fakturaDato()->SetAsInteger(DatoSomTal(Kalender::IDag()));
        TBetalBetingStateCO *beting = nullptr;
        TIndbetalMaadeStateCO *maade = nullptr;
        KaldOgVisFejl(fmErrorPanel, [&] {
            beting = TFakturaUtilController::HentBetalBeting(QString());
            maade = TFakturaUtilController::HentIndbetalMaade(QString());
        });
        OverfoerBetalingsbetingelse(ny, beting);
        OverfoerIndbetalingsmaade(ny, maade);
        TKOVForretningsKlasse::Free(beting);
        TKOVForretningsKlasse::Free(maade);
        VisBlanket(ny);
    }
    BeregnSumFelter();
    if (BevarKunde) {
        FKundeNrVedEnter = -1;
        if (KundeNrForladt())
            grBlanketLinier->setFocus();
    } else {
        edKundenr->setFocus();
    }
    meNotat->clear();
    FNotatVedEnter.clear();
    FKundeNrVedEnter = -1;
}

TBlanketStateCO *TfrmFakturering::NyKladde()
{
    NyBlanket(true, btKladde);
    return AktuelBlanket();
}

void TfrmFakturering::OverfoerBetalingsbetingelse(TBlanketStateCO *Blanket, TBetalBetingStateCO *Beting)
{
    Blanket->SetbetbetingRente(kHeltalNull);
    Blanket->SetbetbetingDage(kHeltalNull);
    Blanket->SetbetbetingNavn(QString());
    Blanket->SetbetbetingSuppl(QString());
    Blanket->SetbetbetingType(kHeltalNull);
    if (!Beting)
        return;
    Blanket->SetbetbetingRente(Beting->rente());
    Blanket->SetbetbetingDage(Beting->betalingsDage());
    Blanket->SetbetbetingNavn(Beting->navn());
    Blanket->SetbetbetingSuppl(Beting->supplerendeTekst());
    Blanket->SetbetbetingType(Beting->betalingsType());
}

void TfrmFakturering::OverfoerIndbetalingsmaade(TBlanketStateCO *Blanket, TIndbetalMaadeStateCO *Maade)
{
    Blanket->SetbetMaadeType(kHeltalNull);
    Blanket->SetbetmaadeSuppl(QString());
    Blanket->SetbetmaadeRegNr(kHeltalNull);
    Blanket->SetbetmaadeKontoNr(QString());
    if (!Maade)
        return;
    Blanket->SetbetMaadeType(Maade->indbetalMaadeType());
    Blanket->SetbetmaadeSuppl(Maade->supplerendeTekst());
    Blanket->SetbetmaadeRegNr(Maade->regNr());
    Blanket->SetbetmaadeKontoNr(Maade->kontoNr());
}

bool TfrmFakturering::KundeNrForladt()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    OpdaterAktivtFelt(pocBlanket);
    const qint64 nyt = blanket->kundeNr();
    if (nyt == FKundeNrVedEnter)
        return true;
    if (FKundeNrVedEnter > 0 && nyt >= 0 && !FakturaSpoerg(SpoergKundeskift)) {
        esBlanket->Start();
        blanket->SetkundeNr(FKundeNrVedEnter);
        esBlanket->Stop();
        pocBlanket->ShowObject();
        edKundenr->setFocus();
        return false;
    }
    if (nyt <= 0)
        return true;
    TKundeStateCO *kunde = nullptr;
    if (!KaldOgVisFejl(fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(false, nyt); }) || !kunde)
        return true;
    const auto frigiv = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
    OverfoerKunde(kunde, blanket, true);
    OverfoerKurs();
    meNotat->setPlainText(kunde->notat());
    FNotatVedEnter = kunde->notat();
    RydFejl();
    GemBlanket(false);
    pocBlanket->ShowObject();
    FKundeNrVedEnter = AktuelBlanket()->kundeNr();
    if (fmErrorPanel->HarFejl()) {
        edKundenr->setFocus();
        return false;
    }
    return true;
}

void TfrmFakturering::OverfoerKunde(TKundeStateCO *Kunde, TBlanketStateCO *Blanket, bool Overskriv)
{
    esBlanket->Start();
    const auto stop = qScopeGuard([this] { esBlanket->Stop(); });
    TBetalBetingStateCO *beting = nullptr;
    TIndbetalMaadeStateCO *maade = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        beting = TFakturaUtilController::HentBetalBeting(Kunde->betalbetingidx());
        maade = TFakturaUtilController::HentIndbetalMaade(Kunde->indbetalmaadeidx());
    });
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(beting);
        TKOVForretningsKlasse::Free(maade);
    });
    Blanket->SetkundeNr(Kunde->kundeNr());
    FKundeNrVedEnter = Kunde->kundeNr();
    Blanket->SetkontoGrund(Kunde->kontoGrund());
    Blanket->SetkontoSpec(Kunde->kontoSpec());
    if (Overskriv || Blanket->navn().trimmed().isEmpty())
        Blanket->Setnavn(Kunde->navn());
    if (Overskriv || Blanket->titel().trimmed().isEmpty())
        Blanket->Settitel(Kunde->titel());
    if (Overskriv || Blanket->adresse().trimmed().isEmpty())
        Blanket->Setadresse(Kunde->adresse());
    Blanket->Setadresse2(Kunde->adresse2());
    if (Overskriv || Blanket->postNummer().isEmpty())
        Blanket->SetpostNummer(Kunde->postNummer());
    if (Overskriv || Blanket->byNavn().isEmpty())
        Blanket->SetbyNavn(Kunde->byNavn());
    Blanket->Setland(Kunde->land());
    Blanket->SettelefonNummer1(Kunde->telefonNummer1());
    Blanket->SettelefonNummer2(Kunde->telefonNummer2());
    Blanket->SetfaxNummer(Kunde->faxNummer());
    Blanket->SetemailAdresse1(Kunde->emailAdresse1());
    Blanket->SetwebAdresse(Kunde->webAdresse());
    Blanket->Setattention(Kunde->attention());
    Blanket->SetrabatProcent(Kunde->rabatProcent());
    Blanket->SetcvrNummer(Kunde->cvrNummer());
    Blanket->SetchrNummer(Kunde->chrNummer());
    Blanket->SetmomsnrUdenlandsk(Kunde->momsnrUdenlandsk());
    Blanket->SetAnvendeFaktura(Kunde->AnvendeFaktura());
    Blanket->SeteanNr(Kunde->eanNr());
    Blanket->SetlevAdrNavn(QString());
    Blanket->SetlevAdrAdresse(QString());
    Blanket->SetlevAdrAdresse2(QString());
    Blanket->SetlevAdrPostnr(QString());
    Blanket->SetlevAdrBy(QString());
    if (const int n = Kunde->levAdrAktivNr(); n > 0) {
        const auto felt
            = [&](const char *Format) { return Kunde->GetPropertyByName(QString::asprintf(Format, n)).toString(); };
        Blanket->SetlevAdrNavn(felt("levAdr%dNavn"));
        Blanket->SetlevAdrAdresse(felt("levAdr%dAdresse"));
        Blanket->SetlevAdrAdresse2(felt("levAdr%dAdresse2"));
        Blanket->SetlevAdrPostnr(felt("levAdr%dpostnr"));
        Blanket->SetlevAdrBy(felt("levAdr%dby"));
    }
    OverfoerBetalingsbetingelse(Blanket, beting);
    OverfoerIndbetalingsmaade(Blanket, maade);
    const int type = Blanket->blanketType();
    if (type != btKladde && type != btTilbud && type != btOrdre)
        Blanket->SetblanketType(btKladde);
    Blanket->Setsendt(false);
    Blanket->Setudskrevet(false);
    Blanket->betalesSenestDato()->SetAsInteger(
        BeregnBetalesSenest(Blanket->fakturaDato()->AsInteger(), Blanket->betbetingType(), Blanket->betbetingDage()));
    if (Blanket->udskLayoutIdx().isEmpty()) {
        if (type == btTilbud)
            Blanket->SetudskLayoutIdx(Kunde->udsktypetilbudidx());
        else if (type == btOrdre)
            Blanket->SetudskLayoutIdx(Kunde->udsktypeordreidx());
        else if (Blanket->betMaadeType() == 2)
            Blanket->SetudskLayoutIdx(Kunde->udsktypegiroidx());
        else
            Blanket->SetudskLayoutIdx(Kunde->udsktypefakturaidx());
    }
    Blanket->SetudskLayoutNavn(QString());
    Blanket->SetvalutaBetegnelse(Kunde->valutaBetegnelse());
    Blanket->SetvalutakursIndtast(0);
    if (!Kunde->valutaBetegnelse().trimmed().isEmpty())
        Blanket->SetvalutakursIndtast(HentValutakurs(Kunde->valutaBetegnelse(), Blanket->fakturaDato()->AsInteger()));
    Blanket->SetmomsFravalg(Kunde->momsFravalg());
}

// The rate stays 0 (every price then converts to 0) unless exactly one quote answers: the panel says why and
// the user types the rate. Kroner need no quote: 100 kroner are 100 kroner.
double TfrmFakturering::HentValutakurs(const QString &Valuta, int Dato)
{
    if (Valuta.trimmed().compare(QStringLiteral("DKK"), Qt::CaseInsensitive) == 0)
        return 100;
    RydFejl();
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    double kurs = 0;
    QString besked;
    if (SystemKlasse()->KursFacade()->hentValutakurs(Valuta.trimmed(), &dato, &dato, kurs, besked))
        return kurs;
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QStringLiteral("valutakursIndtast"), 0, besked));
    VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true, .Fokus = oneKurs});
    FBevarFejlEnGang = true;
    if (!panValglinje2->isVisible())
        mniValgLinje->trigger();
    QTimer::singleShot(0, oneKurs, [this] { oneKurs->setFocus(); });
    return 0;
}

void TfrmFakturering::GemBlanket(bool GemAktivtFelt, bool GemLinien)
{
    auto *blanket = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    if (!blanket)
        return;
    if (ErLaast() || !HarSkriveAdgang()) {
        esBlanket->Rollback();
        esBlanketLinier->Rollback();
        return;
    }
    if (GemAktivtFelt)
        OpdaterAktivtFelt(pocBlanket);
    if (GemLinien)
        grBlanketLinier->UpdateCurrentRow();
    if (!esBlanket->HasChanges())
        return;
    const TTimeglas timeglas;
    const qint64 foer = FGemtKundeNr;
    TBlanketStateCO *gemt = nullptr;
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] {
            GemEnGang([&] { gemt = SystemKlasse()->faktureringFacade()->saveBlanket(SysNrFakturering(), blanket); },
                [&] {
                    const bool fundet = SystemKlasse()->faktureringFacade()->blanketGemt(SysNrFakturering(), blanket);
                    if (fundet)
                        gemt = blanket;
                    return fundet;
                });
        },
        {.Ryd = true, .Obj = blanket, .ObjektetsFoerst = true, .Bip = true});
    if (ok && gemt) {
        esBlanket->Commit();
        const bool kontant = gemt->kundeNr() == KontantKundeNr && foer != KontantKundeNr;
        VisBlanket(gemt);
        if (kontant) {
            FLukker = false;
            VisFejlTekst(FejlKontantKunde);
        }
    }
    pocBlanket->ShowObject();
}

void TfrmFakturering::ForladHoved()
{
    RydFejl();
    // Into the lines the header alone is saved: the row the user comes to is about to be typed, not left, and
    // storing it would drop its untouched new line under the editor being opened.
    GemBlanket(true, !grBlanketLinier->hasFocus() && !grBlanketLinier->EditorHasFocus());
    if (fmErrorPanel->HarFejl() && !fmErrorPanel->HarFejlkode(FejlKontantKunde))
        edKundenr->setFocus();
}

void TfrmFakturering::FakturaDatoForladt()
{
    OpdaterAktivtFelt(pocBlanket);
    TBlanketStateCO *blanket = AktuelBlanket();
    const int dato = blanket->fakturaDato()->AsInteger();
    if (dato == FFakturaDatoVedEnter)
        return;
    if (dato > DatoSomTal(Kalender::IDag()))
        VisFejlTekst(FejlDatoEfterIDag);
    esBlanket->Start();
    blanket->betalesSenestDato()->SetAsInteger(
        BeregnBetalesSenest(dato, blanket->betbetingType(), blanket->betbetingDage()));
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

// The town is kept when the master data know no town of the number, and the number when they know none of
// the town.
void TfrmFakturering::PostNummerByForladt(bool FraPostNummer)
{
    QLineEdit *felt = FraPostNummer ? static_cast<QLineEdit *>(edpostNummer) : edbyNavn;
    QLineEdit *andet = FraPostNummer ? static_cast<QLineEdit *>(edbyNavn) : edpostNummer;
    if (felt->text() == FPostNrByVedEnter)
        return;
    RydFejl();
    QString svar;
    KaldOgVisFejl(fmErrorPanel, [&] {
        SystemKlasse()->stamoplysningerFacade()->findPostNummerBy(
            FraPostNummer ? felt->text() : QString(), FraPostNummer ? QString() : felt->text(), svar);
    });
    if (svar.trimmed().isEmpty())
        return;
    OpdaterAktivtFelt(pocBlanket);
    esBlanket->Start();
    if (FraPostNummer)
        AktuelBlanket()->SetbyNavn(svar.trimmed());
    else
        AktuelBlanket()->SetpostNummer(svar.trimmed());
    esBlanket->Stop();
    andet->setText(svar.trimmed());
}

void TfrmFakturering::GemNotat()
{
    if (!HarSkriveAdgang() || meNotat->toPlainText() == FNotatVedEnter)
        return;
    const qint64 kundeNr = AktuelBlanket()->kundeNr();
    if (kundeNr > 0)
        KaldOgVisFejl(fmErrorPanel, [&] {
            SystemKlasse()->faktureringFacade()->opdaterNotat(SysNrFakturering(), meNotat->toPlainText(), kundeNr);
        });
    FNotatVedEnter = meNotat->toPlainText();
}

// Whether the line's price and totals fit in a posting, its VAT included.
bool TfrmFakturering::LinienKanBogfoeres(const TBlanketLinieStateCO *Linie)
{
    const double pris = Linie->salgsPris() == TQ27CorbaObject::NullFloat ? 0 : Linie->salgsPris();
    const double ialt = Linie->prisIalt() * (1 + std::max(0.0, Linie->momsSats()) / 100);
    return std::isfinite(ialt) && std::abs(pris) <= MaksBeloeb && std::abs(Linie->prisIalt()) <= MaksBeloeb
        && std::abs(ialt) <= MaksBeloeb;
}

void TfrmFakturering::GemLinie()
{
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || !HarSkriveAdgang() || !KanRedigere())
        return;
    // A commit run while the line's save waits for the server (the wait lets events go) would send the new line a
    // second time; it is saved once more after the first answer, under the id that answer gave it.
    if (FGemmerLinie == linie) {
        FGemLinienIgen = true;
        return;
    }
    const TTimeglas timeglas;
    bool gemt = false;
    do {
        FGemLinienIgen = false;
        const QScopedValueRollback<TBlanketLinieStateCO *> gemmer(FGemmerLinie, linie);
        linie->SetblanketId(AktuelBlanket()->ObjectID());
        if (TKOVCorbaObject::IsNewID(linie->ObjectID()))
            GivLedigtLoebeNr(linie);
        gemt = KaldOgVisFejl(fmErrorPanel,
            [&] {
                GemEnGang([&] { SystemKlasse()->faktureringFacade()->saveBlanketLinie(SysNrFakturering(), linie); },
                    [&] { return SystemKlasse()->faktureringFacade()->blanketLinieGemt(SysNrFakturering(), linie); });
            },
            {.Ryd = true, .Obj = linie, .ObjektetsFoerst = true, .Bip = true});
    } while (gemt && FGemLinienIgen && AktuelLinie() == linie);
    HuskIkkeGemtLinie(linie, gemt);
    grBlanketLinier->RedrawCurrentRow();
    BeregnSumFelter();
}

void TfrmFakturering::HuskIkkeGemtLinie(TBlanketLinieStateCO *Linie, bool Gemt)
{
    const qsizetype i = FIkkeGemteLinier.indexOf(Linie);
    if (Gemt && i >= 0) {
        TKOVForretningsKlasse::Free(FIkkeGemteLinier.takeAt(i));
    } else if (!Gemt && i < 0) {
        Linie->IncRefCount();
        FIkkeGemteLinier.append(Linie);
    }
}

void TfrmFakturering::GlemIkkeGemteLinier()
{
    while (!FIkkeGemteLinier.isEmpty())
        TKOVForretningsKlasse::Free(FIkkeGemteLinier.takeLast());
}

// The item of exactly the typed number fills the line; an item that cannot be invoiced is refused.
void TfrmFakturering::VareNrIndtastet(TBlanketLinieStateCO *Linie, TKOVError *&Fejl)
{
    if (Linie->vareNr().trimmed().isEmpty())
        return;
    TKOVObjectList *varer = nullptr;
    const auto frigiv = qScopeGuard([&varer] { FreeAndNilObjectList(varer); });
    if (!KaldOgVisFejl(fmErrorPanel, [&] { varer = TFakturaUtilController::FindVarer(Linie->vareNr().trimmed()); })
        || !varer || varer->Count() != 1)
        return;
    const auto *vare = static_cast<TVareStateCO *>(varer->Objects(0));
    if (vare->kontonummer()->AsInteger() == IkkeFakturerbarKonto) {
        Fejl = TKOVError::CreateFmt(QStringLiteral("vareNr"), FejlVareIkkeFakturerbar, QString(), {vare->vareNr()});
        Fejl->SetSeverity(TKOVError::sevWarning);
        return;
    }
    esBlanketLinier->Start();
    OverfoerVare(vare, Linie);
    esBlanketLinier->Stop();
    if (Linie->antal() == 0 || Linie->antal() == kHeltalNull)
        Linie->Setantal(1);
}

void TfrmFakturering::OverfoerVare(const TVareStateCO *Vare, TBlanketLinieStateCO *Linie)
{
    Linie->SetvareNr(Vare->vareNr());
    Linie->SetvareBetegnelse(Vare->navn());
    Linie->Setenhed(Vare->enhed());
    Linie->SetsalgsPris(Vare->salgsPris());
    Linie->SetrabatPct(Vare->rabat());
    Linie->SettillaegPct(Vare->tillaeg());
    Linie->SetmomsKode(Vare->momsKode());
    Linie->SetmomsSats(Vare->momsSats());
    Linie->SetmomsForvalg(Vare->momsForvalg());
}

void TfrmFakturering::NyLinie()
{
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    TBlanketLinieStateCO *aktuel = AktuelLinie();
    if (aktuel && TKOVCorbaObject::IsNewID(aktuel->ObjectID()) && !grBlanketLinier->IsRowModified())
        return;
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    const int indeks = aktuel && linier->IndexOf(aktuel) >= 0 ? linier->IndexOf(aktuel) + 1 : linier->Count();
    const auto mellem = [&] {
        const qint64 foer
            = indeks > 0 ? static_cast<TBlanketLinieStateCO *>(linier->Objects(indeks - 1))->loebeNr() : 0;
        qint64 efter = foer + LoebeNrSkridt;
        for (int i = 0; i < linier->Count(); ++i) {
            const qint64 nr = static_cast<TBlanketLinieStateCO *>(linier->Objects(i))->loebeNr();
            if (nr > foer && nr < efter)
                efter = nr;
        }
        const qint64 nr = MidterLoebeNr(foer, efter);
        return nr == foer ? qint64(0) : nr;
    };
    qint64 nr = mellem();
    if (nr == 0) {
        TKOVObjectList *nye = nullptr;
        if (!KaldOgVisFejl(fmErrorPanel, [&] {
                nye = MedGenforsoeg([&] {
                    return SystemKlasse()->faktureringFacade()->renummererBlanket(
                        SysNrFakturering(), AktuelBlanket()->ObjectID());
                });
            }))
            return;
        const auto frigiv = qScopeGuard([&nye] { FreeAndNilObjectList(nye); });
        TagLoebeNr(nye);
        nr = mellem();
        if (nr == 0) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(
                QStringLiteral("loebeNr"), 0, QString::fromUtf8("Fejl i DanNytLoebenr - Løbenr kan ikke beregnes")));
            VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true});
            return;
        }
    }
    auto *linie = CreateNew<TBlanketLinieStateCO>();
    linie->SetblanketId(AktuelBlanket()->ObjectID());
    linie->SetblanketKurs(AktuelBlanket()->valutakursIndtast());
    linie->SetloebeNr(nr);
    grBlanketLinier->InsertObject(linie, indeks, true, true);
    TKOVForretningsKlasse::Free(linie);
    grBlanketLinier->GotoCell(0, indeks + grBlanketLinier->FixedRows());
    grBlanketLinier->setFocus();
}

void TfrmFakturering::SletLinie()
{
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || !KanRedigere() || !HarSkriveAdgang())
        return;
    if (!TKOVCorbaObject::IsNewID(linie->ObjectID())) {
        if (!FaktSletEnkelt(fmErrorPanel, linie,
                [](TKOVObjectList *Liste) { SystemKlasse()->faktureringFacade()->deleteBlanketLinier(Liste); }))
            return;
    }
    esBlanketLinier->Rollback();
    HuskIkkeGemtLinie(linie, true);
    const int indeks = grBlanketLinier->GetObjectList()->IndexOf(linie);
    if (indeks >= 0) {
        // The grid's and the form's references go; the line controller's keeps it until it moves on.
        grBlanketLinier->GetObjectList()->Delete(indeks);
        if (AktuelBlanket()->BlanketLinier()->Remove(linie) >= 0)
            TKOVForretningsKlasse::Free(linie);
        TKOVForretningsKlasse::Free(linie);
        grBlanketLinier->ResetRows();
        grBlanketLinier->RedrawList();
    }
    BeregnSumFelter();
}

// A failed second save would leave both lines on one running number: the first is saved back.
void TfrmFakturering::FlytLinie(bool Op)
{
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    const TTimeglas timeglas;
    grBlanketLinier->UpdateCurrentRow();
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || TKOVCorbaObject::IsNewID(linie->ObjectID()))
        return;
    TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    const int indeks = linier->IndexOf(linie);
    const int andenIndeks = Op ? indeks - 1 : indeks + 1;
    if (indeks < 0 || andenIndeks < 0 || andenIndeks >= linier->Count())
        return;
    auto *nabo = static_cast<TBlanketLinieStateCO *>(linier->Objects(andenIndeks));
    if (TKOVCorbaObject::IsNewID(nabo->ObjectID()))
        return;
    const qint64 linieNr = linie->loebeNr();
    const qint64 naboNr = nabo->loebeNr();
    TFaktureringFacadeCO *facade = SystemKlasse()->faktureringFacade();
    nabo->SetloebeNr(linieNr);
    if (!KaldOgVisFejl(fmErrorPanel, [&] { facade->saveBlanketLinie(SysNrFakturering(), nabo); },
            {.Ryd = true, .Obj = nabo, .ObjektetsFoerst = true})) {
        nabo->SetloebeNr(naboNr);
        return;
    }
    linie->SetloebeNr(naboNr);
    if (!KaldOgVisFejl(fmErrorPanel, [&] { facade->saveBlanketLinie(SysNrFakturering(), linie); },
            {.Ryd = true, .Obj = linie, .ObjektetsFoerst = true})) {
        linie->SetloebeNr(linieNr);
        nabo->SetloebeNr(naboNr);
        TfmErrorPanel tavs;
        KaldOgVisFejl(&tavs, [&] { facade->saveBlanketLinie(SysNrFakturering(), nabo); });
        grBlanketLinier->RedrawList();
        return;
    }
    grBlanketLinier->SortList();
    grBlanketLinier->RedrawList();
    grBlanketLinier->GotoCell(grBlanketLinier->Col(), linier->IndexOf(linie) + grBlanketLinier->FixedRows());
}

// A refused delete leaves the form on the screen with the server's error.
void TfrmFakturering::SletKladde()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    if (!FaktSletEnkelt(fmErrorPanel, blanket,
            [](TKOVObjectList *Liste) { SystemKlasse()->faktureringFacade()->deleteBlanketter(Liste); }))
        return;
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    grBlanketLinier->ClearList();
    pocBlanket->SetObject(nullptr);
    NyBlanket(false, btKladde);
}

void TfrmFakturering::Vareliste()
{
    GemBlanket(true);
    grBlanketLinier->UpdateCurrentRow();
    if (!KanRedigere() || !HarSkriveAdgang())
        return;
    TKOVObjectList *valgte = nullptr;
    if (!TfrmVareListe::Vaelg(this, nullptr, true, valgte) || !valgte)
        return;
    const auto frigiv = qScopeGuard([&valgte] { FreeAndNilObjectList(valgte); });
    const TTimeglas timeglas;
    TBlanketStateCO *blanket = AktuelBlanket();
    const TBlanketLinieStateCO *foerste = nullptr;
    for (int i = 0; i < valgte->Count(); ++i) {
        const auto *vare = static_cast<TVareStateCO *>(valgte->Objects(i));
        auto *linie = CreateNew<TBlanketLinieStateCO>();
        const auto frigivLinie = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
        qint64 sidste = 0;
        for (int j = 0; j < blanket->BlanketLinier()->Count(); ++j)
            sidste = std::max(
                sidste, static_cast<TBlanketLinieStateCO *>(blanket->BlanketLinier()->Objects(j))->loebeNr());
        linie->SetloebeNr(sidste + LoebeNrSkridt);
        linie->SetblanketId(blanket->ObjectID());
        linie->SetblanketKurs(blanket->valutakursIndtast());
        OverfoerVare(vare, linie);
        TBlanketLinieStateCO *gemt = nullptr;
        if (!KaldOgVisFejl(fmErrorPanel,
                [&] {
                    GemEnGang(
                        [&] {
                            gemt = SystemKlasse()->faktureringFacade()->saveBlanketLinie(SysNrFakturering(), linie);
                        },
                        [&] {
                            return SystemKlasse()->faktureringFacade()->blanketLinieGemt(SysNrFakturering(), linie);
                        });
                },
                {.Ryd = true, .Obj = linie, .ObjektetsFoerst = true, .Bip = true}))
            break;
        TBlanketLinieStateCO *vis = gemt ? gemt : linie;
        if (!foerste)
            foerste = vis;
        blanket->BlanketLinier()->Add(vis);
        vis->IncRefCount();
    }
    // The grid is shown anew: its empty line stays the last.
    VisLinier(blanket);
    BeregnSumFelter();
    if (foerste)
        grBlanketLinier->GotoCell(0, grBlanketLinier->GetObjectList()->IndexOf(foerste) + grBlanketLinier->FixedRows());
    grBlanketLinier->setFocus();
}

void TfrmFakturering::KundeOverfoert(TKundeStateCO *Kunde)
{
    OverfoerKunde(Kunde, AktuelBlanket(), true);
    OverfoerKurs();
    meNotat->setPlainText(Kunde->notat());
    FNotatVedEnter = Kunde->notat();
    RydFejl();
    GemBlanket(true);
    FKundeNrVedEnter = AktuelBlanket()->kundeNr();
    if (AktuelBlanket()->kundeNr() == 0)
        VisFejlTekst(FejlKontantKunde);
    pocBlanket->ShowObject();
    if (fmErrorPanel->HarFejl())
        edKundenr->setFocus();
}

void TfrmFakturering::OpretRetKunde()
{
    OpdaterAktivtFelt(pocBlanket);
    GemNotat();
    TBlanketStateCO *blanket = AktuelBlanket();
    TKundeStateCO *kunde = nullptr;
    if (blanket && blanket->kundeNr() > 0)
        KaldOgVisFejl(fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(true, blanket->kundeNr()); });
    if (!kunde) {
        kunde = CreateNew<TKundeStateCO>();
        if (blanket) {
            kunde->SetkundeNr(blanket->kundeNr());
            kunde->Setnavn(blanket->navn());
            kunde->Setadresse(blanket->adresse());
            kunde->SetpostNummer(blanket->postNummer());
            kunde->SetbyNavn(blanket->byNavn());
            kunde->Setattention(blanket->attention());
        }
    }
    const auto frigiv = qScopeGuard([kunde] { TKOVForretningsKlasse::Free(kunde); });
    // A new form takes a customer as well: the header is saved with it.
    if (TfrmKundeOpret::Vis(this, kunde, !ErLaast()) != 1 || !HovedKanRettes())
        return;
    KundeOverfoert(kunde);
}

void TfrmFakturering::Kundeopfoelgning()
{
    auto *soeg = CreateNew<TKundeOpfoelgningSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    // The follow-up searches on what is typed in the focused field, read before the header is saved.
    QWidget *fokus = QApplication::focusWidget();
    const auto i = [fokus](QWidget *Felt) { return fokus && (fokus == Felt || Felt->isAncestorOf(fokus)); };
    if (i(edKundenr)) {
        bool ok = false;
        const qint64 nr = edKundenr->text().trimmed().toLongLong(&ok);
        if (ok)
            soeg->SetkundeNr(nr);
    } else if (i(ednavn)) {
        soeg->Setnavn(ednavn->text());
    }
    GemBlanket(true);
    GemNotat();
    TKundeStateCO *kunde = nullptr;
    TfrmKundeOpfoelgning::Vaelg(this, soeg, kunde);
}

void TfrmFakturering::Kundeliste()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    auto *soeg = CreateNew<TKundeSoegeParamStateCO>();
    soeg->SetDefaults();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    // The list searches on what is typed in the focused field; that text is not stored into the form.
    QWidget *fokus = QApplication::focusWidget();
    const auto i = [fokus](QWidget *Felt) { return fokus && (fokus == Felt || Felt->isAncestorOf(fokus)); };
    if (blanket) {
        if (i(edKundenr)) {
            bool ok = false;
            const qint64 nr = edKundenr->text().trimmed().toLongLong(&ok);
            if (ok)
                soeg->SetkundeNr(nr);
        } else if (i(ednavn)) {
            soeg->Setnavn(ednavn->text());
        } else if (i(edadresse)) {
            soeg->Setadresse(edadresse->text());
        } else if (i(edpostNummer)) {
            soeg->SetpostNummer(edpostNummer->text());
        } else if (i(edbyNavn)) {
            soeg->SetbyNavn(edbyNavn->text());
        }
    }
    GemBlanket(false);
    GemNotat();
    TKundeStateCO *kunde = nullptr;
    const bool valgt = TfrmKundeListe::Vaelg(this, soeg, !ErLaast(), kunde) && kunde;
    const auto frigiv = qScopeGuard([&kunde] { TKOVForretningsKlasse::Free(kunde); });
    blanket = AktuelBlanket();
    if (!valgt || !HovedKanRettes()
        || (kunde->kundeNr() > 0 && blanket->kundeNr() >= 0 && kunde->kundeNr() != blanket->kundeNr()
            && !FakturaSpoerg(SpoergKundeskift))) {
        esBlanket->Rollback();
        pocBlanket->ShowObject();
        return;
    }
    KundeOverfoert(kunde);
}

void TfrmFakturering::VaelgBetalingsbetingelse()
{
    TBetalBetingStateCO *beting = nullptr;
    if (!TfrmBetalingsBetingelser::Vaelg(this, beting, !ErLaast()) || !beting)
        return;
    const auto frigiv = qScopeGuard([beting] { TKOVForretningsKlasse::Free(beting); });
    RetHoved([this, beting](TBlanketStateCO *Blanket) {
        OverfoerBetalingsbetingelse(Blanket, beting);
        Blanket->betalesSenestDato()->SetAsInteger(BeregnBetalesSenest(
            Blanket->fakturaDato()->AsInteger(), Blanket->betbetingType(), Blanket->betbetingDage()));
    });
}

void TfrmFakturering::VaelgIndbetalingsmaade()
{
    TIndbetalMaadeStateCO *maade = nullptr;
    if (!TfrmIndbetalMaade::Vaelg(this, maade, !ErLaast()) || !maade)
        return;
    const auto frigiv = qScopeGuard([maade] { TKOVForretningsKlasse::Free(maade); });
    RetHoved([this, maade](TBlanketStateCO *Blanket) {
        // The print template depends on whether giro is used.
        if (maade->indbetalMaadeType() != Blanket->betMaadeType()) {
            Blanket->SetudskLayoutIdx(QString());
            Blanket->SetudskLayoutNavn(QString());
        }
        OverfoerIndbetalingsmaade(Blanket, maade);
    });
}

void TfrmFakturering::VisOrdrer()
{
    GemBlanket(true);
    GemNotat();
    TBlanketStateCO *blanket = AktuelBlanket();
    QString id;
    qint64 kundeNr = blanket ? blanket->kundeNr() : -1;
    if (TfrmVisOrdrer::Vis(this, true, id, kundeNr, blanket, [this] { return NyKladde(); })) {
        if (!id.isEmpty()) {
            VisBlanketMedId(id);
            FKundeNrVedEnter = AktuelBlanket() ? AktuelBlanket()->kundeNr() : -1;
        } else if (kundeNr > 0) {
            NyBlanket(false, btOrdre);
            FKundeNrVedEnter = -1;
            esBlanket->Start();
            AktuelBlanket()->SetkundeNr(kundeNr);
            esBlanket->Stop();
            if (KundeNrForladt()) {
                esBlanket->Start();
                AktuelBlanket()->SetblanketType(btOrdre);
                esBlanket->Stop();
                pocBlanket->ShowObject();
            }
        }
        grBlanketLinier->setFocus();
    }
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    BeregnSumFelter();
}

bool TfrmFakturering::HovedKanRettes() const
{
    return pocBlanket->CurrentObject() && !ErLaast() && HarSkriveAdgang();
}

void TfrmFakturering::RetHoved(const std::function<void(TBlanketStateCO *)> &Ret)
{
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!HovedKanRettes())
        return;
    esBlanket->Start();
    Ret(blanket);
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

void TfrmFakturering::KopiTilKladde()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    TBlanketStateCO *kopi = nullptr;
    TMultiError *fejl = nullptr;
    const auto frigiv = qScopeGuard([&] {
        delete fejl;
        TKOVForretningsKlasse::Free(kopi);
    });
    // The customer's drafts before the copy: a copy whose answer was lost is the draft that was not among them.
    const qint64 kunde = blanket->kundeNr();
    QStringList kladder;
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] { kladder = SystemKlasse()->faktureringFacade()->kladdeIder(SysNrFakturering(), kunde); },
            {.Ryd = true}))
        return;
    const auto kopier
        = [&] { kopi = SystemKlasse()->faktureringFacade()->kopiBlanket(SysNrFakturering(), blanket, fejl); };
    const auto kopieret = [&] {
        for (const QString &id : SystemKlasse()->faktureringFacade()->kladdeIder(SysNrFakturering(), kunde)) {
            if (!kladder.contains(id)) {
                kopi = TFakturaUtilController::HentBlanketMedId(id);
                return kopi != nullptr;
            }
        }
        return false;
    };
    if (!KaldOgVisFejl(
            fmErrorPanel, [&] { GemEnGang(kopier, kopieret); }, {.Ryd = true, .Obj = blanket, .ObjektetsFoerst = true}))
        return;
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl);
    if (!kopi)
        return;
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    VisBlanket(kopi);
    FKundeNrVedEnter = kopi->kundeNr();
    BeregnSumFelter();
    grBlanketLinier->setFocus();
}

// The server locks the order; the form is read anew to show it locked.
void TfrmFakturering::LaasOrdre()
{
    RydFejl();
    const QString id = AktuelBlanket()->ObjectID();
    TMultiError *fejl = nullptr;
    const auto frigiv = qScopeGuard([&fejl] { delete fejl; });
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] { SystemKlasse()->faktureringFacade()->laasOrdre(SysNrFakturering(), id, true, fejl); }, {.Ryd = true});
    VisBlanketMedId(id);
    if (!ok)
        return;
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl);
    else
        VisFejlTekst(FejlOrdreLaast);
}

// Without a surcharge item of the member's the user names one first; cancelling leaves the form alone.
void TfrmFakturering::BeregnTillaeg()
{
    TVareStateCO *vare = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] { vare = TFakturaUtilController::HentTillaegVare(); });
    const bool harVare = vare != nullptr;
    TKOVForretningsKlasse::Free(vare);
    if (!harVare && !TfrmVaelgTillaegVare::Vaelg(this))
        return;
    RydFejl();
    TBlanketStateCO *blanket = AktuelBlanket();
    const QString id = blanket->ObjectID();
    TMultiError *fejl = nullptr;
    const auto frigiv = qScopeGuard([&fejl] { delete fejl; });
    const bool ok = KaldOgVisFejl(fmErrorPanel,
        [&] { SystemKlasse()->faktureringFacade()->beregnTillaeg(SysNrFakturering(), blanket, fejl); }, {.Ryd = true});
    VisBlanketMedId(id);
    if (!ok)
        return;
    if (fejl && fejl->Count() > 0)
        VisFejl(fmErrorPanel, fejl);
    else
        VisFejl(fmErrorPanel, FejlTillaegBeregnet, TFejlVisning{.Som = TfmErrorPanel::tyInformation});
}

void TfrmFakturering::VaelgSted()
{
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    const bool valgt = TfrmSteder::VaelgSted(this, nullptr, !ErLaast(), false, QLatin1Char('E'), sted, aendret);
    const auto frigiv = qScopeGuard([&sted] { TKOVForretningsKlasse::Free(sted); });
    const auto *kode = dynamic_cast<const TStederStateCO *>(sted);
    if (!valgt || !kode || !HovedKanRettes())
        return;
    esBlanket->Start();
    AktuelBlanket()->SetkodeSted(kode->kodeSted());
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

// The rate goes into the current line; leaving the row saves it.
void TfrmFakturering::VaelgMomssats()
{
    TKOVForretningsKlasse *valgt = nullptr;
    const bool ok = TfrmMoms::VaelgMomssats(this, !ErLaast(), 1, valgt);
    const auto frigiv = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
    const auto *sats = dynamic_cast<const TMomsSatsStateCO *>(valgt);
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (ok && sats && linie && KanRedigere() && HarSkriveAdgang()) {
        grBlanketLinier->SaetValgtVaerdi(esBlanketLinier, QStringLiteral("momsKode"), [&] {
            linie->SetmomsKode(sats->momsKode());
            linie->SetmomsForvalg(sats->forvalg());
            linie->SetmomsSats(sats->momsSats());
        });
    }
    BeregnSumFelter();
}

void TfrmFakturering::VaelgLeveringsAdresse()
{
    TLeveringsAdresse *adresse = nullptr;
    const bool valgt = TfrmLeveringsAdresse::Vaelg(this, !ErLaast(), adresse, AktuelBlanket()->kundeNr());
    const auto frigiv = qScopeGuard([&adresse] { TKOVForretningsKlasse::Free(adresse); });
    if (!valgt || !adresse || !HovedKanRettes())
        return;
    TBlanketStateCO *blanket = AktuelBlanket();
    esBlanket->Start();
    blanket->SetlevAdrNavn(adresse->navn());
    blanket->SetlevAdrAdresse(adresse->adresse());
    blanket->SetlevAdrAdresse2(adresse->adresse2());
    blanket->SetlevAdrPostnr(adresse->postnr());
    blanket->SetlevAdrBy(adresse->byNavn());
    esBlanket->Stop();
    pocBlanket->ShowObject();
}

// The templates offered follow the form's kind; a read-only form stores the choice on the server.
void TfrmFakturering::VaelgUdskriftstype()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    QString type;
    switch (blanket->blanketType()) {
    case btTilbud:
        type = fakturering::UDSKTYPE_TILBUD.toString();
        break;
    case btOrdre:
        type = fakturering::UDSKTYPE_ORDRE.toString();
        break;
    case btKladde:
    case btFaktura:
        type = (blanket->betMaadeType() == 2 ? fakturering::UDSKTYPE_GIRO : fakturering::UDSKTYPE_FAKTURA).toString();
        break;
    default:
        break;
    }
    TUdskriftSkabelonStateCO *skabelon = nullptr;
    const bool valgt = TfrmAabnSkabelon::Kald(this, skabelon, type, false, QString::fromUtf8("Ov&erfør"));
    const auto frigiv = qScopeGuard([&skabelon] { TKOVForretningsKlasse::Free(skabelon); });
    if (!valgt || !skabelon || !HarSkriveAdgang())
        return;
    if (!ErLaast()) {
        esBlanket->Start();
        blanket->SetudskLayoutIdx(skabelon->ObjectID());
        blanket->SetudskLayoutNavn(skabelon->AsPresentation());
        esBlanket->Stop();
        pocBlanket->ShowObject();
        return;
    }
    if (KaldOgVisFejl(fmErrorPanel,
            [&] { SystemKlasse()->faktureringFacade()->opdaterUdskType(blanket->ObjectID(), skabelon->ObjectID()); }))
        IndlaesData();
}

void TfrmFakturering::Regnemaskine()
{
    if (grBlanketLinier->HarFokus() && grBlanketLinier->LommeregnerTilladt())
        grBlanketLinier->VisLommeregner();
    else
        TQ27Lommeregner::VisLommeregner();
}

// The list searches on the typed customer number or name of the focused field, which is not stored.
void TfrmFakturering::Fakturaliste()
{
    RydFejl();
    auto *soeg = CreateNew<TFakturaListeSoegeParamStateCO>();
    const auto frigivSoeg = qScopeGuard([soeg] { TKOVForretningsKlasse::Free(soeg); });
    soeg->SetsysNr(SysNrFakturering());
    QWidget *fokus = QApplication::focusWidget();
    const auto i = [fokus](QWidget *Felt) { return fokus && (fokus == Felt || Felt->isAncestorOf(fokus)); };
    if (i(edKundenr)) {
        bool ok = false;
        const qint64 nr = edKundenr->text().trimmed().toLongLong(&ok);
        if (ok)
            soeg->SetkundeNr(nr);
    } else if (i(ednavn)) {
        soeg->Setnavn(ednavn->text());
    }
    GemBlanket(false);
    GemNotat();
    TBlanketStateCO *blanket = nullptr;
    const auto frigiv = qScopeGuard([&blanket] { TKOVForretningsKlasse::Free(blanket); });
    if (TfmFakturaListe::VaelgBlanket(this, soeg, blanket) && blanket) {
        esBlanket->Rollback();
        esBlanketLinier->Rollback();
        VisBlanket(blanket);
        if (blanket->kundeNr() > 0) {
            TKundeStateCO *kunde = nullptr;
            KaldOgVisFejl(
                fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(true, AktuelBlanket()->kundeNr()); });
            if (kunde) {
                meNotat->setPlainText(kunde->notat());
                TKOVForretningsKlasse::Free(kunde);
            }
        }
        grBlanketLinier->setFocus();
    }
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    BeregnSumFelter();
}

// The customer's drafts: the one chosen opens, else a customer chosen there starts a new draft.
void TfrmFakturering::OpretRetKladde()
{
    TBlanketStateCO *blanket = AktuelBlanket();
    qint64 kundeNr = blanket ? blanket->kundeNr() : -1;
    QString id;
    if (TfrmVisIgangArbejde::Vaelg(this, kundeNr, id)) {
        if (!id.isEmpty()) {
            VisBlanketMedId(id);
            if (TBlanketStateCO *vist = AktuelBlanket()) {
                FKundeNrVedEnter = vist->kundeNr();
                if (vist->kundeNr() > 0) {
                    TKundeStateCO *kunde = nullptr;
                    KaldOgVisFejl(
                        fmErrorPanel, [&] { kunde = TFakturaUtilController::HentKunde(true, vist->kundeNr()); });
                    if (kunde) {
                        meNotat->setPlainText(kunde->notat());
                        TKOVForretningsKlasse::Free(kunde);
                    }
                }
            }
        } else if (kundeNr > 0) {
            NyBlanket(false, btKladde);
            FKundeNrVedEnter = -1;
            esBlanket->Start();
            AktuelBlanket()->SetkundeNr(kundeNr);
            esBlanket->Stop();
            KundeNrForladt();
        }
        grBlanketLinier->setFocus();
    }
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    BeregnSumFelter();
}

void TfrmFakturering::Bogfoer()
{
    RydFejl();
    FBevarFejlEnGang = true;
    const auto nulstil = qScopeGuard([this] {
        // The errors of the posting stay for the one refresh that follows it.
        QTimer::singleShot(0, this, [this] { FBevarFejlEnGang = false; });
    });
    grBlanketLinier->UpdateCurrentRow();
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!blanket || esBlanketLinier->HasChanges())
        return;
    const QString id = blanket->ObjectID();
    const double beloeb = nePrisIaltMMoms->GetKOVValue();
    {
        const TTimeglas timeglas;
        TBogfoerController bogfoering;
        bogfoering.BlanketId = id;
        bogfoering.FejlPanel = fmErrorPanel;
        bogfoering.Ejer = this;
        bogfoering.Bogfoer();
        if (bogfoering.Bogfoert) {
            if (FSenesteBogfoerte)
                TKOVForretningsKlasse::Free(FSenesteBogfoerte);
            FSenesteBogfoerte = nullptr;
            FSenesteBogfoerteHentet = false;
            FBevarFejlEnGang = true;
            VisBlanketMedId(id);
            QApplication::processEvents();
            TBlanketStateCO *bogfoert = AktuelBlanket();
            if (bogfoert && bogfoert->bogfoert() && bogfoert->betbetingType() == BetBetingKontant)
                TfrmKonterKontaltSalg::Vis(this, bogfoert, beloeb);
        }
        pocBlanket->ShowObject();
        grBlanketLinier->setFocus();
    }
    const TBlanketStateCO *efter = AktuelBlanket();
    const bool bogfoert = efter && efter->bogfoert();
    VisFejl(fmErrorPanel, bogfoert ? InfoBogfoert : InfoIkkeBogfoert,
        TFejlVisning{.Ryd = false, .Som = TfmErrorPanel::tyInformation});
    if (fmErrorPanel->HarFejl())
        fmErrorPanel->setFocus();
}

void TfrmFakturering::SendEfaktura()
{
    RydFejl();
    grBlanketLinier->UpdateCurrentRow();
    TBlanketStateCO *blanket = AktuelBlanket();
    if (!blanket)
        return;
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(
        QString(), SpoergEFaktura, QString(), {QString::number(blanket->fakturaNr()), blanket->navn()}));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != KOVMessageBox::IDYES || !blanket->bogfoert())
        return;
    const TTimeglas timeglas;
    const QString id = blanket->ObjectID();
    if (KaldOgVisFejl(fmErrorPanel, [&id] { SystemKlasse()->faktureringFacade()->opbygOgAfsendFakturaer({id}); },
            {.Bip = true})) {
        VisBlanketMedId(id);
        VisFejl(fmErrorPanel, InfoEFakturaSendt, TFejlVisning{.Som = TfmErrorPanel::tyInformation});
    }
    pocBlanket->ShowObject();
}

// The card opens on the period of the current line's date, else on the task choice's.
void TfrmFakturering::VisKontokort()
{
    TPeriodeStateCO *periode = nullptr;
    if (const TBlanketLinieStateCO *linie = AktuelLinie())
        KaldOgVisFejl(fmErrorPanel, [&] {
            periode = MedGenforsoeg([&] {
                return SystemKlasse()->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                    linie->ajourDato(), SysNrFakturering());
            });
        });
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([&] {
        TKOVForretningsKlasse::Free(konto);
        TKOVForretningsKlasse::Free(periode);
    });
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}

void TfrmFakturering::VisVaretekstEditor()
{
    TBlanketLinieStateCO *linie = AktuelLinie();
    if (!linie || !KanRedigere() || !HarSkriveAdgang())
        return;
    grBlanketLinier->StoreCellValue();
    QString tekst = linie->vareBetegnelse();
    QString rtf;
    if (!TfrmRichTextEditDialog::RedigerTekst(QStringLiteral("Editer varetekst"), tekst, rtf, true))
        return;
    grBlanketLinier->SaetValgtVaerdi(
        esBlanketLinier, QStringLiteral("vareBetegnelseAsPlainText"), [&] { linie->SetvareBetegnelse(rtf); });
}

// Only a typed character counts: function keys and the keypad's navigation carry no text.
bool TfrmFakturering::TastIVaretekst(QWidget *Sender, QKeyEvent *Event)
{
    const Qt::KeyboardModifiers skift = Event->modifiers() & ~Qt::KeypadModifier;
    if ((Event->key() == Qt::Key_Plus && (Event->modifiers() & Qt::KeypadModifier)) || skift == Qt::ControlModifier
        || skift == Qt::AltModifier)
        return false;
    auto *felt = qobject_cast<QLineEdit *>(grBlanketLinier->Editor());
    const TObjectColumn *kolonne = grBlanketLinier->GetCurrentColumn();
    if (!felt || Sender != felt || !kolonne || kolonne->PropertyName != QLatin1String("vareBetegnelseAsPlainText")
        || grBlanketLinier->Row() < grBlanketLinier->FixedRows())
        return false;
    const QString tegn = Event->text();
    if (tegn.size() != 1)
        return false;
    const QChar t = tegn.at(0);
    const bool tilladt = t == u',' || t == u'-' || t == u'.' || (t >= u'0' && t <= u'9') || (t >= u'A' && t <= u'Z')
        || (t >= u'a' && t <= u'z') || QStringView(u"ÅÆØåæø").contains(t);
    if (!tilladt || felt->text().size() <= 30)
        return false;
    felt->setText(felt->text() + t);
    reqVisVareTekstEditor->PostRequest(nullptr);
    return true;
}

bool TfrmFakturering::event(QEvent *Event)
{
    if (IsKOVMessage(Event, MainFormMsg::FakturaOverspringLukket)) {
        InitOverspring();
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::FakturaGenereltAendret)) {
        reqInitKolonner->PostRequest(nullptr);
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::FakturaGenereltMaaAendres)) {
        grBlanketLinier->StoreCellValue();
        if (grBlanketLinier->IsRowModified())
            grBlanketLinier->UpdateCurrentRow();
        const bool fejl = fmErrorPanel->HarFejl();
        if (fejl)
            VisFejlIBoks(FejlRetFoerSkift, {.Som = TfmErrorPanel::tyAdvarsel});
        static_cast<TMessageEvent *>(Event)->Result = fejl ? 1 : 0;
        return true;
    }
    return TfrmQ27::event(Event);
}

bool TfrmFakturering::SoegefeltF4(QObject *Felt)
{
    if (Felt == oeValutabetegnelse || Felt == oneKurs)
        return false;
    if (Felt == edSted)
        VaelgSted();
    else if (Felt == edBetalBetingAsText)
        VaelgBetalingsbetingelse();
    else if (Felt == edIndbetalMaadeAsText)
        VaelgIndbetalingsmaade();
    else if (Felt == edLeveringsAdresseAsText)
        VaelgLeveringsAdresse();
    else if (Felt == edUdskriftstype)
        VaelgUdskriftstype();
    else if (Felt == edKundenr || Felt == ednavn || Felt == edadresse || Felt == edpostNummer || Felt == edbyNavn)
        Kundeliste();
    else
        return false;
    return true;
}

void TfrmFakturering::Fortryd()
{
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    pocBlanket->ShowObject();
    grBlanketLinier->RedrawList();
    BeregnSumFelter();
}

void TfrmFakturering::BeregnSumFelter()
{
    double momspligtig = 0, ejMomspligtig = 0, moms = 0, rabat = 0, ialt = 0, valuta = 0;
    const TKOVObjectList *linier = grBlanketLinier->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = static_cast<const TBlanketLinieStateCO *>(linier->Objects(i));
        const double pris = linie->prisIalt();
        if (linie->momsPligtig()) {
            const double m = linie->momsSats() > 0 ? TBeloeb::Afrund(2, pris / 100 * linie->momsSats()) : 0;
            momspligtig += pris;
            moms += m;
            ialt += pris + m;
        } else {
            ejMomspligtig += pris;
            ialt += pris;
        }
        if (linie->rabatIalt() != 0)
            rabat += linie->rabatIalt();
        if (linie->blanketKurs() != 0)
            valuta += linie->omrSalgsprisIalt();
    }
    neMomspligtigIalt->SetKOVValue(momspligtig);
    neEjMomspligtigIalt->SetKOVValue(ejMomspligtig);
    neMomsIalt->SetKOVValue(moms);
    neRabatIalt->SetKOVValue(rabat);
    nePrisIaltMMoms->SetKOVValue(ialt);
    nePrisIaltValuta->SetKOVValue(valuta);
}

void TfrmFakturering::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    if (FLukker)
        return;
    for (const auto &[punkt, regel] : FStyrede)
        punkt->setEnabled(regel());
    const bool laast = ErLaast() || !HarSkriveAdgang();
    for (QWidget *felt :
        std::initializer_list<QWidget *>{odFakturaDato, odBetalesSenestDato, odPeriodeFra, odPeriodeTil, edKundenr,
            ednavn, edadresse, edpostNummer, edbyNavn, odOrdrenr, odAttention, ocCmbBlankettype, edIndbetalMaadeAsText,
            edBetalBetingAsText, edLeveringsAdresseAsText, edSted, oeValutabetegnelse, oneKurs})
        felt->setEnabled(!laast);
    edUdskriftstype->setEnabled(HarSkriveAdgang());
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    const bool notat = HarSkriveAdgang() && b && b->kundeNr() > 0 && b->kundeNr() != KontantKundeNr;
    if (!notat && meNotat->isEnabled()) {
        meNotat->clear();
        FNotatVedEnter.clear();
    }
    meNotat->setEnabled(notat);
}

bool TfrmFakturering::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27::FormKeyDown(Sender, Event))
        return true;
    if (TastIVaretekst(Sender, Event))
        return true;
    // A text field would take Ctrl+A as "select all".
    if (Event->key() == Qt::Key_A && Event->modifiers() == Qt::ControlModifier) {
        if (mniNyFaktura->isEnabled())
            mniNyFaktura->trigger();
        return true;
    }
    if (Event->key() == Qt::Key_Escape && !esBlanket->HasChanges() && !esBlanketLinier->HasChanges()
        && !grBlanketLinier->IsRowModified()) {
        if (QWidget *hoved = SystemKlasse()->Hovedvindue())
            if (auto *opgavevalg = hoved->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))) {
                QTimer::singleShot(0, opgavevalg, &QAction::trigger);
                return true;
            }
    }
    return false;
}

// Whether the key is the short-cut of one of the screen's enabled commands, which then goes before what a text
// field or the line grid's editor would do with it (Ctrl+E, Ctrl+D); copying, cutting and pasting stay the field's.
bool TfrmFakturering::ErSkaermensGenvej(const QKeyEvent *Event) const
{
    const QKeySequence tast(Event->keyCombination());
    for (const QKeySequence::StandardKey standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste}) {
        if (QKeySequence::keyBindings(standard).contains(tast))
            return false;
    }
    const QList<QAction *> handlinger = actions();
    return std::any_of(handlinger.begin(), handlinger.end(),
        [&tast](const QAction *Handling) { return Handling->isEnabled() && Handling->shortcuts().contains(tast); });
}

bool TfrmFakturering::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == grBlanketLinier->viewport() && Event->type() == QEvent::MouseButtonRelease && !FLukker) {
        // A click in the symbol column opens the description's editor.
        const TObjectColumn *kolonne = grBlanketLinier->GetCurrentColumn();
        if (kolonne && kolonne->IsUnbound() && AktuelLinie())
            reqVisVareTekstEditor->PostRequest(nullptr);
        return TfrmQ27::eventFilter(Watched, Event);
    }
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F4
        && static_cast<QKeyEvent *>(Event)->modifiers() == Qt::NoModifier && !FLukker && !FIndlaeser) {
        if (SoegefeltF4(Watched))
            return true;
    }
    // Ctrl+Z in a header field is "&Fortryd" of the form, not the field's own undo of its typing.
    if (Event->type() == QEvent::ShortcutOverride && !FLukker && mniFortryd->isEnabled()
        && static_cast<QKeyEvent *>(Event)->keyCombination() == mniFortryd->shortcut()[0]) {
        Event->ignore();
        return true;
    }
    const bool ind = Event->type() == QEvent::FocusIn;
    const bool ud = Event->type() == QEvent::FocusOut;
    if (ud && Watched != meNotat && !FLukker && !FIndlaeser) {
        // The field stores its value only after its focus-out: the handlers below need it now. It is stored in
        // the header's session, or "&Fortryd" could not take it back and the save would not see it.
        // A value that cannot be stored ("31-02-26") says so; the form keeps what it had.
        try {
            const TKOVSessionScope session(esBlanket);
            const std::unique_ptr<TKOVError> fejl(
                pocBlanket->SendFieldAction(static_cast<QWidget *>(Watched), KOVFieldAction::Store));
            if (fejl) {
                VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true});
                FBevarFejlEnGang = true;
            }
        } catch (const std::exception &E) {
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, QString::fromUtf8(E.what())));
            VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true});
            FBevarFejlEnGang = true;
        }
    }
    if (ind || ud) {
        if (Watched == edKundenr) {
            if (ind)
                FKundeNrVedEnter = AktuelBlanket()->kundeNr();
            else if (!FLukker && !FIndlaeser)
                KundeNrForladt();
        } else if (Watched == odFakturaDato) {
            if (ind)
                FFakturaDatoVedEnter = AktuelBlanket()->fakturaDato()->AsInteger();
            else
                FakturaDatoForladt();
        } else if (Watched == edpostNummer || Watched == edbyNavn) {
            if (ind)
                FPostNrByVedEnter = static_cast<QLineEdit *>(Watched)->text();
            else
                PostNummerByForladt(Watched == edpostNummer);
        } else if (Watched == meNotat) {
            if (ind)
                FNotatVedEnter = meNotat->toPlainText();
            else
                GemNotat();
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

bool TfrmFakturering::FormCloseQuery()
{
    if (FLukker)
        return true;
    FLukker = true;
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    if (!b || b->bogfoert() || !HarSkriveAdgang())
        return true;
    grBlanketLinier->UpdateCurrentRow();
    RydFejl();
    GemBlanket(true);
    return !fmErrorPanel->HarFejl();
}

void TfrmFakturering::closeEvent(QCloseEvent *Event)
{
    const TSystemKlasse *system = SystemKlasse();
    if (system && !system->programAfsluttes() && !FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}
