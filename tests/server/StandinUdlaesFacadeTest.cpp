// The data-export facade object against the stand-in: the demo filters and templates as the demo
// consultant sees them from Østergård (property 10001, system number 5001), a property filter and template
// saved and deleted with their rows, the export record, and the farmer's refusals on the district's
// template, which change nothing.

#include <functional>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "StandinPaaloggetFixture.h"
#include "interfaces/udlaes/dk_kov_q27_udlaes_co.h"
#include "interfaces/udlaesdebetkredit/dk_kov_q27_udlaesdebetkredit_co.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udlaes/businessclasses/ExportFilterStateCO.h"
#include "modules/udlaes/businessclasses/ExportFilterTypeStateCO.h"
#include "modules/udlaes/businessclasses/UdlaesDebetKreditFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesFacadeCO.h"
#include "modules/udlaes/businessclasses/UdlaesRegistration.h"
#include "modules/udlaes/businessclasses/UdlaesSkabelonStateCO.h"
#include "modules/udlaes/businessclasses/UdtraekFiler.h"

namespace StandinTest {
namespace StandinUdlaesFacadeTest {

// Drives the two export facades through a logged-in session and holds each answer up against SQL
// on the same tables, so that the expected numbers follow the demo data instead of being written
// down here. The fixture keeps the lists the facades hand back, finds objects in them by name and
// turns a refusal into its code. Runs start from an export record's id or from a kind of
// debit/credit export, and their errors come back through a pointer the test deletes. Tests that
// switch user read what they need as the demo consultant first and log in as another user
// afterwards.
constexpr int kOestergaard = 5001;
// The code expected wherever a user lacks the right to what he asks for; Afvist gives it back
// whether it came on the exception or on the object.
constexpr int kIngenAdgang = 1005001;

// Ownership is split: lists from the facades go into FLister and live until TearDown, and the
// objects found in them with them. Objects from CreateNew and hentUdlaesData are freed by the test
// itself.
class StandinUdlaesFacadeTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        // Comes before the base class's SetUp, so that the export classes are registered by the
        // time the session is set up.
        RegisterUdlaesClasses();
        StandinPaaloggetTest::SetUp();
    }

    // The lists go before the base class takes the session down, the reverse of the order in which
    // they came about.
    void TearDown() override
    {
        for (TKOVObjectList *liste : std::as_const(FLister)) {
            // The local copy is what the helper gets; FLister keeps its old pointers, which is
            // harmless only because nothing reads them afterwards and GoogleTest makes a new
            // fixture object for each test.
            TKOVObjectList *owned = liste;
            FreeAndNilObjectList(owned);
        }
        StandinPaaloggetTest::TearDown();
    }

    // Asks FSystem at each call instead of keeping a reference, so that calls after a LogInd go
    // through the session as that login left it.
    TUdlaesFacadeCO &Facade() { return *FSystem->udlaesFacade(); }

    // Every call fetches anew and adds one more list; an earlier list and the objects taken from
    // it stay valid until TearDown.
    TKOVObjectList *Filtre()
    {
        FLister.append(Facade().listExportFiltre(kDemoKreds, kOestergaard, QString()));
        return FLister.last();
    }

    // Since each call asks the facade again, this is also how a test sees its own saves, and how
    // it sees what another user is shown after a LogInd.
    TKOVObjectList *Skabeloner()
    {
        FLister.append(Facade().listUdlaesSkabeloner(kDemoKreds, kOestergaard));
        return FLister.last();
    }

    // Linear search that gives the first object whose Felt equals Navn exactly, or null when none
    // does. The object still belongs to Liste and must not be freed. The cast is unchecked, so T
    // has to be the class the list really holds.
    template<class T>
    static T *Navngivet(TKOVObjectList *Liste, const QString &Navn, QString (T::*Felt)() const)
    {
        for (int i = 0; i < Liste->Count(); ++i) {
            auto *o = static_cast<T *>(Liste->Objects(i));
            if ((o->*Felt)() == Navn)
                return o;
        }
        return nullptr;
    }

    // The code of the refusal Call meets (left on Objekt by a save); 0 when it goes through.
    static int Afvist(const std::function<void()> &Call, const TKOVForretningsKlasse *Objekt)
    {
        // Only these two exception classes are turned into a code. Anything else passes through
        // and fails the test, so that an unexpected breakdown is not taken for a refusal.
        try {
            Call();
        } catch (const EInvalidStateException &e) {
            return e.errorCode();
        } catch (const EKOVSaveException &e) {
            // A read's refusal rides on the exception, a save's on the object.
            const TKOVError *fejl = Objekt && Objekt->Error() ? Objekt->Error() : e.Error();
            // -1 stands for a refusal that carries no error object, which keeps it apart from the
            // 0 of a call that went through.
            return fejl ? fejl->Code() : -1;
        }
        return 0;
    }

    // A list must be appended here before the first ASSERT on it: a failing ASSERT leaves the test
    // body at once, and only TearDown would then free the list.
    QList<TKOVObjectList *> FLister;
};

