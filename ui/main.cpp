#include "ui/information_options.h"
#include "ui/launch_request.h"
#include "ui/orvel_app.h"
#include "ui/platform_choice.h"
#include "ui/single_instance.h"

int main(int argc, char** argv) {
    if (orvel::AnswerInformationOption(argc, argv)) return 0;
    const orvel::LaunchRequest request = orvel::ReadLaunchRequest(argc, argv);
    // Before anything connects to the display: a start that only summons the running window
    // shows nothing and ends at once.
    orvel::SingleInstance instance(request);
    if (instance.HandedOver()) return 0;
    const bool chosen = orvel::ChoosePlatform(argc, argv);
    orvel::COrvelApp application(argc, argv);
    orvel::ForgetPlatformChoice(chosen);
    application.Run(instance, request.expression);
    return 0;
}
