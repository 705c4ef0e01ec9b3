/*
 * Runs the editing of posting lines in a grid: it sets up the columns and commands, saves a line
 * when the edit session has committed it, puts the server's questions to the user, and deletes,
 * undoes or splits lines. A commit leads to GemLinie, and after a successful save a queued call to
 * UdvidKobling may replace the line by the shares of an account link. Because an answer can be
 * lost with the connection, new lines whose save is unsettled are kept in FUafklarede and shares
 * still to be deleted in FOprydning, and both are dealt with before further saving. The dialog
 * base class at the end hosts such a set of lines: OpretLinier must run first, then
 * OpretLinieMenuer and FuldfoerMenuer, and closing goes through GemTastetLinie so that a typed
 * line is saved or the window stays open.
 */
#include "modules/dataoverforsel/forms/control/ControlLinier.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTimer>

#include "controls/FShowMessage.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ModulDialoger.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "interfaces/kasseregistrering/i/ControlFakturaDetailState.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/dataoverforsel/forms/control/ControlSoegning.h"
#include "modules/dataoverforsel/forms/regler/FBilagskonteringAK.h"
#include "modules/dataoverforsel/forms/regler/FLeverandoerMellemregningAK.h"
#include "modules/dataoverforsel/forms/regler/FMachinelearningKontoAK.h"
#include "modules/dataoverforsel/forms/regler/FSegmentKontering.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/kasseregistrering/businessclasses/ControlFakturaDetailStateCO.h"
#include "modules/kasseregistrering/businessclasses/KasseregistreringFacadeCO.h"
#include "modules/kasseregistrering/controlclasses/KontoKoblingController.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontokoblinger/businessclasses/KontokoblingStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FChromiumViewer.h"

// Connects the grid, the edit session and the error panel by callbacks that capture this object,
// so those callbacks must not run after it is gone.
TControlLinier::TControlLinier(QWidget *Skaerm, TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel)
    : FSkaerm(Skaerm)
    , FGrid(Grid)
    , FSession(Session)
    , FPanel(Panel)
    , FKoblinger(std::make_unique<TKontoKoblingController>())
{
    // The default rule for editing is the user's write access. Where MaaRette is tested elsewhere,
    // an empty function counts as permission.
    MaaRette = [] { return !Laeseadgang(); };
    FSession->SetOnKOVPreCommit([this](QObject *) {
        FPanel->Ryd(true);
        Opdater();
    });
    FSession->SetOnKOVPostCommit([this](QObject *) {
        // The current line can be null here; GemLinie then answers false and nothing is queued for
        // splitting.
        TControlFakturaDetailStateCO *linie = AktuelLinie();
        const bool gemt = GemLinie(linie);
        FGrid->RedrawCurrentRow();
        Opdater();
        // The account link splits the line once the commit is over.
        if (gemt && linie && !FUdvid) {
            // The queued call runs after this handler has returned, so the line needs a reference
            // of its own. It is held in FUdvid, where the destructor can release it if the call
            // never comes.
            linie->IncRefCount();
            FUdvid = linie;
            // FSkaerm is the timer's context object, so Qt drops the call if the screen is
            // destroyed first.
            QTimer::singleShot(0, FSkaerm, [this] {
                // FUdvid is emptied before the work starts. UdvidKobling can open a window, and a
                // commit meanwhile may then queue its own line, while the destructor cannot
                // release this one a second time.
                TControlFakturaDetailStateCO *udvid = std::exchange(FUdvid, nullptr);
                UdvidKobling(udvid);
                TKOVForretningsKlasse::Free(udvid);
            });
        }
    });
    // A line's error shows when the line becomes current: a refusal always, the server's notes and
    // questions too.
    if (TKOVObjectController *controller = FGrid->KOVLookupObjectController()) {
        controller->SetOnKOVChange([this](QObject *) {
            // The panel is cleared before the tests, so the message of the line just left does not
            // stay when the new line has none.
            FPanel->Ryd(true);
            const TControlFakturaDetailStateCO *linie = AktuelLinie();
            if (!linie || !HarPunkter(linie->Error()))
                return;
            const int alvor = linie->Error()->Severity();
            if (linie->kodeAflusning() == QLatin1Char('F') || alvor == 0 || alvor == 1)
                FPanel->VisFejl(linie->Error(), TfmErrorPanel::tyFejl, false);
        });
    }
    KommentarVedKlik(FGrid, [this] { VisKommentar(); });
    // F4 in the account and VAT columns opens their pickers.
    FGrid->RegistrerVisMulighed(QStringLiteral("kontonummer"), [this](TVisMulighederController *) { VaelgKonto(); });
    FGrid->RegistrerVisMulighed(QStringLiteral("kodeMoms"), [this](TVisMulighederController *) { VaelgMomssats(); });
    // Errors raised by the session go to the panel and are marked as handled. The row is redrawn
    // because its text colour depends on the line's error.
    FSession->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        TfrmQ27::VisFejl(FPanel, Error, TFejlVisning{.Ryd = false, .Obj = Obj});
        FGrid->RedrawCurrentRow();
        Handled = true;
    });
}

// Gives back the references held for a queued split and for shares awaiting clean-up. No server
// call is made here.
TControlLinier::~TControlLinier()
{
    TKOVForretningsKlasse::Free(FUdvid);
    for (TControlFakturaDetailStateCO *andel : std::as_const(FOprydning))
        TKOVForretningsKlasse::Free(andel);
}

// The codes that the user may answer with Yes or No. BekraeftSpoergsmaal uses them to tell a
// question from a refusal, and SletPaaServer to decide whether to ask at all, so a new question
// code belongs here.
bool TControlLinier::ErSpoergsmaal(int Kode)
{
    return Kode == 1501061 || Kode == 1610112 || Kode == 1610113 || Kode == 1610116;
}

// Tells whether there is really something to report. Null gives false, a list gives true only when
// it has points, and a single error that is no list gives true; an empty TMultiError on a line
// therefore does not colour it red.
bool TControlLinier::HarPunkter(const TKOVError *Fejl)
{
    const auto *liste = dynamic_cast<const TMultiError *>(Fejl);
    return Fejl && (!liste || liste->Count() > 0);
}

// Without a system object the user counts as having read access only, so a missing login never
// opens the lines for editing.
bool TControlLinier::Laeseadgang()
{
    const TSystemKlasse *system = SystemKlasse();
    return !system || system->readAdgang();
}

