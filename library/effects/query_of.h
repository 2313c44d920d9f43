#pragma once

#include "script_api.h"

// The cards that a cost or an action means, for one call: a card's own `Query f(const Call&)`, or
// one of the three below where places and a filter say it all.
using QueryOf = std::function<Query(const Call&)>;

QueryOf Yours(Location places, Filter filter = {});
QueryOf Theirs(Location places, Filter filter = {});
QueryOf Anyones(Location places, Filter filter = {});
