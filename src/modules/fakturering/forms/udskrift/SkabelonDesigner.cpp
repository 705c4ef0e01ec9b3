/*
 * Lets the user build a report template by hand: bands and the views in them are painted on a
 * surface, while an inspector table and two trees sit beside it. Changes from mouse, keys and tool
 * bars mostly run the same path: Husk saves the whole design as XML, the design is altered, and
 * Aendring refreshes the surface, the panes and the actions. The selection is a pair of plain
 * pointers into the design, shared by the surface and the designer, so code that deletes or
 * reloads parts of the design must clear them or find them again before Aendring reads them.
 */
#include "modules/fakturering/forms/udskrift/SkabelonDesigner.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "kovtools/KOVTitelPlads.h"
#include "platform/Report.h"

namespace {

// The strip above each band that names it.
constexpr int kBaandStrimmel = 18;
// The first strip starts this many pixels from the top, and the same gap follows after each page.
constexpr int kFladeMargen = 12;
// How near an edge the mouse must be to size instead of move.
constexpr double kGreb = 5;
// An undo step is the whole design as XML, so Husk drops the oldest one once it holds more than
// this.
constexpr int kMaksFortryd = 200;
// A type of its own lets the surface tell a field from other dragged text. The data is the data
// set and the field in UTF-8 with a line break between them.
const char kFeltMime[] = "application/x-q27-skabelonfelt";

// Tekst is what the user reads, Navn the stem of new band names and of the menu actions' object
// names. A kind without a row gets an empty text in BaandKindTekst and the stem "Band" in
// BaandNavn.
const struct
{
    TBandKind Kind;
    const char *Tekst;
    const char *Navn;
} kBaandArter[] = {
    {TBandKind::ReportTitle, "Rapporttitel", "ReportTitle"},
    {TBandKind::PageHeader, "Sidehoved", "PageHeader"},
    {TBandKind::Header, "Overskrift", "Header"},
    {TBandKind::MasterData, "Stamdata", "MasterData"},
    {TBandKind::DetailData, "Detaljedata", "DetailData"},
    {TBandKind::Footer, "Fod", "Footer"},
    {TBandKind::ReportSummary, "Rapportsum", "ReportSummary"},
    {TBandKind::PageFooter, "Sidefod", "PageFooter"},
};

// Stoerrelse is the size a new view starts with, in report units. The line has height 0, so its
// diagonal from top left to bottom right is a level stroke. IndsaetObjekt takes name and bounds
// from here, so a new kind needs a row.
const struct
{
    TDesignObjectKind Kind;
    const char *Tekst;
    const char *Praefiks;
    QSizeF Stoerrelse;
} kObjektArter[] = {
    {TDesignObjectKind::Memo, "Tekst", "Memo", {120, 18}},
    {TDesignObjectKind::RichText, "Rich tekst", "Rich", {240, 36}},
    {TDesignObjectKind::Picture, "Billede", "Picture", {120, 60}},
    {TDesignObjectKind::Line, "Linie", "Line", {200, 0}},
    {TDesignObjectKind::Shape, "Figur", "Shape", {100, 40}},
};

QString ObjektArtTekst(TDesignObjectKind Kind)
{
    for (const auto &art : kObjektArter)
        if (art.Kind == Kind)
            return QString::fromUtf8(art.Tekst);
    return QString();
}

// These two kinds show their data set in the title, or say that they have none.
bool ErDatabaand(const TDesignBand &Baand)
{
    return Baand.Kind == TBandKind::MasterData || Baand.Kind == TBandKind::DetailData;
}

// A data band without a data set reads "Stamdata: MasterData1 (intet datasæt)"; a title band reads
// just "Rapporttitel: ReportTitle1".
QString BaandTitel(const TDesignBand &Baand)
{
    QString titel = BaandKindTekst(Baand.Kind) + QStringLiteral(": ") + Baand.Name;
    if (ErDatabaand(Baand))
        titel += QStringLiteral(" (") + (Baand.DataSet.isEmpty() ? QStringLiteral("intet datasæt") : Baand.DataSet)
            + QLatin1Char(')');
    return titel;
}

} // namespace

QString BaandKindTekst(TBandKind Kind)
{
    for (const auto &art : kBaandArter)
        if (art.Kind == Kind)
            return QString::fromUtf8(art.Tekst);
    return QString();
}

// The page drawn with its bands one under the other, each under a strip that names it, the views in their
// bands at their report positions (one unit one pixel).
class TSkabelonDesignFlade : public QWidget
{
public:
    explicit TSkabelonDesignFlade(TSkabelonDesigner *Designer)
        : QWidget(Designer)
        , FDesigner(Designer)
    {
        setObjectName(QStringLiteral("flDesign"));
        // The arrow keys, Delete and the clipboard shortcuts reach the surface while it has the
        // focus, so it must be able to take it by click as well as by Tab.
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
        // Without tracking, moves arrive only while a button is down, and the cursor could not
        // show the grips beforehand.
        setMouseTracking(true);
        // Qt fills the background with the palette's window colour before paintEvent, which
        // therefore paints just the bands and leaves the grey around them.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xd8, 0xd8, 0xd8));
        setPalette(p);
    }

    // Where a band's area lies on the surface.
    struct TBaandPlads
    {
        // Points into the design, so a list of places must not be kept after bands are added,
        // removed or loaded anew.
        TDesignBand *Baand;
        // The strip is not part of it: it lies in the 18 pixels just above.
        QRectF Omraade;
    };

    // Works the layout out from the design on each call, so there is no stored copy to keep in
    // step. With bands of height 60 and 24, the first area starts at 12 + 18 = 30 and ends at 90;
    // two pixels of gap and the next strip put the second at 110 to 134. Painting, hit testing and
    // drops all build on this, which keeps what is seen and what is hit the same.
    std::vector<TBaandPlads> Pladser() const
    {
        std::vector<TBaandPlads> pladser;
        const TReportDesign *design = FDesigner->Design();
        if (!design)
            return pladser;
        double y = kFladeMargen;
        for (const auto &side : design->Pages()) {
            // The width comes from the page's own paper and orientation, so pages of one design
            // may differ.
            const double bredde = TReportPage(side->Orientation, side->Paper).PrintableSize().width();
            for (const auto &baand : side->Bands()) {
                y += kBaandStrimmel;
                // A band of height 0 still gets one pixel. The step to the next band below uses
                // the same minimum, or the bands would overlap.
                pladser.push_back({baand.get(), QRectF(kFladeMargen, y, bredde, std::max(baand->Height, 1.0))});
                y += std::max(baand->Height, 1.0) + 2;
            }
            y += kFladeMargen;
        }
        return pladser;
    }

    // Baand is compared but not read, so null or a band outside the design simply gives an empty
    // rectangle.
    QRectF Omraade(const TDesignBand *Baand) const
    {
        for (const TBaandPlads &plads : Pladser())
            if (plads.Baand == Baand)
                return plads.Omraade;
        return QRectF();
    }

    // Bounds count from the top left corner of the band, and this moves them to surface
    // coordinates. The answer depends on Parent, so it changes as soon as a view is given another
    // band.
    QRectF ObjektRekt(const TDesignObject &Objekt) const
    {
        const QRectF baand = Omraade(Objekt.Parent);
        return Objekt.Bounds.translated(baand.topLeft());
    }

    // The scroll area does not resize its widget, so the minimum size set here is what makes the
    // surface grow with the design and brings out the scroll bars.
    void Opdater()
    {
        double hoejde = kFladeMargen;
        double bredde = 200;
        for (const TBaandPlads &plads : Pladser()) {
            // The places run from top to bottom, so the last one decides the height; the width
            // needs the largest of them.
            hoejde = plads.Omraade.bottom() + 2;
            bredde = std::max(bredde, plads.Omraade.right());
        }
        setMinimumSize(int(bredde) + kFladeMargen, int(hoejde) + kFladeMargen);
        update();
    }

