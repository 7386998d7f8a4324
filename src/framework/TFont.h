#pragma once

#include <string>
#include <vector>

// A font as the design names it. The backend draws it in the first of its families
// that the machine has installed, looked up once for each list; where it has none of
// them, in the platform's own sans serif.
struct TFont {
    std::vector<std::string> Families; // in order of preference
    int Height = 0;                    // pixel height of the characters
    bool Bold = false;
    // Per cent of the family's natural width: below 100 where a stand-in, wider than
    // the design's family, is narrowed to keep a caption in its room.
    int Stretch = 100;

    friend bool operator==(const TFont&, const TFont&) = default;
};

// The classic desktop's font, "MS Sans Serif", with the nearest families of the same
// proportions standing in where it is missing.
TFont ClassicFont(int height, bool bold = false);

// The font for captions that must keep their designed room: where one of its families
// is installed, the font as it is; where a stand-in draws it, narrowed at the same
// height until the widest of the captions (UTF-8) fits the room.
TFont FittedFont(const TFont& font, const std::vector<std::string>& captions, int room);
