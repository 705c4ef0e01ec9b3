// "Ophæv lås på ejendom" against the stand-in, logged on as DEMO (district 4): a property held by
// another session is refused with its holder named; a shown property is the screen's to lock, so that
// others get read access only, and is given back when the screen moves on or closes, except DEMO's own
// current member, whose lock stays the member's; released period marks, statement locks and slip steps
// are gone after the reload; a refusal keeps the marks and shows the text it carries; a release of any
// page whose answer was lost is not sent again, the user is told that it may have been carried out, and
// the pages are read again; a user without the district's update right only looks; the detail dialog
// stays open after a failed release until "L&uk".

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27Button.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaDetail.h"
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaEjendom.h"
#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "modules/main/forms/Modules.h"
#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"
#include "modules/opgoerelse/businessclasses/StatusseddelStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/StandinFixture.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FOphaevLaasPaaEjendomTest {

// These are system numbers, the keys that locks and tables use. The screen's field takes the
// property number instead: typing 10001 must give SystemNummer() 5001, and 10002 gives 5002.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kEjendomUkendt = 1101001;
// The frame's grid: the mark of cash postings and the state text beside it.
constexpr int kKasse = 2;

// Two sessions compete for the same property locks: FSystem as DEMO, which the screen uses, and
// FAnden as ADMIN, which takes or probes locks from outside. The helpers in the public section are
// public because the captureless lambdas of kOphaevelser call them from outside the class.
class FOphaevLaasPaaEjendomTest : public StandinDemoTest
{
protected:
    // The modules are registered before the base starts up. The check for a fatal failure is
    // needed because an ASSERT in the base SetUp only returns from that function, so without it
    // this one would go on with no server or session.
    void SetUp() override
    {
        RegisterModules();
        StandinDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetLoggetPaa(true);
        // logPaa hands back an error object that the caller must delete; null means that the logon
        // went through.
        const std::unique_ptr<TKOVError> fejl(FSystem->sikkerhedFacade()->logPaa(0, false));
        ASSERT_FALSE(fejl);
        // Created last, since it logs on to the port of the server that the base SetUp has
        // started.
        FAnden = std::make_unique<TOtherSession>(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
    }

    void TearDown() override
    {
        // The other session is dropped before the fixture is taken down, as it was opened against
        // that fixture's server.
        FAnden.reset();
        StandinTest::TearDown();
    }

    // The screen has no parent, so the returned pointer owns it and reset() destroys it; the tests
    // use that to see what happens to the lock on closing. The window is made active because
    // setFocus and the key clicks that follow depend on keyboard focus.
    std::unique_ptr<TfrmOphaevLaasPaaEjendom> Aabn()
    {
        auto skaerm = std::make_unique<TfrmOphaevLaasPaaEjendom>(nullptr);
        skaerm->resize(1100, 700);
        skaerm->show();
        QApplication::setActiveWindow(skaerm.get());
        return skaerm;
    }

    // Replaces the number as a user does: End, one Backspace for each character, the new digits,
    // then Return to look the property up. The count is taken once before deleting, so the
    // shrinking text doesn't cut the loop short: "10001" gets five Backspaces. Callers read the
    // panel and the title straight afterwards, without waiting.
    static void Skriv(TfrmOphaevLaasPaaEjendom *Skaerm, const QString &Nummer)
    {
        TQ27NumEdit *felt = Skaerm->edEjendom;
        felt->setFocus();
        QTest::keyClick(felt, Qt::Key_End);
        for (qsizetype i = felt->text().size(); i > 0; --i)
            QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Nummer);
        QTest::keyClick(felt, Qt::Key_Return);
    }

    // Whether the other session gets the lock on the property; it gives a lock it got back at once.
    bool AndenFaarLaas(int SystemNummer, QString *Holder = nullptr)
    {
        bool laast = false;
        // The first argument is the lock to give back and the second the one to take, with -1 for
        // none. The answer names the holder, which is how a refused session learns that DEMO has
        // the property.
        const QString holder = FAnden->Laas(-1, SystemNummer, laast);
        if (Holder)
            *Holder = holder;
        // A probe that kept its lock would spoil what follows: the period test probes 5001 after
        // closing the screen and then opens the same property again, which would be refused with
        // ADMIN as the holder.
        if (laast) {
            bool igen = false;
            FAnden->Laas(SystemNummer, -1, igen);
        }
        return laast;
    }

public:
    // Locks every kind of Østergård's first Antal months of last year.
    void LaasMaaneder(int Antal) const
    {
        // Month m starts at m * 100 + 1, so m = 3 gives DemoDato(1, 301), the first of March last
        // year. Four kinds a month make 12 rows for three months, the number that the
        // "Posteringer" case expects before its release.
        for (int m = 1; m <= Antal; ++m) {
            for (const char *art : {"K", "O", "R", "I"})
                Execute(std::string("INSERT INTO kasse_tjeklaas (system_nummer, fra_dato, til_dato, art, tilstand) "
                                    "VALUES (5001, ?1, 0, '")
                        + art + "', 'L')",
                    QString::number(DemoDato(1, m * 100 + 1)));
        }
    }

    // Approves Østergård's status slip.
    void GodkendSeddel() const
    {
        // A date other than 0 is what counts as approved, both in the query of the "Statusseddel"
        // case and in column 4 of the slip grid. DemoDato(0, 105) is 5 January of the current
        // year.
        Execute("UPDATE statusseddel SET godkendt_dato = ?1, godkendt_ini = 'DEMO' WHERE system_nummer = 5001",
            QString::number(DemoDato(0, 105)));
    }

