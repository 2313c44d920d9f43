// The effects that Ritual Summon.
#pragma once

#include "procedure_callbacks.h"

namespace Duel {

// Tributes the materials of a Ritual Summon. Those in the Graveyard are banished instead.
void ReleaseRitualMaterial(const Group& materials);

}  // namespace Duel

namespace Ritual {

// By default any Ritual Monster from the hand, for Tributes from the hand or field that make up its
// Level. Under RITPROC_GREATER no Tribute may be one that the total could do without.
struct Options {
  RitualRule lvtype = RITPROC_GREATER;
  CallFilter filter = {};                       // of the Ritual Monster
  int lv = 0;                                   // the total to reach, in place of its Level
  std::optional<Measure> lvfunc = {};           // or that total, read from the monster
  std::optional<Measure> requirementfunc = {};  // what a Tribute counts, in place of its Level
  Location location = LOCATION_HAND;
  bool self = false;          // the effect's own card may be the Ritual Monster
  CallFilter matfilter = {};  // of every material, those of `extrafil` too
  std::function<Group(const Call&)> extrafil = {};
  MaterialsCheck forcedselection = {};
  std::function<int(const Call&)> most = {};      // the most Tributes that the card allows
  MaterialsStep extraop = {};                     // in place of ReleaseRitualMaterial
  MaterialsStep customoperation = {};             // in place of the Tribute and the summon
  std::function<void(const Call&)> extratg = {};  // the card's own declarations
  MaterialsStep stage2 = {};                      // after the summon
};

Action Summon(const Options& options = {});  // for Effect::Does
std::function<bool(const Call&)> Target(const Options& options = {});
std::function<void(const Call&)> Operation(const Options& options = {});
Effect CreateProc(Card c, const Options& options = {});  // an activation, not yet registered

// Each registers a Ritual Spell's activation and returns it.
Effect AddProcEqual(Card c, Options options = {});
Effect AddProcGreater(Card c, Options options = {});
Effect AddProcGreaterCode(Card c, int lv, Passcode monster);

// The card alone may be the entire Tribute for a Ritual Monster that passes the filter.
Effect AddWholeLevelTribute(Card c, Filter monsters = {});

// A check of the Tributes, as `forcedselection` or as a monster's `ritual_custom_check`, that looks
// at nothing of a card but what `reads` gives: one that asks for a DARK Tribute reads
// &Card::GetAttribute. The search then tries one of the Tributes alike in that, in the value that
// they count and in where they lie for all, as it does where no check of the card's own looks at
// the group.
template <class Check>
struct ReadingCheck {
  Measure reads;
  Check check;

  template <class... Args>
  Verdict operator()(Args&&... args) const {
    return check(std::forward<Args>(args)...);
  }
};

using MonsterCheck = decltype(Module::ritual_custom_check);
MaterialsCheck Reading(Measure reads, MaterialsCheck check);
MonsterCheck Reading(Measure reads, MonsterCheck check);

}  // namespace Ritual
