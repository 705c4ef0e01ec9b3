/*
 * Builds the column of task panels from one table and answers lookups between panel numbers and
 * widgets. The constructor stores each panel and label twice: in its named field and, with its
 * number, in FPaneler, which the lookups search. Numbers are keys, not positions: the first panel
 * on screen is number 11. The widgets belong to their Qt parents, so the stored pointers own
 * nothing.
 */
#include "modules/main/forms/opgavevalg/frameOpgaver.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/Q27Panel.h"

TfmOpgaver::TfmOpgaver(QWidget *Parent)
    : TframeQ27(Parent)
{
    setObjectName(QStringLiteral("fmOpgaver"));
    setMinimumWidth(165);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(15, 6, 15, 6);
    layout->setSpacing(15);

    struct TDef
    {
        int Nummer;
        const char *Panel;
        const char *Label;
        const char *Caption;
        // Addresses of the frame's own fields, so that the loop below can fill them; a row
        // pointing to the wrong field would leave another one unset.
        TQ27Panel **PanelFelt;
        QLabel **LabelFelt;
    };
    // In the order of their tops, which is also the tab order.
    const TDef defs[] = {
        {11, "panOpgBudget", "lbOpgBudget", "&Budget (for rådgivere)", &panOpgBudget, &lbOpgBudget},
        {12, "panOpgBudgetKontrol", "lbOpgBudgetKontrol", "Budget&opfølgning", &panOpgBudgetKontrol,
            &lbOpgBudgetKontrol},
        {14, "panOpgOkonomiopfolg", "lbOpgOkonomiopfolg", "Økonomiopfølgning", &panOpgOkonomiopfolg,
            &lbOpgOkonomiopfolg},
        {2, "panOpgFaktura", "lbOpgFaktura", "Fakturerin&g", &panOpgFaktura, &lbOpgFaktura},
        {15, "panOpgControl", "lbOpgControl", "Control (&Y)", &panOpgControl, &lbOpgControl},
        {3, "panOpgKasseregistrering", "lbOpgKasseregistrering", "&Kasseregistrering", &panOpgKasseregistrering,
            &lbOpgKasseregistrering},
        {1, "panOpgStatusseddel", "lbOpgStatusseddel", "Sta&tusseddel", &panOpgStatusseddel, &lbOpgStatusseddel},
        {4, "panOpgMoms", "lbOpgMoms", "Moms alene (&X)", &panOpgMoms, &lbOpgMoms},
        {6, "panOpgOpgoerelse", "lbOpgOpgoerelse", "Opg&ørelse", &panOpgOpgoerelse, &lbOpgOpgoerelse},
        {10, "panOpgSuplOpgoerelse", "lbOpgSuplOpgoerelse", "Suppl. opgør&else", &panOpgSuplOpgoerelse,
            &lbOpgSuplOpgoerelse},
        {13, "panOpgBenchmarking", "lbOpgBenchmarking", "Ben&chmarking", &panOpgBenchmarking, &lbOpgBenchmarking},
        {7, "panOpgBestilUdskrifter", "lbOpgBestilUdskrifter", "Bestil &udskrifter", &panOpgBestilUdskrifter,
            &lbOpgBestilUdskrifter},
        {8, "panOpgVisFaerdigeUdskrifter", "lbOpgVisFaerdigeUdskrifter", "V&is udskrifter",
            &panOpgVisFaerdigeUdskrifter, &lbOpgVisFaerdigeUdskrifter},
        {9, "panOpgOpretPrimo", "lbOpgOpretPrimo", "Opret primo", &panOpgOpretPrimo, &lbOpgOpretPrimo},
    };
    // Qt tabs through widgets in creation order by default, so moving a row moves both the panel's
    // place and its tab stop.
    for (const TDef &def : defs) {
        auto *panel = new TQ27Panel(this);
        panel->setObjectName(QString::fromLatin1(def.Panel));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setMinimumSize(135, 25);
        // Lets the panel take focus by Tab and by click, which a plain frame does not.
        panel->setFocusPolicy(Qt::StrongFocus);
        panel->setAutoFillBackground(true);
        // The captions hold letters such as ø, so they are read as UTF-8, while the object names
        // are plain ASCII.
        auto *label = new QLabel(QString::fromUtf8(def.Caption), panel);
        label->setObjectName(QString::fromLatin1(def.Label));
        label->setAlignment(Qt::AlignCenter);
        // The letter after & in a caption becomes a shortcut only through a buddy: Alt+B moves
        // focus to the budget panel.
        label->setBuddy(panel);
        auto *panelLayout = new QHBoxLayout(panel);
        panelLayout->setContentsMargins(4, 2, 4, 2);
        panelLayout->addWidget(label);
        layout->addWidget(panel);
        *def.PanelFelt = panel;
        *def.LabelFelt = label;
        FPaneler.append({def.Nummer, panel, label});
    }
    // Takes the spare height, so the panels stay together at the top.
    layout->addStretch(1);
    btSkjulKnap = new QPushButton(QStringLiteral("Skjul Knap"), this);
    btSkjulKnap->setObjectName(QStringLiteral("btSkjulKnap"));
    // Zero size keeps the button out of sight while it can still take focus, which a hidden widget
    // cannot.
    btSkjulKnap->setFixedSize(0, 0);
    layout->addWidget(btSkjulKnap);
}

const QList<int> &TfmOpgaver::PanelNumre()
{
    // Not sorted: 10 comes between 6 and 7. A new row in the constructor's table needs its number
    // here too.
    static const QList<int> numre = {1, 2, 3, 4, 6, 10, 7, 8, 9, 11, 12, 13, 14, 15};
    return numre;
}

TQ27Panel *TfmOpgaver::Panel(int Nummer) const
{
    const auto it
        = std::find_if(FPaneler.begin(), FPaneler.end(), [Nummer](const TPanel &P) { return P.Nummer == Nummer; });
    return it == FPaneler.end() ? nullptr : it->Panel;
}

QLabel *TfmOpgaver::Label(int Nummer) const
{
    const auto it
        = std::find_if(FPaneler.begin(), FPaneler.end(), [Nummer](const TPanel &P) { return P.Nummer == Nummer; });
    return it == FPaneler.end() ? nullptr : it->Label;
}

int TfmOpgaver::Nummer(const QWidget *Panel) const
{
    // A label counts as its panel: panOpgMoms and lbOpgMoms both give 4.
    for (const TPanel &p : FPaneler)
        if (p.Panel == Panel || p.Label == Panel)
            return p.Nummer;
    // No panel has number 0, so it can stand for no match, also for a null pointer.
    return 0;
}