// Two layouts share one table of columns. KlarTilLink selects other leading columns and ends with
// one more comment column; the calls are written with :: because this method's own name hides the
// free function.
void TControlLinier::TilfoejKolonner(TKOVObjectListCtrl *Grid, bool KlarTilLink)
{
    static const TQ27Kolonne eFaktura[] = {
        {"Dato", "", "posteringsDato", tyDate, 82},
        {"Bilag", "", "bilagPostering", tyInteger, 63, 5, 5, 0, taRightJustify},
    };
    static const TQ27Kolonne klarTilLink[] = {
        {"Dato", "", "posteringsDato", tyDate, 82, 8, 0, 0, taLeftJustify, true},
        {"Bilag", "", "", tyInteger, 65, 5, 5, 0, taRightJustify, true},
        {"Be", "", "", tyString, 25, 2, 0, 0, taCenter, true},
    };
    static const TQ27Kolonne faelles[] = {
        {"Kontonr", "", "kontonummer", tyEmbedded, 82, 10, 0, 0, taLeftJustify, true},
        {"Tekst", "", "tekstPostering", tyString, 280, 35, 0, 0, taLeftJustify, true},
        {"", "", "kommentarSymbol", tyString, 18, 3},
        {"Kvantum 2", "", "kvantum2Postering", tyDouble, 105, 10, 8, 1, taRightJustify, true, true, true},
        {"Kvantum 1", "", "kvantum1Postering", tyDouble, 105, 10, 8, 1, taRightJustify, true, true, true},
        {"Beløb", "med moms", "belobPostering", tyDouble, 120, 12, 9, 2, taRightJustify, true, true, true},
        {"-", "uden moms", "belobUdenMoms", tyDouble, 120, 12, 9, 2, taRightJustify, false, true, true},
        {"M", "", "kodeMoms", tyInteger, 17, 1, 1, 0, taRightJustify, true},
        {"St", "", "kodeSted", tyInteger, 55, 2, 2, 0, taRightJustify, true},
        {"Prod", "", "kodeProduktionsgren", tyInteger, 110, 4, 4, 0, taRightJustify, true},
        {"V", "", "kodeVirkprivatNumerisk", tyInteger, 17, 1, 1, 0, taRightJustify, true},
        {"P", "", "kodePersonNumerisk", tyInteger, 17, 1, 1, 0, taRightJustify, true},
        {"Ajourført", "Dato", "ajourfoertDato", tyDate, 82},
        {"-", "Initialer", "ajourfoertInitialer", tyString, 82, 6},
    };
    static const TQ27Kolonne kommentar[] = {{"", "", "kommentarSymbol", tyString, 18, 3}};
    if (!KlarTilLink) {
        ::TilfoejKolonner(Grid, eFaktura);
        ::TilfoejKolonner(Grid, faelles);
        return;
    }
    ::TilfoejKolonner(Grid, klarTilLink);
    ::TilfoejKolonner(Grid, faelles);
    int kolonne = -1;
    // The shared table gives this column a width of 110. In the link layout it is reduced to 75
    // after the column has been added, so that the other layout keeps its width.
    if (TObjectColumn *prod = Grid->FindColumnByProperty(QStringLiteral("kodeProduktionsgren"), true, kolonne))
        prod->ColWidth = 75;
    ::TilfoejKolonner(Grid, kommentar);
}

// Prepares a grid for use with TControlLinier. Graa is called without a test for each column that
// is not a picker column, so it must hold a function.
void TControlLinier::OpsaetGrid(
    TQ27Grid *Grid, TKOVObjectController *Controller, std::function<bool(const QString &Egenskab)> Graa)
{
    Grid->Loaded();
    Grid->SetKOVLookupObjectController(Controller);
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVEditable(true);
    Grid->SetKOVMaintainEmptyLine(false);
    // The calculator on the amount and the quantities.
    Grid->SetOnKOVLommeregner([Grid](int Kolonne, bool &Aktiver) {
        const TObjectColumn *k = Grid->GetColumnByGridCol(Kolonne);
        Aktiver = k
            && (k->PropertyName == QLatin1String("belobPostering")
                || k->PropertyName == QLatin1String("kvantum1Postering")
                || k->PropertyName == QLatin1String("kvantum2Postering"));
    });
    Grid->SetOnKOVCellColors(
        [Graa = std::move(Graa)](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            // The light blue of a cell that offers a picker.
            if (Egenskab == QLatin1String("kontonummer") || Egenskab == QLatin1String("kodeMoms"))
                Baggrund = QColor(0xD2, 0xE1, 0xF6);
            else if (Graa(Egenskab))
                Baggrund = kIkkeRedigerbar;
            const auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(Obj);
            if (linie && (HarPunkter(linie->Error()) || linie->kodeAflusning() == QLatin1Char('F')))
                Tekst = kFejlFarve;
            if (linie && Egenskab == QLatin1String("kommentarSymbol"))
                KommentarFarve(linie->arkivKommentar(), linie->eFakturaNote(), Baggrund, Tekst);
        });
    KommentarKolonne(Grid);
}

// Draws the comment column in Webdings, a symbol font, so that the characters in kommentarSymbol
// appear as icons. The other columns keep their font.
void TControlLinier::KommentarKolonne(TQ27Grid *Grid)
{
    Grid->SetOnKOVCellFont([](TKOVForretningsKlasse *, const QString &Egenskab, QFont &Skrift) {
        if (Egenskab == QLatin1String("kommentarSymbol")) {
            Skrift.setFamily(QStringLiteral("Webdings"));
            Skrift.setPointSize(12);
        }
    });
}

void TControlLinier::KommentarFarve(const QString &Kommentar, const QString &Note, QColor &Baggrund, QColor &Tekst)
{
    // Red for an archive comment, which wins over the green of an e-invoice note.
    Baggrund = kIkkeRedigerbar;
    // Green needs a note and no comment. A note "x" with a comment of blanks gives green; a note
    // and a comment together give red, and so does a line with neither.
    Tekst = !Note.trimmed().isEmpty() && Kommentar.trimmed().isEmpty() ? QColor(0x00, 0x80, 0x00) : kFejlFarve;
}

// Adds the amounts of the lines the grid shows, limited to those Med accepts; without Med all of
// them count. Each amount is rounded to whole hundredths before it is added, so that binary
// fractions cannot pile up: 0.10 and 0.20 become 10 and 20, and 30 is returned as 0.30.
double TControlLinier::Sum(const std::function<bool(const TControlFakturaDetailStateCO *)> &Med) const
{
    qint64 oere = 0;
    TKOVObjectList *linier = FGrid->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        const auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(linier->Items(i));
        if (linie && (!Med || Med(linie)))
            oere += qRound64(linie->belobPostering() * 100);
    }
    return double(oere) / 100;
}

// Null when the grid has no current object or when that object is of another class, so callers
// test the result before use.
TControlFakturaDetailStateCO *TControlLinier::AktuelLinie() const
{
    return dynamic_cast<TControlFakturaDetailStateCO *>(FGrid->GetCurrentObject());
}

void TControlLinier::Opdater()
{
    if (OpdaterSum)
        OpdaterSum();
}

// The list the grid is shown from, as the screen supplies it. Without a supplier, or when it
// answers null, the grid's own list takes its place, so callers always work on the list that holds
// the lines.
TKOVObjectList *TControlLinier::Liste() const
{
    TKOVObjectList *liste = Linieliste ? Linieliste() : nullptr;
    return liste ? liste : FGrid->GetObjectList();
}

