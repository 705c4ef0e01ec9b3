// "Konter bankdata" and "Vælg kontoforslag" without the server: the accounts the text rules propose to
// bank lines, and the choice among several proposals with the arrows to the other lines that have them.

#include <memory>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QRect>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#include "client/kasseregistrering/KasseregistreringTestFixture.h"
#include "common/VedDialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/bankdata/businessclasses/BankdataRegistration.h"
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"
#include "modules/bankdata/forms/BankdataModule.h"
#include "modules/bankdata/forms/FBankdataVaelgKontoforslag.h"
#include "modules/bankdata/forms/FKonterBankdata.h"
#include "modules/kasseregistrering/businessclasses/BankdataKassepostCO.h"
#include "modules/kasseregistrering/forms/KasseregistreringModule.h"
#include "modules/kontokoblinger/forms/KontokoblingerModule.h"
#include "modules/main/ServerExceptions.h"

namespace FKonterBankdataTest {

// Builds bank lines and text rules in two lists held by the fixture and runs the matching over
// them, which leaves on a line its match count, the matching rules and, when just one rule
// matches, an account. The dialog for choosing among several proposals is then driven on the same
// lists from inside its modal call, so matching has to come before choosing. The remaining tests
// open the posting dialog itself on canned answers: one follows a remembered line through a
// refused and an accepted save, the other measures the grid's column titles.
constexpr int kIngenKonto = TQ27KontoNr::NullValue;

class KonterBankdataTest : public kassetest::TKasseregistreringTest
{
protected:
    void RegisterClasses() override
    {
        TKasseregistreringTest::RegisterClasses();
        RegisterBankdataClasses();
        RegisterKasseregistreringModule();
        RegisterKontokoblingerModule();
        RegisterBankdataModule();
    }

    // The lines are emptied first because their match lists refer to the very rule objects kept in
    // FRegler. Both lists are emptied before the base fixture tears down.
    void TearDown() override
    {
        FLinier.ClearItems();
        FRegler.ClearItems();
        TKasseregistreringTest::TearDown();
    }

    // The line stays in FLinier, so the returned pointer is good until TearDown empties the list.
    // With MedDato false the date is not set, which is how a test gets a line that the matching
    // passes over.
    TBankdataKassepostCO *Linie(const QString &Tekst, bool MedDato = true)
    {
        auto *linie = CreateNew<TBankdataKassepostCO>();
        if (MedDato)
            linie->dato()->SetAsInteger(20260105);
        linie->Setbelob(-99.5);
        linie->Settekst(Tekst);
        FLinier.Add(linie);
        return linie;
    }

    // Rules keep the order in which they are made, and the tests rely on it: FRegler.Objects(0) is
    // the first rule, and the proposals are listed in the same order in the dialog.
    TBankdataTekstTilKontoStateCO *Regel(const QString &Tekst, int Konto)
    {
        auto *regel = CreateNew<TBankdataTekstTilKontoStateCO>();
        regel->Settekst(Tekst);
        regel->kontonummer()->SetAsInteger(Konto);
        FRegler.Add(regel);
        return regel;
    }

