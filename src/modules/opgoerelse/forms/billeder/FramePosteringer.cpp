/*
 * Lets the user edit postings in a grid and stores each line through the edit session esMain. A
 * commit first passes esMainKOVPreCommit, which dates new postings, and then esMainKOVPostCommit,
 * where GemPostering calls the server. Postings of type 'E' and 'I' live as a debit and a credit
 * line that point at each other through Modpostering; edits of the debit are mirrored to the
 * credit, and both go to the server together. The first save of such a line only creates its
 * counter-line, so storing the pair takes a second commit. FLinieGemt carries the outcome of a
 * save back to GemAktuelLinie.
 */
#include "modules/opgoerelse/forms/billeder/FramePosteringer.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopeGuard>

#include "controls/FormUtil.h"
#include "controls/PosteringDialogUtil.h"
#include "controls/Q27Colors.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opgoerelsebilleder/businessclasses/PosteringGem.h"
#include "modules/posteringer/businessclasses/PosteringStateCO.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

using namespace Q27Layout;

namespace {

// The third field is the property name, and the edit rules, colours and mirroring below recognise
// a column by it. The text column has none, so its value passes through the handlers set in
// OpretKolonner.
const TQ27Kolonne kPosteringerKolonner[] = {
    {"R", "", "regnskabsType", tyString, 22, 1, 0, 0, taLeftJustify, true},
    {"Ty", "", "posteringsTypeKode", tyString, 24, 1, 0, 0, taLeftJustify, true},
    {"Tekst", "", "", tyString, 160, 35, 0, 0, taLeftJustify, true},
    {"Reference", "Type", "idfelt1", tyString, 40, 2, 0, 0, taLeftJustify, true},
    {"-", "Nr", "idfelt2", tyInteger, 50, 5, 5, 0, taRightJustify, true},
    {"Bi", "", "bilagPostering", tyInteger, 50, 5, 5, 0, taRightJustify, true},
    {"", "", "bilagSymbol", tyString, 22, 3},
    {"Kvantum 2", "", "kvantum2Postering", tyDouble, 85, 12, 8, 1, taRightJustify, true, true, true},
    {"Kvantum 1", "", "kvantum1Postering", tyDouble, 85, 12, 8, 1, taRightJustify, true, true, true},
    {"Beløb", "", "belob", tyDouble, 110, 14, 9, 2, taRightJustify, true, true, true},
    {"Kontonr", "", "kontonummer", tyEmbedded, 70, 7, 0, 0, taLeftJustify, true},
    {"M", "", "kodeMoms", tyInteger, 26, 2, 2, 0, taRightJustify, true},
    {"V", "", "kodeVirkprivatNumerisk", tyInteger, 22, 1, 1, 0, taRightJustify, true},
    {"P", "", "kodePersonNumerisk", tyInteger, 22, 1, 1, 0, taRightJustify, true},
    {"St", "", "kodeSted", tyInteger, 26, 2, 2, 0, taRightJustify, true},
    {"Prod", "", "kodeProduktionsgren", tyInteger, 40, 4, 4, 0, taRightJustify, true},
    {"A", "", "kodeAflusning", tyString, 22, 1},
    {"I", "", "indberetterKode", tyString, 22, 1},
    {"G", "", "kodeGodkend", tyString, 22, 1},
    {"O", "", "posteringsundertype", tyString, 40, 4},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 60, 6},
    {"-", "Dato", "ajourfoertDato", tyDate, 75},
};

// Index of the text column in the table above, counted from 0; it must follow if columns are
// inserted before it.
constexpr int kTekstKolonne = 2;
// The level sent once the user has confirmed the server's questions; the first attempt goes with
// 0.
constexpr int kAccepteret = 64;

const QString kBelob = QStringLiteral("belob");
const QString kKvantum1 = QStringLiteral("kvantum1Postering");
const QString kKvantum2 = QStringLiteral("kvantum2Postering");
const QString kTypeKode = QStringLiteral("posteringsTypeKode");

// The types that need a counter-posting; 'U' stands alone.
bool ErModposteringsType(const TPosteringStateCO *P)
{
    return P->posteringsTypeKode() == u'E' || P->posteringsTypeKode() == u'I';
}

bool ErRetbarUndertype(const QString &Undertype)
{
    // Blanks and case do not count, so " a " is treated as "A", and a blank sub-type may be
    // changed.
    const QString u = Undertype.trimmed().toUpper();
    return u.isEmpty() || u == u"A" || u == u"B" || u == u"E" || u == u"I";
}

// Fields that the credit line takes from its debit line.
bool ErSpejletFelt(const TPosteringStateCO *P, const QString &Egenskab)
{
    static const QStringList altid = {QStringLiteral("regnskabsType"), kTypeKode, QStringLiteral("idfelt1"),
        QStringLiteral("idfelt2"), QStringLiteral("bilagPostering"), kBelob};
    if (altid.contains(Egenskab))
        return true;
    // Quantities follow the debit line only for a posting with ArrivedAsNew(); on other credit
    // lines they are left open to be typed separately.
    return (Egenskab == kKvantum1 || Egenskab == kKvantum2) && P->ArrivedAsNew();
}