    // The kind that the next click places while FIndsaetter is set. The menu sets both, and the
    // next left click uses the mode up.
    TDesignObjectKind FNyArt = TDesignObjectKind::Memo;
    bool FIndsaetter = false;

protected:
    // Bands are painted in layout order and the selection last, so that no later band covers the
    // frame and its handles.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const std::vector<TBaandPlads> pladser = Pladser();
        if (pladser.empty()) {
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("Ingen skabelon"));
            return;
        }
        for (const TBaandPlads &plads : pladser) {
            const TDesignBand &baand = *plads.Baand;
            const QRectF strimmel(
                plads.Omraade.left(), plads.Omraade.top() - kBaandStrimmel, plads.Omraade.width(), kBaandStrimmel);
            // A chosen view also has its band in ValgtBaand, so the strip is lit only when no view
            // is chosen.
            const bool valgt = &baand == FDesigner->ValgtBaand() && !FDesigner->ValgtObjekt();
            p.fillRect(strimmel, valgt ? QColor(0x9c, 0xc3, 0xe6) : QColor(0xe8, 0xe8, 0xe8));
            p.setPen(Qt::black);
            QFont lille = font();
            lille.setPointSizeF(8);
            p.setFont(lille);
            p.drawText(strimmel.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, BaandTitel(baand));
            p.fillRect(plads.Omraade, baand.Visible ? Qt::white : QColor(0xf4, 0xf4, 0xf4));
            p.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 0, Qt::DotLine));
            p.drawRect(plads.Omraade);
            p.save();
            // A view that reaches outside its band is cut at the edge here, while the selection
            // frame further down still shows its full size. The extra pixel leaves room for lines
            // on the right and lower edge.
            p.setClipRect(plads.Omraade.adjusted(0, 0, 1, 1));
            // Later views are painted over earlier ones; ObjektVed searches backwards to match.
            for (const auto &objekt : baand.Objects())
                TegnObjekt(p, *objekt, objekt->Bounds.translated(plads.Omraade.topLeft()));
            p.restore();
        }
        if (const TDesignObject *valgt = FDesigner->ValgtObjekt()) {
            const QRectF r = ObjektRekt(*valgt);
            p.setPen(QPen(QColor(0x00, 0x60, 0xc0), 0, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x00, 0x60, 0xc0));
            for (const QPointF &hjoerne : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                p.drawRect(QRectF(hjoerne - QPointF(2.5, 2.5), QSizeF(5, 5)));
        }
    }

    // The casts rely on Kind telling the real class of the view. Save and restore keep its pen,
    // brush and font from spilling over to the next one.
    void TegnObjekt(QPainter &P, const TDesignObject &Objekt, const QRectF &R)
    {
        P.save();
        switch (Objekt.Kind()) {
        case TDesignObjectKind::Memo: {
            const auto &memo = static_cast<const TDesignMemo &>(Objekt);
            if (memo.FillColour.isValid())
                P.fillRect(R, memo.FillColour);
            QFont f(memo.Font.Name);
            // Points become pixels at 96 to the inch, the unit of the surface: 9 points give 12
            // pixels, 10 points give 13.33 and so 13. Qt refuses a pixel size of 0, hence the
            // minimum of 1.
            f.setPixelSize(std::max(1, int(std::lround(memo.Font.Size * 96.0 / 72.0))));
            f.setBold(memo.Font.Bold);
            f.setItalic(memo.Font.Italic);
            f.setUnderline(memo.Font.Underline);
            f.setStrikeOut(memo.Font.StrikeOut);
            P.setFont(f);
            P.setPen(memo.Font.Colour);
            // Wrapping, horizontal and vertical alignment are separate bits that are gathered into
            // one flag word for drawText.
            int justering = memo.WordWrap ? Qt::TextWordWrap : 0;
            switch (memo.HAlign) {
            case TReportText::THAlign::Right:
                justering |= Qt::AlignRight;
                break;
            case TReportText::THAlign::Center:
                justering |= Qt::AlignHCenter;
                break;
            case TReportText::THAlign::Justify:
                justering |= Qt::AlignJustify;
                break;
            default:
                justering |= Qt::AlignLeft;
            }
            justering |= memo.VAlign == TReportText::TVAlign::Bottom ? Qt::AlignBottom
                : memo.VAlign == TReportText::TVAlign::Center        ? Qt::AlignVCenter
                                                                     : Qt::AlignTop;
            P.drawText(R.adjusted(2, 0, -2, 0), justering, memo.Text);
            P.setPen(QPen(memo.FrameColour, memo.FrameWidth));
            // FrameLines is a set of bits, so each side is tested and drawn by itself.
            if (memo.FrameLines & TReportText::FrameLeft)
                P.drawLine(R.topLeft(), R.bottomLeft());
            if (memo.FrameLines & TReportText::FrameRight)
                P.drawLine(R.topRight(), R.bottomRight());
            if (memo.FrameLines & TReportText::FrameTop)
                P.drawLine(R.topLeft(), R.topRight());
            if (memo.FrameLines & TReportText::FrameBottom)
                P.drawLine(R.bottomLeft(), R.bottomRight());
            // A memo without a frame gets a dotted outline, or an empty one could not be seen on
            // the white band.
            if (!memo.FrameLines) {
                P.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0, Qt::DotLine));
                P.drawRect(R);
            }
            break;
        }
        // The content is not rendered: a tinted box with the tag, if there is one, stands in for
        // it.
        case TDesignObjectKind::RichText:
            P.fillRect(R, QColor(0xfb, 0xf6, 0xe0));
            P.setPen(QPen(QColor(0xa0, 0x90, 0x50), 0, Qt::DotLine));
            P.drawRect(R);
            P.drawText(R.adjusted(2, 0, -2, 0), Qt::AlignTop | Qt::AlignLeft,
                QStringLiteral("Rich tekst")
                    + (Objekt.TagStr.isEmpty() ? QString() : QStringLiteral(" [") + Objekt.TagStr + QLatin1Char(']')));
            break;
        case TDesignObjectKind::Picture: {
            const auto &billede = static_cast<const TDesignPicture &>(Objekt);
            // The image is stretched to the view's rectangle, whatever its own proportions;
            // without one a tinted box shows the area and the tag.
            if (!billede.Picture.isNull())
                P.drawImage(R, billede.Picture);
            else
                P.fillRect(R, QColor(0xe6, 0xee, 0xf6));
            P.setPen(QPen(QColor(0x60, 0x80, 0xa0), 0, Qt::DotLine));
            P.drawRect(R);
            if (billede.Picture.isNull())
                P.drawText(R, Qt::AlignCenter,
                    QStringLiteral("Billede")
                        + (Objekt.TagStr.isEmpty() ? QString() : QLatin1Char('\n') + Objekt.TagStr));
            break;
        }
        case TDesignObjectKind::Line: {
            const auto &linie = static_cast<const TDesignLine &>(Objekt);
            // A width below half a unit is drawn as half a unit, so that a line set to 0 keeps a
            // thin stroke.
            P.setPen(QPen(linie.Colour, std::max(linie.Width, 0.5)));
            P.drawLine(R.topLeft(), R.bottomRight());
            break;
        }
        case TDesignObjectKind::Shape: {
            const auto &figur = static_cast<const TDesignShape &>(Objekt);
            P.setPen(QPen(figur.FrameColour, figur.FrameWidth));
            // A default brush paints nothing, so a figure without a valid fill colour is drawn as
            // an outline and shows what lies under it.
            P.setBrush(figur.FillColour.isValid() ? QBrush(figur.FillColour) : QBrush());
            P.drawRect(R);
            break;
        }
        }
        P.restore();
    }

    // Both loops run backwards, so where views overlap the one painted last is found. The hit goes
    // by the full bounds, so the part of a view cut off at its band's edge can also be clicked.
    TDesignObject *ObjektVed(const QPointF &Pos) const
    {
        const std::vector<TBaandPlads> pladser = Pladser();
        for (auto plads = pladser.rbegin(); plads != pladser.rend(); ++plads) {
            const auto &objekter = plads->Baand->Objects();
            for (auto objekt = objekter.rbegin(); objekt != objekter.rend(); ++objekt) {
                // A line is a zero-high rectangle: it is hit within the grip around it.
                const QRectF r = (*objekt)->Bounds.translated(plads->Omraade.topLeft()).adjusted(-2, -2, 2, 2);
                if (r.contains(Pos))
                    return objekt->get();
            }
        }
        return nullptr;
    }

    // The band whose area or strip holds Pos.
    TDesignBand *BaandVed(const QPointF &Pos, bool MedStrimmel = true) const
    {
        for (const TBaandPlads &plads : Pladser()) {
            // The strip counts when a band is chosen, but not when something is inserted or
            // dropped: a point in the strip would give a negative height within the band.
            const QRectF r = MedStrimmel ? plads.Omraade.adjusted(0, -kBaandStrimmel, 0, 0) : plads.Omraade;
            if (r.contains(Pos))
                return plads.Baand;
        }
        return nullptr;
    }

    // The band whose lower edge lies under Pos.
    TDesignBand *BaandKantVed(const QPointF &Pos) const
    {
        // The edge is caught within 3 pixels to either side. A band ending at 90 is caught from 87
        // to 93, which reaches into the strip of the next band at 92, so mousePressEvent must ask
        // for the edge before it asks for the band.
        for (const TBaandPlads &plads : Pladser())
            if (std::abs(Pos.y() - plads.Omraade.bottom()) <= 3 && Pos.x() >= plads.Omraade.left()
                && Pos.x() <= plads.Omraade.right())
                return plads.Baand;
        return nullptr;
    }

    // What a drag with the left button changes: a view's place, its right edge, lower edge or
    // both, or the height of a band. Intet means that no drag is going on.
    enum class TTraek { Intet, Flyt, Hoejre, Bund, Hjoerne, Baand };

    // Grips belong to the chosen view alone. For one whose right edge is at 120 and lower edge at
    // 18, the point (118, 16) is within 5 of both and gives the corner. That case must be tested
    // first, since either edge alone would also match.
    TTraek GrebVed(const QPointF &Pos) const
    {
        if (const TDesignObject *valgt = FDesigner->ValgtObjekt()) {
            const QRectF r = ObjektRekt(*valgt);
            const bool hoejre
                = std::abs(Pos.x() - r.right()) <= kGreb && Pos.y() >= r.top() - kGreb && Pos.y() <= r.bottom() + kGreb;
            // A line has no lower grip, and so no corner either: the mouse can change its length
            // but not its height.
            const bool bund = valgt->Kind() != TDesignObjectKind::Line && std::abs(Pos.y() - r.bottom()) <= kGreb
                && Pos.x() >= r.left() - kGreb && Pos.x() <= r.right() + kGreb;
            if (hoejre && bund)
                return TTraek::Hjoerne;
            if (hoejre)
                return TTraek::Hoejre;
            if (bund)
                return TTraek::Bund;
        }
        return TTraek::Intet;
    }

    // The order of the tests settles what a click means: a waiting insertion, a grip of the chosen
    // view, a view, a band edge, and last a band. The grip comes before the views so that the
    // chosen one can still be sized where another lies over it.
    void mousePressEvent(QMouseEvent *Event) override
    {
        setFocus(Qt::MouseFocusReason);
        if (Event->button() != Qt::LeftButton)
            return;
        const QPointF pos = Event->position();
        FStart = pos;
        // The undo step waits for a real movement in mouseMoveEvent, so a mere click leaves none.
        FHusket = false;
        if (FIndsaetter) {
            // The mode ends even when the click misses every band, and the cursor goes back with
            // it.
            FIndsaetter = false;
            unsetCursor();
            if (TDesignBand *baand = BaandVed(pos, false)) {
                // From surface to band coordinates, in whole units but not snapped to the grid.
                const QPointF i = pos - Omraade(baand).topLeft();
                FDesigner->IndsaetObjekt(FNyArt, baand, QPointF(std::round(i.x()), std::round(i.y())));
            }
            FTraek = TTraek::Intet;
            return;
        }
        FTraek = GrebVed(pos);
        if (FTraek != TTraek::Intet) {
            // The drag is reckoned from these bounds and not from the current ones, so that
            // rounding to the grid does not pile up from move to move.
            FOprindelig = FDesigner->ValgtObjekt()->Bounds;
            return;
        }
        if (TDesignObject *objekt = ObjektVed(pos)) {
            FDesigner->Vaelg(objekt);
            FTraek = TTraek::Flyt;
            FOprindelig = objekt->Bounds;
            return;
        }
        if (TDesignBand *kant = BaandKantVed(pos)) {
            FDesigner->VaelgBaand(kant);
            FTraek = TTraek::Baand;
            FOprindeligHoejde = kant->Height;
            return;
        }
        // Outside all bands this is null, which clears the selection. FTraek is already Intet
        // here, so moving on starts no drag.
        FDesigner->VaelgBaand(BaandVed(pos));
    }

    void mouseMoveEvent(QMouseEvent *Event) override
    {
        const QPointF pos = Event->position();
        // With no drag under way a move merely sets the cursor, by the same tests that a press
        // uses, so it shows what a press would do.
        if (!(Event->buttons() & Qt::LeftButton) || FTraek == TTraek::Intet) {
            const TTraek greb = GrebVed(pos);
            if (FIndsaetter)
                setCursor(Qt::CrossCursor);
            else if (greb == TTraek::Hjoerne)
                setCursor(Qt::SizeFDiagCursor);
            else if (greb == TTraek::Hoejre)
                setCursor(Qt::SizeHorCursor);
            else if (greb == TTraek::Bund || BaandKantVed(pos))
                setCursor(Qt::SizeVerCursor);
            else
                unsetCursor();
            return;
        }
        const QPointF d = pos - FStart;
        if (!FHusket) {
            // Less than 2 pixels both ways is taken for an unsteady hand and not for a drag.
            if (std::abs(d.x()) < 2 && std::abs(d.y()) < 2)
                return;
            // Taken once per drag and before the first change, so that one undo brings back the
            // state from before the press.
            FDesigner->Husk();
            FHusket = true;
        }
        // Rounds to the nearest grid line. With a grid of 8, 19 becomes 16 and 21 becomes 24.
        const auto trin = [this](double V) { return std::round(V / FDesigner->FGitter) * FDesigner->FGitter; };
        if (FTraek == TTraek::Baand) {
            // A band cannot be dragged below 4 units, which keeps its lower edge within reach.
            if (TDesignBand *baand = FDesigner->ValgtBaand())
                baand->Height = std::max(4.0, trin(FOprindeligHoejde + d.y()));
        } else if (TDesignObject *valgt = FDesigner->ValgtObjekt()) {
            QRectF r = FOprindelig;
            // The resulting place is snapped, not the distance: with a grid of 8, a view at 5
            // dragged 2 to the right lands on 8, in line with the others.
            if (FTraek == TTraek::Flyt)
                r.moveTopLeft(QPointF(trin(r.left() + d.x()), trin(r.top() + d.y())));
            // Dragging past the opposite edge stops at 2 units instead of turning the rectangle
            // inside out.
            if (FTraek == TTraek::Hoejre || FTraek == TTraek::Hjoerne)
                r.setWidth(std::max(2.0, trin(r.width() + d.x())));
            if (FTraek == TTraek::Bund || FTraek == TTraek::Hjoerne)
                r.setHeight(std::max(2.0, trin(r.height() + d.y())));
            valgt->Bounds = r;
        }
        FDesigner->FAendret = true;
        // During the drag just the surface follows. The inspector, the report tree and OnAendret
        // wait for Aendring on release, so they are not refilled on each move.
        Opdater();
    }

    void mouseReleaseEvent(QMouseEvent *Event) override
    {
        if (Event->button() != Qt::LeftButton)
            return;
        TDesignObject *valgt = FDesigner->ValgtObjekt();
        // A view let go over another band moves into it, where it was dropped.
        if (FHusket && FTraek == TTraek::Flyt && valgt) {
            // The top left corner decides the band, not the mouse. If it lies in no band's area,
            // the view keeps its band and its new bounds.
            TDesignBand *ny = BaandVed(ObjektRekt(*valgt).topLeft(), false);
            if (ny && ny != valgt->Parent) {
                // Must be read before Parent changes, since ObjektRekt reckons from the band the
                // view belongs to.
                const QPointF paaFlade = ObjektRekt(*valgt).topLeft();
                TDesignBand *gammel = valgt->Parent;
                // Take hands over the ownership, and the local pointer keeps the view alive until
                // Insert. The address does not change, so valgt stays good throughout.
                std::unique_ptr<TDesignObject> objekt = gammel->Take(valgt);
                objekt->Parent = ny;
                // The view stays where it is seen: at (52, 120) on the surface, with the new band
                // starting at (12, 110), it gets the place (40, 10).
                objekt->Bounds.moveTopLeft(paaFlade - Omraade(ny).topLeft());
                // Inserted last, it is painted on top in its new band.
                ny->Insert(std::move(objekt), ny->Objects().size());
                // Brings the chosen band in line with the new Parent.
                FDesigner->Vaelg(valgt);
            }
        }
        if (FHusket)
            FDesigner->Aendring();
        // Reset whether or not anything moved, or the next move with the button down would go on
        // with an old drag.
        FTraek = TTraek::Intet;
        FHusket = false;
    }

    void mouseDoubleClickEvent(QMouseEvent *Event) override
    {
        auto *memo = dynamic_cast<TDesignMemo *>(ObjektVed(Event->position()));
        if (!memo)
            return;
        bool ok = false;
        const QString tekst = QInputDialog::getMultiLineText(
            this, QStringLiteral("Tekst"), QStringLiteral("Tekst og felter ([Datasæt.\"Felt\"]):"), memo->Text, &ok);
        // Goes through SaetEgenskab rather than into the memo, which gives the undo step and the
        // refreshed panes. Cancel or an unchanged text does nothing.
        if (ok && tekst != memo->Text)
            FDesigner->SaetEgenskab(QStringLiteral("Text"), tekst);
    }

    // An arrow moves by one unit, and the modifiers combine: with a grid of 8, Ctrl+Shift+Right
    // makes the view 8 wider. Flyt and AendrStoerrelse save an undo step per key press.
    void keyPressEvent(QKeyEvent *Event) override
    {
        double dx = 0;
        double dy = 0;
        switch (Event->key()) {
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        case Qt::Key_Delete:
            if (Event->modifiers() == Qt::NoModifier) {
                FDesigner->SletValgt();
                return;
            }
            // Combinations not used here go to the base class, which lets the parent widgets have
            // them.
            QWidget::keyPressEvent(Event);
            return;
        default:
            QWidget::keyPressEvent(Event);
            return;
        }
        // Shift sizes; Ctrl takes a grid step at a time.
        if (Event->modifiers() & Qt::ControlModifier) {
            dx *= FDesigner->FGitter;
            dy *= FDesigner->FGitter;
        }
        if (Event->modifiers() & Qt::ShiftModifier)
            FDesigner->AendrStoerrelse(dx, dy);
        else
            FDesigner->Flyt(dx, dy);
    }

    // Just the type is tested on entry; dragMoveEvent decides by position as the mouse moves on,
    // so the drag may come in over the grey margin.
    void dragEnterEvent(QDragEnterEvent *Event) override
    {
        if (Event->mimeData()->hasFormat(QLatin1String(kFeltMime)))
            Event->acceptProposedAction();
    }

    void dragMoveEvent(QDragMoveEvent *Event) override
    {
        // Refused over strips and margins, so that the cursor shows where a drop will work.
        if (Event->mimeData()->hasFormat(QLatin1String(kFeltMime)) && BaandVed(Event->position(), false))
            Event->acceptProposedAction();
        else
            Event->ignore();
    }

    void dropEvent(QDropEvent *Event) override
    {
        const QStringList felt
            = QString::fromUtf8(Event->mimeData()->data(QLatin1String(kFeltMime))).split(QLatin1Char('\n'));
        TDesignBand *baand = BaandVed(Event->position(), false);
        // Exactly two parts are needed. Missing data gives one empty part and a name with a line
        // break gives three, and both are turned away.
        if (felt.size() != 2 || !baand)
            return;
        const QPointF i = Event->position() - Omraade(baand).topLeft();
        FDesigner->IndsaetFelt(felt[0], felt[1], baand, QPointF(std::round(i.x()), std::round(i.y())));
        Event->acceptProposedAction();
    }