// Makes the underlying list equal to what the grid shows, in the same order, after lines have been
// added or removed in the grid.
void TControlLinier::TagGridetsLinier()
{
    TKOVObjectList *liste = Liste();
    TKOVObjectList *vist = FGrid->GetObjectList();
    // When both names stand for one list there is nothing to copy, and going on would empty the
    // very list that is read below.
    if (liste == vist)
        return;
    liste->ClearItems();
    for (int i = 0; i < vist->Count(); ++i) {
        // The line will stand in two lists, and the second one needs its own reference.
        vist->Objects(i)->IncRefCount();
        liste->Add(vist->Objects(i));
    }
}

// Asks the user the server's questions one by one and answers true only when the last one has been
// accepted. Each point may end its additional text with a number; the running sum of these is
// stored on the line, so that the repeated call tells the server what was accepted. A single No
// answers false.
bool TControlLinier::BekraeftSpoergsmaal(TControlFakturaDetailStateCO *Linie, TPosteringError *Spoergsmaal)
{
    if (!Linie || !Spoergsmaal)
        return false;
    // An error among the questions is no question: nothing is asked and the edit is undone.
    for (int i = 0; i < Spoergsmaal->Count(); ++i) {
        const TKOVError *punkt = Spoergsmaal->GetError(i);
        if (!ErSpoergsmaal(punkt->Code()) && punkt->Severity() == 0)
            return false;
    }
    int sum = 0;
    for (int i = 0; i < Spoergsmaal->Count(); ++i) {
        TKOVError *punkt = Spoergsmaal->GetError(i);
        QStringList &tillaeg = punkt->EnsureAdditionalText();
        bool tal = false;
        // A last text that is not a number leaves tal false and adds nothing to the sum.
        const int vaerdi = tillaeg.isEmpty() ? 0 : tillaeg.last().trimmed().toInt(&tal);
        sum += tal ? vaerdi : 0;
        const bool bemaerkning = punkt->Code() == 1610112;
        punkt->SetTitle(bemaerkning ? QStringLiteral("Bemærkning") : QStringLiteral("Advarsel"));
        // Later points that are only notes do not matter: the last point is the one after which no
        // further question code follows.
        bool sidste = true;
        for (int j = i + 1; j < Spoergsmaal->Count(); ++j) {
            if (ErSpoergsmaal(Spoergsmaal->GetError(j)->Code()))
                sidste = false;
        }
        // Accepted by an earlier answer.
        if (sum == Linie->posteringsTilstandAendring())
            continue;
        // The number is meant for the program, so it is taken off while the text is shown and put
        // back afterwards, which leaves the point as it came.
        const QString vaerdiLinie = tal ? tillaeg.takeLast() : QString();
        // Yes/No with the question icon; the warnings default to No.
        punkt->SetStyle(bemaerkning ? TPosteringError::QuestionStyle : TPosteringError::QuestionStyle + 256);
        const bool ja = SystemKlasse()->ShowError(punkt, nullptr) == 6;
        if (tal)
            tillaeg.append(vaerdiLinie);
        if (!ja)
            return false;
        if (sidste) {
            Linie->SetposteringsTilstandAendring(sum);
            FPanel->RydAlt();
            return true;
        }
    }
    return false;
}

// Saves one line and answers true only when the server is known to hold it. Refusals stay on the
// line and in the panel, accepted questions send the line again, and a No undoes the edit. It
// serves both the commit of a grid row and the shares stored by UdvidKobling.
bool TControlLinier::GemLinie(TControlFakturaDetailStateCO *Linie)
{
    if (!Linie)
        return false;
    // During a split this is skipped, since UdvidKobling has already emptied the queue before it
    // began to store shares. Otherwise leftovers of a failed split must go first, or the server
    // would hold both the line and some of its shares.
    if (!FUdvider && !RydOpIKoblinger())
        return false;
    // A line whose save lost its answer is sent again only once the server is known not to hold it.
    if (const auto uafklaret = FUafklarede.constFind(Linie->ObjectID()); uafklaret != FUafklarede.cend()) {
        bool laest = true;
        const bool fundet = FindTabtGemning(Linie, laest, *uafklaret);
        // An unreadable answer proves nothing, so the line remains unsettled and is not sent;
        // sending it could store it twice.
        if (!laest)
            return false;
        FUafklarede.remove(Linie->ObjectID());
        if (fundet)
            TagGridetsLinier();
    }
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // Whether the line is new, and its temporary id, are noted before the call, because a
    // successful save can give the line another id.
    const bool ny = TKOVCorbaObject::IsNewID(Linie);
    const QString nyId = Linie->ObjectID();
    // The ids already known let the search after a lost answer tell the newly stored line from
    // older ones. For a stored line no such search is made and the set stays empty.
    const TabtSvar::TFoerGemning foer = ny ? KendtFoerGemning() : TabtSvar::TFoerGemning();
    // The line's mark with a document's number is the screen's; the saved line would take its voucher.
    const int markering = Linie->linkToBilagsNr();
    // The guard restores the mark on every way out, including refusals and exceptions.
    const auto behold = qScopeGuard([Linie, markering] { Linie->SetlinkToBilagsNr(markering); });
    // Answers given for an earlier save do not carry over; the server must ask again about this
    // one.
    Linie->SetposteringsTilstandAendring(0);
    // Another turn is taken only after the user has accepted the server's questions. All other
    // outcomes leave the loop.
    for (;;) {
        TPosteringError *fejl1 = nullptr;
        TPosteringError *spoergsmaal = nullptr;
        TPosteringError *fejl2 = nullptr;
        // Frees the three error lists at the end of each turn, also when the turn ends by return
        // or continue.
        const auto frigiv = qScopeGuard([&] {
            delete fejl1;
            delete spoergsmaal;
            delete fejl2;
        });
        const auto gem = [&] {
            // This function may run twice within one turn when the connection is lost, so results
            // of the first attempt are freed and set to null before the server fills the pointers
            // again.
            delete fejl1;
            delete spoergsmaal;
            delete fejl2;
            fejl1 = spoergsmaal = fejl2 = nullptr;
            system->kasseregistreringFacade()->saveControlFakturaDetailPostering(
                systemNummer, fejl1, spoergsmaal, fejl2, Linie);
        };
        // The server may have stored a new line before the connection went; a stored line's repeat writes the
        // same again.
        bool fundet = false;
        const auto gemt = [&] {
            fundet = ny && system->kasseregistreringFacade()->controlLinieGemt(Linie, LinierPaaServer(), foer);
            return fundet;
        };
        // False means that the call failed and the error has been shown. Only a new line with a
        // lost connection is noted as unsettled: an already stored line can be sent again without
        // becoming two.
        if (!TfrmQ27::KaldOgVisFejl(FPanel, [&] { GemEnGang(gem, gemt); }, {.Obj = Linie})) {
            // The lines could not be read: the line stays unsettled until they can.
            const TKOVError *fejl = Linie->Error();
            if (ny && fejl && fejl->Code() == TQ27CorbaFacade::ErrConnectionLost)
                FUafklarede.insert(nyId, foer);
            return false;
        }
        // The answer was lost but the line was found on the server, so there are no error lists to
        // look at. The connection message is cleared because the save did succeed.
        if (fundet) {
            FPanel->Ryd(true);
            break;
        }
        if (HarPunkter(fejl1) || HarPunkter(fejl2)) {
            // The refusal stays on the line, which keeps what the user typed.
            auto *alle = new TMultiError();
            // The call reports refusals in two lists. They are joined so that the line carries one
            // error, which the panel can show again when the line becomes current.
            for (TPosteringError *liste : {fejl1, fejl2}) {
                if (liste)
                    alle->AddErrors(liste);
            }
            Linie->SetError(alle);
            FPanel->VisFejl(alle, TfmErrorPanel::tyFejl, false);
            return false;
        }
        if (HarPunkter(spoergsmaal)) {
            // The accepted sum is now on the line, and the next turn sends it along.
            if (BekraeftSpoergsmaal(Linie, spoergsmaal))
                continue;
            // The open cell editor is closed before the session goes back, so that its text is not
            // written into the restored line. A new line has no earlier state to return to and is
            // taken out of the grid.
            FGrid->CancelCellEdit();
            FSession->Rollback();
            if (ny)
                FGrid->RemoveObject(Linie);
            Opdater();
            return false;
        }
        break;
    }
    // A new line stays among the lines the grid is shown from.
    if (ny)
        TagGridetsLinier();
    // Only a stored line gets this far, so an error from an earlier attempt no longer applies.
    Linie->SetError(nullptr);
    Linie->SetkontoChanged(false);
    return true;
}