// Account and codes of a posting. A new value in one of them takes away an accept mark already
// given, see the new-value handler in OpretKolonner.
bool ErKonteringsFelt(const QString &Egenskab)
{
    static const QStringList felter
        = {QStringLiteral("kodeMoms"), QStringLiteral("kodeSted"), QStringLiteral("kodeProduktionsgren"),
            QStringLiteral("kodeVirkprivatNumerisk"), QStringLiteral("kodePersonNumerisk"), kKontonummer};
    return felter.contains(Egenskab);
}

double Negeret(double Vaerdi)
{
    // NullFloat marks an empty field and must stay as it is, or the empty value would turn into a
    // real number. An amount of 125.50 becomes -125.50.
    return Vaerdi == TQ27CorbaObject::NullFloat ? Vaerdi : -Vaerdi;
}

// Dato as yyyymmdd, Forskydning days later.
void SaetPosteringDato(
    TPosteringStateCO *P, void (TPosteringStateCO::*Setter)(TKOVDate *), int Dato, int Forskydning = 0)
{
    TKOVDate dato;
    dato.SetAsInteger(Dato);
    // The shift is made on the calendar date and not on the integer: one less than the first of a
    // month would give day 00 instead of the last day of the month before.
    if (Forskydning != 0)
        dato.SetAsDate(dato.AsDate() + Forskydning);
    (P->*Setter)(&dato);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// The counter-posting's row

TModposteringRequest::TModposteringRequest(
    TQ27Grid *Grid, TKOVEditSession *Session, TPosteringStateCO *Postering, TPosteringStateCO *Modpostering)
    : FGrid(Grid)
    , FSession(Session)
    , FPostering(Postering)
    , FModpostering(Modpostering)
{
    // The request is carried out later than it is made, so it holds its own references; either
    // line may have been removed from the grid in the meantime.
    FPostering->IncRefCount();
    FModpostering->IncRefCount();
}

TModposteringRequest::~TModposteringRequest()
{
    // Gives back the two references from the constructor, whether or not the request was carried
    // out.
    TKOVForretningsKlasse::Free(FPostering);
    TKOVForretningsKlasse::Free(FModpostering);
}

void TModposteringRequest::Execute()
{
    // Turns the grid row into a list index: with one fixed row, a debit line in row 4 has index 3
    // and its counter-line goes in at 4. Nothing is inserted when the debit line has left the grid
    // or the two were unlinked, as FjernLokalt does.
    const int index = FGrid->RowOfObject(FPostering) - FGrid->FixedRows();
    if (index < 0 || FPostering->Modpostering() != FModpostering)
        return;
    FGrid->InsertObject(FModpostering, index + 1, false, true);
    {
        // Announces a change to the session without changing a value. Together with SetRowModified
        // below it makes the untouched line count as edited, so that leaving it commits the pair.
        const TKOVSessionScope session(FSession);
        FModpostering->TKOVForretningsKlasse::OnPreSetProperty(QStringLiteral("idfelt1"));
    }
    // The account is what OpretModpostering leaves open, so the cursor starts there.
    FGrid->GaaTilKolonne(kKontonummer);
    FGrid->SetRowModified();
    FGrid->RedrawCurrentRow();
}

// ---------------------------------------------------------------------------------------------------
// The frame

TfmPosteringer::TfmPosteringer(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("framePosteringer"));
    const auto handler = [this](TKOVRequestHandler *&Handler, const char *Navn) {
        Handler = new TKOVRequestHandler(this);
        Handler->setObjectName(QString::fromLatin1(Navn));
    };
    handler(reqIndsaetModpostering, "reqIndsaetModpostering");
    handler(reqMarkerRettet, "reqMarkerRettet");
    // Marks the current line as changed although nothing was typed, so that the next move away
    // from it tries the save again. The posting is looked up when the request runs, not when it is
    // posted.
    reqMarkerRettet->SetOnKOVExecute([this](QObject *) {
        TPosteringStateCO *p = AktuelPostering();
        if (!p)
            return;
        {
            const TKOVSessionScope session(esMain);
            p->TKOVForretningsKlasse::OnPreSetProperty(QStringLiteral("ObjectID"));
        }
        grPosteringer->SetRowModified();
    });

    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // The shortcuts in this menu work only while the frame or one of its children has the focus,
    // so the same keys stay free for the rest of the form.
    mniNyPostering = Handling(this, "mniNyPostering")
                         .Caption(QStringLiteral("&Ny"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                         .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                         .Menu(pmGrid)
                         .IFormen()
                         .Kald([this] { NyPostering(false); });
    mniSletPostering = Handling(this, "mniSletPostering")
                           .Dialog()
                           .Caption(QStringLiteral("&Slet"))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                           .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                           .Menu(pmGrid)
                           .IFormen()
                           .Kald([this] { SletPostering(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                     .Menu(pmGrid)
                     .IFormen()
                     .Kald([this] { Fortryd(); });

    // Creates the grid, the controller and the session; the column set-up and the handlers below
    // depend on them and must come after.
    Build(this, Column({Q27_CONTROL(grPosteringer).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocPostering).Class<TPosteringStateCO>().Session(Q27_SESSION(esMain))});
    OpretKolonner();

    esMain->SetOnKOVPreCommit([this](QObject *) { esMainKOVPreCommit(); });
    esMain->SetOnKOVPostCommit([this](QObject *) { esMainKOVPostCommit(); });
    // Prefers the error handed in and falls back on the one stored on the object. The row is
    // redrawn because its text colour depends on that error, and Handled tells the session that no
    // more needs to be shown.
    esMain->SetOnKOVHandleError([this](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        const TKOVError *fejl = Error ? Error : (Obj ? Obj->Error() : nullptr);
        TfrmQ27::VisFejl(FFejlPanel, fejl, nullptr, false);
        if (Obj)
            grPosteringer->RedrawRow(grPosteringer->RowOfObject(Obj));
        Handled = true;
    });
    pocPostering->SetOnKOVChange([this](QObject *) {
        if (FOnAktuelSkift)
            FOnAktuelSkift();
    });
    // Mouse events of a scrolling view arrive at its viewport, so the filter is set there and not
    // on the grid itself.
    grPosteringer->viewport()->installEventFilter(this);
}

TfmPosteringer::~TfmPosteringer()
{
    // The owning dialog's part is gone by now.
    FOnFoerCommit = nullptr;
    // The callbacks are emptied before the controller and the list are released below, so a change
    // notified during that work does not reach the owner.
    FOnEfterCommit = nullptr;
    FOnFeltRegel = nullptr;
    FOnAktuelSkift = nullptr;
    // Has to run while the grid still has its list, since the links are found by walking it; after
    // ClearList there would be nothing to walk.
    RydModposteringer();
    pocPostering->SetObject(nullptr);
    grPosteringer->SetKOVLookupObjectController(nullptr);
    grPosteringer->ClearList();
}

void TfmPosteringer::OpretKolonner()
{
    TQ27Grid *grid = grPosteringer;
    TilfoejKolonner(grid, kPosteringerKolonner);
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->SetKOVLookupObjectController(pocPostering);
    // Leaving a changed row commits the session, and this is what starts the save. The grid also
    // keeps an empty line at the end and does not allow several new objects at once.
    grid->SetKOVAutoCommit(true);
    grid->SetKOVEditable(true);
    grid->SetKOVMaintainEmptyLine(true);
    grid->SetKOVMultipleNewObjects(false);
    // The cursor walks the cells that may be edited, leaving out the columns the owner marks.
    grid->SetKOVVisitStrategy(vs_Omit_NL);
    grid->SetPopupMenu(pmGrid);

    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (auto *p = dynamic_cast<TPosteringStateCO *>(Obj); p && Col == kTekstKolonne)
            Value = p->tekstPostering();
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Col, const QVariant &Value, TKOVError *&) {
        auto *p = dynamic_cast<TPosteringStateCO *>(Obj);
        if (!p || Col != kTekstKolonne)
            return;
        // The change is made inside the session so that a rollback can take it back.
        const TKOVSessionScope session(esMain);
        p->SettekstPostering(Value.toString());
        // Text typed by the user no longer counts as taken from the chart of accounts, and so
        // loses its grey colour.
        p->SettekstFraKontoplan(false);
    });
    grid->SetOnKOVRowEditAllowed([this](TKOVForretningsKlasse *Obj, bool &Tilladt) {
        Tilladt = MaaRetteRaekke(dynamic_cast<TPosteringStateCO *>(Obj));
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRetteFelt(dynamic_cast<TPosteringStateCO *>(Obj), Egenskab);
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&) {
        auto *p = dynamic_cast<TPosteringStateCO *>(Obj);
        if (!p)
            return;
        SpejlFelt(p, Egenskab);
        // An accept mark 'A' was given for the old account and codes; with a new one the line must
        // be judged by the server again.
        if (ErKonteringsFelt(Egenskab) && p->kodeAflusning() == u'A') {
            const TKOVSessionScope session(esMain);
            p->SetkodeAflusning(QLatin1Char(' '));
        }
    });
    grid->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
            auto *p = dynamic_cast<TPosteringStateCO *>(Obj);
            if (!p)
                return;
            // An error goes before the grey of a proposed text. An empty property name means the
            // text column here, and the voucher symbol gets its own colour afterwards, even on a
            // line with an error.
            if (p->Error())
                Tekst = kFejlFarve;
            else if (Egenskab.isEmpty() && p->tekstFraKontoplan())
                Tekst = kGraa;
            if (Egenskab == u"bilagSymbol")
                Tekst = kBilagFarve;
            if (!MaaRetteRaekke(p))
                Baggrund = kIkkeRedigerbar;
        });
    grid->SetOnKOVCellFont([](TKOVForretningsKlasse *, const QString &Egenskab, QFont &Font) {
        if (Egenskab == u"bilagSymbol") {
            Font.setFamily(QStringLiteral("Webdings"));
            Font.setPointSize(12);
        }
    });
    grid->SetOnKOVLommeregner([grid](int Col, bool &Aktiver) {
        // The calculator is offered only in the amount and quantity columns; a grid column without
        // a definition gives an empty name and so no calculator.
        const TObjectColumn *kolonne = grid->GetColumnByGridCol(Col);
        const QString egenskab = kolonne ? kolonne->PropertyName : QString();
        Aktiver = egenskab == kBelob || egenskab == kKvantum1 || egenskab == kKvantum2;
    });
}

bool TfmPosteringer::eventFilter(QObject *Watched, QEvent *Event)
{
    // Opens the voucher on a left click when the symbol column is current. The event still goes on
    // to the base class, so the click keeps its usual effect in the grid.
    if (Watched == grPosteringer->viewport() && Event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton) {
        const TObjectColumn *kolonne = grPosteringer->GetCurrentColumn();
        if (kolonne && kolonne->PropertyName == u"bilagSymbol")
            AabnBilag();
    }
    return TframeQ27::eventFilter(Watched, Event);
}

void TfmPosteringer::AabnBilag()
{
    TPosteringStateCO *p = AktuelPostering();
    if (!p || p->bilagSymbol().isEmpty())
        return;
    QString adresse = p->url();
    // Only an address that already has a query starting with "?ID=", in upper or lower case, gets
    // the extra parameter, which is why it can be joined with "&". Other addresses are opened
    // unchanged.
    if (adresse.toUpper().contains(QStringLiteral("?ID=")))
        adresse += QStringLiteral("&efakturaTarget=1");
    TUtil::AabnUrl(adresse, FFejlPanel);
}

TPosteringStateCO *TfmPosteringer::AktuelPostering() const
{
    return dynamic_cast<TPosteringStateCO *>(pocPostering->CurrentObject());
}

bool TfmPosteringer::ErGemt(const TPosteringStateCO *Postering)
{
    // Tells whether the posting has a server identity, not whether its latest edits are stored.
    // Null counts as not stored.
    return Postering && !TKOVCorbaObject::IsNewID(Postering);
}

bool TfmPosteringer::MaaRetteRaekke(TPosteringStateCO *Postering) const
{
    // Null and postings marked 'L' are closed before access and sub-type are looked at.
    if (!Postering || Postering->kodeGodkend() == u'L')
        return false;
    return HarOpdateringsAdgang(QLatin1Char('E'), false) && ErRetbarUndertype(Postering->posteringsundertype());
}

bool TfmPosteringer::MaaRetteAktuelPostering() const
{
    TPosteringStateCO *p = AktuelPostering();
    // Without a current posting the answer is yes, the opposite of MaaRetteRaekke on null, since
    // there is no line that forbids editing.
    return !p || MaaRetteRaekke(p);
}

bool TfmPosteringer::MaaRetteFelt(TPosteringStateCO *Postering, const QString &Egenskab) const
{
    if (!Postering)
        return true;
    bool tilladt = true;
    const QChar type = Postering->posteringsTypeKode();
    if (Egenskab == kTypeKode) {
        const bool kendt = type == u'E' || type == u'I' || type == u'U';
        // The type may be set while it is blank or unknown. Once known it can be changed only
        // before the posting is stored, and for 'E' and 'I' only until the counter-line exists: a
        // new 'E' is open, but closes when OpretModpostering has linked its partner.
        tilladt = !kendt
            || (!ErGemt(Postering) && (type == u'U' || (ErModposteringsType(Postering) && !Postering->Modpostering())));
    } else if (Postering->debetKredit() == u'K' && ErModposteringsType(Postering)) {
        // On the credit line the mirrored fields are closed, because SpejlFelt would overwrite
        // them at the next change of the debit line.
        tilladt = !ErSpejletFelt(Postering, Egenskab);
    }
    // The owner is asked only about fields that are still open, so its rule can close a field but
    // never open one closed above.
    if (tilladt && FOnFeltRegel)
        FOnFeltRegel(Postering, Egenskab, tilladt);
    return tilladt;
}

void TfmPosteringer::SpejlFelt(TPosteringStateCO *P, const QString &Egenskab)
{
    TPosteringStateCO *c = P->Modpostering();
    // Mirroring goes one way, from debit to credit, and only when the pair is linked.
    // ErSpejletFelt decides which fields take part; a field added there also needs a branch below,
    // or the credit line would be locked without being updated.
    if (!c || P->debetKredit() != u'D' || !ErModposteringsType(P) || !ErSpejletFelt(P, Egenskab))
        return;
    {
        const TKOVSessionScope session(esMain);
        // The signs are turned so that the pair balances: 500 on the debit line gives -500 on the
        // credit line.
        if (Egenskab == kBelob)
            c->Setbelob(Negeret(P->belob()));
        else if (Egenskab == kKvantum1)
            c->Setkvantum1Postering(Negeret(P->kvantum1Postering()));
        else if (Egenskab == kKvantum2)
            c->Setkvantum2Postering(Negeret(P->kvantum2Postering()));
        else if (Egenskab == u"idfelt1")
            c->Setidfelt1(P->idfelt1());
        else if (Egenskab == u"idfelt2")
            c->Setidfelt2(P->idfelt2());
        else if (Egenskab == u"bilagPostering")
            c->SetbilagPostering(P->bilagPostering());
        else if (Egenskab == u"regnskabsType")
            c->SetregnskabsType(P->regnskabsType());
        else if (Egenskab == kTypeKode)
            c->SetposteringsTypeKode(P->posteringsTypeKode());
    }
    grPosteringer->RedrawRow(grPosteringer->RowOfObject(c));
}

void TfmPosteringer::esMainKOVPreCommit()
{
    TPosteringStateCO *p = AktuelPostering();
    // Stored postings keep their dates. Only the current line is dated here; a counter-line gets
    // its own dates when it is the current line at a commit, by the type copied from the debit
    // line.
    if (p && !ErGemt(p)) {
        TSystemKlasse *system = SystemKlasse();
        switch (p->posteringsTypeKode().unicode()) {
        case u'U':
            // In this mode the posting is dated the day before the period begins; otherwise on the
            // period's last day.
            if (FPrimoTilstand)
                SaetPosteringDato(p, &TPosteringStateCO::Setdato, system->opgaveValgFradato(), -1);
            else
                SaetPosteringDato(p, &TPosteringStateCO::Setdato, system->opgaveValgTildato());
            break;
        case u'E':
            // An 'E' posting spans the whole period and carries both ends, whereas 'I' below has
            // only the last day.
            SaetPosteringDato(p, &TPosteringStateCO::Setdato, system->opgaveValgFradato());
            SaetPosteringDato(p, &TPosteringStateCO::SetdatoUltimo, system->opgaveValgTildato());
            break;
        case u'I':
            SaetPosteringDato(p, &TPosteringStateCO::Setdato, system->opgaveValgTildato());
            break;
        default:
            break;
        }
    }
    // Runs after the dates are set and also for stored postings, so the owner sees the line as it
    // is about to be saved.
    if (FOnFoerCommit)
        FOnFoerCommit();
}

void TfmPosteringer::esMainKOVPostCommit()
{
    TPosteringStateCO *p = AktuelPostering();
    if (!p)
        return;
    // Stays false when the save raises.
    FLinieGemt = false;
    const bool gemt = GemPostering(p);
    FLinieGemt = gemt;
    // The owner also hears of a save that gave false, but is not called when GemPostering raises.
    if (FOnEfterCommit)
        FOnEfterCommit(gemt);
}

// True only when the server has stored the posting without open questions. False covers a
// counter-line just created, a type that is still blank or unknown, declined questions and a pair
// that waits for its second line.
bool TfmPosteringer::GemPostering(TPosteringStateCO *P)
{
    const TTimeglas timeglas;
    if (FFejlPanel)
        FFejlPanel->Ryd(true);
    // Runs on each way out, also when an exception passes through, so the error is shown and both
    // lines are redrawn whatever happened.
    const auto genvis = qScopeGuard([this, P] {
        if (P->Error())
            TfrmQ27::VisFejl(FFejlPanel, P->Error(), nullptr, false);
        GenvisPosteringer(P);
    });
    const QChar type = P->posteringsTypeKode();
    // First round for an 'E' or 'I' line: nothing is sent, as the server must have both sides. The
    // counter-line is made and the user fills in its account; leaving it brings the commit here
    // again with the link in place.
    if (ErModposteringsType(P) && !P->Modpostering()) {
        OpretModpostering(P);
        return false;
    }
    if (type != u'U' && !ErModposteringsType(P))
        return false;
    int niveau = 0;
    // The first round goes at level 0. If the server answers with questions and the user says yes,
    // the same posting is sent once more at level 64; no questions means it was stored.
    for (;;) {
        TMultiError *modtaget = nullptr;
        // After a lost answer a new posting is looked for on the server before it goes again.
        if (type == u'U') {
            TPosteringGem(P).Gem(niveau, modtaget);
        } else {
            // Both lines know each other, so whichever of the two is left, the pair is sent as a
            // whole.
            TPosteringStateCO *c = P->Modpostering();
            try {
                TPosteringGem(P, c).Gem(niveau, modtaget);
            } catch (const EKOVSaveException &) {
                // The owner of the questions is not created until after this block, so they must
                // be freed here before returning or raising again.
                delete modtaget;
                // The user moved onto the counter-posting: the pair goes again when that line is left.
                if (grPosteringer->ObjectOfRow(grPosteringer->SidsteRaekke()) == c) {
                    reqMarkerRettet->PostRequest(nullptr);
                    return false;
                }
                throw;
            }
        }
        const std::unique_ptr<TMultiError> spoergsmaal(modtaget);
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            return true;
        // Declined questions leave what was typed in the rows, unsaved, for the user to change or undo.
        if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get()))
            return false;
        niveau = kAccepteret;
    }
}

