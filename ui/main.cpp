// Zembliki: catch the animals before they run away.

#include "application.h"
#include "catalogue.h"
#include "errorbox.h"
#include "mainform.h"

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    TGameApplication application(argc, argv);
    // The forest floor takes the longest to decode of anything before the
    // first paint; the second core does it while the window is being built.
    Catalogue::Prefetch("BACKGROUND");
    try {
        TMainForm form;
        form.show();
        application.exec();
    } catch (const std::exception &error) {
        ShowErrorBox(error);
    }
    return 0;
}
