// "Kundesegmenter" against the stand-in as the national administrator (LANDSADM): every segment listed; a
// new segment of type "K" typed and stored when its row is left; a type other than "K" or "T" refused with
// 1213038 and not stored; a segment with postings not deleted, the refusal shown and the row kept.

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/forms/DataoverforselModule.h"
#include "modules/dataoverforsel/forms/regler/FKundesegmentAK.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FKundesegmentAKTest {

class FKundesegmentAKTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselModule();
        StandinPaaloggetTest::SetUp();
        // A fatal failure in the base SetUp returns only from that method. Without this check the
        // form would be opened without a logon.
        if (HasFatalFailure())
            return;
        FForm.reset(TfrmQ27Dialog::Create<TfrmKundesegmentAK>(nullptr));
        FForm->show();
        QApplication::setActiveWindow(FForm.get());
        ASSERT_TRUE(VentPaa([this] { return FForm->isVisible(); }, 5000));
    }

    void TearDown() override
    {
        // The form is destroyed before the base class takes down what it set up for it.
        FForm.reset();
        StandinPaaloggetTest::TearDown();
    }

    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }

    TQ27Grid *Grid() const { return FForm->grMaster; }

    QStringList Navne() const
    {
        QStringList navne;
        const TKOVObjectList *liste = Grid()->GetObjectList();
        for (int i = 0; i < liste->Count(); ++i) {
            // Lines not stored yet are left out, so the result holds stored segments only. An
            // index into it is also a grid row only while no new line stands before it.
            if (!TKOVCorbaObject::IsNewID(liste->Objects(i)))
                navne.append(static_cast<TKundesegmentStateCO *>(liste->Objects(i))->segmentNavn());
        }
        return navne;
    }

    void GaaTil(int Raekke, const QString &Egenskab)
    {
        Grid()->setFocus();
        Grid()->GotoCell(Grid()->KolonneIndeks(Egenskab), Grid()->FixedRows() + Raekke);
        QCoreApplication::processEvents();
    }

    void Skriv(const QString &Egenskab, const QString &Tekst)
    {
        // GaaTil adds FixedRows() again, so it is taken off here; the row stays the same and only
        // the column changes.
        GaaTil(Grid()->Row() - Grid()->FixedRows(), Egenskab);
        QWidget *felt = QApplication::focusWidget();
        // Selecting everything first makes Tekst replace the old value.
        QTest::keyClick(felt, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(felt, Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // A new segment by "Indsæt linje" on the first row.
    TKundesegmentStateCO *NytSegment()
    {
        GaaTil(0, QStringLiteral("segmentNavn"));
        QTest::keyClick(Grid(), Qt::Key_I, Qt::ControlModifier);
        TKundesegmentStateCO *ny = FForm->AktueltSegment();
        // A null pointer means that the key made no new line and the current segment is still a
        // stored one; callers assert on it before typing.
        return ny && TKOVCorbaObject::IsNewID(ny) ? ny : nullptr;
    }

    int PanelKode() const
    {
        // Only the first line of the panel is read. 0 stands for an empty panel and for a line
        // without an error object alike.
        const TfmErrorPanel *panel = FForm->fmErrorPanel;
        const TKOVError *fejl = panel->HarLinier() ? panel->LinjeFejl(0) : nullptr;
        return fejl ? fejl->Code() : 0;
    }

    std::unique_ptr<TfrmKundesegmentAK> FForm;
};

TEST_F(FKundesegmentAKTest, ANewSegmentOfTypeKIsStoredWhenItsRowIsLeft)
{
    EXPECT_EQ(FForm->windowTitle(), QStringLiteral("Kundesegmenter"));
    EXPECT_EQ(Navne().size(), 5);
    TKundesegmentStateCO *ny = NytSegment();
    ASSERT_NE(ny, nullptr);
    // The type is already filled in on a new line, which is why the test types only the name and
    // the reference number.
    EXPECT_EQ(ny->segmentType(), QStringLiteral("K"));
    Skriv(QStringLiteral("segmentNavn"), QStringLiteral("Fjerkræ"));
    Skriv(QStringLiteral("referenceNr"), QStringLiteral("669140"));
    ASSERT_TRUE(Grid()->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    EXPECT_EQ(PanelKode(), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kundesegment WHERE segment_navn = ?1 AND segment_type = 'K' AND "
                    "reference_nr = 669140",
                  QString::fromUtf8("Fjerkræ")),
        1);
    // The save updates the object already in the grid: the pointer taken before it no longer
    // counts as new.
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny));
}

