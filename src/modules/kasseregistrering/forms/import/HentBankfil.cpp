/*
 * Lets the user pick a file to import and remembers the choice per property and import kind.
 * HentFil finds the start folder from the stored value, a default folder or the caller's folder,
 * shows the file dialog and stores the chosen path for the next time. The kind number Art selects
 * title and key from one table and also decides which of these folders applies.
 */
#include "modules/kasseregistrering/forms/import/HentBankfil.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "controls/Q27FilDialog.h"
#include "kovtools/KOVForm.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace {

struct TArt
{
    const char *Titel;
    const char *Noegle;
};

// The row number is Art, so the order is fixed; kBankfil, kVare and kKunde below must keep
// pointing at their rows.
constexpr TArt kArter[THentBankfil::AntalArter] = {
    {"Hent bankfil", "BANK_FIL_DIR"},
    {"Hent kasse", "KASSE_FIL_DIR"},
    {"Hent kontoplan", "KONTOPLAN_FIL_DIR"},
    {"Hent budgetdata", "BUDGET_FIL_DIR"},
    {"Hent vare", "VARE_FIL_DIR"},
    {"Hent kunde", "KUNDE_FIL_DIR"},
};

constexpr int kBankfil = 0;
constexpr int kVare = 4;
constexpr int kKunde = 5;

// Guards each look-up in the table; an unknown kind gets an empty title and an empty key, and with
// an empty key nothing is read or stored.
bool KendtArt(int Art)
{
    return Art >= 0 && Art < THentBankfil::AntalArter;
}

// The current property's system number; 0 when none is selected.
int MedlemSystemNummer()
{
    const TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    return medlem ? medlem->systemNummer() : 0;
}

QString TempMappe()
{
    const QString temp = qEnvironmentVariable("TEMP");
    // The TEMP variable goes first, with Qt's own temporary folder as the fallback when it is
    // unset or empty.
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

} // namespace

QString THentBankfil::Titel(int Art)
{
    return KendtArt(Art) ? QString::fromLatin1(kArter[Art].Titel) : QString();
}

QString THentBankfil::Noegle(int Art)
{
    return KendtArt(Art) ? QString::fromLatin1(kArter[Art].Noegle) : QString();
}

QString THentBankfil::StandardMappe(int Art)
{
    if (Art == kVare || Art == kKunde) {
        const QString dokumenter = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString fakturering = dokumenter + QStringLiteral("/FENU Fakturering");
        // With no documents folder the path would begin at the root, hence the test for empty. The
        // subfolder is used only if it exists.
        if (!dokumenter.isEmpty() && QFileInfo(fakturering).isDir())
            return fakturering;
    }
    return TempMappe();
}

void THentBankfil::HentFil(int Art, const QString &StartMappe, QString &FilNavn)
{
    // Emptied first, so that an empty name tells the caller that the user cancelled.
    FilNavn.clear();
    const QString mappe = StartMappe.isEmpty() ? QDir::currentPath() : StartMappe;
    const QString noegle = Noegle(Art);
    const int systemNummer = MedlemSystemNummer();

    QString start;
    if (systemNummer > 0 && !noegle.isEmpty())
        MedGenforsoeg([&] { SystemKlasse()->stamoplysningerFacade()->readStringConfig(systemNummer, noegle, start); });
    if (start.isEmpty())
        start = StandardMappe(Art);
    // Bank files come from the folder of the bank-data setup.
    if (Art == kBankfil)
        start = mappe;
    // The remembered value is the last file itself: the dialog starts in its folder.
    const QFileInfo startInfo(start);
    // If "C:/Data/kasse.txt" is remembered and still exists, the dialog starts in "C:/Data". A
    // value that is a folder, or a file since removed, is passed on unchanged.
    if (startInfo.isFile())
        start = startInfo.absolutePath();

    TQ27FilDialog dialog(ApplicationMainForm(), Titel(Art), start);
    dialog.setObjectName(QStringLiteral("dlgHentBankfil"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Å&ben"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Ann&uller"));
    dialog.setProperty("HelpContext", HelpContext);
    const QString valgt = dialog.Valgt();
    if (valgt.isEmpty())
        return;

    FilNavn = valgt;
    // Bank files are not remembered, as their folder comes from the caller each time. FilNavn is
    // set before this, so it already holds the choice if storing the path throws.
    if (Art != kBankfil && systemNummer > 0 && !noegle.isEmpty()) {
        const QString sti = QFileInfo(FilNavn).absoluteFilePath();
        MedGenforsoeg([&] { SystemKlasse()->stamoplysningerFacade()->writeStringConfig(systemNummer, noegle, sti); });
    }
}
