/*
 * Builds JSON texts out of raw string pieces. The constants mostly hold one record each, and the
 * functions splice them unchanged into larger requests and answers, so a change to one record
 * shows in every text that contains it. Nothing is parsed or escaped here: a lost comma or brace
 * comes to light only where the finished text is read. Some constants are made from others or from
 * functions while they are initialised, so a part has to stand above the text that uses it.
 */
#pragma once

// Values of the statement-pictures facade on the wire: every member of every record set,
// integers distinct so that a member read into its neighbour shows; 8-bit texts carry "ø", wide texts
// "Ω".

#include <string>

namespace opgoerelsebilledertest {

// The raw literals are joined with nothing between them, so each piece but the last ends with its
// own comma. Dates are whole numbers of the form yyyymmdd: 20240315 is 15 March 2024.
const std::string kPostering
    = R"({"id":"pø1","systemNummer":5001,"posteringsTypeKode":"E","posteringsundertype":"ST","dato":20240315,)"
      R"("datoUltimo":20241231,"indberetterKode":"A","lobenummerPostering":17,"debetKredit":"K",)"
      R"("kontoGrundkonto":1010,"kontoSpecifikation":5,"tekstPostering":"Foder Ω","bilagPostering":123,)"
      R"("kvantum1Postering":1.5,"kvantum2Postering":2.25,"belob":1000.5,"belobPostering":999.75,)"
      R"("belobMoms":250.125,"regnskabsType":"F","kodeProduktionsgren":12,"kodeSted":3,"kodeGodkend":"K",)"
      R"("kodeAflusning":"X","kodeVirkprivat":"1","kodePerson":"2","kodeAjour":"J","kodeMoms":25,)"
      R"("idfelt1":"Fø","idfelt2":4711,"ajourfoertDato":20240401,"ajourfoertInitialer":"Æø",)"
      R"("tekstFraKontoplan":true,"urlOprindelse":"B","url":"https://bilag/Ω"})";

// The four flags from moms to likv alternate between true and false, so one read into its
// neighbour shows. hasBemerkningtekst2 is false although bemerkningtekst2 has a text, so a flag
// worked out from the text instead of read from its key would show too.
const std::string kKontrolUdfald
    = R"({"id":"kø1","kontrolnr":101,"kontonrGrund":1010,"kontonrSpec":5,"kontonrProd":12,"kontonrSted":3,)"
      R"("kontonrVKode":1,"kontonrPKode":2,"kontrolstatus":"F","bemerkning":true,"kontroludfaldtekst1":"Tekst Ω1",)"
      R"("kontroludfaldtekst2":"Tekst 2","udfaldstekst1":"Udfald 1","granse1":1.5,"udfaldstekst2":"Udfald 2",)"
      R"("granse2":-2.5,"udfaldstekst3":"Udfald 3","granse3":100.75,"bemerkningtekst1":"Bem 1",)"
      R"("bemerkningtekst2":"Bem 2","moms":true,"skat":false,"drift":true,"likv":false,"udfaldsnr":7,)"
      R"("utyp":"Aø","ajourini":"JB","ajourdato":20240102,"kodebem":"B","hasBemerkningtekst1":true,)"
      R"("hasBemerkningtekst2":false})";

// notatGyldighed and regnskabstypeNotat are objects with a value inside, the wire form of an
// enumeration here, while status is a bare text. The four gyldighedsomraade flags alternate, so
// that a swap of two neighbours shows.
const std::string kNotat
    = R"({"id":"nø1","moreTekst":true,"notatGyldighed":{"value":3},"kontoTekst":"Konto Ω","systemNummer":5001,)"
      R"("notatkontoGrundkonto":1010,"notatkontoSpecifikation":5,"loebeNr":9,"notatPeriodefra":20240101,)"
      R"("notatPeriodetil":20241231,"gyldighedsomraadeKasse":false,"gyldighedsomraadeOpgoerelse":true,)"
      R"("gyldighedsomraadeFaerdiggoerelse":false,"gyldighedsomraadeAflevering":true,)"
      R"("regnskabstypeNotat":{"value":2},"status":"A","acceptDato":20240501,"acceptIni":"AB",)"
      R"("ajourfoertDato":20240502,"ajourfoertInitialer":"CD","notatTekst":"Husk Ω"})";

// The three enumerations have the values 2, 8 and 1, so none can stand in for another. The start
// date, the end date and the date of the information differ for the same reason.
const std::string kSupplerendeOplysning
    = R"({"id":"sø1","boolskOplysning":true,"datoOplysning":20240601,"datoSlut":20241231,"datoStart":20240101,)"
      R"("numeriskOplysning":12.5,"oplysningNiv":{"value":2},"oplysningLaast":false,"oplysningsType":{"value":8},)"
      R"("isOplTilgaengelig":true,"periodeSpecifik":false,"produktionsGren":12,"sted":3,"referenceNummer":659399,)"
      R"("refGrpNr":4,"sorteringsGruppe":5,"tekst":"Areal ø","tekstNiv":{"value":1},"tekstLaast":true,)"
      R"("ajourfoertDato":20240602,"ajourfoertInitialer":"EF","referenceLbnr":6,"billedKode":"FI"})";

// The numbers follow the position of the member, with id as the first: a whole number is 100 plus
// the position and a decimal is the position plus a half. kodeSted is the 37th and has 137,
// ultimoBelob the 30th and has 30.5. The one-letter codes run from A to G in order. A member put
// in the middle shifts the positions of those after it.
const std::string kOpgoerelse
    = R"({"id":"oø1","opgOmraadeID":"omr-1","regnskabstype":"A","tjekKode":true,"kontoGrund":105,)"
      R"("kontoSpecifikation":106,"kontotekst":"Foder Ω","primoKvantum2":8.5,"primoKvantum1":9.5,)"
      R"("primoBelob":10.5,"omsaetningKvantum2":11.5,"omsaetningKvantum1":12.5,"omsaetningBelob":13.5,)"
      R"("internomsaetningKvantum2":14.5,"internomsaetningKvantum1":15.5,"internomsaetningBelob":16.5,)"
      R"("efterposteringKvantum2":17.5,"efterposteringKvantum1":18.5,"efterposteringBelob":19.5,)"
      R"("efterposteringExclBsbKvantum2":20.5,"efterposteringExclBsbKvantum1":21.5,)"
      R"("efterposteringExclBsbBelob":22.5,"omsaetningIAltKvantum2":23.5,"omsaetningIAltKvantum":24.5,)"
      R"("omsaetningIAltBelob":25.5,"eksternOmsaetningBelob":26.5,"ultimoKvantum2":27.5,)"
      R"("ultimoKvantum1":28.5,"ultimoDiverseSuppl":29.5,"ultimoBelob":30.5,"saldoKvantum2":31.5,)"
      R"("saldoKvantum1":32.5,"saldoBelob":33.5,"saldoBet":"Bet ø","kodeVirksomhed":"B","kodePerson":"C",)"
      R"("kodeSted":137,"produktionsgren":138,"lavesteGodkendKode":"D","lavesteGodkendKodeDF":"E",)"
      R"("lavesteGodkendKodeSF":"F","enhedsprisAnvendt":false,"anvendtPrisgruppe":143,)"
      R"("anvendtFormel":144,"anvendtAntalEnheder":45.5,"anvendtSats1":true,"anvendtSats2":false,)"
      R"("anvendtSats3":true,"anvendtSats4":false,"intervalLbnr":150,"ultimoSaldoIndtastetKvantum2":51.5,)"
      R"("ultimoSaldoIndtastetKvantum1":52.5,"ultimoSaldoIndtastetBelob":53.5,)"
      R"("ultimoSaldoBeregnetLaastKvantum2":54.5,"ultimoSaldoBeregnetLaastKvantum1":55.5,)"
      R"("ultimoSaldoBeregnetLaastBelob":56.5,"erhvervsAndel":57.5,"jaNejKode":"G",)"
      R"("afskrivningsPct":59.5,"pristalsPct":60.5,"sumPct":61.5,"primoSumPct":62.5,"levetid":63.5,)"
      R"("afskrivningsGrundlag":64.5,"periodensAfskrivning":65.5,"afskrivningForslagModkonto":166,)"
      R"("procentFordelingAnvendes":true})";

// kodePerson and kodeVirkprivat are digits held as text, while the place and the production branch
// are numbers, so the quotes have to stay.
const std::string kKontoNummer
    = R"({"id":"f1","kontoGrundkonto":1010,"kontoSpecifikation":5,"kodeSted":3,"kodePerson":"2",)"
      R"("kodeVirkprivat":"1","kodeProduktionsgren":12})";

// The nine counts and states run from 1 to 9 in member order. tilstandLikv is an empty text beside
// three filled ones, which makes an empty text travel as well.
const std::string kStatusoplysninger
    = R"({"id":"st1","fejlKontroller":1,"aabneKontroller":2,"accepteredeKontroller":3,"aabneNotater":4,)"
      R"("accepteredeNotater":5,"tilstandMoms":"Åben","tilstandSkat":"Låst","tilstandDrift":"Tjekket",)"
      R"("tilstandLikv":"","opgoerelsetilstandMoms":6,"opgoerelsetilstandSkat":7,"opgoerelsetilstandDrift":8,)"
      R"("opgoerelsetilstandLikv":9})";

// A message of the server with code Kode.
inline std::string InvalidState(int Kode)
{
    // Kode goes in as a number without quotes. errorText has one %s and errorTexts one entry, so
    // there is exactly one text to put in.
    return R"({"cName":"c","objectID":"o1","propertyName":"belob","errorCode":)" + std::to_string(Kode)
        + R"(,"errorText":"Fejl %s","errorTexts":["ø"],"errorOfType":{"value":1}})";
}

// The in value of a picture load.
const std::string kInState
    = R"({"id":"[NEW]in1","sysNummer":5001,"aktuelKredsnr":4,"aktuelKontoplan":1,"billedUndertype":"FI",)"
      R"("funkSavePostering":-1,"funkBeregnBillede":0,"funkBeregnOpgoerelse":31,"visAlle":true,)"
      R"("primaerSupplerendeStedOgPgrenKunNul":false,"sekundaerSupplerendeStedOgPgrenKunNul":true,)"
      R"("udfoerSavePostering":false,"udfoerErBilledeBerort":false,"udfoerBeregnBillede":false,)"
      R"("udfoerUdforKontroller":false,"udfoerBeregnOpgoerelse":true,"udfoerHentKontrolUdfald":true,)"
      R"("udfoerHentStatusOplysninger":true})";

// An out value with every list filled once (or empty) and the status Stat.
inline std::string OutState(const std::string &Id, const std::string &Stat)
{
    // Id is put in quotes here, but Stat is spliced in as it is and must be a JSON value itself,
    // such as {"value":14}. The primary lists are filled and their secondary counterparts empty,
    // so a list read under the wrong key shows.
    return R"({"id":")" + Id + R"(","erBilledeBeroertTidlBeregnet":true,"kontrolUdfaldStateArray":[)" + kKontrolUdfald
        + R"(],"foersteFejlidentState":)" + kKontoNummer + R"(,"primaerKonti":[)" + kOpgoerelse
        + R"(],"sekundaerKonti":[],"notater":[)" + kNotat + R"(],"primaerSupplerendeOplysninger":[)"
        + kSupplerendeOplysning + R"(],"sekundaerSupplerendeOplysninger":[],"statusOplysninger":)" + kStatusoplysninger
        + R"(,"fejl":[)" + InvalidState(1703001)
        + R"(],"meddelelser":[],"spoergsmaal":[],"fejlModpost":[],"meddelelserModpost":[],"bundledCallStat":)" + Stat
        + "}";
}

// The values of the operations 0-40, one of each.

const std::string kForskelsBeloeb
    = R"({"id":"fø1","opgoerelsesdatoForrige":20221231,"opgoerelsesdato":20231231,)"
      R"("opgoerelsesdatoNaeste":20241231,"kvaegReguleretBasisAntal":105,"kvaegForskelsBeloeb":106,)"
      R"("kvaegAntalDetteAar":107,"kvaegAntalDetteAar1":108,"kvaegAntalDetteAar2":109,)"
      R"("kvaegReduktionDetteAar":110,"kvaegReduktionDetteAar1":111,"kvaegReduktionDetteAar2":112,)"
      R"("kvaegDato":20240105,"kvaegInitialer":"Kø","svinReguleretBasisAntal":115,"svinForskelsBeloeb":116,)"
      R"("svinAntalDetteAar":117,"svinAntalDetteAar1":118,"svinAntalDetteAar2":119,)"
      R"("svinReduktionDetteAar":120,"svinReduktionDetteAar1":121,"svinReduktionDetteAar2":122,)"
      R"("svinDato":20240106,"svinInitialer":"Sø","faarReguleretBasisAntal":125,"faarForskelsBeloeb":126,)"
      R"("faarAntalDetteAar":127,"faarAntalDetteAar1":128,"faarAntalDetteAar2":129,)"
      R"("faarReduktionDetteAar":130,"faarReduktionDetteAar1":131,"faarReduktionDetteAar2":132,)"
      R"("faarDato":20240107,"faarInitialer":"Fø"})";

// The amounts are texts with a point between thousands and a comma before the decimals, not
// numbers, and they agree with each other: 1.000,00 less 250,50 is 749,50.
const std::string kBevUltimoAfsk
    = R"({"id":"bø1","overskrift":"Primo ø","tilgang":"1.000,00","afgang":"250,50","ultimo":"749,50",)"
      R"("sekvens":3})";

const std::string kProdgren = R"({"id":"pgø1","prodGrenNr":12,"prodGrenTekst":"Kvæg ø"})";

const std::string kProdgrenLinie = R"({"id":"plø1","linieNr":4,"linieNavn":"Dækningsbidrag ø","sumNiveau":1})";

const std::string kProdgrenValue = R"({"id":"pvø1","linieNr":4,"prodGrenNr":12,"value":-1E125})";

// The amounts and the area have halves and quarters as fractions, which a double holds exactly, so
// they can be compared without a tolerance. paragraf4bvurderinger is the null float among the
// filled amounts.
const std::string kBbrVurdering
    = R"({"id":"vø1","bbrnummer":7,"vurderingsDato":20230101,"ajourfoertDato":20230315,)"
      R"("ejendomsvaerdi":4500000.5,"herafGrundvaerdi":1200000.25,"fradragGrundforbedring":15000.5,)"
      R"("forskelsvaerdiDriftsbygning":300000.5,"differencebeloebByzone":1.5,)"
      R"("grundvaerdiUbebyggetLandbrugslod":2.5,"stuehusvaerdiInklGrund":950000.5,"stuehusvaerdi":800000.5,)"
      R"("skovvaerdi":3.5,"areal":42.75,"benyttelsesKode":5,"omvurderingsAarsag":9,)"
      R"("paragraf4bvurderinger":-1E125})";

// Each value with a Niv key beside it has its own letter there: K, A, B, C and D. A letter read
// for the wrong value therefore shows.
const std::string kKolonneOverskrift
    = R"({"id":"kø1","analyseNr":10,"oprindelsesKode":"L","overskriftNiveau":"E","kolonneNr":2,)"
      R"("kolonneNrNiv":"K","overskrift1":"Kvæg ø","overskrift1Niv":"A","overskrift2":"pr. ko",)"
      R"("overskrift2Niv":"B","fordelingIdent":17,"fordelingIdentNiv":"C","fordelingTekst":"Malkekøer ø",)"
      R"("enhedsType":3,"enhedsTypeNiv":"D","ajourDato":20240201,"ajourIni":"JØ"})";

// Column 2 and distribution 17 are the ones used in kKolonneOverskrift, and the distribution has
// the same text in all records that name it. Keep them alike if one of them is changed.
const std::string kAnalyseInterval
    = R"({"id":"iø1","kolonneNr":2,"fordelingIdent":17,"fordelingTxt":"Malkekøer ø","intervalFra":100,)"
      R"("intervalFraNavn":"Kvæg ø","intervalTil":199,"intervalTilNavn":"Kalve","ajourDato":20240202,)"
      R"("ajourIni":"AB","oprindelsesKode":"E","maaEditeres":true})";

const std::string kAnalyseLinie
    = R"({"id":"lø1","linieNr":1010,"linieNavn":"Bruttoudbytte Ω","overskriftsLinie":false,"sumNiveau":2,)"
      R"("refNrFremskriv":123456,"refNr2":654321,"tekst2":"kr Ω","linieType":7,"grafNr":3,"sumNr":44,)"
      R"("sumTekst":"I alt Ω","gemPaaKontoGrund":1234,"gemPaaKontoSpec":5,"ajourDato":20240203,)"
      R"("ajourIni":"Cø","enhedsDivisor":1000,"kravDetailLinie":true,"kontoplanNr":11,"gruppenr":120,)"
      R"("tekstnr":130})";

// The third column is null between filled neighbours, so a null that moves to the next column
// shows. The fourth column has both a number, 4.25, and a text of its own in kol4DataString, and
// the two do not agree on purpose of the comparison.
const std::string kAnalyseNrData
    = R"({"id":"dø1","analyseNr":40,"linieNr":7001,"udskrivLinie":true,"udskrivLinieNiv":"*","sumNiveau":0,)"
      R"("linieTilstand":false,"gemPaaKontoGrund":2345,"gemPaaKontoSpec":6,"kravDetailLinie":true,)"
      R"("kodeVirkprivat":"1","kodePerson":"2","kol0Tekst":"Foder ø","kol1Data":1.5,"kol1DataNiv":"a",)"
      R"("kol2Data":2.5,"kol2DataNiv":"b","kol3Data":-1E125,"kol3DataNiv":"c","kol4Data":4.25,)"
      R"("kol4DataNiv":"d","kol5Data":5.5,"kol5DataNiv":"e","kol6Data":6.5,"kol6DataNiv":" ",)"
      R"("kol4DataString":"tekst ø"})";

const std::string kAnalyseFordeling
    = R"({"id":"fdø1","fordelingIdent":17,"fordelingTxt":"Malkekøer ø","ajourDato":20240204,"ajourIni":"DE",)"
      R"("enhedsType":3,"enhedsNavn":"Årsko ø"})";

// Unit 3 with this name is also the unit of kAnalyseFordeling, so the number and the name have to
// be changed in both.
const std::string kAnalyseEnhedsType = R"({"id":"eø1","enhedsType":3,"enhedsNavn":"Årsko ø"})";

// The values of the operations 41-49.

// The display mode of one tab.
inline std::string VisMode(const std::string &Id)
{
    // The flags are the same for each call, so the id alone tells one display mode from another.
    // Neighbouring flags differ, which shows a shift by one member.
    return R"({"id":")" + Id + R"(","visAlle":true,"primaerSupplerendeStedOgPgrenKunNul":false,)"
        + R"("simuleringSupplerendeStedOgPgrenKunNul":true,"sekundaerSupplerendeStedOgPgrenKunNul":false})";
}

// The nine display modes have different ids, so a mode read under another tab's key shows. The
// eighth id has a letter outside ASCII and the ninth is empty, which takes both kinds of id
// through the request.
const std::string kIndkomstInParam = R"({"id":"[NEW]ip1","sysNummer":5001,"aktuelKredsnr":4,"aktuelKontoplan":1,)"
                                     R"("versionNr":3,"opfriskAnfordring":-2,"visOverblik":)"
    + VisMode("v1") + R"(,"visKapitalOgRente":)" + VisMode("v2") + R"(,"visVSMellemregning":)" + VisMode("v3")
    + R"(,"visVSOpsparing":)" + VisMode("v4") + R"(,"visKonjunkturUdligning":)" + VisMode("v5")
    + R"(,"visUnderskudOgTab":)" + VisMode("v6") + R"(,"visSkatteGrundlag":)" + VisMode("v7")
    + R"(,"visEjendomsVaerdiSkat":)" + VisMode("vø8") + R"(,"visSelvangivelse":)" + VisMode("")
    + R"(,"ejerVisning":true,"initielVisning":false,"funktionberegn":true})";

// Line N of a block; its numbers are distinct per block and line (Block * 1000 + N).
inline std::string IndkomstLinie(int Block, int N)
{
    const std::string k = std::to_string(Block * 1000 + N);
    return R"({"id":"lø)" + k + R"(","niveau":)" + std::to_string(N % 4) + R"(,"linieTekst":"Linie Ω)" + k
        + R"(","fed":true,"kursiv":false,"underStreg":true,"tusindTal":false,"billedKodeHenvisning":"Bø",)"
        + R"("antalDec1":0,"kolTekst1":"kr Ω","vaerdi1":)" + k + R"(.5,"antalDec2":1,"kolTekst2":"",)"
        + R"("vaerdi2":-1E125,"antalDec3":2,"kolTekst3":"pct","vaerdi3":)" + k
        + R"(.25,"antalDec4":3,"kolTekst4":"t","vaerdi4":-)" + k + R"(.75,"harSkalaFelt":true,"skrivebeskyttet":false,)"
        + R"("skala":{"id":"sk)" + k + R"(","erMaxSat":true,"maxSkalBruges":false,"erMaxSatRef":)" + k
        + R"(,"minSkala":-5,"maxSkala":100,"aktuelSkala":)" + std::to_string(N) + R"(,"aktuelSkalaRef":7}})";
}

