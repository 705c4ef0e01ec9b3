// The overlying-level hint: the text of the overlying value by the kind of the current column, the
// overlying object asked for again after the controller's object changed, and the hint hidden when
// the selection moves or another form becomes active, with the screen's own handlers still run.

#include <memory>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27Grid.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"

namespace Q27VisOvenliggendeNiveauTest {

// A place with a number, a name, an amount, an active flag and a code shown through a combo.
class TOVSted : public TKOVForretningsKlasse
{
    KOV_CLASS(TOVSted, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }
    QString Navn() const { return FNavn; }
    void SetNavn(const QString &V) { SetField(QStringLiteral("Navn"), FNavn, V); }
    double Beloeb() const { return FBeloeb; }
    void SetBeloeb(double V) { SetField(QStringLiteral("Beloeb"), FBeloeb, V); }
    bool Aktiv() const { return FAktiv; }
    void SetAktiv(bool V) { SetField(QStringLiteral("Aktiv"), FAktiv, V); }
    int Kode() const { return FKode; }
    void SetKode(int V) { SetField(QStringLiteral("Kode"), FKode, V); }

protected:
    ~TOVSted() override = default;

private:
    int FNr = 0;
    QString FNavn;
    double FBeloeb = 0;
    bool FAktiv = false;
    int FKode = 0;
};

// The columns refer to these names through PropertyName, so a renamed property must be changed in
// the fixture's column table too.
KOV_BEGIN_CLASS(TOVSted, TKOVForretningsKlasse)
    .Property("Nr", &TOVSted::Nr, &TOVSted::SetNr)
    .Property("Navn", &TOVSted::Navn, &TOVSted::SetNavn)
    .Property("Beloeb", &TOVSted::Beloeb, &TOVSted::SetBeloeb)
    .Property("Aktiv", &TOVSted::Aktiv, &TOVSted::SetAktiv)
    .Property("Kode", &TOVSted::Kode, &TOVSted::SetKode);
KOV_END_CLASS

enum { KolNr, KolNavn, KolBeloeb, KolAktiv, KolKode, KolUbundet };

// Two places of the property's level in a grid; the district's place is the overlying one.
class Q27VisOvenliggendeNiveauTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterClass(TOVSted::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TOVSted::StaticClass()); }

    // Sets up the grid with the screen's own handlers first and attaches the hint component last.
    // The component then has to keep calling handlers that were there before it, which
    // FSkaermensValg and FSkaermensSkift count.
    Q27VisOvenliggendeNiveauTest()
    {
        FWindow = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FWindow.get());
        FGrid = new TQ27Grid(FWindow.get());
        layout->addWidget(FGrid);
        // The order must match the Kol constants, which the tests use as grid column numbers. The
        // last entry is KolUbundet, whose value comes from the OnKOVGetValue handler.
        const std::vector<std::pair<const char *, TColumnType>> kolonner = {{"Nr", tyInteger}, {"Navn", tyString},
            {"Beloeb", tyDouble}, {"Aktiv", tyBoolean}, {"Kode", tyInteger}, {"", tyString}};
        std::vector<TObjectColumn *> lagt;
        for (const auto &[property, type] : kolonner) {
            TObjectColumn *column = FGrid->KOVColumns()->Add();
            lagt.push_back(column);
            column->ColName = QString::fromLatin1(property);
            column->PropertyName = QString::fromLatin1(property);
            column->ColType = type;
            column->ColWidth = 70;
        }
        TObjectColumn *kode = lagt.at(KolKode);
        // Values and items belong together by position: code 2 is shown as "Stald". A code outside
        // the list, such as 5, has no item and is written as the number.
        kode->ColButtonStyle = cbsCombo;
        kode->ComboValues = QStringList{QStringLiteral("1"), QStringLiteral("2")};
        kode->ComboItems = QStringList{QStringLiteral("Mark"), QStringLiteral("Stald")};
        // Works from the object it is given and not from the current row, so it can answer for the
        // overlying place as well: number 7 gives "nr 7".
        FGrid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int, QVariant &Value) {
            Value = QStringLiteral("nr %1").arg(static_cast<TOVSted *>(Obj)->Nr());
        });
        FGrid->SetOnSelectCell([this](QObject *, int, int, bool &) { ++FSkaermensValg; });
        FWindow->resize(600, 300);
        FWindow->show();
        QApplication::setActiveWindow(FWindow.get());
        FGrid->Loaded();
        FController = new TKOVObjectController();
        FController->SetKOVClassType(QStringLiteral("TOVSted"));
        FController->SetOnKOVChange([this](QObject *) { ++FSkaermensSkift; });
        FGrid->SetKOVLookupObjectController(FController);
        TKOVObjectList liste;
        for (int nr : {1, 2}) {
            auto *sted = CreateNew<TOVSted>();
            sted->SetNr(nr);
            liste.Add(sted);
        }
        FGrid->ShowList(&liste);
        // The local list is emptied before it is destroyed at the end of the constructor, while
        // the grid goes on showing the two places.
        liste.ClearItems();

        FOvenliggende = CreateNew<TOVSted>();
        FOvenliggende->SetNr(7);
        FOvenliggende->SetNavn(QStringLiteral("Kredsens sted"));
        FVis = std::make_unique<TQ27VisOvenliggendeNiveau>();
        FVis->SetKOVObjectController(FController);
        FVis->SetKOVGrid(FGrid);
        // Adds a reference for the receiver on each call, so the fixture's own reference stays
        // valid until the destructor frees it. FSpurgt shows how often the component had to ask.
        FVis->SetOnKOVGetOvenliggende([this](TKOVForretningsKlasse *&Ovenliggende) {
            ++FSpurgt;
            FOvenliggende->IncRefCount();
            Ovenliggende = FOvenliggende;
        });
        // Called once the controller, the grid and the handler are all set.
        FVis->Loaded();
        FGrid->setFocus();
        GaaTil(KolNavn, 1);
    }
    // The hint component goes first because it was given both the grid and the controller. The
    // fixture gives up its own reference to the overlying place last.
    ~Q27VisOvenliggendeNiveauTest() override
    {
        FVis.reset();
        delete FGrid;
        delete FController;
        TKOVForretningsKlasse::Free(FOvenliggende);
    }

    // Takes a grid row, not the number of a place. Events are handled before returning, so that
    // the effects of the move are complete.
    void GaaTil(int ACol, int ARow)
    {
        FGrid->GotoCell(ACol, ARow);
        QCoreApplication::processEvents();
    }
    // The hint's text; null when no hint is shown.
    QString Hint() const
    {
        // The hint object, its window and the window's visibility are tested in turn, so a hint
        // that was never made and one that is hidden both give null.
        const TKOVHintWindow *hint = FVis->HintWindow();
        return hint && hint->HintWindow() && hint->HintWindow()->isVisible() ? hint->HintWindow()->text() : QString();
    }
    // Moves first and shows the hint afterwards, because a move of the selection hides it. It
    // stays on row 1, so the current object is the same for every column.
    QString VisI(int ACol)
    {
        GaaTil(ACol, 1);
        FVis->VisHint();
        return Hint();
    }

    TQ27TestSystemScope FSystem;
    std::unique_ptr<QWidget> FWindow;
    TQ27Grid *FGrid = nullptr;
    TKOVObjectController *FController = nullptr;
    TOVSted *FOvenliggende = nullptr;
    std::unique_ptr<TQ27VisOvenliggendeNiveau> FVis;
    int FSpurgt = 0;
    int FSkaermensValg = 0;
    int FSkaermensSkift = 0;
};

