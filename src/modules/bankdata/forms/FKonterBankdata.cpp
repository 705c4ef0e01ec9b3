/*
 * Takes the lines of a bank file through to posting: a file is read with the active set-up, each
 * line gets an account from the rules whose text it contains, the user corrects and ticks lines in
 * the grid, and the ticked ones go back to the caller of KonterBankdata. LaesFil drives the
 * reading and hands the lines to ForeslaaKonti and MatchRegler before the grid shows them.
 * FSammenhaeng, the set-up in use, supplies both the file's filter and the rules, so it must be
 * found first. FAntalAtOverfoere is as fresh as the last TaelOverfoeres, which therefore runs
 * before UpdateControlStates when ticks may have changed. Overfoer stores the remembered rules
 * through GemValgte before the dialog closes with mrOk.
 */
#include "modules/bankdata/forms/FKonterBankdata.h"

#include <memory>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QToolBar>

#include "controls/Q27Colors.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/bankdata/businessclasses/BankdataFacadeCO.h"
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/bankdata/forms/FBankdataTekstTilKonto.h"
#include "modules/bankdata/forms/FBankdataVaelgKontoforslag.h"
#include "modules/bankdata/forms/FVaelgOpsaetningBankdata.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kasseregistrering/forms/import/FVisKildeFil.h"
#include "modules/kasseregistrering/forms/import/HentBankfil.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The import kind of bank files.
constexpr int KBankfil = 0;
constexpr double NullFloat = TQ27CorbaObject::NullFloat;

// The handlers in OpretKolonner compare the field names here as strings, so renaming "konto",
// "tekst", "overfoeres", "dato" or "belob" must be followed there. "Gem linie til" has no field:
// its cells are answered by column index, and its place in the table must agree with GemKolonne.
const TQ27Kolonne kKonterBankdataKolonner[] = {
    {"Dato", "", "dato", tyDate, 72, 8},
    {"Beløb", "", "belob", tyDouble, 110, 12, 9, 2, taRightJustify, false, true, true},
    {"Tekst", "", "tekst", tyString, 220, 35, 0, 0, taLeftJustify, true},
    {"Kontonr", "", "konto", tyEmbedded, 66, 7, 0, 0, taRightJustify, true},
    {"Postering", "", "overfoeres", tyBoolean, 60, 1, 0, 0, taCenter, true},
    {"Reference", "", "refId", tyString, 60, 2, 0, 0, taLeftJustify, true},
    {"-", "", "refNr", tyInteger, 53, 5, 5, 0, taRightJustify, true},
    {"Bilag", "", "bilag", tyInteger, 53, 5, 5, 0, taRightJustify, true},
    {"Kvantum 1", "", "kvantum1", tyDouble, 85, 10, 8, 1, taRightJustify, true},
    {"Gem linie til", "", "", tyBoolean, 80, 1, 0, 0, taCenter, true},
    {"Url", "", "url", tyString, 200, 400, 0, 0, taLeftJustify, true},
};

// The letters a-z in upper case; every other character as it is.
QString StoreAZ(const QString &Tekst)
{
    // Both the rule's text and the line's text pass through here, which makes the search in
    // MatchRegler ignore case for a-z. The shift is plain arithmetic: 'n' is 110, 110 - 97 + 65 =
    // 78, which is 'N'. "Købmand" becomes "KøBMAND", since ø lies outside the range.
    QString resultat = Tekst;
    for (QChar &tegn : resultat) {
        if (tegn >= QLatin1Char('a') && tegn <= QLatin1Char('z'))
            tegn = QChar(tegn.unicode() - 'a' + 'A');
    }
    return resultat;
}

// The condition for a line to be worked with at all: KanRettes, MatchRegler and TaelOverfoeres all
// rest on it, so a line that fails it cannot be edited, gets no proposal and loses its tick.
bool HarDatoOgBeloeb(const TBankdataKassepostCO *Linie)
{
    return Linie->dato()->AsInteger() != 0 && Linie->belob() != NullFloat;
}

// An error of the file's fields; the error of several proposals is the user's to resolve.
bool HarLaesefejl(const TBankdataKassepostCO *Linie)
{
    return Linie->Error() && Linie->Error()->Code() != TfrmKonterBankdata::ErrFlereForslag;
}

// Makes a new error object on each call. Where the error is only shown, the caller holds it in a
// unique_ptr; MatchRegler hands it to the line instead.
TKOVError *NyFejl(int Kode)
{
    return TKOVError::CreateCode(QString(), Kode, QString());
}

} // namespace

