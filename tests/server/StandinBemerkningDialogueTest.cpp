// The remark documents of the document editor on the stand-in, as DEMO (a consultant of district 4): an
// export without id is stored under the remarks line its document names, a budget remark's under its
// "opg:" or "kolops:" id, each only where the user may change that remark; a line's document is what was
// exported last, and a line without a text yet gets an empty document that names it.

#include <string>

#include "StandinFixture.h"
#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_c.h"
#include "interfaces/udskrifter/dk_kov_q27_udskrifter_c.h"

namespace StandinTest {
namespace StandinBemerkningDialogueTest {

class StandinBemerkningDialogueTest : public StandinDemoTest
{
protected:
    qint64 Linie(const char *Navn) const
    {
        return Count("SELECT nr FROM bem_linie WHERE medlemmer LIKE ?1",
            QStringLiteral("%\"navn\":\"") + QString::fromUtf8(Navn) + QStringLiteral("\"%"));
    }

    // What the document editor writes of a line's document.
    static QByteArray Eksport(qint64 Nr, const char *Tekst)
    {
        return QStringLiteral("<bemerkning><bemerkning nr=\"%1\">%2</bemerkning></bemerkning>")
            .arg(Nr)
            .arg(QString::fromUtf8(Tekst))
            .toUtf8();
    }

    int Gem(const QString &Id, const QByteArray &Indhold)
    {
        auto eksport = std::make_shared<udskrifter::TDLFExportState>();
        eksport->setBudgetBemerkningID(Id);
        eksport->setByteArray(Indhold);
        return RefusalCode([&] { FUdskrifter.saveDlfExport(eksport); });
    }

    udskrifter::TUdskrifterFacadeStub FUdskrifter;
    bemerkninger::TBemerkningerFacadeStub FBemerkninger;
};

TEST_F(StandinBemerkningDialogueTest, AnExportIsStoredUnderTheRemarkItNamesWhereTheUserMayChangeIt)
{
    const qint64 ejendom = Linie("Østergårds lager");
    const qint64 kreds = Linie("Kredsens anlæg");
    const qint64 land = Linie("Lager");
    ASSERT_GT(ejendom * kreds * land, 0);
    const QString opsaetning = QStringLiteral("kolops:")
        + QString::number(Count("SELECT min(id) FROM budget_kolonne_opsaetning WHERE system_nummer = 5001"));
    struct TCase
    {
        QString Id;
        QByteArray Indhold;
        int Kode;
        QString GemtSom;
    };
    const TCase cases[] = {
        {QString(), Eksport(ejendom, "ejendom"), 0, QStringLiteral("bem%1").arg(ejendom)},
        {QString(), Eksport(kreds, "kreds"), 0, QStringLiteral("bem%1").arg(kreds)},
        {opsaetning, QByteArray("<bemerkning></bemerkning>"), 0, opsaetning},
        // A national line is the national administrators'.
        {QString(), Eksport(land, "land"), 1005001, QString()},
        {QString(), QByteArray("<bemerkning></bemerkning>"), 1901108, QString()},
        {QString(), Eksport(999999, "ukendt"), 1901108, QString()},
        {QStringLiteral("anden"), Eksport(ejendom, "anden"), 1901108, QString()},
        {QStringLiteral("kolops:999999"), QByteArray("x"), 1901108, QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Indhold.toStdString());
        EXPECT_EQ(Gem(c.Id, c.Indhold), c.Kode);
        if (!c.GemtSom.isEmpty()) {
            EXPECT_EQ(Count("SELECT count(*) FROM dlf_export WHERE budget_bemerkning_id = ?1 AND ajour_ini = 'DEMO'",
                          c.GemtSom),
                1);
        }
    }
    EXPECT_EQ(Count("SELECT count(*) FROM dlf_export"), 3);
}

TEST_F(StandinBemerkningDialogueTest, ALinesDocumentIsItsLastExportOrAnEmptyOneThatNamesIt)
{
    const qint64 nr = Linie("Østergårds lager");
    const QString id = QStringLiteral("bem%1").arg(nr);
    const QString fil = QStringLiteral("/tmp/Dialogue/bemerkning.xml");
    EXPECT_TRUE(QString::fromUtf8(FBemerkninger.listEjendomsBemBinaerDialogue(id, fil, false)->bemerkning_binaer())
                    .contains(QStringLiteral("Lageret er talt op")));

    ASSERT_EQ(Gem(QString(), Eksport(nr, "Rettet i editoren")), 0);
    ASSERT_EQ(Gem(QString(), Eksport(nr, "Rettet igen")), 0);
    EXPECT_EQ(
        FBemerkninger.listEjendomsBemBinaerDialogue(id, fil, false)->bemerkning_binaer(), Eksport(nr, "Rettet igen"));

    Execute("DELETE FROM dlf_export");
    Execute("UPDATE bem_dokument SET indhold = x'' WHERE nr = " + std::to_string(nr));
    EXPECT_EQ(FBemerkninger.listEjendomsBemBinaerDialogue(id, fil, true)->bemerkning_binaer(),
        QStringLiteral("<?xml version=\"1.0\"?><bemerkning nr=\"%1\"></bemerkning>").arg(nr).toUtf8());
}

} // namespace StandinBemerkningDialogueTest
} // namespace StandinTest
