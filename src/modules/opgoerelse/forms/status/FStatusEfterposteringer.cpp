/*
 * Runs one dialog in four modes: entering postings, proposed postings for a line, opening
 * postings, and proposals for internal turnover. A show function creates the dialog, sets the
 * mode, and lets a set-up method store its input and post requests that fetch the list and start a
 * line once the dialog runs. The grid and the storing of postings lie in framePosteringer, and
 * this form hooks into it with callbacks for new rows, commits, field rules and row changes. In
 * the two proposal modes a difference is recalculated from the sums at fetch time and now. The
 * show functions return whether something was changed, not which button was used.
 */
#include "modules/opgoerelse/forms/status/FStatusEfterposteringer.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QTreeWidget>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVRequestHandler.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/controlclasses/SamtykkeController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/billeder/FOpgorelseBillede.h"
#include "modules/opgoerelse/forms/billeder/FramePosteringer.h"
#include "modules/opgoerelsebilleder/businessclasses/BundledCallsController.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"

using namespace Q27Layout;

namespace {

// The desired and difference fields of a value that does not take part.
const QColor kIkkeAktivFarve(0xE4, 0xE4, 0xE4);

// Gives a sum field up to nine digits with a thousands separator and makes it read only. Opret
// uses one decimal for quantities and two for amounts.
void SaetStatusTalformat(TQ27NumEdit *Felt, int Decimaler)
{
    Felt->SetKOVCifre(9);
    Felt->SetKOVDecimaler(Decimaler);
    Felt->SetKOVThousandSeparator(true);
    Felt->setReadOnly(true);
}

// An integer code of a posting or line: the null, 0 and -1 all mean none.
int Kode(int Vaerdi)
{
    // Mapping the three to one value lets TaellerMed compare directly: a posting with -1 and a
    // line with 0 count as the same place or production branch.
    return Vaerdi == TQ27CorbaObject::NullInt || Vaerdi == -1 ? 0 : Vaerdi;
}

// Turns an unset character into a blank, so that the two compare as equal in TaellerMed.
// SaetOpForslag trims the result, which leaves the field empty in both cases.
QChar Tegn(QChar Vaerdi)
{
    return Vaerdi.isNull() ? QLatin1Char(' ') : Vaerdi;
}

// A code of 12 gives "12", while null, 0 and -1 give an empty text instead of a number that looks
// like a real code.
QString KodeTekst(int Vaerdi)
{
    return Kode(Vaerdi) == 0 ? QString() : QString::number(Vaerdi);
}

} // namespace

TfrmStatusEfterposteringer::TfrmStatusEfterposteringer(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmStatusEfterposteringer"));
    // The line exists from the start, so the sums can read it without a null test. SaetOpForslag
    // copies the caller's line into it.
    FLinie = CreateNew<TOpgoerelseStateCO>();
    Opret();
}

// Gives up the form's own line and the hold on a transferred posting, which the set-up methods
// took with IncRefCount.
TfrmStatusEfterposteringer::~TfrmStatusEfterposteringer()
{
    TKOVForretningsKlasse::Free(FLinie);
    TKOVForretningsKlasse::Free(FOverfoert);
}

// The order matters: the menu actions come first because the toolbar buttons trigger them, then
// the controls, then the requests, and FormCreate last because it connects all of these.
void TfrmStatusEfterposteringer::Opret()
{
    OpretMenuer();
    contolbarMain = new QToolBar(this);
    contolbarMain->setObjectName(QStringLiteral("contolbarMain"));
    const auto tal = [](auto Kontrol) { return Kontrol.MinimumWidth(100); };
    const auto kode = [](auto Kontrol) { return Kontrol.With([](QWidget *F) { F->setMaximumWidth(50); }); };
    Build(this,
        Column({
                   Q27_CONTROL(contolbarMain),
                   Q27_CONTROL(panTop).Layout(Row({
                       Field("&Konto", Q27_CONTROL(kneAktuelKonto).MinimumWidth(70)),
                       Spacing(16),
                       Q27_CONTROL(rbAktuelKonto).Caption("Aktuel kon&to"),
                       Q27_CONTROL(rbBilledetsKonti).Caption("Alle b&illedets konti"),
                       Q27_CONTROL(rbAlleKonti).Caption("&Alle konti"),
                       Stretch(),
                   })),
                   Q27_CONTROL(panSum).Layout(Grid({
                       {Empty(), Q27_CONTROL(lblKvantum2).Caption("Kvantum 2"),
                           Q27_CONTROL(lblKvantum1).Caption("Kvantum 1"),
                           Q27_CONTROL(lblBeloeb).Caption(QString::fromUtf8("Beløb")), Label(QStringLiteral("Konto")),
                           Label(QStringLiteral("V")), Label(QStringLiteral("P")), Label(QStringLiteral("St")),
                           Label(QStringLiteral("Prod")), Stretch()},
                       {Label(QString::fromUtf8("Ønsket postering")), tal(Q27_CONTROL(neOensketKvantum2)),
                           tal(Q27_CONTROL(neOensketKvantum1)), tal(Q27_CONTROL(neOensketBeloeb)),
                           Q27_CONTROL(keKontoNr).MinimumWidth(70), kode(Q27_CONTROL(edVirksomhed)),
                           kode(Q27_CONTROL(edPerson)), kode(Q27_CONTROL(edStedkode)),
                           kode(Q27_CONTROL(edProduktionsGren))},
                       {Label(QStringLiteral("Difference")), tal(Q27_CONTROL(neDifferenceKvantum2)),
                           tal(Q27_CONTROL(neDifferenceKvantum1)), tal(Q27_CONTROL(neDifferenceBeloeb))},
                   })),
                   Q27_CONTROL(panGrid)
                       .Layout(Column({Q27_CONTROL(framePosteringer).MinimumSize(1180, 260)}).Margins(0))
                       .Stretch(1),
                   Q27_CONTROL(frameErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOK).Caption("OK").NoAutoDefault()}),
               })
            .MenuBar(mmMain));
    // A toolbar button has no work of its own but triggers the menu item. Since trigger does
    // nothing on a disabled QAction, the rules that UpdateControlStates applies to the menu item
    // hold for the button as well.
    const auto knap = [this](const char *Navn, const QString &Tekst, QAction *Punkt) {
        QAction *a = contolbarMain->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Navn));
        connect(a, &QAction::triggered, Punkt, &QAction::trigger);
        return a;
    };
    knap("tbNy", QStringLiteral("Ny"), mniNy);
    knap("tbSlet", QStringLiteral("Slet"), mniSlet);
    knap("tbFortryd", QStringLiteral("Fortryd"), mniFortryd);
    knap("tbKontoplan", QStringLiteral("Kontoplan..."), mniKontoplan);
    knap("tbPGren", QStringLiteral("P-gren..."), mniPGren);
    knap("tbSted", QStringLiteral("Sted..."), mniSted);
    tbKontokort = knap("tbKontokort", QStringLiteral("Kontokort..."), mniKontokort);
    knap("tbNotatOversigt", QStringLiteral("Notat oversigt"), mniNotatOversigt);
    knap("tbAccAdvarsler", QStringLiteral("Acc. advarsler"), mniAccAdvarsler);
    connect(mniVaerktoejslinie, &QAction::toggled, contolbarMain, &QToolBar::setVisible);

    // Soegning reads the tag of the checked button to find the kind of search, so a new button
    // needs a tag here and a place in that method's list.
    rbAktuelKonto->setProperty("Tag", SoegAktuelKonto);
    rbBilledetsKonti->setProperty("Tag", SoegBilledetsKonti);
    rbAlleKonti->setProperty("Tag", SoegAlleKonti);
    // The toggled signals are connected later, in FormCreate, so this first choice does not post a
    // search.
    rbAktuelKonto->setChecked(true);
    for (TQ27NumEdit *kvantum : {neOensketKvantum2, neOensketKvantum1, neDifferenceKvantum2, neDifferenceKvantum1})
        SaetStatusTalformat(kvantum, 1);
    for (TQ27NumEdit *beloeb : {neOensketBeloeb, neDifferenceBeloeb})
        SaetStatusTalformat(beloeb, 2);
    keKontoNr->setReadOnly(true);
    for (TQ27Edit *felt : {edVirksomhed, edPerson, edStedkode, edProduktionsGren})
        felt->setReadOnly(true);
    frameErrorPanel->SkjulPanel();

    // Creates a request and ties it to a method. The function is copied into the handler because
    // the lambda outlives this call, while Handler is a reference, so the new object lands in the
    // form's member.
    const auto handler = [this](TKOVRequestHandler *&Handler, const char *Navn, std::function<void()> Koer) {
        Handler = new TKOVRequestHandler(this);
        Handler->setObjectName(QString::fromLatin1(Navn));
        Handler->SetOnKOVExecute([Koer](QObject *) { Koer(); });
    };
    handler(reqFremsoeg, "reqFremsoeg", [this] { Fremsoeg(); });
    handler(reqlistForslag, "reqlistForslag", [this] { ListForslag(); });
    handler(reqListPrimo, "reqListPrimo", [this] { ListPrimo(); });
    handler(reqNyPostering, "reqNyPostering", [this] { StartNyLinie(); });
    handler(reqOverfoertPostering, "reqOverfoertPostering", [this] { TagOverfoertPostering(); });
    // Shows the copy of the caller's message kept in FStartBesked, since the request runs after
    // the set-up method has returned.
    handler(reqVisStartadvarsel, "reqVisStartadvarsel", [this] {
        if (FStartBesked)
            TfrmQ27::VisFejl(frameErrorPanel, FStartBesked.get(), nullptr, false);
    });

    // The frame's popup menu gets items that forward to the dialog's menu. The account card item
    // is a member because UpdateControlStates enables and disables it together with the menu item
    // and the button.
    pmiKontokort = new QAction(QStringLiteral("Kontokort..."), this);
    pmiKontokort->setObjectName(QStringLiteral("pmiKontokort"));
    connect(pmiKontokort, &QAction::triggered, mniKontokort, &QAction::trigger);
    pmiRegnemaskine = new QAction(QStringLiteral("Regnemaskine..."), this);
    pmiRegnemaskine->setObjectName(QStringLiteral("pmiRegnemaskine"));
    connect(pmiRegnemaskine, &QAction::triggered, mniRegnemaskine, &QAction::trigger);
    framePosteringer->pmGrid->addAction(pmiKontokort);
    framePosteringer->pmGrid->addAction(pmiRegnemaskine);

    FormCreate();
    resize(sizeHint());
}

