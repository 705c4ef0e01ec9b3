// "I/S Sammensætning" against the stand-in, whose demo I/S Fælles I/S (3000) is owned by Søndergård (3001)
// with 60 % and Nordgård (3002) with 40 % from the start of the current year: the share mode changes only
// with a number of shares above 0; shares that add up to more than 100 % are refused, and "L&uk" then
// stays open with the refusal instead of losing the participant; participants are added and deleted; a
// period is copied and deleted, and a property without a composition gets one through "N&yt I/S"; in the
// modal dialog a click on a property of the drop-down reads that property.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27ComboBox.h"
#include "controls/Q27DateEdit.h"
#include "controls/Q27Grid.h"
#include "controls/Q27NumEdit.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/IncBase.h"
#include "kovtools/KOVCustomEdit.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"
#include "modules/hovedmodul/businessclasses/ISSammensaetningStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/HovedmodulModule.h"
#include "modules/hovedmodul/forms/stamdata/FISSammensaetning.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/hovedmodul/forms/KassebogJobHistorikFixture.h"

namespace StandinTest {
namespace FISSammensaetningTest {

constexpr int kKreds = 4;
constexpr int kAndeleForStore = 1403017;

class FISSammensaetningTest : public StandinPaaloggetTest
{
protected:
    TPaalogning Paalogning() const override { return {.Ejendom = 0}; }

    void SetUp() override
    {
        RegisterHovedmodulModule();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        VaelgOpgaveAar();
    }

    // Opens the dialog on the property of that number (0: none selected); Modal as the menu opens it.
    std::unique_ptr<TfrmISSammensaetning> Aabn(int Ejendom, bool Modal = false)
    {
        FSystem->SetaktueltMedlem(
            Ejendom ? FSystem->stamoplysningerFacade()->hentStamoplysninger(kKreds, Ejendom, false) : nullptr);
        auto dialog = std::make_unique<TfrmISSammensaetning>(nullptr);
        if (Modal)
            dialog->setWindowModality(Qt::ApplicationModal);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        Vent();
        return dialog;
    }

    static void Vent()
    {
        QTest::qWait(20);
        TKOVIdle::Instance()->Idle();
    }

    static int Kolonne(TQ27Grid *Grid, const char *Egenskab)
    {
        for (int c = 0; c < Grid->ColCount(); ++c) {
            if (Grid->GetColumnByGridCol(c)->PropertyName == QLatin1String(Egenskab))
                return c;
        }
        return -1;
    }

    // Types Tekst into the cell of row Linie (0: the first participant), as a user does.
    static void Skriv(TfrmISSammensaetning *Dialog, const char *Egenskab, int Linie, const QString &Tekst)
    {
        TQ27Grid *grid = Dialog->grISDeltager;
        grid->setFocus();
        grid->FocusCell(Kolonne(grid, Egenskab), grid->FixedRows() + Linie, true);
        QWidget *felt = grid->Editor();
        ASSERT_NE(felt, nullptr) << Egenskab << " of line " << Linie << " is editable";
        ASSERT_TRUE(VentPaa([grid] { return grid->EditorHasFocus(); }, 5000));
        // The whole value is replaced, as after a double click on it.
        auto *linje = qobject_cast<QLineEdit *>(felt);
        ASSERT_NE(linje, nullptr);
        linje->selectAll();
        QTest::keyClicks(felt, Tekst);
        grid->UpdateCurrentCell();
    }

    // Types a number of shares and leaves the field with Enter.
    static void SkrivAntalDele(TfrmISSammensaetning *Dialog, const QString &Tal)
    {
        TQ27NumEdit *felt = Dialog->edAntalDele;
        ASSERT_TRUE(felt->isEnabled());
        felt->setFocus();
        QTest::keyClick(felt, Qt::Key_End);
        for (qsizetype i = felt->text().size(); i > 0; --i)
            QTest::keyClick(felt, Qt::Key_Backspace);
        QTest::keyClicks(felt, Tal);
        QTest::keyClick(felt, Qt::Key_Return);
        Vent();
    }

