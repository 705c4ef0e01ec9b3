/*
 * Lists control outcomes in a grid, three rows to each outcome, with the chosen outcome's remark
 * and marks in an editor below. IndlaesKontrolUdfald stores what to list, and GenindlaesListe
 * fetches, sorts and splits the outcomes into row objects that point back at them, so the grid
 * must be emptied before FUdfald is freed. A change of row goes through RaekkeSkiftet, which saves
 * a pending remark before it shows the next outcome. The actions likewise save the remark first
 * and stop if that fails. FIndlaeser and FFylder mark changes made by the code itself, so that
 * they aren't taken for the user's.
 */
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/OpfriskBeroertController.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Memo.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontrol/businessclasses/KontrolFacadeCO.h"
#include "modules/kontrol/businessclasses/KontrolMemStateCO.h"
#include "modules/kontrol/businessclasses/KontrolUdfaldStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelseadmin/businessclasses/OpgoerelseAdminFacadeCO.h"

using namespace Q27Layout;

namespace {

// A limit at or below this value counts as no limit, and Graense shows it as blank.
constexpr double kIntetLoft = -1e125;
// The text column and the least it gives way to, so that on a 1280-pixel screen the limits, the control
// number and the update show beside it; on a narrower one the grid scrolls.
constexpr int kTekstKolonne = 3;
constexpr int kTekstMindste = 200;

// An outcome's number of a text the server leaves out of the first and third rows, or of all three.
bool UdenFoersteOgTredje(int Udfaldsnr)
{
    // All three numbers blank the first and third rows. Only 99 blanks the second row too, and
    // CelleTekst tests for that itself.
    return Udfaldsnr == 97 || Udfaldsnr == 98 || Udfaldsnr == 99;
}

// Pads with leading zeros: 42 with 6 digits gives "000042". A number that is already longer isn't
// cut.
QString Udfyldt(int Vaerdi, int Cifre)
{
    return QStringLiteral("%1").arg(Vaerdi, Cifre, 10, QLatin1Char('0'));
}

// A part of the account key as the code columns show it: Nul for 0; -1 a blank where MinusEnBlank, else
// its digits.
QString KodeDel(int Vaerdi, const QString &Nul, int Cifre, bool MinusEnBlank)
{
    // Zero is tested first, so Nul decides its look whatever Cifre says. With Nul "00", Cifre 2
    // and MinusEnBlank true, 0 gives "00", 7 gives "07" and -1 gives a single blank.
    if (Vaerdi == 0)
        return Nul;
    if (Vaerdi == -1)
        return MinusEnBlank ? QStringLiteral(" ") : QString::number(Vaerdi);
    // Cifre 0 means no padding, as for the one-part V and P codes.
    return Cifre > 0 ? Udfyldt(Vaerdi, Cifre) : QString::number(Vaerdi);
}

QString Graense(double Vaerdi)
{
    if (Vaerdi <= kIntetLoft)
        return {};
    // Danish notation with two decimals: 1234.5 becomes "1.234,50".
    return QLocale(QLocale::Danish, QLocale::Denmark).toString(Vaerdi, 'f', 2);
}

// Turns a number of the form yyyymmdd into dd-mm-yy: 20240315 gives "15-03-24". Anything without
// exactly eight characters, such as 0, gives an empty text.
QString Dato(int Vaerdi)
{
    const QString tal = QString::number(Vaerdi);
    if (tal.size() != 8)
        return {};
    return tal.mid(6, 2) + QLatin1Char('-') + tal.mid(4, 2) + QLatin1Char('-') + tal.mid(2, 2);
}

// The order of the list: control, account key, marks, status, date.
bool KontroludfaldFoer(TKontrolUdfaldStateCO *A, TKontrolUdfaldStateCO *B)
{
    // Tuples compare field by field and the first difference decides, which gives the consistent
    // order std::stable_sort demands. The control number must stay first, since GaaTilKontrol
    // stops at the first number that is large enough.
    const auto noegle = [](const TKontrolUdfaldStateCO *U) {
        return std::make_tuple(U->kontrolnr(), U->kontonrGrund(), U->kontonrSpec(), U->kontonrVKode(),
            U->kontonrPKode(), U->kontonrSted(), U->kontonrProd(), U->moms(), U->skat(), U->drift(), U->likv(),
            U->kontrolstatus().unicode(), U->ajourdato());
    };
    return noegle(A) < noegle(B);
}

} // namespace

