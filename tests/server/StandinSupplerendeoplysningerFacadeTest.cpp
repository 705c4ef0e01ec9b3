// The supplementary-information client objects against the stand-in, as the demo consultant works on
// Østergård's (system number 5001, district 4) statement: the items of picture "FI" with the district's
// fixed value, a line saved in two passes, the checked task's question answered both ways, the fixed
// item whose change ends the value before it and stops before the later one, and the refusals of a
// locked task and of a caller without the right, which change nothing.

#include <functional>

#include <QDate>

#include "StandinKasseFixture.h"
#include "controls/AbstraktGridController.h"
#include "interfaces/supplerendeoplysninger/co/LandslogStateCO.h"
#include "interfaces/supplerendeoplysninger/co/MasterStateCO.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/MultiError.h"
#include "modules/main/SystemKlasse.h"
#include "modules/supplerendeoplysninger/businessclasses/LandSupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/LandsloglinieStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningBatchCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerFacadeCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningerParamStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeoplysningerRegistration.h"
#include "platform/Kalender.h"

namespace StandinTest {
namespace StandinSupplerendeoplysningerFacadeTest {

using supplerendeoplysninger::SupplOplDialogbetegnelse;
using supplerendeoplysninger::SupplOplNiveau;

// Reference number of the first item picture "FI" lists. Some SQL texts below spell 110100 out, so
// a change here has to be made there too.
constexpr int kAnsatte = 110100;

// Walks the list from the front and answers the first match; 0 stands both for a match at the head
// and for no match. The cast is unchecked, so the list may hold national values only.
int IndeksAf(TKOVObjectList *Liste, int ReferenceNummer)
{
    for (int i = 0; i < Liste->Count(); ++i)
        if (static_cast<TLandSupplerendeOplysningStateCO *>(Liste->Objects(i))->referenceNummer() == ReferenceNummer)
            return i;
    return 0;
}
// The third item of picture "FI", a yes/no item whose value comes from the district level.
constexpr int kRenteaftale = 110120;
// An item of picture "KK" that starts with exactly two stored values for the property, one before
// this year and one after it.
constexpr int kLagerkapacitet = 110210;

// The code of the error a save leaves on its line; 0 for none, -1 for another failure.
int LinieFejl(const std::function<void()> &Call)
{
    // Turns the outcome of a save into one number, so that a test can compare a refusal with its
    // code in a single line.
    try {
        Call();
    } catch (const EKOVSaveException &e) {
        // The exception's own error goes first; without one, the error on the object it carries is
        // read. With neither the answer is -1, so a failure without a code is not taken for the 0
        // of a save that went through.
        const TKOVError *fejl = e.Error() ? e.Error() : (e.Object() ? e.Object()->Error() : nullptr);
        return fejl ? fejl->Code() : -1;
    } catch (...) {
        return -1;
    }
    return 0;
}

// The tests take their periods from today's year, so the dates they expect must be calculated from
// it and not written out.
int Aar()
{
    return Kalender::IDag().year();
}

// Answers every box with the given button and counts them.
class TSupplSvar
{
public:
    // The hook keeps a pointer to this object, so the object has to live until the last call that
    // may ask a question has returned.
    explicit TSupplSvar(int Svar)
    {
        SetMessageBoxHook([this, Svar](const TKOVMessageBoxRequest &) {
            ++Antal;
            return Svar;
        });
    }
    // Takes the hook off before the object is gone. It sets none rather than putting an earlier
    // one back, so two of these must not be nested.
    ~TSupplSvar() { SetMessageBoxHook(nullptr); }

    int Antal = 0;
};

// Lists and single objects the tests receive are noted in FLister and FHeld and freed in TearDown,
// so a test stopped halfway by an ASSERT still gives them back.
class StandinSupplerendeoplysningerFacadeTest : public StandinKasseTest
{
protected:
    void SetUp() override
    {
        RegisterSupplerendeoplysningerClasses();
        StandinKasseTest::SetUp();
    }

    // The held lists and objects are freed first, while what the base fixture set up still stands;
    // its own TearDown comes last.
    void TearDown() override
    {
        for (TKOVObjectList *liste : std::as_const(FLister)) {
            TKOVObjectList *owned = liste;
            FreeAndNilObjectList(owned);
        }
        for (TKOVForretningsKlasse *obj : std::as_const(FHeld))
            TKOVForretningsKlasse::Free(obj);
        StandinKasseTest::TearDown();
    }