void TfmPosteringer::OpretModpostering(TPosteringStateCO *P)
{
    TPosteringStateCO *c = CreateNew<TPosteringStateCO>();
    // Releases only the reference from CreateNew. The request made at the end takes its own before
    // this runs, which keeps the counter-line alive until it is in the grid.
    const auto frigiv = qScopeGuard([c] { TKOVForretningsKlasse::Free(c); });
    c->SetposteringsTypeKode(P->posteringsTypeKode());
    c->SetdebetKredit(QLatin1Char('K'));
    // Amount and quantities get the opposite sign, and an empty quantity stays empty. Account and
    // codes are not copied; they are for the user to fill in.
    c->Setbelob(Negeret(P->belob()));
    c->Setkvantum1Postering(Negeret(P->kvantum1Postering()));
    c->Setkvantum2Postering(Negeret(P->kvantum2Postering()));
    c->Setidfelt1(P->idfelt1());
    c->Setidfelt2(P->idfelt2());
    c->SettekstPostering(P->tekstPostering());
    c->SetregnskabsType(P->regnskabsType());
    c->SetbilagPostering(P->bilagPostering());
    c->SeturlOprindelse(P->urlOprindelse());
    c->Seturl(P->url());
    // Linked before the request is posted, since the request inserts the line only if the link
    // still holds.
    P->SetModpostering(c);
    c->SetModpostering(P);
    // This runs in the middle of a commit of the current row, so the insertion is posted and not
    // made here.
    reqIndsaetModpostering->PostRequest(new TModposteringRequest(grPosteringer, esMain, P, c));
}