// Filters are taken by position, so their order is part of what is tested; templates are found by
// name, so theirs is not.
TEST_F(StandinUdlaesFacadeTest, DemoFiltersAndTemplatesAsTheLevelsSeeThem)
{
    TKOVObjectList *filtre = Filtre();
    // ASSERT and not EXPECT, because the next lines index the list.
    ASSERT_EQ(filtre->Count(), 2);
    auto *standard = static_cast<TExportFilterStateCO *>(filtre->Objects(0));
    auto *revisor = static_cast<TExportFilterStateCO *>(filtre->Objects(1));
    EXPECT_EQ(standard->filterNavn(), QStringLiteral("Standard"));
    EXPECT_EQ(standard->ejerNiveau(), QLatin1Char('L'));
    EXPECT_EQ(revisor->filterNavn(), QStringLiteral("Revisor"));
    EXPECT_EQ(revisor->ejerNiveau(), QLatin1Char('K'));
    for (auto *f : {standard, revisor}) {
        ASSERT_EQ(f->exportFilterTyper()->Count(), 9) << f->filterNavn().toStdString();
        // Nine types in all and a hit for each number from 0 to 8. The null check stands before
        // the separators are read, since a missing number would otherwise crash the run instead of
        // failing it.
        for (int nr = 0; nr < 9; ++nr) {
            const TExportFilterTypeStateCO *t = f->FindFilterType(nr);
            ASSERT_NE(t, nullptr) << nr;
            EXPECT_EQ(t->feltSeparator(), QLatin1Char(';'));
            EXPECT_EQ(t->decimalSeparator(), QLatin1Char(','));
            EXPECT_EQ(t->tusindtalSeparator(), QLatin1Char('.'));
        }
    }
    // "ÅÅÅÅ-MM-DD" against "DD.MM.ÅÅÅÅ" with the sign of the two status data sets reversed.
    EXPECT_EQ(standard->FindFilterType(0)->datoFormat(), 0);
    EXPECT_EQ(revisor->FindFilterType(0)->datoFormat(), 10);
    EXPECT_FALSE(revisor->FindFilterType(0)->vendFortegn());
    EXPECT_TRUE(revisor->FindFilterType(2)->vendFortegn());
    EXPECT_TRUE(revisor->FindFilterType(3)->vendFortegn());
    EXPECT_FALSE(standard->FindFilterType(2)->vendFortegn());

    TKOVObjectList *skabeloner = Skabeloner();
    ASSERT_EQ(skabeloner->Count(), 2);
    auto *revision = Navngivet(skabeloner, QStringLiteral("Revision"), &TUdlaesSkabelonStateCO::skabelonNavn);
    auto *kasse = Navngivet(skabeloner, QStringLiteral("Kasse og status"), &TUdlaesSkabelonStateCO::skabelonNavn);
    // Both pointers come from a search that may give null and are dereferenced from here on.
    ASSERT_TRUE(revision && kasse);
    EXPECT_EQ(revision->ejerNiveau(), QLatin1Char('K'));
    // A template refers to its filter by object id. The two ids compared come from separate lists,
    // so this shows that they agree across calls.
    EXPECT_EQ(revision->exportFilterId(), revisor->ObjectID());
    EXPECT_EQ(kasse->ejerNiveau(), QLatin1Char('E'));
    EXPECT_EQ(kasse->exportFilterId(), standard->ObjectID());
    EXPECT_TRUE(kasse->kassePost());

    // The export record names the property's chosen template by id and repeats that template's
    // level, 'E' here. The object is the caller's to free, and the checks on it are EXPECTs so
    // that the Free is reached.
    TUdlaesDataStateCO *data = Facade().hentUdlaesData(kOestergaard);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->udlaesSkabelonId(), kasse->ObjectID());
    EXPECT_EQ(data->skabelonNiveau(), QLatin1Char('E'));
    TKOVForretningsKlasse::Free(data);
}

// The filter is saved before the template because the template needs its id, and the two are taken
// away in the opposite order.
TEST_F(StandinUdlaesFacadeTest, PropertyFilterAndTemplateSavedChangedAndDeleted)
{
    auto *filter = CreateNew<TExportFilterStateCO>();
    filter->SetejerNiveau(QLatin1Char('E'));
    filter->SetfilterNavn(QStringLiteral("Egen"));
    // A fresh filter already has its types, so one can be looked up and changed without being
    // added first.
    filter->FindFilterType(4)->SetdatoFormat(3);
    Facade().saveExportFilter(kDemoKreds, kOestergaard, filter);
    // The save writes the new id back onto the object passed in. The template below depends on it,
    // hence ASSERT.
    ASSERT_FALSE(filter->ObjectID().isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_filter WHERE system_nummer = 5001 AND navn = 'Egen' AND id = ?1",
                  filter->ObjectID()),
        1);
    // Read from the object that was saved, so it holds that saving leaves the changed type in
    // place on it.
    EXPECT_EQ(filter->FindFilterType(4)->datoFormat(), 3);

    auto *skabelon = CreateNew<TUdlaesSkabelonStateCO>();
    skabelon->SetejerNiveau(QLatin1Char('E'));
    skabelon->SetskabelonNavn(QStringLiteral("Egen skabelon"));
    skabelon->SetexportFilterId(filter->ObjectID());
    skabelon->SetkassePost(true);
    Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, skabelon);
    ASSERT_FALSE(skabelon->ObjectID().isEmpty());
    // The second save goes with an object that now has an id and must change its row. A count of 1
    // under the new name and the hit in a freshly fetched list show that the rename arrived.
    skabelon->SetskabelonNavn(QStringLiteral("Omdøbt"));
    Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, skabelon);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_skabelon WHERE system_nummer = 5001 AND navn = 'Omdøbt'"), 1);
    EXPECT_NE(Navngivet(Skabeloner(), QStringLiteral("Omdøbt"), &TUdlaesSkabelonStateCO::skabelonNavn), nullptr);

    // A template without a filter stores nothing.
    auto *udenFilter = CreateNew<TUdlaesSkabelonStateCO>();
    udenFilter->SetejerNiveau(QLatin1Char('E'));
    udenFilter->SetskabelonNavn(QStringLiteral("Uden filter"));
    // The object is passed to Afvist as well, since a refused save leaves its error there. The
    // count after it uses the name alone, because no id can be relied on for an object that was
    // not stored.
    EXPECT_EQ(Afvist([&] { Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, udenFilter); }, udenFilter), 1507107);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_skabelon WHERE navn = 'Uden filter'"), 0);
    TKOVForretningsKlasse::Free(udenFilter);

    // The ids are copied out because the objects are freed before the last two counts, which need
    // them.
    const QString skabelonId = skabelon->ObjectID();
    const QString filterId = filter->ObjectID();
    // The template goes first, as it refers to the filter by id. Deleting removes the rows only;
    // the objects remain the test's and are freed just below.
    Facade().deleteUdlaesSkabelon(skabelon);
    Facade().deleteExportFilter(filter);
    TKOVForretningsKlasse::Free(skabelon);
    TKOVForretningsKlasse::Free(filter);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_skabelon WHERE id = ?1", skabelonId), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_filter WHERE id = ?1", filterId), 0);
}

