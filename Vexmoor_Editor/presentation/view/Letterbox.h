#pragma once

#include <QWidget>

namespace vxm {

/// The largest size of exactly 16:9, in whole steps of 16 by 9, that fits in `room`; never less than one step.
QSize largestLetterboxed(QSize room);

/// The size of a 16:9 view that is meant to be `wanted`, in a window whose content can take `room` of its screen and
/// holds other content below the view that needs `rest` at least: `wanted` where the room holds it and the rest;
/// where it does not, the largest 16:9 size that leaves room for the rest.
QSize letterboxedFitting(QSize wanted, QSize room, QSize rest = {});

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