// Creates the menu actions with their captions and keys but connects no work to them; FormCreate
// does that once the frame exists. The help item is the exception and is redirected at the end.
void TfrmStatusEfterposteringer::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    const TKontoKoblingMenuer menuer(this, mmMain);
    menuer.Menu("mniMenu", QStringLiteral("&Menu"))->menuAction()->setEnabled(false);
    QMenu *rediger = menuer.Menu("mniRediger", QString::fromUtf8("&Redigér"));
    mniNy = Handling(this, "mniNy")
                .Caption(QStringLiteral("&Ny"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(rediger);
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QStringLiteral("&Slet"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(rediger);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger);
    mniLinkTilArkivdokument
        = Handling(this, "mniLinkTilArkivdokument").Caption(QStringLiteral("Link til arkivdokument")).Menu(rediger);
    mniFjernLinkTilArkivdokument = Handling(this, "mniFjernLinkTilArkivdokument")
                                       .Caption(QStringLiteral("F&jern link til arkivdokument"))
                                       .Menu(rediger);
    QMenu *vis = menuer.Menu("mniVis", QStringLiteral("&Vis"));
    mniKontokort = Handling(this, "mniKontokort")
                       .Caption(QStringLiteral("K&ontokort..."))
                       .Shortcut(QKeySequence(Qt::Key_F12))
                       .Menu(vis);
    mniVaerktoejslinie = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis);
    mniVaerktoejslinie->setCheckable(true);
    mniVaerktoejslinie->setChecked(true);
    QMenu *funktioner = menuer.Menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner);
    mniPGren = Handling(this, "mniPGren")
                   .Caption(QStringLiteral("&P. gren..."))
                   .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                   .Menu(funktioner);
    mniSted = Handling(this, "mniSted")
                  .Caption(QStringLiteral("&Sted..."))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                  .Menu(funktioner);
    mniMoms = Handling(this, "mniMoms").Caption(QStringLiteral("&Moms...")).Menu(funktioner);
    mniNotatOversigt = Handling(this, "mniNotatOversigt")
                           .Caption(QStringLiteral("&Notat oversigt..."))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                           .Menu(funktioner);
    mniRetPrimo = Handling(this, "mniRetPrimo").Caption(QStringLiteral("Ret prim&o...")).Menu(funktioner);
    mniAccAdvarsler = Handling(this, "mniAccAdvarsler")
                          .Caption(QStringLiteral("A&cc. advarsler"))
                          .Shortcut(QKeySequence(Qt::Key_F3))
                          .Menu(funktioner);
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner);
    // This call adds a help item under a fixed name, which is then looked up, renamed and cut
    // loose from its first handler. Without the disconnect both help pages would be asked for at
    // one click.
    menuer.OpsaetningOgHjaelp(0);
    mniHjaelpDialog = findChild<QAction *>(QStringLiteral("mniHjaelpKontokoblinger"));
    if (mniHjaelpDialog) {
        mniHjaelpDialog->setObjectName(QStringLiteral("mniHjaelpStatusEfterposteringer"));
        mniHjaelpDialog->disconnect(this);
        // The help number is read at the click and not captured here, because SetbilledTilstand
        // changes the property with the mode.
        connect(mniHjaelpDialog, &QAction::triggered, this,
            [this] { SystemKlasse()->ShowHelp(property("HelpContext").toInt()); });
    }
}