TEST_F(StandinUdlaesFacadeTest, FarmerMayChangeHisPropertysButNotTheDistrictsTemplate)
{
    // Read while the demo consultant is still logged in, so that the later counts are tied to a
    // row chosen independently of what the farmer's list shows.
    const QString revisionId
        = Navngivet(Skabeloner(), QStringLiteral("Revision"), &TUdlaesSkabelonStateCO::skabelonNavn)->ObjectID();
    // The third field is the user type, 30 for the farmer, and the last the property number he
    // logs in for; the district's users further down give 0 there.
    LogInd(TPaalogning{QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, 10001});
    const qint64 foer = Count("SELECT count(*) FROM udlaes_skabelon WHERE navn = 'Revision' AND id = ?1", revisionId);
    ASSERT_EQ(foer, 1);

    // Found through the farmer's own list: he is shown the district's template even though he may
    // not change it.
    auto *revision = Navngivet(Skabeloner(), QStringLiteral("Revision"), &TUdlaesSkabelonStateCO::skabelonNavn);
    ASSERT_NE(revision, nullptr);
    revision->SetskabelonNavn(QStringLiteral("Min revision"));
    EXPECT_EQ(Afvist([&] { Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, revision); }, revision), kIngenAdgang);
    EXPECT_EQ(Afvist([&] { Facade().deleteUdlaesSkabelon(revision); }, revision), kIngenAdgang);
    // Asks for the old name and the id together, so either a rename or a delete that slipped
    // through would turn the 1 into 0.
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_skabelon WHERE navn = 'Revision' AND id = ?1", revisionId), 1);

    // A national filter wants a national administrator; his own property's filter is his.
    auto *national = CreateNew<TExportFilterStateCO>();
    national->SetejerNiveau(QLatin1Char('L'));
    national->SetfilterNavn(QStringLiteral("Landets"));
    // A filter at level 'L' belongs to neither district nor property, so -1 is given for both.
    EXPECT_EQ(Afvist([&] { Facade().saveExportFilter(-1, -1, national); }, national), kIngenAdgang);
    auto *egen = CreateNew<TExportFilterStateCO>();
    egen->SetejerNiveau(QLatin1Char('E'));
    egen->SetfilterNavn(QStringLiteral("Bondens"));
    // 0 is Afvist's answer for a call that went through, so here it means that the farmer's save
    // was accepted.
    EXPECT_EQ(Afvist([&] { Facade().saveExportFilter(kDemoKreds, kOestergaard, egen); }, egen), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_filter WHERE navn = 'Landets'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_filter WHERE navn = 'Bondens' AND system_nummer = 5001"), 1);
    // Both are freed alike: the one refused and the one stored were made by the test and remain
    // its own.
    TKOVForretningsKlasse::Free(national);
    TKOVForretningsKlasse::Free(egen);
}

// The district's employee works on its properties, not on the district's own templates; its administrator
// does.
TEST_F(StandinUdlaesFacadeTest, TheDistrictsTemplateIsNotTheDistrictEmployeesToChange)
{
    // Makes a user of type 20 in district 4. Salt, hash and iteration count are copied from DEMO's
    // row together, since a hash only matches with the salt and count it was made with; the new
    // user therefore logs in with DEMO's password.
    Execute("INSERT INTO bruger (bruger_id, navn, bruger_type, kreds_nr, password_salt, password_hash, "
            "password_iterationer) SELECT 'ASSISTENT', 'Kredsmedarbejder', 20, 4, password_salt, password_hash, "
            "password_iterationer FROM bruger WHERE bruger_id = 'DEMO'");
    const QString revisionId
        = Navngivet(Skabeloner(), QStringLiteral("Revision"), &TUdlaesSkabelonStateCO::skabelonNavn)->ObjectID();
    // Makes sure that the template is the district's own: district 4 and a negative system number,
    // which no property has here. Without this a refusal could be about something else than the
    // level.
    ASSERT_EQ(
        Count("SELECT count(*) FROM udlaes_skabelon WHERE id = ?1 AND kreds_nr = 4 AND system_nummer < 0", revisionId),
        1);
    // Svar is the code Afvist should give, 0 where the save must go through.
    const struct
    {
        const char *Bruger;
        const char *Kode;
        int Type;
        int Svar;
    } cases[] = {
        {"ASSISTENT", "demo", 20, kIngenAdgang},
        {"KREDSADMIN", "kredsadm", 21, 0},
    };
    // The order of the cases matters. The employee's save is refused, so the stored name is still
    // "Revision" when the administrator looks it up; his own save renames it, and a case after him
    // would no longer find it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Bruger);
        LogInd(TPaalogning{QString::fromLatin1(c.Bruger), QString::fromLatin1(c.Kode), c.Type, 0});
        auto *revision = Navngivet(Skabeloner(), QStringLiteral("Revision"), &TUdlaesSkabelonStateCO::skabelonNavn);
        ASSERT_NE(revision, nullptr);
        // The user type is part of the new name, "Revision 20" and "Revision 21", so that each
        // count sees only its own case's save.
        const QString navn = QStringLiteral("Revision %1").arg(c.Type);
        revision->SetskabelonNavn(navn);
        EXPECT_EQ(Afvist([&] { Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, revision); }, revision), c.Svar);
        EXPECT_EQ(Count("SELECT count(*) FROM udlaes_skabelon WHERE navn = ?1", navn), c.Svar == 0 ? 1 : 0);
    }
}

