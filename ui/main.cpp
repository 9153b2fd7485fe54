#include "ui/information_options.h"
#include "ui/orvel_app.h"

int main(int argc, char** argv) {
    if (orvel::AnswerInformationOption(argc, argv)) return 0;
    orvel::COrvelApp application(argc, argv);
    application.InitInstance();
    return 0;
}