TfrmKonterBankdata::TfrmKonterBankdata(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
    , FHuskes(new TKOVObjectList)
{
    setObjectName(QStringLiteral("frmKonterBankdata"));
    setWindowTitle(QStringLiteral("Konter bankdata"));
    setProperty("HelpContext", HelpContext);

    const auto controller
        = Q27_CONTROLLER(pocMain).Class<TBankdataKassepostCO>().Session(Q27_SESSION(esMain).NoValidation());

    // The menu comes before Build, which places the menu bar and the toolbar made there, and
    // before the connections below, which need mniOverfoer and mniAnnuller to exist.
    OpretMenu();
    Build(this,
        Column({
                   Widget(tbKonterBankdata),
                   Q27_CONTROL(grPosteringer).MinimumSize(900, 360).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(btnOverfoer).Caption("Ov&erfør").NoAutoDefault(),
                       Q27_CONTROL(btnAnnuller).Caption("Ann&uller").NoAutoDefault()}),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .MenuBar(mmKonterBankdata),
        {controller});
    OpretKolonner();

    connect(btnOverfoer, &QPushButton::clicked, mniOverfoer, &QAction::trigger);
    connect(btnAnnuller, &QPushButton::clicked, mniAnnuller, &QAction::trigger);
    // Runs when the current line changes, so that the error panel and the commands follow the line
    // the user stands on.
    pocMain->SetOnKOVChange([this](QObject *) {
        VisLiniensFejl();
        UpdateControlStates();
    });

    const std::unique_ptr<TKOVError> vejledning(NyFejl(MsgVejledning));
    fmErrorPanel->VisFejl(vejledning.get(), TfmErrorPanel::tyInformation, true);
    SetFirstControl(grPosteringer);
    UpdateControlStates();
}

TfrmKonterBankdata::~TfrmKonterBankdata()
{
    // The controller and the grid let go of the lines before the list is emptied, so neither
    // points at a released line. The child controls still exist here, because QObject deletes its
    // children only after this destructor has run.
    pocMain->SetObject(nullptr);
    grPosteringer->SetKOVLookupObjectController(nullptr);
    grPosteringer->ClearList();
    FreeAndNilObjectList(FHuskes);
    TKOVForretningsKlasse::Free(FSammenhaeng);
}

// Returns the ticked lines, or null when the dialog was left in any way other than mrOk. Kobling
// is set to null first, so after a cancel the caller finds both results null. Both results are the
// caller's to release.
TKOVObjectList *TfrmKonterBankdata::KonterBankdata(QWidget *Owner, TTilknytSammenhaengCO *&Kobling)
{
    Kobling = nullptr;
    const std::unique_ptr<TfrmKonterBankdata> dialog(TfrmQ27Dialog::Create<TfrmKonterBankdata>(Owner));
    if (dialog->exec() != Q27ModalResult::mrOk)
        return nullptr;

    auto *valgte = new TKOVObjectList;
    TKOVObjectList *linier = dialog->Linier();
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = static_cast<TBankdataKassepostCO *>(linier->Objects(i));
        if (!linie->overfoeres())
            continue;
        // The dialog is destroyed on return and releases its own lines; this extra reference keeps
        // the chosen ones alive in the returned list.
        linie->IncRefCount();
        valgte->Add(linie);
    }
    // The user may have sorted the grid by a column title, so the lines are put back in the order
    // LaesFil gave them through sortering.
    valgte->AddSortProperty(QStringLiteral("sortering"), false);
    valgte->Sort();

    if (TBankdataSammenhaengStateCO *sammenhaeng = dialog->Sammenhaeng()) {
        // The values are copied into a new object because the set-up belongs to the dialog and is
        // freed with it.
        Kobling = CreateNew<TTilknytSammenhaengCO>();
        Kobling->Setkontonummer(sammenhaeng->kontonummer());
        Kobling->Setbetalingsart(sammenhaeng->betalingsart());
        Kobling->Setfilter(sammenhaeng->filter());
    }
    return valgte;
}