// The demo export record's "Kasse og status" with "Standard" to PC for the current year: one cash-book file
// whose lines are 10001's postings of the year and the template's accounts, written by the client's writer.
TEST_F(StandinUdlaesFacadeTest, CashBookExtractToPcMatchesThePostings)
{
    TUdlaesDataStateCO *data = Facade().hentUdlaesData(kOestergaard);
    ASSERT_NE(data, nullptr);
    // The id is copied so that the record can be freed before the run, which takes the id alone.
    const QString dataId = data->ObjectID();
    TKOVForretningsKlasse::Free(data);
    TKOVDate fra, til;
    // The second argument is month * 100 + day, so 101 is 1 January and 1231 is 31 December. The
    // first counts years back: 0 is the current demo year, and 1 is used further down for the year
    // before.
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    // Starts as null and is set by the run, so the check below shows that an error list came back
    // even when it has nothing in it. The list is the caller's to delete.
    TMultiError *fejl = nullptr;
    FLister.append(Facade().udlaesTilPC(kOestergaard, dataId, &fra, &til, fejl));
    ASSERT_NE(fejl, nullptr);
    // EXPECT, so that a run with errors still gets to the delete.
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;

    const QList<UdtraekFiler::TUdtraekFil> filer = UdtraekFiler::FilerAf(FLister.last());
    // The cash book's file and the status postings' file, each with the postings of the year and accounts.
    ASSERT_EQ(filer.size(), 2);
    // A name begins with district, property and data set, followed by the month and day the period
    // starts: 4, 10001, kasse, 0101. Only this beginning is compared.
    EXPECT_TRUE(filer[0].FilNavn.startsWith(QStringLiteral("4-10001-kasse-0101")));
    EXPECT_TRUE(filer[1].FilNavn.startsWith(QStringLiteral("4-10001-statusposteringer-0101")));
    const QString periode = QStringLiteral(" BETWEEN %1 AND %2").arg(DemoDato(0, 101)).arg(DemoDato(0, 1231));
    // One line per posting. The cash book is counted in eksternpostering and the statuses in
    // postering with type 'U', both within the period and accounts 100000 to 899999.
    EXPECT_EQ(filer[0].Linier.size(),
        Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND konto BETWEEN 100000 AND 899999 "
              "AND posterings_dato"
            + periode.toStdString()));
    EXPECT_EQ(filer[1].Linier.size(),
        Count("SELECT count(*) FROM postering WHERE system_nummer = 5001 AND konto BETWEEN 100000 AND 899999 "
              "AND posterings_type = 'U' AND dato"
            + periode.toStdString()));

    // Removes the folder and the written file when it goes out of scope, also when an ASSERT
    // leaves the test early.
    QTemporaryDir mappe;
    // Only the cash book's file is written, which is why exactly one path is expected back.
    const UdtraekFiler::TSkrivResultat skrevet = UdtraekFiler::GemUdtraekIMappe(mappe.path(), filer.mid(0, 1));
    ASSERT_EQ(skrevet.Skrevet.size(), 1);
    QFile fil(skrevet.Skrevet[0]);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    const QByteArray indhold = fil.readAll();
    // These three bytes are UTF-8's byte order mark, which has no place in a Windows-1252 file.
    EXPECT_FALSE(indhold.startsWith("\xEF\xBB\xBF"));
    // Every line ends in CR LF, the last one too: three lines give three breaks, where breaks
    // between lines only would give two.
    EXPECT_EQ(indhold.count("\r\n"), filer[0].Linier.size());
    // "ÅÅÅÅ-MM-DD" dates, ',' decimals and "ø" as one Windows-1252 byte.
    const QByteArray foerste = indhold.left(indhold.indexOf("\r\n"));
    // Four fields: date, account as four digits, a space and two digits, text, and an amount with
    // '.' for thousands and two decimals. A line such as "2024-01-05;1010 00;Foder;-1.250,00"
    // matches; a fifth field would not, since the text takes no ';'.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d;\\d{4} \\d\\d;[^;]*;-?[\\d.]+,\\d\\d$"))
                    .match(QString::fromLatin1(foerste))
                    .hasMatch())
        << foerste.toStdString();
    EXPECT_TRUE(indhold.contains("\xF8"));
    // The two bytes "ø" would have in UTF-8, so a file written in that encoding fails here.
    EXPECT_FALSE(indhold.contains("\xC3\xB8"));
}

// Faults in what the run is asked for do not throw: the call returns an empty list and one error.
// Compare the refusal for lack of rights in the next test, which does throw.
TEST_F(StandinUdlaesFacadeTest, RunErrorsComeBackInTheList)
{
    TUdlaesDataStateCO *data = Facade().hentUdlaesData(kOestergaard);
    ASSERT_NE(data, nullptr);
    const QString dataId = data->ObjectID();
    TKOVForretningsKlasse::Free(data);
    struct TCase
    {
        const char *Navn;
        QString Id;
        int Fra, Til;
        int Kode;
        const char *Tekst;
    };
    // Each case has a single thing wrong, known record with swapped dates or unknown record with
    // proper dates, so that exactly one error can be expected.
    const TCase cases[] = {
        {"period ends before it begins", dataId, DemoDato(0, 1231), DemoDato(0, 101), 1507105,
            "Udlæsperioden slutter, før den begynder."},
        {"unknown export record", QStringLiteral("999999"), DemoDato(0, 101), DemoDato(0, 1231), 1507104,
            "Ejendommens udlæsdata findes ikke."},
    };
    for (const TCase &c : cases) {
        TKOVDate fra, til;
        fra.SetAsInteger(c.Fra);
        til.SetAsInteger(c.Til);
        TMultiError *fejl = nullptr;
        FLister.append(Facade().udlaesTilPC(kOestergaard, c.Id, &fra, &til, fejl));
        // The list itself must be there even when the run fails; it is empty, not null.
        EXPECT_EQ(FLister.last()->Count(), 0) << c.Navn;
        ASSERT_NE(fejl, nullptr);
        ASSERT_EQ(fejl->Count(), 1) << c.Navn;
        EXPECT_EQ(fejl->GetError(0)->Code(), c.Kode) << c.Navn;
        // The text is compared in full. The literal is a plain char string in UTF-8, so it has to
        // be read with fromUtf8 for the Danish letters to come out right.
        EXPECT_EQ(fejl->GetError(0)->Text(), QString::fromUtf8(c.Tekst)) << c.Navn;
        delete fejl;
    }
}

TEST_F(StandinUdlaesFacadeTest, FarmersRunForAPropertyHeIsNotLegalisedOnIsRefused)
{
    LogInd(TPaalogning{QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, 10001});
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    TMultiError *fejl = nullptr;
    // No object is involved, so null is passed and the code has to come from the exception. When
    // the call throws, the append around it never happens and no list is left over.
    EXPECT_EQ(
        Afvist([&] { FLister.append(Facade().udlaesTilPC(5003, QStringLiteral("1"), &fra, &til, fejl)); }, nullptr),
        kIngenAdgang);
    // Also right when the run threw before setting it, since deleting null does nothing.
    delete fejl;
}

