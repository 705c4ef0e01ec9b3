#include "controls/FShowMessage.h"

#include <cmath>
#include <memory>

#include "controls/Q27Button.h"
#include "controls/Q27Label.h"

// Open to every user.
static const bool TfrmShowMessageAdgang = (RegistrerForm<TfrmShowMessage>(-1, -1), true);

namespace {

constexpr int KnapBredde = 75;
constexpr int KnapHoejde = 25;

} // namespace

TfrmShowMessage::TfrmShowMessage(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmShowMessage"));
    setWindowTitle(QStringLiteral("Bekræft"));
    // The two entry functions place the text and the buttons by the text's size, so the dialog
    // keeps fixed positions instead of a layout.
    setFixedSize(545, 119);

    lblErrorTekst = new TQ27Label(this);
    lblErrorTekst->setObjectName(QStringLiteral("lblErrorTekst"));
    lblErrorTekst->move(50, 29);

    btnKnap1 = new TQ27Button(this);
    btnKnap1->setObjectName(QStringLiteral("btnKnap1"));
    btnKnap1->setGeometry(54, 82, KnapBredde, KnapHoejde);
    btnKnap2 = new TQ27Button(this);
    btnKnap2->setObjectName(QStringLiteral("btnKnap2"));
    btnKnap2->setGeometry(142, 82, KnapBredde, KnapHoejde);
    connect(btnKnap1, &QPushButton::clicked, this, [this] { btnKnap1Click(); });
    connect(btnKnap2, &QPushButton::clicked, this, [this] { btnKnap2Click(); });
    SetFirstControl(btnKnap1);
}

void TfrmShowMessage::btnKnap1Click()
{
    FSvar = btnKnap1->text();
    done(Q27ModalResult::mrOk);
}

void TfrmShowMessage::btnKnap2Click()
{
    FSvar = btnKnap2->text();
    done(Q27ModalResult::mrOk);
}

void TfrmShowMessage::VisBekraeftDialog(const QString &Knap1, const QString &Knap2, const QString &Tekst, QString &Svar)
{
    std::unique_ptr<TfrmShowMessage> dialog(TfrmQ27Dialog::Create<TfrmShowMessage>(ApplicationMainForm()));
    // 5.5 pixels a character, a half rounded to the even neighbour.
    const int labelBredde = static_cast<int>(std::nearbyint(Tekst.size() * 5.5));
    const int bredde = labelBredde + 75;
    int hoejde = dialog->height();
    TQ27Label *label = dialog->lblErrorTekst;
    label->setWordWrap(true);
    label->setText(Tekst);
    label->resize(labelBredde, label->heightForWidth(labelBredde));
    int knapTop = dialog->btnKnap1->y();
    // A text that the platform's font wraps into more lines than the room above the buttons holds
    // pushes the buttons down rather than being cut.
    const int overlap = label->geometry().bottom() + 8 - knapTop;
    if (overlap > 0) {
        knapTop += overlap;
        hoejde += overlap;
    }
    dialog->setFixedSize(bredde, hoejde);
    dialog->btnKnap1->move(bredde / 2 - dialog->btnKnap1->width() - 5, knapTop);
    dialog->btnKnap2->move(bredde / 2 + 5, knapTop);
    dialog->btnKnap1->setText(Knap1);
    dialog->btnKnap2->setText(Knap2);
    dialog->exec();
    Svar = dialog->svar();
}

void TfrmShowMessage::VisMeddelelse(const QString &Knap, const QString &Overskrift, const QString &Tekst)
{
    std::unique_ptr<TfrmShowMessage> dialog(TfrmQ27Dialog::Create<TfrmShowMessage>(ApplicationMainForm()));
    TQ27Label *label = dialog->lblErrorTekst;
    label->setText(Tekst);
    label->adjustSize();
    dialog->btnKnap1->setText(Knap);
    dialog->setWindowTitle(Overskrift);
    const int bredde = label->width() + 20;
    dialog->setFixedSize(bredde, label->height() + dialog->btnKnap1->height() + 85);
    label->move(bredde / 2 - label->width() / 2, 20);
    dialog->btnKnap1->move(bredde / 2 - dialog->btnKnap1->width() / 2, label->height() + 40);
    dialog->btnKnap2->move(bredde, dialog->btnKnap2->y());
    dialog->btnKnap2->hide();
    dialog->exec();
}
