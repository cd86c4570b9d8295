// Must not build: LAYER_PROBE_HEADER belongs to a layer above (or beside) the one this probe
// links, so it is out of the probe's sight. The layering tests expect exactly this failure.
#include LAYER_PROBE_HEADER
