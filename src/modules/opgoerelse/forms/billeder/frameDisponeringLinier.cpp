/*
 * Shows income-disposition lines in a tree grid, with one base for the fixed lines and for the tab
 * lines that have sliders. The derived constructors call OpretKolonner, which sets up the columns
 * and the grid's callbacks. VisFasteLinier and VisFaneLinier keep the state they are given, and
 * VisLinier turns its lines into objects, hands them to the grid, builds the nodes and fits the
 * widths. From then on the grid asks back for texts, fonts, colours and sliders. A slider is made
 * when its cell is first initialised and is then kept on its line; leaving it posts a notice to
 * the outermost form, and nothing is saved here.
 */
#include "modules/opgoerelse/forms/billeder/frameDisponeringLinier.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include "controls/Q27Form.h"
#include "controls/Q27Layout.h"
#include "controls/Q27XTrackBar.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectController.h"
#include "modules/main/FacadeCalls.h"
#include "modules/opgoerelse/forms/FSkalaDlg.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"
#include "platform/KOVMessages.h"

namespace {

const QColor kDispMaerkeFarve(0, 0, 128);
// A value column without a value.
constexpr double kDispIngenVaerdi = -1e125;
constexpr int kDispTekstKolonne = 0;
// The least width of a value column in pixels; TilpasVaerdiKolonner widens from here and does not
// go below it.
constexpr int kDispVaerdiBredde = 62;

// Gives null for a null object and for one of another class, so callers test the result instead of
// the type. The const is cast away because the callers also need to change the line, for example
// to give it a slider.
TIndkomstDisponeringLinieStateCO *DispLinieAf(const TKOVForretningsKlasse *Obj)
{
    return dynamic_cast<TIndkomstDisponeringLinieStateCO *>(const_cast<TKOVForretningsKlasse *>(Obj));
}

// The titles above the sliders' column, over its title cell (the grid paints none for it).
class TSkyderTitel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The background is filled first, as the widget lies over the grid and has to cover what
        // is under it.
        QPainter maler(this);
        maler.fillRect(rect(), palette().color(QPalette::Button));
        const QRect r = rect();
        maler.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Altid max"));
        maler.drawText(r.adjusted(100, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Min"));
        // Placed from the right edge, unlike the other two titles: at a width of 215 the right
        // edge is 214 and the text starts at 159. It therefore follows the edge when the column is
        // widened.
        maler.drawText(QRect(r.right() - 55, r.top() + 1, 55, r.height() - 1), Qt::AlignLeft | Qt::AlignTop,
            QStringLiteral("Max"));
    }
};

} // namespace

// Nodes -------------------------------------------------------------------------------------------------------

TOpgorelseIndkomstDispSkatNode::TOpgorelseIndkomstDispSkatNode(TIndkomstDisponeringLinieStateCO *Linie)
    : TNode(true, Linie->niveau(), kDispMaerkeFarve, Linie)
{ }

bool TOpgorelseIndkomstDispSkatNode::Equals(const TKOVForretningsKlasse *Obj) const
{
    // Lines are compared by id and not by address, because VisLinier makes new objects each time
    // and the same line then has another address.
    return Obj && objekt && Obj->ObjectID() == objekt->ObjectID();
}

std::unique_ptr<TNode> TOpgorelseIndkomstDispSkatNodeContainer::NyNode(TKOVForretningsKlasse *Objekt)
{
    // The type is checked before the node is made, since the node's constructor reads the line's
    // level at once and could not take a null.
    TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Objekt);
    if (!linie)
        throw EKOVFrameworkError(
            QStringLiteral("TOpgorelseIndkomstDispSkatNodeContainer: the object is no income-disposition line"));
    return std::make_unique<TOpgorelseIndkomstDispSkatNode>(linie);
}

std::unique_ptr<TNodeContainer> TOpgorelseIndkomstDispSkatNodeContainer::NyContainer() const
{
    return std::make_unique<TOpgorelseIndkomstDispSkatNodeContainer>();
}

// TfmDisponeringLinier ----------------------------------------------------------------------------------------

TfmDisponeringLinier::TfmDisponeringLinier(QWidget *Parent)
    : TframeQ27(Parent)
{
    using namespace Q27Layout;
    Build(this, Column({Q27_CONTROL(tgrDispLinier)}).Margins(0), {Q27_CONTROLLER(pocDispLinier)});
}

