#include "Vexmoor_Editor/frontend/menus/DesktopAboutURLOpener.h"

#include "Platform/base/TaskQueue.h"

#include <QDesktopServices>
#include <QUrl>

namespace vxm {

void DesktopAboutURLOpener::open(std::string_view url, Completion completion)
{
    const QUrl link(QString::fromUtf8(url));
    mainQueue_.post([link, completion = std::move(completion)] { completion(QDesktopServices::openUrl(link)); });
}

}  // namespace vxm
