// The business-object grid's cell texts and painting: number formats by range and type, dates, times,
// memos, relations, Booleans, the cell column a screen customises, and what a paint reads.

#include <stdexcept>

#include "KOVObjectListCtrlTestSupport.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVTime.h"

namespace KOVObjectListCtrlCellsTest {

// Checks the text a business-object grid gives for a cell, from column settings and value events
// through to painting. A test typically adds columns, sets its events, calls Bind(), shows one or
// more objects and then reads Cells(). FirstCell() does the last two steps for a single object, so
// the table-driven tests can alter one column between cases and show a fresh object each time. A
// column added with an empty property name gets its value from the SetOnKOVGetValue handler
// instead of from the object. Expected numbers have a comma before the decimals and dots between
// thousands.
class KOVObjectListCtrlCellsTest : public KOVObjectListCtrlFixture
{
protected:
    // The text of the first data row in grid column 0 after showing one entry.
    QString FirstCell(TGPost *Post)
    {
        ShowObjects({Post});
        return FGrid->Cells(0, FGrid->FixedRows());
    }
};

TEST_F(KOVObjectListCtrlCellsTest, NumbersAreFormattedByRangeTypeAndOptions)
{
    struct TCase
    {
        const char *Name;
        TColumnType Type;
        int Decimals;
        // Adds the two ranges built in the loop below; without them only the column's own Decimals
        // count.
        bool Ranges;
        bool ThousandSep;
        bool PrependZeroes;
        // The width that PrependZeroes fills up to. It is a minimum and cuts nothing: 7 with width
        // 4 gives "0007", while 4459 with width 2 stays "4459".
        int Digits;
        double Value;
        const char *Expected;
    };
    // 999.999 falls in the low range, whose two truncated decimals give "999,99" although the
    // column asks for five; rounding would have given "1000,00". -2.25 lies below both ranges, so
    // the column's single decimal applies and the half goes away from zero to "-2,3". The two
    // empty cases use the values that stand for "no number" in a double and in an integer column,
    // and these give no text at all.
    const TCase cases[] = {
        {"truncated in the low range", tyDouble, 5, true, false, false, 0, 999.999, "999,99"},
        {"rounded in the open range", tyDouble, 5, true, false, false, 0, 1234.56, "1235"},
        {"outside every range: Decimals, rounded", tyDouble, 1, true, false, false, 0, -2.25, "-2,3"},
        {"half away from zero", tyDouble, 2, false, false, false, 0, 0.125, "0,13"},
        {"thousands separators", tyDouble, 2, false, true, false, 0, 1234567.891, "1.234.567,89"},
        {"empty double", tyDouble, 2, false, false, false, 0, -1e125, ""},
        {"empty integer", tyInteger, 0, false, false, false, 0, -2147483647, ""},
        {"zero padded", tyInteger, 0, false, false, true, 4, 7, "0007"},
        {"no padding with separators", tyInteger, 0, false, true, true, 4, 7, "7"},
        {"integer", tyInteger, 0, false, false, false, 0, 42, "42"},
        {"a code longer than its digits", tyInteger, 0, false, false, false, 2, 4459, "4459"},
    };
    TObjectColumn *column = AddColumn(QStringLiteral("Tal"), QString());
    // The cast holds because this test shows only TGPost objects. The handler delivers a double
    // for integer columns too.
    FGrid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
        Value = static_cast<TGPost *>(Obj)->Beloeb();
    });
    Bind();
    for (const TCase &c : cases) {
        column->ColType = c.Type;
        column->Decimals = c.Decimals;
        column->ThousandSep = c.ThousandSep;
        column->PrependZeroes = c.PrependZeroes;
        column->Digits = c.Digits;
        // The column is reused, so ranges from an earlier case must go first. Otherwise 0.125 in
        // "half away from zero" would meet the low range and be truncated to "0,12" instead of
        // rounded to "0,13".
        column->SpecialConfig().Clear();
        if (c.Ranges) {
            TDecimalConfigurationItem *low = column->SpecialConfig().Add();
            low->fromValue = 0;
            low->toValue = 1000;
            low->numberOfDecimals = 2;
            low->roundingStyle = rsTrunc;
            TDecimalConfigurationItem *high = column->SpecialConfig().Add();
            high->fromValue = 1000;
            // The empty double as upper limit leaves the range open, so 1234.56 falls in it. No
            // number of decimals is set here, and the expected "1235" relies on that meaning none.
            high->toValue = -1e125;
            high->roundingStyle = rsRound;
        }
        EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"), c.Value)), QString::fromUtf8(c.Expected)) << c.Name;
    }
}