TfmDisponeringLinier::~TfmDisponeringLinier()
{
    // Unhooked while both the grid and the controller still exist; what they own is torn down
    // after this body.
    tgrDispLinier->SetKOVLookupObjectController(nullptr);
}

void TfmDisponeringLinier::OpretKolonner()
{
    // SkyderKolonne is both the index of the slider column and the number of columns before it, so
    // adding one gives the count with sliders.
    const int antal = MedSkydere() ? SkyderKolonne + 1 : SkyderKolonne;
    for (int i = 0; i < antal; ++i) {
        TObjectColumn *kolonne = tgrDispLinier->KOVColumns()->Add();
        // No cell is typed in directly; a value is changed through the slider or the scale dialog.
        kolonne->ReadOnly = true;
        kolonne->Editable = false;
        // The summary and a tab with its sliders side by side on a 1280 pixels wide screen. The text column
        // grows with the grid's font; the values, texts of their own, keep their width.
        if (i == kDispTekstKolonne) {
            kolonne->ColType = tyString;
            kolonne->ColWidth = MedSkydere() ? 155 : 165;
        } else if (i < SkyderKolonne) {
            kolonne->ColType = tyAutomatic;
            kolonne->ColWidth = kDispVaerdiBredde;
            kolonne->ColAlignment = taRightJustify;
        } else {
            kolonne->ColType = tyEmbeddedObject;
            // The same name is given to each slider in SkyderInit, and the two must be kept alike.
            kolonne->PropertyName = QStringLiteral("Skyder");
            kolonne->ColWidth = 215;
        }
    }
    tgrDispLinier->SetKOVEditable(false);
    tgrDispLinier->Loaded();
    tgrDispLinier->SetallExpanded(true);
    pocDispLinier->SetKOVClassType<TIndkomstDisponeringLinieStateCO>();
    tgrDispLinier->SetKOVLookupObjectController(pocDispLinier);

    // The handler the grid already has is kept and run after HentVaerdi, so it works on the
    // filled-in value. Setting the new handler without this would drop it.
    const TQ27TreeGrid::TOnKOVGetValue indryk = tgrDispLinier->OnKOVGetValue();
    tgrDispLinier->SetOnKOVGetValue(
        [this, indryk](QObject *Sender, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
            HentVaerdi(Obj, Col, Value);
            if (indryk)
                indryk(Sender, Obj, Col, Value);
        });
    tgrDispLinier->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &, QFont &Font) {
        if (const TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj)) {
            // The line can add bold, italic or underline but not remove what the font already had,
            // so the grid's own marking survives.
            Font.setBold(Font.bold() || linie->fed());
            Font.setItalic(Font.italic() || linie->kursiv());
            Font.setUnderline(Font.underline() || linie->underStreg());
        }
    });
    tgrDispLinier->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &, QColor &Baggrund, QColor &) {
        if (TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj))
            CelleFarver(linie, Baggrund);
    });
    // One rule for both rows and fields, so the two cannot disagree. An object that is no line of
    // this kind is not editable.
    const auto redigerbar = [](TKOVForretningsKlasse *Obj) {
        const TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj);
        return linie && !linie->skrivebeskyttet();
    };
    tgrDispLinier->SetOnKOVRowEditAllowed(
        [redigerbar](TKOVForretningsKlasse *Obj, bool &EditAllowed) { EditAllowed = redigerbar(Obj); });
    tgrDispLinier->SetOnKOVFieldEditAllowed([redigerbar](TKOVForretningsKlasse *Obj, const QString &,
                                                bool &EditAllowed) { EditAllowed = redigerbar(Obj); });
}

TIndkomstDisponeringLinieStateCO *TfmDisponeringLinier::AktuelLinie() const
{
    return DispLinieAf(tgrDispLinier->GetCurrentObject());
}

QList<TIndkomstDisponeringLinieStateCO *> TfmDisponeringLinier::Linier() const
{
    // The pointers still belong to the grid's list, so a caller must not free them or hold on to
    // them past the next VisLinier.
    QList<TIndkomstDisponeringLinieStateCO *> linier;
    const TKOVObjectList *alle = tgrDispLinier->listeAlle();
    for (int i = 0; alle && i < alle->Count(); ++i) {
        if (TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(alle->Objects(i)))
            linier.append(linie);
    }
    return linier;
}