private:
    TSkabelonDesigner *FDesigner;
    TTraek FTraek = TTraek::Intet;
    // The point of the press in surface coordinates; drags measure their distance from it.
    QPointF FStart;
    // The view's bounds at the press, counted from its band.
    QRectF FOprindelig;
    // The band's height at the press, used when its edge is dragged.
    double FOprindeligHoejde = 0;
    // Whether this drag has saved its undo step, which also tells the release that something has
    // moved.
    bool FHusket = false;
};

namespace {

// Fields dragged from the data tree carry their data set and name.
class TSkabelonDatatrae : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Data sets are top rows without a parent and give no data, so no drag starts from them. For a
    // field the first item alone counts.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &Items) const override
    {
        if (Items.isEmpty() || !Items.first()->parent())
            return nullptr;
        auto *data = new QMimeData;
        const QString felt = Items.first()->parent()->text(0) + QLatin1Char('\n') + Items.first()->text(0);
        data->setData(QLatin1String(kFeltMime), felt.toUtf8());
        // As plain text the field is written the way a memo refers to it, such as [Kunde."Navn"],
        // so it can also be dropped into a text editor.
        data->setText(QStringLiteral("[%1.\"%2\"]").arg(Items.first()->parent()->text(0), Items.first()->text(0)));
        return data;
    }
};

} // namespace

