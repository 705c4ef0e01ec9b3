/*
 * Fills an unseen grid with the rows per district and writes the same rows out as text. The
 * constructor prepares the columns and the row controller, VisListe puts a list into the grid, and
 * EksporterCsv reads the rows back from the grid. VisListe therefore has to run before an export,
 * or the file holds no district lines. The grid and the controller are children of the widget and
 * are deleted with it.
 */
#include "modules/dataoverforsel/forms/virksomheder/FVirksomhedstilladelserAfgiverPrint.h"

#include <QFile>
#include <QVBoxLayout>

#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Util.h"
#include "interfaces/dataoverforsel/co/AktiveEjendommeFordeltPaaKredseStateCO.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "platform/Exception.h"

namespace {

// EksporterCsv takes its line of column titles from this table but names the three row cells
// itself, so a column added, removed or moved here needs the same change there.
const TQ27Kolonne kAktiveEjendommeKolonner[] = {
    {"kredsnr", "", "kredsnr", tyString, 71, 10},
    {"kredsnavn", "", "kredsnavn", tyString, 310, 45},
    {"antal", "", "antal", tyString, 96, 8, 0, 0, taRightJustify},
};

// A cell of the file: a text holding the separator, a quote or a line break goes in quotes.
QString CsvFelt(const QString &Tekst)
{
    if (!Tekst.contains(QLatin1Char(TfrmFVirksomhedstilladelserAfgiverPrint::Separator))
        && !Tekst.contains(QLatin1Char('"')) && !Tekst.contains(QLatin1Char('\n'))
        && !Tekst.contains(QLatin1Char('\r')))
        return Tekst;
    QString citeret = Tekst;
    // Doubling the inner quotes lets a reader tell them from the closing one: Nord "A"; Syd is
    // written as "Nord ""A""; Syd".
    citeret.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + citeret + QLatin1Char('"');
}

} // namespace

TfrmFVirksomhedstilladelserAfgiverPrint::TfrmFVirksomhedstilladelserAfgiverPrint(QWidget *Owner)
    : QWidget(Owner)
{
    setObjectName(QStringLiteral("frmFVirksomhedstilladelserAfgiverPrint"));
    setVisible(false);
    gPrintLVTA = new TQ27Grid(this);
    gPrintLVTA->setObjectName(QStringLiteral("gPrintLVTA"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gPrintLVTA);
    TilfoejKolonner(gPrintLVTA, kAktiveEjendommeKolonner);
    gPrintLVTA->Loaded();
    auto *raekker = new TKOVObjectController(this);
    raekker->SetKOVClassType(QStringLiteral("TAktiveEjendommeFordeltPaaKredseStateCO"));
    gPrintLVTA->SetKOVLookupObjectController(raekker);
    gPrintLVTA->SetKOVEditable(false);
}

// Runs while the grid and the controller both still exist, since the base class deletes the
// children only after this body. The grid lets go of the controller first and then of its rows.
TfrmFVirksomhedstilladelserAfgiverPrint::~TfrmFVirksomhedstilladelserAfgiverPrint()
{
    gPrintLVTA->SetKOVLookupObjectController(nullptr);
    gPrintLVTA->ClearList();
}

void TfrmFVirksomhedstilladelserAfgiverPrint::VisListe(const TKOVObjectList *Liste)
{
    gPrintLVTA->GenindlaesListe(Liste);
}

void TfrmFVirksomhedstilladelserAfgiverPrint::EksporterCsv(const QString &Titel, const QString &Fil) const
{
    const QString sep{QLatin1Char(Separator)};
    QStringList linier{CsvFelt(Titel)};
    QStringList titler;
    for (const TQ27Kolonne &k : kAktiveEjendommeKolonner)
        titler << CsvFelt(QString::fromUtf8(k.Titel));
    linier << titler.join(sep);
    const TKOVObjectList *liste = gPrintLVTA->GetObjectList();
    // With no list in the grid the loop ends at once, and the file gets just the title and the
    // column titles.
    for (int i = 0; liste && i < liste->Count(); ++i) {
        // The cast is unchecked: the list given to VisListe must hold rows of exactly this kind.
        const auto *raekke = static_cast<const TAktiveEjendommeFordeltPaaKredseStateCO *>(liste->Objects(i));
        linier << QStringList{CsvFelt(raekke->kredsnr()), CsvFelt(raekke->kredsnavn()), CsvFelt(raekke->antal())}.join(
            sep);
    }
    QFile fil(Fil);
    // Opening empties a file that already exists, so its former content is gone even when the
    // write below fails.
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QString::fromUtf8("Filen %1 kan ikke skrives: %2").arg(Fil, fil.errorString()));
    // The join puts CR LF between the lines, and the extra one ends the last line.
    const QByteArray indhold = TUtil::AnsiTilBytes(linier.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The size is compared in converted bytes, not characters. The flush brings out an error on
    // buffered data here, where it can still be raised; the closing in the destructor could not
    // report it.
    if (fil.write(indhold) != indhold.size() || !fil.flush())
        throw Exception(QString::fromUtf8("Filen %1 kan ikke skrives: %2").arg(Fil, fil.errorString()));
}