void TfmPosteringer::GenvisPosteringer(TPosteringStateCO *Postering)
{
    if (!Postering)
        return;
    grPosteringer->RedrawRow(grPosteringer->RowOfObject(Postering));
    if (Postering->Modpostering())
        grPosteringer->RedrawRow(grPosteringer->RowOfObject(Postering->Modpostering()));
}

void TfmPosteringer::NyPostering(bool SidstIListen)
{
    TPosteringStateCO *aktuel = AktuelPostering();
    // The cursor already stands on a new line in which nothing was typed, so another one is not
    // added.
    if (aktuel && !ErGemt(aktuel) && !aktuel->ArrivedAsNew() && !grPosteringer->IsRowModified())
        return;
    // The current line is saved first; if the grid refuses to let go of it, no new line is made.
    if (!grPosteringer->UpdateCurrentRow())
        return;
    TPosteringStateCO *p = CreateNew<TPosteringStateCO>();
    const auto frigiv = qScopeGuard([p] { TKOVForretningsKlasse::Free(p); });
    grPosteringer->DoNewObjectCreated(p);
    const TKOVObjectList *liste = grPosteringer->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    int index = antal;
    if (antal > 0 && !SidstIListen) {
        const int raekke = grPosteringer->Row() - grPosteringer->FixedRows();
        const bool sidste = grPosteringer->Row() == grPosteringer->RowCount() - 1;
        // With one fixed row and five postings, row 3 gives index 2, and the new line goes in
        // right below at 3. On the last grid row, the empty line in row 6, the index is 5, which
        // is the end of the list.
        index = qBound(0, sidste ? raekke : raekke + 1, antal);
    }
    grPosteringer->InsertObject(p, index, true, true);
}

