#include "Vexmoor_Editor/editor/widgets/core/Texts.h"

#include "Platform/qt/Strings.h"

#include <QLocale>

namespace vxm::ui {
namespace {

QLocale withoutGrouping(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

template <class Number, class Read>
std::optional<Number> parse(std::string_view text, Read read)
{
    for (const QLocale& locale : {QLocale(), QLocale::c()}) {
        bool isNumber = false;
        const Number value = read(withoutGrouping(locale), toQString(text).trimmed(), &isNumber);
        if (isNumber)
            return value;
    }
    return std::nullopt;
}

}  // namespace

QString plainTitle(std::string_view title)
{
    return toQString(title).replace('&', "&&").replace('\t', ' ');
}

QString plainToolTip(std::string_view text)
{
    // Qt guesses whether a tooltip is markup, and wraps only markup; so make it markup, and escape the text.
    constexpr std::size_t longestUnwrapped = 70;
    if (text.empty())
        return {};
    const bool isShort = text.size() <= longestUnwrapped;
    return QStringLiteral("<p style='white-space:%1'>%2</p>")
        .arg(isShort ? "pre" : "pre-wrap", toQString(text).toHtmlEscaped());
}

std::string integerText(std::int64_t value)
{
    return fromQString(QLocale().toString(static_cast<qlonglong>(value)));
}

std::string wholeNumberText(std::int64_t value)
{
    return fromQString(withoutGrouping(QLocale()).toString(static_cast<qlonglong>(value)));
}

std::string numberText(double value, std::optional<int> maximumFractionDigits)
{
    // Rounding first and then writing the shortest form leaves no trailing zeros; adding 0 turns -0 into 0.
    if (maximumFractionDigits)
        value = QString::number(value, 'f', *maximumFractionDigits).toDouble();
    return fromQString(withoutGrouping(QLocale()).toString(value + 0.0, 'f', QLocale::FloatingPointShortest));
}

std::optional<double> parseNumber(std::string_view text)
{
    return parse<double>(
        text, [](const QLocale& locale, const QString& digits, bool* ok) { return locale.toDouble(digits, ok); });
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    return parse<std::int64_t>(
        text, [](const QLocale& locale, const QString& digits, bool* ok) { return locale.toLongLong(digits, ok); });
}

}  // namespace vxm::ui