void TfrmKonterBankdata::OpretMenu()
{
    mmKonterBankdata = new QMenuBar(this);
    mmKonterBankdata->setObjectName(QStringLiteral("mmKonterBankdata"));
    const auto menu = [this](const char *Navn, const QString &Caption) {
        QMenu *m = mmKonterBankdata->addMenu(Caption);
        m->setObjectName(QString::fromLatin1(Navn));
        m->menuAction()->setObjectName(QString::fromLatin1(Navn));
        return m;
    };
    QMenu *rediger = menu("mniRediger", QStringLiteral("&Redigér"));
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .Kald([this] { grPosteringer->CancelCellEdit(); });
    QMenu *vis = menu("mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis &kontokort..."))
                          .Shortcut(Qt::Key_F12)
                          .Menu(vis)
                          .Kald([this] { VisKontokort(); });
    QMenu *funktioner = menu("mniFunktioner", QStringLiteral("&Funktioner"));
    mniHentBankfil = Handling(this, "mniHentBankfil")
                         .Dialog()
                         .Caption(QStringLiteral("Hent &bankfil..."))
                         .Shortcut(Qt::CTRL | Qt::Key_H)
                         .Menu(funktioner)
                         .Kald([this] { HentBankfil(); });
    mniOpsaetBankdata = Handling(this, "mniOpsaetBankdata")
                            .Dialog()
                            .Caption(QStringLiteral("Opsæt bankdata..."))
                            .Shortcut(Qt::CTRL | Qt::Key_B)
                            .Menu(funktioner)
                            .Kald([this] { OpsaetBankdata(); });
    mniTekstTilKonto = Handling(this, "mniTekstTilKonto")
                           .Dialog()
                           .Caption(QStringLiteral("Kobling mellem tekst og konto..."))
                           .Shortcut(Qt::CTRL | Qt::Key_O)
                           .Menu(funktioner)
                           .Kald([this] { TekstTilKonto(); });
    mniVaelgKontoforslag = Handling(this, "mniVaelgKontoforslag")
                               .Dialog()
                               .Caption(QStringLiteral("Vælg kontoforslag..."))
                               .Shortcut(Qt::CTRL | Qt::Key_F)
                               .Menu(funktioner)
                               .Kald([this] { VaelgKontoforslag(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(Qt::CTRL | Qt::Key_K)
                       .Menu(funktioner)
                       .Kald([this] { mniKontoplanClick(); });
    mniRetKildefil = Handling(this, "mniRetKildefil")
                         .Dialog()
                         .Caption(QStringLiteral("Ret kildefil..."))
                         .Shortcut(Qt::CTRL | Qt::Key_R)
                         .Menu(funktioner)
                         .Kald([this] { RetKildefil(); });
    mniGemValgte = Handling(this, "mniGemValgte")
                       .Caption(QStringLiteral("Gem valgte til genkendelse"))
                       .Menu(funktioner)
                       .Kald([this] { GemValgte(); });
    mniRegnemaskine = Handling(this, "mniRegnemaskine")
                          .Caption(QStringLiteral("Re&gnemaskine..."))
                          .Shortcut(Qt::CTRL | Qt::Key_Return)
                          .Menu(funktioner)
                          .Kald([this] { Regnemaskine(); });
    funktioner->addSeparator();
    mniOverfoer
        = Handling(this, "mniOverfoer").Dialog().Caption(QStringLiteral("Ov&erfør")).Menu(funktioner).Kald([this] {
              Overfoer();
          });
    mniAnnuller = Handling(this, "mniAnnuller").Caption(QStringLiteral("Ann&uller")).Menu(funktioner).Kald([this] {
        done(Q27ModalResult::mrCancel);
    });
    QMenu *opsaetning = menu("mniOpsaetning", QStringLiteral("&Opsætning"));
    QMenu *hjaelp = menu("mniHjaelp", QStringLiteral("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.HjaelpSkaerm = {"mniFormHjaelp", QStringLiteral("H&jælp til Konter bankdata")}, .HelpContext = HelpContext});

    tbKonterBankdata = new QToolBar(this);
    tbKonterBankdata->setObjectName(QStringLiteral("tbKonterBankdata"));
    // Each toolbar button stands in for a menu action: it triggers the action and follows its
    // enabled state, so commands are enabled and disabled in the menu only.
    const auto knap = [this](QAction *&Knap, const char *Navn, const QString &Tekst, QAction *Punkt) {
        Knap = tbKonterBankdata->addAction(Tekst);
        Knap->setObjectName(QString::fromLatin1(Navn));
        Knap->setToolTip(Punkt->shortcut().toString(QKeySequence::NativeText));
        connect(Knap, &QAction::triggered, Punkt, &QAction::trigger);
        // Knap is a reference parameter, but capturing it by copy stores the pointer itself, so
        // the handler stays valid after this call has returned. With the button as context, the
        // connection ends when the button is deleted.
        connect(Punkt, &QAction::changed, Knap, [Knap, Punkt] { Knap->setEnabled(Punkt->isEnabled()); });
        Knap->setEnabled(Punkt->isEnabled());
    };
    knap(tbHentBankfil, "tbHentBankfil", QStringLiteral("Hent bankfil"), mniHentBankfil);
    knap(tbOpsaetning, "tbOpsaetning", QStringLiteral("Opsætning bankdata"), mniOpsaetBankdata);
    knap(tbKontoplan, "tbKontoplan", QStringLiteral("Kontoplan"), mniKontoplan);

    // Disabled after the buttons are made: the action's changed signal then carries the state on
    // to tbKontoplan.
    mniKontoplan->setEnabled(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
}

// Lets the user pick an account in the chart of accounts, opened at the account now in the cell.
// For a line that cannot be edited the chart is told so through KanRettes, and a choice made there
// is not stored.
void TfrmKonterBankdata::mniKontoplanClick()
{
    TBankdataKassepostCO *linie = AktuelLinie();
    if (!linie || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const std::unique_ptr<TQ27KontoNr> konto(TModulDialoger::Kontoplan().VaelgKontonummer(
        grPosteringer->GetKolonneTekst(QStringLiteral("konto")), KanRettes(linie)));
    // The line is checked again after the chart has closed, since the current line may have become
    // another meanwhile. A null konto means that nothing was chosen.
    if (!konto || AktuelLinie() != linie || !KanRettes(linie))
        return;
    grPosteringer->SaetValgtVaerdi(esMain, QStringLiteral("konto"), [&] { linie->konto()->Assign(konto.get()); });
    KontoIndtastet(linie);
}

void TfrmKonterBankdata::OpretKolonner()
{
    TilfoejKolonner(grPosteringer, kKonterBankdataKolonner);
    grPosteringer->Loaded();
    grPosteringer->SetKOVLookupObjectController(pocMain);
    grPosteringer->SetKOVAutoCommit(true);
    grPosteringer->SetKOVEditable(true);
    grPosteringer->SetKOVMaintainEmptyLine(false);
    grPosteringer->SetKOVMultipleNewObjects(false);
    grPosteringer->SetKOVTitleSort(true);

    grPosteringer->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *Obj, bool &Tilladt) {
        Tilladt = KanRettes(static_cast<TBankdataKassepostCO *>(Obj));
    });
    // The posting tick is closed while the line has an error. For a line with several proposals
    // the way on is to enter an account: KontoIndtastet then removes the error and sets the tick
    // itself.
    grPosteringer->SetOnKOVFieldEditAllowed([this](TObject *Obj, const QString &Kolonne, bool &Tilladt) {
        const auto *linie = dynamic_cast<TBankdataKassepostCO *>(Obj);
        if (!linie || !KanRettes(linie))
            Tilladt = false;
        else if (Kolonne == QLatin1String("overfoeres") && linie->Error())
            Tilladt = false;
    });
    // Red text marks lines with an error or more than one match. The background depends on the
    // column alone: lookup colour for account and text, read-only colour for date and amount.
    grPosteringer->SetOnKOVCellColors(
        [](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Tekst) {
            const auto *linie = static_cast<TBankdataKassepostCO *>(Obj);
            if (linie->Error() || linie->antalMatches() > 1)
                Tekst = kRoed;
            if (Kolonne == QLatin1String("konto") || Kolonne == QLatin1String("tekst"))
                Baggrund = kOpslag;
            else if (Kolonne == QLatin1String("dato") || Kolonne == QLatin1String("belob"))
                Baggrund = kIkkeRedigerbar;
        });
    grPosteringer->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col == GemKolonne)
            Value = FHuskes->IndexOf(Obj) >= 0;
    });
    // The tick is not a property of the line; it is the line's presence in FHuskes. The index test
    // keeps a line from being added twice or removed when it is not there.
    grPosteringer->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        if (Col != GemKolonne)
            return;
        const int index = FHuskes->IndexOf(Obj);
        if (Value.toBool() && index < 0) {
            // FHuskes holds a reference of its own, so a remembered line does not depend on the
            // grid's list to stay alive. Unticking takes the line out of the list first and then
            // gives the reference back.
            Obj->IncRefCount();
            FHuskes->Add(Obj);
        } else if (!Value.toBool() && index >= 0) {
            FHuskes->Delete(index);
            TKOVForretningsKlasse::Free(Obj);
        }
    });
    // KontoIndtastet comes before the count because it may tick the line, and that tick must be
    // included in FAntalAtOverfoere.
    grPosteringer->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, TKOVError *&) {
        auto *linie = static_cast<TBankdataKassepostCO *>(Obj);
        if (Kolonne == QLatin1String("konto"))
            KontoIndtastet(linie);
        TaelOverfoeres();
        // Put off until control is back in the event loop, so that commands are not switched while
        // the grid is still storing the value. With the dialog as context the call is dropped if
        // the dialog is gone by then.
        QTimer::singleShot(0, this, [this] { UpdateControlStates(); });
    });
    // The lookup in the text column opens the same dialog as the menu item and obeys that item's
    // enabled state.
    grPosteringer->RegistrerVisMulighed(QStringLiteral("tekst"), [this](TVisMulighederController *) {
        if (mniTekstTilKonto->isEnabled())
            TekstTilKonto();
    });
}

