#pragma once

#ifndef DUELWRIGHT_ENGINE_ACCESS
#error "Scripts reach the engine only through api/."
#endif

// The absolute path of data/ in the checkout that this program was built from. The build generates
// the definition.
const char* BundledDataDir();