// The steps that do not depend on the mode; the mode's own follow in SetbilledTilstand.
void TfrmStatusEfterposteringer::FormCreate()
{
    framePosteringer->SetFejlPanel(frameErrorPanel);
    // The null value followed by ShowValue leaves the account field empty. The event filter
    // installed on it handles focus changes and the Enter key, see eventFilter.
    kneAktuelKonto->GetKontoNr()->SetAsInteger(TQ27KontoNr::NullValue);
    kneAktuelKonto->ShowValue();
    kneAktuelKonto->installEventFilter(this);

    TQ27Grid *grid = framePosteringer->grPosteringer;
    // These columns are left out for this dialog. The production branch is in the list too, but
    // SetbilledTilstand sets its Omit again from the mode, so that call has to come after this
    // loop.
    for (const char *felt : {"idfelt1", "idfelt2", "kvantum2Postering", "kodeMoms", "kodeVirkprivatNumerisk",
             "kodePersonNumerisk", "kodeSted", "kodeProduktionsgren", "kodeAflusning", "indberetterKode", "kodeGodkend",
             "posteringsundertype", "ajourfoertInitialer", "ajourfoertDato"})
        if (TObjectColumn *kolonne = grid->FindColumn(QString::fromLatin1(felt)))
            kolonne->Omit = true;
    // Binds the grid's lookup on these columns to the same methods as the menu items, so a value
    // chosen from a cell and one chosen from the menu pass the same checks.
    grid->RegistrerVisMulighed(QStringLiteral("kontonummer"), [this](TVisMulighederController *) { VaelgKonto(); });
    grid->RegistrerVisMulighed(QStringLiteral("kodeMoms"), [this](TVisMulighederController *) { VaelgMoms(); });
    grid->RegistrerVisMulighed(QStringLiteral("kodeSted"), [this](TVisMulighederController *) { VaelgSted(); });
    grid->RegistrerVisMulighed(
        QStringLiteral("kodeProduktionsgren"), [this](TVisMulighederController *) { VaelgPGren(); });
    // Runs when the grid makes a new row object, so the mode's fixed values are in place before
    // the user types in it. Objects that are not postings are ignored.
    grid->SetOnKOVNewObjectCreated([this](TKOVForretningsKlasse *Obj) {
        if (auto *p = dynamic_cast<TPosteringStateCO *>(Obj))
            NytObjekt(p);
    });

    // Before a row is stored, old errors are removed so that what the panel then shows belongs to
    // this attempt. Opening postings also get the code R here, which has to happen before the
    // commit to be stored with them.
    framePosteringer->SetOnFoerCommit([this] {
        frameErrorPanel->RydFejl();
        if (FBilledTilstand == TilstandPrimo)
            if (TPosteringStateCO *p = framePosteringer->AktuelPostering())
                p->SetkodeAjour(QLatin1Char('R'));
    });
    // Only a stored row marks the dialog as changed. The difference is recalculated after a
    // refused commit too, because a posting with an error drops out of the sum in TaellerMed.
    framePosteringer->SetOnEfterCommit([this](bool Gemt) {
        if (Gemt)
            FAendret = true;
        if (Modus2Eller4())
            BeregnDifference();
    });
    // The rule can take a permission away but does not grant one, so what the frame has refused
    // stays refused. The posting type is fixed outside the entry mode because NytObjekt sets it,
    // and the internal turnover mode fixes the accounting type as well.
    framePosteringer->SetOnFeltRegel([this](TPosteringStateCO *, const QString &Egenskab, bool &Tilladt) {
        if (FBilledTilstand != TilstandIndtast && Egenskab == u"posteringsTypeKode")
            Tilladt = false;
        if (FBilledTilstand == TilstandInternOmsaetning && Egenskab == u"regnskabsType")
            Tilladt = false;
    });
    // Moving to another row clears the panel and shows that row's own error, if it has one, so the
    // message matches the current posting.
    framePosteringer->SetOnAktuelSkift([this] {
        frameErrorPanel->Ryd(false);
        if (TPosteringStateCO *p = framePosteringer->AktuelPostering(); p && p->Error())
            TfrmQ27::VisFejl(frameErrorPanel, p->Error(), nullptr, false);
    });

    // The frame's own items and the dialog's share their work; their keys are the dialog's alone, since two
    // items on one key would leave it to neither.
    for (QAction *punkt :
        {framePosteringer->mniNyPostering, framePosteringer->mniSletPostering, framePosteringer->mniFortryd})
        framePosteringer->removeAction(punkt);
    // The frame's own handler is removed before the item is tied to the dialog's action. With both
    // connected, one click would make two new postings; the same goes for deleting and undoing
    // below.
    framePosteringer->mniNyPostering->disconnect(framePosteringer);
    connect(framePosteringer->mniNyPostering, &QAction::triggered, mniNy, &QAction::trigger);
    framePosteringer->mniSletPostering->disconnect(framePosteringer);
    connect(framePosteringer->mniSletPostering, &QAction::triggered, mniSlet, &QAction::trigger);
    framePosteringer->mniFortryd->disconnect(framePosteringer);
    connect(framePosteringer->mniFortryd, &QAction::triggered, mniFortryd, &QAction::trigger);
    // The focus goes to the grid afterwards, so that the user can type in the new row also when
    // the command came from the toolbar.
    connect(mniNy, &QAction::triggered, this, [this] {
        framePosteringer->NyPostering(false);
        framePosteringer->grPosteringer->setFocus();
    });
    connect(mniSlet, &QAction::triggered, this, [this] { Slet(); });
    connect(mniFortryd, &QAction::triggered, this, [this] { FortrydPostering(); });
    connect(mniAccAdvarsler, &QAction::triggered, this, [this] { framePosteringer->AccepterAdvarsler(); });
    connect(mniKontoplan, &QAction::triggered, this, [this] { VaelgKonto(); });
    connect(mniPGren, &QAction::triggered, this, [this] { VaelgPGren(); });
    connect(mniSted, &QAction::triggered, this, [this] { VaelgSted(); });
    connect(mniMoms, &QAction::triggered, this, [this] { VaelgMoms(); });
    connect(mniKontokort, &QAction::triggered, this, [this] { VisKontokort(); });
    connect(mniNotatOversigt, &QAction::triggered, this, [this] { VisNotatOversigt(); });
    connect(mniRetPrimo, &QAction::triggered, this, [this] { RetPrimo(); });
    connect(mniLinkTilArkivdokument, &QAction::triggered, this, [this] { LinkTilArkiv(); });
    connect(mniFjernLinkTilArkivdokument, &QAction::triggered, this, [this] { FjernLinkTilArkiv(); });
    // The grid's own calculator is tried first if the current cell permits it. If the cell does
    // not, or the calculator cannot be shown there, the free-standing one opens.
    connect(mniRegnemaskine, &QAction::triggered, this, [this] {
        TQ27Grid *g = framePosteringer->grPosteringer;
        if (!g->LommeregnerTilladt() || !g->VisLommeregner())
            TQ27Lommeregner::VisLommeregner();
    });
    for (TQ27RadioButton *knap : {rbAktuelKonto, rbBilledetsKonti, rbAlleKonti})
        connect(knap, &QRadioButton::toggled, this, [this](bool Valgt) {
            // A change of choice toggles two buttons, the one switched off and the one switched
            // on, and the test on Valgt leaves one search. FStille holds back the search when the
            // program itself makes the choice through VaelgSilent.
            if (Valgt && !FStille)
                reqFremsoeg->PostRequest(nullptr);
        });
    // The textEdited signal comes from typing and not from ShowValue. A new text makes the message
    // about an unknown account outdated, and the current account can be searched for only when the
    // field is not blank.
    connect(kneAktuelKonto, &QLineEdit::textEdited, this, [this] {
        frameErrorPanel->FjernFejl(FejlKontoUkendt);
        rbAktuelKonto->setEnabled(!kneAktuelKonto->text().trimmed().isEmpty());
    });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // Gives the form a complete mode already during construction; the show function sets its own
    // mode afterwards.
    SetbilledTilstand(TilstandIndtast);
    // After a change the server may have kept (a deletion, a voucher link), the postings are listed again
    // as the window lists them.
    SaetGenindlaesning([this] {
        // The two proposal modes share the last branch, since ListForslag finds the kind of
        // proposal from the mode itself.
        if (FBilledTilstand == TilstandPrimo)
            ListPrimo();
        else if (FBilledTilstand == TilstandIndtast)
            Fremsoeg();
        else
            ListForslag();
    });
}

