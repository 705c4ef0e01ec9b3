// The goods-text side of data transfer against the stand-in: part texts and links to groups, a new one on a
// stored one's key refused; the groups and their posting rules at each level, a rule saved at a
// level that inherits it becoming the level's own; a property's help texts; the plans' texts; the segments
// of the automatic posting and their postings.

#include <functional>
#include <vector>

#include <sqlite3.h>

#include "interfaces/dataoverforsel/co/GruppeStateCO.h"
#include "interfaces/dataoverforsel/co/HjelpeVaretekstStateCO.h"
#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_c.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/dataoverforsel/businessclasses/KonteringsreglStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentKonteringStateCO.h"
#include "modules/dataoverforsel/businessclasses/KundesegmentStateCO.h"
#include "modules/dataoverforsel/businessclasses/MangledeVaretekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VareTilGruppeStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstDialogStateCO.h"
#include "modules/dataoverforsel/businessclasses/VaredeltekstStateCO.h"
#include "modules/dataoverforsel/businessclasses/VirksomhedsTilladelseStateCO.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "server/StandinFacadeFixture.h"

namespace StandinTest {
namespace StandinDataoverforselReglerTest {

using dataoverforsel::KSKode;
using dataoverforsel::NiveauKode;

// Stands for a number left blank in the facade's filters; it is one above the smallest int.
// District and property numbers are left out with -1 instead, so the two are not interchangeable
// in the calls below.
constexpr int kTom = -2147483647;

// Runs a call and turns its refusal into the error code, with 0 for a call that went through. This
// lets a refusal be compared in one line and the test go on to check what was stored.
template<class F>
int Afvist(F &&Call)
{
    try {
        Call();
    } catch (const EInvalidStateException &e) {
        return e.errorCode();
    } catch (const EKOVSaveException &) {
        // The bare throw passes on the exception being handled at this moment, so Fejlkode can
        // catch it anew and read its code. It works just because the lambda runs inside this
        // handler; with no exception in hand, a bare throw ends the program.
        return Fejlkode([&] { throw; });
    } catch (const EApplicationExceptionState &e) {
        // Any other application error fails the test here with its text. The function then still
        // returns 0, so a caller expecting a code reports a second failure.
        ADD_FAILURE() << e.errorText().toStdString();
    }
    return 0;
}

// Copies the pointers of an untyped list into a typed one that a range-for can walk. The cast is
// unchecked, so T must be the class the list really holds. The objects are not copied and must
// outlive the result.
template<class T>
QList<T *> Objekter(TKOVObjectList *Liste)
{
    QList<T *> objekter;
    for (int i = 0; i < Liste->Count(); ++i)
        objekter.append(static_cast<T *>(Liste->Items(i)));
    return objekter;
}

// Facade() and the list helpers read through the client's CO objects. Most saves and deletes go
// through FStub, whose refusals arrive as exceptions and are therefore wrapped in Afvist.
class StandinDataoverforselReglerTest : public FacadeStandinTest
{
protected:
    TDataoverforselFacadeCO *Facade() { return FSystem->DataoverforselFacade(); }

    // The group texts of a group list.
    QStringList Grupper(bool VisAlle, int KontoGrund, int KredsNr, int SystemNr)
    {
        // Apart from the account and the level, the filters are blank. The texts keep the order of
        // the list, so a comparison checks the order too.
        QStringList tekster;
        for (TGruppeStateCO *g : Objekter<TGruppeStateCO>(Held(Facade()->listGrupper(
                 true, VisAlle, kTom, kTom, QString(), QString(), KontoGrund, kTom, KredsNr, SystemNr))))
            tekster.append(g->huTekst());
        return tekster;
    }

    // The group's rules by plan, at a level.
    QMap<int, TKonteringsreglStateCO *> Regler(const QString &GruppeId, int KredsNr, int SystemNr)
    {
        // Keyed by plan number, so a test can ask for the rule of plan 2 directly and compare the
        // keys in ascending order. A plan listed twice would leave just its last rule here.
        QMap<int, TKonteringsreglStateCO *> regler;
        for (TKonteringsreglStateCO *r : Objekter<TKonteringsreglStateCO>(
                 Held(Facade()->listKonteringsreglerForOverforselsplan(GruppeId, KredsNr, SystemNr))))
            regler.insert(r->overforselsplanNr(), r);
        return regler;
    }

    // The goods texts that still lack a group or a rule, in list order. The tests call it before
    // and after a save to see which text the save has covered.
    QStringList Mangler()
    {
        QStringList tekster;
        for (TMangledeVaretekstStateCO *m :
            Objekter<TMangledeVaretekstStateCO>(Held(Facade()->listMangledeVaretekster())))
            tekster.append(m->varetekst());
        return tekster;
    }

