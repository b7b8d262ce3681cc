#include "Vexmoor_Editor/editor/widgets/controls/EditorPaneSearchField.h"

#include "Platform/qt/Strings.h"
#include "Vexmoor_Editor/editor/widgets/controls/FieldBox.h"
#include "Vexmoor_Editor/editor/widgets/controls/Labels.h"
#include "Vexmoor_Editor/editor/widgets/controls/TextField.h"
#include "Vexmoor_Editor/editor/widgets/core/Layout.h"
#include "Vexmoor_Editor/editor/widgets/core/Settling.h"
#include "Vexmoor_Editor/editor/widgets/theme/Symbols.h"

#include <QAbstractButton>
#include <QPainter>

namespace vxm::ui {
namespace {

constexpr int searchSymbolSize = 13;

/// The small cross at the end of a search box.
class ClearButton : public QAbstractButton {
public:
    ClearButton()
    {
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintSymbol(painter, "xmark.circle.fill", rect().adjusted(1, 1, -1, -1),
                    color(isDown() ? Tone::primary : Tone::secondary));
    }
};

}  // namespace

View searchBox(const std::string& title, Binding<std::string> text)
{
    auto* field = new TextField(text, Commit::continuously);
    field->setFrame(false);
    field->setPlaceholderText(toQString(title));
    field->setAccessibleName(toQString(title));

    auto* clear = new ClearButton;
    QObject::connect(clear, &QAbstractButton::clicked, clear,
                     [clear, text] { perform(clear, [text] { text.set(""); }); });
    View(clear).help("Clear Search").accessibleName("Clear Search").visibleIf([text = std::move(text)] {
        return !text.get().empty();
    });

    const View content = row({symbolView("magnifyingglass", Tone::secondary, searchSymbolSize), field, clear},
                             {.spacing = 4, .margins = inset(8, 0)});
    return fieldBox(content, field).height(28).grow();
}

EditorPaneSearchField::EditorPaneSearchField(const std::string& title, Binding<std::string> text)
{
    setContent(this, surface(Surface::window, row({searchBox(title, std::move(text))}, {.margins = inset(8)})));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

}  // namespace vxm::ui