TfmKontrolUdfald::TfmKontrolUdfald(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmKontrolUdfald"));

    Build(this,
        Column({
                   Q27_CONTROL(paGrid)
                       .Help(HelpContextGrid)
                       .Stretch(1)
                       .Layout(Column({Q27_CONTROL(grKontrolUdfald).MinimumSize(900, 160).Stretch(1)}).Margins(0)),
                   Q27_CONTROL(panBottom)
                       .Help(HelpContextBund)
                       .Layout(Row({
                           Grid({{Label(QStringLiteral("M")), Label(QStringLiteral("S")), Label(QStringLiteral("D")),
                                     Label(QStringLiteral("L"))},
                               {Q27_CONTROL(cbM).Enabled(false), Q27_CONTROL(cbS).Enabled(false),
                                   Q27_CONTROL(cbD).Enabled(false), Q27_CONTROL(cbL).Enabled(false)}}),
                           Spacing(8),
                           Column({Q27_CONTROL(laBem).Caption(QString::fromUtf8("Bemærkning (&X)")), Stretch()}),
                           Q27_CONTROL(memoBem).MinimumSize(560, 44).Stretch(1).Enabled(false),
                       })),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocKontrolUdfald).Class<TKontrolMemStateCO>().Session(Q27_SESSION(esKontrolUdfald))});
    laBem->setBuddy(memoBem);
    laBem->setEnabled(false);
    // Without wrapping, a line on the screen is a line of the text, and GemBemaerkning stores the
    // text by its line breaks.
    memoBem->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoBem->setFont(QFont(QStringLiteral("Times New Roman")));
    QPalette farver = memoBem->palette();
    farver.setColor(QPalette::Base, QColor(0xFA, 0xFA, 0xFA));
    memoBem->setPalette(farver);
    OpretKolonner();

    connect(memoBem, &QPlainTextEdit::textChanged, this, [this] { memoBemChange(); });
    // clicked comes from the user's action and not from setChecked, so filling the boxes from an
    // outcome doesn't mark the remark as changed.
    for (QCheckBox *box : {cbM, cbS, cbD, cbL})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (!FIndlaeser && !FFylder)
                FBemaerkningAendret = true;
        });
    // Enter, Ctrl+Delete and the loss of focus in the memo are handled in eventFilter.
    memoBem->installEventFilter(this);
    pocKontrolUdfald->SetOnKOVChange([this](QObject *) { RaekkeSkiftet(); });
}

TfmKontrolUdfald::~TfmKontrolUdfald()
{
    // The callback goes first, so that emptying the controller and the grid can't run
    // RaekkeSkiftet and start a save during destruction.
    pocKontrolUdfald->SetOnKOVChange(nullptr);
    pocKontrolUdfald->SetObject(nullptr);
    grKontrolUdfald->SetKOVLookupObjectController(nullptr);
    grKontrolUdfald->ClearList();
    // Freed last, because the grid's rows point at these outcomes.
    FreeAndNilObjectList(FUdfald);
}

void TfmKontrolUdfald::OpretKolonner()
{
    // The position in this table is the column number that CelleTekst and the value handler below
    // test for, and that kTekstKolonne names. A column inserted in the middle means changing all
    // of them.
    static const TQ27Kolonne kolonner[] = {
        {"Kontonr", "V-P-St-Prod", "", tyString, 95, 20},
        {"Acc", "", "", tyString, 26, 1},
        {"Be", "", "", tyBoolean, 20, 1, 0, 0, taCenter},
        {"Tekst", "", "", tyString, 580, 120},
        {" ", "", "", tyString, 118, 40},
        {"  ", "", "", tyString, 118, 20, 0, 0, taRightJustify},
        {"Kontrolnr.", "", "", tyString, 58, 6, 0, 0, taRightJustify},
        {"Ajourført", "Af", "", tyString, 75, 6},
        {"-", "Dato", "", tyString, 74, 8},
    };
    TQ27Grid *grid = grKontrolUdfald;
    TilfoejKolonner(grid, kolonner);
    grid->Loaded();
    grid->SetFixedCols(3);
    grid->SetDefaultRowHeight(21);
    grid->SetFyldKolonne(kTekstKolonne, kTekstMindste);
    grid->SetKOVLookupObjectController(pocKontrolUdfald);
    grid->SetKOVAutoCommit(true);
    // The grid only displays. The remark and the marks are edited in the fields below it.
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = false; });
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        const auto *raekke = dynamic_cast<const TKontrolMemStateCO *>(Obj);
        if (!raekke)
            return;
        // This column is tyBoolean and gets a bool here, where CelleTekst would give "1" or an
        // empty text. The remark mark stands on the first of the three rows only.
        if (Kolonne == 2) {
            const TKontrolUdfaldStateCO *u = raekke->kontroludfald();
            Value = raekke->linieNr() == 1 && u && u->bemerkning();
            return;
        }
        Value = CelleTekst(raekke, Kolonne);
    });
}

