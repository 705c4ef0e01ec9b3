// The property chooser "Vælg ejendom..." and the new-property dialog with a canned server: whose
// legalisations are asked for and in which order they are listed, what a farmer sees, what a choice
// answers, and the creation with its operation types, its chart of accounts and its refusals.

#include <memory>
#include <string>

#include <QPushButton>
#include <QTest>

#include "client/ShellDialogTestFixture.h"
#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/DriftsgrenStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/forms/FVaelgEjendom.h"
#include "modules/main/forms/LegaliseringEjendommeGridController.h"
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"
#include "modules/sikkerhed/businessclasses/NyEjendomStateCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"
#include "modules/sikkerhed/forms/SikkerhedModule.h"

namespace FVaelgEjendomTest {

// Strings go into the JSON unescaped, so they must hold no quotes or backslashes. Legalisering(2,
// 4, 10002, "A", "Y", 30) gives id "l2", district name "K4" and user type 30.
std::string Legalisering(int Id, int Kreds, int Ejendom, const char *BrugerKredsID, const char *BrugerID, int Type)
{
    return R"({"id":"l)" + std::to_string(Id) + R"(","kredsNummer":)" + std::to_string(Kreds) + R"(,"ejendomsNummer":)"
        + std::to_string(Ejendom) + R"(,"brugerKredsID":")" + BrugerKredsID + R"(","brugerID":")" + BrugerID
        + R"(","brugerType":)" + std::to_string(Type) + R"(,"kredsNavn":"K)" + std::to_string(Kreds) + R"("})";
}

// Four legalisations in no order.
const std::string kLegaliseringer = R"({"returnValue":[0,[)" + Legalisering(1, 6, 10001, "B", "X", 10) + ","
    + Legalisering(2, 4, 10002, "A", "Y", 30) + "," + Legalisering(3, 4, 10001, "B", "X", 31) + ","
    + Legalisering(4, 4, 10001, "A", "Z", 20) + "]]}";

// The "[NEW]" id marks a proposal that is not stored yet. The number 10007 comes back in the
// refusal test as the argument that asks for the next proposal.
const std::string kForslag = R"({"returnValue":{"id":"[NEW]n1","demoEjendom":true,"navn":"Ny gård","kredsNr":4,)"
                             R"("ejendomsNr":10007,"mailAdresse":"demo@kreds4.dk"}})";

// Ids and serial numbers are the chart number with a digit appended as text: Driftsgrene(5) gives
// "d51" and "d52" with loebenr 51 and 52. A row in a request can thus be traced to its chart.
std::string Driftsgrene(int Kontoplan)
{
    const std::string k = std::to_string(Kontoplan);
    return R"({"returnValue":[0,[{"id":"d)" + k + R"(1","kontoplan":)" + k + R"(,"loebenr":)" + k
        + R"(1,"driftsgrenTekst":"Planteavl"},{"id":"d)" + k + R"(2","kontoplan":)" + k + R"(,"loebenr":)" + k
        + R"(2,"driftsgrenTekst":"Svin"}]]})";
}

class FVaelgEjendomTest : public ShellDialogTest
{
protected:
    // The two district ids set here are the prefixes of the user names in the tests: "DLB04" for
    // staff and "DLB04L" for a farmer.
    void SetUp() override
    {
        RegisterSikkerhedModule();
        ShellDialogTest::SetUp();
        FSystem->SetaktuelKredsID(QStringLiteral("DLB04"));
        FSystem->SetaktuelKredsIDLandmand(QStringLiteral("DLB04L"));
        // Three copies of the list, one for each chooser the first test opens. The second test
        // reads it twice, once through the controller and once through the chooser.
        FExchange.Answers["listLegaliseringer"] = {kLegaliseringer, kLegaliseringer, kLegaliseringer};
    }

    // The property number of each row, in grid order.
    static std::vector<int> Ejendomme(TfrmVaelgEjendom *Dialog)
    {
        std::vector<int> numre;
        // The cast is unchecked, so this holds only while the grid's list contains nothing but
        // legalisation objects.
        for (TObject *obj : *Dialog->grLegaliseringer->GetObjectList())
            numre.push_back(static_cast<TBrugerLegaliseringStateCO *>(obj)->ejendomsNummer());
        return numre;
    }
    // Only whether the column is found matters; the index written to kolonne is dropped.
    static bool KolonneVises(TfrmVaelgEjendom *Dialog, const char *Egenskab)
    {
        int kolonne = 0;
        return Dialog->grLegaliseringer->FindColumnByProperty(QString::fromLatin1(Egenskab), false, kolonne);
    }
};