    // Asks the grid for the text it shows beside the cash mark, column 3, and not the database, so
    // a stale page is noticed. Periode counts from 0: 2 is March.
    static QString Tilstand(TfrmOphaevLaasPaaEjendom *Skaerm, int Periode)
    {
        TfmTjekOgLaas *frame = Skaerm->fmTjekOgLaas;
        return frame->grTjekOgLaas->GetUnboundValue(frame->Linie(Periode), kKasse + 1).toString();
    }

    // Gives one digit for each line of the frame, in line order, so a whole year compares as one
    // string: "111000000000" is January to March marked. Egenskab picks the kind of posting by
    // property name. With no property shown the result is empty.
    static QString Markeringer(TfrmOphaevLaasPaaEjendom *Skaerm, const char *Egenskab)
    {
        QString s;
        for (int i = 0; i < Skaerm->fmTjekOgLaas->Antal(); ++i)
            s += Skaerm->fmTjekOgLaas->Linie(i)->GetPropertyByName(QString::fromLatin1(Egenskab)).toBool() ? u'1'
                                                                                                           : u'0';
        return s;
    }

    // The panel's lines, one a line.
    static std::string Tekster(const TfmErrorPanel *Panel)
    {
        QStringList tekster;
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            tekster.append(Panel->LinjeTekst(i));
        return tekster.join(u'\n').toStdString();
    }

    // A line without an error object counts as 0 instead of being left out. Comparing the whole
    // list therefore also proves that the panel holds no further line.
    static QList<int> Fejlkoder(const TfmErrorPanel *Panel)
    {
        QList<int> koder;
        for (int i = 0; i < Panel->LinjeAntal(); ++i)
            koder.append(Panel->LinjeFejl(i) ? Panel->LinjeFejl(i)->Code() : 0);
        return koder;
    }

    // Shows the page as a click on its tab does; its grid draws its rows.
    static void VisSide(TfrmOphaevLaasPaaEjendom *Skaerm, QWidget *Side)
    {
        // The page in front decides what the release button does and says, so a test must come
        // through here before it releases statement or slip locks. The events are processed so
        // that the grid is ready for focus and cell reads.
        Skaerm->PageControl1->setCurrentWidget(Side);
        QApplication::processEvents();
    }

    // The cast is unchecked: T must be the class that this grid's list holds, and Index must lie
    // below its count. The tests fetch the row anew after a release instead of keeping the pointer
    // across the reload.
    template<class T>
    static T *Raekke(TQ27Grid *Grid, int Index)
    {
        return static_cast<T *>(Grid->GetObjectList()->Objects(Index));
    }

    // The statement task of the area among the rows of the grid; null when none.
    static TOpgoerelsesopgaveStateCO *Opgave(TfrmOphaevLaasPaaEjendom *Skaerm, const char *Omraade)
    {
        // Looks the task up by area, not by row number, so the callers don't depend on the order
        // of the rows. A grid without a list gives null, as does an area that isn't listed;
        // callers that use the result directly rely on the row being there.
        TKOVObjectList *liste = Skaerm->grOpgoerelse->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            auto *opgave = Raekke<TOpgoerelsesopgaveStateCO>(Skaerm->grOpgoerelse, i);
            if (opgave->opgoerelsesomraade() == QLatin1String(Omraade))
                return opgave;
        }
        return nullptr;
    }

protected:
    // ADMIN's session, open for the whole test. A lock it takes without giving it back stays its
    // own, which is how the first test makes a property unavailable to the screen.
    std::unique_ptr<TOtherSession> FAnden;
};

// The lock is taken before the screen opens, so the lookup itself meets it. A refused property
// leaves the screen with no property, SystemNummer() -1, although the title still names the owner
// and who is using it.
TEST_F(FOphaevLaasPaaEjendomTest, APropertyHeldByAnotherSessionIsRefusedNamingHimAndAnUnknownOneAsUnknown)
{
    bool laast = false;
    FAnden->Laas(-1, kOestergaard, laast);
    ASSERT_TRUE(laast);
    auto skaerm = Aabn();
    EXPECT_EQ(skaerm->windowTitle(), QString::fromUtf8("Ophæv lås på ejendom"));
    EXPECT_EQ(skaerm->lblEjendomsNavn->text(), QStringLiteral("Ingen ejendom valgt"));

    Skriv(skaerm.get(), QStringLiteral("10001"));
    EXPECT_EQ(Fejlkoder(skaerm->fmErrorPanel), QList<int>{TfrmOphaevLaasPaaEjendom::FejlEjendomIBrug});
    EXPECT_TRUE(skaerm->fmErrorPanel->LinjeTekst(0).contains(QStringLiteral("ADMIN")))
        << skaerm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(skaerm->windowTitle(), QString::fromUtf8(" 10001  Jens Hansen (LÆS adgang, anvendes af ADMIN )"));
    EXPECT_EQ(skaerm->SystemNummer(), -1);
    EXPECT_EQ(skaerm->fmTjekOgLaas->Antal(), 0);
    EXPECT_FALSE(skaerm->btnOphaevPerioder->isEnabled());
    EXPECT_FALSE(skaerm->sbFortryd->isEnabled());
    // The detail button is read after this explicit call, which brings its state up to date; the
    // two checks above don't need it.
    skaerm->UpdateControlStates();
    EXPECT_FALSE(skaerm->btnOphaevDetail->isEnabled());
    EXPECT_FALSE(FSystem->readAdgang()) << "the refusal is the screen's, not the session's";

    // The second refusal must replace the first: the panel then holds the code for an unknown
    // property alone, and no longer the one for a property in use.
    Skriv(skaerm.get(), QStringLiteral("99999"));
    // The stand-in refuses an unknown number where the server answers no property.
    EXPECT_EQ(Fejlkoder(skaerm->fmErrorPanel), QList<int>{kEjendomUkendt});
    EXPECT_FALSE(FSystem->readAdgang());
}