// Collects the ids of the stored lines from both lists, as the grid may show other lines than the
// underlying list holds. Temporary ids are left out because the server does not know them.
TabtSvar::TFoerGemning TControlLinier::KendtFoerGemning() const
{
    TabtSvar::TFoerGemning foer;
    for (const TKOVObjectList *liste : {Liste(), FGrid->GetObjectList()})
        for (int i = 0; liste && i < liste->Count(); ++i)
            if (const TKOVForretningsKlasse *l = liste->Objects(i); l && !TKOVCorbaObject::IsNewID(l->ObjectID()))
                foer.Noter(l->ObjectID());
    return foer;
}

// Looks for a new line on the server after its save lost the answer. The return value says whether
// it was found, and Laest whether the server's lines could be read at all. A false result means
// "not stored" only when Laest is true, so callers must test both.
bool TControlLinier::FindTabtGemning(
    TControlFakturaDetailStateCO *Linie, bool &Laest, const TabtSvar::TFoerGemning &Foer)
{
    Laest = false;
    if (!LinierPaaServer)
        return false;
    kasseregistrering::ControlFakturaDetailStateArray paaServer;
    try {
        // Reading changes nothing on the server, so it may be repeated after a lost connection.
        paaServer = MedGenforsoeg([this] { return LinierPaaServer(); });
    } catch (const std::exception &) {
        // Unread, what the save did stays open; the user sees that the connection failed.
        const std::unique_ptr<TKOVError> fejl(TQ27CorbaFacade::NewError(TQ27CorbaFacade::ErrConnectionLost));
        FPanel->VisFejl(fejl.get(), TfmErrorPanel::tyFejl, true);
        return false;
    }
    Laest = true;
    return SystemKlasse()->kasseregistreringFacade()->controlLinieGemt(Linie, paaServer, Foer);
}

// Deletes the shares left over from a split that failed. It stops with false at the first share
// that cannot be settled, and that share and those after it stay queued for the next attempt. An
// empty queue answers true at once.
bool TControlLinier::RydOpIKoblinger()
{
    while (!FOprydning.isEmpty()) {
        TControlFakturaDetailStateCO *andel = FOprydning.first();
        bool laest = true;
        // The id is kept because the search below may give the share its stored id, while
        // FUafklarede knows it by the temporary one.
        const QString id = andel->ObjectID();
        // Stops only when the share is new, was not found and the server could not be read. If the
        // lines were read and it is not among them, the server never stored it and there is
        // nothing to delete.
        if (TKOVCorbaObject::IsNewID(andel) && !FindTabtGemning(andel, laest, FUafklarede.value(id)) && !laest)
            return false;
        FUafklarede.remove(id);
        // The id is tested again after the search, so a share that was found is deleted as a
        // stored line. An earlier attempt may already have removed it, hence the true.
        if (!TKOVCorbaObject::IsNewID(andel) && !SletPaaServer(andel, true))
            return false;
        // The share leaves the queue only when it is settled, and the reference taken for the
        // queue goes with it.
        FOprydning.removeFirst();
        TKOVForretningsKlasse::Free(andel);
    }
    return true;
}

// Deletes a stored line on the server and answers true when it is gone. MaaskeSlettet says that an
// earlier attempt may already have succeeded, so that the answer "not there" counts as done. On
// false the line stays and the user has seen the reason.
bool TControlLinier::SletPaaServer(TControlFakturaDetailStateCO *Linie, bool MaaskeSlettet)
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    // Limits the extra attempt after a lost connection to one; the second loss is shown as an
    // error.
    bool gentaget = false;
    // The period's state changes the user accepted go with the repeated deletion.
    Linie->SetposteringsTilstandAendring(0);
    for (;;) {
        try {
            // After a lost answer the deletion goes again only while the server still holds the line.
            GemEnGang(
                [&] { system->kasseregistreringFacade()->deleteControlFakturaDetailPostering(systemNummer, Linie); },
                [&] {
                    return LinierPaaServer
                        && system->kasseregistreringFacade()->controlLinieSlettet(Linie, LinierPaaServer());
                });
            return true;
        } catch (const EKOVSaveException &) {
            const TKOVError *fejl = Linie->Error();
            const auto *liste = dynamic_cast<const TMultiError *>(fejl);
            // A list is judged by its first point, a single error by its own code, and no error at
            // all gives 0, which matches none of the cases below.
            const int kode = liste ? (liste->Count() > 0 ? liste->GetError(0)->Code() : 0) : fejl ? fejl->Code() : 0;
            // A lost connection leaves it open whether the server deleted the line: it is asked once more.
            if (!gentaget && kode == TQ27CorbaFacade::ErrConnectionLost) {
                gentaget = true;
                Linie->SetError(nullptr);
                continue;
            }
            // The deletion whose answer was lost was done: the repeat finds the line gone.
            if ((gentaget || MaaskeSlettet) && kode == 1610005) {
                Linie->SetError(nullptr);
                Linie->DeleteObject(nullptr);
                return true;
            }
            bool spoerger = false;
            for (int i = 0; liste && i < liste->Count(); ++i)
                spoerger = spoerger || ErSpoergsmaal(liste->GetError(i)->Code());
            if (spoerger) {
                TPosteringError spoergsmaal;
                // The points are taken over before the line's error is cleared, since the list
                // read here is that error itself. After a Yes the loop repeats the deletion with
                // the accepted sum on the line.
                spoergsmaal.AddErrors(liste);
                Linie->SetError(nullptr);
                if (BekraeftSpoergsmaal(Linie, &spoergsmaal))
                    continue;
                return false;
            }
            FPanel->VisFejl(fejl, TfmErrorPanel::tyFejl, true);
            QApplication::beep();
            FGrid->RedrawCurrentRow();
            return false;
        }
    }
}

