#include "Vexmoor_Editor/editor/shell/window/PageHost.h"

#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include <QBoxLayout>

#include <utility>

namespace vxm {

PageHost::PageHost(Workspace& workspace, std::function<Choice()> choose)
    : workspace_(workspace), choose_(std::move(choose))
{
    (new QVBoxLayout(this))->setContentsMargins({});
    ui::onSettle(this, [this] { settle(); });
    ui::setVisibleIf(this, [this] { return shown_.factory != nullptr; });
}

PageHost::~PageHost()
{
    for (const QPointer<QWidget>& page : retired_)
        delete page.data();
}

void PageHost::settle()
{
    const Choice choice = choose_();
    if (choice == shown_)
        return;
    const bool passesFocusOn = choice.factory == shown_.factory && isAncestorOf(window()->focusWidget());
    retirePage();
    shown_ = choice;
    if (!choice.factory || !*choice.factory)
        return;
    page_ = (*choice.factory)(workspace_, this);
    layout()->addWidget(page_);
    ui::keepInTabOrder(this);
    if (passesFocusOn)
        page_->setFocus();
}

void PageHost::retirePage()
{
    QWidget* page = std::exchange(page_, nullptr);
    if (!page)
        return;
    // Left to Qt, the focus would jump to the next control, which may be a text field.
    if (isAncestorOf(window()->focusWidget()))
        window()->setFocus();
    page->hide();
    page->setParent(nullptr);
    page->deleteLater();
    std::erase(retired_, nullptr);
    retired_.emplace_back(page);
}

}  // namespace vxm
