/*
 * Checks user names and passwords and reports the first rule that is broken. Texts are first
 * turned into code points, so that lengths count characters rather than bytes: "Nguyễn" is 6 long
 * although it takes 8 bytes.
 */
#include "core/text/AccountRules.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace tuskwatch::StringUtils {

namespace {

/// Each small letter is followed by its capital.
constexpr std::u32string_view kVietnameseLetters =
    U"àÀảẢãÃáÁạẠăĂằẰẳẲẵẴắẮặẶâÂầẦẩẨẫẪấẤậẬđĐèÈẻẺẽẼéÉẹẸêÊềỀểỂễỄếẾệỆìÌỉỈĩĨíÍịỊ"
    U"òÒỏỎõÕóÓọỌôÔồỒổỔỗỖốỐộỘơƠờỜởỞỡỠớỚợỢùÙủỦũŨúÚụỤưƯừỪửỬữỮứỨựỰỳỲỷỶỹỸýÝỵỴ";
// Compared with a name already in small letters, so new entries must be written in small letters
// too. A match anywhere counts: "Modern" is refused because of "mod".
constexpr std::u32string_view kBannedWords[] = {U"admin", U"moderator", U"mod", U"lồn", U"địt", U"cứt", U"ditme"};

// Broken UTF-8 is replaced first, since the conversion would throw on it. The replacement
// character counts towards the length and is neither plain nor allowed, so a user name that holds
// one is refused.
std::u32string Characters(std::string_view text) {
    std::string valid;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
    std::u32string characters;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

bool IsPlain(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}

// The table holds whole letters, so a letter typed as a base plus a separate combining mark is
// refused.
bool IsAllowed(char32_t c) {
    return IsPlain(c) || c == '_' || kVietnameseLetters.find(c) != std::u32string_view::npos;
}

char32_t ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    const size_t place = kVietnameseLetters.find(c);
    // Small letters stand at even places, so rounding down finds them: "Ả" at 3 gives "ả" at 2.
    // This breaks if the table loses its strict pairs.
    return place == std::u32string_view::npos ? c : kVietnameseLetters[place - place % 2];
}

}  // namespace

std::string CheckAvailableUserName(std::string_view userName) {
    std::u32string name = Characters(userName);
    if (name.size() < 5) return "Tên đăng ký phải có ít nhất 5 ký tự";
    if (name.size() > 20) return "Tên đăng ký không nhiều hơn 20 ký tự";
    if (!std::ranges::all_of(name, IsAllowed)) return "Tên đăng ký không được chứa ký tự đặc biệt";
    if (name.front() == ' ' || name.back() == ' ') {
        return "Tên đăng ký không được chưa ký tự khoảng trống ở đầu hoặc cuối";
    }
    std::ranges::transform(name, name.begin(), ToLower);
    for (const std::u32string_view word : kBannedWords) {
        if (name.find(word) != std::u32string::npos) return "Tên đăng ký sử dụng từ ngữ không hợp lệ";
    }
    return {};
}

std::string ValidateUserName(std::string_view userName) {
    const std::u32string name = Characters(userName);
    if (name.size() < 6) return "Use 6 characters or more for username";
    if (name.size() > 18) return "Use 18 characters or less for username";
    if (!std::ranges::all_of(name, IsPlain)) return "Only letters, numbers (0-9) are allowed";
    return {};
}

// Only the length matters here; any character is accepted.
std::string ValidatePassword(std::string_view password) {
    const size_t length = Characters(password).size();
    if (length < 6) return "Use 6 characters or more for password";
    if (length > 18) return "Password max 18 character";
    return {};
}

}  // namespace tuskwatch::StringUtils