QString TfmDisponeringLinier::VaerdiTekst(const TIndkomstDisponeringLinieStateCO *Linie, int Kolonne)
{
    double vaerdi = 0;
    int decimaler = 0;
    QString tekst;
    // Each value column has its own value, number of decimals and text on the line; the text
    // column and the slider column fall to the default and give an empty string.
    switch (Kolonne) {
    case 1:
        vaerdi = Linie->vaerdi1();
        decimaler = Linie->antalDec1();
        tekst = Linie->kolTekst1();
        break;
    case 2:
        vaerdi = Linie->vaerdi2();
        decimaler = Linie->antalDec2();
        tekst = Linie->kolTekst2();
        break;
    case 3:
        vaerdi = Linie->vaerdi3();
        decimaler = Linie->antalDec3();
        tekst = Linie->kolTekst3();
        break;
    case 4:
        vaerdi = Linie->vaerdi4();
        decimaler = Linie->antalDec4();
        tekst = Linie->kolTekst4();
        break;
    default:
        return {};
    }
    // Exact comparison works here because the mark is a fixed constant and not a calculated
    // number. Such a cell shows its text alone, where a value of 12.5 with one decimal and the
    // text "%" shows the formatted number followed by "%".
    if (vaerdi == kDispIngenVaerdi)
        return tekst;
    return TKOVNumEdit::FormatFloat(vaerdi, 10, decimaler, true) + tekst;
}

void TfmDisponeringLinier::HentVaerdi(TKOVForretningsKlasse *Obj, int Col, QVariant &Value) const
{
    const TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj);
    if (!linie)
        return;
    // For the slider column Value is left as it came.
    if (Col == kDispTekstKolonne)
        Value = linie->linieTekst();
    else if (Col < SkyderKolonne)
        Value = VaerdiTekst(linie, Col);
}

void TfmDisponeringLinier::CelleFarver(TIndkomstDisponeringLinieStateCO *Linie, QColor &Baggrund) const
{
    if (Linie->skrivebeskyttet())
        Baggrund = palette().color(QPalette::Button);
}

void TfmDisponeringLinier::VisLinier(const opgoerelsebilleder::IndkomstDisponeringLinieStateArray &Linier)
{
    // Null or empty input takes the same way and leaves the grid without lines. The order matters:
    // the nodes are built from the list, and the widths are measured on it, so the grid must have
    // it first.
    std::unique_ptr<TKOVObjectList> liste(
        FacadeCalls::ListFromStates(TIndkomstDisponeringLinieStateCO::StaticClass(), FacadeCalls::ToStates(Linier)));
    tgrDispLinier->SetlisteAlle(std::move(liste));
    tgrDispLinier->BuildNodes(std::make_unique<TOpgorelseIndkomstDispSkatNodeContainer>(), kDispTekstKolonne);
    tgrDispLinier->ExpandAll();
    TilpasVaerdiKolonner();
}

void TfmDisponeringLinier::TilpasVaerdiKolonner()
{
    // The designed width holds a million; a farm's turnover in tens of millions must not lose its first digits.
    QFont fed = tgrDispLinier->font();
    // Measured in bold because single lines can be bold, and a width fitted to the plain font
    // could cut them off.
    fed.setBold(true);
    const QFontMetrics maal(fed);
    // Room beside the text, as wide as two digits in the same font.
    const int luft = maal.horizontalAdvance(QStringLiteral("00"));
    const TKOVObjectList *linier = tgrDispLinier->listeAlle();
    for (int col = kDispTekstKolonne + 1; col < SkyderKolonne && col < tgrDispLinier->ColCount(); ++col) {
        // Starts from the least width for each column, so a column widened for earlier lines
        // narrows again. With a margin of 16, a text of 80 pixels gives 96, while one of 40 gives
        // 56 and the column stays at 62.
        int bredde = kDispVaerdiBredde;
        for (int i = 0; linier && i < linier->Count(); ++i) {
            if (const TIndkomstDisponeringLinieStateCO *linie
                = DispLinieAf(dynamic_cast<TKOVForretningsKlasse *>(linier->Items(i))))
                bredde = std::max(bredde, maal.horizontalAdvance(VaerdiTekst(linie, col)) + luft);
        }
        tgrDispLinier->SetColWidths(col, bredde);
    }
}