// Applies the parts that depend on the mode: titles, posting type, visible panels, help numbers
// and grid columns. It can be called again, as the show function does after construction, because
// each setting is written in full and not added to the previous one.
void TfrmStatusEfterposteringer::SetbilledTilstand(int Value)
{
    FBilledTilstand = Value;
    framePosteringer->SetprimoTilstand(Value == TilstandPrimo);
    static const char *const titler[]
        = {"Indtast posteringer", "Posteringsforslag", "Ret primoposteringer", "Intern omsætning, forslag"};
    // Modes count from 1 and the array from 0, so mode 3 takes titler[2], "Ret primoposteringer".
    // qBound keeps the index inside the four titles: 0 would give the first and 9 the fourth.
    const QString titel = QString::fromUtf8(titler[qBound(1, Value, 4) - 1]);
    setWindowTitle(titel);
    if (mniHjaelpDialog)
        mniHjaelpDialog->setText(QString::fromUtf8("H&jælp til ") + titel);
    // This is the type that NytObjekt gives new postings. The entry mode gets a blank, which is
    // not written to postings, since the user chooses the type there.
    FPosteringstype = Value == TilstandForslag ? QLatin1Char('E')
        : Value == TilstandPrimo               ? QLatin1Char('U')
        : Value == TilstandInternOmsaetning    ? QLatin1Char('I')
                                               : QLatin1Char(' ');
    // The sum panel belongs to the two proposal modes and the search panel to the entry mode, so
    // the opening mode shows neither.
    panSum->setVisible(Value == TilstandForslag || Value == TilstandInternOmsaetning);
    panTop->setVisible(Value == TilstandIndtast);
    mniRetPrimo->setVisible(Value == TilstandIndtast);
    mniMoms->setVisible(Value != TilstandPrimo);
    const int hjaelp = Value == TilstandIndtast ? 80101000 : Value == TilstandPrimo ? 80106100 : 80102000;
    setProperty("HelpContext", hjaelp);
    panTop->setProperty("HelpContext", 80101110);
    panGrid->setProperty("HelpContext", Value == TilstandIndtast ? 80101120 : 80102200);
    panSum->setProperty("HelpContext", 80102100);
    // With update access the grid keeps an empty line at the end, in which new postings are typed.
    // StartNyLinie asks for this same setting to decide whether it must create a row itself.
    framePosteringer->grPosteringer->SetKOVMaintainEmptyLine(HarOpdateringsAdgang(QLatin1Char('E'), false));
    // Internal turnover is posted on production branches.
    if (TObjectColumn *prod = framePosteringer->grPosteringer->FindColumn(QStringLiteral("kodeProduktionsgren")))
        prod->Omit = Value != TilstandInternOmsaetning;
}

// True in the two modes that work towards a wanted amount and therefore have sums and a
// difference.
bool TfrmStatusEfterposteringer::Modus2Eller4() const
{
    return FBilledTilstand == TilstandForslag || FBilledTilstand == TilstandInternOmsaetning;
}

// The value -1 means that the caller gave no write access of its own, and the base class then
// decides.
int TfrmStatusEfterposteringer::GetSkriveAdgang() const
{
    return FSkriveAdgang == -1 ? TfrmQ27Dialog::GetSkriveAdgang() : FSkriveAdgang;
}

// A dialog opened from another of the same class, as RetPrimo does, is placed exactly on its
// owner, and the coordinates are ignored. Otherwise both coordinates must be given; a -1 in either
// leaves the position alone.
void TfrmStatusEfterposteringer::SaetPlacering(int SkriveAdgang, int Venstre, int Top)
{
    FSkriveAdgang = SkriveAdgang;
    if (auto *ejer = qobject_cast<TfrmStatusEfterposteringer *>(parentWidget())) {
        move(ejer->pos());
        return;
    }
    if (Venstre != -1 && Top != -1)
        move(Venstre, Top);
}

// ---------------------------------------------------------------------------------------------------
// Set-up and the show procedures

void TfrmStatusEfterposteringer::SaetOpIndtast(const TKOVError *StartBesked, TPosteringStateCO *Postering,
    const TQ27KontoNr *Konto, const QString &Undertype, bool MedKonto)
{
    FUndertype = Undertype;
    if (StartBesked)
        FStartBesked.reset(StartBesked->Clone());
    // An account number holds the main account times 100 plus a two-digit specification, so 123405
    // is account 1234 with specification 05. The division rejects a number such as 45, which has
    // no main account.
    if (MedKonto && Konto && !Konto->IsEmpty() && Konto->AsInteger() / 100 > 0) {
        kneAktuelKonto->GetKontoNr()->SetAsInteger(Konto->AsInteger());
        kneAktuelKonto->ShowValue();
        // The choice is made silently because the search is posted once below; otherwise toggling
        // the button would post another one.
        VaelgSilent(rbAktuelKonto);
    } else {
        // Without an account a search for the current account makes no sense, so the button is
        // disabled until the user types something in the field.
        rbAktuelKonto->setEnabled(false);
        VaelgSilent(rbBilledetsKonti);
    }
    reqFremsoeg->PostRequest(nullptr);
    if (Postering) {
        // The form takes its own hold on the caller's posting, since the request uses it after
        // this method has returned. The destructor releases it.
        Postering->IncRefCount();
        FOverfoert = Postering;
        reqOverfoertPostering->PostRequest(nullptr);
    } else {
        reqNyPostering->PostRequest(nullptr);
    }
    // The message is posted after the search, because Hent clears the errors in the panel and
    // would remove a message already shown.
    reqVisStartadvarsel->PostRequest(nullptr);
}

// Stores the wanted values and the line they apply to, fills the sum panel and posts the fetch of
// proposals. The mode must be set beforehand, since it decides below whether the caller's posting
// is taken over.
void TfrmStatusEfterposteringer::SaetOpForslag(int Flag, const TOensket &Oensket, TPosteringStateCO *Postering,
    TOpgoerelseStateCO *Linie, const QString &Undertype)
{
    FUndertype = Undertype;
    FFlag = Flag;
    // The order amount, quantity 1, quantity 2 is shared with SummerPosteringer and
    // BeregnDifference, which go by index. On screen the columns stand in the reverse order.
    FOensket[0] = Oensket.Beloeb;
    FOensket[1] = Oensket.Kvantum1;
    FOensket[2] = Oensket.Kvantum2;
    if (Linie)
        FLinie->Assign(Linie);
    // Puts the two parts together again: main account 1234 and specification 5 give 1234 * 100 + 5
    // = 123405.
    keKontoNr->GetKontoNr()->SetAsInteger(FLinie->kontoGrund() * 100 + FLinie->kontoSpecifikation());
    keKontoNr->ShowValue();
    edVirksomhed->setText(QString(Tegn(FLinie->kodeVirksomhed())).trimmed());
    edPerson->setText(QString(Tegn(FLinie->kodePerson())).trimmed());
    edStedkode->setText(KodeTekst(FLinie->kodeSted()));
    edProduktionsGren->setText(KodeTekst(FLinie->produktionsgren()));
    const struct
    {
        int Bit;
        QLabel *Titel;
        TQ27NumEdit *Oensket;
        TQ27NumEdit *Difference;
        double Vaerdi;
    } felter[] = {{TfrmStatusEfterPosteringLilleDialog::FlagBeloeb, lblBeloeb, neOensketBeloeb, neDifferenceBeloeb,
                      Oensket.Beloeb},
        {TfrmStatusEfterPosteringLilleDialog::FlagKvantum1, lblKvantum1, neOensketKvantum1, neDifferenceKvantum1,
            Oensket.Kvantum1},
        {TfrmStatusEfterPosteringLilleDialog::FlagKvantum2, lblKvantum2, neOensketKvantum2, neDifferenceKvantum2,
            Oensket.Kvantum2}};
    for (const auto &f : felter) {
        f.Oensket->SetKOVValue(f.Vaerdi);
        // The difference starts out equal to the wanted value and gets its calculated value from
        // BeregnDifference when the proposals have been fetched.
        f.Difference->SetKOVValue(f.Vaerdi);
        // Flag holds one bit for each value that takes part. With FlagBeloeb alone, both quantity
        // headings are disabled and their four fields get the grey background, though they still
        // hold their numbers.
        const bool aktiv = Flag & f.Bit;
        f.Titel->setEnabled(aktiv);
        if (!aktiv)
            for (TQ27NumEdit *felt : {f.Oensket, f.Difference}) {
                QPalette palette = felt->palette();
                palette.setColor(QPalette::Base, kIkkeAktivFarve);
                felt->setPalette(palette);
            }
    }
    reqlistForslag->PostRequest(nullptr);
    // In the internal turnover mode a given posting is always taken over; in the other proposal
    // mode only when its subtype is not blank. No request for a new line is needed otherwise,
    // because ListForslag starts one itself.
    const bool tages = Postering
        && (FBilledTilstand == TilstandInternOmsaetning || !Postering->posteringsundertype().trimmed().isEmpty());
    if (tages) {
        Postering->IncRefCount();
        FOverfoert = Postering;
        reqOverfoertPostering->PostRequest(nullptr);
    }
}

