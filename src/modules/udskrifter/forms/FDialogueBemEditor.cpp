/*
 * Lets a user edit one remark document: it is fetched from the server, written to a local file,
 * opened in a document tool and sent back on OK. Two static entry points feed the same modal run,
 * one for a remark line with header fields and one for a budget remark picked by order line. Which
 * of the two controllers holds an object tells the rest of the code which kind is open, so filling
 * one goes with emptying the other. On OK the tool is closed first, then the header is saved
 * through the edit session, and the document last. FGemtOk carries the header's outcome from the
 * session's callbacks back to the OK handler.
 */
#include "modules/udskrifter/forms/FDialogueBemEditor.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include "controls/FOm.h"
#include "controls/FormUtil.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bemerkninger/co/BemerkningDialogueStateCO.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_decl.h"
#include "interfaces/budget/co/UdskriftsBestilValgStateCO.h"
#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bemerkninger/businessclasses/BemerkningerFacadeCO.h"
#include "modules/bemerkninger/businessclasses/BemerkningerOversigtStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/opgoerelse/forms/kontroludfald/FKontrolUdfald.h"
#include "modules/udskrifter/controlclasses/Dokumentvaerktoej.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"
#include "modules/udskrifter/forms/BudgetBemerkninger.h"

using namespace Q27Layout;

namespace {

// Zero and negative numbers give an empty string, so the label vanishes along with the value: ("
// Note: ", 4) gives "   Note: 4", while 0 adds nothing to the caption.
QString Feltet(const char *Tekst, int Vaerdi)
{
    return Vaerdi > 0 ? QString::fromUtf8(Tekst) + QString::number(Vaerdi) : QString();
}

// Only a truly empty text drops the label; a text of blanks keeps it.
QString Feltet(const char *Tekst, const QString &Vaerdi)
{
    return Vaerdi.isEmpty() ? QString() : QString::fromUtf8(Tekst) + Vaerdi;
}

} // namespace