// Replaces a stored line by the shares that its account link gives. It finds the link, lets the
// user see the shares, stores them, deletes the original and puts the shares in its place. The
// line must be stored and without errors, and older leftovers must be gone first.
void TControlLinier::UdvidKobling(TControlFakturaDetailStateCO *Linie)
{
    if (!Linie || HarPunkter(Linie->Error()) || TKOVCorbaObject::IsNewID(Linie) || !RydOpIKoblinger())
        return;
    const TTimeglas timeglas;
    // Set when more than one link fits. No choice is made then: the user gets a message and the
    // line stays as it is.
    bool flere = false;
    TKontokoblingStateCO *kobling = FKoblinger->FindKoblingControl(
        Linie->posteringsDato(), Linie->kontonummer(), Linie->posteringsUndertype(), flere);
    Linie->SetkontoChanged(false);
    if (flere) {
        TfrmQ27::VisFejl(FPanel, TKontoKoblingController::ErrFlereKoblinger, TFejlVisning{.Ryd = false});
        return;
    }
    if (!kobling)
        return;
    FPanel->Ryd(true);
    // The owned list releases the shares when this method ends, so those kept beyond it need an
    // extra reference.
    const TEjetObjektListe koblede(FKoblinger->VisKoblingerControl(Linie, kobling, FSkaerm));
    if (!koblede || koblede->Count() == 0)
        return;

    // The coupled lines are stored before the line they replace goes, so that a failure midway loses
    // nothing and stores no share twice. Those stored are deleted again after a failure; what cannot be
    // deleted now, or may have been stored unanswered, is deleted before the next save.
    QList<TControlFakturaDetailStateCO *> gemte;
    // Queues the shares already stored for deletion and tries it at once. If the third of three
    // shares is refused, the first two are queued and deleted, and the original line still stands.
    const auto fortryd = [this, &gemte](TControlFakturaDetailStateCO *Usikker) {
        // A refused share is not on the server and needs no clean-up. One whose answer was lost
        // may be, so it is queued along with the stored ones.
        if (Usikker && FUafklarede.contains(Usikker->ObjectID()))
            gemte.append(Usikker);
        for (TControlFakturaDetailStateCO *gemt : std::as_const(gemte)) {
            gemt->IncRefCount();
            FOprydning.append(gemt);
        }
        // The result is not needed: what could not be deleted stays in FOprydning, and the next
        // save starts with it.
        RydOpIKoblinger();
    };
    // Tells GemLinie that the shares belong to a split in progress. The guard resets it on each
    // return, or later saves would skip the clean-up.
    FUdvider = true;
    const auto udvidet = qScopeGuard([this] { FUdvider = false; });
    for (int i = 0; i < koblede->Count(); ++i) {
        auto *ny = dynamic_cast<TControlFakturaDetailStateCO *>(koblede->Objects(i));
        if (!ny || !GemLinie(ny)) {
            if (ny && ny->Error())
                FPanel->VisFejl(ny->Error(), TfmErrorPanel::tyFejl, false);
            fortryd(ny);
            return;
        }
        gemte.append(ny);
    }
    TKOVObjectList *linier = Liste();
    // The position is read before the deletion, while the line is still in its place.
    const int plads = linier->IndexOf(Linie);
    if (!SletPaaServer(Linie)) {
        fortryd(nullptr);
        return;
    }
    // The lines hold the coupled lines where the line stood.
    int indeks = plads < 0 ? linier->Count() : std::min(plads, linier->Count());
    for (TControlFakturaDetailStateCO *gemt : gemte) {
        gemt->IncRefCount();
        linier->Insert(indeks++, gemt);
    }
    FGrid->ShowList(linier);
    FGrid->setFocus();
    Opdater();
}

// Saves what is typed before the window closes or another step needs settled lines. True means
// that nothing is left unsaved; on false the caller must stay where it is.
bool TControlLinier::GemTastetLinie()
{
    if (!RydOpIKoblinger())
        return false;
    // The text in the open cell goes into the line first. Otherwise a change that exists only in
    // the editor would not be seen by the test below.
    FGrid->UpdateCurrentCell();
    if (!FGrid->IsRowModified() && !FSession->HasChanges())
        return true;
    // An accepted row is not enough: the session must also be without changes before the lines
    // count as saved.
    return FGrid->UpdateCurrentRow() && !FSession->HasChanges();
}

// Creating a line needs focus in an editable grid and the right to edit.
bool TControlLinier::KanOprette() const
{
    if (!FGrid->HarFokus() || !FGrid->KOVEditable() || (MaaRette && !MaaRette()))
        return false;
    // An untouched new line blocks a second one.
    const TControlFakturaDetailStateCO *linie = AktuelLinie();
    return !linie || !TKOVCorbaObject::IsNewID(linie) || FGrid->IsRowModified();
}

// Inserts a new line in the grid only; the server first hears of it when the row is committed.
// Some values can be taken from the current line, after which the screen's NyLinie may set or
// replace them and is told whether the grid was empty.
void TControlLinier::NyPostering()
{
    if (!KanOprette())
        return;
    TKOVObjectList *vist = FGrid->GetObjectList();
    const int antal = vist->Count();
    TControlFakturaDetailStateCO *aktuel = AktuelLinie();
    auto *ny = CreateNew<TControlFakturaDetailStateCO>();
    const int aktueltIndeks = aktuel ? vist->IndexOf(aktuel) : -1;
    if (aktuel && aktueltIndeks > 0) {
        ny->SetposteringsDato(aktuel->posteringsDato());
        ny->SetbilagPostering(aktuel->bilagPostering());
        ny->SetkodeBetalingsart(aktuel->kodeBetalingsart());
        ny->Setidfelt1(aktuel->idfelt1());
        ny->Setidfelt2(aktuel->idfelt2());
        ny->SeturlOprindelse(aktuel->urlOprindelse());
        ny->Seturl(aktuel->url());
    }
    if (NyLinie)
        NyLinie(ny, antal == 0);
    // After the current line; on the empty line at its place.
    const int indeks = antal == 0 ? 0 : aktueltIndeks < 0 ? antal : std::min(aktueltIndeks + 1, antal);
    FGrid->InsertObject(ny, indeks, true, true);
    FGrid->setFocus();
    // The grid holds the line from here on, so the reference from its creation is given back.
    TKOVForretningsKlasse::Free(ny);
    Opdater();
}

bool TControlLinier::KanSlette() const
{
    return FGrid->HarFokus() && AktuelLinie() && (!MaaRette || MaaRette());
}

