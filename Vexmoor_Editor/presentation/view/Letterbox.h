#pragma once

#include <QWidget>

namespace vxm {

/// The largest size of exactly 16:9, in whole steps of 16 by 9, that fits in `room`; never less than one step.
QSize largestLetterboxed(QSize room);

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
