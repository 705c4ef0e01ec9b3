/*
 * Names the files exchanged with the composition tool, fetches produced documents and writes them
 * to work files. A fetch also stores the poll interval in a shared atomic that PollInterval reads;
 * until the first fetch has succeeded it is 500.
 */
#include <atomic>

#include "kovtools/KOVForretningsKlasse.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/businessclasses/UdskrifterFacadeCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

namespace {

// Written on the GUI thread, read when a background save starts.
std::atomic<int> gPollInterval{500};

} // namespace

QString TUdskriftsController::GetLiveOutputFile()
{
    return TQ27FileUtils::GetTempDir() + QStringLiteral("/LiveOutput.dlf");
}

// The number is padded with zeros to five digits: 42 gives "00042.xml", while 123456 keeps its six
// digits.
QString TUdskriftsController::GetMemberXmlFile()
{
    const TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system ? system->aktueltMedlemSystemNummer() : -1;
    return TQ27FileUtils::GetTempDir() + u'/' + QStringLiteral("%1.xml").arg(systemNummer, 5, 10, QChar(u'0'));
}

QString TUdskriftsController::GetBemerkningDlfFile(const QString &BemerkningId)
{
    // Called for its side effect: the folder has to exist before a file name is made in it.
    GetDialogueFolder();
    return TQ27FileUtils::MakeTempFileName(
        QStringLiteral("bem") + BemerkningId, QStringLiteral("dlf"), QStringLiteral("Dialogue"));
}

TDialogueUdskriftStateCO *TUdskriftsController::HentDialogueUdskrift(const QString &Id)
{
    const QString liveOutput = GetLiveOutputFile();
    return MedGenforsoeg([&] {
        // The call takes the interval in and out through an int, which the atomic cannot be bound
        // to. The new value is stored after the call has returned, so a failed fetch keeps the old
        // one.
        int interval = gPollInterval;
        TDialogueUdskriftStateCO *udskrift = UdskrifterFacade()->hentDialogueUdskrift(Id, liveOutput, true, interval);
        gPollInterval = interval;
        return udskrift;
    });
}

int TUdskriftsController::PollInterval()
{
    return gPollInterval;
}

TDialogueUdskriftStateCO *TUdskriftsController::SaveDialogueUdskriftToFile(
    const QString &Id, TDialogueUdskriftStateCO *Udskrift, QString &Filnavn)
{
    // Cleared first and set after the write, so the caller sees an empty name when there is no
    // document or a step throws.
    Filnavn.clear();
    TDialogueUdskriftStateCO *udskrift = nullptr;
    // A non-blank Id wins over Udskrift, which is then not looked at.
    if (!Id.trimmed().isEmpty()) {
        udskrift = HentDialogueUdskrift(Id);
    } else if (Udskrift) {
        // The extra reference makes both branches alike: the caller releases the answer the same
        // way whether it was fetched or passed in.
        Udskrift->IncRefCount();
        udskrift = Udskrift;
    }
    if (!udskrift)
        return nullptr;
    try {
        // The extension first: an unknown type is refused before any file is made.
        const QString extension = udskrift->getFileExtension();
        GetDialogueFolder();
        const QString fil
            = TQ27FileUtils::MakeTempFileName(QStringLiteral("Dia"), extension, QStringLiteral("Dialogue"));
        TQ27ByteArrayHolder indhold;
        indhold.SetbyteArray(udskrift->udskrift_binaer());
        TQ27FileUtils::SaveByteArrayToFile(fil, indhold);
        Filnavn = fil;
    } catch (...) {
        // The caller gets no document when this throws, so the reference held here is given back
        // first.
        TKOVForretningsKlasse::Free(udskrift);
        throw;
    }
    return udskrift;
}