// Spreads one outcome over its three rows, chosen by linieNr. With main account 1234 and
// specification 5, row 1 shows "1234 05". With V code 1, P code 0, Sted -1 and Prod 0, row 2 shows
// "1- - -0000". Row 3 has only the third text and limit.
QString TfmKontrolUdfald::CelleTekst(const TKontrolMemStateCO *Raekke, int Kolonne)
{
    const TKontrolUdfaldStateCO *u = Raekke ? Raekke->kontroludfald() : nullptr;
    // A missing row, or a row without an outcome, is blank in every column.
    if (!u)
        return {};
    const int linie = Raekke->linieNr();
    const int nr = u->udfaldsnr();
    switch (Kolonne) {
    case 0:
        if (linie == 1)
            return KodeDel(u->kontonrGrund(), QStringLiteral(" "), 4, false) + QLatin1Char(' ')
                + KodeDel(u->kontonrSpec(), QStringLiteral("00"), 2, true);
        if (linie == 2)
            return KodeDel(u->kontonrVKode(), QStringLiteral(" "), 0, false) + QLatin1Char('-')
                + KodeDel(u->kontonrPKode(), QStringLiteral(" "), 0, false) + QLatin1Char('-')
                + KodeDel(u->kontonrSted(), QStringLiteral("00"), 2, true) + QLatin1Char('-')
                + KodeDel(u->kontonrProd(), QStringLiteral("0000"), 4, true);
        return {};
    case 1:
        return linie == 1 ? QString(u->kontrolstatus()) : QString();
    case 2:
        return linie == 1 && u->bemerkning() ? QStringLiteral("1") : QString();
    case 3:
        return linie == 1 ? u->kontroludfaldtekst1() : linie == 2 ? u->kontroludfaldtekst2() : QString();
    case 4:
        // With number 97 or 98 only row 2 has a text here, and with 99 none of the rows has.
        // Column 5 follows the same rule for the limits.
        if (linie == 2)
            return nr == 99 ? QString() : u->udfaldstekst2();
        if (UdenFoersteOgTredje(nr))
            return {};
        return linie == 1 ? u->udfaldstekst1() : u->udfaldstekst3();
    case 5:
        if (linie == 2)
            return nr == 99 ? QString() : Graense(u->granse2());
        if (UdenFoersteOgTredje(nr))
            return {};
        return Graense(linie == 1 ? u->granse1() : u->granse3());
    case 6:
        return linie == 1 ? Udfyldt(u->kontrolnr(), 6) : QString();
    case 7:
        return linie == 1 ? u->Ajourini() : QString();
    case 8:
        return linie == 1 ? Dato(u->ajourdato()) : QString();
    default:
        return {};
    }
}

int TfmKontrolUdfald::AntalUdfald() const
{
    return FUdfald ? FUdfald->Count() : 0;
}

// Indeks must lie from 0 up to, but not including, AntalUdfald, and a list must be loaded, since
// FUdfald is used without a test. AntalUdfald gives 0 when there is no list, so a loop bounded by
// it never gets here.
TKontrolUdfaldStateCO *TfmKontrolUdfald::Udfald(int Indeks) const
{
    return static_cast<TKontrolUdfaldStateCO *>(FUdfald->Objects(Indeks));
}

// Finds the whole group of three from whichever of its rows is current, relying on the rows
// standing in order 1, 2, 3 for each outcome.
TfmKontrolUdfald::TAktuelleValg TfmKontrolUdfald::HentAktuelleValg() const
{
    TAktuelleValg valg;
    const TKOVObjectList *raekker = grKontrolUdfald->GetObjectList();
    auto *aktuel = dynamic_cast<TKontrolMemStateCO *>(pocKontrolUdfald->CurrentObject());
    if (!aktuel || !raekker)
        return valg;
    const int i = raekker->IndexOf(aktuel);
    // Steps back to row 1 of the group: current index 7 with linieNr 2 gives 6, so the group is 6,
    // 7 and 8.
    const int foerste = i - (aktuel->linieNr() - 1);
    // IndexOf gives -1 for a row that isn't in the grid's list. The last test makes sure that all
    // three rows exist before they are read.
    if (i < 0 || foerste < 0 || foerste + 2 >= raekker->Count())
        return valg;
    valg.Indeks = foerste;
    valg.Linie1 = static_cast<TKontrolMemStateCO *>(raekker->Objects(foerste));
    valg.Linie2 = static_cast<TKontrolMemStateCO *>(raekker->Objects(foerste + 1));
    valg.Linie3 = static_cast<TKontrolMemStateCO *>(raekker->Objects(foerste + 2));
    valg.Udfald = valg.Linie1->kontroludfald();
    return valg;
}

