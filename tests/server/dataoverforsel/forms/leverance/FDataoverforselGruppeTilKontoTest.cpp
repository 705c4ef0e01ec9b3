// "Dataoverførsel gruppe til konto" against the stand-in: the account filter as the search sends it, the
// level the screen starts at, and a VAT code typed at property level, which is the property's own (level
// code 2, green) and saved for it; at country level nothing is green.

#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/leverance/FDataoverforselGruppeTilKonto.h"
#include "modules/main/Q27CorbaObject.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FDataoverforselGruppeTilKontoTest {

using dataoverforsel::NiveauKode;
// KontoFilter gives this value for a part of the account that was not typed, which is not the same
// as a typed 0.
constexpr int kNull = TQ27CorbaObject::NullInt;
// Index of the grid column whose text changes kontoMoms. It is a position, so a new order of the
// rules grid's columns must be followed here.
constexpr int kMomsKolonne = 4;
const QColor kGroen(0x00, 0x80, 0x00);

// One row of the filter table: the text as typed and the two numbers it must be split into.
struct TKontoFilter
{
    const char *Tekst;
    int Grund;
    int Underkonto;
};

TEST(GruppeTilKontoFilterTest, TheAccountFilterSplitsIntoBasicAccountAndSubAccount)
{
    // The first four digits are the basic account and the last two the sub-account: "123456" gives
    // 1234 and 56. "211000" gives 2110 and 0, so a typed 00 counts as a sub-account, while "1234"
    // has none and gives kNull. An empty text gives kNull for both.
    const TKontoFilter filtre[]
        = {{"123456", 1234, 56}, {"211000", 2110, 0}, {"1234", 1234, kNull}, {"9999", 9999, kNull}, {"", kNull, kNull}};
    for (const TKontoFilter &f : filtre) {
        // Both are set anew for each row, so that a number left from the row before cannot satisfy
        // the next one.
        int grund = 0;
        int underkonto = 0;
        TfrmDataoverforselGruppeTilKonto::KontoFilter(QString::fromLatin1(f.Tekst), grund, underkonto);
        EXPECT_EQ(grund, f.Grund) << f.Tekst;
        EXPECT_EQ(underkonto, f.Underkonto) << f.Tekst;
    }
}

// Opens the screen once per test and reads its two grids: gGruppe with the groups and gRegler with
// the current group's rules. Row arguments count from the first data row, and the helpers add
// FixedRows() when they speak to a grid.
class GruppeTilKontoTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
    }

    void TearDown() override
    {
        // The form is destroyed before the base class takes down what it set up, so it does not
        // outlive it.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    // Opened as the menu opens it; its first search runs once it shows.
    void Aabn()
    {
        // Create gives a raw pointer, and from here FForm owns the form.
        FForm.reset(TfrmQ27Dialog::Create<TfrmDataoverforselGruppeTilKonto>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FForm.get()));
        // The search is not finished when show() returns, so the list is polled until it has a
        // group. A search without a hit would end in the timeout.
        ASSERT_TRUE(VentPaa([&] { return FForm->gGruppe->GetObjectList()->Count() > 0; }, 5000));
    }

    // Each group as "main group/subgroup", so 12 and 3 become "12/3". The order is that of the
    // list, which lets VaelgGruppe use a position here as a row number.
    QStringList Grupper() const
    {
        QStringList grupper;
        const TKOVObjectList *liste = FForm->gGruppe->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            const auto *g = static_cast<TGruppeStateCO *>(liste->Objects(i));
            grupper.append(QStringLiteral("%1/%2").arg(g->hovedgruppe()).arg(g->undergruppe()));
        }
        return grupper;
    }

    // The group's rules shown, the first of them current.
    void VaelgGruppe(const QString &Gruppe)
    {
        // indexOf gives -1 for a group that is not listed; the check stops the helper before that
        // becomes a grid row.
        const int indeks = Grupper().indexOf(Gruppe);
        ASSERT_GE(indeks, 0) << Gruppe.toStdString();
        TQ27Grid *grid = FForm->gGruppe;
        grid->GotoCell(0, grid->FixedRows() + indeks);
        // Moving the cursor only starts the reading of the rules. The count is tested before
        // Objects(0) is touched, and a basic account above 0 shows that the first rule has its
        // content.
        ASSERT_TRUE(VentPaa(
            [&] {
                const TKOVObjectList *regler = FForm->gRegler->GetObjectList();
                return regler->Count() > 0
                    && static_cast<TKonteringsreglStateCO *>(regler->Objects(0))->kontoGrund() > 0;
            },
            5000));
    }

    // Asks the grid itself how it would paint the cell, so no pixels are read. CellColors also
    // fills in the background and the font, which are not used here.
    QColor Tekstfarve(int Raekke, int Kolonne) const
    {
        TQ27Grid *grid = FForm->gRegler;
        QColor baggrund;
        QColor tekst;
        QFont skrift;
        grid->CellColors(
            Kolonne, grid->FixedRows() + Raekke, grid->GetColumnByGridCol(Kolonne), baggrund, tekst, skrift);
        return tekst;
    }

    // Looks in the list at each call, so a test gets the object the list holds now. The list keeps
    // the ownership.
    TKonteringsreglStateCO *Regel(int Raekke) const
    {
        return static_cast<TKonteringsreglStateCO *>(FForm->gRegler->GetObjectList()->Objects(Raekke));
    }

    std::unique_ptr<TfrmDataoverforselGruppeTilKonto> FForm;
};