TfrmDialogueBemEditor::TfrmDialogueBemEditor(QWidget *Owner)
    : TfrmQ27Dialog(Owner, DialogFlags() | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("frmDialogueBemEditor"));
    setWindowTitle(QStringLiteral("Editor -"));

    // The header line gets an edit session, so its field edits can be committed or rolled back
    // together. The order line below has none, as it is only read here.
    const auto bemOversigt = Q27_CONTROLLER(pocBemOversigt)
                                 .Class(QStringLiteral("TBemerkningerOversigtStateCO"))
                                 .Session(Q27_SESSION(esBemOversigt));
    const auto valgState = Q27_CONTROLLER(pocValgState).Class<TUdskriftsBestilValgStateCO>();

    // Must run before Build, which is handed mmEditor by value; the pointer is set in there.
    OpretMenuer();
    // The short fields keep their width; the name takes what is left of the row.
    const auto smal = [](int Bredde) { return [Bredde](QWidget *Felt) { Felt->setMaximumWidth(Bredde); }; };
    // With a two-digit year, a date such as 31-12-24 fills exactly the 8 characters allowed.
    const auto dato = [smal](TControl<TQ27ObjectDateEdit> Felt, const char *Egenskab) {
        return Felt.Bind(Egenskab).MinimumWidth(80).With(smal(100)).With([](TQ27ObjectDateEdit *E) {
            E->KOVYearAttr()->SetFourDigits(false);
            E->setMaxLength(8);
        });
    };
    Build(this,
        Column({
                   Q27_CONTROL(panvalg1).Layout(Row({
                       Field("&Aktiv:",
                           Q27_CONTROL(edAktiv).Bind("aktiv").MinimumWidth(30).With(Laengde(1)).With(smal(40))),
                       Field(QString::fromUtf8("R&ækkefølge:"),
                           Q27_CONTROL(edRekkefolge).Bind("rekkeFoelge").MinimumWidth(50).With(smal(70))),
                       Field(QString::fromUtf8("&Bemærkn. Navn:"),
                           Q27_CONTROL(edBemerkNavn).Bind("navn").MinimumWidth(160).With(Laengde(15)).With(smal(220))),
                       Field("Dato fra:", dato(Q27_CONTROL(edDatoFra), "gyldigFra")),
                       Field("Dato t&il:", dato(Q27_CONTROL(edDatoTil), "gyldigTil")),
                       Field("1&2 mdr.:",
                           Q27_CONTROL(ed12mdr).Bind("tolvMaaneders").MinimumWidth(30).With(Laengde(2)).With(smal(40))),
                       Stretch(),
                   })),
                   Q27_CONTROL(WebBrowser1)
                       .Layout(Column({Q27_CONTROL(lblDokument).Align(Qt::AlignCenter)}))
                       .MinimumSize(600, 300)
                       .Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(btnOK).Caption("&OK").NoAutoDefault(),
                       Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
               })
            .MenuBar(mmEditor),
        {bemOversigt, valgState});
    fmErrorPanel->SkjulPanel();
    WebBrowser1->setFrameShape(QFrame::StyledPanel);

    // This is how the header reaches the server: SaveChanges in the OK handler commits the
    // session, and the commit calls GemHoved.
    esBemOversigt->SetOnKOVPostCommit([this](QObject *) { GemHoved(); });
    // The error passed in goes before the one held by the object. Being called without either
    // counts as success, and Handled is set in both cases, so the session is told that the error
    // has been dealt with here.
    esBemOversigt->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        const TKOVError *fejl = Error ? Error : Obj ? Obj->Error() : nullptr;
        if (fejl) {
            FGemtOk = false;
            VisFejl(fmErrorPanel, fejl, nullptr, true);
        } else {
            FGemtOk = true;
        }
        Handled = true;
    });
    pocBemOversigt->SetOnKOVObjectChanged([this](const QString &) { OpdaterKontroller(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnAnnuller, &QPushButton::clicked, this, [this] { reject(); });
    // No object is set yet, so this call turns FRedigerbar off. The caller's wish to edit must
    // therefore be applied after construction, as VisModal does.
    OpdaterKontroller();
}

// The line and the order were handed in by the caller, so they are detached here without being
// freed. The tool goes first, while the controllers are still filled.
TfrmDialogueBemEditor::~TfrmDialogueBemEditor()
{
    FVaerktoej.reset();
    pocBemOversigt->SetObject(nullptr);
    pocValgState->SetObject(nullptr);
}

void TfrmDialogueBemEditor::OpretMenuer()
{
    mmEditor = new QMenuBar(this);
    mmEditor->setObjectName(QStringLiteral("mmEditor"));
    TilfoejMenu(mmEditor, mniMenu, "mniMenu", QStringLiteral("&Menu"));
    mniMenu->setEnabled(false);
    QMenu *funktioner = TilfoejMenu(mmEditor, mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Return))
                          .Menu(funktioner)
                          .Kald([] { TQ27Lommeregner::ShowCalculator(false, TQ27Lommeregner::NullValue); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .Kald([] {
                           // The account is only looked up: whatever is chosen goes unused, and
                           // the unique_ptr deletes the returned object.
                           const std::unique_ptr<TQ27KontoNr> konto(
                               TModulDialoger::Kontoplan().VaelgKontonummer(QString(), false));
                       });
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Caption(QStringLiteral("Produktionsgrene..."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_G))
                              .Menu(funktioner)
                              .Kald([] {
                                  // Needed only as an output argument; the answer is not used,
                                  // since the list is opened just for looking.
                                  bool aendret = false;
                                  TModulDialoger::VaelgProduktionsgren(QString(), QLatin1Char('E'), false, aendret);
                              });
    mniSteder = Handling(this, "mniSteder")
                    .Caption(QStringLiteral("Steder..."))
                    .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_S))
                    .Menu(funktioner);
    mniSteder->setEnabled(false);
    mniKontrolleroversigt = Handling(this, "mniKontrolleroversigt")
                                .Caption(QStringLiteral("Kon&troller oversigt..."))
                                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Q))
                                .Menu(funktioner)
                                .Kald([this] { mniKontrolleroversigtClick(); });
    mniNotater = Handling(this, "mniNotater")
                     .Caption(QStringLiteral("&Notater oversigt..."))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_N))
                     .Menu(funktioner)
                     .Kald([this] { mniNotaterClick(); });
    QMenu *hjaelp = TilfoejMenu(mmEditor, mniHjaelpMenu, "mniHjaelpMenu", QString::fromUtf8("&Hjælp"));
    // F1 is the dialog's own help action; the menu shows it.
    mniHjaelpOmraade = Handling(this, "mniHjaelpOmraade")
                           .Caption(QString::fromUtf8("&Hjælp til aktuelt område\tF1"))
                           .Menu(hjaelp)
                           .Kald([this] { acHjaelpExecute(); });
    mniHjaelpEditor
        = Handling(this, "mniHjaelpEditor").Caption(QString::fromUtf8("H&jælp til Editor")).Menu(hjaelp).Kald([] {
              SystemKlasse()->ShowHelp(EditorHelpContext);
          });
    mniOm = Handling(this, "mniOm").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).Kald([] {
        TfrmOm::VisOm();
    });
}

