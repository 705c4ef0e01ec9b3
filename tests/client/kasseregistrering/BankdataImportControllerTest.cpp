// The transfer of bank lines into a posting grid, without the server: the posting and counter-posting
// each payment type gives a line, and where in the grid they go and that each row is committed once.

#include <memory>

#include <QHash>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/businessclasses/TilknytSammenhaengCO.h"
#include "modules/kasseregistrering/controlclasses/BankdataImportController.h"

namespace BankdataImportControllerTest {

using TPost = TEksternposteringStateCO;

// Checks the transfer at two depths. LavPosteringer is first called directly with a line and a
// link, and the two postings it hands back are read field by field. IndsaetPosteringer then runs
// against a grid, edit session and object controller wired together by the fixture, and the
// outcome is read back from the grid's object list as a string of letters. The commit counts come
// from the session's post-commit callback, which asks the controller for its current object. Grid,
// controller and session are tied by raw pointers, so they must be taken apart in a set order.
constexpr int kNull = TQ27CorbaObject::NullInt;
constexpr double kNullFloat = TQ27CorbaObject::NullFloat;

class BankdataImportControllerTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterBankdataClasses();
    }

    void TearDown() override
    {
        // Only tests that called LavGrid have a grid. It lets go of the controller and its rows
        // first; then each object is destroyed before the one it was given a raw pointer to: the
        // grid before the controller, the controller before the session.
        if (FGrid) {
            FGrid->SetKOVLookupObjectController(nullptr);
            FGrid->ClearList();
        }
        FGrid.reset();
        FController.reset();
        FSession.reset();
        TKasseregistreringTest::TearDown();
    }

    // A bank line of -250.00 on 2800-00 of 5 January, with Url.
    TBankdataKassepostCO *Linie(const QString &Url = QString(), double Kvantum = 3.5)
    {
        auto *linie = New<TBankdataKassepostCO>();
        linie->dato()->SetAsInteger(20260105);
        // The negative sign matters beyond this value: the grid test tells a posting from its
        // counter-posting by the sign of the amount.
        linie->Setbelob(-250);
        linie->Settekst(QStringLiteral("Husleje"));
        linie->konto()->SetAsInteger(280000);
        linie->SetrefId(QStringLiteral("FA"));
        linie->SetrefNr(42);
        linie->Setbilag(17);
        linie->Setkvantum1(Kvantum);
        linie->Seturl(Url);
        return linie;
    }

    // The link gives the other half of a transfer: the account that the counter-posting lands on,
    // and the payment type that decides whether there is a counter-posting at all.
    TTilknytSammenhaengCO *Kobling(const QString &Betalingsart)
    {
        auto *kobling = New<TTilknytSammenhaengCO>();
        kobling->kontonummer()->SetAsInteger(582000);
        kobling->Setbetalingsart(Betalingsart);
        return kobling;
    }

    // A grid of posting rows as the cash book has it: auto-commit, a new row kept at the end; every commit
    // of a row is counted by its object.
    void LavGrid()
    {
        FGrid = std::make_unique<TQ27Grid>();
        TObjectColumn *dato = FGrid->KOVColumns()->Add();
        dato->ColName = QStringLiteral("Dato");
        dato->PropertyName = QStringLiteral("posteringsDato");
        dato->ColType = tyDate;
        TObjectColumn *beloeb = FGrid->KOVColumns()->Add();
        beloeb->ColName = QStringLiteral("Beløb");
        beloeb->PropertyName = QStringLiteral("belob");
        beloeb->ColType = tyDouble;
        FGrid->Loaded();
        FSession = std::make_unique<TQ27EditSession>();
        FController = std::make_unique<TKOVPersistentObjectController>();
        FController->SetKOVClassType(QStringLiteral("TEksternposteringStateCO"));
        FController->SetKOVEditSession(FSession.get());
        FGrid->SetKOVLookupObjectController(FController.get());
        FGrid->SetKOVAutoCommit(true);
        FGrid->SetKOVEditable(true);
        FGrid->SetKOVMaintainEmptyLine(true);
        // The callback looks up FController when a commit happens, not when it is installed, so it
        // counts for the controller in place at that moment. A commit without a current object is
        // not counted.
        FSession->SetOnKOVPostCommit([this](QObject *) {
            if (TKOVForretningsKlasse *aktuel = FController->CurrentObject())
                ++FCommits[aktuel];
        });
    }

    std::unique_ptr<TQ27Grid> FGrid;
    std::unique_ptr<TQ27EditSession> FSession;
    std::unique_ptr<TKOVPersistentObjectController> FController;
    // Keyed by address and holding no reference, so the counts mean something only while the
    // counted rows are alive.
    QHash<TKOVForretningsKlasse *, int> FCommits;
};