// Deletes the current line, on the server first if it is stored. If the server refuses, the grid
// and its lists are left as they were.
void TControlLinier::SletPostering()
{
    TControlFakturaDetailStateCO *linie = AktuelLinie();
    if (!FGrid->HarFokus() || !linie)
        return;
    // The line is taken out of the session and the grid below, which may drop their references;
    // this one keeps it valid until the method ends.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    FGrid->CancelCellEdit();
    if (!TKOVCorbaObject::IsNewID(linie)) {
        if (!SletPaaServer(linie))
            return;
    }
    // A new line never reached the server: it goes on the client only.
    FSession->RemoveObject(linie);
    // The earlier steps may already have taken the row away, so it is looked up before it is
    // removed.
    if (FGrid->RowOfObject(linie) >= 0)
        FGrid->RemoveObject(linie);
    TagGridetsLinier();
    FGrid->setFocus();
    Opdater();
}

// Undoes the unsaved edits and tidies the errors of all lines shown. For each line only points of
// severity 1 are kept: a list with severities 0, 1 and 1 becomes a new list of two, and a line
// with none of them ends without an error.
void TControlLinier::Fortryd()
{
    FGrid->CancelCellEdit();
    FSession->Rollback();
    // What the server only asked about goes with the undone edit; its notes stay.
    TKOVObjectList *linier = FGrid->GetObjectList();
    for (int i = 0; i < linier->Count(); ++i) {
        auto *linie = dynamic_cast<TControlFakturaDetailStateCO *>(linier->Objects(i));
        if (!linie)
            continue;
        TMultiError *behold = nullptr;
        const TKOVError *fejl = linie->Error();
        const auto *liste = dynamic_cast<const TMultiError *>(fejl);
        const auto tag = [&behold](const TKOVError *Punkt) {
            if (Punkt->Severity() != 1)
                return;
            if (!behold)
                behold = new TMultiError();
            // The point is copied because the list it belongs to is replaced by SetError below.
            behold->AddError(Punkt->Clone());
        };
        if (liste) {
            for (int j = 0; j < liste->Count(); ++j)
                tag(liste->GetError(j));
        } else if (fejl) {
            tag(fejl);
        }
        linie->SetError(behold);
        linie->SetkontoChanged(false);
    }
    FPanel->RydAlt();
    FGrid->RefillRows(false);
    Opdater();
}

// Marks a line with warnings as accepted by setting its code to A and then updates the row, so the
// change takes the usual way through commit and save. Lines without an error and without the code
// F are left alone.
void TControlLinier::AccepterAdvarsler()
{
    TControlFakturaDetailStateCO *linie = AktuelLinie();
    if (!linie || (!HarPunkter(linie->Error()) && linie->kodeAflusning() != QLatin1Char('F')))
        return;
    FGrid->SaetValgtVaerdi(FSession, QString(), [linie] { linie->SetkodeAflusning(QLatin1Char('A')); });
    FGrid->UpdateCurrentRow();
    FGrid->RedrawCurrentRow();
}

void TControlLinier::VisKontokort()
{
    const TControlFakturaDetailStateCO *linie = AktuelLinie();
    if (!FGrid->HarFokus() || !linie)
        return;
    VisControlKontokort(FSkaerm, linie->posteringsDato(), linie->kontoGrundkonto(), linie->kontoSpecifikation(),
        linie->kodeVirkprivat(), linie->kodePerson(), linie->kodeSted(), linie->kodeProduktionsgren());
}

// Opens the account card for the period that the server proposes for the date. If the period
// cannot be fetched, the error is shown in a box and no card is opened.
void VisControlKontokort(QWidget *Skaerm, const TKOVDate *Dato, int Grundkonto, int Specifikation, QChar VirkPrivat,
    QChar Person, int Sted, int Produktionsgren)
{
    TSystemKlasse *system = SystemKlasse();
    TPeriodeStateCO *periode = nullptr;
    // The guard captures the pointer by reference, since the period is assigned only later, inside
    // the call.
    const auto frigivPeriode = qScopeGuard([&periode] { TKOVForretningsKlasse::Free(periode); });
    if (!TfrmQ27::KaldOgVisFejlIBoks([&] {
            periode = MedGenforsoeg([&] {
                return system->kasseregistreringFacade()->foreslaaPeriodeUdFraOpgavevalg(
                    Dato, system->aktueltMedlemSystemNummer());
            });
        }))
        return;
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigivKonto = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    // Without a main account the card gets an empty account instead of one built from zeros.
    if (Grundkonto > 0) {
        konto->SetkontoGrundkonto(Grundkonto);
        konto->SetkontoSpecifikation(Specifikation);
        // The specification takes the last two digits: main account 1234 with specification 5
        // gives 123405.
        konto->kontonummer()->SetAsInteger(Grundkonto * 100 + Specifikation);
        konto->SetkodeVirkPrivat(VirkPrivat);
        konto->SetkodePerson(Person);
        konto->SetkodeSted(Sted);
        konto->SetkodeProduktionsgren(Produktionsgren);
    }
    TfrmKontokort::VisKontokort(Skaerm, nullptr, false, konto, periode, -1, -1, true);
}

// Opens the chart of accounts with the text typed so far as the starting point, and puts the
// chosen account with its codes into the current line. Without the edit right the chart can still
// be looked at, but nothing is to be transferred.
void TControlLinier::VaelgKonto()
{
    TControlFakturaDetailStateCO *linie = AktuelLinie();
    if (!FGrid->HarFokus() || !linie || !TModulDialoger::ErRegistreret(TModulDialog::Kontoplan))
        return;
    const QString prefix = FGrid->GetKolonneTekst(QStringLiteral("kontonummer"));
    const bool overfoer = !MaaRette || MaaRette();
    TKontoplanRec rec;
    std::unique_ptr<TQ27KontoNr> konto;
    {
        // The picked number goes in as the chart gives it.
        TQ27KontoNr::SetIgnorerValidering(true);
        const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
        konto.reset(TModulDialoger::Kontoplan().VaelgKontonummerRec(prefix, overfoer, rec));
    }
    // The current line may have changed while the picker was open. The choice is used only if the
    // line it was made for is still the current one.
    if (!konto || Laeseadgang() || FGrid->GetCurrentObject() != linie)
        return;
    TQ27KontoNr::SetIgnorerValidering(true);
    const auto igen = qScopeGuard([] { TQ27KontoNr::SetIgnorerValidering(false); });
    // The account and its four codes are set as one edit, so they are saved or undone together.
    FGrid->SaetValgtVaerdi(FSession, QString(), [&] {
        linie->Setkontonummer(konto.get());
        linie->SetkodeMoms(rec.momsKode);
        linie->SetkodeSted(rec.kodeSted);
        linie->SetkodeVirkprivat(rec.kodeVirkPrivat);
        linie->SetkodeProduktionsgren(rec.kodeProduktionsgren);
    });
}

