#pragma once

// Result rows into IDL values by column name, through the value classes' member tables: a query names
// its columns after the members they fill (`ajour_dato AS ajourfoertDato`), and one call fills them all.

#include <memory>
#include <string>

class TSqlStatement;
class TValueState;
struct TWireStruct;

// Writes the current row of Q into Value: every member whose key names a result column takes that
// column after the member's type (long, long long, double, boolean as non-zero, string, wstring, char as
// the text's first character or a blank for empty text, as the stand-in stores codes, octets as the
// blob). Members without a column keep their values. A column
// named after a member of another type (structure, sequence, enumeration, interval) raises Exception.
void ReadMembers(const TSqlStatement &Q, TValueState &Value);

// A new value of class T filled from the current row of Q.
template<class T>
std::shared_ptr<T> RowValue(const TSqlStatement &Q)
{
    auto value = std::make_shared<T>();
    ReadMembers(Q, *value);
    return value;
}

// Writes the current row of Q as the answer writes a value of Struct that ReadMembers filled from it
// (TDispatcher::AppendValue), without making the value: a list of tens of thousands of rows is written
// straight from the statement. Members without a column are written empty.
void AppendRowMembers(std::string &Out, const TSqlStatement &Q, const TWireStruct &Struct);
