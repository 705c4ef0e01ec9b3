// "Start ny nummerering" against the stand-in on Østergård (10001): what the dialog writes into the two
// settings for a number and a date, no date, and the number 0; and that it shows what is stored.

#include <memory>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "controls/Q27DateEdit.h"
#include "controls/Q27NumEdit.h"
#include "kovtools/KOVDate.h"
#include "modules/fakturering/forms/FStartNyNummerering.h"
#include "modules/fakturering/forms/FaktureringModule.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"

namespace StandinTest {
namespace FStartNyNummereringTest {

// Runs the dialog against the logged-on session and reads the two settings back through the same
// facade the program has, instead of by SQL.
class FStartNyNummereringTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        RegisterFaktureringModule();
        StandinPaaloggetTest::SetUp();
    }

    // The facade fills vaerdi and its answer is not looked at, so an empty result covers both a
    // setting that is missing and one stored as empty text.
    QString Indstilling(const char *Noegle)
    {
        QString vaerdi;
        FSystem->stamoplysningerFacade()->readStringConfig(
            FSystem->aktueltMedlemSystemNummer(), QLatin1String(Noegle), vaerdi);
        return vaerdi;
    }
};

TEST_F(FStartNyNummereringTest, WritesTheNumberAndDateOrNeither)
{
    struct TTilfaelde
    {
        const char *Nummer;
        const char *Dato;
        const char *GemtNummer;
        const char *GemtDato;
    };
    // The order matters. The first case stores 100 and 20270101 (010127 is day, month, year), the
    // second must clear both although a number is typed, and the third shows that 0 counts as a
    // number. What the third stores is read again after the loop.
    const TTilfaelde tilfaelde[] = {
        {"100", "010127", "100", "20270101"},
        {"100", "", "", ""},
        {"0", "150327", "0", "20270315"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(std::string(t.Nummer) + " " + t.Dato);
        std::unique_ptr<TfrmStartNyNummerering> dialog(TfrmQ27Dialog::Create<TfrmStartNyNummerering>(nullptr));
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        dialog->edNytNummer->setFocus();
        dialog->edNytNummer->selectAll();
        QTest::keyClicks(dialog->edNytNummer, QLatin1String(t.Nummer));
        dialog->edStartDato->setFocus();
        // The field may already show a stored date, and the second case types nothing, so the old
        // date has to be deleted explicitly.
        dialog->edStartDato->selectAll();
        QTest::keyClick(dialog->edStartDato, Qt::Key_Delete);
        QTest::keyClicks(dialog->edStartDato, QLatin1String(t.Dato));
        // click() does not move the focus. Moving it first makes the date field be left, as when a
        // user goes to the button.
        dialog->btnOk->setFocus();
        dialog->btnOk->click();
        EXPECT_EQ(dialog->result(), int(Q27ModalResult::mrOk));
        EXPECT_EQ(Indstilling("FAKTURA_NYT_NUMMER"), QLatin1String(t.GemtNummer));
        EXPECT_EQ(Indstilling("FAKTURA_NYT_NUMMER_DATO"), QLatin1String(t.GemtDato));
    }
    // A new dialog has nothing but the settings to show, here those of the last case: number 0 and
    // 15 March 2027.
    std::unique_ptr<TfrmStartNyNummerering> igen(TfrmQ27Dialog::Create<TfrmStartNyNummerering>(nullptr));
    EXPECT_EQ(igen->edNytNummer->GetKOVValue(), 0.0) << "the stored number is shown";
    EXPECT_EQ(igen->edStartDato->GetDate()->AsInteger(), 20270315);
}

} // namespace FStartNyNummereringTest
} // namespace StandinTest