// Whatever the machine's locale says, an amount reads the same in a grid cell and in an edit field.
TEST_F(KOVObjectListCtrlCellsTest, AGridCellAndAnEditShowANumberAlikeInDanishForm)
{
    struct TCase
    {
        double Value;
        int Decimals;
        bool ThousandSep;
        const char *Expected;
    };
    // -0.001 rounds to zero at two decimals and must lose its minus sign as well. 0.125 is exact
    // in binary, so it is a true half and shows the rounding direction.
    const TCase cases[] = {
        {-12500, 2, true, "-12.500,00"},
        {1234567.891, 2, true, "1.234.567,89"},
        {999.5, 2, true, "999,50"},
        {0, 2, true, "0,00"},
        {-0.001, 2, false, "0,00"},
        {0.125, 2, false, "0,13"},
        {-21763, 2, false, "-21763,00"},
        {12.5, 1, false, "12,5"},
        {4459, 0, false, "4459"},
    };
    TObjectColumn *column = AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"), tyDouble);
    Bind();
    TKOVNumEdit edit;
    edit.SetKOVCifre(9);
    for (const TCase &c : cases) {
        column->Decimals = c.Decimals;
        column->ThousandSep = c.ThousandSep;
        // The edit field gets the same decimals and separator as the column, and gets them before
        // the value, so that both texts are formed under this case's settings.
        edit.SetKOVDecimaler(c.Decimals);
        edit.SetKOVThousandSeparator(c.ThousandSep);
        edit.SetKOVValue(c.Value);
        EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"), c.Value)), QString::fromUtf8(c.Expected)) << c.Value;
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Expected)) << c.Value;
    }
}

TEST_F(KOVObjectListCtrlCellsTest, TheNumberEventsAdjustDecimalsAndTextAndSeeTheEmptyValues)
{
    AddColumn(QStringLiteral("Beløb"), QStringLiteral("Beloeb"), tyDouble)->Decimals = 2;
    std::vector<double> presented;
    // The decimals and rounding style arrive by reference, holding the column's settings. 2.5
    // leaves them alone and shows "2,50"; 150.9 asks for no decimals and truncation and shows
    // "150".
    FGrid->SetOnKOVNumberDecimals([](TKOVForretningsKlasse *, const QString &ColPropName, double Number,
                                      int &NumberOfDecimals, TRoundingStyle &RoundingStyle) {
        EXPECT_EQ(ColPropName, QStringLiteral("Beloeb"));
        if (Number > 100) {
            NumberOfDecimals = 0;
            RoundingStyle = rsTrunc;
        }
    });
    // This event comes after the decimals event and sees the number already cut to those decimals,
    // 150 and not 150.9. It also runs for the empty value, which lets a screen show a text of its
    // own there.
    FGrid->SetOnKOVNumberPresentation(
        [&presented](TKOVForretningsKlasse *, const QString &, double Number, QString &NumberToPresent) {
            presented.push_back(Number);
            if (Number < 0)
                NumberToPresent = QStringLiteral("tom");
        });
    Bind();
    EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"), 150.9)), QStringLiteral("150"));
    EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"), 2.5)), QStringLiteral("2,50"));
    EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"), -1e125)), QStringLiteral("tom"));
    // Exactly one entry for each object shown: a second call for the same cell would make the list
    // longer and fail here.
    EXPECT_EQ(presented, (std::vector<double>{150, 2.5, -1e125}));
}

TEST_F(KOVObjectListCtrlCellsTest, TheTextEventChangesOnlyTheShownTextOfItsRows)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"), tyString);
    // The handler changes a copy of the text for rows whose Antal is 0; the object's own Tekst
    // must come through untouched.
    FGrid->SetOnKOVTextPresentation([](TKOVForretningsKlasse *Obj, const QString &ColPropName, QString &Tekst) {
        EXPECT_EQ(ColPropName, QStringLiteral("Tekst"));
        if (static_cast<TGPost *>(Obj)->Antal() == 0)
            Tekst.clear();
    });
    Bind();
    TGPost *skjult = NewPost(QStringLiteral("skjult"), 0, 0);
    EXPECT_EQ(FirstCell(skjult), QString());
    EXPECT_EQ(skjult->Tekst(), QStringLiteral("skjult")) << "the value stays";
    EXPECT_EQ(FirstCell(NewPost(QStringLiteral("vist"), 0, 1)), QStringLiteral("vist"));
}