    TSupplerendeOplysningerFacadeCO &Facade() { return *FSystem->supplerendeOplysningerFacade(); }

    // The property's parameters of picture "FI" or "KK" for a year's statement.
    TSupplerendeOplysningerParamStateCO *Param(const QString &Billede, int Aar, int System = 5001)
    {
        // Each call makes a new object, so a test can change one, such as its level, without
        // touching the parameters of another call.
        auto *p = CreateNew<TSupplerendeOplysningerParamStateCO>();
        FHeld.append(p);
        p->SetdialogBetegnelse(SupplOplDialogbetegnelse::MED_GENNEMLAESNING);
        p->SetopgorelseUndertype(Billede);
        p->Setniveau(SupplOplNiveau::EJENDOMS_NIVEAU);
        p->SetkredsNummer(kKreds);
        p->SetsystemNummer(System);
        TKOVDate primo, ultimo;
        // Dates are numbers of the form yyyymmdd: for 2024, 2024 * 10000 + 101 gives 20240101 and
        // 2024 * 10000 + 1231 gives 20241231. The parameter Aar hides the function of that name in
        // here.
        primo.SetAsInteger(Aar * 10000 + 101);
        ultimo.SetAsInteger(Aar * 10000 + 1231);
        p->SetdatoPrimo(&primo);
        p->SetdatoUltimo(&ultimo);
        return p;
    }

    // The line of one item as the picture lists it.
    TSupplerendeOplysningBatchCO *Linie(TSupplerendeOplysningerParamStateCO *P, int Reference)
    {
        TMultiError *fejl = nullptr;
        TKOVObjectList *liste = Facade().listSupplerendeOplysninger(P, fejl);
        // Noted before the search, so the list is freed on both ways out, and the item the line is
        // made from stays alive for the rest of the test.
        FLister.append(liste);
        for (int i = 0; i < liste->Count(); ++i) {
            auto *opl = static_cast<TSupplerendeOplysningStateCO *>(liste->Objects(i));
            if (opl->referenceNummer() == Reference) {
                auto *linie = TSupplerendeOplysningBatchCO::CreateFraOplysning(opl);
                FHeld.append(linie);
                return linie;
            }
        }
        // ADD_FAILURE records the failure but does not stop the test. Callers therefore check the
        // null pointer with ASSERT_TRUE before they use the line.
        ADD_FAILURE() << "no item " << Reference;
        return nullptr;
    }

    // The property's stored values of an item, as "start-end:hundredths" in date order.
    QStringList Vaerdier(int Reference, int System = 5001) const
    {
        QStringList result;
        const std::string sql = "SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = "
            + std::to_string(Reference) + " AND system_nummer = " + std::to_string(System);
        // Count answers one number a query, so the rows are counted first and then fetched field
        // by field.
        const qint64 antal = Count(sql);
        for (qint64 i = 0; i < antal; ++i) {
            // Row i is found by its place in date order: with two rows, offsets 0 and 1. Each
            // field is a query of its own, so the fields belong together only while start dates
            // differ and nothing is saved meanwhile.
            const std::string raekke = " ORDER BY dato_start LIMIT 1 OFFSET " + std::to_string(i);
            const auto felt = [&](const char *Kolonne) {
                return Count("SELECT " + std::string(Kolonne) + " FROM suppl_vaerdi WHERE reference_nummer = "
                    + std::to_string(Reference) + " AND system_nummer = " + std::to_string(System) + raekke);
            };
            // A value of 7 for the whole of 2024 reads "20240101-20241231:700"; an open end reads
            // 0, as in "20250101-0:150000".
            result.append(QStringLiteral("%1-%2:%3").arg(felt("dato_start")).arg(felt("dato_slut")).arg(felt("tal")));
        }
        return result;
    }

    // Notes an object for TearDown and hands it back, so it can wrap the expression that creates
    // it. Param and Linie note their objects themselves; noting one again would free it twice.
    template<class T>
    T *Held(T *Obj)
    {
        FHeld.append(Obj);
        return Obj;
    }
    // For a list the compiler prefers this overload to the template, so lists land in FLister and
    // are freed as lists.
    TKOVObjectList *Held(TKOVObjectList *Liste)
    {
        FLister.append(Liste);
        return Liste;
    }

