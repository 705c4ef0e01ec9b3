#pragma once

// The server's rows as a read-back after a lost answer finds them: copies of the value a new object's save sent,
// under ids the server gave, some alike and some differing in one field the user typed.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include <QString>

#include "client/StateCOTestUtil.h"

namespace tabtgemttest {

// The wire text of a copy of Sendt stored under Id, changed by Aendr (none: alike).
template<class V>
std::string Raekke(const std::shared_ptr<V> &Sendt, const char *Id, const std::function<void(V &)> &Aendr = nullptr)
{
    auto raekke = std::make_shared<V>(*Sendt);
    raekke->setId(QString::fromLatin1(Id));
    if (Aendr)
        Aendr(*raekke);
    return statecotests::Json(raekke);
}

// Rows joined as the items of one list.
inline std::string Raekker(std::initializer_list<std::string> Raekker)
{
    std::string items;
    for (const std::string &r : Raekker)
        items += (items.empty() ? "" : ",") + r;
    return items;
}

} // namespace tabtgemttest
