/*
 * Lets the user choose a cash file or a chart of accounts file with its import filter and transfer
 * it to the server. The setup object in pocOpsaetning holds the saved choices: VisOpsaetning
 * copies it to the fields, GemKontrollerIOpsaetning copies the fields back under the edit session,
 * and commit or rollback of that session settles the changes. Both transfers first run the file
 * through LaesOgKontroller; then the cash file is sent as zipped bytes, while the chart lines are
 * sent as converted objects. Errors are shown in fmErrorPanel, which some steps also ask whether
 * the step before them failed.
 */
#include "modules/kasseregistrering/forms/import/FIndlaesData.h"

#include <functional>
#include <memory>

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/businessclasses/KontorelationStateCO.h"
#include "modules/bankdata/businessclasses/OpsaetIndlaesDataStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataController.h"
#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"
#include "modules/kasseregistrering/forms/import/FKontoRelation.h"
#include "modules/kasseregistrering/forms/import/FVisImportFiltre.h"
#include "modules/kasseregistrering/forms/import/HentBankfil.h"
#include "modules/kasseregistrering/forms/import/IndlaesOpsaetning.h"
#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeFacadeCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/Q27CorbaObject.h"
#include "modules/main/Q27ZipController.h"
#include "modules/main/ServerKald.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/BilledNavigation.h"
#include "modules/main/forms/FMainForm.h"

using namespace Q27Layout;

namespace {

// The error shown for a file that cannot be read, with the reason.
TKOVError *LaeseFejl(const QString &Aarsag)
{
    // Makes a new error that the caller has to delete.
    return TKOVError::CreateCode(QString(), 0, TBankdataController::LaeseFejl + QLatin1Char(' ') + Aarsag);
}

} // namespace

TfrmIndlaesData::TfrmIndlaesData(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmIndlaesData"));
    setWindowTitle(QString::fromUtf8("Indlæs data"));

    const auto opsaetning
        = Q27_CONTROLLER(pocOpsaetning).Class<TOpsaetIndlaesDataStateCO>().Session(Q27_SESSION(esOpsaetning));
    VisRaekkefejl(esOpsaetning, fmErrorPanel);
    reqLaesOpsaetning = new TKOVRequestHandler(this);
    reqLaesOpsaetning->setObjectName(QStringLiteral("reqLaesOpsaetning"));
    // The form keeps the handler in a member, so it must not be deleted once a request has been
    // handled.
    reqLaesOpsaetning->SetKOVFreeOnRequestHandled(false);
    reqLaesOpsaetning->SetOnKOVExecute([this](QObject *) { reqLaesOpsaetningKOVExecute(); });

    // The menu comes first because the toolbar buttons are tied to its actions, and both have to
    // exist before the layout and the connections below use them.
    OpretMenu();
    OpretToolbar();
    const auto tekst = [](auto Kontrol, int Laengde, int Bredde) {
        return Kontrol.MinimumWidth(Bredde).With([Laengde](QLineEdit *F) { F->setMaxLength(Laengde); });
    };
    Build(this,
        Column({
            Widget(cbIndlaesData),
            Grid({
                {Field("Kassefil til overførsel", Q27_CONTROL(edDatafilTilOverfoersel).MinimumWidth(420))},
                {Field("Importfilternavn kasse", tekst(Q27_CONTROL(oedImportfilternavnData), 30, 240)),
                    Field("Niveau",
                        tekst(Q27_CONTROL(oedDataNiveau), 1, 30).With([](QLineEdit *F) { F->setMaximumWidth(40); }))},
                {Field("Hovedbetalingsart",
                     tekst(Q27_CONTROL(oedBetalingsart), 2, 40).With([](QLineEdit *F) { F->setMaximumWidth(50); })),
                    Field("Kontonr", Q27_CONTROL(oedBetalingsArtKontonr).MinimumWidth(80)),
                    Q27_CONTROL(oedBetalingsartKontoNavn).MinimumWidth(240)},
                {Field("Kontoplanfil til overførsel", Q27_CONTROL(edKontoplanFilTilOverfoersel).MinimumWidth(420))},
                {Field("Importfilternavn kontoplan", tekst(Q27_CONTROL(oedImportfilternavnKontoplan), 30, 240)),
                    Field("Niveau", tekst(Q27_CONTROL(oedKontoplanNiveau), 1, 30).With([](QLineEdit *F) {
                        F->setMaximumWidth(40);
                    }))},
            }),
            Row({Q27_CONTROL(btnOverfoerNu).Caption("Start overførs&el").NoAutoDefault(), Stretch()}),
            Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {opsaetning});
    // Digits or nothing: together with the limit of two characters the field can hold 0 to 99 and
    // no sign.
    oedBetalingsart->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), oedBetalingsart));
    // These fields show what is looked up from the filter or the payment type. They take no focus,
    // so the Tab key passes them by.
    for (QLineEdit *laast : {oedDataNiveau, oedKontoplanNiveau, oedBetalingsArtKontonr, oedBetalingsartKontoNavn}) {
        laast->setReadOnly(true);
        laast->setFocusPolicy(Qt::NoFocus);
        Graa(laast);
    }
    // eventFilter has to see Enter, F4 and loss of focus in these fields. The locked fields are
    // left out, as nothing is looked up from them.
    for (QLineEdit *felt : {edDatafilTilOverfoersel, edKontoplanFilTilOverfoersel, oedImportfilternavnData,
             oedImportfilternavnKontoplan, oedBetalingsart})
        felt->installEventFilter(this);
    // Goes through the action instead of the handler, so a disabled action also stops the button.
    connect(btnOverfoerNu, &QPushButton::clicked, mniOverfoerNu, &QAction::trigger);
    // Choosing one file empties the other.
    connect(edDatafilTilOverfoersel, &QLineEdit::textEdited, edKontoplanFilTilOverfoersel, &QLineEdit::clear);
    // textEdited is sent for typing but not for setText or clear, so the two connections do not
    // set each other off. HentFil uses setText and therefore has to empty the other field itself.
    connect(edKontoplanFilTilOverfoersel, &QLineEdit::textEdited, edDatafilTilOverfoersel, &QLineEdit::clear);
    fmErrorPanel->SkjulPanel();
    SetFirstControl(edDatafilTilOverfoersel);
    // Kept last because it uses the menu, the fields and the request handler made above.
    FormCreate();
}

