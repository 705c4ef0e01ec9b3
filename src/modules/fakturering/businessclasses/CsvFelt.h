#pragma once

// The fields of the invoicing lists' CSV lines, which a spreadsheet opens: each field is followed by ";".

#include <QString>

// A text as one field. One that holds ";", a quote or a line break is quoted (a quote inside doubled), so
// that it stays in its column; one that starts with "=", "+", "-" or "@" gets an apostrophe in front, so
// that the spreadsheet shows it instead of running it as a formula.
QString CsvTekst(const QString &Tekst);
// An amount with two decimals and the decimal separator of the settings in force.
QString CsvBeloeb(double Beloeb);
