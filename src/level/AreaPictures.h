#pragma once

#include <map>
#include <string>

// The pictures that belong to one area of the campaign rather than to every
// level: its background, and the sheets of the enemies, bosses and bullets
// that its levels' files name. The game holds them for as long as levels of
// the area are played, so that a sheet shared by two levels is decoded once.
class AreaPictures {
public:
    // The name the game holds them under with the director.
    static constexpr const char* kSetName = "area";

    static std::string backgroundOf(int area);
    // Each picture with whether it is drawn premultiplied. A level whose
    // property file cannot be read adds nothing, and unknown kinds add
    // nothing: such a level is refused when it is built.
    static std::map<std::string, bool> of(int area);
};