// Count values made by Item(0), Item(1), ... as a plain array.
template<class TItem>
std::string Array(int Count, TItem Item)
{
    // Item must return a std::string, because the separator it is added to is a plain character
    // pointer. A Count of 0 skips the loop and gives [], and three items give two commas, as the
    // first has none in front.
    std::string out = "[";
    for (int i = 0; i < Count; ++i)
        out += (i ? "," : "") + Item(i);
    return out + "]";
}

// The summary block with Lines lines and Count control outcomes and notes.
inline std::string IndkomstFast(int Lines, int Count)
{
    // The lines take block 0, which no tab uses, so their numbers never meet those of tabs 1 to 9.
    // The control outcomes and the notes are copies of one record with one id; Count changes how
    // many there are and nothing else.
    return R"({"id":"fsø1","billedKode":"IDø","undertype":"S","billedNavn":"Sammendrag Ω","linier":)"
        + Array(Lines, [](int N) { return IndkomstLinie(0, N); }) + R"(,"kontrolUdfald":)"
        + Array(Count, [](int) { return kKontrolUdfald; }) + R"(,"notater":)" + Array(Count, [](int) { return kNotat; })
        + "}";
}

// Tab Tab (1-9) with Lines lines, Suppl items in each of its three supplementary lists and Konti secondary
// accounts.
inline std::string IndkomstFane(int Tab, int Lines, int Suppl, int Konti)
{
    // Made once and put under all three keys below, so the three lists are equal in content and in
    // length.
    const std::string suppl = Array(Suppl, [](int) { return kSupplerendeOplysning; });
    return R"({"id":"fa)" + std::to_string(Tab) + R"(","billedKode":"Iø","undertype":"T)" + std::to_string(Tab)
        + R"(","billedNavn":"Fane Ω)" + std::to_string(Tab) + R"(","visible":)" + (Tab % 2 ? "true" : "false")
        + R"(,"linier":)" + Array(Lines, [Tab](int N) { return IndkomstLinie(Tab, N); })
        + R"(,"primaerSupplerendeOplysninger":)" + suppl + R"(,"simuleringSupplerendeOplysninger":)" + suppl
        + R"(,"sekundaerKonti":)" + Array(Konti, [](int) { return kOpgoerelse; })
        + R"(,"sekundaerSupplerendeOplysninger":)" + suppl + "}";
}

