#pragma once

#include <functional>

class QWidget;

// Runs `then` once the window has been drawn for the first time (after that drawing, from the event loop), so that
// what the window does not need in order to be drawn costs the start nothing before the user sees it. Nothing runs
// when the window goes first.
void afterFirstPaint(QWidget* window, std::function<void()> then);
