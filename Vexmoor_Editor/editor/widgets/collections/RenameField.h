#pragma once

#include "Vexmoor_Editor/editor/widgets/collections/RowList.h"

class QLineEdit;

namespace vxm::ui {

/// The field that a `RowList` lays over the title of the row being renamed.
class RenameField : public QWidget {
public:
    explicit RenameField(RowList& list);

    /// Appears, with all its text selected, when a rename begins, and goes when there is none.
    void follow(std::optional<RowRename> rename);
    bool isRenaming() const { return rename_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commit();

    RowList& list_;
    QLineEdit* field_;
    std::optional<RowRename> rename_;
    bool isCommitting_ = false;
};

}  // namespace vxm::ui
