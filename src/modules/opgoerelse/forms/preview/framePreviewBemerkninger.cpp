/*
 * Shows the remarks of one preview tab in a grid and lets the user add, copy, delete, open and
 * activate or passivate them. VisBemerkninger loads the lines and keeps the order number, picture
 * sub-type and edition that later saves need. Remark lines are rendered from RTF to a picture
 * stored on the object, and OpdaterBilleder fits the row heights to these pictures; other lines
 * are shown as plain text. The menu handlers change the current object, store it through Gem and
 * Kald, and then refresh pictures, rows and menu. What is allowed depends on the line's type,
 * level and end date.
 */
#include "modules/opgoerelse/forms/preview/framePreviewBemerkninger.h"

#include <QAction>
#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTaskBroker.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FRichTextEditDialog2.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/PreviewBemerkningStateCO.h"

using namespace Q27Layout;

namespace {

// The position in the table is the column number, so Fra is 5 and Til is 6 as in the constants
// below; moving a column means changing these too. Fra, Til and Tekst name no property, and the
// value handler in the constructor fills them.
const TQ27Kolonne kPreviewBemerkningKolonner[] = {
    {"", "", "", tyString, 1},
    {"Niveau", "L/K/E", "oprindelsesKode", tyString, 42, 1},
    {"Aktiv", "", "aktiv", tyString, 40, 1},
    {"Placering", "", "placeringsTekst", tyString, 230, 80},
    {"Navn", "", "navn", tyString, 120, 40},
    {"Periode", "Fra", "", tyString, 80},
    {"-", "Til", "", tyString, 80},
    {"Tekst", "", "", tyString, 639, 255},
};

// The validity columns show the date with a four-digit year.
constexpr int kBemFraKolonne = 5;
constexpr int kBemTilKolonne = 6;

// Takes the date as a number in the form yyyymmdd: 20240305 gives 05, 03 and 2024 and is shown as
// 05-03-2024. Zero or a negative number, meaning no date, gives an empty text.
QString BemDato(int Dato)
{
    if (Dato <= 0)
        return QString();
    return QStringLiteral("%1-%2-%3")
        .arg(Dato % 100, 2, 10, QChar(u'0'))
        .arg(Dato / 100 % 100, 2, 10, QChar(u'0'))
        .arg(Dato / 10000, 4, 10, QChar(u'0'));
}

// The property behind a column: the validity columns are filled by the frame.
QString BemEgenskab(const QString &Kolonne)
{
    // A column without a property arrives under its number as text: "5" becomes gyldigFra, while a
    // name such as "navn" passes through unchanged.
    if (Kolonne == QString::number(kBemFraKolonne))
        return QStringLiteral("gyldigFra");
    if (Kolonne == QString::number(kBemTilKolonne))
        return QStringLiteral("gyldigTil");
    return Kolonne;
}

const QColor kBemGraa(0xEA, 0xEA, 0xEA);
const QColor kBemHvid(0xFF, 0xFF, 0xFF);
const QColor kBemMoerk(0x19, 0x47, 0x5F);
const QColor kBemNiveauFarve(0x00, 0x80, 0x00);

// Divides the lines in two: those with no line type or with NOP are shown as a rendered picture,
// the rest as text with the grid's own font and colours.
bool ErBemerkningsLinie(const TPreviewBemerkningStateCO *B)
{
    return B->linjeType().isEmpty() || B->linjeType() == QLatin1String("NOP");
}

// A row without a picture, and the least a picture's row gets.
constexpr int kBemRaekkeHoejde = 21;

// FS and NS give the dark background in CelleFarver. FN is left out here, as CelleSkrift only
// makes it bold.
bool ErFremhaevet(const TPreviewBemerkningStateCO *B)
{
    return B->formatering() == QLatin1String("FS") || B->formatering() == QLatin1String("NS");
}

} // namespace