bool TfrmKonterBankdata::KanRettes(const TBankdataKassepostCO *Linie) const
{
    return Linie && HarDatoOgBeloeb(Linie);
}

TKOVObjectList *TfrmKonterBankdata::Linier() const
{
    return grPosteringer->GetObjectList();
}

TBankdataKassepostCO *TfrmKonterBankdata::AktuelLinie() const
{
    return dynamic_cast<TBankdataKassepostCO *>(pocMain->CurrentObject());
}

// ---------------------------------------------------------------------------------------------------
// The set-up and the file

TBankdataSammenhaengStateCO *TfrmKonterBankdata::AktivSammenhaeng()
{
    if (FSammenhaeng)
        return FSammenhaeng;
    TSystemKlasse *system = SystemKlasse();
    const TTimeglas timeglas;
    TBankdataSammenhaengStateCO *sammenhaeng = nullptr;
    TImportFilterStateCO *filter = nullptr;
    MedGenforsoeg([&] {
        system->bankdataFacade()->hentAktivBankdataSammenhaeng(
            system->aktueltMedlemSystemNummer(), sammenhaeng, filter);
    });
    // The separately returned filter is not used here and is released at once; the rest of the
    // code reads the filter from the set-up itself.
    TKOVForretningsKlasse::Free(filter);
    // Without an active set-up on the server the user chooses one.
    FSammenhaeng = sammenhaeng ? sammenhaeng : TfrmVaelgOpsaetningBankdata::Vaelg(this);
    return FSammenhaeng;
}