// The common way to the server for this frame: an error is shown in FFejlpanel and the result is
// false, on which the callers give up their action.
bool TfmKontrolUdfald::Kald(const std::function<void()> &Call)
{
    const TTimeglas timeglas;
    return TfrmQ27::KaldOgVisFejl(FFejlpanel, Call, {.Ryd = true});
}

void TfmKontrolUdfald::IndlaesKontrolUdfald(const QString &Billedkode, bool Stamdata, int Listeart)
{
    // Kept because the actions call GenindlaesListe on their own and must get the same selection
    // again.
    FBilledkode = Billedkode;
    FStamdata = Stamdata;
    FListeart = Listeart;
    GenindlaesListe();
}

void TfmKontrolUdfald::GenindlaesListe()
{
    // The outcomes are about to be freed, so the pointer to the shown one is dropped first. An
    // unsaved remark is dropped with it, and a caller that wants to keep it must run
    // GemBemaerkning beforehand.
    FBemaerkningAendret = false;
    FVistUdfald = nullptr;
    {
        // Holds back RaekkeSkiftet while the grid is emptied. The guard lowers the flag when the
        // block is left, also by an exception.
        FIndlaeser = true;
        const auto slut = qScopeGuard([this] { FIndlaeser = false; });
        // The rows must go before the outcomes they point at.
        grKontrolUdfald->RydListe();
        FreeAndNilObjectList(FUdfald);
        FFortrydTekst = memoBem->toPlainText();
        FFylder = true;
        memoBem->clear();
        for (QCheckBox *box : {cbM, cbS, cbD, cbL})
            box->setChecked(false);
        FFylder = false;
    }
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlemSystemNummer() : -1;
    TKOVObjectList *liste = nullptr;
    const bool hentet = Kald([&] {
        liste = MedGenforsoeg([&] {
            // The list kind decides first: lkAlleUdslag and lkAlle disregard both picture and
            // master data. Otherwise FStamdata decides, and FBilledkode is used only in the last
            // case.
            if (FListeart == lkAlleUdslag)
                return system->kontrolFacade()->hentKontrolUdfaldAlleMedUdslag(systemNummer);
            if (FListeart == lkAlle)
                return system->kontrolFacade()->hentKontrolUdfaldAlle(systemNummer);
            if (FStamdata)
                return system->kontrolFacade()->hentKontrolUdfaldStamdata(systemNummer);
            return system->kontrolFacade()->hentKontrolUdfaldRelevante(FBilledkode, systemNummer);
        });
    });
    // After a failed call FUdfald stays null and the grid stays empty, so AntalUdfald gives 0.
    if (hentet && liste) {
        QList<TKontrolUdfaldStateCO *> sorteret;
        for (int i = 0; i < liste->Count(); ++i)
            sorteret.append(static_cast<TKontrolUdfaldStateCO *>(liste->Objects(i)));
        std::stable_sort(sorteret.begin(), sorteret.end(), &KontroludfaldFoer);
        // The outcomes are still held in sorteret, and the same objects are put back in sorted
        // order.
        liste->Clear();
        for (TKontrolUdfaldStateCO *u : sorteret)
            liste->Add(u);
        FUdfald = liste;

        auto *raekker = new TKOVObjectList;
        // Outcome number n, counted from 0, gets the rows 3n to 3n+2, so row 2 of outcome 4 has
        // index 13. HentAktuelleValg, TegnValgte and SletAccepteretKontrolUdfald all count in
        // threes on the strength of this.
        for (TKontrolUdfaldStateCO *u : sorteret)
            for (int linie = 1; linie <= 3; ++linie) {
                auto *r = CreateNew<TKontrolMemStateCO>();
                r->Setgemt(true);
                r->SetlinieNr(linie);
                r->Setkontroludfald(u);
                raekker->Add(r);
            }
        FIndlaeser = true;
        const auto slut = qScopeGuard([this] { FIndlaeser = false; });
        grKontrolUdfald->DisablePaint();
        grKontrolUdfald->ShowList(raekker);
        grKontrolUdfald->EnablePaint();
        FreeAndNilObjectList(raekker);
        if (sorteret.isEmpty())
            pocKontrolUdfald->SetObject(nullptr);
        grKontrolUdfald->RedrawList();
    }
    // By now FIndlaeser is false again, so the change of row takes effect. If moving to the
    // remembered row has already led to RaekkeSkiftet, the call after it finds the same outcome
    // and returns.
    GenskabPosition();
    RaekkeSkiftet();
}