    static TISOplStateCO *Deltager(TfrmISSammensaetning *Dialog, int Linie)
    {
        return static_cast<TISOplStateCO *>(Dialog->grISDeltager->GetObjectList()->Objects(Linie));
    }

    static int Deltagere(TfrmISSammensaetning *Dialog) { return Dialog->grISDeltager->GetObjectList()->Count(); }

    static int Fejlkode(TfrmISSammensaetning *Dialog)
    {
        return Dialog->fmErrorPanel->HarLinier() ? Dialog->fmErrorPanel->LinjeFejl(0)->Code() : 0;
    }

    // The shares of Fælles I/S's periods in hundredths, by participant number.
    qint64 Andel(int Kontospec) const
    {
        return Count("SELECT andel FROM is_deltager d JOIN is_periode p ON p.id = d.periode_id "
                     "WHERE p.system_nummer = 5005 AND d.kontospec = "
            + std::to_string(Kontospec) + " ORDER BY p.dato_fra LIMIT 1");
    }
    qint64 AntalDele() const { return Count("SELECT antal_dele FROM is_periode WHERE system_nummer = 5005"); }
    int Kald(const char *Operation) const { return int(FServer->Log().count(QString::fromLatin1(Operation))); }
};

TEST_F(FISSammensaetningTest, TheSharesBecomePartsOfANumberOnlyWhenTheNumberIsAboveNought)
{
    auto dialog = Aabn(3000);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("I/S Sammensætning"));
    EXPECT_EQ(dialog->cbEjendomsNr->text(), QStringLiteral("3000"));
    EXPECT_TRUE(dialog->cbEjendomsNr->Items()->List().contains(QString::fromUtf8("3000;Sønder og Nord I/S")));
    EXPECT_EQ(dialog->edEjendomnavn->text(), QString::fromUtf8("Fælles I/S"));
    EXPECT_EQ(dialog->edFradato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 101));
    EXPECT_EQ(dialog->edTilDato->GetEmbeddedObject()->AsInteger(), 0) << "open-ended";
    ASSERT_EQ(Deltagere(dialog.get()), 2);
    EXPECT_EQ(Deltager(dialog.get(), 0)->ejendom(), 3001);
    EXPECT_EQ(Deltager(dialog.get(), 0)->ejendomNavn(), QString::fromUtf8("Søndergård"));
    EXPECT_EQ(Deltager(dialog.get(), 1)->andel(), 40);
    EXPECT_TRUE(dialog->rbDelIPct->isChecked());
    EXPECT_FALSE(dialog->edAntalDele->isEnabled());
    EXPECT_FALSE(dialog->btnNyIS->isEnabled());
    EXPECT_TRUE(dialog->btnKopiPeriode->isEnabled());

    // "Del i" alone saves nothing: it waits for the number of shares.
    const int gemt = Kald("savePartnerShip");
    dialog->rbDelIAndele->click();
    Vent();
    EXPECT_EQ(Fejlkode(dialog.get()), TfrmISSammensaetning::AntalDeleForLille);
    EXPECT_TRUE(dialog->edAntalDele->isEnabled());
    EXPECT_TRUE(dialog->edAntalDele->hasFocus());
    EXPECT_EQ(Kald("savePartnerShip"), gemt);
    EXPECT_EQ(AntalDele(), 10000);

    SkrivAntalDele(dialog.get(), QStringLiteral("0"));
    EXPECT_EQ(Fejlkode(dialog.get()), TfrmISSammensaetning::AntalDeleForLille);
    EXPECT_EQ(AntalDele(), 10000);

    SkrivAntalDele(dialog.get(), QStringLiteral("4"));
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(AntalDele(), 400);
    EXPECT_TRUE(dialog->rbDelIAndele->isChecked());
    EXPECT_EQ(dialog->edAntalDele->GetValueAsInt64(), 4);
    ASSERT_EQ(Deltagere(dialog.get()), 2);
    EXPECT_DOUBLE_EQ(Deltager(dialog.get(), 0)->andel(), 2.4) << "each keeps its percentage";