// An empty file name means that no file was chosen, and the lines already shown are then left
// untouched.
void TfrmKonterBankdata::HentBankfil()
{
    TBankdataSammenhaengStateCO *sammenhaeng = AktivSammenhaeng();
    if (!sammenhaeng || !sammenhaeng->filter())
        return;
    QString filnavn;
    THentBankfil::HentFil(KBankfil, sammenhaeng->sti(), filnavn);
    if (filnavn.isEmpty())
        return;
    LaesFil(filnavn);
}

// Replaces everything in the grid with the lines of the file at Sti. It is used both for a newly
// chosen file and to read the same file again after RetKildefil, so edits made to the earlier
// lines do not carry over.
void TfrmKonterBankdata::LaesFil(const QString &Sti)
{
    TBankdataSammenhaengStateCO *sammenhaeng = AktivSammenhaeng();
    if (!sammenhaeng || !sammenhaeng->filter())
        return;
    FFilnavn = Sti;
    TSystemKlasse *system = SystemKlasse();
    const QString mappe = QDir::toNativeSeparators(QFileInfo(Sti).absolutePath());
    // The folder is remembered in the set-up, where HentBankfil takes its starting folder next
    // time. It is compared in the platform's own notation: on Windows "C:/bank/maj.csv" gives
    // "C:\bank". An unchanged folder costs no call to the server.
    if (mappe != sammenhaeng->sti()) {
        sammenhaeng->Setsti(mappe);
        const TTimeglas timeglas;
        // The stored link is saved again by its id when its answer was lost, which stores nothing twice.
        GemEnGang(
            [&] { system->bankdataFacade()->gemBankdataSammenhaeng(sammenhaeng, system->aktueltMedlemSystemNummer()); },
            [&] {
                return system->bankdataFacade()->SammenhaengGemt(sammenhaeng, system->aktueltMedlemSystemNummer());
            });
    }

    fmErrorPanel->RydAlt();
    // The current line is let go before the list that holds it is emptied.
    pocMain->SetObject(nullptr);
    grPosteringer->ClearList();
    TImportFilterStateCO *filter = sammenhaeng->filter();
    TBankdataController laeser;
    bool markoer = false;
    const TEjetObjektListe linier(new TKOVObjectList);
    TKolonneKort kort(true);
    filter->hentKassefelter(kort, KBankfil);
    // The reader hands over each line as it is made, and release passes its ownership to the list.
    // If the reading fails, the lines received so far are dropped, so a half-read file is never
    // shown.
    if (!laeser.KonverterFil(TBankdataKassepostCO::StaticClass(), filter, Sti, kort, markoer, false,
            [&linier](TEjetForretningsobjekt &Objekt) { linier->Add(Objekt.release()); }))
        linier->ClearItems();

    const int antal = linier->Count();
    if (antal >= 2) {
        const auto *foerste = static_cast<TBankdataKassepostCO *>(linier->Objects(0));
        const auto *sidste = static_cast<TBankdataKassepostCO *>(linier->Objects(antal - 1));
        // A statement that lists the newest line first is shown oldest first.
        if (foerste->dato()->AsInteger() > sidste->dato()->AsInteger()) {
            // Swaps from both ends towards the middle: with 5 lines, 0 and 4 change places, then 1
            // and 3, while 2 stays. Only the first and last dates decide, so a file with the same
            // date at both ends keeps its order.
            for (int i = 0; i < antal / 2; ++i)
                linier->Exchange(i, antal - 1 - i);
        }
        // Numbered after any turning, so sortering follows the order shown: 0 for the oldest line
        // at the top.
        for (int i = 0; i < antal; ++i)
            static_cast<TBankdataKassepostCO *>(linier->Objects(i))->Setsortering(i);
    }
    // The proposals are in place before the grid gets the list, and the count below then works on
    // the finished lines.
    ForeslaaKonti(linier.get());

    grPosteringer->GenindlaesListe(linier.get());
    TaelOverfoeres();
    grPosteringer->setFocus();
    grPosteringer->GaaTilKolonne(QStringLiteral("konto"));
    VisLiniensFejl();
    UpdateControlStates();
}

