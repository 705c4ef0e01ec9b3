// "Supplerende tekster" against the stand-in on Østergård (10001) as DEMO, on the property's account
// 1010 05: three lines with a blank one between are saved as two, in order, and the frame's rows of the
// account go, and emptying every line leaves none; opening and closing without typing leaves the
// account's lines as they were; a refused save gives the account back its lines and level and leaves the
// frame's rows; without the update right the lines are shown but cannot be changed. The account's own
// fields cannot be typed into: a line typed as the dialog opens is saved by "OK".

#include <functional>
#include <memory>

#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include "controls/Q27GridKolonner.h"
#include "controls/Q27ObjectControls.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVObjectController.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"
#include "modules/kontoplan/forms/opsaetning/FSupplerendeTeksterDialog.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "server/kontoplan/forms/OverskriftOgTekstFixture.h"

namespace StandinTest {
namespace FSupplerendeTeksterDialogTest {

constexpr int kKonto = 101005;

class FSupplerendeTeksterDialogTest : public KontoplanDialogTest
{
protected:
    void Forbered() override
    {
        FKonto = FSystem->kontoplanFacade()->hentKontoGennemlaest(
            QLatin1Char('E'), kKonto, FSystem->aktuelKontoplan(), 4, SystemNummer());
        ASSERT_NE(FKonto, nullptr);
        // The frame's account grid, with the account and a row for each of its lines.
        FFrameSession = new TKOVEditSession(FSkaerm.get());
        FFramePoc = new TKOVObjectController(FSkaerm.get());
        FFramePoc->SetKOVClassType(QStringLiteral("TKontoStateCO"));
        FFramePoc->SetKOVEditSession(FFrameSession);
        FFrameGrid = new TQ27Grid(FSkaerm.get());
        FFrameGrid->setObjectName(QStringLiteral("grKonti"));
        static const TQ27Kolonne kolonner[] = {{"Konto", "", "", tyString, 100, 10}};
        TilfoejKolonner(FFrameGrid, kolonner);
        FFrameGrid->Loaded();
        FFrameGrid->SetKOVLookupObjectController(FFramePoc);
        FSkaerm->layout()->addWidget(FFrameGrid);
    }

    void TearDown() override
    {
        FVenter.Stop();
        if (FFrameGrid) {
            FFrameGrid->SetKOVLookupObjectController(nullptr);
            FFrameGrid->ClearList();
        }
        TKOVForretningsKlasse::Free(FKonto);
        KontoplanDialogTest::TearDown();
    }

    // The frame's rows: the account and one text row per line.
    void VisIFrame()
    {
        TKOVObjectList raekker;
        const auto frigiv = qScopeGuard([&raekker] { raekker.ClearItems(); });
        FKonto->IncRefCount();
        raekker.Add(FKonto);
        const TSupplerendeTeksterStateCO *tekst = FKonto->supplerendeTekst();
        for (int i = 0; tekst && i < tekst->linier().size(); ++i) {
            auto *linie = CreateNew<TSupplerendeTekstLinieCO>();
            linie->SetlinieNummer(i + 1);
            linie->Setkonto(FKonto);
            raekker.Add(linie);
        }
        FFrameGrid->GenindlaesListe(&raekker);
    }

    int Rediger(std::function<void(TdlgSupplerendeTekster *)> Action)
    {
        FVenter.Ved([Action](TdlgSupplerendeTekster *Dialog) {
            QCoreApplication::processEvents();
            Action(Dialog);
            if (Dialog->isVisible())
                Dialog->reject();
        });
        const int resultat = TdlgSupplerendeTekster::Rediger(FSkaerm.get(), FKonto, QLatin1Char('E'));
        FVenter.Stop();
        return resultat;
    }

    // Types Tekst over the line of the row and leaves the cell, as the user does.
    static void SkrivLinie(TdlgSupplerendeTekster *Dialog, int Raekke, const QString &Tekst)
    {
        TQ27Grid *grid = Dialog->grSupplerendeTekster;
        QApplication::setActiveWindow(Dialog);
        grid->setFocus();
        grid->GotoCell(0, grid->FixedRows() + Raekke);
        QCoreApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), Tekst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