TEST_F(BankdataImportControllerTest, EachPaymentTypeGivesItsPostingAndCounterPosting)
{
    // A numeric type such as 12 becomes kodeBetalingsart and gives no counter-posting. A letter
    // goes to kodeAjour instead, and an empty type leaves both codes blank yet still gives a
    // counter-posting.
    const struct
    {
        const char *Betalingsart;
        const char *Url;
        int KodeBetalingsart;
        char16_t Ajour;
        int Moms;
        bool Modpostering;
        // A Url of blanks only, as in the row for type I, counts as no Url and is not copied.
        bool UrlKopieret;
    } cases[] = {
        {"12", "", 12, u' ', kNull, false, false},
        {"O", "https://bank/bilag/1", kNull, u'O', kNull, true, true},
        {"I", "   ", kNull, u'I', 0, true, false},
        {"", "https://bank/bilag/2", kNull, u' ', kNull, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Betalingsart);
        TBankdataKassepostCO *linie = Linie(QString::fromLatin1(c.Url));
        // Both are output parameters. They start as null, so a mod that is still null afterwards
        // means that no counter-posting was made.
        TPost *mod = nullptr;
        TPost *post = nullptr;
        TBankdataImportController::LavPosteringer(linie, Kobling(QString::fromLatin1(c.Betalingsart)), mod, post);
        ASSERT_NE(post, nullptr);
        // Both are handed over before the later ASSERT, which can leave the test early. For
        // payment type 12, mod is null here.
        Held(post);
        Held(mod);
        EXPECT_DOUBLE_EQ(post->belob(), -250);
        EXPECT_EQ(post->kontonummer()->AsInteger(), 280000);
        EXPECT_EQ(post->posteringsDato()->AsInteger(), 20260105);
        EXPECT_EQ(post->tekstPostering(), QStringLiteral("Husleje"));
        EXPECT_EQ(post->idfelt1(), QStringLiteral("FA"));
        EXPECT_EQ(post->idfelt2(), 42);
        EXPECT_EQ(post->bilagPostering(), 17);
        EXPECT_DOUBLE_EQ(post->kvantum1Postering(), 3.5);
        EXPECT_EQ(post->indberetterKode(), QChar(u' '));
        EXPECT_EQ(post->kodeBetalingsart(), c.KodeBetalingsart);
        EXPECT_EQ(post->kodeAjour(), QChar(c.Ajour));
        EXPECT_EQ(post->kodeMoms(), c.Moms);
        EXPECT_EQ(post->url(), c.UrlKopieret ? QString::fromLatin1(c.Url) : QString());
        // The origin follows the Url: B when one was copied from the bank line, otherwise a space.
        EXPECT_EQ(post->urlOprindelse(), QChar(c.UrlKopieret ? u'B' : u' '));
        ASSERT_EQ(mod != nullptr, c.Modpostering);
        if (!mod)
            continue;
        // Amount and quantity both change sign, -250 to 250 and 3.5 to -3.5, while text, date and
        // Url are the same as on the posting.
        EXPECT_DOUBLE_EQ(mod->belob(), 250);
        EXPECT_DOUBLE_EQ(mod->kvantum1Postering(), -3.5);
        EXPECT_EQ(mod->kontonummer()->AsInteger(), 582000);
        EXPECT_EQ(mod->kodeBetalingsart(), kNull);
        EXPECT_EQ(mod->kodeAjour(), QChar(c.Ajour));
        EXPECT_EQ(mod->kodeMoms(), kNull);
        EXPECT_EQ(mod->tekstPostering(), QStringLiteral("Husleje"));
        EXPECT_EQ(mod->posteringsDato()->AsInteger(), 20260105);
        EXPECT_EQ(mod->url(), post->url());
    }

    // A line without quantity keeps it empty on both.
    TPost *mod = nullptr;
    // Null is an ordinary number here, so a plain change of sign would turn it into a real
    // quantity on the counter-posting. Both sides must still hold exactly kNullFloat.
    TPost *post = nullptr;
    TBankdataImportController::LavPosteringer(Linie(QString(), kNullFloat), Kobling(QStringLiteral("O")), mod, post);
    Held(post);
    Held(mod);
    EXPECT_EQ(post->kvantum1Postering(), kNullFloat);
    EXPECT_EQ(mod->kvantum1Postering(), kNullFloat);
}