// Fetches the set-up's rules from the server and matches them with Linier. Without a set-up or
// without lines there is no call, and FKendteRegler keeps what it held.
void TfrmKonterBankdata::ForeslaaKonti(TKOVObjectList *Linier)
{
    if (!FSammenhaeng || Linier->Count() == 0)
        return;
    TSystemKlasse *system = SystemKlasse();
    TKOVObjectList *modtaget = nullptr;
    {
        const TTimeglas timeglas;
        modtaget = MedGenforsoeg([&] {
            return system->bankdataFacade()->listBankdataKontoTekst(
                system->aktueltMedlemSystemNummer(), FSammenhaeng, true);
        });
    }
    // A null answer is treated as an empty list. The list is released at the end of this method,
    // so a line that keeps a rule needs its own reference to it.
    const TEjetObjektListe regler(modtaget ? modtaget : new TKOVObjectList);
    // The ids of the rules that existed before GemValgte saves. KontoTeksterGemt is given them so
    // that rules stored by a save whose answer was lost can be told from those that were already
    // there.
    FKendteRegler.clear();
    for (int i = 0; i < regler->Count(); ++i)
        FKendteRegler.append(regler->Objects(i)->ObjectID());
    MatchRegler(Linier, regler.get());
}

// Gives each line the account of the one rule whose text it contains. "Netto" matches "DANKORT
// NETTO 1234" and sets its account; if a rule "dankort" matches too, the account is emptied again
// and the line gets the error of several proposals. Without rules the lines are left exactly as
// they were.
void TfrmKonterBankdata::MatchRegler(TKOVObjectList *Linier, TKOVObjectList *Regler)
{
    if (Regler->Count() == 0)
        return;
    // Earlier matches are cleared first, since the counting below adds to antalMatches and
    // matchListe.
    for (int i = 0; i < Linier->Count(); ++i) {
        auto *linie = static_cast<TBankdataKassepostCO *>(Linier->Objects(i));
        linie->SetantalMatches(0);
        linie->matchListe()->ClearItems();
    }
    for (int r = 0; r < Regler->Count(); ++r) {
        auto *regel = static_cast<TBankdataTekstTilKontoStateCO *>(Regler->Objects(r));
        const QString tekst = StoreAZ(regel->tekst());
        // An empty text is contained in every string and would match every line.
        if (tekst.isEmpty())
            continue;
        for (int i = 0; i < Linier->Count(); ++i) {
            auto *linie = static_cast<TBankdataKassepostCO *>(Linier->Objects(i));
            if (!HarDatoOgBeloeb(linie) || !StoreAZ(linie->tekst()).contains(tekst))
                continue;
            linie->SetantalMatches(linie->antalMatches() + 1);
            // The line's match list keeps its own reference, because the list of rules is released
            // when ForeslaaKonti returns while the proposals are still needed by the dialog that
            // chooses among them.
            regel->IncRefCount();
            linie->matchListe()->Add(regel);
            if (linie->antalMatches() == 1) {
                // Set on the first match only. A second match empties the account even when both
                // rules name the same one, for it is the rules that are counted and not the
                // accounts.
                linie->konto()->SetAsInteger(regel->kontonummer()->AsInteger());
            } else {
                linie->konto()->SetAsInteger(TQ27KontoNr::NullValue);
                // An error from reading the file stays in place; the error of several proposals is
                // set only on a line without one. From the third match on there is nothing left to
                // change here.
                if (!linie->Error())
                    linie->SetError(NyFejl(ErrFlereForslag));
            }
        }
    }
}

