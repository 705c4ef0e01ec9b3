/*
 * Keeps four JSON texts that tests parse into states, load into client objects or hand to a canned
 * transport as answers. The state tests compare three of them letter for letter with what a loaded
 * object sends back, so key order and spacing count as much as the values.
 */
#pragma once

// Stored values of the bank-data structures as the server answers them, shared by the module's tests.

#include <string>

namespace bankdatasamples {

const std::string kOpsaetning
    = R"({"id":"O1","filterNiveauData":"E","filterNavnData":"Kasse","filterNiveauKonto":"K",)"
      R"("filterNavnKonto":"Kontoplan","hovedBetalingsart":3,"filterNiveauBudget":" ","filterNavnBudget":"",)"
      R"("eksternKontoBudget":0,"filterNiveauKunde":"L","filterNavnKunde":"Kunder","filterNiveauVare":" ",)"
      R"("filterNavnVare":""})";
// The pair 1234 and 5 is read as account 123405; eksternKonto has 15 digits and needs 64 bits.
const std::string kRelation
    = R"({"id":"R1","eksternKonto":123456789012345,"eksternKontoTekst":"Salg af korn","kontoGrund":1234,)"
      R"("kontoSpec":5,"kontoTekst":"Korn","sekvens":7,"kontoFindes":true,"ajourDato":20250106,"ajourIni":"AB"})";
const std::string kSammenhaeng
    = R"({"id":"S1","aktiv":true,"navn":"Bank","sti":"/home/bonde/bank","filterNavn":"Danske",)"
      R"("ejerNiveau":"E","betalingsart":"Bank","kontoGrund":6010,"kontoSpec":0,"ajourDato":20250106,)"
      R"("ajourIni":"AB"})";
const std::string kRegel = R"({"id":"T1","kontoGrund":3110,"kontoSpec":5,"tekstKontoplan":"Diesel","tekst":"Q8",)"
                           R"("aktiv":true,"ajourDato":20250106,"ajourIni":"AB"})";

} // namespace bankdatasamples