    dialog->rbDelIPct->click();
    Vent();
    EXPECT_EQ(AntalDele(), 10000);
    EXPECT_TRUE(dialog->rbDelIPct->isChecked());
    EXPECT_FALSE(dialog->edAntalDele->isEnabled());
    EXPECT_DOUBLE_EQ(Deltager(dialog.get(), 0)->andel(), 60);

    // An empty new row is nothing to save.
    TQ27Grid *grid = dialog->grISDeltager;
    grid->setFocus();
    grid->GotoCell(Kolonne(grid, "kontospec"), grid->FixedRows() + 2);
    ASSERT_EQ(Deltagere(dialog.get()), 3);
    const int deltagereGemt = Kald("savePartner ");
    QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Kald("savePartner "), deltagereGemt);
}

TEST_F(FISSammensaetningTest, SharesOverAHundredPercentAreRefusedAndLukKeepsTheParticipant)
{
    auto dialog = Aabn(3000);
    ASSERT_EQ(Deltagere(dialog.get()), 2);
    TQ27Grid *grid = dialog->grISDeltager;

    // Straight from the cell to "L&uk".
    const int gemt = Kald("savePartner ");
    Skriv(dialog.get(), "andel", 1, QStringLiteral("50"));
    QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
    Vent();
    EXPECT_EQ(
        FServer->WaitForLog([gemt](const QString &Log) { return Log.count(QStringLiteral("savePartner ")) > gemt; })
            .count(QStringLiteral("savePartner ")),
        gemt + 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Fejlkode(dialog.get()), kAndeleForStore);
    EXPECT_EQ(Andel(2), 4000);

    // The row is left first, so the refused save lies behind; "L&uk" tries it again.
    Skriv(dialog.get(), "andel", 1, QStringLiteral("55"));
    QTest::keyClick(grid->Editor(), Qt::Key_Up);
    Vent();
    EXPECT_EQ(Fejlkode(dialog.get()), kAndeleForStore);
    EXPECT_DOUBLE_EQ(Deltager(dialog.get(), 1)->andel(), 55) << "the refused participant is not read back";
    dialog->fmErrorPanel->RydFejl();
    QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
    Vent();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Fejlkode(dialog.get()), kAndeleForStore);
    EXPECT_EQ(Andel(2), 4000);

    // Within the hundred it is saved, and the dialog closes.
    Skriv(dialog.get(), "andel", 1, QStringLiteral("35"));
    QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Andel(2), 3500);
}

TEST_F(FISSammensaetningTest, AParticipantIsDeletedAndAddedAgain)
{
    auto dialog = Aabn(3000);
    TQ27Grid *grid = dialog->grISDeltager;
    ASSERT_EQ(Deltagere(dialog.get()), 2);
    EXPECT_FALSE(grid->CanEditCell(Kolonne(grid, "kontospec"), grid->FixedRows())) << "a stored number is fixed";
    EXPECT_TRUE(grid->CanEditCell(Kolonne(grid, "andel"), grid->FixedRows()));

    grid->setFocus();
    grid->GotoCell(Kolonne(grid, "andel"), grid->FixedRows() + 1);
    dialog->pmiSlet->trigger();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM is_deltager"), 1);
    ASSERT_EQ(Deltagere(dialog.get()), 1);

    // A participant the server refuses stays unsaved; deleted, it sends nothing.
    Skriv(dialog.get(), "kontospec", 1, QStringLiteral("2"));
    Skriv(dialog.get(), "ejendom", 1, QStringLiteral("3001"));
    Skriv(dialog.get(), "andel", 1, QStringLiteral("10"));
    QTest::keyClick(grid->Editor(), Qt::Key_Up);
    Vent();
    EXPECT_EQ(Fejlkode(dialog.get()), 1403013) << "Søndergård takes part already";
    const int slettet = Kald("deletePartner ");
    grid->setFocus();
    grid->GotoCell(Kolonne(grid, "andel"), grid->FixedRows() + 1);
    ASSERT_TRUE(TKOVCorbaObject::IsNewID(Deltager(dialog.get(), 1)));
    dialog->pmiSlet->trigger();
    Vent();
    EXPECT_EQ(Kald("deletePartner "), slettet);
    ASSERT_EQ(Deltagere(dialog.get()), 1);

    Skriv(dialog.get(), "kontospec", 1, QStringLiteral("2"));
    Skriv(dialog.get(), "ejendom", 1, QStringLiteral("3002"));
    Skriv(dialog.get(), "andel", 1, QStringLiteral("40"));
    QTest::keyClick(grid->Editor(), Qt::Key_Up);
    Vent();
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    ASSERT_EQ(Deltagere(dialog.get()), 2);
    EXPECT_EQ(Deltager(dialog.get(), 1)->ejendomNavn(), QString::fromUtf8("Nordgård"));
    EXPECT_EQ(Deltager(dialog.get(), 1)->ajourIni(), QStringLiteral("DEMO"));
    EXPECT_EQ(Andel(2), 4000);
}

