// The account picker "Kontoplan": the start number of a typed prefix, and the picker against the
// stand-in as DEMO on Østergård (10001), opened through the module-dialog seam: the account selected
// at the typed prefix is handed back with its text, "L&uk" hands back nothing, and without "Ov&erfør"
// allowed the user can only close it.

#include <QPushButton>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27ModulDialoger.h"
#include "kovtools/KOVUtils.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"
#include "server/kontoplan/forms/dimensioner/DimensionLinierFixture.h"

namespace StandinTest {
namespace FKontoplanDialogTest {

TEST(KontoplanDialogPrefixTest, ThePrefixIsScaledBySixMinusItsLengthAndRoundedHalfToEven)
{
    const struct
    {
        const char *Prefix;
        int Start;
        int Laengde;
    } tilfaelde[] = {
        {"", 0, 0},
        {"12", 120000, 2},
        {"1234", 123400, 4},
        {"123456", 123456, 6},
        {"1234 5", 12345, 6},
        {"12 3", 12300, 4},
        {"1234567", 123457, 7},
        {"1234565", 123456, 7},
        {"1234575", 123458, 7},
    };
    for (const auto &c : tilfaelde) {
        int laengde = -1;
        EXPECT_EQ(TfrmKontoplanDialog::KontonummerFraPrefix(QString::fromLatin1(c.Prefix), &laengde), c.Start)
            << c.Prefix;
        EXPECT_EQ(laengde, c.Laengde) << c.Prefix;
    }
    EXPECT_THROW(TfrmKontoplanDialog::KontonummerFraPrefix(QStringLiteral("12a")), EConvertError);
}

class FKontoplanDialogTest : public DimensionDialogTest
{ };

TEST_F(FKontoplanDialogTest, TheAccountAtThePrefixIsHandedBackWithItsTextAndLukHandsBackNothing)
{
    ASSERT_TRUE(TModulDialoger::ErRegistreret(TModulDialog::Kontoplan));
    const struct
    {
        bool Overfoer;
        bool Klik;
        int Forventet;
    } tilfaelde[] = {{true, true, 201000}, {true, false, -1}, {false, true, -1}};
    for (const auto &c : tilfaelde) {
        bool overfoerAktiv = !c.Overfoer;
        QString titel;
        I<TfrmKontoplanDialog>([&](TfrmKontoplanDialog *Dialog) {
            titel = Dialog->windowTitle();
            TFmKontoplan *frame = Dialog->frameKontoplan;
            ASSERT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, 20000));
            Dialog->UpdateControlStates();
            overfoerAktiv = Dialog->pbOverfoer->isEnabled();
            const TKontoStateCO *konto = frame->AktuelKonto();
            EXPECT_NE(konto, nullptr);
            (c.Klik && overfoerAktiv ? Dialog->pbOverfoer : Dialog->pbLuk)->click();
        });
        QString tekst = QStringLiteral("før");
        const std::unique_ptr<TQ27KontoNr> konto(
            TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(QStringLiteral("2010"), c.Overfoer, tekst));
        FVenter.reset();
        EXPECT_EQ(titel, QStringLiteral("Kontoplan"));
        EXPECT_EQ(overfoerAktiv, c.Overfoer);
        EXPECT_EQ(konto ? konto->AsInteger() : -1, c.Forventet);
        EXPECT_EQ(tekst.isEmpty(), c.Forventet < 0) << tekst.toStdString();
    }
}

// In the dialog, Enter in "G&å til konto" goes to the account typed, whole or with its space, and hands
// nothing back until "Ov&erfør".
TEST_F(FKontoplanDialogTest, GoToAccountMovesToTheAccountTyped)
{
    for (const char *tastet : {"142000", "1420 00"}) {
        QString aktuel;
        bool aaben = false;
        I<TfrmKontoplanDialog>([&](TfrmKontoplanDialog *Dialog) {
            TFmKontoplan *frame = Dialog->frameKontoplan;
            ASSERT_TRUE(VentPaa([frame] { return frame->faerdig() && !frame->henter(); }, 20000));
            frame->edGaaTilKonto->setFocus();
            QTest::keyClicks(frame->edGaaTilKonto, QString::fromLatin1(tastet));
            QTest::keyClick(frame->edGaaTilKonto, Qt::Key_Return);
            // A wait that ends without the account leaves the account shown for the check below.
            static_cast<void>(QTest::qWaitFor(
                [frame] {
                    const TKontoStateCO *k = frame->AktuelKonto();
                    return k && k->kontonummer()->AsInteger() == 142000 && !frame->henter();
                },
                5000));
            aaben = Dialog->isVisible();
            if (const TKontoStateCO *k = frame->AktuelKonto())
                aktuel = QString::number(k->kontonummer()->AsInteger());
            Dialog->pbLuk->click();
        });
        QString tekst;
        const std::unique_ptr<TQ27KontoNr> konto(
            TModulDialoger::Kontoplan().VaelgKontonummerOgTekst(QString(), true, tekst));
        FVenter.reset();
        EXPECT_EQ(aktuel.toStdString(), "142000") << tastet;
        EXPECT_TRUE(aaben) << tastet << ": Enter closed the dialog";
        EXPECT_EQ(konto, nullptr) << tastet;
    }
}

} // namespace FKontoplanDialogTest
} // namespace StandinTest
