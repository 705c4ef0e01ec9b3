// The measured lost answers of the administration's keyed rows, which a reading of their handlers took to change
// a row by its key: a new row's save makes one.

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_c.h"
#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Administration {

constexpr int kKreds = 4;

// A new return for a second place of Østergård's SE number in this year's first quarter, confirmed as a
// correction where one is stored.
QString MomsAngivelse(StandinTabtSvarMaalingTest &)
{
    auto t = Ny<momsopgoerelse::TMomsTilsvarState>();
    t->setSenr(12345678);
    t->setSted(3);
    t->setFradato(DemoDato(0, 101));
    t->setTildato(DemoDato(0, 331));
    t->setMomsprincip(2);
    t->setOmfang(2);
    auto l = Ny<momsopgoerelse::TMomsTilsvarLinieState>();
    l->setLinienr(100);
    l->setMomsbelob(125);
    l->setMomsbelobRet(u'*');
    t->setMomslinier({l});
    generel::InvalidStateStates fejl;
    momsopgoerelse::TMomsOpgoerelseFacadeStub().saveMomsAngivelse(kOestergaard, t, true, fejl);
    return Fejl(fejl);
}

// A payment type the district's chart has none of, to the bank account.
kontoplanovrige::BetalingsArtState NyBetalingsart(int Nummer)
{
    auto b = Ny<kontoplanovrige::TBetalingsArtState>();
    b->setBetalingsArtNummer(Nummer);
    b->setGrundKontoNummer(6010);
    return b;
}

QString KredsBetalingsart(StandinTabtSvarMaalingTest &T)
{
    kontoplanovrige::TKontoplanOvrigeFacadeStub().saveKredsBetalingsArt(T.Kontoplan(), kKreds, NyBetalingsart(7));
    return {};
}

QString EjendomsBetalingsart(StandinTabtSvarMaalingTest &T)
{
    kontoplanovrige::TKontoplanOvrigeFacadeStub().saveEjendomsBetalingsArt(
        T.Kontoplan(), kKreds, kOestergaard, NyBetalingsart(8));
    return {};
}

// A national order number the demo has not given.
QString BestillingsnummerLand(StandinTabtSvarMaalingTest &)
{
    auto n = Ny<bestillingsmodul::TBestillingsnummerState>();
    n->setBestillingsNummer(990);
    n->setNavn(QStringLiteral("Tabt svar"));
    n->setLukketBestillingKode(u'N');
    n->setLukketUdgaveTekst(QStringLiteral("Nej"));
    bestillingsmodul::TBestillingsModulFacadeStub().saveBestillingsnummerLand(n);
    return {};
}

// A new customer segment, numbered by the server as the screen leaves the number to it.
QString Kundesegment(StandinTabtSvarMaalingTest &)
{
    auto s = Ny<dataoverforsel::TKundesegmentState>();
    s->setSegmentNavn(QStringLiteral("Tabt svar"));
    s->setSegmentType(QStringLiteral("K"));
    dataoverforsel::TDataoverforselFacadeStub().saveKundesegment(s);
    return {};
}

// A district's mailbox, as "Indlæs fra postkasse" sends it: Demo Landboforening's mailbox 4001 (stored), or 4013.
dataoverforsel::KredsPostkasseState Postkasse(const char *Id, const char *Nummer, char16_t Indlaes)
{
    auto p = std::make_shared<dataoverforsel::TKredsPostkasseState>();
    p->setId(QString::fromLatin1(Id));
    p->setKredsNr(kKreds);
    p->setKredsNavn(QStringLiteral("Demo Landboforening"));
    p->setPostkasse(QString::fromLatin1(Nummer));
    p->setIndlaesKasseRegistrering(Indlaes);
    p->setIndlaesOmRetPosteringer(Indlaes);
    return p;
}

QString OpretPostkasse(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    dataoverforsel::TDataoverforselFacadeStub().OpretKredsPostkasse(Postkasse("[NEW]1", "4013", u'J'), fejl);
    return Fejl(fejl);
}