TEST_F(FISSammensaetningTest, APeriodIsCopiedAndDeletedAndANewCompositionMade)
{
    auto dialog = Aabn(3000);
    dialog->btnKopiPeriode->click();
    Vent();
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(Count("SELECT count(*) FROM is_periode WHERE system_nummer = 5005"), 2);
    EXPECT_EQ(Count("SELECT count(*) FROM is_deltager"), 4);
    EXPECT_EQ(dialog->edTilDato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 1231)) << "the period ends on the day";
    EXPECT_EQ(Count("SELECT max(dato_fra) FROM is_periode"), DemoDato(-1, 101));

    dialog->btnKopiPeriode->click();
    Vent();
    EXPECT_EQ(Fejlkode(dialog.get()), 1403019) << "nothing after the day is left to copy to";

    dialog->btnSletPeriode->click();
    Vent();
    EXPECT_EQ(Count("SELECT count(*) FROM is_periode WHERE system_nummer = 5005"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM is_deltager"), 2);
    // No composition at the day: only "N&yt I/S" is offered.
    EXPECT_TRUE(dialog->btnNyIS->isEnabled());
    EXPECT_FALSE(dialog->btnKopiPeriode->isEnabled());
    EXPECT_FALSE(dialog->rbDelIPct->isEnabled());
    EXPECT_FALSE(dialog->grISDeltager->KOVEditable());
    EXPECT_EQ(dialog->edFradato->GetEmbeddedObject()->AsInteger(), DemoDato(0, 1231));
    EXPECT_EQ(dialog->edEjendomnavn->text(), QString::fromUtf8("Fælles I/S"));

    QTest::mouseClick(dialog->btnNyIS, Qt::LeftButton);
    EXPECT_TRUE(dialog->grISDeltager->KOVEditable());
    EXPECT_FALSE(dialog->btnNyIS->isEnabled());
    Skriv(dialog.get(), "kontospec", 0, QStringLiteral("1"));
    Skriv(dialog.get(), "ejendom", 0, QStringLiteral("3002"));
    Skriv(dialog.get(), "andel", 0, QStringLiteral("100"));
    QTest::mouseClick(dialog->btnLuk, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), Q27ModalResult::mrOk);
    EXPECT_EQ(Count("SELECT count(*) FROM is_periode WHERE system_nummer = 5005 AND dato_fra = ?1",
                  QString::number(DemoDato(0, 1231))),
        1);
    EXPECT_EQ(Count("SELECT count(*) FROM is_deltager"), 3);
}

