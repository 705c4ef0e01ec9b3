// The system object's getter of TPosteringerFacadeCO: defined with the facade, so that the system object needs
// only the facade's name.

#include "modules/main/SystemKlasse.h"
#include "modules/posteringer/businessclasses/PosteringerFacadeCO.h"

TPosteringerFacadeCO *TSystemKlasse::posteringerFacade()
{
    return static_cast<TPosteringerFacadeCO *>(GetFacade(FPosteringerFacade, TPosteringerFacadeCO::StaticClass()));
}