void TfmDisponeringLinier::VisFaneLinier(const opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState &Fane)
{
    // A null state is kept too, and it empties the grid instead of leaving the former tab's lines
    // on show.
    FFane = Fane;
    VisLinier(Fane ? Fane->linier() : opgoerelsebilleder::IndkomstDisponeringLinieStateArray());
}

void TfmDisponeringLinier::VisFasteLinier(const opgoerelsebilleder::IndkomstDisponeringArbejdsblokFastState &Fast)
{
    FFast = Fast;
    VisLinier(Fast ? Fast->linier() : opgoerelsebilleder::IndkomstDisponeringLinieStateArray());
}

// TfmDisponeringFastLinier ------------------------------------------------------------------------------------

TfmDisponeringFastLinier::TfmDisponeringFastLinier(QWidget *Parent)
    : TfmDisponeringLinier(Parent)
{
    setObjectName(QStringLiteral("fmFastLinie"));
    OpretKolonner();
}

void TfmDisponeringFastLinier::SaetAktivFane(const QString &Kode)
{
    // Nothing is repainted when the tab is the same as before.
    if (Kode == FAktivFane)
        return;
    FAktivFane = Kode;
    // A repaint is enough, since the colour is worked out by CelleFarver as the cells are drawn;
    // the lines and nodes stay as they are.
    tgrDispLinier->viewport()->update();
}

void TfmDisponeringFastLinier::CelleFarver(TIndkomstDisponeringLinieStateCO *Linie, QColor &Baggrund) const
{
    // The base goes first, so that the active tab's colour wins over the grey of a write-protected
    // line.
    TfmDisponeringLinier::CelleFarver(Linie, Baggrund);
    if (Linie->billedKodeHenvisning() == FAktivFane)
        Baggrund = AktivFaneFarve;
}

// TfmDisponeringFaneLinier ------------------------------------------------------------------------------------

TfmDisponeringFaneLinier::TfmDisponeringFaneLinier(QWidget *Parent)
    : TfmDisponeringLinier(Parent)
{
    OpretKolonner();
    // A child of the grid, which deletes it. It stays hidden until SkyderTegn has found the title
    // cell's place.
    FTitel = new TSkyderTitel(tgrDispLinier);
    FTitel->setObjectName(QStringLiteral("Skydertitel"));
    FTitel->hide();
    {
        // A row as high as a slider with its position label.
        TQ27XTrackBar maal;
        // The height is only ever raised: a slider of 34 lifts a default of 20 to 34, while a
        // default of 40 stays.
        tgrDispLinier->SetDefaultRowHeight(qMax(tgrDispLinier->DefaultRowHeight(), maal.sizeHint().height()));
    }
    tgrDispLinier->SetOnKOVEmbeddedObjectInit(
        [this](TKOVForretningsKlasse *Obj, int, QWidget *, const QRect &Rect) { SkyderInit(Obj, Rect); });
    tgrDispLinier->SetOnKOVEmbeddedObjectDraw([this](TKOVForretningsKlasse *Obj, const QString &, int ACol, int ARow,
                                                  const QRect &Rect) { SkyderTegn(Obj, ACol, ARow, Rect); });
    tgrDispLinier->SetOnKOVEmbeddedObjectExit(
        [this](TKOVForretningsKlasse *Obj, const QString &) { SkyderForladt(Obj); });
    // Return and double-click share this handler, so both open the scale dialog under the same
    // conditions.
    const auto skala = [this](TKOVForretningsKlasse *Obj, IEmbeddedObject *) { AabnSkala(DispLinieAf(Obj)); };
    tgrDispLinier->SetOnKOVEmbeddedObjectReturnKey(skala);
    tgrDispLinier->SetOnKOVEmbeddedObjectLButtonDBClick(skala);
}

TfrmQ27 *TfmDisponeringFaneLinier::EjerForm()
{
    // Looked up at the first need, as the frame may not yet sit in a form when it is constructed.
    // A null result is not final: the next call looks again.
    if (!FEjerForm)
        FEjerForm = FindYdersteForm(this);
    return FEjerForm;
}

