// The account-link editor's new link and new line at each level, answered and with its first answer lost: on
// Østergård as the district consultant DEMO at property and district level, as the national administrator LANDSADM at
// national level.

#include <QAction>
#include <QLatin1String>
#include <QPushButton>
#include <QScopeGuard>
#include <QString>
#include <QTest>

#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "modules/kontokoblinger/businessclasses/KoblingDetailStateCO.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
#include "modules/main/KOVCorbaObject.h"
#include "server/OpretteSkaermeTabel.h"
#include "server/kontokoblinger/forms/KontokoblingFixture.h"

namespace StandinTest {
namespace KontokoblingerOpretteSkaermeTabtSvarTest {

class KontokoblingerOpretteSkaermeTabtSvarTest
    : public TOpretteSkaermeTabel<KoblingDetailTest, KontokoblingerOpretteSkaermeTabtSvarTest>
{
protected:
    // Only the national administrator changes the national links.
    TPaalogning Paalogning() const override
    {
        if (!QLatin1String(Navn()).startsWith(QLatin1String("Lands")))
            return KoblingDetailTest::Paalogning();
        return {.Bruger = QStringLiteral("LANDSADM"),
            .Kode = QStringLiteral("landsadm"),
            .Brugertype = 12,
            .Ejendom = Ejendom()};
    }

    // A new link of 101000 "Korn til foder" typed into the editor at Niveau and stored with "OK", which closes
    // it. A fresh stand-in holds the demo's own link again: the job starts without links, as each test here.
    void NyKobling(int Niveau)
    {
        UdenKoblinger();
        const bool gemt = Rediger(nullptr, Niveau, [this](TfrmKoblingDetail *Editor) {
            SkrivHoved(Editor, 101000, DemoDato(1, 101));
            Editor->edkoblingNavn->setFocus();
            QTest::keyClicks(Editor->edkoblingNavn, QStringLiteral("Korn til foder"));
            Editor->pbOk->click();
            EXPECT_FALSE(Editor->isVisible()) << Navn() << ": " << PanelTekst(Editor->fmErrorPanel).toStdString();
        });
        EXPECT_TRUE(gemt) << Navn() << ": the link is not stored";
    }

    // A link of 101000 with a line on 6010-00 at Niveau, and in the editor a new line under it on 7110-00 with 80 %
    // of the amount, committed as Down commits it; where the answer was lost and the line does not show stored, it is
    // committed once more as the user would. Then "OK".
    void NyLinie(int Niveau, bool Tabt)
    {
        UdenKoblinger();
        if (Niveau == KontoKoblingNiveau::Land)
            OpretLandKobling(101000);
        else if (Niveau == KontoKoblingNiveau::Kreds)
            OpretKredsKobling(101000);
        else
            OpretEjendomsKobling(101000, QStringLiteral("Korn til foder"));
        TKontokoblingStateCO *kobling = FoersteKobling(Niveau);
        ASSERT_NE(kobling, nullptr) << Navn();
        const auto frigiv = qScopeGuard([kobling] { TKOVForretningsKlasse::Free(kobling); });
        Rediger(kobling, Niveau, [this, Tabt](TfrmKoblingDetail *Editor) {
            GaaIGrid(Editor);
            Editor->UpdateControlStates();
            Editor->mniNyLinie->trigger();
            TKoblingDetailStateCO *linie = Editor->AktuelLinie();
            ASSERT_NE(linie, nullptr) << Navn();
            ASSERT_TRUE(TKOVCorbaObject::IsNewID(linie)) << Navn();
            SaetLinie(Editor, 711000, QStringLiteral("B"), 80, 100);
            TQ27Grid *grid = Editor->grKoblDetail;
            grid->UpdateCurrentRow();
            if (Tabt && (TKOVCorbaObject::IsNewID(linie) || linie->Error())) {
                grid->SetRowModified();
                grid->UpdateCurrentRow();
            }
            EXPECT_EQ(GemteLinier(grid), 2) << Navn() << ": the lines shown stored";
            EXPECT_EQ(linie->Error(), nullptr) << Navn();
            EXPECT_FALSE(Editor->fmErrorPanel->HarFejl())
                << Navn() << ": " << PanelTekst(Editor->fmErrorPanel).toStdString();
            Editor->pbOk->click();
            EXPECT_FALSE(Editor->isVisible()) << Navn() << ": " << PanelTekst(Editor->fmErrorPanel).toStdString();
        });
    }

public:
    void EjendomsKobling([[maybe_unused]] bool Tabt) { NyKobling(2); }
    void KredsKobling([[maybe_unused]] bool Tabt) { NyKobling(1); }
    void LandsKobling([[maybe_unused]] bool Tabt) { NyKobling(0); }
    void EjendomsLinie(bool Tabt) { NyLinie(2, Tabt); }
    void KredsLinie(bool Tabt) { NyLinie(1, Tabt); }
    void LandsLinie(bool Tabt) { NyLinie(0, Tabt); }
};

TEST_P(KontokoblingerOpretteSkaermeTabtSvarTest, ALostAnswerLeavesTheRowsOfTheAnsweredRun)
{
    KoerRaekke();
}

using TSkaerm = TOpretteSkaerm<KontokoblingerOpretteSkaermeTabtSvarTest>;

INSTANTIATE_TEST_SUITE_P(Skaerme, KontokoblingerOpretteSkaermeTabtSvarTest,
    ::testing::Values(TSkaerm{"EjendomsKobling", "KontoKoblingerFacade.saveEjendomKobling", {"kobling_niveau"},
                          &KontokoblingerOpretteSkaermeTabtSvarTest::EjendomsKobling},
        TSkaerm{"KredsKobling", "KontoKoblingerFacade.saveKredsKobling", {"kobling_niveau"},
            &KontokoblingerOpretteSkaermeTabtSvarTest::KredsKobling},
        TSkaerm{"LandsKobling", "KontoKoblingerFacade.saveLandKobling", {"kobling_niveau"},
            &KontokoblingerOpretteSkaermeTabtSvarTest::LandsKobling},
        TSkaerm{"EjendomsLinie", "KontoKoblingerFacade.saveEjendomDetailKobling", {"kobling_niveau"},
            &KontokoblingerOpretteSkaermeTabtSvarTest::EjendomsLinie},
        TSkaerm{"KredsLinie", "KontoKoblingerFacade.saveKredsDetailKobling", {"kobling_niveau"},
            &KontokoblingerOpretteSkaermeTabtSvarTest::KredsLinie},
        TSkaerm{"LandsLinie", "KontoKoblingerFacade.saveLandDetailKobling", {"kobling_niveau"},
            &KontokoblingerOpretteSkaermeTabtSvarTest::LandsLinie}),
    TSkaerm::Navngiv);

} // namespace KontokoblingerOpretteSkaermeTabtSvarTest
} // namespace StandinTest
