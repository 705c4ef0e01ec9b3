/*
 * Shows an error as a warning box with a short message, an OK button and a Detaljer button that
 * opens the details in a second box. The constructor fixes the label's width from the message and
 * lets the layout size the box around it. Execute runs the box modally and reduces its outcome to
 * IDOK or IDCANCEL. ShowMessagingBox cuts an error's text at its vertical bars into message and
 * details.
 */
#include "kovtools/KOVMessagingBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTasterEfterVisning.h"

namespace {

constexpr int kLabelMinWidth = 108;
// The designed label width: the client width 635 less the label's left 56 and an 8-pixel margin.
constexpr int kLabelMaxWidth = 635 - 56 - 8;

} // namespace

TfrmKOVMessagingBox::TfrmKOVMessagingBox(
    const QString &Caption, const QString &Message, const QString &Details, QWidget *Owner)
    : TKOVForm(Owner,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , FDetails(Details)
{
    setObjectName(QStringLiteral("frmKOVMessagingBox"));
    setWindowTitle(Caption);

    KOVImage1 = new QLabel(this);
    KOVImage1->setObjectName(QStringLiteral("KOVImage1"));
    KOVImage1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    KOVImage1->setFixedSize(32, 32);

    lbMessage = new TKOVLabel(Message, this);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setWordWrap(true);
    // Characters such as < in a message appear as written instead of being read as markup.
    lbMessage->setTextFormat(Qt::PlainText);

    pbOk = new QPushButton(QStringLiteral("OK"), this);
    pbOk->setObjectName(QStringLiteral("pbOk"));
    pbOk->setDefault(true);
    pbDetaljer = new QPushButton(QStringLiteral("Detaljer"), this);
    pbDetaljer->setObjectName(QStringLiteral("pbDetaljer"));
    connect(pbOk, &QPushButton::clicked, this, &TfrmKOVMessagingBox::pbOkClick);
    connect(pbDetaljer, &QPushButton::clicked, this, &TfrmKOVMessagingBox::pbDetaljerClick);

    // The icon at the top left; the message beside it; the buttons 20 pixels under the message,
    // right-aligned with it. The box is as large as that needs.
    auto *grid = new QGridLayout(this);
    // The box follows the layout's size hint and cannot be resized by the user, so the label's
    // width below decides the box's size.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(8, 16, 8, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(20);
    grid->addWidget(KOVImage1, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignTop);
    auto *message = new QVBoxLayout;
    message->setContentsMargins(0, 8, 0, 0);
    message->addWidget(lbMessage);
    grid->addLayout(message, 0, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    for (QPushButton *button : {pbOk, pbDetaljer}) {
        button->setMinimumSize(75, 25);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 1);

    // The label as wide as its longest line needs, at least as wide as both buttons and at most the
    // designed width, where longer text wraps.
    const int natural
        = lbMessage->fontMetrics().boundingRect(QRect(0, 0, kLabelMaxWidth, 0), Qt::TextWordWrap, Message).width() + 2;
    const int least = qMax(kLabelMinWidth, buttons->sizeHint().width());
    // Two buttons of at least 75 pixels with 8 between make least 158 or more, so a natural width
    // of 300 stays if the buttons need no more, and one of 60 is raised to least. The upper bound
    // follows least if the buttons outgrow 571, as qBound needs a maximum not below its minimum.
    lbMessage->setFixedWidth(qBound(least, natural, qMax(least, kLabelMaxWidth)));
    grid->activate();
    SetFirstControl(pbOk);
}

void TfrmKOVMessagingBox::pbOkClick()
{
    done(KOVMessageBox::IDOK);
}

void TfrmKOVMessagingBox::pbDetaljerClick()
{
    // The box is not ended here, so it stays open behind the details.
    ShowKOVMessageBox(FDetails, windowTitle(), KOVMessageBox::MB_TASKMODAL | KOVMessageBox::MB_ICONEXCLAMATION);
}

int TfrmKOVMessagingBox::Execute(const QString &Caption, const QString &Message, const QString &Details)
{
    TfrmKOVMessagingBox box(Caption, Message, Details);
    box.setWindowModality(Qt::ApplicationModal);
    TKOVTasterEfterVisning::Hold(&box, TKOVTasterEfterVisning::kSetMs);
    const int result = box.exec();
    // Closing the box without OK gives IDCANCEL, whatever other code exec returned.
    return result == KOVMessageBox::IDOK ? KOVMessageBox::IDOK : KOVMessageBox::IDCANCEL;
}

int ShowMessagingBox(const TKOVError *Error)
{
    if (!Error)
        return 0;
    const QString text = Error->Text();
    // The message ends at the first bar and the details begin after the last: A|B|C gives A and C,
    // and B is in neither. Without a bar the whole text is the message and the details are empty.
    const int first = text.indexOf(QLatin1Char('|'));
    const QString message = first >= 0 ? text.left(first) : text;
    const QString details = first >= 0 ? text.mid(text.lastIndexOf(QLatin1Char('|')) + 1) : QString();
    return ShowKOVMessagingBox(Error->Title(), message, details);
}