// Each case opens the chooser, looks at it and closes it without a choice. The whole user name
// must reach the server as the key, whatever the length of the part after the district, and only
// the farmer loses the district columns and the button for a new property.
TEST_F(FVaelgEjendomTest, TheUserIdIsBuiltFromTheDistrictAndThePersonPart)
{
    const struct
    {
        const char *Navn;
        const char *Bruger;
        int Brugertype;
        const char *Noegle;
        bool Landmand;
    } cases[] = {
        {"consultant", "DLB04ABC", 10, R"(["DLB04ABC",0])", false},
        {"specialist type with a short name", "DLB04AB", 400, R"(["DLB04AB",0])", false},
        {"farmer", "DLB04L123", 30, R"(["DLB04L123",0])", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        FSystem->SetUserName(QString::fromLatin1(c.Bruger));
        FSystem->SetaktuelBrugertype(c.Brugertype);
        // The check is handed over before VaelgEjendom is called, because that call does not
        // return until the dialog is closed. The lambda must therefore end by closing it.
        VedDialog<TfrmVaelgEjendom>(qApp, [&c](TfrmVaelgEjendom *Dialog) {
            EXPECT_EQ(Dialog->windowTitle(), QString::fromUtf8("Vælg ejendom..."));
            EXPECT_EQ(KolonneVises(Dialog, "kredsNummer"), !c.Landmand);
            EXPECT_EQ(KolonneVises(Dialog, "kredsNavn"), !c.Landmand);
            EXPECT_TRUE(KolonneVises(Dialog, "ejendomsNummer"));
            EXPECT_EQ(Dialog->pbOpretNyEjendom->isVisible(), !c.Landmand);
            // Rows in the font of the titles and of the dialog.
            EXPECT_EQ(Dialog->grLegaliseringer->font().toString(), Dialog->font().toString());
            EXPECT_EQ(Dialog->grLegaliseringer->KOVTitleFont().toString(), Dialog->font().toString());
            if (c.Landmand) {
                EXPECT_EQ(Dialog->width(), 500);
            }
            Dialog->pbLuk->click();
        });
        // -1 is no property number in the list, so a cancelled choice that still wrote its answer
        // would show.
        int kreds = -1, ejendom = -1, type = -1;
        EXPECT_FALSE(VaelgEjendom(kreds, ejendom, type));
        EXPECT_EQ(FExchange.ArgsOf("listLegaliseringer"), c.Noegle);
        EXPECT_EQ(ejendom, -1);
    }
}

// The controller's order and the chooser's differ: legalisation 1 is third in the first and last
// in the second, since its district is 6. Legalisations 3 and 1 are alike in property number, user
// district and user id, yet 3 is expected first although the server sends 1 before it.
TEST_F(FVaelgEjendomTest, TheListIsSortedAndOverfoerAnswersTheChosenLegalisation)
{
    TLegaliseringEjendommeGridController legaliseringer;
    TKOVObjectList *liste = legaliseringer.laesFraServer(0, true, -1);
    std::vector<int> ids;
    // The object id is "l4" for legalisation 4; dropping its first character leaves the number to
    // compare.
    for (TObject *obj : *liste)
        ids.push_back(static_cast<TBrugerLegaliseringStateCO *>(obj)->ObjectID().mid(1).toInt());
    // The caller owns the list and its objects, so the ids are copied out before it is freed.
    FreeAndNilObjectList(liste);
    // By property number, the user's district id and user id.
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 1, 2}));

    FSystem->SetUserName(QStringLiteral("DLB04ABC"));
    VedDialog<TfrmVaelgEjendom>(qApp, [](TfrmVaelgEjendom *Dialog) {
        // The chooser sorts by district, then property number.
        EXPECT_EQ(Ejendomme(Dialog), (std::vector<int>{10001, 10001, 10002, 10001}));
        // Grid rows count the title rows too, so FixedRows() + 2 is the third legalisation. It is
        // the only one with number 10002, so the answer below cannot come from a neighbouring row.
        Dialog->grLegaliseringer->SetRow(Dialog->grLegaliseringer->FixedRows() + 2);
        Dialog->pbOverfoer->click();
    });
    int kreds = 0, ejendom = 0, type = 0;
    ASSERT_TRUE(VaelgEjendom(kreds, ejendom, type));
    EXPECT_EQ(kreds, 4);
    EXPECT_EQ(ejendom, 10002);
    EXPECT_EQ(type, 30);
}