TEST_F(FISSammensaetningTest, WithoutAPropertyOnlyTheComboWorks)
{
    auto dialog = Aabn(0);
    EXPECT_TRUE(dialog->cbEjendomsNr->text().isEmpty());
    EXPECT_EQ(Deltagere(dialog.get()), 0);
    EXPECT_FALSE(dialog->grISDeltager->KOVEditable());
    for (QWidget *w : {static_cast<QWidget *>(dialog->btnNyIS), static_cast<QWidget *>(dialog->btnKopiPeriode),
             static_cast<QWidget *>(dialog->btnSletPeriode), static_cast<QWidget *>(dialog->rbDelIPct),
             static_cast<QWidget *>(dialog->rbDelIAndele), static_cast<QWidget *>(dialog->edAntalDele)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    dialog->cbEjendomsNr->setFocus();
    QTest::keyClicks(dialog->cbEjendomsNr, QStringLiteral("x"));
    QTest::keyClick(dialog->cbEjendomsNr, Qt::Key_Return);
    Vent();
    EXPECT_EQ(Fejlkode(dialog.get()), TfrmISSammensaetning::EjendomIkkeTal);

    QTest::keyClick(dialog->cbEjendomsNr, Qt::Key_Backspace);
    QTest::keyClicks(dialog->cbEjendomsNr, QStringLiteral("3000"));
    QTest::keyClick(dialog->cbEjendomsNr, Qt::Key_Return);
    Vent();
    EXPECT_FALSE(dialog->fmErrorPanel->HarLinier());
    EXPECT_EQ(Deltagere(dialog.get()), 2);
    EXPECT_TRUE(dialog->btnKopiPeriode->isEnabled());

    // An unknown property is the server's refusal, and nothing is held.
    QTest::keyClick(dialog->cbEjendomsNr, Qt::Key_End);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(dialog->cbEjendomsNr, Qt::Key_Backspace);
    QTest::keyClicks(dialog->cbEjendomsNr, QStringLiteral("4444"));
    QTest::keyClick(dialog->cbEjendomsNr, Qt::Key_Return);
    Vent();
    EXPECT_EQ(Fejlkode(dialog.get()), 1101001);
    EXPECT_EQ(Deltagere(dialog.get()), 0);
    EXPECT_FALSE(dialog->btnKopiPeriode->isEnabled());
}

TEST_F(FISSammensaetningTest, AClickOnAPropertyInTheDropDownOfTheModalDialogReadsIt)
{
    auto dialog = Aabn(0, true);
    TQ27ComboBox *combo = dialog->cbEjendomsNr;
    const int emne = int(combo->Items()->List().indexOf(QString::fromUtf8("3000;Sønder og Nord I/S")));
    ASSERT_GE(emne, 0);
    QTest::mouseClick(combo, Qt::LeftButton, {}, combo->ButtonRect().center());
    ASSERT_TRUE(combo->DroppedDown());
    TIncDropDown *liste = combo->GetDropDownControl();
    const QRect celle = liste->CellRect(0, liste->FixedRows() + emne);
    ASSERT_FALSE(celle.isEmpty());
    // Through the window system, where a modal dialog blocks the windows outside it.
    QTest::mouseClick(liste->windowHandle(), Qt::LeftButton, {}, celle.center());
    Vent();
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->text(), QStringLiteral("3000"));
    EXPECT_EQ(Deltagere(dialog.get()), 2);
}

// From the main window's menu, as the consultant with Østergård chosen: a property without a composition.
class ISSammensaetningMenuTest : public HovedmodulSkaermTest<TfrmISSammensaetning>
{ };

TEST_F(ISSammensaetningMenuTest, TheMenuShowsTheDialogForTheChosenProperty)
{
    bool vist = false;
    FVenter.Ved([&vist](TfrmISSammensaetning *Dialog) {
        vist = true;
        EXPECT_EQ(Dialog->cbEjendomsNr->text(), QStringLiteral("10001"));
        EXPECT_TRUE(Dialog->cbEjendomsNr->Items()->List().contains(QString::fromUtf8("3000;Sønder og Nord I/S")));
        EXPECT_TRUE(Dialog->btnNyIS->isEnabled()) << "Østergård has no composition yet";
        EXPECT_FALSE(Dialog->grISDeltager->KOVEditable());
        Dialog->btnLuk->click();
    });
    QAction *punkt = FHovedvindue->findChild<QAction *>(QStringLiteral("mniISSammensaetning"));
    ASSERT_NE(punkt, nullptr);
    ASSERT_TRUE(punkt->isEnabled());
    punkt->trigger();
    EXPECT_TRUE(vist);
}

} // namespace FISSammensaetningTest
} // namespace StandinTest