    dataoverforsel::TDataoverforselFacadeStub FStub;
};

// A new part text saved twice is one, the second refused; the search finds the goods text and its part texts, none for
// a text that is not there; a part text needs its text and a known goods text.
TEST_F(StandinDataoverforselReglerTest, ANewPartTextOfAGoodsTextIsStoredOnce)
{
    // VT-1 starts with two part texts. The steps below take the count from 2 to 3 and back to 2.
    const std::string deltekster = "SELECT count(*) FROM varedeltekst WHERE varetekst_id = 'VT-1'";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // The text is typed in small letters, while it is stored as "Slagtesvinefoder 3-fase": the
    // search ignores case.
    TVaredeltekstDialogStateCO *dialog
        = Held(Facade()->listVaredeltekster(QStringLiteral("slagtesvinefoder 3-fase"), QStringLiteral("1"), QString()));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->varetekstId(), QStringLiteral("VT-1"));
    EXPECT_EQ(dialog->varedeltekstObjectList()->Count(), 2);
    // An unknown goods text still gives a dialog object, but with an empty id and an empty list,
    // so the caller tells it by the id and not by a null pointer.
    TVaredeltekstDialogStateCO *ingen = Held(Facade()->listVaredeltekster(QStringLiteral("Byg"), QString(), QString()));
    EXPECT_TRUE(ingen->varetekstId().isEmpty());
    EXPECT_EQ(ingen->varedeltekstObjectList()->Count(), 0);

    auto ny = std::make_shared<dataoverforsel::TVaredeltekstState>();
    ny->setId(QStringLiteral("[NEW]3"));
    ny->setVaretekst(QStringLiteral("Slagtesvinefoder 3-fase"));
    ny->setVaretekstId(QStringLiteral("VT-1"));
    ny->setVaredeltekst(QStringLiteral("Fase 3 slagtesvin"));
    // DEMO may look but not save. The same state is used again after the next logon, which shows
    // that the user and not the content was refused.
    EXPECT_EQ(Afvist([&] { FStub.gemVaredeltekster(ny); }), 1005001);
    EXPECT_EQ(Count(deltekster), 2);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    FStub.gemVaredeltekster(ny);
    // Nothing is set on the state between the two saves, so it still asks for a new row and meets
    // the text it has just stored.
    EXPECT_EQ(Afvist([&] { FStub.gemVaredeltekster(ny); }), 1516090) << "saved again as new";
    EXPECT_EQ(Count(deltekster), 3);
    EXPECT_EQ(
        Count(deltekster + " AND varedeltekst = 'Fase 3 slagtesvin' AND ajour_ini = 'LANDSADM' AND id LIKE 'VD-%'"), 1)
        << "kept under an id of the server's own";

    // The cases below copy the state and change what they are about, leaving the original as it
    // was for the next copy. Spaces alone count as no text.
    auto tom = std::make_shared<dataoverforsel::TVaredeltekstState>(*ny);
    tom->setVaredeltekst(QStringLiteral("  "));
    EXPECT_EQ(Afvist([&] { FStub.gemVaredeltekster(tom); }), 1516044);
    auto ukendt = std::make_shared<dataoverforsel::TVaredeltekstState>(*ny);
    // The id is cleared so that the goods text has to be found by its words, and there is none
    // called "Byg".
    ukendt->setVaretekstId(QString());
    ukendt->setVaretekst(QStringLiteral("Byg"));
    EXPECT_EQ(Afvist([&] { FStub.gemVaredeltekster(ukendt); }), 1516043);

    // A stored part text renamed to one its goods text already has is refused, not merged.
    auto omdoebt = std::make_shared<dataoverforsel::TVaredeltekstState>(*ny);
    // VD-1 is stored as "Slagtesvinefoder" and would become "Fase 3 slagtesvin", which was saved
    // above. A stored row on a held key is refused with another code than a new one, 1213028 and
    // not 1516090.
    omdoebt->setId(QStringLiteral("VD-1"));
    EXPECT_EQ(Afvist([&] { FStub.gemVaredeltekster(omdoebt); }), 1213028);
    EXPECT_EQ(Count(deltekster + " AND varedeltekst = 'Slagtesvinefoder'"), 1);

