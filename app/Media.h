#pragma once

#include "MediaItems.h"
#include "MediaTables.h"

// The installed pictures and sounds, each reached by its item name (the
// object is the accessor: `pLogoSmall.get()`). Pictures are BMP files and
// sounds WAV files, all in the resource folder. The lists come from the
// media tables in resources/; which lesson shows which picture is the
// catalogue's business.

#define DOODLE_DECLARE_LESSON_PICTURE(number, first, last, layout, item, file, subject)                      \
    extern PictureItem item;
#define DOODLE_DECLARE_DECORATION(item, file, width, height) extern PictureItem item;
#define DOODLE_DECLARE_SOUND(item, file) extern SoundItem item;
DOODLE_LESSON_TABLE(DOODLE_DECLARE_LESSON_PICTURE)
DOODLE_DECORATION_TABLE(DOODLE_DECLARE_DECORATION)
DOODLE_SOUND_TABLE(DOODLE_DECLARE_SOUND)
#undef DOODLE_DECLARE_LESSON_PICTURE
#undef DOODLE_DECLARE_DECORATION
#undef DOODLE_DECLARE_SOUND
