// The printout screens that store a new object, each job answered and with its first answer lost.

#include <memory>
#include <string>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVList.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "server/OpretteSkaermeTabel.h"

namespace StandinTest {
namespace UdskrifterOpretteSkaermeTabtSvarTest {

// The national administrator LANDSADM, who makes the land's sections and notes, with Østergård open.
class UdskrifterLandSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override
    {
        RegisterHovedmodulClasses();
        RegisterUdskrifterModule();
    }

    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("LANDSADM"), .Kode = QStringLiteral("landsadm"), .Brugertype = 12};
    }
};

class UdskrifterOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<UdskrifterLandSkaermTest, UdskrifterOpretteSkaermeTabtSvarTest>
{
public:
    // Types Tekst into the cell of the property on the current row and leaves it with Tab.
    static void SkrivCelle(TQ27Grid *Grid, const char *Egenskab, const QString &Tekst)
    {
        Grid->setFocus();
        Grid->GotoCell(Grid->KolonneIndeks(QLatin1String(Egenskab)), Grid->Row());
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // "Afsnit og noter" of order 600 at land level: a new note N4 under section 2 (Ctrl+Y in the notes), saved
    // as Enter leaves its row; where the answer was lost Enter is pressed again. "Luk" closes the dialog.
    void Note(bool Tabt)
    {
        auto dialog = std::make_unique<TfrmAfsnitOgNoter>();
        dialog->Initialiser(600, QLatin1Char('A'), QLatin1Char('L'));
        Vis(dialog.get());
        TQ27Grid *afsnit = dialog->grAfsnit;
        TQ27Grid *noter = dialog->grNoter;
        ASSERT_TRUE(VentPaa([&] { return Linier(afsnit) == 5; }));
        int to = -1;
        for (int i = 0; i < Linier(afsnit); ++i)
            if (static_cast<TAfsnitStateCO *>(afsnit->GetObjectList()->Objects(i))->afsnitNummer() == 2)
                to = i;
        ASSERT_GE(to, 0);
        afsnit->setFocus();
        afsnit->GotoCell(0, afsnit->FixedRows() + to);
        ASSERT_TRUE(VentPaa([&] {
            return Linier(noter) == 1
                && static_cast<TNoteStateCO *>(noter->GetObjectList()->Objects(0))->note() == u"N2";
        }));
        noter->setFocus();
        noter->GotoCell(0, noter->FixedRows());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([&] { return Linier(noter) == 2; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(noter, "note", QStringLiteral("N4")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(noter, "noteTekst", QStringLiteral("Gæld til realkredit")));
        const auto enter = [] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        };
        enter();
        if (Tabt)
            enter();
        auto *ny = static_cast<TNoteStateCO *>(noter->GetObjectList()->Objects(1));
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the note is shown as not stored";
        EXPECT_FALSE(dialog->fmErrorPanel->HarLinier()) << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        dialog->btnLuk->click();
        Lukket(dialog.get());
    }
};

TEST_P(UdskrifterOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<UdskrifterOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, UdskrifterOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"AfsnitNote", "BestillingsModulFacade.saveNote", {"best_note", "best_indgaar"},
        &UdskrifterOpretteSkaermeTabtSvarTest::Note}),
    TSkaerm::Navngiv);

} // namespace UdskrifterOpretteSkaermeTabtSvarTest
} // namespace StandinTest
