// Must not build: the user interface lies below the application, so the application's headers
// are out of its sight. The layering test expects exactly this failure.
#include "engine/app/Application.h"
