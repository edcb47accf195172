/*
 * Defines one global PictureItem or SoundItem per row of the lesson, decoration and sound tables,
 * carrying the item's name and file name.
 */
#include "Media.h"

#define DOODLE_DEFINE_LESSON_PICTURE(number, first, last, layout, item, file, subject)                       \
    PictureItem item{#item, file};
#define DOODLE_DEFINE_DECORATION(item, file, width, height) PictureItem item{#item, file};
#define DOODLE_DEFINE_SOUND(item, file) SoundItem item{#item, file};
DOODLE_LESSON_TABLE(DOODLE_DEFINE_LESSON_PICTURE)
DOODLE_DECORATION_TABLE(DOODLE_DEFINE_DECORATION)
DOODLE_SOUND_TABLE(DOODLE_DEFINE_SOUND)