// The position decides the tab number: the first key is tab 1 and the last is tab 9. Moving a key
// gives its tab other line numbers, another name and perhaps another visibility.
const char *const kIndkomstFaner[]
    = {"faneOverblik", "faneKapitalOgRente", "faneVSMellemregning", "faneVSOpsparing", "faneKonjunkturUdligning",
        "faneUnderskudOgTab", "faneSkatteGrundlag", "faneEjendomsVaerdiSkat", "faneSelvangivelse"};

// The out value: Lines lines in the summary and in each tab, Count control outcomes and notes, Suppl
// supplementary items per list and Konti secondary accounts per tab.
inline std::string IndkomstOut(int Lines, int Count, int Suppl, int Konti)
{
    // The summary and the nine tabs get the same number of lines, so Lines = 3 makes 30 lines in
    // all.
    std::string out
        = R"({"id":"ud1","erBilledeBeroertTidlBeregnet":true,"fastSammendrag":)" + IndkomstFast(Lines, Count);
    // The bound has to match the number of keys in kIndkomstFaner. Tab 2, for instance, goes under
    // faneKapitalOgRente with lines from 2000 on.
    for (int tab = 1; tab <= 9; ++tab)
        out += R"(,")" + std::string(kIndkomstFaner[tab - 1]) + R"(":)" + IndkomstFane(tab, Lines, Suppl, Konti);
    // The error and the question have codes of their own, 1790001 and 1790002, with the empty
    // meddelelser between them, so a message read into the wrong list shows.
    return out + R"(,"statusOplysninger":)" + kStatusoplysninger + R"(,"fejl":[)" + InvalidState(1790001)
        + R"(],"meddelelser":[],"spoergsmaal":[)" + InvalidState(1790002) + R"(],"bundledCallStat":{"value":14}})";
}