// The order matters: the tool bars need the surface for their shortcuts, and the closing Aendring
// touches the surface, the inspector, the report tree and the actions, which must all exist by
// then.
TSkabelonDesigner::TSkabelonDesigner(QWidget *Parent)
    : QWidget(Parent)
{
    setObjectName(QStringLiteral("dsDesigner"));
    FFlade = new TSkabelonDesignFlade(this);
    FRulle = new QScrollArea(this);
    FRulle->setObjectName(QStringLiteral("sbDesign"));
    FRulle->setWidget(FFlade);
    FRulle->setWidgetResizable(false);
    FRulle->setBackgroundRole(QPalette::Dark);

    FInspector = new QTableWidget(0, 2, this);
    FInspector->setObjectName(QStringLiteral("tbObjektInspector"));
    FInspector->setHorizontalHeaderLabels({QStringLiteral("Egenskab"), QStringLiteral("Værdi")});
    FInspector->verticalHeader()->hide();
    FInspector->horizontalHeader()->setStretchLastSection(true);
    FInspector->setSelectionBehavior(QAbstractItemView::SelectRows);
    FInspector->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The signal also comes when code fills the table; FFylder tells InspectorRedigeret to pass
    // over those.
    connect(FInspector, &QTableWidget::cellChanged, this, [this](int Raekke, int) { InspectorRedigeret(Raekke); });

    auto *datatrae = new TSkabelonDatatrae(this);
    FDatatrae = datatrae;
    FDatatrae->setObjectName(QStringLiteral("tvDatatrae"));
    FDatatrae->setHeaderLabel(QStringLiteral("Datatræ"));
    FDatatrae->setDragEnabled(true);
    FDatatrae->setDragDropMode(QAbstractItemView::DragOnly);
    // A double-click on a field places it in the chosen band.
    connect(FDatatrae, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *Item, int) {
        // Rows without a parent are data sets and place nothing. The null band leaves the choice
        // to IndsaetObjekt.
        if (Item && Item->parent())
            IndsaetFelt(Item->parent()->text(0), Item->text(0), nullptr, QPointF(8, 4));
    });

    FRapporttrae = new QTreeWidget(this);
    FRapporttrae->setObjectName(QStringLiteral("tvRapporttrae"));
    FRapporttrae->setHeaderLabel(QStringLiteral("Rapporttræ"));
    connect(FRapporttrae, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *Item, int) {
        if (!Item || !FDesign)
            return;
        // Rows hold names and not pointers, so none can point at a deleted view. The name is
        // copied first because choosing refills this tree, which deletes Item.
        const QString navn = Item->data(0, Qt::UserRole).toString();
        if (Item->data(0, Qt::UserRole + 1).toBool()) {
            for (const auto &side : FDesign->Pages())
                for (const auto &baand : side->Bands())
                    if (baand->Name == navn)
                        VaelgBaand(baand.get());
        } else if (TDesignObject *objekt = FDesign->FindObject(navn))
            Vaelg(objekt);
    });

    OpretVaerktoejslinier();

    // The dock sites: the inspector on the left, the data tree and the report tree on the right.
    auto *hoejre = new QSplitter(Qt::Vertical, this);
    hoejre->setObjectName(QStringLiteral("paHoejreDok"));
    hoejre->addWidget(FDatatrae);
    hoejre->addWidget(FRapporttrae);
    FHoejre = hoejre;

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("spDesigner"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(FInspector);
    splitter->addWidget(FRulle);
    splitter->addWidget(FHoejre);
    splitter->setStretchFactor(0, 0);
    // The work area alone takes up extra width; the panes at the sides keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 0);
    splitter->setSizes({220, 760, 220});

    auto *vaerktoej = new QHBoxLayout;
    vaerktoej->setContentsMargins(0, 0, 0, 0);
    vaerktoej->setSpacing(2);
    for (QToolBar *linie : {tbObjekter, tbStandard, tbRamme, tbTekst, tbJustering})
        vaerktoej->addWidget(linie);
    vaerktoej->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(vaerktoej);
    layout->addWidget(splitter, 1);

    // The object inspector, the report tree, the alignment and the standard tool bar start hidden.
    VisVindue(FInspector, false);
    VisVindue(FRapporttrae, false);
    tbJustering->hide();
    tbStandard->hide();
    // Sets the actions to match an empty designer, where nothing can be undone, cut or pasted yet.
    Aendring();
}