void TfrmDialogueBemEditor::Loaded()
{
    TfrmQ27Dialog::Loaded();
    // Nearly the whole screen: the document needs the room.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        const QRect omraade = skaerm->availableGeometry();
        // On an available area of 1920 x 1040 this gives 1820 x 870, leaving 50 at each side, 20
        // above and 150 below. The lower bounds keep a small screen from squeezing the dialog
        // under its minimum size. Without a primary screen the layout's own size stands.
        setGeometry(omraade.left() + 50, omraade.top() + 20, std::max(minimumWidth(), omraade.width() - 100),
            std::max(minimumHeight(), omraade.height() - 170));
    }
}

// Lets through types up to and including 90 and those from 425 to 440: 90, 425 and 440 pass, while
// 91, 424 and 441 throw. Callers rely on the exception to stop them, as there is no return value
// to test.
void TfrmDialogueBemEditor::KontrollerAdgang()
{
    const int type = SystemKlasse()->aktuelBrugertype();
    if (type > 90 && (type < 425 || type > 440))
        throw EIngenAdgang(QStringLiteral("Du har ikke adgang til dette billede"));
}

// Access is checked before the dialog is created, so a refused user costs no window. The lambda
// may capture by reference because VisModal runs it before returning, and the editor is deleted
// once the modal run ends.
void TfrmDialogueBemEditor::Vis(QWidget *Owner, TBemerkningerOversigtStateCO *Oversigt, bool Redigerbar)
{
    KontrollerAdgang();
    const std::unique_ptr<TfrmDialogueBemEditor> editor(TfrmQ27Dialog::Create<TfrmDialogueBemEditor>(Owner));
    editor->VisModal(Redigerbar, [&] { editor->HentBemerkning(Oversigt); });
}

void TfrmDialogueBemEditor::VisBudget(QWidget *Owner, TUdskriftsBestilValgStateCO *Valg, const QString &OpgaveId,
    const QString &KolonneopstillingId, bool Redigerbar)
{
    KontrollerAdgang();
    const std::unique_ptr<TfrmDialogueBemEditor> editor(TfrmQ27Dialog::Create<TfrmDialogueBemEditor>(Owner));
    editor->VisModal(Redigerbar, [&] {
        editor->HentBudgetBemerkning(Valg, OpgaveId, KolonneopstillingId);
        // The header fields are bound to the remark line, which a budget remark does not have, so
        // the whole panel would stand empty.
        editor->panvalg1->hide();
    });
}

void TfrmDialogueBemEditor::VisModal(bool Redigerbar, const std::function<void()> &Hent)
{
    KontrollerAdgang();
    // GemDokument takes the existence of this file as the sign that the tool wrote something. A
    // leftover from an earlier run would be mistaken for the new remark.
    TQ27FileUtils::deleteFileIfExists(TUdskriftsController::GetBemerkningXmlFile());
    // Must precede the fetch, which tells the server through FRedigerbar whether the document is
    // wanted read-only.
    SetRedigerbar(Redigerbar);
    Hent();
    // Also reached when the fetch failed and its error was shown: the dialog then opens with the
    // message, without a document and with OK disabled.
    exec();
    // Runs after either way of closing, so the local copies do not outlive the dialog. A save has
    // to be finished before exec returns.
    TUdskriftsController::DeleteTempFiles();
    TQ27FileUtils::deleteFileIfExists(TUdskriftsController::GetBemerkningXmlFile());
}