void TfmKontrolUdfald::RaekkeSkiftet()
{
    if (FIndlaeser)
        return;
    TKontrolUdfaldStateCO *udfald = ValgtUdfald();
    // Moving between the three rows of one outcome changes nothing, so text being typed isn't
    // overwritten.
    if (udfald == FVistUdfald)
        return;
    // A remark left for another outcome is saved first.
    if (FVistUdfald && FBemaerkningAendret)
        GemBemaerkning();
    // Set after the save, since GemBemaerkning writes to the outcome in FVistUdfald, and before
    // the filling, since FyldBemaerkning reads from it.
    FVistUdfald = udfald;
    FyldBemaerkning();
    if (FOnValgSkiftet)
        FOnValgSkiftet();
}

void TfmKontrolUdfald::FyldBemaerkning()
{
    // Setting the text sends textChanged, and without this flag memoBemChange would take the
    // filling for the user's typing.
    FFylder = true;
    const auto slut = qScopeGuard([this] { FFylder = false; });
    const TKontrolUdfaldStateCO *u = FVistUdfald;
    if (!u) {
        FFortrydTekst = memoBem->toPlainText();
        memoBem->clear();
        for (QCheckBox *box : {cbM, cbS, cbD, cbL})
            box->setChecked(false);
    } else {
        // No line break is added for an empty second text, so the memo then has one line and Enter
        // can still start another. GemBemaerkning splits the text at the same break.
        const QString tekst = u->bemerkningtekst2().isEmpty()
            ? u->bemerkningtekst1()
            : u->bemerkningtekst1() + QLatin1Char('\n') + u->bemerkningtekst2();
        memoBem->setPlainText(tekst);
        FFortrydTekst = tekst;
        cbM->setChecked(u->moms());
        cbS->setChecked(u->skat());
        cbL->setChecked(u->likv());
        cbD->setChecked(u->drift());
    }
    FBemaerkningAendret = false;
}

// Holds the memo to what can be stored: two lines of at most RemarkLaengde characters each. It
// runs on every change of text, so pasted text is cut as well.
void TfmKontrolUdfald::memoBemChange()
{
    QStringList linier = memoBem->toPlainText().split(QLatin1Char('\n'));
    bool rettet = false;
    if (linier.size() > 2) {
        linier = linier.mid(0, 2);
        rettet = true;
    }
    for (QString &linie : linier)
        if (linie.size() > RemarkLaengde) {
            linie.truncate(RemarkLaengde);
            rettet = true;
        }
    if (rettet) {
        // Blocked so that the corrected text doesn't call this method again. Setting the text
        // moves the cursor to the start, hence the move to the end.
        const QSignalBlocker blok(memoBem);
        memoBem->setPlainText(linier.join(QLatin1Char('\n')));
        memoBem->moveCursor(QTextCursor::End);
    }
    // Text filled in by the code is cut as well, but doesn't count as a change.
    if (FIndlaeser || FFylder)
        return;
    FBemaerkningAendret = true;
    // Blanks and line breaks alone aren't a remark, so the memo is emptied. The change still
    // stands, and an earlier remark is thereby removed at the next save.
    if (memoBem->toPlainText().trimmed().isEmpty() && !memoBem->toPlainText().isEmpty()) {
        const QSignalBlocker blok(memoBem);
        memoBem->clear();
    }
}

// Moves the memo and the marks into the shown outcome and stores it. True also when there is
// nothing to save, so callers can go on; false means that the server call failed.
bool TfmKontrolUdfald::GemBemaerkning()
{
    TKontrolUdfaldStateCO *u = FVistUdfald;
    if (!u || !FBemaerkningAendret)
        return true;
    const QStringList linier = memoBem->toPlainText().split(QLatin1Char('\n'));
    const QString tekst1 = linier.value(0);
    // value gives an empty text when there is no second line, which clears an earlier second text.
    const QString tekst2 = linier.value(1);
    const bool harTekst = !memoBem->toPlainText().trimmed().isEmpty();
    if (u->bemerkningtekst1() != tekst1)
        u->Setbemerkningtekst1(tekst1);
    if (u->bemerkningtekst2() != tekst2)
        u->Setbemerkningtekst2(tekst2);
    if (u->bemerkning() != harTekst)
        u->Setbemerkning(harTekst);
    if (u->moms() != cbM->isChecked())
        u->Setmoms(cbM->isChecked());
    if (u->skat() != cbS->isChecked())
        u->Setskat(cbS->isChecked());
    if (u->likv() != cbL->isChecked())
        u->Setlikv(cbL->isChecked());
    if (u->drift() != cbD->isChecked())
        u->Setdrift(cbD->isChecked());
    if (!Kald([&] {
            MedGenforsoeg([&] {
                SystemKlasse()->kontrolFacade()->gemKontrolUdfald(u);
                return 0;
            });
        }))
        return false;
    // Reached only after a successful call. After a failed one the flag stays up, and the next
    // save tries again.
    FBemaerkningAendret = false;
    // From here on, undo goes back to the text just saved.
    FFortrydTekst = memoBem->toPlainText();
    const TAktuelleValg valg = HentAktuelleValg();
    for (TKontrolMemStateCO *r : {valg.Linie1, valg.Linie2, valg.Linie3})
        if (r)
            r->Setgemt(true);
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    TegnValgte();
    return true;
}

