// The posting defaults frame against a canned transport: the defaults read into the combo boxes, the
// payment types added to the type list, the store (once, never for a read-only property), and the
// pre-fill of a new posting from the defaults and the posting above.

#include <memory>
#include <stdexcept>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QPoint>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVDateEdit.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"
#include "modules/kasseregistrering/forms/frameForvalg.h"
#include "modules/kontoplanovrige/businessclasses/KontoplanOvrigeRegistration.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "platform/KOVMessages.h"

namespace frameForvalgTest {

using cannedexchange::Value;
using TPost = TEksternposteringStateCO;

constexpr int kNull = TQ27CorbaObject::NullInt;

// The cells the grid is told to put its cursor in (message 1030), as column and row.
class TMarkoerFlytninger : public QObject
{
public:
    QList<QPoint> Celler;

protected:
    // Notes the message and hands the event to the base, which does not stop it, so the grid still
    // handles it as usual.
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        if (Event->type() == KOVMessageEventType(KOVMsg::GridGotoCell)) {
            // The cast is valid because the event type was compared first; the column comes in
            // WParam and the row in LParam.
            const auto *msg = static_cast<TMessageEvent *>(Event);
            Celler.append(QPoint(int(msg->WParam), int(msg->LParam)));
        }
        return QObject::eventFilter(Watched, Event);
    }
};

// Gives the frame a grid with a single column, the posting date, and the controller and edit
// session behind it. Since that column is number 0, the cursor moves expected in the tests are to
// column 0.
class FrameForvalgTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterOpsaetningClasses();
        RegisterKontoplanOvrigeClasses();
    }

    void SetUp() override
    {
        TKasseregistreringTest::SetUp();
        ChooseMember();
        FGrid = std::make_unique<TQ27Grid>();
        TObjectColumn *dato = FGrid->KOVColumns()->Add();
        dato->ColName = QStringLiteral("Dato");
        // Standard() finds the column by this property name, so the two must be the same.
        dato->PropertyName = QStringLiteral("posteringsDato");
        dato->ColType = tyDate;
        // Called when the column has its name, property and type, so that the grid starts with a
        // finished column.
        FGrid->Loaded();
        FSession = std::make_unique<TQ27EditSession>();
        FController = std::make_unique<TKOVObjectController>();
        FController->SetKOVClassType(QStringLiteral("TEksternposteringStateCO"));
        // The objects are linked from the inside out: the session to the controller, then the
        // controller to the grid.
        FController->SetKOVEditSession(FSession.get());
        FGrid->SetKOVLookupObjectController(FController.get());
    }

    void TearDown() override
    {
        // The grid lets go of the controller before either is destroyed. After that the controller
        // goes before the session it points to, so no object outlives one that still refers to it.
        FGrid->SetKOVLookupObjectController(nullptr);
        FGrid.reset();
        FController.reset();
        FSession.reset();
        TKasseregistreringTest::TearDown();
    }

    // A frame that read the default line Json ("" for none).
    std::unique_ptr<TfmForvalg> Frame(const std::string &Json = std::string())
    {
        // The answer must be waiting before the frame is made, because the constructor itself asks
        // for the default line.
        if (!Json.empty())
            FExchange.Answers.push_back(Value(Json));
        auto frame = std::make_unique<TfmForvalg>();
        // Checks the latest request straight after construction, which shows that the reading
        // needs no further call.
        EXPECT_EQ(Member(-1, "methodName"), "hentForvalgsLinie");
        return frame;
    }

    // Looks up the year among the combo's values with four digits, since the shown text has just
    // two, as "28" for 2028. Year 0 picks the first item, the one for no choice.
    static void VaelgAar(TfmForvalg &Frame, int Aar)
    {
        Frame.cmbAar->SetItemIndex(Aar ? Frame.cmbAar->Values()->IndexOf(QString::number(Aar)) : 0);
    }

    // A Dato of 0 gives a posting without a date, which is a different case from having no posting
    // above.
    TPost *Forrige(int Dato)
    {
        TPost *p = New<TPost>();
        p->posteringsDato()->SetAsInteger(Dato);
        return p;
    }

    // The lookup wants a variable for the column number, which is not used here. What is returned
    // are the day, month and year the grid keeps for filling in a partly typed date.
    TDateDefaultValues *Standard() const
    {
        int kolonne = 0;
        return FGrid->FindColumnByProperty(QStringLiteral("posteringsDato"), true, kolonne)->DefaultDateValues();
    }

    std::unique_ptr<TQ27Grid> FGrid;
    std::unique_ptr<TQ27EditSession> FSession;
    std::unique_ptr<TKOVObjectController> FController;
};

