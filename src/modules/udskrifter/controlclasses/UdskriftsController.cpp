/*
 * Gives the path of the work folder and, built on it, that of the remark file.
 */
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

#include "modules/main/Q27FileUtils.h"

QString TUdskriftsController::GetDialogueFolder()
{
    return TQ27FileUtils::GetTempSubDir(QStringLiteral("Dialogue")) + u'/';
}

QString TUdskriftsController::GetBemerkningXmlFile()
{
    return GetDialogueFolder() + QStringLiteral("bemerkning.xml");
}