    QList<TKOVObjectList *> FLister;
    QList<TKOVForretningsKlasse *> FHeld;
};

TEST_F(StandinSupplerendeoplysningerFacadeTest, APictureListsItsItemsWithTheValueOfTheNearestLevel)
{
    TMultiError *fejl = nullptr;
    TKOVObjectList *liste = Facade().listSupplerendeOplysninger(Param(QStringLiteral("FI"), Aar()), fejl);
    FLister.append(liste);
    // An ASSERT, since the objects at index 0 and 2 are read next.
    ASSERT_EQ(liste->Count(), 3);
    const auto *ansatte = static_cast<TSupplerendeOplysningStateCO *>(liste->Objects(0));
    EXPECT_EQ(ansatte->referenceNummer(), kAnsatte);
    EXPECT_EQ(ansatte->display(), QStringLiteral("3"));
    EXPECT_EQ(ansatte->oplysningNiv(), SupplOplNiveau::EJENDOMS_NIVEAU);
    const auto *rente = static_cast<TSupplerendeOplysningStateCO *>(liste->Objects(2));
    EXPECT_EQ(rente->referenceNummer(), kRenteaftale);
    EXPECT_EQ(rente->display(), QStringLiteral("Ja"));
    EXPECT_EQ(rente->oplysningNiv(), SupplOplNiveau::KREDS_NIVEAU) << "the district's fixed value shows";
    EXPECT_FALSE(rente->periodespecifik());
    EXPECT_EQ(fejl, nullptr);
}

TEST_F(StandinSupplerendeoplysningerFacadeTest, ALineIsSavedInTwoPassesAndTheCheckedTasksQuestionDecides)
{
    const int aar = Aar();
    TOpdateringsTilstand tilstand;
    TSupplerendeOplysningBatchCO *linie = Linie(Param(QStringLiteral("FI"), aar), kAnsatte);
    ASSERT_TRUE(linie);
    // Index 0 is the field that oplysning01() reads back.
    linie->saetOplysning(0, QStringLiteral("7"));
    linie->commitTilServer(Param(QStringLiteral("FI"), aar), &tilstand);
    // The typed 7 is stored in hundredths, as 700, over the whole period of the parameters.
    EXPECT_EQ(
        Vaerdier(kAnsatte), QStringList{QStringLiteral("%1-%2:700").arg(aar * 10000 + 101).arg(aar * 10000 + 1231)});

    // Last year's task, checked: the question comes once; No keeps the line unsaved, Yes saves.
    const std::string tjekket = "UPDATE opgoerelsesopgave SET tilstand_opgoerelse = 'T' WHERE system_nummer = 5001 "
                                "AND dato_fra = "
        + std::to_string((aar - 1) * 10000 + 101);
    // Written straight to the table: the task starts out locked, as the test of the locked task
    // relies on, and a locked task would refuse the save instead of asking.
    Execute(tjekket);
    // No has to come first: it expects no stored value, and after a Yes there would be one.
    for (const int svar : {KOVMessageBox::IDNO, KOVMessageBox::IDYES}) {
        SCOPED_TRACE(svar);
        TSupplSvar boks(svar);
        // A new state each round, so the mark a No leaves does not follow into the round that
        // answers Yes.
        TOpdateringsTilstand spurgt;
        TSupplerendeOplysningBatchCO *sidste = Linie(Param(QStringLiteral("FI"), aar - 1), kAnsatte);
        ASSERT_TRUE(sidste);
        sidste->saetOplysning(0, QStringLiteral("4"));
        // A No is not an error to the caller: the commit returns normally and only the mark in the
        // state, checked below, tells that nothing was saved.
        EXPECT_NO_THROW(sidste->commitTilServer(Param(QStringLiteral("FI"), aar - 1), &spurgt));
        EXPECT_EQ(boks.Antal, 1);
        EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = 110100 AND dato_start = "
                      + std::to_string((aar - 1) * 10000 + 101)),
            svar == KOVMessageBox::IDYES ? 1 : 0);
        EXPECT_EQ(spurgt.ErJa(QStringLiteral("SoOtSpørgsmålIkkeOK")), svar == KOVMessageBox::IDNO);
    }
}