// A date is set when day, month and year can be worked out. Otherwise the known parts go to the
// column as defaults and the cursor is sent to the date cell, so that the user can type the rest.
// A day that cannot be converted gives an error on the posting instead.
TEST_F(FrameForvalgTest, TheDateDefaultGivesTheDayMonthAndYearOrTellsTheGridWhatIsKnown)
{
    // The values are the item indexes of cmbDag: 0 for none, 1 for the last day, 2 for the day of
    // the posting above.
    enum { ingen, sidste, kopi };
    // The last day of February 2028 is 20280229, but without the year the day is unknown and just
    // month "02" is passed on. A copied 31 in April gives an error, while a copied 29 in February
    // 2027 gives 20270301. The 7 of 20260107 without a month is passed on as "07" with the year
    // 2028.
    const struct
    {
        const char *Navn;
        int Dag, Maaned, Aar;
        int ForrigeDato; // -1: no posting above
        int Dato; // 0: none set
        bool Fejl, Ufuldstaendig;
        const char *StdDag, *StdMaaned, *StdAar;
    } cases[] = {
        {"last day of February in a leap year", sidste, 2, 2028, -1, 20280229, false, false, "", "", ""},
        {"last day without a year", sidste, 2, 0, -1, 0, false, true, "", "02", ""},
        {"copied day 31 into April", kopi, 4, 2026, 20260131, 0, true, false, "", "", ""},
        {"copied day 29 into a common February", kopi, 2, 2027, 20260129, 20270301, false, false, "", "", ""},
        {"copied day of December", kopi, 12, 2026, 20260315, 20261215, false, false, "", "", ""},
        {"copied day without a posting above", kopi, 2, 2028, -1, 0, false, true, "", "02", "2028"},
        {"copied day of a posting without a date", kopi, 2, 2028, 0, 0, false, true, "", "02", "2028"},
        {"copied day without month", kopi, 0, 2028, 20260107, 0, false, true, "07", "", "2028"},
        {"no defaults", ingen, 0, 0, -1, 0, false, true, "", "", ""},
    };
    std::unique_ptr<TfmForvalg> frame = Frame();
    TMarkoerFlytninger flytninger;
    // The cursor move reaches the grid as an event, so the filter can record it without the grid
    // having to be shown.
    FGrid->installEventFilter(&flytninger);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The recorder is shared by the cases, so moves from the case before are dropped first.
        flytninger.Celler.clear();
        frame->cmbDag->SetItemIndex(c.Dag);
        frame->cmbMaaned->SetItemIndex(c.Maaned);
        VaelgAar(*frame, c.Aar);
        TPost *ny = New<TPost>();
        // A negative ForrigeDato stands for no posting above and 0 for one without a date; both
        // leave a copied day unknown.
        frame->AnvendForvalg(FGrid.get(), ny, c.ForrigeDato < 0 ? nullptr : Forrige(c.ForrigeDato));
        // Messages posted to the grid wait in the event queue. Delivering them here lets the
        // filter see them before the check, as no event loop runs in the test.
        QCoreApplication::sendPostedEvents(FGrid.get());
        // A new posting not yet in the grid's list is on its last row.
        EXPECT_EQ(
            flytninger.Celler, c.Ufuldstaendig ? QList<QPoint>{QPoint(0, FGrid->RowCount() - 1)} : QList<QPoint>());
        EXPECT_EQ(ny->posteringsDato()->AsInteger(), c.Dato);
        // An assertion rather than an expectation, because the lines below read the error and
        // would otherwise follow a null pointer.
        ASSERT_EQ(ny->Error() != nullptr, c.Fejl);
        if (c.Fejl) {
            EXPECT_EQ(ny->Error()->Code(), 1);
            EXPECT_EQ(ny->Error()->PropertyName(), QStringLiteral("posteringsDato"));
            EXPECT_EQ(ny->Error()->Text(), QStringLiteral("Error in date-conversion"));
            // With an error there is no date to complete, so the column's defaults are not
            // checked.
            continue;
        }
        EXPECT_EQ(frame->DatoUfuldstaendig(), c.Ufuldstaendig);
        ASSERT_NE(Standard(), nullptr);
        // Day and month are text with two digits. When the date is complete the parts are empty,
        // so defaults from an earlier case must have been removed.
        EXPECT_EQ(Standard()->Day(), QString::fromLatin1(c.StdDag));
        EXPECT_EQ(Standard()->Month(), QString::fromLatin1(c.StdMaaned));
        EXPECT_EQ(Standard()->Year(), QString::fromLatin1(c.StdAar));
    }
}