TfrmIndlaesData::~TfrmIndlaesData()
{
    // Lets go of the setup while the child objects still exist; they are deleted after this body.
    pocOpsaetning->SetObject(nullptr);
}

void TfrmIndlaesData::OpretMenu()
{
    mmIndlaesData = new QMenuBar(this);
    mmIndlaesData->setObjectName(QStringLiteral("mmIndlaesData"));
    // Never shown on its own: FormCreate hands the menus to the main window to be merged.
    mmIndlaesData->hide();
    // Stores the new action in the member passed by reference, where OpretToolbar and
    // UpdateControlStates find it. A null Handling leaves the action without a handler, as for
    // mniVisToolbar, which is given to the control bar.
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const char *Caption,
                           const QKeySequence &Genvej, void (TfrmIndlaesData::*Handling)()) {
        Punkt = new QAction(QString::fromUtf8(Caption), this);
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Genvej);
        Menu->addAction(Punkt);
        // The inner lambda drops the checked flag that triggered sends, since the handlers take no
        // argument.
        if (Handling)
            connect(Punkt, &QAction::triggered, this, [this, Handling] { (this->*Handling)(); });
    };
    using F = TfrmIndlaesData;
    QMenu *rediger = TilfoejGruppeMenu(mmIndlaesData, "mniRediger", "&Redigér", 1);
    punkt(rediger, mniSlet, "mniSlet", "&Slet", QKeySequence(Qt::CTRL | Qt::Key_Delete), &F::mniSletClick);
    punkt(rediger, mniFortryd, "mniFortryd", "&Fortryd", QKeySequence(Qt::CTRL | Qt::Key_Z), &F::mniFortrydClick);
    punkt(rediger, mniGem, "mniGem", "&Gem", QKeySequence(Qt::CTRL | Qt::Key_M), &F::mniGemClick);
    QMenu *vis = TilfoejGruppeMenu(mmIndlaesData, "mniVis", "&Vis", 2);
    punkt(vis, mniVisToolbar, "mniVisToolbar", "&Værktøjslinie", {}, nullptr);
    mniVisToolbar->setCheckable(true);
    mniVisToolbar->setChecked(true);
    QMenu *funktioner = TilfoejGruppeMenu(mmIndlaesData, "mniFunktioner", "&Funktioner", 3);
    punkt(funktioner, mniHentDataFil, "mniHentDataFil", "Hent ka&ssefil...", {}, &F::mniHentDataFilClick);
    punkt(
        funktioner, mniHentKontoplanFil, "mniHentKontoplanFil", "Hent &kontofil...", {}, &F::mniHentKontoplanFilClick);
    punkt(funktioner, mniImportFilterData, "mniImportFilterData", "Impoerfilter k&asse", {},
        &F::mniImportFilterDataClick);
    punkt(funktioner, mniImportfilterKontoplan, "mniImportfilterKontoplan", "Importfilter konto&plan...", {},
        &F::mniImportfilterKontoplanClick);
    punkt(funktioner, mniOverfoerNu, "mniOverfoerNu", "Start overførs&el", {}, &F::mniOverfoerNuClick);
    punkt(funktioner, mniKontorelationer, "mniKontorelationer", "Konto&relationer...", {}, &F::mniKontorelationerClick);
    punkt(funktioner, mniBetalingsarter, "mniBetalingsarter", "&Betalingsarter...", {}, &F::mniBetalingsarterClick);
}

