// The printout screens that store a new object, each job answered and with its first answer lost: a note of a
// section, a section of an order, a text and sum line of an order, and a district's collective order.

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "kovtools/KOVList.h"
#include "modules/bestillingsmodul/businessclasses/TekstSumLinierStateCO.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/opgoerelse/forms/preview/FTekstSumLinier.h"
#include "modules/udskrifter/forms/FAfsnitOgNoter.h"
#include "modules/udskrifter/forms/UdskrifterModule.h"
#include "modules/udskrifter/forms/bestilling/FSamlebestillinger.h"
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

    // Enter leaves the row, which saves it; where the answer was lost it is pressed once more.
    static void Gem(bool Tabt)
    {
        for (int gang = 0; gang < (Tabt ? 2 : 1); ++gang) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }

    // How the grid shows the rows Samme picks: "stored" or "new" for each.
    template<class T, class TSamme>
    static std::string Vist(TQ27Grid *Grid, TSamme Samme)
    {
        QStringList vist;
        for (int i = 0; i < Linier(Grid); ++i) {
            const auto *obj = dynamic_cast<T *>(Grid->GetObjectList()->Objects(i));
            if (obj && Samme(*obj))
                vist << (TKOVCorbaObject::IsNewID(obj) ? QStringLiteral("new") : QStringLiteral("stored"));
        }
        return vist.join(u' ').toStdString();
    }

    // The dialog shows no message and has asked nothing; Knap closes it.
    void Luk(QWidget *Dialog, TfmErrorPanel *Panel, QAbstractButton *Knap)
    {
        EXPECT_FALSE(Panel->HarLinier()) << Panel->LinjeTekst(0).toStdString();
        EXPECT_TRUE(FSpurgt.isEmpty()) << FSpurgt.join(u'\n').toStdString();
        Knap->click();
        Lukket(Dialog);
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
        Gem(Tabt);
        auto *ny = static_cast<TNoteStateCO *>(noter->GetObjectList()->Objects(1));
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the note is shown as not stored";
        Luk(dialog.get(), dialog->fmErrorPanel, dialog->btnLuk);
    }

    // "Afsnit og noter" of order 600 at land level: a new section 77 "Tabt svar" (Ctrl+Y below the last), saved as
    // Enter leaves its row; where the answer was lost Enter is pressed again. "Luk" closes the dialog.
    void Afsnit(bool Tabt)
    {
        auto dialog = std::make_unique<TfrmAfsnitOgNoter>();
        dialog->Initialiser(600, QLatin1Char('A'), QLatin1Char('L'));
        Vis(dialog.get());
        TQ27Grid *afsnit = dialog->grAfsnit;
        ASSERT_TRUE(VentPaa([&] { return Linier(afsnit) == 5; }));
        afsnit->setFocus();
        afsnit->GotoCell(0, afsnit->FixedRows() + Linier(afsnit) - 1);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_TRUE(VentPaa([&] { return Linier(afsnit) == 6; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(afsnit, "afsnitNummer", QStringLiteral("77")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(afsnit, "afsnitTekst", QStringLiteral("Tabt svar")));
        Gem(Tabt);
        EXPECT_EQ(
            Vist<TAfsnitStateCO>(afsnit, [](const TAfsnitStateCO &A) { return A.afsnitNummer() == 77; }), "stored")
            << Navn() << ": the rows of section 77";
        Luk(dialog.get(), dialog->fmErrorPanel, dialog->btnLuk);
    }

    // "Tekster og sumlinier" of order 600 edition A at land level: "Ny tekst", "Tabt svar" in group 4 as number 1,
    // saved as Enter leaves its row; where the answer was lost Enter is pressed again. "OK" closes the dialog.
    void TekstSumLinie(bool Tabt)
    {
        FSystem->SetAktuelKredsnr(-1);
        auto dialog = std::make_unique<TfrmTekstSumLinier>();
        dialog->Opsaet(-1, QLatin1Char(' '), QLatin1Char('L'), QString());
        Vis(dialog.get());
        dialog->edBestillingsnr->setFocus();
        QTest::keyClicks(dialog->edBestillingsnr, QStringLiteral("600"));
        dialog->edUdgave->setFocus();
        dialog->edUdgave->selectAll();
        QTest::keyClicks(dialog->edUdgave, QStringLiteral("A"));
        QTest::keyClick(dialog->edUdgave, Qt::Key_Return);
        TQ27Grid *grid = dialog->grTekstSumLinier;
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) > 0; }));
        const int antal = Linier(grid);
        grid->setFocus();
        dialog->mniNyTekst->trigger();
        ASSERT_TRUE(VentPaa([&] { return Linier(grid) == antal + 1; }));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "sumTekst", QStringLiteral("Tabt svar")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "gruppe", QStringLiteral("4")));
        ASSERT_NO_FATAL_FAILURE(SkrivCelle(grid, "numTxt", QStringLiteral("1")));
        Gem(Tabt);
        EXPECT_EQ(Vist<TTekstSumLinierStateCO>(
                      grid, [](const TTekstSumLinierStateCO &L) { return L.gruppe() == 4 && L.numTxt() == 1; }),
            "stored")
            << Navn() << ": the lines of group 4 number 1";
        Luk(dialog.get(), dialog->fmErrorPanel, dialog->pbOk);
    }
};

