#include "kovtools/KOVBip.h"

#include <QApplication>

namespace {

std::function<void()> &BipHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void KOVBip()
{
    if (BipHook())
        BipHook()();
    else
        QApplication::beep();
}

void SetKOVBipHook(std::function<void()> Hook)
{
    BipHook() = std::move(Hook);
}
