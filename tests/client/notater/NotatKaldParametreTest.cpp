// The notes' call parameters: a copy holds an account and a date of its own, a new object starts in the
// cash book with nothing given, and the class is found by its name after start; the note travels with its
// validity and a status character the code page lacks.

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "controls/Q27KontoNr.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVDate.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/businessclasses/NotaterRegistration.h"

namespace NotatKaldParametreTest {

using namespace statecotests;

TEST(NotatKaldParametre, ANewObjectGivesNothingAndOpensTheCashBook)
{
    TNew<TNotatKaldParametreCO> parametre = MakeNew<TNotatKaldParametreCO>();
    EXPECT_FALSE(parametre->ObjectID().isEmpty());
    // The object has an id, but not one with the "[NEW]" prefix that a new note or VAT return
    // carries.
    EXPECT_FALSE(parametre->ObjectID().startsWith(QStringLiteral("[NEW]")));
    EXPECT_EQ(parametre->opgavetype(), generel::Opgavetyper::KASSEREGISTRERING);
    EXPECT_TRUE(parametre->billedUndertype().isEmpty());
    EXPECT_TRUE(parametre->visDato()->IsEmpty());
    EXPECT_EQ(parametre->visDato()->AsInteger(), 0) << "what a save sends for no date";
    EXPECT_TRUE(parametre->kontonummer()->IsEmpty());
    // An object with neither account, date nor picture is valid, so Validate cannot be used to
    // find out whether the parameters were filled in.
    EXPECT_TRUE(parametre->Validate());
}

TEST(NotatKaldParametre, ACopyKeepsItsOwnAccountAndDate)
{
    TNew<TNotatKaldParametreCO> kilde = MakeNew<TNotatKaldParametreCO>();
    kilde->SetbilledUndertype(QStringLiteral("AS"));
    kilde->kontonummer()->SetAsInteger(100005);
    kilde->Setopgavetype(generel::Opgavetyper::FAERDIGGOERELSE);
    kilde->visDato()->SetAsInteger(20251231);

    TNew<TNotatKaldParametreCO> kopi = MakeNew<TNotatKaldParametreCO>();
    TChangedProperties view;
    // The view records the names of changed properties while it is attached, so it must be
    // attached before Assign. It is a local declared after kopi and is destroyed first, which is
    // why it is detached as soon as the copy is done.
    kopi->AttachView(&view);
    kopi->Assign(kilde.get());
    kopi->DetachView(&view);
    EXPECT_TRUE(view.Names.contains(QStringLiteral("kontonummer")));
    EXPECT_TRUE(view.Names.contains(QStringLiteral("visDato")));
    // The order matters for the first name only; the account and the date are merely required to
    // be among those reported.
    EXPECT_EQ(view.Names.first(), QStringLiteral("billedUndertype"));

    EXPECT_EQ(kopi->billedUndertype(), QStringLiteral("AS"));
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 100005);
    EXPECT_EQ(kopi->opgavetype(), generel::Opgavetyper::FAERDIGGOERELSE);
    EXPECT_EQ(kopi->visDato()->AsInteger(), 20251231);
    // Equal values and different addresses together show a deep copy. Changing the source
    // afterwards confirms it: the copy stays at 100005 and 20251231 while the source moves to
    // 200001 and 20250101.
    EXPECT_NE(kopi->kontonummer(), kilde->kontonummer());
    EXPECT_NE(kopi->visDato(), kilde->visDato());

    kilde->kontonummer()->SetAsInteger(200001);
    kilde->visDato()->SetAsInteger(20250101);
    EXPECT_EQ(kopi->kontonummer()->AsInteger(), 100005);
    EXPECT_EQ(kopi->visDato()->AsInteger(), 20251231);

    // The setters copy the value and leave the caller its own object.
    TNew<TNotatKaldParametreCO> tredje = MakeNew<TNotatKaldParametreCO>();
    tredje->Setkontonummer(kilde->kontonummer());
    tredje->SetvisDato(kilde->visDato());
    EXPECT_EQ(tredje->kontonummer()->AsInteger(), 200001);
    EXPECT_EQ(tredje->visDato()->AsInteger(), 20250101);
    EXPECT_NE(tredje->visDato(), kilde->visDato());