TEST_F(StandinSupplerendeoplysningerFacadeTest, AFixedItemsNewValueEndsTheOneBeforeAndStopsBeforeTheLaterOne)
{
    const int aar = Aar();
    const QStringList foer = Vaerdier(kLagerkapacitet);
    ASSERT_EQ(foer.size(), 2);
    TOpdateringsTilstand tilstand;
    TSupplerendeOplysningBatchCO *linie = Linie(Param(QStringLiteral("KK"), aar), kLagerkapacitet);
    ASSERT_TRUE(linie);
    linie->saetOplysning(0, QStringLiteral("130"));
    // The first commit is expected to throw. The exception carries the three values as they would
    // become: for 2024 the earlier one ends 20231231, the new one runs 20240101 to 20241231 and
    // the later one starts 20250101.
    try {
        linie->commitTilServer(Param(QStringLiteral("KK"), aar), &tilstand);
        ADD_FAILURE() << "the consequences were not shown";
    } catch (const ESORetFastOplysningKonsekvens &e) {
        ASSERT_TRUE(e.Foer() && e.Ny() && e.Efter());
        EXPECT_EQ(e.Foer()->datoSlut()->AsInteger(), (aar - 1) * 10000 + 1231);
        EXPECT_EQ(e.Ny()->datoStart()->AsInteger(), aar * 10000 + 101);
        EXPECT_EQ(e.Ny()->datoSlut()->AsInteger(), aar * 10000 + 1231);
        EXPECT_EQ(e.Efter()->datoStart()->AsInteger(), (aar + 1) * 10000 + 101);
    }
    EXPECT_EQ(Vaerdier(kLagerkapacitet), foer) << "nothing changes before the user accepts";

    // The acceptance is a mark in the state. The same line, still holding 130, is then committed
    // again with that state and goes through.
    tilstand.SaetJa(QStringLiteral("SoOtRetFastOplysningOK"));
    linie->commitTilServer(Param(QStringLiteral("KK"), aar), &tilstand);
    // The new 130 is stored as 13000 and closed at the year's end because a later value follows;
    // that later value keeps its open end, written 0.
    EXPECT_EQ(Vaerdier(kLagerkapacitet),
        (QStringList{QStringLiteral("%1-%2:120000").arg((aar - 2) * 10000 + 101).arg((aar - 1) * 10000 + 1231),
            QStringLiteral("%1-%2:13000").arg(aar * 10000 + 101).arg(aar * 10000 + 1231),
            QStringLiteral("%1-0:150000").arg((aar + 1) * 10000 + 101)}));

    // Deleting the new value shows the one before, which then holds on in its place.
    TOpdateringsTilstand sletning;
    // sletning starts without the acceptance given for the change, so the deletion has to show its
    // own consequences.
    try {
        linie->sletOgCommit(Param(QStringLiteral("KK"), aar), &sletning);
        ADD_FAILURE() << "the deletion's consequences were not shown";
    } catch (const ESORetFastOplysningKonsekvens &e) {
        EXPECT_TRUE(e.Sletning());
        ASSERT_TRUE(e.Foer());
        EXPECT_EQ(e.Foer()->datoStart()->AsInteger(), (aar - 2) * 10000 + 101);
    }
    sletning.SaetJa(QStringLiteral("SoOtRetFastOplysningOK"));
    linie->sletOgCommit(Param(QStringLiteral("KK"), aar), &sletning);
    // Equal to the list read at the start, so the earlier value has its former end back as well.
    EXPECT_EQ(Vaerdier(kLagerkapacitet), foer);

    // The district's consultant changes the district's fixed value from this year on.
    TSupplerendeOplysningerParamStateCO *kreds = Param(QStringLiteral("FI"), aar);
    // The level is set on the parameters that serve both the listing and the save, so the line is
    // read and stored at the district.
    kreds->Setniveau(SupplOplNiveau::KREDS_NIVEAU);
    TSupplerendeOplysningBatchCO *distrikt = Linie(kreds, kRenteaftale);
    ASSERT_TRUE(distrikt);
    distrikt->saetOplysning(0, QStringLiteral("nej"));
    // sletning still carries the acceptance, so the change of this fixed item is expected to be
    // stored at the first commit.
    distrikt->commitTilServer(kreds, &sletning);
    // "nej" is stored as boolsk = 0, and niveau = 1 marks the district's rows.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE reference_nummer = 110120 AND niveau = 1 AND boolsk = 0 "
                    "AND dato_start = "
                  + std::to_string(aar * 10000 + 101)),
        1);
}