TEST_F(BankdataImportControllerTest, PostingsGoAboveTheUntouchedNewRowAndBelowAStoredPostingEachCommittedOnce)
{
    // Where the cursor stands before the transfer: no rows at all, the first of two stored
    // postings, a new row after both, or a new row between them.
    enum Markoer { ingen, gemt, nyRaekke, nyRaekkeImellem };
    const struct
    {
        const char *Navn;
        Markoer Paa;
        // Type O turns the two bank lines into four rows, bmbm, and type 12 into two, bb. With the
        // cursor on the first of two stored postings this gives s, bmbm, s.
        const char *Betalingsart;
        // The rows afterwards: s stored posting, b posting of a bank line, m its counter-posting.
        const char *Raekker;
    } cases[] = {
        {"empty grid", ingen, "O", "bmbm"},
        {"cursor on the first stored posting", gemt, "O", "sbmbms"},
        {"cursor on the untouched new row", nyRaekke, "O", "ssbmbm"},
        {"cursor on an untouched new row between stored postings", nyRaekkeImellem, "O", "sbmbms"},
        {"numeric payment type below a stored posting", gemt, "12", "sbbs"},
    };
    ChooseMember();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        LavGrid();
        // Rows of an earlier case are gone by now and their addresses may be used again, so old
        // counts could be credited to new postings.
        FCommits.clear();
        TKOVObjectList gemte;
        if (c.Paa != ingen) {
            for (const char *id : {"p1", "p2"}) {
                const auto value = kassetest::PostingValue(QString::fromLatin1(id));
                gemte.Add(TQ27CorbaFacade::GetObjectFromState<TPost>(value->id(), value));
            }
            FGrid->ShowList(&gemte);
            FGrid->GotoCell(0, FGrid->FixedRows());
        }
        if (c.Paa == nyRaekke || c.Paa == nyRaekkeImellem) {
            auto *ny = CreateNew<TPost>();
            // Index 2 is after both stored postings, index 1 between them. ny is not used after
            // Free; the row is then reached only through the grid.
            FGrid->InsertObject(ny, c.Paa == nyRaekke ? 2 : 1, true, true);
            ny->Free();
        }
        TKOVObjectList linier;
        for (int i = 0; i < 2; ++i) {
            TBankdataKassepostCO *linie = Linie();
            // The reference that goes with the list entry is taken by hand, before Add.
            linie->IncRefCount();
            linier.Add(linie);
        }

        TBankdataImportController kontroller(FGrid.get(), nullptr);
        kontroller.IndsaetPosteringer(&linier, Kobling(QString::fromLatin1(c.Betalingsart)));
        linier.ClearItems();

        EXPECT_FALSE(kontroller.Fejlet());
        QString raekker;
        TKOVObjectList *vist = FGrid->GetObjectList();
        for (int i = 0; i < vist->Count(); ++i) {
            auto *postering = static_cast<TPost *>(vist->Objects(i));
            if (!TKOVCorbaObject::IsNewID(postering)) {
                raekker += QLatin1Char('s');
                continue;
            }
            // An untouched new row has neither amount nor text. It is left out of the string and
            // is not expected to have been committed.
            if (postering->belob() == 0 && postering->tekstPostering().isEmpty())
                continue;
            raekker += postering->belob() < 0 ? QLatin1Char('b') : QLatin1Char('m');
            EXPECT_EQ(postering->systemNummer(), 5001);
            // A row that was never committed reads as 0 from the hash, so a missing commit fails
            // here just as a double one does.
            EXPECT_EQ(FCommits.value(postering), 1);
        }
        EXPECT_EQ(raekker, QString::fromLatin1(c.Raekker));
        // The grid must let go of the controller and rows before the next pass, where LavGrid
        // replaces all three objects.
        FGrid->SetKOVLookupObjectController(nullptr);
        FGrid->ClearList();
        gemte.ClearItems();
    }
}

} // namespace BankdataImportControllerTest
