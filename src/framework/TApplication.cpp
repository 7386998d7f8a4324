/*
 * Prepares what the error box shows: its text from an exception, its caption from the executable's
 * path. ShowException picks the message, ErrorBoxText closes it with a full stop where one is due,
 * and ShowErrorBox displays it. ApplicationTitle walks the name one UTF-8 character at a time and
 * hands all but the first to AppendLower.
 */
#include "TApplication.h"

#include "game/Exception.h"

TApplication* Application = nullptr;

void TApplication::ShowException(const std::exception& error) const
{
    // An Exception gives its own Message(); anything else falls back on what().
    const auto* own = dynamic_cast<const Exception*>(&error);
    ShowErrorBox(ErrorBoxText(own ? own->Message() : error.what()));
}

namespace
{
// The lower case of one UTF-8 character of the Latin or Cyrillic capitals, appended.
void AppendLower(std::string& to, std::string_view character)
{
    const auto byte = [&character](std::size_t i) {
        return static_cast<unsigned char>(character[i]);
    };
    if (character.size() == 1 && byte(0) >= 'A' && byte(0) <= 'Z') {
        to += static_cast<char>(byte(0) - 'A' + 'a');
        return;
    }
    if (character.size() == 2) {
        // Decodes the two bytes and encodes them again, as the lead byte can change too: "Р" is D0
        // A0, code 0x420, and its lower case 0x440 is D1 80.
        const int code = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
        int lower = code;
        if (code >= 0x410 && code <= 0x42F) // А..Я
            lower = code + 0x20;
        else if (code >= 0x400 && code <= 0x40F) // Ѐ..Џ, Ё among them
            lower = code + 0x50;
        if (lower != code) {
            to += static_cast<char>(0xC0 | (lower >> 6));
            to += static_cast<char>(0x80 | (lower & 0x3F));
            return;
        }
    }
    to += character;
}
} // namespace

std::string ApplicationTitle(const std::string& executablePath)
{
    std::string_view name = executablePath;
    // Windows names a program's folders with either slash; elsewhere a backslash is a letter.
#ifdef _WIN32
    constexpr std::string_view separators = "/\\";
#else
    constexpr std::string_view separators = "/";
#endif
    if (const std::size_t slash = name.find_last_of(separators); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    // Cut only after the folder is gone, so a full stop in a folder's name does no harm:
    // "/opt/v1.2/GAME.old.exe" leaves "GAME", then "Game". Without a full stop the whole name
    // stays.
    name = name.substr(0, name.find('.'));
    std::string title;
    bool first = true;
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a character, so a letter is never split.
        while (at + length < name.size() &&
               (static_cast<unsigned char>(name[at + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view character = name.substr(at, length);
        if (first)
            title += character;
        else
            AppendLower(title, character);
        first = false;
        at += length;
    }
    return title;
}

std::string ErrorBoxText(std::string message)
{
    // Unsigned, because a byte such as 0xD0 can be negative as a plain char and would compare
    // below the full stop. "Why?" gains a stop, "Stop!" does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}
