// The grid-controller framework: row keys, save confirmations, the subject controller's defaults, and
// the generic controller finding rows by key, saving and placing rows, inserting and deleting rows,
// following the grid's scrolling; the named sort orders.

#include <memory>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/AbstraktGridController.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridFokusController.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"

namespace AbstraktGridControllerTest {

// An entry keyed by its number; ids of objects made while Ny is set begin with "[NEW]".
class TAGPost : public TKOVForretningsKlasse
{
    KOV_CLASS(TAGPost, TKOVForretningsKlasse)

public:
    int Nr() const { return FNr; }
    void SetNr(int V) { SetField(QStringLiteral("Nr"), FNr, V); }
    QString Tekst() const { return FTekst; }
    void SetTekst(const QString &V) { SetField(QStringLiteral("Tekst"), FTekst, V); }

    // One counter runs through the whole test program, so ids never repeat: a first object gets
    // "1", and one made next with Ny set gets "[NEW]2".
    static QString NewObjectID(const TKOVClass *)
    {
        static int counter = 0;
        return (Ny ? QStringLiteral("[NEW]") : QString()) + QString::number(++counter);
    }
    static inline bool Ny = false;

protected:
    // Code outside the class can't delete a post directly; the fixture hands its posts to
    // TKOVForretningsKlasse::Free instead.
    ~TAGPost() override = default;

private:
    int FNr = 0;
    QString FTekst;
};

KOV_BEGIN_CLASS(TAGPost, TKOVForretningsKlasse)
    .Property("Nr", &TAGPost::Nr, &TAGPost::SetNr)
    .Property("Tekst", &TAGPost::Tekst, &TAGPost::SetTekst);
KOV_END_CLASS

std::string MessageOf(const std::function<void()> &Action)
{
    try {
        Action();
    } catch (const Exception &e) {
        return e.Message().toStdString();
    }
    // This text matches none of the expected messages, so an action that raises nothing fails its
    // comparison. Exceptions of other types than Exception pass through to the test framework.
    return "no exception";
}

// A key with nothing but the comparisons.
class TBareKey : public TGridKeyItem
{
public:
    // Efter, foer and clone are left out on purpose, so that calling them reaches the base class.
    bool mindreEnd(const TGridKeyItem &) const override { return false; }
    bool stoerreEnd(const TGridKeyItem &) const override { return false; }
    bool gyldig() const override { return true; }
};

TEST(GridKeyItems, IntegerKeysCompareStepAndCopyTheirValues)
{
    TIntegerGKItem ti(10);
    const TIntegerGKItem tyve(20);
    EXPECT_TRUE(ti.mindreEnd(tyve));
    EXPECT_FALSE(ti.stoerreEnd(tyve));
    EXPECT_TRUE(ti.forskellig(tyve));
    EXPECT_TRUE(ti.mindreEllerLig(TIntegerGKItem(10)));
    EXPECT_FALSE(ti.forskellig(TIntegerGKItem(10)));
    // Stepping changes the key in place, here from 10 to 11, and hands back its own address. Code
    // that still needs the old value must clone first.
    EXPECT_EQ(ti.efter(), &ti) << "the key itself, not a copy";
    EXPECT_EQ(ti.Value(), 11);
    // Since each step returns the key itself, steps can be chained: 11 becomes 10 and then 9.
    ti.foer()->foer();
    EXPECT_EQ(ti.Value(), 9);
    const auto copy = ti.clone();
    EXPECT_FALSE(copy->forskellig(ti));
    // Zero is the lowest valid integer key.
    EXPECT_FALSE(TIntegerGKItem(-1).gyldig());
    EXPECT_TRUE(TIntegerGKItem(0).gyldig());
}

TEST(GridKeyItems, TheBaseOperationsRaiseTheirAbstractErrors)
{
    TBareKey key;
    EXPECT_EQ(MessageOf([&] { key.efter(); }), "TGridKeyItem.efter \"abstract error\"");
    EXPECT_EQ(MessageOf([&] { key.foer(); }), "TGridKeyItem.foer \"abstract error\"");
    EXPECT_EQ(MessageOf([&] { key.clone(); }), "TGridKeyItem.clone \"abstract error\"");
}

TEST(OpdateringsTilstand, FlagsAreNamedLinesOfJOrN)
{
    TOpdateringsTilstand tilstand;
    // A flag that was never set reads as no.
    EXPECT_FALSE(tilstand.ErJa(QStringLiteral("SoOtRetFastOplysningOK")));
    tilstand.SaetJa(QStringLiteral("SoOtRetFastOplysningOK"));
    tilstand.SaetNej(QStringLiteral("Andet"));
    EXPECT_TRUE(tilstand.ErJa(QStringLiteral("SoOtRetFastOplysningOK")));
    EXPECT_FALSE(tilstand.ErJa(QStringLiteral("Andet")));
    // Setting a flag again rewrites its line where it stands: the first line turns from J to N,
    // keeps its place before Andet, and no second line is added.
    tilstand.SaetNej(QStringLiteral("SoOtRetFastOplysningOK"));
    EXPECT_EQ(tilstand.Lines(), (QStringList{QStringLiteral("SoOtRetFastOplysningOK=N"), QStringLiteral("Andet=N")}));
}

// The subject controller of the entries: keyed by Nr, saving and deleting into lists.
class TPostFag : public TFagImplGridController
{
public:
    // The key is recorded before UnderGem runs, so a save started from inside UnderGem would come
    // after the outer one in Gemte.
    void gemPaaServer(TKOVForretningsKlasse *Obj) override
    {
        Gemte.push_back(static_cast<TAGPost *>(Obj)->Nr());
        // Most tests leave UnderGem empty, and calling an empty std::function throws.
        if (UnderGem)
            UnderGem();
    }
    void sletPaaServer(TKOVForretningsKlasse *Obj) override { Slettede.push_back(static_cast<TAGPost *>(Obj)->Nr()); }
    TKOVForretningsKlasse *nytObjekt() override
    {
        // Ny is on just around the creation, so posts made elsewhere keep ids without the prefix.
        TAGPost::Ny = true;
        auto *post = CreateNew<TAGPost>();
        TAGPost::Ny = false;
        post->SetNr(NytNr);
        return post;
    }
    bool maaSlette(TKOVObjectList *) override { return MaaSlette; }
    int KeyValue(TKOVForretningsKlasse *Obj) override { return static_cast<TAGPost *>(Obj)->Nr(); }
    // The answer is the same for whichever pair is asked about. With Dubletter false, rows with
    // equal keys may be saved.
    bool erDublet(TKOVForretningsKlasse *, TKOVForretningsKlasse *) override { return Dubletter; }