    // The last argument filters the part texts: of the three now stored, "fase" leaves one.
    // Deleting that one brings the count back to 2.
    TVaredeltekstDialogStateCO *efter = Held(
        Facade()->listVaredeltekster(QStringLiteral("Slagtesvinefoder 3-fase"), QString(), QStringLiteral("fase")));
    ASSERT_EQ(efter->varedeltekstObjectList()->Count(), 1);
    Facade()->sletVaredeltekster(static_cast<TVaredeltekstStateCO *>(efter->varedeltekstObjectList()->Items(0)));
    EXPECT_EQ(Count(deltekster), 2);
}

// A missing goods text placed in a group is no longer missing; placed again as new it is refused; a link
// needs a group that exists; saved with its delete mark it is removed.
TEST_F(StandinDataoverforselReglerTest, AMissingGoodsTextIsPlacedInAGroupOnce)
{
    const std::string koblinger = "SELECT count(*) FROM vare_til_gruppe WHERE vare_tekst = 'Kalkammonsalpeter 27 N'";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Two texts are missing at the start. The test places the second and uses the first as a
    // control that nothing else was covered.
    EXPECT_EQ(Mangler(), (QStringList{QStringLiteral("Bindegarn"), QStringLiteral("Kalkammonsalpeter 27 N")}));
    // Finds the companies that use a text, again regardless of case. The id found is the one the
    // new link is given below.
    const QList<TVirksomhedsTilladelseStateCO *> afgivere = Objekter<TVirksomhedsTilladelseStateCO>(
        Held(Facade()->findAlleVirksomhederSomAnvenderVaretekst(QStringLiteral("kalkammonsalpeter 27 n"))));
    ASSERT_EQ(afgivere.size(), 1);
    EXPECT_EQ(afgivere[0]->ObjectID(), QStringLiteral("1502-1"));
    EXPECT_EQ(Objekter<TVareTilGruppeStateCO>(Held(Facade()->findAlleVareTilGruppeSomIndeholderVareTekst(
                                                  QStringLiteral("svin"), KSKode::BLANK, 12, true, kTom, QString())))
                  .size(),
        2);

    // The group is named by its numbers 12 and 3, not by an id; the server has to find it from
    // them.
    auto ny = std::make_shared<dataoverforsel::TVareTilGruppeState>();
    ny->setId(QStringLiteral("[NEW]4"));
    ny->setVirkId(QStringLiteral("1502-1"));
    ny->setVaretekst(QStringLiteral("Kalkammonsalpeter 27 N"));
    ny->setKoebSalgKode(KSKode::KOEB);
    ny->setHovedgruppe(12);
    ny->setUndergruppe(3);
    EXPECT_EQ(Afvist([&] { FStub.gemVareTilGruppe(true, ny); }), 1005001);
    EXPECT_EQ(Count(koblinger), 0);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // The answer is a filled-in state: an id of the server's own in place of [NEW]4, and the group
    // text and company name, which were not set on the state sent.
    const dataoverforsel::VareTilGruppeState gemt = FStub.gemVareTilGruppe(true, ny);
    EXPECT_TRUE(gemt->id().startsWith(QLatin1String("VG-"))) << gemt->id().toStdString();
    EXPECT_EQ(Afvist([&] { FStub.gemVareTilGruppe(true, ny); }), 1516089) << "placed again as new";
    EXPECT_EQ(Count(koblinger), 1);
    EXPECT_EQ(gemt->huTekst(), QStringLiteral("Gødning"));
    EXPECT_EQ(gemt->virkNavn(), QStringLiteral("Foderstoffen Øst A/S"));
    EXPECT_TRUE(gemt->kobling());
    EXPECT_EQ(Mangler(), QStringList{QStringLiteral("Bindegarn")}) << "the twine of the same delivery still misses";

    // Group 12/9 does not exist. The goods text is changed as well, so that the refusal cannot
    // come from the key of the link already stored, which would give 1516089.
    auto ukendt = std::make_shared<dataoverforsel::TVareTilGruppeState>(*ny);
    ukendt->setUndergruppe(9);
    ukendt->setVaretekst(QStringLiteral("Kalk"));
    EXPECT_EQ(Afvist([&] { FStub.gemVareTilGruppe(true, ukendt); }), 1516042);

    // Copied from the answer and not from the state sent, because the delete needs the id the
    // server gave. An empty id in the reply tells that the link is gone.
    auto slet = std::make_shared<dataoverforsel::TVareTilGruppeState>(*gemt);
    slet->setSlet(true);
    EXPECT_TRUE(FStub.gemVareTilGruppe(true, slet)->id().isEmpty());
    EXPECT_EQ(Count(koblinger), 0);

    // Without a company the link places the text for every company.
    auto alle = std::make_shared<dataoverforsel::TVareTilGruppeState>(*ny);
    alle->setId(QStringLiteral("[NEW]5"));
    alle->setVirkId(QString());
    const dataoverforsel::VareTilGruppeState forAlle = FStub.gemVareTilGruppe(true, alle);
    // In Qt a null string and an empty one compare equal, so either passes here. In the table the
    // company must be NULL, which an equals sign in SQL would not match; hence IS NULL in the
    // count.
    EXPECT_EQ(forAlle->virkId(), QString());
    EXPECT_EQ(forAlle->virkNavn(), QString());
    EXPECT_EQ(Count(koblinger + " AND virk_id IS NULL"), 1);
    EXPECT_EQ(Mangler(), QStringList{QStringLiteral("Bindegarn")});
}

// A new group, link or part text on the key of a stored one (any case of its texts) is refused and files over
// nothing: the stored row keeps its id and values, and the goods texts linked to a group stay under it.
TEST_F(StandinDataoverforselReglerTest, ANewRowOnAStoredRowsKeyIsRefusedAndChangesNothing)
{
    // The three makers give states marked [NEW], so the save is taken as a new row and not as a
    // change of a stored one. What they take as arguments is what the cases vary.
    const auto gruppe = [](int Hoved, int Under, const char *Tekst, const char *Cvr) {
        auto g = std::make_shared<dataoverforsel::TGruppeState>();
        g->setId(QStringLiteral("[NEW]1"));
        g->setHovedgruppe(Hoved);
        g->setUndergruppe(Under);
        g->setHuTekst(QString::fromUtf8(Tekst));
        g->setCvrLeverandor(QString::fromLatin1(Cvr));
        return g;
    };
    // Company, purchase code and main group are fixed. The cases vary the text, the part text and
    // the subgroup, to show which of them make up a link's key.
    const auto kobling = [](const char *Varetekst, const char *Deltekst, int Under) {
        auto k = std::make_shared<dataoverforsel::TVareTilGruppeState>();
        k->setId(QStringLiteral("[NEW]2"));
        k->setVirkId(QStringLiteral("1502-1"));
        k->setVaretekst(QString::fromUtf8(Varetekst));
        k->setDeltekst(QString::fromUtf8(Deltekst));
        k->setKoebSalgKode(KSKode::KOEB);
        k->setHovedgruppe(12);
        k->setUndergruppe(Under);
        return k;
    };
    const auto deltekst = [](const char *Tekst) {
        auto d = std::make_shared<dataoverforsel::TVaredeltekstState>();
        d->setId(QStringLiteral("[NEW]3"));
        d->setVaretekstId(QStringLiteral("VT-1"));
        d->setVaretekst(QStringLiteral("Slagtesvinefoder 3-fase"));
        d->setVaredeltekst(QString::fromUtf8(Tekst));
        return d;
    };
    // A case holds its save as a function because the cases call three different methods. Nothing
    // is saved while the table is built; the call happens inside Afvist, where its refusal is
    // caught.
    struct TCase
    {
        const char *Navn;
        std::function<void()> Gem;
        int Kode;
        const char *Gemt; // the stored row, as it was
    };
    // The queries name the old id and values beside the key, so a count of 1 means that the stored
    // row was neither replaced nor changed. The link cases show that the group is no part of the
    // key: "Mineralblanding svin" is stored under G-12-4 and is refused for 12/3 as well as for
    // 12/4.
    const TCase cases[] = {
        {"a group on a supplier's numbers", [&] { FStub.gemGruppe(gruppe(12, 4, "Rb", "29384762")); }, 1516088,
            "SELECT count(*) FROM vare_gruppe WHERE hovedgruppe = 12 AND undergruppe = 4 AND id = 'G-12-4' AND "
            "hu_tekst = 'Foder'"},
        {"a link copied to another group",
            [&] { FStub.gemVareTilGruppe(true, kobling("Mineralblanding svin", "", 3)); }, 1516089,
            "SELECT count(*) FROM vare_til_gruppe WHERE lower(vare_tekst) = 'mineralblanding svin' AND id = 'VG-2' AND "
            "gruppe_id = 'G-12-4'"},
        {"a link in capitals", [&] { FStub.gemVareTilGruppe(true, kobling("MINERALBLANDING SVIN", "", 4)); }, 1516089,
            "SELECT count(*) FROM vare_til_gruppe WHERE lower(vare_tekst) = 'mineralblanding svin' AND id = 'VG-2' AND "
            "vare_tekst = 'Mineralblanding svin'"},
        {"a link with its part text",
            [&] { FStub.gemVareTilGruppe(true, kobling("Slagtesvinefoder 3-fase", "slagtesvinefoder", 3)); }, 1516089,
            "SELECT count(*) FROM vare_til_gruppe WHERE lower(vare_tekst) = 'slagtesvinefoder 3-fase' AND id = 'VG-1' "
            "AND gruppe_id = 'G-12-4' AND deltekst = 'Slagtesvinefoder'"},
        {"a part text", [&] { FStub.gemVaredeltekster(deltekst("Slagtesvinefoder")); }, 1516090,
            "SELECT count(*) FROM varedeltekst WHERE varetekst_id = 'VT-1' AND lower(varedeltekst) = "
            "'slagtesvinefoder' "
            "AND id = 'VD-1'"},
        {"a part text in another case", [&] { FStub.gemVaredeltekster(deltekst("svinefoder FASE 3")); }, 1516090,
            "SELECT count(*) FROM varedeltekst WHERE varetekst_id = 'VT-1' AND lower(varedeltekst) = 'svinefoder fase "
            "3' "
            "AND id = 'VD-2' AND varedeltekst = 'Svinefoder fase 3'"},
    };
    // The three tables as a whole, and the links under G-12-4. The last would reveal a link moved
    // to another group, which leaves the table totals as they were.
    const char *antal[] = {"SELECT count(*) FROM vare_gruppe", "SELECT count(*) FROM vare_til_gruppe",
        "SELECT count(*) FROM varedeltekst", "SELECT count(*) FROM vare_til_gruppe WHERE gruppe_id = 'G-12-4'"};
    // Taken before the first save and in the order of the queries, since the loop below pairs the
    // two by index.
    std::vector<qint64> foer;
    for (const char *sql : antal)
        foer.push_back(Count(sql));
    // The national administrator is used because a user without the right is refused with 1005001,
    // which would hide the code for the held key.
    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Navn);
        EXPECT_EQ(Afvist(c.Gem), c.Kode);
        EXPECT_EQ(Count(c.Gemt), 1);
        // Compared after each case and not once at the end, so that a row too many is reported
        // under the case that stored it.
        for (std::size_t i = 0; i < foer.size(); ++i)
            EXPECT_EQ(Count(antal[i]), foer[i]) << antal[i];
    }

    // A group typed anew with the numbers of one just stored (13/1 "Ra", then "Rb") is refused, and the list
    // shows the stored group once.
    EXPECT_EQ(FStub.gemGruppe(gruppe(13, 1, "Ra", ""))->id(), QStringLiteral("G-13-1"));
    EXPECT_EQ(Afvist([&] { FStub.gemGruppe(gruppe(13, 1, "Rb", "")); }), 1516088);
    // Filtered on main group 13 and subgroup 1. The one text left must be "Ra", the first one
    // stored; "Rb" would mean that the refused save had still renamed it.
    QStringList tretten;
    for (TGruppeStateCO *g : Objekter<TGruppeStateCO>(
             Held(Facade()->listGrupper(true, true, 13, 1, QString(), QString(), kTom, kTom, -1, -1))))
        tretten.append(g->huTekst());
    EXPECT_EQ(tretten, QStringList{QStringLiteral("Ra")});
}

