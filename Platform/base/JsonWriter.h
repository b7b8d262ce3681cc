#pragma once

#include "Platform/base/JsonError.h"
#include "Platform/base/Numbers.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vxm {

/// Writes one JSON value with sorted keys, so that equal values always give the same bytes.
///
///     writer.object([&] {
///         writer.key("name").string(name);
///         writer.key("sizes").array(sizes, [&](Int size) { writer.integer(size); });
///     });
///
/// Members may be written in any order; ascending order is the fastest.
class JsonWriter {
public:
    enum class Layout {
        /// One member a line, indented by two spaces, as `"key" : value`, without a final newline.
        pretty,
        compact,
    };

    explicit JsonWriter(Layout layout = Layout::pretty) : layout_(layout) {}

    /// Makes room for a text of about this size.
    void reserve(std::size_t byteCount);

    /// Throws `JsonError` for a value that is not finite, which JSON cannot hold.
    static void checkNumber(double value);

    void null();
    void boolean(bool value);
    void integer(Int value);
    void unsignedInteger(std::uint64_t value);
    /// The shortest text that reads back as the value, which must pass `checkNumber`.
    void number(double value);
    /// Escapes "/" and leaves non-ASCII text raw. Ill-formed bytes become U+FFFD.
    void string(std::string_view text);

    /// Starts a member of the open object; its value must follow.
    JsonWriter& key(std::string_view name);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    template <class WriteMembers>
    void object(WriteMembers&& writeMembers)
    {
        beginObject();
        writeMembers();
        endObject();
    }

    template <class Range, class WriteElement>
    void array(const Range& elements, WriteElement&& writeElement)
    {
        beginArray();
        for (const auto& element : elements)
            writeElement(element);
        endArray();
    }

    /// Hands over the text of the finished value.
    std::string take();

private:
    struct Container {
        bool isObject = false;
        bool isEmpty = true;
        bool isSorted = true;
        std::size_t firstMember = 0;
    };

    /// Where a member of an open object lies in the text.
    struct Member {
        std::size_t start = 0;
        std::size_t keyLength = 0;
    };

    void beginValue();
    void beginEntry();
    void open(char bracket, bool isObject);
    void close(char bracket, bool isObject);
    void breakLine();
    void appendQuoted(std::string_view text);
    void appendEscaped(std::string_view text);
    void append(std::string_view text);
    char* extend(std::size_t byteCount);
    std::string_view keyOf(Member member) const;
    void sortMembers(std::size_t firstMember);

    Layout layout_;
    std::string buffer_;
    std::size_t length_ = 0;
    std::vector<Container> containers_;
    std::vector<Member> members_;
    bool expectsMemberValue_ = false;
};

}  // namespace vxm
