// What each changing operation the client calls does when its answer is lost after the server stored it and
// the call comes again, measured on the wire: the call made once on a fresh stand-in, and on another fresh
// stand-in that loses its answer, after which the client's rule repeats it or the user's second "Gem" sends it
// again. The two databases must agree, and the repeat must not be refused as a copy of what the first call
// stored; where they do not, the operation's lost answer must be settled by reading back. A repeat refused by the
// state the first call reached leaves the databases alike but fails the screen that sent it: it is read back
// too, and only a repeat that is accepted and changes nothing is repeated as it is.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include <QThread>

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {

// A new text-to-account rule of Østergård's active bank-data set-up.
QString KontoTekst(StandinTabtSvarMaalingTest &T)
{
    // The case sets a text, a target account and the active mark but no id, so nothing it sets
    // tells a second sending from another new rule. Its row expects Dobbelt. KontoTekster() sends
    // the same values through the operation that takes a list.
    auto regel = Ny<bankdata::TBankdataTekstTilKontoState>();
    regel->setTekst(QStringLiteral("TABT SVAR"));
    regel->setKontoGrund(2010);
    regel->setKontoSpec(0);
    regel->setAktiv(true);
    const QString sammenhaeng = T.DemoId("SELECT min(id) FROM bankdata_sammenhaeng WHERE system_nummer = 5001");
    bankdata::TBankdataFacadeStub().gemBankdataKontoTekst(kOestergaard, sammenhaeng, regel);
    return {};
}

// An inactive bank-data set-up at owner level E, naming the filter Demobanken and account 6010.
// The third argument of the save is handed over as constructed and is not looked at afterwards, so
// the case has no text to return.
QString Sammenhaeng(StandinTabtSvarMaalingTest &)
{
    auto s = Ny<bankdata::TBankdataSammenhaengState>();
    s->setNavn(QStringLiteral("Testbank"));
    s->setAktiv(false);
    s->setFilterNavn(QStringLiteral("Demobanken"));
    s->setEjerNiveau(QLatin1Char('E'));
    s->setBetalingsart(QStringLiteral("o"));
    s->setKontoGrund(6010);
    bankdata::BankdataSammenhaengState anden;
    bankdata::TBankdataFacadeStub().gemBankdataSammenhaeng(kOestergaard, s, anden);
    return {};
}

// A contact added to a department of district 4. The department number is read from the demo data,
// so that the contact is sent for a department found there. The district goes twice, in the object
// and as the first argument, and both have to say 4.
QString KredsAfdKontakt(StandinTabtSvarMaalingTest &T)
{
    auto k = Ny<hovedmodul::TKredsAfdKontaktState>();
    k->setKredsNr(4);
    k->setAfdNr(int(T.Demo("SELECT min(afd_nr) FROM kreds_afd WHERE kreds_nr = 4")));
    k->setNavn(QStringLiteral("Tabt Svar"));
    k->setFunktion(QStringLiteral("Rådgiver"));
    hovedmodul::TStamoplysningerFacadeStub().saveKredsAfdKontakt(4, k);
    return {};
}

// One body serves both remark modules, whose state and stub types differ while the setters and the
// save have the same names. The row picks the pair: TKopi has to be the state that TStub's
// saveLandsBemerkningerKopi() takes, or the instantiation does not compile. The object covers the
// order numbers 600 to 999.
template<class TKopi, class TStub>
QString BemerkningerKopi(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<TKopi>();
    k->setBestillingsNummerFra(600);
    k->setBestillingsNummerTil(999);
    TStub().saveLandsBemerkningerKopi(k);
    return {};
}

// A budget posting rule for a range of accounts. The accounts are written as ground account times
// 100 plus specification: 641000 to 641099 is ground account 6410 with the specifications 0 to 99,
// and 965000 and 711000 are 9650 and 7110 with specification 0. It is sent for version 1.
QString BudgetKontering(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<budget::TBudgetKonteringState>();
    k->setKonteringKontoFra(641000);
    k->setKonteringKontoTil(641099);
    k->setErhvervsType(7);
    k->setKonto2(965000);
    k->setKonto16(711000);
    k->setTalkode1(8);
    k->setVersionNr(1);
    k->setTekst(QStringLiteral("Tabt svar"));
    budget::TBudgetFacadeStub().saveBudgetKontering(k);
    return {};
}

// A calculation definition made as a copy of the first one listed, in the way the save expects it:
// the id of the source goes as the first argument and the copy as the second. With no definition
// listed there is nothing to copy, and the case returns a text without calling the save.
QString KalkuleDefinition(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub stub;
    const budget::KalkuledefinitionStateArray definitioner = stub.listKalkuleDefinition();
    if (definitioner.isEmpty())
        return QStringLiteral("no definition to copy");
    // The state itself is copied, not the pointer to it. Changing the listed object instead would
    // also change the source, and definitioner.first()->id() in the save below would then give the
    // new id in place of the source's.
    auto kopi = std::make_shared<budget::TKalkuledefinitionState>(*definitioner.first());
    // The copy still carries the id of the stored definition, so it has to be replaced by one of
    // the form [NEW]n before the save. Otherwise the call would name the existing definition and
    // measure a change of it, not a creation.
    kopi->setId(QStringLiteral("[NEW]1"));
    kopi->setNavn(QStringLiteral("Tabt svar"));
    stub.saveKalkuleDefinition(definitioner.first()->id(), kopi);
    return {};
}

// A loan rule for Østergård, found by company, loan number and ISIN. Two facade calls are made
// here, but the row is about the second one, gemLaanRegel().
QString LaanRegel(StandinTabtSvarMaalingTest &)
{
    dataoverforsel::TDataoverforselFacadeStub stub;
    auto ny = Ny<dataoverforsel::TLaanRegelState>();
    ny->setSystemnr(kOestergaard);
    ny->setVirksomhedsnavn(QStringLiteral("Demo Realkredit"));
    ny->setLaanenr(QStringLiteral("10001-2026-77"));
    ny->setIsinKode(QStringLiteral("DK0009512345"));
    // The rule goes through this call before it is saved, and the same object is handed to both.
    // The order matters: the save has to send the rule in the state this call leaves it in.
    stub.vaelgLaanOpsatningUdFraIsin(ny);
    stub.gemLaanRegel(-1, kOestergaard, ny);
    return {};
}

// An order to copy a range of controls, from number 101 to number 977. The two bounds are the
// whole content of the object, so a second sending is the same order word for word; the row
// expects Dobbelt.
QString KontrolKopi(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<kontrol::TKontrolKopiState>();
    k->setKontrolKopiFra(101);
    k->setKontrolKopiTil(977);
    kontrol::TKontrolFacadeStub().gemKontrolKopi(0, k);
    return {};
}

// An export interval of the type KONTI_9XXX_OPGOERELSE. The bounds 9700 and 9710 are given without
// a specification, while the receiving account has six digits: 641001 is ground account 6410 with
// specification 1. Mixing the two forms would send quite another account.
QString UdlaesInterval(StandinTabtSvarMaalingTest &)
{
    auto i = Ny<udlaesdebetkredit::TUdlaesIntervalState>();
    i->setFraInterval(9700);
    i->setTilInterval(9710);
    i->setTilKontonummer(641001);
    udlaesdebetkredit::TUdlaesDebetKreditFacadeStub().saveUdlaesInterval(
        udlaesdebetkredit::UdlaesIntervalType::KONTI_9XXX_OPGOERELSE, i);
    return {};
}

// An export filter that belongs to the property: owner level E, with both the district and the
// property as arguments. Only the level and a name are set, and the row expects Dobbelt, so the
// name alone does not make a second save harmless.
QString ExportFilter(StandinTabtSvarMaalingTest &)
{
    auto f = Ny<udlaes::TExportFilterState>();
    f->setEjerNiveau(QLatin1Char('E'));
    f->setFilterNavn(QStringLiteral("Tabt svar"));
    udlaes::TUdlaesFacadeStub().saveExportFilter(4, kOestergaard, f);
    return {};
}

// An export template, which refers to an export filter by its id. The filter is looked up because
// the template needs one to point at; the query takes the lowest id in the whole table, whoever
// owns it. Cash postings are the one content switched on.
QString UdlaesSkabelon(StandinTabtSvarMaalingTest &T)
{
    auto s = Ny<udlaes::TUdlaesSkabelonState>();
    s->setEjerNiveau(QLatin1Char('E'));
    s->setSkabelonNavn(QStringLiteral("Tabt svar"));
    s->setExportFilterId(T.DemoId("SELECT min(id) FROM udlaes_filter"));
    s->setKassePost(true);
    udlaes::TUdlaesFacadeStub().saveUdlaesSkabelon(4, kOestergaard, s);
    return {};
}

// A print template of type FAKTURA stored for Østergård. The design is a single empty element, as
// the case is about what a second save stores and not about the layout. The operation has no error
// list, so the case returns no text.
QString UdskriftSkabelon(StandinTabtSvarMaalingTest &)
{
    auto s = Ny<udskrifter::TUdskriftSkabelonState>();
    s->setSystemNummer(kOestergaard);
    s->setSkabelontype(QStringLiteral("FAKTURA"));
    s->setNavn(QStringLiteral("Tabt svar"));
    s->setSkabelon(QStringLiteral("<design/>"));
    udskrifter::TUdskrifterFacadeStub().saveUdskriftSkabelon(s);
    return {};
}

// A print run for the whole of district 4, of kind Sender. Its row expects Dobbelt, and
// UdenTilbagelaesning() gives the reason why the lost answer is not settled by reading back.
QString KredsUdskrift(StandinTabtSvarMaalingTest &)
{
    // Last calendar year, written as yyyymmdd numbers. On a day in 2026 aar is 2025, and 2025 *
    // 10000 + 101 gives 20250101 while 2025 * 10000 + 1231 gives 20251231.
    const int aar = Kalender::IDag().year() - 1;
    udskrifter::TUdskrifterFacadeStub().udskrivKredsUdskrift(4, aar * 10000 + 101, aar * 10000 + 1231);
    return {};
}

// A finished download written to the log. Its dates and times are fixed and not taken from the
// clock, so the two measured databases get the same values whenever the calls are made, and a
// difference between them comes from the repeat.
QString LogDownload(StandinTabtSvarMaalingTest &)
{
    sikkerhed::TSikkerhedFacadeStub().landmandLogDownload(
        QStringLiteral("testmaskine"), 20250301, QStringLiteral("10:15:00"), 20250301, QStringLiteral("10:16:30"));
    return {};
}

// An export of Østergård's sent by mail. It needs a stored export of the property, which the query
// looks up, and covers the current year: in 2026 the bounds are 20260101 and 20261231. The file
// names that come back are not looked at; what Fejl() makes of the errors is returned.
QString UdlaesMail(StandinTabtSvarMaalingTest &T)
{
    udlaes::FileNames navne;
    generel::InvalidStateStates fejl;
    const int aar = Kalender::IDag().year();
    udlaes::TUdlaesFacadeStub().udlaesViaMail(kOestergaard,
        T.DemoId("SELECT min(id) FROM udlaes_data WHERE system_nummer = 5001"), aar * 10000 + 101, aar * 10000 + 1231,
        navne, fejl);
    return Fejl(fejl);
}

// The same kind of mail from the debit and credit module, here for cash postings only. It names no
// stored export, so nothing has to be looked up first. Both mail rows expect Dobbelt and have the
// same reason in UdenTilbagelaesning().
QString UdlaesDebetKreditMail(StandinTabtSvarMaalingTest &)
{
    udlaesdebetkredit::FileNames navne;
    generel::InvalidStateStates fejl;
    const int aar = Kalender::IDag().year();
    udlaesdebetkredit::TUdlaesDebetKreditFacadeStub().udlaesDebetKreditViaMail(
        udlaesdebetkredit::UdlaesType::KUN_KASSEPOSTERINGER, kOestergaard, true, aar * 10000 + 101, aar * 10000 + 1231,
        navne, fejl);
    return Fejl(fejl);
}

// A status posting on the feed account at the year's end, as a picture's closing column sends it.
QString Statuspostering(StandinTabtSvarMaalingTest &T)
{
    // The amount goes to account 2010 with specification 0, dated 31 December of the demo's year
    // 0. DemoDato() gives dates as yyyymmdd, so the argument 1231 is month and day written
    // together.
    auto p = Ny<posteringer::TPosteringState>();
    p->setSystemNummer(kOestergaard);
    p->setPosteringsTypeKode(u'U');
    p->setKontoGrundkonto(2010);
    p->setKontoSpecifikation(0);
    p->setDato(DemoDato(0, 1231));
    p->setRegnskabsType(u'F');
    p->setBelob(75.5);
    generel::InvalidStateStates fejl, meddelelser, spoergsmaal;
    posteringer::TPosteringerFacadeStub().saveStatuspostering(0, p, 4, T.Kontoplan(), fejl, meddelelser, spoergsmaal);
    // Only the errors are turned into the returned text. What the server puts in meddelelser or
    // spoergsmaal is not reported by the case, so a question asked in place of a posting would
    // have to show in the measured databases.
    return Fejl(fejl);
}

// A status posting generated from a proposal. Place and branch are -1 and the private and person
// codes are blanks, set by hand and not left to the defaults of the state, so the proposal does
// not depend on them. The amount is negative, unlike the one in Statuspostering().
QString AutoStatuspostering(StandinTabtSvarMaalingTest &)
{
    auto f = Ny<posteringer::TForeslagStatusposteringState>();
    f->setSystemNummer(kOestergaard);
    f->setRegnskabsType(u'F');
    f->setKontoGrund(2010);
    f->setKontoSpec(0);
    f->setKodeSted(-1);
    f->setKodeProduktionsgren(-1);
    f->setKodeVirkprivat(u' ');
    f->setKodePerson(u' ');
    f->setBelob(-20);
    f->setKvantum1(-1e125);
    f->setKvantum2(0);
    generel::InvalidStateStates fejl1, fejl2, spoergsmaal;
    posteringer::TPosteringerFacadeStub().autoGenererStatuspostering(f, 0, fejl1, fejl2, spoergsmaal);
    // The operation fills two error lists, and an error in either one counts. The texts are
    // joined, so the result is empty only if both of them are.
    return Fejl(fejl1) + Fejl(fejl2);
}

// A supplementary item at the national level: the object names no district and no property, only
// the reference number 110100, the content and the day it is valid from. The row expects Dobbelt
// although the reference number and the day are the same in both sendings.
QString LandSupplerende(StandinTabtSvarMaalingTest &)
{
    auto o = Ny<supplerendeoplysninger::TLandSupplerendeOplysningState>();
    o->setReferenceNummer(110100);
    o->setIndholdDecimalKode(2);
    o->setIndhold(1250);
    o->setGyldighedFraDato(20200101);
    supplerendeoplysninger::TSupplerendeOplysningerFacadeStub().gemLandSupplerendeOplysning(o);
    return {};
}

// A national log entry with two lines, sent in one call. Entry and lines are separate arguments,
// so the lines are not attached to the entry by the client; a repeat sends the whole set again.
QString Landslog(StandinTabtSvarMaalingTest &)
{
    auto log = Ny<supplerendeoplysninger::TLandslogState>();
    log->setRefNr(110100);
    log->setKoerselsdato(20240601);
    supplerendeoplysninger::LandsloglinieStateArray linier;
    for (const char *hvisSaa : {"H", "S"}) {
        // Each pass needs a line of its own. With one object made ahead of the loop, the list
        // would hold the same pointer twice and both lines would read S with the range 1000 to
        // 1999.
        auto linie = Ny<supplerendeoplysninger::TLandsloglinieState>();
        linie->setHvisSaa(QString::fromLatin1(hvisSaa));
        linie->setFra(1000);
        linie->setTil(1999);
        linier << linie;
    }
    supplerendeoplysninger::TSupplerendeOplysningerFacadeStub().gemLandslog(log, linier);
    return {};
}

// Budget alternative 3 of Østergård. It is named by a number the user chooses, yet the row expects
// Dobbelt: a number in the object does not by itself make a repeat harmless, which is why such
// saves are measured and not just read.
QString Alternativ(StandinTabtSvarMaalingTest &)
{
    auto a = Ny<budget::TAlternativState>();
    a->setAlternativNr(3);
    a->setAlternativTekst(QStringLiteral("Tabt svar"));
    budget::TBudgetFacadeStub().saveAlternativ(a, kOestergaard);
    return {};
}

// Product 577 at the national level, so the save takes neither a district nor a property. Number
// and text are all that is sent.
QString Produkt(StandinTabtSvarMaalingTest &)
{
    auto p = Ny<budget::TProduktState>();
    p->setProduktNr(577);
    p->setProduktTekst(QStringLiteral("Tabt svar"));
    budget::TBudgetFacadeStub().saveProdukt(p);
    return {};
}

// An operating branch in chart of accounts 1 with serial number 12. The two numbers together point
// out a branch, as the lookup in DriftsgrenPgren() shows, so a change to either has to leave a
// pair the demo data does not use, or the case would no longer create.
QString Driftsgren(StandinTabtSvarMaalingTest &)
{
    auto d = Ny<hovedmodul::TDriftsgrenState>();
    d->setKontoplan(1);
    d->setLoebenr(12);
    d->setDriftsgrenTekst(QStringLiteral("Tabt svar"));
    d->setBasisEjendom(3002);
    hovedmodul::TStamoplysningerFacadeStub().saveDriftsgren(d);
    return {};
}

QString Fejltekst(StandinTabtSvarMaalingTest &T)
{
    auto f = Ny<hovedmodul::TFejltekstState>();
    f->setFejlNummer(577);
    f->setLinieNummer(1);
    f->setTekst(QStringLiteral("Tabt svar."));
    hovedmodul::TStamoplysningerFacadeStub().saveFejltekst(
        int(T.Demo("SELECT min(delopgave_nr) FROM fejltekst_delopgave")), f);
    return {};
}

// A run type. Its number is a text here, unlike the numbers of the neighbouring cases, so 477 is
// sent as a string.
QString Koerselstype(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<bestillingsmodul::TKoerselsTypeState>();
    k->setNr(QStringLiteral("477"));
    k->setNavn(QStringLiteral("Tabt svar"));
    bestillingsmodul::TBestillingsModulFacadeStub().saveKoerselsType(k);
    return {};
}

QString Kontorelation(StandinTabtSvarMaalingTest &T)
{
    auto r = Ny<bankdata::TKontorelationState>();
    r->setEksternKonto(47114711);
    r->setKontoGrund(2010);
    r->setKontoSpec(0);
    bankdata::TBankdataFacadeStub().saveKontorelation(T.Kontoplan(), 4, kOestergaard, r);
    return {};
}

// An import filter for cash files, owned by the property. The field numbers tell where the file
// has its date and its amount, here 1 and 2, and the separators have to differ: with a comma for
// both, an amount such as 12,50 would split into two fields.
QString Importfilter(StandinTabtSvarMaalingTest &)
{
    auto f = Ny<bankdata::TImportFilterState>();
    f->setEjerNiveau(u'E');
    f->setFilterNavn(QStringLiteral("Tabt svar"));
    f->setDatoFormat(QStringLiteral("DD-MM-YYYY"));
    f->setFeltSeparator(u';');
    f->setDecimalSeparator(u',');
    f->setFeltNrDato(1);
    f->setFeltNrBelob(2);
    bankdata::TBankdataFacadeStub().saveImportfilter(4, kOestergaard, bankdata::FilterType::KASSE, f);
    return {};
}

// A remark's identity, made up of order number 685, section 1, note B1 and sequence 3, with a text
// for its placement. The four parts are the same in a repeat, and the row expects Dobbelt. Only
// the first remark module has this operation among the rows here.
QString BemerkningerIdent(StandinTabtSvarMaalingTest &)
{
    auto i = Ny<bemerkninger::TBemerkningerIdentState>();
    i->setBestillingsNummer(685);
    i->setAfsnit(1);
    i->setNote(QStringLiteral("B1"));
    i->setSekvens(3);
    i->setPlaceringsTekst(QStringLiteral("Tabt svar"));
    bemerkninger::TBemerkningerFacadeStub().saveBemerkningerIdent(i);
    return {};
}

// An account interval for the picture FI and use code 5. Ground account and specification are set
// apart: 5200 with 0 up to 5299 with 99 is the range 520000 to 529999 in the six-digit form of the
// other cases.
QString Interval(StandinTabtSvarMaalingTest &)
{
    auto i = Ny<opgoerelseadmin::TIntervalState>();
    i->setBilledid(QStringLiteral("FI"));
    i->setAnvendelseskode(5);
    i->setKontogrundfra(5200);
    i->setKontospecfra(0);
    i->setKontogrundtil(5299);
    i->setKontospectil(99);
    opgoerelseadmin::TOpgoerelseAdminFacadeStub().gemInterval(i);
    return {};
}

// A range of reference numbers for the same picture and use code as in Interval(). The condition
// is passed as constructed, without an object of its own; Kontrol() and Opsamlingsnummer() show
// the form with a condition filled in.
QString ReferenceNummer(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<opgoerelseadmin::TReferenceNummerState>();
    r->setBilledid(QStringLiteral("FI"));
    r->setAnvendelseskode(5);
    r->setRefnrfra(650000);
    r->setRefnrtil(659999);
    opgoerelseadmin::BetingelseState betingelse;
    opgoerelseadmin::TOpgoerelseAdminFacadeStub().gemReferenceNummer(r, betingelse);
    return {};
}

// Customer 4711 of Østergård. The errors are returned, so a refusal of the number or the name
// would show as a text. The row expects Dobbelt although the customer number is fixed.
QString Kunde(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<fakturering::TKundeState>();
    k->setKundeNr(4711);
    k->setNavn(QStringLiteral("Tabt Svar"));
    generel::InvalidStateStates fejl;
    fakturering::TFaktureringFacadeStub().saveKunde(kOestergaard, k, fejl);
    return Fejl(fejl);
}

// A term of payment of type 1 with ten days, at the level of the property. The level has to fit
// the call, which names a property as its first argument.
QString BetalBeting(StandinTabtSvarMaalingTest &)
{
    auto b = Ny<fakturering::TBetalBetingState>();
    b->setNavn(QStringLiteral("Tabt svar"));
    b->setBetalingsType(1);
    b->setBetalingsDage(10);
    b->setNiveau(fakturering::BetalBetingNiveauer::EJENDOMS_NIVEAU);
    fakturering::TFaktureringFacadeStub().saveBetalBeting(kOestergaard, b);
    return {};
}

// A way of payment of type 4 with a text of its own. There is no name or number that would tell
// one from another, only type and text, and the row expects Dobbelt.
QString IndbetalMaade(StandinTabtSvarMaalingTest &)
{
    auto m = Ny<fakturering::TIndbetalMaadeState>();
    m->setIndbetalMaadeType(4);
    m->setSupplerendeTekst(QStringLiteral("Tabt svar"));
    fakturering::TFaktureringFacadeStub().saveIndbetalMaade(kOestergaard, m);
    return {};
}

// An invoice form of type 0 for customer 2, without lines; BlanketLinie() measures those. No form
// number is set.
QString Blanket(StandinTabtSvarMaalingTest &)
{
    auto b = Ny<fakturering::TBlanketState>();
    b->setBlanketType(0);
    // The date is sent as a number, made by way of a text: 5 March 2026 becomes "20260305" and
    // then 20260305. The pattern has to keep the leading zeros, since 202635 would no longer split
    // into year, month and day.
    b->setFakturaDato(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt());
    b->setKundeNr(2);
    b->setNavn(QStringLiteral("Søndergård"));
    generel::InvalidStateStates fejl;
    fakturering::TFaktureringFacadeStub().saveBlanket(kOestergaard, b, fejl);
    return Fejl(fejl);
}

// District 7, one the other cases do not use. The row gives kAdmin, not the kLandsadm of the
// national cases, as do the rows for departments and for a user's access.
QString Kreds(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<hovedmodul::TKredsState>();
    k->setKredsNr(7);
    k->setNavn(QStringLiteral("Tabt svar"));
    hovedmodul::TStamoplysningerFacadeStub().saveKreds(k);
    return {};
}

// Department 9 of district 4. As with the contact in KredsAfdKontakt(), the district stands both
// in the object and as the argument, and the two have to agree.
QString KredsAfd(StandinTabtSvarMaalingTest &)
{
    auto a = Ny<hovedmodul::TKredsAfdState>();
    a->setKredsNr(4);
    a->setAfdNr(9);
    a->setNavn(QStringLiteral("Tabt svar"));
    hovedmodul::TStamoplysningerFacadeStub().saveKredsAfd(4, a);
    return {};
}

// Access for a named user to property 10001. The user is pointed out by two ids, the district's
// and his own, together with his type. Unlike most creations in the table the row expects
// Harmloes: the same access given again is accepted and leaves the database as it was.
QString Legalisering(StandinTabtSvarMaalingTest &)
{
    auto l = Ny<sikkerhed::TBrugerLegaliseringState>();
    l->setEjendomsNummer(10001);
    l->setBrugerKredsID(QStringLiteral("DLB04"));
    l->setBrugerID(QStringLiteral("AFVIST"));
    l->setBrugerType(30);
    sikkerhed::BrugerState bruger;
    sikkerhed::TSikkerhedFacadeStub().gemLegalisering(l, bruger);
    return {};
}

// Budget version 2 with a name. BudgetKontering() and KonteringInterval() work in version 1, so
// this case adds a version beside the one they use.
QString BudgetVersion(StandinTabtSvarMaalingTest &)
{
    auto v = Ny<budget::TBudgetVersionState>();
    v->setVersionNr(2);
    v->setVersionNavn(QStringLiteral("Tabt svar"));
    budget::TBudgetFacadeStub().saveBudgetVersion(v);
    return {};
}

// Subgroup 5 of main group 12, with the supplier's company number as a text. The suppliers and
// clearing accounts further down send a company number as an integer, so the value cannot be moved
// between the cases unchanged.
QString Gruppe(StandinTabtSvarMaalingTest &)
{
    auto g = Ny<dataoverforsel::TGruppeState>();
    g->setHovedgruppe(12);
    g->setUndergruppe(5);
    g->setHuTekst(QStringLiteral("Kalk"));
    g->setCvrLeverandor(QStringLiteral("29384762"));
    dataoverforsel::TDataoverforselFacadeStub().gemGruppe(g);
    return {};
}

// A goods text put into subgroup 3 of main group 12 as a purchase. The object carries no number of
// its own; company, text and the purchase code are what it has to be found by.
QString VareTilGruppe(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<dataoverforsel::TVareTilGruppeState>();
    k->setVirkId(QStringLiteral("1502-1"));
    k->setVaretekst(QStringLiteral("Kalkammonsalpeter 27 N"));
    k->setKoebSalgKode(dataoverforsel::KSKode::KOEB);
    k->setHovedgruppe(12);
    k->setUndergruppe(3);
    dataoverforsel::TDataoverforselFacadeStub().gemVareTilGruppe(true, k);
    return {};
}

// A part text added to the goods text VT-1. A second save is refused because the goods text
// already holds the part, as the entry in UdenTilbagelaesning() says, and the row still expects
// Dobbelt: a refusal as a copy counts the same as a second row.
QString Varedeltekst(StandinTabtSvarMaalingTest &)
{
    auto d = Ny<dataoverforsel::TVaredeltekstState>();
    d->setVaretekstId(QStringLiteral("VT-1"));
    d->setVaretekst(QStringLiteral("Slagtesvinefoder 3-fase"));
    d->setVaredeltekst(QStringLiteral("Tabt svar"));
    dataoverforsel::TDataoverforselFacadeStub().gemVaredeltekster(d);
    return {};
}

// A placement under the subtype FI with serial number 977, shown for the agricultural tax part
// alone. The other switches of the state are left as they are made.
QString BilledPlacering(StandinTabtSvarMaalingTest &)
{
    auto b = Ny<opgoerelseadmin::TBilledPlaceringState>();
    b->setUndertype(QStringLiteral("FI"));
    b->setLoebeNr(977);
    b->setSkatLandbrug(true);
    opgoerelseadmin::TOpgoerelseAdminFacadeStub().gemBilledPlacering(b);
    return {};
}

// An error report from the client, which is nothing but a text. Each report is a row of a log, so
// a repeat adds another one; UdenTilbagelaesning() says why that needs no reading back.
// KlientFejlLog() does the same through the other log operation.
QString KlientFejl(StandinTabtSvarMaalingTest &)
{
    hovedmodul::TStamoplysningerFacadeStub().logMirtaKlientFejl(QStringLiteral("Tabt svar"));
    return {};
}

// A contact of the demo district's department.
QString SletKontakt(StandinTabtSvarMaalingTest &T)
{
    // The contact with the highest id is deleted. Its row expects Afvist, so this deletion does
    // not fit the reason kSletter, which the unmeasured ones carry: the repeat is refused, and the
    // user would see an error for a contact that was in fact deleted.
    hovedmodul::TStamoplysningerFacadeStub().deleteKredsAfdKontakt(T.DemoId("SELECT max(id) FROM kreds_afd_kontakt"));
    return {};
}

// Help area 977 with a name, at the national level. HjaelpeSammenhaeng() does not build on it but
// looks up an area of the demo data, so the two cases can be measured in any order.
QString HjaelpeOmraade(StandinTabtSvarMaalingTest &)
{
    auto o = Ny<hovedmodul::THjaelpeOmraadeState>();
    o->setOmraadeNr(977);
    o->setOmraadeNavn(QStringLiteral("Tabt svar"));
    hovedmodul::TStamoplysningerFacadeStub().saveHjaelpeOmraade(o);
    return {};
}

// The counterpart of KlientFejl() for logKlientFejl(). The two are separate operations in the rule
// table and so need a row each, even though they send the same text.
QString KlientFejlLog(StandinTabtSvarMaalingTest &)
{
    hovedmodul::TStamoplysningerFacadeStub().logKlientFejl(QStringLiteral("Tabt svar"));
    return {};
}

// The place that the three cases below save at different levels. Only the code varies, so a
// difference between their outcomes comes from the level and not from the data. The validity is
// the whole of 2024, and each call makes a new object, so no case shares one with another.
kontoplanovrige::StederState NytSted(int Kode)
{
    auto s = Ny<kontoplanovrige::TStederState>();
    s->setKodeSted(Kode);
    s->setDatoFra(20240101);
    s->setDatoTil(20241231);
    s->setTekstSted(QStringLiteral("Maskinhal"));
    return s;
}

// The place at the lowest level: district and property are arguments, as the place itself does not
// say whom it belongs to. Code 7 is used here, 4 for the district and 8 for the national level.
QString EjendomsSted(StandinTabtSvarMaalingTest &)
{
    kontoplanovrige::TKontoplanOvrigeFacadeStub().saveEjendomsSted(4, kOestergaard, NytSted(7));
    return {};
}

// The same place at the level of the district, which is then the only argument beside it.
QString KredsSted(StandinTabtSvarMaalingTest &)
{
    kontoplanovrige::TKontoplanOvrigeFacadeStub().saveKredsSted(4, NytSted(4));
    return {};
}

// The same place at the national level. No owner is passed at all, and the row gives kLandsadm
// where the two others leave the user out.
QString LandsSted(StandinTabtSvarMaalingTest &)
{
    kontoplanovrige::TKontoplanOvrigeFacadeStub().saveLandsSted(NytSted(8));
    return {};
}

// An item with its own number, TS1, and a price. The row expects Harmloes, in contrast to the
// customer and the invoice form of the same facade: a second save is accepted and changes nothing.
// Errors are returned, messages are not.
QString Vare(StandinTabtSvarMaalingTest &)
{
    auto v = Ny<fakturering::TVareState>();
    v->setVareNr(QStringLiteral("TS1"));
    v->setNavn(QStringLiteral("Tabt svar"));
    v->setSalgsPris(100);
    generel::InvalidStateStates fejl, meddelelser;
    fakturering::TFaktureringFacadeStub().saveVare(kOestergaard, v, fejl, meddelelser);
    return Fejl(fejl);
}

// A budget task for alternative 1 of Østergård. The bool before the last argument is false, so no
// question is confirmed in advance, and spoergsmaal is not looked at: the case returns no text
// whatever the server asks.
QString BudgetOpgave(StandinTabtSvarMaalingTest &)
{
    auto o = Ny<budget::TBudgetOpgaveState>();
    o->setOpgType(budget::OpgaveType::BUDGETOPGAVE);
    o->setAlternativNr(1);
    o->setStedNr(-2147483647);
    // The task runs from January to December of the year after next: 2028 on a day in 2026. It
    // follows the clock so that it stays equally far ahead of today whenever the tests run.
    const int aar = Kalender::IDag().year() + 2;
    o->setFramdn(QStringLiteral("jan"));
    o->setFraaar(aar);
    o->setTilmdn(QStringLiteral("dec"));
    o->setTilaar(aar);
    o->setOverskrift(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates spoergsmaal;
    budget::TBudgetFacadeStub().saveBudgetOpgave(kOestergaard, 1, o, false, spoergsmaal);
    return {};
}

// A supplier with two limits between 0 and 1, where the one for never using a suggestion, 0.5,
// lies below the one for always using it, 0.8. The row expects Harmloes. The warnings are taken
// but not returned.
QString Leverandoer(StandinTabtSvarMaalingTest &)
{
    auto l = Ny<dataoverforsel::TLeverandoerState>();
    l->setNavn(QStringLiteral("Tabt svar"));
    l->setCvr(12121212);
    l->setMlAnvendIkke(0.5);
    l->setMlAnvendAltid(0.8);
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub().saveLeverandoer(l, fejl, advarsler);
    return Fejl(fejl);
}

// A clearing account at the level of the district: the district is 4 and the system number -1,
// because no property owns it. Level and numbers have to fit together if the case is moved to
// another level. The row expects Harmloes.
QString Mellemregning(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<dataoverforsel::TMellemregningKontoState>();
    k->setNiveau(dataoverforsel::NiveauKode::KREDSNIVEAU);
    k->setKredsnr(4);
    k->setSystemnr(-1);
    k->setCvrnr(29384762);
    k->setOverforselsplan(77);
    k->setKontoGrund(6310);
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub().saveMellemregningKonto(k, fejl, advarsler);
    return Fejl(fejl);
}

// A purchase with VAT in the cash book.
QString Kassepostering(StandinTabtSvarMaalingTest &T)
{
    // The VAT is the part contained in the amount: 250 of 1250 leaves 1000, and 250 is 25 percent
    // of that. Both are negative here, so a change of sign has to be made in setBelob(),
    // setBelobPostering() and setBelobMoms() together.
    auto p = Ny<kasseregistrering::TEksternposteringState>();
    p->setSystemNummer(kOestergaard);
    p->setPosteringsDato(DemoDato(0, 815));
    p->setPosteringsType(u'E');
    p->setKontoGrundkonto(3010);
    p->setBilagPostering(902);
    p->setTekstPostering(QStringLiteral("Tabt svar"));
    p->setBelob(-1250);
    p->setBelobPostering(-1250);
    p->setBelobMoms(-250);
    p->setKodeMoms(1);
    p->setKodeBetalingsart(1);
    generel::InvalidStateStates fejl, meddelelser, yderligere;
    kasseregistrering::TKasseregistreringFacadeStub().savePostering(
        p, 4, T.Kontoplan(), false, fejl, meddelelser, yderligere);
    // Errors come in two lists here and either can hold the refusal, so both go into the returned
    // text. The messages are left out, as they do not say that the posting failed.
    return Fejl(fejl) + Fejl(yderligere);
}

// A posting pair, as "Slut postering" sends it.
QString Posteringspar(StandinTabtSvarMaalingTest &T)
{
    // Both halves of the pair are built here, so that date, voucher, text and type cannot differ
    // between them. Only the account and the amount are parameters. Each call gives a new object,
    // which lets the counter posting be changed below without touching the first.
    const auto ny = [](int Grund, double Belob) {
        auto p = Ny<posteringer::TPosteringState>();
        p->setSystemNummer(kOestergaard);
        p->setPosteringsTypeKode(u'E');
        p->setKontoGrundkonto(Grund);
        p->setDato(DemoDato(0, 131));
        p->setRegnskabsType(u'F');
        p->setTekstPostering(QStringLiteral("Tabt svar"));
        p->setBilagPostering(77);
        p->setBelob(Belob);
        return p;
    };
    posteringer::PosteringState postering = ny(2010, 1000.5);
    // The counter posting takes the opposite sign, so 1000.5 on account 2010 and -1000.5 on
    // account 6010 add up to zero. An amount changed on one side has to be changed on the other
    // too.
    posteringer::PosteringState mod = ny(6010, -1000.5);
    // Only the counter posting is given the code K; the posting itself keeps what the state is
    // made with. The line has to come after the lambda, which sets the same fields on both.
    mod->setDebetKredit(u'K');
    generel::InvalidStateStates fejl, meddelelser, fejlMod, meddelelserMod, spoergsmaal;
    posteringer::TPosteringerFacadeStub().savePostering(
        0, postering, mod, 4, T.Kontoplan(), fejl, meddelelser, fejlMod, meddelelserMod, spoergsmaal);
    // Each half has an error list of its own, and the call takes both halves at once. Without
    // fejlMod a refusal of the counter posting would not show in the returned text.
    return Fejl(fejl) + Fejl(fejlMod);
}

QString AnalyseLinie(StandinTabtSvarMaalingTest &)
{
    auto l = Ny<opgoerelsebilleder::TAnalyseLinieState>();
    l->setLinieNr(150);
    l->setLinieNavn(QStringLiteral("Tabt svar"));
    l->setGruppenr(141);
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub().saveAnalyseLinie(11, l);
    return {};
}

// Choice 4 for reference number 101, standing for the value 4. The save takes an id beside the
// object, and the case passes the object's own, so the two cannot disagree.
QString Valgmulighed(StandinTabtSvarMaalingTest &)
{
    auto v = Ny<budget::TValgmulighedState>();
    v->setReferenceNr(101);
    v->setSekvens(4);
    v->setTekst(QStringLiteral("Tabt svar"));
    v->setRefVaerdi(4);
    budget::TBudgetFacadeStub().saveValgmulighed(v->id(), v);
    return {};
}

// A collective order number made as a copy of a listed one, so that fields the case does not set
// hold values from real demo data. The row expects Dobbelt, even with the fixed number 3.
QString Samlebestilling(StandinTabtSvarMaalingTest &)
{
    bestillingsmodul::TBestillingsModulFacadeStub stub;
    const auto samle = stub.listSamlebestillinger(4);
    // The entry at index 1 is the one copied, so the list must have at least two. With none or
    // one, samle[1] would read past the end; the text is returned before that.
    if (samle.size() < 2)
        return QStringLiteral("no collective order to copy");
    auto ny = std::make_shared<bestillingsmodul::TSamlebestillingsnummerState>(*samle[1]);
    // The copy has the id of a stored number, which would turn the save into a change of that one.
    // The new id is set together with number 3 and with order 620, edition A, in the fourth
    // position; the other positions stay as in the source.
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setSamlebestillingsnr(3);
    ny->setBestillingsnr4(620);
    ny->setUdgave4(u'A');
    stub.saveSamlebestillingsnummer(4, ny);
    return {};
}

// A VAT rule for the goods text of one supplier, of text type V. VaretekstKontokobling() and
// VaretekstDrop() send rules for the same company and text, and all three rows expect Harmloes.
QString VaretekstMoms(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<dataoverforsel::TVaretekstMomsState>();
    r->setVirkId(QStringLiteral("1502-1"));
    r->setVareTekst(QStringLiteral("Tabt svar"));
    r->setTekstType(QStringLiteral("V"));
    r->setLeverandorcvr(29384762);
    r->setKontoMomsLand(2);
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub().saveVaretekstMoms(r, fejl, advarsler);
    return Fejl(fejl);
}

// A half-year of next year, which the demo's VAT periods do not reach.
QString Momstermin(StandinTabtSvarMaalingTest &)
{
    // With a clock in 2026 aar is 2027, and the term runs from 20270101 to 20270630 with payment
    // due on 20270901. The three dates have to come from the same year, or the period and its due
    // date would not belong together.
    const int aar = Kalender::IDag().year() + 1;
    auto t = Ny<momsopgoerelse::TMomsTerminerState>();
    t->setMomsPrincip(1);
    t->setPeriodeNummer(1);
    t->setAngivelsesPrimo(aar * 10000 + 101);
    t->setAngivelsesUltimo(aar * 10000 + 630);
    t->setBetalingsFrist(aar * 10000 + 901);
    momsopgoerelse::TMomsOpgoerelseFacadeStub().saveMomsTerminer(t);
    return {};
}

// A rule that posts vouchers with a given text to account 3210 with specification 0. It belongs to
// Østergård through the object, as the call takes no property. The row expects Harmloes: the
// second save is accepted and adds nothing.
QString Bilagsregel(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<dataoverforsel::TBilagskonteringRegelState>();
    r->setSystemNummer(kOestergaard);
    r->setTekst(QStringLiteral("Tabt svar"));
    r->setKontoGrund(3210);
    r->setKontoSpec(0);
    r->setSted(-2147483647);
    generel::InvalidStateStates fejl;
    dataoverforsel::TDataoverforselFacadeStub().saveBilagskonteringRegel(r, fejl);
    return Fejl(fejl);
}

// An account interval added to a stored budget posting rule: 130000 to 139999 is ground account
// 1300 with specification 0 up to 1399 with 99. The rule is the first of version 1 and is passed
// by id, as the interval does not say which rule it belongs to.
QString KonteringInterval(StandinTabtSvarMaalingTest &T)
{
    auto i = Ny<budget::TKonteringKontoIntervalState>();
    i->setKontoFra(130000);
    i->setKontoTil(139999);
    budget::TBudgetFacadeStub().saveKonteringKontoInterval(
        T.DemoId("SELECT min(id) FROM budget_kontering WHERE version_nr = 1"), i);
    return {};
}

// Controls 200 to 209 on the picture KK, printed as a line and tied to a condition. The condition
// is an object of its own and a separate argument. Ten controls are covered by one object, so one
// save is one interval.
QString Kontrol(StandinTabtSvarMaalingTest &)
{
    auto k = Ny<opgoerelseadmin::TKontrolState>();
    k->setBilledid(QStringLiteral("KK"));
    k->setKontrolnrFra(200);
    k->setKontrolnrTil(209);
    k->setPrlinie(true);
    auto betingelse = Ny<opgoerelseadmin::TBetingelseState>();
    betingelse->setOpgavedrift(u'D');
    opgoerelseadmin::TOpgoerelseAdminFacadeStub().gemKontrol(k, betingelse);
    return {};
}

// The rule of KontoTekst() sent through the operation that takes several at once, here as a list
// of one. The row expects Dobbelt, just as for the single save, so wrapping the rule in a list
// makes no difference to a repeat.
QString KontoTekster(StandinTabtSvarMaalingTest &T)
{
    auto regel = Ny<bankdata::TBankdataTekstTilKontoState>();
    regel->setTekst(QStringLiteral("TABT SVAR"));
    regel->setKontoGrund(2010);
    regel->setKontoSpec(0);
    regel->setAktiv(true);
    bankdata::TBankdataFacadeStub().gemBankdataKontoTekster(
        kOestergaard, T.DemoId("SELECT min(id) FROM bankdata_sammenhaeng WHERE system_nummer = 5001"), {regel});
    return {};
}

// A line of one of Østergård's draft invoices.
QString BlanketLinie(StandinTabtSvarMaalingTest &T)
{
    auto l = Ny<fakturering::TBlanketLinieState>();
    // The line needs a form that can still be changed, so the query asks for one of the property
    // that is not posted. Without the condition on bogfoert the lowest id might be a posted
    // invoice.
    l->setBlanketId(T.DemoId("SELECT min(id) FROM faktura_blanket WHERE system_nummer = 5001 AND bogfoert = 0"));
    // A high serial number, so that the new line does not take the place of one the form already
    // has. The line is two pieces at 100 with a VAT rate of 25; no total is sent.
    l->setLoebeNr(977);
    l->setVareNr(QStringLiteral("50"));
    l->setVareBetegnelse(QStringLiteral("Tabt svar"));
    l->setAntal(2);
    l->setSalgsPris(100);
    l->setMomsKode(2);
    l->setMomsSats(25);
    l->setKodeAflusning(u' ');
    l->setLeveringsDato(Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt());
    generel::InvalidStateStates fejl;
    fakturering::TFaktureringFacadeStub().saveBlanketLinie(kOestergaard, l, fejl);
    return Fejl(fejl);
}

// A note without an account, which is why ground account and specification are both -1, valid
// through the current year and for statements. It is saved with the action GEM. AccepteretNotat()
// measures the same operation with another action and gets another outcome, so gemNotat has two
// rows.
QString Notat(StandinTabtSvarMaalingTest &)
{
    auto n = Ny<notater::TNotatState>();
    n->setSystemNummer(kOestergaard);
    n->setNotatkontoGrundkonto(-1);
    n->setNotatkontoSpecifikation(-1);
    const int aar = Kalender::IDag().year();
    n->setNotatPeriodefra(aar * 10000 + 101);
    n->setNotatPeriodetil(aar * 10000 + 1231);
    n->setGyldighedsomraadeOpgoerelse(true);
    n->setNotatTekst(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates fejl;
    notater::TNotaterFacadeStub().gemNotat(n, Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt(),
        QStringLiteral("FI"), generel::Opgavetyper::OPGOERELSE, notater::Handlinger::GEM, fejl);
    return Fejl(fejl);
}

// A stored note of Østergård's, valid and not accepted, accepted as the user's Yes to the question sends it: by
// its id, as the screen sends it again after a lost answer without reading first.
QString AccepteretNotat(StandinTabtSvarMaalingTest &T)
{
    notater::TNotaterFacadeStub stub;
    const int idag = Kalender::IDag().toString(QStringLiteral("yyyyMMdd")).toInt();
    // The note is fetched through Foerste() under the name Notatet, with the lambda as the way to
    // read it. The query wants a note that is valid and has no date of acceptance, since accepting
    // one that is accepted already would change nothing even on the first call.
    const auto notat = T.Foerste<notater::NotatState>("Notatet", [&] {
        return stub.findNotat(
            T.DemoId("SELECT min(id) FROM notat WHERE system_nummer = 5001 AND accept_dato = 0 AND gyldighed <> 0"),
            idag, generel::Opgavetyper::OPGOERELSE);
    });
    generel::InvalidStateStates fejl;
    // The action is the confirmed acceptance, so the server has no question left to ask. The row
    // expects Harmloes: a note accepted twice in this way stands as it did after the first time.
    stub.gemNotat(notat, idag, QStringLiteral("FI"), generel::Opgavetyper::OPGOERELSE,
        notater::Handlinger::ACCEPTER_BEKRAEFTET, fejl);
    return Fejl(fejl);
}

// A help link for ident 977 in an existing area. The area number is looked up because the link
// belongs to an area, and Demo() gives it as another type than the setter takes, hence the int().
QString HjaelpeSammenhaeng(StandinTabtSvarMaalingTest &T)
{
    auto h = Ny<hovedmodul::THjaelpesammenhaengState>();
    h->setOmraadenr(int(T.Demo("SELECT min(omraade_nr) FROM hjaelp_omraade")));
    h->setIdent(977);
    h->setHyperlink(QStringLiteral("tabt-svar.htm"));
    hovedmodul::TStamoplysningerFacadeStub().saveHjaelpeSammenhaeng(h);
    return {};
}

// Collecting numbers 900 to 909 on the picture KK, built like the case Kontrol(): an interval, the
// print mark and a condition with the code D as a separate argument.
QString Opsamlingsnummer(StandinTabtSvarMaalingTest &)
{
    auto o = Ny<opgoerelseadmin::TOpsamlingsnummerState>();
    o->setBilledid(QStringLiteral("KK"));
    o->setOpsnrFra(900);
    o->setOpsnrTil(909);
    o->setPrlinie(true);
    auto betingelse = Ny<opgoerelseadmin::TBetingelseState>();
    betingelse->setOpgavedrift(u'D');
    opgoerelseadmin::TOpgoerelseAdminFacadeStub().gemOpsamlingsnummer(o, betingelse);
    return {};
}

// Starts the copying that the module does on the server; the call has no arguments but the error
// list. That list is not returned, so the case says nothing about a refusal and leaves the verdict
// to the comparison of the databases. Both rows expect Harmloes.
template<class TStub>
QString BemerkningerKopier(StandinTabtSvarMaalingTest &)
{
    generel::InvalidStateStates fejl;
    TStub().kopier(fejl);
    return {};
}

// An order for copying calculations, made with the defaults of the server. The client sends
// nothing, so no key or id is there to recognise a repeat by, and the row expects Dobbelt.
QString KalkuleKopiBestilling(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub().opretKalkuleKopiBestillingDefault();
    return {};
}

// A link from goods text to account with text type D. No account is set, so what is stored is the
// text rule alone. The errors are returned and the warnings are not.
QString VaretekstKontokobling(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<dataoverforsel::TVaretekstKontokoblingState>();
    r->setVirkId(QStringLiteral("1502-1"));
    r->setVareTekst(QStringLiteral("Tabt svar"));
    r->setTekstType(QStringLiteral("D"));
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub().saveVaretekstKontokobling(r, fejl, advarsler);
    return Fejl(fejl);
}

// A goods text to be left out for one company. Company and text are the whole content, so a repeat
// can be matched on them; the row expects Harmloes.
QString VaretekstDrop(StandinTabtSvarMaalingTest &)
{
    auto r = Ny<dataoverforsel::TVaretekstDropState>();
    r->setVirkId(QStringLiteral("1502-1"));
    r->setVaretekst(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates fejl, advarsler;
    dataoverforsel::TDataoverforselFacadeStub().saveVaretekstDrop(r, fejl, advarsler);
    return Fejl(fejl);
}

// Accounts 9700 with specification 0 up to 9710 with 99, added to a line of a calculation
// definition. Definition, line and interval are three arguments, and the interval does not name
// the line it is for.
QString KalkuleKontoInterval(StandinTabtSvarMaalingTest &T)
{
    auto i = Ny<budget::TKalkuledefinitionKontoIntervalState>();
    i->setKontoGrundFra(9700);
    i->setKontoSpecFra(0);
    i->setKontoGrundTil(9710);
    i->setKontoSpecTil(99);
    // The line has to belong to the definition sent with it. The inner select therefore finds the
    // same lowest definition as the first argument does; taking the lowest line of the whole table
    // could give one from another definition.
    budget::TBudgetFacadeStub().saveKalkuleKontoInterval(T.DemoId("SELECT min(id) FROM budget_kalkuledef"),
        T.DemoId("SELECT min(id) FROM budget_kalkuledef_linie WHERE kalkuledef_id = (SELECT min(id) FROM "
                 "budget_kalkuledef)"),
        i);
    return {};
}

// The line sent by both DefLinie() and DefLinieMedInterval(), so that the two save operations are
// measured on equal data. The name is taken from account 1234 with specification 5, and line
// number 977 keeps clear of the lower numbers.
budget::BudgetDefLinieState NyDefLinie()
{
    auto l = Ny<budget::TBudgetDefLinieState>();
    l->setLinienr(977);
    l->setLinietekst(QStringLiteral("Tabt svar"));
    l->setNiveau(2);
    l->setNavneKontoGrund(1234);
    l->setNavneKontoSpec(5);
    return l;
}

// The line saved by itself into budget definition RB, version 1. Definition and version are
// arguments, as the line holds neither.
QString DefLinie(StandinTabtSvarMaalingTest &)
{
    budget::TBudgetFacadeStub().saveBudgetDefLinie(QStringLiteral("RB"), 1, NyDefLinie());
    return {};
}

// The operation that saves the line together with its intervals, here with an empty list. What is
// measured is thus the line, the same one as in DefLinie(), and the row expects Dobbelt there as
// well.
QString DefLinieMedInterval(StandinTabtSvarMaalingTest &)
{
    budget::BudgetDefLinieIntervalStateArray intervaller;
    budget::TBudgetFacadeStub().saveBudgetDefLinieUpdateInterval(QStringLiteral("RB"), 1, NyDefLinie(), intervaller);
    return {};
}

// A line copied from a stored calculation definition and put back into the same one. The
// definition's id is kept in a variable because it is used twice, to list the lines and to save
// the new one; they must be the same or the copy would land elsewhere.
QString KalkuleLinie(StandinTabtSvarMaalingTest &T)
{
    budget::TBudgetFacadeStub stub;
    const QString definition = T.DemoId("SELECT min(id) FROM budget_kalkuledef");
    const budget::KalkuledefinitionslinieStateArray linier = stub.listKalkuleLinier(definition);
    if (linier.isEmpty())
        return QStringLiteral("no line to copy");
    // A copy of the state, so the listed line is left alone. It holds the id and the number of its
    // source, and both are replaced below: the id to make the save a creation, the number so that
    // the definition does not get two lines with the same one.
    auto ny = std::make_shared<budget::TKalkuledefinitionslinieState>(*linier.first());
    ny->setId(QStringLiteral("[NEW]1"));
    ny->setLinienr(977);
    stub.saveKalkuleLinie(definition, ny);
    return {};
}

// The measured rows of the other modules.
const std::vector<TMaalt> &MaalteOevrige()
{
    // A row holds the call, its kind, the expected outcome and the case, then the user where one
    // is given. Dobbelt covers a repeat that stores a second object and one refused as a copy of
    // the first. The second row of gemNotat ends with a case name: it sets Tilfaelde, so Raekke()
    // passes over it and the test for one row per operation does not count it as a duplicate.
    static const std::vector<TMaalt> raekker = {
        {"BankdataFacade.gemBankdataKontoTekst", Opretter, Dobbelt, KontoTekst},
        {"BankdataFacade.gemBankdataSammenhaeng", Opretter, Dobbelt, Sammenhaeng},
        {"Bemerkninger2Facade.saveLandsBemerkningerKopi", Opretter, Dobbelt,
            BemerkningerKopi<bemerkninger2::TLandsBemerkninger2KopiState, bemerkninger2::TBemerkninger2FacadeStub>,
            kLandsadm},
        {"BemerkningerFacade.saveLandsBemerkningerKopi", Opretter, Dobbelt,
            BemerkningerKopi<bemerkninger::TLandsBemerkningerKopiState, bemerkninger::TBemerkningerFacadeStub>,
            kLandsadm},
        {"BudgetFacade.saveBudgetKontering", Opretter, Dobbelt, BudgetKontering, kLandsadm},
        {"BudgetFacade.saveKalkuleDefinition", Opretter, Dobbelt, KalkuleDefinition, kLandsadm},
        {"DataoverforselFacade.gemLaanRegel", Opretter, Dobbelt, LaanRegel},
        {"KontrolFacade.gemKontrolKopi", Opretter, Dobbelt, KontrolKopi, kLandsadm},
        {"SikkerhedFacade.landmandLogDownload", Opretter, Dobbelt, LogDownload, kLandmand},
        {"StamoplysningerFacade.saveKredsAfdKontakt", Opretter, Dobbelt, KredsAfdKontakt},
        {"UdlaesDebetKreditFacade.saveUdlaesInterval", Opretter, Dobbelt, UdlaesInterval},
        {"UdlaesDebetKreditFacade.udlaesDebetKreditViaMail", Sender, Dobbelt, UdlaesDebetKreditMail},
        {"UdlaesFacade.saveExportFilter", Opretter, Dobbelt, ExportFilter},
        {"UdlaesFacade.saveUdlaesSkabelon", Opretter, Dobbelt, UdlaesSkabelon},
        {"UdlaesFacade.udlaesViaMail", Sender, Dobbelt, UdlaesMail},
        {"UdskrifterFacade.saveUdskriftSkabelon", Opretter, Dobbelt, UdskriftSkabelon},
        {"UdskrifterFacade.udskrivKredsUdskrift", Sender, Dobbelt, KredsUdskrift},
        {"PosteringerFacade.saveStatuspostering", Bogfoerer, Dobbelt, Statuspostering},
        {"PosteringerFacade.autoGenererStatuspostering", Bogfoerer, Dobbelt, AutoStatuspostering},
        {"SupplerendeOplysningerFacade.gemLandSupplerendeOplysning", Opretter, Dobbelt, LandSupplerende, kLandsadm},
        {"SupplerendeOplysningerFacade.gemLandslog", Opretter, Dobbelt, Landslog, kLandsadm},
        {"BudgetFacade.saveAlternativ", Opretter, Dobbelt, Alternativ},
        {"BudgetFacade.saveProdukt", Opretter, Dobbelt, Produkt, kLandsadm},
        {"StamoplysningerFacade.saveDriftsgren", Opretter, Dobbelt, Driftsgren, kLandsadm},
        {"StamoplysningerFacade.saveFejltekst", Opretter, Dobbelt, Fejltekst, kLandsadm},
        {"BestillingsModulFacade.saveKoerselsType", Opretter, Dobbelt, Koerselstype},
        {"BankdataFacade.saveKontorelation", Opretter, Dobbelt, Kontorelation},
        {"BankdataFacade.saveImportfilter", Opretter, Dobbelt, Importfilter},
        {"BemerkningerFacade.saveBemerkningerIdent", Opretter, Dobbelt, BemerkningerIdent, kLandsadm},
        {"OpgoerelseAdminFacade.gemInterval", Opretter, Dobbelt, Interval, kLandsadm},
        {"OpgoerelseAdminFacade.gemReferenceNummer", Opretter, Dobbelt, ReferenceNummer, kLandsadm},
        {"FaktureringFacade.saveKunde", Opretter, Dobbelt, Kunde},
        {"FaktureringFacade.saveBetalBeting", Opretter, Dobbelt, BetalBeting},
        {"FaktureringFacade.saveIndbetalMaade", Opretter, Dobbelt, IndbetalMaade},
        {"FaktureringFacade.saveBlanket", Opretter, Dobbelt, Blanket},
        {"StamoplysningerFacade.saveKreds", Opretter, Dobbelt, Kreds, kAdmin},
        {"StamoplysningerFacade.saveKredsAfd", Opretter, Dobbelt, KredsAfd, kAdmin},
        {"SikkerhedFacade.gemLegalisering", Opretter, Harmloes, Legalisering, kAdmin},
        {"BudgetFacade.saveBudgetVersion", Opretter, Dobbelt, BudgetVersion, kLandsadm},
        {"DataoverforselFacade.gemGruppe", Opretter, Dobbelt, Gruppe, kLandsadm},
        {"DataoverforselFacade.gemVareTilGruppe", Opretter, Dobbelt, VareTilGruppe, kLandsadm},
        {"DataoverforselFacade.gemVaredeltekster", Opretter, Dobbelt, Varedeltekst, kLandsadm},
        {"OpgoerelseAdminFacade.gemBilledPlacering", Opretter, Dobbelt, BilledPlacering, kLandsadm},
        {"StamoplysningerFacade.logMirtaKlientFejl", Opretter, Dobbelt, KlientFejl},
        {"StamoplysningerFacade.deleteKredsAfdKontakt", Sletter, Afvist, SletKontakt},
        {"StamoplysningerFacade.saveHjaelpeOmraade", Opretter, Dobbelt, HjaelpeOmraade, kLandsadm},
        {"StamoplysningerFacade.logKlientFejl", Opretter, Dobbelt, KlientFejlLog},
        {"KontoplanOvrigeFacade.saveEjendomsSted", Opretter, Dobbelt, EjendomsSted},
        {"KontoplanOvrigeFacade.saveKredsSted", Opretter, Dobbelt, KredsSted},
        {"KontoplanOvrigeFacade.saveLandsSted", Opretter, Dobbelt, LandsSted, kLandsadm},
        {"FaktureringFacade.saveVare", Opretter, Harmloes, Vare},
        {"BudgetFacade.saveBudgetOpgave", Opretter, Dobbelt, BudgetOpgave},
        {"DataoverforselFacade.saveLeverandoer", Opretter, Harmloes, Leverandoer, kLandsadm},
        {"DataoverforselFacade.saveMellemregningKonto", Opretter, Harmloes, Mellemregning},
        {"KasseregistreringFacade.savePostering", Bogfoerer, Dobbelt, Kassepostering},
        {"PosteringerFacade.savePostering", Bogfoerer, Dobbelt, Posteringspar},
        {"OpgoerelseBillederFacade.saveAnalyseLinie", Opretter, Dobbelt, AnalyseLinie, kLandsadm},
        {"BudgetFacade.saveValgmulighed", Opretter, Dobbelt, Valgmulighed, kLandsadm},
        {"BestillingsModulFacade.saveSamlebestillingsnummer", Opretter, Dobbelt, Samlebestilling, kLandsadm},
        {"DataoverforselFacade.saveVaretekstMoms", Opretter, Harmloes, VaretekstMoms, kLandsadm},
        {"MomsOpgoerelseFacade.saveMomsTerminer", Opretter, Dobbelt, Momstermin, kLandsadm},
        {"DataoverforselFacade.saveBilagskonteringRegel", Opretter, Harmloes, Bilagsregel},
        {"DataoverforselFacade.saveVaretekstKontokobling", Opretter, Harmloes, VaretekstKontokobling, kLandsadm},
        {"DataoverforselFacade.saveVaretekstDrop", Opretter, Harmloes, VaretekstDrop, kLandsadm},
        {"BudgetFacade.saveKalkuleKontoInterval", Opretter, Dobbelt, KalkuleKontoInterval, kLandsadm},
        {"BudgetFacade.saveBudgetDefLinie", Opretter, Dobbelt, DefLinie, kLandsadm},
        {"BudgetFacade.saveBudgetDefLinieUpdateInterval", Opretter, Dobbelt, DefLinieMedInterval, kLandsadm},
        {"BudgetFacade.saveKalkuleLinie", Opretter, Dobbelt, KalkuleLinie, kLandsadm},
        {"BudgetFacade.saveKonteringKontoInterval", Opretter, Dobbelt, KonteringInterval, kLandsadm},
        {"OpgoerelseAdminFacade.gemKontrol", Opretter, Dobbelt, Kontrol, kLandsadm},
        {"BankdataFacade.gemBankdataKontoTekster", Opretter, Dobbelt, KontoTekster},
        {"FaktureringFacade.saveBlanketLinie", Opretter, Dobbelt, BlanketLinie},
        {"NotaterFacade.gemNotat", Opretter, Dobbelt, Notat},
        {"NotaterFacade.gemNotat", Opretter, Harmloes, AccepteretNotat, {}, nullptr, nullptr, false,
            "AccepterBekraeftet"},
        {"StamoplysningerFacade.saveHjaelpeSammenhaeng", Opretter, Dobbelt, HjaelpeSammenhaeng, kLandsadm},
        {"OpgoerelseAdminFacade.gemOpsamlingsnummer", Opretter, Dobbelt, Opsamlingsnummer, kLandsadm},
        {"BemerkningerFacade.kopier", Opretter, Harmloes, BemerkningerKopier<bemerkninger::TBemerkningerFacadeStub>,
            kLandsadm},
        {"Bemerkninger2Facade.kopier", Opretter, Harmloes, BemerkningerKopier<bemerkninger2::TBemerkninger2FacadeStub>,
            kLandsadm},
        {"BudgetFacade.opretKalkuleKopiBestillingDefault", Opretter, Dobbelt, KalkuleKopiBestilling, kLandsadm},
    };
    return raekker;
}

// All measured rows, from this file and from the other groups. The tests look rows up here and not
// in a single group, so a new group has effect only once it is added to the list below.
const std::vector<TMaalt> &Maalte()
{
    // Built on the first call and kept until the program ends. That makes the references and
    // pointers into the rows, such as those Raekke() returns, stay valid, and it leaves no order
    // of initialisation between the test files to rely on.
    static const std::vector<TMaalt> raekker = [] {
        std::vector<TMaalt> alle = MaalteOevrige();
        // The groups are visited by address, so that the loop does not copy each vector before its
        // rows are inserted. The addresses stay good because the functions return references, not
        // temporaries. Rows keep the order of the list, which is also the order of the tests made
        // from them.
        for (const auto *gruppe : {&MaalteBudget(), &MaalteBudgetOpsaetning(), &MaalteBestilling(), &MaalteOpgoerelse(),
                 &MaalteStamdata(), &MaalteSalg(), &MaalteAdministration(), &MaalteGentag()})
            alle.insert(alle.end(), gruppe->begin(), gruppe->end());
        return alle;
    }();
    return raekker;
}

// Why a row is not measured: what its handler does, read.
constexpr const char *kSletter = "deletes by its key: a repeat finds nothing left to delete";
// Holds only for a change of a row that exists. A handler that inserts when it meets a new id does
// not fit it, which is what the cases with a new id are there to find.
constexpr const char *kVedNoegle = "changes the row of its key: a repeat writes the same again";
// For operations whose result follows from the stored data and not from what was there before, so
// doing the work again ends in the same rows.
constexpr const char *kBeregning = "works out again from what is stored: a repeat makes the same";

// An operation that is classified but not called by a measurement. It takes the place of a TMaalt
// in the count of one row per operation, so moving an operation to the measured rows means
// removing it here, or it is reported as having two.
struct TIkkeMaalt
{
    // Facade and operation joined by a point, as TabtSvar::Kald() writes them. It is compared as
    // text, so a misspelt name is reported twice: once as an operation without a row and once as a
    // row of no operation.
    const char *Kald;
    // Has to be the kind the rule table gives the operation; the test for one row of its kind
    // compares the two.
    TArt Art;
    // For the reader. The tests in this file use Kald and Art and do not look at the reason.
    const char *Grund;
};

// The other changing operations, by a reading of their handlers.
const std::vector<TIkkeMaalt> &IkkeMaalte()
{
    // Only changes by key, deletions and recalculations can stand here. An operation that creates,
    // posts, sends, locks or steps to a state, or that the client repeats by itself, must be
    // measured, and the test for that asks Raekke(), which does not look in this table. If an
    // operation's rule becomes Gentag, its row has to move.
    static const std::vector<TIkkeMaalt> raekker = {
        {"BankdataFacade.saveKontorelationerListe", AendrerVedNoegle, kVedNoegle},
        {"BankdataFacade.saveOpsaetIndlaesData", AendrerVedNoegle, kVedNoegle},
        {"BankdataFacade.sletBankdataKontoTekst", Sletter, kSletter},
        {"BankdataFacade.sletBankdataSammenhaeng", Sletter, kSletter},
        {"BankdataFacade.sletImportfilter", Sletter, kSletter},
        {"BankdataFacade.sletKontorelation", Sletter, kSletter},
        {"BankdataFacade.sletOpsaetIndlaesData", Sletter, kSletter},
        {"Bemerkninger2Facade.deleteBemOversigt", Sletter, kSletter},
        {"Bemerkninger2Facade.deleteLandsBemerkningerKopi", Sletter, kSletter},
        {"BemerkningerFacade.deleteBemOversigt", Sletter, kSletter},
        {"BemerkningerFacade.deleteLandsBemerkningerKopi", Sletter, kSletter},
        {"BemerkningerFacade.sletBemerkningerIdent", Sletter, kSletter},
        {"BestillingsModulFacade.deleteAfsnit", Sletter, kSletter},
        {"BestillingsModulFacade.deleteBestillingsnummerLand", Sletter, kSletter},
        {"BestillingsModulFacade.deleteNote", Sletter, kSletter},
        {"BestillingsModulFacade.deleteSamlebestillingsnummer", Sletter, kSletter},
        {"BestillingsModulFacade.deleteTekstSumLinieLand", Sletter, kSletter},
        {"BestillingsModulFacade.deleteUdgavenavn", Sletter, kSletter},
        {"BestillingsModulFacade.hentKontrolOplysningerFraSkat", AendrerVedNoegle, kVedNoegle},
        {"BestillingsModulFacade.saveRegnskab", AendrerVedNoegle, kVedNoegle},
        {"BestillingsModulFacade.saveUdgavenavn", AendrerVedNoegle, kVedNoegle},
        {"BestillingsModulFacade.sletKoerselBestilling", Sletter, kSletter},
        {"BestillingsModulFacade.sletKoerselsType", Sletter, kSletter},
        {"BestillingsModulFacade.sletValgtUdskrift", Sletter, kSletter},
        {"BestillingsModulFacade.sletValgteUdskrifter", Sletter, kSletter},
        {"BudgetFacade.deleteAlleDBKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteAlternativ", Sletter, kSletter},
        {"BudgetFacade.deleteBalanceKontrolLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteBalanceLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteBalanceRaabalanceLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteBudget5SupLinier", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetDefLinie", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetDefLinieIntv", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetDetailKtoKobl", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetKontering", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetKonteringVerion", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetKopiTilAndenEjendom", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetOpgave", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetSup", Sletter, kSletter},
        {"BudgetFacade.deleteBudgetVersion", Sletter, kSletter},
        {"BudgetFacade.deleteInvesteringFinansRaabalanceLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteKalkuleDB", Sletter, kSletter},
        {"BudgetFacade.deleteKalkuleDefinitionPaaDato", Sletter, kSletter},
        {"BudgetFacade.deleteKalkuleDefinitioner", Sletter, kSletter},
        {"BudgetFacade.deleteKalkuleKontoInterval", Sletter, kSletter},
        {"BudgetFacade.deleteKalkuleLinie", Sletter, kSletter},
        {"BudgetFacade.deleteKolonneOpsaetning", Sletter, kSletter},
        {"BudgetFacade.deleteKonteringKontoInterval", Sletter, kSletter},
        {"BudgetFacade.deleteMaanedsfordelingStatus", Sletter, kSletter},
        {"BudgetFacade.deleteMaanedsfordelingsKorrektion", Sletter, kSletter},
        {"BudgetFacade.deleteProdOmfangKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteProdukt", Sletter, kSletter},
        {"BudgetFacade.deleteResultatBudgetLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteResultatKontrolLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteResultatRaabalanceLinieKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteUdskriftsBestil", Sletter, kSletter},
        {"BudgetFacade.deleteUdvalgteKorrektioner", Sletter, kSletter},
        {"BudgetFacade.deleteUdvalgteKorrektionerType", Sletter, kSletter},
        {"BudgetFacade.deleteValgmulighed", Sletter, kSletter},
        {"BudgetFacade.deleteVersionBudgetDefLinier", Sletter, kSletter},
        {"BudgetFacade.initRaabalance", Beregner, kBeregning},
        {"BudgetFacade.saveAfskrivningSpecifikationer", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveAfskrivningVariable", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveBudget5SupLinier", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveBudgetBemerkning", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveBudgetKopiTilAndenEjendom", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveBudgetMasterKtoKobl", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveBudgetOpfolgningTimeStampTilDato", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveDBKorrektion", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveEjendomKalkuleKommentar", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveEnhedsKalkuleEjendom", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveKalkuleKommentar", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveMaanedsfordeling", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveMaanedsfordelingSaldo", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.saveProduktionsOmfang", AendrerVedNoegle, kVedNoegle},
        {"BudgetFacade.sletBudgetBemerkning", Sletter, kSletter},
        {"BudgetFacade.sletEjendomsKalkuleBundter", Sletter, kSletter},
        {"BudgetFacade.sletKorrektionEfterpostering", Sletter, kSletter},
        {"BudgetFacade.sletKorrektionPrimo", Sletter, kSletter},
        {"BudgetFacade.sletKorrektionSolgtAndelOgScrapVardiMaaned", Sletter, kSletter},
        {"BudgetFacade.sletStoppedeFelter", Sletter, kSletter},
        {"DataoverforselFacade.SletKredsPostkasse", Sletter, kSletter},
        {"DataoverforselFacade.deleteBilagskonteringRegel", Sletter, kSletter},
        {"DataoverforselFacade.deleteKundesegment", Sletter, kSletter},
        {"DataoverforselFacade.deleteKundesegmentKontering", Sletter, kSletter},
        {"DataoverforselFacade.deleteLeverandoer", Sletter, kSletter},
        {"DataoverforselFacade.deleteMellemregningKonto", Sletter, kSletter},
        {"DataoverforselFacade.deleteVaretekstDrop", Sletter, kSletter},
        {"DataoverforselFacade.deleteVaretekstIndividuel", Sletter, kSletter},
        {"DataoverforselFacade.deleteVaretekstIndividuelLand", Sletter, kSletter},
        {"DataoverforselFacade.deleteVaretekstKontokobling", Sletter, kSletter},
        {"DataoverforselFacade.deleteVaretekstMoms", Sletter, kSletter},
        {"DataoverforselFacade.gemLaanTilKonto", AendrerVedNoegle, kVedNoegle},
        {"DataoverforselFacade.gemLeveranceStatus", AendrerVedNoegle, kVedNoegle},
        {"DataoverforselFacade.gemLeveringsfrekevens", AendrerVedNoegle, kVedNoegle},
        {"DataoverforselFacade.saveKundesegmentKontering", AendrerVedNoegle, kVedNoegle},
        {"DataoverforselFacade.sletHjaelpeVaretekst", Sletter, kSletter},
        {"DataoverforselFacade.sletIndividuelKonteringsregl", Sletter, kSletter},
        {"DataoverforselFacade.sletLaan", Sletter, kSletter},
        {"DataoverforselFacade.sletLeverance", Sletter, kSletter},
        {"DataoverforselFacade.sletVaredeltekster", Sletter, kSletter},
        {"DataoverforselFacade.sletVirksomhedskoblingForVare", Sletter, kSletter},
        {"EFakturaFacade.deleteBankAftale", Sletter, kSletter},
        {"EFakturaFacade.saveKredsBankOpl", AendrerVedNoegle, kVedNoegle},
        {"EFakturaFacade.sletKonto", Sletter, kSletter},
        {"FaktureringFacade.deleteBetalBeting", Sletter, kSletter},
        {"FaktureringFacade.deleteBlanketLinier", Sletter, kSletter},
        {"FaktureringFacade.deleteBlanketter", Sletter, kSletter},
        {"FaktureringFacade.deleteIndbetalMaade", Sletter, kSletter},
        {"FaktureringFacade.deleteKunde", Sletter, kSletter},
        {"FaktureringFacade.deleteVare", Sletter, kSletter},
        {"FaktureringFacade.opbygOgAfsendFakturaer", AendrerVedNoegle, kVedNoegle},
        {"FaktureringFacade.renummererBlanket", AendrerVedNoegle, kVedNoegle},
        {"FaktureringFacade.saveLogoer", AendrerVedNoegle, kVedNoegle},
        {"FaktureringFacade.saveVareListe", AendrerVedNoegle, kVedNoegle},
        {"FaktureringFacade.saveVareListeRetKonto", AendrerVedNoegle, kVedNoegle},
        {"KasseregistreringFacade.createUrlOnPost", AendrerVedNoegle, kVedNoegle},
        {"KasseregistreringFacade.deleteControlFakturaDetailPostering", Sletter, kSletter},
        {"KasseregistreringFacade.deletePostering", Sletter, kSletter},
        {"KasseregistreringFacade.findMatchIArkiv", Beregner, kBeregning},
        {"KasseregistreringFacade.fjernArkivLinkPaaControlFakturaDetailPostering", Sletter, kSletter},
        {"KasseregistreringFacade.fjernUrlPaaPostering", Sletter, kSletter},
        {"KasseregistreringFacade.linkMatchedFakturaToPosteringAndArkiv", AendrerVedNoegle, kVedNoegle},
        {"KasseregistreringFacade.listAfstemningsSaldi", AendrerVedNoegle, kVedNoegle},
        {"KasseregistreringFacade.matchQiroPaymentPostWithQiroInvoicePost", Beregner, kBeregning},
        {"KasseregistreringFacade.saveUrlPaaPostering", AendrerVedNoegle, kVedNoegle},
        {"KasseregistreringFacade.udfoerAfstemning", Beregner, kBeregning},
        {"KontoKoblingerFacade.deleteEjendomDetailKobling", Sletter, kSletter},
        {"KontoKoblingerFacade.deleteEjendomKobling", Sletter, kSletter},
        {"KontoKoblingerFacade.deleteKredsDetailKobling", Sletter, kSletter},
        {"KontoKoblingerFacade.deleteKredsKobling", Sletter, kSletter},
        {"KontoKoblingerFacade.deleteLandDetailKobling", Sletter, kSletter},
        {"KontoKoblingerFacade.deleteLandKobling", Sletter, kSletter},
        {"KontoKoblingerFacade.saveEjendomKobling", AendrerVedNoegle, kVedNoegle},
        {"KontoKoblingerFacade.saveKredsKobling", AendrerVedNoegle, kVedNoegle},
        {"KontoKoblingerFacade.saveLandKobling", AendrerVedNoegle, kVedNoegle},
        {"KontoplanFacade.deleteEjendomskonto", Sletter, kSletter},
        {"KontoplanFacade.deleteKontoOverskrift", Sletter, kSletter},
        {"KontoplanFacade.deleteKredskonto", Sletter, kSletter},
        {"KontoplanFacade.deleteLandskonto", Sletter, kSletter},
        {"KontoplanFacade.saveEjendomskonto", AendrerVedNoegle, kVedNoegle},
        {"KontoplanFacade.saveKontoOverskrift", AendrerVedNoegle, kVedNoegle},
        {"KontoplanFacade.saveKredskonto", AendrerVedNoegle, kVedNoegle},
        {"KontoplanFacade.saveLandskonto", AendrerVedNoegle, kVedNoegle},
        {"KontoplanFacade.sletAlleEjendomsKontoAnvendtMarkering", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteEjendomsBetalingsArt", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteEjendomsProduktionsgren", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteEjendomsSted", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteKredsBetalingsArt", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteKredsProduktionsgren", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteKredsSted", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteLandsProduktionsgren", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteLandsSted", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteMomsSats", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteProduktionsgrenOverskrift", Sletter, kSletter},
        {"KontoplanOvrigeFacade.deleteSamleProduktionsgrenInterval", Sletter, kSletter},
        {"KontoplanOvrigeFacade.saveEjendomsProduktionsgren", AendrerVedNoegle, kVedNoegle},
        {"KontoplanOvrigeFacade.saveKredsProduktionsgren", AendrerVedNoegle, kVedNoegle},
        {"KontoplanOvrigeFacade.saveLandsProduktionsgren", AendrerVedNoegle, kVedNoegle},
        {"KontoplanOvrigeFacade.saveMomsSats", AendrerVedNoegle, kVedNoegle},
        {"KontoplanOvrigeFacade.saveProduktionsgrenOverskrift", AendrerVedNoegle, kVedNoegle},
        {"KontoplanOvrigeFacade.saveSamleProduktionsgrenInterval", AendrerVedNoegle, kVedNoegle},
        {"KontrolFacade.gemKontrolDefinition", AendrerVedNoegle, kVedNoegle},
        {"KontrolFacade.gemKontrolOplysning", AendrerVedNoegle, kVedNoegle},
        {"KontrolFacade.gemKontrolUdfald", AendrerVedNoegle, kVedNoegle},
        {"KontrolFacade.sletAccepteretKontroludfald", Sletter, kSletter},
        {"KontrolFacade.sletAltKontrolOplysning", Sletter, kSletter},
        {"KontrolFacade.sletKontrolDefinition", Sletter, kSletter},
        {"KontrolFacade.sletKontrolKopi", Sletter, kSletter},
        {"KontrolFacade.sletKontrolOplysning", Sletter, kSletter},
        {"KontrolFacade.udforKontroller", Beregner, kBeregning},
        {"LagerEksportFacade.saveInventoriesBudgetKontrol", AendrerVedNoegle, kVedNoegle},
        {"MomsOpgoerelseFacade.deleteMomsAngivelse", Sletter, kSletter},
        {"MomsOpgoerelseFacade.deleteMomsTerminer", Sletter, kSletter},
        {"NotaterFacade.sletNotat", Sletter, kSletter},
        {"OpgoerelseAdminFacade.sletBilledPlacering", Sletter, kSletter},
        {"OpgoerelseAdminFacade.sletInterval", Sletter, kSletter},
        {"OpgoerelseAdminFacade.sletKontrol", Sletter, kSletter},
        {"OpgoerelseAdminFacade.sletOpsamlingsnummer", Sletter, kSletter},
        {"OpgoerelseAdminFacade.sletReferenceNummer", Sletter, kSletter},
        {"OpgoerelseBillederFacade.ajourUdskrivLinie", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseBillederFacade.behandlIndkomstDisponering", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseBillederFacade.behandlOpgoerelseMoms", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseBillederFacade.deleteAnalyseBillede", Sletter, kSletter},
        {"OpgoerelseBillederFacade.deleteAnalyseBilledeLinie", Sletter, kSletter},
        {"OpgoerelseBillederFacade.deleteAnalyseFordeling", Sletter, kSletter},
        {"OpgoerelseBillederFacade.deleteAnalyseInterval", Sletter, kSletter},
        {"OpgoerelseBillederFacade.deleteAnalyseLinie", Sletter, kSletter},
        {"OpgoerelseBillederFacade.deleteBemPreview", Sletter, kSletter},
        {"OpgoerelseBillederFacade.deleteKolonneOverskrift", Sletter, kSletter},
        {"OpgoerelseBillederFacade.saveAnalyseBilleder", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseBillederFacade.saveAnalyseBillederListe", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseFacade.fortrydBeregning", Beregner, kBeregning},
        {"OpgoerelseFacade.gemOpgave", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseFacade.gemStatusSeddel", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseFacade.gemSupplerendeOpgoerelseTilvalg", AendrerVedNoegle, kVedNoegle},
        {"OpgoerelseFacade.retOpgave", Beregner, kBeregning},
        {"OpgoerelseFacade.sletBilledindhold", Sletter, kSletter},
        {"OpgoerelseFacade.sletOpgoerelsesopgave", Sletter, kSletter},
        {"OpgoerelseFacade.startOpgorelse", Beregner, kBeregning},
        {"OpgoerelseFacade.startOpgorelseMSletStatus", Beregner, kBeregning},
        {"OpsaetningFacade.gemForvalgsLinie", AendrerVedNoegle, kVedNoegle},
        {"OpsaetningFacade.gemGenerelOpsaetning", AendrerVedNoegle, kVedNoegle},
        {"OpsaetningFacade.gemOverspringsOplysninger", AendrerVedNoegle, kVedNoegle},
        {"OpsaetningFacade.gemVisToolbar", AendrerVedNoegle, kVedNoegle},
        {"PosteringerFacade.createUrlOnPost", AendrerVedNoegle, kVedNoegle},
        {"PosteringerFacade.deletePostering", Sletter, kSletter},
        {"PosteringerFacade.deleteStatusPostering", Sletter, kSletter},
        {"PosteringerFacade.fjernUrlPaaPostering", Sletter, kSletter},
        {"PosteringerFacade.sletFlytning", Sletter, kSletter},
        {"PrisgruppeFacade.saveKontering", AendrerVedNoegle, kVedNoegle},
        {"PrisgruppeFacade.sletKontering", Sletter, kSletter},
        {"PrisgruppeFacade.sletKonteringGrundkonto", Sletter, kSletter},
        {"PrisgruppeFacade.sletKonteringVersion", Sletter, kSletter},
        {"PrisgruppeFacade.sletPrisgruppe", Sletter, kSletter},
        {"PrisgruppeFacade.sletPrisgruppeVersion", Sletter, kSletter},
        {"ReportGeneratorFacade.generateReportInTest", Beregner, kBeregning},
        {"SikkerhedFacade.gemLandmandsbrugertype", AendrerVedNoegle, kVedNoegle},
        {"SikkerhedFacade.skiftPassword", AendrerVedNoegle, kVedNoegle},
        {"SikkerhedFacade.sletBruger", Sletter, kSletter},
        {"SikkerhedFacade.sletKredsoplysninger", Sletter, kSletter},
        {"SikkerhedFacade.sletLandmandsbrugertype", Sletter, kSletter},
        {"SikkerhedFacade.sletLegalisering", Sletter, kSletter},
        {"StamoplysningerFacade.deleteDriftsgren", Sletter, kSletter},
        {"StamoplysningerFacade.deleteFejltekst", Sletter, kSletter},
        {"StamoplysningerFacade.deleteFejltekstDelopgave", Sletter, kSletter},
        {"StamoplysningerFacade.deleteFlytNedlaegEjendom", Sletter, kSletter},
        {"StamoplysningerFacade.deleteFlytningKopiEjendom", Sletter, kSletter},
        {"StamoplysningerFacade.deleteHjaelpeOmraade", Sletter, kSletter},
        {"StamoplysningerFacade.deleteHjaelpeSammenhaeng", Sletter, kSletter},
        {"StamoplysningerFacade.deleteKredsAfd", Sletter, kSletter},
        {"StamoplysningerFacade.deleteKredsAfdArkivMail", Sletter, kSletter},
        {"StamoplysningerFacade.deletePartner", Sletter, kSletter},
        {"StamoplysningerFacade.deletePartnerShipPeriode", Sletter, kSletter},
        {"StamoplysningerFacade.saveDriftsgrenKontotilknytning", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.saveJobHistory", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.saveModtagetKassebog", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.saveNedlagtEjendom", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.savePartnerShip", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.saveUserConfig", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.triggerFlytningKopiJob", AendrerVedNoegle, kVedNoegle},
        {"StamoplysningerFacade.triggerNedlaegEjendomJob", AendrerVedNoegle, kVedNoegle},
        {"SupplerendeOplysningerFacade.deleteMaster", Sletter, kSletter},
        {"SupplerendeOplysningerFacade.deleteSupplerendeOplysning", Sletter, kSletter},
        {"SupplerendeOplysningerFacade.saveMaster", AendrerVedNoegle, kVedNoegle},
        {"SupplerendeOplysningerFacade.saveSupplerendeOplysning", AendrerVedNoegle, kVedNoegle},
        {"SupplerendeOplysningerFacade.sletLandSupplerendeOplysning", Sletter, kSletter},
        {"SupplerendeOplysningerFacade.sletLandslog", Sletter, kSletter},
        {"UdlaesDebetKreditFacade.deleteUdlaesInterval", Sletter, kSletter},
        {"UdlaesFacade.deleteExportFilter", Sletter, kSletter},
        {"UdlaesFacade.deleteUdlaesSkabelon", Sletter, kSletter},
        {"UdskrifterFacade.deleteOversigt", Sletter, kSletter},
        {"UdskrifterFacade.deleteUdskriftSkabelon", Sletter, kSletter},
        {"UdskrifterFacade.saveDialogueDeploy", AendrerVedNoegle, kVedNoegle},
        {"UdskrifterFacade.saveDialogueUdskrift", AendrerVedNoegle, kVedNoegle},
        {"UdskrifterFacade.saveDlfExport", AendrerVedNoegle, kVedNoegle},
        {"UdskrifterFacade.saveOversigt", AendrerVedNoegle, kVedNoegle},
        {"UdskrifterFacade.sletDLFUdskrifter", Sletter, kSletter},
    };
    return raekker;
}

// Finds the plain row of a call, the one without a case name, which an operation has at most once.
// The extra cases are skipped because they may differ in kind and outcome. A call without a plain
// row gives an empty row, so callers must look at Kald before they use the rest.
const TMaalt &StandinTabtSvarMaalingTest::Raekke(const char *Kald)
{
    for (const TMaalt &r : Maalte())
        if (std::string_view(r.Kald) == Kald && !r.Tilfaelde)
            return r;
    // Static, as a reference to it is returned. The empty Kald is the sign that nothing was found;
    // the tests check for it with *Kald == '\0'. The call itself is nullptr and cannot be run.
    static const TMaalt ingen{"", Beregner, Harmloes, nullptr};
    return ingen;
}

// The row of the test now running. It is found by the test's name and not by the call, since a
// call can have several cases: both rows of gemNotat share a Kald, but TestNavn() tells them
// apart.
const TMaalt &StandinTabtSvarMaalingTest::Maalt() const
{
    for (const TMaalt &r : Maalte())
        if (TestNavn(r) == GetParam().Navn)
            return r;
    // A name that fits no row ends in the empty row of Raekke(). Its empty Kald is not an
    // operation of the rule table, so TheRepeatDoesWhatTheRowSays stops at its first assertion and
    // does not measure anything.
    return Raekke("");
}

// One test parameter for each measured row, in the order of Maalte(). The parameter carries only
// the name and the call; the test finds the row again by the name through Maalt().
std::vector<TOpretteSkaerm<StandinTabtSvarMaalingTest>> Parametre()
{
    // The parameters keep bare pointers into these strings. A deque does not move its elements
    // when more are added at the end, whereas a vector would on growing, and short strings hold
    // their characters inside the object. It is static so that the names outlive this function and
    // last as long as the tests.
    static std::deque<std::string> navne;
    std::vector<TOpretteSkaerm<StandinTabtSvarMaalingTest>> parametre;
    for (const TMaalt &r : Maalte()) {
        navne.push_back(TestNavn(r));
        parametre.push_back({navne.back().c_str(), r.Kald, {}, nullptr});
    }
    return parametre;
}

// Why a change whose repeat stores twice is settled without a read-back, as measured: the client tells the user
// that it may be kept, and what makes that sound.
const std::map<std::string_view, const char *> &UdenTilbagelaesning()
{
    // Keyed by the call, so an entry counts for all its cases. It lifts two demands: that a
    // Dobbelt row has its answer read back, and that a creation, mail or posting which cannot be
    // settled is measured harmless. It does not lift the demand that what the client repeats by
    // itself is harmless. The keys point at literals, which last for the whole run.
    static const std::map<std::string_view, const char *> grunde{
        {"UdlaesFacade.udlaesViaMail", "no facade lists the mails sent"},
        {"UdlaesDebetKreditFacade.udlaesDebetKreditViaMail", "no facade lists the mails sent"},
        {"UdskrifterFacade.udskrivKredsUdskrift", "no facade lists the district's print runs"},
        {"SikkerhedFacade.landmandLogDownload", "no facade lists the log of downloads"},
        {"StamoplysningerFacade.logKlientFejl", "the client's own error reports are not sent again"},
        {"StamoplysningerFacade.logMirtaKlientFejl", "the client's own error reports are not sent again"},
        {"BudgetFacade.overfoerXMLTilFaggrene", "no operation reads the log of transfers to the specialist modules"},
        {"BestillingsModulFacade.overfoerTilUBX", "no operation reads the log of transfers to farm economics"},
        {"BankdataFacade.overfoerIndlaesDataZipped",
            "a cash file sent again is refused as already transferred, posting nothing"},
        {"OpgoerelseBillederFacade.behandlPreview", "no operation lists a statement's preview orders"},
        {"OpgoerelseFacade.toggleOnlineKode",
            "the task list is read again after the message and shows the code the server holds; a repeat would turn "
            "it back"},
        {"FaktureringFacade.saveKundeListe",
            "a batch of imported customers is not matched one by one: the screen tells the user that they may be "
            "kept; a second transfer changes a line's customer fetched by its number, but stores a line without one "
            "again"},
        {"KasseregistreringFacade.changePosteringDetail", "no operation lists who released detail postings"},
        {"OpgoerelseFacade.naeste",
            "no operation reads the session's active picture; the reconnect activates the picture the window shows "
            "again, so the next \"Næste\" goes on from it"},
        {"DataoverforselFacade.gemVaredeltekster",
            "a second save of the new part text is refused as one its goods text holds, storing nothing"},
        {"DataoverforselFacade.OpretKredsPostkasse",
            "the screen reads its mailboxes again after the message and shows the stored one; a second creation is "
            "refused as a mailbox the district has"},
        {"BestillingsModulFacade.saveBestillingsnummerLand",
            "the screen reads its numbers again after the message and shows the stored one; a second save is refused "
            "as a number taken"},
    };
    return grunde;
}

// Measures one row and then holds the outcome against the rule the client follows for the
// operation. The first part says what the server does on a repeat, the second whether the client
// may treat a lost answer as it does. A row can therefore fail with the right outcome, if the rule
// table asks for the wrong handling.
TEST_P(StandinTabtSvarMaalingTest, TheRepeatDoesWhatTheRowSays)
{
    const TMaalt &r = Maalt();
    const TabtSvar::TOperation *operation = TabtSvar::OperationFor(r.Kald);
    // An assertion and not an expectation, since the lines below read through the pointer.
    ASSERT_NE(operation, nullptr) << r.Kald << " is no changing operation of the rule table";
    // A named case may be of another kind than its operation, because the arguments decide what
    // the call does. Only the plain row has to agree with the rule table.
    if (!r.Tilfaelde) {
        EXPECT_EQ(operation->Art, r.Art) << r.Kald;
    }
    // Filled by Maal() with what it saw. The message after EXPECT_EQ is put together only when the
    // comparison has failed, so by then hvad holds the text of this measurement.
    std::string hvad;
    EXPECT_EQ(Maal(r, hvad), r.Udfald) << r.Kald << ": " << hvad;
    // A call the client settles by its arguments is repeated or told, never read back.
    const bool gentages = r.Gentages ? r.Gentages() : operation->Regel == TabtSvar::TRegel::Gentag;
    // True when the rule is neither to repeat nor to give up, and the row has no rule of its own
    // by its arguments. For an operation with the rule KanIkkeAfgoeres both gentages and
    // laesesTilbage are false, unless the row has Gentages: the user is then told, and nothing is
    // sent or read.
    const bool laesesTilbage = !r.Gentages && operation->Regel != TabtSvar::TRegel::Gentag
        && operation->Regel != TabtSvar::TRegel::KanIkkeAfgoeres;
    // FaktureringFacade.saveKunde is measured as Dobbelt and has no entry in
    // UdenTilbagelaesning(), so its rule must be one that reads back. UdlaesFacade.udlaesViaMail
    // is Dobbelt too, but its entry takes it past this check.
    if (r.Udfald == Dobbelt && !UdenTilbagelaesning().contains(r.Kald)) {
        EXPECT_TRUE(laesesTilbage) << r.Kald << ": its repeat stores twice, but its lost answer is not read back";
    }
    // The client repeats it by itself once the connection is made again: a refusal shows the user an error for a
    // change that was carried out.
    if (gentages) {
        // Stricter than the check above, as Afvist is not enough either and no entry gives an
        // exemption. A Dobbelt row with the rule Gentag fails here even when UdenTilbagelaesning()
        // has a reason for it.
        EXPECT_EQ(r.Udfald, Harmloes) << TestNavn(r) << ": repeated by the client, yet its repeat is not harmless";
    }
    // A step to a state is expected to be refused when the state is reached already. If such a row
    // is measured otherwise, either its kind or the reading of its handler is wrong.
    if (r.Art == SkifterTilstand) {
        EXPECT_EQ(r.Udfald, Afvist) << r.Kald << ": a step to a state that refuses it again, yet its repeat is not";
    }
}

// The names from Navngiv become the last part of the test names. GoogleTest wants them unique and
// made of letters, digits and underscores, so two rows of one call need different case names.
INSTANTIATE_TEST_SUITE_P(Maalt, StandinTabtSvarMaalingTest, ::testing::ValuesIn(Parametre()),
    TOpretteSkaerm<StandinTabtSvarMaalingTest>::Navngiv);

// A row whose call writes the time of day, its two runs a second apart.
class StandinTabtSvarMaalingKlokkenTest : public StandinTabtSvarMaalingTest
{ };

// TEST_P binds the test to this fixture's name, so the derived class runs only this test and does
// not repeat those of its base. The outcome is compared as in the base's test; what differs is the
// pause between the runs.
TEST_P(StandinTabtSvarMaalingKlokkenTest, TwoRunsASecondApartWriteTheSameTimes)
{
    // Has to be set before Maal(), which runs it between its two runs. The pause is longer than a
    // second so that times kept to the second always differ: from 10:15:00.050 it reaches
    // 10:15:01.150, while 900 milliseconds would end at 00.950, still in the same second.
    FMellemKoerslerne = [] { QThread::msleep(1100); };
    const TMaalt &r = Maalt();
    std::string hvad;
    EXPECT_EQ(Maal(r, hvad), r.Udfald) << r.Kald << ": " << hvad;
}

// Only this one row is run with the pause, as it costs more than a second. The first text must be
// exactly what TestNavn() gives for the row, because Maalt() searches by it; the second is the
// call.
INSTANTIATE_TEST_SUITE_P(Maalt, StandinTabtSvarMaalingKlokkenTest,
    ::testing::Values(TOpretteSkaerm<StandinTabtSvarMaalingTest>{
        "PosteringerFacade_flytPosteringerFraEenKonto", "PosteringerFacade.flytPosteringerFraEenKonto", {}, nullptr}),
    TOpretteSkaerm<StandinTabtSvarMaalingTest>::Navngiv);

// Every operation of the rule table has one row, measured or not, of the kind the rule table gives it.
TEST(TabtSvarMaaling, EveryChangingOperationHasOneRowOfItsKind)
{
    // The rows of both tables by call, from which the operations of the rule table are then taken
    // away one by one. What is missing on either side is left over and reported. Names are
    // gathered into texts and not checked singly, so one run shows all of them.
    std::map<std::string, TArt> raekker;
    std::string dobbelte;
    // emplace() does not replace an entry that is there, so the first row's kind is kept and the
    // second is only noted as a duplicate. It makes no difference whether the two come from the
    // same table or from one each.
    const auto tilfoej = [&](const char *Kald, TArt Art) {
        if (!raekker.emplace(Kald, Art).second)
            dobbelte += std::string(Kald) + ' ';
    };
    std::string tilfaeldeUdenOperation;
    for (const TMaalt &r : Maalte()) {
        // A named case is an addition to the plain row and must not count as a second one. It
        // still has to name an operation of the rule table, which is checked by itself because it
        // does not enter the map.
        if (!r.Tilfaelde)
            tilfoej(r.Kald, r.Art);
        else if (!TabtSvar::OperationFor(r.Kald))
            tilfaeldeUdenOperation += TestNavn(r) + ' ';
    }
    EXPECT_EQ(tilfaeldeUdenOperation, "") << "cases of no changing operation";
    // The unmeasured rows go into the same map, so an operation that is both measured and listed
    // as not measured comes out among the duplicates.
    for (const TIkkeMaalt &r : IkkeMaalte())
        tilfoej(r.Kald, r.Art);
    EXPECT_EQ(dobbelte, "") << "operations with two rows";
    std::string udenRaekke;
    std::string andenArt;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer()) {
        const std::string kald = TabtSvar::Kald(operation.Facade, operation.Navn);
        const auto fundet = raekker.find(kald);
        if (fundet == raekker.end()) {
            udenRaekke += kald + ' ';
            // Without a row there is no kind to compare and nothing to erase: fundet is the end of
            // the map and must not be read.
            continue;
        }
        if (fundet->second != operation.Art)
            andenArt += kald + ' ';
        // Comes last, since erasing makes fundet invalid. With each match taken out, the map ends
        // up with the rows that no operation claimed. An operation listed twice in the rule table
        // would find its row gone the second time and be reported as having none.
        raekker.erase(fundet);
    }
    EXPECT_EQ(udenRaekke, "") << "changing operations without a row";
    EXPECT_EQ(andenArt, "") << "rows of another kind than the rule table's";
    std::string ukendte;
    // A row BudgetFacade.saveProduktt in place of saveProdukt would be left here, while the
    // correct name stands in udenRaekke above. The two lists read together point to the
    // misspelling.
    for (const auto &[kald, art] : raekker)
        ukendte += kald + ' ';
    EXPECT_EQ(ukendte, "") << "rows of no changing operation";
}

// What the client repeats by itself, and what creates, posts, sends, locks or steps to a state, is measured on the
// wire: a reading of its handler is not enough.
TEST(TabtSvarMaaling, EveryRepeatedCreatingPostingSendingLockingOrStateChangingOperationIsMeasured)
{
    std::string ikkeMaalt;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer()) {
        // Passes over what may stay unmeasured: an operation the client does not repeat and that
        // is of none of the five kinds. A deletion is passed over under any rule but Gentag; with
        // Gentag it has to be measured like a creation.
        if (operation.Regel != TabtSvar::TRegel::Gentag && operation.Art != Opretter && operation.Art != Bogfoerer
            && operation.Art != Sender && operation.Art != Laaser && operation.Art != SkifterTilstand)
            continue;
        const std::string kald = TabtSvar::Kald(operation.Facade, operation.Navn);
        // The empty row of Raekke() means there is no measurement. A call that has only named
        // cases counts as unmeasured as well, because Raekke() looks for the plain row.
        if (*StandinTabtSvarMaalingTest::Raekke(kald.c_str()).Kald == '\0')
            ikkeMaalt += kald + ' ';
    }
    EXPECT_EQ(ikkeMaalt, "")
        << "repeated by the client, or creating, posting, sending, locking or changing a state, and not measured";
}

// A change that creates, sends or posts and whose lost answer is not read back was measured: its repeat does
// nothing more, or a second one is sound for the reason given.
TEST(TabtSvarMaaling, EveryCreationNotReadBackIsHarmlessOrSaysWhy)
{
    std::string udenGrund;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer()) {
        // Looks at operations whose lost answer cannot be settled, and of these only at the kinds
        // where a second carrying out adds something. Those read back or repeated are held to
        // their outcome by TheRepeatDoesWhatTheRowSays.
        if (operation.Regel != TabtSvar::TRegel::KanIkkeAfgoeres
            || (operation.Art != Opretter && operation.Art != Sender && operation.Art != Bogfoerer))
            continue;
        const std::string kald = TabtSvar::Kald(operation.Facade, operation.Navn);
        // Each case of the call measured harmless.
        bool harmloes = *StandinTabtSvarMaalingTest::Raekke(kald.c_str()).Kald != '\0';
        // All rows of the call are drawn in, not just the plain one, and a single outcome other
        // than Harmloes is enough to make it false. With rows like those of gemNotat, one Dobbelt
        // and one Harmloes, the result is false. The start value above sees to it that a call
        // without a plain row does not pass as harmless.
        for (const TMaalt &r : Maalte())
            harmloes = harmloes && (kald != r.Kald || r.Udfald == Harmloes);
        // Either ground is enough: measured harmless in each case, or a reason given. An operation
        // found here needs a reason in UdenTilbagelaesning() or another rule.
        if (!harmloes && !UdenTilbagelaesning().contains(kald))
            udenGrund += kald + ' ';
    }
    EXPECT_EQ(udenGrund, "") << "not read back, neither measured harmless nor given a reason in UdenTilbagelaesning()";
}

// Why a measured change by key is measured without a new object, read: a handler that stores a new id's object as
// a row of its own stores it again on a repeat, which a case with a new id shows.
constexpr const char *kUdenObjekt = "sends no object: its arguments name what it changes";
// A repeat meets the same row whatever id is sent, so a case with a new id would show nothing that
// the plain row does not.
constexpr const char *kEnPrEjendom = "stores the one row of its property: the id sent is not read";
// For the panes of the budget, where the account takes the part of the key. A second sending with
// a new id still finds the line the first one wrote.
constexpr const char *kKontoensLinie = "a pane's line is found by its account: the id sent is not read";
// Here a new id cannot create anything, since the handler looks for the row and refuses when there
// is none.
constexpr const char *kUkendtAfvist = "names a stored row by its id: one the server did not give is refused";

const std::map<std::string_view, const char *> &UdenNytId()
{
    // Answers another question than UdenTilbagelaesning(): why no case with a new id is needed,
    // not why nothing is read back. A call can be in both, as OpgoerelseFacade.naeste is. An entry
    // is allowed only while the operation is a measured change by key without such a case, and the
    // test below reports it when that ends.
    static const std::map<std::string_view, const char *> grunde{
        {"BestillingsModulFacade.gemOverfoertRegnskab", kUkendtAfvist},
        {"BestillingsModulFacade.saveTekstSumLinieEjendom",
            "a new line is refused below the national level, which alone adds lines"},
        {"BestillingsModulFacade.saveTekstSumLinieKreds",
            "a new line is refused below the national level, which alone adds lines"},
        {"BudgetFacade.saveAfstemInternLinie", kKontoensLinie},
        {"BudgetFacade.saveBalanceKontrolLinie", kKontoensLinie},
        {"BudgetFacade.saveBalanceLinie", kKontoensLinie},
        {"BudgetFacade.saveBalanceRaabalanceLinie", kKontoensLinie},
        {"BudgetFacade.saveBudgetSup", kUkendtAfvist},
        {"BudgetFacade.saveInvesteringFinansKontrolLinie", kKontoensLinie},
        {"BudgetFacade.saveInvesteringFinansLinie", kKontoensLinie},
        {"BudgetFacade.saveInvesteringFinansRaabalanceLinie", kKontoensLinie},
        {"BudgetFacade.saveResultatBudgetLinie", kKontoensLinie},
        {"BudgetFacade.saveResultatKontrolLinie", kKontoensLinie},
        {"BudgetFacade.saveResultatRaabalanceLinie", kKontoensLinie},
        {"DataoverforselFacade.GemKredsPostkasse", kUkendtAfvist},
        {"DataoverforselFacade.gemKonteringsregl",
            "a rule is found by its level, place, group and texts: the id sent is not read"},
        {"DataoverforselFacade.gemVirksomhedstilladelse",
            "a company is stored under its project and company number: the id sent is not read"},
        {"DataoverforselFacade.skiftStatusForLeveranceStatus", kUkendtAfvist},
        {"FaktureringFacade.opdaterNotat", kUdenObjekt},
        {"FaktureringFacade.opdaterUdskType", kUdenObjekt},
        {"FaktureringFacade.opdaterUdskrevet", kUdenObjekt},
        {"FaktureringFacade.saveStamdataFakturering", kEnPrEjendom},
        {"FaktureringFacade.setDefaultStamdataFakturering", kUdenObjekt},
        {"FaktureringFacade.setbetalt", kUdenObjekt},
        {"KasseregistreringFacade.linkArkivTilControlFakturaDetailPosteringer", kUkendtAfvist},
        {"KasseregistreringFacade.linkArkivTilPostering", kUkendtAfvist},
        {"KasseregistreringFacade.linkArkiveToPosteringMatch2", kUdenObjekt},
        {"OpgoerelseFacade.naeste", kUdenObjekt},
        {"OpgoerelseFacade.toggleOnlineKode", kUdenObjekt},
        {"SikkerhedFacade.landmandUpdateDownloadLog", kUdenObjekt},
        {"StamoplysningerFacade.saveStamdataCprNumre", kEnPrEjendom},
        {"StamoplysningerFacade.saveStamdataEjendomsoplysninger", kEnPrEjendom},
        {"StamoplysningerFacade.saveStamdataFasteDel", kEnPrEjendom},
        {"StamoplysningerFacade.saveStamdataKontorAftaler", kEnPrEjendom},
        {"StamoplysningerFacade.saveStamdataOpgavestyring", kUdenObjekt},
        {"StamoplysningerFacade.saveStamdataOpsaetninge_faktura",
            "stores the one row of its property; the bank agreements sent with it are not stored by it"},
        {"StamoplysningerFacade.writeIntegerConfig", kUdenObjekt},
        {"StamoplysningerFacade.writeIntegerLConfig", kUdenObjekt},
        {"StamoplysningerFacade.writeStringConfig", kUdenObjekt},
        {"StamoplysningerFacade.writeStringLConfig", kUdenObjekt},
    };
    return grunde;
}

// A measured change by key is measured with a new object too, or says why it takes none: a handler that inserts
// for a new id is then seen to store twice.
TEST(TabtSvarMaaling, EveryMeasuredChangeByKeyIsRepeatedWithANewIdOrSaysWhy)
{
    // Two lists, one for each direction: operations that lack both a case and a reason, and
    // reasons that no longer have a use. The second keeps the table from holding on to reasons
    // after a case has been added.
    std::string udenNytId;
    std::string grundUdenBrug;
    for (const TabtSvar::TOperation &operation : TabtSvar::Operationer()) {
        const std::string kald = TabtSvar::Kald(operation.Facade, operation.Navn);
        // Set by any row of the call, named cases included. Operations without a measured row are
        // left to the other tests and cannot end up in udenNytId.
        bool maalt = false;
        bool nytId = false;
        for (const TMaalt &r : Maalte())
            if (kald == r.Kald) {
                maalt = true;
                // One case with a new id is enough, and it need not be the plain row. That lets an
                // operation have a plain row for the change of a stored object and a named case
                // for a new one.
                nytId = nytId || r.NytId;
            }
        const bool grund = UdenNytId().contains(kald);
        // SikkerhedFacade.landmandUpdateDownloadLog is a change by key whose row has no new id, so
        // it passes through its entry kUdenObjekt in UdenNytId(). Without the entry it would be
        // listed here.
        if (operation.Art == AendrerVedNoegle && maalt && !nytId && !grund)
            udenNytId += kald + ' ';
        // A reason is out of place in three cases: the operation has another kind, it has no
        // measured row, or one of its rows sends a new id after all. The entry should then be
        // removed, not the row.
        if (grund && (operation.Art != AendrerVedNoegle || !maalt || nytId))
            grundUdenBrug += kald + ' ';
    }
    EXPECT_EQ(udenNytId, "") << "measured changes by key without a case of a new id or a reason in UdenNytId()";
    EXPECT_EQ(grundUdenBrug, "") << "reasons in UdenNytId() of no measured change by key without a new id";
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