void TfrmIndlaesData::OpretToolbar()
{
    cbIndlaesData = NyControlBar(this, "cbIndlaesData", mniVisToolbar, false);
    const auto knap = [this](const char *Navn, const char *Tekst, QAction *Punkt) {
        auto *k = new TQ27SpeedButton(cbIndlaesData);
        k->setObjectName(QString::fromLatin1(Navn));
        k->setText(QString::fromUtf8(Tekst));
        // Tied to the menu action and not to a handler, so menu and toolbar run the same code.
        k->SetMenuItem(Punkt);
        return Widget(k);
    };
    Build(cbIndlaesData,
        Row({knap("tbSlet", "Slet", mniSlet), knap("tbFortryd", "Fortryd", mniFortryd), knap("tbGem", "Gem", mniGem),
                knap("tbHentDataFil", "Hent kassefil", mniHentDataFil),
                knap("tbHentKontoplanFil", "Hent kontoplanfil", mniHentKontoplanFil),
                knap("tbImportFilterData", "Importfilter kasse", mniImportFilterData),
                knap("tbImportfilterKontoplan", "Importfilter kontoplan", mniImportfilterKontoplan), Stretch(1)})
            .Margins(2)
            .Spacing(2));
}

void TfrmIndlaesData::FormCreate()
{
    QString caption = QString::fromUtf8("Indlæs data");
    // Without a main window the form keeps its plain title and its menu is not merged.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->FletMenu(mmIndlaesData, QString::fromUtf8("Hjælp til Indlæs data"));
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
    // Asked once, here; UpdateControlStates relies on the stored answer each time it sets the
    // actions.
    FAdgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    oedBetalingsart->setEnabled(FAdgang);
    if (!FAdgang)
        Graa(oedBetalingsart);
    // The setup is read through the handler, whose callback is reqLaesOpsaetningKOVExecute.
    reqLaesOpsaetning->PostRequest(nullptr);
}

void TfrmIndlaesData::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    UpdateControlStates();
}

TOpsaetIndlaesDataStateCO *TfrmIndlaesData::Opsaetning() const
{
    // Null when no setup has been loaded, as without a current member; callers have to test for
    // it.
    return dynamic_cast<TOpsaetIndlaesDataStateCO *>(pocOpsaetning->CurrentObject());
}

// An empty field is read as a space, and VisOpsaetning shows a space as an empty field. A setup
// without a level thus survives the round trip and does not look changed.
QChar TfrmIndlaesData::NiveauBogstav(const QLineEdit *Felt)
{
    const QString tekst = Felt->text();
    return tekst.isEmpty() ? QChar(QLatin1Char(' ')) : tekst.front();
}

void TfrmIndlaesData::VisOpsaetning()
{
    const TOpsaetIndlaesDataStateCO *o = Opsaetning();
    const auto niveau
        = [](QChar Bogstav) { return Bogstav.isSpace() || Bogstav.isNull() ? QString() : QString(Bogstav); };
    oedImportfilternavnData->setText(o ? o->filterNavnData() : QString());
    oedDataNiveau->setText(o ? niveau(o->filterNiveauData()) : QString());
    oedImportfilternavnKontoplan->setText(o ? o->filterNavnKonto() : QString());
    oedKontoplanNiveau->setText(o ? niveau(o->filterNiveauKonto()) : QString());
    // Without a setup the number is treated as null. Null, 0 and negative numbers are shown as an
    // empty field.
    const int betalingsart = o ? o->hovedBetalingsart() : TQ27CorbaObject::NullInt;
    oedBetalingsart->setText(
        betalingsart > 0 && betalingsart != TQ27CorbaObject::NullInt ? QString::number(betalingsart) : QString());
}

// Writes a value only when it differs from the setup's. FormCloseQuery and OverfoerKasse ask the
// session whether there are changes, and writing equal values could make an untouched form look
// edited.
void TfrmIndlaesData::GemKontrollerIOpsaetning()
{
    TOpsaetIndlaesDataStateCO *o = Opsaetning();
    if (!o)
        return;
    // Puts the changes below under esOpsaetning, so that mniFortrydClick can roll them back.
    const TKOVSessionScope session(esOpsaetning);
    const auto tekst = [](const QString &Ny, const QString &Gammel, auto Saet) {
        if (Ny != Gammel)
            Saet(Ny);
    };
    tekst(oedImportfilternavnData->text(), o->filterNavnData(), [o](const QString &V) { o->SetfilterNavnData(V); });
    tekst(oedImportfilternavnKontoplan->text(), o->filterNavnKonto(),
        [o](const QString &V) { o->SetfilterNavnKonto(V); });
    if (NiveauBogstav(oedDataNiveau) != o->filterNiveauData())
        o->SetfilterNiveauData(NiveauBogstav(oedDataNiveau));
    if (NiveauBogstav(oedKontoplanNiveau) != o->filterNiveauKonto())
        o->SetfilterNiveauKonto(NiveauBogstav(oedKontoplanNiveau));
    // An empty field does not convert and is stored as null, not as 0. "07" is stored as 7.
    bool ok = false;
    const int tal = oedBetalingsart->text().toInt(&ok);
    const int betalingsart = ok ? tal : TQ27CorbaObject::NullInt;
    if (betalingsart != o->hovedBetalingsart())
        o->SethovedBetalingsart(betalingsart);
}

// Takes over the caller's reference and releases it once the controller has the object, so the
// argument must not be used afterwards.
void TfrmIndlaesData::SaetOpsaetning(TOpsaetIndlaesDataStateCO *Opsaetning)
{
    pocOpsaetning->SetObject(Opsaetning);
    TKOVForretningsKlasse::Free(Opsaetning);
}

