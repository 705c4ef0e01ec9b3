/*
 * Runs the invoice entry screen, where one form's header is edited through pocBlanket and
 * esBlanket and its lines through pocBlanketLinier and esBlanketLinier. The constructor builds the
 * controls and posts two requests: one sets up the grid's columns, the other loads the last saved
 * form or starts a new draft. Loaded forms reach the controls through VisBlanket. After that focus
 * changes drive the work: eventFilter stores a header field as it is left, and FokusSkiftet stores
 * the line or finishes the header when the user moves between the two. FIndlaeser, FLukker,
 * FVaelgerType and FFokusFaldt keep those handlers quiet while the screen itself loads, closes or
 * moves the focus.
 */
#include "modules/fakturering/forms/FFakturering.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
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
#include "modules/fakturering/businessclasses/BlanketLinieStateCO.h"
#include "modules/fakturering/businessclasses/BlanketStateCO.h"
#include "modules/fakturering/businessclasses/FaktureringFacadeCO.h"
#include "modules/fakturering/businessclasses/IndbetalMaadeStateCO.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/FIndbetalMaade.h"
#include "modules/fakturering/forms/frameFakturering.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

auto FakturaTekst(int Tegn, bool Laast = false)
{
    // The values are captured by copy, since the returned function runs after FakturaTekst has
    // returned. A locked field is read-only and not disabled, so it can still take the focus and
    // F4, which is how its text is chosen.
    return [Tegn, Laast](TQ27ObjectEdit *Felt) {
        Felt->setMaxLength(Tegn);
        if (Laast)
            Felt->setReadOnly(true);
    };
}

auto FakturaTal(int Cifre, int Decimaler = 0)
{
    // The number of decimals also picks the data type: FakturaTal(5) gives an integer field of 5
    // digits, FakturaTal(20, 7) a double with 7 decimals.
    return [Cifre, Decimaler](TQ27ObjectNumEdit *Felt) {
        Felt->SetKOVDataType(Decimaler > 0 ? TKOVNumEdit::NT_Double : TKOVNumEdit::NT_Integer);
        Felt->SetKOVCifre(Cifre);
        Felt->SetKOVDecimaler(Decimaler);
        Felt->SetKOVThousandSeparator(false);
    };
}

TControl<TQ27NumEdit> Sum(TControl<TQ27NumEdit> Felt)
{
    // The sum fields have no Bind, so showing a form does not fill them; code that changes amounts
    // has to call BeregnSumFelter. Read-only together with NoFocus keeps them out of the tab
    // order.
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

} // namespace

int TfrmFakturering::SysNrFakturering()
{
    // Asked for at each call and not stored, so the settings and facade calls below follow the
    // member that is current at that moment.
    return SystemKlasse()->aktueltMedlemSystemNummer();
}

bool TfrmFakturering::FakturaSpoerg(int Kode)
{
    const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateFmt(QString(), Kode, QString(), {}));
    spoergsmaal->SetStyle(TKOVError::QuestionStyle);
    spoergsmaal->SetTitle(QString::fromUtf8("Bekræft"));
    // Only an explicit yes counts; every other result of the box is taken as no.
    return SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) == KOVMessageBox::IDYES;
}

bool TfrmFakturering::FaktSletEnkelt(
    TfmErrorPanel *Panel, TKOVForretningsKlasse *Obj, const std::function<void(TKOVObjectList *)> &Slet)
{
    // Slet expects a list, so the one object is wrapped in a local one. The list dies with this
    // call: Slet may use it while it runs but must not keep its address.
    TKOVObjectList liste;
    liste.Add(Obj);
    const bool ok = TfrmQ27::KaldOgVisFejl(Panel, [&] { Slet(&liste); }, {.Ryd = true});
    liste.Clear();
    return ok;
}