// Null both when nothing is loaded and when the object is of another class, so callers use it as
// the test for a remark line being open.
TBemerkningerOversigtStateCO *TfrmDialogueBemEditor::Oversigt() const
{
    return dynamic_cast<TBemerkningerOversigtStateCO *>(pocBemOversigt->CurrentObject());
}

TUdskriftsBestilValgStateCO *TfrmDialogueBemEditor::Valg() const
{
    return dynamic_cast<TUdskriftsBestilValgStateCO *>(pocValgState->CurrentObject());
}

void TfrmDialogueBemEditor::HentBemerkning(TBemerkningerOversigtStateCO *Oversigt)
{
    // Runs on each way out, after the guard below has freed the remark, so the buttons and the
    // caption match what was actually loaded.
    const auto afslut = qScopeGuard([this] { OpdaterKontroller(); });
    TBemerkningDialogueStateCO *bemerkning = nullptr;
    // Captures the pointer itself by reference: it is null now and is filled later inside the
    // lambda, and the later value is the one to free.
    const auto frigiv = qScopeGuard([&bemerkning] { TKOVForretningsKlasse::Free(bemerkning); });
    const auto hent = [&] {
        const TTimeglas timeglas;
        const bool skrivebeskyttet = !FRedigerbar;
        // The level picks the server call: E for a property, K for a district, L for the land. A
        // null line becomes 0 and, like an unknown level, fetches nothing; VisDokument then
        // returns at once.
        switch (Oversigt ? Oversigt->bemerkningNiveau().unicode() : 0) {
        case u'E':
            bemerkning = MedGenforsoeg([&] {
                return SystemKlasse()->bemerkningerFacade()->listEjendomsBemBinaerDialogue(
                    Oversigt->ObjectID(), skrivebeskyttet);
            });
            break;
        case u'K':
            bemerkning = MedGenforsoeg([&] {
                return SystemKlasse()->bemerkningerFacade()->listKredsBemBinaerDialogue(
                    Oversigt->ObjectID(), skrivebeskyttet);
            });
            break;
        case u'L':
            bemerkning = MedGenforsoeg([&] {
                return SystemKlasse()->bemerkningerFacade()->listLandsBemBinaerDialogue(
                    Oversigt->ObjectID(), skrivebeskyttet);
            });
            break;
        default:
            break;
        }
        // Reached only when the fetch did not throw. After a failure on a new dialog both
        // controllers stay empty, and OpdaterKontroller then switches editing off.
        pocBemOversigt->SetObject(Oversigt);
        pocValgState->SetObject(nullptr);
        VisDokument(bemerkning);
    };
    // Without an error to show, the reason goes in a message box.
    const auto iBoks = [this](const EKOVSaveException &E) {
        if (!KaldetsFejl(E))
            VisKaldFejl(E, nullptr, nullptr);
    };
    KaldOgVisFejl(fmErrorPanel, hent, {.Ryd = true, .KastUdenFejl = false, .Derefter = iBoks});
}

void TfrmDialogueBemEditor::HentBudgetBemerkning(
    TUdskriftsBestilValgStateCO *Valg, const QString &OpgaveId, const QString &KolonneopstillingId)
{
    const auto afslut = qScopeGuard([this] { OpdaterKontroller(); });
    // Kept for the OK click, when BudgetBemerkningId builds the save key from these three. A null
    // choice stores order number 0 and returns before any server call; the guard above still
    // updates the controls.
    FBudgetBestillingsnr = Valg ? Valg->bstNr() : 0;
    FOpgaveId = OpgaveId;
    FKolonneopstillingId = KolonneopstillingId;
    if (!Valg)
        return;
    TBemerkningDialogueStateCO *bemerkning = nullptr;
    const auto frigiv = qScopeGuard([&bemerkning] { TKOVForretningsKlasse::Free(bemerkning); });
    const auto hent = [&] {
        const TTimeglas timeglas;
        const int systemNummer = SystemKlasse()->aktueltMedlemSystemNummer();
        bemerkning = MedGenforsoeg([&] {
            return SystemKlasse()->BudgetFacade()->listBudgetBemBinaerDialogue(
                systemNummer, Valg->bstNr(), OpgaveId, KolonneopstillingId, Valg->afsnit(), 0, 0, !FRedigerbar);
        });
        // The order is set before the other controller is emptied. If both were empty at once, an
        // object-changed callback running OpdaterKontroller would turn FRedigerbar off for good.
        pocValgState->SetObject(Valg);
        pocBemOversigt->SetObject(nullptr);
        VisDokument(bemerkning);
    };
    // Without an error to show, the reason goes in a message box.
    const auto iBoks = [this](const EKOVSaveException &E) {
        if (!KaldetsFejl(E))
            VisKaldFejl(E, nullptr, nullptr);
    };
    KaldOgVisFejl(fmErrorPanel, hent, {.Ryd = true, .KastUdenFejl = false, .Derefter = iBoks});
}

