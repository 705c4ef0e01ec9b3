#pragma once

// One document the composition tool produced for an order, with its bytes (udskrift_binaer).

#include <QString>

#include "interfaces/udskrifter/co/DialogueUdskriftStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TDialogueUdskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDialogueUdskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDialogueUdskriftStateCO)

public:
    TDialogueUdskriftStateCO();

    // The file extension of the document's type, compared in capitals: "DLF", "PDF", "TXT" or "HTML";
    // any other type raises EKOVFrameworkError.
    QString getFileExtension() const;

    // The size is a 32-bit number on the client: its low 32 bits, sign-extended on the wire.
    static qint64 Low32(qint64 Value) { return qint32(quint32(quint64(Value))); }

protected:
    ~TDialogueUdskriftStateCO() override;
};
