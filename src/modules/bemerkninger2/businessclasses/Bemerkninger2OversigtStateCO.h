#pragma once

// One line of the remarks overview (second version): as the first version's line, but it carries its
// whole text and the text's id as 16-bit text, and the id it had before a save; it has no document.

#include <QChar>

#include "interfaces/bemerkninger2/co/Bemerkninger2OversigtStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkninger2OversigtStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkninger2OversigtStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkninger2OversigtStateCO)

public:
    TBemerkninger2OversigtStateCO();

    void CreateNew() override;
    bool ValidateProperty(const QString &Name) override;
    // Under an edit session each changed value's level character becomes "*" before the save.
    void SaveObject() override;

    static QChar AktivFraServer(QChar Value);
    static QChar AktivTilServer(QChar Value);

protected:
    ~TBemerkninger2OversigtStateCO() override;
};