    // Both lists hold keys in the order of the calls, so an empty list proves that the server was
    // never asked.
    std::vector<int> Gemte;
    std::vector<int> Slettede;
    std::function<void()> UnderGem;
    int NytNr = 0;
    bool MaaSlette = true;
    bool Dubletter = true;
};

TEST(FagImplGridController, TheDefaultsRaiseOrHandOnAsTheirMessagesSay)
{
    TPostFag fag;
    // The calls go through the base type because TPostFag's one-argument gemPaaServer and
    // sletPaaServer hide the overloads that also take a state.
    TFagImplGridController &base = fag;
    EXPECT_EQ(MessageOf([&] { base.laesFraServer(TIntegerGKItem(3), true, -1); }),
        "TAbstraktGridController.laesFraServer(integer) \"abstract error\"");
    EXPECT_EQ(MessageOf([&] { base.laesFraServer(TBareKey(), true, -1); }),
        "Default impl. af TAbstraktGridController.laesFraServer(TGridKeyItem) i forkert kontekst");
    // Naming the class switches off virtual dispatch. The override in TPostFag would run
    // otherwise, and it reads the number of its object, which is null here.
    EXPECT_EQ(MessageOf([&] { base.TFagImplGridController::KeyValue(nullptr); }),
        "TFagImplGridController.KeyValue(Pointer) \"abstract error\"");
    TOpdateringsTilstand tilstand;
    // The default refuses a state it can't pass on by raising an error, so the caller's state is
    // never dropped in silence.
    EXPECT_EQ(MessageOf([&] { base.gemPaaServer(nullptr, &tilstand); }),
        "tilstandsparameter ignoreres, fordi en faglig gridcontroller ikke har overskrevet gemPaaServer med denne "
        "parameter");
    EXPECT_EQ(MessageOf([&] { base.sletPaaServer(nullptr, &tilstand); }),
        "tilstandsparameter ignoreres, fordi en faglig gridcontroller ikke har overskrevet sletPaaServer med denne "
        "parameter");
    EXPECT_TRUE(base.tjekDubletter());
}

// The generic half over a grid that holds every row: a key outside 0..99 is not in the window.
class TPostController : public TAbstraktGridController
{
public:
    using TAbstraktGridController::TAbstraktGridController;