void TControlLinier::VaelgMomssats()
{
    int kode = 0;
    // The focus is read before the picker opens, because the picker takes it. Outside the lines
    // the rates can still be viewed, but no choice is transferred.
    const bool iLinierne = FGrid->HarFokus();
    if (!TModulDialoger::ErRegistreret(TModulDialog::Momssatser)
        || !TModulDialoger::VaelgMomsKode(FSkaerm, iLinierne && (!MaaRette || MaaRette()), 1, kode))
        return;
    TControlFakturaDetailStateCO *linie = AktuelLinie();
    if (!iLinierne || !linie)
        return;
    FGrid->SaetValgtVaerdi(FSession, QStringLiteral("kodeMoms"), [&] { linie->SetkodeMoms(kode); });
}

// Shows the details for a prediction id. AndenPrediction may supply it unless KunLinien is set. No
// value from it means that the current line decides, while an empty text is an answer in itself
// and opens nothing.
void TControlLinier::VisKonteringsdetaljer(bool KunLinien)
{
    std::optional<QString> prediction;
    if (!KunLinien && AndenPrediction)
        prediction = AndenPrediction();
    if (!prediction) {
        const TControlFakturaDetailStateCO *linie = AktuelLinie();
        prediction = linie ? linie->predictionId() : QString();
    }
    if (!prediction->trimmed().isEmpty())
        TfrmMachinelearningKontoAK::Vis(FSkaerm, prediction->trimmed());
}

void TControlLinier::VisKommentar()
{
    if (const TControlFakturaDetailStateCO *linie = AktuelLinie())
        VisControlKommentar(
            linie->kommentarSymbol(), linie->bilagPostering(), linie->arkivKommentar(), linie->eFakturaNote());
}

// Calls Vis after a left click on the comment symbol of the current row; clicks on header rows or
// other rows do nothing.
void TControlLinier::KommentarVedKlik(TQ27Grid *Grid, std::function<void()> Vis)
{
    Grid->SetOnMouseUp([Grid, Vis = std::move(Vis)](QObject *, Qt::MouseButton Knap, TShiftState, int X, int Y) {
        int kolonne = -1;
        int raekke = -1;
        Grid->MouseToCell(X, Y, kolonne, raekke);
        const TObjectColumn *k = Grid->GetColumnByGridCol(kolonne);
        if (Knap == Qt::LeftButton && k && k->PropertyName == QLatin1String("kommentarSymbol")
            && raekke >= Grid->FixedRows() && raekke == Grid->Row())
            QTimer::singleShot(0, Grid, Vis);
    });
}

void VisControlKommentar(const QString &Symbol, int Bilag, const QString &Kommentar, const QString &Note)
{
    // A line without a symbol has no comment to show, and no empty box appears.
    if (Symbol.trimmed().isEmpty())
        return;
    TfrmShowMessage::VisMeddelelse(
        QStringLiteral("&Ok"), QStringLiteral("Kommentar"), TfrmKontokort::KommentarTekst(Bilag, Kommentar, Note));
}

void TControlLinier::Find(const TOpfriskParamCO *Parametre)
{
    ControlFindPostering(FSkaerm, FGrid, FSession, Parametre);
}