// Follows a period lock from the database to the page, through its release, and back from a newly
// opened screen. The locks are written before the screen opens because it reads them when the
// property is looked up.
TEST_F(FOphaevLaasPaaEjendomTest, APeriodLockReleasedStaysGoneAfterTheReloadAndTheLockGoesBackOnClosing)
{
    LaasMaaneder(3);
    auto skaerm = Aabn();
    Skriv(skaerm.get(), QStringLiteral("10001"));
    ASSERT_EQ(skaerm->SystemNummer(), kOestergaard);
    EXPECT_EQ(skaerm->lblEjendomsNavn->text(), QStringLiteral("Jens Hansen"));
    EXPECT_EQ(skaerm->edSysNummer->text(), QStringLiteral("5001"));
    EXPECT_EQ(skaerm->windowTitle(),
        QString::fromUtf8("Ophæv lås på ejendom (valgte ejendom er nu skrivebeskyttet for andre brugere)"));
    QString holder;
    // While the property is shown, the lock belongs to DEMO, so the other session is refused and
    // told his name. DEMO's own access must stay unrestricted, which the readAdgang check below
    // confirms.
    EXPECT_FALSE(AndenFaarLaas(kOestergaard, &holder)) << "others open it for reading only";
    EXPECT_EQ(holder, QStringLiteral("DEMO"));
    EXPECT_FALSE(FSystem->readAdgang());
    EXPECT_TRUE(skaerm->btnOphaevPerioder->isEnabled());
    EXPECT_EQ(skaerm->btnOphaevPerioder->text(), QString::fromUtf8("Ophæv låse på posteringer"));
    ASSERT_EQ(skaerm->fmTjekOgLaas->Antal(), 12);
    EXPECT_EQ(Tilstand(skaerm.get(), 2), QString::fromUtf8("Låst"));
    EXPECT_EQ(Tilstand(skaerm.get(), 3), QStringLiteral("Afstemt"));

    TQ27Grid *grid = skaerm->fmTjekOgLaas->grTjekOgLaas;
    grid->setFocus();
    // A single tick on March's cash mark spreads in two directions: back to January and February,
    // and across to the other kinds of posting. That is why both properties below read
    // "111000000000" after one press of the space bar.
    grid->FocusCell(kKasse, grid->FixedRows() + 2, true);
    ASSERT_NE(grid->Editor(), nullptr);
    QTest::keyClick(grid->Editor(), Qt::Key_Space);
    EXPECT_EQ(Markeringer(skaerm.get(), "erMarkeretKassePostering"), QStringLiteral("111000000000"));
    EXPECT_EQ(Markeringer(skaerm.get(), "erMarkeretOmPostering"), QStringLiteral("111000000000"));

    // Typing the number shown again reads nothing: the marks stay.
    Skriv(skaerm.get(), QStringLiteral("10001"));
    EXPECT_EQ(Markeringer(skaerm.get(), "erMarkeretKassePostering"), QStringLiteral("111000000000"));

    // Nothing waits after the click, so the release and the reload must both be over when it
    // returns. The reload replaces the marks with none and turns March from "Låst" to "Tjekket",
    // not to "Afstemt" as the untouched April.
    QTest::mouseClick(skaerm->btnOphaevPerioder, Qt::LeftButton);
    EXPECT_EQ(skaerm->fmErrorPanel->LinjeAntal(), 0) << skaerm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001 AND tilstand = 'L'"), 0);
    ASSERT_EQ(skaerm->fmTjekOgLaas->Antal(), 12);
    EXPECT_EQ(Markeringer(skaerm.get(), "erMarkeretKassePostering"), QStringLiteral("000000000000"));
    EXPECT_EQ(Tilstand(skaerm.get(), 2), QStringLiteral("Tjekket"));
    EXPECT_FALSE(skaerm->pnlIndlaser->isVisible());
    EXPECT_EQ(skaerm->lblStatusPanel->text(), QStringLiteral("Ejendom valgt"));

    // Destroying the screen is what gives the lock back. The probe that follows must return it in
    // turn, or the second screen couldn't open 10001.
    skaerm.reset();
    EXPECT_TRUE(AndenFaarLaas(kOestergaard)) << "the screen gave its lock back";
    auto igen = Aabn();
    Skriv(igen.get(), QStringLiteral("10001"));
    ASSERT_EQ(igen->fmTjekOgLaas->Antal(), 12);
    EXPECT_EQ(Tilstand(igen.get(), 0), QStringLiteral("Tjekket")) << "the release is stored";
}

