// The measured lost answers of bestillingsmodul, udlaes and udskrifter.

#include "server/StandinTabtSvarMaaling.h"

namespace StandinTest {
namespace StandinTabtSvarMaalingTest {
namespace Bestilling {

using bestillingsmodul::TBestillingsModulFacadeStub;

// Makes one facade call per measured function against the demo data, mostly for Østergård in
// district 4, and lists the functions in a table with each call's kind, its measured outcome and,
// where given, the user. A function builds a new state or copies a listed one, sends it through a
// stub and returns a text: empty when nothing was reported, otherwise the server's messages or the
// reason there was nothing to send. The functions share the server's stored data, so order matters
// for the printouts: OverfoerBestillinger makes ready what StartBestillinger and
// OpdaterValgtUdskrift then work on.
constexpr int kKreds = 4;
// The number also stands written out in OverfoerTilUBX's query (bst_nr = 600), so the two must
// change together.
constexpr int kAarsrapport = 600;
// Driftsregnskab's query has the same 501 written out as udskrift_nr.
constexpr int kDriftsregnskab = 501;

// A new section of the annual report, made at land level.
QString Afsnit(StandinTabtSvarMaalingTest &)
{
    auto a = Ny<bestillingsmodul::TAfsnitState>();
    a->setAfsnitNummer(77);
    a->setDelAfsnitNummer(0);
    a->setAfsnitTekst(QStringLiteral("Tabt svar"));
    // The section number 77 and part 0 are sent both as arguments and inside the state, and the
    // two must agree.
    TBestillingsModulFacadeStub().saveAfsnit(
        -1, -1, kAarsrapport, u'A', 77, 0, a, bestillingsmodul::RetUdgaver::AKTUEL_UDGAVE);
    return {};
}

// A new note of the annual report's balance section, made at land level.
QString Note(StandinTabtSvarMaalingTest &)
{
    // The note's number is a text, unlike the section's. It may be 77 as well, since the note goes
    // under section 3 and does not need Afsnit to have run.
    auto n = Ny<bestillingsmodul::TNoteState>();
    n->setNote(QStringLiteral("77"));
    n->setAltNote(0);
    n->setDelNote(0);
    n->setNoteTekst(QStringLiteral("Tabt svar"));
    generel::InvalidStateStates fejl;
    TBestillingsModulFacadeStub().saveNote(
        -1, -1, kAarsrapport, u'A', 3, 0, n, bestillingsmodul::RetUdgaver::AKTUEL_UDGAVE, fejl);
    return Fejl(fejl);
}

// The annual report's first text and sum line with a text of the level's own.
bestillingsmodul::TekstSumLinierState EgenTekst(const bestillingsmodul::TekstSumLinierStateArray &Linier)
{
    // An empty list gives a null pointer, which both callers turn into "no line to change" before
    // they save.
    if (Linier.isEmpty())
        return nullptr;
    // A copy keeps the stored line's other fields, so the save finds that line again, and leaves
    // the listed state untouched.
    auto l = std::make_shared<bestillingsmodul::TTekstSumLinierState>(*Linier.first());
    l->setSumTekst(QStringLiteral("Tabt svar"));
    l->setSumTekstNiv(u'*');
    return l;
}

// Lists and saves with the same property, district, report and edition. The text is a constant, so
// a repeated save writes the same value once more.
QString TekstSumLinieEjendom(StandinTabtSvarMaalingTest &)
{
    TBestillingsModulFacadeStub stub;
    const auto l = EgenTekst(stub.listTekstSumLinierEjendom(kOestergaard, kKreds, kAarsrapport, u'A'));
    if (!l)
        return QStringLiteral("no line to change");
    stub.saveTekstSumLinieEjendom(kOestergaard, kKreds, kAarsrapport, u'A', l);
    return {};
}

// The same steps without a property number, so the changed text belongs to the district.
QString TekstSumLinieKreds(StandinTabtSvarMaalingTest &)
{
    TBestillingsModulFacadeStub stub;
    const auto l = EgenTekst(stub.listTekstSumLinierKreds(kKreds, kAarsrapport, u'A'));
    if (!l)
        return QStringLiteral("no line to change");
    stub.saveTekstSumLinieKreds(kKreds, kAarsrapport, u'A', l);
    return {};
}

// A new line in a group of its own, made at land level.
QString TekstSumLinieLand(StandinTabtSvarMaalingTest &)
{
    // Built from nothing rather than copied as in EgenTekst, so no stored line's fields come along
    // and the save makes a line.
    auto l = Ny<bestillingsmodul::TTekstSumLinierState>();
    l->setGruppe(4);
    l->setNumTxt(1);
    l->setNote(QStringLiteral("9"));
    l->setKodeSum(u' ');
    l->setSumTekst(QStringLiteral("Tabt svar"));
    l->setSumTekstNiv(u'*');
    TBestillingsModulFacadeStub().saveTekstSumLinieLand(kAarsrapport, u'A', l);
    return {};
}

// A run of the first run type, ordered.
QString BestilKoersel(StandinTabtSvarMaalingTest &)
{
    TBestillingsModulFacadeStub stub;
    const bestillingsmodul::KoerselsTypeStateArray typer = stub.listKoerselsTyper();
    if (typer.isEmpty())
        return QStringLiteral("no run type");
    // Only this one type is sent, marked as ordered on a copy; the other listed types stay out of
    // the call.
    auto type = std::make_shared<bestillingsmodul::TKoerselsTypeState>(*typer.first());
    type->setBestil(true);
    stub.bestilKoersel({type});
    return {};
}

// Østergård's open order of the number, in the edition, with the set-up's periods.
bestillingsmodul::BestillingState AabenBestilling(TBestillingsModulFacadeStub &Stub, int Nummer, QChar Udgave)
{
    // The first match in the server's order wins, and empty entries are skipped. Without a match
    // the caller gets null and must stop there.
    for (const auto &b : Stub.listAabneBestillingsNumre(kKreds, kOestergaard, {}))
        if (b && b->bestillingsNummer() == Nummer) {
            auto valgt = std::make_shared<bestillingsmodul::TBestillingState>(*b);
            valgt->setUdgave(Udgave);
            return valgt;
        }
    return nullptr;
}

// Moves the open order 501, in edition B, to the ready printouts.
QString OverfoerBestillinger(StandinTabtSvarMaalingTest &)
{
    TBestillingsModulFacadeStub stub;
    const auto b = AabenBestilling(stub, kDriftsregnskab, u'B');
    if (!b)
        return QStringLiteral("no open order");
    // Only the messages reach the returned text; a question from the server does not show in it.
    generel::InvalidStateStates spoergsmaal, meddelelser;
    stub.overfoerBestillinger(kKreds, kOestergaard, {b}, false, spoergsmaal, meddelelser);
    return Fejl(meddelelser);
}

// The ready printouts started; the operating accounts' edition B is made ready first where nothing is.
QString StartBestillinger(StandinTabtSvarMaalingTest &T)
{
    TBestillingsModulFacadeStub stub;
    // With nothing ready, 501 is made ready first, and an error there ends the function before the
    // start. A printout already ready is used as it is, so no second one is added.
    if (stub.listValgteUdskrifter(kKreds, kOestergaard, false).isEmpty()) {
        if (const QString fejl = OverfoerBestillinger(T); !fejl.isEmpty())
            return fejl;
    }
    generel::InvalidStateStates spoergsmaal, meddelelser;
    // No order is named here: the call gives just the district and the property, which is why the
    // ready list is filled beforehand.
    stub.startBestillinger(kKreds, kOestergaard, false, spoergsmaal, meddelelser, 0, false, QStringLiteral("DIALOGUE"));
    return Fejl(meddelelser);
}

// Sends the open order itself, in edition C, without passing through the ready list that
// StartBestillinger depends on.
QString StartEksternBestilling(StandinTabtSvarMaalingTest &)
{
    TBestillingsModulFacadeStub stub;
    const auto b = AabenBestilling(stub, kDriftsregnskab, u'C');
    if (!b)
        return QStringLiteral("no open order");
    generel::InvalidStateStates spoergsmaal, meddelelser;
    stub.startEksternBestilling(kKreds, kOestergaard, b, false, spoergsmaal, meddelelser);
    return Fejl(meddelelser);
}

// The farmer's first printout of his list.
QString StartLandmandBestillinger(StandinTabtSvarMaalingTest &)
{
    TBestillingsModulFacadeStub stub;
    const bestillingsmodul::BestillingStateArray liste = stub.listLandmandBestillingsNumre(kOestergaard);
    if (liste.isEmpty())
        return QStringLiteral("no farmer's printout");
    generel::InvalidStateStates spoergsmaal, meddelelser;
    // The listed order goes out uncopied, as nothing in it is changed.
    stub.startLandmandBestillinger(kKreds, kOestergaard, {liste.first()}, false, spoergsmaal, meddelelser, 0);
    return Fejl(meddelelser);
}

// Østergård's logged annual report transferred, its question "transferred before" answered yes.
QString OverfoerTilUBX(StandinTabtSvarMaalingTest &T)
{
    // The log row's id is looked up because the database gives it; min(id) settles on one row
    // where several match. The 5001 in the query is Østergård's number and must follow
    // kOestergaard.
    TBestillingsModulFacadeStub().overfoerTilUBX(kOestergaard, 2, 0, 0,
        T.DemoId("SELECT min(id) FROM udskrift_log WHERE system_nummer = 5001 AND bst_nr = 600"));
    return {};
}

// Østergård's export set to the district's template.
QString UdlaesData(StandinTabtSvarMaalingTest &T)
{
    auto d = Ny<udlaes::TUdlaesDataState>();
    // The template's id and its level belong together: the query takes the lowest id among
    // templates with system number -1, and the level is then set to 'K'.
    d->setUdlaesSkabelonId(T.DemoId("SELECT min(id) FROM udlaes_skabelon WHERE system_nummer = -1"));
    d->setSkabelonNiveau(u'K');
    udlaes::TUdlaesFacadeStub().saveUdlaesData(kOestergaard, d);
    return {};
}

// Østergård's printout of its operating accounts in the overview.
udskrifter::OversigtState Driftsregnskab(StandinTabtSvarMaalingTest &T)
{
    // The query gives only a number, while the calls need the whole state, so the overview is
    // searched for the same id. The state holds its id as text: a row 12 is found as "12". Null
    // means the overview does not show it.
    const qint64 id = T.Demo("SELECT min(id) FROM udskrift_oversigt WHERE system_nummer = 5001 AND udskrift_nr = 501");
    for (const auto &r : udskrifter::TUdskrifterFacadeStub().listOversigt(kKreds, kOestergaard, false))
        if (r && r->id() == QString::number(id))
            return r;
    return nullptr;
}

QString AnfPDFPrint(StandinTabtSvarMaalingTest &T)
{
    const auto r = Driftsregnskab(T);
    if (!r)
        return QStringLiteral("no printout");
    udskrifter::TUdskrifterFacadeStub().anfPDFPrint(r);
    return {};
}

QString SendPDFTilArkiv(StandinTabtSvarMaalingTest &T)
{
    const auto r = Driftsregnskab(T);
    if (!r)
        return QStringLiteral("no printout");
    // The printout is sent as listed, with the district and property beside it, where anfPDFPrint
    // takes the printout alone.
    udskrifter::TUdskrifterFacadeStub().sendPDFTilArkiv(kKreds, kOestergaard, r);
    return {};
}

// Østergård's ready printout of the operating accounts, its mark changed as the order screen saves it.
QString OpdaterValgtUdskrift(StandinTabtSvarMaalingTest &T)
{
    // The lambda hands over a copy of the first ready printout, so that setting the mark leaves
    // the listed state alone, or an empty pointer when none is ready.
    const auto b = T.Foerste<bestillingsmodul::BestillingState>("Valgt", [] {
        const bestillingsmodul::BestillingStateArray valgte
            = TBestillingsModulFacadeStub().listValgteUdskrifter(kKreds, kOestergaard, false);
        return valgte.isEmpty() ? bestillingsmodul::BestillingState()
                                : std::make_shared<bestillingsmodul::TBestillingState>(*valgte.first());
    });
    if (!b)
        return QStringLiteral("no ready printout");
    b->setMaerke(u'U');
    TBestillingsModulFacadeStub().opdaterValgtUdskrift(kKreds, kOestergaard, b);
    return {};
}

// Østergård's annual report given through the business portal, the warning confirmed.
QString AcceptRegnskabVirkdk(StandinTabtSvarMaalingTest &)
{
    // Only the id and the property are filled in. The id starts with the property's number, 5001,
    // so both must name the same property.
    auto r = std::make_shared<bestillingsmodul::TRegnskabState>();
    r->setId(QStringLiteral("5001-1550"));
    r->setSystemNummer(kOestergaard);
    generel::InvalidStateStates fejl;
    // The true confirms the warning in the same call; a refusal comes back through the message
    // list and so into the returned text.
    TBestillingsModulFacadeStub().acceptRegnskabVirkdk(r, true, fejl);
    return Fejl(fejl);
}

} // namespace Bestilling

// The table is built at the first call and lives until the program ends, so the reference stays
// valid. Building it sends nothing, as the rows hold the functions without calling them.
const std::vector<TMaalt> &MaalteBestilling()
{
    using namespace Bestilling;
    // The name must match the facade method its function calls, since nothing here ties them
    // together. The row for opdaterValgtUdskrift also carries OverfoerBestillinger, which makes
    // the ready printout that function looks for.
    static const std::vector<TMaalt> raekker = {
        {"BestillingsModulFacade.saveAfsnit", Opretter, Dobbelt, Afsnit, kLandsadm},
        {"BestillingsModulFacade.saveNote", Opretter, Dobbelt, Note, kLandsadm},
        {"BestillingsModulFacade.saveTekstSumLinieEjendom", AendrerVedNoegle, Harmloes, TekstSumLinieEjendom},
        {"BestillingsModulFacade.saveTekstSumLinieKreds", AendrerVedNoegle, Harmloes, TekstSumLinieKreds},
        {"BestillingsModulFacade.saveTekstSumLinieLand", Opretter, Dobbelt, TekstSumLinieLand, kLandsadm},
        {"BestillingsModulFacade.bestilKoersel", Sender, Dobbelt, BestilKoersel},
        {"BestillingsModulFacade.startBestillinger", Sender, Harmloes, StartBestillinger},
        {"BestillingsModulFacade.startEksternBestilling", Sender, Harmloes, StartEksternBestilling},
        {"BestillingsModulFacade.startLandmandBestillinger", Sender, Harmloes, StartLandmandBestillinger, kLandmand},
        {"BestillingsModulFacade.overfoerBestillinger", Sender, Harmloes, OverfoerBestillinger},
        {"BestillingsModulFacade.overfoerTilUBX", Opretter, Dobbelt, OverfoerTilUBX},
        {"UdlaesFacade.saveUdlaesData", AendrerVedNoegle, Harmloes, UdlaesData, {}, nullptr, nullptr, false, nullptr,
            true},
        {"UdskrifterFacade.anfPDFPrint", Sender, Harmloes, AnfPDFPrint},
        {"UdskrifterFacade.sendPDFTilArkiv", Sender, Harmloes, SendPDFTilArkiv},
        {"BestillingsModulFacade.opdaterValgtUdskrift", Beregner, Harmloes, OpdaterValgtUdskrift, {},
            OverfoerBestillinger},
        {"BestillingsModulFacade.acceptRegnskabVirkdk", SkifterTilstand, Afvist, AcceptRegnskabVirkdk},
    };
    return raekker;
}

} // namespace StandinTabtSvarMaalingTest
} // namespace StandinTest
