#pragma once
// The pictures of the Resources folder: file name (exactly as the program
// looks it up), pixel size and how each is drawn.
#include "appearance/art/Scenes.h"

#include <vector>

namespace art {

struct Artwork {
    const char* file;
    int width;
    int height;
    SceneFn scene;          // one of scene or texture is set
    TextureFn texture;
    double veil;            // white wash that keeps question text readable on panels
    std::uint32_t seed;
    Captions captions = Captions::Any;   // the captions drawn over it
    bool washed = false;                 // each row drawn in its own average colour
};

const std::vector<Artwork>& catalogue();
// The picture as drawn, before it is toned for its captions.
QImage drawn(const Artwork& art);
// The picture as written.
QImage render(const Artwork& art);

} // namespace art