// The content is on disk before the tool opens it, so the caller may free the remark object
// straight afterwards. Null means there is no document and leaves everything as it was.
void TfrmDialogueBemEditor::VisDokument(TBemerkningDialogueStateCO *Bemerkning)
{
    if (!Bemerkning)
        return;
    const QString fil = TUdskriftsController::GetBemerkningDlfFile(Bemerkning->ObjectID());
    TQ27ByteArrayHolder indhold;
    indhold.SetbyteArray(Bemerkning->bemerkning_binaer());
    TQ27FileUtils::SaveByteArrayToFile(fil, indhold);
    // Remembered so that GemDokument can open the same document again when the tool left no remark
    // file.
    FDokumentFil = fil;
    Naviger(fil);
}

void TfrmDialogueBemEditor::Naviger(const QString &Fil)
{
    // Replacing the pointer destroys any tool still held from an earlier document.
    FVaerktoej = std::make_unique<TDokumentvaerktoej>();
    try {
        FVaerktoej->Aabn(Fil);
        lblDokument->setText(
            QString::fromUtf8("Bemærkningen redigeres i dokumentværktøjet (%1).").arg(QFileInfo(Fil).fileName()));
    } catch (const Exception &E) {
        // With the pointer empty, a later LukVaerktoej has nothing to close. The error goes to the
        // panel and the dialog stays open.
        FVaerktoej.reset();
        lblDokument->clear();
        VisFejl(fmErrorPanel, KanIkkeAabne, {E.Message()}, false);
    }
}

// Closing with this path is what hands the edited remark over for saving. Once closed, further
// calls do nothing, so if the header is refused on the first OK, the second OK still uses the file
// from the first.
void TfrmDialogueBemEditor::LukVaerktoej()
{
    if (!FVaerktoej)
        return;
    FVaerktoej->Luk(TUdskriftsController::GetBemerkningXmlFile());
    FVaerktoej.reset();
    lblDokument->clear();
}

void TfrmDialogueBemEditor::OpdaterKontroller()
{
    // Works one way only: editing is switched off here and never on again, so reloading an object
    // does not by itself make the dialog editable.
    if (!pocBemOversigt->CurrentObject() && !pocValgState->CurrentObject())
        FRedigerbar = false;
    for (QWidget *felt : std::initializer_list<QWidget *>{edAktiv, edRekkefolge, edBemerkNavn, edDatoTil, ed12mdr})
        felt->setEnabled(FRedigerbar);
    // The start of the validity is the server's.
    edDatoFra->setEnabled(false);
    btnOK->setEnabled(FRedigerbar);
    OpdaterCaption();
}

// A remark line goes before an order; with neither, the title is left unchanged. Each optional
// part brings its own label and leading blanks, so missing parts leave no gap.
void TfrmDialogueBemEditor::OpdaterCaption()
{
    if (const TBemerkningerOversigtStateCO *linie = Oversigt()) {
        setWindowTitle(QStringLiteral("Editor - ") + u' ' + QString::number(linie->bestillingsNummer()) + u' '
            + linie->bestillingsNavn() + Feltet("   Sted: ", linie->sted()) + Feltet("   Afsnit: ", linie->afsnit())
            + Feltet("   Note: ", linie->note()) + Feltet("   Produktionsgren: ", linie->produktionsGren())
            + Feltet("   Placering: ", linie->placeringsTekst()));
    } else if (const TUdskriftsBestilValgStateCO *valg = Valg()) {
        setWindowTitle(QStringLiteral("Editor - ") + u' ' + valg->linietekst().trimmed());
    }
}