// All cases change the same overlying place and run in order. The first two rely on the values
// from the constructor, and the last sets Nr to 7 again because the null case has overwritten it.
TEST_F(Q27VisOvenliggendeNiveauTest, TheHintWritesTheOverlyingValueByTheColumnsKind)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TOVSted *)> Saet;
        int Kolonne;
        QString Tekst;
    };
    const std::vector<TCase> cases = {
        {"text", [](TOVSted *) {}, KolNavn, QStringLiteral("Kredsens sted")},
        {"integer", [](TOVSted *) {}, KolNr, QStringLiteral("7")},
        {"integer null", [](TOVSted *S) { S->SetNr(KOVEmptyValue::Integer); }, KolNr, QStringLiteral("0")},
        {"number", [](TOVSted *S) { S->SetBeloeb(12.5); }, KolBeloeb, QStringLiteral("12,5")},
        {"number null", [](TOVSted *S) { S->SetBeloeb(KOVEmptyValue::Double); }, KolBeloeb, QStringLiteral("0")},
        {"true", [](TOVSted *S) { S->SetAktiv(true); }, KolAktiv, QStringLiteral("J")},
        {"false", [](TOVSted *S) { S->SetAktiv(false); }, KolAktiv, QStringLiteral("N")},
        {"combo value", [](TOVSted *S) { S->SetKode(2); }, KolKode, QStringLiteral("Stald")},
        {"combo value not listed", [](TOVSted *S) { S->SetKode(5); }, KolKode, QStringLiteral("5")},
        {"unbound column", [](TOVSted *S) { S->SetNr(7); }, KolUbundet, QStringLiteral("nr 7")},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        // The component already holds this object after the first hint, so the change is visible
        // to it without another call to the handler.
        c.Saet(FOvenliggende);
        EXPECT_EQ(VisI(c.Kolonne), c.Tekst);
    }
    // The handler receives the finished text and may replace it, here by putting it in angle
    // brackets.
    FVis->SetOnKOVEditTekst([](TKOVForretningsKlasse *, QString &Tekst) { Tekst = QStringLiteral("<%1>").arg(Tekst); });
    EXPECT_EQ(VisI(KolNavn), QStringLiteral("<Kredsens sted>"));
    // Eleven hints have been shown by now, but always for the same row, so the overlying object
    // was fetched only for the first.
    EXPECT_EQ(FSpurgt, 1) << "the same current object keeps its overlying object";
    EXPECT_GT(FSkaermensValg, 0) << "the screen's cell selection still runs";
}