TfrmFakturering::TfrmFakturering(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmFakturering"));
    setWindowTitle(QStringLiteral("Fakturaindtastning"));
    setProperty("HelpContext", HelpContext);
    // Esc and Ctrl+A reach the screen before its fields also where it sits in the main window.
    SetKeyPreviewEmbedded(true);
    // Work that must not run in the middle of an event or of this constructor goes through these
    // handlers: a caller posts a request, and the function given here does the work.
    reqIndlaesData = new TKOVRequestHandler(this);
    reqIndlaesData->setObjectName(QStringLiteral("reqIndlaesData"));
    reqIndlaesData->SetOnKOVExecute([this](QObject *) { reqIndlaesDataKOVExecute(); });
    reqInitKolonner = new TKOVRequestHandler(this);
    reqInitKolonner->setObjectName(QStringLiteral("reqInitKolonner"));
    // The skip settings are applied again after each new setup of the columns. When only those
    // settings have changed, event() runs InitOverspring alone.
    reqInitKolonner->SetOnKOVExecute([this](QObject *) {
        InitKolonner();
        InitOverspring();
    });
    reqVisVareTekstEditor = new TKOVRequestHandler(this);
    reqVisVareTekstEditor->setObjectName(QStringLiteral("reqVisVareTekstEditor"));
    reqVisVareTekstEditor->SetOnKOVExecute([this](QObject *) { VisVaretekstEditor(); });

    // The layout below takes widget pointers as they are at that moment, so tbFakturering and
    // pcFaner must both be set before Build is called.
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
                                 // FakturaTal would give NT_Integer here. Twelve digits do not fit
                                 // in 32 bits, where the largest value is 2147483647, so the
                                 // customer number has a 64-bit type of its own.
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

    // Texts and values pair up by position: the third text, "Ordre", stands for "6". VisBlanket
    // sets both lists again for each form, so a change here has to be made there too.
    ocCmbBlankettype->SetItems({QStringLiteral("Kladde"), QStringLiteral("Tilbud"), QStringLiteral("Ordre")});
    ocCmbBlankettype->SetValues({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6")});
    ocCmbBlankettype->SetUseValues(true);

    // Made without a parent; addTab below hands both pages to pcFaner, which then deletes them.
    // The note is not bound to pocBlanket: the event filter sees the focus leave and has GemNotat
    // save it.
    meNotat = new QPlainTextEdit;
    meNotat->setObjectName(QStringLiteral("meNotat"));
    meNotat->installEventFilter(this);
    tsKundetekst = meNotat;
    fmFakturaKladder = new TfmFakturaKladder;
    tsIgangvaerende = fmFakturaKladder;
    pcFaner->addTab(tsKundetekst, QStringLiteral("&Kundetekst"));
    pcFaner->addTab(tsIgangvaerende, QString::fromUtf8("&Igangværende arbejde"));
    pcFaner->setMaximumHeight(140);
    // Connected after both tabs are added, because adding the first tab already changes the
    // current page. The panel is thus told only of later switches.
    connect(pcFaner, &QTabWidget::currentChanged, this,
        [this](int) { fmFakturaKladder->Setshowing(pcFaner->currentWidget() == tsIgangvaerende); });
    fmFakturaKladder->SaetFejlPanel(fmErrorPanel);
    // A piece of work picked in the panel comes back as an id; VisBlanketMedId saves the form on
    // screen before it fetches the other.
    fmFakturaKladder->SetOnOverfoerBlanket([this](const QString &Id) { VisBlanketMedId(Id); });

    // Each field's own palette is copied and only its background changed, so its other colours
    // stay. The two currency fields are tinted as well, although SoegefeltF4 leaves their F4
    // alone.
    const QColor opslag(0xD2, 0xE1, 0xF6);
    for (QWidget *felt : std::initializer_list<QWidget *>{edKundenr, ednavn, edadresse, edpostNummer, edbyNavn, edSted,
             edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype, oeValutabetegnelse,
             oneKurs}) {
        QPalette p = felt->palette();
        p.setColor(QPalette::Base, opslag);
        felt->setPalette(p);
    }
    // The filter gives these fields their F4 lookup and their storing on focus-out. The destructor
    // removes it from the same fields, so a field added here belongs in that list too.
    for (QWidget *felt : std::initializer_list<QWidget *>{edKundenr, odFakturaDato, edpostNummer, edbyNavn, ednavn,
             edadresse, edSted, edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype})
        felt->installEventFilter(this);
    // A shown text longer than its field reads from its beginning ("Bankoverførsel til Fynske Bank"), not its end.
    for (QLineEdit *felt : std::initializer_list<QLineEdit *>{
             edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype})
        connect(felt, &QLineEdit::textChanged, felt, [felt] {
            // While the user stands in the field the cursor is left where it is. The connection
            // belongs to the field and captures nothing of the screen, so the destructor need not
            // cut it.
            if (!felt->hasFocus())
                felt->setCursorPosition(0);
        });
    // qApp outlives the screen, so the connection is kept in a member and cut first in the
    // destructor.
    FFokusForbindelse = connect(qApp, &QApplication::focusChanged, this, &TfrmFakturering::FokusSkiftet);
    connect(oneKurs, &QLineEdit::editingFinished, this, [this] {
        OverfoerKurs();
        BeregnSumFelter();
    });
    // textEdited comes from the user's typing and not from setText, so showing a form does not
    // mark its rate as typed in.
    connect(oneKurs, &QLineEdit::textEdited, this, [this] {
        if (auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject()))
            b->SetvalutakursIndtastet(true);
    });
    // A new type drops the print layout chosen for the old one, both key and name. FVaelgerType
    // lets one change of text pass without this and is then spent, which is why it is lowered here
    // on each change.
    connect(ocCmbBlankettype, &QLineEdit::textChanged, this, [this](const QString &) {
        auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
        if (!FVaelgerType && b) {
            b->SetudskLayoutIdx(QString());
            b->SetudskLayoutNavn(QString());
        }
        FVaelgerType = false;
    });
    OpretKolonner();
    // Each line committed in the grid's session is passed on to GemLinie, so lines are saved one
    // by one and not first when the whole form is.
    esBlanketLinier->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    VisRaekkefejl(esBlanketLinier, fmErrorPanel);

    // valg stays empty if the read fails, and an empty text is not "True": the second selection
    // line is then hidden and its menu item unchecked.
    QString valg;
    KaldOgVisFejl(fmErrorPanel, [&] {
        MedGenforsoeg([&] {
            SystemKlasse()->stamoplysningerFacade()->readStringConfig(
                SysNrFakturering(), QLatin1String(Valglinje2Noegle), valg);
        });
    });
    // Spaces and case are ignored, so " true " also shows the line.
    mniValgLinje->setChecked(valg.trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0);
    panValglinje2->setVisible(mniValgLinje->isChecked());
    // A failed read gives no value, and FPelvarSalg then keeps the one it had.
    if (const auto pelvar = LaesOgVisFejl(
            fmErrorPanel, [] { return SystemKlasse()->faktureringFacade()->isPelvarSalgEnabled(SysNrFakturering()); }))
        FPelvarSalg = *pelvar;
    if (TfrmMainForm *hoved = qobject_cast<TfrmMainForm *>(SystemKlasse()->Hovedvindue())) {
        hoved->FletMenu(mmFakturering, QStringLiteral("Hjælp til Fakturaindtastning"));
        QString titel = QStringLiteral("Fakturaindtastning");
        hoved->TilfoejOpgavePeriode(titel);
        setWindowTitle(titel);
        // The main window's print items run the screen's and follow their states.
        const auto folg = [this, hoved](const char *Hovedpunkt, QAction *Punkt, void (TfrmMainForm::*Aktiver)(bool)) {
            // If the main window has no item of that name, only this connection is left out; the
            // state is still reported below.
            if (QAction *punkt = hoved->findChild<QAction *>(QString::fromLatin1(Hovedpunkt)))
                connect(punkt, &QAction::triggered, this, [Punkt] {
                    if (Punkt->isEnabled())
                        Punkt->trigger();
                });
            // The signal tells of later changes only, so the present state is passed on once by
            // hand right after.
            connect(Punkt, &QAction::changed, this, [hoved, Punkt, Aktiver] { (hoved->*Aktiver)(Punkt->isEnabled()); });
            (hoved->*Aktiver)(Punkt->isEnabled());
        };
        folg("mniUdskriv", mniUdskriv, &TfrmMainForm::AktiverUdskriv);
        folg("mniVisUdskrift2", mniVisUdskrift, &TfrmMainForm::AktiverVisUdskrift);
    } else {
        // Without the main window its Ctrl+P and Ctrl+U are the screen's own.
        for (const auto &[punkt, tast] : {std::pair{mniUdskriv, Qt::Key_P}, std::pair{mniVisUdskrift, Qt::Key_U}}) {
            // A shortcut with this context works while the focus is in the screen or one of its
            // children, and only for an action added to the screen, hence addAction.
            punkt->setShortcut(QKeySequence(Qt::CTRL | tast));
            punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(punkt);
        }
    }
    // Registers what a reload of the screen means: the form is read again from the server and
    // unsaved typing is given up.
    SaetGenindlaesning([this] { LaesBlanketIgen(); });
    SetFirstControl(grBlanketLinier);
    // The columns are requested before the form, whose lines are to be shown in them.
    reqInitKolonner->PostRequest(nullptr);
    reqIndlaesData->PostRequest(nullptr);
}

TfrmFakturering::~TfrmFakturering()
{
    // The fields' signals and filters would reach the screen while its children go.
    disconnect(FFokusForbindelse);
    // Raised before anything is taken down: eventFilter, FokusSkiftet and UpdateControlStates test
    // it and then leave the fields alone.
    FLukker = true;
    // These are the fields whose signals run functions on the screen itself. A further field
    // connected with the screen as receiver has to be added here.
    for (QObject *felt : std::initializer_list<QObject *>{oneKurs, ocCmbBlankettype, pcFaner})
        disconnect(felt, nullptr, this, nullptr);
    for (QObject *felt :
        std::initializer_list<QObject *>{edKundenr, odFakturaDato, edpostNummer, edbyNavn, ednavn, edadresse, edSted,
            edIndbetalMaadeAsText, edBetalBetingAsText, edLeveringsAdresseAsText, edUdskriftstype, meNotat})
        felt->removeEventFilter(this);
    grBlanketLinier->viewport()->removeEventFilter(this);
    // Unsaved lines are let go while the grid still has its list, in the same order as in
    // VisLinier.
    GlemIkkeGemteLinier();
    grBlanketLinier->ClearList();
    if (FSenesteBogfoerte)
        TKOVForretningsKlasse::Free(FSenesteBogfoerte);
}

bool TfrmFakturering::HarSkriveAdgang() const
{
    return HarOpdateringsAdgang(QLatin1Char('E'), false);
}

bool TfrmFakturering::ErLaast() const
{
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    // A posted form is locked whatever its type. The order lock counts for orders only: a quote
    // with ordreLaast set can still be changed. With no form the answer is false, so callers that
    // need one must test for it or use KanRedigere.
    return b && (b->bogfoert() || (b->blanketType() == btOrdre && b->ordreLaast()));
}

bool TfrmFakturering::KanRedigere() const
{
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    // Stricter than not being locked: the form must also have been saved, since a new id means the
    // server does not know it yet. A new draft therefore gives false here while its fields are
    // open for typing.
    return b && !ErLaast() && !TKOVCorbaObject::IsNewID(b->ObjectID());
}

TBlanketStateCO *TfrmFakturering::AktuelBlanket()
{
    // This getter can create a draft, so code that only wants to look, such as ErLaast or
    // UpdateControlStates, reads CurrentObject directly. Callers use the result without testing it
    // and rely on NyBlanket to leave a form in pocBlanket.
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
    // When a field's value is refused on focus-out, eventFilter shows the error and raises this
    // flag. The next call, often from a handler of the same move, would wipe the message at once;
    // it is skipped, and the call after it clears the panel.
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
    // Tested before the scope guard is set, so a nested call returns without lowering the flag of
    // the load that is still running.
    if (FIndlaeser)
        return;
    FIndlaeser = true;
    // Runs on both ways out below, with a saved form and with a new draft. The flag is lowered
    // first, so the closing focus move is handled like any other.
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
        // The fetched reference has been released, so the form is read from the controller, which
        // holds its own. The two values are set as if the fields had just been entered with this
        // form shown.
        FKundeNrVedEnter = AktuelBlanket()->kundeNr();
        FPostNrByVedEnter = AktuelBlanket()->postNummer();
        return;
    }
    // From here on there is no saved form to show. If no payment method is set up, the user is
    // asked for one; a failed read also leaves maade empty and leads to the same question.
    QString maade;
    LaesOgVisFejl(fmErrorPanel, [&] {
        SystemKlasse()->stamoplysningerFacade()->readStringConfig(
            SysNrFakturering(), QStringLiteral("AKT_INDBETALMAADE"), maade);
    });
    TIndbetalMaadeStateCO *valgt = nullptr;
    // Captures valgt by reference, so it releases whatever the variable holds when the method
    // ends, after the choice has been copied into the draft.
    const auto frigivValgt = qScopeGuard([&valgt] { TKOVForretningsKlasse::Free(valgt); });
    if (maade.trimmed().isEmpty() && !TfrmIndbetalMaade::VaelgMedForklaring(this, valgt, true))
        valgt = nullptr;
    // Only the read is retried; the writes run once. If the read fails for good, the whole block
    // is left, so "91" is not written over a setting that could not be read.
    KaldOgVisFejl(fmErrorPanel, [] {
        QString beting;
        MedGenforsoeg([&] {
            SystemKlasse()->stamoplysningerFacade()->readStringConfig(
                SysNrFakturering(), QStringLiteral("AKT_BETALBETING"), beting);
        });
        TStamoplysningerFacadeCO *stam = SystemKlasse()->stamoplysningerFacade();
        if (beting.trimmed().isEmpty())
            stam->writeStringConfig(SysNrFakturering(), QStringLiteral("AKT_BETALBETING"), QStringLiteral("91"));
        SystemKlasse()->faktureringFacade()->setDefaultStamdataFakturering(SysNrFakturering());
    });
    // Both sessions are emptied before the draft is made, so that nothing pending is carried over
    // into it.
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    NyBlanket(false, btKladde);
    if (valgt) {
        OverfoerIndbetalingsmaade(AktuelBlanket(), valgt);
        // The payment method was put directly into the object, so the fields must be shown again
        // to display it.
        pocBlanket->ShowObject();
    }
}