TfmPreviewBemerkninger::TfmPreviewBemerkninger(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmPreviewBemerkninger"));
    Build(this, Column({Q27_CONTROL(grBemerkninger).Stretch(1)}).Margins(0),
        {Q27_CONTROLLER(pocPreviewBemerkninger).Class<TPreviewBemerkningStateCO>()});
    TilfoejKolonner(grBemerkninger, kPreviewBemerkningKolonner);
    grBemerkninger->Loaded();
    grBemerkninger->SetKOVLookupObjectController(pocPreviewBemerkninger);
    // Cells are not edited in place. The text is changed in the dialog opened by AabnBemerkning
    // and the active state in Skift, and both store through Gem.
    grBemerkninger->SetKOVAutoCommit(false);
    grBemerkninger->SetKOVEditable(false);
    grBemerkninger->SetKOVTitleFont(QFont(QStringLiteral("Arial"), 10));
    grBemerkninger->SetDefaultRowHeight(kBemRaekkeHoejde);
    grBemerkninger->SetOnKOVCelleTegnet(
        [](TKOVForretningsKlasse *Obj, int Col, int, const QRect &Rect, QPainter &Maler) {
            const auto *b = dynamic_cast<const TPreviewBemerkningStateCO *>(Obj);
            // A passive line keeps its picture on the object but is not painted, in step with
            // OpdaterBilleder, which gives it the plain row height. The offset of 2 is half of the
            // 4 pixels added to the height there.
            if (Col == TekstKolonne && b && ErBemerkningsLinie(b) && b->aktiv() != QLatin1Char('N')
                && !b->bitmap().isNull())
                Maler.drawPixmap(Rect.topLeft() + QPoint(2, 2), b->bitmap());
        });
    grBemerkninger->SetOnDblClick([this](QObject *) {
        // The menu may still reflect another row, so its state is worked out anew before mniAabn
        // is asked.
        OpdaterPopup();
        if (mniAabn->isEnabled())
            AabnBemerkning();
    });
    grBemerkninger->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        const auto *b = dynamic_cast<const TPreviewBemerkningStateCO *>(Obj);
        if (!b)
            return;
        // A remark line gets an empty value here, otherwise its raw RTF would be written in the
        // cell where the picture is painted.
        if (Col == TekstKolonne)
            Value = TekstVaerdi(b);
        else if (Col == kBemFraKolonne)
            Value = BemDato(b->gyldigFra()->AsInteger());
        else if (Col == kBemTilKolonne)
            Value = BemDato(b->bGyldigTilInteger());
    });
    grBemerkninger->SetOnKOVCellColors(
        [this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &Forgrund) {
            if (const auto *b = dynamic_cast<const TPreviewBemerkningStateCO *>(Obj))
                CelleFarver(b, Kolonne, Baggrund, Forgrund);
        });
    grBemerkninger->SetOnKOVCellFont([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QFont &Skrift) {
        if (const auto *b = dynamic_cast<const TPreviewBemerkningStateCO *>(Obj))
            CelleSkrift(b, Kolonne, Skrift);
    });

    pmFortryd = new QMenu(this);
    pmFortryd->setObjectName(QStringLiteral("pmFortryd"));
    mniNy = Handling(this, "mniNy")
                .Caption(QString::fromUtf8("Ny bemærkning"))
                .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                .Menu(pmFortryd);
    mniKopi = Handling(this, "mniKopi")
                  .Caption(QString::fromUtf8("Kopi bemærkning"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_C))
                  .Menu(pmFortryd);
    mniSlet = Handling(this, "mniSlet")
                  .Caption(QString::fromUtf8("Slet bemærkning"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                  .Menu(pmFortryd);
    mniAabn = Handling(this, "mniAabn")
                  .Caption(QString::fromUtf8("Åbn bemærkning"))
                  .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                  .Menu(pmFortryd);
    mniPassiver = Handling(this, "mniPassiver")
                      .Caption(QString::fromUtf8("Aktivér / Passivér"))
                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                      .Menu(pmFortryd);
    grBemerkninger->SetPopupMenu(pmFortryd);
    // The popup's keys belong to the grid: the picture's own commands share some of them.
    grBemerkninger->installEventFilter(this);
    connect(pmFortryd, &QMenu::aboutToShow, this, [this] { OpdaterPopup(); });
    // A shortcut runs only what the popup would offer for the current remark.
    const auto naarTilladt = [this](QAction *Punkt, std::function<void()> Handling) {
        connect(Punkt, &QAction::triggered, this, [this, Punkt, Handling = std::move(Handling)] {
            OpdaterPopup();
            if (Punkt->isEnabled())
                Handling();
        });
    };
    naarTilladt(mniNy, [this] { NyBemerkning(false); });
    naarTilladt(mniKopi, [this] { NyBemerkning(true); });
    naarTilladt(mniSlet, [this] { SletBemerkning(); });
    naarTilladt(mniPassiver, [this] { SkiftAktiv(); });
    naarTilladt(mniAabn, [this] { AabnBemerkning(); });
    // Puts the menu in its starting state: without a current remark all five items are disabled.
    OpdaterPopup();

    // ErUdloebet measures end dates against this one. Without a system object the member keeps its
    // initial value.
    if (const TSystemKlasse *system = SystemKlasse())
        FReferenceDato = system->opgaveValgSidsteTildato();
}

TfmPreviewBemerkninger::~TfmPreviewBemerkninger()
{
    // The grid is emptied and parted from the controller while both still exist, before the base
    // class destructor deletes the frame's children.
    grBemerkninger->ClearList();
    grBemerkninger->SetKOVLookupObjectController(nullptr);
}

// Qt sends ShortcutOverride ahead of the key itself. Accepting it makes the key arrive as an
// ordinary KeyPress in the grid instead of firing a shortcut elsewhere in the window, and that
// KeyPress then runs the popup's item.
bool TfmPreviewBemerkninger::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched != grBemerkninger || (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress))
        return TframeQ27::eventFilter(Watched, Event);
    auto *tast = static_cast<QKeyEvent *>(Event);
    // Holds the key together with its modifiers, so Y alone does not match Ctrl+Y.
    const QKeySequence genvej(tast->keyCombination());
    for (QAction *punkt : pmFortryd->actions()) {
        if (punkt->shortcut() != genvej)
            continue;
        Event->accept();
        // The loop is passed for both events of one keystroke; without this test the item would be
        // triggered twice.
        if (Event->type() == QEvent::KeyPress)
            punkt->trigger();
        // Ends the handling here, so the grid does not also act on the key, for instance with a
        // copy of its own on Ctrl+C.
        return true;
    }
    return TframeQ27::eventFilter(Watched, Event);
}