void TfrmIndlaesData::reqLaesOpsaetningKOVExecute()
{
    TSystemKlasse *system = SystemKlasse();
    // Without a current member there is no setup to read, and the fields stay as they are.
    if (!system->aktueltMedlem())
        return;
    SaetOpsaetning(HentIndlaesOpsaetning(fmErrorPanel, system->aktueltMedlemSystemNummer()));
    // Has to come before VisBetalingsart, which takes the number from the field and not from the
    // setup.
    VisOpsaetning();
    VisBetalingsart();
    UpdateControlStates();
}

void TfrmIndlaesData::VisBetalingsart()
{
    fmErrorPanel->RydFejl();
    // Emptied before the lookup, so that a failed one does not leave the account of another
    // payment type beside the number.
    oedBetalingsArtKontonr->clear();
    oedBetalingsartKontoNavn->clear();
    TSystemKlasse *system = SystemKlasse();
    const int betalingsart = oedBetalingsart->text().toInt();
    TBetalingsArtStateCO *art = nullptr;
    // An empty field counts as 0 and is not sent to the server; it ends in the message for a
    // missing payment type below.
    if (betalingsart >= 1 && system->aktueltMedlem()) {
        KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            art = MedGenforsoeg([&] {
                return system->kontoplanOvrigeFacade()->hentBetalingsartEjendom(betalingsart, system->aktuelKontoplan(),
                    system->aktuelKredsnr(), system->aktueltMedlemSystemNummer());
            });
        });
    }
    if (!art) {
        // art is null both when the call failed and when nothing was found. A failed call has
        // already put its error in the panel, and that one is kept.
        if (!fmErrorPanel->HarFejl())
            VisFejl(fmErrorPanel, FejlIngenBetalingsart, {}, false);
        return;
    }
    oedBetalingsArtKontonr->setText(art->kontonummer()->AsPresentation());
    oedBetalingsartKontoNavn->setText(art->kontoTekst());
    TKOVForretningsKlasse::Free(art);
}

// Fills in the level of the filter named in the field. The level shown now is sent along with the
// name; when no filter comes back, it is left as it was.
void TfrmIndlaesData::HentFilterNiveau(int Art)
{
    QLineEdit *navn = Art == KasseArt ? oedImportfilternavnData : oedImportfilternavnKontoplan;
    QLineEdit *niveau = Art == KasseArt ? oedDataNiveau : oedKontoplanNiveau;
    if (navn->text().isEmpty()) {
        niveau->clear();
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    // Without a current member the lookup is made with -1 as system number.
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : -1;
    TImportFilterStateCO *filter = nullptr;
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        filter = MedGenforsoeg([&] {
            return system->bankdataFacade()->hentImportfilterPaaFilterNavn(
                NiveauBogstav(niveau), navn->text(), ImportFilterType(Art), system->aktuelKredsnr(), systemNummer);
        });
    });
    if (!filter)
        return;
    niveau->setText(QString(filter->ejerNiveau()));
    TKOVForretningsKlasse::Free(filter);
}

void TfrmIndlaesData::HentFil(int Art)
{
    fmErrorPanel->RydFejl();
    QString fil;
    THentBankfil::HentFil(Art, QString(), fil);
    // Nothing was fetched, so both file fields keep their text.
    if (fil.isEmpty())
        return;
    (Art == KasseArt ? edDatafilTilOverfoersel : edKontoplanFilTilOverfoersel)->setText(fil);
    (Art == KasseArt ? edKontoplanFilTilOverfoersel : edDatafilTilOverfoersel)->clear();
}

void TfrmIndlaesData::mniHentDataFilClick()
{
    HentFil(KasseArt);
}

void TfrmIndlaesData::mniHentKontoplanFilClick()
{
    HentFil(KontoplanArt);
}

void TfrmIndlaesData::VaelgFilter(int Art)
{
    fmErrorPanel->RydFejl();
    // The returned filter belongs to this method, and the guard below frees it after its name and
    // level have been copied. The setup itself is not touched until GemKontrollerIOpsaetning runs.
    TImportFilterStateCO *filter = TfrmVisImportFiltre::VisImportFiltre(this, QLatin1Char('E'), true, Art);
    if (!filter)
        return;
    const auto frigiv = qScopeGuard([filter] { TKOVForretningsKlasse::Free(filter); });
    (Art == KasseArt ? oedImportfilternavnData : oedImportfilternavnKontoplan)->setText(filter->filterNavn());
    (Art == KasseArt ? oedDataNiveau : oedKontoplanNiveau)->setText(QString(filter->ejerNiveau()));
}

void TfrmIndlaesData::mniImportFilterDataClick()
{
    VaelgFilter(KasseArt);
}

void TfrmIndlaesData::mniImportfilterKontoplanClick()
{
    VaelgFilter(KontoplanArt);
}

