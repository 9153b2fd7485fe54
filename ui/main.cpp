#include "ui/orvel_app.h"

int main(int argc, char** argv) {
    orvel::COrvelApp application(argc, argv);
    application.InitInstance();
    return 0;
}