TEST_F(StandinDataoverforselReglerTest, TheGroupsListByAccountAndByTheLevelsOwnRules)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // With VisAlle on, groups come whether or not the level has rules of its own. With it off,
    // just those with a rule owned by the level given come: "Foder" for district 4 and "Gødning"
    // for property 5001.
    const struct
    {
        const char *Navn;
        bool VisAlle;
        int KontoGrund;
        int KredsNr;
        int SystemNr;
        QStringList Grupper;
    } tilfaelde[] = {
        {"all", true, kTom, -1, -1, {"Gødning", "Foder"}},
        {"by account", true, 2110, -1, -1, {"Gødning"}},
        {"the district's own", false, kTom, 4, -1, {"Foder"}},
        {"the property's own", false, kTom, -1, 5001, {"Gødning"}},
        {"no rule on the account", true, 3010, -1, -1, {}},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        EXPECT_EQ(Grupper(t.VisAlle, t.KontoGrund, t.KredsNr, t.SystemNr), t.Grupper);
    }

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // An id alone is enough. The group takes its goods-text links and its posting rules with it,
    // so no row is left pointing at a group that is gone.
    auto foder = std::make_shared<dataoverforsel::TGruppeState>();
    foder->setId(QStringLiteral("G-12-4"));
    FStub.sletGruppe(foder);
    for (const char *sql : {"SELECT count(*) FROM vare_gruppe WHERE id = 'G-12-4'",
             "SELECT count(*) FROM vare_til_gruppe WHERE gruppe_id = 'G-12-4'",
             "SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-4'"})
        EXPECT_EQ(Count(sql), 0) << sql;
}

