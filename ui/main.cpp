#include "ui/information_options.h"
#include "ui/orvel_app.h"
#include "ui/platform_choice.h"

int main(int argc, char** argv) {
    if (orvel::AnswerInformationOption(argc, argv)) return 0;
    const bool chosen = orvel::ChoosePlatform(argc, argv);
    orvel::COrvelApp application(argc, argv);
    orvel::ForgetPlatformChoice(chosen);
    application.Run();
    return 0;
}