TEST_F(StandinSupplerendeoplysningerFacadeTest, ALockedTaskAndACallerWithoutTheRightChangeNothing)
{
    const int aar = Aar();
    // The number of rows shows a value added or removed, the sum below a number changed in place;
    // both are compared again at the end.
    const qint64 vaerdier = Count("SELECT count(*) FROM suppl_vaerdi");
    const qint64 summen = Count("SELECT sum(tal) FROM suppl_vaerdi");
    TOpdateringsTilstand tilstand;

    // Last year's task is locked.
    TSupplerendeOplysningBatchCO *laast = Linie(Param(QStringLiteral("FI"), aar - 1), kAnsatte);
    ASSERT_TRUE(laast);
    laast->saetOplysning(0, QStringLiteral("9"));
    EXPECT_EQ(LinieFejl([&] { laast->commitTilServer(Param(QStringLiteral("FI"), aar - 1), &tilstand); }), 1110040);
    EXPECT_EQ(laast->oplysning01(), QStringLiteral("9")) << "the line keeps what was typed";

    // The farmer may only read Vestergård (5002).
    LogOn(QStringLiteral("LANDMAND"), QStringLiteral("landmand"));
    // Reading is enough to list the line; the refusal comes only at the save.
    TSupplerendeOplysningBatchCO *fremmed = Linie(Param(QStringLiteral("FI"), aar, 5002), kAnsatte);
    ASSERT_TRUE(fremmed);
    fremmed->saetOplysning(0, QStringLiteral("9"));
    EXPECT_EQ(LinieFejl([&] { fremmed->commitTilServer(Param(QStringLiteral("FI"), aar, 5002), &tilstand); }), 1005001);

    // Legalised on Østergård, he still may not change the district's value from its dialog.
    TSupplerendeOplysningerParamStateCO *kreds = Param(QStringLiteral("FI"), aar);
    kreds->Setniveau(SupplOplNiveau::KREDS_NIVEAU);
    TSupplerendeOplysningBatchCO *distrikt = Linie(kreds, kRenteaftale);
    ASSERT_TRUE(distrikt);
    distrikt->saetOplysning(0, QStringLiteral("nej"));
    TOpdateringsTilstand accepteret;
    // Accepted beforehand, so that the missing right and not the question of consequences is what
    // stops the save.
    accepteret.SaetJa(QStringLiteral("SoOtRetFastOplysningOK"));
    EXPECT_EQ(LinieFejl([&] { distrikt->commitTilServer(kreds, &accepteret); }), 1110050);

    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi"), vaerdier);
    EXPECT_EQ(Count("SELECT sum(tal) FROM suppl_vaerdi"), summen);
}