    TKOVObjectList FLinier;
    TKOVObjectList FRegler;
};

TEST_F(KonterBankdataTest, TheRulesProposeTheAccountOfTheOneRuleThatMatchesALine)
{
    Regel(QStringLiteral("NETTO"), 301000);
    Regel(QStringLiteral("NET"), 302000);
    Regel(QStringLiteral("århus"), 303000);
    // A rule with an empty text would be contained in every line. That "Husleje" ends with no
    // match shows that such a rule is left out.
    Regel(QString(), 304000);
    Regel(QStringLiteral("seas"), 305000);
    // A rule matches when its text occurs anywhere in the line: "Kabel-net" contains NET but not
    // NETTO, so it gets 302000, while "Netto Aarhus" contains both and gets the several-proposals
    // error instead of an account. Case is ignored for "seas" against "SEAS-NVE" but not for the
    // Danish letter: "NETTO ÅRHUS" counts two matches, not three, because the rule "århus" is
    // found only in the lower-case line.
    const struct
    {
        const char *Tekst;
        bool MedDato;
        int Matches;
        int Konto;
        int Fejl;
    } cases[] = {
        {"Netto Aarhus", true, 2, kIngenKonto, TfrmKonterBankdata::ErrFlereForslag},
        {"NETTO ÅRHUS", true, 2, kIngenKonto, TfrmKonterBankdata::ErrFlereForslag},
        {"Dankort SEAS-NVE", true, 1, 305000, 0},
        {"Kabel-net", true, 1, 302000, 0},
        {"Husleje", true, 0, kIngenKonto, 0},
        {"Netto uden dato", false, 0, kIngenKonto, 0},
        {"århus", true, 1, 303000, 0},
    };
    for (const auto &c : cases)
        Linie(QString::fromUtf8(c.Tekst), c.MedDato);
    // A line whose field did not read keeps that error beside its proposals.
    TBankdataKassepostCO *laesefejl = Linie(QStringLiteral("Netto fejl"));
    // The error is set before the matching runs, so the two matches found must not replace it with
    // the several-proposals code.
    laesefejl->SetError(TKOVError::CreateCode(QStringLiteral("bilag"), 1613006, QString()));

    TfrmKonterBankdata::MatchRegler(&FLinier, &FRegler);

    // The case lines were added first, so index i in FLinier is case i. The line with the read
    // error comes after them and is checked on its own below.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.Tekst);
        const auto *linie = static_cast<TBankdataKassepostCO *>(FLinier.Objects(i));
        EXPECT_EQ(linie->antalMatches(), c.Matches);
        EXPECT_EQ(linie->matchListe()->Count(), c.Matches);
        EXPECT_EQ(linie->konto()->AsInteger(), c.Konto);
        EXPECT_EQ(linie->Error() ? linie->Error()->Code() : 0, c.Fejl);
    }
    EXPECT_EQ(laesefejl->antalMatches(), 2);
    ASSERT_NE(laesefejl->Error(), nullptr);
    EXPECT_EQ(laesefejl->Error()->Code(), 1613006);

    // Without rules nothing changes.
    TKOVObjectList ingen;
    TfrmKonterBankdata::MatchRegler(&FLinier, &ingen);
    EXPECT_EQ(static_cast<TBankdataKassepostCO *>(FLinier.Objects(2))->konto()->AsInteger(), 305000);
}

