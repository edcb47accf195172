#pragma once

#include "MediaItems.h"

// The installed pictures and sounds, each reached by its item name (the
// object is the accessor: `pLogoSmall.get()`). Pictures are BMP files and
// sounds WAV files, all in the resource folder.

// The 50 pictures of the index buttons, as item name and file name. The
// subject in a name is the drawing's; which lesson shows which picture is
// the catalogue's business.
#define DOODLE_LESSON_PICTURES(X)                                                                  \
    X(L1Dog, "L1-Dog.bmp") X(L23DCharacters, "L2-3DCharacters.bmp") X(L3Rocket, "L3-Rocket.bmp")   \
    X(L4Tumbler, "L4-Tumbler.bmp") X(L5Tree, "L5-Tree.bmp") X(L6Boot, "L6-Boot.bmp")               \
    X(L73DShapes, "L7-3DShapes.bmp") X(L8Flag, "L8-Flag.bmp") X(L9Present, "L9-Present.bmp")       \
    X(L10FruitBowl, "L10-FruitBowl.bmp") X(L11Girl, "L11-Girl.bmp") X(L12Wood, "L12-Wood.bmp")     \
    X(L13Window, "L13-Window.bmp") X(L14Fish, "L14-Fish.bmp") X(L15Kite, "L15-Kite.bmp")           \
    X(L16Dragon, "L16-Dragon.bmp") X(L17Cat, "L17-Cat.bmp") X(L18Ice, "L18-Ice.bmp")               \
    X(L19Basket, "L19-Basket.bmp") X(L20Hedgehog, "L20-Hedgehog.bmp") X(L21House, "L21-House.bmp") \
    X(L22Skateboard, "L22-Skateboard.bmp") X(L23Bird, "L23-Bird.bmp") X(L24Car, "L24-Car.bmp")     \
    X(L25Boy, "L25-Boy.bmp") X(L26Fence, "L26-Fence.bmp") X(L27Tunnel, "L27-Tunnel.bmp")           \
    X(L28Buildings, "L28-Buildings.bmp") X(L29Boat, "L29-Boat.bmp")                                \
    X(L30Mailbox, "L30-Mailbox.bmp") X(L31Monster, "L31-Monster.bmp")                              \
    X(L32Baseball, "L32-Baseball.bmp") X(L33Mouse, "L33-Mouse.bmp") X(L34Bear, "L34-Bear.bmp")     \
    X(L35Rose, "L35-Rose.bmp") X(L36WishingWell, "L36-WishingWell.bmp")                            \
    X(L37BrickWall, "L37-BrickWall.bmp") X(L38Rug, "L38-Rug.bmp")                                  \
    X(L39Building, "L39-Building.bmp") X(L40Mountains, "L40-Mountains.bmp")                        \
    X(L41Face, "L41-Face.bmp") X(L42Hand, "L42-Hand.bmp") X(L43Foot, "L43-Foot.bmp")               \
    X(L44Eye, "L44-Eye.bmp") X(L45Lips, "L45-Lips.bmp") X(L46Eyes, "L46-Eyes.bmp")                 \
    X(L47Nose, "L47-Nose.bmp") X(L48Girl, "L48-Girl.bmp") X(L49Ear, "L49-Ear.bmp")                 \
    X(L50HumanFigure, "L50-HumanFigure.bmp")

#define DOODLE_DECORATIONS(X)                                                                      \
    X(BrindlecoveTitle, "BrindlecoveTitle.bmp") X(pallette, "pallette.bmp")                        \
    X(Brindlecove, "Brindlecove.bmp") X(pQuellbrook, "pQuellbrook.bmp")                            \
    X(pLogoSmall, "pLogoSmall.bmp") X(pGradientWide, "pGradientWide.bmp")

#define DOODLE_SOUNDS(X)                                                                           \
    X(SelectBlop, "SelectBlop.wav") X(sndRegSuccess, "sndRegSuccess.wav")                          \
    X(SelectCongaLow, "SelectCongaLow.wav") X(SelectCongaHi, "SelectCongaHi.wav")                  \
    X(SelectWhite, "SelectWhite.wav") X(SelectSawSlur, "SelectSawSlur.wav")                        \
    X(BreathDown, "BreathDown.wav")

#define DOODLE_DECLARE_PICTURE(item, file) extern PictureItem item;
#define DOODLE_DECLARE_SOUND(item, file) extern SoundItem item;
DOODLE_LESSON_PICTURES(DOODLE_DECLARE_PICTURE)
DOODLE_DECORATIONS(DOODLE_DECLARE_PICTURE)
DOODLE_SOUNDS(DOODLE_DECLARE_SOUND)
#undef DOODLE_DECLARE_PICTURE
#undef DOODLE_DECLARE_SOUND
