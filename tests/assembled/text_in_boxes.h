#pragma once
// Where the game's texts stand in a frame, laid out as the window lays them out (with the window's
// own font, through the same draw list): each line of an interface text must lie inside the game
// area and inside its own box, and in a window on the picture it is written on (the panel, card or
// button under the middle of its box), a few pixels in from the edge that picture shows. Checks
// lines, not boxes: a box may reach beyond its panel as long as what is drawn in it does not.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/draw_list_builder.h"

namespace qv {

class Runtime;
class SdlTextCache;
class SpriteLibrary;
class UIImage;

namespace assembled {

class TextInBoxes {
public:
    // How far in from the edges of the picture beneath a line must stay, in pixels of the game's
    // design width.
    static constexpr float kMargin = 4.0f;
    static constexpr float kDesignWidth = 540.0f;

    TextInBoxes();
    ~TextInBoxes();

    // False (with the reason in error) when the window's font cannot be opened.
    bool Ready(std::string& error) const;
    // The window sizes checked: the game's design size, and a phone's smaller one where the font's
    // sizes round differently against the boxes.
    static constexpr std::pair<int, int> kScreens[] = {{540, 960}, {360, 640}};

    // Lays out rt's frame now at each size and lists each line out of place: its text, where it is
    // and why.
    std::vector<std::string> Problems(Runtime& rt);
    // The lines of that frame, for tests that look for a text.
    const DrawList& Frame() const { return list_; }

private:
    struct Covered {
        int width = 0, height = 0;
        PixelBox part;
    };
    std::vector<std::string> ProblemsAt(Runtime& rt);
    const Covered& CoveredPart(const std::string& name);
    FloatBox ShownPart(const UIImage& image, const FloatBox& rect);

    std::unique_ptr<SdlTextCache> font_;
    std::unique_ptr<SpriteLibrary> art_;
    std::map<std::string, Covered> covered_;
    std::string error_;
    std::unique_ptr<DrawListBuilder> builder_;
    DrawList list_;
};

}  // namespace assembled
}  // namespace qv