TEST_F(KonterBankdataTest, ChoosingAProposalGivesTheLineItsAccountAndTheArrowsStepToTheOtherLinesWithSeveral)
{
    Regel(QStringLiteral("NETTO"), 301000);
    Regel(QStringLiteral("NET"), 302000);
    TBankdataKassepostCO *foerste = Linie(QStringLiteral("Netto Aarhus"));
    // This line lies between the two with several proposals and has only one, so the arrow has to
    // step over it.
    TBankdataKassepostCO *enkelt = Linie(QStringLiteral("Kabel-net"));
    TBankdataKassepostCO *sidste = Linie(QStringLiteral("Netto Odense"));
    TfrmKonterBankdata::MatchRegler(&FLinier, &FRegler);
    ASSERT_EQ(enkelt->antalMatches(), 1);

    bool vist = false;
    // The callback is set up before the dialog opens, because VaelgKontoforslag below does not
    // return until the dialog is closed.
    VedDialog<TfrmBankdataVaelgKontoforslag>(qApp, [&](TfrmBankdataVaelgKontoforslag *D) {
        // A failed ASSERT returns from the callback early. The guard then rejects the dialog,
        // which would otherwise stay open and keep the modal call from returning.
        const auto luk = qScopeGuard([D] {
            if (D->isVisible())
                D->reject();
        });
        vist = true;
        EXPECT_EQ(D->windowTitle(), QStringLiteral("Vælg kontoforslag"));
        EXPECT_EQ(D->lblTekst->text(), QStringLiteral("Netto Aarhus"));
        EXPECT_EQ(D->grMain->GetObjectList()->Count(), 2);
        EXPECT_EQ(D->Valgt(), nullptr);
        EXPECT_FALSE(D->btnNavForrige->isEnabled());
        EXPECT_TRUE(D->btnNavNaeste->isEnabled());

        // "Vælg" ticked on the first rule, then the arrow: the first line has its account, the last is shown.
        TQ27Grid *g = D->grMain;
        g->setFocus();
        g->FocusCell(TfrmBankdataVaelgKontoforslag::VaelgKolonne, g->FixedRows(), true);
        // The space key is sent to the cell's editor and not to the grid, so the editor must exist
        // before the tick can be made.
        ASSERT_NE(g->Editor(), nullptr);
        QTest::keyClick(g->Editor(), Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_EQ(D->Valgt(), FRegler.Objects(0));
        // Stepping on also stores the ticked choice: the line gets the rule's account, its count
        // falls from 2 to 1 and its error is removed. The tick does not follow to the next line.
        QTest::mouseClick(D->btnNavNaeste, Qt::LeftButton);
        EXPECT_EQ(foerste->konto()->AsInteger(), 301000);
        EXPECT_EQ(foerste->antalMatches(), 1);
        EXPECT_EQ(foerste->Error(), nullptr);
        EXPECT_EQ(D->Linie(), sidste);
        EXPECT_EQ(D->Valgt(), nullptr);
        // Nothing after the last line with several: its arrow goes off; the first has one match now.
        QTest::mouseClick(D->btnNavNaeste, Qt::LeftButton);
        EXPECT_FALSE(D->btnNavNaeste->isEnabled());
        EXPECT_FALSE(D->btnNavForrige->isEnabled());

        // "Ov&erfør" takes the rule of the current row.
        g->GotoCell(1, g->FixedRows() + 1);
        QApplication::processEvents();
        QTest::mouseClick(D->btnOverfoer, Qt::LeftButton);
    });
    TfrmBankdataVaelgKontoforslag::VaelgKontoforslag(nullptr, foerste, &FLinier);
    EXPECT_TRUE(vist);
    EXPECT_EQ(sidste->konto()->AsInteger(), 302000);
    EXPECT_EQ(sidste->antalMatches(), 1);
    EXPECT_EQ(sidste->Error(), nullptr);
}

TEST_F(KonterBankdataTest, RememberedLinesStayWhenTheServerRefusesThemAndAreForgottenOnceStored)
{
    ChooseMember();
    FSystem->SetLoggetPaa(true);
    // The error texts of the dialog's guidance.
    FExchange.Answers.push_back(cannedexchange::List(""));
    const std::unique_ptr<TfrmKonterBankdata> dialog(TfrmQ27Dialog::Create<TfrmKonterBankdata>(nullptr));
    FExchange.Answers.push_back(R"({"returnOutparameters":[{"id":"S1","aktiv":true,"navn":"Bank","sti":"/tmp",)"
                                R"("filterNavn":"Bank","ejerNiveau":"E","betalingsart":"O","kontoGrund":6010,)"
                                R"("kontoSpec":0},{"id":"F1","ejerNiveau":"E","filterNavn":"Bank"}]})");
    ASSERT_NE(dialog->AktivSammenhaeng(), nullptr);
    TBankdataKassepostCO *linie = Linie(QStringLiteral("Husleje"));
    linie->konto()->SetAsInteger(280000);
    // The line is already held by FLinier and now goes into a second list, so one more reference
    // is counted for it before the Add.
    linie->IncRefCount();
    dialog->Huskes()->Add(linie);

    // Counts the save calls among all requests so far. A refused call is counted too, which is why
    // the total is 1 after the refusal and 2 after the retry.
    const auto sendt = [this] {
        int antal = 0;
        for (const std::string &kald : FExchange.Requests)
            antal += kald.find("gemBankdataKontoTekster") != std::string::npos ? 1 : 0;
        return antal;
    };
    // Makes the exchange throw until Fail(nullptr) takes it away. The refusal must come out as a
    // false return and code 1613010 in the panel, with the line still remembered so that the save
    // can be tried again.
    Fail([] {
        throw EInvalidStateException(
            QString(), QString(), QString(), 1613010, QStringLiteral("Afvist"), {}, generel::ErrorType(0));
    });
    EXPECT_FALSE(dialog->GemValgte());
    EXPECT_EQ(sendt(), 1);
    EXPECT_TRUE(dialog->fmErrorPanel->HarFejlkode(1613010));
    EXPECT_EQ(dialog->Huskes()->Count(), 1);

    // Once the call goes through, the rule holds the line's text and account and the line is forgotten.
    Fail(nullptr);
    FExchange.Answers.push_back(R"({"returnValue":[0,[]]})");
    EXPECT_TRUE(dialog->GemValgte());
    EXPECT_EQ(sendt(), 2);
    const std::string &kald = FExchange.Requests.back();
    EXPECT_NE(kald.find("Husleje"), std::string::npos);
    // "2800" is the leading part of 280000, so it is found whether the account is sent whole or in
    // parts.
    EXPECT_NE(kald.find("2800"), std::string::npos);
    EXPECT_EQ(dialog->Huskes()->Count(), 0);
}

// With the application's font larger than the screens are designed for, every column's title still fits
// its title cells, in the title font the grid draws it in: its longest word on one line and its lines
// within the title's height.
TEST_F(KonterBankdataTest, EveryColumnTitleFitsItsCellsAlsoWithALargerApplicationFont)
{
    const QFont foer = QApplication::font();
    // The application font is shared by the whole process, so it is put back however the test
    // ends; otherwise later tests would measure with the larger one.
    const auto tilbage = qScopeGuard([&foer] { QApplication::setFont(foer); });
    QFont stor = foer;
    stor.setPointSizeF(foer.pointSizeF() * 1.6);
    // Set before the dialog is created, so that its columns are laid out with the larger font.
    QApplication::setFont(stor);
    ChooseMember();
    FSystem->SetLoggetPaa(true);
    FExchange.Answers.push_back(cannedexchange::List(""));
    const std::unique_ptr<TfrmKonterBankdata> dialog(TfrmQ27Dialog::Create<TfrmKonterBankdata>(nullptr));
    dialog->show();
    auto *grid = dialog->findChild<TQ27Grid *>(QStringLiteral("grPosteringer"));
    ASSERT_NE(grid, nullptr);
    const QFontMetrics titel(grid->KOVTitleFont());
    // The title's height is the first fixed row and, where there is a second, that row and one
    // pixel more: two rows of 20 give 41.
    const int hoejde = grid->RowHeights(0) + (grid->FixedRows() > 1 ? grid->RowHeights(1) + 1 : 0);
    for (int kolonne = 0; kolonne < grid->ColCount(); ++kolonne) {
        const QString tekst = grid->Cells(kolonne, 0);
        if (tekst.isEmpty() || tekst == QLatin1String("-"))
            continue;
        const int bredde = grid->ColWidths(kolonne) - KOVCellMargin - 1;
        // The wrapping breaks only between words, so a single word that is too long makes the
        // rectangle wider than bredde and fails the width check. The height of 1000 leaves room
        // for the lines to wrap freely, and the height needed is compared afterwards.
        const QRect behov
            = titel.boundingRect(QRect(0, 0, bredde, 1000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, tekst);
        EXPECT_LE(behov.width(), bredde) << tekst.toStdString();
        EXPECT_LE(behov.height(), hoejde) << tekst.toStdString();
    }
}

} // namespace FKonterBankdataTest