// Redraws all three rows, as the outcome's data is spread over them.
void TfmKontrolUdfald::TegnValgte()
{
    const TAktuelleValg valg = HentAktuelleValg();
    if (valg.Indeks < 0)
        return;
    for (int i = valg.Indeks; i < valg.Indeks + 3; ++i)
        grKontrolUdfald->RedrawRow(i);
}

bool TfmKontrolUdfald::KanLukke()
{
    // A remark that can't be saved keeps the frame from being closed.
    return GemBemaerkning();
}

void TfmKontrolUdfald::Husk(const TKontrolUdfaldStateCO *Udfald, int Linie)
{
    // The id is kept and not the pointer, because a reload frees the outcomes and fetches new
    // objects. A null outcome clears the id, and GenskabPosition then does nothing.
    FHuskId = Udfald ? Udfald->ObjectID() : QString();
    FHuskLinie = Linie;
    FHuskTop = grKontrolUdfald->TopRow();
}

// Returns to the row stored by Husk after a reload. If the outcome is no longer in the list, the
// grid is left where it is.
void TfmKontrolUdfald::GenskabPosition()
{
    const TKOVObjectList *raekker = grKontrolUdfald->GetObjectList();
    if (FHuskId.isEmpty() || !raekker)
        return;
    for (int i = 0; i < raekker->Count(); ++i) {
        const auto *r = static_cast<const TKontrolMemStateCO *>(raekker->Objects(i));
        if (r->kontroludfald() && r->kontroludfald()->ObjectID() == FHuskId && r->linieNr() == FHuskLinie) {
            // Grid rows include the fixed heading rows and list indexes don't: with one fixed row,
            // index 4 is grid row 5. The top row is set afterwards, as going to a cell may scroll.
            grKontrolUdfald->GotoCell(grKontrolUdfald->Col(), i + grKontrolUdfald->FixedRows());
            if (FHuskTop >= grKontrolUdfald->FixedRows())
                grKontrolUdfald->SetTopRow(FHuskTop);
            return;
        }
    }
}

// Goes to the first row of the control, or to the next higher control if it isn't listed. With
// controls 100, 200 and 300, a search for 150 lands on 200.
void TfmKontrolUdfald::GaaTilKontrol(int Kontrolnr, bool KunHvisFundet)
{
    if (FFejlpanel)
        FFejlpanel->RydFejl();
    const TKOVObjectList *raekker = grKontrolUdfald->GetObjectList();
    const int antal = raekker ? raekker->Count() : 0;
    int sted = antal;
    bool fundet = false;
    for (int i = 0; i < antal; ++i) {
        const TKontrolUdfaldStateCO *u = static_cast<const TKontrolMemStateCO *>(raekker->Objects(i))->kontroludfald();
        if (u && u->kontrolnr() >= Kontrolnr) {
            sted = i;
            fundet = u->kontrolnr() == Kontrolnr;
            break;
        }
    }
    if ((!fundet && KunHvisFundet) || antal == 0)
        return;
    // The number is above all those listed, so the first row of the last outcome is taken: with 9
    // rows, index 6.
    if (sted >= antal)
        sted = antal - 3;
    const int faste = grKontrolUdfald->FixedRows();
    grKontrolUdfald->GotoCell(grKontrolUdfald->Col(), sted + faste);
    const int raekkeAntal = grKontrolUdfald->RowCount();
    const int synlige = grKontrolUdfald->VisibleRowCount();
    // If more rows remain than fit, the chosen one goes to the top; otherwise the last full page
    // is shown. With 31 rows, 10 visible and row 25 chosen, 6 remain, so row 21 becomes the top.
    if (raekkeAntal - grKontrolUdfald->Row() > synlige)
        grKontrolUdfald->SetTopRow(grKontrolUdfald->Row());
    else
        grKontrolUdfald->SetTopRow(std::max(faste, raekkeAntal - synlige));
    grKontrolUdfald->setFocus();
    RaekkeSkiftet();
    const TKontrolUdfaldStateCO *valgt = ValgtUdfald();
    // Control number 0 gives no message, so it serves as a plain jump to the start of the list.
    if (!fundet && Kontrolnr != 0 && valgt && valgt->kontrolnr() != Kontrolnr)
        TfrmQ27::VisFejl(FFejlpanel, KontrolIkkeFundet);
}

