#pragma once

#include "Platform/base/Uuid.h"
#include "Vexmoor_Editor/editor/shell/EditorPages.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace vxm {

/// Holds the one page that the state calls for, and makes a new one whenever that changes.
class PageHost : public QWidget {
public:
    struct Choice {
        /// Null for no page; the host then hides.
        const PageFactory* factory = nullptr;
        /// Tells pages of one factory apart.
        Uuid key{};

        bool operator==(const Choice&) const = default;
    };

    PageHost(Workspace& workspace, std::function<Choice()> choose);
    ~PageHost() override;

private:
    void settle();
    void retirePage();

    Workspace& workspace_;
    std::function<Choice()> choose_;
    Choice shown_;
    QWidget* page_ = nullptr;
    /// A page is often replaced from inside one of its own event handlers, and so has to be deleted later.
    std::vector<QPointer<QWidget>> retired_;
};

}  // namespace vxm