    // Anything else copies nothing.
    tredje->Assign(nullptr);
    // Assign takes a null source without failing, and the account set through the setter is still
    // there.
    EXPECT_EQ(tredje->kontonummer()->AsInteger(), 200001);
}

TEST(NotatKaldParametre, TheClassIsFoundByItsName)
{
    RegisterNotaterClasses();
    // The second call is deliberate: registering again must neither fail nor change what the name
    // leads to.
    RegisterNotaterClasses();
    EXPECT_EQ(GetClass(QStringLiteral("TNotatKaldParametreCO")), TNotatKaldParametreCO::StaticClass());
    // The name has to match in full. Without the CO ending nothing is found, and the answer is
    // null rather than an exception.
    EXPECT_EQ(GetClass(QStringLiteral("TNotatKaldParametre")), nullptr);
}

TEST(NotatKaldParametre, TheNoteKeepsItsValidityAndItsStatusCharacter)
{
    // The text is both input and expected output, so its members must stand in the order and
    // spelling in which the value is written, with no spaces between them.
    const char *text = R"({"id":"n1","moreTekst":false,"notatGyldighed":{"value":3},"kontoTekst":"Kasse Ω",)"
                       R"("systemNummer":5001,"notatkontoGrundkonto":1000,"notatkontoSpecifikation":5,"loebeNr":1,)"
                       R"("notatPeriodefra":20250101,"notatPeriodetil":20251231,"gyldighedsomraadeKasse":true,)"
                       R"("gyldighedsomraadeOpgoerelse":false,"gyldighedsomraadeFaerdiggoerelse":false,)"
                       R"("gyldighedsomraadeAflevering":true,"regnskabstypeNotat":{"value":2},"status":"Ω",)"
                       R"("acceptDato":0,"acceptIni":"","ajourfoertDato":20250102,"ajourfoertInitialer":"ABC",)"
                       R"("notatTekst":"Se bilag"})";
    const auto notat = FromJson<notater::TNotatState>(text);
    // An enumeration travels as an object with its number: {"value":3} is read as
    // FREMTIDIG_PERIODE and {"value":2} as DRIFT.
    EXPECT_EQ(notat->notatGyldighed(), notater::NotatGyldigheder::FREMTIDIG_PERIODE);
    EXPECT_EQ(notat->regnskabstypeNotat(), notater::Regnskabstyper::DRIFT);
    // The status is a single QChar. Ω takes two bytes in UTF-8 but one UTF-16 unit, so it fits and
    // comes back unchanged.
    EXPECT_EQ(notat->status(), QChar(u'Ω'));
    EXPECT_EQ(Json(notat), text);
}

TEST(NotatKaldParametre, TheActionsAndCriteriaHaveTheirNumbers)
{
    // The numbers are what travels in a call, for instance {"value":1} for GEM_BEKRAEFTET. A value
    // inserted in the middle of the enumeration would shift the later ones and change what the
    // server is asked to do, so each is fixed here.
    EXPECT_EQ(static_cast<int>(notater::Handlinger::GEM), 0);
    EXPECT_EQ(static_cast<int>(notater::Handlinger::GEM_BEKRAEFTET), 1);
    EXPECT_EQ(static_cast<int>(notater::Handlinger::ACCEPTER), 2);
    EXPECT_EQ(static_cast<int>(notater::Handlinger::GEM_ADVARSEL_AFVIST), 3);
    // The number after GEM_ADVARSEL_AFVIST that is checked is 5, not 4, so ACCEPTER_BEKRAEFTET
    // cannot be left to count on from its neighbour in this list.
    EXPECT_EQ(static_cast<int>(notater::Handlinger::ACCEPTER_BEKRAEFTET), 5);
    EXPECT_EQ(static_cast<int>(notater::SoegeKriterier::RELEVANTE), 0);
    EXPECT_EQ(static_cast<int>(notater::SoegeKriterier::ALLE_GYLDIGE), 1);
    EXPECT_EQ(static_cast<int>(notater::SoegeKriterier::ALLE), 2);
}

} // namespace NotatKaldParametreTest
