// The export template's and filter's own behaviour: the defaults of a new template by user type, a new
// filter's nine types with their formats, the type of a filter found by data set, the type list replaced,
// and Assign leaving the account-number objects and the filter types alone.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_i.h"
#include "kovtools/KOVList.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"

namespace UdlaesObjekterTest {

using statecotests::MakeLoose;
using statecotests::MakeNew;

// Each test gets its own TSystemKlasse, installed through SetSystemKlasse before any object is
// made, because a new template takes its owner level from the current user type. FSystem stays
// reachable so that a test can change that type.
class UdlaesObjekterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterUdlaesClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
    }
    void TearDown() override
    {
        // The global pointer is cleared before the object is freed, so that it never points at a
        // freed TSystemKlasse.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // A list of new types of the data sets given, one reference each held by the list.
    static TKOVObjectList *Typer(std::initializer_list<int> Datasaet)
    {
        // The caller owns the list and gives it up with FreeAndNilObjectList. Order and duplicates
        // are kept: {4, 2, 4} gives three separate types, with 2 at index 1.
        auto *liste = new TKOVObjectList;
        for (const int nr : Datasaet) {
            auto *type = static_cast<TExportFilterTypeStateCO *>(TExportFilterTypeStateCO::StaticClass()->CreateNew());
            type->SetfilterType(nr);
            liste->Add(type);
        }
        return liste;
    }

    TSystemKlasse *FSystem = nullptr;
};

TEST_F(UdlaesObjekterTest, ANewTemplateCoversTheAccountsAndBelongsByUserType)
{
    const struct
    {
        int Brugertype;
        char16_t Niveau;
    } cases[] = {{21, u'K'}, {1, u'E'}, {12, u'E'}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Brugertype);
        // Has to come before MakeNew, since the owner level is settled when the template is made:
        // 21 gives 'K', 1 and 12 give 'E'.
        FSystem->SetaktuelBrugertype(c.Brugertype);
        const auto skabelon = MakeNew<TUdlaesSkabelonStateCO>();
        EXPECT_EQ(skabelon->ejerNiveau(), QChar(c.Niveau));
        EXPECT_EQ(skabelon->fraKonto(), 100000);
        EXPECT_EQ(skabelon->tilKonto(), 899999);
        EXPECT_EQ(skabelon->regnskabsType(), QChar(u'F'));
        // QChar() is the null character, not a blank; a level of u' ' would fail here.
        EXPECT_EQ(skabelon->filterNiveau(), QChar());
        EXPECT_FALSE(skabelon->kassePost() || skabelon->suplOpl603() || skabelon->konEjdKontoPlan());
        EXPECT_TRUE(skabelon->exportFilterId().isEmpty());
    }
}

TEST_F(UdlaesObjekterTest, AssignCopiesTheMembersButNotTheAccountNumbers)
{
    const auto kilde = MakeNew<TUdlaesSkabelonStateCO>();
    kilde->SetskabelonNavn(QStringLiteral("Kasse og status"));
    kilde->SetsuplOpl603(true);
    kilde->kontonummerFra()->SetAsInteger(101000);
    const auto maal = MakeNew<TUdlaesSkabelonStateCO>();
    // Set to something other than the source's 101000, so that 202000 after Assign shows that the
    // target kept its own number.
    maal->kontonummerFra()->SetAsInteger(202000);
    maal->Assign(kilde.get());
    EXPECT_EQ(maal->skabelonNavn(), QStringLiteral("Kasse og status"));
    EXPECT_TRUE(maal->suplOpl603());
    EXPECT_EQ(maal->kontonummerFra()->AsInteger(), 202000);
    // The account numbers are the client's own: they never travel.
    EXPECT_EQ(statecotests::Json(kilde->GetState()).find("kontonummer"), std::string::npos);
}