void TfrmIndlaesData::mniBetalingsarterClick()
{
    QString kode;
    if (!TModulDialoger::VaelgBetalingsart(this, true, kode))
        return;
    bool ok = false;
    const int tal = kode.toInt(&ok);
    // A code that is no number leaves the setup and the field unchanged.
    if (!ok)
        return;
    // The number goes into the setup and into the field. With only one of them changed, the next
    // comparison in GemKontrollerIOpsaetning would see a difference.
    if (TOpsaetIndlaesDataStateCO *o = Opsaetning()) {
        const TKOVSessionScope session(esOpsaetning);
        o->SethovedBetalingsart(tal);
    }
    oedBetalingsart->setText(QString::number(tal));
    oedBetalingsart->setFocus();
    VisBetalingsart();
}

void TfrmIndlaesData::mniGemClick()
{
    // The order is fixed: the typed text goes into the setup, the session is committed, and then
    // the setup is sent to the server.
    GemKontrollerIOpsaetning();
    esOpsaetning->Commit();
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    TOpsaetIndlaesDataStateCO *o = Opsaetning();
    if (o && system->aktueltMedlem()) {
        // Leaves before VisBetalingsart, which starts by clearing the panel and would wipe out the
        // error from the save.
        if (!GemIndlaesOpsaetning(fmErrorPanel, o, system->aktueltMedlemSystemNummer()))
            return;
        VisOpsaetning();
    }
    VisBetalingsart();
}

void TfrmIndlaesData::mniFortrydClick()
{
    // Rolled back first, so that VisOpsaetning shows the restored values. The file names are not
    // part of the setup and are emptied by hand.
    esOpsaetning->Rollback();
    VisOpsaetning();
    edDatafilTilOverfoersel->clear();
    edKontoplanFilTilOverfoersel->clear();
    VisBetalingsart();
}

void TfrmIndlaesData::mniSletClick()
{
    fmErrorPanel->RydFejl();
    TOpsaetIndlaesDataStateCO *o = Opsaetning();
    if (!o || !SystemKlasse()->aktueltMedlem())
        return;
    // Drops changes that were not committed, so the setup to be deleted is the one last committed.
    esOpsaetning->Rollback();
    if (!SletIndlaesOpsaetning(fmErrorPanel, o))
        return;
    // A blank setup takes the place of the deleted one, so the fields still have an object to be
    // saved into.
    SaetOpsaetning(NyIndlaesOpsaetning());
    VisOpsaetning();
    VisBetalingsart();
}

void TfrmIndlaesData::mniKontorelationerClick()
{
    TfrmKontoRelation::VisKontoRelation(this);
}

void TfrmIndlaesData::mniOverfoerNuClick()
{
    fmErrorPanel->RydFejl();
    // The cash file is looked at first, and the chart file only when there is none. With both
    // fields empty nothing happens beyond clearing the panel.
    if (!edDatafilTilOverfoersel->text().isEmpty()) {
        if (!oedImportfilternavnData->text().isEmpty() && oedBetalingsart->text().toInt() != 0)
            OverfoerKasse();
        else
            VisFejl(fmErrorPanel, FejlKasseUdenFilter, {}, false);
    } else if (!edKontoplanFilTilOverfoersel->text().isEmpty()) {
        if (!oedImportfilternavnKontoplan->text().isEmpty())
            OverfoerKontoplan();
        else
            VisFejl(fmErrorPanel, FejlKontoplanUdenFilter, {}, false);
    }
}

// Reads the file through the named filter and returns true when at least one line was read and
// none of them stops the transfer. Converted objects are handed to Resultat, which takes them
// over; with a null Resultat the file is merely checked. After false, Resultat may be partly
// filled and should not be used.
bool TfrmIndlaesData::LaesOgKontroller(
    int Art, const QString &FilterNavn, QLineEdit *FilFelt, QChar Niveau, TKOVObjectList *Resultat)
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    if (!medlem)
        return false;
    TImportFilterStateCO *filter = nullptr;
    // Captured by reference because filter gets its value later; the guard covers each return
    // below.
    const auto frigiv = qScopeGuard([&filter] { TKOVForretningsKlasse::Free(filter); });
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            filter = MedGenforsoeg([&] {
                return system->bankdataFacade()->hentImportfilterPaaFilterNavn(
                    Niveau, FilterNavn, ImportFilterType(Art), medlem->kredsNummer(), medlem->systemNummer());
            });
        }))
        return false;
    // A file read without its filter would reach the server unchecked.
    if (!filter) {
        VisFejl(fmErrorPanel, Art == KasseArt ? FejlKasseUdenFilter : FejlKontoplanUdenFilter, {}, false);
        return false;
    }
    const QString sti = FilFelt->text();
    // A folder is refused as well as a missing file.
    if (!QFileInfo(sti).isFile()) {
        VisFejl(fmErrorPanel, FejlFilFindesIkke, {}, false);
        FilFelt->setFocus();
        return false;
    }
    TBankdataController laeser;
    bool markoer = false;
    TKolonneKort kort;
    // The map depends on the kind, just as the class chosen below does.
    filter->hentKassefelter(kort, Art);
    const TKOVClass *klasse
        = Art == KasseArt ? TBankdataKassepostCO::StaticClass() : TKontorelationStateCO::StaticClass();
    // The first line that stops the transfer: a chart line's outside account must be a number; a cash
    // line must convert whole.
    TEjetForretningsobjekt fejlramt;
    int antal = 0;
    const bool laest
        = laeser.KonverterFil(klasse, filter, sti, kort, markoer, true, [&](TEjetForretningsobjekt &Objekt) {
              // Called once for each converted object, whether or not it is in error.
              ++antal;
              const TKOVError *fejl = Objekt->Error();
              // In a cash file any error counts; in a chart file just these two codes do, and
              // lines with other errors are passed on in Resultat. The first such line is kept for
              // the panel. Later ones take the other branch, which does no harm since the result
              // is then false.
              if (fejl && !fejlramt && (Art == KasseArt || fejl->Code() == 1505103 || fejl->Code() == 1505104))
                  fejlramt = std::move(Objekt);
              else if (Resultat)
                  Resultat->Add(Objekt.release());
          });
    // A file that gave no lines counts as not read, so an empty file is never sent.
    if (!laest || antal == 0)
        return false;
    if (fejlramt) {
        fmErrorPanel->VisFejlOgPanel(fejlramt->Error(), TfmErrorPanel::tyFejl, false);
        return false;
    }
    return true;
}

