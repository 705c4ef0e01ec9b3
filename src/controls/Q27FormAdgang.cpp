/*
 * Keeps one pair of access levels per form class in a hash map keyed by the class name from its
 * meta object. Registrer wraps the levels in an entry and hands it to TilfoejAdgang, which takes
 * ownership; Find lends out a pointer that the map goes on owning.
 */
#include "controls/Q27FormAdgang.h"

#include <QMetaObject>

#include "platform/Exception.h"

TAdgang::TAdgang(const QMetaObject *FormKlasse)
    : FFormKlasse(FormKlasse)
{ }

TAdgang::TAdgang(const QMetaObject *FormKlasse, int LaeseAdgang, int SkriveAdgang)
    : TAdgang(FormKlasse)
{
    FLaeseAdgang = LaeseAdgang;
    FSkriveAdgang = SkriveAdgang;
}

TQ27FormAdgang::TQ27FormAdgang()
    : FOrdbog(std::make_unique<TOrdbog>())
{ }

TQ27FormAdgang::~TQ27FormAdgang() = default;

TQ27FormAdgang::TOrdbog &TQ27FormAdgang::Ordbog()
{
    if (!FOrdbog)
        FOrdbog = std::make_unique<TOrdbog>();
    return *FOrdbog;
}

void TQ27FormAdgang::Registrer(const QMetaObject *FormKlasse, int LaeseAdgang, int SkriveAdgang)
{
    TilfoejAdgang(std::make_unique<TAdgang>(FormKlasse, LaeseAdgang, SkriveAdgang));
}

void TQ27FormAdgang::TilfoejAdgang(std::unique_ptr<TAdgang> Adgang)
{
    const QString navn = QString::fromLatin1(Adgang->GetFormKlasse()->className());
    // One lookup both tests and claims the name. The entry is moved in after the test, so a
    // duplicate leaves the map as it was.
    auto [it, inserted] = Ordbog().try_emplace(navn, nullptr);
    if (!inserted)
        throw Exception(QStringLiteral("Duplicates not allowed"));
    it->second = std::move(Adgang);
}

TAdgang *TQ27FormAdgang::Find(const QMetaObject *FormKlasse) const
{
    if (!FormKlasse || !FOrdbog)
        return nullptr;
    auto it = FOrdbog->find(QString::fromLatin1(FormKlasse->className()));
    return it == FOrdbog->end() ? nullptr : it->second.get();
}

int TQ27FormAdgang::Count() const
{
    return FOrdbog ? int(FOrdbog->size()) : 0;
}
