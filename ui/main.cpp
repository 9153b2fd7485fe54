#include <cstdio>

#include "ui/launch_request.h"
#include "ui/orvel_app.h"
#include "ui/platform_choice.h"
#include "ui/single_instance.h"

int main(int argc, char** argv) {
    const orvel::LaunchRequest request = orvel::ReadLaunchRequest(argc, argv);
    // --help and --version on standard output before any window or display is opened, so that
    // both work from a terminal without a desktop.
    if (request.information != orvel::InformationRequest::None) {
        std::fputs(orvel::InformationText(request.information, orvel::ToolkitOptions::Qt).c_str(), stdout);
        return 0;
    }
    // Before anything connects to the display: a start that only summons the running window
    // shows nothing and ends at once.
    orvel::SingleInstance instance(request, orvel::RequestedDisplay());
    if (instance.HandedOver()) return 0;
    const bool chosen = orvel::ChoosePlatform(argc, argv);
    orvel::COrvelApp application(argc, argv);
    orvel::ForgetPlatformChoice(chosen);
    application.Run(instance, request.expression);
    return 0;
}