bool TfmPosteringer::SletPostering()
{
    const TTimeglas timeglas;
    TPosteringStateCO *p = AktuelPostering();
    // Sub-types that may not be changed may not be deleted either.
    if (!p || !ErRetbarUndertype(p->posteringsundertype()))
        return false;
    if (p->posteringsTypeKode() == u'U')
        return SletStatuspostering(p);
    if (ErModposteringsType(p))
        return SletPosteringMedModpostering(p);
    // A line without a known type is only dropped from the grid, and only if it was never stored.
    if (!ErGemt(p))
        FjernLokalt(p);
    return false;
}

void TfmPosteringer::FjernLokalt(TPosteringStateCO *P)
{
    // The list may hold the last reference, so one is kept until the method ends.
    P->IncRefCount();
    const auto frigiv = qScopeGuard([P] { TKOVForretningsKlasse::Free(P); });
    // The edits are rolled back and the row mark cleared before the lines go; otherwise removing
    // the row could try to save it.
    esMain->Rollback();
    grPosteringer->ClearRowModified();
    if (TPosteringStateCO *c = P->Modpostering()) {
        // Cutting the links may release the partner, so it is held until its row is gone.
        c->IncRefCount();
        P->SetModpostering(nullptr);
        c->SetModpostering(nullptr);
        grPosteringer->RemoveObject(c);
        TKOVForretningsKlasse::Free(c);
    }
    grPosteringer->RemoveObject(P);
    grPosteringer->RefillRows(false);
    grPosteringer->RedrawList();
}