// The national values, master definitions and run logs: read by everyone, kept by the national
// administrator; the consultant's change is refused and changes nothing.
TEST_F(StandinSupplerendeoplysningerFacadeTest, NationalItemsMastersAndRunLogsAreTheNationalAdministrators)
{
    // The objects are built once and sent by both users, so that only the caller differs between
    // the refused and the accepted calls.
    auto *land = Held(CreateNew<TLandSupplerendeOplysningStateCO>());
    land->SetreferenceNummer(kAnsatte);
    land->SetindholdDecimalKode(2);
    land->Setindhold(1250);
    TKOVDate fra;
    fra.SetAsInteger(20200101);
    land->SetgyldighedFraDato(&fra);
    auto *master = Held(CreateNew<TMasterStateCO>());
    master->SetreferenceNummer(119990);
    master->SetreferenceTekst(QStringLiteral("Ny landsoplysning"));
    auto *log = Held(CreateNew<TLandslogStateCO>());
    log->SetrefNr(kAnsatte);
    TKOVDate koersel;
    koersel.SetAsInteger(20240601);
    log->Setkoerselsdato(&koersel);
    auto *linier = new TKOVObjectList;
    FLister.append(linier);
    for (const char *hvisSaa : {"H", "S"}) {
        auto *linie = CreateNew<TLandsloglinieStateCO>();
        linie->SethvisSaa(QString::fromLatin1(hvisSaa));
        linie->Setfra(1000);
        linie->Settil(1999);
        linier->Add(linie);
    }
    const qint64 vaerdier = Count("SELECT count(*) FROM suppl_vaerdi");
    const qint64 koersler = Count("SELECT count(*) FROM suppl_landslog");
    const qint64 koerselslinier = Count("SELECT count(*) FROM suppl_landsloglinie");
    TMultiError *fejl = nullptr;
    // The consultant is still logged on here, and all three saves answer the same code.
    EXPECT_EQ(LinieFejl([&] { Facade().gemLandSupplerendeOplysning(land); }), 1005001);
    EXPECT_EQ(LinieFejl([&] { Facade().saveMaster(master, fejl); }), 1005001);
    EXPECT_EQ(LinieFejl([&] { Facade().gemLandslog(log, linier); }), 1005001);
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi"), vaerdier);
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_oplysning WHERE reference_nummer = 119990"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landslog"), koersler);

    LogOn(QStringLiteral("LANDSADM"), QStringLiteral("landsadm"));
    EXPECT_EQ(LinieFejl([&] { Facade().gemLandSupplerendeOplysning(land); }), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE niveau = 0 AND reference_nummer = 110100 AND tal = 1250 "
                    "AND dato_start = 20200101 AND dato_slut = 0"),
        1);
    // Counted after the save, so the new value is included; the delete below must bring it down by
    // exactly one.
    const qint64 nationale = Count("SELECT count(*) FROM suppl_vaerdi WHERE niveau = 0");
    // -1 for both dates sets no bounds: the list must be as long as the table's national rows.
    TKOVObjectList *alle = Held(Facade().listLandSupplerendeOplysninger(-1, -1));
    ASSERT_EQ(alle->Count(), nationale);
    const auto *gemt = static_cast<TLandSupplerendeOplysningStateCO *>(alle->Objects(IndeksAf(alle, kAnsatte)));
    EXPECT_EQ(gemt->gyldighedTilDato()->AsInteger(), 0) << "an open end shows empty";
    // The period ends 20191231, the day before the saved value starts, and no other national value
    // may fall in it either.
    EXPECT_EQ(Held(Facade().listLandSupplerendeOplysninger(20100101, 20191231))->Count(), 0);
    Facade().sletLandSupplerendeOplysning(land);
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_vaerdi WHERE niveau = 0"), nationale - 1);

    Facade().saveMaster(master, fejl);
    EXPECT_EQ(fejl, nullptr);
    // Part of the text is enough: "landsoplys" finds "Ny landsoplysning".
    TKOVObjectList *fundet = Held(Facade().listMaster(QStringLiteral("landsoplys")));
    ASSERT_EQ(fundet->Count(), 1);
    EXPECT_EQ(static_cast<TMasterStateCO *>(fundet->Objects(0))->referenceNummer(), 119990);
    Facade().deleteMaster(master);
    EXPECT_EQ(master->sletKode(), u'S') << "a delete marks the master";
    // Unlike the national value above, whose row goes away, the master's row stays and carries the
    // mark 'S'.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_master WHERE reference_nummer = 119990 AND slet_kode = 'S'"), 1);
    auto *brugt = Held(CreateNew<TMasterStateCO>());
    brugt->SetreferenceNummer(kAnsatte);
    EXPECT_EQ(LinieFejl([&] { Facade().deleteMaster(brugt); }), 1110061) << "an item with values stays";

    Facade().gemLandslog(log, linier);
    TKOVObjectList *logs = nullptr;
    TKOVObjectList *hentede = nullptr;
    // Looks the run up by date and reference number and hands back two lists, the logs and their
    // lines, which the test must free.
    Facade().hentLandslog(&koersel, kAnsatte, fejl, logs, hentede);
    FLister.append(logs);
    FLister.append(hentede);
    ASSERT_EQ(logs->Count(), 1);
    ASSERT_EQ(hentede->Count(), 2);
    // The lines come back in the order they were saved, "H" and then "S".
    EXPECT_EQ(static_cast<TLandsloglinieStateCO *>(hentede->Objects(1))->hvisSaa(), QStringLiteral("S"));
    Facade().sletLandslog(static_cast<TLandslogStateCO *>(logs->Objects(0)));
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landslog"), koersler);
    // Deleting the log takes its two lines with it, so both tables are back at their first counts.
    EXPECT_EQ(Count("SELECT count(*) FROM suppl_landsloglinie"), koerselslinier);
}

} // namespace StandinSupplerendeoplysningerFacadeTest
} // namespace StandinTest
