// Zembliki: catch the animals before they run away.

#include "application.h"
#include "catalogue.h"
#include "errorbox.h"
#include "mainform.h"

#include <exception>
#include <memory>

int main(int argc, char *argv[])
{
    // The forest floor takes the longest to decode of anything before the
    // first paint; the second core does it while the toolkit starts up.
    Catalogue::Prefetch("BACKGROUND");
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