bool TfmPosteringer::SletStatuspostering(TPosteringStateCO *P)
{
    if (!ErGemt(P)) {
        FjernLokalt(P);
        return true;
    }
    return SletPosteringMedModpostering(P);
}

bool TfmPosteringer::SletPosteringMedModpostering(TPosteringStateCO *P)
{
    if (!ErGemt(P)) {
        FjernLokalt(P);
        return true;
    }
    const bool status = P->posteringsTypeKode() == u'U';
    TPosteringerFacadeCO *facade = SystemKlasse()->posteringerFacade();
    // Both postings are held here because they are used after their links are cut and their rows
    // removed.
    P->IncRefCount();
    TPosteringStateCO *c = P->Modpostering();
    if (c)
        c->IncRefCount();
    const auto frigiv = qScopeGuard([P, c] {
        TKOVForretningsKlasse::Free(c);
        TKOVForretningsKlasse::Free(P);
    });
    int niveau = 0;
    for (;;) {
        std::unique_ptr<TMultiError> forste;
        std::unique_ptr<TMultiError> spoergsmaal;
        const bool slettet = TfrmQ27::KaldOgVisFejl(FFejlPanel,
            [&] {
                TMultiError *fejl = nullptr;
                TMultiError *modtaget = nullptr;
                // Hands both lists to their owners also when the server call raises, so neither is
                // leaked.
                const auto tag = qScopeGuard([&] {
                    forste.reset(fejl);
                    spoergsmaal.reset(modtaget);
                });
                if (status)
                    facade->deleteStatusPostering(fejl, niveau, P, modtaget);
                else
                    facade->deletePostering(fejl, niveau, P, modtaget);
            },
            {.Obj = P, .Bip = true});
        if (!slettet)
            return false;
        // Errors stop the deletion at once, before questions are considered, and both lines stay
        // in the grid.
        if (forste && forste->Count() > 0) {
            TfrmQ27::VisFejl(FFejlPanel, forste.get(), nullptr, false);
            return false;
        }
        if (!spoergsmaal || spoergsmaal->Count() == 0)
            break;
        if (!TPosteringDialogUtil::BekraeftAdvarsler(spoergsmaal.get())) {
            // A no to the questions also drops unsaved edits, and the line returns to its saved
            // copy.
            Fortryd();
            return false;
        }
        niveau = kAccepteret;
    }
    // The rows are removed only now that the server has deleted the posting. The call was given
    // one side of the pair, and the other line's row goes along with it here.
    if (c) {
        P->SetModpostering(nullptr);
        c->SetModpostering(nullptr);
        grPosteringer->RemoveObject(c);
    }
    grPosteringer->RemoveObject(P);
    grPosteringer->ClearRowModified();
    grPosteringer->RefillRows(false);
    grPosteringer->RedrawList();
    grPosteringer->setFocus();
    return true;
}