void TfrmFakturering::VisBlanket(TBlanketStateCO *Blanket)
{
    // Minus one stands for no form.
    FGemtKundeNr = Blanket ? Blanket->kundeNr() : -1;
    // Raised before the box is touched, so that loading a form is not taken for the user choosing
    // another type.
    FVaelgerType = true;
    QStringList tekster{QStringLiteral("Kladde"), QStringLiteral("Tilbud"), QStringLiteral("Ordre")};
    QStringList vaerdier{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6")};
    // Only a posted form can have these four types, so the user cannot pick them for an open one.
    // The values follow the texts and not the numbers: the list becomes 0, 1, 6, 2, 3, 4, 5, and a
    // posted form of type 3 shows "Kreditnota".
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
        // The call hands back an error object or null; it is owned here so that it is freed, and
        // is not shown.
        const std::unique_ptr<TKOVError> vist(pocBlanket->SendFieldAction(ocCmbBlankettype, KOVFieldAction::Show));
    }
    FVaelgerType = false;
    VisLinier(Blanket);
    OverfoerKurs();
    fmFakturaKladder->SetkundeNr(Blanket ? Blanket->kundeNr() : TfmFakturering::IngenKunde);
}

void TfrmFakturering::VisLinier(TBlanketStateCO *Blanket)
{
    // Has to come before the grid gets another list: unsaved lines belong to the form being left.
    // With no form the grid simply stays empty.
    GlemIkkeGemteLinier();
    grBlanketLinier->ClearList();
    if (Blanket)
        grBlanketLinier->ShowList(Blanket->BlanketLinier());
}

