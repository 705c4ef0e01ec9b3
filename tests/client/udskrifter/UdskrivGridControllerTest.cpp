// A grid printed as report pages: each data row's cells with their alignment, booleans as "X" on every
// row (not only the first), every page carrying the title, the header lines, the column
// titles, the date line and the page number, and no printer refused before anything is printed.

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "controls/Q27Grid.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/udskrifter/businessclasses/OversigtStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterRegistration.h"
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"
#include "platform/Exception.h"
#include "platform/Report.h"

namespace UdskrivGridControllerTest {

// A three-column grid is filled with row objects and handed to the controller, and the report it
// builds is read back through the names of its printed objects. SetUp ties the columns to row
// properties, Tilfoej adds rows, BuildReport produces FController.Report and Tekster searches that
// report, so BuildReport has to run before Tekster. The fixture frees the rows itself while the
// grid holds pointers to them, which is why TearDown undoes the links in a set order.
class UdskrivGridControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list controller below is given its class by name, so the classes are registered
        // first.
        RegisterUdskrifterClasses();
        FGrid = std::make_unique<TQ27Grid>();
        // One column of each kind with its own alignment. The alignment shows in the cell texts
        // expected later: a left-aligned cell starts with a blank, a right-aligned one ends with a
        // blank, a centred one has neither.
        const struct
        {
            const char *Titel;
            const char *Egenskab;
            TColumnType Type;
            TAlignment Justering;
        } kolonner[] = {{"Navn", "udskriftNavn", tyString, taLeftJustify},
            {"Landmand", "landmand", tyBoolean, taCenter}, {"Nr", "udskriftNr", tyInteger, taRightJustify}};
        for (const auto &k : kolonner) {
            TObjectColumn *kolonne = FGrid->KOVColumns()->Add();
            kolonne->ColName = QString::fromLatin1(k.Titel);
            kolonne->PropertyName = QString::fromLatin1(k.Egenskab);
            kolonne->ColType = k.Type;
            kolonne->ColAlignment = k.Justering;
            kolonne->ColWidth = 120;
        }
        // Loaded() runs once the columns are in place, and the controller gets the grid last, when
        // both columns and object list are set.
        FGrid->Loaded();
        FObjekter.SetKOVClassType(QStringLiteral("TOversigtStateCO"));
        FGrid->SetKOVLookupObjectController(&FObjekter);
        FController.SetGrid(FGrid.get());
    }

    void TearDown() override
    {
        // The grid lets go of the list controller and of its rows before the rows are freed, so it
        // never holds a pointer to a freed row.
        FGrid->SetKOVLookupObjectController(nullptr);
        FGrid->ClearList();
        for (TOversigtStateCO *r : FRaekker)
            r->Free();
        // The printer check is static and outlives the fixture; a replaced one would otherwise
        // still answer in later tests.
        TUdskrivGridController::SetPrinterFindes(nullptr);
    }

    void Tilfoej(const QString &Navn, bool Landmand, int Nr)
    {
        // The row goes both into the grid and into FRaekker, since it is from FRaekker that
        // TearDown frees it.
        auto *raekke = static_cast<TOversigtStateCO *>(TOversigtStateCO::StaticClass()->CreateNew());
        raekke->SetudskriftNavn(Navn);
        raekke->Setlandmand(Landmand);
        raekke->SetudskriftNr(Nr);
        FRaekker.push_back(raekke);
        FGrid->AddObject(raekke, true);
    }

    // The texts of the objects named Navn, page by page from the top.
    QStringList Tekster(const QString &Navn) const
    {
        // With one cell per row, entry i belongs to data row i, also across page breaks. The cast
        // further down is unchecked, so Navn must be a name that text objects carry.
        QStringList tekster;
        for (int s = 0; s < FController.Report->PageCount(); ++s)
            for (const auto &o : FController.Report->Page(s).Objects())
                if (o->Name == Navn)
                    tekster << static_cast<const TReportText *>(o.get())->Text;
        return tekster;
    }

    // Members are destroyed in reverse order: the controller goes before the grid it points to,
    // and the grid before the object list.
    TKOVPersistentObjectController FObjekter;
    std::unique_ptr<TQ27Grid> FGrid;
    std::vector<TOversigtStateCO *> FRaekker;
    TUdskrivGridController FController;
};