void TfmPreviewBemerkninger::VisBemerkninger(
    TPreviewBemerkningFaneStateCO *Fane, int Bestillingsnummer, const QString &BilledUndertype, QChar Udgave)
{
    // Kept because Gem and SletBemerkning send the order number, and the search for an already
    // stored remark needs the sub-type and the edition.
    FBestillingsnummer = Bestillingsnummer;
    FBilledUndertype = BilledUndertype;
    FUdgave = Udgave;
    grBemerkninger->ClearList();
    if (!Fane)
        return;
    TKOVObjectList *liste = FacadeCalls::ListFromStates(
        TPreviewBemerkningStateCO::StaticClass(), FacadeCalls::ToStates(Fane->linier()), FacadeCalls::TRefresh::Reload);
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    // OpdaterBilleder draws only lines whose picture is null. Clearing the pictures makes it
    // render the text just loaded and not reuse one left on an object.
    for (int i = 0; i < liste->Count(); ++i)
        static_cast<TPreviewBemerkningStateCO *>(liste->Objects(i))->Setbitmap(QPixmap());
    grBemerkninger->GenindlaesListe(liste);
    // Must follow the loading of the grid, since the heights are set by row number and the objects
    // have none before that.
    OpdaterBilleder();
    OpdaterPopup();
}

