#pragma once

// One line of the remarks overview (first version): the order, section and placement a remark stands at,
// its validity, whether it is active, and beside several values the level character that tells where
// the value was set ("L", "K", "E"; "*" changed on the client). The line's document lives on the server;
// the client keeps neither the id it had before a save nor whether it has a document.

#include <QChar>

#include "interfaces/bemerkninger/co/BemerkningerOversigtStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningerOversigtStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningerOversigtStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningerOversigtStateCO)

public:
    TBemerkningerOversigtStateCO();

    void CreateNew() override;
    bool ValidateProperty(const QString &Name) override;
    // Under an edit session each changed value's level character becomes "*" before the save.
    void SaveObject() override;

    static QChar AktivFraServer(QChar Value);
    static QChar AktivTilServer(QChar Value);

protected:
    ~TBemerkningerOversigtStateCO() override;
};
