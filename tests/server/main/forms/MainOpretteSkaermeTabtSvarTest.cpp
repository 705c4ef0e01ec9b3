// The main window's screens that store a new object, each job answered and with its first answer lost.

#include <memory>
#include <string>

#include <QLineEdit>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/frameErrorPanel.h"
#include "modules/main/forms/Modules.h"
#include "modules/sikkerhed/forms/FOpretNyEjendom.h"
#include "server/OpretteSkaermeTabel.h"

namespace StandinTest {
namespace MainOpretteSkaermeTabtSvarTest {

class MainSkaermTest : public TSpoergJaSkaermTest
{
protected:
    void Registrer() override { RegisterModules(); }
};

class MainOpretteSkaermeTabtSvarTest : public TOpretteSkaermeTabel<MainSkaermTest, MainOpretteSkaermeTabtSvarTest>
{
public:
    // "Opret &ejendom" as the task selection opens it: the proposed number 10003 kept, "Tabtgård" typed as the
    // name, OK with Alt+O; where the answer was lost and the dialog is still open, Alt+O again.
    void OpretEjendom(bool Tabt)
    {
        std::unique_ptr<TfrmOpretNyEjendom> dialog(TfrmQ27Dialog::Create<TfrmOpretNyEjendom>(false, nullptr));
        dialog->TilpasLayout();
        dialog->fmErrorPanel->SkjulPanel();
        Vis(dialog.get());
        ASSERT_TRUE(VentPaa([&] { return dialog->NyEjendom() != nullptr; }));
        EXPECT_EQ(dialog->edEjendomsNr->text(), QStringLiteral("10003"));
        Skriv(dialog->edNavn, QString::fromUtf8("Tabtgård"));
        QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
        if (Tabt && dialog->isVisible())
            QTest::keyClick(dialog.get(), Qt::Key_O, Qt::AltModifier);
        Lukket(dialog.get());
        EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk)
            << Navn() << ": " << dialog->fmErrorPanel->LinjeTekst(0).toStdString();
        EXPECT_EQ(dialog->edEjendomsNr->text(), QStringLiteral("10003")) << Navn() << ": the number handed on";
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
    }
};

TEST_P(MainOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<MainOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, MainOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"OpretEjendom", "SikkerhedFacade.opretNyEjendom",
        {"ejendom", "ejendom_stamdata", "ny_ejendom", "legalisering"}, &MainOpretteSkaermeTabtSvarTest::OpretEjendom}),
    TSkaerm::Navngiv);

} // namespace MainOpretteSkaermeTabtSvarTest
} // namespace StandinTest
