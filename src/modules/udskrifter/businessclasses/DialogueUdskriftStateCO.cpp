/*
 * Maps a document's type to its file extension by comparing it with four known codes.
 */
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"

#include "interfaces/udskrifter/dk_kov_q27_udskrifter_decl.h"
#include "kovtools/KOVForretningsKlasseError.h"

TDialogueUdskriftStateCO::TDialogueUdskriftStateCO() = default;

TDialogueUdskriftStateCO::~TDialogueUdskriftStateCO() = default;

QString TDialogueUdskriftStateCO::getFileExtension() const
{
    using namespace udskrifter;
    // Only a copy is put in capitals: "pdf" gives "PDF", while the error text names the type as it
    // is stored.
    const QString type = udskriftsType().toUpper();
    for (QStringView kendt : {UDSKRIFTSTYPE_DLF, UDSKRIFTSTYPE_PDF, UDSKRIFTSTYPE_TXT, UDSKRIFTSTYPE_HTML})
        if (type == kendt)
            return kendt.toString();
    throw EKOVFrameworkError(
        QStringLiteral("TDialogueUdskriftStateCO.getFileExtension : illegal udskriftstype : ") + udskriftsType());
}