// Builds the key for saving a budget remark. With FOpgaveId "A1", order 710 gives "opg:A1"; order
// 730 uses the column layout instead, and 700 chooses between the two by its section. Other order
// numbers give an empty key.
QString TfrmDialogueBemEditor::BudgetBemerkningId() const
{
    const QString opgave = QStringLiteral("opg:") + FOpgaveId;
    const QString opsaetning = QStringLiteral("kolops:") + FKolonneopstillingId;
    switch (FBudgetBestillingsnr) {
    case 700:
        return Valg() && TBudgetBemerkninger::ErKolonneopstillingsAfsnit(Valg()->afsnit()) ? opsaetning : opgave;
    case 710:
        return opgave;
    case 730:
        return opsaetning;
    default:
        return QString();
    }
}

void TfrmDialogueBemEditor::btnOKClick()
{
    if (!btnOK->isEnabled())
        return;
    QString id;
    if (Oversigt()) {
        // The tool must be closed before anything is saved, since closing it is what produces the
        // remark file.
        LukVaerktoej();
        // Brings the field that still has the focus up to date in the controller before the
        // session looks for changes; a value just typed could otherwise be missed.
        OpdaterAktivtFelt(pocBemOversigt);
        TKOVForretningsKlasse *fejlObjekt = nullptr;
        // Set in advance because a session without changes may commit nothing, and then no
        // callback would report success.
        FGemtOk = true;
        // Read before SaveChanges, since GemHoved changes the flag. Say the first OK was refused
        // and nothing was edited since: this is true, no commit runs, both flags stay true and the
        // header is sent again below. If the commit did call GemHoved, one of the flags has become
        // false, and it is not sent twice.
        const bool gemIgen = FHovedIkkeGemt;
        esBemOversigt->SaveChanges(fejlObjekt);
        // The session committed a header the server then refused: the line holds it still, and it goes
        // again unchanged.
        if (FGemtOk && gemIgen && FHovedIkkeGemt)
            GemHoved();
        // A header that is not saved keeps the remark file for the next OK.
        if (!FGemtOk)
            return;
    } else if (Valg()) {
        LukVaerktoej();
        id = BudgetBemerkningId();
    } else {
        return;
    }
    // The document is sent only after the header went through, and the dialog closes only when
    // both are stored. A remark line passes an empty id.
    if (GemDokument(id) && FGemtOk)
        done(Q27ModalResult::mrOk);
}

bool TfrmDialogueBemEditor::GemDokument(const QString &BemerkningId)
{
    // A failure without an error to show goes on to the message box.
    try {
        const auto gem = [&] {
            const TTimeglas timeglas;
            TUdskriftsController::GemBemerkningDLF(BemerkningId);
        };
        // No KastUdenFejl here, unlike in the fetches: a failure with nothing for the panel is
        // thrown on to the catch below, while one shown in the panel returns false.
        if (KaldOgVisFejl(fmErrorPanel, gem, {.Ryd = true}))
            return true;
    } catch (const std::exception &E) {
        VisKaldFejl(E, nullptr, nullptr);
    }
    // Without a remark file the tool wrote nothing: it opens the document again, so that the remark can
    // be edited and OK pressed once more.
    if (!FDokumentFil.isEmpty() && TDokumentvaerktoej::ErInstalleret()
        && !QFile::exists(TUdskriftsController::GetBemerkningXmlFile()))
        Naviger(FDokumentFil);
    // Keeps the dialog open. If the remark file exists and only the server call failed, it stays
    // on disk, and the next OK sends it again without reopening the tool.
    return false;
}

