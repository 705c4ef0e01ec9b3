#pragma once

// Wire texts shared by the tests of the supplementary-information values and client objects.

namespace supplerendeoplysningertest {

// A master definition with the server's null bounds and blank entered-flags.
inline constexpr const char *MasterMedNullGraenser
    = R"({"id":"m1","referenceNummer":100200,"billedKodeEjd":"AS","billedKodeKrs":"","billedKodeLand":"AL",)"
      R"("datoKode":"-","referenceTekst":"Salg af jord","tekstType":"V","gemKode":"J","aflusningsKode":1,)"
      R"("maxVaerdi":-2147483647,"maxVaerdiIndtastet":" ","minVaerdi":-2147483647,"minVaerdiIndtastet":" ",)"
      R"("decimalAntal":-2147483647,"decimalAntalIndtastet":" ","arkiveringsKode":10,)"
      R"("arkiveringsKodeIndtastet":"J","sorteringsGruppeEjd":1,"sorteringsGruppeKrs":2,)"
      R"("sorteringsGruppeLand":3,"laasIndberetningLand":"J","laasIndberetningKrs":"N",)"
      R"("laasIndberetningEjd":"N","parameterKode":"P","sletKode":"N","kodProdLandbrug":1000,)"
      R"("kodProdForretning":2000,"ajourfoertDato":20250104,"ajourfoertInitialer":"ØÆ"})";

} // namespace supplerendeoplysningertest