void TfmKontrolUdfald::GaaTilKonto(int Grundkonto, int Specifikation)
{
    const TKOVObjectList *raekker = grKontrolUdfald->GetObjectList();
    if (!raekker)
        return;
    int sted = -1;
    // Looks for main account and specification together first. Only if no row has both does the
    // second loop settle for the main account. As the list is ordered by control, the lowest
    // control with the account is chosen.
    for (int i = 0; i < raekker->Count() && sted < 0; ++i) {
        const TKontrolUdfaldStateCO *u = static_cast<const TKontrolMemStateCO *>(raekker->Objects(i))->kontroludfald();
        if (u && u->kontonrGrund() == Grundkonto && u->kontonrSpec() == Specifikation)
            sted = i;
    }
    for (int i = 0; i < raekker->Count() && sted < 0; ++i) {
        const TKontrolUdfaldStateCO *u = static_cast<const TKontrolMemStateCO *>(raekker->Objects(i))->kontroludfald();
        if (u && u->kontonrGrund() == Grundkonto)
            sted = i;
    }
    if (sted < 0)
        return;
    grKontrolUdfald->GotoCell(grKontrolUdfald->Col(), sted + grKontrolUdfald->FixedRows());
    RaekkeSkiftet();
}

void TfmKontrolUdfald::AccepterKontrolUdfald()
{
    if (!GemBemaerkning())
        return;
    TKontrolUdfaldStateCO *u = ValgtUdfald();
    if (!u)
        return;
    TKOVError *spoergsmaal = nullptr;
    bool accepteret = false;
    const bool ok = Kald([&] { SystemKlasse()->kontrolFacade()->accepterKontroludfald(u, spoergsmaal, accepteret); });
    // Takes over whatever the call handed back, so it is freed also on the early return below.
    const std::unique_ptr<TKOVError> advarsler(spoergsmaal);
    if (!ok)
        return;
    auto *aktuel = dynamic_cast<TKontrolMemStateCO *>(pocKontrolUdfald->CurrentObject());
    // Must come before the reload, which frees u.
    Husk(u, aktuel ? aktuel->linieNr() : 1);
    GenindlaesListe();
    // Shown after the reload, whose own server call reports to the same panel.
    if (advarsler && FFejlpanel)
        FFejlpanel->VisFejlOgPanel(advarsler.get(), TfmErrorPanel::tyFejl, true);
}

// Works in two steps: the first call passes the answer 0 and may hand back a question instead of
// finishing. If the user accepts it, the call is repeated with that answer. True only when the
// withdrawal went through.
bool TfmKontrolUdfald::OphaevAccept()
{
    if (!GemBemaerkning())
        return false;
    TKontrolUdfaldStateCO *u = ValgtUdfald();
    if (!u)
        return false;
    TKOVError *spoergsmaal = nullptr;
    if (!Kald([&] { SystemKlasse()->kontrolFacade()->ophaevAcceptAfKontroludfald(u, spoergsmaal, 0); })) {
        delete spoergsmaal;
        return false;
    }
    if (spoergsmaal) {
        const std::unique_ptr<TKOVError> advarsel(spoergsmaal);
        // The first question now belongs to advarsel. Without the reset, the delete after the
        // second call could free it again.
        spoergsmaal = nullptr;
        const int svar = TOpfriskBeroertController::BekraeftAdvarsel(dynamic_cast<IQ27ErrorList *>(advarsel.get()));
        if (svar != TOpfriskBeroertController::Accepteret)
            return false;
        const bool ok
            = Kald([&] { SystemKlasse()->kontrolFacade()->ophaevAcceptAfKontroludfald(u, spoergsmaal, svar); });
        delete spoergsmaal;
        if (!ok)
            return false;
    }
    // The list isn't fetched again here; the three rows are just redrawn from the same outcome.
    TegnValgte();
    return true;
}