// The background becomes part of the picture, so the picture has to be made again when the text or
// anything that decides the colour changes. Type H comes first: an expired line of that type is
// still dark and not grey.
void TfmPreviewBemerkninger::TegnBillede(TPreviewBemerkningStateCO *Bemerkning)
{
    QColor baggrund = kBemHvid;
    if (Bemerkning->bemtype() == QLatin1Char('H'))
        baggrund = kBemMoerk;
    else if (ErUdloebet(Bemerkning))
        baggrund = kBemGraa;
    Bemerkning->Setbitmap(
        QPixmap::fromImage(TfrmRichTextEditDialog2::RenderRtfToBitmap(Bemerkning->tekst(), baggrund)));
}

void TfmPreviewBemerkninger::OpdaterBilleder()
{
    const TKOVObjectList *liste = grBemerkninger->GetObjectList();
    for (int i = 0; liste && i < liste->Count(); ++i) {
        auto *b = dynamic_cast<TPreviewBemerkningStateCO *>(liste->Objects(i));
        const int raekke = b ? grBemerkninger->RowOfObject(b) : -1;
        if (raekke < 0)
            continue;
        int hoejde = kBemRaekkeHoejde;
        // Passive lines and plain text lines keep the standard height, and no picture is made for
        // them here.
        if (ErBemerkningsLinie(b) && b->aktiv() != QLatin1Char('N')) {
            // An existing picture is reused even if the text has changed since, so a method that
            // changes the text calls TegnBillede itself.
            if (b->bitmap().isNull())
                TegnBillede(b);
            // Two pixels of air above and below: a picture of 60 gives a row of 64, while one of
            // 10 would give 14 and is raised to 21.
            hoejde = qMax(kBemRaekkeHoejde, b->bitmap().height() + 4);
        }
        grBemerkninger->SetRowHeights(raekke, hoejde);
    }
}

void TfmPreviewBemerkninger::SaetFokus()
{
    grBemerkninger->setFocus();
}

void TfmPreviewBemerkninger::Fortryd()
{
    // Since the cells are not editable there is no typed text to roll back, and painting the row
    // again from its object is enough.
    if (TPreviewBemerkningStateCO *b = AktuelBemerkning()) {
        const int raekke = grBemerkninger->RowOfObject(b);
        if (raekke >= 0)
            grBemerkninger->RedrawRow(raekke);
    }
}

bool TfmPreviewBemerkninger::GemAktuelRaekke()
{
    return grBemerkninger->UpdateCurrentRow();
}

bool TfmPreviewBemerkninger::ErUdloebet(const TPreviewBemerkningStateCO *Bemerkning) const
{
    const int til = Bemerkning->bGyldigTilInteger();
    // The end date itself counts as expired: with the reference date 20231231, a remark ending
    // 20231231 is expired and one ending 20240101 is not. An end date of 0 means that it has none.
    return til > 0 && til <= FReferenceDato;
}

QString TfmPreviewBemerkninger::TekstVaerdi(const TPreviewBemerkningStateCO *Bemerkning)
{
    return ErBemerkningsLinie(Bemerkning) ? QString() : Bemerkning->tekst();
}

TPreviewBemerkningStateCO *TfmPreviewBemerkninger::AktuelBemerkning() const
{
    // Null both when there is no current row and when the row's object is of another class, so
    // callers test the result.
    return dynamic_cast<TPreviewBemerkningStateCO *>(grBemerkninger->GetCurrentObject());
}