// The opening mode has no posting to take over, and ListPrimo starts the new line itself. The
// message comes after the list here too, because the fetch clears the panel.
void TfrmStatusEfterposteringer::SaetOpPrimo(const TKOVError *StartBesked, const QString &Undertype)
{
    FUndertype = Undertype;
    if (StartBesked)
        FStartBesked.reset(StartBesked->Clone());
    reqListPrimo->PostRequest(nullptr);
    reqVisStartadvarsel->PostRequest(nullptr);
}

namespace {

// The shared course of the show functions. The mode is set before SaetOp, which reads it, and the
// requests posted there are carried out while exec runs. The result tells whether postings were
// changed, so it can be true also when the dialog was not closed with OK.
template<class TSaetOp>
bool VisStatusEfterposteringer(
    QWidget *Owner, int Tilstand, TfrmOpgorelseBillede *Billede, int SkriveAdgang, int Venstre, int Top, TSaetOp SaetOp)
{
    const std::unique_ptr<TfrmStatusEfterposteringer> dialog(TfrmQ27Dialog::Create<TfrmStatusEfterposteringer>(Owner));
    dialog->SetbilledTilstand(Tilstand);
    dialog->SetBillede(Billede);
    dialog->SaetPlacering(SkriveAdgang, Venstre, Top);
    SaetOp(dialog.get());
    dialog->exec();
    return dialog->Aendret();
}

} // namespace

bool TfrmStatusEfterposteringer::VisIndtastPosteringer(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang,
    int Venstre, int Top, const TKOVError *StartBesked, TPosteringStateCO *Postering, const TQ27KontoNr *Konto,
    const QString &Undertype)
{
    return VisStatusEfterposteringer(Owner, TilstandIndtast, Billede, SkriveAdgang, Venstre, Top,
        [&](TfrmStatusEfterposteringer *D) { D->SaetOpIndtast(StartBesked, Postering, Konto, Undertype, true); });
}

// The picture is both the owner and the picture worked for. With no account passed on, the dialog
// starts with a search on the picture's accounts.
bool TfrmStatusEfterposteringer::VisIndtastEfterposteringer(TfrmOpgorelseBillede *Billede, const QString &Undertype,
    int SkriveAdgang, int Venstre, int Top, const TKOVError *StartBesked)
{
    return VisStatusEfterposteringer(Billede, TilstandIndtast, Billede, SkriveAdgang, Venstre, Top,
        [&](TfrmStatusEfterposteringer *D) { D->SaetOpIndtast(StartBesked, nullptr, nullptr, Undertype, false); });
}

bool TfrmStatusEfterposteringer::VisPosteringsforslag(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang,
    int Venstre, int Top, int Flag, const TOensket &Oensket, TPosteringStateCO *Postering, TOpgoerelseStateCO *Linie,
    const QString &Undertype)
{
    return VisStatusEfterposteringer(Owner, TilstandForslag, Billede, SkriveAdgang, Venstre, Top,
        [&](TfrmStatusEfterposteringer *D) { D->SaetOpForslag(Flag, Oensket, Postering, Linie, Undertype); });
}

bool TfrmStatusEfterposteringer::VisRetPrimoposteringer(QWidget *Owner, TfrmOpgorelseBillede *Billede, int SkriveAdgang,
    int Venstre, int Top, const TKOVError *StartBesked, const QString &Undertype)
{
    return VisStatusEfterposteringer(Owner, TilstandPrimo, Billede, SkriveAdgang, Venstre, Top,
        [&](TfrmStatusEfterposteringer *D) { D->SaetOpPrimo(StartBesked, Undertype); });
}

bool TfrmStatusEfterposteringer::VisInternOmsaetningForslag(QWidget *Owner, TfrmOpgorelseBillede *Billede,
    int SkriveAdgang, int Venstre, int Top, int Flag, const TOensket &Oensket, TPosteringStateCO *Postering,
    TOpgoerelseStateCO *Linie, const QString &Undertype)
{
    return VisStatusEfterposteringer(
        Owner, TilstandInternOmsaetning, Billede, SkriveAdgang, Venstre, Top, [&](TfrmStatusEfterposteringer *D) {
            // Must be set before the dialog runs, since StartNyLinie reads it to place the cursor
            // further to the right in the new line.
            D->FNyLinieITekst = true;
            D->SaetOpForslag(Flag, Oensket, Postering, Linie, Undertype);
        });
}

// ---------------------------------------------------------------------------------------------------
// Fetching

void TfrmStatusEfterposteringer::Hent(const std::function<TKOVObjectList *()> &Kald)
{
    const TTimeglas timeglas;
    frameErrorPanel->RydFejl();
    // The grid is emptied before the call, so a failed fetch leaves an empty list and not the
    // postings of the previous search. The local list is released by the guard on either way out.
    framePosteringer->VisPosteringer(nullptr);
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    if (!TfrmQ27::KaldOgVisFejl(frameErrorPanel, [&] { liste = MedGenforsoeg(Kald); }, {.KastUdenFejl = false}))
        return;
    framePosteringer->VisPosteringer(liste);
}

// Translates the checked button into a kind of search. If none is checked, the search covers the
// picture's accounts.
int TfrmStatusEfterposteringer::Soegning() const
{
    for (const TQ27RadioButton *knap : {rbAktuelKonto, rbBilledetsKonti, rbAlleKonti})
        if (knap->isChecked())
            return knap->property("Tag").toInt();
    return SoegBilledetsKonti;
}

// Fetches postings for one account, all accounts or the accounts of the picture, depending on the
// radio buttons. Without a current member the system number is 0.
void TfrmStatusEfterposteringer::Fremsoeg()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TOpgoerelseBillederFacadeCO *facade = system->opgoerelseBillederFacade();
    switch (Soegning()) {
    case SoegAktuelKonto: {
        const int konto = kneAktuelKonto->GetKontoNr()->IsEmpty() ? 0 : kneAktuelKonto->GetKontoNr()->AsInteger();
        // The server takes the two parts of the account separately: 123405 is sent as 1234 and 5,
        // and an empty field as 0 and 0.
        Hent([&] { return facade->udtraekKontoPosteringer(konto / 100, konto % 100, systemNummer); });
        break;
    }
    case SoegAlleKonti:
        Hent([&] { return facade->udtraekAllePosteringer(systemNummer); });
        break;
    default:
        Hent([&] { return facade->udtraekBilledPosteringer(systemNummer, FUndertype); });
    }
    // The account is noted before the focus moves to the grid. Leaving the account field compares
    // it with this number, so the other order could start a second search for the account just
    // listed.
    FKontoVedIndgang = kneAktuelKonto->GetKontoNr()->IsEmpty() ? 0 : kneAktuelKonto->GetKontoNr()->AsInteger();
    framePosteringer->grPosteringer->setFocus();
}

// Fetches the proposals for the line and notes their sums as the starting point of the difference.
// A later call replaces both the list and that starting point.
void TfrmStatusEfterposteringer::ListForslag()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    const QChar art = FBilledTilstand == TilstandInternOmsaetning ? QLatin1Char('I') : QLatin1Char('E');
    Hent([&] { return system->opgoerelseBillederFacade()->listForslagPosteringer(FLinie, art, systemNummer); });
    // The sums are taken right after the fetch, before a line is added, so that what the user
    // enters afterwards shows as a change.
    SummerPosteringer(FSumVedHentning);
    // At the first fetch a transferred posting takes the place of the new line, through a request
    // of its own. On later fetches a new line is started in any case.
    if (!FFoersteHentning || !FOverfoert)
        StartNyLinie();
    FFoersteHentning = false;
    BeregnDifference();
}

// Lists the previous period's postings as the basis for corrections and then starts a new line.
void TfrmStatusEfterposteringer::ListPrimo()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    Hent([&] { return system->opgoerelseBillederFacade()->udtraekStatusPosterForrigePeriode(systemNummer); });
    StartNyLinie();
}