QString GemPostkasse(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    dataoverforsel::TDataoverforselFacadeStub().GemKredsPostkasse(Postkasse("4-4001", "4001", u'N'), fejl);
    return Fejl(fejl);
}

// A new district, as the system administrator makes one.
QString Kredsoplysninger(StandinTabtSvarMaalingTest &)
{
    auto k = std::make_shared<sikkerhed::TKredsoplysningerState>();
    k->setKredsNummer(7);
    k->setNavn(QStringLiteral("Tabt svar"));
    k->setKredsensType(sikkerhed::KredsType::FAG_KONTOR);
    sikkerhed::TSikkerhedFacadeStub().gemKredsoplysninger(k);
    return {};
}

// The first VAT text changed, as "Momstekster" saves a row: the screen makes no new ones.
QString MomsTekst(StandinTabtSvarMaalingTest &)
{
    momsopgoerelse::TMomsOpgoerelseFacadeStub stub;
    const momsopgoerelse::MomsTekstState t = stub.listMomsTekst().value(0);
    t->setTekst(QStringLiteral("Tabt svar"));
    stub.saveMomsTekst(t);
    return {};
}

// A new VAT text of a line number the demo has none of, as no screen sends one yet.
QString NyMomsTekst(StandinTabtSvarMaalingTest &)
{
    auto t = Ny<momsopgoerelse::TMomsTekstState>();
    t->setLinienr(977);
    t->setTekst(QStringLiteral("Tabt svar"));
    t->setSekvensnr(977);
    momsopgoerelse::TMomsOpgoerelseFacadeStub().saveMomsTekst(t);
    return {};
}

// An error-text area of a number the demo has none of.
QString FejltekstDelopgave(StandinTabtSvarMaalingTest &)
{
    auto d = Ny<hovedmodul::TFejltekstDelopgaveState>();
    d->setDelopgaveNummer(7);
    d->setNavn(QStringLiteral("Tabt svar"));
    hovedmodul::TStamoplysningerFacadeStub().saveFejltekstDelopgave(true, d);
    return {};
}

} // namespace Administration

const std::vector<TMaalt> &MaalteAdministration()
{
    using namespace Administration;
    static const std::vector<TMaalt> raekker = {
        {"BestillingsModulFacade.saveBestillingsnummerLand", Opretter, Dobbelt, BestillingsnummerLand, kLandsadm},
        {"DataoverforselFacade.GemKredsPostkasse", AendrerVedNoegle, Harmloes, GemPostkasse, kLandsadm},
        {"DataoverforselFacade.OpretKredsPostkasse", Opretter, Dobbelt, OpretPostkasse, kLandsadm},
        {"DataoverforselFacade.saveKundesegment", Opretter, Dobbelt, Kundesegment, kLandsadm},
        {"KontoplanOvrigeFacade.saveEjendomsBetalingsArt", Opretter, Dobbelt, EjendomsBetalingsart},
        {"KontoplanOvrigeFacade.saveKredsBetalingsArt", Opretter, Dobbelt, KredsBetalingsart},
        {"MomsOpgoerelseFacade.saveMomsTekst", AendrerVedNoegle, Harmloes, MomsTekst, kLandsadm},
        {"MomsOpgoerelseFacade.saveMomsTekst", AendrerVedNoegle, Afvist, NyMomsTekst, kLandsadm, nullptr, nullptr,
            false, "NyTekst", true},
        {"MomsOpgoerelseFacade.saveMomsAngivelse", Opretter, Dobbelt, MomsAngivelse},
        {"SikkerhedFacade.gemKredsoplysninger", Opretter, Dobbelt, Kredsoplysninger, kAdmin},
        {"StamoplysningerFacade.saveFejltekstDelopgave", Opretter, Dobbelt, FejltekstDelopgave, kLandsadm},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
