// The account-link editor's new link at each level, answered and with its first answer lost: on Østergård as the
// district consultant DEMO at property and district level, as the national administrator LANDSADM at national
// level.

#include <QLatin1String>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "controls/Q27ObjectControls.h"
#include "controls/frameErrorPanel.h"
#include "modules/kontokoblinger/forms/FKoblingDetail.h"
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
        if (QLatin1String(Navn()) != QLatin1String("LandsKobling"))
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

public:
    void EjendomsKobling([[maybe_unused]] bool Tabt) { NyKobling(2); }
    void KredsKobling([[maybe_unused]] bool Tabt) { NyKobling(1); }
    void LandsKobling([[maybe_unused]] bool Tabt) { NyKobling(0); }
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
            &KontokoblingerOpretteSkaermeTabtSvarTest::LandsKobling}),
    TSkaerm::Navngiv);

} // namespace KontokoblingerOpretteSkaermeTabtSvarTest
} // namespace StandinTest
