// The statement preview against the stand-in, through the client's generated stub, as the demo consultant
// works on Østergård (10001) and Vestergård (10002): the named tabs of the tax and the operating preview,
// the year's result from SQL's sums, a new order per preview, a line text saved under its order, and the
// remarks: the property's own saved and deleted, a national one refused and only switched off for the
// property.

#include "StandinFixture.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_c.h"
#include "modules/main/ServerExceptions.h"

namespace StandinTest {
namespace StandinOpgoerelseBillederPreviewTest {

using opgoerelsebilleder::PreviewBemerkningState;
using opgoerelsebilleder::PreviewOutState;

// The stub calls and the SQL take this system number, not the property number 10001.
constexpr int kOestergaard = 5001;
constexpr int kVestergaard = 5002;
constexpr int kKreds = 4;

// Shared helpers turn a preview into plain lists and øre so the tests can compare it with literals
// and SQL sums. Remarks are saved and deleted through Gem and Slet, and each test then reads a
// fresh Preview() to see what was kept.
class StandinOpgoerelseBillederPreviewTest : public StandinDemoTest
{
protected:
    // The defaults ask for Østergård's tax preview with last year beside it. A refusal leaves as
    // an exception from the stub, so nothing is returned and callers wrap the call in RefusalCode.
    // Each call makes a new order, so a test that saves must hold on to one bestillingsnummer.
    PreviewOutState Preview(int SystemNummer = kOestergaard, const QString &Kode = QStringLiteral("GS"),
        bool SidsteAar = true, QChar Udgave = u'A')
    {
        auto in = std::make_shared<opgoerelsebilleder::TPreviewInState>();
        in->setId(QStringLiteral("[NEW]1"));
        in->setSysNummer(SystemNummer);
        in->setAktuelKredsnr(kKreds);
        in->setAktuelBrugersKredsNr(kKreds);
        in->setAktuelBrugertype(10);
        in->setBilledUndertype(Kode);
        in->setUdgave(Udgave);
        // Set for both kinds of preview, yet GS answers beregningIntern false and GD true: the
        // picture's code decides, not this wish.
        in->setBeregnIntern(true);
        in->setBeregningVersion(-1);
        in->setVisSidsteAar(SidsteAar);
        PreviewOutState out;
        FStub.behandlPreview(in, out);
        return out;
    }

    // Reads all thirteen tabs through their pointers, so an unused tab must still be answered, as
    // an object with an empty name.
    static QStringList Navne(const PreviewOutState &Out)
    {
        return {Out->fane01()->name(), Out->fane02()->name(), Out->fane03()->name(), Out->fane04()->name(),
            Out->fane05()->name(), Out->fane06()->name(), Out->fane07()->name(), Out->fane08()->name(),
            Out->fane09()->name(), Out->fane10()->name(), Out->fane11()->name(), Out->fane12()->name(),
            Out->fane13()->name()};
    }

    // Keeps the order of the answer, so a comparison with a list checks the sequence as well as
    // the names.
    static QStringList Bemerkninger(const opgoerelsebilleder::PreviewBemerkningFaneState &Fane)
    {
        QStringList navne;
        for (const PreviewBemerkningState &b : Fane->linier())
            navne.append(b->navn());
        return navne;
    }

    // The year's result of the property in øre, a profit positive: its cash-book and its internal and
    // adjusting postings on the accounts below 6000.
    qint64 Resultat(int AarTilbage) const
    {
        // AarTilbage counts years back and the second argument is month and day, so 1 with 101 and
        // 1231 spans the whole of last year.
        return Count(ResultatSql(5001, DemoDato(AarTilbage, 101), DemoDato(AarTilbage, 1231)));
    }

    // The cast cuts toward zero, so half an øre is added away from zero first. -12.34 kr. becomes
    // -1234.5 and then -1234; adding +0.5 to it would give -1233.
    static qint64 Oere(double Kroner) { return qint64(Kroner * 100 + (Kroner < 0 ? -0.5 : 0.5)); }