// Each level lists per plan its own rule, else the one it inherits; a rule saved at a level that inherits
// it becomes the level's own and leaves the inherited one as it was; the national level is the national
// administrators'.
TEST_F(StandinDataoverforselReglerTest, ARuleSavedAtALevelIsThatLevelsOwn)
{
    // Counts the national rule of plan 1 provided its account is still 2010/0. The checks append
    // the field that a save might have changed by mistake.
    const std::string national
        = "SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-4' AND plan_nr = 1 AND ejer_niveau = 0 AND "
          "konto_grund = 2010 AND konto_spec = 0";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Asked without district and property, the list gives the national rules. These are what the
    // levels below fall back on, plan by plan.
    const QMap<int, TKonteringsreglStateCO *> landet = Regler(QStringLiteral("G-12-4"), -1, -1);
    ASSERT_EQ(landet.keys(), (QList<int>{1, 2}));
    EXPECT_EQ(landet[2]->ejerNiveauKode(), NiveauKode::LANDSNIVEAU);
    EXPECT_EQ(landet[1]->overforselsplanTekst(), QStringLiteral("Kvægbrug"));
    EXPECT_EQ(landet[1]->kontoTekst(), QStringLiteral("Indkøbt foder"));
    // District 4 has a rule of its own for plan 2 but none for plan 1, so the same list mixes the
    // two owners.
    const QMap<int, TKonteringsreglStateCO *> kredsen = Regler(QStringLiteral("G-12-4"), 4, -1);
    EXPECT_EQ(kredsen[1]->ejerNiveauKode(), NiveauKode::LANDSNIVEAU);
    EXPECT_EQ(kredsen[2]->ejerNiveauKode(), NiveauKode::KREDSNIVEAU);
    // The district is not passed, just the property. The server finds the property's district
    // itself and takes the rule from there.
    EXPECT_EQ(Regler(QStringLiteral("G-12-4"), -1, 5001)[2]->ejerNiveauKode(), NiveauKode::KREDSNIVEAU)
        << "the property inherits its district's rule";

    // This is the inherited rule as the district's list showed it, still bearing the id of the
    // national row. Saving it must create a row and not write to that id.
    TKonteringsreglStateCO *regel = kredsen[1];
    // Copied now, because the save puts the new row's id into the same object.
    const QString nationalId = regel->ObjectID();
    // The district number is what makes the save one for district 4. The owner level is not set
    // here; it is read back after the save as the district's.
    regel->Setkredsnr(4);
    regel->SetkontoKvantum1(3);
    regel->SetkontoKvantum1NiveauKode(NiveauKode::KREDSNIVEAU);
    Facade()->gemKonteringsregl(false, regel);
    EXPECT_NE(regel->ObjectID(), nationalId);
    EXPECT_EQ(regel->ejerNiveauKode(), NiveauKode::KREDSNIVEAU);
    EXPECT_EQ(Count(national + " AND kvantum1 = 0"), 1) << "the national rule is left as it was";
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-4' AND plan_nr = 1 AND kreds_nr = 4 "
                    "AND system_nummer = -1 AND kvantum1 = 3"),
        1);
    // The object now bears the district rule's own id, so saving it again changes that row. Two
    // rows remain for plan 1: the national one and the district's.
    Facade()->gemKonteringsregl(false, regel);
    EXPECT_EQ(Count("SELECT count(*) FROM kontering_regel WHERE gruppe_id = 'G-12-4' AND plan_nr = 1"), 2);

    // Fetched anew at the national level, where DEMO may read but not save. The VAT code must
    // still be 1 in the table after the attempt.
    TKonteringsreglStateCO *nationalt = Regler(QStringLiteral("G-12-4"), -1, -1)[1];
    nationalt->SetkontoMoms(2);
    EXPECT_EQ(Afvist([&] { FStub.gemKonteringsregl(false, nationalt->GetState()); }), 1005001);
    EXPECT_EQ(Count(national + " AND konto_moms = 1"), 1);
}