TEST_F(UdskrivGridControllerTest, EachRowPrintsItsCellsWithBooleansAsAnX)
{
    // The false row stands between two true ones, so a value carried over from the row before, or
    // an X printed on the first row alone, breaks the expected X, empty, X.
    Tilfoej(QStringLiteral("Årsrapport"), true, 600);
    Tilfoej(QStringLiteral("Moms"), false, 610);
    Tilfoej(QStringLiteral("Status"), true, 620);
    FController.BuildReport(QStringLiteral("Udskrifter"));
    ASSERT_EQ(FController.Report->PageCount(), 1);
    EXPECT_EQ(Tekster(QStringLiteral("ColNo0")),
        QStringList({QString::fromUtf8(" Årsrapport"), QStringLiteral(" Moms"), QStringLiteral(" Status")}));
    EXPECT_EQ(Tekster(QStringLiteral("ColNo1")), QStringList({QStringLiteral("X"), QString(), QStringLiteral("X")}));
    EXPECT_EQ(Tekster(QStringLiteral("ColNo2")),
        QStringList({QStringLiteral("600 "), QStringLiteral("610 "), QStringLiteral("620 ")}));
    EXPECT_EQ(Tekster(QStringLiteral("Titel")), QStringList({QStringLiteral("Udskrifter")}));
    // "Titel" is the report's own title, while "Titel1" is the heading of column 1.
    EXPECT_EQ(Tekster(QStringLiteral("Titel1")), QStringList({QStringLiteral("Landmand")}));
}

TEST_F(UdskrivGridControllerTest, EveryPageCarriesTheTitlesAndTheRowsStayAboveTheFooter)
{
    constexpr int kRaekker = 120;
    for (int i = 0; i < kRaekker; ++i)
        Tilfoej(QStringLiteral("Udskrift %1").arg(i), i % 2 == 0, i);
    // The controller is given the address of this local list, so the list has to live until
    // BuildReport has run. Its two entries become Hoved0 and Hoved1.
    const QStringList hoved = {QStringLiteral("Kreds"), QStringLiteral("4")};
    FController.HeaderLines = &hoved;
    FController.PrintPageNumbers = true;
    FController.BuildReport(QStringLiteral("Udskrifter"));
    const TReport &rapport = *FController.Report;
    ASSERT_GT(rapport.PageCount(), 1);
    // The total over the pages is compared: with 3 pages, each of these names must turn up 3
    // times.
    for (const char *navn : {"Titel", "Titel0", "Titel2", "Hoved0", "Hoved1", "Dato", "Side"})
        EXPECT_EQ(Tekster(QString::fromLatin1(navn)).size(), rapport.PageCount()) << navn;
    // A row lost or printed twice at a page break would change the count or shift the alternating
    // pattern.
    const QStringList landmand = Tekster(QStringLiteral("ColNo1"));
    ASSERT_EQ(landmand.size(), kRaekker);
    for (int i = 0; i < kRaekker; ++i)
        EXPECT_EQ(landmand.at(i), i % 2 == 0 ? QStringLiteral("X") : QString()) << "row " << i;
    // The footer's upper edge is the printable height less the footer's height, turned from
    // millimetres into report units. The 0.01 added below allows for rounding.
    const double fodTop
        = rapport.Page(0).PrintableSize().height() - TReportPage::MmToUnits(TUdskrivGridController::FooterMm);
    for (int s = 0; s < rapport.PageCount(); ++s) {
        for (const auto &o : rapport.Page(s).Objects()) {
            if (o->Name.startsWith(QLatin1String("ColNo"))) {
                EXPECT_LE(o->Bounds.bottom(), fodTop + 0.01) << "page " << s + 1;
            }
        }
    }
}

TEST_F(UdskrivGridControllerTest, WithoutAPrinterPrintAndPreviewAreRefused)
{
    Tilfoej(QStringLiteral("Årsrapport"), true, 600);
    // The report is built before the printer is said to be missing, so the refusals below come
    // from Print and Preview and not from the building. An empty title still gives the report a
    // name.
    FController.BuildReport(QString());
    EXPECT_TRUE(FController.Report->Name.endsWith(QStringLiteral(" - Udskrift")));
    TUdskrivGridController::SetPrinterFindes([] { return false; });
    for (const auto &handling : {std::function<void()>([this] { FController.Print(); }),
             std::function<void()>([this] { FController.Preview(); })}) {
        // The failure line is reached only when the call returns without raising.
        try {
            handling();
            ADD_FAILURE() << "no refusal";
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
        }
    }
}

} // namespace UdskrivGridControllerTest
