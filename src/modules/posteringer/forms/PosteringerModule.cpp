/*
 * Makes the postings classes and the dialog known to the program once; the static flag turns each
 * later call into a no-op.
 */
#include "modules/posteringer/forms/PosteringerModule.h"

#include "controls/Q27Form.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/posteringer/businessclasses/PosteringerRegistration.h"
#include "modules/posteringer/forms/FFlytPosteringer.h"

void RegisterPosteringerModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;

    RegisterPosteringerClasses();
    RegistrerForm<TFrmFlytPosteringer>(98, 30);
}