TEST_F(KOVObjectListCtrlCellsTest, ComboColumnsShowTheItemOfTheValue)
{
    struct TCase
    {
        TColumnType Type;
        QStringList Values;
        QVariant Value;
        const char *Expected;
    };
    const QStringList items{QStringLiteral("nul"), QStringLiteral("en"), QStringLiteral("to")};
    // Without ComboValues an integer is itself the index into the items, so 2 gives "to", while -1
    // and 3 fall outside 0..2 and give nothing. With ComboValues the position of the value picks
    // the item: 20 stands at position 1 and gives "en", and 40 is not found and gives nothing. A
    // string column without values shows the string as it is.
    const TCase cases[] = {
        {tyInteger, {}, 2, "to"},
        {tyInteger, {}, -1, ""},
        {tyInteger, {}, 3, ""},
        {tyInteger, {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}, 20, "en"},
        {tyInteger, {QStringLiteral("10")}, 40, ""},
        {tyString, {QStringLiteral("N"), QStringLiteral("E")}, QStringLiteral("E"), "en"},
        {tyString, {}, QStringLiteral("fri tekst"), "fri tekst"},
    };
    TObjectColumn *column = AddColumn(QStringLiteral("Valg"), QString());
    column->ColButtonStyle = cbsCombo;
    column->ComboItems = items;
    QVariant value;
    // Captured by reference, so each case only has to set the variable before its object is shown.
    FGrid->SetOnKOVGetValue([&value](QObject *, TKOVForretningsKlasse *, int, QVariant &Value) { Value = value; });
    Bind();
    for (const TCase &c : cases) {
        column->ColType = c.Type;
        column->ComboValues = c.Values;
        value = c.Value;
        EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"))), QString::fromUtf8(c.Expected))
            << c.Value.toString().toStdString();
    }
}

TEST_F(KOVObjectListCtrlCellsTest, TypedValuesBooleansMemosAndRelationsHaveTheirTexts)
{
    AddColumn(QStringLiteral("Dato"), QStringLiteral("Dato"));
    // Same property as the column before; only the year format differs, so both date forms are
    // read from one object.
    AddColumn(QStringLiteral("Dato"), QStringLiteral("Dato"))->FourDigitsYear = true;
    AddColumn(QStringLiteral("Bogført"), QStringLiteral("Bogfoert"), tyBoolean);
    AddColumn(QStringLiteral("Note"), QStringLiteral("Note"), tyMemo);
    AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"));
    TObjectColumn *navn = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
    navn->DisplayProperty = QStringLiteral("Navn");
    TObjectColumn *nummer = AddColumn(QStringLiteral("Nr"), QStringLiteral("Konto"), tyRelation);
    nummer->DisplayProperty = QStringLiteral("Nummer");
    nummer->ColButtonStyle = cbsEllipsis;
    // The relation's number gets its decimals from the select box options, not from the column:
    // 1000 becomes "1000,0".
    nummer->SelBoxOptions()->SetDecimaler(1);
    Bind();
    TGKonto *kasse = NewKonto(1000, QStringLiteral("Kasse"));
    TGPost *post = NewPost(QStringLiteral("x"));
    post->Dato()->SetAsInteger(20240229);
    post->SetBogfoert(true);
    post->SetNote(QStringLiteral("Første linie\r\nAnden linie"));
    post->SetKonto(kasse);
    // The second object has no date, note or relation. Its Boolean still has a value and shows
    // "0", which is why column 2 is left out of the loop over empty texts.
    TGPost *empty = NewPost(QStringLiteral("y"));
    ShowObjects({post, empty});

    // The expected texts come from the date class itself, so the test checks which format the grid
    // picks and not how a date is spelled.
    TKOVDate expected;
    expected.SetAsInteger(20240229);
    EXPECT_EQ(FGrid->Cells(0, 1), expected.FormatDate(false));
    EXPECT_EQ(FGrid->Cells(1, 1), expected.FormatDate(true));
    EXPECT_EQ(FGrid->Cells(2, 1), QStringLiteral("1"));
    // Only the text before the first line break is shown, followed by a marker that there is more.
    EXPECT_EQ(FGrid->Cells(3, 1), QStringLiteral("Første linie ..(flere linier).."));
    EXPECT_EQ(FGrid->Cells(4, 1), kasse->ObjectID()) << "a relation without display property shows the id";
    EXPECT_EQ(FGrid->Cells(5, 1), QStringLiteral("Kasse"));
    EXPECT_EQ(FGrid->Cells(6, 1), QStringLiteral("1000,0")) << "a select box's number format";
    for (int col : {0, 1, 3, 4, 5, 6})
        EXPECT_EQ(FGrid->Cells(col, 2), QString()) << "empty values give empty texts, column " << col;
    EXPECT_EQ(FGrid->Cells(2, 2), QStringLiteral("0"));
}