const std::string kMomsEnergiBeregn = R"({"id":"me1","seNr":12345678,"efterAngiv":true,"naestePeriode":false})";

// The VAT request with the energy-tax choices Energi (a JSON array).
inline std::string MomsIn(const std::string &Energi)
{
    // Energi comes last and without quotes, so it must bring its own brackets: MomsIn("[]") asks
    // without any choices.
    return R"({"id":"[NEW]mi1","sysNummer":5001,"aktuelKredsnr":4,"aktuelBrugersKredsNr":5,"aktuelBrugertype":10,)"
           R"("billedUndertype":"MX","visAlle":true,"visAlleMoms":false,"primaerSupplerendeStedOgPgrenKunNul":false,)"
           R"("sekundaerSupplerendeStedOgPgrenKunNul":false,"opfriskAnfordring":64,"valgtEnergi":false,)"
           R"("brugOpgaveValg":true,"ignorerAdvarsler":true,"fraDato":20240101,"tilDato":20241231,)"
           R"("momsEnergiBeregninger":)"
        + Energi + "}";
}

const std::string kMomsTilsvarLinie = R"({"id":"mlø1","linienr":110,"momsbelob":-1E125,"momsbelobRet":"*"})";

// The record holds two lines: the first has a null amount and the mark *, the second has 99.5 and
// a blank. The last raw piece closes the second line and the list, and the single brace after it
// closes the record.
const std::string kMomsTilsvar
    = R"({"id":"mtø1","senr":12345678,"senrRet":" ","fradato":20240101,"tildato":20240331,"sted":3,)"
      R"("momsprincip":2,"omfang":1,"version":-2147483647,"tilstand":"L","oprindelse":100,"overfoertTS":1,)"
      R"("statusTS":9,"betalLevService":1250.75,"betalDato":20240501,"overfoertDato":20240415,)"
      R"("overfoertAf":"JØ","overfoertKlok":"14:05","genOverfoert":2,"ajourdato":20240416,"ajourinit":"AØ",)"
      R"("orgId":"org Ω","momslinier":[)"
    + kMomsTilsvarLinie + "," + R"({"id":"ml2","linienr":699,"momsbelob":99.5,"momsbelobRet":" "}])" + "}";

