#include "Vexmoor_Editor/presentation/view/KeyMapping.h"

#include <QKeyEvent>

#include <linux/input-event-codes.h>

namespace vxm {

std::optional<PresentationKey> presentationKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_W: return PresentationKey::w;
    case Qt::Key_A: return PresentationKey::a;
    case Qt::Key_S: return PresentationKey::s;
    case Qt::Key_D: return PresentationKey::d;
    case Qt::Key_Up: return PresentationKey::upArrow;
    case Qt::Key_Down: return PresentationKey::downArrow;
    case Qt::Key_Left: return PresentationKey::leftArrow;
    case Qt::Key_Right: return PresentationKey::rightArrow;
    case Qt::Key_Space: return PresentationKey::space;
    case Qt::Key_Return:
    case Qt::Key_Enter: return PresentationKey::returnOrEnter;
    case Qt::Key_Escape: return PresentationKey::escape;
    case Qt::Key_F1: return PresentationKey::f1;
    default: return std::nullopt;
    }
}

std::optional<PhysicalKey> physicalKey(const QKeyEvent& event)
{
    // X11 and Wayland both report the kernel's code plus eight.
    constexpr quint32 scanCodeOffset = 8;
    switch (event.nativeScanCode() - scanCodeOffset) {
    case KEY_W: return PhysicalKey::w;
    case KEY_A: return PhysicalKey::a;
    case KEY_S: return PhysicalKey::s;
    case KEY_D: return PhysicalKey::d;
    case KEY_UP: return PhysicalKey::upArrow;
    case KEY_DOWN: return PhysicalKey::downArrow;
    case KEY_LEFT: return PhysicalKey::leftArrow;
    case KEY_RIGHT: return PhysicalKey::rightArrow;
    case KEY_SPACE: return PhysicalKey::spacebar;
    case KEY_ENTER: return PhysicalKey::returnOrEnter;
    case KEY_ESC: return PhysicalKey::escape;
    default: return std::nullopt;
    }
}

}  // namespace vxm
