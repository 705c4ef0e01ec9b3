#pragma once

// The one sign of every figure that sums the cash book's postings and the statement's own postings together:
// debit positive, credit negative (costs and assets positive, income and liabilities negative). The
// statement's status, adjusting and internal postings are stored so, an adjusting or internal posting's
// counter-posting carrying the negated amount, and the client posts the change of a statement line's figure
// as such a posting; so a statement line sums them as they are. A cash-book posting's amount is the
// movement on its payment type's account (a receipt positive, a payment negative): it counts as it is on
// that account and negated on the posting's own account, quantities with it. A posting on the account of a
// payment type is a transfer between two of the cash book's journals, which posts it in each: it counts on
// the journals' accounts only.
//
// The views that state figures as the cash book does (income and receipts positive, costs and payments
// negative) turn the sums back with SomKassebog: the result statement of the reports, the income
// disposition, the production branches' results and the budget's realised figures.

#include <string>

#include <QtGlobal>

namespace Posteringsfortegn {

// Where a posting's amount and quantities count.
enum class TPost {
    Kassebog, // a cash-book posting on its own account
    Betalingsart, // a cash-book posting on its payment type's account
    Opgoerelse, // a status, adjusting or internal posting of the statement
};

constexpr int Faktor(TPost Post)
{
    return Post == TPost::Kassebog ? -1 : 1;
}

// The SQL of the amount or quantity Kolonne of a posting in the statement's sign.
inline std::string Beloeb(TPost Post, const std::string &Kolonne)
{
    return (Faktor(Post) < 0 ? "(-(" : "((") + Kolonne + "))";
}

// A figure in the statement's sign as the cash book states it.
constexpr qint64 SomKassebog(qint64 Oere)
{
    return -Oere;
}

constexpr double SomKassebog(double Kroner)
{
    return -Kroner;
}

} // namespace Posteringsfortegn
