/*
 * Runs start-up, then either exits early or opens the index and loops.
 */
#include "StartUp.h"

int main(int argc, char** argv)
{
    StartUp program(argc, argv);
    if (program.quitRequested())
        return program.exitStatus();
    program.openFirstWindow();
    return program.exec();
}