TEST_F(FVaelgEjendomTest, ANewDemoPropertyIsCreatedWithTheTickedOperationTypesOfItsChart)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FExchange.Answers["hentValgTilNyEjendom"] = {kForslag};
    // The answers are used in turn: chart 1 is read when the dialog opens, chart 5 when rbErhverv
    // is clicked.
    FExchange.Answers["listDriftsgrene"] = {Driftsgrene(1), Driftsgrene(5)};
    FExchange.Answers["opretNyEjendom"] = {R"({"returnValue":{"id":"e77","ejendomsNr":10007},)"
                                           R"("returnOutparameters":[[0,[]]]})"};
    TfrmOpretNyEjendom dialog(true);
    dialog.TilpasLayout();
    dialog.show();
    // The proposal may arrive after show() has returned, and NyEjendom() is null until then.
    // Stopping here keeps the checks below from reading empty fields.
    ASSERT_TRUE(VentPaa([&] { return dialog.NyEjendom() != nullptr; }, 2000));
    // The second argument is the number that was refused, 0 when none has been.
    EXPECT_EQ(FExchange.ArgsOf("hentValgTilNyEjendom"), "[true,0]");
    EXPECT_EQ(dialog.edNavn->text(), QStringLiteral("Ny gård"));
    // Not a consultant: no district number, but the overdraft and the information.
    EXPECT_FALSE(dialog.edKredsNr->isVisible());
    EXPECT_TRUE(dialog.panKassekredit->isVisible());
    EXPECT_TRUE(dialog.panInformation->isVisible());
    EXPECT_FALSE(dialog.edEjendomsNr->isEnabled());
    EXPECT_FALSE(dialog.lbMailHint->isVisible());

    dialog.rbErhverv->click();
    EXPECT_EQ(FExchange.AllArgsOf("listDriftsgrene"), (std::vector<std::string>{"[1]", "[5]"}));
    // Must hold before row 1 is indexed on the next line.
    ASSERT_EQ(dialog.grDriftsgrene->GetObjectList()->Count(), 2);
    // The tick is set on the object itself, not through the grid, so the request is seen to be
    // built from the objects' selected state.
    static_cast<TDriftsgrenStateCO *>(dialog.grDriftsgrene->GetObjectList()->Objects(1))->Setselected(true);
    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    const std::string sendt = FExchange.ArgsOf("opretNyEjendom");
    // The request carries the loebenr 52, not the id "d52" or the row index 1, and leaves out the
    // unticked 51.
    EXPECT_NE(sendt.find(R"("kontoplan":5,"driftsgrene":[52])"), std::string::npos) << sendt;
    EXPECT_EQ(dialog.result(), 1);
}

// The refusal is handled inside the click on OK: the dialog stays open, asks for a new proposal
// with the refused number, shows 10008, reports the error and moves the focus to the number.
TEST_F(FVaelgEjendomTest, ATakenNumberBringsTheNextProposalAndCancelAsksFirst)
{
    FExchange.Texts = {{3, "Vil du afbryde oprettelsen?"}};
    // The second proposal has no name. The name is still "Ny gård" further down, so the refusal
    // must replace the number without clearing what else was entered.
    FExchange.Answers["hentValgTilNyEjendom"] = {kForslag, R"({"returnValue":{"id":"[NEW]n2","ejendomsNr":10008}})"};
    FExchange.Answers["listDriftsgrene"] = {Driftsgrene(1)};
    // Throws in place of an answer. The exception names the field ejendomsNr and carries the code
    // that the error panel is asked for below.
    FExchange.Failures["opretNyEjendom"] = [] {
        throw EInvalidStateException(QString(), QString(), QStringLiteral("ejendomsNr"), 1517002,
            QStringLiteral("Ejendomsnummeret er optaget."), {}, generel::ErrorType(0));
    };
    TfrmOpretNyEjendom dialog(false);
    dialog.TilpasLayout();
    dialog.show();
    ASSERT_TRUE(VentPaa([&] { return dialog.NyEjendom() != nullptr; }, 2000));
    // Ordinary creation: the user types the number.
    EXPECT_TRUE(dialog.edEjendomsNr->isEnabled());
    EXPECT_FALSE(dialog.panInformation->isVisible());
    EXPECT_EQ(FExchange.ArgsOf("hentValgTilNyEjendom"), "[false,0]");

    QTest::mouseClick(dialog.pbOk, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    // ArgsOf now gives the latest call; before the click on OK it gave "[false,0]".
    EXPECT_EQ(FExchange.ArgsOf("hentValgTilNyEjendom"), "[false,10007]");
    EXPECT_EQ(dialog.edEjendomsNr->text(), QStringLiteral("10008"));
    EXPECT_TRUE(dialog.fmErrorPanel->HarFejlkode(1517002));
    // focusWidget() gives the dialog's own focus child even when the window is not active, so the
    // check does not depend on the window system.
    EXPECT_EQ(dialog.focusWidget(), dialog.edEjendomsNr);

    // "Ann&uller" answered No keeps the dialog and its entries; Yes closes it.
    FSvar = KOVMessageBox::IDNO;
    // The message box is answered from FSvar during the click, so the answer has to be set
    // beforehand.
    QTest::mouseClick(dialog.pbAnnuller, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.edNavn->text(), QStringLiteral("Ny gård"));
    EXPECT_EQ(FBeskeder.last(), QString::fromUtf8("Bekræft: Vil du afbryde oprettelsen?"));
    FSvar = KOVMessageBox::IDYES;
    QTest::mouseClick(dialog.pbAnnuller, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // The cancel result is 2, not QDialog::Rejected, which is 0; closing by a plain reject() would
    // fail here.
    EXPECT_EQ(dialog.result(), 2);
}

} // namespace FVaelgEjendomTest