TEST_F(FKundesegmentAKTest, TypeXIsRefusedWith1213038AndNotStored)
{
    GaaTil(0, QStringLiteral("segmentType"));
    TKundesegmentStateCO *segment = FForm->AktueltSegment();
    ASSERT_NE(segment, nullptr);
    // Kept to show that undoing the type leaves the rest of the segment as it was.
    const QString navn = segment->segmentNavn();
    Skriv(QStringLiteral("segmentType"), QStringLiteral("X"));
    EXPECT_FALSE(Grid()->UpdateCurrentRow());
    EXPECT_EQ(PanelKode(), TKundesegmentStateCO::ErrUgyldigType) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    // Looks at the whole table, so an X stored on another segment would be found too.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kundesegment WHERE segment_type NOT IN ('K', 'T')"), 0);
    QTest::mouseClick(FForm->btnFortryd, Qt::LeftButton);
    // Which type the first segment had is not fixed here; the checks ask only for one character
    // that is not the X.
    EXPECT_EQ(segment->segmentType().size(), 1);
    EXPECT_NE(segment->segmentType(), QStringLiteral("X"));
    EXPECT_EQ(segment->segmentNavn(), navn);
}

TEST_F(FKundesegmentAKTest, ASegmentWithPostingsIsNotDeleted)
{
    // No new line has been made in this test, so the position among the names is also the grid
    // row.
    const int raekke = int(Navne().indexOf(QStringLiteral("Slagtesvin")));
    ASSERT_GE(raekke, 0);
    GaaTil(raekke, QStringLiteral("segmentNavn"));
    // The menu action is triggered directly, so the test does not depend on the keyboard focus.
    FForm->pmiSletLinie->trigger();
    EXPECT_EQ(PanelKode(), 1516040);
    EXPECT_TRUE(Navne().contains(QStringLiteral("Slagtesvin")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kundesegment WHERE kunde_segment = 11"), 1);
}

// The stand-in stores the new segment and leaves the call unanswered.
class FKundesegmentAKTabtSvarTest : public FKundesegmentAKTest
{
protected:
    QStringList ServerArgs() const override
    {
        return FKundesegmentAKTest::ServerArgs()
            << QStringLiteral("--drop-answers") << QStringLiteral("saveKundesegment:1");
    }
};

// The server numbers a repeat as one more segment: the stored one is read back instead, and shown as stored.
TEST_F(FKundesegmentAKTabtSvarTest, ALostSaveIsReadBackAndTheSegmentStoredOnce)
{
    // Set before the save, so that it is in place when the answer is lost.
    TSystemKlasse::SetNoConnectionDialog({});
    TKundesegmentStateCO *ny = NytSegment();
    ASSERT_NE(ny, nullptr);
    Skriv(QStringLiteral("segmentNavn"), QString::fromUtf8("Fjerkræ"));
    Skriv(QStringLiteral("referenceNr"), QStringLiteral("669140"));
    // The save counts as done although its answer never came, because the segment was found again
    // on the server.
    EXPECT_TRUE(Grid()->UpdateCurrentRow()) << FForm->fmErrorPanel->LinjeTekst(0).toStdString();
    // A second call would have made this 2.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM kundesegment WHERE segment_navn = ?1", QString::fromUtf8("Fjerkræ")), 1);
    EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny));
    EXPECT_EQ(PanelKode(), 0);
    // Navne skips unsaved lines, so 1 means that the typed line itself is now the stored one, with
    // no second copy read in beside it.
    EXPECT_EQ(Navne().count(QString::fromUtf8("Fjerkræ")), 1);
}

} // namespace FKundesegmentAKTest
} // namespace StandinTest