// The mail run keeps the same files with the user's address; a user without one gets an error and nothing is
// kept.
TEST_F(StandinUdlaesFacadeTest, MailRunKeepsTheFilesWithTheUsersAddress)
{
    TUdlaesDataStateCO *data = Facade().hentUdlaesData(kOestergaard);
    ASSERT_NE(data, nullptr);
    const QString dataId = data->ObjectID();
    TKOVForretningsKlasse::Free(data);
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    // Filled by the run with the names of the files kept for mailing, and used again for the
    // second run below.
    QStringList navne;
    TMultiError *fejl = nullptr;
    const QString tekst = Facade().udlaesViaMail(kOestergaard, dataId, &fra, &til, navne, fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;
    EXPECT_TRUE(tekst.contains(QStringLiteral("konsulent@demolandbo.dk"))) << tekst.toStdString();
    ASSERT_FALSE(navne.isEmpty());
    EXPECT_TRUE(navne[0].startsWith(QStringLiteral("4-10001-kasse-")));
    // One row per file, so the number of the user's rows equals the number of names handed back.
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_mail WHERE bruger_id = 'DEMO'"), navne.size());
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_mail WHERE bruger_id = 'DEMO' AND email = 'konsulent@demolandbo.dk' "
                    "AND fil_navn = ?1",
                  navne[0]),
        1);

    LogInd(TPaalogning{QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, 10001});
    // The pointer still holds the address of the deleted list. Without the reset the null check
    // below would pass even if the run never set it.
    fejl = nullptr;
    // navne comes in with the names of the consultant's run, so finding it empty afterwards shows
    // that a failed run clears it.
    Facade().udlaesViaMail(kOestergaard, dataId, &fra, &til, navne, fejl);
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1507106);
    delete fejl;
    EXPECT_TRUE(navne.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_mail WHERE bruger_id = 'BONDE'"), 0);
}

TEST_F(StandinUdlaesFacadeTest, IntervalsOfTheFourKindsSavedAndDeletedByTheNationalTablesUsers)
{
    using udlaesdebetkredit::UdlaesIntervalType;
    TUdlaesDebetKreditFacadeCO &dk = *FSystem->udlaesDebetKreditFacade();
    struct TCase
    {
        UdlaesIntervalType Type;
        int Fra, Til, TilKonto;
        bool Vend;
    };
    // One demo interval for each kind. The first two pick out full six-digit accounts and have no
    // target. The last two are given as basic accounts without the two sub-account digits, and
    // name the account their amounts move to. 9627 with an end of 0 is that one basic account, and
    // its sign is turned.
    const TCase demo[] = {
        {UdlaesIntervalType::RESULTATKONTI, 100000, 599999, 0, false},
        {UdlaesIntervalType::VAERDIAENDRING, 641000, 641004, 0, false},
        {UdlaesIntervalType::KONTI_9XXX_OPGOERELSE, 9600, 9650, 641000, false},
        {UdlaesIntervalType::KONTI_9XXX_AABNINGSBALANCE, 9627, 0, 701000, true},
    };
    for (const TCase &c : demo) {
        // The count is asserted first because the fields are then read from the only object in the
        // list.
        FLister.append(dk.listIntervaller(c.Type));
        ASSERT_EQ(FLister.last()->Count(), 1) << int(c.Type);
        auto *i = static_cast<TUdlaesIntervalStateCO *>(FLister.last()->Objects(0));
        EXPECT_EQ(i->fraInterval(), c.Fra);
        EXPECT_EQ(i->tilInterval(), c.Til);
        EXPECT_EQ(i->tilKontonummer(), c.TilKonto);
        EXPECT_EQ(i->vendFortegn(), c.Vend);
    }

    auto *nyt = CreateNew<TUdlaesIntervalStateCO>();
    nyt->SetfraInterval(9700);
    nyt->SettilInterval(9710);
    nyt->SettilKontonummer(641001);
    // The kind is not a field on the object but an argument to the save. The id written back ties
    // the count below to this very row.
    dk.saveUdlaesInterval(UdlaesIntervalType::KONTI_9XXX_OPGOERELSE, nyt);
    ASSERT_FALSE(nyt->ObjectID().isEmpty());
    const QString id = nyt->ObjectID();
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_interval WHERE fra_interval = 9700 AND til_kontonummer = 641001 "
                    "AND id = ?1",
                  id),
        1);

    LogInd(TPaalogning{QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, 10001});
    // The farmer tries with the object the consultant saved, so it has a valid id and the refusal
    // is about rights alone. The row must still be there afterwards.
    EXPECT_EQ(Afvist([&] { dk.deleteUdlaesInterval(nyt); }, nyt), kIngenAdgang);
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_interval WHERE id = ?1", id), 1);
    TKOVForretningsKlasse::Free(nyt);
}

// The cash-book run: a line per posting of the period, the statement's internal postings with them unless
// left out, each amount in the debit or the credit column.
TEST_F(StandinUdlaesFacadeTest, DebitCreditRunOfTheCashBookMatchesThePostings)
{
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    const std::string periode
        = " BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
    // No limit on accounts here, unlike the cash-book file of the ordinary export: this run takes
    // every posting in the period.
    const qint64 kasse
        = Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato" + periode);
    const qint64 interne = Count(
        "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'I' AND dato" + periode);
    // With no cash-book postings the loop over the lines would have nothing to check.
    ASSERT_GT(kasse, 0);
    // With 40 cash-book postings and 3 internal ones, the run without internals must give 40 lines
    // and the run with them 43.
    for (const bool udenInterne : {true, false}) {
        TMultiError *fejl = nullptr;
        FLister.append(FSystem->udlaesDebetKreditFacade()->udlaesDebetKreditTilPC(
            udlaesdebetkredit::UdlaesType::KUN_KASSEPOSTERINGER, kOestergaard, udenInterne, &fra, &til, fejl));
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Count(), 0);
        delete fejl;
        const QList<UdtraekFiler::TUdtraekFil> filer = UdtraekFiler::FilerAf(FLister.last());
        ASSERT_EQ(filer.size(), 1);
        EXPECT_EQ(filer[0].Linier.size(), kasse + (udenInterne ? 0 : interne)) << udenInterne;
        for (const QString &linie : filer[0].Linier) {
            const QStringList felter = linie.split(QLatin1Char(';'));
            ASSERT_EQ(felter.size(), 5) << linie.toStdString();
            // Comparing the two isEmpty answers for inequality demands that exactly one column is
            // filled: neither both nor none will do.
            EXPECT_NE(felter[3].isEmpty(), felter[4].isEmpty()) << linie.toStdString();
        }
    }
}

