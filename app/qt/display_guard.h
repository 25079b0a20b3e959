#pragma once

#include <memory>

#include <QApplication>

// The program's QApplication. When Qt can open no display (no DISPLAY or
// WAYLAND_DISPLAY, or one that does not answer), Qt would abort with a
// paragraph about platform plugins; instead the program says in one line on
// standard error that it needs a display and ends with status 1. What Qt
// notes while it starts up is passed on once it has started.
std::unique_ptr<QApplication> applicationOnDisplay(int& argc, char** argv, const char* program);