TEST_F(Q27VisOvenliggendeNiveauTest, MovingTheSelectionHidesTheHintAndANewObjectIsAskedForAgain)
{
    EXPECT_EQ(VisI(KolNavn), QStringLiteral("Kredsens sted"));
    // Only the column changes, so the hint disappears while the overlying object is kept for the
    // next one.
    GaaTil(KolNr, 1);
    EXPECT_EQ(Hint(), QString());
    EXPECT_EQ(FVis->Ovenliggende(), FOvenliggende) << "kept while the object stays";
    // Noted before the row changes, as the handler may already have run during the setup.
    const int skift = FSkaermensSkift;
    // Row 2 holds another object, so the kept overlying object is dropped at once and fetched
    // again only when a hint is next asked for.
    GaaTil(KolNr, 2);
    EXPECT_EQ(FVis->Ovenliggende(), nullptr);
    EXPECT_GT(FSkaermensSkift, skift) << "the screen's change handler still runs";
    FVis->VisHint();
    EXPECT_EQ(FSpurgt, 2);
    // The handler hands out the same place for both rows, and the selection is now in the Nr
    // column, hence 7.
    EXPECT_EQ(Hint(), QStringLiteral("7"));
}

TEST_F(Q27VisOvenliggendeNiveauTest, AnotherActiveFormHidesEveryHint)
{
    // A second component on the same grid and controller, to show that every open hint is closed
    // and not just that of the component attached last. Its handler leaves FSpurgt alone.
    TQ27VisOvenliggendeNiveau anden;
    anden.SetKOVObjectController(FController);
    anden.SetKOVGrid(FGrid);
    anden.SetOnKOVGetOvenliggende([this](TKOVForretningsKlasse *&Ovenliggende) {
        FOvenliggende->IncRefCount();
        Ovenliggende = FOvenliggende;
    });
    anden.Loaded();
    FVis->VisHint();
    anden.VisHint();
    // Both hints must exist first; otherwise the null checks at the end would pass without
    // anything having been hidden.
    ASSERT_NE(FVis->HintWindow(), nullptr);
    ASSERT_NE(anden.HintWindow(), nullptr);

    QWidget form;
    auto *felt = new QLineEdit(&form);
    form.show();
    // Activating the other window and focusing a field in it stands for the user changing forms.
    // The events must be handled before the hints are checked.
    QApplication::setActiveWindow(&form);
    felt->setFocus();
    QCoreApplication::processEvents();
    // The window is expected to be gone altogether, not merely invisible.
    EXPECT_EQ(FVis->HintWindow(), nullptr);
    EXPECT_EQ(anden.HintWindow(), nullptr);
}

} // namespace Q27VisOvenliggendeNiveauTest