// Recounts the ticked lines from scratch and removes ticks that may not stand. A line with the
// error of several proposals keeps its tick if it has one; Overfoer asks about such lines.
void TfrmKonterBankdata::TaelOverfoeres()
{
    TKOVObjectList *linier = Linier();
    FAntalAtOverfoere = 0;
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = static_cast<TBankdataKassepostCO *>(linier->Objects(i));
        // A line without date or amount, or whose fields did not read, cannot be posted.
        if (linie->overfoeres() && (!HarDatoOgBeloeb(linie) || HarLaesefejl(linie)))
            linie->Setoverfoeres(false);
        if (linie->overfoeres())
            ++FAntalAtOverfoere;
    }
}

// Settles a line once it has an account: one match, no error of several proposals, and ticked for
// posting. An empty account changes nothing, nor does a line with a reading error, which an
// account cannot mend.
void TfrmKonterBankdata::KontoIndtastet(TBankdataKassepostCO *Linie)
{
    const TKOVError *fejl = Linie->Error();
    if (Linie->konto()->AsInteger() <= 0 || (fejl && fejl->Code() != ErrFlereForslag))
        return;
    // The changes to the line are made between Start and Stop of the edit session, so a new early
    // return must not come between the two.
    esMain->Start();
    Linie->SetantalMatches(1);
    if (fejl)
        Linie->SetError(nullptr);
    if (!Linie->overfoeres())
        Linie->Setoverfoeres(true);
    esMain->Stop();
    VisLiniensFejl();
}

// Lines already read keep the accounts proposed under the earlier set-up or rules; nothing is
// matched again here, so the user is told. With an empty grid there is nothing to warn about.
void TfrmKonterBankdata::AdvarOpsaetningAendret()
{
    if (Linier()->Count() == 0)
        return;
    const std::unique_ptr<TKOVError> advarsel(NyFejl(AdvOpsaetningAendret));
    fmErrorPanel->VisFejl(advarsel.get(), TfmErrorPanel::tyAdvarsel, false);
}

// The panel is cleared first, so that a line without an error does not stand under the error of
// the line before it.
void TfrmKonterBankdata::VisLiniensFejl()
{
    fmErrorPanel->RydFejl();
    if (const TBankdataKassepostCO *linie = AktuelLinie(); linie && linie->Error())
        fmErrorPanel->VisFejl(linie->Error(), TfmErrorPanel::tyFejl, false);
}

// ---------------------------------------------------------------------------------------------------
// Commands

void TfrmKonterBankdata::OpsaetBankdata()
{
    TBankdataSammenhaengStateCO *valgt = TfrmVaelgOpsaetningBankdata::Vaelg(this);
    // When the choice is cancelled the present set-up is kept, without a warning.
    if (!valgt)
        return;
    AdvarOpsaetningAendret();
    // The dialog owns one set-up at a time: the old one is freed before the new one takes its
    // place, and the destructor frees the last.
    TKOVForretningsKlasse::Free(FSammenhaeng);
    FSammenhaeng = valgt;
}

void TfrmKonterBankdata::TekstTilKonto()
{
    TfrmBankdataTekstTilKonto::Vis(this, AktivSammenhaeng());
    AdvarOpsaetningAendret();
}

void TfrmKonterBankdata::VaelgKontoforslag()
{
    // A value still being typed is stored first, so that the dialog works on the line as the user
    // sees it. Afterwards the grid is redrawn, because the dialog changes the same line objects
    // and not copies.
    grPosteringer->UpdateCurrentCell();
    TfrmBankdataVaelgKontoforslag::VaelgKontoforslag(this, AktuelLinie(), Linier());
    grPosteringer->RedrawList();
    VisLiniensFejl();
    UpdateControlStates();
}

void TfrmKonterBankdata::RetKildefil()
{
    if (FFilnavn.isEmpty() || !FSammenhaeng || !FSammenhaeng->filter())
        return;
    const TBankdataKassepostCO *linie = AktuelLinie();
    const int linje
        = linie && linie->sortering() != -1 ? FSammenhaeng->filter()->begyndRaekke() + linie->sortering() - 1 : 1;
    // After a change to the file all its lines are read anew, which also matches the rules again.
    if (TfrmVisKildeFil::RetKildefil(this, FFilnavn, linje))
        LaesFil(FFilnavn);
}

