// Every engine header includes this, so that a script cannot include one.
#pragma once

#ifndef DUELWRIGHT_ENGINE_ACCESS
#error "Scripts see an engine only through api/."
#endif