void TfrmDialogueBemEditor::GemHoved()
{
    // Failure is assumed until the server has accepted the header, so an early return or an
    // exception cannot pass for success.
    FGemtOk = false;
    // Read-only edits are thrown away, yet this counts as success, as there was nothing to store.
    if (!FRedigerbar) {
        FGemtOk = true;
        esBemOversigt->Rollback();
        return;
    }
    TBemerkningerOversigtStateCO *linie = Oversigt();
    if (!linie)
        return;
    const TSystemKlasse *system = SystemKlasse();
    // A property line sends both district and member system number, provided a member is current;
    // a district line sends the district only. In the remaining cases both stay -1.
    int kreds = -1;
    int systemNummer = -1;
    if (linie->bemerkningNiveau() == u'E' && system->aktueltMedlem()) {
        kreds = system->aktuelKredsnr();
        systemNummer = system->aktueltMedlemSystemNummer();
    } else if (linie->bemerkningNiveau() == u'K') {
        kreds = system->aktuelKredsnr();
    }
    // A failure without an error to show goes on to the message box.
    try {
        const auto gem = [&] {
            const TTimeglas timeglas;
            generel::InvalidStateStates advarsler;
            // The editor opens stored lines only: after a lost answer such a line is saved again by its id.
            GemEnGang(
                [&] {
                    TKOVObjectList *svar = SystemKlasse()->bemerkningerFacade()->saveBemOversigt(advarsler, linie,
                        nullptr, linie->gyldigFra()->AsInteger(), kreds, linie->landmandsBem(),
                        bemerkninger::TypeList(GemVisning), systemNummer, AccepteretAdvarsel,
                        linie->gyldigTil()->AsInteger());
                    // The returned list is not used; the editor keeps working on its own line
                    // object.
                    FreeAndNilObjectList(svar);
                },
                [&] {
                    // Asks about the same line with the same district, member and dates as the
                    // save above. Change the arguments of one and the other must follow, or the
                    // answer concerns a different save.
                    return SystemKlasse()->bemerkningerFacade()->bemOversigtGemt(linie, linie->gyldigFra()->AsInteger(),
                        kreds, linie->landmandsBem(), systemNummer, linie->gyldigTil()->AsInteger(), nullptr);
                });
        };
        if (KaldOgVisFejl(fmErrorPanel, gem, {.Ryd = true})) {
            FGemtOk = true;
            FHovedIkkeGemt = false;
            return;
        }
    } catch (const std::exception &E) {
        VisKaldFejl(E, nullptr, nullptr);
    }
    // Reached only after a failed call. The session regards the edits as committed, so without
    // this flag the next OK would find no changes and skip the header.
    FHovedIkkeGemt = true;
}

// The panel comes first; the message box is used only when there was nothing to show there, so
// that a failure is never silent.
void TfrmDialogueBemEditor::VisKaldFejl(const std::exception &E, const TKOVError *Fejl, TKOVForretningsKlasse *Obj)
{
    if (!VisFejl(fmErrorPanel, Fejl, Obj, true))
        ShowKOVMessageBox(FailureText(E), QStringLiteral("Q27"), KOVMessageBox::MB_OK);
}

// Drops the header edits and lets go of the tool without LukVaerktoej, so no remark file is asked
// for and nothing is sent. Both happen before the base class ends exec, after which VisModal
// deletes the temporary files.
void TfrmDialogueBemEditor::reject()
{
    esBemOversigt->Rollback();
    FVaerktoej.reset();
    TfrmQ27Dialog::reject();
}

bool TfrmDialogueBemEditor::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

void TfrmDialogueBemEditor::mniNotaterClick()
{
    if (!TModulDialoger::ErRegistreret(TModulDialog::Notater))
        return;
    auto *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::FAERDIGGOERELSE);
    // The parameters belong to this method and must live until the notes dialog has returned; the
    // guard frees them even if it throws.
    const auto frigiv = qScopeGuard([parametre] { parametre->Free(); });
    TModulDialoger::VisNotater(this, parametre, fmErrorPanel, 5, 20);
}

void TfrmDialogueBemEditor::mniKontrolleroversigtClick()
{
    // Only receives the selection the overview insists on returning; it is dropped, as the list is
    // opened here just for looking.
    QString valgt;
    TfrmKontrolUdfald::VisKontrolleroversigt(this, true, QString(), 0, 0, 0, false, valgt, nullptr);
}
