#pragma once
#include <optional>
#include <span>
#include <string>

namespace orvel {

// What a start of the program asks for besides the window.
enum class InformationRequest { None, Help, Version };

// What a start of Orvel asks for: an answer on the console, or the window, and in it the
// expression of the command line computed. The tokens are the launcher's leave to bring the
// window forward (empty when none; only Linux desktops give one).
struct LaunchRequest {
    InformationRequest information = InformationRequest::None;
    std::optional<std::u16string> expression;
    std::string startupId;        // X11 startup notification
    std::string activationToken;  // Wayland
};

// The request of a command line, its arguments after the program's name: --help and --version
// before "--" ask for their answer (the first of them counts); other arguments that start with "-"
// before "--" are the window toolkit's options, with the value that follows for those that take
// one; every other argument, and everything after "--", is the expression, the arguments joined
// by blanks (a shell splits "2 + 3" into three). No expression when none is left.
LaunchRequest ReadLaunchArguments(std::span<const std::u16string> arguments);

// The answer to --help or --version, lines ending in "\n"; UTF-8.
std::string InformationText(InformationRequest request);

}  // namespace orvel