// Creates the line commands in the given menus and returns those that other code needs. The
// actions capture this object, so it must live as long as they can be triggered. Popup may be
// null, and then no pop-up items are made.
TControlLinier::TKommandoer TControlLinier::OpretKommandoer(
    QMenu *Rediger, QMenu *Vis, QMenu *Funktioner, QMenu *Popup, std::function<const TOpfriskParamCO *()> Parametre)
{
    TKommandoer k;
    const auto iGrid = [this] { return FGrid->HarFokus(); };
    // Creating, deleting and accepting warnings wait until the session has no unsaved changes, so
    // that they do not mix with a half-finished edit.
    const auto uaendret = [this] { return FGrid->HarFokus() && !FSession->HasChanges() && (!MaaRette || MaaRette()); };
    k.mniNyPostering = Handling(FSkaerm, "mniNyPostering")
                           .Caption(QStringLiteral("N&y postering"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                           .Menu(Rediger)
                           .IFormen()
                           .Kald([this] { NyPostering(); })
                           .Aktiv(uaendret);
    k.mniSletPostering = Handling(FSkaerm, "mniSletPostering")
                             .Dialog()
                             .Caption(QStringLiteral("&Slet postering"))
                             .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                             .Menu(Rediger)
                             .IFormen()
                             .Kald([this] { SletPostering(); })
                             .Aktiv(uaendret);
    // Undo has no such condition: it is needed exactly when there are unsaved changes.
    k.mniFortryd = Handling(FSkaerm, "mniFortryd")
                       .Caption(QStringLiteral("Fortryd"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                       .Menu(Rediger)
                       .IFormen()
                       .Kald([this] { Fortryd(); });
    k.mniFind = Handling(FSkaerm, "mniFind")
                    .Caption(QStringLiteral("F&ind"))
                    .Shortcut(QKeySequence(Qt::Key_F5))
                    .Menu(Funktioner)
                    .IFormen()
                    .Kald([this, Parametre] { Find(Parametre ? Parametre() : nullptr); })
                    .Aktiv(iGrid);
    k.mniAccAdvarsler = Handling(FSkaerm, "mniAccAdvarsler")
                            .Caption(QStringLiteral("A&cc. advarsler"))
                            .Shortcut(QKeySequence(Qt::Key_F3))
                            .Menu(Funktioner)
                            .IFormen()
                            .Kald([this] { AccepterAdvarsler(); })
                            .Aktiv(uaendret);
    k.mniVisKontokort = Handling(FSkaerm, "mniVisKontokort")
                            .Dialog()
                            .Caption(QStringLiteral("Vis &kontokort"))
                            .Shortcut(QKeySequence(Qt::Key_F12))
                            .Menu(Vis)
                            .IFormen()
                            .Kald([this] {
                                // The screen may show a card of its own and answers true when it
                                // has done so. Only otherwise is the card of the current line
                                // opened.
                                if (!AndetKontokort || !AndetKontokort())
                                    VisKontokort();
                            });
    k.mniKontoplan = Handling(FSkaerm, "mniKontoplan")
                         .Caption(QStringLiteral("Kontoplan..."))
                         .Menu(Funktioner)
                         .Kald([this] { VaelgKonto(); })
                         .Aktiv(iGrid);
    k.mniMomssatser = Handling(FSkaerm, "mniMomssatser")
                          .Caption(QStringLiteral("&Momssatser"))
                          .Menu(Funktioner)
                          .Kald([this] { VaelgMomssats(); })
                          .Aktiv(iGrid);
    k.mniKonteringsdetaljer = Handling(FSkaerm, "mniKonteringsdetaljer")
                                  .Dialog()
                                  .Caption(QStringLiteral("Konterings&detaljer..."))
                                  .Menu(Funktioner)
                                  .Kald([this] { VisKonteringsdetaljer(false); });
    k.mniVisKommentar = Handling(FSkaerm, "mniVisKommentar")
                            .Dialog()
                            .Caption(QStringLiteral("Vis k&ommentar"))
                            .Menu(Vis)
                            .Kald([this] {
                                // As with the account card, the screen's own comment comes first
                                // if it reports that it has shown one.
                                if (!AndenKommentar || !AndenKommentar())
                                    VisKommentar();
                            });
    if (Popup) {
        // The pop-up items follow the actions of the main menu and so need no handler or condition
        // of their own.
        Handling(FSkaerm, "pmiNyPostering")
            .Caption(QStringLiteral("N&y postering"))
            .Menu(Popup)
            .Folger(k.mniNyPostering);
        Handling(FSkaerm, "pmiSletPostering")
            .Caption(QStringLiteral("&Slet postering"))
            .Menu(Popup)
            .Folger(k.mniSletPostering);
        Handling(FSkaerm, "pmiFortryd").Caption(QStringLiteral("&Fortryd")).Menu(Popup).Folger(k.mniFortryd);
        // The pop-up's details are the line's only.
        Handling(FSkaerm, "pmiKonteringsdetaljer")
            .Dialog()
            .Caption(QStringLiteral("Konteringsdetaljer"))
            .Menu(Popup)
            .Kald([this] { VisKonteringsdetaljer(true); });
    }
    return k;
}

// Adds the rule screens behind a separator at the end of the menu, so the order of the calls
// decides where they stand.
void TilfoejRegelskaerme(QWidget *Skaerm, QMenu *Funktioner)
{
    Funktioner->addSeparator();
    Handling(Skaerm, "mniKonteringKundesegmenter")
        .Dialog()
        .Caption(QStringLiteral("Kontering kundesegmenter"))
        .Menu(Funktioner)
        .Kald([Skaerm] { TfrmSegmentKontering::Vis(Skaerm); });
    Handling(Skaerm, "mniLeverandoerMellemregning")
        .Dialog()
        .Caption(QString::fromUtf8("Leverandør, mellemregning"))
        .Menu(Funktioner)
        .Kald([Skaerm] { TfrmLeverandoerMellemregningAK::Vis(Skaerm, true, true, true); });
    Handling(Skaerm, "mniVaretekstIndividuel")
        .Dialog()
        .Caption(QStringLiteral("Varetekst individuel  (&Y)"))
        .Menu(Funktioner)
        .Kald([Skaerm] { TfrmVareteksterIndidividuelAK::Vis(Skaerm); });
    Handling(Skaerm, "mniBilagskonteringRegler")
        .Dialog()
        .Caption(QStringLiteral("Bilagskontering, regler"))
        .Menu(Funktioner)
        .Kald([Skaerm] { TfrmBilagskonteringAK::Vis(Skaerm); });
}

TfrmControlLinieDialog::TfrmControlLinieDialog(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
}

// Closes the document viewer only if this dialog has opened a document in it; a viewer opened from
// elsewhere stays.
TfrmControlLinieDialog::~TfrmControlLinieDialog()
{
    // The viewer shows this screen's documents only.
    if (FViserDokument && ChromiumViewerAaben())
        LukChromiumViewer();
}

void TfrmControlLinieDialog::VisDokument(const QString &Url)
{
    const QString adresse = Url.trimmed();
    if (adresse.isEmpty())
        return;
    // The viewer is called first and the old value is tested afterwards, so each address is shown,
    // and the flag stays set even if a later document cannot be opened.
    FViserDokument = VisChromiumViewer(this, adresse) != nullptr || FViserDokument;
}

// Alt+F6 moves the focus to the viewer while it is open. Without a viewer the key goes on to the
// base class like any other.
bool TfrmControlLinieDialog::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F6 && Event->modifiers() == Qt::AltModifier && ChromiumViewerAaben()) {
        FokuserChromiumViewer();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

// Must be called before the menus are made and before the dialog can close, because those methods
// use FLinier and pmDetail without testing them. The dialog owns the returned object.
TControlLinier *TfrmControlLinieDialog::OpretLinier(TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel)
{
    FLinier = std::make_unique<TControlLinier>(this, Grid, Session, Panel);
    pmDetail = new QMenu(this);
    pmDetail->setObjectName(QStringLiteral("pmDetail"));
    Grid->SetPopupMenu(pmDetail);
    return FLinier.get();
}

TfrmControlLinieDialog::TMenuer TfrmControlLinieDialog::OpretLinieMenuer(
    std::function<const TOpfriskParamCO *()> Parametre)
{
    QAction *punkt = nullptr;
    // The first menu serves as a heading only and is therefore disabled.
    TilfoejMenu(mnMain, punkt, "mniMenu", QStringLiteral("Menu"))->menuAction()->setEnabled(false);
    TMenuer m;
    m.Rediger = TilfoejMenu(mnMain, punkt, "mniRediger", QStringLiteral("&Rediger"));
    m.Vis = TilfoejMenu(mnMain, punkt, "mniVis", QStringLiteral("&Vis"));
    m.Funktioner = TilfoejMenu(mnMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    Kommandoer = FLinier->OpretKommandoer(m.Rediger, m.Vis, m.Funktioner, pmDetail, std::move(Parametre));
    return m;
}

// Comes last in building the menus: items that a dialog has added to the function menu since
// OpretLinieMenuer stand before the rule screens, and the set-up and help menus end the bar.
void TfrmControlLinieDialog::FuldfoerMenuer(const TMenuer &Menuer, const QString &HjaelpTekst, int HelpContext)
{
    TilfoejRegelskaerme(this, Menuer.Funktioner);
    QAction *punkt = nullptr;
    QMenu *opsaetning = TilfoejMenu(mnMain, punkt, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    QMenu *hjaelp = TilfoejMenu(mnMain, punkt, "mniHjaelpMenu", QString::fromUtf8("&Hjælp"));
    StandardMenuer(this, opsaetning, hjaelp,
        {.OverspringKasseregistrering = {},
            .OverspringFakturering = {},
            .HjaelpOmraade = {"mniHjaelp"},
            .HjaelpSkaerm = {"mniFormHjaelp", HjaelpTekst},
            .HelpContext = HelpContext,
            .IFormen = true});
}

// Closes the dialog with a result once the typed line is saved. On false the dialog stays open
// with the line and its error.
bool TfrmControlLinieDialog::Luk(int Resultat)
{
    if (!FLinier->GemTastetLinie())
        return false;
    // Set before done, so that a close event on the way out does not try to save the line again.
    FLukker = true;
    done(Resultat);
    return true;
}

// Esc and the like also save the typed line first; cancelling the dialog does not throw the line
// away.
void TfrmControlLinieDialog::reject()
{
    if (!FLinier->GemTastetLinie())
        return;
    FLukker = true;
    TfrmQ27Dialog::reject();
}

void TfrmControlLinieDialog::closeEvent(QCloseEvent *Event)
{
    // Covers a close that did not come through Luk or reject, such as the window's own close
    // button. Ignoring the event keeps the window open when the line could not be saved.
    if (!FLukker && !FLinier->GemTastetLinie()) {
        Event->ignore();
        return;
    }
    TfrmQ27Dialog::closeEvent(Event);
}
