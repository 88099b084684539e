#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace levelgen {

// The pictures and letters that shapes draw, read from a text file:
//   picture NAME              rows of the board's grid from the top, one cell a character,
//   . a a . . .               blanks between cells; even rows hold 11 cells, odd rows 10
//    a a . . .                (indented by half a cell, as on the board)
//   end
//   letter X                  five columns and seven rows of '#' (ink) and '.'
//   #...#
//   end
// Picture cells: '.' empty, 'a'..'e' a colour of the level (the same letter, the same colour),
// 'x' any colour, '#' the level's wall kind, '*' a place for an elf.
class PictureBook {
public:
    static constexpr int kLetterWidth = 5;
    static constexpr int kLetterHeight = 7;

    static PictureBook Read(const std::string& path);
    static PictureBook Parse(std::string_view text, const std::string& source);

    // One text row per grid row (without blanks); nullptr when there is no such picture.
    const std::vector<std::string>* Picture(const std::string& name) const;
    const std::vector<std::string>* Letter(const std::string& name) const;
    std::vector<std::string> PictureNames() const;

private:
    std::map<std::string, std::vector<std::string>> pictures_, letters_;
};

}  // namespace levelgen
