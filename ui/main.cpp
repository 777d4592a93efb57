// Zembliki: catch the animals before they run away.

#include "application.h"
#include "errorbox.h"
#include "mainform.h"

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    TGameApplication application(argc, argv);
    try {
        TMainForm form;
        form.show();
        application.exec();
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }
    return 0;
}