TEST_F(KOVObjectListCtrlCellsTest, TimesShowHoursAndMinutesUnlessSecondsAreIncluded)
{
    TObjectColumn *column = AddColumn(QStringLiteral("Tid"), QString(), tyTime);
    auto time = std::make_unique<TKOVTime>();
    time->SetAsInteger(134507);
    // The variant is made from a raw pointer while the unique_ptr keeps ownership, so the time
    // object has to live for as long as cells are read.
    FGrid->SetOnKOVGetValue(
        [&time](QObject *, TKOVForretningsKlasse *, int, QVariant &Value) { Value = VarFromObject(time.get()); });
    Bind();
    // The first five characters of the full presentation are the hours, the separator and the
    // minutes.
    EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"))), time->AsPresentation().left(5));
    column->IncludeSeconds = true;
    EXPECT_EQ(FirstCell(NewPost(QStringLiteral("x"))), time->AsPresentation());
}

TEST_F(KOVObjectListCtrlCellsTest, TheRelationTextEventSeesTheCurrentObjectAndTheRelatedOne)
{
    TObjectColumn *column = AddColumn(QStringLiteral("Konto"), QStringLiteral("Konto"), tyRelation);
    column->DisplayProperty = QStringLiteral("Navn");
    // Text already holds the display property, "Bank", when the handler runs. It can therefore
    // build on it, and the related object gives the number: "Konto:Bank/7".
    FGrid->SetOnKOVRelationEditText(
        [](TKOVForretningsKlasse *, TKOVForretningsKlasse *RelObj, const QString &ColPropName, QString &Text) {
            Text = ColPropName + QLatin1Char(':') + Text + QLatin1Char('/')
                + QString::number(static_cast<TGKonto *>(RelObj)->Nummer());
        });
    Bind();
    TGPost *post = NewPost(QStringLiteral("x"));
    post->SetKonto(NewKonto(7, QStringLiteral("Bank")));
    EXPECT_EQ(FirstCell(post), QStringLiteral("Konto:Bank/7"));
}

TEST_F(KOVObjectListCtrlCellsTest, AFailingUnboundValueIsEmptyAndAFailingFormatShowsFejl)
{
    AddColumn(QStringLiteral("Hent"), QString(), tyString);
    AddColumn(QStringLiteral("Tal"), QString(), tyDouble);
    // Column 0 fails while its value is fetched and gives an empty cell. Column 1 gets a good
    // value, 5.0, and fails later in the presentation event, which gives "<fejl>". Neither
    // exception may reach the test, or it would end before the cells are compared.
    FGrid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *, int Col, QVariant &Value) {
        if (Col == 0)
            throw std::runtime_error("no value");
        Value = 5.0;
    });
    FGrid->SetOnKOVNumberPresentation(
        [](TKOVForretningsKlasse *, const QString &, double, QString &) { throw Exception(QStringLiteral("boom")); });
    Bind();
    ShowObjects({NewPost(QStringLiteral("x"))});
    EXPECT_EQ(FGrid->Cells(0, 1), QString());
    EXPECT_EQ(FGrid->Cells(1, 1), QStringLiteral("<fejl>"));
}

