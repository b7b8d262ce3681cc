#include "Vexmoor_Editor/editor/widgets/core/Settling.h"

#include "Vexmoor_Editor/editor/widgets/frames/Alerts.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>

#include <memory>
#include <unordered_map>
#include <vector>

namespace vxm::ui {
namespace {

/// What has been attached to one widget.
struct Hooks {
    std::vector<Callback> refresh;
    std::vector<Callback> settle;
    std::optional<Condition> isVisible;
    bool refreshesWhileHidden = false;
    std::string errorTitle;
    Callback commitPendingEdit;
};

using HookTable = std::unordered_map<const QWidget*, std::shared_ptr<Hooks>>;

HookTable& hookTable()
{
    // Never destroyed, because a widget may outlive the statics.
    static auto* table = new HookTable;
    return *table;
}

/// Shared, so that hooks survive deleting their own widget.
std::shared_ptr<Hooks> findHooks(const QWidget* widget)
{
    const auto found = hookTable().find(widget);
    return found == hookTable().end() ? nullptr : found->second;
}

Hooks& hooksOf(QWidget* widget)
{
    auto& hooks = hookTable()[widget];
    if (!hooks) {
        hooks = std::make_shared<Hooks>();
        QObject::connect(widget, &QObject::destroyed, [widget] { hookTable().erase(widget); });
    }
    return *hooks;
}

/// Widgets that have merely not been shown yet do not count.
bool wasHidden(const QWidget* widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

QWidget* rootOf(QWidget* widget)
{
    while (widget && widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

std::string errorTitleOf(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (const auto hooks = findHooks(widget); hooks && !hooks->errorTitle.empty())
            return hooks->errorTitle;
    }
    return "Error";
}

/// Runs a copy, since a hook may add hooks.
void runAll(std::vector<Callback> callbacks)  // NOLINT(performance-unnecessary-value-param)
{
    for (const Callback& callback : callbacks)
        callback();
}

void forEachChild(QWidget* parent, void (*visit)(QWidget*))
{
    std::vector<QPointer<QWidget>> children;
    for (QObject* child : parent->children()) {
        if (child->isWidgetType())
            children.emplace_back(static_cast<QWidget*>(child));
    }
    for (const QPointer<QWidget>& child : children) {
        if (child)
            visit(child);
    }
}

void runSettleHandlers(QWidget* widget)
{
    const QPointer alive(widget);
    if (const auto hooks = findHooks(widget))
        runAll(hooks->settle);
    if (alive)
        forEachChild(widget, runSettleHandlers);
}

void refreshChild(QWidget* widget)
{
    const auto hooks = findHooks(widget);
    if (!wasHidden(widget) || (hooks && (hooks->isVisible || hooks->refreshesWhileHidden)))
        refresh(widget);
}

/// Collects the windows that have to settle until no action is under way.
class Settler {
public:
    void request(QWidget* root)
    {
        if (root && std::ranges::find(pending_, root, &QPointer<QWidget>::data) == pending_.end())
            pending_.emplace_back(root);
    }

    bool isIdle() const { return depth_ == 0; }

    [[nodiscard]] auto hold()
    {
        ++depth_;
        return qScopeGuard([this] { --depth_; });
    }

    void settleIfIdle()
    {
        if (!isIdle())
            return;
        const auto held = hold();
        while (!pending_.empty()) {
            // The window stays listed while its handlers run, so that they cannot ask for another round.
            const QPointer<QWidget> root = pending_.front();
            if (root)
                runSettleHandlers(root);
            pending_.erase(pending_.begin());
            if (root)
                refresh(root);
        }
    }

private:
    int depth_ = 0;
    std::vector<QPointer<QWidget>> pending_;
};

Settler settler;

}  // namespace

// A copy, because the action may remove the widget that holds it.
bool perform(QWidget* origin, Callback action, PendingEdit pendingEdit)  // NOLINT(performance-unnecessary-value-param)
{
    const QPointer source(origin);
    const QPointer root(rootOf(origin));
    const std::string errorTitle = errorTitleOf(origin);
    const bool isOutermost = settler.isIdle();
    bool succeeded = true;
    try {
        const auto held = settler.hold();
        if (isOutermost && pendingEdit == PendingEdit::commitFirst)
            commitPendingEdit(origin);
        if (action)
            action();
    } catch (const std::exception& error) {
        succeeded = false;
        showError(source ? source : root, errorTitle, error.what());
    }
    settle(root);
    return succeeded;
}

void settle(QWidget* origin)
{
    settler.request(rootOf(origin));
    settler.settleIfIdle();
}

void settleAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            settler.request(rootOf(window));
    }
    settler.settleIfIdle();
}

void refresh(QWidget* root)
{
    const QPointer alive(root);
    if (const auto hooks = findHooks(root)) {
        if (const auto& isShown = hooks->isVisible; isShown && !root->isWindow()) {
            const bool isVisible = (*isShown)();
            if (isVisible == wasHidden(root))
                root->setVisible(isVisible);
            if (!isVisible)
                return;
        }
        runAll(hooks->refresh);
    }
    if (alive)
        forEachChild(root, refreshChild);
}

void onRefresh(QWidget* widget, Callback hook)
{
    hooksOf(widget).refresh.push_back(std::move(hook));
}

void onSettle(QWidget* widget, Callback handler)
{
    hooksOf(widget).settle.push_back(std::move(handler));
}

void setVisibleIf(QWidget* widget, Condition condition)
{
    std::optional<Condition>& isVisible = hooksOf(widget).isVisible;
    if (isVisible)
        condition = [earlier = *isVisible, later = condition] { return earlier() && later(); };
    isVisible = std::move(condition);
}

void refreshWhileHidden(QWidget* widget)
{
    hooksOf(widget).refreshesWhileHidden = true;
}

void setErrorTitle(QWidget* widget, std::string title)
{
    hooksOf(widget).errorTitle = std::move(title);
}

void setPendingEditHandler(QWidget* field, Callback commit)
{
    hooksOf(field).commitPendingEdit = std::move(commit);
}

void commitPendingEdit(QWidget* widget)
{
    const QWidget* window = hostWindow(widget);
    const auto hooks = window ? findHooks(window->focusWidget()) : nullptr;
    if (hooks && hooks->commitPendingEdit)
        hooks->commitPendingEdit();
}

}  // namespace vxm::ui
