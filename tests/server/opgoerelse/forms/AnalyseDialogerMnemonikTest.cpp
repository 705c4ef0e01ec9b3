// No two controls of a set-up dialog of the analyses, and no two items of its pop-up menu, share a mnemonic.

#include <functional>
#include <memory>

#include "common/Mnemonikker.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseFordeling.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseLinier.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseProdGrene.h"
#include "modules/opgoerelse/forms/analyse/FAnalyseSteder.h"
#include "modules/opgoerelse/forms/analyse/FKolonneOverskrift.h"
#include "modules/opgoerelse/forms/status/FVaelgKontroldef.h"
#include "server/opgoerelse/forms/AnalyseDialogFixture.h"

namespace StandinTest {
namespace AnalyseDialogerMnemonikTest {

class AnalyseDialogerMnemonikTest : public AnalyseDialogTest
{ };

TEST_F(AnalyseDialogerMnemonikTest, NoDialogSharesAMnemonic)
{
    // The login comes before any dialog is built, since the factories below run only once the loop
    // starts.
    LogInd(QStringLiteral("LANDSADM"), 12, true);
    // Each entry is a factory, so a dialog is built when its turn comes and is gone before the
    // next is made. A new set-up dialog is covered by adding its factory here.
    const std::function<QWidget *()> dialoger[] = {
        [] { return new TfrmKolonneOverskrift(nullptr, 11, QStringLiteral("SA")); },
        [] { return new TfrmAnalyseSteder(nullptr, 30, QStringLiteral("SS")); },
        [] { return new TfrmAnalyseProdGrene(nullptr, 11, QStringLiteral("SA")); },
        [] { return new TfrmAnalyseFordeling(nullptr, 11, true); },
        [] { return new TfrmAnalyseLinier(nullptr, 11); },
        [] { return new TfrmVaelgKontroldef(nullptr, true, 0, 0); },
    };
    for (const auto &lav : dialoger) {
        // The dialogs have no parent, so this pointer alone owns them and deletes each at the end
        // of its pass.
        const std::unique_ptr<QWidget> dialog(lav());
        Vis(dialog.get());
        SCOPED_TRACE(dialog->objectName().toStdString());
        // Comparing with an empty list makes a failure print the shared mnemonics themselves.
        EXPECT_EQ(DelteMnemonikker(dialog.get()), QStringList());
    }
}

} // namespace AnalyseDialogerMnemonikTest
} // namespace StandinTest