TEST_F(KOVObjectListCtrlCellsTest, AGridWithoutColumnsShowsTheObjectIDs)
{
    // No column has been added, yet grid column 0 must still exist and tell the rows apart.
    Bind();
    TGPost *a = NewPost(QStringLiteral("a"));
    TGPost *b = NewPost(QStringLiteral("b"));
    ShowObjects({a, b});
    EXPECT_EQ(ColumnTexts(0), (QStringList{a->ObjectID(), b->ObjectID()}));
}

TEST_F(KOVObjectListCtrlCellsTest, ObjectsOfAnotherClassShowNoBoundValues)
{
    AddColumn(QStringLiteral("Navn"), QStringLiteral("Navn"));
    // The grid is bound to one class and then shown an object of another, so the bound property
    // must not be read from it; the cell stays empty and shows no error text.
    Bind(QStringLiteral("TGKonto"));
    TGPost *post = NewPost(QStringLiteral("x"));
    EXPECT_EQ(FirstCell(post), QString());
}

TEST_F(KOVObjectListCtrlCellsTest, ACustomisedCellCannotChangeTheColumnAndDeletedObjectsAreRed)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    // The handler writes to four fields, but only the colour and the alignment may take effect. If
    // the property name did too, the cell would read Note instead of Tekst; if Editable did, a
    // display event could lock a cell.
    FGrid->SetOnKOVCustomizeCell([](TKOVForretningsKlasse *, const QString &, TObjectColumn *Column) {
        Column->ColColor = Qt::blue;
        Column->ColAlignment = taRightJustify;
        Column->PropertyName = QStringLiteral("Note");
        Column->Editable = false;
    });
    Bind(QStringLiteral("TGLogiskPost"));
    auto *post = NewPost<TGLogiskPost>(QStringLiteral("x"));
    ShowObjects({post});

    const TCellColumn cell = FGrid->GetCellColumn(post, 0);
    EXPECT_EQ(cell->ColColor, QColor(Qt::blue));
    EXPECT_EQ(cell->ColAlignment, taRightJustify);
    EXPECT_EQ(cell->PropertyName, QStringLiteral("Tekst"));
    EXPECT_TRUE(cell->Editable);
    EXPECT_EQ(FGrid->Cells(0, 1), QStringLiteral("x"));

    // The handler still asks for blue, so this also shows that the red of a deleted object wins
    // over a customised colour.
    post->SetLogicallyDeleted(true);
    EXPECT_EQ(FGrid->GetCellColumn(post, 0)->ColColor, QColor(255, 0, 0));
    EXPECT_EQ(FGrid->GetColumnByGridCol(0)->ColColor, QColor(Qt::black)) << "the column itself is not changed";
}

TEST_F(KOVObjectListCtrlCellsTest, APaintReadsOnlyTheVisibleRows)
{
    AddColumn(QStringLiteral("Tekst"), QStringLiteral("Tekst"));
    AddColumn(QStringLiteral("Antal"), QStringLiteral("Antal"));
    Bind();
    std::vector<TKOVForretningsKlasse *> posts;
    for (int i = 0; i < 2000; ++i)
        posts.push_back(NewPost(QStringLiteral("p%1").arg(i), 0, i));
    ShowObjects(posts);
    // Moves the view far from the first row, so that a paint starting at the top of the list would
    // be noticed.
    FGrid->FocusCell(0, 1500, true);
    const int top = FGrid->TopRow();
    const int visible = FGrid->VisibleRowCount();

    const std::vector<TPaintedCell> &painted = FGrid->PaintAll();
    ASSERT_FALSE(painted.empty());
    for (const TPaintedCell &cell : painted) {
        // The header row is painted as well and holds no object.
        if (cell.Row == 0)
            continue;
        EXPECT_GE(cell.Row, top);
        // One row beyond the fully visible ones is allowed, since the bottom row may show only in
        // part.
        EXPECT_LE(cell.Row, top + visible);
        if (cell.Col == 0) {
            // With one header row above the data, grid row 1500 shows object 1499, "p1499".
            EXPECT_EQ(cell.Text, QStringLiteral("p%1").arg(cell.Row - 1));
        }
    }
    // The two extra rows are the header and a partly visible bottom row, and there are two
    // columns. Cells painted more than once would soon pass this limit.
    EXPECT_LE(int(painted.size()), (visible + 2) * 2);
}

} // namespace KOVObjectListCtrlCellsTest