    // The cast is unchecked, so this controller may be given integer keys only. A key can be in
    // the window without having a row: 40 is, 250 is not.
    bool noegleIVindue(const TGridKeyItem &Noegle) override
    {
        const int value = static_cast<const TIntegerGKItem &>(Noegle).Value();
        return value >= 0 && value < 100;
    }
    // Fetching is only counted and adds no rows, so the grid keeps the rows a test gave it.
    void hentFlere() override { ++Hentninger; }

    std::vector<int> Genlaeste;
    int Hentninger = 0;

protected:
    using TAbstraktGridController::LaesIgen;
    // The re-read is recorded instead of done. The using declaration above keeps the other
    // overloads of LaesIgen visible, which this override would hide.
    void LaesIgen(int Noegle) override { Genlaeste.push_back(Noegle); }
};

class AbstraktGridControllerTest : public ::testing::Test
{
protected:
    // The lookup and search controllers refer to the class by its name as a string, so it is
    // registered before the first fixture is built and removed after the last one.
    static void SetUpTestSuite() { RegisterClass(TAGPost::StaticClass()); }
    static void TearDownTestSuite() { UnRegisterClass(TAGPost::StaticClass()); }

    AbstraktGridControllerTest()
    {
        FWindow = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(FWindow.get());
        FGrid = new TQ27Grid(FWindow.get());
        layout->addWidget(FGrid);
        for (const char *property : {"Nr", "Tekst"}) {
            TObjectColumn *column = FGrid->KOVColumns()->Add();
            column->ColName = QString::fromLatin1(property);
            column->PropertyName = QString::fromLatin1(property);
        }
        FGrid->Loaded();
        FLookup = new TKOVObjectController();
        FLookup->SetKOVClassType(QStringLiteral("TAGPost"));
        FGrid->SetKOVLookupObjectController(FLookup);
        TKOVObjectList list;
        for (int nr : {10, 20, 30}) {
            auto *post = CreateNew<TAGPost>();
            post->SetNr(nr);
            post->SetTekst(QStringLiteral("Post %1").arg(nr));
            // FPoster keeps the posts in the order they were made, so index 0 is 10, 1 is 20 and 2
            // is 30, wherever the grid later places their rows.
            FPoster.push_back(post);
            list.Add(post);
        }
        FGrid->ShowList(&list);
        // The local list only carried the posts over. Emptying it leaves the grid's rows in place,
        // and the posts stay alive for FPoster to free.
        list.Clear();
        FWindow->show();
        // Keyboard focus needs an active window, and several tests set or check the focus.
        QApplication::setActiveWindow(FWindow.get());
        FController = std::make_unique<TPostController>(FGrid, &FFag);
    }
    ~AbstraktGridControllerTest() override
    {
        // The order matters: the controller goes while its grid still exists, then the grid, then
        // the lookup controller the grid points to, and last the posts shown in its rows. Deleting
        // the grid also takes it out of its parent window, so FWindow doesn't delete it a second
        // time.
        FController.reset();
        delete FGrid;
        delete FLookup;
        for (TAGPost *post : FPoster)
            TKOVForretningsKlasse::Free(post);
    }

    std::vector<int> Keys() const
    {
        std::vector<int> keys;
        for (TObject *obj : *FGrid->GetObjectList())
            keys.push_back(static_cast<TAGPost *>(obj)->Nr());
        return keys;
    }
    int CurrentNr() const
    {
        // Row numbers include the heading row, so row 1 is the first post. A row without an object
        // gives -1.
        auto *post = static_cast<TAGPost *>(FGrid->ObjectOfRow(FGrid->Row()));
        return post ? post->Nr() : -1;
    }

