#pragma once

class IndexWindow;

// The steps a learner makes in a lesson window, sent as events to the real
// top-level window on whatever screen the program runs on, each timed in
// CPU time (the whole process) and wall time, and printed one line a cell:
//
//   cell <name> cpu <us> <us> ...
//   cell <name> wall <us> <us> ...
//
// Opens `lesson` from `index`, then times `steps` steps of each cell:
// freehand at pen 2 and 30, line and oval previews swept across the
// canvas, a full repaint of the canvas, and page turns by Ctrl+X, each
// alternated with the floor's page turn: a window that takes the same key
// through a QAction, makes the same sound call and shows the same page
// from a loose 24-bit BMP in an area of the page area's size.
int runWindowCells(IndexWindow* index, int lesson, int steps);