// Holds the rules for the menu, used by the popup, the shortcuts and the double-click alike. An
// unexpired remark line of type T at level L can be copied, opened and passivated but not deleted,
// which takes level E. An expired one can still be opened, copied or used as the place for a new
// one.
void TfmPreviewBemerkninger::OpdaterPopup()
{
    const TPreviewBemerkningStateCO *b = AktuelBemerkning();
    const bool tekst = b && b->bemtype() == QLatin1Char('T');
    const bool egen = tekst && b->bemerkningNiveau() == QLatin1Char('E');
    const bool udloebet = b && ErUdloebet(b);
    mniNy->setEnabled(tekst);
    mniKopi->setEnabled(tekst);
    mniPassiver->setEnabled(tekst && !udloebet);
    mniSlet->setEnabled(egen && !udloebet);
    mniAabn->setEnabled(tekst && ErBemerkningsLinie(b));
}

void TfmPreviewBemerkninger::NyBemerkning(bool Kopi)
{
    TPreviewBemerkningStateCO *c = AktuelBemerkning();
    if (!c || c->bemtype() == QLatin1Char('H'))
        return;
    auto *n = CreateNew<TPreviewBemerkningStateCO>();
    // Gives back the reference from CreateNew on every way out, also when Skift or Gem is refused.
    const auto frigiv = qScopeGuard([n] { n->Free(); });
    // The new remark takes over its place in the statement from the current line; name and text
    // follow only when it is a copy.
    n->SetbestillingsNavn(c->bestillingsNavn());
    n->Setafsnit(c->afsnit());
    n->SetdelAfsnit(c->delAfsnit());
    n->Setnote(c->note());
    n->SetproduktionsGren(c->produktionsGren());
    n->Setsekvens(c->sekvens());
    n->SetplaceringsTekst(c->placeringsTekst());
    n->SettolvMaaneders(c->tolvMaaneders());
    if (Kopi) {
        n->Setnavn(c->navn());
        n->Settekst(c->tekst());
        n->SettekstId(QStringLiteral("[NEW]"));
    }
    // The property takes over the place of an active remark from above.
    if (c->aktiv() == QLatin1Char('J') && c->bemerkningNiveau() != QLatin1Char('E') && !Skift(c))
        return;
    // Stored before it is inserted, so a remark that was refused does not show up in the grid.
    if (!Gem(n))
        return;
    const int raekke = grBemerkninger->RowOfObject(c);
    // Placed right after the line it was made from: index 3 gives 4. If that line no longer has a
    // row, the new one goes to the end of the list.
    const int index
        = raekke < 0 ? grBemerkninger->GetObjectList()->Count() : grBemerkninger->GetObjectList()->IndexOf(c) + 1;
    grBemerkninger->InsertObject(n, index, false, true);
    grBemerkninger->RedrawList();
    const int ny = grBemerkninger->RowOfObject(n);
    if (ny >= 0)
        grBemerkninger->SetRow(ny);
    // The row heights belong to row numbers and the insertion has moved the rows below, so they
    // are set again for the whole list.
    OpdaterBilleder();
    OpdaterPopup();
}

void TfmPreviewBemerkninger::SkiftAktiv()
{
    TPreviewBemerkningStateCO *r = AktuelBemerkning();
    if (!r || r->bemtype() == QLatin1Char('H') || ErUdloebet(r))
        return;
    Skift(r);
    OpdaterPopup();
}

bool TfmPreviewBemerkninger::Skift(TPreviewBemerkningStateCO *Bemerkning)
{
    if (Bemerkning->aktiv() == QLatin1Char('J')) {
        Bemerkning->Setaktiv(QChar(u'N'));
        // A remark from another level does not go on under its old identity when it is passivated:
        // it gets a new object id, a text id marked as new, zeroed numbers and a start date from
        // the current task. One at level E keeps its identity, and so does a remark that is
        // activated again.
        if (Bemerkning->bemerkningNiveau() != QLatin1Char('E')) {
            TaskBroker()->ChangeObjectID(Bemerkning, TKOVCorbaObject::NewObjectID(Bemerkning->ClassType()));
            Bemerkning->SettekstId(QStringLiteral("[NEW]"));
            Bemerkning->SetejendomTekstNummer(0);
            Bemerkning->SetrekkeFoelge(0);
            TKOVDate fra;
            fra.SetAsInteger(SystemKlasse()->opgaveValgTildato());
            Bemerkning->SetgyldigFra(&fra);
        }
    } else {
        Bemerkning->Setaktiv(QChar(u'J'));
    }
    // The star makes CelleFarver write the Aktiv cell in green, as it looks up aktivNiv for the
    // column aktiv.
    Bemerkning->SetaktivNiv(QChar(u'*'));
    // The result is held back until the row has been redrawn. NyBemerkning uses it to stop before
    // a second remark is stored.
    const bool gemt = Gem(Bemerkning);
    TegnBillede(Bemerkning);
    OpdaterBilleder();
    const int raekke = grBemerkninger->RowOfObject(Bemerkning);
    if (raekke >= 0)
        grBemerkninger->RedrawRow(raekke);
    return gemt;
}