    // Members are destroyed in reverse order, so the test system, declared first, outlives the
    // window and the controller.
    TQ27TestSystemScope FScope;
    std::unique_ptr<QWidget> FWindow;
    TQ27Grid *FGrid = nullptr;
    TKOVObjectController *FLookup = nullptr;
    std::vector<TAGPost *> FPoster;
    TPostFag FFag;
    std::unique_ptr<TPostController> FController;
};

TEST_F(AbstraktGridControllerTest, GoingToAKeyMakesTheRowOfTheNextGreaterKeyCurrent)
{
    struct TCase
    {
        int Key;
        int CurrentNr;
    };
    // Key 25 has no row, so 30, the first key not below it, becomes current. 40 is above all keys
    // and ends on the last row, 5 is below them and gives the first, and 20 finds its own row.
    for (const TCase &c : {TCase{25, 30}, TCase{40, 30}, TCase{20, 20}, TCase{5, 10}, TCase{15, 20}}) {
        const int before = FController->Hentninger;
        FController->gaaTilLinie(c.Key);
        EXPECT_EQ(CurrentNr(), c.CurrentNr) << "key " << c.Key;
        EXPECT_GT(FController->Hentninger, before) << "more rows are fetched after each move";
    }
    // Keys 25, 40, 5 and 15 have no row but lie inside the window, and that is enough to avoid a
    // re-read.
    EXPECT_TRUE(FController->Genlaeste.empty());

    FController->gaaTilLinie(250);
    EXPECT_EQ(FController->Genlaeste, std::vector<int>{250}) << "a key outside the window is read again";
}

// Every re-read of a list passes the store of the row typed: a row the screen's save refused (the row keeps the
// server's error) stops the command there, and the list is not read.
TEST_F(AbstraktGridControllerTest, AReReadStoresTheTypedRowFirstAndARefusedRowStopsIt)
{
    FGrid->setFocus();
    // This is the second row, the post with number 20, which is FPoster[1] and gets the error
    // below.
    FGrid->GotoCell(0, FGrid->FixedRows() + 1);
    FGrid->SetRowModified();
    EXPECT_TRUE(FController->genlaesLinie(7));
    EXPECT_EQ(FController->Genlaeste, std::vector<int>{7}) << "a row stored is read again";

    FPoster[1]->SetError(TKOVError::CreateCode(QStringLiteral("Tekst"), 1628202, QStringLiteral("Afvist")));
    // The list still holds just 7 afterwards, so the refusal came before the read of 8.
    EXPECT_FALSE(FController->genlaesLinie(8));
    EXPECT_EQ(FController->Genlaeste, std::vector<int>{7}) << "read past a refused row";
    FPoster[1]->SetError(nullptr);
}

TEST_F(AbstraktGridControllerTest, PlaceringFindsTheLastRowWhoseKeyIsNotGreater)
{
    // The answer is an index from zero: 10 and 20 are not greater than 25, and 20 stands at index
    // 1. An equal key counts, so 30 gives 2, and -1 means the key belongs before the first row.
    EXPECT_EQ(FController->placeringHeltal(25), 1);
    EXPECT_EQ(FController->placeringHeltal(30), 2);
    EXPECT_EQ(FController->placeringHeltal(5), -1);
}

TEST_F(AbstraktGridControllerTest, ASavedNewRowMovesToItsKeyAndAnExistingRowStays)
{
    // Row 3 is the last post, 30. The new row is put in front of it, at index 2, and becomes
    // current.
    FGrid->GotoCell(0, 3);
    FFag.NytNr = 15;
    FController->nyLinie();
    EXPECT_EQ(Keys(), (std::vector<int>{10, 20, 15, 30})) << "on the last row the new row takes its place";
    auto *ny = static_cast<TAGPost *>(FGrid->GetObjectList()->Items(2));
    EXPECT_EQ(CurrentNr(), 15);
    FFag.Dubletter = false;

    bool flyttet = false;
    // Key 15 belongs between 10 and 20, so the row moves from index 2 to index 1, flyttet reports
    // it, and the current row follows.
    EXPECT_TRUE(FController->gemLinie(ny, flyttet));
    EXPECT_TRUE(flyttet);
    EXPECT_EQ(Keys(), (std::vector<int>{10, 15, 20, 30}));
    EXPECT_EQ(CurrentNr(), 15);

    // By its new key 5 the row would belong first, but it was not made by nyLinie and stays last.
    FPoster[2]->SetNr(5);
    EXPECT_TRUE(FController->gemLinie(FPoster[2], flyttet));
    EXPECT_FALSE(flyttet);
    EXPECT_EQ(Keys(), (std::vector<int>{10, 15, 20, 5})) << "an existing row is never moved";
    EXPECT_EQ(FFag.Gemte, (std::vector<int>{15, 5}));
}

TEST_F(AbstraktGridControllerTest, ADuplicateKeyStopsTheSaveWithoutAServerCall)
{
    // Two rows now have key 20, and the subject calls them duplicates, so the save returns false
    // before gemPaaServer is reached.
    FPoster[2]->SetNr(20);
    EXPECT_FALSE(FController->gemLinie(FPoster[2]));
    EXPECT_TRUE(FFag.Gemte.empty());

    FFag.Dubletter = false;
    EXPECT_TRUE(FController->gemLinie(FPoster[2]));
    EXPECT_EQ(FFag.Gemte, std::vector<int>{20});
}

TEST_F(AbstraktGridControllerTest, ASaveDuringASaveIsIgnored)
{
    bool inner = false;
    // The inner save starts while gemPaaServer of the outer one is still running. It returns true
    // although it stores nothing: Gemte holds only 10. As inner starts as false, its change also
    // proves that the nested call took place.
    FFag.UnderGem = [&] { inner = FController->gemLinie(FPoster[1]); };
    EXPECT_TRUE(FController->gemLinie(FPoster[0]));
    EXPECT_TRUE(inner);
    EXPECT_EQ(FFag.Gemte, std::vector<int>{10});
}

TEST_F(AbstraktGridControllerTest, DeletingAsksTheSubjectFirstAndDeletesTheCurrentRow)
{
    // Row 2 holds the post with number 20. No row is marked, so the current one is deleted.
    FGrid->GotoCell(0, 2);
    FFag.MaaSlette = false;
    FController->sletMarkeredeLinier();
    EXPECT_TRUE(FFag.Slettede.empty());

    FFag.MaaSlette = true;
    FController->sletMarkeredeLinier();
    EXPECT_EQ(FFag.Slettede, std::vector<int>{20});
    // Focus may rest on the grid itself or on its cell editor; both count as being back in the
    // grid.
    EXPECT_TRUE(FGrid->hasFocus() || FGrid->EditorHasFocus());
}

TEST_F(AbstraktGridControllerTest, ScrollingCallsTheScreensHandlerFirstThenFetchesUnlessTurnedOff)
{
    std::vector<QString> calls;
    // The old controller is removed first. With the assignment alone, the new one would be built
    // while the old one still followed the grid's scrolling.
    FController.reset();
    FController
        = std::make_unique<TPostController>(FGrid, &FFag, [&](QObject *) { calls.push_back(QStringLiteral("skærm")); });
    FGrid->SetRowCount(40);
    FGrid->SetTopRow(5);
    EXPECT_EQ(calls, std::vector<QString>{QStringLiteral("skærm")});
    EXPECT_EQ(FController->Hentninger, 1);

    // Only the fetching is turned off; the screen's handler still runs for this move.
    FController->SetingenHentning(true);
    FGrid->SetTopRow(8);
    EXPECT_EQ(FController->Hentninger, 1);

    FController->frigivGrid();
    FGrid->SetTopRow(3);
    // The three moves to rows 5, 8 and 3 each called the handler, the last one without the
    // controller in between.
    EXPECT_EQ(calls.size(), 3U) << "the screen's handler is back on the grid";
}

TEST_F(AbstraktGridControllerTest, NamedSortOrdersSortTheRowsAndCheckTheirFields)
{
    TGridSortCollection sorteringer;
    // The strings come in pairs of a property and its order, so three of them can't be matched up.
    // The order must be A or D, and X raises the other error.
    EXPECT_EQ(MessageOf([&] {
        sorteringer.registrer(FGrid, 1, {QStringLiteral("Nr"), QStringLiteral("A"), QStringLiteral("Tekst")});
    }),
        "Forkert antal parametre til TGridSortCollection.registrer: 3");
    EXPECT_EQ(MessageOf([&] {
        sorteringer.registrer(FGrid, 1, {QStringLiteral("Nr"), QStringLiteral("X")});
    }),
        "Forkert sortorder angiver i TGridSortCollection.registrer");
    // Neither failed call left a half-made sort order behind.
    EXPECT_EQ(sorteringer.Count(), 0);

    sorteringer.registrer(FGrid, 1, {QStringLiteral("Nr"), QStringLiteral("D")});
    sorteringer.sorter(FGrid, 2);
    EXPECT_EQ(Keys(), (std::vector<int>{10, 20, 30})) << "an order never registered leaves the grid alone";
    sorteringer.sorter(FGrid, 1);
    EXPECT_EQ(Keys(), (std::vector<int>{30, 20, 10}));
    // The cell text is checked too, since the object list alone wouldn't show that the first row
    // below the heading displays 30.
    EXPECT_EQ(FGrid->Cells(0, 1), QStringLiteral("30"));
    // Sorting leaves no sort order behind in the grid's own collection.
    EXPECT_EQ(FGrid->KOVSortCollection()->Count(), 0);
}

TEST_F(AbstraktGridControllerTest, PropertyKeysCompareTheirObjectsByTheProperties)
{
    // The texts run against the numbers: post 10 gets B and post 20 gets A. A comparison by Nr
    // would give the opposite result.
    FPoster[0]->SetTekst(QStringLiteral("B"));
    FPoster[1]->SetTekst(QStringLiteral("A"));
    const TPropertyListGKItem b(FPoster[0], {QStringLiteral("Tekst")});
    const TPropertyListGKItem a(FPoster[1], {QStringLiteral("Tekst")});
    EXPECT_TRUE(a.mindreEnd(b));
    EXPECT_TRUE(b.stoerreEnd(a));
    EXPECT_TRUE(a.forskellig(b));
    const auto copy = a.clone();
    EXPECT_FALSE(copy->forskellig(a));
    EXPECT_TRUE(a.gyldig());
    // A key without an object can be made, but it is not valid.
    EXPECT_FALSE(TPropertyListGKItem(nullptr).gyldig());
}

TEST_F(AbstraktGridControllerTest, ASearchValueLeftWithTabMakesTheFirstMatchingRowCurrentAfterTheEvent)
{
    auto *soeg = new TKOVObjectController(FWindow.get());
    soeg->SetKOVClassType(QStringLiteral("TAGPost"));
    auto *edNr = new TQ27ObjectNumEdit(FWindow.get());
    edNr->SetKOVCifre(4);
    auto *edTekst = new TQ27ObjectEdit(FWindow.get());
    const std::vector<std::pair<QLineEdit *, const char *>> fields{{edNr, "Nr"}, {edTekst, "Tekst"}};
    for (const auto &[edit, property] : fields) {
        // QLineEdit knows nothing of TKOVFieldLink, so this casts across to another base of the
        // same edit. The result is used unchecked, so every edit in the list must have that base.
        auto *link = dynamic_cast<TKOVFieldLink *>(edit);
        link->SetKOVObjectController(soeg);
        link->SetKOVObjectProperty(QString::fromLatin1(property));
        link->SetKOVSearchField(true);
        FWindow->layout()->addWidget(edit);
        edit->show();
    }
    TQ27GridFokusController fokus;
    fokus.SetKOVObjectController(soeg);
    fokus.SetKOVGrid(FGrid);
    fokus.Loaded();
    int ikkeFundet = 0;
    fokus.SetOnKOVobjektIkkeFundet([&] { ++ikkeFundet; });

    // The other field holds a text first, so that its clearing can be seen.
    edTekst->setText(QStringLiteral("Post 10"));
    edNr->setFocus();
    QTest::keyClicks(edNr, QStringLiteral("20"));
    QTest::keyClick(edNr, Qt::Key_Tab);
    EXPECT_EQ(edTekst->text(), QString()) << "the other search fields are cleared";
    EXPECT_EQ(CurrentNr(), 10) << "the row is found after the current event";
    // The search itself waits in the event queue, so the current row changes from 10 to 20 only
    // when events are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentNr(), 20);
    EXPECT_TRUE(FGrid->hasFocus() || FGrid->EditorHasFocus());
    EXPECT_EQ(ikkeFundet, 0);

    edNr->setFocus();
    // The selection makes the typed 25 replace whatever the field still holds.
    edNr->selectAll();
    QTest::keyClicks(edNr, QStringLiteral("25"));
    QTest::keyClick(edNr, Qt::Key_Return);
    QCoreApplication::processEvents();
    // A search needs an exact match: 25 has no row, so the handler is called and row 20 stays
    // current, whereas gaaTilLinie goes on to 30.
    EXPECT_EQ(ikkeFundet, 1);
    EXPECT_EQ(CurrentNr(), 20);
    EXPECT_FALSE(fokus.aendret());
}

} // namespace AbstraktGridControllerTest