void TfmDisponeringFaneLinier::IndlaesSkyder(TIndkomstDisponeringLinieStateCO *Linie)
{
    TQ27XTrackBar *skyder = Linie ? Linie->Skyder() : nullptr;
    if (!skyder)
        return;
    const opgoerelsebilleder::IndkomstDisponeringSkalaState skala = Linie->skala();
    // Both the flag and a scale are required, because Setup reads its limits from the scale. A
    // line without them keeps its slider, but hidden.
    if (Linie->harSkalaFelt() && skala) {
        skyder->Setup(
            skala->maxSkala(), skala->minSkala(), skala->aktuelSkala(), skala->erMaxSat(), skala->maxSkalBruges());
        // A write-protected line still shows its position, only without letting the user move it.
        skyder->setEnabled(!Linie->skrivebeskyttet());
        skyder->setVisible(true);
    } else {
        skyder->setVisible(false);
    }
}

void TfmDisponeringFaneLinier::SkyderInit(TKOVForretningsKlasse *Obj, const QRect &Rect)
{
    TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj);
    if (!linie)
        return;
    // Made once for each line; when the cell is initialised again the existing slider is only
    // moved, so its position is kept.
    if (!linie->Skyder()) {
        auto *skyder = new TQ27XTrackBar(tgrDispLinier);
        skyder->setObjectName(QStringLiteral("Skyder"));
        skyder->SetPropertyName(QStringLiteral("Skyder"));
        skyder->SetObject(linie);
        // Hidden at first, so that it does not appear before IndlaesSkyder has decided whether the
        // line has a scale.
        skyder->setVisible(false);
        // Must come before IndlaesSkyder, which finds the slider through the line and would
        // otherwise return without doing anything.
        linie->SetSkyder(skyder);
        IndlaesSkyder(linie);
    }
    // The cell is in the viewport's coordinates; the slider is the grid's child.
    linie->Skyder()->SetBoundsRect(Rect.translated(tgrDispLinier->viewport()->pos()));
}

void TfmDisponeringFaneLinier::SkyderTegn(TKOVForretningsKlasse *Obj, int ACol, int ARow, const QRect &Rect)
{
    TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj);
    // Title rows, other columns and lines whose slider is not yet made are passed over.
    if (ACol != SkyderKolonne || ARow < tgrDispLinier->FixedRows() || !linie || !linie->Skyder())
        return;
    // Placed again at each drawing, so that the slider follows its cell when the grid is scrolled
    // or resized.
    linie->Skyder()->SetBoundsRect(Rect.translated(tgrDispLinier->viewport()->pos()));
    // The title follows its cell in the same way, and is hidden when the grid gives no usable
    // rectangle for it.
    const QRect titel = tgrDispLinier->CellRect(SkyderKolonne, 0);
    FTitel->setGeometry(titel.translated(tgrDispLinier->viewport()->pos()));
    FTitel->setVisible(titel.isValid() && !titel.isEmpty());
}

// The slider travels in the notice as an IEmbeddedObject pointer turned into a number. The
// receiver must cast it back to that same type, because the address of that base can differ from
// the slider's own, and the slider must still exist when the posted notice is handled.
void TfmDisponeringFaneLinier::SkyderForladt(TKOVForretningsKlasse *Obj)
{
    TIndkomstDisponeringLinieStateCO *linie = DispLinieAf(Obj);
    TfrmQ27 *ejer = EjerForm();
    if (!linie || !linie->Skyder() || !ejer)
        return;
    // The form saves after the grid has finished with the notice.
    PostKOVMessage(ejer, KOVMsg::EmbeddedEvent, KOVEmbeddedNotice::Exit,
        reinterpret_cast<qintptr>(static_cast<IEmbeddedObject *>(linie->Skyder())));
}

void TfmDisponeringFaneLinier::AabnSkala(TIndkomstDisponeringLinieStateCO *Linie)
{
    TQ27XTrackBar *skyder = Linie ? Linie->Skyder() : nullptr;
    const opgoerelsebilleder::IndkomstDisponeringSkalaState skala = Linie ? Linie->skala() : nullptr;
    // The dialog stays shut for a line without slider or scale, for one set to its maximum and for
    // a write-protected one.
    if (!skyder || !skala || skala->erMaxSat() || Linie->skrivebeskyttet())
        return;
    int vaerdi = skala->aktuelSkala();
    // The dialog changes vaerdi in place. If it started at 30 and the slider stands at 30, an
    // answer of 30 does nothing, while 45 moves the slider and marks it.
    if (!TfrmSkala::Vis(this, skala->minSkala(), skala->maxSkala(), vaerdi) || vaerdi == skyder->Position())
        return;
    skyder->SetPosition(vaerdi);
    // The mark is set after the position, so the new value is in place when the slider counts as
    // changed.
    skyder->SetModified(true);
}
