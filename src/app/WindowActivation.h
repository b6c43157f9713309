#pragma once

struct ActivationToken;
class QWidget;

// Brings a window to the front for another start of the program, with the token that start was given, so that
// the desktop's focus-stealing prevention lets it through and the launcher's busy feedback ends.
namespace WindowActivation {
void bringToFront(QWidget* window, const ActivationToken& token);
} // namespace WindowActivation