// Every group of data sets gets its file, in the order of the export screen, with the ticked data sets of a
// group joined in it; "Sum pr konto" gives a line per account. One cash-book posting of the year is made a
// reposting, so that the cash book's boxes tell apart.
TEST_F(StandinUdlaesFacadeTest, EveryDataSetGroupGetsItsFileWithItsTickedDataSetsJoined)
{
    const std::string periode
        = " BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
    // The last day of the year before; the opening statuses are booked on that date and so lie
    // outside the period.
    const std::string primo = std::to_string(DemoDato(1, 1231));
    const std::string konti = " AND konto BETWEEN 100000 AND 899999";
    // min(id) picks one definite row, and it is taken within the same accounts and period as the
    // file, since a change outside them would not show in any count.
    Execute("UPDATE eksternpostering SET posterings_type = 'O' WHERE id = (SELECT min(id) FROM eksternpostering WHERE "
            "system_nummer = 5001 AND konto BETWEEN 100000 AND 899999 AND posterings_dato"
        + periode + ")");
    auto *kasse = Navngivet(Skabeloner(), QStringLiteral("Kasse og status"), &TUdlaesSkabelonStateCO::skabelonNavn);
    ASSERT_NE(kasse, nullptr);
    // With these two boxes off, the changed posting must be missing from the cash book's file. The
    // boxes set below bring in the other groups, so that each has a file to compare.
    kasse->SetkassePostOmpost(false);
    kasse->SetkassePostRet(false);
    kasse->SetefterPost(true);
    kasse->SetstatusPostPrimo(true);
    kasse->SetinternPost(true);
    kasse->SetsuplOpl501(true);
    kasse->SetsuplOpl603(true);
    kasse->SetrevPostUdenInt(true);
    kasse->SetrevAabniningssaldiMedInt(true);
    kasse->SetrevBalanceUdenInt(true);
    kasse->SetkonEjdKontoPlan(true);
    // The run is given only the export record's id and finds the template through it, so the ticks
    // count only once they are saved.
    Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, kasse);

    TUdlaesDataStateCO *data = Facade().hentUdlaesData(kOestergaard);
    ASSERT_NE(data, nullptr);
    const QString dataId = data->ObjectID();
    TKOVForretningsKlasse::Free(data);
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    // Runs the export with the template as last saved. Each run's list stays in FLister, while the
    // error list is deleted at once.
    auto koer = [&] {
        TMultiError *fejl = nullptr;
        FLister.append(Facade().udlaesTilPC(kOestergaard, dataId, &fra, &til, fejl));
        // ASSERT cannot stand here: it returns without a value, which a lambda that gives back the
        // files does not allow.
        EXPECT_TRUE(fejl && fejl->Count() == 0);
        delete fejl;
        return UdtraekFiler::FilerAf(FLister.last());
    };

    // This and the next two are open-ended on purpose: the first two end in a condition, so that "
    // AND ..." can follow, and poster is a sum of counts, so that " + (...)" can.
    const std::string kassebog
        = "SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato" + periode + konti;
    const std::string opgoerelse = "SELECT count(*) FROM postering WHERE system_nummer = 5001" + konti;
    const std::string poster
        = "SELECT (" + kassebog + ") + (" + opgoerelse + " AND posterings_type = 'E' AND dato" + periode + ")";
    struct TFil
    {
        const char *Navn;
        std::string Sql;
    };
    // In the order of the files, as they are compared by position. Types in postering: 'E'
    // after-postings, 'U' statuses, 'I' internal ones. Supplementary values count when their time
    // overlaps the period, with an end date of 0 meaning still open. The chart of accounts is put
    // on the postings' scale first: basic account 1234 with specification 5 becomes 123405.
    const TFil forventet[] = {
        {"kasse", kassebog + " AND posterings_type NOT IN ('O', 'R', 'I')"},
        {"efterposteringer", opgoerelse + " AND posterings_type = 'E' AND dato" + periode},
        {"statusposteringer", opgoerelse + " AND posterings_type = 'U' AND dato" + periode},
        {"statusprimo", opgoerelse + " AND posterings_type = 'U' AND dato = " + primo},
        {"interne posteringer", opgoerelse + " AND posterings_type = 'I' AND dato" + periode},
        {"supplerende oplysninger",
            "SELECT count(*) FROM suppl_vaerdi WHERE niveau = 2 AND system_nummer = 5001 AND dato_start <= "
                + std::to_string(DemoDato(0, 1231))
                + " AND (dato_slut = 0 OR dato_slut >= " + std::to_string(DemoDato(0, 101)) + ")"},
        {"posteringer-til-revision", poster},
        {"aabningssaldi-og-posteringer",
            poster + " + (" + opgoerelse + " AND ((posterings_type = 'I' AND dato" + periode
                + ") OR (posterings_type = 'U' AND dato = " + primo + ")))"},
        {"balance-og-posteringer",
            poster + " + (" + opgoerelse + " AND posterings_type = 'U' AND dato" + periode + ")"},
        {"kontoplan",
            "SELECT count(*) FROM konto WHERE kontoplan_nr = (SELECT kontoplan_nr FROM ejendom WHERE system_nummer = "
            "5001) AND grundkonto * 100 + specifikation BETWEEN 100000 AND 899999"},
    };
    QList<UdtraekFiler::TUdtraekFil> filer = koer();
    // The loop indexes forventet by the file's number, so one file too many would read past the
    // table.
    ASSERT_EQ(filer.size(), int(std::size(forventet)));
    for (int i = 0; i < filer.size(); ++i) {
        SCOPED_TRACE(forventet[i].Navn);
        EXPECT_TRUE(filer[i].FilNavn.startsWith(QStringLiteral("4-10001-%1-0101").arg(forventet[i].Navn)))
            << filer[i].FilNavn.toStdString();
        EXPECT_EQ(filer[i].Linier.size(), Count(forventet[i].Sql));
    }
    // Guards against a match of 0 with 0: opening statuses and supplementary values must have
    // lines, and the opening balances must add something to the plain postings.
    EXPECT_GT(filer[3].Linier.size(), 0);
    EXPECT_GT(filer[5].Linier.size(), 0);
    EXPECT_GT(filer[7].Linier.size(), filer[6].Linier.size());

    // The reposting joins the cash book's file; "Sum pr konto" (false) gives a line per account.
    ASSERT_TRUE(kasse->kontoSummering()) << "the demo's template has \"Detailposter\"";
    kasse->SetkassePostOmpost(true);
    Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, kasse);
    filer = koer();
    ASSERT_EQ(filer.size(), int(std::size(forventet)));
    // kassebog without the condition on types, so the reposting left out of the first run is
    // counted in. It joins the existing file; the number of files stays the same.
    EXPECT_EQ(filer[0].Linier.size(), Count(kassebog));
    kasse->SetkontoSummering(false);
    Facade().saveUdlaesSkabelon(kDemoKreds, kOestergaard, kasse);
    filer = koer();
    ASSERT_FALSE(filer.isEmpty());
    // Postings on the same account fall together: two on one account and one on another give two
    // lines, not three.
    EXPECT_EQ(filer[0].Linier.size(),
        Count("SELECT count(DISTINCT konto) FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato"
            + periode + konti));
}

