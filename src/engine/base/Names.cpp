/*
 * Turns the text of an enumerator list into names and numbers by cutting it at commas; the names
 * are views into that text, which must outlive them.
 */
#include "engine/base/Names.h"

#include <algorithm>
#include <charconv>

namespace tuskwatch {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    for (int value = 0; !Trimmed(declaration).empty(); ++value) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));
        const size_t equals = member.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view number = Trimmed(member.substr(equals + 1));
            // The number replaces the loop's counter, so counting goes on from it: `None = -1,
            // Player` gives -1, then 0.
            std::from_chars(number.data(), number.data() + number.size(), value);
        }
        members.push_back({Trimmed(member.substr(0, equals)), value});
    }
    return members;
}

}  // namespace tuskwatch