// Two owners of a lock must be kept apart. The lock on 5001 came with the current member and
// outlives the screen; the lock on 5002 was taken by the screen itself and ends when it moves on
// or closes.
TEST_F(FOphaevLaasPaaEjendomTest, OpenedOnTheCurrentMemberTheScreenLeavesTheMembersLockAlone)
{
    FSystem->OpenMember(4, 10001, false);
    ASSERT_NE(FSystem->aktueltMedlem(), nullptr);
    ASSERT_FALSE(FSystem->readAdgang());
    auto skaerm = Aabn();
    // Opens the property from code, with both its numbers, in place of typing. The field must
    // still show the property number afterwards.
    skaerm->VisEjendom(10001, kOestergaard);
    EXPECT_EQ(skaerm->SystemNummer(), kOestergaard);
    EXPECT_EQ(skaerm->edEjendom->text(), QStringLiteral("10001"));
    EXPECT_TRUE(skaerm->btnOphaevPerioder->isEnabled());

    // Moving on to another property.
    Skriv(skaerm.get(), QStringLiteral("10002"));
    // Both properties are now held by DEMO: 5001 for the member and 5002 for the screen. If the
    // screen gave back whatever it showed last, the first probe would succeed and DEMO could lose
    // the right to change his own member.
    EXPECT_EQ(skaerm->SystemNummer(), kVestergaard);
    EXPECT_FALSE(AndenFaarLaas(kOestergaard)) << "the member's lock stays";
    EXPECT_FALSE(AndenFaarLaas(kVestergaard));
    EXPECT_FALSE(FSystem->readAdgang());

    // Going back to the member releases 5002, but there is nothing of its own to release for 5001
    // when the screen closes.
    Skriv(skaerm.get(), QStringLiteral("10001"));
    EXPECT_TRUE(AndenFaarLaas(kVestergaard)) << "moving on gives the screen's own lock back";
    skaerm.reset();
    QString holder;
    EXPECT_FALSE(AndenFaarLaas(kOestergaard, &holder)) << "after closing others still only read DEMO's member";
    EXPECT_EQ(holder, QStringLiteral("DEMO"));
    EXPECT_FALSE(FSystem->readAdgang());
}

// Takes one release that succeeds, one that is refused and one undo through the same page, since
// each starts from the state the one before has left.
TEST_F(FOphaevLaasPaaEjendomTest, StatementLocksAreReleasedFromTheirPageAndARefusalKeepsTheMarks)
{
    auto skaerm = Aabn();
    Skriv(skaerm.get(), QStringLiteral("10001"));
    VisSide(skaerm.get(), skaerm->tsOpgoerelse);
    EXPECT_EQ(skaerm->btnOphaevPerioder->text(), QString::fromUtf8("Ophæv låse på opgørelse"));
    TQ27Grid *grid = skaerm->grOpgoerelse;
    ASSERT_EQ(grid->GetObjectList()->Count(), 3) << "last year's VAT, tax and operating statements";
    EXPECT_EQ(grid->Cells(2, grid->FixedRows()), QStringLiteral("Moms"));
    EXPECT_EQ(grid->Cells(2, grid->FixedRows() + 1), QStringLiteral("Skatteregnskab"));
    grid->setFocus();
    // Column 5 holds the unlock mark and must offer an editor. Column 3 holds the state and must
    // not; there the editor may be missing or merely hidden, as it can remain from the cell
    // before.
    grid->FocusCell(5, grid->FixedRows(), true);
    EXPECT_NE(grid->Editor(), nullptr) << "the unlock mark may be chosen";
    grid->FocusCell(3, grid->FixedRows(), true);
    EXPECT_TRUE(grid->Editor() == nullptr || !grid->Editor()->isVisible()) << "the state may not be changed";

    // Sets the mark on the row object instead of through the cell editor. Releasing the statement
    // turns its state to "T", yet the row stays listed because the completion of the same task is
    // still locked.
    Opgave(skaerm.get(), "Moms")->SetlaasOpMarkering(QStringLiteral("1"));
    QTest::mouseClick(skaerm->btnOphaevPerioder, Qt::LeftButton);
    EXPECT_EQ(skaerm->fmErrorPanel->LinjeAntal(), 0) << skaerm->fmErrorPanel->LinjeTekst(0).toStdString();
    ASSERT_NE(Opgave(skaerm.get(), "Moms"), nullptr) << "its completion is locked still";
    EXPECT_EQ(Opgave(skaerm.get(), "Moms")->tilstandOpgoerelse(), QStringLiteral("T"));
    EXPECT_EQ(Opgave(skaerm.get(), "Moms")->laasOpMarkering(), QString()) << "the mark sent is gone";

    // Unlocking the statement again is refused, and both marks stay as chosen.
    Opgave(skaerm.get(), "Moms")->SetlaasOpMarkering(QStringLiteral("1"));
    // A valid mark is sent together with the one that must fail. Moms is already in state "T", so
    // the server refuses, and the refusal covers the whole release: all three tasks still have a
    // locked completion afterwards.
    Opgave(skaerm.get(), "Skat")->SetlaasOpMarkering(QStringLiteral("2"));
    QTest::mouseClick(skaerm->btnOphaevPerioder, Qt::LeftButton);
    EXPECT_EQ(Fejlkoder(skaerm->fmErrorPanel), QList<int>{1501161});
    EXPECT_EQ(Opgave(skaerm.get(), "Skat")->laasOpMarkering(), QStringLiteral("2"));
    EXPECT_EQ(
        Count("SELECT count(*) FROM opgoerelsesopgave WHERE system_nummer = 5001 AND tilstand_faerdiggoerelse = 'L'"),
        3);

    // "&Fortryd" drops the marks not sent.
    QTest::mouseClick(skaerm->sbFortryd, Qt::LeftButton);
    // Undo also clears the panel, so the error of the refused release doesn't linger beside marks
    // that are gone.
    EXPECT_EQ(skaerm->fmErrorPanel->LinjeAntal(), 0);
    EXPECT_EQ(Opgave(skaerm.get(), "Skat")->laasOpMarkering(), QString());
}