// Puts a heading line in front of the file's bytes. The number is padded to five digits: 42 gives
// "SYSTEMNUMMER=00042;", while a number of six digits is kept whole.
QByteArray TfrmIndlaesData::UploadBlok(int SystemNummer, const QByteArray &Fil)
{
    const QString hoved
        = QStringLiteral("SYSTEMNUMMER=%1;EKSTERN OMSÆTNING\r\n").arg(SystemNummer, 5, 10, QLatin1Char('0'));
    QByteArray blok;
    TUtil::SammenfoejBytes(TUtil::AnsiTilBytes(hoved), Fil, blok);
    // The test and the conversion cover the joined block, heading included, so what is sent is in
    // one piece of the same treatment.
    if (TUtil::ErOEMBytes(blok)) {
        QByteArray ansi;
        TUtil::OEMBytesTilAnsi(blok, ansi);
        return ansi;
    }
    return blok;
}

void TfrmIndlaesData::OverfoerKasse()
{
    // The fields have to be copied first, otherwise HasChanges would not see what was just typed.
    // Unsaved changes are then saved before the transfer.
    GemKontrollerIOpsaetning();
    if (esOpsaetning->HasChanges())
        mniGemClick();
    // mniGemClick returns nothing, so the panel tells whether saving or the lookup of the payment
    // type went wrong.
    if (fmErrorPanel->HarFejl())
        return;
    // The file itself goes to the server; its lines are only checked.
    if (!LaesOgKontroller(
            KasseArt, oedImportfilternavnData->text(), edDatafilTilOverfoersel, NiveauBogstav(oedDataNiveau), nullptr))
        return;

    // LaesOgKontroller has returned true, which it does only with a current member. The numbers
    // are copied now because the property is released further down, and genaabn needs them to open
    // it again.
    TSystemKlasse *system = SystemKlasse();
    const int ejendom = system->aktueltMedlem()->ejendomsNummer();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const int kreds = system->aktuelKredsnr();
    // The file checked above is sent as it is now on disk, within the reader's size limit; what cannot
    // be read or zipped is shown and nothing is sent.
    QFile fil(edDatafilTilOverfoersel->text());
    // The size is tested first, so a file over the limit is not opened. The message below repeats
    // the test to tell the two causes apart.
    if (fil.size() > TImportTekstfil::MaksStoerrelse || !fil.open(QIODevice::ReadOnly)) {
        const std::unique_ptr<TKOVError> fejl(LaeseFejl(fil.size() > TImportTekstfil::MaksStoerrelse
                ? QString::fromUtf8("Filen er større end %1 MB.").arg(TImportTekstfil::MaksStoerrelse / (1024 * 1024))
                : fil.errorString()));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
        return;
    }
    const QByteArray arkiv = TQ27ZipController::ZipBytes(UploadBlok(systemNummer, fil.readAll()));
    if (arkiv.isEmpty())
        return;
    TZippedFileByteArrayStateCO *zippet = CreateNew<TZippedFileByteArrayStateCO>();
    // Lives until the method returns, because overfoer may send the same object again from
    // EfterTidsudloeb.
    const auto frigiv = qScopeGuard([zippet] { TKOVForretningsKlasse::Free(zippet); });
    zippet->SetzippedFileByteArray(arkiv);

    // Used on the failure paths, also from inside catch blocks. An exception from it is swallowed
    // so that the error of the transfer still gets shown.
    const auto genaabn = [system, kreds, ejendom] {
        try {
            MedGenforsoeg([&] { system->OpenMember(kreds, ejendom, true); });
        } catch (const std::exception &) {
            // The property's own errors were shown by OpenMember.
        }
    };
    const auto overfoer = [&] {
        // Once sent, the file is posted whatever the client does; what came of it is read back after a
        // time-out.
        const TServerWait::TUncancellable udenAfbrydelse(QString::fromUtf8(
            "Serveren overfører filen. Overførslen kan ikke afbrydes undervejs; bliver den ikke færdig i tide, "
            "kan du bagefter spørge serveren, om filen er overført."));
        MedGenforsoeg([&] { system->bankdataFacade()->overfoerIndlaesDataZipped(zippet, systemNummer); });
    };
    // Only a time-out of the transfer itself may leave the file posted; one of the calls before it leaves
    // nothing sent and is shown as any call's. Counted from the transfer on, -1 before.
    int tidsudloebFoer = -1;
    try {
        const TTimeglas timeglas;
        MedGenforsoeg([system] { system->bankdataFacade()->cleanupK432Files(); });
        // The property is released before the file is sent. From here each failure has to go
        // through genaabn, or the user would be left without it.
        system->OpenMember(kreds, -1, true);
        tidsudloebFoer = TServerWait::TimedOutCalls();
        overfoer();
    } catch (const EKOVSaveException &E) {
        // Tells an ordinary refusal from a time-out. If the counter was 2 before the transfer and
        // still is 2, the call was answered with an error; if it is 3, the outcome is unknown and
        // the user is asked below.
        if (tidsudloebFoer < 0 || TServerWait::TimedOutCalls() == tidsudloebFoer) {
            genaabn();
            if (const TKOVError *fejl = KaldetsFejl(E))
                fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
            return;
        }
        // The server may still be working; the property is opened again only once the user has decided.
        if (!EfterTidsudloeb(
                overfoer, [system, kreds] { system->OpenMember(kreds, -1, true); }, genaabn))
            return;
    } catch (const std::exception &E) {
        // Whatever failed, the property is chosen again as before.
        genaabn();
        // The program's own exceptions carry their text as a QString; for others the text of
        // what() is read in the local 8-bit encoding.
        const auto *egen = dynamic_cast<const Exception *>(&E);
        const std::unique_ptr<TKOVError> fejl(
            TKOVError::CreateCode(QString(), 0, egen ? egen->Message() : QString::fromLocal8Bit(E.what())));
        fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
        return;
    }
    // The pictures visited were of the property just released; the user picks it again.
    if (const auto &ryd = Tjeneste<TRydHistorik>())
        ryd();
    // Reached after a transfer that went through at once and after one confirmed by
    // EfterTidsudloeb. The property is not opened again here.
    KoerHovedvindueHandling("mniOpgavevalg");
}