// The district administrator KREDSADMIN of district 4, who makes its collective orders.
class UdskrifterKredsSkaermTest : public UdskrifterLandSkaermTest
{
protected:
    TPaalogning Paalogning() const override
    {
        return {.Bruger = QStringLiteral("KREDSADMIN"), .Kode = QStringLiteral("kredsadm"), .Brugertype = 21};
    }
};

class UdskrifterKredsOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<UdskrifterKredsSkaermTest, UdskrifterKredsOpretteSkaermeTabtSvarTest>
{
public:
    // "Samlebestillinger" of district 4: Ctrl+Y below the last, collective order 3 "Kvartalspakke" of order 600
    // edition A, the row left with Up; where the answer was lost and the row is not shown stored, its name typed
    // again and the row left once more.
    void Samlebestilling(bool Tabt)
    {
        std::unique_ptr<TfrmSamlebestillinger> form(TfrmQ27Dialog::Create<TfrmSamlebestillinger>());
        form->Initialiser();
        Vis(form.get());
        TQ27Grid *grid = form->grSamlebestillinger;
        ASSERT_GT(Linier(grid), 0) << Navn();
        grid->setFocus();
        grid->GotoCell(1, grid->FixedRows() + Linier(grid) - 1);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCoreApplication::processEvents();
        TSamlebestillingsnummerStateCO *ny = form->AktuelSamlebestilling();
        ASSERT_NE(ny, nullptr) << Navn();
        // Held, so that a row the screen drops is still asked about.
        ny->IncRefCount();
        const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
        const auto skriv = [grid](int Kolonne, const QString &Tekst) {
            grid->setFocus();
            grid->GotoCell(Kolonne, grid->Row());
            QCoreApplication::processEvents();
            if (auto *felt = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                felt->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), Tekst);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
        };
        skriv(0, QStringLiteral("3"));
        skriv(1, QStringLiteral("Kvartalspakke"));
        skriv(2, QStringLiteral("600"));
        skriv(3, QStringLiteral("A"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCoreApplication::processEvents();
        if (Tabt && (ny->Error() || TKOVCorbaObject::IsNewID(ny))) {
            grid->GotoCell(1, grid->FixedRows() + grid->GetObjectList()->IndexOf(ny));
            skriv(1, QStringLiteral("Kvartalspakke"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(ny->Error(), nullptr) << Navn() << ": the collective order is stored";
        EXPECT_FALSE(TKOVCorbaObject::IsNewID(ny)) << Navn() << ": the row shows its stored collective order";
        EXPECT_FALSE(form->fmErrorPanel->HarFejl()) << form->fmErrorPanel->LinjeTekst(0).toStdString();
        form->close();
    }
};

TEST_P(UdskrifterOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<UdskrifterOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, UdskrifterOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"AfsnitNote", "BestillingsModulFacade.saveNote", {"best_note", "best_indgaar"},
                          &UdskrifterOpretteSkaermeTabtSvarTest::Note},
        TSkaerm{"Afsnit", "BestillingsModulFacade.saveAfsnit", {"best_afsnit", "best_indgaar"},
            &UdskrifterOpretteSkaermeTabtSvarTest::Afsnit},
        TSkaerm{"TekstSumLinie", "BestillingsModulFacade.saveTekstSumLinieLand", {"tekstsum_linie", "tekstsum_vaerdi"},
            &UdskrifterOpretteSkaermeTabtSvarTest::TekstSumLinie}),
    TSkaerm::Navngiv);

TEST_P(UdskrifterKredsOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TKredsSkaerm = TOpretteSkaerm<UdskrifterKredsOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, UdskrifterKredsOpretteSkaermeTabtSvarTest,
    ::testing::Values(TKredsSkaerm{"Samlebestilling", "BestillingsModulFacade.saveSamlebestillingsnummer",
        {"samlebestilling", "samlebestilling_linie"}, &UdskrifterKredsOpretteSkaermeTabtSvarTest::Samlebestilling}),
    TKredsSkaerm::Navngiv);

} // namespace UdskrifterOpretteSkaermeTabtSvarTest
} // namespace StandinTest