// The account narrows the list: 211000 leaves 12/3, 2010 without a sub-account leaves 12/4, and
// 123456 leaves none. The groups are read as soon as Soeg returns, so the search has to be
// complete by then.
TEST_F(GruppeTilKontoTest, AnAccountFindsTheGroupsWhoseRulesPostOnIt)
{
    Aabn();
    FForm->rbLand->setChecked(true);
    EXPECT_EQ(Grupper(), (QStringList{QStringLiteral("12/3"), QStringLiteral("12/4")}));
    FForm->neKonto->setText(QStringLiteral("211000"));
    FForm->Soeg();
    EXPECT_EQ(Grupper(), QStringList{QStringLiteral("12/3")});
    FForm->neKonto->setText(QStringLiteral("2010"));
    FForm->Soeg();
    EXPECT_EQ(Grupper(), QStringList{QStringLiteral("12/4")});
    FForm->neKonto->setText(QStringLiteral("123456"));
    FForm->Soeg();
    EXPECT_TRUE(Grupper().isEmpty());
}

TEST_F(GruppeTilKontoTest, AVatCodeTypedAtPropertyLevelIsThePropertysOwnAndGreen)
{
    Aabn();
    ASSERT_EQ(FForm->Niveau(), NiveauKode::EJENDOMSNIVEAU) << "a property is open";
    VaelgGruppe(QStringLiteral("12/3"));
    // The plan whose VAT code comes from the country.
    int raekke = 0;
    const int antal = FForm->gRegler->GetObjectList()->Count();
    // Stops at the first rule whose VAT code is not the property's own. The bound is tested first,
    // because Regel indexes the list.
    while (raekke < antal && Regel(raekke)->kontoMomsNiveauKode() == NiveauKode::EJENDOMSNIVEAU)
        ++raekke;
    ASSERT_LT(raekke, antal);
    // Kept so that the query below can pick out the very rule that is edited.
    const int plan = Regel(raekke)->overforselsplanNr();
    ASSERT_NE(Tekstfarve(raekke, kMomsKolonne), kGroen);

    TQ27Grid *grid = FForm->gRegler;
    grid->setFocus();
    grid->GotoCell(kMomsKolonne, grid->FixedRows() + raekke);
    // The key goes to the widget with the focus and not to the grid, so that an open cell editor
    // receives it.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2"));
    // Leaves the row in code, which stores it; when that is refused, the panel's first line
    // becomes the test's message.
    ASSERT_TRUE(grid->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(Regel(raekke)->kontoMoms(), 2);
    EXPECT_EQ(Regel(raekke)->kontoMomsNiveauKode(), NiveauKode::EJENDOMSNIVEAU);
    EXPECT_EQ(Tekstfarve(raekke, kMomsKolonne), kGroen);
    EXPECT_EQ(
        Count(QStringLiteral("SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-3' AND ejer_niveau = 2 "
                             "AND system_nummer = 5001 AND konto_moms = 2 AND konto_moms_niveau = 2 AND plan_nr = %1")
                  .arg(plan)
                  .toStdString()),
        1);

    // The same rule from the country: no value is the country's shown in green.
    FForm->rbLand->setChecked(true);
    ASSERT_EQ(FForm->Niveau(), NiveauKode::LANDSNIVEAU);
    // The group is chosen again after the change of level, so that the colours are read from rules
    // that are loaded.
    VaelgGruppe(QStringLiteral("12/3"));
    for (int r = 0; r < FForm->gRegler->GetObjectList()->Count(); ++r) {
        EXPECT_NE(Tekstfarve(r, kMomsKolonne), kGroen) << r;
        EXPECT_NE(Tekstfarve(r, 2), kGroen) << r;
    }
}

TEST_F(GruppeTilKontoTest, AUserOfType21StartsAtDistrictLevel)
{
    // The login is changed before the form is made, because the level is read without a click and
    // must be the form's own choice for this user type.
    LogInd({.Brugertype = 21});
    Aabn();
    EXPECT_EQ(FForm->Niveau(), NiveauKode::KREDSNIVEAU);
}

} // namespace FDataoverforselGruppeTilKontoTest
} // namespace StandinTest