// Here a line in the error panel doesn't mean failure. The server undoes the transfer and sends a
// note with its own code, and that note must survive the reload, which would otherwise be expected
// to leave an empty panel.
TEST_F(FOphaevLaasPaaEjendomTest, AReleasedSlipTransferShowsTheServersNoteAfterTheReload)
{
    // Any date other than 0 marks the slip as transferred; it is written before the screen reads
    // the slips, so column 5 is filled when the page opens.
    Execute("UPDATE statusseddel SET overfoert_dato = 20000101, overfoert_ini = 'DEMO' WHERE system_nummer = 5002");
    auto skaerm = Aabn();
    Skriv(skaerm.get(), QStringLiteral("10002"));
    VisSide(skaerm.get(), skaerm->tsStatusseddel);
    EXPECT_EQ(skaerm->btnOphaevPerioder->text(), QString::fromUtf8("Ophæv låse på statusseddel"));
    TQ27Grid *grid = skaerm->grStatusseddel;
    ASSERT_EQ(grid->GetObjectList()->Count(), 1);
    EXPECT_FALSE(grid->Cells(5, grid->FixedRows()).isEmpty()) << "transferred";
    Raekke<TStatusseddelStateCO>(grid, 0)->SetlaasOpMarkering(QStringLiteral("4"));
    QTest::mouseClick(skaerm->btnOphaevPerioder, Qt::LeftButton);
    ASSERT_EQ(Fejlkoder(skaerm->fmErrorPanel), QList<int>{1501169});
    EXPECT_TRUE(skaerm->fmErrorPanel->LinjeTekst(0).startsWith(QString::fromUtf8("Posteringerne overført")));
    ASSERT_EQ(grid->GetObjectList()->Count(), 1);
    EXPECT_TRUE(grid->Cells(5, grid->FixedRows()).isEmpty()) << "the transfer is undone";
    EXPECT_EQ(Count("SELECT count(*) FROM statusseddel WHERE system_nummer = 5002 AND overfoert_dato <> 0"), 0);
}

// The user type is changed in the client's session alone, before the screen opens, so this tests
// what the screen itself allows and not a refusal by the server. The property is still found and
// its 12 periods are listed.
TEST_F(FOphaevLaasPaaEjendomTest, WithoutTheDistrictsUpdateRightLocksAreShownButNotReleased)
{
    LaasMaaneder(1);
    FSystem->SetaktuelBrugertype(20);
    auto skaerm = Aabn();
    Skriv(skaerm.get(), QStringLiteral("10001"));
    ASSERT_EQ(skaerm->SystemNummer(), kOestergaard);
    EXPECT_EQ(skaerm->fmTjekOgLaas->Antal(), 12);
    EXPECT_FALSE(skaerm->btnOphaevPerioder->isEnabled());
    EXPECT_FALSE(skaerm->mniFortryd->isEnabled());
    skaerm->UpdateControlStates();
    EXPECT_TRUE(skaerm->btnOphaevDetail->isEnabled()) << "the detail dialog stays available";
    // The mark lies in column 5 of grOpgoerelse and in column kKasse of the frame's grid. No
    // visible editor means that the mark can't be set.
    for (TQ27Grid *grid : {skaerm->fmTjekOgLaas->grTjekOgLaas, skaerm->grOpgoerelse}) {
        grid->setFocus();
        grid->FocusCell(grid == skaerm->grOpgoerelse ? 5 : kKasse, grid->FixedRows(), true);
        EXPECT_TRUE(grid->Editor() == nullptr || !grid->Editor()->isVisible()) << grid->objectName().toStdString();
    }
}

// The dialog remembers a failure: a later success empties the panel but no longer closes it, and
// Escape doesn't either. Without a failure before it, the first successful release closes the
// dialog, as the second half shows.
TEST_F(FOphaevLaasPaaEjendomTest, AFailedDetailReleaseKeepsTheDialogOpenUntilLuk)
{
    LaasMaaneder(1);
    auto skaerm = Aabn();
    Skriv(skaerm.get(), QStringLiteral("10001"));
    // Puts the dates into the fields' date objects and has the fields show them, so that no typing
    // is involved. Fra and Til are whole dates as numbers, as DemoDato returns them.
    const auto datoer = [](TfrmOphaevLaasPaaDetail *Dialog, int Fra, int Til) {
        for (auto [felt, dato] : {std::pair{Dialog->edFradato, Fra}, std::pair{Dialog->edTildato, Til}}) {
            felt->GetDate()->SetAsInteger(dato);
            felt->ShowValue();
        }
    };
    // Set inside the action and checked afterwards. If the dialog didn't open, none of the
    // expectations in the action would run, and the test could pass without having tested them.
    bool set = false;
    // The action is registered before the click because the dialog is modal: the click on the
    // detail button returns once the dialog is closed, so the action has to close it.
    VedDialog<TfrmOphaevLaasPaaDetail>(skaerm.get(), [&](TfrmOphaevLaasPaaDetail *Dialog) {
        set = true;
        EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Ophæv lås på detailposteringer"));
        EXPECT_EQ(Dialog->Posteringstype(), QString::fromUtf8("Omposteringer Dataoverførsel DA"));
        // From 1 February to 31 January of the same year: the period ends before it begins and is
        // refused. The next attempt, 1 to 31 January, is valid.
        datoer(Dialog, DemoDato(1, 201), DemoDato(1, 131));
        QTest::mouseClick(Dialog->btnOphaev, Qt::LeftButton);
        EXPECT_TRUE(Dialog->isVisible());
        EXPECT_EQ(Fejlkoder(Dialog->fmErrorPanel), QList<int>{1610007});
        datoer(Dialog, DemoDato(1, 101), DemoDato(1, 131));
        QTest::mouseClick(Dialog->btnOphaev, Qt::LeftButton);
        EXPECT_EQ(Dialog->fmErrorPanel->LinjeAntal(), 0);
        EXPECT_TRUE(Dialog->isVisible()) << "an earlier failure keeps it open";
        QTest::keyClick(Dialog, Qt::Key_Escape);
        EXPECT_TRUE(Dialog->isVisible());
        QTest::mouseClick(Dialog->btnLuk, Qt::LeftButton);
    });
    QTest::mouseClick(skaerm->btnOphaevDetail, Qt::LeftButton);
    EXPECT_TRUE(set);
    // One row, not two: the refused period has stored nothing.
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_detailfrigivelse WHERE posteringstype = 'DA'"), 1);

    // A release that goes through at once closes the dialog.
    VedDialog<TfrmOphaevLaasPaaDetail>(skaerm.get(), [&](TfrmOphaevLaasPaaDetail *Dialog) {
        datoer(Dialog, DemoDato(1, 101), DemoDato(1, 131));
        QTest::mouseClick(Dialog->btnOphaev, Qt::LeftButton);
        EXPECT_FALSE(Dialog->isVisible());
        // Closes the dialog if the expectation above has failed; otherwise the modal dialog would
        // stay open and hold up the test.
        if (Dialog->isVisible())
            QTest::mouseClick(Dialog->btnLuk, Qt::LeftButton);
    });
    // The second round goes through the menu's handler instead of the button, and adds the second
    // row to the one stored before.
    skaerm->mniOphaevDetailClick();
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_detailfrigivelse WHERE posteringstype = 'DA'"), 2);
}

