#include "kovtools/KOVMessagingBox.h"

#include <QPushButton>
#include <QStyle>

#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVSystemClass.h"

namespace {

constexpr int kLabelLeft = 56;
constexpr int kLabelTop = 24;
constexpr int kLabelMinWidth = 108;
// The designed label width: the client width 635 less the label's left and an 8-pixel margin.
constexpr int kLabelMaxWidth = 635 - kLabelLeft - 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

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
    KOVImage1->setGeometry(8, 16, 32, 32);

    lbMessage = new TKOVLabel(Message, this);
    lbMessage->setObjectName(QStringLiteral("lbMessage"));
    lbMessage->setWordWrap(true);
    lbMessage->setTextFormat(Qt::PlainText);

    pbOk = new QPushButton(QStringLiteral("OK"), this);
    pbOk->setObjectName(QStringLiteral("pbOk"));
    pbOk->setDefault(true);
    pbDetaljer = new QPushButton(QStringLiteral("Detaljer"), this);
    pbDetaljer->setObjectName(QStringLiteral("pbDetaljer"));
    connect(pbOk, &QPushButton::clicked, this, &TfrmKOVMessagingBox::pbOkClick);
    connect(pbDetaljer, &QPushButton::clicked, this, &TfrmKOVMessagingBox::pbDetaljerClick);

    // The label as wide as its text needs (at least wide enough for both buttons), as high as the
    // wrapped text; the buttons under it, right-aligned with it.
    const int natural = lbMessage->fontMetrics().horizontalAdvance(Message) + 2;
    const int labelWidth = qBound(kLabelMinWidth, natural, kLabelMaxWidth);
    const int labelHeight = qMax(lbMessage->heightForWidth(labelWidth), lbMessage->fontMetrics().height());
    lbMessage->setGeometry(kLabelLeft, kLabelTop, labelWidth, labelHeight);
    const int labelRight = kLabelLeft + labelWidth;
    const int buttonTop = kLabelTop + labelHeight + 20;
    pbDetaljer->setGeometry(labelRight - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    pbOk->setGeometry(pbDetaljer->x() - 8 - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight);
    setFixedSize(labelRight + 8, buttonTop + kButtonHeight + 8);
    SetFirstControl(pbOk);
}

void TfrmKOVMessagingBox::pbOkClick()
{
    done(KOVMessageBox::IDOK);
}

void TfrmKOVMessagingBox::pbDetaljerClick()
{
    ShowKOVMessageBox(FDetails, windowTitle(), KOVMessageBox::MB_TASKMODAL | KOVMessageBox::MB_ICONEXCLAMATION);
}

int TfrmKOVMessagingBox::Execute(const QString &Caption, const QString &Message, const QString &Details)
{
    TfrmKOVMessagingBox box(Caption, Message, Details);
    box.setWindowModality(Qt::ApplicationModal);
    const int result = box.exec();
    return result == KOVMessageBox::IDOK ? KOVMessageBox::IDOK : KOVMessageBox::IDCANCEL;
}

int ShowMessagingBox(const TKOVError *Error)
{
    if (!Error)
        return 0;
    const QString text = Error->Text();
    const int first = text.indexOf(QLatin1Char('|'));
    const QString message = first >= 0 ? text.left(first) : text;
    const QString details = first >= 0 ? text.mid(text.lastIndexOf(QLatin1Char('|')) + 1) : QString();
    return ShowKOVMessagingBox(Error->Title(), message, details);
}