    // Works on Østergård whatever the order, so Bestilling should come from a preview of that
    // property. The returned state carries the server's id, which later saves and deletions need.
    PreviewBemerkningState Gem(int Bestilling, const PreviewBemerkningState &B)
    {
        return FStub.saveBemPreview(kKreds, kOestergaard, Bestilling, B);
    }
    PreviewBemerkningState Slet(int Bestilling, const PreviewBemerkningState &B)
    {
        return FStub.deleteBemPreview(kKreds, kOestergaard, Bestilling, B);
    }

    opgoerelsebilleder::TOpgoerelseBillederFacadeStub FStub;
};

TEST_F(StandinOpgoerelseBillederPreviewTest, TheTaxPreviewShowsItsNamedTabsTheYearsResultAndFiveYears)
{
    const PreviewOutState gs = Preview();
    EXPECT_EQ(Navne(gs),
        QStringList({"Resultatopgørelse", "Balance", "Specifikationer", "Privatøkonomi", "Nøgletal", "Bemærkninger",
            "Regnskabspraksis", "Skattemæssige forhold", "", "", "", "", ""}));
    // The national remark (L) comes before the property's own (E); the later tests rely on this
    // when they take front() as the national one.
    EXPECT_EQ(Bemerkninger(gs->fane06()), QStringList({"Grundlag", "Interessentskab"}));
    EXPECT_EQ(Bemerkninger(gs->fane07()), QStringList({"Afskrivninger"}));
    EXPECT_TRUE(gs->fane08()->linier().isEmpty());
    EXPECT_EQ(gs->fane06()->linier().at(1)->oprindelsesKode(), QChar(u'E'));
    EXPECT_EQ(gs->fane06()->linier().at(0)->oprindelsesKode(), QChar(u'L'));
    EXPECT_TRUE(gs->fane06()->linier().at(1)->tekst().startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_FALSE(gs->beregningIntern()) << "the tax statement takes the external accounts";
    EXPECT_EQ(gs->beregningVersion(), 0);

    const opgoerelsebilleder::PreviewLinieStateArray &linier = gs->fane01()->linier();
    // Stops the test before the fixed positions are read: heading first, year captions second,
    // result last.
    ASSERT_GE(linier.size(), 3);
    EXPECT_EQ(linier.front()->ltext(), QStringLiteral("Skattemæssigt resultat"));
    EXPECT_GT(linier.front()->groupNumber(), 0);
    // Dates are whole numbers with the year in front, so dividing by 10000 leaves the year:
    // 20240101 gives 2024.
    EXPECT_EQ(linier.at(1)->text1(), QString::number(DemoDato(0, 101) / 10000));
    const opgoerelsebilleder::PreviewLinieState &resultat = linier.back();
    EXPECT_EQ(resultat->ltext(), QStringLiteral("Årets resultat"));
    EXPECT_EQ(Oere(resultat->value1()), Resultat(0));
    EXPECT_EQ(Oere(resultat->value2()), Resultat(1));
    EXPECT_EQ(resultat->value3(), -1e125);

    ASSERT_EQ(gs->statistik().size(), 5);
    // The five years run oldest first: front() is four years back, at(3) last year and back() the
    // current one.
    EXPECT_EQ(gs->statistik().back()->description(), QString::number(DemoDato(0, 101) / 10000));
    // Statistics are in whole kroner, and the integer division drops the øre: 123456 øre gives
    // 1234, not 1235.
    EXPECT_EQ(gs->statistik().back()->value(), Resultat(0) / 100);
    EXPECT_EQ(gs->statistik().at(3)->value(), Resultat(1) / 100);
    EXPECT_EQ(gs->statistik().front()->description(), QString::number(DemoDato(4, 101) / 10000));

    EXPECT_NE(Preview()->bestillingsnummer(), gs->bestillingsnummer()) << "a new order per preview";
    // Without last year, value2 holds the same -1e125 as value3 above, so a reader must not take
    // it for an amount or expect zero.
    EXPECT_EQ(Preview(kOestergaard, QStringLiteral("GS"), false)->fane01()->linier().back()->value2(), -1e125);
}

TEST_F(StandinOpgoerelseBillederPreviewTest, TheOperatingPreviewAndVestergaardAndTheRefusals)
{
    const PreviewOutState gd = Preview(kOestergaard, QStringLiteral("GD"));
    EXPECT_EQ(gd->fane01()->linier().front()->ltext(), QStringLiteral("Driftsresultat"));
    EXPECT_EQ(gd->fane08()->name(), QStringLiteral("Driftsmæssige forhold"));
    EXPECT_TRUE(gd->beregningIntern());

    const PreviewOutState vestergaard = Preview(kVestergaard);
    EXPECT_EQ(Bemerkninger(vestergaard->fane06()), QStringList({"Grundlag"})) << "not Østergård's own";
    EXPECT_GT(vestergaard->fane03()->linier().size(), 2) << "accounts with balances";

    EXPECT_EQ(RefusalCode([&] { Preview(kOestergaard, QStringLiteral("XX")); }), 1793001);
    EXPECT_EQ(RefusalCode([&] { Preview(kOestergaard, QStringLiteral("GS"), true, u'K'); }), 1793002);
    // Removes the property's task choice before the call, which is what the refusal depends on.
    Execute("DELETE FROM opgavevalg WHERE system_nummer = 5003");
    EXPECT_EQ(RefusalCode([&] { Preview(5003); }), 1501121);
}

// An edited heading is kept with its order's line; a fixed line's text and another order are refused.
TEST_F(StandinOpgoerelseBillederPreviewTest, ALineTextIsSavedUnderItsOrder)
{
    const PreviewOutState gs = Preview();
    const int bestilling = gs->bestillingsnummer();
    // A copy, because the lines are shared pointers: editing the original would also change the
    // preview held in gs.
    auto overskrift = std::make_shared<opgoerelsebilleder::TPreviewLinieState>(*gs->fane01()->linier().front());
    overskrift->setLtext(QStringLiteral("Resultat for Østergård"));
    const auto gemt = FStub.savePreviewLinie(kOestergaard, kKreds, bestilling, overskrift);
    EXPECT_EQ(gemt->id(), overskrift->id());
    EXPECT_EQ(gemt->ltext(), QStringLiteral("Resultat for Østergård"));
    EXPECT_EQ(gemt->niveau(), QChar(u'E'));
    EXPECT_EQ(gemt->bold(), true);
    // Saving the same text again is accepted and gives the same answer.
    EXPECT_EQ(FStub.savePreviewLinie(kOestergaard, kKreds, bestilling, overskrift)->ltext(), overskrift->ltext());

    auto fast = std::make_shared<opgoerelsebilleder::TPreviewLinieState>(*gs->fane01()->linier().at(2));
    fast->setLtext(QStringLiteral("Andet"));
    EXPECT_EQ(RefusalCode([&] { FStub.savePreviewLinie(kOestergaard, kKreds, bestilling, fast); }), 1793005);
    // The order was made for Østergård, so naming Vestergård with it is refused even though the
    // line exists.
    EXPECT_EQ(RefusalCode([&] { FStub.savePreviewLinie(kVestergaard, kKreds, bestilling, overskrift); }), 1793003);
    // Property and order are right again and only the line is unknown: order 12 gives "12:1:99".
    // This comes last because the checks above need the real id.
    overskrift->setId(QStringLiteral("%1:1:99").arg(bestilling));
    EXPECT_EQ(RefusalCode([&] { FStub.savePreviewLinie(kOestergaard, kKreds, bestilling, overskrift); }), 1793004);
}

TEST_F(StandinOpgoerelseBillederPreviewTest, APropertyRemarkIsSavedAndDeletedAndANationalOneRefused)
{
    const int bestilling = Preview()->bestillingsnummer();
    auto ny = std::make_shared<opgoerelsebilleder::TPreviewBemerkningState>();
    ny->setId(QStringLiteral("[NEW]7"));
    ny->setBemtype(u'T');
    ny->setOprindelsesKode(u'E');
    ny->setBemerkningNiveau(u'E');
    // Section 2 is shown on fane07, where the remark is looked for below; section 9 is refused at
    // the end.
    ny->setAfsnit(2);
    ny->setNavn(QStringLiteral("Bygninger"));
    ny->setTekst(QStringLiteral("{\\rtf1 Stalden er ombygget.\\par}"));
    ny->setAktiv(u'J');
    ny->setRekkeFoelge(20);
    const PreviewBemerkningState gemt = Gem(bestilling, ny);
    EXPECT_FALSE(gemt->id().isEmpty());
    EXPECT_FALSE(gemt->id().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(gemt->oprindelsesKode(), QChar(u'E'));
    EXPECT_EQ(gemt->tekst(), ny->tekst());
    EXPECT_EQ(gemt->bestillingsNavn(), QStringLiteral("Skatteregnskab"));
    // This preview has a new order number and still shows the remark, so it is kept for the
    // property and not just for the order it was saved under.
    EXPECT_EQ(Bemerkninger(Preview()->fane07()), QStringList({"Afskrivninger", "Bygninger"}));

    // The state now has the server's id, so this save renames the remark. Had it added a second
    // one, the single deletion below would leave a "Bygninger" on the tab.
    gemt->setNavn(QStringLiteral("Bygninger og stalde"));
    EXPECT_EQ(Gem(bestilling, gemt)->navn(), QStringLiteral("Bygninger og stalde"));

    const PreviewBemerkningState slettet = Slet(bestilling, gemt);
    ASSERT_TRUE(slettet);
    // A deletion is answered by a state with an empty id, not by a null pointer. gemt keeps its
    // old id, so deleting it again is refused as unknown.
    EXPECT_TRUE(slettet->id().isEmpty());
    EXPECT_EQ(Bemerkninger(Preview()->fane07()), QStringList({"Afskrivninger"}));
    EXPECT_EQ(RefusalCode([&] { Slet(bestilling, gemt); }), 1793006);

    const PreviewBemerkningState national = Preview()->fane06()->linier().front();
    // Caught by hand because the text is checked along with the code; ADD_FAILURE is needed, or a
    // deletion that went through would pass unnoticed.
    try {
        Slet(bestilling, national);
        ADD_FAILURE() << "a national remark was deleted";
    } catch (const EInvalidStateException &e) {
        EXPECT_EQ(e.errorCode(), 1793007);
        EXPECT_EQ(e.errorText(),
            QStringLiteral("Bemærkningen er oprettet på lands- eller kredsniveau og kan ikke slettes på ejendommen."));
    }
    EXPECT_EQ(Bemerkninger(Preview()->fane06()), QStringList({"Grundlag", "Interessentskab"}));

    ny->setAfsnit(9);
    EXPECT_EQ(RefusalCode([&] { Gem(bestilling, ny); }), 1793008);
}

// Of a national remark the property keeps only whether it is active for it.
TEST_F(StandinOpgoerelseBillederPreviewTest, ANationalRemarkIsSwitchedOffForThePropertyOnly)
{
    const int bestilling = Preview()->bestillingsnummer();
    PreviewBemerkningState national = Preview()->fane06()->linier().front();
    EXPECT_EQ(national->aktivNiv(), QChar(u'L'));
    national->setAktiv(u'N');
    // Sent along to show that it is ignored: the answer still says "Grundlag", and only aktiv and
    // its level change, from L to E.
    national->setNavn(QStringLiteral("Ændret"));
    const PreviewBemerkningState gemt = Gem(bestilling, national);
    EXPECT_EQ(gemt->id(), national->id());
    EXPECT_EQ(gemt->aktiv(), QChar(u'N'));
    EXPECT_EQ(gemt->aktivNiv(), QChar(u'E'));
    EXPECT_EQ(gemt->navn(), QStringLiteral("Grundlag"));
    EXPECT_EQ(Preview()->fane06()->linier().front()->aktiv(), QChar(u'N'));
    // The other property still reads J, so the switch did not touch the national remark itself.
    EXPECT_EQ(Preview(kVestergaard)->fane06()->linier().front()->aktiv(), QChar(u'J'));

    national->setAktiv(u'X');
    EXPECT_EQ(RefusalCode([&] { Gem(bestilling, national); }), 1793009);
}

} // namespace StandinOpgoerelseBillederPreviewTest
} // namespace StandinTest
