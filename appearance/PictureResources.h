#pragma once
// The pictures of the application's Resources folder: skins, window art and
// the answer-option images. Each has one accessor, x_<name>(), that opens its
// file on the first call that succeeds and hands out that same object for
// the rest of the run, so callers may compare pictures by identity
// (a canvas's backdrop == x_radOn()). While the file cannot be opened the
// accessor returns nullptr and tries again on the next call.
#include "platform/Picture.h"

// accessor, file name in the Resources folder (letter case and extension as
// written; the file name is not derived from the accessor's name).
#define TARVENOR_PICTURE_RESOURCES(X)                  \
    X(x_sunset, "sunset")                              \
    X(x_beach1, "beach1.jpg")                          \
    X(x_Bluff, "Bluff.jpg")                            \
    X(x_Cherry, "Cherry.jpg")                          \
    X(x_Beach3, "Beach3.jpg")                          \
    X(x_Beach22, "Beach22.jpg")                        \
    X(x_Beach4, "Beach4.jpg")                          \
    X(x_Dune2, "Dune2.jpg")                            \
    X(x_Gray, "Gray.jpg")                              \
    X(x_Apple2, "Apple2")                              \
    X(x_White, "White.jpg")                            \
    X(x_Quillmoor11, "Quillmoor11.jpg")                \
    X(x_Quillmoor13, "Quillmoor13.jpg")                \
    X(x_Dune3, "Dune3.jpg")                            \
    X(x_beach1C, "beach1C.jpg")                        \
    X(x_Beach3c, "Beach3c.jpg")                        \
    X(x_Beach22c, "Beach22c.jpg")                      \
    X(x_Beach4c, "Beach4c.jpg")                        \
    X(x_Apple2c, "Apple2c.jpg")                        \
    X(x_Dune3c, "Dune3c.jpg")                          \
    X(x_Bluffc, "Bluffc.jpg")                          \
    X(x_Grayc, "Grayc.jpg")                            \
    X(x_Cherryc, "Cherryc.jpg")                        \
    X(x_Whitec, "Whitec.jpg")                          \
    X(x_sunsetc, "sunsetc.jpg")                        \
    X(x_Bluff_med, "Bluff_med.jpg")                    \
    X(x_radOn, "radOn.jpg")                            \
    X(x_radOff, "radOff.jpg")                          \
    X(x_lighthouseTerms2, "lighthouseTerms2.jpg")      \
    X(x_Terminology, "Terminology.jpg")                \
    X(x_Fire, "Fire.jpg")                              \
    X(x_FireC, "FireC")                                \
    X(x_vocabulary, "vocabulary.jpg")                  \
    X(x_breakers, "breakers")                          \
    X(x_BreakersC, "BreakersC")                        \
    X(x_QuillmoorNitec, "QuillmoorNitec.jpg")          \
    X(x_QuillmoorNite, "QuillmoorNite.jpg")            \
    X(x_back1, "back1.jpg")                            \
    X(x_Plasma, "Plasma.jpg")                          \
    X(x_Beach5, "Beach5.jpg")                          \
    X(x_Plasmac, "Plasmac.jpg")                        \
    X(x_bluec, "bluec.jpg")                            \
    X(x_Beach5c, "Beach5c.jpg")                        \
    X(x_QZ7SplashC, "QZ7SplashC.jpg")                  \
    X(x_AboutQZ7C, "AboutQZ7C1.jpg")

#define TARVENOR_DECLARE_PICTURE(accessor, file) plat::PicturePtr accessor();
TARVENOR_PICTURE_RESOURCES(TARVENOR_DECLARE_PICTURE)
#undef TARVENOR_DECLARE_PICTURE
