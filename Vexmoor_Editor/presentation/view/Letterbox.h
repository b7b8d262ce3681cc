#pragma once

#include <QWidget>

namespace vxm {

/// Keeps a scene view at the largest size of exactly 16:9 that fits, centred on black.
class Letterbox final : public QWidget {
public:
    /// Takes the view as its child.
    explicit Letterbox(QWidget* view, QWidget* parent = nullptr);

private:
    void resizeEvent(QResizeEvent* event) override;

    QWidget* view_;
};

}  // namespace vxm
