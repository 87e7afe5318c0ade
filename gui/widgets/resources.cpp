#include "gui/widgets/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static void RegisterResources()
{
    Q_INIT_RESOURCE(themes);
    Q_INIT_RESOURCE(icons);
}

namespace orbilune {

void InitResources()
{
    static const bool registered = (RegisterResources(), true);
    (void)registered;
}

}  // namespace orbilune