bool TfmKontrolUdfald::FlytAccept()
{
    if (!GemBemaerkning())
        return false;
    TKontrolUdfaldStateCO *u = ValgtUdfald();
    if (!u)
        return false;
    TKontrolUdfaldStateCO *flyttet = nullptr;
    if (!Kald([&] { SystemKlasse()->kontrolFacade()->flytAcceptAfKontroludfald(u, flyttet); }))
        return false;
    // Reads the id, so it must come before the object is freed. The list isn't reloaded here, and
    // the new position is used at the next GenindlaesListe.
    Husk(flyttet, 1);
    if (flyttet)
        TKOVForretningsKlasse::Free(flyttet);
    return true;
}

void TfmKontrolUdfald::SletAccepteretKontrolUdfald()
{
    if (!GemBemaerkning())
        return;
    const TAktuelleValg valg = HentAktuelleValg();
    if (!valg.Udfald)
        return;
    if (!Kald([&] {
            MedGenforsoeg([&] {
                SystemKlasse()->kontrolFacade()->sletAccepteretKontroludfald(valg.Udfald);
                return 0;
            });
        }))
        return;
    const TKOVObjectList *raekker = grKontrolUdfald->GetObjectList();
    // Finds the outcome to stand on afterwards: the next one, or the previous one if the last is
    // deleted. With 9 rows, deleting at index 6 gives 3; deleting the only outcome gives -3, and
    // nothing is remembered.
    const int naeste = valg.Indeks + 3 < raekker->Count() ? valg.Indeks + 3 : valg.Indeks - 3;
    if (naeste >= 0)
        Husk(static_cast<const TKontrolMemStateCO *>(raekker->Objects(naeste))->kontroludfald(), 1);
    GenindlaesListe();
}

void TfmKontrolUdfald::SletBemaerkning()
{
    // Through a transient text, so that the change is noticed also when the memo was empty.
    memoBem->setPlainText(QStringLiteral("<<<dummy%1>>>").arg(QRandomGenerator::global()->bounded(999999)));
    memoBem->clear();
    // Nothing is stored yet; the change waits for GemBemaerkning. Without a shown outcome there is
    // nothing to save, so the flag stays down.
    FBemaerkningAendret = FVistUdfald != nullptr;
    TegnValgte();
}

// Goes back to the text last filled in or saved, and to the marks held by the outcome. The server
// isn't called.
void TfmKontrolUdfald::FortrydBemaerkning(TfmErrorPanel *Panel)
{
    FFylder = true;
    memoBem->setPlainText(FFortrydTekst);
    FFylder = false;
    if (const TKontrolUdfaldStateCO *u = FVistUdfald) {
        cbM->setChecked(u->moms());
        cbS->setChecked(u->skat());
        cbL->setChecked(u->likv());
        cbD->setChecked(u->drift());
    }
    FBemaerkningAendret = false;
    if (Panel)
        Panel->RydFejl();
}

// An empty result means no chosen outcome, a failed call or a control without a picture. Only the
// last of these gives the message IntetBillede.
QString TfmKontrolUdfald::HentBilledkode()
{
    const TKontrolUdfaldStateCO *u = ValgtUdfald();
    if (!u)
        return {};
    QString kode;
    if (!Kald([&] {
            SystemKlasse()->opgoerelseAdminFacade()->findBilledeUndertypeViaKontrolnummer(u->kontrolnr(), kode);
        }))
        return {};
    if (kode.isEmpty()) {
        TfrmQ27::VisFejl(FFejlpanel, IntetBillede);
        grKontrolUdfald->setFocus();
    }
    return kode;
}

bool TfmKontrolUdfald::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == memoBem) {
        if (Event->type() == QEvent::KeyPress) {
            const auto *tast = static_cast<QKeyEvent *>(Event);
            const bool enter = tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter;
            // With two lines already there, Enter is swallowed, so a third line never appears only
            // to be cut off by memoBemChange.
            if (enter && tast->modifiers() == Qt::NoModifier && memoBem->blockCount() > 1)
                return true;
            // Replaces the memo's own Ctrl+Delete, which would delete just a word, with clearing
            // the whole remark.
            if (tast->key() == Qt::Key_Delete && tast->modifiers() == Qt::ControlModifier && memoBem->isEnabled()) {
                SletBemaerkning();
                return true;
            }
        } else if (Event->type() == QEvent::FocusOut) {
            // Leaving the memo saves the remark. The event is still passed on, so the memo handles
            // its loss of focus as usual.
            GemBemaerkning();
        }
    }
    return TframeQ27::eventFilter(Watched, Event);
}