void TfrmFakturering::VisBlanketMedId(const QString &Id)
{
    GemBlanket(true);
    TBlanketStateCO *blanket = nullptr;
    // The screen changes only if the call succeeds and a form comes back; otherwise the present
    // one stays. The sums are worked out again in either case.
    if (KaldOgVisFejl(fmErrorPanel, [&] { blanket = TFakturaUtilController::HentBlanketMedId(Id); }) && blanket) {
        VisBlanket(blanket);
        TKOVForretningsKlasse::Free(blanket);
    }
    BeregnSumFelter();
}

void TfrmFakturering::LaesBlanketIgen()
{
    const TBlanketStateCO *aktuel = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    // A form with a new id has nothing on the server to be read from, so it is left untouched
    // together with what was typed.
    if (!aktuel || TKOVCorbaObject::IsNewID(aktuel->ObjectID()))
        return;
    // Copied out first, because aktuel is not to be relied on once the sessions are rolled back
    // and another form is shown.
    const QString id = aktuel->ObjectID();
    // What the user typed since the last save goes: the screen shows what the server holds.
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    TBlanketStateCO *blanket = nullptr;
    // A failed call and an empty answer differ: after a failure the form stays on screen, while an
    // answer without a form means that it is gone.
    if (!KaldOgVisFejl(fmErrorPanel, [&] { blanket = TFakturaUtilController::HentBlanketMedId(id); }))
        return;
    if (blanket) {
        VisBlanket(blanket);
        TKOVForretningsKlasse::Free(blanket);
    } else {
        // The server no longer holds the form (its deletion was kept): a new draft, as after the deletion.
        grBlanketLinier->ClearList();
        pocBlanket->SetObject(nullptr);
        NyBlanket(false, btKladde);
    }
    BeregnSumFelter();
}

