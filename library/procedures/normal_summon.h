// Ways of Normal Summoning and Setting a monster other than the usual one.
#pragma once

#include "script_api.h"

// A Tribute Summon or Set with a number of Tributes of its own, whatever the monster's Level.
struct TributeProcedure {
  int min = 3;
  int max = 0;            // 0: as min
  bool only_way = false;  // rather than a way beside the usual one
  SummonType type = SUMMON_TYPE_TRIBUTE;
  StringId description = STRING_NONE;
  std::function<bool(Card tribute, Player summoner)> filter = {};
  // Runs once the Tributes are gone and before the monster, `call.c`, arrives.
  std::function<void(const Group& tributes, const Call& call)> operation = {};
};

namespace aux {

// Each registers the procedure on the card and returns it.
Effect AddNormalSummonProcedure(Card c, const TributeProcedure& procedure);
Effect AddNormalSetProcedure(Card c, const TributeProcedure& procedure = {.only_way = true});

// The target of a field effect that lends its procedure to the monsters that pass the filter.
Callback FieldSummonProcTg(Filter filter);

// The operation of a summon watcher whose label is a passcode: the summoned cards of that passcode
// get it as a flag, until the end of the turn.
void sumreg(const Call& call);

}  // namespace aux
