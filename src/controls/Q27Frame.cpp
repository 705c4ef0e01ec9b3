/*
 * Gives frames an 11-pixel font and walks the parent chain for the outermost form.
 */
#include "controls/Q27Frame.h"

#include "controls/Q27Form.h"

TframeQ27::TframeQ27(QWidget *Parent)
    : QFrame(Parent)
{
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);
}

TfrmQ27 *TframeQ27::FindYdersteForm(const QWidget *Frame)
{
    TfrmQ27 *result = nullptr;
    for (QWidget *w = Frame ? Frame->parentWidget() : nullptr; w; w = w->parentWidget()) {
        // The walk goes on after a match: one further out replaces it.
        if (auto *form = qobject_cast<TfrmQ27 *>(w))
            result = form;
    }
    return result;
}