void TfrmStatusEfterposteringer::StartNyLinie()
{
    TQ27Grid *grid = framePosteringer->grPosteringer;
    // The grid's own empty line becomes the new posting when the cursor enters it.
    if (!grid->KOVMaintainEmptyLine())
        framePosteringer->NyPostering(true);
    grid->setFocus();
    // Goes to the last row, which is the grid's empty line or the row just made, and keeps the
    // column. With FNyLinieITekst the cursor then moves to the third column after the fixed ones.
    grid->GotoCell(grid->Col(), grid->RowCount() - 1);
    if (FNyLinieITekst)
        grid->GotoCell(grid->FixedCols() + 2, grid->Row());
}

// Outside the entry mode the posting type is given by the mode. Internal turnover postings also
// get accounting type D, which the field rule in FormCreate keeps the user from changing.
void TfrmStatusEfterposteringer::NytObjekt(TPosteringStateCO *Postering)
{
    if (FBilledTilstand != TilstandIndtast)
        Postering->SetposteringsTypeKode(FPosteringstype);
    if (FBilledTilstand == TilstandInternOmsaetning)
        Postering->SetregnskabsType(QLatin1Char('D'));
}

// Puts the caller's posting last in the list and runs its values through the setters, as if they
// had been entered in the row. It must follow the fetch, because a fetch replaces the list that
// the posting is inserted into.
void TfrmStatusEfterposteringer::TagOverfoertPostering()
{
    TPosteringStateCO *p = FOverfoert;
    if (!p)
        return;
    TQ27Grid *grid = framePosteringer->grPosteringer;
    const TKOVObjectList *liste = grid->GetObjectList();
    grid->InsertObject(p, liste ? liste->Count() : 0, false, true);
    {
        const TKOVSessionScope session(framePosteringer->esMain);
        p->SetregnskabsType(p->regnskabsType());
        TQ27KontoNr konto;
        konto.Assign(p->kontonummer());
        // The codes are held aside while the account is set and written back after it, so the
        // posting ends up with its own codes whatever setting the account does to them.
        const QChar virk = p->kodeVirkprivat();
        const QChar person = p->kodePerson();
        const int sted = p->kodeSted();
        const int prod = p->kodeProduktionsgren();
        const int moms = p->kodeMoms();
        p->Setkontonummer(&konto);
        p->SetkodeMoms(moms);
        p->SetkodeVirkprivat(virk);
        p->SetkodePerson(person);
        p->SetkodeSted(sted);
        p->SetkodeProduktionsgren(prod);
        p->SetposteringsTypeKode(p->posteringsTypeKode());
        p->Setbelob(p->belob());
        p->Setkvantum1Postering(p->kvantum1Postering());
        p->Setkvantum2Postering(p->kvantum2Postering());
        // The subtype served SaetOpForslag as the sign that the posting was to be taken over, and
        // it is emptied here before the row is stored.
        p->Setposteringsundertype(QString());
    }
    // The row is marked as modified so that the grid treats it as an edited row, which is still to
    // be stored.
    grid->SetRowModified();
    // A new search would replace the list and with it the transferred posting, so the search
    // controls are locked. UpdateControlStates leaves them alone while FOverfoert is set.
    for (QWidget *felt : std::initializer_list<QWidget *>{rbAktuelKonto, rbBilledetsKonti, rbAlleKonti, kneAktuelKonto})
        felt->setEnabled(false);
    if (Modus2Eller4()) {
        grid->setFocus();
        // A simulated Down key makes the grid leave the row in the same way as when the user does
        // it. sendEvent delivers the event before it returns, so the event can live on the stack.
        QKeyEvent ned(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(grid, &ned);
    }
}

// Chooses a button without starting a search. The rollback restores the earlier value of FStille
// at the end, so calls inside a silent section do not end it too soon.
void TfrmStatusEfterposteringer::VaelgSilent(TQ27RadioButton *Knap)
{
    const QScopedValueRollback<bool> stille(FStille, true);
    Knap->setChecked(true);
}

// ---------------------------------------------------------------------------------------------------
// Sums

bool TfrmStatusEfterposteringer::TaellerMed(const TPosteringStateCO *P) const
{
    // Account, specification, person, production branch, place and business code must all match
    // the line. Kode and Tegn bring the different ways of saying "none" to one value first.
    const TOpgoerelseStateCO *l = FLinie;
    if (P->kontoGrundkonto() != l->kontoGrund() || P->kontoSpecifikation() != l->kontoSpecifikation()
        || Tegn(P->kodePerson()) != Tegn(l->kodePerson())
        || Kode(P->kodeProduktionsgren()) != Kode(l->produktionsgren()) || Kode(P->kodeSted()) != Kode(l->kodeSted())
        || Tegn(P->kodeVirkprivat()) != Tegn(l->kodeVirksomhed()))
        return false;
    if (FBilledTilstand != TilstandInternOmsaetning) {
        const QChar linie = Tegn(l->regnskabstype()).toUpper();
        const QChar type = Tegn(P->regnskabsType()).toUpper();
        // A line of type F counts postings of any type. A line of type D counts D and F but not S,
        // and a line of type S counts S and F but not D; other line types count nothing. Internal
        // turnover skips this test.
        const bool taeller = linie == u'F' || ((linie == u'D' || linie == u'S') && (type == linie || type == u'F'));
        if (!taeller)
            return false;
    }
    if (P->Error())
        return false;
    const QChar art = P->posteringsTypeKode();
    // Types U and X count on their own. Any other type counts only when it has a counter-posting
    // that is free of errors, so a half-entered posting does not reduce the difference.
    return art == u'U' || art == u'X' || (P->Modpostering() && !P->Modpostering()->Error());
}

// Overwrites the three sums, so the caller need not clear them; without a list they stay 0. The
// list is expected to hold postings, as the static cast does not check the class.
void TfrmStatusEfterposteringer::SummerPosteringer(double Summer[3]) const
{
    Summer[0] = Summer[1] = Summer[2] = 0;
    const TKOVObjectList *liste = framePosteringer->grPosteringer->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        const auto *p = static_cast<const TPosteringStateCO *>(liste->Objects(i));
        if (!TaellerMed(p))
            continue;
        const double vaerdier[3] = {p->belob(), p->kvantum1Postering(), p->kvantum2Postering()};
        // An unset value carries a special null number, which would ruin the sum if it were added.
        for (int v = 0; v < 3; ++v)
            if (vaerdier[v] != TQ27CorbaObject::NullFloat)
                Summer[v] += vaerdier[v];
    }
}

void TfrmStatusEfterposteringer::BeregnDifference()
{
    if (!Modus2Eller4())
        return;
    double nu[3];
    SummerPosteringer(nu);
    TQ27NumEdit *felter[3] = {neDifferenceBeloeb, neDifferenceKvantum1, neDifferenceKvantum2};
    // The difference is the wanted value less what has been added since the fetch. With 1000
    // wanted, 200 at the fetch and 500 now, it is 1000 - 500 + 200 = 700. Rounding to two decimals
    // removes the small remainders of floating-point sums.
    for (int v = 0; v < 3; ++v)
        felter[v]->SetKOVValue(std::round((FOensket[v] - nu[v] + FSumVedHentning[v]) * 100) / 100);
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmStatusEfterposteringer::Slet()
{
    // A refused or declined deletion does not mark the dialog as changed. The recalculation
    // returns at once in the modes without a difference.
    if (framePosteringer->SletPostering())
        FAendret = true;
    BeregnDifference();
}

void TfrmStatusEfterposteringer::FortrydPostering()
{
    framePosteringer->Fortryd();
    BeregnDifference();
}

// Opens the chart of accounts at the current row's account, also when that row may not be changed;
// the list then serves for looking up and the choice is not written. The other three lookups
// follow the same pattern.
void TfrmStatusEfterposteringer::VaelgKonto()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    TQ27Grid *grid = framePosteringer->grPosteringer;
    const bool overfoer = framePosteringer->AktuelPostering() && framePosteringer->MaaRetteAktuelPostering();
    const std::unique_ptr<TQ27KontoNr> valgt(
        TModulDialoger::Kontoplan().VaelgKontonummer(grid->GetKolonneTekst(QStringLiteral("kontonummer")), overfoer));
    if (!overfoer || !valgt || valgt->IsEmpty())
        return;
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    // The value is written through the grid with the frame's edit session. The whole number and
    // its two parts are set together, 123405 with 1234 and 5, because TaellerMed compares the
    // parts.
    grid->SaetValgtVaerdi(framePosteringer->esMain, QStringLiteral("kontonummer"), [&] {
        p->Setkontonummer(valgt.get());
        p->SetkontoGrundkonto(valgt->AsInteger() / 100);
        p->SetkontoSpecifikation(valgt->AsInteger() % 100);
    });
}