// A release of one page: its marks, and the lock they undo as the database and the page's grid show it.
struct TOphaevelse
{
    // Also used as the suffix of the test's name, so it must be unique in the table and consist of
    // letters and digits.
    const char *Navn;
    // "Facade.operation"
    const char *Operation;
    // A pointer to member, since the table is built before any screen exists; AabnOgMarker applies
    // it to the screen it has just opened.
    QWidget *TfrmOphaevLaasPaaEjendom::*Side;
    // Sets the lock, before the screen opens.
    void (*Forbered)(const FOphaevLaasPaaEjendomTest &T);
    // Marks the lock for its release, as the page shows it.
    void (*Marker)(TfrmOphaevLaasPaaEjendom *Skaerm);
    // The marks as they stand, and as the user set them.
    QString (*Markering)(TfrmOphaevLaasPaaEjendom *Skaerm);
    // The text that Markering must return once Marker has run: twelve digits for the periods, and
    // a single mark for a statement or a slip.
    const char *Markeret;
    // How many of the marked locks the database holds: all of them before the release.
    const char *Laast;
    // The count a refused release must leave untouched, and which a release whose answer is lost
    // must bring down to 0. For the periods it is 12, three months of four kinds; for the other
    // two cases it is 1.
    qint64 LaastFoer;
    // Whether the page shows the marked lock.
    bool (*VisesLaast)(TfrmOphaevLaasPaaEjendom *Skaerm);
};

// Lets the test library print the case by name in its messages instead of as raw bytes.
std::ostream &operator<<(std::ostream &Os, const TOphaevelse &O)
{
    return Os << O.Navn;
}

using TTest = FOphaevLaasPaaEjendomTest;

// One entry for each page. The statements need no preparation, as the demo data already has them
// locked. "Drift" can still be looked up after its release because its completion stays locked; a
// task that left the list would make Opgave return null, and the lambdas here don't check for
// that.
const TOphaevelse kOphaevelser[] = {
    {"Posteringer", "KasseregistreringFacade.tjekPosteringTilstand", &TfrmOphaevLaasPaaEjendom::tsPosteringer,
        [](const TTest &F) { F.LaasMaaneder(3); },
        [](TfrmOphaevLaasPaaEjendom *S) {
            TQ27Grid *grid = S->fmTjekOgLaas->grTjekOgLaas;
            grid->setFocus();
            grid->FocusCell(kKasse, grid->FixedRows() + 2, true);
            // An ASSERT here would only leave the lambda. A missing editor shows up instead as
            // missing marks, when the test compares Markering with Markeret.
            if (grid->Editor())
                QTest::keyClick(grid->Editor(), Qt::Key_Space);
        },
        [](TfrmOphaevLaasPaaEjendom *S) { return TTest::Markeringer(S, "erMarkeretKassePostering"); }, "111000000000",
        "SELECT count(*) FROM kasse_tjeklaas WHERE system_nummer = 5001 AND tilstand = 'L'", 12,
        [](TfrmOphaevLaasPaaEjendom *S) { return TTest::Tilstand(S, 2) == QString::fromUtf8("Låst"); }},
    {"Opgoerelse", "OpgoerelseFacade.ophaevLaasPaaOpgoerelser", &TfrmOphaevLaasPaaEjendom::tsOpgoerelse, nullptr,
        [](TfrmOphaevLaasPaaEjendom *S) { TTest::Opgave(S, "Drift")->SetlaasOpMarkering(QStringLiteral("1")); },
        [](TfrmOphaevLaasPaaEjendom *S) { return TTest::Opgave(S, "Drift")->laasOpMarkering(); }, "1",
        "SELECT count(*) FROM opgoerelsesopgave WHERE system_nummer = 5001 AND omraade = 'Drift' "
        "AND tilstand_opgoerelse = 'L'",
        1, [](TfrmOphaevLaasPaaEjendom *S) { return TTest::Opgave(S, "Drift")->tilstandOpgoerelse() == u"L"; }},
    {"Statusseddel", "OpgoerelseFacade.ophaevLaasPaaStatusSedler", &TfrmOphaevLaasPaaEjendom::tsStatusseddel,
        [](const TTest &F) { F.GodkendSeddel(); },
        [](TfrmOphaevLaasPaaEjendom *S) {
            TTest::Raekke<TStatusseddelStateCO>(S->grStatusseddel, 0)->SetlaasOpMarkering(QStringLiteral("1"));
        },
        [](TfrmOphaevLaasPaaEjendom *S) {
            return TTest::Raekke<TStatusseddelStateCO>(S->grStatusseddel, 0)->laasOpMarkering();
        },
        "1", "SELECT count(*) FROM statusseddel WHERE system_nummer = 5001 AND godkendt_dato <> 0", 1,
        [](TfrmOphaevLaasPaaEjendom *S) {
            // Column 4 is empty for a slip that isn't approved, so text in it means that the lock
            // is shown.
            return !S->grStatusseddel->Cells(4, S->grStatusseddel->FixedRows()).isEmpty();
        }},
};