// Line number 110 is that of kMomsTilsvarLinie, so the text belongs to the line with the null
// amount.
const std::string kMomsTekst = R"({"id":"mtk1","linienr":110,"tekst":"Salgsmoms ø","sekvensnr":4})";

// The VAT answer with the energy-tax differences Energi (a JSON array).
inline std::string MomsOut(const std::string &Energi)
{
    // Of the four message lists, meddelelser and advarsler are filled and fejl and spoergsmaal are
    // empty. The two codes differ, so neither a swap nor a shift between the lists goes unseen.
    // Energi needs its own brackets here too.
    return R"({"id":"mo1","erBilledeBeroertTidlBeregnet":false,"kontrolUdfald":[)" + kKontrolUdfald
        + R"(],"momsEnergiBeregninger":)" + Energi + R"(,"foersteFejlidentState":)" + kKontoNummer
        + R"(,"momsTilsvar":[)" + kMomsTilsvar + R"(],"momsTekster":[)" + kMomsTekst + R"(],"sekundaerKonti":[)"
        + kOpgoerelse + R"(],"notater":[)" + kNotat + R"(],"primaerSupplerendeOplysninger":[)" + kSupplerendeOplysning
        + R"(],"sekundaerSupplerendeOplysninger":[],"statusOplysninger":)" + kStatusoplysninger + R"(,"fejl":[],)"
        + R"("meddelelser":[)" + InvalidState(1791001) + R"(],"spoergsmaal":[],"advarsler":[)" + InvalidState(1791002)
        + R"(],"bundledCallStat":{"value":14}})";
}

