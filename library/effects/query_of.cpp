/*
 * Makes query functions that keep their places and filter, and read the player from each call they
 * get.
 */
#include "query_of.h"

QueryOf Yours(Location places, Filter filter) {
  return [=](const Call& call) { return Own(call.tp, places).Where(filter); };
}

QueryOf Theirs(Location places, Filter filter) {
  return [=](const Call& call) { return Opposing(call.tp, places).Where(filter); };
}

QueryOf Anyones(Location places, Filter filter) {
  return [=](const Call& call) { return Places(call.tp, places, places).Where(filter); };
}
