/*
 * Lists the fifty lessons in order, each with two numbers, a layout and its button picture. lookup
 * maps lesson numbers 1 to 50 onto that table. The two numbers after the lesson number run on
 * without gaps, from 1 to 283: lesson 1 ends at 6 and lesson 2 starts at 7.
 */
#include "LessonCatalogue.h"

#include "Media.h"

namespace {

// Short aliases for the two layouts, so that each table row fits on one line.
constexpr auto W = LessonEntry::Layout::wWide;
constexpr auto T = LessonEntry::Layout::wTall;

// Lessons 44 and 45 show each other's picture on purpose: the lips belong
// to the button of lesson 44 and the eye to that of lesson 45.
const std::array<LessonEntry, LessonCatalogue::kLessons> kTable = {{
    {1, 1, 6, W, &L1Dog},
    {2, 7, 12, T, &L23DCharacters},
    {3, 13, 17, W, &L3Rocket},
    {4, 18, 22, T, &L4Tumbler},
    {5, 23, 27, T, &L5Tree},
    {6, 28, 33, W, &L6Boot},
    {7, 34, 38, T, &L73DShapes},
    {8, 39, 44, W, &L8Flag},
    {9, 45, 51, T, &L9Present},
    {10, 52, 58, W, &L10FruitBowl},
    {11, 59, 63, T, &L11Girl},
    {12, 64, 68, W, &L12Wood},
    {13, 69, 73, T, &L13Window},
    {14, 74, 78, W, &L14Fish},
    {15, 79, 84, T, &L15Kite},
    {16, 85, 90, W, &L16Dragon},
    {17, 91, 95, T, &L17Cat},
    {18, 96, 100, W, &L18Ice},
    {19, 101, 105, T, &L19Basket},
    {20, 106, 111, W, &L20Hedgehog},
    {21, 112, 118, W, &L21House},
    {22, 119, 123, T, &L22Skateboard},
    {23, 124, 128, W, &L23Bird},
    {24, 129, 133, T, &L24Car},
    {25, 134, 138, W, &L25Boy},
    {26, 139, 145, T, &L26Fence},
    {27, 146, 152, W, &L27Tunnel},
    {28, 153, 157, W, &L28Buildings},
    {29, 158, 162, W, &L29Boat},
    {30, 163, 169, T, &L30Mailbox},
    {31, 170, 176, W, &L31Monster},
    {32, 177, 182, T, &L32Baseball},
    {33, 183, 188, W, &L33Mouse},
    {34, 189, 195, T, &L34Bear},
    {35, 196, 200, W, &L35Rose},
    {36, 201, 205, T, &L36WishingWell},
    {37, 206, 212, W, &L37BrickWall},
    {38, 213, 218, T, &L38Rug},
    {39, 219, 225, W, &L39Building},
    {40, 226, 230, T, &L40Mountains},
    {41, 231, 237, T, &L41Face},
    {42, 238, 242, W, &L42Hand},
    {43, 243, 247, T, &L43Foot},
    {44, 248, 253, W, &L45Lips},
    {45, 254, 258, T, &L44Eye},
    {46, 259, 263, W, &L46Eyes},
    {47, 264, 268, T, &L47Nose},
    {48, 269, 273, W, &L48Girl},
    {49, 274, 278, W, &L49Ear},
    {50, 279, 283, T, &L50HumanFigure},
}};

} // namespace

// The table in lesson order, so element k belongs to lesson k + 1.
const std::array<LessonEntry, LessonCatalogue::kLessons>& LessonCatalogue::entries()
{
    return kTable;
}

// Lesson 1 reads element 0 and lesson 50 reads element 49; 0 or 51 makes at() throw
// std::out_of_range.
const LessonEntry& LessonCatalogue::lookup(int lesson)
{
    // Out of range is a programming error; at() reports it rather than
    // reading past the table.
    return kTable.at(std::size_t(lesson - 1));
}