const std::string kPreviewIn
    = R"({"id":"[NEW]pi1","sysNummer":5001,"aktuelKredsnr":4,"aktuelBrugersKredsNr":5,"aktuelBrugertype":10,)"
      R"("billedUndertype":"GS","visAlle":false,"udgave":"A","beregnIntern":true,"intern":false,)"
      R"("liniestyringVersion":2,"beregningVersion":-1,"visSidsteAar":true})";

// The four values are null, a positive and a negative fraction, and 42, which is written without
// decimals. JSON parsing yields an integer for it, so the reader has to accept that where the
// other values are floating point.
const std::string kPreviewLinie
    = R"({"id":"plø1","rudeId":"R1","noteNumber":"3 Ω","ltext":"Nettoomsætning Ω","groupNumber":2,)"
      R"("textNumber":17,"niveau":"E","bold":true,"italic":false,"underline":true,"thousandSep":true,)"
      R"("decimalCount1":0,"text1":"kr","value1":-1E125,"decimalCount2":1,"text2":"Ω","value2":1234.5,)"
      R"("decimalCount3":2,"text3":"","value3":-0.25,"decimalCount4":3,"text4":"t","value4":42})";

// The two backslashes in tekst stand as they are in the raw literal and form one JSON escape, so
// the parsed text is {\rtf1 Ω} with a single backslash. With only one here, JSON would read \r as
// a carriage return.
const std::string kPreviewBemerkning
    = R"({"id":"pbø1","bemtype":"T","oprindelsesKode":"E","bemerkningNiveau":"E","bestillingsNavn":"Årsrapport ø",)"
      R"("afsnit":1,"delAfsnit":2,"note":"Note ø","produktionsGren":12,"sekvens":3,"placeringsTekst":"Efter ø",)"
      R"("gyldigFra":20240101,"gyldigTil":20241231,"gyldigTilNiv":"K","tekstId":"T Ω","tekst":"{\\rtf1 Ω}",)"
      R"("tekstNummer":44,"ejendomTekstNummer":45,"aktiv":"J","aktivNiv":"E","rekkeFoelge":6,"rekkeFoelgeNiv":"L",)"
      R"("navn":"Bem ø","navnNiv":"*","tolvMaaneders":"N","tolvMaanedersNiv":" ","linjeType":"NOP",)"
      R"("formatering":"FN"})";