void TfmPreviewBemerkninger::SletBemerkning()
{
    TPreviewBemerkningStateCO *r = AktuelBemerkning();
    if (!r || r->bemerkningNiveau() != QLatin1Char('E') || ErUdloebet(r))
        return;
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1;
    // Read before the call, which is handed r itself and may change it. Afterwards it decides
    // whether a line that stays gets its picture drawn again.
    const bool fraEjendom = r->oprindelsesKode() == QLatin1Char('E');
    // The grid keeps its reference until the row goes.
    r->IncRefCount();
    const auto frigiv = qScopeGuard([r] { r->Free(); });
    const bool slettet = Kald(r, [&] {
        system->opgoerelseBillederFacade()->deleteBemPreview(
            system->aktuelKredsnr(), systemNummer, FBestillingsnummer, r);
    });
    // A refusal has already been shown by Kald, and the grid is left as it is.
    if (!slettet)
        return;
    // The facade deletes the remark on the client too when the server answers it without id.
    if (r->LogicallyDeleted() && grBemerkninger->RowOfObject(r) >= 0)
        grBemerkninger->RemoveObject(r);
    else if (!fraEjendom)
        TegnBillede(r);
    // When a row has been removed the following ones have moved up, so their heights must be set
    // again.
    OpdaterBilleder();
    grBemerkninger->RedrawList();
    OpdaterPopup();
}

void TfmPreviewBemerkninger::AabnBemerkning()
{
    // The row must be let go before the dialog opens; if that is refused, nothing is opened.
    if (!grBemerkninger->UpdateCurrentRow())
        return;
    TPreviewBemerkningStateCO *r = AktuelBemerkning();
    if (!r || !ErBemerkningsLinie(r))
        return;
    // Keeps the remark alive while the dialog is open and through the save, whatever happens to
    // the grid's own reference meanwhile.
    r->IncRefCount();
    const auto frigiv = qScopeGuard([r] { r->Free(); });
    // The test is on the origin code and not on the level that the menu uses for deletion. Other
    // remarks and expired ones open with editing switched off.
    const bool redigerbar = r->oprindelsesKode() == QLatin1Char('E') && !ErUdloebet(r);
    QString tekst = r->tekst();
    QString rtf;
    if (!TfrmRichTextEditDialog2::EditRtf(this, QString(), tekst, rtf, redigerbar))
        return;
    // A remark that had no text id is marked as new, the same mark as in NyBemerkning and Skift.
    // An existing id is kept, so the change belongs to that text.
    if (r->tekstId().isEmpty())
        r->SettekstId(QStringLiteral("[NEW]"));
    r->Settekst(TfrmRichTextEditDialog2::UdenLinieskift(rtf));
    // Must come after the new text is set. OpdaterBilleder leaves existing pictures alone, and the
    // row would go on showing the former text.
    TegnBillede(r);
    Gem(r);
    OpdaterBilleder();
    const int raekke = grBemerkninger->RowOfObject(r);
    if (raekke >= 0)
        grBemerkninger->RedrawRow(raekke);
    grBemerkninger->UpdateCurrentRow();
    OpdaterPopup();
}

