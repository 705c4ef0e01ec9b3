/*
 * Turns the remark file the tool wrote into an export object and sends it to the server under the
 * remark's id. The file is deleted after the server call has returned, so a save that throws
 * leaves it in place for another try.
 */
#include <memory>

#include <QFile>
#include <QScopeGuard>

#include "interfaces/udskrifter/co/DLFExportStateCO.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

const QString TUdskriftsController::IngenBemerkningTekst = QString::fromUtf8(
    "Dokumentværktøjet har ikke gemt bemærkningen, så den er ikke sendt. Rediger den igen, og tryk OK.");

TDLFExportStateCO *TUdskriftsController::HentBemerkningExport()
{
    const QString fil = GetBemerkningXmlFile();
    if (!QFile::exists(fil))
        return nullptr;
    auto *eksport = CreateNew<TDLFExportStateCO>();
    eksport->SetbyteArray(TQ27FileUtils::ReadFileToBytes(fil, false));
    return eksport;
}

void TUdskriftsController::GemBemerkningDLF(const QString &BemerkningId)
{
    TDLFExportStateCO *eksport = HentBemerkningExport();
    if (!eksport) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, IngenBemerkningTekst));
        EKOVSaveException undtagelse(nullptr);
        undtagelse.SetError(fejl.get());
        throw undtagelse;
    }
    // Gives back the reference from HentBemerkningExport on each way out from here, also when the
    // save throws.
    const auto frigiv = qScopeGuard([eksport] { TKOVForretningsKlasse::Free(eksport); });
    eksport->SetbudgetBemerkningID(BemerkningId);
    // Both attempts send the same export object, so the file is read once and the repeat carries
    // the same bytes.
    MedGenforsoeg([eksport] { UdskrifterFacade()->saveDlfExport(eksport); });
    // The LiveOutput file stays: it is a produced document's edit, which this save never sends.
    TQ27FileUtils::deleteFileIfExists(GetBemerkningXmlFile());
}