// An individual rule saved twice as new is one, covers its missing goods text, and is deleted only as the
// property's own.
TEST_F(StandinDataoverforselReglerTest, AnIndividualRuleIsKeptUnderItsKey)
{
    // The individual rules for this one goods text. The count goes from 0 to 1 and back to 0 as
    // the rule is proposed, saved and deleted.
    const std::string regler = "SELECT count(*) FROM kontering_regel WHERE ejer_niveau = 3 AND vare_tekst = "
                               "'Kalkammonsalpeter 27 N'";
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Count is used here to read a value and not to count rows: the query selects the delivery's
    // number, which the next calls need.
    const int leverance
        = int(Count("SELECT nummer FROM leverance WHERE status = 1 AND virk_id = '1502-1' AND dato = 20261230"));
    // Gives a proposal, not a stored rule. The company is not passed but comes with the answer,
    // and the account is already filled in; the id stays empty until the save.
    const dataoverforsel::KonteringsreglState ny
        = FStub.opretIndividuelKonteringsregl(5001, QStringLiteral("Kalkammonsalpeter 27 N"), KSKode::KOEB, leverance);
    ASSERT_TRUE(ny);
    EXPECT_TRUE(ny->id().isEmpty());
    EXPECT_EQ(ny->virkId(), QStringLiteral("1502-1"));
    EXPECT_EQ(ny->kontoGrund(), 2110);
    EXPECT_EQ(Count(regler), 0) << "a new rule is not stored until it is saved";

    ny->setId(QStringLiteral("[NEW]1"));
    ny->setKontoMoms(1);
    const dataoverforsel::KonteringsreglState gemt = FStub.gemKonteringsregl(true, ny);
    EXPECT_TRUE(gemt->id().startsWith(QLatin1String("KR-"))) << gemt->id().toStdString();
    // Unlike a new link or group on a held key, an individual rule sent again as new is not
    // refused. It is answered with the id of the stored one, and the count stays at 1.
    EXPECT_EQ(FStub.gemKonteringsregl(true, ny)->id(), gemt->id());
    EXPECT_EQ(Count(regler + " AND system_nummer = 5001 AND kreds_nr = 4"), 1);
    // The rule covers the goods text just as a link to a group does, so it leaves the list of
    // missing texts.
    EXPECT_EQ(Mangler(), QStringList{QStringLiteral("Bindegarn")});
    // A copy, so that the rule itself keeps its account. Account 1234 is not known and is refused
    // before anything is stored.
    auto ukendtKonto = std::make_shared<dataoverforsel::TKonteringsreglState>(*ny);
    ukendtKonto->setKontoGrund(1234);
    EXPECT_EQ(Afvist([&] { FStub.gemKonteringsregl(true, ukendtKonto); }), 1516010);

    // Looked up by property, text and delivery, with the text in small letters against the stored
    // capital.
    QList<TKonteringsreglStateCO *> fundne = Objekter<TKonteringsreglStateCO>(
        Held(Facade()->listIndividuelKonteringsregler(5001, QStringLiteral("kalkammonsalpeter 27 n"), leverance)));
    ASSERT_EQ(fundne.size(), 1);
    EXPECT_EQ(
        Objekter<TKonteringsreglStateCO>(Held(Facade()->listKonteringsregler(5001, QStringLiteral("M")))).size(), 1);

    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    // The copy differs from the stored rule in the property number alone, so that is what the
    // refusal turns on. BONDE may change property 5001 but not 5002, and can therefore delete the
    // rule when it is sent unchanged.
    auto vestergaard = std::make_shared<dataoverforsel::TKonteringsreglState>(*gemt);
    vestergaard->setSystemnr(5002);
    EXPECT_EQ(Afvist([&] { FStub.sletIndividuelKonteringsregl(vestergaard); }), 1005001);
    FStub.sletIndividuelKonteringsregl(gemt);
    EXPECT_EQ(Count(regler), 0);
}

