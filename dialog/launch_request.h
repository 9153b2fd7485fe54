#pragma once
#include <optional>
#include <span>
#include <string>

namespace orvel {

// What a start of the program asks for besides the window.
enum class InformationRequest { None, Help, Version };

// Whose options apply to the window besides Orvel's own: the Qt window's toolkit reads its own
// from the command line; the Win32 window has none.
enum class ToolkitOptions { Qt, None };

// What a start of Orvel asks for: an answer on the console, or the window, and in it the
// expression of the command line computed. The tokens are the launcher's leave to bring the
// window forward (empty when none; only Linux desktops give one).
struct LaunchRequest {
    InformationRequest information = InformationRequest::None;
    std::optional<std::u16string> expression;
    std::string startupId;        // X11 startup notification
    std::string activationToken;  // Wayland
};

// The request of a command line, its arguments after the program's name. Before "--", --help and
// --version ask for their answer (the first of them counts), and Qt's options are passed over with
// the value that follows those that take one, on Windows alike, so that a command line means the
// same on both. Every other argument, one that starts with "-" included (-5+3), and everything
// after "--", is the expression, the arguments joined by blanks (a shell splits "2 + 3" into
// three). No expression when none is left.
LaunchRequest ReadLaunchArguments(std::span<const std::u16string> arguments);

// The answer to --help (naming the toolkit's options where there are any) or --version, lines
// ending in "\n"; UTF-8.
std::string InformationText(InformationRequest request, ToolkitOptions toolkit);

}  // namespace orvel