// Runs its tests once for each entry of the table. What differs between the pages lies in the
// entry, and the tests hold only what must be true for all three.
class FOphaevLaasPaaEjendomOphaevTest : public FOphaevLaasPaaEjendomTest,
                                        public ::testing::WithParamInterface<TOphaevelse>
{
protected:
    // The property shown with the case's lock marked on its page.
    std::unique_ptr<TfrmOphaevLaasPaaEjendom> AabnOgMarker()
    {
        const TOphaevelse &o = GetParam();
        // The order matters: the lock must be in the database before the screen reads it, and the
        // page must be in front before its marks are set, since the period case works through
        // focus and the cell editor.
        if (o.Forbered)
            o.Forbered(*this);
        auto skaerm = Aabn();
        Skriv(skaerm.get(), QStringLiteral("10001"));
        VisSide(skaerm.get(), skaerm.get()->*o.Side);
        o.Marker(skaerm.get());
        return skaerm;
    }

    // Sends the shortcut to the widget that has the focus, as a key press would arrive, so it must
    // also work from within the page's grid. Without a focused widget it goes to the screen.
    static void OphaevMedCtrlO(TfrmOphaevLaasPaaEjendom *Skaerm)
    {
        QWidget *fokus = QApplication::focusWidget();
        QTest::keyClick(fokus ? fokus : Skaerm, Qt::Key_O, Qt::ControlModifier);
    }
};

// The server refuses the user the release: its own text shows, and nothing is read again.
TEST_P(FOphaevLaasPaaEjendomOphaevTest, ARefusalShowsTheTextItCarriesAndKeepsTheMarks)
{
    const TOphaevelse &o = GetParam();
    auto skaerm = AabnOgMarker();
    ASSERT_EQ(skaerm->SystemNummer(), kOestergaard);
    ASSERT_EQ(o.Markering(skaerm.get()), QString::fromUtf8(o.Markeret));
    // Done after the marks are set, and in the server's data alone. The client still takes DEMO
    // for a user with the right, so the release stays enabled and is really sent; the refusal can
    // then come from nowhere but the server.
    Execute("UPDATE bruger SET bruger_type = 40 WHERE bruger_id = 'DEMO'");
    OphaevMedCtrlO(skaerm.get());
    ASSERT_TRUE(VentPaa([&] { return skaerm->fmErrorPanel->LinjeAntal() > 0; }));
    EXPECT_EQ(Tekster(skaerm->fmErrorPanel), "Du har ikke adgang til denne funktion.");
    EXPECT_EQ(o.Markering(skaerm.get()), QString::fromUtf8(o.Markeret));
    EXPECT_TRUE(o.VisesLaast(skaerm.get()));
    // The page and the database must agree that nothing was released: the lock is still shown, and
    // the count is what it was before.
    EXPECT_EQ(Count(o.Laast), o.LaastFoer);
}

// Names each run after its entry, such as "Statusseddel", in place of a number.
INSTANTIATE_TEST_SUITE_P(Sider, FOphaevLaasPaaEjendomOphaevTest, ::testing::ValuesIn(kOphaevelser),
    [](const ::testing::TestParamInfo<TOphaevelse> &Info) { return std::string(Info.param.Navn); });

// The stand-in carries out the first release of each page and leaves it unanswered.
class FOphaevLaasPaaEjendomTabtSvarTest : public FOphaevLaasPaaEjendomOphaevTest
{
protected:
    // Overrides the arguments the server is started with, as the rule must be in force before the
    // first call. An entry reads like "OpgoerelseFacade.ophaevLaasPaaOpgoerelser:1", where 1
    // limits the rule to the first call. The rules of all three operations are passed on, though a
    // case releases from one page.
    QStringList ServerArgs() const override
    {
        QStringList args = FOphaevLaasPaaEjendomOphaevTest::ServerArgs();
        for (const TOphaevelse &o : kOphaevelser)
            args << QStringLiteral("--drop-answers") << QString::fromLatin1(o.Operation) + QStringLiteral(":1");
        return args;
    }
};