// Returns true once the file is known to be posted, and the property then stays released. On false
// the property has been asked to open again, and the caller has nothing left to do.
bool TfrmIndlaesData::EfterTidsudloeb(
    const std::function<void()> &Overfoer, const std::function<void()> &Frigiv, const std::function<void()> &Genaabn)
{
    // The server goes on with a transfer whose answer did not come in time. It keeps each file it has
    // posted and refuses it when it comes again, so sending the file again is how the client learns
    // whether it went through, and can never post it twice.
    for (;;) {
        // Rounded to the nearest second and never below 1: 29600 ms gives 30, and 300 ms gives 1
        // instead of 0.
        const int sekunder = qMax(1, (TServerWait::LastTimedOutMs() + 500) / 1000);
        const QString spoergsmaal = QString::fromUtf8(
            "Serveren svarede ikke inden for %1 sekunder. Den kan stadig være i gang med at overføre filen.\n\n"
            "Vil du spørge serveren, om filen er overført? Filen sendes igen, og serveren overfører den ikke to "
            "gange.")
                                        .arg(sekunder);
        if (ShowKOVMessageBox(spoergsmaal, windowTitle(), KOVMessageBox::MB_YESNO | KOVMessageBox::MB_ICONQUESTION)
            != KOVMessageBox::IDYES) {
            // The user will not wait, so the outcome stays unknown. The property is opened first,
            // and the panel then tells the user to look before sending again.
            Genaabn();
            const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
                QString::fromUtf8("Overførslen kan være gennemført på serveren. Se efter i kasseregistreringen, "
                                  "før du overfører filen igen.")));
            fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
            return false;
        }
        // Taken anew in each round; with the count from an earlier round, the old time-out would
        // be mistaken for a new one.
        const int tidsudloebFoer = TServerWait::TimedOutCalls();
        try {
            const TTimeglas timeglas;
            // Inside the try, so that a failure to release the property is handled like one in the
            // transfer. A time-out here also leads to the question being asked again.
            Frigiv();
            Overfoer();
            return true;
        } catch (const EKOVSaveException &E) {
            const TKOVError *fejl = KaldetsFejl(E);
            // The file the server already holds: the first transfer went through.
            if (fejl && fejl->Code() == FilAlleredeOverfoert)
                return true;
            // Tested after the check for a file already posted, since that answer settles the
            // matter. Another time-out starts the loop over with a new question.
            if (TServerWait::TimedOutCalls() != tidsudloebFoer)
                continue;
            Genaabn();
            if (fejl)
                fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
            return false;
        } catch (const std::exception &E) {
            Genaabn();
            const auto *egen = dynamic_cast<const Exception *>(&E);
            const std::unique_ptr<TKOVError> fejl(
                TKOVError::CreateCode(QString(), 0, egen ? egen->Message() : QString::fromLocal8Bit(E.what())));
            fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
            return false;
        }
    }
}