bool TfrmFakturering::event(QEvent *Event)
{
    // Closing the skip settings calls for InitOverspring alone, while the next message, about
    // changed general settings, has the columns built again as well.
    if (IsKOVMessage(Event, MainFormMsg::FakturaOverspringLukket)) {
        InitOverspring();
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::FakturaGenereltAendret)) {
        reqInitKolonner->PostRequest(nullptr);
        return true;
    }
    if (IsKOVMessage(Event, MainFormMsg::FakturaGenereltMaaAendres)) {
        // The sender asks whether the settings may be changed now. The open cell is stored in its
        // row and the row then committed, since an error in either shows only then. Result 1
        // refuses and 0 allows; an error that was already in the panel refuses too.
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
    // True means that the key is used up. The five customer fields share one lookup, the customer
    // list.
    return true;
}

void TfrmFakturering::Fortryd()
{
    // The rollback changes the objects and not the controls, so the header is shown and the grid
    // redrawn afterwards, and the sums come last, from the restored values.
    esBlanket->Rollback();
    esBlanketLinier->Rollback();
    pocBlanket->ShowObject();
    grBlanketLinier->RedrawList();
    BeregnSumFelter();
}

void TfrmFakturering::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    if (FLukker)
        return;
    // Each action has its own rule, asked anew here. A changed state also reaches the main
    // window's print items through the connections made in the constructor.
    for (const auto &[punkt, regel] : FStyrede)
        punkt->setEnabled(regel());
    const bool laast = ErLaast() || !HarSkriveAdgang();
    for (QWidget *felt :
        std::initializer_list<QWidget *>{odFakturaDato, odBetalesSenestDato, odPeriodeFra, odPeriodeTil, edKundenr,
            ednavn, edadresse, edpostNummer, edbyNavn, odOrdrenr, odAttention, ocCmbBlankettype, edIndbetalMaadeAsText,
            edBetalBetingAsText, edLeveringsAdresseAsText, edSted, oeValutabetegnelse, oneKurs})
        felt->setEnabled(!laast);
    // Does not follow the lock: the print layout can still be chosen for a posted form, given
    // write access.
    edUdskriftstype->setEnabled(HarSkriveAdgang());
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    const bool notat = HarSkriveAdgang() && b && b->kundeNr() > 0 && b->kundeNr() != KontantKundeNr;
    // Done only on the change from open to closed, while the note is still enabled. Text and entry
    // value are emptied together, so the former customer's note is not left as the value to
    // compare with.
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
    // Esc leads to the task menu only when neither session nor the current row holds a change. The
    // base class and TastIVaretekst have had the key before this.
    if (Event->key() == Qt::Key_Escape && !esBlanket->HasChanges() && !esBlanketLinier->HasChanges()
        && !grBlanketLinier->IsRowModified()) {
        if (QWidget *hoved = SystemKlasse()->Hovedvindue())
            if (auto *opgavevalg = hoved->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))) {
                // Delayed until the key event is over, since the task menu may replace this
                // screen. With the action as context, the call is dropped if the action is gone by
                // then.
                QTimer::singleShot(0, opgavevalg, &QAction::trigger);
                return true;
            }
    }
    return false;
}