void TfrmStatusEfterposteringer::VaelgPGren()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Produktionsgrene))
        return;
    TQ27Grid *grid = framePosteringer->grPosteringer;
    const bool overfoer = framePosteringer->AktuelPostering() && framePosteringer->MaaRetteAktuelPostering();
    bool aendret = false;
    QString nummer = grid->GetKolonneHeltalTekst(QStringLiteral("kodeProduktionsgren"));
    const int valgt = TModulDialoger::VaelgProduktionsgren(
        nummer.isEmpty() ? QStringLiteral("0") : nummer, QLatin1Char('E'), overfoer, aendret);
    // A negative number means that nothing was chosen. Zero is let through and written to the
    // posting, where the sums read it as no production branch.
    if (!overfoer || valgt < 0)
        return;
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    grid->SaetValgtVaerdi(
        framePosteringer->esMain, QStringLiteral("kodeProduktionsgren"), [&] { p->SetkodeProduktionsgren(valgt); });
}

void TfrmStatusEfterposteringer::VaelgSted()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Steder))
        return;
    const bool overfoer = framePosteringer->AktuelPostering() && framePosteringer->MaaRetteAktuelPostering();
    int sted = 0;
    bool aendret = false;
    // Both conditions must hold before anything is written: a place was chosen, and the current
    // posting may be changed. The dialog itself opens in either case.
    if (!TModulDialoger::VaelgStedKode(this, nullptr, overfoer, false, QLatin1Char('E'), sted, aendret) || !overfoer)
        return;
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    framePosteringer->grPosteringer->SaetValgtVaerdi(
        framePosteringer->esMain, QStringLiteral("kodeSted"), [&] { p->SetkodeSted(sted); });
}

void TfrmStatusEfterposteringer::VaelgMoms()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Momssatser))
        return;
    const bool overfoer = framePosteringer->AktuelPostering() && framePosteringer->MaaRetteAktuelPostering();
    int moms = 0;
    // Follows VaelgSted: a false result or a posting that may not be changed ends the method
    // without writing the code.
    if (!TModulDialoger::VaelgMomsKode(this, overfoer, 0, moms) || !overfoer)
        return;
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    framePosteringer->grPosteringer->SaetValgtVaerdi(
        framePosteringer->esMain, QStringLiteral("kodeMoms"), [&] { p->SetkodeMoms(moms); });
}

// Opens the account card for the current posting's account and codes, with a period the server
// suggests from the posting's date. Without a posting the period is null and the card gets a blank
// account. It stays closed while a transferred posting is being handled.
void TfrmStatusEfterposteringer::VisKontokort()
{
    if (FOverfoert)
        return;
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : 0;
    TPeriodeStateCO *periode = nullptr;
    if (p) {
        const TKOVDate *dato = p->dato();
        periode = MedGenforsoeg(
            [&] { return system->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(dato, systemNummer); });
    }
    // The guards release the period and the account object on any way out, also when showing the
    // card throws.
    const auto frigivPeriode = qScopeGuard([&periode] { TKOVForretningsKlasse::Free(periode); });
    TKontoStateCO *kort = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([kort] { kort->Free(); });
    const int konto = p && !p->kontonummer()->IsEmpty() ? p->kontonummer()->AsInteger() : 0;
    // An empty account gives 0 here, and the new object is then passed on without account or
    // codes.
    if (konto > 0) {
        kort->SetkontoGrundkonto(konto / 100);
        kort->SetkontoSpecifikation(konto % 100);
        kort->kontonummer()->SetAsInteger(konto);
        kort->SetkodeVirkPrivat(p->kodeVirkprivat());
        kort->SetkodePerson(p->kodePerson());
        kort->SetkodeSted(p->kodeSted());
        kort->SetkodeProduktionsgren(p->kodeProduktionsgren());
    }
    TfrmKontokort::VisKontokort(
        this, nullptr, framePosteringer->MaaRetteAktuelPostering(), kort, periode, -1, -1, true);
}

void TfrmStatusEfterposteringer::VisNotatOversigt()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    TSystemKlasse *system = SystemKlasse();
    TNotatKaldParametreCO *parametre = CreateNew<TNotatKaldParametreCO>();
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    parametre->Setopgavetype(generel::Opgavetyper::OPGOERELSE);
    parametre->SetbilledUndertype(FUndertype);
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    const int opgave = system->opgaveValgValgtOpgave();
    TKOVDate dato;
    bool medDato = false;
    if (opgave != 1 && opgave != 11) {
        dato.SetAsInteger(system->opgaveValgTildato());
        medDato = true;
    } else if (p) {
        const QChar art = p->posteringsTypeKode();
        // A date that is not above 0 is not used, and without any date visDato is left as it was
        // created.
        if ((art == u'U' || art == u'I') && p->dato()->AsInteger() > 0) {
            dato.SetAsInteger(p->dato()->AsInteger());
            medDato = true;
        } else if (art == u'E' && p->datoUltimo()->AsInteger() > 0) {
            dato.SetAsInteger(p->datoUltimo()->AsInteger());
            medDato = true;
        }
    }
    if (medDato)
        parametre->SetvisDato(&dato);
    if (p && !p->kontonummer()->IsEmpty())
        parametre->Setkontonummer(p->kontonummer());
    TModulDialoger::VisNotater(this, parametre, frameErrorPanel, -1, -1);
}

// Opens a second dialog of this class on top of this one. Changes made there also count as changes
// here, so that the caller of this dialog updates its picture.
void TfrmStatusEfterposteringer::RetPrimo()
{
    if (VisRetPrimoposteringer(this, FBillede, -1, -1, -1, nullptr, FUndertype))
        FAendret = true;
}

void TfrmStatusEfterposteringer::LinkTilArkiv()
{
    if (!framePosteringer->AktuelPostering())
        return;
    // The consent is checked before the line is stored, so a user without it gets the message and
    // the row is left as it was.
    if (!TSamtykkeController::Instans().HarSamtykke()) {
        TfrmQ27::VisFejl(frameErrorPanel, FejlIngenSamtykke);
        return;
    }
    // The document is the one of the voucher number stored: the line is stored first, a number just typed
    // over it with it, so that the posting never points at another voucher's document. A line that is not
    // stored by that (its counter-posting still to be typed, refused, its questions declined) is not linked.
    if (!framePosteringer->GemAktuelLinie())
        return;
    // The posting is read after the store and not before it, so the link is made on the one the
    // grid holds then.
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    TMultiError *fejl = nullptr;
    framePosteringer->LinkTilArkivdokument(p, fejl);
    const std::unique_ptr<TMultiError> ejet(fejl);
    if (ejet && ejet->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(ejet.get(), TfmErrorPanel::tyAdvarsel, true);
    }
}