TSkabelonDesigner::~TSkabelonDesigner() = default;

// Builds the tool bars with two small helpers. The actions kept in fields are those that Aendring
// turns on and off; the others stay enabled and do nothing when there is no fitting selection.
void TSkabelonDesigner::OpretVaerktoejslinier()
{
    const auto linie = [this](const char *Navn, const QString &Titel) {
        auto *tb = new QToolBar(Titel, this);
        tb->setObjectName(QLatin1String(Navn));
        tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tb->setIconSize(QSize(16, 16));
        return tb;
    };
    const auto handling = [this](QToolBar *Linie, const char *Navn, const QString &Tekst, std::function<void()> Kald) {
        QAction *a = Linie->addAction(Tekst);
        a->setObjectName(QLatin1String(Navn));
        connect(a, &QAction::triggered, this, [Kald = std::move(Kald)] { Kald(); });
        return a;
    };

    tbStandard = linie("tbStandard", QStringLiteral("Standard"));
    acFortryd = handling(tbStandard, "acFortryd", QStringLiteral("Fortryd"), [this] { Fortryd(); });
    acKlip = handling(tbStandard, "acKlip", QStringLiteral("Klip"), [this] { Klip(); });
    acKopier = handling(tbStandard, "acKopier", QStringLiteral("Kopier"), [this] { Kopier(); });
    acSaetInd = handling(tbStandard, "acSaetInd", QStringLiteral("Sæt ind"), [this] { SaetInd(); });
    acSlet = handling(tbStandard, "acSlet", QStringLiteral("Slet"), [this] { SletValgt(); });
    // Work only where the work area has the focus: the keys have other meanings elsewhere on the screen.
    for (const auto &[a, tast] : {std::pair{acKlip, QKeySequence::Cut}, std::pair{acKopier, QKeySequence::Copy},
             std::pair{acSaetInd, QKeySequence::Paste}}) {
        // The shortcut context goes by the widget the action is added to, so the surface gets
        // actions of its own. They trigger the tool bar's, so both ways run the same code, and the
        // keys work while tbStandard is hidden.
        auto *genvej = new QAction(a->text(), FFlade);
        genvej->setShortcut(tast);
        genvej->setShortcutContext(Qt::WidgetShortcut);
        connect(genvej, &QAction::triggered, a, &QAction::trigger);
        FFlade->addAction(genvej);
    }

    // The view kinds: the next click on a band places one there.
    auto *indsaet = new QToolButton(this);
    indsaet->setObjectName(QStringLiteral("tbnIndsaet"));
    indsaet->setText(QStringLiteral("Indsæt"));
    indsaet->setPopupMode(QToolButton::InstantPopup);
    auto *objekter = new QMenu(indsaet);
    for (const auto &art : kObjektArter) {
        QAction *a = objekter->addAction(QString::fromUtf8(art.Tekst));
        a->setObjectName(QStringLiteral("acNy") + QLatin1String(art.Praefiks));
        const TDesignObjectKind kind = art.Kind;
        connect(a, &QAction::triggered, this, [this, kind] {
            FFlade->FNyArt = kind;
            // Nothing is inserted yet: the surface waits for a click that gives the band and the
            // place.
            FFlade->FIndsaetter = true;
            FFlade->setCursor(Qt::CrossCursor);
            FFlade->setFocus();
        });
    }
    objekter->addSeparator();
    for (const auto &art : kBaandArter) {
        QAction *a = objekter->addAction(QString::fromUtf8("Bånd: ") + QString::fromUtf8(art.Tekst));
        a->setObjectName(QStringLiteral("acNyBaand") + QLatin1String(art.Navn));
        const TBandKind kind = art.Kind;
        // A band is added at once, since its place follows from the page and needs no click.
        connect(a, &QAction::triggered, this, [this, kind] { IndsaetBaand(kind); });
    }
    // The button does not take over the menu; having the button as its parent is what frees it.
    indsaet->setMenu(objekter);
    // The palette stays: a design is built with it whichever tool bars are shown.
    tbObjekter = linie("tbObjekter", QStringLiteral("Objekter"));
    tbObjekter->addWidget(indsaet);

    const auto titel = [this](QToolBar *Linie, const QString &Tekst) {
        auto *etiket = new QLabel(Tekst, Linie);
        etiket->setContentsMargins(6, 0, 2, 0);
        Linie->addWidget(etiket);
    };
    tbRamme = linie("tbRamme", QStringLiteral("Ramme"));
    titel(tbRamme, QStringLiteral("Ramme:"));
    // Linier is a set of frame bits; 0 stands for no frame at all.
    const struct
    {
        const char *Navn;
        const char *Tekst;
        int Linier;
    } rammer[] = {
        {"acRammeAlle", "Alle",
            TReportText::FrameLeft | TReportText::FrameRight | TReportText::FrameTop | TReportText::FrameBottom},
        {"acRammeTop", "Top", TReportText::FrameTop},
        {"acRammeBund", "Bund", TReportText::FrameBottom},
        {"acRammeVenstre", "Venstre", TReportText::FrameLeft},
        {"acRammeHoejre", "Højre", TReportText::FrameRight},
        {"acRammeIngen", "Ingen", 0},
    };
    for (const auto &r : rammer) {
        // Copied out because the array is local and gone by the time the action is triggered.
        const int linier = r.Linier;
        handling(tbRamme, r.Navn, QString::fromUtf8(r.Tekst), [this, linier] {
            PaaMemo([linier](TDesignMemo &M) {
                // One side toggles; all and none set.
                const int alle = TReportText::FrameLeft | TReportText::FrameRight | TReportText::FrameTop
                    | TReportText::FrameBottom;
                // Flipping with ^ leaves the other sides alone: Top on a memo framed left and top
                // leaves the left side, and pressed again it brings the top back.
                M.FrameLines = linier == 0 || linier == alle ? linier : M.FrameLines ^ linier;
            });
        });
    }

    tbTekst = linie("tbTekst", QStringLiteral("Tekst"));
    titel(tbTekst, QStringLiteral("Tekst:"));
    handling(tbTekst, "acFed", QStringLiteral("Fed"),
        [this] { PaaMemo([](TDesignMemo &M) { M.Font.Bold = !M.Font.Bold; }); });
    handling(tbTekst, "acKursiv", QStringLiteral("Kursiv"),
        [this] { PaaMemo([](TDesignMemo &M) { M.Font.Italic = !M.Font.Italic; }); });
    handling(tbTekst, "acUnderstreg", QStringLiteral("Understreg"),
        [this] { PaaMemo([](TDesignMemo &M) { M.Font.Underline = !M.Font.Underline; }); });
    handling(tbTekst, "acStoerre", QStringLiteral("A+"), [this] { PaaMemo([](TDesignMemo &M) { M.Font.Size += 1; }); });
    // The text cannot be made smaller than 4 points this way.
    handling(tbTekst, "acMindre", QStringLiteral("A-"),
        [this] { PaaMemo([](TDesignMemo &M) { M.Font.Size = std::max(4.0, M.Font.Size - 1); }); });

    tbJustering = linie("tbJustering", QStringLiteral("Justeringspalette"));
    titel(tbJustering, QStringLiteral("Justering:"));
    const struct
    {
        const char *Navn;
        const char *Tekst;
        TReportText::THAlign Justering;
    } justeringer[] = {
        {"acVenstre", "Venstre", TReportText::THAlign::Left},
        {"acCentreret", "Centreret", TReportText::THAlign::Center},
        {"acHoejre", "Højre", TReportText::THAlign::Right},
    };
    for (const auto &j : justeringer) {
        // A copy for the same reason as with the frames: the table does not outlive this method.
        const TReportText::THAlign justering = j.Justering;
        handling(tbJustering, j.Navn, QString::fromUtf8(j.Tekst),
            [this, justering] { PaaMemo([justering](TDesignMemo &M) { M.HAlign = justering; }); });
    }
}