// The defaults that copy or count on need a posting above, while the chosen type does not. Type
// "O" ends in kodeAjour, whereas a payment type ends in kodeBetalingsart and leaves kodeAjour
// blank.
TEST_F(FrameForvalgTest, TheOtherDefaultsCopyOrCountOnFromThePostingAbove)
{
    // The values are the item indexes of cmbRef2, cmbBilag and cmbLink, so the order of the names
    // must follow the order of the items.
    enum { ingen, kopi, plusEn };
    // Counting on stops at a highest number: 99998 gives 99999 for a reference, but 99999 gives
    // null. For vouchers 6998 gives 6999, and 6999 gives null. The link follows the voucher above
    // and not the new number: it is copied even when counting has stopped, but not when the
    // posting above has no voucher.
    const struct
    {
        const char *Navn;
        int Type; // item index of cmbType: 0 "Ingen", 1 "O", 4 payment type 3
        int Ref1, Ref2, Bilag, Link;
        bool Forrige;
        int ForrigeRef, ForrigeBilag;
        int Betalingsart;
        char16_t Ajour;
        const char *Idfelt1;
        int Idfelt2, Bilagnr;
        const char *Url;
    } cases[] = {
        {"nothing chosen", 0, 0, 0, 0, 0, true, 5, 12, kNull, u' ', "", kNull, kNull, ""},
        {"posting type", 1, 0, 0, 0, 0, false, 0, 0, kNull, u'O', "", kNull, kNull, ""},
        {"payment type", 4, 0, 0, 0, 0, false, 0, 0, 3, u' ', "", kNull, kNull, ""},
        {"reference code needs a posting above", 0, 2, 0, 0, 0, false, 0, 0, kNull, u' ', "", kNull, kNull, ""},
        {"reference code and copied number", 0, 2, kopi, 0, 0, true, 41, 0, kNull, u' ', "FA", 41, kNull, ""},
        {"reference number counted on", 0, 0, plusEn, 0, 0, true, 99998, 0, kNull, u' ', "", 99999, kNull, ""},
        {"reference number at its highest", 0, 0, plusEn, 0, 0, true, 99999, 0, kNull, u' ', "", kNull, kNull, ""},
        {"voucher copied with its link", 0, 0, 0, kopi, kopi, true, 0, 12, kNull, u' ', "", kNull, 12,
            "https://arkiv/12"},
        {"voucher counted on", 0, 0, 0, plusEn, 0, true, 0, 6998, kNull, u' ', "", kNull, 6999, ""},
        {"voucher at its highest", 0, 0, 0, plusEn, kopi, true, 0, 6999, kNull, u' ', "", kNull, kNull,
            "https://arkiv/12"},
        {"no voucher above: no voucher nor link", 0, 0, 0, kopi, kopi, true, 0, kNull, kNull, u' ', "", kNull, kNull,
            ""},
    };
    std::unique_ptr<TfmForvalg> frame = Frame();
    // One payment type, which lands behind the four fixed items and so gets index 4, the index
    // used by the table.
    FExchange.Answers.push_back(R"({"returnValue":[0,[3]]})");
    frame->TilfoejBetalingsarter(nullptr);
    // If the list had another order the cases would choose a wrong type, so the test stops here
    // instead.
    ASSERT_EQ(frame->cmbType->Items()->Strings(4), QStringLiteral("3"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        frame->cmbType->SetItemIndex(c.Type);
        frame->cmbRef1->SetItemIndex(c.Ref1);
        frame->cmbRef2->SetItemIndex(c.Ref2);
        frame->cmbBilag->SetItemIndex(c.Bilag);
        frame->cmbLink->SetItemIndex(c.Link);
        TPost *forrige = nullptr;
        // Without this posting AnvendForvalg gets null, and the chosen reference code is then not
        // filled in either.
        if (c.Forrige) {
            forrige = New<TPost>();
            forrige->Setidfelt2(c.ForrigeRef);
            forrige->SetbilagPostering(c.ForrigeBilag);
            // The blanks around the link are there on purpose: the expected link has none, so
            // copying must trim it.
            forrige->Seturl(QStringLiteral(" https://arkiv/12 "));
            forrige->SeturlOprindelse(QChar(u'A'));
        }
        TPost *ny = New<TPost>();
        frame->AnvendForvalg(FGrid.get(), ny, forrige);
        EXPECT_EQ(ny->kodeBetalingsart(), c.Betalingsart);
        EXPECT_EQ(ny->kodeAjour(), QChar(c.Ajour));
        EXPECT_EQ(ny->idfelt1(), QString::fromLatin1(c.Idfelt1));
        EXPECT_EQ(ny->idfelt2(), c.Idfelt2);
        EXPECT_EQ(ny->bilagPostering(), c.Bilagnr);
        EXPECT_EQ(ny->url(), QString::fromLatin1(c.Url));
        // The origin goes with the link: A when a link was copied, a blank when it was not.
        EXPECT_EQ(ny->urlOprindelse(), QChar(*c.Url ? u'A' : u' '));
    }
}

// The stored type is a text and can name a payment type, which has no item until the payment types
// have been added. The choice is therefore checked after TilfoejBetalingsarter, not straight after
// reading the line.
TEST_F(FrameForvalgTest, TheStoredDefaultsAreShownAndTheTypeIsChosenOnceThePaymentTypesAreKnown)
{
    // Stored values without a matching item show "Ingen": the year 1990 and the type "12". Year
    // 2028 shows as "28", and the stored reference code "B" shows as "BI", so shown and stored
    // texts must not be compared directly.
    const struct
    {
        const char *Navn;
        std::string Linie;
        int Dag, Maaned;
        const char *Aar, *Type, *Ref1;
        int Ref2, Bilag, Link;
    } cases[] = {
        {"no line", "", 0, 0, "Ingen", "Ingen", "Ingen", 0, 0, 0},
        {"a payment type",
            R"({"id":"F1","dag":1,"maaned":2,"aar":2028,"postType":"3","idfelt1":"FA","idfelt2":2,)"
            R"("bilagsNummer":1,"link":1})",
            1, 2, "28", "3", "FA", 2, 1, 1},
        {"a type that is no payment type",
            R"({"id":"F2","dag":2,"maaned":0,"aar":1990,"postType":"12",)"
            R"("idfelt1":"","idfelt2":0,"bilagsNummer":2,"link":0})",
            2, 0, "Ingen", "Ingen", "Ingen", 0, 2, 0},
        {"a posting type",
            R"({"id":"F3","dag":0,"maaned":12,"aar":0,"postType":"R","idfelt1":"B",)"
            R"("idfelt2":1,"bilagsNummer":0,"link":0})",
            0, 12, "Ingen", "R", "BI", 1, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // A new frame for each case, since the default line is read when the frame is made.
        std::unique_ptr<TfmForvalg> frame = Frame(c.Linie);
        // The property's payment types 5 and 3, and 7 from a balance line.
        auto *linie = New<TAfstemningsLinieStateCO>();
        linie->SetbetalingsArt(7);
        TKOVObjectList saldi;
        saldi.Add(linie);
        linie->IncRefCount();
        // The answer has 5 before 3 and lacks 7. The expected list ends in 3, 5, 7, so the types
        // from both sources are merged and sorted.
        FExchange.Answers.push_back(R"({"returnValue":[0,[5,3]]})");
        frame->TilfoejBetalingsarter(&saldi);
        // Emptied between the two calls, so that a request seen afterwards could come from the
        // second call alone.
        FExchange.Requests.clear();
        frame->TilfoejBetalingsarter(&saldi);
        EXPECT_TRUE(FExchange.Requests.empty()) << "the payment types are added once";
        // The first item carries a tab in the list, although the combo's text reads "Ingen"
        // without it. Code that looks the item up by text has to take the tab into account.
        EXPECT_EQ(frame->cmbType->Items()->List(),
            (QStringList{QStringLiteral("Ingen\t"), QStringLiteral("O"), QStringLiteral("R"), QStringLiteral("I"),
                QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7")}));
        EXPECT_EQ(frame->cmbDag->ItemIndex(), c.Dag);
        EXPECT_EQ(frame->cmbMaaned->ItemIndex(), c.Maaned);
        EXPECT_EQ(frame->cmbAar->text(), QString::fromLatin1(c.Aar));
        EXPECT_EQ(frame->cmbType->text(), QString::fromLatin1(c.Type));
        EXPECT_EQ(frame->cmbRef1->text(), QString::fromLatin1(c.Ref1));
        EXPECT_EQ(frame->cmbRef2->ItemIndex(), c.Ref2);
        EXPECT_EQ(frame->cmbBilag->ItemIndex(), c.Bilag);
        EXPECT_EQ(frame->cmbLink->ItemIndex(), c.Link);
    }
}

// The store is tried once per frame, whether it succeeds or not, and a property opened for reading
// is left alone.
TEST_F(FrameForvalgTest, TheDefaultsAreStoredOnceAndNeverForAPropertyOpenedForReading)
{
    std::unique_ptr<TfmForvalg> frame = Frame();
    FExchange.Answers.push_back(R"({"returnValue":[0,[3]]})");
    frame->TilfoejBetalingsarter(nullptr);
    frame->cmbDag->SetItemIndex(1);
    frame->cmbMaaned->SetItemIndex(2);
    VaelgAar(*frame, 2028);
    // Index 4 is payment type 3, added by the answer above. The request must hold the type's text
    // "3" and not the index, while the reference, voucher and link choices are sent as their
    // indexes.
    frame->cmbType->SetItemIndex(4);
    frame->cmbRef1->SetItemIndex(2);
    frame->cmbRef2->SetItemIndex(2);
    frame->cmbBilag->SetItemIndex(1);
    frame->cmbLink->SetItemIndex(1);
    // Removes the requests for the default line and the payment types, so that the count below
    // covers the store alone.
    FExchange.Requests.clear();
    frame->GemForvalg();
    ASSERT_EQ(FExchange.Requests.size(), 1U);
    EXPECT_EQ(Operation(), "gemForvalgsLinie");
    const std::string args = Args();
    // Searches for one member at a time, so that the order in the request and its other members do
    // not matter.
    for (const char *del : {R"("dag":1)", R"("maaned":2)", R"("aar":2028)", R"("postType":"3")", R"("idfelt1":"FA")",
             R"("idfelt2":2)", R"("bilagsNummer":1)", R"("link":1)"})
        EXPECT_NE(args.find(del), std::string::npos) << del << " in " << args;
    frame->GemForvalg();
    EXPECT_EQ(FExchange.Requests.size(), 1U) << "stored once";

    // A failed store is silent and not repeated; a read-only property stores nothing.
    std::unique_ptr<TfmForvalg> fejler = Frame();
    // From here the transport throws, so GemForvalg has to catch the exception itself for the next
    // line to pass.
    Fail([] { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(fejler->GemForvalg());
    // Must be cleared before the next frame is made, because its constructor uses the transport to
    // read the default line.
    FExchange.Failure = nullptr;
    FSystem->SetreadAdgang(true);
    std::unique_ptr<TfmForvalg> laeser = Frame();
    // The constructor's own reading is removed, so that an empty list means nothing was stored.
    FExchange.Requests.clear();
    laeser->GemForvalg();
    EXPECT_TRUE(FExchange.Requests.empty());
}

// A rebuild replaces the payment types and leaves the four fixed items in front. The choice is
// kept by its text and not by its index, since the same type may move: "5" is behind "3" before
// the first rebuild and in front of "9" after it.
TEST_F(FrameForvalgTest, TheTypeListIsRebuiltWithThePropertysPaymentTypesKeepingTheChoice)
{
    std::unique_ptr<TfmForvalg> frame = Frame();
    FExchange.Answers.push_back(R"({"returnValue":[0,[5,3]]})");
    frame->TilfoejBetalingsarter(nullptr);
    // The order of the cases matters. Type 2 in the last case can be chosen because the answer of
    // the case before put it in the list. When the answer then holds just 4, the choice is gone
    // and the text becomes empty, not "Ingen".
    const struct
    {
        const char *Navn;
        const char *Valgt;
        const char *Svar;
        const char *Vist;
    } cases[] = {
        {"a payment type that stays", "5", "[0,[9,5]]", "5"},
        {"a posting type", "R", "[0,[2]]", "R"},
        {"a payment type that is gone", "2", "[0,[4]]", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        frame->cmbType->SetItemIndex(frame->cmbType->Items()->IndexOf(QString::fromLatin1(c.Valgt)));
        // Stops the test if the type to be kept was not in the list, since the result would then
        // say nothing about keeping it.
        ASSERT_EQ(frame->cmbType->text(), QString::fromLatin1(c.Valgt));
        FExchange.Answers.push_back(std::string(R"({"returnValue":)") + c.Svar + "}");
        frame->GenindlaesBetalingsarter();
        EXPECT_EQ(Operation(), "listEjendomsBetalingsarter");
        EXPECT_EQ(frame->cmbType->Items()->List().mid(0, 4),
            (QStringList{QStringLiteral("Ingen\t"), QStringLiteral("O"), QStringLiteral("R"), QStringLiteral("I")}));
        EXPECT_EQ(frame->cmbType->text(), QString::fromLatin1(c.Vist));
    }
    // After three rebuilds 4 is the one payment type left, so types from earlier answers do not
    // pile up.
    EXPECT_EQ(frame->cmbType->Items()->List().mid(4), QStringList{QStringLiteral("4")});
}

TEST_F(FrameForvalgTest, TheCombosAreEnabledForAUserWhoMayChangeThePropertysData)
{
    std::unique_ptr<TfmForvalg> frame = Frame();
    for (const bool laesning : {false, true}) {
        SCOPED_TRACE(laesning);
        FSystem->SetreadAdgang(laesning);
        // The change of access shows in the combos through this call, so it has to come after
        // SetreadAdgang.
        frame->OpdaterKontroller();
        // Four combos from different parts of the frame must agree with cmbDag. Without read-only
        // access just this agreement is required, while with it they must also be disabled.
        for (TQ27ComboBox *c : {frame->cmbDag, frame->cmbAar, frame->cmbType, frame->cmbLink})
            EXPECT_EQ(c->isEnabled(), frame->cmbDag->isEnabled());
        if (laesning) {
            EXPECT_FALSE(frame->cmbDag->isEnabled()) << "a property opened for reading";
        }
    }
}

TEST_F(FrameForvalgTest, ATextThatMatchesNoItemSelectsIngen)
{
    std::unique_ptr<TfmForvalg> frame = Frame();
    // Starts from another item than the first, so that index 0 afterwards is the effect of the -1
    // and not the initial state.
    frame->cmbBilag->SetItemIndex(2);
    frame->cmbBilag->SetItemIndex(-1);
    EXPECT_EQ(frame->cmbBilag->ItemIndex(), 0);
    EXPECT_EQ(frame->cmbBilag->text(), QStringLiteral("Ingen"));
}

} // namespace frameForvalgTest