// Removes the document link from the current posting after the same check of consent. If that
// fails, the message names the posting's voucher number.
void TfrmStatusEfterposteringer::FjernLinkTilArkiv()
{
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    if (!p)
        return;
    if (!TSamtykkeController::Instans().HarSamtykke()) {
        TfrmQ27::VisFejl(frameErrorPanel, FejlIngenSamtykke);
        return;
    }
    if (framePosteringer->FjernLinkTilArkivdokument(p))
        return;
    const std::unique_ptr<TKOVError> fejl(
        TKOVError::CreateFmt(QString(), FejlLinkIkkeFjernet, QString(), {QString::number(p->bilagPostering())}));
    frameErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyAdvarsel, true);
}

void TfrmStatusEfterposteringer::btnOKClick()
{
    // The current row is stored first, since the commit callback can set FAendret, which the next
    // test reads. The result is kept because it decides at the end whether the dialog may close.
    const bool gemt = framePosteringer->grPosteringer->UpdateCurrentRow();
    TfrmOpgorelseBillede *billede = FBillede;
    // After a change the calls the picture needs are carried out as one bundle, with the picture's
    // own settings. Without a picture, or with bundling switched off, this step is left out.
    if (FAendret && billede && TSystemKlasse::BundledCallsEnabled()) {
        try {
            TMultiError *fejl = nullptr;
            TBundledCallsController::ExecuteBundledCalls(TBundledCallsController::StatusEfterposteringerOK, -1, 0,
                billede->BilledDele(), nullptr, nullptr, billede->BilledKode(), billede->VisAlle(),
                billede->PrimaerKunNul(), billede->TilknyttetKunNul(), fejl);
            const std::unique_ptr<TMultiError> ejet(fejl);
            if (ejet && ejet->Count() > 0)
                TBundledCallsController::DiscardBundledCalls();
        } catch (...) {
            // The bundle only gathers data in advance, so a failure in it is not shown and does
            // not stop the dialog from closing. It is discarded, so that no partial answers are
            // used later.
            TBundledCallsController::DiscardBundledCalls();
        }
    }
    // If the row could not be stored, the dialog stays open and the user can correct it.
    if (gemt)
        done(Q27ModalResult::mrOk);
}

// ---------------------------------------------------------------------------------------------------
// Form

void TfrmStatusEfterposteringer::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool opdater = HarOpdateringsAdgang(QLatin1Char('E'), false);
    mniNy->setEnabled(opdater);
    mniFortryd->setEnabled(opdater);
    framePosteringer->mniNyPostering->setEnabled(opdater);
    framePosteringer->mniFortryd->setEnabled(opdater);
    // The frame settles first whether the current posting can be deleted; the next line reads the
    // answer from its menu item and adds the access check.
    framePosteringer->OpdaterSletMenu();
    mniSlet->setEnabled(opdater && framePosteringer->mniSletPostering->isEnabled());
    const bool kort = !FOverfoert;
    mniKontokort->setEnabled(kort);
    pmiKontokort->setEnabled(kort);
    tbKontokort->setEnabled(kort);
    TPosteringStateCO *p = framePosteringer->AktuelPostering();
    // A link needs a stored posting that is not approved with code L, update access and a voucher
    // number of at least 10000. The null number is tested separately, so that an unset voucher is
    // not taken for a high number.
    const bool link = p && p->kodeGodkend() != u'L' && p->bilagPostering() > 9999
        && p->bilagPostering() != TQ27CorbaObject::NullInt && TfmPosteringer::ErGemt(p) && opdater;
    mniLinkTilArkivdokument->setEnabled(link);
    mniFjernLinkTilArkivdokument->setEnabled(link);
    if (!FOverfoert) {
        // With an error in the panel or a row not yet stored, the search choices are locked,
        // because a search would replace the list and the row in it.
        const bool laast = frameErrorPanel->HarFejl() || framePosteringer->grPosteringer->IsRowModified();
        rbBilledetsKonti->setEnabled(!laast);
        rbAlleKonti->setEnabled(!laast);
        rbAktuelKonto->setEnabled(!laast && !kneAktuelKonto->text().trimmed().isEmpty());
        // The account field stays enabled while it has the focus. Qt takes the focus away from a
        // widget that is disabled, which would interrupt the user's typing.
        kneAktuelKonto->setEnabled(!laast || kneAktuelKonto->hasFocus());
    }
}

// Sends errors raised for this form to its own panel, together with the control they concern.
bool TfrmStatusEfterposteringer::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(frameErrorPanel, Error, Control);
}

bool TfrmStatusEfterposteringer::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == kneAktuelKonto) {
        // Stores the typed text before the number is read; otherwise the number would be the one
        // from before the typing. An empty field gives 0.
        const auto konto = [this] {
            kneAktuelKonto->StoreText();
            return kneAktuelKonto->GetKontoNr()->IsEmpty() ? 0 : kneAktuelKonto->GetKontoNr()->AsInteger();
        };
        if (Event->type() == QEvent::FocusIn) {
            FKontoVedIndgang = konto();
            kneAktuelKonto->selectAll();
        } else if (Event->type() == QEvent::FocusOut) {
            // Leaving the field starts a search only if the account differs from the one noted on
            // entry or at the last search, so tabbing through it costs no server call.
            if (konto() != FKontoVedIndgang && FBilledTilstand == TilstandIndtast)
                reqFremsoeg->PostRequest(nullptr);
        } else if (Event->type() == QEvent::KeyPress) {
            const int tast = static_cast<QKeyEvent *>(Event)->key();
            if ((tast == Qt::Key_Return || tast == Qt::Key_Enter) && rbAktuelKonto->isEnabled()) {
                const int ny = konto();
                // Enter searches for a new account above 0 and selects the current account
                // silently, so that one search is posted and not two.
                if (ny != FKontoVedIndgang && ny > 0) {
                    // The account typed is searched for at once.
                    VaelgSilent(rbAktuelKonto);
                    reqFremsoeg->PostRequest(nullptr);
                }
                // The key is consumed even when the account is unchanged, so that Enter in this
                // field does not go on to the rest of the dialog.
                return true;
            }
        }
    }
    return TfrmQ27Dialog::eventFilter(Watched, Event);
}

// The base class gets the key first, and only what it leaves is handled here. A return value of
// true means that the key has been used and must not act again.
bool TfrmStatusEfterposteringer::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    const int tast = Event->key();
    // The keypad flag is removed so that Page Up and Page Down on the numeric keypad match the
    // modifier tests below.
    const Qt::KeyboardModifiers mod = Event->modifiers() & ~Qt::KeypadModifier;
    const bool radio = Sender == rbAktuelKonto || Sender == rbBilledetsKonti || Sender == rbAlleKonti;
    // Left on the first of the three buttons is swallowed, as Qt could otherwise use the arrow key
    // to move the choice and thereby start a search.
    if (tast == Qt::Key_Left && Sender == rbAktuelKonto)
        return true;
    // The three buttons are treated as one stop: Shift+Tab goes from any of them to the account
    // field, and Tab goes straight to the grid.
    if (tast == Qt::Key_Backtab && radio && kneAktuelKonto->isEnabled()) {
        kneAktuelKonto->setFocus();
        return true;
    }
    if (tast == Qt::Key_Tab && mod == Qt::NoModifier && radio) {
        framePosteringer->grPosteringer->setFocus();
        return true;
    }
    // Ctrl with Page Up or Page Down scrolls the error list without moving the focus there, if it
    // has at least four lines. The key is sent twice and without Ctrl, so that the list sees plain
    // page keys.
    if ((tast == Qt::Key_PageUp || tast == Qt::Key_PageDown) && mod == Qt::ControlModifier
        && frameErrorPanel->LinjeAntal() >= 4) {
        for (int i = 0; i < 2; ++i) {
            QKeyEvent kopi(QEvent::KeyPress, tast, Qt::NoModifier);
            QApplication::sendEvent(frameErrorPanel->listFejl, &kopi);
        }
        return true;
    }
    return false;
}
