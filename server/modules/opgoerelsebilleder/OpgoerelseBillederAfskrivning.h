#pragma once

// What the units of the statement-pictures facade that serve differences, depreciation, production-branch
// results, valuations and analyses share: the skeleton, the error texts of their refusals and messages,
// the period of a property's task choice, and the movements of a property's postings by account group,
// production branch and place.

#include <QList>
#include <QString>

#include "StandinFault.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_s.h"

struct sqlite3;

namespace OpgoerelseBillederAfskrivning {

using TFacade = opgoerelsebilleder::TOpgoerelseBillederFacadeSkeleton;

// An error, question or message of these units: its code and its Danish text, "%1" where an additional
// text goes.
struct TFejl
{
    int Code;
    const char *Text;
};

// The refusal of a call with the text of Fejl.
EStandinFault Afvist(const TFejl &Fejl, const QString &Detail = QString());
// A message of an error list about the object ObjectId.
generel::InvalidStateState Besked(const TFejl &Fejl, const QString &ObjectId, const QString &Detail = QString());
// Stores the texts among the error texts, with their area.
void GemTekster(sqlite3 *Db, int Omraade, const char *Navn, const TFejl *Fejl, int Antal);

// The movements of a property's postings from Fra to Til in the statement's sign: the cash book's, as the
// statement's pictures and its printout count them, the statement's adjusting and internal postings and the changes
// its status postings make on the result accounts, summed by account group (the first three digits of the basic
// account), production branch and place (-1 for none); a status posting's change is a movement of its own.
struct TBevaegelse
{
    int Gruppe = 0;
    int Gren = -1;
    int Sted = -1;
    double Belob = 0; // kroner
};
QList<TBevaegelse> Bevaegelser(sqlite3 *Db, int SystemNummer, int Fra, int Til);

// Amounts in øre as the server formats them for display: "12.345,67".
QString Kroner(qint64 Oere);

// Difference amounts, depreciation and BBR valuations (OpgoerelseBillederAfskrivning.cpp).
void RegisterAfskrivning(TFacade &Facade);
void CreateAfskrivningSchema(sqlite3 *Db);
void SeedAfskrivningDemo(sqlite3 *Db);

// Production-branch results (OpgoerelseBillederProdgrene.cpp).
void RegisterProdgrene(TFacade &Facade);
// Gives Østergård's postings on the farm's accounts their production branch and place.
void SeedProdgreneDemo(sqlite3 *Db);

// The set-up and pictures of the analyses (OpgoerelseBillederAnalyse.cpp).
void RegisterAnalyse(TFacade &Facade);
void CreateAnalyseSchema(sqlite3 *Db);
void SeedAnalyseDemo(sqlite3 *Db);
// Puts Antal generated lines (a sum line every tenth, of level 2 every hundredth) in place of the lines of
// the analysis (--analysis-lines).
void GenererAnalyseLinier(sqlite3 *Db, int AnalyseNr, int Antal);

} // namespace OpgoerelseBillederAfskrivning
