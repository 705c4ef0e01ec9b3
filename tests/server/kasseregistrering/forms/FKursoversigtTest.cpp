// The dialog "Kursoversigt" against the stand-in, reached as the user reaches it: log on with property
// 10001, open the cash book and press Ctrl+E. The search by ISIN code within the task's period, and the
// choosing modes that hand a security back to their caller.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "common/VedDialog.h"
#include "common/VentPaa.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/kurser/dk_kov_q27_kurser_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "modules/opgoerelse/forms/prisgrupper/FKursoversigt.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FKursoversigtTest {

const QStringList kObligationer = {QStringLiteral("DK0009700011"), QStringLiteral("DK0009700029"),
    QStringLiteral("DK0009700037"), QStringLiteral("DK0009700045")};

class FKursoversigtTest : public KasseModulTest
{
protected:
    FKursoversigtTest() { FVentedeDialoger.append(QStringLiteral("TFrmKursoversigt")); }

    // "&Menu", "&Registrering", "&Kasseregistrering" by keyboard.
    TfrmKasseregistrering *AabnKasseregistrering()
    {
        LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
        if (HasFatalFailure())
            return nullptr;
        QApplication::setActiveWindow(FHovedvindue.get());
        Vent();
        QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
        for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
            EXPECT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return nullptr;
            QTest::keyClick(popup, tast);
        }
        const auto vindue = [this] { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()); };
        EXPECT_TRUE(VentPaa([&] { return vindue() != nullptr; }, 10000));
        Vent();
        return vindue();
    }

    // The ISIN codes of the grid's rows, each once, in order.
    static QStringList Koder(const TFrmKursoversigt &Dialog)
    {
        QStringList koder;
        const TKOVObjectList *liste = Dialog.grKursliste->GetObjectList();
        for (int i = 0; liste && i < liste->Count(); ++i) {
            const QString kode = static_cast<TPapirStateCO *>(liste->Items(i))->Isinkode();
            if (!koder.contains(kode))
                koder.append(kode);
        }
        return koder;
    }

    // Closes the dialog by a key, as the user does; a key that does not close it fails the test rather than
    // leaving the dialog waiting.
    static void Luk(TFrmKursoversigt &Dialog, Qt::Key Tast, Qt::KeyboardModifiers Modifikatorer = Qt::NoModifier)
    {
        QApplication::setActiveWindow(&Dialog);
        QTest::keyClick(&Dialog, Tast, Modifikatorer);
        // A button's mnemonic clicks it a moment later.
        if (!VentPaa([&Dialog] { return !Dialog.isVisible(); }, 3000)) {
            ADD_FAILURE() << "the key did not close the dialog";
            Dialog.reject();
        }
    }

    // Types the ISIN code over the field's text and searches with F5.
    static void Soeg(TFrmKursoversigt &Dialog, const QString &Isinkode)
    {
        QApplication::setActiveWindow(&Dialog);
        Dialog.edIsinkode->setFocus();
        Dialog.edIsinkode->selectAll();
        QTest::keyClicks(Dialog.edIsinkode, Isinkode);
        QTest::keyClick(Dialog.edIsinkode, Qt::Key_F5);
    }
};

TEST_F(FKursoversigtTest, CtrlEInTheCashBookShowsTheBondsOfAnIsinCodeInTheTasksPeriod)
{
    TfrmKasseregistrering *kasse = AabnKasseregistrering();
    ASSERT_NE(kasse, nullptr);
    FSystem->SetopgaveValgFradato(DemoDato(0, 101));
    FSystem->SetopgaveValgTildato(DemoDato(0, 1231));
    ASSERT_TRUE(kasse->mniKursoversigt->isEnabled());

    bool vist = false;
    VedDialog<TFrmKursoversigt>(kasse, [&](TFrmKursoversigt *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Kursoversigt"));
        // For viewing: nothing to transfer.
        EXPECT_FALSE(Dialog->pbOverfoer->isEnabled());
        EXPECT_EQ(Dialog->deFraDato->GetDate()->AsInteger(), DemoDato(0, 101));
        EXPECT_EQ(Dialog->deTilDato->GetDate()->AsInteger(), DemoDato(0, 1231));
        // Searched at once, over every security; the ISIN code takes the focus.
        EXPECT_GT(Koder(*Dialog).size(), 4);
        EXPECT_TRUE(VentPaa([Dialog] { return Dialog->edIsinkode->hasFocus(); }, 2000));

        Soeg(*Dialog, QStringLiteral("DK00097"));
        EXPECT_EQ(Koder(*Dialog), kObligationer);
        EXPECT_EQ(Dialog->AktueltPapir()->Papirtypenavn(), QStringLiteral("Obligation"));
        Luk(*Dialog, Qt::Key_Escape);
    });
    QApplication::setActiveWindow(FHovedvindue.get());
    kasse->framePosteringsGrid->setFocus();
    QTest::keyClick(FHovedvindue.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(VentPaa([&vist] { return vist; }, 5000));
    EXPECT_EQ(qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()), kasse);
}

TEST_F(FKursoversigtTest, TheChosenSecurityGoesBackWithItsPriceAndClosingGivesNothing)
{
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    // One month of this year: one quote a security.
    const int fra = DemoDato(0, 301);
    const int til = DemoDato(0, 331);

    double vistKurs = 0;
    VedDialog<TFrmKursoversigt>(FHovedvindue.get(), [&](TFrmKursoversigt *Dialog) {
        EXPECT_TRUE(Dialog->pbOverfoer->isEnabled());
        EXPECT_EQ(Dialog->deFraDato->GetDate()->AsInteger(), fra);
        Soeg(*Dialog, QStringLiteral("DK00097"));
        EXPECT_EQ(Dialog->grKursliste->GetObjectList()->Count(), 4);
        Dialog->grKursliste->setFocus();
        QTest::keyClick(Dialog->grKursliste, Qt::Key_Down);
        vistKurs = Dialog->AktueltPapir() ? Dialog->AktueltPapir()->Kurs() : 0;
        Luk(*Dialog, Qt::Key_E, Qt::AltModifier);
    });
    QString kode;
    double kurs = 0;
    EXPECT_TRUE(TFrmKursoversigt::VaelgPapirMedKurs(FHovedvindue.get(), kode, kurs, fra, til));
    EXPECT_EQ(kode, kObligationer.at(1));
    EXPECT_GT(vistKurs, 0);
    EXPECT_EQ(kurs, vistKurs);

    // "L&uk" hands nothing back.
    VedDialog<TFrmKursoversigt>(FHovedvindue.get(), [](TFrmKursoversigt *Dialog) {
        EXPECT_EQ(Koder(*Dialog), QStringList({QStringLiteral("DK0009700045")}));
        Luk(*Dialog, Qt::Key_U, Qt::AltModifier);
    });
    kode = QStringLiteral("x");
    TFrmKursoversigt::VaelgPapir(FHovedvindue.get(), QStringLiteral("DK0009700045"), kode);
    EXPECT_TRUE(kode.isEmpty());
}

} // namespace FKursoversigtTest
} // namespace StandinTest