bool TfrmFakturering::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == grBlanketLinier->viewport() && Event->type() == QEvent::MouseButtonRelease && !FLukker) {
        // A click in the symbol column opens the description's editor.
        const TObjectColumn *kolonne = grBlanketLinier->GetCurrentColumn();
        // The symbol column is recognised by having no bound property, so another unbound column
        // would open the editor as well. The request is posted so that the grid finishes with the
        // click first.
        if (kolonne && kolonne->IsUnbound() && AktuelLinie())
            reqVisVareTekstEditor->PostRequest(nullptr);
        return TfrmQ27::eventFilter(Watched, Event);
    }
    // Without modifiers only, so that Alt+F4 still reaches the window.
    if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(Event)->key() == Qt::Key_F4
        && static_cast<QKeyEvent *>(Event)->modifiers() == Qt::NoModifier && !FLukker && !FIndlaeser) {
        if (SoegefeltF4(Watched))
            return true;
    }
    const bool ind = Event->type() == QEvent::FocusIn;
    const bool ud = Event->type() == QEvent::FocusOut;
    // The note is left out because it has no binding to store through; GemNotat deals with it
    // further down.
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
            // An exception must not pass out through Qt's event handling, so it is turned into an
            // error in the panel like any other refused value.
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, QString::fromUtf8(E.what())));
            VisFejl(fmErrorPanel, fejl.get(), {.Ryd = true});
            FBevarFejlEnGang = true;
        }
    }
    if (ind || ud) {
        // On entry the present value is noted, on exit the handler runs with that value at hand.
        // Entering the customer number or the date goes through AktuelBlanket and so creates a
        // draft if there is no form.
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
            // One member serves both fields, since only one of them can have the focus; the
            // argument on exit tells which one was left.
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

void TfrmFakturering::FokusSkiftet(QWidget *Gammel, QWidget *Ny)
{
    // One side is null when the focus leaves or enters the application, so switching to another
    // program and back counts neither as leaving the header nor as leaving a line.
    if (FLukker || FIndlaeser || !Gammel || !Ny)
        return;
    const bool tilHoved = panValglinjer->isAncestorOf(Ny);
    // A cell editor that hides while it has the focus hands it to the header's first field: it goes back to the
    // grid, and the header was not visited. A click there is the user's own move, also before such a return.
    const bool klik = QApplication::mouseButtons() & Qt::LeftButton;
    if (klik)
        FFokusFaldt = false;
    if (!Gammel->isVisible() && !panValglinjer->isAncestorOf(Gammel) && tilHoved && !klik) {
        FFokusFaldt = true;
        // The field may be deleted before the timer runs, hence the QPointer. The focus is moved
        // only if it is still where it fell, and a click in the meantime has lowered the flag and
        // cancels the return.
        QTimer::singleShot(0, this, [this, ny = QPointer<QWidget>(Ny)] {
            if (FFokusFaldt && ny && QApplication::focusWidget() == ny)
                grBlanketLinier->setFocus();
            FFokusFaldt = false;
        });
        return;
    }
    // From the lines into the header the line is left: it is stored first, and one refused takes the focus back.
    QWidget *editor = grBlanketLinier->Editor();
    // The focus may be in the grid, in its cell editor or in a child of that editor; all three
    // count as being in the lines.
    if (tilHoved && (Gammel == grBlanketLinier || (editor && (Gammel == editor || editor->isAncestorOf(Gammel))))) {
        QTimer::singleShot(0, this, [this] {
            if (!grBlanketLinier->UpdateCurrentRow())
                grBlanketLinier->setFocus();
        });
        return;
    }
    // What remains is a move from the header to somewhere else in this window. isAncestorOf is
    // false for widgets in a dialog of its own, so a lookup opened from the header does not count
    // as leaving it.
    if (!panValglinjer->isAncestorOf(Gammel) || tilHoved || !isAncestorOf(Ny) || FFokusFaldt)
        return;
    // Checked again once the move has settled: if the focus is back in the header by then, as
    // after a short detour, ForladHoved is not run.
    QTimer::singleShot(0, this, [this] {
        QWidget *fokus = QApplication::focusWidget();
        if (!fokus || !panValglinjer->isAncestorOf(fokus))
            ForladHoved();
    });
}

bool TfrmFakturering::FormCloseQuery()
{
    if (FLukker)
        return true;
    FLukker = true;
    const auto *b = static_cast<TBlanketStateCO *>(pocBlanket->CurrentObject());
    // With no form, a posted one or no write access there is nothing to save, and the screen may
    // close at once.
    if (!b || b->bogfoert() || !HarSkriveAdgang())
        return true;
    // The row being edited is committed before the form is saved, or its latest typing would not
    // be part of it. The answer is then read from the panel: an error left there after the save
    // keeps the screen open.
    grBlanketLinier->UpdateCurrentRow();
    RydFejl();
    GemBlanket(true);
    return !fmErrorPanel->HarFejl();
}

void TfrmFakturering::closeEvent(QCloseEvent *Event)
{
    const TSystemKlasse *system = SystemKlasse();
    // When the whole program is ending, or the system object is gone, the question is skipped and
    // the close goes through. Otherwise a refusal ignores the event, which keeps the window open.
    if (system && !system->programAfsluttes() && !FormCloseQuery()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}
