#pragma once

// The per-form access registry: a read level and a write level per product form class, registered
// once at program start by the unit that declares the form and compared with the logged-on user's
// type. A smaller user type has wider rights; -1 means no restriction.

#include <memory>
#include <unordered_map>

#include <QString>

#include "platform/StringHash.h"
#include "platform/TObject.h"

struct QMetaObject;

// The access entry of one form class.
class TAdgang : public TObject
{
public:
    // Both levels -1 (not set).
    explicit TAdgang(const QMetaObject *FormKlasse);
    TAdgang(const QMetaObject *FormKlasse, int LaeseAdgang, int SkriveAdgang);

    const QMetaObject *GetFormKlasse() const { return FFormKlasse; }
    int GetLaeseAdgang() const { return FLaeseAdgang; }
    int GetSkriveAdgang() const { return FSkriveAdgang; }

private:
    const QMetaObject *FFormKlasse;
    int FLaeseAdgang = -1;
    int FSkriveAdgang = -1;
};

// The registry: entries keyed by the form class's name. Entries are never removed.
class TQ27FormAdgang : public TObject
{
public:
    TQ27FormAdgang();
    ~TQ27FormAdgang() override;

    void Registrer(const QMetaObject *FormKlasse, int LaeseAdgang, int SkriveAdgang);
    // Adds the entry under its form class's name; a second entry for the same name raises
    // "Duplicates not allowed" and the registry keeps the first.
    void TilfoejAdgang(std::unique_ptr<TAdgang> Adgang);
    // The entry registered under the class's own name (no ancestors); null when none.
    TAdgang *Find(const QMetaObject *FormKlasse) const;
    int Count() const;

private:
    using TOrdbog = std::unordered_map<QString, std::unique_ptr<TAdgang>, TStringHash>;
    TOrdbog &Ordbog();

    std::unique_ptr<TOrdbog> FOrdbog;
};