void TfrmIndlaesData::OverfoerKontoplan()
{
    fmErrorPanel->RydFejl();
    // Owns the converted relations, which are freed when the method returns, whether or not they
    // were saved.
    TEjetObjektListe relationer(new TKOVObjectList);
    if (!LaesOgKontroller(KontoplanArt, oedImportfilternavnKontoplan->text(), edKontoplanFilTilOverfoersel,
            NiveauBogstav(oedKontoplanNiveau), relationer.get()))
        return;
    TSystemKlasse *system = SystemKlasse();
    // Here the converted objects are sent and not the file. The current member is known to exist,
    // as LaesOgKontroller has returned true.
    if (!KaldOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            MedGenforsoeg([&] {
                system->bankdataFacade()->saveKontorelationerListe(
                    relationer.get(), system->aktueltMedlemSystemNummer());
            });
        }))
        return;
    // Shown only after a save that succeeded, so the user can look at the relations.
    TfrmKontoRelation::VisKontoRelation(this);
}

bool TfrmIndlaesData::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Other modifiers, such as the one for the numeric keypad, are masked out and do not stop F4
    // from working.
    const Qt::KeyboardModifiers skift
        = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    // Enter is consumed for any sender, also for one with nothing to look up. The panel is cleared
    // first, so an error from the lookup remains visible.
    if (ErEnter(Event)) {
        fmErrorPanel->RydFejl();
        if (Sender == oedImportfilternavnData)
            HentFilterNiveau(KasseArt);
        else if (Sender == oedImportfilternavnKontoplan)
            HentFilterNiveau(KontoplanArt);
        else if (Sender == oedBetalingsart)
            VisBetalingsart();
        return true;
    }
    if (Event->key() == Qt::Key_F4 && skift == Qt::NoModifier) {
        fmErrorPanel->RydFejl();
        QAction *punkt = Sender == edDatafilTilOverfoersel ? mniHentDataFil
            : Sender == edKontoplanFilTilOverfoersel       ? mniHentKontoplanFil
            : Sender == oedImportfilternavnData            ? mniImportFilterData
            : Sender == oedBetalingsart                    ? mniBetalingsarter
            : Sender == oedImportfilternavnKontoplan       ? mniImportfilterKontoplan
                                                           : nullptr;
        // A disabled action is not run, but the key still counts as handled and is not passed on.
        if (punkt && punkt->isEnabled())
            punkt->trigger();
        return punkt != nullptr;
    }
    return TfrmQ27::FormKeyDown(Sender, Event);
}

bool TfrmIndlaesData::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress && Watched->isWidgetType()) {
        auto *tast = static_cast<QKeyEvent *>(Event);
        // Just these two keys are taken from the fields; other typing goes on to the field as
        // usual.
        if ((ErEnter(tast) || tast->key() == Qt::Key_F4) && FormKeyDown(static_cast<QWidget *>(Watched), tast))
            return true;
    }
    // Leaving a field repeats the lookup even when its text is unchanged. The event is not
    // consumed, because the field has to handle its own loss of focus.
    if (Event->type() == QEvent::FocusOut) {
        if (Watched == oedImportfilternavnData)
            HentFilterNiveau(KasseArt);
        else if (Watched == oedImportfilternavnKontoplan)
            HentFilterNiveau(KontoplanArt);
        else if (Watched == oedBetalingsart)
            VisBetalingsart();
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

bool TfrmIndlaesData::FormCloseQuery()
{
    const TSystemKlasse *system = SystemKlasse();
    // While the program is shutting down, or without a system, closing is allowed without a look
    // at the changes.
    if (!system || system->programAfsluttes())
        return true;
    // Copies the typed text into the setup first; without it HasChanges would miss edits that were
    // not yet stored there.
    GemKontrollerIOpsaetning();
    if (Opsaetning() && esOpsaetning->HasChanges()) {
        VisFejl(fmErrorPanel, FejlIkkeGemt, {}, false);
        return false;
    }
    return true;
}

void TfrmIndlaesData::closeEvent(QCloseEvent *Event)
{
    if (!FormCloseQuery()) {
        // Ignoring the event keeps the window open, with the reason in the panel.
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmIndlaesData::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // mniFortryd and mniKontorelationer are not in the list, so this method leaves them as they
    // are even without update access.
    for (QAction *punkt : {mniHentDataFil, mniHentKontoplanFil, mniImportFilterData, mniImportfilterKontoplan,
             mniOverfoerNu, mniSlet, mniGem})
        punkt->setEnabled(FAdgang);
    // Needs the dialog to be registered as well, since the handler does nothing but open it and
    // use its answer.
    mniBetalingsarter->setEnabled(FAdgang && TModulDialoger::ErRegistreret(TModulDialog::Betalingsarter));
    // A plain button that is connected to the action's trigger but does not follow its enabled
    // state, so it is set separately.
    btnOverfoerNu->setEnabled(FAdgang);
}

bool TfrmIndlaesData::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