// Goes by isHidden and not isVisible, because a child counts as invisible while its parents are
// not yet shown, as during construction. The right side would then be hidden although the data
// tree is meant to be there.
void TSkabelonDesigner::VisVindue(QWidget *Vindue, bool Vis)
{
    Vindue->setVisible(Vis);
    // An empty dock site gives its room to the work area.
    FHoejre->setVisible(!FDatatrae->isHidden() || !FRapporttrae->isHidden());
}

QWidget *TSkabelonDesigner::ObjektInspector() const
{
    return FInspector;
}

QWidget *TSkabelonDesigner::Datatrae() const
{
    return FDatatrae;
}

QWidget *TSkabelonDesigner::Rapporttrae() const
{
    return FRapporttrae;
}

QWidget *TSkabelonDesigner::Arbejdsflade() const
{
    return FFlade;
}

// Null gives an empty rectangle; otherwise the answer is in surface coordinates, as the mouse
// events use them.
QRectF TSkabelonDesigner::PaaFlade(const TDesignObject *Objekt) const
{
    return Objekt ? FFlade->ObjektRekt(*Objekt) : QRectF();
}

QRectF TSkabelonDesigner::PaaFlade(const TDesignBand *Baand) const
{
    return FFlade->Omraade(Baand);
}

// The pointer is kept, so the design must live as long as it is set here. Null is allowed and
// empties the surface, the inspector and the report tree.
void TSkabelonDesigner::SetDesign(TReportDesign *Design)
{
    FDesign = Design;
    Genindlaes();
}

// For use whenever the design's content has been replaced from outside. The selection is cleared
// before Aendring reads it, and the undo steps go because they describe the former content.
void TSkabelonDesigner::Genindlaes()
{
    FValgtObjekt = nullptr;
    FValgtBaand = nullptr;
    FFortryd.clear();
    FAendret = false;
    Aendring();
}

// Starts over with one page, a title band and a data band. It cannot be undone, since Genindlaes
// empties the undo steps; that call must follow Clear, as the selection may point at what was
// cleared.
void TSkabelonDesigner::NytDesign()
{
    if (!FDesign)
        return;
    FDesign->Clear();
    TDesignPage *side = FDesign->AddPage();
    side->Name = QStringLiteral("Page1");
    TDesignBand *titel = side->AddBand(TBandKind::ReportTitle);
    titel->Name = QStringLiteral("ReportTitle1");
    titel->Height = 60;
    TDesignBand *data = side->AddBand(TBandKind::MasterData);
    data->Name = QStringLiteral("MasterData1");
    data->Height = 24;
    Genindlaes();
}

// Affects the data tree alone. Memos refer to data sets by text, so the design is left as it is.
void TSkabelonDesigner::SetDataSets(const QList<TDesignerDataSet> &DataSets)
{
    FDataSets = DataSets;
    FyldDatatrae();
}

// A chosen view brings its band along, which makes that band the target for paste and insertion.
// Null drops the view but keeps the band.
void TSkabelonDesigner::Vaelg(TDesignObject *Objekt)
{
    FValgtObjekt = Objekt;
    FValgtBaand = Objekt ? Objekt->Parent : FValgtBaand;
    Aendring();
}

// Leaves no view chosen, so the inspector, sizing and deletion turn to the band. Null clears both.
void TSkabelonDesigner::VaelgBaand(TDesignBand *Baand)
{
    FValgtObjekt = nullptr;
    FValgtBaand = Baand;
    Aendring();
}

// Must run before the change it guards, since it saves the design as it stands. It also marks the
// design as changed, so callers check first that there is something to do.
void TSkabelonDesigner::Husk()
{
    if (!FDesign)
        return;
    FFortryd.push_back(FDesign->SaveToXml());
    // The oldest step goes first: saving number 201 drops number 1.
    if (FFortryd.size() > size_t(kMaksFortryd))
        FFortryd.erase(FFortryd.begin());
    FAendret = true;
}

// The common end of changes and selections. It reads the name of the chosen view, so a deleted one
// must be set to null before the call; the test here catches a view that the design no longer
// finds by name.
void TSkabelonDesigner::Aendring()
{
    if (FDesign && FValgtObjekt && !FDesign->FindObject(FValgtObjekt->Name))
        FValgtObjekt = nullptr;
    FFlade->Opdater();
    FyldInspector();
    FyldRapporttrae();
    acFortryd->setEnabled(KanFortryde());
    acKlip->setEnabled(FValgtObjekt);
    acKopier->setEnabled(FValgtObjekt);
    // Pasting needs no selection: SaetInd finds a band by itself.
    acSaetInd->setEnabled(FUdklip && FDesign);
    acSlet->setEnabled(FValgtObjekt || FValgtBaand);
    // Also called when just the selection has changed, so a listener must not take it as a sign of
    // an edited design.
    if (OnAendret)
        OnAendret();
}

// Loading builds the design from XML, after which the old pointers cannot be relied on. The names
// are therefore read before it and looked up again after it; what the older design lacks is left
// unchosen.
void TSkabelonDesigner::Fortryd()
{
    if (!FDesign || FFortryd.empty())
        return;
    const QString objekt = FValgtObjekt ? FValgtObjekt->Name : QString();
    const QString baand = FValgtBaand ? FValgtBaand->Name : QString();
    const QByteArray foer = FFortryd.back();
    FFortryd.pop_back();
    FDesign->LoadFromXml(foer);
    FValgtObjekt = objekt.isEmpty() ? nullptr : FDesign->FindObject(objekt);
    FValgtBaand = nullptr;
    for (const auto &side : FDesign->Pages())
        for (const auto &b : side->Bands())
            if (!baand.isEmpty() && b->Name == baand)
                FValgtBaand = b.get();
    // The view's own band wins, since the undone step may have moved it from one band to another.
    if (FValgtObjekt)
        FValgtBaand = FValgtObjekt->Parent;
    FAendret = true;
    Aendring();
}

// Takes the lowest free number: with Memo1 and Memo3 in use it gives Memo2. Views and bands share
// one set of names here, because both are found by name from the report tree and after an undo.
QString TSkabelonDesigner::NytNavn(const QString &Praefiks) const
{
    for (int n = 1;; ++n) {
        const QString navn = Praefiks + QString::number(n);
        if (!FDesign)
            return navn;
        bool brugt = FDesign->FindObject(navn) != nullptr;
        for (const auto &side : FDesign->Pages())
            for (const auto &baand : side->Bands())
                brugt = brugt || baand->Name == navn;
        if (!brugt)
            return navn;
    }
}

QString TSkabelonDesigner::BaandNavn(TBandKind Kind) const
{
    for (const auto &art : kBaandArter)
        if (art.Kind == Kind)
            return NytNavn(QLatin1String(art.Navn));
    return NytNavn(QStringLiteral("Band"));
}