TEST_F(StandinDataoverforselReglerTest, HelpTextsPlanTextsAndErrorTexts)
{
    LogOn(QStringLiteral("BONDE"), QStringLiteral("bonde"));
    const QList<THjelpeVaretekstStateCO *> hjaelp
        = Objekter<THjelpeVaretekstStateCO>(Held(Facade()->listHjaelpeVaretekster(5001)));
    ASSERT_EQ(hjaelp.size(), 3);
    EXPECT_EQ(hjaelp[0]->hjelpeTekst(), QStringLiteral("Fragt"));
    // BONDE may do this on the property 5001. Three texts become two, and HV-2 must be among those
    // left for the next step.
    Facade()->sletHjaelpeVaretekst(hjaelp[0]);
    EXPECT_EQ(Count("SELECT count(*) FROM hjaelpe_varetekst WHERE system_nummer = 5001"), 2);
    // Moves HV-2 to the other property directly in the table. The state sent below has an id and
    // no property number, so the refusal shows that the right is judged by the stored row.
    Execute("UPDATE hjaelpe_varetekst SET system_nummer = 5002 WHERE id = 'HV-2'");
    auto vestergaards = std::make_shared<dataoverforsel::THjelpeVaretekstState>();
    vestergaards->setId(QStringLiteral("HV-2"));
    EXPECT_EQ(Afvist([&] { FStub.sletHjaelpeVaretekst(vestergaards); }), 1005001) << "BONDE only reads Vestergård";
    EXPECT_EQ(Count("SELECT count(*) FROM hjaelpe_varetekst WHERE id = 'HV-2'"), 1);

    // The plans are numbered 1 to 5. A number outside them gives an empty text and not an error.
    for (int plan = 1; plan <= 5; ++plan)
        EXPECT_FALSE(Facade()->hentOvfPlanTekst(plan).isEmpty()) << plan;
    EXPECT_TRUE(Facade()->hentOvfPlanTekst(6).isEmpty());
    // DISTINCT makes this a check that each of the five numbers has a text: one with several rows
    // counts once, and a missing one brings the result below 5.
    EXPECT_EQ(Count("SELECT count(DISTINCT fejl_nr) FROM fejltekst WHERE delopgave_nr = 213 AND fejl_nr IN (26, 28, "
                    "37, 38, 40)"),
        5);
}

