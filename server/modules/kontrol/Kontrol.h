#pragma once

// What the units of the controls module share: the facade's skeleton, the refusals and questions of its
// error-text area 1202, the control information as a district sees it, the stored definitions, and the
// run of a picture's controls, which the combined call of the statement pictures runs too.

#include <QList>
#include <QString>

#include "interfaces/kontrol/dk_kov_q27_kontrol_s.h"
#include "modules/kontoplan/Kontoplan.h"

struct sqlite3;
class TDispatcher;

namespace Kontrol {

using TFacade = kontrol::TKontrolFacadeSkeleton;
using Kontoplan::TFejl;

// The area is shared with the passwords: 1202004 is theirs.
constexpr TFejl kKontrolNrUgyldigt{1202001, "Kontrolnummeret skal være større end 0."};
constexpr TFejl kKontrolFindes{1202002, "Kontrol %1 findes allerede."};
constexpr TFejl kGraenseLaast{1202003, "Grænsen er låst for kredsene og kan ikke ændres."};
constexpr TFejl kGraenseKunOp{1202022, "Grænsen må kun hæves i kredsen."};
constexpr TFejl kGraenseKunNed{1202005, "Grænsen må kun sænkes i kredsen."};
constexpr TFejl kKontrolFast{1202006, "Kontrollen er fast og kan ikke ændres i kredsen."};
constexpr TFejl kKontrolUkendt{1202007, "Kontrol %1 findes ikke."};
constexpr TFejl kUdfaldUkendt{1202008, "Kontroludfaldet findes ikke."};
constexpr TFejl kIkkeBrugerAccepterbar{1202009, "Kontroludfaldet kan ikke accepteres af brugeren."};
constexpr TFejl kAccepterUdenBemerkning{1202010, "Kontroludfaldet er accepteret uden bemærkning."};
constexpr TFejl kOphaevAccept{1202011, "Vil du ophæve accepten af kontroludfaldet?"};
constexpr TFejl kIkkeAccepteret{1202012, "Kontroludfaldet er ikke accepteret."};
constexpr TFejl kIntetUdslag{1202013, "Kontroludfaldet har intet udslag og kan ikke accepteres."};
constexpr TFejl kIntetNaesteUdfald{1202014, "Kontrollen har ikke flere udfald uden accept."};
constexpr TFejl kDefinitionUkendt{1202015, "Definition %1 findes ikke."};
constexpr TFejl kKopiFraTil{1202016, "Fra-nummeret må ikke være større end til-nummeret."};
constexpr TFejl kUdskriftUgyldig{1202017, "Bestillingen af udskriften er ugyldig."};
constexpr TFejl kAlleredeAccepteret{1202018, "Kontroludfaldet er allerede accepteret."};
constexpr TFejl kTeksterKunLand{1202019, "Kontrollens tekster og koder rettes kun på landsniveau."};
constexpr TFejl kFormelledUgyldigt{1202020, "Formelleddet skal være et bogstav a-z eller A-I."};
constexpr TFejl kTabelUgyldig{1202021, "Ukendt tabeltype: %1."};
constexpr TFejl kOpgoerelseIBrug{
    1202023, "Opgørelsen er åbnet af en anden bruger. Kontroludfaldene kan ikke ændres, før den er lukket."};
// The system's own text of a period that ends before it starts (its text is among the chart's screen texts).
constexpr TFejl kPeriodeOmvendt{1100045, "Til-datoen ligger før fra-datoen."};

// The status of an outcome: a finding, none, or a finding the user accepted. A finding is 'U': the screens
// offer no acceptance of the statuses 'F' and 'G'.
constexpr char16_t kUdslag = u'U';
constexpr char16_t kIntet = u' ';
constexpr char16_t kAccepteret = u'A';

// A control as district Kredsnr sees it (-1 the national level): the national values with the district's
// own limits and activity where it set them, each level member saying whose value it holds.
kontrol::KontrolOplysningState Oplysning(sqlite3 *Db, int KontrolNr, int Kredsnr);
// The picture a control's outcomes belong to ("" the master data); empty for an unknown control.
QString KontrolBillede(sqlite3 *Db, int KontrolNr);
// The numbers of the controls of a picture, in number order.
QList<int> Kontroller(sqlite3 *Db, const QString &BilledKode);
// A stored definition of table TabelType: its head (null when there is none) and its lines.
struct TDefinition
{
    kontrol::KontrolDefinitionState Hoved;
    kontrol::KontrolDefinitionLinieStateArray Linier;
};
TDefinition Definition(sqlite3 *Db, int TabelType, int Nummer);
// The property's cash-book amount in øre on the accounts of the line (basic account * 100 + sub-account,
// from its from to its to account) from Fra to Til.
qint64 LinieBeloeb(sqlite3 *Db, int SystemNummer, const kontrol::TKontrolDefinitionLinieState &Linie, int Fra, int Til);

// Runs the active controls of the picture and of the master data for the property over its task period
// with district Kredsnr's limits; remarks and acceptances of outcomes that still arise are kept.
void UdforKontroller(sqlite3 *Db, int SystemNummer, const QString &BilledKode, int Kredsnr);
// The property's outcomes of the picture, in control and account order.
kontrol::KontrolUdfaldStateArray RelevanteUdfald(sqlite3 *Db, int SystemNummer, const QString &BilledKode);

// The outcomes and their acceptance (KontrolUdfald.cpp).
void RegisterUdfald(TFacade &Facade);
void CreateUdfaldSchema(sqlite3 *Db);
// The texts the outcome screens show of their own.
void SeedUdfaldTekster(sqlite3 *Db);

} // namespace Kontrol