// The release is not sent again: the user is told that it may have been carried out, and the pages are read again
// and show the lock undone, as the server holds it.
TEST_P(FOphaevLaasPaaEjendomTabtSvarTest, ALostReleaseIsToldNotSentAgainAndThePagesShowWhatTheServerHolds)
{
    const TOphaevelse &o = GetParam();
    // After the lost answer the client has to log on again before it can read the pages anew; this
    // handler does so without asking anyone.
    FSystem->SetReconnectHandler([this](TSystemKlasse *System) { return LogOnAgain(System); });
    auto skaerm = AabnOgMarker();
    ASSERT_EQ(skaerm->SystemNummer(), kOestergaard);
    ASSERT_TRUE(o.VisesLaast(skaerm.get()));
    ASSERT_EQ(o.Markering(skaerm.get()), QString::fromUtf8(o.Markeret));
    ASSERT_EQ(Count(o.Laast), o.LaastFoer);
    {
        // Counts how often the operation is sent, so it must exist before the shortcut is pressed.
        const TAfbrydeligeKald kald(QString::fromLatin1(o.Operation));
        OphaevMedCtrlO(skaerm.get());
        // Waits for the message and for the end of the reload. With the message alone, the checks
        // below could still meet the old rows.
        ASSERT_TRUE(VentPaa([&] { return skaerm->fmErrorPanel->LinjeAntal() > 0 && !skaerm->GenindlaesningVenter(); }));
        EXPECT_EQ(kald.Sendt, 1) << "the release was sent again";
    }
    // The server did carry the release out, so a second sending would have acted on locks already
    // undone. The database holds 0 and the page must agree, although the client has had no answer
    // to the release.
    EXPECT_EQ(Count(o.Laast), 0);
    EXPECT_EQ(Tekster(skaerm->fmErrorPanel), TabtSvar::MuligvisGemtTekst().toStdString());
    EXPECT_FALSE(o.VisesLaast(skaerm.get())) << "the page shows the lock the server undid";
    // Compared as different from the marks set, because what no marks looks like depends on the
    // page: twelve zeros for the periods, an empty text for the others.
    EXPECT_NE(o.Markering(skaerm.get()), QString::fromUtf8(o.Markeret)) << "the marks sent are gone";
    EXPECT_EQ(skaerm->SystemNummer(), kOestergaard);
    EXPECT_TRUE(skaerm->btnOphaevPerioder->isEnabled());
}

// A parameterized suite needs its own instantiation, even when its base class has one. The refusal
// test belongs to the base suite and isn't run again with the dropped answers.
INSTANTIATE_TEST_SUITE_P(Sider, FOphaevLaasPaaEjendomTabtSvarTest, ::testing::ValuesIn(kOphaevelser),
    [](const ::testing::TestParamInfo<TOphaevelse> &Info) { return std::string(Info.param.Navn); });

TEST_F(FOphaevLaasPaaEjendomTest, ARefusedDetailReleaseShowsTheTextItCarriesAndKeepsTheDialogOpen)
{
    LaasMaaneder(1);
    auto skaerm = Aabn();
    Skriv(skaerm.get(), QStringLiteral("10001"));
    // Changed after the property is shown, so the screen still offers the detail dialog and the
    // server is the one to refuse.
    Execute("UPDATE bruger SET bruger_type = 40 WHERE bruger_id = 'DEMO'");
    bool set = false;
    VedDialog<TfrmOphaevLaasPaaDetail>(skaerm.get(), [&](TfrmOphaevLaasPaaDetail *Dialog) {
        set = true;
        for (auto [felt, dato] :
            {std::pair{Dialog->edFradato, DemoDato(1, 101)}, std::pair{Dialog->edTildato, DemoDato(1, 131)}}) {
            felt->GetDate()->SetAsInteger(dato);
            felt->ShowValue();
        }
        QTest::mouseClick(Dialog->btnOphaev, Qt::LeftButton);
        EXPECT_EQ(Tekster(Dialog->fmErrorPanel), "Du har ikke adgang til denne funktion.");
        EXPECT_TRUE(Dialog->isVisible());
        // The dialog stays open after the refusal, so the action must close it for the click below
        // to return.
        QTest::mouseClick(Dialog->btnLuk, Qt::LeftButton);
    });
    QTest::mouseClick(skaerm->btnOphaevDetail, Qt::LeftButton);
    EXPECT_TRUE(set);
    EXPECT_EQ(Count("SELECT count(*) FROM kasse_detailfrigivelse"), 0);
}

// Works with the main window and its menus, unlike the tests above, which create the screen on its
// own.
class FOphaevLaasPaaEjendomMenuTest : public KasseModulTest
{ };

TEST_F(FOphaevLaasPaaEjendomMenuTest, TheDistrictMenuOpensTheScreenOnTheCurrentMemberWhoseLockStaysOnClosing)
{
    // Logs on as DEMO with 10001 as the current member, so the screen must find the property
    // without any number being typed.
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    auto *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniOphaevLaas"));
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled()) << "task selection is the module window";
    punkt->trigger();
    // The screen is the main window's current module and belongs to it, so the test holds a plain
    // pointer and must not use it after the switch to task selection. The cast gives null if
    // another module is in front.
    auto *skaerm = qobject_cast<TfrmOphaevLaasPaaEjendom *>(FHovedvindue->AktueltModul());
    ASSERT_NE(skaerm, nullptr);
    Vent();
    EXPECT_EQ(skaerm->edEjendom->text(), QStringLiteral("10001"));
    EXPECT_EQ(skaerm->SystemNummer(), kOestergaard);
    EXPECT_EQ(skaerm->fmTjekOgLaas->Antal(), 12);
    EXPECT_TRUE(skaerm->btnOphaevPerioder->isEnabled());

    EXPECT_FALSE(punkt->isEnabled()) << "only at task selection";

    TOtherSession anden(FServer->Port(), QStringLiteral("ADMIN"), QStringLiteral("admin"));
    FHovedvindue->findChild<QAction *>(QStringLiteral("mniOpgavevalg"))->trigger();
    // Going back to task selection closes the screen; the lock may be probed only when that has
    // happened.
    ASSERT_TRUE(VentPaa([this] { return Opgavevalg(); }, 10000));
    // Starts as true, so the false expected below must have been written by the call.
    bool laast = true;
    EXPECT_EQ(anden.Laas(-1, kOestergaard, laast), QStringLiteral("DEMO"));
    EXPECT_FALSE(laast) << "after closing, another session still gets only read access to DEMO's member";
    EXPECT_FALSE(FSystem->readAdgang());
}

} // namespace FOphaevLaasPaaEjendomTest
} // namespace StandinTest