// The segments of both types; a property's chosen ones are its items held as yes today; the postings by
// account and segment; a segment with postings is not deleted, and the postings are the national
// administrators'.
TEST_F(StandinDataoverforselReglerTest, SegmentsWithPostings)
{
    LogOn(QStringLiteral("DEMO"), QStringLiteral("demo"));
    // Read before the property's items are put in, to show that a property without items has no
    // segments chosen although five exist.
    TKOVObjectList *alle = Held(Facade()->listAlleKundesegmenter());
    EXPECT_EQ(alle->Count(), 5);
    EXPECT_EQ(Held(Facade()->listValgteKundesegmenter(5001))->Count(), 0);
    // Østergård's plant-farm item yes today, its livestock item ended last year, Vestergård's organic item.
    Execute("INSERT INTO suppl_vaerdi (reference_nummer, niveau, kreds_nummer, system_nummer, produktionsgren, sted, "
            "dato_start, dato_slut, tal, boolsk, dato, ajour_dato, ajour_ini) VALUES (669130, 2, -1, 5001, 0, 0, "
            "20260101, 0, 0, 1, 0, 20260101, 'DEMO'), (669133, 2, -1, 5001, 0, 0, 20250101, 20251231, 0, 1, 0, "
            "20250101, 'DEMO'), (669120, 2, -1, 5002, 0, 0, 20260101, 0, 0, 1, 0, 20260101, 'DEMO')");
    // Of the three items stored above just the first counts. Its end date is 0, which leaves it
    // open; the second ended on 20251231, and the third belongs to property 5002.
    const QList<TKundesegmentStateCO *> valgte
        = Objekter<TKundesegmentStateCO>(Held(Facade()->listValgteKundesegmenter(5001)));
    ASSERT_EQ(valgte.size(), 1);
    EXPECT_EQ(valgte[0]->segmentNavn(), QStringLiteral("Planteavl"));

    // An empty segment list sets no limit, so the cases passing it see the postings of all
    // segments.
    TKOVObjectList ingen;
    // An account number of -1 is left out of the search, whereas a specification of 0 is a value
    // to match. The second and last rows ask for the same account 2010/0: without segments it
    // gives 2, and limited to the segments of type K it gives 0, since none of them has a posting.
    const struct
    {
        const char *Navn;
        int GenerelGrund;
        int GenerelSpec;
        int SegmentGrund;
        TKOVObjectList *Segmenter;
        int Antal;
    } tilfaelde[] = {
        {"all", -1, -1, -1, &ingen, 3},
        {"general account", 2010, 0, -1, &ingen, 2},
        {"segment account", -1, -1, 2210, &ingen, 1},
        {"segments without postings", 2010, 0, -1, Held(Facade()->listKundesegmenterMedType(QLatin1Char('K'))), 0},
    };
    for (const auto &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        EXPECT_EQ(Held(Facade()->listKundeSegmenterOgKontering(
                           t.GenerelGrund, t.GenerelSpec, t.SegmentGrund, -1, t.Segmenter))
                      ->Count(),
            t.Antal);
    }

    // The one posting on segment account 2210. The object is kept past the change of user below:
    // DEMO is refused its delete, and LANDSADM then deletes the same object.
    const QList<TKundesegmentKonteringStateCO *> konteringer = Objekter<TKundesegmentKonteringStateCO>(
        Held(Facade()->listKundeSegmenterOgKontering(-1, -1, 2210, -1, &ingen)));
    ASSERT_EQ(konteringer.size(), 1);
    EXPECT_EQ(konteringer[0]->segmentKontotekst(), QStringLiteral("Udsæd"));
    EXPECT_EQ(Afvist([&] { Facade()->deleteKundesegmentKontering(konteringer[0]); }), 1005001);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    // Segment 11 still has postings, so even the national administrator is refused, now with
    // 1516040 and not with the code for a missing right.
    auto slagtesvin = std::make_shared<dataoverforsel::TKundesegmentState>();
    slagtesvin->setId(QStringLiteral("11"));
    slagtesvin->setKundeSegment(11);
    EXPECT_EQ(Afvist([&] { FStub.deleteKundesegment(slagtesvin); }), 1516040);
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment WHERE kunde_segment = 11"), 1);
    // Must come before segment 12 is deleted: with its posting in place, the segment would be
    // refused as 11 was.
    Facade()->deleteKundesegmentKontering(konteringer[0]);
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment_kontering WHERE kunde_segment = 12"), 0);
    // The copy changes the segment number and nothing else. Row 12 is the one that goes, so the
    // delete follows that number.
    auto malk = std::make_shared<dataoverforsel::TKundesegmentState>(*slagtesvin);
    malk->setKundeSegment(12);
    FStub.deleteKundesegment(malk);
    EXPECT_EQ(Count("SELECT count(*) FROM kundesegment WHERE kunde_segment = 12"), 0);
}

} // namespace StandinDataoverforselReglerTest
} // namespace StandinTest