TEST_F(UdlaesObjekterTest, ANewFilterHasNineTypesWithTheDefaultFormats)
{
    const auto filter = MakeNew<TExportFilterStateCO>();
    // An assertion, not an expectation: the loop indexes 0 to 8 and would otherwise read past the
    // end of a shorter list.
    ASSERT_EQ(filter->exportFilterTyper()->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        auto *type = static_cast<TExportFilterTypeStateCO *>(filter->exportFilterTyper()->Objects(i));
        EXPECT_EQ(type->filterType(), i);
        EXPECT_EQ(type->datoFormat(), 0);
        EXPECT_EQ(type->feltSeparator(), QChar(u';'));
        EXPECT_EQ(type->decimalSeparator(), QChar(u','));
        EXPECT_EQ(type->tusindtalSeparator(), QChar(u'.'));
        EXPECT_FALSE(type->vendFortegn());
        EXPECT_EQ(filter->FindFilterType(i), type);
    }
    EXPECT_EQ(filter->ejerNiveau(), QChar());
    // A type of no data set yet, before it is loaded or given one.
    EXPECT_EQ(MakeLoose<TExportFilterTypeStateCO>()->filterType(), -1);
    EXPECT_EQ(MakeNew<TExportFilterTypeStateCO>()->filterType(), -1);
    // A loaded filter starts without types.
    EXPECT_EQ(MakeLoose<TExportFilterStateCO>()->exportFilterTyper()->Count(), 0);
}

TEST_F(UdlaesObjekterTest, FindFilterTypeAnswersTheFirstOfItsDataSet)
{
    const auto filter = MakeNew<TExportFilterStateCO>();
    // Data set 4 occurs twice, and the type at index 0 is the one expected, not that at index 2.
    // Comparing with the pointers in typer also shows that the setter takes the objects
    // themselves, not copies.
    TKOVObjectList *typer = Typer({4, 2, 4});
    filter->SetexportFilterTyper(typer);
    EXPECT_EQ(filter->FindFilterType(4), typer->Objects(0));
    EXPECT_EQ(filter->FindFilterType(2), typer->Objects(1));
    EXPECT_EQ(filter->FindFilterType(0), nullptr);
    EXPECT_EQ(filter->FindFilterType(-1), nullptr);
    FreeAndNilObjectList(typer);
    // The filter holds its own reference to each type.
    EXPECT_EQ(filter->FindFilterType(2)->filterType(), 2);
    // An empty list and a null pointer both leave the filter with a list of no types, so Count()
    // can still be asked afterwards.
    TKOVObjectList tom;
    filter->SetexportFilterTyper(&tom);
    EXPECT_EQ(filter->exportFilterTyper()->Count(), 0);
    filter->SetexportFilterTyper(nullptr);
    EXPECT_EQ(filter->exportFilterTyper()->Count(), 0);
}

TEST_F(UdlaesObjekterTest, SettingTheTypesItHoldsKeepsThem)
{
    const auto filter = MakeNew<TExportFilterStateCO>();
    // A second list of the same nine objects: the setter is given types it already holds and must
    // not lose them while it replaces its own.
    TKOVObjectList *typer = new TKOVObjectList;
    typer->Assign(filter->exportFilterTyper());
    filter->SetexportFilterTyper(typer);
    FreeAndNilObjectList(typer);
    ASSERT_EQ(filter->exportFilterTyper()->Count(), 9);
    EXPECT_EQ(filter->FindFilterType(8)->filterType(), 8);
    // Here the argument is the filter's own list. A setter that emptied its list before reading
    // the argument would end with 0 types instead of 9.
    filter->SetexportFilterTyper(filter->exportFilterTyper());
    EXPECT_EQ(filter->exportFilterTyper()->Count(), 9);
}

TEST_F(UdlaesObjekterTest, AssignOfAFilterLeavesItsTypes)
{
    const auto kilde = MakeNew<TExportFilterStateCO>();
    kilde->SetfilterNavn(QStringLiteral("Revisor"));
    const auto maal = MakeNew<TExportFilterStateCO>();
    // One type against the source's nine: a count of 1 after Assign shows that the types were
    // neither replaced nor added to.
    TKOVObjectList *typer = Typer({5});
    maal->SetexportFilterTyper(typer);
    FreeAndNilObjectList(typer);
    maal->Assign(kilde.get());
    EXPECT_EQ(maal->filterNavn(), QStringLiteral("Revisor"));
    ASSERT_EQ(maal->exportFilterTyper()->Count(), 1);
    EXPECT_EQ(maal->FindFilterType(5)->filterType(), 5);
}

} // namespace UdlaesObjekterTest