bool TfmPreviewBemerkninger::Gem(TPreviewBemerkningStateCO *Bemerkning)
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlem() ? system->aktueltMedlem()->systemNummer() : -1;
    // A new remark whose answer was lost is looked for in the preview before the save goes again, which would
    // store a second remark beside it.
    return Kald(Bemerkning, [&] {
        GemEnGang(
            [&] {
                system->opgoerelseBillederFacade()->saveBemPreview(
                    system->aktuelKredsnr(), systemNummer, FBestillingsnummer, Bemerkning);
            },
            [&] {
                // Asks with the sub-type and edition kept by VisBemerkninger, so the search covers
                // the same preview as the grid, whose present list is passed along.
                return system->opgoerelseBillederFacade()->bemPreviewGemt(system->aktuelKredsnr(), systemNummer,
                    FBilledUndertype, FUdgave, Bemerkning, grBemerkninger->GetObjectList());
            });
    });
}

// True means that Handling went through. With a panel a failure is shown there and comes back as
// false, so callers must test the result before they change the grid; without one it leaves as an
// exception.
bool TfmPreviewBemerkninger::Kald(TPreviewBemerkningStateCO *Bemerkning, const std::function<void()> &Handling)
{
    // Without a panel the refusal goes on to the caller.
    if (!FFejlpanel) {
        MedGenforsoeg(Handling);
        return true;
    }
    return TfrmQ27::KaldOgVisFejl(FFejlpanel, [&] { MedGenforsoeg(Handling); },
        {.Ryd = true, .Obj = Bemerkning, .Bip = true, .KastUdenFejl = false});
}

void TfmPreviewBemerkninger::CelleFarver(
    const TPreviewBemerkningStateCO *Bemerkning, const QString &Kolonne, QColor &Baggrund, QColor &Forgrund) const
{
    // Grey is the starting point for all cells; only the text cell of an unexpired line gets
    // another background below.
    Baggrund = kBemGraa;
    if (Kolonne != QString::number(TekstKolonne)) {
        // The level of a value lies in a property with the same name plus Niv: navn leads to
        // navnNiv and column 5 to gyldigFraNiv. Where the class has no such property, the text
        // colour is left as it came.
        const QString egenskab = BemEgenskab(Kolonne) + QStringLiteral("Niv");
        if (!Bemerkning->ClassType()->FindProperty(egenskab))
            return;
        const QString niveau
            = const_cast<TPreviewBemerkningStateCO *>(Bemerkning)->GetPropertyByName(egenskab).toString();
        // Green marks a value set at level E, or one changed here and marked with a star by Skift.
        if (niveau.startsWith(QLatin1Char('E')) || niveau.startsWith(QLatin1Char('*')))
            Forgrund = kBemNiveauFarve;
        return;
    }
    if (ErUdloebet(Bemerkning))
        return;
    // White and dark are also the backgrounds TegnBillede renders on, so for a remark line the
    // picture and the cell around it should be kept in the same colour.
    Baggrund = kBemHvid;
    if (!ErBemerkningsLinie(Bemerkning) && ErFremhaevet(Bemerkning)) {
        Baggrund = kBemMoerk;
        Forgrund = kBemHvid;
    }
}

void TfmPreviewBemerkninger::CelleSkrift(
    const TPreviewBemerkningStateCO *Bemerkning, const QString &Kolonne, QFont &Skrift) const
{
    // A remark line carries its own fonts in the picture, so the cell font matters only for plain
    // text lines.
    if (Kolonne != QString::number(TekstKolonne) || ErBemerkningsLinie(Bemerkning))
        return;
    const QString f = Bemerkning->formatering();
    if (f == QLatin1String("FS") || f == QLatin1String("NS") || f == QLatin1String("FN"))
        Skrift.setBold(true);
    // Independent of the bold above: an expired line with FS is both bold and italic.
    if (ErUdloebet(Bemerkning))
        Skrift.setItalic(true);
}