    // Types the lines into the first rows; an empty one is left as it is.
    static void Skriv(TdlgSupplerendeTekster *Dialog, const QStringList &Linier)
    {
        for (int i = 0; i < Linier.size(); ++i) {
            if (!Linier.at(i).isEmpty())
                SkrivLinie(Dialog, i, Linier.at(i));
        }
    }

    QStringList Linier() const
    {
        const TSupplerendeTeksterStateCO *tekst = FKonto->supplerendeTekst();
        return tekst ? tekst->linier() : QStringList();
    }

    // Whether the server holds a text whose lines are exactly Linier.
    bool Gemt(const QStringList &Linier) const
    {
        QString json = QStringLiteral("[");
        for (int i = 0; i < Linier.size(); ++i)
            json += (i ? QStringLiteral(",\"") : QStringLiteral("\"")) + Linier.at(i) + QLatin1Char('"');
        json += QLatin1Char(']');
        return Count("SELECT COUNT(*) FROM konto_tekst WHERE json(linier) = json(?1)", json) == 1;
    }

    TKontoStateCO *FKonto = nullptr;
    TKOVEditSession *FFrameSession = nullptr;
    TKOVObjectController *FFramePoc = nullptr;
    TQ27Grid *FFrameGrid = nullptr;
    TModalDialogVenter<TdlgSupplerendeTekster> FVenter;
};

TEST_F(FSupplerendeTeksterDialogTest, ThreeLinesWithTheMiddleOneBlankAreSavedAsTwoAndTheFramesRowsGo)
{
    const int resultat = Rediger([](TdlgSupplerendeTekster *Dialog) {
        EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Supplerende tekster"));
        EXPECT_EQ(Dialog->grSupplerendeTekster->GetObjectList()->Count(), TdlgSupplerendeTekster::AntalLinier);
        Skriv(Dialog, {QString::fromUtf8("Første linie"), QStringLiteral("   "), QStringLiteral("Tredje linie")});
        Dialog->pbLuk->click();
        EXPECT_FALSE(Dialog->isVisible()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    });
    EXPECT_EQ(resultat, Q27ModalResult::mrOk);
    const QStringList forventet = {QString::fromUtf8("Første linie"), QStringLiteral("Tredje linie")};
    EXPECT_EQ(Linier(), forventet);
    EXPECT_EQ(FKonto->supplerendeTekstNiv(), QLatin1Char('E'));
    EXPECT_TRUE(Gemt(forventet));

    VisIFrame();
    ASSERT_EQ(FFrameGrid->GetObjectList()->Count(), 3);
    // Emptying every line leaves the account with none, and its text rows leave the frame.
    EXPECT_EQ(Rediger([](TdlgSupplerendeTekster *Dialog) {
        for (int i = 0; i < 2; ++i)
            SkrivLinie(Dialog, i, QStringLiteral(" "));
        Dialog->pbLuk->click();
    }),
        Q27ModalResult::mrOk);
    EXPECT_EQ(Linier(), QStringList());
    EXPECT_EQ(FFrameGrid->GetObjectList()->Count(), 1) << "only the account's own row stays";
}

TEST_F(FSupplerendeTeksterDialogTest, TheAccountCannotBeTypedIntoAndALineTypedAtOnceIsSavedByOk)
{
    const QString tekst = QStringLiteral("Skrevet straks");
    EXPECT_EQ(Rediger([&tekst](TdlgSupplerendeTekster *Dialog) {
        EXPECT_FALSE(Dialog->edKontonr->isEnabled());
        EXPECT_FALSE(Dialog->edtekstKontoplan->isEnabled());
        // Typed as the dialog opens, into the first line, and OK clicked without leaving the cell.
        QApplication::setActiveWindow(Dialog);
        QCoreApplication::processEvents();
        TQ27Grid *grid = Dialog->grSupplerendeTekster;
        QWidget *fokus = Dialog->focusWidget();
        ASSERT_TRUE(fokus && (fokus == grid || fokus == grid->Editor()))
            << (fokus ? fokus->metaObject()->className() : "no focus");
        QTest::keyClicks(fokus, tekst);
        QTest::mouseClick(Dialog->pbLuk, Qt::LeftButton);
        EXPECT_FALSE(Dialog->isVisible()) << PanelTekst(Dialog->fmErrorPanel).toStdString();
    }),
        Q27ModalResult::mrOk);
    EXPECT_EQ(Linier(), QStringList{tekst});
    EXPECT_TRUE(Gemt({tekst}));
}

TEST_F(FSupplerendeTeksterDialogTest, ClosingWithoutTypingLeavesTheAccountsLinesAsTheyWere)
{
    ASSERT_EQ(Rediger([](TdlgSupplerendeTekster *Dialog) {
        Skriv(Dialog, {QStringLiteral("En"), QStringLiteral("To")});
        Dialog->pbLuk->click();
    }),
        Q27ModalResult::mrOk);
    const QStringList foer = Linier();
    ASSERT_EQ(foer.size(), 2);
    for (const bool medOk : {true, false}) {
        SCOPED_TRACE(medOk ? "OK" : "cancel");
        EXPECT_NE(Rediger([medOk](TdlgSupplerendeTekster *Dialog) {
            EXPECT_EQ(Dialog->Linier().size(), TdlgSupplerendeTekster::AntalLinier) << "shown padded to nine";
            if (medOk)
                Dialog->pbLuk->click();
        }),
            Q27ModalResult::mrOk);
        EXPECT_EQ(Linier(), foer) << "the padding stays in the dialog";
    }
}

TEST_F(FSupplerendeTeksterDialogTest, ARefusedSaveGivesTheAccountBackItsLinesAndLeavesTheFramesRows)
{
    const QChar niv = FKonto->supplerendeTekstNiv();
    VisIFrame();
    const int raekker = FFrameGrid->GetObjectList()->Count();
    // A chart the property does not use: the server refuses the save.
    const int kontoplan = FKonto->kontoplanNummer();
    FKonto->SetkontoplanNummer(kontoplan + 98);
    const auto genskab = qScopeGuard([this, kontoplan] { FKonto->SetkontoplanNummer(kontoplan); });
    EXPECT_NE(Rediger([](TdlgSupplerendeTekster *Dialog) {
        Skriv(Dialog, {QStringLiteral("Afvist")});
        Dialog->pbLuk->click();
        EXPECT_TRUE(Dialog->isVisible()) << "the refusal is shown with what was typed";
        EXPECT_NE(PanelTekst(Dialog->fmErrorPanel), QString());
        EXPECT_EQ(Dialog->Linier().first(), QStringLiteral("Afvist"));
    }),
        Q27ModalResult::mrOk);
    EXPECT_EQ(Linier(), QStringList());
    EXPECT_EQ(FKonto->supplerendeTekstNiv(), niv);
    EXPECT_EQ(FFrameGrid->GetObjectList()->Count(), raekker);
}

TEST_F(FSupplerendeTeksterDialogTest, WithoutTheUpdateRightTheLinesAreShownButCannotBeChanged)
{
    ASSERT_EQ(Rediger([](TdlgSupplerendeTekster *Dialog) {
        Skriv(Dialog, {QStringLiteral("Synlig")});
        Dialog->pbLuk->click();
    }),
        Q27ModalResult::mrOk);
    FSystem->SetreadAdgang(true);
    Rediger([](TdlgSupplerendeTekster *Dialog) {
        TQ27Grid *grid = Dialog->grSupplerendeTekster;
        EXPECT_EQ(grid->Cells(0, grid->FixedRows()), QStringLiteral("Synlig"));
        Skriv(Dialog, {QStringLiteral("Ikke tilladt")});
        EXPECT_EQ(Dialog->Linier().first(), QStringLiteral("Synlig"));
        EXPECT_FALSE(Dialog->Aendret());
    });
    EXPECT_EQ(Linier(), QStringList{QStringLiteral("Synlig")});
}

} // namespace FSupplerendeTeksterDialogTest
} // namespace StandinTest
