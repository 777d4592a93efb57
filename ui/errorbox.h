#pragma once

#include <exception>

// Shows an error that escaped an event handler in a critical message box
// titled with the application's name; the program goes on afterwards. While
// one such box is open, further errors are not stacked on top of it.
void ShowErrorBox(const std::exception &error);