const std::string kPreviewStatistik = R"({"id":"ps1","value":-125000,"description":"Resultat ø"})";

// The preview answer: every tab Name-d "Fane <n>" with one line or remark, except remarks tab fane07,
// which is empty.
inline std::string PreviewOut()
{
    std::string out = R"({"id":"po1","bestillingsnummer":77,"beregningVersion":3,"beregningIntern":true,)"
                      R"("erBilledeBeroertTidlBeregnet":false)";
    for (int tab = 1; tab <= 13; ++tab) {
        // The keys have two digits: tab 9 is fane09 and tab 10 is fane10.
        const std::string key = (tab < 10 ? "fane0" : "fane") + std::to_string(tab);
        // Tabs 1 to 5 hold a line and the later ones a remark. Tab 7 is tested first, since it
        // would otherwise count as a remark tab and get an item.
        const std::string items = tab == 7 ? "" : tab <= 5 ? kPreviewLinie : kPreviewBemerkning;
        // Remarks are also sent under linier, so the key does not tell which kind of item a tab
        // holds; only the tab number does. The name of tab 7 is a pair of quotes, an empty text
        // and not a missing member.
        out += R"(,")" + key + R"(":{"id":"f)" + std::to_string(tab) + R"(","name":)"
            + (tab == 7 ? std::string(R"("")") : R"("Fane ø)" + std::to_string(tab) + "\"") + R"(,"linier":[)" + items
            + "]}";
    }
    return out + R"(,"statistikTitle":"Resultat ø","statistik":[)" + kPreviewStatistik + R"(],"kontrolUdfald":[)"
        + kKontrolUdfald + R"(],"primaerSupplerendeOplysninger":[)" + kSupplerendeOplysning
        + R"(],"sekundaerSupplerendeOplysninger":[],"statusOplysninger":)" + kStatusoplysninger + R"(,"fejl":[)"
        + InvalidState(1792001)
        + R"(],"meddelelser":[],"spoergsmaal":[],"advarsler":[],"bundledCallStat":{"value":13}})";
}

} // namespace opgoerelsebilledertest
