#pragma once
// Every picture of the game, painted by code the first time it is asked for and kept by name.
// Bubble-sized pictures are one world unit across at scale 1 (the board sizes them to its cells).
// An unknown name gives a magenta "missing" circle and one warning, so a typo shows on screen.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/sprite.h"

namespace qv {

struct ArtSettings {
    // A symbol on each bubble colour for players who tell colours apart with difficulty.
    bool colorBlindSymbols = false;
    // Pixel width of bubble-sized pictures; larger stays sharp on big screens.
    int bubblePixels = 128;
};

class SpriteLibrary {
public:
    explicit SpriteLibrary(ArtSettings settings = {});
    ~SpriteLibrary();
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;

    SpritePtr FindSprite(const std::string& name);
    bool IsKnown(const std::string& name) const;
    static const std::vector<std::string>& KnownNames();

    const ArtSettings& Settings() const { return settings_; }
    // Repaints the bubbles on their next use.
    void SetColorBlindSymbols(bool on);
    // Paints everything now (start-up), instead of on first use.
    void Preload();
    // Makes this library the runtime's sprite provider (LookupSprite) until it is destroyed.
    void Install();

private:
    SpritePtr Paint(const std::string& name) const;
    SpritePtr Fallback(const std::string& name);

    ArtSettings settings_;
    std::map<std::string, SpritePtr> cache_;
    std::set<std::string> warned_;
    bool installed_ = false;
};

}  // namespace qv