// Falls back from the given band to the chosen one, and then to the first band of the first page
// that has any. The band owns the new view; the returned pointer is for use only.
TDesignObject *TSkabelonDesigner::IndsaetObjekt(TDesignObjectKind Kind, TDesignBand *Baand, QPointF Pos)
{
    if (!FDesign)
        return nullptr;
    if (!Baand)
        Baand = FValgtBaand;
    if (!Baand) {
        for (const auto &side : FDesign->Pages())
            if (!side->Bands().empty()) {
                Baand = side->Bands().front().get();
                break;
            }
    }
    if (!Baand)
        return nullptr;
    // Comes after the checks, so a call that finds no band leaves no undo step.
    Husk();
    TDesignObject *objekt = nullptr;
    switch (Kind) {
    case TDesignObjectKind::Memo:
        objekt = Baand->Add<TDesignMemo>();
        break;
    case TDesignObjectKind::RichText:
        objekt = Baand->Add<TDesignRichText>();
        break;
    case TDesignObjectKind::Picture:
        objekt = Baand->Add<TDesignPicture>();
        break;
    case TDesignObjectKind::Line:
        objekt = Baand->Add<TDesignLine>();
        break;
    case TDesignObjectKind::Shape:
        objekt = Baand->Add<TDesignShape>();
        break;
    }
    for (const auto &art : kObjektArter) {
        if (art.Kind == Kind) {
            objekt->Name = NytNavn(QLatin1String(art.Praefiks));
            // Pos becomes the top left corner, counted from the band.
            objekt->Bounds = QRectF(Pos, art.Stoerrelse);
        }
    }
    Vaelg(objekt);
    return objekt;
}

// The cast holds because the Memo kind creates a TDesignMemo. The undo step was saved before the
// view was added, so one undo removes both the memo and its text.
TDesignMemo *TSkabelonDesigner::IndsaetFelt(
    const QString &DataSet, const QString &Field, TDesignBand *Baand, QPointF Pos)
{
    auto *memo = static_cast<TDesignMemo *>(IndsaetObjekt(TDesignObjectKind::Memo, Baand, Pos));
    if (memo) {
        memo->Text = QStringLiteral("[%1.\"%2\"]").arg(DataSet, Field);
        // IndsaetObjekt refreshed the panes before the text was set, so they must be refreshed
        // once more.
        Aendring();
    }
    return memo;
}

TDesignBand *TSkabelonDesigner::IndsaetBaand(TBandKind Kind)
{
    if (!FDesign)
        return nullptr;
    // Saved before a page may be added, so that undo takes away the new page too.
    Husk();
    // New bands go on the first page, whichever band is chosen.
    TDesignPage *side = FDesign->Pages().empty() ? FDesign->AddPage() : FDesign->Pages().front().get();
    if (side->Name.isEmpty())
        side->Name = QStringLiteral("Page1");
    TDesignBand *baand = side->AddBand(Kind);
    baand->Name = BaandNavn(Kind);
    baand->Height = 24;
    VaelgBaand(baand);
    return baand;
}

// The view must be tested first: with a view chosen FValgtBaand is set as well, and the whole band
// would go instead. Afterwards the band stays chosen, so a second Delete removes it.
void TSkabelonDesigner::SletValgt()
{
    if (!FDesign)
        return;
    if (FValgtObjekt) {
        Husk();
        TDesignBand *baand = FValgtObjekt->Parent;
        // The returned owner is dropped at once, which destroys the view; its Parent therefore has
        // to be read on the line before.
        baand->Take(FValgtObjekt);
        FValgtObjekt = nullptr;
        FValgtBaand = baand;
    } else if (FValgtBaand) {
        for (const auto &side : FDesign->Pages()) {
            for (const auto &b : side->Bands()) {
                if (b.get() == FValgtBaand) {
                    Husk();
                    // TakeBand changes the list being looped over, so the method must return
                    // without another turn of the loop.
                    side->TakeBand(FValgtBaand);
                    FValgtBaand = nullptr;
                    Aendring();
                    return;
                }
            }
        }
        return;
    } else
        return;
    Aendring();
}

// The view may leave its band's area but still belongs to it; moving to another band happens with
// the mouse. A move of nothing leaves no undo step.
void TSkabelonDesigner::Flyt(double Dx, double Dy)
{
    if (!FValgtObjekt || (Dx == 0 && Dy == 0))
        return;
    Husk();
    FValgtObjekt->Bounds.translate(Dx, Dy);
    Aendring();
}

// A view may shrink to 0, which a line needs for its height: 18 with -20 gives 0. A band keeps at
// least 1 and has no width of its own, so Dw is ignored for it.
void TSkabelonDesigner::AendrStoerrelse(double Dw, double Dh)
{
    if (FValgtObjekt) {
        Husk();
        QRectF &r = FValgtObjekt->Bounds;
        r.setWidth(std::max(0.0, r.width() + Dw));
        r.setHeight(std::max(0.0, r.height() + Dh));
    } else if (FValgtBaand && Dh != 0) {
        Husk();
        FValgtBaand->Height = std::max(1.0, FValgtBaand->Height + Dh);
    } else
        return;
    Aendring();
}

// The cast gives null both for no selection and for another kind of view, so the text and frame
// buttons then do nothing and save no undo step.
void TSkabelonDesigner::PaaMemo(const std::function<void(TDesignMemo &)> &Aendr)
{
    auto *memo = dynamic_cast<TDesignMemo *>(FValgtObjekt);
    if (!memo)
        return;
    Husk();
    Aendr(*memo);
    Aendring();
}

// Sets a property of the chosen view, or of the band when no view is chosen. False means that
// nothing is chosen or that the value was refused; an unchanged value counts as success without an
// undo step.
bool TSkabelonDesigner::SaetEgenskab(const QString &Navn, const QString &Tekst)
{
    if (!FDesign || (!FValgtObjekt && !FValgtBaand))
        return false;
    // A view's or a band's: both give their properties as text.
    const auto tekst = [this](const QString &N) {
        return FValgtObjekt ? FValgtObjekt->PropertyText(N) : FValgtBaand->PropertyText(N);
    };
    if (tekst(Navn) == Tekst)
        return true;
    // The design before, kept only when the value is taken: a refused value leaves no undo step behind.
    const QByteArray foer = FDesign->SaveToXml();
    const bool taget
        = FValgtObjekt ? FValgtObjekt->SetPropertyText(Navn, Tekst) : FValgtBaand->SetPropertyText(Navn, Tekst);
    if (taget) {
        FFortryd.push_back(foer);
        FAendret = true;
    }
    // Runs after a refusal too, so that the inspector shows the value still in force instead of
    // the one typed.
    Aendring();
    return taget;
}

void TSkabelonDesigner::FyldInspector()
{
    // Each setItem below sends cellChanged, which would otherwise be taken for the user's typing
    // and set the properties again.
    FFylder = true;
    FInspector->setRowCount(0);
    QStringList navne;
    if (FValgtObjekt)
        navne = FValgtObjekt->PropertyNames();
    else if (FValgtBaand)
        navne = FValgtBaand->PropertyNames();
    FInspector->setRowCount(int(navne.size()));
    for (int i = 0; i < navne.size(); ++i) {
        auto *navn = new QTableWidgetItem(navne[i]);
        // Enabled but not editable: the name is the key that InspectorRedigeret reads back.
        navn->setFlags(Qt::ItemIsEnabled);
        FInspector->setItem(i, 0, navn);
        const QString vaerdi
            = FValgtObjekt ? FValgtObjekt->PropertyText(navne[i]) : FValgtBaand->PropertyText(navne[i]);
        FInspector->setItem(i, 1, new QTableWidgetItem(vaerdi));
        // A property of few values is chosen from them.
        const QStringList valg
            = FValgtObjekt ? FValgtObjekt->PropertyChoices(navne[i]) : FValgtBaand->PropertyChoices(navne[i]);
        if (!valg.isEmpty()) {
            auto *liste = new QComboBox(FInspector);
            liste->addItems(valg);
            liste->setCurrentText(vaerdi);
            const QString egenskab = navne[i];
            // This signal comes from the user's own choice and not from setCurrentText above, so
            // filling the table starts no change.
            connect(liste, &QComboBox::activated, this, [this, liste, egenskab] {
                const QString tekst = liste->currentText();
                // After the signal: the change fills the table anew, and the list goes with it.
                QMetaObject::invokeMethod(
                    this, [this, egenskab, tekst] { SaetEgenskab(egenskab, tekst); }, Qt::QueuedConnection);
            });
            FInspector->setCellWidget(i, 1, liste);
        }
    }
    FFylder = false;
}