// Stores the text and account of each remembered line as a new active rule. Returns false only
// when the save failed, and the error is then in the panel; with nothing to remember, or no
// set-up, the answer is true so that Overfoer can go on.
bool TfrmKonterBankdata::GemValgte()
{
    // A tick just set in the current cell reaches FHuskes only when the cell is stored, so this
    // comes before the list is looked at.
    grPosteringer->UpdateCurrentCell();
    if (FHuskes->Count() == 0 || !FSammenhaeng)
        return true;
    const TEjetObjektListe regler(new TKOVObjectList);
    for (int i = 0; i < FHuskes->Count(); ++i) {
        const auto *linie = static_cast<TBankdataKassepostCO *>(FHuskes->Objects(i));
        auto *regel = CreateNew<TBankdataTekstTilKontoStateCO>();
        regel->Settekst(linie->tekst());
        regel->kontonummer()->SetAsInteger(linie->konto()->AsInteger());
        regel->Setaktiv(true);
        regler->Add(regel);
    }
    TSystemKlasse *system = SystemKlasse();
    const bool gemt = KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        // Rules whose answer was lost are looked for before the save goes again: the server would keep them twice.
        GemEnGang(
            [&] {
                system->bankdataFacade()->gemBankdataKontoTekster(
                    system->aktueltMedlemSystemNummer(), FSammenhaeng, regler.get());
            },
            [&] {
                return system->bankdataFacade()->KontoTeksterGemt(
                    system->aktueltMedlemSystemNummer(), FSammenhaeng, regler.get(), FKendteRegler);
            });
    });
    if (!gemt)
        return false;
    // Emptied only after a successful save: a failed one can be tried again with the same lines,
    // and a later Overfoer does not store the same rules a second time.
    FHuskes->ClearItems();
    grPosteringer->RedrawList();
    return true;
}

void TfrmKonterBankdata::Overfoer()
{
    // The row being edited is stored first; if that is refused, the dialog stays open. The count
    // below then includes what was just entered.
    if (!grPosteringer->UpdateCurrentRow())
        return;
    TaelOverfoeres();
    if (Linier()->Count() == 0 || FAntalAtOverfoere <= 0)
        return;
    TKOVObjectList *linier = Linier();
    // Looks for a ticked line that still has more than one match. One question covers all such
    // lines, so the loop ends after the first; any answer but 6 returns to the dialog with nothing
    // stored.
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = static_cast<TBankdataKassepostCO *>(linier->Objects(i));
        if (!linie->overfoeres() || linie->antalMatches() <= 1)
            continue;
        const std::unique_ptr<TKOVError> spoergsmaal(NyFejl(SpmOverfoerFlereForslag));
        spoergsmaal->SetStyle(292);
        spoergsmaal->SetTitle(QStringLiteral("Bekræft"));
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != 6)
            return;
        break;
    }
    // The rules to remember are stored first; a refusal keeps the dialog open with its error shown.
    if (GemValgte())
        done(Q27ModalResult::mrOk);
}

void TfrmKonterBankdata::VisKontokort()
{
    const TBankdataKassepostCO *linie = AktuelLinie();
    const int konto = linie ? linie->konto()->AsInteger() : 0;
    // Without a line, or with an empty account, the account card opens with 0 in place of an
    // account number.
    TfrmKontokort::VisKontokortForKonto(this, konto > 0 ? konto : 0);
}

void TfrmKonterBankdata::Regnemaskine()
{
    // Inside the grid, in a cell that allows it, the grid's own calculator is used; otherwise the
    // general one opens.
    if (grPosteringer->HarFokus() && grPosteringer->LommeregnerTilladt())
        grPosteringer->VisLommeregner();
    else
        TQ27Lommeregner::VisLommeregner();
}

// Reads FAntalAtOverfoere without recounting, so a change to the ticks must go through
// TaelOverfoeres first. The menu item and the button for posting are set together.
void TfrmKonterBankdata::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const TBankdataKassepostCO *linie = AktuelLinie();
    const bool overfoer = Linier()->Count() > 0 && FAntalAtOverfoere > 0;
    mniOverfoer->setEnabled(overfoer);
    btnOverfoer->setEnabled(overfoer);
    // Tests the list of proposals and not antalMatches, which KontoIndtastet sets to 1. The user
    // can therefore open the proposals again after an account has been entered.
    mniVaelgKontoforslag->setEnabled(linie && linie->matchListe()->Count() > 1);
    mniRetKildefil->setEnabled(!FFilnavn.isEmpty());
}

// Sends errors reported to the dialog to its own error panel; the result tells whether the panel
// took the error.
bool TfrmKonterBankdata::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