void TfmPosteringer::Fortryd()
{
    TPosteringStateCO *p = AktuelPostering();
    if (!p)
        return;
    // A posting that is stored or came in as new has a saved copy to return to; a line the user
    // added has none and is removed instead.
    if (ErGemt(p) || p->ArrivedAsNew()) {
        esMain->Rollback();
        grPosteringer->ClearRowModified();
        if (FFejlPanel)
            FFejlPanel->RydFejl();
        // Mirroring may have changed the counter-posting too, so both sides are restored and lose
        // their error.
        for (TPosteringStateCO *q : {p, p->Modpostering()}) {
            if (!q)
                continue;
            q->SetError(nullptr);
            q->RestoreSavedCopy();
        }
        GenvisPosteringer(p);
        return;
    }
    FjernLokalt(p);
    grPosteringer->setFocus();
}

void TfmPosteringer::AccepterAdvarsler()
{
    TPosteringStateCO *p = AktuelPostering();
    // Only a line with an error or the mark 'F' can be accepted; the mark 'A' goes to the server
    // at the next save.
    if (!p || (!p->Error() && p->kodeAflusning() != u'F'))
        return;
    {
        const TKOVSessionScope session(esMain);
        p->SetkodeAflusning(QLatin1Char('A'));
    }
    // The mark alone does not start a save; the row must count as changed for the grid to commit
    // it when left.
    grPosteringer->SetRowModified();
    grPosteringer->RedrawCurrentRow();
}

