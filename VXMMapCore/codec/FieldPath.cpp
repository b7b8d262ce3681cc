#include "VXMMapCore/codec/FieldPath.h"

#include <fmt/format.h>

namespace vxm {

std::string FieldPath::text() const
{
    std::string text = parent_ ? parent_->text() : std::string();
    if (index_)
        text += fmt::format("[{}]", *index_);
    else if (key_)
        text.append(text.empty() ? "" : ".").append(*key_);
    return text;
}

}  // namespace vxm