// The row number is good only until the table is refilled, so both texts are copied before the
// call is queued. Tying that call to this object drops it if the designer is destroyed first.
void TSkabelonDesigner::InspectorRedigeret(int Raekke)
{
    if (FFylder || !FInspector->item(Raekke, 0) || !FInspector->item(Raekke, 1))
        return;
    const QString navn = FInspector->item(Raekke, 0)->text();
    const QString tekst = FInspector->item(Raekke, 1)->text();
    // Run after the editor has closed: the change fills the table anew.
    QMetaObject::invokeMethod(
        this,
        [this, navn, tekst] {
            if (!SaetEgenskab(navn, tekst))
                QMessageBox::warning(this, QStringLiteral("Objekt Inspector"),
                    QStringLiteral("Ugyldig værdi for %1: %2").arg(navn, tekst));
        },
        Qt::QueuedConnection);
}

// Builds the tree anew from pages, bands and views. Bands carry a name and a true flag, views a
// name alone, and the click handler in the constructor tells them apart by the flag.
void TSkabelonDesigner::FyldRapporttrae()
{
    FRapporttrae->clear();
    if (!FDesign)
        return;
    for (const auto &side : FDesign->Pages()) {
        auto *s = new QTreeWidgetItem(FRapporttrae, {side->Name.isEmpty() ? QStringLiteral("Side") : side->Name});
        for (const auto &baand : side->Bands()) {
            auto *b = new QTreeWidgetItem(s, {BaandTitel(*baand)});
            b->setData(0, Qt::UserRole, baand->Name);
            b->setData(0, Qt::UserRole + 1, true);
            for (const auto &objekt : baand->Objects()) {
                auto *o = new QTreeWidgetItem(
                    b, {objekt->Name + QStringLiteral(" (") + ObjektArtTekst(objekt->Kind()) + QLatin1Char(')')});
                o->setData(0, Qt::UserRole, objekt->Name);
                // Making a row current does not send itemClicked, so marking it here does not
                // choose the view again.
                if (objekt.get() == FValgtObjekt)
                    FRapporttrae->setCurrentItem(o);
            }
        }
    }
    FRapporttrae->expandAll();
}

void TSkabelonDesigner::FyldDatatrae()
{
    FDatatrae->clear();
    for (const TDesignerDataSet &saet : std::as_const(FDataSets)) {
        auto *s = new QTreeWidgetItem(FDatatrae, {saet.Name});
        // A data set can be opened but neither selected nor dragged; its fields keep the usual
        // flags.
        s->setFlags(Qt::ItemIsEnabled);
        for (const QString &felt : saet.Fields)
            new QTreeWidgetItem(s, {felt});
    }
}

// Copying saves no undo step, so a single undo brings the view back, while the copy remains ready
// to paste.
void TSkabelonDesigner::Klip()
{
    if (!FValgtObjekt)
        return;
    Kopier();
    SletValgt();
}

void TSkabelonDesigner::Kopier()
{
    if (!FValgtObjekt)
        return;
    // A clone of its own, so the original may be changed or deleted without touching it. It lives
    // in the designer and not on the system clipboard.
    FUdklip = FValgtObjekt->Clone();
    // Turns on the paste action now that there is something to paste.
    Aendring();
}

// Pastes into the chosen band, or else into the first band found, and changes nothing when there
// is no band or no copy.
void TSkabelonDesigner::SaetInd()
{
    TDesignBand *baand = FValgtBaand;
    if (!baand && FDesign)
        for (const auto &side : FDesign->Pages())
            if (!baand && !side->Bands().empty())
                baand = side->Bands().front().get();
    if (!FUdklip || !baand)
        return;
    Husk();
    // A clone of the clone, so the same view can be pasted again and again.
    std::unique_ptr<TDesignObject> kopi = FUdklip->Clone();
    TDesignObject *objekt = kopi.get();
    QString praefiks = objekt->Name;
    // The number is cut off and a free one found: a copy of Memo12 becomes Memo1 if that is free.
    // A name of digits alone leaves nothing and uses "Objekt" as its stem.
    while (!praefiks.isEmpty() && praefiks.back().isDigit())
        praefiks.chop(1);
    objekt->Name = NytNavn(praefiks.isEmpty() ? QStringLiteral("Objekt") : praefiks);
    // Shown beside the original rather than on top of it.
    objekt->Bounds.translate(FGitter * 2, FGitter * 2);
    baand->Insert(std::move(kopi), baand->Objects().size());
    Vaelg(objekt);
}

// A list to read, not to edit. The widgets belong to the dialog on the stack and go with it.
void TSkabelonDesigner::VisDataDialog()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgData"));
    dialog.setWindowTitle(QStringLiteral("Data"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Skabelonens datasæt:"), &dialog));
    auto *liste = new QTreeWidget(&dialog);
    liste->setHeaderLabels({QStringLiteral("Datasæt"), QStringLiteral("Felter")});
    for (const TDesignerDataSet &saet : std::as_const(FDataSets))
        new QTreeWidgetItem(liste, {saet.Name, QString::number(saet.Fields.size())});
    layout->addWidget(liste);
    auto *knapper = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    connect(knapper, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    layout->addWidget(knapper);
    dialog.exec();
}

void TSkabelonDesigner::VisDesignOpsaetning()
{
    bool ok = false;
    // From 1 to 50 without decimals. The lower limit matters because snapping divides by the grid.
    // The grid is a setting of the designer and not of the design, so it saves no undo step.
    const double gitter = QInputDialog::getDouble(this, QStringLiteral("Designopsætning"),
        QStringLiteral("Gitter (rapportenheder, 1/96 tomme):"), FGitter, 1, 50, 0, &ok);
    if (ok)
        FGitter = gitter;
}

void TSkabelonDesigner::VisRapportOpsaetning()
{
    if (!FDesign)
        return;
    int sider = 0;
    int baand = 0;
    int objekter = 0;
    for (const auto &side : FDesign->Pages()) {
        ++sider;
        for (const auto &b : side->Bands()) {
            ++baand;
            objekter += int(b->Objects().size());
        }
    }
    QMessageBox boks(QMessageBox::Information, QStringLiteral("Rapportopsætning"),
        QStringLiteral("Sider: %1\nBånd: %2\nObjekter: %3").arg(sider).arg(baand).arg(objekter), QMessageBox::Ok, this);
    GivTitelPlads(&boks);
    boks.exec();
}

void TSkabelonDesigner::VisVariable()
{
    QMessageBox::information(this, QStringLiteral("Editer Variable"),
        QStringLiteral("Skabelonerne bruger ingen variable: felterne findes i datatræet, og [Page] og [Date] "
                       "giver sidenummer og dato."));
}

// Shows the settings of the first page, but OK gives them to all pages of the design.
void TSkabelonDesigner::VisSideOpsaetning()
{
    if (!FDesign || FDesign->Pages().empty())
        return;
    TDesignPage *side = FDesign->Pages().front().get();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgSideopsaetning"));
    dialog.setWindowTitle(QStringLiteral("Sideopsætning"));
    auto *form = new QFormLayout(&dialog);
    auto *papir = new QComboBox(&dialog);
    papir->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
    // Anything other than A3 is shown as A4, and confirming the dialog then sets it to A4.
    papir->setCurrentIndex(side->Paper == TReportPaper::A3 ? 1 : 0);
    auto *retning = new QComboBox(&dialog);
    retning->addItems({QStringLiteral("Stående"), QStringLiteral("Liggende")});
    retning->setCurrentIndex(side->Orientation == TReportOrientation::Landscape ? 1 : 0);
    form->addRow(QStringLiteral("Papir"), papir);
    form->addRow(QStringLiteral("Retning"), retning);
    auto *knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(knapper, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(knapper);
    GivTitelPlads(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Saved after the answer, so that Cancel leaves no undo step.
    Husk();
    for (const auto &s : FDesign->Pages()) {
        s->Paper = papir->currentIndex() == 1 ? TReportPaper::A3 : TReportPaper::A4;
        s->Orientation = retning->currentIndex() == 1 ? TReportOrientation::Landscape : TReportOrientation::Portrait;
    }
    // The widths of the bands on the surface follow the new paper, while the views keep their
    // bounds.
    Aendring();
}