void TfmPosteringer::LinkTilArkivdokument(TPosteringStateCO *Postering, TMultiError *&Fejl)
{
    const TTimeglas timeglas;
    Fejl = nullptr;
    SystemKlasse()->posteringerFacade()->createUrlOnPost(Postering, Fejl);
    // The errors go back to the caller in Fejl, and neither line is committed.
    if (Fejl && Fejl->Count() > 0)
        return;
    // The commit handlers work on the current posting, so Postering is expected to be that one.
    esMain->Commit();
    // The counter-posting carries the same document, stored with the pair.
    if (TPosteringStateCO *c = Postering->Modpostering()) {
        {
            const TKOVSessionScope session(esMain);
            c->SeturlOprindelse(Postering->urlOprindelse());
            c->Seturl(Postering->url());
        }
        esMain->Commit();
    }
    GenvisPosteringer(Postering);
}

bool TfmPosteringer::FjernLinkTilArkivdokument(TPosteringStateCO *Postering)
{
    const TTimeglas timeglas;
    const bool fjernet = SystemKlasse()->posteringerFacade()->fjernUrlPaaPostering(Postering);
    if (fjernet) {
        if (TPosteringStateCO *c = Postering->Modpostering()) {
            {
                const TKOVSessionScope session(esMain);
                c->SeturlOprindelse(Postering->urlOprindelse());
                c->Seturl(Postering->url());
                // Unlike linking, removing the document also brings the voucher number over to the
                // counter-posting.
                c->SetbilagPostering(Postering->bilagPostering());
            }
            esMain->Commit();
        }
        GenvisPosteringer(Postering);
    }
    return fjernet;
}

bool TfmPosteringer::GemAktuelLinie()
{
    // An unchanged line is not committed and stays as it was stored.
    FLinieGemt = true;
    // UpdateCurrentRow can succeed although the save did not, which is why the flag is checked as
    // well.
    if (!grPosteringer->UpdateCurrentRow() || !FLinieGemt)
        return false;
    const TPosteringStateCO *p = AktuelPostering();
    if (!ErGemt(p) || p->Error())
        return false;
    // For 'E' and 'I' both sides must be stored. A new 'E' line therefore gives false at first,
    // when only its counter-line is created, and true once the pair has been saved.
    return !ErModposteringsType(p) || (p->Modpostering() && ErGemt(p->Modpostering()));
}

void TfmPosteringer::OpdaterSletMenu()
{
    TPosteringStateCO *p = AktuelPostering();
    // Delete is offered for stored postings only; a new line is removed with Fortryd. A disabled
    // action also ignores its shortcut.
    mniSletPostering->setEnabled(
        p && HarOpdateringsAdgang(QLatin1Char('E'), false) && p->kodeGodkend() != u'L' && ErGemt(p));
}

void TfmPosteringer::VisPosteringer(const TKOVObjectList *Liste)
{
    // The old list is unlinked while the grid still has it; the new one can be paired only after
    // it is shown, because KoblModposteringer reads the grid's list.
    RydModposteringer();
    if (Liste && Liste->Count() > 0) {
        grPosteringer->ShowList(Liste);
        KoblModposteringer();
    } else {
        grPosteringer->RydListe();
    }
}

// A debit "E" or "I" posting and the first credit posting of the list with the same sub-type, date, running
// number, property, reporter and stored state (and for "E" the same closing date) belong together.
void TfmPosteringer::KoblModposteringer()
{
    const TKOVObjectList *liste = grPosteringer->GetObjectList();
    if (!liste)
        return;
    for (int i = 0; i < liste->Count(); ++i) {
        // The cast is unchecked, so the list must hold nothing but postings.
        auto *d = static_cast<TPosteringStateCO *>(liste->Objects(i));
        if (!ErModposteringsType(d) || d->debetKredit() != u'D')
            continue;
        for (int j = 0; j < liste->Count(); ++j) {
            auto *k = static_cast<TPosteringStateCO *>(liste->Objects(j));
            // A credit line that has a partner is passed over, so two identical debit lines get
            // one each: the first takes the first match, the second the next.
            if (k == d || k->debetKredit() != u'K' || k->Modpostering())
                continue;
            const bool type = k->posteringsTypeKode() == u'I'
                || (k->posteringsTypeKode() == u'E' && k->datoUltimo()->AsInteger() == d->datoUltimo()->AsInteger());
            if (type && k->posteringsundertype() == d->posteringsundertype()
                && k->dato()->AsInteger() == d->dato()->AsInteger()
                && k->lobenummerPostering() == d->lobenummerPostering() && k->systemNummer() == d->systemNummer()
                && k->indberetterKode() == d->indberetterKode() && ErGemt(k) == ErGemt(d)) {
                d->SetModpostering(k);
                k->SetModpostering(d);
                break;
            }
        }
    }
}

void TfmPosteringer::RydModposteringer()
{
    // Both sides of a pair stand in the list, so clearing each posting's own link undoes the pair
    // in both directions. Without a list nothing happens.
    const TKOVObjectList *liste = grPosteringer->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i)
        static_cast<TPosteringStateCO *>(liste->Objects(i))->SetModpostering(nullptr);
}
