#include "modules/StandinModules.h"

extern const TStandinModule ArkivModule;
extern const TStandinModule BankdataModule;
extern const TStandinModule BemerkningerModule;
extern const TStandinModule Bemerkninger2Module;
extern const TStandinModule BestillingsmodulModule;
extern const TStandinModule BudgetModule;
extern const TStandinModule CorbafwModule;
extern const TStandinModule DataoverforselModule;
extern const TStandinModule EfakturaModule;
extern const TStandinModule FaktureringModule;
extern const TStandinModule HovedmodulModule;
extern const TStandinModule IntegrationModule;
extern const TStandinModule KasseregistreringModule;
extern const TStandinModule KontokoblingerModule;
extern const TStandinModule KontoplanModule;
extern const TStandinModule KontoplanOvrigeModule;
extern const TStandinModule KontrolModule;
extern const TStandinModule KurserModule;
extern const TStandinModule LagereksportModule;
extern const TStandinModule MomsopgoerelseModule;
extern const TStandinModule NotaterModule;
extern const TStandinModule OpgoerelseAdminModule;
extern const TStandinModule OpgoerelseBillederAfskrivningModule;
extern const TStandinModule OpgoerelseBillederIndkomstModule;
extern const TStandinModule OpgoerelseBillederModule;
extern const TStandinModule OpgoerelseBillederMomsModule;
extern const TStandinModule OpgoerelseBillederPreviewModule;
extern const TStandinModule OpgoerelseModule;
extern const TStandinModule OpsaetningModule;
extern const TStandinModule PosteringerModule;
extern const TStandinModule PrisgruppeModule;
extern const TStandinModule ReportandcalculateModule;
extern const TStandinModule SikkerhedModule;
extern const TStandinModule SupplerendeoplysningerModule;
extern const TStandinModule UdlaesDebetKreditModule;
extern const TStandinModule UdlaesModule;
extern const TStandinModule UdskrifterModule;
extern const TStandinModule UserassistanceModule;

std::span<const TStandinModule *const> StandinModules()
{
    static const TStandinModule *const modules[] = {&CorbafwModule, &HovedmodulModule, &OpsaetningModule,
        &SikkerhedModule, &KontoplanModule, &KontoplanOvrigeModule, &OpgoerelseModule, &BestillingsmodulModule,
        &UserassistanceModule, &KasseregistreringModule, &FaktureringModule, &ArkivModule, &KontokoblingerModule,
        &BankdataModule, &PosteringerModule, &DataoverforselModule, &OpgoerelseAdminModule, &OpgoerelseBillederModule,
        &OpgoerelseBillederAfskrivningModule, &OpgoerelseBillederIndkomstModule, &OpgoerelseBillederMomsModule,
        &OpgoerelseBillederPreviewModule, &BemerkningerModule, &Bemerkninger2Module, &KontrolModule, &PrisgruppeModule,
        &NotaterModule, &MomsopgoerelseModule, &KurserModule, &SupplerendeoplysningerModule, &EfakturaModule,
        &UdskrifterModule, &ReportandcalculateModule, &BudgetModule, &LagereksportModule, &UdlaesModule,
        &UdlaesDebetKreditModule, &IntegrationModule};
    return modules;
}