// The cash book's own internal postings are left out with the statement's.
TEST_F(StandinUdlaesFacadeTest, DebitCreditRunLeavesTheCashBooksInternalPostingsOutWhenAsked)
{
    const std::string periode
        = " BETWEEN " + std::to_string(DemoDato(0, 101)) + " AND " + std::to_string(DemoDato(0, 1231));
    // Accounts are not limited here, because the debit/credit run of the cash book does not limit
    // them either.
    Execute("UPDATE eksternpostering SET posterings_type = 'I' WHERE id = (SELECT min(id) FROM eksternpostering WHERE "
            "system_nummer = 5001 AND posterings_dato"
        + periode + ")");
    // Counted after the change and without regard to type, so the posting made internal is still
    // among them.
    const qint64 kasse
        = Count("SELECT count(*) FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato" + periode);
    const qint64 interne = Count(
        "SELECT count(*) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'I' AND dato" + periode);
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    for (const bool udenInterne : {true, false}) {
        TMultiError *fejl = nullptr;
        FLister.append(FSystem->udlaesDebetKreditFacade()->udlaesDebetKreditTilPC(
            udlaesdebetkredit::UdlaesType::KUN_KASSEPOSTERINGER, kOestergaard, udenInterne, &fra, &til, fejl));
        delete fejl;
        const QList<UdtraekFiler::TUdtraekFil> filer = UdtraekFiler::FilerAf(FLister.last());
        ASSERT_EQ(filer.size(), 1);
        // With 40 in the cash book, one of them now internal, and 3 internal postings in the
        // statement, leaving internals out gives 39 and taking them along gives 43.
        EXPECT_EQ(filer[0].Linier.size(), udenInterne ? kasse - 1 : kasse + interne) << udenInterne;
    }
}

// A debit/credit line's account (basic account * 100 + sub-account) and its debit less its credit in øre.
std::pair<int, qint64> KontoOgOere(const QString &Linie)
{
    // Account in field 1, debit in 3 and credit in 4. value() gives an empty string for a missing
    // field and an empty string converts to 0, so a line with one side filled needs no special
    // case.
    const QStringList felter = Linie.split(QLatin1Char(';'));
    // Taking out the comma turns kroner with two decimals into øre: "150,25" becomes 15025. A line
    // with that in debit and "1234 05" as account gives 123405 and 15025; with it in credit,
    // -15025.
    const auto oere = [](QString Beloeb) { return Beloeb.remove(QLatin1Char(',')).toLongLong(); };
    return {felter.value(1).remove(QLatin1Char(' ')).toInt(), oere(felter.value(3)) - oere(felter.value(4))};
}

// The summing runs with the demo intervals applied: the operating statement of the year over the result
// accounts and the value change (the 9600-9650 statuses changed to 6410 00, the change of status over the
// year counted in), and the opening balance of the year over the balance accounts (9627 moved to 7010 00 with
// the sign reversed), each with and without the internal postings: every account's line against SQL's sum.
TEST_F(StandinUdlaesFacadeTest, DebitCreditSumRunsMatchTheIntervalsAppliedToThePostings)
{
    using udlaesdebetkredit::UdlaesType;
    const std::string fra = std::to_string(DemoDato(0, 101));
    const std::string til = std::to_string(DemoDato(0, 1231));
    const std::string primo = std::to_string(DemoDato(1, 1231));
    const std::string periode = " BETWEEN " + fra + " AND " + til;
    // Three parts: the cash book with its sign turned, the year's statement postings, and last
    // year's statuses subtracted. A status on 9610 00 of 1000,00 at the opening and 1500,00 in the
    // year thus leaves 500,00 on 641000. The account is moved before the outer condition picks
    // accounts, as the 9600s would otherwise be lost; konto / 100 is integer division and drops
    // the sub-account.
    const auto drift = [&](bool UdenInterne) {
        return "SELECT * FROM (SELECT CASE WHEN konto / 100 BETWEEN 9600 AND 9650 THEN 641000 ELSE konto END AS k, b "
               "FROM ("
               "SELECT konto, -belob_oere AS b FROM eksternpostering WHERE system_nummer = 5001 AND posterings_dato"
            + periode + " UNION ALL SELECT konto, belob_oere FROM postering WHERE system_nummer = 5001 AND dato"
            + periode + (UdenInterne ? " AND posterings_type IN ('E', 'U')" : " AND posterings_type IN ('E', 'U', 'I')")
            + " UNION ALL SELECT konto, -belob_oere FROM postering WHERE system_nummer = 5001 AND posterings_type = "
              "'U' "
              "AND dato = "
            + primo + ")) WHERE k BETWEEN 100000 AND 599999 OR k BETWEEN 641000 AND 641004";
    };
    // Only what is booked on the last day of the year before, result accounts excepted. A status
    // of 20,00 on 9627 00 comes out as -2000 øre on 701000, where it adds to whatever that account
    // already has.
    const auto aabning = [&](bool UdenInterne) {
        return "SELECT CASE WHEN konto / 100 = 9627 THEN 701000 ELSE konto END AS k, CASE WHEN konto / 100 = 9627 "
               "THEN -belob_oere ELSE belob_oere END AS b FROM postering WHERE system_nummer = 5001 AND dato = "
            + primo + (UdenInterne ? " AND posterings_type = 'U'" : " AND posterings_type IN ('U', 'I')")
            + " AND NOT konto BETWEEN 100000 AND 599999";
    };
    struct TCase
    {
        UdlaesType Type;
        bool UdenInterne;
        std::string Sql;
    };
    const TCase cases[] = {
        {UdlaesType::OPGOERELSE_DRIFT, false, drift(false)},
        {UdlaesType::OPGOERELSE_DRIFT, true, drift(true)},
        {UdlaesType::AABNINGSBALANCE, false, aabning(false)},
        {UdlaesType::AABNINGSBALANCE, true, aabning(true)},
    };
    // The internal postings fall on result accounts, so that leaving them out tells.
    ASSERT_GT(Count("SELECT count(*) FROM postering WHERE system_nummer = 5001 AND posterings_type = 'I' AND konto "
                    "BETWEEN 100000 AND 599999 AND dato"
                  + periode),
        0);
    TKOVDate fraDato, tilDato;
    fraDato.SetAsInteger(DemoDato(0, 101));
    tilDato.SetAsInteger(DemoDato(0, 1231));
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.Type) << (c.UdenInterne ? " without" : " with")
                                        << " internal postings");
        // Set to null for each case, so that the check after the run speaks of this run and not
        // the one before.
        TMultiError *fejl = nullptr;
        FLister.append(FSystem->udlaesDebetKreditFacade()->udlaesDebetKreditTilPC(
            c.Type, kOestergaard, c.UdenInterne, &fraDato, &tilDato, fejl));
        ASSERT_NE(fejl, nullptr);
        EXPECT_EQ(fejl->Count(), 0);
        delete fejl;
        const QList<UdtraekFiler::TUdtraekFil> filer = UdtraekFiler::FilerAf(FLister.last());
        ASSERT_EQ(filer.size(), 1);
        // Accounts whose amounts cancel out get no line, hence the condition on the sum: 100,00
        // and -100,00 on one account must not be expected in the file.
        const qint64 konti
            = Count("SELECT count(*) FROM (SELECT k FROM (" + c.Sql + ") GROUP BY k HAVING sum(b) <> 0)");
        // An empty query would match an empty file and let the case pass without comparing
        // anything.
        ASSERT_GT(konti, 0);
        EXPECT_EQ(filer[0].Linier.size(), konti);
        for (const QString &linie : filer[0].Linier) {
            const auto [konto, oere] = KontoOgOere(linie);
            // Count simply reads the query's number, here a signed sum in øre: a debit is positive
            // and a credit negative, as KontoOgOere gives it.
            EXPECT_EQ(oere, Count("SELECT sum(b) FROM (" + c.Sql + ") WHERE k = " + std::to_string(konto)))
                << linie.toStdString();
        }
    }
}

