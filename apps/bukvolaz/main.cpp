/*
 * Creates the form and runs the event loop; an exception from any of these steps goes to
 * ShowException, and the exit code stays 0.
 */
#include "Unit1.h"
#include "framework/TApplication.h"
#include "game/Exception.h"

TForm1* Form1 = nullptr;

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
        Application->ShowException(Exception(""));
    }
    return 0;
}