// The debit/credit mail run keeps the file of the PC run with the user's address; a user without one gets an
// error and nothing is kept.
TEST_F(StandinUdlaesFacadeTest, DebitCreditMailRunKeepsTheFileWithTheUsersAddress)
{
    using udlaesdebetkredit::UdlaesType;
    TUdlaesDebetKreditFacadeCO &dk = *FSystem->udlaesDebetKreditFacade();
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 101));
    til.SetAsInteger(DemoDato(0, 1231));
    TMultiError *fejl = nullptr;
    // Run first because its lines are what the mailed file must consist of. The mail run below
    // gets the same kind, period and choice of internals, or the contents could not be compared.
    FLister.append(dk.udlaesDebetKreditTilPC(UdlaesType::KUN_KASSEPOSTERINGER, kOestergaard, true, &fra, &til, fejl));
    delete fejl;
    const QList<UdtraekFiler::TUdtraekFil> pc = UdtraekFiler::FilerAf(FLister.last());
    ASSERT_EQ(pc.size(), 1);

    QStringList navne;
    fejl = nullptr;
    const QString tekst
        = dk.udlaesDebetKreditViaMail(UdlaesType::KUN_KASSEPOSTERINGER, kOestergaard, true, &fra, &til, navne, fejl);
    ASSERT_NE(fejl, nullptr);
    EXPECT_EQ(fejl->Count(), 0);
    delete fejl;
    EXPECT_TRUE(tekst.contains(QStringLiteral("konsulent@demolandbo.dk"))) << tekst.toStdString();
    ASSERT_EQ(navne.size(), 1);
    EXPECT_TRUE(navne[0].startsWith(QStringLiteral("4-10001-kasse-0101"))) << navne[0].toStdString();
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_mail WHERE bruger_id = 'DEMO' AND email = 'konsulent@demolandbo.dk' "
                    "AND fil_navn = ?1",
                  navne[0]),
        1);
    // The whole file is stored in one column, so it is rebuilt here: lines a and b become a, CR
    // LF, b, CR LF. join puts breaks only between lines, so the last one is added by hand.
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_mail WHERE bruger_id = 'DEMO' AND indhold = ?1",
                  pc[0].Linier.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
        1);

    LogInd(TPaalogning{QStringLiteral("BONDE"), QStringLiteral("bonde"), 30, 10001});
    navne.clear();
    fejl = nullptr;
    // Another kind of run, and with the internal postings, so the missing address is shown to stop
    // more than the cash book.
    dk.udlaesDebetKreditViaMail(UdlaesType::OPGOERELSE_DRIFT, kOestergaard, false, &fra, &til, navne, fejl);
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    EXPECT_EQ(fejl->GetError(0)->Code(), 1507106);
    EXPECT_FALSE(fejl->GetError(0)->Text().isEmpty());
    delete fejl;
    EXPECT_TRUE(navne.isEmpty());
    EXPECT_EQ(Count("SELECT count(*) FROM udlaes_mail WHERE bruger_id = 'BONDE'"), 0);
}

// A run over a period that ends before it begins gives no file and the error with its stored text, for
// either kind of export.
TEST_F(StandinUdlaesFacadeTest, DebitCreditRunOfAPeriodEndingBeforeItBeginsGivesTheError)
{
    // 31 December and 1 January of the same year, so both dates are valid on their own and only
    // their order is wrong.
    TKOVDate fra, til;
    fra.SetAsInteger(DemoDato(0, 1231));
    til.SetAsInteger(DemoDato(0, 101));
    TMultiError *fejl = nullptr;
    FLister.append(FSystem->udlaesDebetKreditFacade()->udlaesDebetKreditTilPC(
        udlaesdebetkredit::UdlaesType::KUN_KASSEPOSTERINGER, kOestergaard, false, &fra, &til, fejl));
    EXPECT_EQ(FLister.last()->Count(), 0);
    ASSERT_NE(fejl, nullptr);
    ASSERT_EQ(fejl->Count(), 1);
    // The same code and text as the ordinary export gives for a reversed period in
    // RunErrorsComeBackInTheList; a change to either has to be made in both tests.
    EXPECT_EQ(fejl->GetError(0)->Code(), 1507105);
    EXPECT_EQ(fejl->GetError(0)->Text(), QStringLiteral("Udlæsperioden slutter, før den begynder."));
    delete fejl;
}

} // namespace StandinUdlaesFacadeTest
} // namespace StandinTest
